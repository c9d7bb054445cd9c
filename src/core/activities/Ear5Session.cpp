/*
 * Gives the shared rating session all that is particular to the EAR5: its texts, the passation
 * line that holds the answers, and the functions for its file, presentation and result. For the
 * result, notesEAR5 turns the answer line into ratings within the limit set by the trades file,
 * and texteResultatEAR5 turns the ratings into grouped text. The session class itself adds only
 * the text of the current trade.
 */
#include "activities/Ear5Session.h"

#include "activities/ActivityResults.h"
#include "activities/Ear5Module.h"
#include "station/Passation.h"
#include "station/Station.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

FichierNotation fichierMetiers(const Station& station) {
    return {station.fichierStation(NomFichierMetiers), "METIERS.TXT"};
}

// One string for each paragraph. Neighbouring literals without a comma are joined by the compiler,
// so a comma lost between two paragraphs would merge them without an error. The number 58 is plain
// text, not counted from the file: a trades file of another length needs this sentence changed
// too.
std::vector<std::string> presentationEAR5(const Station& station) {
    return {
        "Ce module est un questionnaire sur les métiers.",
        "On va vous demander ce que vous pensez de 58 activités."
        " Vous pourrez dire si  elles vous paraissent très intéressantes, intéressantes,"
        " indifférentes, peu intéressantes, ou très peu intéressantes pour vous.",
        "L'ordinateur vous imprimera vos réponses classées "
        " et vous indiquera les diplômes qui y préparent."
        " Vous pourrez alors consulter les brochures ou les fiches métiers publiées par L'ONISEP que vous trouverez "
        "dans la documentation du CIO ou du CDI de votre établissement ou sur Internet."
        " Cela vous permettra de mieux connaître ces métiers, de vérifier si vous avez les qualités nécessaires, de "
        "vous informer sur les"
        " études à entreprendre, les établissemnts de formation, etc.",
        "Lors de la rencontre avec " + station.Interlocuteur + " vous" +
            " pourrez discuter de vos choix et voir si les formations qui y conduisent " + " vous sont accessibles.",
    };
}

// The diplomas stand under the trades except in the Belgian edition.
std::string resultatEAR5(const Station& station, const std::filesystem::path& chemin) {
    // Loaded once and used for both the ratings and the names, so the two cannot come from
    // different contents of the file.
    const FichierMetiers file = chargerMetiers(chemin);
    return texteResultatEAR5(file, notesEAR5(file, station.passation.ReponsesEAR5), station.EditionBelgique);
}

} // namespace

// The limit is the number of trades the file declares, not the number of items it holds. Should it
// hold fewer, metier() answers the extra ranks with an empty trade.
std::vector<int> notesEAR5(const FichierMetiers& file, std::string_view reponses) {
    // Without a usable trades file no trade is declared: a save re-read there lists no nameless trade.
    return notesDepuisLigne(reponses, file.declared);
}

// The members must be named in the order RatingDescription declares them, or the compiler refuses
// the initialiser. `reponses` is a pointer to member, so the shared code can reach the EAR5
// answers in whichever passation it is given. The last three entries are plain functions: what
// they need comes through their arguments, not from a session.
const RatingDescription DescriptionEAR5{
    .module = Ear5Module,
    .ecranQuestions = "oribel_Ear5",
    .titrePresentation = "Exploration Activité Recherchée (EAR5)",
    .titreQuestions = "E.A.R 5. Exploration des Activités Recherchées",
    .apresRetour = " /",
    .cases = {"Très intéressante", "Intéressante", "Sans plus", "Peu intéressante", "Pas intéressante"},
    .reponses = &Passation::ReponsesEAR5,
    // The junior series reaches its last-passation file at the end of the visit.
    .ecritDernierePassation = false,
    .titreResultat = "Voici les résultats de votre exploration des métiers",
    .defilement = "Si vous le désirez, faites défiler le texte dans la fenêtre.\nen cliquant sur la petite flèche "
                  "haute ou basse de la droite du cadre",
    .avisImpression = "Tous vos résultats s'imprimeront",
    .questionImpression = "Vos résultats vont s'impimer\r\n"
                          "Vérifiez l'imprimante\r\n"
                          "et cliquez sur OUI\r\n"
                          "Si vous n'avez pas d'imprimante connectée,\r\n"
                          "cliquez sur NON\"",
    .titreImpression = "Impression Rezuzov 6-5",
    // After the EAR5 of a save: the EAR, then the ELA.
    .suiteRelecture = {"EAR", "ELA"},
    .fichier = fichierMetiers,
    .textesPresentation = presentationEAR5,
    .texteResultat = resultatEAR5,
};

// metier() counts from 1, and so must the current question. For a rank outside the file it gives
// an empty trade, and the text is then the line break alone.
std::string Ear5Session::texteMetier() const {
    return CrLf + metier(m_file, questionCourante()).nom;
}

} // namespace oribel
