#include "station/MainWindow.h"

#include "personality/EppModule.h"
#include "personality/EppScreens.h"
#include "reports/Impression.h"
#include "station/IntroductionPage.h"
#include "station/Oribel_Debut.h"
#include "station/Oribel_Page1.h"
#include "station/Oribel_Termine.h"
#include "station/Oribel_choix.h"
#include "station/Station.h"
#include "widgets/ScaledScreen.h"

#include <QApplication>
#include <QScreen>

namespace oribel {

MainWindow::MainWindow(Station& station, QWidget* parent)
    : QWidget(parent), m_station(station), m_quit([] { QApplication::quit(); }) {
    setObjectName("ORIBEL");
    setWindowTitle("ORIBEL");
    setAccessibleName("ORIBEL");
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(palette);
    setAutoFillBackground(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::fillScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
}

void MainWindow::loadHome() {
    for (auto& [ecran, page] : m_pages)
        if (page) {
            page->hide();
            page->deleteLater();
        }
    m_pages.clear();
    m_epp.reset();

    const double twips = ScaledScreen::twipsPerPixel(this);
    m_station.Demarrer(ScreenSize{width() * twips, height() * twips});
    if (!m_impression)
        m_impression = new Impression(m_station.ratios, this);
    m_impression->setRatios(m_station.ratios);
    m_impression->hide();
    show(Ecran::Accueil);
}

Oribel_Page1* MainWindow::home() const {
    return qobject_cast<Oribel_Page1*>(page(Ecran::Accueil));
}

Oribel_choix* MainWindow::choice() const {
    return qobject_cast<Oribel_choix*>(page(Ecran::Choix));
}

QWidget* MainWindow::page(Ecran ecran) const {
    auto found = m_pages.find(ecran);
    return found == m_pages.end() ? nullptr : found->second.data();
}

QWidget* MainWindow::current() const {
    const QObjectList& children = this->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (widget && widget->isVisible())
            for (const auto& [ecran, page] : m_pages)
                if (page == widget)
                    return widget;
    }
    return nullptr;
}

QWidget* MainWindow::create(Ecran ecran) {
    switch (ecran) {
    case Ecran::Accueil:
        return new Oribel_Page1(m_station, *this, this);
    case Ecran::Page2:
        return new IntroductionPage(m_station, *this, 2, this);
    case Ecran::Page3:
        return new IntroductionPage(m_station, *this, 3, this);
    case Ecran::Page4:
        return new IntroductionPage(m_station, *this, 4, this);
    case Ecran::Debut:
        return new Oribel_Debut(m_station, *this, this);
    case Ecran::Choix:
        return new Oribel_choix(m_station, *this, this);
    case Ecran::Termine:
        return new Oribel_Termine(m_station, *this, this);
    case Ecran::PreEPP:
        m_epp = std::make_unique<EppModule>(m_station, *this, *m_impression);
        return new Oribel_PreEPP(m_station, *m_epp, this);
    case Ecran::QuestionsEPP:
        return m_epp ? new oribel_Epp(m_station, *m_epp, this) : nullptr;
    case Ecran::ResEpp:
        return m_epp ? new ORIBEL_ResEpp(m_station, *m_epp, this) : nullptr;
    case Ecran::EtlEpp:
        return m_epp ? new Oribel_EtlEpp(m_station, *m_epp, this) : nullptr;
    case Ecran::ResEpp2:
        return m_epp ? new EppDescriptions(m_station, *m_epp, 2, this) : nullptr;
    case Ecran::ResEpp3:
        return m_epp ? new EppDescriptions(m_station, *m_epp, 3, this) : nullptr;
    default:
        return nullptr;
    }
}

bool MainWindow::available(Ecran ecran) const {
    switch (ecran) {
    case Ecran::PreEPP5:
    case Ecran::PreEVP:
    case Ecran::PreEAR:
    case Ecran::PreELA:
    case Ecran::PreEAR5:
        return false;
    default:
        return true;
    }
}

void MainWindow::bringToFront(QWidget* page) {
    page->setGeometry(rect());
    page->show();
    page->raise();
    page->setFocus();
}

void MainWindow::show(Ecran ecran) {
    QWidget* existing = page(ecran);
    if (!existing) {
        existing = create(ecran);
        if (!existing)
            return;
        m_pages[ecran] = existing;
    }
    bringToFront(existing);
}

void MainWindow::close(Ecran ecran) {
    auto found = m_pages.find(ecran);
    if (found == m_pages.end())
        return;
    if (found->second) {
        found->second->hide();
        found->second->deleteLater();
    }
    m_pages.erase(found);
}

void MainWindow::reloadHome() {
    loadHome();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (auto& [ecran, page] : m_pages)
        if (page)
            page->setGeometry(rect());
}

void MainWindow::quit() {
    m_quit();
}

// The operator windows arrive with the re-reading and statistics tools.
void MainWindow::openStatistics() {}

void MainWindow::openRereading() {}

void MainWindow::moduleTermine(int box) {
    if (Oribel_choix* screen = choice()) {
        screen->controller().moduleFinished(box);
        screen->refresh();
    }
}

} // namespace oribel
