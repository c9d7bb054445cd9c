// The commands of oribel-admin. A new command is one file defining it and one line in Commands.cpp.
#pragma once

#include "Command.h"

#include <span>
#include <string>
#include <vector>

namespace oribel::admin {

const AdminCommand& listCommand();
const AdminCommand& exportTextCommand();
const AdminCommand& printCommand();
const AdminCommand& operatorCodeCommand();
const AdminCommand& initCommand();
const AdminCommand& buildNormsCommand();
const AdminCommand& satisfactionCommand();
const AdminCommand& earRankingCommand();
const AdminCommand& exportRecordsCommand();

// How the print command prints in this process: none by default, and the command then runs the printing
// program beside the tool.
using Impression = int (*)(AdminContext& context, const std::vector<std::string>& names, bool simplified);
void installerImpression(Impression impression);

// Every command, in the order of the help.
std::span<const AdminCommand* const> adminCommands();

} // namespace oribel::admin
