#include "activities/ActivityReadings.h"

#include "activities/Ear5Session.h"
#include "activities/EarSession.h"
#include "speech/ScreenReadings.h"

namespace oribel {

namespace {

void appendCases(std::vector<std::string>& texts, const std::array<CaseNote, 5>& cases) {
    for (const CaseNote& box : cases)
        texts.emplace_back(box.texte);
}

} // namespace

void ajouterLecturesEar(ScreenReadings& readings) {
    const auto add = [&readings](std::string_view screen, auto texts) {
        readings.addFor<EarSession>("EAR", screen, texts);
    };
    add(Ecran::PreEAR, [](const Station&, const EarSession& s) { return lecturePresentation(s); });
    add(DescriptionEAR.ecranQuestions, [](const Station&, const EarSession& s) {
        std::vector<std::string> texts{std::string(RatingSession::Question), s.texteActivite()};
        if (std::string advice = s.conseilActivite(); !advice.empty())
            texts.push_back(std::move(advice));
        appendCases(texts, s.cases());
        return texts;
    });
    add(Ecran::ResEAR, [](const Station&, const EarSession& s) {
        return std::vector<std::string>{s.texteResultat(), s.conseilDocumentation()};
    });
}

void ajouterLecturesEar5(ScreenReadings& readings) {
    const auto add = [&readings](std::string_view screen, auto texts) {
        readings.addFor<Ear5Session>("EAR5", screen, texts);
    };
    add(Ecran::PreEAR5, [](const Station&, const Ear5Session& s) { return lecturePresentation(s); });
    // The question, the trade's name, then the five ratings.
    add(DescriptionEAR5.ecranQuestions, [](const Station&, const Ear5Session& s) {
        std::vector<std::string> texts{std::string(RatingSession::Question), s.texteMetier()};
        appendCases(texts, s.cases());
        return texts;
    });
    add(Ecran::ResEar5, [](const Station&, const Ear5Session& s) {
        return std::vector<std::string>{s.texteResultat(), s.conseilDocumentation()};
    });
}

} // namespace oribel
