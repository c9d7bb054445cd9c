/*
 * Supplies what is particular to the EAR in the rating visit that RatingSession runs.
 * DescriptionEAR carries the texts and three functions, which RatingSession calls with the station
 * to find the item file, present the module and build the result. EarSession itself only reads
 * m_file, which the base fills when the visit starts or the file is reloaded, so its activity and
 * advice depend on that reading having been done.
 */
#include "activities/EarSession.h"

#include "activities/ActivityResults.h"
#include "activities/EarModule.h"
#include "station/Passation.h"
#include "station/Station.h"

namespace oribel {

namespace {

constexpr double ActivityPoints = 16;

// Autodoc.txt or kiosque.txt, by the documentation source.
FichierNotation fichierActivites(const Station& station) {
    // The path and the displayed name must follow the same test on the source. The name in the
    // second place serves only the message shown when the file cannot be used.
    return {station.fichierStation(nomFichierActivites(station.SourceDocumentaire)),
            station.SourceDocumentaire == 0 ? "AUTODOC.TXT" : "kiosque.TXT"};
}

std::vector<std::string> presentationEAR(const Station& station) {
    std::string documentation = "L'ordinateur vous imprimera toutes vos réponses classées par ordre d'intérêts.";
    // Sources 0 and 1 alone add the sentences about the shelves; another source still reads
    // kiosque.txt but presents only the printing.
    if (station.SourceDocumentaire == 0 || station.SourceDocumentaire == 1)
        documentation += " Il vous indiquera les casiers de la documentation à consulter correspondant à vos intérêts."
                         " Vous pourrez alors consulter les brochures qui vous permettront de découvrir"
                         " des métiers, de vérifier si vous avez les aptitudes, de vous informer sur les"
                         " études à entreprendre, etc.";
    return {
        "Ce module est un questionnaire d'intérêts.",
        "On va vous demander ce que vous pensez de certaines activités."
        " Vous pourrez dire si  elles vous paraissent très intéressantes, intéressantes,"
        " indifférentes, peu intéressantes, ou très peu intéressantes.",
        documentation,
        "Lors de la rencontre avec " + station.Interlocuteur + " vous" +
            " pourrez discuter de vos INTERETS et voir si certains métiers peuvent y" + " répondre plus que d'autres.",
    };
}

// Works from the stored answer line and a new reading of the file, not from the session's m_file,
// so a result can be shown without a walk through the questions.
std::string resultatEAR(const Station& station, const std::filesystem::path& chemin) {
    return texteResultatEAR(chargerActivites(chemin), notesDepuisLigne(station.passation.ReponsesEAR),
                            station.SourceDocumentaire);
}

} // namespace

// The order of the cases matters: RatingSession::cases gives them 4, 3, 2, 1 and 0 by position, so
// "Très intéressant" must stay first.
const RatingDescription DescriptionEAR{
    .module = EarModule,
    .ecranQuestions = "Oribel_Ear",
    .titrePresentation = "Exploration Activité Recherchée (EAR)",
    .titreQuestions = "E.A.R. Exploration des Activités Recherchées",
    .apresRetour = "/",
    .cases = {"Très intéressant", "Intéressant", "Sans plus", "Peu intéressant", "Pas du tout intéressant"},
    .reponses = &Passation::ReponsesEAR,
    .ecritDernierePassation = true,
    .titreResultat = "Voici les résultats de votre exploration des activités",
    .defilement = "Si vous le désirez, faites défiler le texte dans la fenêtre en cliquant sur la petite flèche "
                  "haute ou basse de la droite du cadre",
    .avisImpression = "Tous les résultats s'imprimeront",
    .questionImpression = "Vos résultats vont s'imprimer\r\n"
                          "Vérifiez l'imprimante et cliquez sur OUI\r\n"
                          "Si vous n'avez pas d'imprimante connectée ou si vous ne souhaitez pas imprimer maintenant, "
                          "cliquez sur NON",
    .titreImpression = "Impression Oribel EAR ",
    // After the EAR of a save: the EAR5, then the ELA.
    .suiteRelecture = {"EAR5", "ELA"},
    .fichier = fichierActivites,
    .textesPresentation = presentationEAR,
    .texteResultat = resultatEAR,
};

// questionCourante counts from 1, as activite expects, so no shift is needed here.
std::string EarSession::texteActivite() const {
    return activite(m_file, questionCourante()).texte;
}

std::string EarSession::conseilActivite() const {
    return activite(m_file, questionCourante()).conseil;
}

double EarSession::taillePoliceActivite() const {
    return ActivityPoints * m_station.ratios.y;
}

} // namespace oribel
