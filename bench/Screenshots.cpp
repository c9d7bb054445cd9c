// Saves every screen of a visit as PNG for a look by eye: the station's window, offscreen, on a
// temporary demonstration station (data/ as ./run lays it out), at the screen sizes schools have.
//
//   [ORIBEL_LECTURE=1] Screenshots DOSSIER
//
// ORIBEL_LECTURE=1 turns the read-aloud on for every pupil, with a voice that says nothing, to see where the
// "Écouter" button goes.
// Each picture is DOSSIER/NN-name-WxH.png. Stops with a message when a screen is not the one expected. Each
// text shown cut is named on the error output ("texte coupé : ..."), and the run then fails.
#include "CutTexts.h"
#include "ScreenSizes.h"
#include "ScreenTour.h"
#include "speech/Voice.h"
#include "station/MainWindow.h"
#include "station/ReadAloudHook.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTextStream>

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace oribel;

namespace {

struct SilentVoice : Voice {
    void say(const std::string&) override {}
    void stop() override {}
};

class ScreenshotWalk : public test::ScreenTour {
public:
    ScreenshotWalk(QString out, QSize size, bool readAloud)
        : ScreenTour(size), m_out(std::move(out)), m_readAloud(readAloud) {}

    int cuts() const { return m_cuts; }

private:
    void opened(test::GuiStation& gui) override {
        if (!m_readAloud)
            return;
        test::writeFile(gui.path("Site.ini"), test::readFile(gui.path("Site.ini")) + "\nLectureVoix=1\n");
        gui.window->readAloud()->core().changerVoix([] { return std::make_unique<SilentVoice>(); });
        gui.window->loadHome();
    }

    // The picture of what the station's screen shows, then the texts it shows cut.
    void shown(const QString& name, QWidget* root) override {
        // The "Écouter" button is placed once the event that changed the screen is over.
        QCoreApplication::processEvents();
        MainWindow& station = stationWindow();
        QPixmap picture = station.grab();
        if (root->isWindow()) {
            // An operator window over the station's screen, at its place.
            QPainter painter(&picture);
            painter.drawPixmap(root->geometry().topLeft() - station.geometry().topLeft(), root->grab());
        }
        const QString file = QString("%1/%2-%3-%4x%5.png")
                                 .arg(m_out)
                                 .arg(++m_count, 2, 10, QChar('0'))
                                 .arg(name)
                                 .arg(size().width())
                                 .arg(size().height());
        if (!picture.save(file))
            throw std::runtime_error("cannot write " + file.toStdString());
        QTextStream(stdout) << file << '\n';
        for (const QString& cut : test::cutTexts(root)) {
            QTextStream(stderr) << "texte coupé : " << name << ' ' << size().width() << 'x' << size().height() << ' '
                                << cut << '\n';
            ++m_cuts;
        }
    }

    QString m_out;
    bool m_readAloud = false;
    int m_count = 0;
    int m_cuts = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Some sizes only, or others: ORIBEL_TAILLES="1366x768 1280x1024".
    std::vector<QSize> sizes = test::schoolScreenSizes();
    if (const QString asked = qEnvironmentVariable("ORIBEL_TAILLES"); !asked.isEmpty()) {
        sizes.clear();
        for (const QString& size : asked.split(' ', Qt::SkipEmptyParts)) {
            const QStringList sides = size.split('x');
            if (sides.size() == 2 && sides[0].toInt() > 0 && sides[1].toInt() > 0)
                sizes.emplace_back(sides[0].toInt(), sides[1].toInt());
        }
    }
    if (argc != 2 || sizes.empty()) {
        std::fprintf(stderr, "usage: [ORIBEL_TAILLES=\"LxH ...\"] %s DOSSIER\n", argv[0]);
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    installFontSubstitutions();

    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }
    int cuts = 0;
    try {
        for (QSize size : sizes) {
            ScreenshotWalk walk(out, size, qEnvironmentVariable("ORIBEL_LECTURE") == "1");
            walk.walkEverywhere();
            cuts += walk.cuts();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return cuts == 0 ? 0 : 1;
}
