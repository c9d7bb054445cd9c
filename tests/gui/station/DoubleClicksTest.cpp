// A pupil who double-clicks everything, offscreen: each double click acts as one click, on "Départ", the
// introduction, the identification, the choice, every EPP question and result screen, and an EVP answer;
// the re-reading window's lists keep their own double click.
#include "GuiStation.h"
#include "station/ORIBEL_Relec.h"
#include "support/EppAnswers.h"
#include "widgets/Fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace oribel;

// How the double click reaches the station: as the platform reports it to the window (press, release,
// double click, release), or as those four events sent one by one, the last two to the widget that is
// under the pointer once the first click has done its work.
enum class Way { Window, Events };
Q_DECLARE_METATYPE(Way)

class DoubleClicksTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    // At the centre of the target, or at `local` in it.
    void doubleClick(QWidget* target, QPoint local = {}) {
        QFETCH(Way, way);
        if (local.isNull())
            local = target->rect().center();
        QWidget* window = target->window();
        const QPoint at = target->mapTo(window, local);
        if (way == Way::Window) {
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
        } else {
            QTest::mousePress(target, Qt::LeftButton, {}, local);
            QTest::mouseRelease(target, Qt::LeftButton, {}, local);
            QCoreApplication::processEvents();
            QWidget* under = window->childAt(at);
            if (!under)
                under = window;
            QTest::mouseDClick(under, Qt::LeftButton, {}, under->mapFrom(window, at));
            QTest::mouseRelease(under, Qt::LeftButton, {}, under->mapFrom(window, at));
        }
        QCoreApplication::processEvents();
    }
    void doubleClick(const char* name) { doubleClick(find(name)); }

    QString numQuestion() const { return find<QLabel>("NumQuestion")->text(); }

    QPushButton* answer(int index) const {
        for (auto* button : front()->findChildren<QPushButton*>("Commande1"))
            if (button->property("index").toInt() == index)
                return button;
        qFatal("no answer %d", index);
    }

    static QStringList texts(const QListWidget* list) {
        QStringList all;
        for (int row = 0; row < list->count(); ++row)
            all << list->item(row)->text();
        return all;
    }

    static void addWays() {
        QTest::addColumn<Way>("way");
        QTest::newRow("reported by the platform") << Way::Window;
        QTest::newRow("events one by one") << Way::Events;
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        m_gui = std::make_unique<test::GuiStation>();
        QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/OribelFrance.etl", m_gui->path("ORIBEL.ETL"));
    }
    void cleanup() { m_gui.reset(); }

    void aWholeEppShowsEveryScreenOnce_data() { addWays(); }
    void aWholeEppShowsEveryScreenOnce() {
        m_gui->open(1024, 768);
        QCOMPARE(front()->objectName(), QString("Oribel_Page1"));
        doubleClick("Label1"); // "Départ"
        for (const char* next : {"Oribel_Page2", "Oribel_Page3", "Oribel_Page4", "Oribel_Debut"}) {
            QCOMPARE(front()->objectName(), QString(next));
            if (QString(next) != "Oribel_Debut")
                doubleClick("Suite");
        }
        doubleClick("ImageGarcon");
        doubleClick("Situation5");
        m_gui->dialogs.answerMessage(DialogAnswer::No); // no name
        doubleClick("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QCOMPARE(m_gui->dialogs.asked().size(), size_t(1));
        // The print buttons stand over the module boxes: the second click must not open a module.
        doubleClick("Impression1");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(!find("CadreImpression")->isVisible());
        doubleClick("Module1");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEPP"));
        doubleClick("Suite");
        QCOMPARE(front()->objectName(), QString("oribel_Epp"));

        for (int question = 1; question <= 42; ++question) {
            QCOMPARE(numQuestion(), QString(" %1 /42").arg(question));
            doubleClick(answer(question % 5));
        }

        // A click beside "Suite" on the first result screen skips the comparison with the norms; one
        // anywhere on the comparison goes on.
        QCOMPARE(front()->objectName(), QString("ORIBEL_ResEpp"));
        doubleClick("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_EtlEpp"));
        doubleClick("Liste");
        QCOMPARE(front()->objectName(), QString("Oribel_ResEpp2"));
        doubleClick("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_ResEpp3"));
        m_gui->dialogs.answerMessage(DialogAnswer::No); // not printed
        doubleClick("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QCOMPARE(m_gui->dialogs.asked().size(), size_t(2)); // the name, then printing once
        QVERIFY(!find("Module1")->isEnabled());

        doubleClick("Module2");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEVP"));
        doubleClick("Suite");
        QCOMPARE(front()->objectName(), QString("oribel_Evp"));
        QCOMPARE(numQuestion(), QString("1 / 28"));
        doubleClick("Valeur1");
        QCOMPARE(numQuestion(), QString(" 2 /28"));
    }

    // The list of saves adds a name on a double click; the list to print takes one out on a click, and a
    // double click takes out one name, not two.
    void theRereadingListsKeepTheirMeaning_data() { addWays(); }
    void theRereadingListsKeepTheirMeaning() {
        for (const char* name : {"Durand", "Martin", "Petit"}) {
            Passation visit;
            visit.Sexe = Sexe::Garcon;
            visit.Situation = "Seconde";
            test::takeEpp(visit, [](int i) { return i % 5; });
            test::writeSave(m_gui->path(name).toStdString(), visit, "02/12/26");
        }
        m_gui->open(1024, 768);
        QTest::keyClick(front(), Qt::Key_I, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ORIBEL_Relec* relec = m_gui->window->rereading();
        QVERIFY(relec && QTest::qWaitForWindowExposed(relec));
        QListWidget* saves = relec->sauvegardes();
        QCOMPARE(texts(saves), (QStringList{"Durand", "Martin", "Petit"}));
        auto doubleClickRow = [this](QListWidget* list, int index) {
            doubleClick(list->viewport(), list->visualItemRect(list->item(index)).center());
        };
        for (int index : {0, 1, 2})
            doubleClickRow(saves, index);
        QCOMPARE(texts(relec->aSortir()), (QStringList{"Durand", "Martin", "Petit"}));
        doubleClickRow(relec->aSortir(), 0);
        QCOMPARE(texts(relec->aSortir()), (QStringList{"Martin", "Petit"}));
    }
};

QTEST_MAIN(DoubleClicksTest)
#include "DoubleClicksTest.moc"
