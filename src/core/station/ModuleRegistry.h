// The station's modules, in the order of the text reports of a visit.
#pragma once

#include "station/Module.h"

#include <initializer_list>
#include <vector>

namespace oribel {

class ModuleRegistry {
public:
    ModuleRegistry() = default;
    ModuleRegistry(std::initializer_list<const Module*> modules) : m_modules(modules) {}

    // Adds a module after the others; it must outlive the registry.
    void ajouter(const Module& module) { m_modules.push_back(&module); }

    const std::vector<const Module*>& modules() const { return m_modules; }

    const Module* parCode(std::string_view code) const;
    // The module a choice box opens for a pupil of that series: the box's module of the series, else its
    // module open to both series; none when there is neither.
    const Module* parBoite(int boite, bool junior) const;
    // The order in which a save's reports are produced: the modules of its series, then the others.
    std::vector<const Module*> ordreSorties(bool junior) const;

private:
    std::vector<const Module*> m_modules;
};

} // namespace oribel
