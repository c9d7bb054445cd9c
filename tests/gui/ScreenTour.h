// A walk through every screen of the station at one screen size, on a demonstration station laid out from
// data/ as ./run does: a visit with the EPP, the Belgian identification, the reduced passation, the values, the
// junior choice and the EPP5, the activities, the re-reading window and the statistics window. Each screen on
// the way is handed to shown(), which the pictures program saves and the screen tests look over.
#pragma once

#include "GuiStation.h"
#include "station/ORIBEL_Relec.h"
#include "statistics/StatisticsWindow.h"
#include "storage/StatisticsRecords.h"
#include "storage/TextFile.h"
#include "support/EppAnswers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace oribel::test {

class ScreenTour : public ScreenDriver {
public:
    explicit ScreenTour(QSize size) : m_size(size) {}
    virtual ~ScreenTour() = default;

    QSize size() const { return m_size; }

    // Every walk below, one after the other. Throws std::runtime_error when a screen is not the one expected.
    void walkEverywhere() {
        visit();
        belgianIdentification();
        reducedPassation();
        values();
        juniorChoice();
        activities();
        rereading();
        statistics();
    }

    // A pupil's whole visit with the EPP, in the French edition.
    void visit() {
        openStation({});
        look("accueil");
        QTest::mouseMove(find("Label2"));
        look("accueil-a-propos");
        QTest::mouseMove(front(), QPoint(5, m_size.height() - 5));

        QTest::keyClick(front(), Qt::Key_Space);
        expect("Oribel_Page2");
        look("introduction-1");
        click("Suite");
        expect("Oribel_Page3");
        look("introduction-2");
        click("Suite");
        expect("Oribel_Page4");
        look("introduction-3");
        click("Suite");

        expect("Oribel_Debut");
        click("ImageFille");
        click("Situation5");
        QTest::mouseMove(find("Situation5"));
        look("identification");
        m_gui->dialogs.answerMessage(DialogAnswer::Yes);
        m_gui->dialogs.answerInput("Martin Léa");
        click("Suite");

        expect("Oribel_choix");
        look("choix-impression");
        click("Impression1");
        look("choix-modules");

        click("Module1");
        expect("Oribel_PreEPP");
        look("epp-presentation");
        click("Suite");
        expect("oribel_Epp");
        look("epp-question");
        // Answers of every level, so that the results spread; question 25 is the first word list.
        for (int i = 0; i < 24; ++i)
            click(answerButton((i * 3) % 5));
        look("epp-liste-de-mots");
        for (int i = 24; front()->objectName() == "oribel_Epp" && i < 60; ++i)
            click(answerButton((i * 3) % 5));

        expect("ORIBEL_ResEpp");
        look("epp-resultats");
        click("Suite");
        expect("Oribel_EtlEpp");
        look("epp-comparaison");
        QTest::keyClick(front(), Qt::Key_Return);
        expect("Oribel_ResEpp2");
        look("epp-descriptions-1");
        click("Suite");
        expect("Oribel_ResEpp3");
        look("epp-descriptions-2");
        m_gui->dialogs.answerMessage(DialogAnswer::No); // nothing printed
        click("Suite");

        expect("Oribel_choix");
        look("choix-apres-epp");
        click("Module6");
        expect("Oribel_Termine");
        look("fin");
        click("Reponse2");
        look("fin-repondu");
        click("Suite");
        expect("Oribel_Page1");
    }

    // The identification of the Belgian edition, with six boxes.
    void belgianIdentification() {
        openStation({.belgian = true});
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        expect("Oribel_Debut");
        click("ImageGarcon");
        click("Situation6");
        QTest::mouseMove(find("Situation6"));
        look("identification-belgique");
    }

    // Reduced passation: the home screen says so and the choice offers two modules.
    void reducedPassation() {
        openStation({.mode = 3});
        look("accueil-reduit");
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        expect("Oribel_choix");
        look("choix-reduit");
    }

    // The EVP of a pupil of the main series, a box selected with the keyboard, then the ELA of a junior pupil.
    void values() {
        toChoice("ImageFille", "Situation5");
        click("Impression1");
        click("Module2");
        expect("Oribel_PreEVP");
        look("evp-presentation");
        click("Suite");
        expect("oribel_Evp");
        look("evp-question");
        for (int q = 1; q <= 5; ++q)
            click(q % 2 ? "Valeur1" : "Valeur2");
        QTest::keyClick(front(), Qt::Key_Left);
        look("evp-clavier");
        for (int q = 6; front()->objectName() == "oribel_Evp" && q <= 40; ++q)
            click(q % 3 ? "Valeur1" : "Valeur2");
        expect("Oribel_ResValeur");
        look("evp-resultats");
        m_gui->dialogs.answerMessage(DialogAnswer::No); // nothing printed
        click("Suite");
        expect("Oribel_choix");

        toChoice("ImageGarcon", "Situation1");
        click("Impression1");
        click("Module4");
        expect("Oribel_PreEVp5");
        look("ela-presentation");
        click("Suite");
        expect("oribel_Evp5");
        look("ela-question");
        for (int q = 1; front()->objectName() == "oribel_Evp5" && q <= 40; ++q)
            click(q % 3 ? "Lieu2" : "Lieu1");
        expect("Oribel_ResValeur5");
        look("ela-resultats");
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        expect("Oribel_choix");
    }

    // The choice of a pupil of the junior series, then the EPP5 from its presentation to the return.
    void juniorChoice() {
        toChoice("ImageGarcon", "Situation1");
        click("Impression1");
        look("choix-junior");

        click("Module1");
        expect("Oribel_PreEPP5");
        look("epp5-presentation");
        click("Suite");
        expect("oribel_epp5");
        look("epp5-question");
        // Statements of every answer, so that the results spread; question 25 is the first action list.
        for (int q = 1; q <= 24; ++q)
            click(visibleButton("Commande1", q % 3));
        look("epp5-liste-actions");
        for (int q = 25; q <= 30; ++q)
            click(visibleButton("Commande2", q % 5));
        expect("ORIBEL_ResEpp5");
        look("epp5-resultats");
        click("Suite");
        expect("Oribel_ResEpp25");
        look("epp5-descriptions");
        m_gui->dialogs.answerMessage(DialogAnswer::No); // nothing printed
        click("Suite");
        expect("Oribel_choix");
        look("choix-apres-epp5");
    }

    // The EAR of a pupil of the main series, the editor over its activity file, then the EAR5 of a junior pupil.
    void activities() {
        toChoice("ImageFille", "Situation5");
        click("Impression1");
        click("Module3");
        expect("Oribel_PreEAR");
        look("ear-presentation");
        click("Suite");
        expect("Oribel_Ear");
        look("ear-question");
        QTest::keyClick(front(), Qt::Key_M, Qt::AltModifier);
        QWidget* editor = front()->findChild<QWidget*>("Editeur");
        if (!editor)
            throw std::runtime_error("the editor did not open");
        shown("ear-editeur", editor);
        QTest::mouseClick(editor->findChild<QWidget*>("Retour"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 0; front()->objectName() == "Oribel_Ear" && i < 60; ++i)
            click(QString("Reponse%1").arg(1 + (i * 3) % 5).toUtf8().constData());
        expect("Oribel_ResEAR");
        look("ear-resultats");
        m_gui->dialogs.answerMessage(DialogAnswer::No); // nothing printed
        click("Suite");
        expect("Oribel_choix");

        toChoice("ImageGarcon", "Situation1");
        click("Impression1");
        click("Module5");
        expect("Oribel_PreEAR5");
        look("ear5-presentation");
        click("Suite");
        expect("oribel_Ear5");
        look("ear5-question");
        for (int i = 0; front()->objectName() == "oribel_Ear5" && i < 60; ++i)
            click(QString("Reponse%1").arg(1 + (i * 2) % 5).toUtf8().constData());
        expect("Oribel_ResEar5");
        look("ear5-resultats");
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        expect("Oribel_choix");
    }

    // The operator's re-reading window over the home screen, then a save shown again.
    void rereading() {
        openStation({});
        Passation visit;
        visit.Sexe = Sexe::Fille;
        visit.Situation = "Seconde";
        takeEpp(visit, [](int i) { return i % 5; });
        visit.ScoreEVP = " 4 5 4 4 3 3 3 2";
        visit.ReponsesEAR = " 4 3 2 1 0 4 3 2 1 0";
        for (const char* name : {"Martin Léa", "Durand Œdipe", "Bernard Zoé", "WORIBEL.SOS"})
            writeSave(m_gui->path(name).toStdString(), visit, "02/12/26");
        QTest::keyClick(front(), Qt::Key_I, Qt::ControlModifier);
        ORIBEL_Relec* window = m_gui->window->rereading();
        if (!window)
            throw std::runtime_error("Ctrl+I opened no re-reading window");
        shown("relecture", window);
        for (int row : {2, 0}) {
            QListWidget* list = window->sauvegardes();
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        }
        // The offscreen platform moves the pointer over the station's screen only: the move goes straight to
        // the button.
        QWidget* button = window->bouton("ImpressionSimplifiee");
        const QPointF at = QRectF(button->rect()).center();
        QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        shown("relecture-choix", window);
        window->sauvegardes()->item(2)->setSelected(true);
        click(window->bouton("EditionEcran"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        expect("ORIBEL_ResEpp");
        look("relecture-epp");
    }

    // The statistics window over a few hundred records: menu, norm building, a count and the ranking.
    void statistics() {
        openStation({});
        std::vector<std::string> lines;
        const char* situations[] = {"3\xC3\xA8me", "Seconde", "Terminal", "Non", "3Vp"};
        for (int i = 0; i < 600; ++i) {
            std::string epp;
            for (int k = 0; k < 12; ++k)
                epp += (((i * 7 + k * 5) % 23 + 3) < 10 ? "0" : "") + std::to_string((i * 7 + k * 5) % 23 + 3) + " ";
            std::string evp;
            for (int v = 0; v < 8; ++v)
                evp += " " + std::to_string((i + v * 3) % 8);
            std::string ear;
            for (int a = 0; a < 30; ++a)
                ear += " " + std::to_string((i % (a + 2)) < 2 ? 4 : (i + a) % 4);
            for (std::string& line : lignesEnregistrementStatistique(false, i % 3 ? "F" : "G", situations[i % 5],
                                                                     std::to_string(1 + (i * i) % 5), epp, evp, ear))
                lines.push_back(std::move(line));
        }
        writeFile(m_gui->path("Resultat.par"), encodeLinesCrLf(lines));
        m_gui->dialogs.clear();
        QTest::keyClick(front(), Qt::Key_S, Qt::ControlModifier);
        auto* window = m_gui->window->findChild<StatisticsWindow*>();
        if (!window)
            throw std::runtime_error("Ctrl+S opened no statistics window");
        auto press = [&](const char* name) {
            auto* button = window->ecran()->findChild<QPushButton*>(name);
            if (!button)
                throw std::runtime_error(std::string("no button ") + name);
            click(button);
        };
        shown("stats-menu", window);
        press("Fabrication");
        shown("stats-etalonnage", window);
        window->ecran()->findChild<QTabWidget*>()->setCurrentIndex(1);
        shown("stats-limites", window);
        press("Fin");
        press("Satisfaction");
        shown("stats-sexe", window);
        press("Fille");
        press("Niveau5");
        shown("stats-satisfaction", window);
        press("Fin");
        press("Fin");
        press("Classement");
        press("Ensemble");
        press("Niveau5");
        shown("stats-classement", window);
    }

protected:
    // `root` is the station's screen in front, or the operator window shown over it.
    virtual void shown(const QString& name, QWidget* root) = 0;
    // The station of a walk has just started on its home screen.
    virtual void opened(GuiStation&) {}

    MainWindow& stationWindow() const { return *m_gui->window; }

private:
    void look(const QString& name) { shown(name, front()); }

    // A fresh station through its introduction and the identification (`sexe`, `situation`, the save-name
    // question declined) to the choice screen.
    void toChoice(const char* sexe, const char* situation) {
        openStation({});
        identify(sexe, situation);
        expect("Oribel_choix");
    }

    // A fresh station laid out from data/ as ./run does, started in a window of the walk's size.
    void openStation(const LocalIni& ini) {
        m_gui = std::make_unique<GuiStation>();
        const QDir data(ORIBEL_SOURCE_DATA);
        for (const QString& name : data.entryList(QDir::Files)) {
            const QString target = m_gui->path(name == "OribelFrance.etl" ? "ORIBEL.ETL" : name);
            QFile::remove(target);
            if (!QFile::copy(data.filePath(name), target))
                throw std::runtime_error("cannot copy " + name.toStdString());
        }
        m_gui->writeIni(ini);
        m_gui->open(m_size.width(), m_size.height());
        opened(*m_gui);
        expect("Oribel_Page1");
    }

    QPushButton* answerButton(int index) const {
        QList<QPushButton*> buttons = front()->findChildren<QPushButton*>("Commande1");
        std::sort(buttons.begin(), buttons.end(),
                  [](auto* a, auto* b) { return a->property("index").toInt() < b->property("index").toInt(); });
        if (buttons.size() != 5)
            throw std::runtime_error("no answer buttons on " + front()->objectName().toStdString());
        return buttons[index];
    }

    // The answer button of that name at `index` from the left (EPP5: Commande1 or Commande2).
    QPushButton* visibleButton(const char* name, int index) const {
        for (QPushButton* button : front()->findChildren<QPushButton*>(name))
            if (button->property("index").toInt() == index && button->isVisible())
                return button;
        throw std::runtime_error(std::string("no visible button ") + name + " on " +
                                 front()->objectName().toStdString());
    }

    void expect(const char* screen) const {
        const QString found = front() ? front()->objectName() : QString("(none)");
        if (found != screen)
            throw std::runtime_error("expected the screen " + std::string(screen) + ", found " + found.toStdString());
    }

    QSize m_size;
};

} // namespace oribel::test
