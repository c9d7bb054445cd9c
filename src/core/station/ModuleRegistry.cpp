/*
 * Looks modules up by linear search over the registered pointers and gives null when none fits, so
 * the list's order settles ties.
 */
#include "station/ModuleRegistry.h"

namespace oribel {

const Module* ModuleRegistry::parCode(std::string_view code) const {
    for (const Module* module : m_modules)
        if (module->code() == code)
            return module;
    return nullptr;
}

const Module* ModuleRegistry::parBoite(int boite, bool junior) const {
    const Serie serie = junior ? Serie::Junior : Serie::Principale;
    const Module* found = nullptr;
    for (const Module* module : m_modules)
        if (module->boite() == boite) {
            if (module->serie() == serie)
                return module;
            // Kept only as a fallback: a module of the pupil's own series later in the list still
            // wins.
            if (!found && !module->reserveASaSerie())
                found = module;
        }
    return found;
}

std::vector<const Module*> ModuleRegistry::ordreSorties(bool junior) const {
    const Serie serie = junior ? Serie::Junior : Serie::Principale;
    std::vector<const Module*> order;
    for (const Module* module : m_modules)
        if (module->serie() == serie)
            order.push_back(module);
    // Two passes keep the registration order inside both groups.
    for (const Module* module : m_modules)
        if (module->serie() != serie)
            order.push_back(module);
    return order;
}

} // namespace oribel
