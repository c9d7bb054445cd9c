// print [--simplified] NOM...: the reports of saves on the printer of Site.ini. Printing needs Qt, which
// the other commands do without: the tool hands it to the printing program beside it (oribel-admin-print),
// unless a printer was installed in this process.
#include "Commands.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <ostream>
#include <system_error>

extern char** environ;

namespace oribel::admin {

namespace {

Impression impressionInstallee = nullptr;

// The same command line, run by the printing program found beside this one.
int lancerProgrammeImpression(AdminContext& context) {
    std::error_code error;
    const std::filesystem::path programme =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "oribel-admin-print";
    if (error || !context.argv || !std::filesystem::exists(programme, error))
        return failure(context.err, "l'impression n'est pas installée : " + programme.string() + " est introuvable.");
    context.out.flush();
    context.err.flush();
    pid_t pid = 0;
    if (::posix_spawn(&pid, programme.c_str(), nullptr, nullptr, context.argv, environ) != 0)
        return failure(context.err, "impossible de lancer " + programme.string() + ".");
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return ExitFailed;
    return WIFEXITED(status) ? WEXITSTATUS(status) : ExitFailed;
}

} // namespace

int runPrint(AdminContext& context, const Arguments& args) {
    bool simplified = false;
    Arguments names;
    for (const std::string& arg : args) {
        if (arg == "--simplified")
            simplified = true;
        else
            names.push_back(arg);
    }
    if (names.empty())
        return fail(context.err, "print attend au moins un nom de sauvegarde.");
    if (!context.requireStation())
        return ExitUsage;
    return impressionInstallee ? impressionInstallee(context, names, simplified) : lancerProgrammeImpression(context);
}

void installerImpression(Impression impression) {
    impressionInstallee = impression;
}

} // namespace oribel::admin
