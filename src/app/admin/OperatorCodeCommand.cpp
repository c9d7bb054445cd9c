// code-operateur: the CodeOperateur= line of Site.ini for a code typed on the terminal or read on the
// standard input.
#include "Commands.h"
#include "OperatorCodeEntry.h"
#include "station/OperatorCode.h"
#include "station/SiteIdentity.h"
#include "station/Station.h"
#include "storage/FileNames.h"

#include <ostream>

namespace oribel::admin {

namespace {

class OperatorCodeCommand : public AdminCommand {
public:
    std::string_view name() const override { return "code-operateur"; }
    std::string_view synopsis() const override { return "code-operateur"; }
    std::string_view description() const override {
        return "demande un code (tapé deux fois sans être affiché sur un terminal, sinon la\n"
               "première ligne de l'entrée standard) et affiche la ligne CodeOperateur=\n"
               "à mettre dans Site.ini (le code haché, jamais en clair)";
    }

    int run(AdminContext& context, const std::vector<std::string>& args) const override {
        if (!args.empty())
            return fail(context.err, "code-operateur ne prend pas d'argument : le code se tape sur l'entrée standard.");
        const std::optional<std::string> code = enterOperatorCode(context, name());
        if (!code)
            return ExitUsage;
        context.out << "CodeOperateur=" << nouveauCodeOperateur(*code) << "\n";
        // The line is pasted by hand: warn before a second line or a bad file locks the station's keys.
        const SiteIdentity site = readSiteIdentity(resolveNoCase(context.directory, NomFichierSite));
        if (site.codeOperateurBloque())
            tell(context.err, messageCodeOperateurBloque(site));
        else if (site.lignesCodeOperateur > 0)
            tell(context.err, "Site.ini a déjà une ligne CodeOperateur= : remplacez-la par celle-ci, une seconde "
                              "ligne bloquerait les touches de l'opérateur.");
        return ExitDone;
    }
};

} // namespace

const AdminCommand& operatorCodeCommand() {
    static const OperatorCodeCommand command;
    return command;
}

} // namespace oribel::admin
