// What the re-reading window ORIBEL_Relec does with a click, a key or a pointer movement: the saves of
// DossierResultats on the left, the ones chosen for output on the right, and the three ways out (on
// screen, printed, text files). The view shows the state held here and closes when fermee() says so.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace oribel {

class Navigator;
class PrintProgress;
class Station;

// Where the pointer is, for the help bubble.
enum class ZoneRelecture { Fond, ImpressionSimplifiee, ImpressionComplete, EditionTexte, Police };

class RereadingController {
public:
    RereadingController(Station& station, Navigator& navigator, PrintProgress& progress);

    std::string titreFenetre() const;
    const std::vector<std::string>& sauvegardes() const { return m_sauvegardes; }
    const std::vector<std::string>& aSortir() const { return m_aSortir; }
    // The small line naming the last-passation file; empty when there is none.
    std::string ligneDernier() const;
    // The printer font size among 8..12; nullopt when Oribel.Ini holds another one.
    std::optional<int> policeChoisie() const;
    static constexpr int PolicesProposees[] = {8, 9, 10, 11, 12};

    bool caseVisible() const { return m_caseVisible; }
    bool caseCochee() const { return m_supprimerApresSortie; }
    const std::string& texteCase() const { return m_texteCase; }

    // The help bubble: empty when hidden.
    const std::string& bulle() const { return m_bulle; }
    void survol(ZoneRelecture zone);

    // Double click on a saved name: it joins the output list once.
    void doubleClicSauvegarde(std::size_t index);
    // Click on a name of the output list: it leaves the list.
    void clicASortir(std::size_t index);
    void cocherSuppression(bool coche);
    void choisirPolice(int taille);

    // "Edition écran" on the first selected saved name (lowest position), if any.
    void editionEcran(std::optional<std::size_t> premierSelectionne);
    void impressionComplete();
    void impressionSimplifiee();
    void editionTexte();
    void retour();
    // A character typed anywhere in the window; every character is consumed.
    void character(char32_t typed, std::optional<std::size_t> premierSelectionne);
    // The window lost the focus to something else than its own boxes: it closes, the home screen stays.
    void perteFocus();

    bool fermee() const { return m_fermee; }

private:
    bool imprimanteDisponible();
    void imprimer();
    void fermerEtRevenir();

    Station& m_station;
    Navigator& m_navigator;
    PrintProgress& m_progress;
    std::vector<std::string> m_sauvegardes;
    std::vector<std::string> m_aSortir;
    std::string m_dernier;
    bool m_caseVisible = false;
    bool m_supprimerApresSortie = false;
    bool m_caseDejaCochee = false;
    std::string m_texteCase;
    std::string m_bulle;
    bool m_fermee = false;
};

} // namespace oribel
