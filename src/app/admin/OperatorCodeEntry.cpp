/*
 * Reads the operator code from the terminal or the input stream, then puts either one through the
 * same check for an empty code.
 */
#include "OperatorCodeEntry.h"

#include "Terminal.h"

#include <istream>

namespace oribel::admin {

std::optional<std::string> enterOperatorCode(const AdminContext& context, std::string_view command) {
    const std::string name(command);
    std::string code;
    if (context.terminal) {
        code = context.terminal->readHidden(PromptCode).value_or("");
        // An empty first entry skips the second prompt; a confirmation that returns nullopt counts
        // as different.
        if (!code.empty() && context.terminal->readHidden(PromptConfirmation) != code) {
            tell(context.err, name + " : les deux codes tapés diffèrent.");
            return std::nullopt;
        }
    } else {
        std::getline(context.in, code);
        // getline removes only the LF, so a line ended by CR LF still carries its CR here.
        if (code.ends_with('\r'))
            code.pop_back();
    }
    if (code.empty()) {
        tell(context.err, name + " : le code est vide.");
        return std::nullopt;
    }
    return code;
}

} // namespace oribel::admin
