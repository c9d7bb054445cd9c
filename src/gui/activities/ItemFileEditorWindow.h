// The item-file editor: an operator window over the station, full screen, holding the whole text of the
// activity or trades file in use. "&Enregistrer les modifications" saves and reloads it, "&Retour" goes
// back to the question screen that opened it.
#pragma once

#include "widgets/ScaledScreen.h"

#include <memory>

class QKeyEvent;
class QPlainTextEdit;

namespace oribel {

class ItemFileEditor;
class Station;

class ItemFileEditorWindow : public ScaledScreen {
    Q_OBJECT
public:
    // A window of its own over `over`, which owns it.
    ItemFileEditorWindow(Station& station, std::unique_ptr<ItemFileEditor> editor, QWidget* over);
    ~ItemFileEditorWindow() override;

    void enregistrer();
    void retour();

private:
    Station& m_station;
    std::unique_ptr<ItemFileEditor> m_editor;
    QPlainTextEdit* m_text = nullptr;
};

// Ctrl+M or Alt+M, the key of the editor on the question screens.
bool estToucheEditeur(const QKeyEvent* event);

} // namespace oribel
