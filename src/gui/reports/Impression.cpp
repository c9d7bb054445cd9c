/*
 * Shows a small window that stays on top while a report prints, without running an event loop of
 * its own. Showing it leads through showEvent to place, which sizes and positions it from the
 * current ratios, so new ratios count from the next showing.
 */
#include "reports/Impression.h"

#include "widgets/AccessibleText.h"
#include "widgets/ScaledScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace oribel {

const char* const Impression::Title = "Impression en cours. Patience... ";

Impression::Impression(Ratios ratios, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_ratios(ratios) {
    setObjectName("Impression");
    setWindowTitle(QString::fromUtf8(Title));
    setAccessibleName(QString::fromUtf8(Title).trimmed());
    auto* label = new QLabel(this);
    label->setObjectName("Titre");
    label->setAlignment(Qt::AlignCenter);
    showText(label, QString::fromUtf8(Title).trimmed());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(label);
}

void Impression::show() {
    QWidget::show();
    raise();
    repaint();
    // Lets the window system's events through so that the window appears, but holds back clicks
    // and keys, which could otherwise start another action in the middle of printing.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Impression::showEvent(QShowEvent* event) {
    place();
    QWidget::showEvent(event);
}

void Impression::place() {
    const QScreen* screen =
        parentWidget() && parentWidget()->screen() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    // With a ratio of 1 and 15 twips per pixel, the width is 7050 / 15 = 470 pixels.
    const int width = static_cast<int>(std::lround(DesignWidthTwips * m_ratios.x / ScaledScreen::twipsPerPixel(this)));
    const int height = sizeHint().height();
    setFixedSize(width, height);
    // The frame can be taller than the content when there is a title bar; the larger height is
    // used.
    const int outerHeight = std::max(height, frameGeometry().height());
    // On a screen 768 pixels high, an outer height of 46 gives a top of 384 - 20 = 364.
    move(area.x() + (area.width() - width) / 2,
         area.y() + static_cast<int>(std::lround(area.height() / 2.0 - outerHeight / 2.3)));
}

} // namespace oribel
