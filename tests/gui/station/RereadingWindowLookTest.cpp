// The re-reading window over the home screen at every school screen size, offscreen: where it stands, its type,
// its buttons readable on a small screen, and the site name above it shown whole or not at all.
#include "GuiStation.h"
#include "ScreenSizes.h"
#include "station/ORIBEL_Relec.h"
#include "widgets/Fonts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace oribel;

class RereadingWindowLookTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void cleanup() { m_gui.reset(); }

    void placedAndReadable_data() {
        QTest::addColumn<QSize>("size");
        for (QSize size : test::schoolScreenSizes())
            QTest::newRow(qPrintable(QString("%1x%2").arg(size.width()).arg(size.height()))) << size;
    }

    void placedAndReadable() {
        QFETCH(QSize, size);
        m_gui = std::make_unique<test::GuiStation>();
        m_gui->open(size.width(), size.height());
        QWidget* home = front();
        QTest::keyClick(home, Qt::Key_I, Qt::ControlModifier);
        ORIBEL_Relec* window = m_gui->window->rereading();
        QVERIFY(window);

        QStringList faults;
        // Centred across; its top at half the screen's height less the window's height divided by 2.3.
        const QRect screen = m_gui->window->geometry();
        const QPoint at = window->pos() - screen.topLeft();
        const QPoint expected((size.width() - window->width()) / 2,
                              static_cast<int>(std::lround(size.height() / 2.0 - window->height() / 2.3)));
        if (at != expected || window->geometry().bottom() > screen.bottom())
            faults << QString("fenêtre en %1,%2 au lieu de %3,%4")
                          .arg(at.x())
                          .arg(at.y())
                          .arg(expected.x())
                          .arg(expected.y());

        // The station's type everywhere, lists and buttons included.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool text = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
                              qobject_cast<QListWidget*>(control);
            if (text && QFontInfo(control->font()).family() != "Liberation Sans")
                faults << control->objectName() + " en " + QFontInfo(control->font()).family();
        }

        // No button's text smaller than at the design size, 8.25 points on a 640 x 480 screen.
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->font().pointSizeF() < 8.25)
                faults << QString("%1 en %2 points").arg(button->text()).arg(button->font().pointSizeF());

        // The site's name, at the top of the home screen, ends above the window.
        auto* site = home->findChild<QLabel*>("Etiquette3");
        QVERIFY(site);
        const QRect text = site->fontMetrics().boundingRect(
            site->contentsRect(), static_cast<int>(site->alignment()) | Qt::TextWordWrap, site->text());
        const int bottom = site->mapTo(m_gui->window.get(), text.bottomLeft()).y();
        if (bottom >= at.y())
            faults << QString("nom du site jusqu'à %1 px, sous le haut de la fenêtre").arg(bottom);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

QTEST_MAIN(RereadingWindowLookTest)
#include "RereadingWindowLookTest.moc"
