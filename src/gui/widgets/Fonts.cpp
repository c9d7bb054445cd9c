/*
 * Tells Qt which free font to use when a family named by the screens is not installed.
 */
#include "widgets/Fonts.h"

#include <QFont>

namespace oribel {

void installFontSubstitutions() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Courier", "Liberation Mono");
}

} // namespace oribel
