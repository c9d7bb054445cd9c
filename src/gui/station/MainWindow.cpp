#include "station/MainWindow.h"

#include "station/Oribel_Page1.h"
#include "station/Station.h"
#include "widgets/ScaledScreen.h"

#include <QApplication>
#include <QScreen>

namespace oribel {

namespace {
const QString HomeName = "Oribel_Page1";
}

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
    for (auto& [name, page] : m_pages)
        if (page)
            page->deleteLater();
    m_pages.clear();

    const double twips = ScaledScreen::twipsPerPixel(this);
    m_station.Demarrer(ScreenSize{width() * twips, height() * twips});
    showPage(HomeName, new Oribel_Page1(m_station, *this, this));
}

Oribel_Page1* MainWindow::home() const {
    return qobject_cast<Oribel_Page1*>(page(HomeName));
}

QWidget* MainWindow::page(const QString& name) const {
    auto found = m_pages.find(name);
    return found == m_pages.end() ? nullptr : found->second.data();
}

void MainWindow::showPage(const QString& name, QWidget* page) {
    m_pages[name] = page;
    page->setGeometry(rect());
    page->show();
    page->raise();
    page->setFocus();
}

void MainWindow::closePage(const QString& name) {
    auto found = m_pages.find(name);
    if (found == m_pages.end())
        return;
    if (found->second) {
        found->second->hide();
        found->second->deleteLater();
    }
    m_pages.erase(found);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (auto& [name, page] : m_pages)
        if (page)
            page->setGeometry(rect());
}

void MainWindow::startIntroduction() {
    // The introduction pages lead on from here once they exist.
}

void MainWindow::quit() {
    m_quit();
}

void MainWindow::openStatistics() {}

void MainWindow::openRereading() {}

void MainWindow::closePassationModeScreens() {
    closePage("Oribel_choix");
    closePage("Oribel_Page3");
    closePage("Oribel_Page4");
}

} // namespace oribel
