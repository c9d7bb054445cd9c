/*
 * Drives the statistics screens as a small state machine: the view's clicks call methods that set
 * m_ecran, and the view shows the screen it names. One path builds the norms on Stat4 and returns
 * to the menu. The other remembers a mode, then a sex, then a level, and the level choice runs the
 * count for all three and shows its message. The last table and the last count stay in members for
 * the view to draw. The free functions turn norm counts into display blocks and load the activity
 * texts.
 */
#include "statistics/StatisticsController.h"

#include "activities/ItemFile.h"
#include "station/Dialogs.h"
#include "station/Navigator.h"
#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/RecordSpool.h"
#include "storage/TextFormat.h"

#include <system_error>

namespace oribel {

namespace {

// Past this size (about 100,000 records) reading the file shows its progress.
constexpr std::uintmax_t TailleLectureLongue = 10'000'000;
constexpr int EffectifSuffisant = 100;

} // namespace

std::vector<LigneEtalonnage> tableauEtalonnage(const ComptesEtalonnage& comptes, bool belgique) {
    // The blocks are those of Etalon.par, read back from its lines so that the screen shows what was written.
    const std::vector<std::string> lignes = lignesEtalon(comptes, belgique, "");
    std::vector<LigneEtalonnage> blocs;
    // Declared outside the loop because it carries over: a population without pupils shows the
    // limits left by the one before it, so the populations must also be gone through in their
    // order.
    LimitesTexte limites;
    for (std::size_t i = 0; i < NombrePopulations; ++i) {
        const ComptesPopulation& compte = comptes.populations[i];
        LigneEtalonnage bloc;
        bloc.cle = std::string(Populations[i].cle);
        bloc.eleves = compte.elevesEPP;
        bloc.effectifFaible = compte.elevesEPP < EffectifSuffisant;
        bloc.limitesReprises = compte.elevesEPP == 0;
        calculerLimites(compte, limites);
        for (const auto& categorie : limites) {
            // An empty limit is shown as a dash so that the others keep their place in the line,
            // as in "12 - 18 21".
            std::string texte;
            for (const std::string& limite : categorie)
                texte += (texte.empty() ? "" : " ") + (limite.empty() ? std::string("-") : trimBlanks(limite));
            bloc.texte.push_back(texte);
        }
        blocs.push_back(std::move(bloc));
    }
    for (std::size_t i = 0; i < NombrePopulations; ++i) {
        const ComptesPopulation& compte = comptes.populations[i];
        LigneEtalonnage bloc;
        bloc.cle = std::string(Populations[i].cle) + "VALEUR";
        // The value blocks have a pupil count of their own, separate from elevesEPP.
        // limitesReprises stays false for them, so observationEtalonnage never speaks of limits
        // there.
        bloc.eleves = compte.elevesValeurs;
        bloc.effectifFaible = compte.elevesValeurs < EffectifSuffisant;
        for (int points : pointsValeurs(compte))
            bloc.texte.push_back(std::to_string(points));
        blocs.push_back(std::move(bloc));
    }
    // The description is the key line's, after the count.
    for (LigneEtalonnage& bloc : blocs)
        for (const std::string& ligne : lignes)
            if (ligne.starts_with(bloc.cle + ", ")) {
                // The ", " in the test keeps GAR43 from matching the line of GAR43VALEUR. From
                // "GAR43, 120 garçons, élèves de collège" this takes "120 garçons, élèves de
                // collège", and the part up to the first blank is then dropped.
                std::string reste = ligne.substr(bloc.cle.size() + 2);
                const std::size_t blanc = reste.find(' ');
                bloc.description = blanc == std::string::npos ? reste : reste.substr(blanc + 1);
                break;
            }
    return blocs;
}

std::string observationEtalonnage(const LigneEtalonnage& bloc) {
    // The order of the tests matters: a block without pupils also has effectifFaible set, so the
    // two zero cases must be answered before the low count.
    if (bloc.limitesReprises)
        return "aucun élève : limites de la population précédente";
    if (bloc.eleves == 0)
        return "aucun élève";
    return bloc.effectifFaible ? "effectif faible" : "";
}

std::vector<std::string> textesActivites(const Station& station) {
    std::vector<std::string> textes;
    if (station.SourceDocumentaire == 0 || station.SourceDocumentaire == 1)
        for (const ItemActivite& item :
             chargerActivites(station.fichierStation(nomFichierActivites(station.SourceDocumentaire))).items)
            textes.push_back(item.texte);
    return textes;
}

// The activity texts are read once, here, and kept for every ranking; a later change of source in
// the station is not seen by an existing controller.
StatisticsController::StatisticsController(Station& station, Navigator& navigator)
    : m_station(station), m_navigator(navigator), m_activites(textesActivites(station)) {}

std::string StatisticsController::titreEcran() const {
    switch (m_ecran) {
    case EcranStatistique::Stat4:
        return "Fabrication Etalonnage";
    case EcranStatistique::Stat2:
    case EcranStatistique::Stat3:
        return "Comptage des taux de satisfaction";
    default:
        return "Calculs statistiques ";
    }
}

std::string StatisticsController::texteFabrication() {
    return "Ce programme a fabriqué six étalonnages pour le module Exploration Personnalité Professionnelle (EPP) et "
           "vous donne le classement des valeurs pour les six populations de référence." +
           std::string(CrLf) +
           "Vous pourrez éditer ces étalonnages en ouvrant le fichier ETALON.PAR avec WORDPAD (ou similaire) dans le "
           "répertoire courant " +
           CrLf + CrLf +
           "Si vos effectifs sont suffisants, vous pouvez remplacer le fichier ORIBEL.ETL qui est utiilisé par le "
           "logiciel ORIBEL pour étalonner les résultats par celui qui vient d'être crée." +
           CrLf + CrLf +
           "(après avoir supprimé ou renommé le fichier Oribel.etl d'origine, vous renommez Etalon.par en Oribel.etl)";
}

// The position of a label is the box number given to choisirNiveau, so both lists must keep the
// order of its Niveaux table.
std::vector<std::string> StatisticsController::libellesNiveaux() const {
    if (m_station.EditionBelgique)
        return {"Elèves de 3G", "Elèves de Quatrième", "Elèves de Cinqième et Sixième", "Non Scolaires",
                "Ensemble de la population"};
    return {"Elèves de 3ème", "Elèves de Seconde", "Elèves de Première et Terminale", "Non Scolaires",
            "Ensemble de la population"};
}

std::vector<std::filesystem::path> StatisticsController::fichiersStatistiques() const {
    return fichiersSerie(m_station.cheminDossier(m_station.DossierCommun), false);
}

bool StatisticsController::lectureLongue() const {
    return tailleSerie(fichiersStatistiques()) > TailleLectureLongue;
}

std::string StatisticsController::fichiersLus() const {
    const std::vector<std::filesystem::path> fichiers = fichiersStatistiques();
    // front() needs a non-empty list whose first file is the shared one. The rest are counted as
    // station files, so a list of three gives "et 2 fichier(s) de poste".
    std::string texte = "Résultats lus dans " + fichiers.front().string();
    if (fichiers.size() > 1)
        texte += " et " + std::to_string(fichiers.size() - 1) + " fichier(s) de poste";
    return texte;
}

void StatisticsController::signalerIllisible(LectureStatus lecture, const std::filesystem::path& fichier) {
    m_station.dialogs().message(echecLecture(lecture, fichier) + ".", "Statistique de Oribel", MessageIcon::Error,
                                MessageButtons::Ok);
}

void StatisticsController::fabriquerEtalonnage(const ProgressionLecture& progression) {
    m_total = 0;
    // The screen changes before the building starts and no outcome below changes it back, so Stat4
    // stays up after a failure too.
    m_ecran = EcranStatistique::Stat4;
    Dialogs& dialogs = m_station.dialogs();
    // Norms without the records left out replace the norms there only when the operator says so.
    const auto malgreDommages = [&dialogs](std::uint64_t endommages, const std::filesystem::path& fichier) {
        const std::string question = messageFichesIgnorees(endommages) + CrLf +
                                     "Les étalonnages ont été calculés sans elles." + CrLf + CrLf +
                                     "Remplacer quand même le fichier " + fichier.string() + " ?";
        return dialogs.message(question, "Statistique de Oribel", MessageIcon::Warning,
                               MessageButtons::YesNoDefaultNo) == DialogAnswer::Yes;
    };
    const Etalonnage etalonnage = construireEtalonnage(m_station, malgreDommages, progression);
    // Total and table are filled before the outcome is examined, so the screen has the figures of
    // this run even when the file was not replaced.
    m_total = etalonnage.comptes.totalEnregistrements;
    m_tableau = oribel::tableauEtalonnage(etalonnage.comptes, m_station.EditionBelgique);
    // The outcomes are tested one after the other and each ends the method, so a run closes with
    // at most one message. A refusal gets none, and the write failure is reported only once the
    // other reasons for not writing are ruled out.
    if (etalonnage.comptes.lecture != LectureStatus::Lue) {
        signalerIllisible(etalonnage.comptes.lecture, etalonnage.comptes.fichierEnDefaut);
        return;
    }
    if (etalonnage.precedentConserve) {
        dialogs.message(messageEtalonnageSansEleve(etalonnage.fichier), "Statistique de Oribel", MessageIcon::Warning,
                        MessageButtons::Ok);
        return;
    }
    if (etalonnage.refuseSurDommages)
        return; // the operator answered the question
    if (!etalonnage.ecrit) {
        dialogs.message("Impossible d'écrire le fichier " + etalonnage.fichier.string() +
                            " : l'étalonnage précédent est conservé.",
                        "Statistique de Oribel", MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    dialogs.message(messageFinEtalonnage(m_total), "Statistique de Oribel", MessageIcon::Information,
                    MessageButtons::Ok);
}

void StatisticsController::finFabrication() {
    const std::string envoi = messageEnvoiResultats(m_total, m_station.site.AdresseEnvoi);
    if (!envoi.empty())
        m_station.dialogs().message(envoi, "Etalonnage de Oribel", MessageIcon::Information, MessageButtons::Ok);
    m_ecran = EcranStatistique::Stats;
}

void StatisticsController::choisirMode(ModeStatistique mode) {
    m_mode = mode;
    m_ecran = EcranStatistique::Stat2;
}

void StatisticsController::fin() {
    // The state is set before reloadHome, so whatever runs inside that call already finds the
    // controller closed.
    m_ecran = EcranStatistique::Ferme;
    m_navigator.reloadHome();
}

void StatisticsController::choisirSexe(char sexe) {
    m_choix.sexe = sexe;
    m_ecran = EcranStatistique::Stat3;
}

void StatisticsController::finSexe() {
    m_ecran = EcranStatistique::Stats;
}

void StatisticsController::choisirNiveau(int boite, const ProgressionLecture& progression) {
    static constexpr char Niveaux[] = {'3', 'S', 'T', 'N', 0};
    // An unknown box is ignored, leaving the choice and the last count as they were. Otherwise the
    // box indexes the table: 2 gives 'T', and 4 gives 0, the whole population.
    if (boite < 0 || boite > 4)
        return;
    m_choix.niveau = Niveaux[boite];
    Message message;
    LectureStatus lecture;
    std::uint64_t endommages = 0;
    std::filesystem::path fichierEnDefaut;
    if (m_mode == ModeStatistique::Satisfaction) {
        // Dropping the other count leaves at most one of the two set, so the chart beside the
        // message cannot show a count of the other mode.
        m_classement.reset();
        m_satisfaction = compterSatisfaction(fichiersStatistiques(), m_choix, progression);
        lecture = m_satisfaction->lecture;
        endommages = m_satisfaction->endommages;
        fichierEnDefaut = m_satisfaction->fichierEnDefaut;
        message = messageSatisfaction(*m_satisfaction, m_choix);
    } else {
        m_satisfaction.reset();
        m_classement = compterActivites(fichiersStatistiques(), m_choix, progression);
        lecture = m_classement->lecture;
        endommages = m_classement->endommages;
        fichierEnDefaut = m_classement->fichierEnDefaut;
        message = messageClassement(*m_classement, m_choix, m_activites);
    }
    // The message has already been built, but without Lue its counts may be partial, so it is
    // discarded and the failure is reported instead.
    if (lecture != LectureStatus::Lue) {
        signalerIllisible(lecture, fichierEnDefaut);
        return;
    }
    if (endommages > 0)
        message.texte += std::string(CrLf) + CrLf + messageFichesIgnorees(endommages);
    // This note does not depend on the one for damaged records: both, one or neither may follow
    // the counts. m_ecran is left alone, so another level can be chosen at once for the same sex
    // and mode.
    if (const std::string attente = messageFichesEnAttente(m_station.directory()); !attente.empty())
        message.texte += std::string(CrLf) + CrLf + attente;
    m_station.dialogs().message(message.texte, message.titre, MessageIcon::None, MessageButtons::Ok);
}

void StatisticsController::finNiveau() {
    m_ecran = EcranStatistique::Stat2;
}

} // namespace oribel
