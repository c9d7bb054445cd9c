// A module's presentation page: its title, its paragraphs each in its place, and "Suite"; Enter, space
// and the module's own keys act through the session.
#pragma once

#include "widgets/ScaledScreen.h"
#include "widgets/ScreenParts.h"

#include <functional>
#include <string>
#include <vector>

namespace oribel {

// Where a paragraph stands, in twips: its top and its height (it spans the width of the page's text).
struct PlaceTexte {
    double haut;
    double hauteur;
};

class PresentationScreen : public ScaledScreen {
    Q_OBJECT
public:
    // No title when `title` is empty. Paragraphs beyond `places` are not shown.
    PresentationScreen(Ratios ratios, const QString& name, const QString& title, const std::vector<std::string>& texts,
                       const std::vector<PlaceTexte>& places, Qt::Alignment alignment,
                       std::function<void(char32_t)> character, std::function<void()> suite, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(char32_t)> m_character;
};

// The presentation page of a module session: its title and paragraphs; "Suite" starts the questionnaire.
template <class Session>
PresentationScreen* pagePresentation(Ratios ratios, Session& session, const QString& name,
                                     const std::vector<PlaceTexte>& places, QWidget* parent,
                                     Qt::Alignment alignment = Qt::AlignCenter) {
    return new PresentationScreen(
        ratios, name, fromStation(Session::titrePresentation()), session.textesPresentation(), places, alignment,
        [&session](char32_t typed) { session.presentationCharacter(typed); }, [&session] { session.commencer(); },
        parent);
}

} // namespace oribel
