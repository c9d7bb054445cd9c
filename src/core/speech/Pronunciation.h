// What a French voice would stumble on in the station's texts, rewritten as a person reads it aloud:
// the diplomas and the modules' initials spelled, ordinals said in full, "/" said as "sur" between numbers
// and "ou" between words.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace oribel {

struct Prononciation {
    std::string_view ecrit; // a whole word or run of words, matched without regard to letter case
    std::string_view dit;
};

// The table, longest entries first where one starts another ("CAPa" before "CAP").
std::span<const Prononciation> tablePrononciation();

// The text as the voice must read it: the table applied to whole words, "/" resolved, zeros before a number
// dropped, angle brackets dropped, line breaks and runs of blanks made one blank.
std::string pourLaVoix(std::string_view texte);

} // namespace oribel
