// Message and input boxes of the station, over QMessageBox and QInputDialog, with French buttons, in type that
// grows with the screen as the screens' does, and their title inside when no window manager draws it.
#pragma once

#include "station/Dialogs.h"
#include "station/Scaling.h"

#include <optional>

class QWidget;

namespace oribel {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    // The station's ratios, read each time a box opens; without them the boxes keep the design size.
    void setRatios(const Ratios* ratios) { m_ratios = ratios; }
    // Whether a box shows its title inside, as a heading; unless set, when no window manager draws titles.
    void setTitleInside(std::optional<bool> inside) { m_titleInside = inside; }

    DialogAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                         MessageButtons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::string> secret(const std::string& prompt, const std::string& title) override;

private:
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText, bool hidden);
    bool titleInside() const;
    double fontSize() const;
    // Once a box has closed: the window is activated and its page in front takes the focus.
    void giveFocusBack() const;

    QWidget* m_parent;
    const Ratios* m_ratios = nullptr;
    std::optional<bool> m_titleInside;
};

// Whether a window manager draws the title bars of the windows on this display. The offscreen and framebuffer
// platforms have none; on X11 a window manager announces itself on the root window, and a kiosk session that
// starts the station alone has none.
bool windowManagerDrawsTitles();

} // namespace oribel
