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

int runOperatorCode(AdminContext& context, const Arguments& args) {
    if (!args.empty())
        return fail(context.err, "code-operateur ne prend pas d'argument : le code se tape sur l'entrée standard.");
    const std::optional<std::string> code = enterOperatorCode(context, "code-operateur");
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

} // namespace oribel::admin
