/*
 * Drives the re-reading window as state that the view polls: two name lists, a help bubble, a
 * checkbox with its caption and a closed flag. The constructor resets the shared Passation and
 * takes one listing of the saves; user actions then move names to the output list and choose an
 * output. Screen display goes through ChargerPourAffichage, while printing and text files go
 * through ProduireSorties, one call per chosen name. Settings travel to those functions through
 * station.passation and the station's own fields, so they must be set before the call.
 */
#include "station/RereadingController.h"

#include "station/Dialogs.h"
#include "station/Navigator.h"
#include "station/PrinterService.h"
#include "station/Rereading.h"
#include "station/SaveFile.h"
#include "station/Station.h"
#include "storage/TextFormat.h"

#include <algorithm>

namespace oribel {

namespace {

constexpr const char* CaseVideAuDepart = "Vide = maintien des noms après impression ou édition en fichier texte";
constexpr const char* CaseCochee = "Les passations seront supprmées après impression ou édition en fichier texte";
// Shown instead of CaseVideAuDepart once the box has been ticked and cleared again; the two differ
// only by a space before the equals sign.
constexpr const char* CaseVideEnsuite = "Vide= maintien des noms après impression ou édition en fichier texte";

} // namespace

RereadingController::RereadingController(Station& station, Navigator& navigator, PrintProgress& progress)
    : m_station(station), m_navigator(navigator), m_progress(progress), m_texteCase(CaseVideAuDepart) {
    Passation& p = station.passation;
    p.SerieJunior = false;
    // impressionComplete relies on this value and does not set it; only impressionSimplifiee turns
    // it off.
    station.EditionComplete = true;
    p.EnRelecture = false;
    p.ChargeeDepuisSauvegarde = false;
    p.ModulesARelire.clear();
    // The names are a snapshot, not refreshed while the window lives. A save gone since then is
    // met when it is loaded, as SaveReadStatus::Missing. A folder that cannot be listed gives an
    // empty list.
    ListeSauvegardes liste = listerSauvegardes(station.cheminDossier(station.DossierResultats), station.directory());
    m_sauvegardes = std::move(liste.noms);
    m_dernier = std::move(liste.dernier);
}

std::string RereadingController::titreFenetre() const {
    return "Impression de ORIBEL se trouvant dans le répertoire " + m_station.DossierResultats;
}

std::string RereadingController::ligneDernier() const {
    return m_dernier.empty() ? std::string() : "Le dernier ORIBEL passé se nomme " + m_dernier;
}

std::optional<int> RereadingController::policeChoisie() const {
    const int taille = m_station.PoliceTaille;
    if (std::find(std::begin(PolicesProposees), std::end(PolicesProposees), taille) == std::end(PolicesProposees))
        return std::nullopt;
    return taille;
}

void RereadingController::survol(ZoneRelecture zone) {
    switch (zone) {
    case ZoneRelecture::Fond:
        m_bulle.clear();
        break;
    case ZoneRelecture::ImpressionSimplifiee:
        m_bulle = "Ne concerne que le module EPP. Il faut le pré-imprimé pour accompagner les résultats. Les autres "
                  "modules seront imprimé normalement.";
        break;
    case ZoneRelecture::ImpressionComplete:
        m_bulle = std::string(CrLf) + "Edition complète du module EPP et des autres modules.";
        break;
    case ZoneRelecture::EditionTexte:
        m_bulle = "Les données sortiront en format texte et seront lisibles avec un éditeur de texte.";
        break;
    case ZoneRelecture::Police:
        m_bulle = " La taille par défaut est 9. En augmentant la taille, le nombre de pages éditées peut sensiblement "
                  "augmenter.";
        break;
    }
}

void RereadingController::doubleClicSauvegarde(std::size_t index) {
    if (index >= m_sauvegardes.size())
        return;
    // A name already chosen is ignored, so one save is not output twice in a run. The deletion box
    // appears with the first name added, and emptying the list later does not hide it.
    const std::string& name = m_sauvegardes[index];
    if (std::find(m_aSortir.begin(), m_aSortir.end(), name) != m_aSortir.end())
        return;
    m_caseVisible = true;
    m_aSortir.push_back(name);
}

void RereadingController::clicASortir(std::size_t index) {
    if (index < m_aSortir.size())
        m_aSortir.erase(m_aSortir.begin() + static_cast<std::ptrdiff_t>(index));
}

void RereadingController::cocherSuppression(bool coche) {
    m_supprimerApresSortie = coche;
    if (coche) {
        m_texteCase = CaseCochee;
        m_caseDejaCochee = true;
    } else {
        // m_caseDejaCochee is never reset: clearing a box that was never ticked keeps the starting
        // caption, while tick then clear gives CaseVideEnsuite.
        m_texteCase = m_caseDejaCochee ? CaseVideEnsuite : CaseVideAuDepart;
    }
}

void RereadingController::choisirPolice(int taille) {
    // A size outside 8 to 12 is dropped before anything is stored, so neither the station nor its
    // configuration changes.
    if (std::find(std::begin(PolicesProposees), std::end(PolicesProposees), taille) == std::end(PolicesProposees))
        return;
    m_station.PoliceTaille = taille;
    m_station.EcrireConfiguration();
}

void RereadingController::editionEcran(std::optional<std::size_t> premierSelectionne) {
    if (!premierSelectionne || *premierSelectionne >= m_sauvegardes.size())
        return;
    const std::string name = m_sauvegardes[*premierSelectionne];
    Passation& p = m_station.passation;
    p.FichierSauvegarde = name;
    p.EnRelecture = true;
    p.ImpressionDifferee = true;
    p.ModeImpression = 1;
    m_caseVisible = false;
    // Set whatever the outcome: when the save is refused, ChargerPourAffichage tells the user and
    // reloads the home screen itself, so its result is not needed here.
    m_fermee = true;
    ChargerPourAffichage(m_station, m_navigator, name);
}

bool RereadingController::imprimanteDisponible() {
    // The check comes first, so that available() answers for the printer as it is now. On false
    // the window stays open and the lists are kept.
    m_station.VerifierImprimante();
    if (m_station.printer().available())
        return true;
    m_station.dialogs().message("Vous n'avez pas d'imprimante connectée", "ORIBEL", MessageIcon::Warning,
                                MessageButtons::Ok);
    return false;
}

void RereadingController::impressionComplete() {
    if (imprimanteDisponible())
        imprimer();
}

void RereadingController::impressionSimplifiee() {
    if (!imprimanteDisponible())
        return;
    // Changed only after the printer check, so a refused attempt leaves the complete edition in
    // force for the next one.
    m_station.EditionComplete = false;
    imprimer();
}

void RereadingController::imprimer() {
    Passation& p = m_station.passation;
    p.EnRelecture = false;
    // ProduireSorties picks printer or text file from this flag, and editionTexte leaves it true.
    p.EditionTexte = false;
    p.FichierSauvegarde.clear();
    // Looping over a copy keeps the iteration valid even if m_aSortir changes during the run. An
    // empty list prints nothing, yet the window still closes.
    const std::vector<std::string> noms = m_aSortir;
    for (const std::string& name : noms) {
        p.FichierSauvegarde = name;
        ProduireSorties(m_station, m_progress, name, m_supprimerApresSortie);
    }
    fermerEtRevenir();
}

void RereadingController::editionTexte() {
    Passation& p = m_station.passation;
    m_bulle.clear();
    // available() is not consulted afterwards: text files are produced even without a printer.
    if (!p.ImpressionDifferee)
        m_station.VerifierImprimante();
    p.EnRelecture = false;
    p.FichierSauvegarde.clear();
    if (m_aSortir.empty()) {
        m_station.dialogs().message("Liste vide, aucun nom dans la colonne de droite.", "ORIBEL", MessageIcon::None,
                                    MessageButtons::Ok);
        // Unlike imprimer, an empty list leaves the window open so that names can still be chosen.
        return;
    }
    // Only the files really written are announced, under the name they have on disk.
    int ecrits = 0;
    std::string dernier;
    const std::vector<std::string> noms = m_aSortir;
    for (const std::string& name : noms) {
        p.FichierSauvegarde = name;
        p.EditionTexte = true;
        p.NomPrenom = name;
        const Sortie sortie = ProduireSorties(m_station, m_progress, name, m_supprimerApresSortie);
        // A failed name does not stop the others. With three names of which the second fails,
        // ecrits ends at 2 and dernier names the third one's file, in capitals.
        if (sortie.status == SortieStatus::Produite) {
            ++ecrits;
            dernier = m_station.DossierResultats + sortie.fichierTexte.filename().string();
        }
    }
    // With ecrits at 0 nothing is announced, and the window closes all the same.
    if (ecrits == 1)
        m_station.dialogs().message("Vous trouverez le fichier dans " + dernier, "Edition en fichier texte",
                                    MessageIcon::Information, MessageButtons::Ok);
    else if (ecrits > 1)
        m_station.dialogs().message("Vous trouverez les  " + std::to_string(ecrits) +
                                        " fichiers dont le dernier se trouve dans " + dernier,
                                    "Edition en fichier texte", MessageIcon::Information, MessageButtons::Ok);
    fermerEtRevenir();
}

void RereadingController::retour() {
    fermerEtRevenir();
}

// Letters work in either case and U+001B is Escape. Simplified printing and text files have no
// key.
void RereadingController::character(char32_t typed, std::optional<std::size_t> premierSelectionne) {
    switch (typed) {
    case U'E':
    case U'e':
        editionEcran(premierSelectionne);
        break;
    case U'I':
    case U'i':
        impressionComplete();
        break;
    case U'A':
    case U'a':
    case U'\x1B':
        retour();
        break;
    default:
        break;
    }
}

void RereadingController::perteFocus() {
    // No reloadHome here, unlike fermerEtRevenir: only the window goes.
    m_fermee = true;
}

void RereadingController::fermerEtRevenir() {
    // Set before navigating, so fermee() is already true while the home screen reloads.
    m_fermee = true;
    m_navigator.reloadHome();
}

} // namespace oribel
