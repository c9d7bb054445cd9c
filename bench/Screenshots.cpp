// Saves every screen of a visit as PNG for a look by eye: the station's window, offscreen, on a
// temporary demonstration station (data/ as ./run lays it out), at 1920 x 1080 and 1024 x 768.
//
//   Screenshots DOSSIER
//
// Each picture is DOSSIER/NN-name-WxH.png. Stops with a message when a screen is not the one expected.
#include "GuiStation.h"
#include "station/ORIBEL_Relec.h"
#include "statistics/StatisticsWindow.h"
#include "storage/StatisticsRecords.h"
#include "storage/TextFile.h"
#include "support/EppAnswers.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>

#include <vector>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <stdexcept>

using namespace oribel;

namespace {

class ScreenshotWalk : public test::ScreenDriver {
public:
    ScreenshotWalk(QString out, QSize size) : m_out(std::move(out)), m_size(size) {}

    // A pupil's whole visit with the EPP, in the French edition.
    void visit() {
        openStation({});
        save("accueil");
        QTest::mouseMove(find("Label2"));
        save("accueil-a-propos");
        QTest::mouseMove(front(), QPoint(5, m_size.height() - 5));

        QTest::keyClick(front(), Qt::Key_Space);
        expect("Oribel_Page2");
        save("introduction-1");
        click("Suite");
        expect("Oribel_Page3");
        save("introduction-2");
        click("Suite");
        expect("Oribel_Page4");
        save("introduction-3");
        click("Suite");

        expect("Oribel_Debut");
        click("ImageFille");
        click("Situation5");
        QTest::mouseMove(find("Situation5"));
        save("identification");
        m_gui->dialogs.answerMessage(DialogAnswer::Yes);
        m_gui->dialogs.answerInput("Martin Léa");
        click("Suite");

        expect("Oribel_choix");
        save("choix-impression");
        click("Impression1");
        save("choix-modules");

        click("Module1");
        expect("Oribel_PreEPP");
        save("epp-presentation");
        click("Suite");
        expect("oribel_Epp");
        save("epp-question");
        // Answers of every level, so that the results spread; question 25 is the first word list.
        for (int i = 0; i < 24; ++i)
            click(answerButton((i * 3) % 5));
        save("epp-liste-de-mots");
        for (int i = 24; front()->objectName() == "oribel_Epp" && i < 60; ++i)
            click(answerButton((i * 3) % 5));

        expect("ORIBEL_ResEpp");
        save("epp-resultats");
        click("Suite");
        expect("Oribel_EtlEpp");
        save("epp-comparaison");
        QTest::keyClick(front(), Qt::Key_Return);
        expect("Oribel_ResEpp2");
        save("epp-descriptions-1");
        click("Suite");
        expect("Oribel_ResEpp3");
        save("epp-descriptions-2");
        m_gui->dialogs.answerMessage(DialogAnswer::No); // nothing printed
        click("Suite");

        expect("Oribel_choix");
        save("choix-apres-epp");
        click("Module6");
        expect("Oribel_Termine");
        save("fin");
        click("Reponse2");
        save("fin-repondu");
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
        save("identification-belgique");
    }

    // Reduced passation: the home screen says so and the choice offers two modules.
    void reducedPassation() {
        openStation({.mode = 3});
        save("accueil-reduit");
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        expect("Oribel_choix");
        save("choix-reduit");
    }

    // The EVP of a pupil of the main series, a box selected with the keyboard, then the ELA of a junior pupil.
    void values() {
        openStation({});
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        click("ImageFille");
        click("Situation5");
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        expect("Oribel_choix");
        click("Impression1");
        click("Module2");
        expect("Oribel_PreEVP");
        save("evp-presentation");
        click("Suite");
        expect("oribel_Evp");
        save("evp-question");
        for (int q = 1; q <= 5; ++q)
            click(q % 2 ? "Valeur1" : "Valeur2");
        QTest::keyClick(front(), Qt::Key_Left);
        save("evp-clavier");
        for (int q = 6; front()->objectName() == "oribel_Evp" && q <= 40; ++q)
            click(q % 3 ? "Valeur1" : "Valeur2");
        expect("Oribel_ResValeur");
        save("evp-resultats");
        m_gui->dialogs.answerMessage(DialogAnswer::No); // nothing printed
        click("Suite");
        expect("Oribel_choix");

        openStation({});
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        click("ImageGarcon");
        click("Situation1");
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        click("Impression1");
        click("Module4");
        expect("Oribel_PreEVp5");
        save("ela-presentation");
        click("Suite");
        expect("oribel_Evp5");
        save("ela-question");
        for (int q = 1; front()->objectName() == "oribel_Evp5" && q <= 40; ++q)
            click(q % 3 ? "Lieu2" : "Lieu1");
        expect("Oribel_ResValeur5");
        save("ela-resultats");
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        expect("Oribel_choix");
    }

    // The choice of a pupil of the junior series, then the EPP5 from its presentation to the return.
    void juniorChoice() {
        openStation({});
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        click("ImageGarcon");
        click("Situation1");
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        expect("Oribel_choix");
        click("Impression1");
        save("choix-junior");

        click("Module1");
        expect("Oribel_PreEPP5");
        save("epp5-presentation");
        click("Suite");
        expect("oribel_epp5");
        save("epp5-question");
        // Statements of every answer, so that the results spread; question 25 is the first action list.
        for (int q = 1; q <= 24; ++q)
            click(visibleButton("Commande1", q % 3));
        save("epp5-liste-actions");
        for (int q = 25; q <= 30; ++q)
            click(visibleButton("Commande2", q % 5));
        expect("ORIBEL_ResEpp5");
        save("epp5-resultats");
        click("Suite");
        expect("Oribel_ResEpp25");
        save("epp5-descriptions");
        m_gui->dialogs.answerMessage(DialogAnswer::No); // nothing printed
        click("Suite");
        expect("Oribel_choix");
        save("choix-apres-epp5");
    }

    // The EAR of a pupil of the main series, the editor over its activity file, then the EAR5 of a junior pupil.
    void activities() {
        openStation({});
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        click("ImageFille");
        click("Situation5");
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        expect("Oribel_choix");
        click("Impression1");
        click("Module3");
        expect("Oribel_PreEAR");
        save("ear-presentation");
        click("Suite");
        expect("Oribel_Ear");
        save("ear-question");
        QTest::keyClick(front(), Qt::Key_M, Qt::AltModifier);
        QWidget* editor = front()->findChild<QWidget*>("Editeur");
        if (!editor)
            throw std::runtime_error("the editor did not open");
        saveWidget(editor, "ear-editeur");
        QTest::mouseClick(editor->findChild<QWidget*>("Retour"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 0; front()->objectName() == "Oribel_Ear" && i < 60; ++i)
            click(QString("Reponse%1").arg(1 + (i * 3) % 5).toUtf8().constData());
        expect("Oribel_ResEAR");
        save("ear-resultats");
        m_gui->dialogs.answerMessage(DialogAnswer::No); // nothing printed
        click("Suite");
        expect("Oribel_choix");

        openStation({});
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        click("ImageGarcon");
        click("Situation1");
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        click("Impression1");
        click("Module5");
        expect("Oribel_PreEAR5");
        save("ear5-presentation");
        click("Suite");
        expect("oribel_Ear5");
        save("ear5-question");
        for (int i = 0; front()->objectName() == "oribel_Ear5" && i < 60; ++i)
            click(QString("Reponse%1").arg(1 + (i * 2) % 5).toUtf8().constData());
        expect("Oribel_ResEar5");
        save("ear5-resultats");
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
        test::takeEpp(visit, [](int i) { return i % 5; });
        visit.ScoreEVP = " 4 5 4 4 3 3 3 2";
        visit.ReponsesEAR = " 4 3 2 1 0 4 3 2 1 0";
        for (const char* name : {"Martin Léa", "Durand Œdipe", "Bernard Zoé", "WORIBEL.SOS"})
            test::writeSave(m_gui->path(name).toStdString(), visit, "02/12/26");
        QTest::keyClick(front(), Qt::Key_I, Qt::ControlModifier);
        ORIBEL_Relec* window = m_gui->window->rereading();
        if (!window)
            throw std::runtime_error("Ctrl+I opened no re-reading window");
        saveOver(window, "relecture");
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
        saveOver(window, "relecture-choix");
        window->sauvegardes()->item(2)->setSelected(true);
        click(window->bouton("EditionEcran"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        expect("ORIBEL_ResEpp");
        save("relecture-epp");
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
        test::writeFile(m_gui->path("Resultat.par"), encodeLinesCrLf(lines));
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
        saveWidget(window, "stats-menu");
        press("Fabrication");
        saveWidget(window, "stats-etalonnage");
        window->ecran()->findChild<QTabWidget*>()->setCurrentIndex(1);
        saveWidget(window, "stats-limites");
        press("Fin");
        press("Satisfaction");
        saveWidget(window, "stats-sexe");
        press("Fille");
        press("Niveau5");
        saveWidget(window, "stats-satisfaction");
        press("Fin");
        press("Fin");
        press("Classement");
        press("Ensemble");
        press("Niveau5");
        saveWidget(window, "stats-classement");
    }

    int saved() const { return m_count; }

private:
    // A fresh station laid out from data/ as ./run does, started in a window of the walk's size.
    void openStation(const test::LocalIni& ini) {
        m_gui = std::make_unique<test::GuiStation>();
        const QDir data(ORIBEL_SOURCE_DATA);
        for (const QString& name : data.entryList(QDir::Files)) {
            const QString target = m_gui->path(name == "OribelFrance.etl" ? "ORIBEL.ETL" : name);
            QFile::remove(target);
            if (!QFile::copy(data.filePath(name), target))
                throw std::runtime_error("cannot copy " + name.toStdString());
        }
        m_gui->writeIni(ini);
        m_gui->open(m_size.width(), m_size.height());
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
        const QString shown = front() ? front()->objectName() : QString("(none)");
        if (shown != screen)
            throw std::runtime_error("expected the screen " + std::string(screen) + ", found " + shown.toStdString());
    }

    void save(const QString& name) {
        saveWidget(m_gui->window.get(), name);
        reportCutTexts(m_gui->window.get(), name);
    }

    // Names the visible word-wrapped labels whose text needs half a line or more beyond their height: on
    // screen a line of it is lost. (Less than that only clips the blank above and below the glyphs.)
    void reportCutTexts(QWidget* window, const QString& name) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || !label->wordWrap() || label->text().isEmpty())
                continue;
            const int needed = label->heightForWidth(label->width());
            if (needed - label->height() >= label->fontMetrics().lineSpacing() / 2)
                QTextStream(stderr) << "texte coupé : " << name << ' ' << m_size.width() << 'x' << m_size.height()
                                    << ' ' << label->objectName() << ' ' << needed << " > " << label->height() << '\n';
        }
    }

    // An operator window drawn over the station's screen, at its place.
    void saveOver(QWidget* window, const QString& name) {
        QPixmap picture = m_gui->window->grab();
        QPainter painter(&picture);
        painter.drawPixmap(window->geometry().topLeft() - m_gui->window->geometry().topLeft(), window->grab());
        painter.end();
        savePicture(picture, name);
    }

    void saveWidget(QWidget* widget, const QString& name) { savePicture(widget->grab(), name); }

    void savePicture(const QPixmap& picture, const QString& name) {
        const QString file = QString("%1/%2-%3-%4x%5.png")
                                 .arg(m_out)
                                 .arg(++m_count, 2, 10, QChar('0'))
                                 .arg(name)
                                 .arg(m_size.width())
                                 .arg(m_size.height());
        if (!picture.save(file))
            throw std::runtime_error("cannot write " + file.toStdString());
        QTextStream(stdout) << file << '\n';
    }

    QString m_out;
    QSize m_size;
    int m_count = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Other sizes than the two usual ones: ORIBEL_TAILLES="1366x768 1280x1024".
    std::vector<QSize> sizes = {QSize(1920, 1080), QSize(1024, 768)};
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
    try {
        for (QSize size : sizes) {
            ScreenshotWalk walk(out, size);
            walk.visit();
            walk.belgianIdentification();
            walk.reducedPassation();
            walk.values();
            walk.juniorChoice();
            walk.activities();
            walk.rereading();
            walk.statistics();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
