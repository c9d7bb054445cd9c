// The operator code as the operator gives it to oribel-admin.
#pragma once

#include "Command.h"

#include <optional>
#include <string>
#include <string_view>

namespace oribel::admin {

inline constexpr std::string_view PromptCode = "Code opérateur : ";
inline constexpr std::string_view PromptConfirmation = "Retapez le code opérateur : ";

// On a terminal, the code typed twice without echo, as for a password; otherwise the first line of the
// standard input. nullopt, told on the error stream after the command's name, when the code is empty or
// the two typed differ.
std::optional<std::string> enterOperatorCode(const AdminContext& context, std::string_view command);

} // namespace oribel::admin
