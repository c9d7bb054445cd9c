/*
 * Registers what the EAR and EAR5 screens read aloud. Both modules go through one template, which
 * adds a reading for the presentation, the questions and the result under the module's code. Only
 * the text of the item being rated differs, and each module passes it as a function. The readings
 * take the session as an argument, so their texts follow its state when they are called.
 */
#include "activities/ActivityReadings.h"

#include "activities/Ear5Session.h"
#include "activities/EarSession.h"
#include "speech/ScreenReadings.h"

namespace oribel {

namespace {

// A rating module's screens: its presentation; the question, the item (`item`) and the boxes; its result.
template <class Session>
void ajouterLecturesNotation(ScreenReadings& readings, const RatingDescription& description,
                             std::vector<std::string> (*item)(const Session& session)) {
    const auto add = [&readings, &description](std::string_view screen, auto texts) {
        readings.addFor<Session>(description.module.code(), screen, texts);
    };
    add(description.module.ecranPresentation(),
        [](const Station&, const Session& s) { return lecturePresentation(s); });
    // The function pointer is captured by value, so this lambda keeps no reference to a parameter
    // of the template function.
    add(description.ecranQuestions, [item](const Station&, const Session& s) {
        // The texts go in this order: the question, what is being rated, then the label of each
        // box.
        std::vector<std::string> texts{std::string(RatingSession::Question)};
        for (std::string& text : item(s))
            texts.push_back(std::move(text));
        for (const CaseNote& box : s.cases())
            texts.emplace_back(box.texte);
        return texts;
    });
    add(description.module.premierEcranResultat(), [](const Station&, const Session& s) {
        return std::vector<std::string>{s.texteResultat(), s.conseilDocumentation()};
    });
}

} // namespace

void ajouterLecturesEar(ScreenReadings& readings) {
    // The activity, then its advice when it has one.
    ajouterLecturesNotation<EarSession>(readings, DescriptionEAR, [](const EarSession& s) {
        std::vector<std::string> texts{s.texteActivite()};
        // An empty advice adds no entry, so the list never holds a blank text.
        if (std::string advice = s.conseilActivite(); !advice.empty())
            texts.push_back(std::move(advice));
        return texts;
    });
}

void ajouterLecturesEar5(ScreenReadings& readings) {
    // The trade's name.
    ajouterLecturesNotation<Ear5Session>(
        readings, DescriptionEAR5, [](const Ear5Session& s) { return std::vector<std::string>{s.texteMetier()}; });
}

} // namespace oribel
