/*
 * Runs the questionnaire of a rating module and registers its presentation and result screens. The
 * question screen supplies the common frame, while the module's own display callback builds the
 * item and its answers in the middle. Clicks and keys go to the RatingSession first, then refresh
 * redraws the counter and the item from it, so the screen keeps no answers of its own. The
 * registered factories read the module's description each time a screen is created.
 */
#include "activities/RatingScreens.h"

#include "activities/ItemFileEditorWindow.h"
#include "activities/RatingSession.h"
#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QLabel>

namespace oribel {

namespace {

QString nomEcran(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

RatingQuestionScreen::RatingQuestionScreen(Station& station, RatingSession& session,
                                           const std::function<ItemDisplay(RatingQuestionScreen&)>& display,
                                           QWidget* parent)
    : ScaledScreen(parent), m_station(station), m_session(session) {
    setObjectName(nomEcran(session.description().ecranQuestions));
    const QString header = fromStation(session.titreQuestions());
    setAccessibleName(header);
    place(addText(this, "Entete", header, Yellow, "Arial", 14.25, true, false, Qt::AlignLeft | Qt::AlignVCenter),
          ControlKind::Label, 400, 200, 7000, 500, 14.25);
    m_numQuestion =
        addText(this, "NumQuestion", "", Qt::white, "Arial", 14.25, true, false, Qt::AlignRight | Qt::AlignVCenter);
    place(m_numQuestion, ControlKind::Label, 7400, 200, 1800, 500, 14.25);
    place(addText(this, "Question",
                  QString::fromUtf8(RatingSession::Question.data(), qsizetype(RatingSession::Question.size())),
                  Qt::white, "Arial", 12),
          ControlKind::Label, 600, 800, 8400, 400, 12);

    // The module adds its controls here, before applyLayout, so that they are scaled with the
    // rest. Its laidOut hook then runs on the finished layout, and the first refresh fills in the
    // counter and the item, which are still blank.
    m_display = display(*this);

    place(addText(this, "Site", fromStation(station.site.NomSite + "\r\n" + station.site.AdresseSite), Qt::white,
                  "Arial", 9.75),
          ControlKind::Label, 1500, 5800, 6600, 700, 9.75);
    auto* stop = new StopPicture(this);
    stop->setObjectName("IcoStop");
    place(stop, ControlKind::Image, 525, 6450, 540, 465);
    connect(stop, &StopPicture::clicked, this, [this] { m_session.abandonner(); });

    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
    m_display.laidOut();
    refresh();
}

// The band is returned without a place: the caller must place it. A label doesn't paint its Window
// colour by itself, hence the automatic fill.
QLabel* RatingQuestionScreen::addItemBand(const QColor& text, double points, const QColor& fill) {
    QLabel* band = addText(this, "AffQuestion", "", text, "Arial", points, true);
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, fill);
    band->setPalette(palette);
    return band;
}

void RatingQuestionScreen::addInstruction(double top) {
    place(addText(this, "Consigne", "Cliquez sur la case de votre choix", Yellow, "Arial", 12), ControlKind::Label, 0,
          top, 9600, 400, 12);
}

// The note is recorded before the redraw, since refresh reads the counter and the item from the
// session.
void RatingQuestionScreen::rate(int note) {
    m_session.noter(note);
    refresh();
}

void RatingQuestionScreen::stepBack() {
    m_session.retour();
    refresh();
}

void RatingQuestionScreen::refresh() {
    showText(m_numQuestion, fromStation(m_session.compteur()));
    m_display.refresh();
}

// Accepting every key, even an unused one, keeps it from travelling on to the parent widget.
void RatingQuestionScreen::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // Tested before typed characters, so that the editor key is not also passed to the
    // questionnaire as an answer.
    if (estToucheEditeur(event)) {
        // An empty pointer means there is no editor to open, and the key then does nothing.
        // Otherwise the window takes over the editor and belongs to this screen.
        if (auto editor = m_session.ouvrirEditeur())
            (new ItemFileEditorWindow(m_station, std::move(editor), this))->show();
        return;
    }
    // Zero stands for a key without a character; it neither reaches the session nor causes a
    // redraw.
    if (char32_t typed = typedCharacter(event)) {
        m_session.questionnaireCharacter(typed);
        refresh();
    }
}

// The factories hold the description by reference and run later, so it must live as long as they
// can be called; a temporary would leave them dangling.
void ajouterEcransNotation(ModuleScreens& screens, const RatingScreensDescription& description) {
    const Module& module = description.notation.module;
    screens.addFor<RatingSession>(module.code(), module.ecranPresentation(),
                                  [&description](Station& station, RatingSession& session, QWidget* parent) {
                                      return new PresentationScreen(
                                          station.ratios, nomEcran(description.notation.module.ecranPresentation()),
                                          fromStation(session.titrePresentation()), session.textesPresentation(),
                                          description.presentation, Qt::AlignCenter,
                                          [&session](char32_t typed) { session.presentationCharacter(typed); },
                                          [&session] { session.commencer(); }, parent);
                                  });
    // Registered under the module's first result screen, the same name the result screen takes as
    // its object name.
    screens.addFor<RatingSession>(module.code(), module.premierEcranResultat(),
                                  [&description](Station& station, RatingSession& session, QWidget* parent) {
                                      return new RatingResultScreen(station, session, description.pointsResultat,
                                                                    parent);
                                  });
}

} // namespace oribel
