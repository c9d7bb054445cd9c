#include "station/QtDialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace oribel {

namespace {

QString fromStation(const std::string& text) {
    QString converted = QString::fromStdString(text);
    converted.replace("\r\n", "\n");
    return converted;
}

} // namespace

DialogAnswer QtDialogs::message(const std::string& text, const std::string& title, MessageIcon icon,
                                MessageButtons buttons) {
    QMessageBox box(m_parent);
    box.setWindowTitle(fromStation(title));
    box.setText(fromStation(text));
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    if (buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel)
        ok = box.addButton("OK", QMessageBox::AcceptRole);
    if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel) {
        yes = box.addButton("Oui", QMessageBox::YesRole);
        no = box.addButton("Non", QMessageBox::NoRole);
    }
    if (buttons == MessageButtons::OkCancel || buttons == MessageButtons::YesNoCancel)
        cancel = box.addButton("Annuler", QMessageBox::RejectRole);
    box.setDefaultButton(ok ? ok : yes);
    if (cancel)
        box.setEscapeButton(cancel);
    else if (no)
        box.setEscapeButton(no);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == yes && yes)
        return DialogAnswer::Yes;
    if (clicked == no && no)
        return DialogAnswer::No;
    if (clicked == ok && ok)
        return DialogAnswer::Ok;
    if (cancel)
        return DialogAnswer::Cancel;
    return no ? DialogAnswer::No : DialogAnswer::Ok;
}

namespace {

std::optional<std::string> askText(QWidget* parent, const std::string& prompt, const std::string& title,
                                   const std::string& defaultText, QLineEdit::EchoMode echo) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(echo);
    dialog.setWindowTitle(fromStation(title));
    dialog.setLabelText(fromStation(prompt));
    dialog.setTextValue(fromStation(defaultText));
    dialog.setOkButtonText("OK");
    dialog.setCancelButtonText("Annuler");
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

} // namespace

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    return askText(m_parent, prompt, title, defaultText, QLineEdit::Normal);
}

std::optional<std::string> QtDialogs::secret(const std::string& prompt, const std::string& title) {
    return askText(m_parent, prompt, title, {}, QLineEdit::Password);
}

} // namespace oribel
