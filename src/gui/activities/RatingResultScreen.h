// The result screen of a rating module: the grouped text in a read-only scrolling area, the hint to scroll,
// the documentation advice, the printing notice and "Suite".
#pragma once

#include "widgets/ResultScreen.h"

class QTextEdit;

namespace oribel {

class RatingSession;
class Station;

// What a rating module's result screen says of its own.
struct RatingResultTexts {
    const char* title;
    const char* scrollHint;
    const char* printNotice; // shown when every result is printed
    double textPoints;       // of the result text
};

class RatingResultScreen : public ResultScreen {
    Q_OBJECT
public:
    RatingResultScreen(Station& station, RatingSession& session, const RatingResultTexts& texts, QWidget* parent);

    QTextEdit* resultats() const { return m_text; }

protected:
    void suite(bool button) override;

private:
    RatingSession& m_session;
    QTextEdit* m_text = nullptr;
};

} // namespace oribel
