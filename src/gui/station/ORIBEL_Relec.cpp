/*
 * Builds and runs the window that lists saved sessions to show, print or write as text. Clicks and
 * typed characters go to the controller, and refresh() then copies the controller's state back
 * into the widgets, or closes the window once the controller is finished. Pointer moves over the
 * controls are caught by an event filter and turned into zones that choose the help bubble's text.
 * Commands that may open a message box run with m_occupe set, so that the loss of activation is
 * not taken for a click on the station behind.
 */
#include "station/ORIBEL_Relec.h"

#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/ScreenParts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace oribel {

namespace {

// The window's design size, in twips.
constexpr double LargeurFenetre = 8040;
constexpr double HauteurFenetre = 5280;
constexpr double BoutonsHaut = 4320;

} // namespace

// Controls are placed in design twips first, then scaled together by applyLayout(), and only then
// are fonts fitted, because the fits depend on the final sizes. refresh() comes near the end since
// it uses widgets created along the way.
ORIBEL_Relec::ORIBEL_Relec(Station& station, Navigator& navigator, PrintProgress& progress, QWidget* over)
    : ControllerScreen(over, station, navigator, progress), m_station(station) {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName("ORIBEL_Relec");
    // close() then schedules the deletion through deleteLater(), so a slot that closed the window
    // by way of refresh() can still return normally.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(fromStation(m_controller.titreFenetre()));
    setAccessibleName(windowTitle());
    setMouseTracking(true);
    // The station's type for every control, lists and buttons included.
    setFont(designFont("Arial", 8.25));

    addLabel("Titre", "Impression ou édition des passations ", 240, 120, 7560, 480, 18, true)
        ->setAlignment(Qt::AlignCenter);

    addLabel("EnteteSauvegardes", "Liste des \"Oribel\" mémorisés", 240, 720, 2760, 285, 8.25, true);
    m_sauvegardes = new QListWidget(this);
    m_sauvegardes->setObjectName("Sauvegardes");
    m_sauvegardes->setAccessibleName("Liste des \"Oribel\" mémorisés");
    m_sauvegardes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    place(m_sauvegardes, ControlKind::ListBox, 240, 1020, 2760, 2280, 8.25);
    // Filled once, in the controller's order: a row number here is the index the controller
    // expects, so the list must not be sorted or filtered on its own.
    for (const std::string& name : m_controller.sauvegardes())
        m_sauvegardes->addItem(fromStation(name));
    connect(m_sauvegardes, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_controller.doubleClicSauvegarde(static_cast<std::size_t>(m_sauvegardes->row(item)));
        refresh();
    });

    addLabel("Cliquez", "Cliquez", 3120, 1020, 1800, 285, 9.75, true)->setAlignment(Qt::AlignCenter);
    QLabel* deuxFois = addLabel("DeuxFois", "DEUX FOIS", 3480, 1350, 1080, 330, 9.75, true);
    deuxFois->setAlignment(Qt::AlignCenter);
    deuxFois->setStyleSheet("color: rgb(255, 0, 0); border: 1px solid rgb(255, 0, 0);");
    addLabel("Consigne", "sur le (ou les noms) que vous souhaitez imprimer", 3120, 1740, 1800, 600, 8.25)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addLabel("ConsigneEcran", "Cliquez une fois sur le nom que vous souhaitez éditer à l'écran. ", 3120, 2370, 1800,
             480, 8.25)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QPushButton* ecran = new QPushButton(this);
    ecran->setObjectName("EditionEcran");
    showText(ecran, "Edition écran");
    place(ecran, ControlKind::CommandButton, 3240, 2880, 1560, 420, 8.25);
    connect(ecran, &QPushButton::clicked, this, [this] {
        m_controller.editionEcran(premierSelectionne());
        refresh();
    });

    addLabel("EnteteASortir", "Liste des \"ORIBEL\" à imprimer ou éditer", 5040, 720, 2760, 285, 8.25, true);
    m_aSortir = new QListWidget(this);
    m_aSortir->setObjectName("ASortir");
    m_aSortir->setAccessibleName("Liste des \"ORIBEL\" à imprimer ou éditer");
    place(m_aSortir, ControlKind::ListBox, 5040, 1020, 2760, 1800, 8.25);
    // The row is read before refresh(), which may clear the list and delete `item`.
    connect(m_aSortir, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_controller.clicASortir(static_cast<std::size_t>(m_aSortir->row(item)));
        refresh();
    });
    addLabel("NoteASortir", "Cliquez UNE fois sur un nom pour l'enlever de la liste à imprimer.", 5040, 2850, 2760, 480,
             8.25);

    m_dernier = addLabel("Dernier", fromStation(m_controller.ligneDernier()), 240, 3360, 4560, 240, 6);

    // The font-size area: its title and its five option buttons.
    QLabel* policeTitre =
        addLabel("TitrePolice", "Taille de la police des sorties imprimantes", 240, 3660, 3600, 270, 8.25);
    m_zones[policeTitre] = ZoneRelecture::Police;
    auto* group = new QButtonGroup(this);
    double left = 240;
    for (int taille : RereadingController::PolicesProposees) {
        auto* option = new QRadioButton(this);
        option->setObjectName("Police" + QString::number(taille));
        showText(option, QString::number(taille));
        option->setAccessibleDescription(policeTitre->text());
        QPalette palette = option->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        option->setPalette(palette);
        option->setFont(designFont("Arial", 8.25));
        // The button's id is the font size itself, so idClicked hands the controller a size with
        // no lookup.
        group->addButton(option, taille);
        place(option, ControlKind::OptionButton, left, 3960, 660, 300, 8.25);
        m_tailles[taille] = option;
        m_zones[option] = ZoneRelecture::Police;
        left += 720;
    }
    // The size must be one of PolicesProposees, since m_tailles[...] would otherwise add a null
    // button. idClicked answers user clicks only, so this check is not sent back as a choice.
    if (auto taille = m_controller.policeChoisie())
        m_tailles[*taille]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int taille) {
        m_controller.choisirPolice(taille);
        refresh();
    });

    m_case = new QCheckBox(this);
    m_case->setObjectName("Supprimer");
    m_case->setAccessibleName("Supprimer les passations après leur sortie");
    place(m_case, ControlKind::CheckBox, 5040, 3390, 300, 300);
    m_texteCase = addLabel("TexteSupprimer", "", 5340, 3360, 2460, 870, 8.25);
    m_texteCase->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // toggled also fires for setChecked() from code, which is why refresh() blocks signals when it
    // sets the box.
    connect(m_case, &QCheckBox::toggled, this, [this](bool coche) {
        m_controller.cocherSuppression(coche);
        refresh();
    });

    QPushButton* simplifiee = addButton("ImpressionSimplifiee", "Impression simplifiée du module EPP", 240, 2520);
    QPushButton* complete = addButton("ImpressionComplete", "Impression complète", 2880, 1560);
    QPushButton* texte = addButton("EditionTexte", "Edition dans un fichier texte", 4560, 2040);
    QPushButton* retour = addButton("Retour", "Retour ", 6720, 1080);
    connect(simplifiee, &QPushButton::clicked, this, [this] { act(&RereadingController::impressionSimplifiee); });
    connect(complete, &QPushButton::clicked, this, [this] { act(&RereadingController::impressionComplete); });
    connect(texte, &QPushButton::clicked, this, [this] { act(&RereadingController::editionTexte); });
    connect(retour, &QPushButton::clicked, this, [this] { act(&RereadingController::retour); });
    // Retour gets no zone, so hovering it counts as the background.
    m_zones[simplifiee] = ZoneRelecture::ImpressionSimplifiee;
    m_zones[complete] = ZoneRelecture::ImpressionComplete;
    m_zones[texte] = ZoneRelecture::EditionTexte;

    // The help bubble, under the buttons.
    m_bulle = new QLabel(this);
    m_bulle->setObjectName("Bulle");
    m_bulle->setStyleSheet("background: rgb(255, 255, 0); color: black; border: 1px solid black; padding: 2px;");
    m_bulle->setWordWrap(true);
    m_bulle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(m_bulle, ControlKind::Label, 240, 4800, 7560, 390, 6);
    m_bulle->setFont(designFont("Arial", 6));
    m_bulle->hide();

    // Every control passes its keys and pointer to the window first.
    for (QWidget* child : findChildren<QWidget*>()) {
        // Only widgets that exist by now are covered, so a control must be created above this
        // loop. The search is recursive and also reaches the lists' inner viewports, where their
        // mouse events arrive.
        child->installEventFilter(this);
        child->setMouseTracking(true);
    }

    QWidget* screen = over ? over->window() : nullptr;
    const double twips = twipsPerPixel(screen ? screen : this);
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Design twips become pixels, capped to the station's screen. At 15 twips per pixel, with
    // ratios that leave the size alone, 8040 by 5280 gives 536 by 352; on a 1024 by 768 area the
    // window then sits at x = (1024 - 536) / 2 = 244 and y = 384 - 153 = 231.
    const ControlGeometry size = AjusterFenetre(ControlGeometry{0, 0, LargeurFenetre, HauteurFenetre}, station.ratios);
    setFixedSize(std::min(qRound(size.width / twips), area.width()),
                 std::min(qRound(size.height / twips), area.height()));
    // Centred across; its top at half the screen's height less the window's height divided by 2.3.
    move(area.x() + (area.width() - this->width()) / 2,
         area.y() + std::max(0, qRound(area.height() / 2.0 - this->height() / 2.3)));
    applyLayout(station.ratios, twips);
    // Option buttons keep their design font; these read better at the size of the labels beside them.
    for (auto [taille, option] : m_tailles)
        option->setFont(designFont("Arial", 8.25 * station.ratios.y));
    // On a 4:3 screen the texts grow as much as the controls' widths: they are made to fit.
    for (QLabel* label : findChildren<QLabel*>())
        if (label != m_texteCase && label != m_bulle)
            fitTextToPlace(label);
    // 100 is just a high start for the minimum. Option buttons and the check box are fitted too
    // but do not count, or they could shrink the row: push buttons fitted to 8.25, 7.5 and 8 would
    // all take 7.5.
    double smallest = 100;
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        fitTextToWidth(button);
        if (qobject_cast<QPushButton*>(button))
            smallest = std::min(smallest, button->font().pointSizeF());
    }
    // The buttons side by side share one size.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        QFont font = button->font();
        font.setPointSizeF(smallest);
        button->setFont(font);
    }
    refresh();
    m_sauvegardes->setFocus();
}

QPushButton* ORIBEL_Relec::addButton(const QString& name, const QString& text, double left, double width) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    showText(button, text);
    place(button, ControlKind::CommandButton, left, BoutonsHaut, width, 420, 8.25);
    return button;
}

QLabel* ORIBEL_Relec::addLabel(const QString& name, const QString& text, double left, double top, double width,
                               double height, double fontSize, bool bold) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    showText(label, text);
    label->setFont(designFont("Arial", fontSize, bold));
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    place(label, ControlKind::Label, left, top, width, height, fontSize);
    return label;
}

QPushButton* ORIBEL_Relec::bouton(const QString& name) const {
    return findChild<QPushButton*>(name);
}

// Goes down the rows, not through the order of clicks: with rows 4 and 1 selected the answer is 1.
// Without a selection it is nullopt, which editionEcran() and character() then receive.
std::optional<std::size_t> ORIBEL_Relec::premierSelectionne() const {
    for (int row = 0; row < m_sauvegardes->count(); ++row)
        if (m_sauvegardes->item(row)->isSelected())
            return static_cast<std::size_t>(row);
    return std::nullopt;
}

// Runs one controller command given as a member pointer. m_occupe must cover the whole call: a
// message box inside it runs its own event loop, in which the timer from changeEvent() can fire
// and could otherwise report lost focus.
void ORIBEL_Relec::act(void (RereadingController::*action)()) {
    m_occupe = true;
    (m_controller.*action)();
    m_occupe = false;
    refresh();
}

void ORIBEL_Relec::refresh() {
    if (m_controller.fermee()) {
        close();
        return;
    }
    QStringList names;
    for (const std::string& name : m_controller.aSortir())
        names << fromStation(name);
    // The list is rebuilt only when its names differ, since clear() drops the current row, the
    // selection and the scroll position.
    QStringList shown;
    for (int row = 0; row < m_aSortir->count(); ++row)
        shown << m_aSortir->item(row)->text();
    if (shown != names) {
        m_aSortir->clear();
        m_aSortir->addItems(names);
    }
    m_case->setVisible(m_controller.caseVisible());
    m_texteCase->setVisible(m_controller.caseVisible());
    showText(m_texteCase, fromStation(m_controller.texteCase()));
    if (m_case->isChecked() != m_controller.caseCochee()) {
        // Without the blocker, setChecked() would emit toggled, and the slot would call
        // cocherSuppression() and refresh() again for a state that came from the controller.
        const QSignalBlocker blocker(m_case);
        m_case->setChecked(m_controller.caseCochee());
    }
    if (m_controller.bulle().empty())
        m_bulle->hide();
}

// The controller must hear of the zone first, because bulle() is read after survol() and may
// depend on it. An empty text hides the label.
void ORIBEL_Relec::showBubble(ZoneRelecture zone) {
    m_controller.survol(zone);
    showText(m_bulle, fromStation(m_controller.bulle()).trimmed());
    m_bulle->setVisible(!m_controller.bulle().empty());
}

// Escape is passed as the character U+001B. A key without a character returns false and keeps its
// normal effect; a typed one goes to the controller with the first selected row and is consumed.
bool ORIBEL_Relec::handleKey(QKeyEvent* event) {
    char32_t typed = event->key() == Qt::Key_Escape ? U'\x1B' : typedCharacter(event);
    if (!typed)
        return false;
    m_occupe = true;
    m_controller.character(typed, premierSelectionne());
    m_occupe = false;
    refresh();
    return true;
}

// Returning true for a key keeps it from the focused control, so a typed letter does not start the
// list's own search. Pointer events return false and still reach the control.
bool ORIBEL_Relec::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent*>(event));
    case QEvent::Enter:
    case QEvent::MouseMove: {
        // The zone of the control under the pointer, or of the font-size area it belongs to.
        if (auto zone = m_zones.find(static_cast<QWidget*>(watched)); zone != m_zones.end()) {
            showBubble(zone->second);
            return false;
        }
        // Moves over the bubble leave it as it is; treated as background, they could replace the
        // text being read.
        if (watched != m_bulle)
            showBubble(ZoneRelecture::Fond);
        return false;
    }
    default:
        return false;
    }
}

// Takes keys that reach the window itself, as when no child has the focus.
void ORIBEL_Relec::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event))
        ScaledScreen::keyPressEvent(event);
}

void ORIBEL_Relec::paintEvent(QPaintEvent* event) {
    ScaledScreen::paintEvent(event);
    // A frame of its own: a kiosk session may draw none around the window.
    QPainter painter(this);
    // A 3-pixel stroke is centred on its line, so the inset of 1.5 puts it from 0 to 3 inside the
    // edge; without it half would be cut off.
    painter.setPen(QPen(DarkTeal, 3));
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// The background itself; moves over a control, passed on by it, were handled by eventFilter.
void ORIBEL_Relec::mouseMoveEvent(QMouseEvent* event) {
    if (!childAt(event->position().toPoint()))
        showBubble(ZoneRelecture::Fond);
    ScaledScreen::mouseMoveEvent(event);
}

// A click on the station's screen behind closes the window, which leaves the home screen as it is; the
// message boxes it opens do not.
void ORIBEL_Relec::changeEvent(QEvent* event) {
    ScaledScreen::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow())
        return;
    // Waits for the event loop, as the next active window may not be set yet while this event is
    // delivered. With `this` as context the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        QWidget* station = parentWidget() ? parentWidget()->window() : nullptr;
        // Moving to another application leaves activeWindow() null, which differs from the
        // station's window, so this window stays open. Becoming active again in the meantime also
        // cancels the closing.
        if (m_occupe || isActiveWindow() || !station || QApplication::activeWindow() != station)
            return;
        m_controller.perteFocus();
        refresh();
    });
}

} // namespace oribel
