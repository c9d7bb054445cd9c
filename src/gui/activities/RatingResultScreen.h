// The result screen of a rating module: the grouped text in a read-only scrolling area, the hint to scroll,
// the documentation advice, the printing notice and "Suite".
#pragma once

#include "widgets/ResultScreen.h"

class QTextEdit;

namespace oribel {

class RatingSession;
class Station;

class RatingResultScreen : public ResultScreen {
    Q_OBJECT
public:
    // textPoints: the size of the result text.
    RatingResultScreen(Station& station, RatingSession& session, double textPoints, QWidget* parent);

    QTextEdit* resultats() const { return m_text; }

protected:
    void suite(bool button) override;

private:
    RatingSession& m_session;
    QTextEdit* m_text = nullptr;
};

} // namespace oribel
