/*
 * Registers, for each EPP and EPP5 screen, a function that returns the texts to be read for it.
 * The functions receive the session as a constant and ask it for its texts when called, so a
 * reading follows the current question or results without changing them. Mostly they reuse the
 * strings the session builds for display, in a chosen order.
 */
#include "personality/PersonalityReadings.h"

#include "personality/Epp5Session.h"
#include "personality/EppSession.h"
#include "speech/ScreenReadings.h"

namespace oribel {

namespace {

// Builds a string from each element in place, so containers of string views work as well as
// containers of strings.
template <class Container> void append(std::vector<std::string>& texts, const Container& more) {
    for (const auto& text : more)
        texts.emplace_back(text);
}

} // namespace

void ajouterLecturesEpp(ScreenReadings& readings) {
    // The last parameter is generic because each lambda passed to it has its own type.
    const auto add = [&readings](std::string_view screen, auto texts) {
        readings.addFor<EppSession>("EPP", screen, texts);
    };
    add(Ecran::PreEPP, [](const Station&, const EppSession& s) { return lecturePresentation(s); });
    add(Ecran::QuestionsEPP, [](const Station&, const EppSession& s) {
        std::vector<std::string> texts;
        const EppQuestionnaire& walk = s.questionnaire();
        // Once the last answer is given there is no current question, so the list stays empty
        // instead of asking the walk for a text.
        if (walk.finished())
            return texts;
        texts.push_back(walk.questionText());
        append(texts, walk.answerCaptions());
        return texts;
    });
    add(Ecran::ResEpp, [](const Station&, const EppSession& s) {
        std::vector<std::string> texts = s.lignesClassement();
        texts.push_back(s.texteSousGraphique());
        texts.push_back(s.texteAttention());
        return texts;
    });
    // Gives the rows and the closing text; the scale from enteteComparaison() is left out.
    add(Ecran::EtlEpp, [](const Station&, const EppSession& s) {
        std::vector<std::string> texts = s.lignesComparaison();
        texts.push_back(s.texteComparaison());
        return texts;
    });
    // The two description screens share one method and differ only by first rank: 1 here for ranks
    // 1 to 6, 7 below for ranks 7 to 12. Ranks without a category come through as empty texts.
    add(Ecran::ResEpp2, [](const Station&, const EppSession& s) {
        std::vector<std::string> texts;
        append(texts, s.descriptions(1));
        return texts;
    });
    add(Ecran::ResEpp3, [](const Station&, const EppSession& s) {
        std::vector<std::string> texts;
        append(texts, s.descriptions(7));
        return texts;
    });
}

void ajouterLecturesEpp5(ScreenReadings& readings) {
    const auto add = [&readings](std::string_view screen, auto texts) {
        readings.addFor<Epp5Session>("EPP5", screen, texts);
    };
    add(Ecran::PreEPP5, [](const Station&, const Epp5Session& s) { return lecturePresentation(s); });
    // The statement, then the answers its buttons offer, left to right.
    add(Ecran::QuestionsEPP5, [](const Station&, const Epp5Session& s) {
        std::vector<std::string> texts{s.texteQuestion()};
        const auto captions = [&texts](const auto& buttons) {
            for (const auto& button : buttons)
                texts.emplace_back(button.caption);
        };
        // The kind of question decides which set of buttons is read: the statement set for an
        // Affirmation, the action set for any other kind.
        if (s.genreQuestion() == Epp5QuestionKind::Affirmation)
            captions(Epp5Bank::statementButtons());
        else
            captions(Epp5Bank::actionButtons());
        return texts;
    });
    add(Ecran::ResEpp5, [](const Station&, const Epp5Session& s) {
        std::vector<std::string> texts = s.lignesClassement();
        texts.push_back(Epp5Session::texteSousGraphique());
        texts.push_back(s.texteAttention());
        return texts;
    });
    add(Ecran::ResEpp25, [](const Station&, const Epp5Session& s) {
        std::vector<std::string> texts;
        append(texts, s.descriptions());
        return texts;
    });
}

} // namespace oribel
