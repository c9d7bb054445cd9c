// Names typed by pupils for their saves: a save name becomes a file name in DossierResultats, which
// may be a network share, so names that a file system would reject or misread are refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

class Station;

// Longest save name, in UTF-8 bytes.
inline constexpr std::size_t LongueurMaxNom = 120;

// nullopt when the name can be used as a file name; otherwise a French message (lines joined with
// CR LF) saying why it cannot and what to type instead. An empty name is accepted: it means no save.
std::optional<std::string> motifRefusNom(std::string_view name);

// True when the name is taken: DossierResultats holds an entry named `name` or `name` + ".txt" (its text
// report), or one of those is the name of one of the station's own files, without regard to case.
// Wild cards are ordinary characters here.
bool sauvegardeExiste(const Station& station, const std::string& name);

} // namespace oribel
