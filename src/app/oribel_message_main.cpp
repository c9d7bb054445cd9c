// oribel-message TEXTE: shows TEXTE in the station's message box, for the package's scripts that have
// no window of their own (the menu entry when there is no station directory to start in).
#include "station/QtDialogs.h"
#include "widgets/Fonts.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage : oribel-message TEXTE\n";
        return 2;
    }
    oribel::installFontSubstitutions();
    oribel::QtDialogs dialogs;
    dialogs.message(argv[1], "ORIBEL", oribel::MessageIcon::Warning, oribel::MessageButtons::Ok);
    return 0;
}
