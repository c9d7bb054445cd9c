/*
 * Stores screen factories by screen name and looks them up; registering a name twice keeps the
 * later entry, an unknown name gives null.
 */
#include "station/ModuleScreens.h"

namespace oribel {

void ModuleScreens::add(std::string_view module, std::string_view screen, Factory create) {
    m_entries[std::string(screen)] = Entry{std::string(module), std::move(create)};
}

const ModuleScreens::Entry* ModuleScreens::find(std::string_view screen) const {
    const auto found = m_entries.find(screen);
    return found == m_entries.end() ? nullptr : &found->second;
}

} // namespace oribel
