// Message and input boxes: every question the station asks goes through this interface,
// so that tests can answer it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

enum class MessageIcon { None, Information, Question, Warning, Error };
// YesNoDefaultNo: Oui and Non with Non as the default button, for a question whose safe answer is no.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class DialogAnswer { Ok, Cancel, Yes, No };

inline constexpr std::string_view BoutonOk = "OK";
inline constexpr std::string_view BoutonOui = "Oui";
inline constexpr std::string_view BoutonNon = "Non";
inline constexpr std::string_view BoutonAnnuler = "Annuler";

// The buttons of a message box, in the order it shows them.
inline std::vector<std::string_view> boutons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return {BoutonOk};
    case MessageButtons::OkCancel:
        return {BoutonOk, BoutonAnnuler};
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        return {BoutonOui, BoutonNon};
    case MessageButtons::YesNoCancel:
        return {BoutonOui, BoutonNon, BoutonAnnuler};
    }
    return {};
}

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Lines of `text` are joined with CR LF.
    virtual DialogAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                                 MessageButtons buttons) = 0;

    // The typed text, or nullopt when the box is cancelled.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) = 0;

    // The same with the typed characters hidden and no default text.
    virtual std::optional<std::string> secret(const std::string& prompt, const std::string& title) = 0;

    void information(const std::string& text, const std::string& title) {
        message(text, title, MessageIcon::Information, MessageButtons::Ok);
    }
};

} // namespace oribel
