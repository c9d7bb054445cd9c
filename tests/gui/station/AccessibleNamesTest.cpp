// Accessible names are the texts the controls show, offscreen: every label, button and box of every screen
// and window the station opens, checked again each time a click or a key has changed texts.
#include "GuiStation.h"
#include "station/ORIBEL_Relec.h"
#include "station/Oribel_Page1.h"
#include "statistics/StatisticsWindow.h"
#include "storage/StatisticsRecords.h"
#include "storage/TextFile.h"
#include "support/EppAnswers.h"
#include "support/ItemFiles.h"
#include "widgets/Fonts.h"
#include "widgets/Pictures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

using namespace oribel;

class AccessibleNamesTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    // What a reader sees on a control, on one line; empty for a control that shows no text.
    static QString seenText(const QWidget* control) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            QString text = label->text();
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
            return text.simplified();
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            // "&x" underlines x; "&&" shows one '&'.
            QStringList parts = button->text().split("&&");
            for (QString& part : parts)
                part.remove('&');
            return parts.join('&').simplified();
        }
        if (const auto* box = qobject_cast<const LabelBox*>(control))
            return box->text().simplified();
        return {};
    }

    // Every control of the station's window, of the screens behind the front one and of its other windows;
    // a control named otherwise than its text is noted once, with where it was first seen.
    void check(const QString& where) {
        m_checked << where;
        for (const QWidget* control : m_gui->window->findChildren<QWidget*>()) {
            const QString seen = seenText(control);
            // Blanks and line breaks are not read: only the words count.
            if (seen.isEmpty() || control->accessibleName().simplified() == seen)
                continue;
            const QString wrong =
                QString("%1 \"%2\" is named \"%3\"").arg(control->objectName(), seen, control->accessibleName());
            if (!m_wrong.contains(wrong))
                m_wrong.insert(wrong, where);
        }
    }
    // A long list would be cut in the failure message: each goes to the log.
    void verifyNames() const {
        for (auto it = m_wrong.begin(); it != m_wrong.end(); ++it)
            qWarning("%s: %s", qPrintable(it.value()), qPrintable(it.key()));
        QVERIFY2(m_wrong.isEmpty(),
                 qPrintable(QString("%1 controls named otherwise than their text").arg(m_wrong.size())));
    }
    void checkFront() { check(front()->objectName()); }

    // The control that goes on from the front screen: an answer when there is one, else "Suite".
    QWidget* next() const {
        for (const char* name : {"Commande1", "Commande2", "Valeur1", "Lieu1", "Reponse1", "Suite"})
            for (QWidget* control : front()->findChildren<QWidget*>(name))
                if (control->isVisible() && control->isEnabled())
                    return control;
        qFatal("nothing goes on from %s", qPrintable(front()->objectName()));
    }

    // A module from its box on the choice screen back to it, every screen checked after every click. The
    // questions about printing get the scripted dialogs' default: printed.
    void takeModule(const char* box) {
        click(box);
        for (int step = 0; step < 200 && front()->objectName() != "Oribel_choix"; ++step) {
            checkFront();
            click(next());
        }
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        checkFront();
    }

    void reachChoice(const char* situation) {
        m_gui->open(1024, 768);
        checkFront();
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page) {
            checkFront();
            click("Suite");
        }
        click("Suite"); // neither sex nor situation: the alert
        QVERIFY(find("Alerte")->isVisible());
        checkFront();
        click("ImageFille");
        click(situation);
        checkFront();
        m_gui->dialogs.answerMessage(DialogAnswer::No); // no name
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        checkFront();
        click("Impression1");
        checkFront();
    }

    void endVisit() {
        click("Module6");
        QCOMPARE(front()->objectName(), QString("Oribel_Termine"));
        checkFront();
        click("Reponse2");
        checkFront();
    }

    QSet<QString> m_checked;        // where check() looked
    QMap<QString, QString> m_wrong; // each control named otherwise than its text, and where

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        m_gui = std::make_unique<test::GuiStation>();
        m_checked.clear();
        m_wrong.clear();
        QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/OribelFrance.etl", m_gui->path("ORIBEL.ETL"));
        test::writeActivityFile(m_gui->path("kiosque.txt").toStdString(), test::quatreActivites());
        test::writeTradesFile(m_gui->path("Metiers.txt").toStdString(), test::quatreMetiers());
    }
    void cleanup() { m_gui.reset(); }

    void homeScreenInBothModes() {
        m_gui->open(1024, 768);
        checkFront();
        for (int toggle = 0; toggle < 2; ++toggle) {
            QTest::keyClick(front(), Qt::Key_F10, Qt::ControlModifier);
            QCOMPARE(m_gui->station->PassationReduite, toggle == 0);
            checkFront();
        }
        verifyNames();
    }

    void mainSeriesVisit() {
        reachChoice("Situation5");
        for (const char* box : {"Module1", "Module2", "Module3"})
            takeModule(box);
        endVisit();
        for (const char* screen :
             {"Oribel_PreEPP", "oribel_Epp", "ORIBEL_ResEpp", "Oribel_EtlEpp", "Oribel_ResEpp2", "Oribel_ResEpp3",
              "Oribel_PreEVP", "oribel_Evp", "Oribel_ResValeur", "Oribel_PreEAR", "Oribel_Ear", "Oribel_ResEAR"})
            QVERIFY2(m_checked.contains(screen), screen);
        verifyNames();
    }

    void juniorVisit() {
        reachChoice("Situation1");
        QVERIFY(m_gui->station->passation.SerieJunior);
        for (const char* box : {"Module1", "Module4", "Module5"})
            takeModule(box);
        endVisit();
        for (const char* screen :
             {"Oribel_PreEPP5", "oribel_epp5", "ORIBEL_ResEpp5", "Oribel_ResEpp25", "Oribel_PreEVp5", "oribel_Evp5",
              "Oribel_ResValeur5", "Oribel_PreEAR5", "oribel_Ear5", "Oribel_ResEar5"})
            QVERIFY2(m_checked.contains(screen), screen);
        verifyNames();
    }

    void operatorWindows() {
        Passation visit;
        visit.Sexe = Sexe::Garcon;
        visit.Situation = "Seconde";
        test::takeEpp(visit, [](int i) { return i % 5; });
        visit.ReponsesEAR = " 4 3 2 1";
        test::writeSave(m_gui->path("Durand").toStdString(), visit, "02/12/26");
        std::vector<std::string> records;
        for (const char* appreciation : {"1", "1", "3"})
            for (std::string& line :
                 lignesEnregistrementStatistique(false, "F", "Seconde", appreciation,
                                                 "05 06 07 08 09 10 11 12 13 14 15 16 ", " 1 2 3 4 5 6 7 0", " 0 4 4"))
                records.push_back(std::move(line));
        test::writeFile(m_gui->path("Resultat.par"), encodeLinesCrLf(records));
        m_gui->open(1024, 768);

        // The re-reading window: a name chosen, the box ticked, a help bubble shown.
        QTest::keyClick(front(), Qt::Key_I, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ORIBEL_Relec* relec = m_gui->window->rereading();
        QVERIFY(relec);
        check("ORIBEL_Relec");
        QListWidget* saves = relec->sauvegardes();
        const QPoint row = saves->visualItemRect(saves->item(0)).center();
        QTest::mouseClick(saves->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(saves->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseRelease(saves->viewport(), Qt::LeftButton, {}, row);
        auto* texteCase = relec->findChild<QLabel*>("TexteSupprimer");
        const QString before = texteCase->text();
        QVERIFY(!before.isEmpty());
        check("ORIBEL_Relec, a name to print");
        relec->findChild<QAbstractButton*>("Supprimer")->click();
        QVERIFY(texteCase->text() != before);
        check("ORIBEL_Relec, box ticked");
        QWidget* button = relec->bouton("EditionTexte");
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        QVERIFY(!relec->findChild<QLabel*>("Bulle")->text().isEmpty());
        check("ORIBEL_Relec, help bubble");
        QTest::keyClick(relec, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();

        // The statistics window: the norms built, then a satisfaction count with its chart.
        QTest::keyClick(m_gui->window->home(), Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
        auto* stats = m_gui->window->findChild<StatisticsWindow*>();
        QVERIFY(stats);
        check("Stats");
        auto clickOn = [&](const char* name) {
            click(stats->ecran()->findChild<QAbstractButton*>(name));
            check(stats->ecran()->objectName());
        };
        for (const char* name :
             {"Fabrication", "Fin", "Satisfaction", "Fille", "Niveau2", "Fin", "Fin", "Classement", "Fille", "Niveau2"})
            clickOn(name);
        QVERIFY(m_checked.contains("Stat4") && m_checked.contains("Stat3"));
        verifyNames();
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
