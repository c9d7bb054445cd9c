// A module's question screen: its title and question counter across the top, the way back, the STOP picture
// and the site at the bottom. Typed characters go to the module's session, and the screen shows its state again.
#pragma once

#include "widgets/ScaledScreen.h"

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace oribel {

class ClickLabel;

class QuestionScreen : public ScaledScreen {
    Q_OBJECT
public:
    // Shows the session's state again.
    virtual void refresh() = 0;

protected:
    // `title` in yellow at the top left ("Entete", also the screen's accessible name without its trailing
    // blanks), the question counter "NumQuestion" at its right.
    QuestionScreen(const QString& name, const QString& title, QWidget* parent);

    // A character typed on the screen, never 0; refresh() follows.
    virtual void character(char32_t typed) = 0;
    void keyPressEvent(QKeyEvent* event) override;

    void showCounter(const std::string& text);

    // The grey bar across the bottom, "Retour", whose click goes back: a rich text with its key underlined.
    ClickLabel* addBackBar(const QString& richText, std::function<void()> back);
    // A button across the bottom, "Pour revenir en arrière", whose click goes back.
    QPushButton* addBackButton(const QString& name, std::function<void()> back);
    // The STOP picture at the bottom left.
    void addStop(std::function<void()> stop);
    // The site's name and address at the bottom: in two labels "NomSite" and "AdresseSite", or in one "Site".
    void addSiteLines(const std::string& name, const std::string& address);
    void addSiteLabel(const std::string& name, const std::string& address);

    // Places the controls for the station's ratios and shows the session's state: the end of a constructor.
    void layOut(Ratios ratios);

private:
    QLabel* m_counter = nullptr;
};

} // namespace oribel
