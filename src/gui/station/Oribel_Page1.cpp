/*
 * Draws the home screen with its site details, product name, changing message lines and boxes, and
 * passes keys, clicks and pointer moves to the controller. Texts such as the date and the site's
 * name are set once by the constructor, while refresh() rewrites what the controller can change:
 * message lines, stop picture and information panel. Hover handlers and key presses call refresh()
 * after the controller, whereas the start and stop clicks do not.
 */
#include "station/Oribel_Page1.h"

#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>

namespace oribel {

namespace {

const QColor Red(255, 0, 0);

constexpr const char* LongTitle = "Observer, Réfléchir, s'Informer, Bâtir En Liberté";

// Reduces Qt's key codes to the ones the controller tells apart; the rest become Other, so it
// still hears of those presses.
HomeKey homeKey(int key) {
    switch (key) {
    case Qt::Key_F1:
        return HomeKey::F1;
    case Qt::Key_F10:
        return HomeKey::F10;
    case Qt::Key_C:
        return HomeKey::C;
    case Qt::Key_F:
        return HomeKey::F;
    case Qt::Key_I:
        return HomeKey::I;
    case Qt::Key_S:
        return HomeKey::S;
    default:
        return HomeKey::Other;
    }
}

} // namespace

Oribel_Page1::Oribel_Page1(Station& station, Navigator& navigator, QWidget* parent)
    : ControllerScreen(parent, station, navigator), m_station(station) {
    setObjectName("Oribel_Page1");
    setAccessibleName("ORIBEL");
    setMouseTracking(true);

    m_affDate = addLabel("AffDate", fromStation(station.DateAffichee), Yellow, designFont("Arial", 8.25));
    place(m_affDate, ControlKind::Label, 210, 60, 1245, 420, 8.25);

    m_version =
        addLabel("Version", fromStation(station.VersionTexte), Yellow, designFont("Arial", 8.25), Qt::AlignHCenter);
    place(m_version, ControlKind::Label, 2925, 75, 3885, 315, 8.25);

    auto* site = addLabel("Etiquette3", fromStation(station.site.NomSite), Qt::white, designFont("Arial", 26.25),
                          Qt::AlignHCenter);
    site->setWordWrap(true);
    place(site, ControlKind::Label, 300, 450, 9180, 1245, 26.25);

    auto* adresse = addLabel("Adresse", fromStation(station.site.AdresseSite), Qt::white,
                             designFont("Times New Roman", 18, true, true), Qt::AlignHCenter);
    place(adresse, ControlKind::Label, 0, 1875, 9705, 645, 18);

    // The product name twice: the black one, slightly offset, shadows the red one.
    auto* shadow = addLabel("Etiquette1", "ORIBEL", Qt::black, designFont("Arial", 98.25));
    // Created before the red label, so it lies under it, and offset by 840 - 750 = 90 across and
    // 2350 - 2280 = 70 down.
    place(shadow, ControlKind::Label, 840, 2350, 0, 0, 98.25);
    auto* name = addLabel("Etiquette8", "ORIBEL", Red, designFont("Arial", 98.25));
    place(name, ControlKind::Label, 750, 2280, 0, 0, 98.25);
    for (ClickLabel* label : {shadow, name}) {
        label->setMouseTracking(true);
        connect(label, &ClickLabel::pointerMoved, this, [this] {
            m_controller.pointerOverProductName();
            refresh();
        });
    }

    auto* title =
        addLabel("Etiquette5", LongTitle, Red, designFont("Times New Roman", 18, true, true), Qt::AlignHCenter);
    place(title, ControlKind::Label, 120, 4200, 9615, 495, 18);

    auto* release = addLabel("Etiquette7", "4.1", Red, designFont("Arial", 9.75, true));
    place(release, ControlKind::Label, 8550, 3975, 0, 0, 9.75);

    m_titre4 = addLabel("Titre4", "", Qt::black, designFont("Arial", 9, true), Qt::AlignCenter);
    m_titre4->setWordWrap(true);
    place(m_titre4, ControlKind::Label, 2070, 4800, 5835, 585, 9);

    m_titre5 = addLabel("Titre5", "", Qt::black, designFont("Arial", 9, true), Qt::AlignHCenter | Qt::AlignTop);
    m_titre5->setWordWrap(true);
    place(m_titre5, ControlKind::Label, 1110, 5475, 7635, 300, 9);

    m_commentcourt = addLabel("commentcourt", "", Qt::white, designFont("Arial", 9.75, true), Qt::AlignCenter);
    m_commentcourt->setWordWrap(true);
    m_commentcourt->setMouseTracking(true);
    // Moving from the product name down to this comment counts as staying on the name.
    connect(m_commentcourt, &ClickLabel::pointerMoved, this, [this] {
        m_controller.pointerOverProductName();
        refresh();
    });
    place(m_commentcourt, ControlKind::Label, 825, 5775, 8100, 660, 9.75);

    auto* clickHere = addLabel("Etiquette9", "Cliquez sur la case :", Yellow, designFont("Arial", 8.25, true));
    place(clickHere, ControlKind::Label, 4575, 6600, 0, 0, 8.25);

    auto* depart = new LabelBox("Départ", DarkTeal, Yellow, this);
    depart->setObjectName("Label1");
    depart->setFont(designFont("Arial", 18, true));
    place(depart, ControlKind::Label, 7125, 6450, 1515, 465, 18);
    connect(depart, &LabelBox::clicked, this, [this] { m_controller.clickDepart(); });

    auto* about = new LabelBox("A propos de ...", Teal, Yellow, this);
    about->setObjectName("Label2");
    about->setFont(designFont("Arial", 9.75));
    // No click is connected to this box, only hovering, so it shows the plain arrow.
    about->setCursor(Qt::ArrowCursor);
    about->setMouseTracking(true);
    place(about, ControlKind::Label, 1650, 6525, 1440, 315, 9.75);
    connect(about, &LabelBox::pointerMoved, this, [this] {
        m_controller.pointerOverAbout();
        refresh();
    });

    m_icoStop = new StopPicture(this);
    m_icoStop->setObjectName("IcoStop");
    place(m_icoStop, ControlKind::Image, 525, 6450, 540, 465);
    connect(m_icoStop, &StopPicture::clicked, this, [this] { m_controller.clickStop(); });

    m_info = addLabel("Info", "", Qt::white, designFont("Arial", 6), Qt::AlignCenter);
    m_info->setWordWrap(true);
    // A label does not fill its background by default; without this the widgets under the panel
    // would show through its text.
    m_info->setAutoFillBackground(true);
    QPalette infoPalette = m_info->palette();
    infoPalette.setColor(QPalette::Window, DarkTeal);
    m_info->setPalette(infoPalette);
    // The panel ends at 3600 + 2790 = 6390, above the box at 6525 that opens it, so it does not
    // come between the pointer and that box.
    place(m_info, ControlKind::TextBox, 1050, 3600, 2565, 2790, 6);

    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
    // The panel covers part of the message lines and must be on top of them.
    m_info->raise();
    refresh();
}

// Creates and styles the label without a position: the caller must follow with place() before
// applyLayout() runs.
ClickLabel* Oribel_Page1::addLabel(const QString& name, const QString& text, const QColor& color, const QFont& font,
                                   Qt::Alignment alignment) {
    auto* label = new ClickLabel(text, this);
    label->setObjectName(name);
    label->setTextColor(color);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

void Oribel_Page1::refresh() {
    const HomeMessageLines& lines = m_controller.messageLines();
    showText(m_titre4, fromStation(lines.titre4));
    QFont titre4Font = m_titre4->font();
    titre4Font.setPointSizeF(lines.titre4FontSize);
    m_titre4->setFont(titre4Font);
    QPalette palette = m_titre4->palette();
    // The reduced form is white in a box, the full one black without a frame; both cases are set
    // explicitly so that either can follow the other.
    palette.setColor(QPalette::WindowText, lines.titre4Reduced ? QColor(Qt::white) : QColor(Qt::black));
    m_titre4->setPalette(palette);
    m_titre4->setFrameStyle(lines.titre4Reduced ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);

    showText(m_titre5, fromStation(lines.titre5));
    showText(m_commentcourt, fromStation(lines.commentcourt));
    QFont commentFont = m_commentcourt->font();
    commentFont.setPointSizeF(lines.commentcourtFontSize);
    m_commentcourt->setFont(commentFont);
    // Runs after the texts and fonts above are set, since the height depends on both. The cast
    // gives the braced list a single element type.
    for (QLabel* label : {m_titre4, m_titre5, static_cast<QLabel*>(m_commentcourt)})
        fitHeightToText(label);

    m_icoStop->setVisible(m_controller.stopVisible());
    showText(m_info, fromStation(m_controller.aboutText()));
    m_info->setVisible(m_controller.aboutVisible());
}

// One press can reach the controller twice: S comes first as HomeKey::S, then as a character if
// typedCharacter() finds one. Ctrl and Shift are merged into one flag, so the controller cannot
// tell them apart here. accept() stops the key from going on to the parent, even when it had no
// effect.
void Oribel_Page1::keyPressEvent(QKeyEvent* event) {
    const bool modifier = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    m_controller.keyDown(homeKey(event->key()), modifier);
    if (char32_t typed = typedCharacter(event))
        m_controller.character(typed);
    refresh();
    event->accept();
}

// Tells the controller that the pointer is on the background; mouse tracking makes this work with
// no button pressed.
void Oribel_Page1::mouseMoveEvent(QMouseEvent* event) {
    m_controller.pointerOverBackground();
    refresh();
    event->accept();
}

} // namespace oribel
