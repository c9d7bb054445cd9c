// The commands of oribel-admin. A new command is one file defining it and one line in Commands.cpp.
#pragma once

#include "Command.h"

#include <span>

namespace oribel::admin {

const AdminCommand& listCommand();
const AdminCommand& exportTextCommand();
const AdminCommand& printCommand();
const AdminCommand& operatorCodeCommand();
const AdminCommand& buildNormsCommand();
const AdminCommand& satisfactionCommand();
const AdminCommand& earRankingCommand();
const AdminCommand& exportRecordsCommand();

// Every command, in the order of the help.
std::span<const AdminCommand* const> adminCommands();

} // namespace oribel::admin
