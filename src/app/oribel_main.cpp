// The station: one full-screen window over the station directory (the current directory).
#include "Modules.h"
#include "reports/QtPrinterService.h"
#include "speech/SpokenDialogs.h"
#include "station/Clock.h"
#include "station/MainWindow.h"
#include "station/QtDialogs.h"
#include "station/ReadAloudHook.h"
#include "station/SaveListWarmup.h"
#include "station/Station.h"
#include "storage/FileOps.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <clocale>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Qt takes the locale of the environment; numbers in files keep the point.
    std::setlocale(LC_NUMERIC, "C");
    oribel::installFontSubstitutions();

    oribel::SystemClock clock;
    oribel::QtDialogs boxes;
    oribel::SpokenDialogs dialogs(boxes);
    oribel::QtPrinterService printer(clock);
    oribel::Station station(oribel::currentDirectory(), clock, dialogs, printer, oribel::modulesStation());

    oribel::MainWindow window(station, oribel::ecransModules());
    boxes.setParent(&window);
    boxes.setRatios(&station.ratios);
    if (oribel::ReadAloudHook* readAloud = window.readAloud())
        dialogs.setReadAloud(&readAloud->core());
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.fillScreen();
    window.showFullScreen();
    window.fillScreen();
    window.loadHome();

    // The saves are listed once while nobody waits on the station yet, so that the re-reading window finds
    // them in the station's cache instead of reading each file on the share.
    oribel::SaveListWarmup warmup;
    QTimer::singleShot(std::chrono::seconds(3), &window,
                       [&] { warmup.start(station.cheminDossier(station.DossierResultats), station.directory()); });
    return application.exec();
}
