/*
 * Holds the station's screens as child widgets of one window, keyed by screen name, and the module
 * sessions they show, keyed by module. Asking for a screen creates it if it is not kept yet, then
 * brings it to the front and hides the others; closing the front one uncovers the next. The
 * stacking order is read from Qt's child list, where raise moves a page to the end. Loading the
 * home screen drops all pages and sessions and starts the station again.
 */
#include "station/MainWindow.h"

#include "reports/Impression.h"
#include "speech/EspeakVoice.h"
#include "station/IntroductionPage.h"
#include "station/ModuleRegistry.h"
#include "station/ModuleScreens.h"
#include "station/ORIBEL_Relec.h"
#include "station/Oribel_Debut.h"
#include "station/Oribel_Page1.h"
#include "station/Oribel_Termine.h"
#include "station/Oribel_choix.h"
#include "station/ReadAloudHook.h"
#include "station/Station.h"
#include "widgets/ScaledScreen.h"
#include "widgets/SingleClicks.h"

#include <QApplication>
#include <QScreen>

namespace oribel {

MainWindow::MainWindow(Station& station, const ModuleScreens& moduleScreens, QWidget* parent)
    : QWidget(parent), m_station(station), m_moduleScreens(moduleScreens), m_quit([] { QApplication::quit(); }) {
    setObjectName("ORIBEL");
    setWindowTitle("ORIBEL");
    setAccessibleName("ORIBEL");
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(palette);
    setAutoFillBackground(true);
    // Pupils double-click everything: on every screen and window of the station, the second click of a
    // double click is not a click.
    new SingleClicks(this);
    // The hook exists only when there are readings, which is why show and close test it before
    // use.
    if (moduleScreens.lectures)
        m_readAloud =
            new ReadAloudHook(*this, station, *moduleScreens.lectures, [] { return std::make_unique<EspeakVoice>(); });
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
            // Deletion waits for the event loop, because the request may come from a slot of the
            // very page being dropped.
            page->deleteLater();
        }
    m_pages.clear();
    m_sessions.clear();

    const double twips = ScaledScreen::twipsPerPixel(this);
    // The size is passed in twips: 1024 pixels at 15 twips each make 15360.
    m_station.Demarrer(ScreenSize{width() * twips, height() * twips});
    // One progress window serves across reloads; only its ratios are refreshed.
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

QWidget* MainWindow::page(std::string_view ecran) const {
    auto found = m_pages.find(ecran);
    return found == m_pages.end() ? nullptr : found->second.data();
}

// Walks the children from the top of the stack down and skips those that are not pages, such as
// the progress window. A page counts only while it is really visible, so the result is null as
// long as this window is hidden.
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

std::string MainWindow::currentName() const {
    const QWidget* front = current();
    for (const auto& [ecran, page] : m_pages)
        if (front && page == front)
            return ecran;
    return {};
}

QWidget* MainWindow::create(std::string_view ecran) {
    if (ecran == Ecran::Accueil)
        return new Oribel_Page1(m_station, *this, this);
    if (ecran == Ecran::Page2)
        return new IntroductionPage(m_station, *this, 2, this);
    if (ecran == Ecran::Page3)
        return new IntroductionPage(m_station, *this, 3, this);
    if (ecran == Ecran::Page4)
        return new IntroductionPage(m_station, *this, 4, this);
    if (ecran == Ecran::Debut)
        return new Oribel_Debut(m_station, *this, this);
    if (ecran == Ecran::Choix)
        return new Oribel_choix(m_station, *this, this);
    if (ecran == Ecran::Termine)
        return new Oribel_Termine(m_station, *this, this);
    return createModuleScreen(ecran);
}

// A module's presentation page opens a new session of the module; its other screens show that session.
// A save shown again opens its modules straight on their first result screen.
QWidget* MainWindow::createModuleScreen(std::string_view ecran) {
    const ModuleScreens::Entry* entry = m_moduleScreens.find(ecran);
    const Module* module = entry ? m_station.modules().parCode(entry->module) : nullptr;
    if (!module)
        return nullptr;
    // Adds an empty entry for a module without a session. A screen asked for before the module's
    // presentation page therefore finds no session and gives null.
    auto& session = m_sessions[entry->module];
    const bool relecture = m_station.passation.EnRelecture && ecran == module->premierEcranResultat();
    if (ecran == module->ecranPresentation() || relecture)
        session = module->session(m_station, *this, *m_impression);
    return session ? entry->create(m_station, *session, this) : nullptr;
}

ModuleSession* MainWindow::session(std::string_view module) const {
    const auto found = m_sessions.find(module);
    return found == m_sessions.end() ? nullptr : found->second.get();
}

// Tells whether a name is known, without creating anything. A module screen can be known here and
// still not open, because its module has no session yet.
bool MainWindow::available(std::string_view ecran) const {
    for (std::string_view own :
         {Ecran::Accueil, Ecran::Page2, Ecran::Page3, Ecran::Page4, Ecran::Debut, Ecran::Choix, Ecran::Termine})
        if (ecran == own)
            return true;
    const ModuleScreens::Entry* entry = m_moduleScreens.find(ecran);
    return entry && m_station.modules().parCode(entry->module);
}

// The page is shown, raised and focused before the others are hidden. Raising also records the
// order in which pages come back when the front one closes.
void MainWindow::bringToFront(QWidget* page) {
    page->setGeometry(rect());
    page->show();
    page->raise();
    page->setFocus();
    // Only the page in front is seen, by a screen reader too, and takes keys: the others wait hidden.
    for (const auto& [ecran, other] : m_pages)
        if (other && other != page)
            other->hide();
}

// Unlike current, this counts hidden pages, since bringToFront leaves every page but the front one
// hidden.
QWidget* MainWindow::topPage() const {
    const QObjectList& children = this->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        for (const auto& [ecran, page] : m_pages)
            if (page && page == *it)
                return page;
    return nullptr;
}

// A page already kept is reused as it stands, so showing a presentation page again opens no new
// session unless the page was closed in between. When the screen cannot be created, the present
// page stays in front.
void MainWindow::show(std::string_view ecran) {
    QWidget* existing = page(ecran);
    if (!existing) {
        existing = create(ecran);
        if (!existing)
            return;
        m_pages[std::string(ecran)] = existing;
    }
    bringToFront(existing);
    if (m_readAloud)
        m_readAloud->screenChanged();
}

void MainWindow::close(std::string_view ecran) {
    auto found = m_pages.find(ecran);
    if (found == m_pages.end())
        return;
    // Must be read before the page is hidden. Closing a page that waits behind leaves the front
    // one alone.
    const bool front = found->second && found->second->isVisible();
    if (found->second) {
        found->second->hide();
        found->second->deleteLater();
    }
    // The closed page remains a child until its delayed deletion, so it has to leave the map
    // before topPage searches, or it would be found again. After showing the choice and then a
    // module page, closing the module page brings the choice back.
    m_pages.erase(found);
    // The page it covered comes back to the front.
    if (QWidget* next = front ? topPage() : nullptr)
        bringToFront(next);
    if (m_readAloud)
        m_readAloud->screenChanged();
}

void MainWindow::reloadHome() {
    loadHome();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Hidden pages are resized as well.
    for (auto& [ecran, page] : m_pages)
        if (page)
            page->setGeometry(rect());
}

void MainWindow::quit() {
    m_quit();
}

void MainWindow::openStatistics() {
    if (!m_moduleScreens.statistiques)
        return;
    QWidget* window = m_moduleScreens.statistiques(m_station, *this, this);
    window->show();
    window->activateWindow();
}

ORIBEL_Relec* MainWindow::rereading() const {
    return m_rereading.data();
}

void MainWindow::openRereading() {
    // At most one rereading window is kept: the earlier one closes before the new one is built.
    if (m_rereading)
        m_rereading->close();
    // Listing the saves reads the files the station's cache does not know: seconds on a share the first time.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_rereading = new ORIBEL_Relec(m_station, *this, *m_impression, this);
    // Qt stacks override cursors, so each one set needs its own restore; otherwise the wait cursor
    // would stay.
    QApplication::restoreOverrideCursor();
    m_rereading->show();
    m_rereading->activateWindow();
}

void MainWindow::moduleTermine(int box) {
    // Without a choice screen there is nothing to update, and the call does nothing.
    if (Oribel_choix* screen = choice()) {
        screen->controller().moduleFinished(box);
        screen->refresh();
    }
}

} // namespace oribel
