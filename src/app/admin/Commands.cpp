#include "Commands.h"

namespace oribel::admin {

std::span<const AdminCommand* const> adminCommands() {
    static const AdminCommand* const list[] = {
        &listCommand(),
        &exportTextCommand(),
        &printCommand(),
        &operatorCodeCommand(),
        &initCommand(),
        &buildNormsCommand(),
        &satisfactionCommand(),
        &earRankingCommand(),
        &exportRecordsCommand(),
    };
    return list;
}

} // namespace oribel::admin
