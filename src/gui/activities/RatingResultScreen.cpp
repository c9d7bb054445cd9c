/*
 * Lays out the result page of a rating module from two sources: fixed wording from the session's
 * description, and the pupil's text and advice from the session itself. Everything is read once in
 * the constructor, so later changes in the session don't show on an open screen. Going on is
 * passed to the session, which ends the module.
 */
#include "activities/RatingResultScreen.h"

#include "activities/RatingSession.h"
#include "station/Station.h"
#include "widgets/ScreenParts.h"
#include "widgets/TouchScrolling.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>

namespace oribel {

namespace {

// The length is passed because a string_view need not end in a null character.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The session is kept by reference and used again when the pupil goes on, so it must outlive the
// screen.
RatingResultScreen::RatingResultScreen(Station& station, RatingSession& session, double textPoints, QWidget* parent)
    : ResultScreen(&RatingSession::estSuite, false, parent), m_session(session) {
    const RatingDescription& module = session.description();
    const QString title = fromView(module.titreResultat);
    setAccessibleName(title);
    addTitle(title);

    m_text = new QTextEdit(this);
    m_text->setObjectName("Resultats");
    m_text->setAccessibleName(title);
    m_text->setReadOnly(true);
    m_text->setAcceptRichText(false);
    // The keys belong to the screen: typing in the text changes nothing, Enter, space and S go on.
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setFont(designFont("Arial", textPoints));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(palette);
    m_text->setPlainText(fromStation(session.texteResultat()));
    place(m_text, ControlKind::TextBox, 300, 800, 6000, 5500, textPoints);

    place(addText(this, "Defilement", fromView(module.defilement), Qt::white, "Arial", 10, false, false,
                  Qt::AlignLeft | Qt::AlignTop),
          ControlKind::Label, 6500, 800, 2900, 1600, 10);
    place(addText(this, "Documentation", fromStation(session.conseilDocumentation()), Yellow, "Arial", 10, true, false,
                  Qt::AlignLeft | Qt::AlignTop),
          ControlKind::Label, 6500, 2600, 2900, 2600, 10);
    QLabel* notice = addText(this, "Imprimeront", fromView(module.avisImpression), Yellow, "Arial", 9.75, true, false,
                             Qt::AlignLeft | Qt::AlignVCenter);
    place(notice, ControlKind::Label, 500, 6550, 6000, 300, 9.75);
    // The notice is always built and placed, but shown only when the session reports that all
    // results will be printed.
    notice->setVisible(session.tousResultatsImprimes());
    // This one scale serves both the layout and the scroll bar below: at 15 twips per pixel and a
    // width ratio of 2, the bar is 240 * 2 / 15 = 32 pixels thick.
    const double twips = twipsPerPixel(parent ? parent : this);
    applyLayout(station.ratios, twips);
    // The pupil is asked to use the arrows: 240 twips (16 pixels) thick at the design size, they grow with the
    // screen, a finger's width on a large one.
    setScrollBarThickness(m_text->verticalScrollBar(), static_cast<int>(std::lround(240 * station.ratios.x / twips)));
    keepIndentOfWrappedLines(m_text);
    setObjectName(fromView(module.module.premierEcranResultat()));
}

// The flag is ignored: however the pupil goes on, the module ends the same way.
void RatingResultScreen::suite(bool) {
    m_session.finModule();
}

} // namespace oribel
