// The choice screen as the pupil sees it, offscreen: a finished module's box is drawn in greys, still readable,
// beside boxes that still open their module, at every screen size, in both editions and both series.
#include "GuiStation.h"
#include "ScreenSizes.h"
#include "widgets/Fonts.h"

#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace oribel;

namespace {

double luminance(QColor colour) {
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

struct BoxLook {
    QColor fill;
    QColor text; // the pixel of the text farthest from the fill
};

// The fill, taken beside the left edge half way down, and the text colour of a box on the picture. The rounded
// corners, where the screen shows, are left out.
BoxLook lookOf(const QImage& picture, QRect box) {
    BoxLook look{picture.pixelColor(box.left() + 6, box.center().y()), {}};
    const int corner = std::min(box.width(), box.height()) / 5 + 2;
    int farthest = 0;
    for (int y = box.top() + corner; y < box.bottom() - corner; ++y)
        for (int x = box.left() + corner; x < box.right() - corner; ++x)
            if (const QColor pixel = picture.pixelColor(x, y); distance(pixel, look.fill) > farthest) {
                farthest = distance(pixel, look.fill);
                look.text = pixel;
            }
    return look;
}

} // namespace

class ChoiceScreenTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void cleanup() { m_gui.reset(); }

    void finishedBoxIsGreyedAndReadable_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("belgian");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("finished");
        QTest::addColumn<int>("open");
        const struct {
            const char* name;
            bool belgian;
            const char* situation;
            int finished;
            int open;
        } colourings[] = {
            {"France, EPP fini", false, "Situation5", 0, 1},
            {"France junior, EPP5 fini", false, "Situation1", 0, 3},
            {"Belgique, case jaune finie", true, "Situation5", 3, 0},
            {"Belgique junior, EAR5 fini", true, "Situation2", 4, 0},
        };
        for (QSize size : test::schoolScreenSizes())
            for (const auto& c : colourings)
                QTest::newRow(qPrintable(QString("%1x%2, %3").arg(size.width()).arg(size.height()).arg(c.name)))
                    << size << c.belgian << QString(c.situation) << c.finished << c.open;
    }

    void finishedBoxIsGreyedAndReadable() {
        QFETCH(QSize, size);
        QFETCH(bool, belgian);
        QFETCH(QString, situation);
        QFETCH(int, finished);
        QFETCH(int, open);
        m_gui = std::make_unique<test::GuiStation>();
        m_gui->writeIni({.belgian = belgian});
        m_gui->open(size.width(), size.height());
        identify("ImageFille", situation.toUtf8().constData());
        click("Impression1");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        // What a module does as the pupil leaves its last result screen.
        m_gui->window->moduleTermine(finished);

        const QImage picture = front()->grab().toImage();
        QWidget* finishedBox = find(qPrintable(QString("Module%1").arg(finished + 1)));
        QWidget* openBox = find(qPrintable(QString("Module%1").arg(open + 1)));
        QVERIFY(!finishedBox->isEnabled());
        QVERIFY(openBox->isEnabled());
        const BoxLook greyed = lookOf(picture, finishedBox->geometry());
        const BoxLook normal = lookOf(picture, openBox->geometry());
        const QString seen = QString("fond %1, texte %2 ; case ouverte : fond %3")
                                 .arg(greyed.fill.name(), greyed.text.name(), normal.fill.name());
        // Greys: next to no colour in the fill or the text, where an open box is green or yellow.
        QVERIFY2(greyed.fill.hsvSaturation() < 30 && greyed.text.hsvSaturation() < 30, qPrintable(seen));
        QVERIFY2(normal.fill.hsvSaturation() > 200, qPrintable(seen));
        QVERIFY2(distance(greyed.fill, normal.fill) > 150, qPrintable(seen));
        // Still readable: the text stands out from its fill as large text must.
        QVERIFY2(contrast(greyed.fill, greyed.text) >= 3, qPrintable(seen));
    }
};

QTEST_MAIN(ChoiceScreenTest)
#include "ChoiceScreenTest.moc"
