/*
 * Runs the visit of a rating module from presentation to result. commencer reads the item file and
 * starts the walk, noter stores the answer line once the last item is rated, and finModule ends
 * the visit or passes on to the next re-read result. Module differences come from the description
 * and from lireFichier. The result goes through the passation and the disk, not through the
 * ratings held in m_questions.
 */
#include "activities/RatingSession.h"

#include "activities/ActivityResults.h"
#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/OperatorCode.h"
#include "station/Rereading.h"
#include "station/Station.h"
#include "station/VisitFiles.h"

namespace oribel {

// The description, station, navigator and progress are kept by reference and must outlive the
// session.
RatingSession::RatingSession(const RatingDescription& description, Station& station, Navigator& navigator,
                             PrintProgress& progress)
    : m_station(station), m_description(description), m_navigator(navigator), m_progress(progress),
      m_questions(description.apresRetour) {}

std::vector<std::string> RatingSession::textesPresentation() const {
    return m_description.textesPresentation(m_station);
}

void RatingSession::recharger() {
    // A missing or unusable file counts as 0 items; the item number does not move.
    m_questions.changerNombre(lireFichier(m_description.fichier(m_station).chemin).value_or(0));
}

void RatingSession::commencer() {
    const FichierNotation fichier = m_description.fichier(m_station);
    // The file is read before any screen changes, so a failure leads back to the choice screen and
    // the question screen opens with its item already loaded.
    const std::optional<int> count = lireFichier(fichier.chemin);
    if (!count) {
        m_station.dialogs().message("Attention, le fichier " + std::string(fichier.nomAbsent) +
                                        " n'est pas sur le disque dur. Il est donc impossible de poursuivre.",
                                    "Impossible de travailler", MessageIcon::Error, MessageButtons::Ok);
        m_navigator.close(m_description.module.ecranPresentation());
        m_navigator.show(Ecran::Choix);
        return;
    }
    m_questions.commencer(*count);
    m_navigator.close(m_description.module.ecranPresentation());
    m_navigator.show(m_description.ecranQuestions);
}

void RatingSession::presentationCharacter(char32_t typed) {
    if (estSuite(typed))
        commencer();
}

void RatingSession::noter(int note) {
    if (!m_questions.noter(note))
        return;
    // The line must be in the passation before the two steps below: the result screen reads it
    // from there. Until the last item, nothing outside m_questions changes.
    m_station.passation.*m_description.reponses = m_questions.ligneReponses();
    if (m_description.ecritDernierePassation)
        EcrireDernierePassation(m_station);
    m_navigator.show(m_description.module.premierEcranResultat());
}

void RatingSession::retour() {
    m_questions.retour();
}

void RatingSession::abandonner() {
    m_questions.abandonner();
    m_navigator.close(m_description.ecranQuestions);
    m_navigator.show(Ecran::Choix);
}

// S means STOP here, whereas estSuite takes it as "Suite" on the pages that use it.
void RatingSession::questionnaireCharacter(char32_t typed) {
    if (typed == U'R' || typed == U'r')
        retour();
    else if (typed == U'S' || typed == U's')
        abandonner();
}

std::unique_ptr<ItemFileEditor> RatingSession::ouvrirEditeur() {
    // Workstation mode is tested first, so the operator code is not asked for there.
    if (m_station.PosteReseau || !accesOperateur(m_station))
        return nullptr;
    // The callback holds this session's pointer: the editor must not save after the session is
    // gone.
    return std::make_unique<ItemFileEditor>(m_description.fichier(m_station).chemin, [this] { recharger(); });
}

std::string RatingSession::texteResultat() const {
    return m_description.texteResultat(m_station, m_description.fichier(m_station).chemin);
}

std::string RatingSession::conseilDocumentation() const {
    return oribel::conseilDocumentation(m_station.SourceDocumentaire);
}

bool RatingSession::tousResultatsImprimes() const {
    return m_station.passation.ModeImpression == 0;
}

// While re-reading, the early return skips the finished mark and the printing question. Otherwise
// the question is asked only when ModeImpression is 0, and NonImprime is set only by an answer
// other than Yes; in another mode neither printing nor that mark happens here.
void RatingSession::finModule() {
    Passation& p = m_station.passation;
    if (p.EnRelecture) {
        suiteRelecture();
        return;
    }
    p.ModuleTermine = true;
    m_navigator.moduleTermine(m_description.module.boite());
    if (p.ModeImpression == 0) {
        const DialogAnswer imprimer = m_station.dialogs().message(std::string(m_description.questionImpression),
                                                                  std::string(m_description.titreImpression),
                                                                  MessageIcon::Question, MessageButtons::YesNo);
        if (imprimer == DialogAnswer::Yes)
            m_description.module.imprimer(m_station, m_progress);
        else
            p.NonImprime = true;
    }
    // Puts the walk back at item 1 for a next visit; the answers are already in the passation.
    m_questions.abandonner();
    for (std::string_view ecran : {m_description.module.premierEcranResultat(), m_description.ecranQuestions})
        m_navigator.close(ecran);
    m_navigator.show(Ecran::Choix);
}

// Only the result screen is closed, then relectureSuivante receives this module's code and the two
// that follow it, in order.
void RatingSession::suiteRelecture() {
    m_navigator.close(m_description.module.premierEcranResultat());
    const auto& [premier, second] = m_description.suiteRelecture;
    relectureSuivante(m_station, m_navigator, m_description.module.code(), {premier, second});
}

bool RatingSession::estSuite(char32_t typed) {
    return typed == U'\r' || typed == U' ' || typed == U'S' || typed == U's';
}

} // namespace oribel
