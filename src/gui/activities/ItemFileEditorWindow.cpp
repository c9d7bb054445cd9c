/*
 * Shows the whole text of an item file in a plain text box and hands it back to the ItemFileEditor
 * on saving. The constructor fills and places the controls, then scales them with the station's
 * ratios. Saving leaves the window open whether or not it succeeds; going back hides the window
 * and lets it delete itself, and edits not saved by then are dropped with the text box.
 */
#include "activities/ItemFileEditorWindow.h"

#include "activities/ItemFileEditor.h"
#include "station/Dialogs.h"
#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace oribel {

namespace {

// The buttons share one row at 6600 twips, below the text box, which ends at 150 + 6300 = 6450.
QPushButton* addButton(ItemFileEditorWindow* window, const char* name, const QString& text, double left, double width) {
    auto* button = new QPushButton(window);
    button->setObjectName(name);
    showText(button, text);
    button->setFont(designFont("Arial", 9.75, true));
    window->place(button, ControlKind::CommandButton, left, 6600, width, 450, 9.75);
    return button;
}

} // namespace

ItemFileEditorWindow::ItemFileEditorWindow(Station& station, std::unique_ptr<ItemFileEditor> editor, QWidget* over)
    : ScaledScreen(over), m_station(station), m_editor(std::move(editor)) {
    setWindowFlags(Qt::Window);
    // Blocks input to the other windows while the editor is open, so the screen underneath can't
    // be answered meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setObjectName("Editeur");
    const QString title = "Modification du fichier " + QString::fromStdString(m_editor->path().filename().string());
    setWindowTitle(title);
    setAccessibleName(title);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName("Texte");
    m_text->setAccessibleName(title);
    m_text->setFont(designFont("Arial", 8.25));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setPlainText(fromStation(m_editor->texte()));
    place(m_text, ControlKind::TextBox, 150, 150, 9300, 6300, 8.25);

    QPushButton* retour = addButton(this, "Retour", "&Retour", 1200, 2400);
    QPushButton* save = addButton(this, "Enregistrer", "&Enregistrer les modifications", 4800, 3600);
    connect(retour, &QPushButton::clicked, this, &ItemFileEditorWindow::retour);
    connect(save, &QPushButton::clicked, this, &ItemFileEditorWindow::enregistrer);

    // Covers the window it was opened from. With no parent, Qt chooses the geometry and the scale
    // comes from this window itself.
    QWidget* screen = over ? over->window() : nullptr;
    if (screen)
        setGeometry(screen->geometry());
    applyLayout(station.ratios, twipsPerPixel(screen ? screen : this));
    m_text->setFocus();
}

ItemFileEditorWindow::~ItemFileEditorWindow() = default;

void ItemFileEditorWindow::enregistrer() {
    // Success is silent. After a failure the typed text is still in the box, so saving can be
    // tried again.
    if (m_editor->enregistrer(m_text->toPlainText().toStdString()))
        return;
    m_station.dialogs().message("Impossible d'enregistrer le fichier " + m_editor->path().string() +
                                    " : il reste tel qu'il était.",
                                "Modification du fichier", MessageIcon::Error, MessageButtons::Ok);
}

void ItemFileEditorWindow::retour() {
    QWidget* screen = parentWidget();
    hide();
    // Deletion waits for the event loop: this runs inside the clicked signal of a button the
    // window owns, which a direct delete would destroy during its own call.
    deleteLater();
    if (screen)
        screen->setFocus();
}

bool estToucheEditeur(const QKeyEvent* event) {
    // Either modifier is enough, and an added Shift doesn't prevent the match.
    return event->key() == Qt::Key_M && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace oribel
