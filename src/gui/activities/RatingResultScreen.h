// The result screen of the EAR and the EAR5: the grouped text in a read-only scrolling area, the hint to
// scroll, the documentation advice, the printing notice and "Suite".
#pragma once

#include "widgets/ResultScreen.h"

#include <functional>
#include <string>

class QTextEdit;

namespace oribel {

class Station;

struct RatingResultTexts {
    QString title;
    QString scrollHint;
    QString printNotice;
    double textPoints = 9.75;
    std::string result;
    std::string documentation;
    bool printed = true; // the notice is shown
};

class RatingResultScreen : public ResultScreen {
    Q_OBJECT
public:
    RatingResultScreen(Station& station, const RatingResultTexts& texts, bool (*isSuiteKey)(char32_t),
                       std::function<void()> suite, QWidget* parent);

    QTextEdit* resultats() const { return m_text; }

protected:
    void suite(bool button) override;

private:
    std::function<void()> m_suite;
    QTextEdit* m_text = nullptr;
};

} // namespace oribel
