// Message and input boxes of the station, over QMessageBox and QInputDialog, with French buttons.
#pragma once

#include "station/Dialogs.h"

class QWidget;

namespace oribel {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    DialogAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                         MessageButtons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::string> secret(const std::string& prompt, const std::string& title) override;

private:
    QWidget* m_parent;
};

} // namespace oribel
