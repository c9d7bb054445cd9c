// The commands of oribel-admin. A new command is one file defining its run function and one line in
// Commands.cpp.
#pragma once

#include "Command.h"

#include <span>

namespace oribel::admin {

int runList(AdminContext& context, const Arguments& args);
int runExportText(AdminContext& context, const Arguments& args);
int runPrint(AdminContext& context, const Arguments& args);
int runOperatorCode(AdminContext& context, const Arguments& args);
int runInit(AdminContext& context, const Arguments& args);
int runBuildNorms(AdminContext& context, const Arguments& args);
int runSatisfaction(AdminContext& context, const Arguments& args);
int runEarRanking(AdminContext& context, const Arguments& args);
int runExportRecords(AdminContext& context, const Arguments& args);

// How the print command prints in this process: none by default, and the command then runs the printing
// program beside the tool.
using Impression = int (*)(AdminContext& context, const Arguments& names, bool simplified);
void installerImpression(Impression impression);

// Every command, in the order of the help.
std::span<const AdminCommand> adminCommands();
// The command of that name; nullptr when there is none.
const AdminCommand* findCommand(std::string_view name);

} // namespace oribel::admin
