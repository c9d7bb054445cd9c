// The background painter on a window, read back from the window's grabbed picture.
#include "statistics/BackBmpCtl.h"
#include "widgets/Pictures.h"
#include "widgets/ScaledScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace oribel;

namespace {

// Checks what BackBmpCtl paints behind a window's controls by grabbing the window and reading
// single pixels. openWindow() creates the window, then the painter as its first child, and add()
// puts controls after it; this order matters because the first child gets no shadow. Tests change
// the painter's settings and grab again, so each picture shows the settings of that moment. Shadow
// checks often compare a pixel with column 0 of the same row, which works because the default
// gradient here runs from top to bottom.
const QColor Grey(128, 128, 128);

// Counts the paint events a window receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the window, so counting does not stop the painting.
        return false;
    }
};

// Builds a test picture by asking colourAt(x, y) for each pixel. The format has no transparency,
// so the colours can be compared exactly after painting.
template <class ColourAt> QPixmap filled(int width, int height, ColourAt colourAt) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, colourAt(x, y));
    return QPixmap::fromImage(image);
}

} // namespace

class BackBmpCtlTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScaledScreen> m_window;
    // Owned by the window as its child. It is valid only while m_window lives, and cleanup() ends
    // both.
    BackBmpCtl* m_painter = nullptr;

    // A teal screen like the station's, its painter placed first as on the statistics menu.
    void openWindow(int width = 640, int height = 480) {
        // A new window replaces any earlier one and takes its painter and controls with it.
        m_window = std::make_unique<ScaledScreen>();
        m_window->resize(width, height);
        m_painter = new BackBmpCtl(m_window.get());
        m_painter->setFloodStartColor(0);
        // Colours are written with blue in the high byte and red in the low one. This purple reads
        // the same both ways; the red and blue of gradientDirection() show the order.
        m_painter->setFloodEndColor(0x800080);
        m_painter->setFloodStyle(1);
    }

    // The window owns the control, so the caller never deletes it. Controls follow one another in
    // the order they are added, the order in which the painter sees them.
    template <class T> T* add(QRect place) {
        auto* control = new T(m_window.get());
        control->setGeometry(place);
        return control;
    }

    // grab() renders the window with its children even when it was never shown, so most tests need
    // no show().
    QImage grabbed() const { return m_window->grab().toImage(); }

private slots:
    void cleanup() { m_window.reset(); }

    void statisticsMenuPaintsBlackToPurpleWithoutShadows() {
        openWindow();
        // The button ends at x = 219 and y = 139, the label at x = 299 and y = 229. The points
        // tested below lie two pixels beyond those edges, where a shadow would fall.
        auto* button = add<QPushButton>({100, 100, 120, 40});
        button->setText("Statistiques");
        auto* label = add<QLabel>({100, 200, 200, 30});
        label->setText("Choisissez une statistique");

        const QImage image = grabbed();
        // Left, middle and right must agree, since this gradient changes with the row alone.
        for (int x : {0, 320, 639}) {
            QCOMPARE(image.pixelColor(x, 0), QColor(0, 0, 0));
            // 128 * 479 / 480 = 127.7
            QCOMPARE(image.pixelColor(x, 479), QColor(128, 0, 128));
            // Half way down, 128 * 240 / 480 = 64.
            QCOMPARE(image.pixelColor(x, 240), QColor(64, 0, 64));
        }
        // Buttons and labels get no shadow with the default shadow type: beside and below them is gradient.
        for (QPoint at : {QPoint(221, 130), QPoint(150, 141), QPoint(301, 220), QPoint(150, 231)})
            QCOMPARE(image.pixelColor(at), image.pixelColor(0, at.y()));
        // The painter draws on its window and shows nothing of its own. isVisibleTo() is asked
        // because isVisible() would be false anyway in a window that is not shown.
        QVERIFY(!m_painter->isVisibleTo(m_window.get()));
    }

    // Each row gives the pixel where the start colour must be exact and the opposite one, where
    // the gradient is nearly done.
    void gradientDirection_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("top to bottom") << 1 << QPoint(10, 0) << QPoint(10, 99);
        QTest::newRow("bottom to top") << 2 << QPoint(10, 99) << QPoint(10, 0);
        QTest::newRow("left to right") << 3 << QPoint(0, 10) << QPoint(199, 10);
        QTest::newRow("right to left") << 4 << QPoint(199, 10) << QPoint(0, 10);
    }

    void gradientDirection() {
        QFETCH(int, style);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        openWindow(200, 100);
        m_painter->setFloodStartColor(0x0000FF); // red
        m_painter->setFloodEndColor(0xFF0000);   // blue
        m_painter->setFloodStyle(style);
        const QImage image = grabbed();
        QCOMPARE(image.pixelColor(start), QColor(255, 0, 0));
        // The last pixel stops one step short of the end colour. Over 100 rows blue reaches 255 *
        // 99 / 100 = 252.45 and red falls to 2.55; over 200 columns they are 253.7 and 1.3. Hence
        // the limits 252 and 3.
        QVERIFY(image.pixelColor(end).blue() >= 252);
        QVERIFY(image.pixelColor(end).red() <= 3);
    }

    void noStyleLeavesTheWindowItsOwnColour() {
        openWindow(200, 100);
        // A style outside the four directions paints no gradient, and the teal of the screen
        // remains.
        m_painter->setFloodStyle(7);
        const QImage image = grabbed();
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 128, 128));
        QCOMPARE(image.pixelColor(199, 99), QColor(0, 128, 128));
    }

    void listBoxGetsAGreyShadowBelowAndRight() {
        openWindow();
        add<QListWidget>({100, 100, 120, 80});
        auto* button = add<QPushButton>({300, 100, 80, 30});
        auto* hidden = add<QListWidget>({400, 300, 100, 50});
        hidden->hide();

        QImage image = grabbed();
        // Offset 4, size 120 x 80: x 104..223, y 104..183.
        QCOMPARE(image.pixelColor(221, 150), Grey);
        QCOMPARE(image.pixelColor(223, 150), Grey);
        QCOMPARE(image.pixelColor(150, 183), Grey);
        // The first column past the shadow is gradient again; the next line checks the first row
        // below it.
        QCOMPARE(image.pixelColor(224, 150), image.pixelColor(0, 150));
        QCOMPARE(image.pixelColor(150, 184), image.pixelColor(0, 184));
        // Under the list but at x = 102, before the shadow begins at 104.
        QCOMPARE(image.pixelColor(102, 181), image.pixelColor(0, 181)); // left of the offset
        QCOMPARE(image.pixelColor(382, 120), image.pixelColor(0, 120)); // no shadow for the button
        QCOMPARE(image.pixelColor(502, 330), image.pixelColor(0, 330)); // nor for a hidden list

        // The shift is two more than the width: 10 moves the shadow by 12, to x 112..231. That is
        // why 231 is yellow and 232 is gradient below.
        m_painter->setShadowWidth(10);
        m_painter->setShadowColor(0x00FFFF); // yellow
        image = grabbed();
        QCOMPARE(image.pixelColor(231, 150), QColor(255, 255, 0));
        QCOMPARE(image.pixelColor(232, 150), image.pixelColor(0, 150));
        // Painting shadows must not move or resize the controls.
        QCOMPARE(button->geometry(), QRect(300, 100, 80, 30));
    }

    void shadowTypeTwoFollowsTheTag() {
        openWindow();
        m_painter->setShadowType(2);
        auto* tagged = add<QLabel>({100, 100, 100, 20});
        // The spaces around the S must not matter. The label covers x 100..199 and y 100..119, so
        // its shadow, shifted by 4, covers x 104..203 and y 104..123 and holds the point (202,
        // 110).
        tagged->setProperty("tag", " S ");
        // Another tag gives no shadow, and neither does the label below that has no tag.
        add<QLabel>({100, 200, 100, 20})->setProperty("tag", "x");
        add<QLabel>({100, 300, 100, 20});
        const QImage image = grabbed();
        QCOMPARE(image.pixelColor(202, 110), Grey);
        QCOMPARE(image.pixelColor(202, 210), image.pixelColor(0, 210));
        QCOMPARE(image.pixelColor(202, 310), image.pixelColor(0, 310));
    }

    void firstControlOfTheWindowNeverGetsAShadow() {
        m_window = std::make_unique<ScaledScreen>();
        m_window->resize(300, 200);
        // Added before the painter, so this list is the window's first child. It would otherwise
        // get a shadow over x 14..63, and (62, 30) would be grey.
        add<QListWidget>({10, 10, 50, 50});
        m_painter = new BackBmpCtl(m_window.get());
        // The same kind of control, added later, does get its shadow, over x 104..153.
        add<QListWidget>({100, 10, 50, 50});
        const QImage image = grabbed();
        QCOMPARE(image.pixelColor(62, 30), QColor(0, 128, 128));
        QCOMPARE(image.pixelColor(152, 30), Grey);
    }

    void eightByEightPictureFillsAsAPattern() {
        openWindow(100, 60);
        const QPixmap picture = filled(8, 8, [](int x, int y) { return QColor(x * 30, y * 30, 0); });
        m_painter->setBackgroundPicture(picture);
        const QImage image = grabbed();
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(3, 5), QColor(90, 150, 0));
        // The pattern repeats every 8 pixels from the top left corner: 19 % 8 = 3 and 53 % 8 = 5,
        // the same cell as (3, 5).
        QCOMPARE(image.pixelColor(19, 53), QColor(90, 150, 0));
        // 99 % 8 = 3 and 59 % 8 = 3, hence 3 * 30 = 90 for both red and green.
        QCOMPARE(image.pixelColor(99, 59), QColor(90, 90, 0));
    }

    void otherPicturesAreTiledFromOnePixelAboveTheTop() {
        openWindow(100, 70);
        // A red first row and a green first column over blue.
        const QPixmap picture = filled(32, 32, [](int x, int y) {
            // The row is tested first, so the corner pixel is red and not green.
            return y == 0 ? QColor(255, 0, 0) : x == 0 ? QColor(0, 255, 0) : QColor(0, 0, 255);
        });
        m_painter->setBackgroundPicture(picture);
        QImage image = grabbed();
        // The tiles start at y = -1, so row 0 of the window shows row 1 of the picture. The red
        // row comes at 31 and 63, one pixel before each multiple of 32.
        QCOMPARE(image.pixelColor(5, 0), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(5, 31), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(5, 63), QColor(255, 0, 0));
        // Columns are not shifted: green falls on multiples of 32, such as 32 and 96.
        QCOMPARE(image.pixelColor(32, 10), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(96, 69), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(99, 69), QColor(0, 0, 255));

        // Without the picture the gradient comes back.
        m_painter->setBackgroundPicture({});
        image = grabbed();
        QCOMPARE(image.pixelColor(5, 0), QColor(0, 0, 0));
        QVERIFY(!m_painter->settings().BackgroundPicture.has_value());
    }

    void everySetterRepaintsTheWindow_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("FloodStyle") << QByteArray("FloodStyle") << QVariant(3);
        QTest::newRow("FloodStartColor") << QByteArray("FloodStartColor") << QVariant(0xFFu);
        QTest::newRow("FloodEndColor") << QByteArray("FloodEndColor") << QVariant(0xFFu);
        QTest::newRow("BackgroundPicture") << QByteArray("BackgroundPicture") << QVariant(QPixmap(16, 16));
        QTest::newRow("ShadowType") << QByteArray("ShadowType") << QVariant(0);
        QTest::newRow("ShadowColor") << QByteArray("ShadowColor") << QVariant(0xFFu);
        QTest::newRow("ShadowWidth") << QByteArray("ShadowWidth") << QVariant(5);
    }

    void everySetterRepaintsTheWindow() {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        openWindow(200, 100);
        m_window->show();
        // Repaint requests have an effect only on a window that is really shown, so this test
        // cannot rely on grab() as the others do.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        PaintCounter counter;
        m_window->installEventFilter(&counter);
        // Lets the paints caused by showing the window pass, so that they are not taken for the
        // setter's.
        QTest::qWait(50);
        const int before = counter.paints;
        // setProperty() returns false for a name the class does not declare, so this also checks
        // that the property exists under that name.
        QVERIFY(m_painter->setProperty(property.constData(), value));
        // The repaint may come later through the event loop, so the count is polled and not read
        // once.
        QTRY_VERIFY(counter.paints > before);
    }

    void shadowWidthOutOfRangeReadsBackAsTwo() {
        openWindow();
        for (int width : {20, -1, 16}) {
            // A valid width is set first, so the 2 read back must come from the refused value and
            // not from a setting left unchanged.
            m_painter->setShadowWidth(7);
            m_painter->setShadowWidth(width);
            QCOMPARE(m_painter->shadowWidth(), 2);
            QCOMPARE(m_painter->property("ShadowWidth").toInt(), 2);
        }
        // 15 is kept while 16 falls back to 2, which fixes the upper end of the range.
        m_painter->setProperty("ShadowWidth", 15);
        QCOMPARE(m_painter->shadowWidth(), 15);
    }

    void systemColoursComeFromTheApplicationPalette() {
        const QPalette palette = QApplication::palette();
        QCOMPARE(BackBmpCtl::resolveColor(0x8000000F), palette.color(QPalette::Active, QPalette::Button));
        QCOMPARE(BackBmpCtl::resolveColor(0x80000008), palette.color(QPalette::Active, QPalette::Text));
        QCOMPARE(BackBmpCtl::resolveColor(0x80000018), palette.color(QPalette::Active, QPalette::ToolTipBase));
        // A system colour index with no palette entry gives black.
        QCOMPARE(BackBmpCtl::resolveColor(0x80000063), QColor(0, 0, 0));
        // Without the high bit the value is a plain colour and does not go through the palette.
        QCOMPARE(BackBmpCtl::resolveColor(0x800080), QColor(128, 0, 128));
    }

    void controlsCountAsTheirKind() {
        // Declared first because it becomes the parent of the controls in the table and deletes
        // them when the test ends.
        QWidget window;
        const struct {
            QWidget* control;
            FormControlKind kind;
        } cases[] = {
            {new BackBmpCtl(&window), FormControlKind::BackBmp},
            {new QLabel(&window), FormControlKind::Label},
            {new QRadioButton(&window), FormControlKind::OptionButton},
            {new QCheckBox(&window), FormControlKind::CheckBox},
            {new QPushButton(&window), FormControlKind::CommandButton},
            {new LabelBox("Suite", Qt::black, Qt::white, &window), FormControlKind::CommandButton},
            {new QComboBox(&window), FormControlKind::ComboBox},
            {new QLineEdit(&window), FormControlKind::TextBox},
            {new QListWidget(&window), FormControlKind::ListBox},
            {new QScrollBar(Qt::Horizontal, &window), FormControlKind::HScrollBar},
            {new QScrollBar(Qt::Vertical, &window), FormControlKind::VScrollBar},
            {new QFrame(&window), FormControlKind::Frame},
            {new QGroupBox(&window), FormControlKind::Frame},
            {new QWidget(&window), FormControlKind::Other},
        };
        // QLabel and QListWidget are themselves QFrames, so kindOf() must recognise them before it
        // settles for Frame. LabelBox counts as a button, and scroll bars are told apart by their
        // direction.
        for (const auto& c : cases)
            QCOMPARE(BackBmpCtl::kindOf(c.control), c.kind);

        const auto controls = BackBmpCtl::controlsOf(&window);
        // Inner parts such as a list's viewport and scroll bars must not be counted: the number
        // equals that of the controls made above, and they come in the order of creation.
        QCOMPARE(controls.size(), std::size(cases));
        QCOMPARE(controls[1].kind, FormControlKind::Label);
        QVERIFY(!controls[0].visible); // the painter itself
        // True although the window was never shown: visibility here is relative to the window, so
        // a control counts as visible unless it is hidden itself.
        QVERIFY(controls[1].visible);
    }
};

QTEST_MAIN(BackBmpCtlTest)
#include "BackBmpCtlTest.moc"
