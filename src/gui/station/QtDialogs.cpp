/*
 * Opens modal message and input boxes and turns their outcome into the station's own answer types.
 * Both kinds of box take their type size from fontSize() and ask titleInside() whether to show the
 * title in the box; that answer is either set by the owner or found once from the display
 * platform. After exec() returns, giveFocusBack() runs before the result is read, so the page in
 * front has the keyboard again whatever the answer was.
 */
#include "station/QtDialogs.h"

#include "station/MainWindow.h"
#include "widgets/ScaledScreen.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

#if defined(ORIBEL_WITH_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <memory>
#define ORIBEL_XCB 1
#endif

namespace oribel {

namespace {

// Qt breaks lines at "\n" alone, so "a\r\nb" becomes "a\nb"; a lone "\r" stays.
QString fromStation(const std::string& text) {
    QString converted = QString::fromStdString(text);
    converted.replace("\r\n", "\n");
    return converted;
}

// The boxes' type at the design size: the system's small type.
constexpr double DesignPoints = 8.25;

#ifdef ORIBEL_XCB
// The window a property of `window` names, or 0.
xcb_window_t windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    // The length counts units of four bytes, so 1 reads exactly one window id. The reply is
    // allocated with malloc, hence std::free as its deleter.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // The reply is null on an error, such as a window that no longer exists. A missing property,
    // or one of another type, still gives a reply, so type and length are checked before the value
    // is read.
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// A window manager that follows the desktop conventions names a window of its own on the root window, and that
// window names itself again.
bool x11WindowManager() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // With no connection to ask, the answer is that titles are drawn, as for a platform that is
    // not on the list.
    if (!connection)
        return true;
    static const char Check[] = "_NET_SUPPORTING_WM_CHECK";
    // The 1 asks for the atom only if it exists already: when no client has ever named it, no
    // manager can have set the property. The length leaves out the string's closing zero.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof Check - 1, Check), nullptr),
        &std::free);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!atom || atom->atom == XCB_ATOM_NONE || !screen)
        return false;
    // The root's property can outlive the manager that set it. Asking the named window for the
    // same property rejects such a leftover, because a dead or reused window does not name itself.
    const xcb_window_t manager = windowProperty(connection, screen->root, atom->atom);
    return manager != 0 && windowProperty(connection, manager, atom->atom) == manager;
}
#endif

// The title as a bold heading at the top of a box, in its type.
QLabel* heading(const QString& title, const QFont& font, QWidget* box) {
    auto* label = new QLabel(title, box);
    label->setObjectName("Titre");
    label->setAccessibleName(title);
    QFont bold = font;
    bold.setBold(true);
    label->setFont(bold);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

bool windowManagerDrawsTitles() {
    const QString platform = QGuiApplication::platformName();
    for (const char* without : {"offscreen", "minimal", "eglfs", "linuxfb", "vnc", "vkkhrdisplay"})
        if (platform == QLatin1String(without))
            return false;
#ifdef ORIBEL_XCB
    if (platform == QLatin1String("xcb"))
        return x11WindowManager();
#endif
    return true;
}

// A value set by the owner wins and can change between boxes. The detected one is static: found on
// the first call that needs it and shared by all instances, so a window manager started later is
// not noticed.
bool QtDialogs::titleInside() const {
    if (m_titleInside)
        return *m_titleInside;
    static const bool drawn = windowManagerDrawsTitles();
    return !drawn;
}

void QtDialogs::giveFocusBack() const {
    if (!m_parent)
        return;
    // Without a window manager nothing gives the focus back when a box closes: keys would go nowhere.
    QWidget* window = m_parent->window();
    window->activateWindow();
    QWidget* front = nullptr;
    // The page in front is known only when the window is a MainWindow with a current page;
    // otherwise the parent itself takes the focus.
    if (const auto* main = qobject_cast<const MainWindow*>(window))
        front = main->current();
    (front ? front : m_parent)->setFocus();
}

// Follows the vertical ratio alone: at y = 2 the type is 16.5 points. No ratios, or a ratio of
// zero or less, give the design size.
double QtDialogs::fontSize() const {
    return DesignPoints * (m_ratios && m_ratios->y > 0 ? m_ratios->y : 1.0f);
}

DialogAnswer QtDialogs::message(const std::string& text, const std::string& title, MessageIcon icon,
                                MessageButtons buttons) {
    QMessageBox box(m_parent);
    box.setFont(designFont("Arial", fontSize()));
    box.setWindowTitle(fromStation(title));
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
    if (titleInside() && !title.empty()) {
        // The box's own heading above its text: the title in bold, the message below it.
        box.setText(fromStation(title));
        box.setInformativeText(fromStation(text));
        // This is the name Qt gives the box's main text label. If it is not found, the title still
        // stands above the message, only not in bold.
        if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
            QFont bold = box.font();
            bold.setBold(true);
            label->setFont(bold);
        }
    } else {
        box.setText(fromStation(text));
    }
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    if (buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel)
        ok = box.addButton(QString::fromUtf8(BoutonOk), QMessageBox::AcceptRole);
    if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ||
        buttons == MessageButtons::YesNoDefaultNo) {
        yes = box.addButton(QString::fromUtf8(BoutonOui), QMessageBox::YesRole);
        no = box.addButton(QString::fromUtf8(BoutonNon), QMessageBox::NoRole);
    }
    if (buttons == MessageButtons::OkCancel || buttons == MessageButtons::YesNoCancel)
        cancel = box.addButton(QString::fromUtf8(BoutonAnnuler), QMessageBox::RejectRole);
    // OK is the default where it exists; otherwise Yes, except for YesNoDefaultNo, where Enter
    // must not confirm.
    box.setDefaultButton(ok ? ok : buttons == MessageButtons::YesNoDefaultNo ? no : yes);
    // Escape means Cancel when there is one, then No. A box with OK alone needs nothing here,
    // since Qt takes a single button as the escape button.
    if (cancel)
        box.setEscapeButton(cancel);
    else if (no)
        box.setEscapeButton(no);
    // The keys go to the default button, whatever else the box holds.
    box.defaultButton()->setFocus();
    box.exec();
    giveFocusBack();
    // The clicked button may be null, and so are the buttons this box lacks. Each test therefore
    // also checks its own pointer, or null would match null and a closed OK box would answer Yes.
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == yes && yes)
        return DialogAnswer::Yes;
    if (clicked == no && no)
        return DialogAnswer::No;
    if (clicked == ok && ok)
        return DialogAnswer::Ok;
    // Reached by a click on Cancel and by a box closed without a click: the answer is then the
    // mildest one the box offers, Cancel, then No, then Ok.
    if (cancel)
        return DialogAnswer::Cancel;
    return no ? DialogAnswer::No : DialogAnswer::Ok;
}

// Cancelling gives nullopt, while accepting an empty field gives an empty string, so callers can
// tell the two apart.
std::optional<std::string> QtDialogs::askText(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText, bool hidden) {
    QInputDialog dialog(m_parent);
    dialog.setFont(designFont("Arial", fontSize()));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setWindowTitle(fromStation(title));
    dialog.setLabelText(fromStation(prompt));
    dialog.setTextValue(fromStation(defaultText));
    dialog.setOkButtonText(QString::fromUtf8(BoutonOk));
    dialog.setCancelButtonText(QString::fromUtf8(BoutonAnnuler));
    if (titleInside() && !title.empty())
        if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout()))
            layout->insertWidget(0, heading(fromStation(title), dialog.font(), &dialog));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveFocusBack();
    if (!accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    return askText(prompt, title, defaultText, false);
}

std::optional<std::string> QtDialogs::secret(const std::string& prompt, const std::string& title) {
    return askText(prompt, title, {}, true);
}

} // namespace oribel
