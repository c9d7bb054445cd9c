/*
 * Holds the eight places of work and the question pairs of the ELA as constant tables. Callers get
 * references into these tables and copy nothing. Questions name places by number from 1, while the
 * tables are indexed from 0, and the lookup by number makes that shift.
 */
#include "values/ElaBank.h"

#include <algorithm>

namespace oribel {

namespace {

// Position is meaning: entry i is place i + 1, the number used in the question pairs and in the
// counts, so reordering entries would change what a score refers to. The last label of each entry
// is filled with dots to 23 characters, which lines up the colons in the report.
const PairItems Places = {{
    {"DANS UN BUREAU",
     "Bureau",
     {255, 0, 0},
     "Dans un bureau : aimer le travail à effectuer dans un bureau.",
     "   Bureau.............:"},
    {"SUR UN CHANTIER",
     "Chantier",
     {0, 255, 0},
     "Sur un chantier : construction de maisons, de routes, de barrages etc.",
     "   Chantier...........:"},
    {"A L'ATELIER",
     "Atelier",
     {0, 0, 255},
     "Dans un atelier : fabriquer des objets, travailler en équipe sur des machines.",
     "   Atelier............:"},
    {"DANS UNE COLLECTIVITE",
     "Collectivité",
     {0, 0, 0},
     "Dans une collectivité : cantines, hôpitaux, maisons de retraite, où il y a beaucoup de personnes.",
     "   Collectivité.......:"},
    {"DANS UN MAGASIN",
     "Magasin",
     {128, 64, 0},
     "Dans un magasin : lieux fermés, on doit souvent rester debout de longues heures.",
     "   Magasin............:"},
    {"EN PLEIN AIR",
     "Plein air",
     {255, 0, 255},
     "En plein air : chantiers, campagne, forêts, lieux parfois isolés, soleil, pluie, vent...",
     "   Plein air..........:"},
    {"DANS UN LABORATOIRE",
     "Laboratoire",
     {128, 0, 128},
     "Dans un laboratoire : au milieu d'un matériel parfois fragile, espace réduit.",
     "   Laboratoire........:"},
    {"DANS UN VEHICULE",
     "Véhicule",
     {255, 128, 0},
     "Dans un véhicule : cabine étroite, isolement, vibrations, bruit, circulation importante...",
     "   Véhicule...........:"},
}};

// Works on a copy, because the EVP uses TablePaires unchanged. Index 0 is question 1.
constexpr QuestionsPaires questionsEla() {
    QuestionsPaires questions = TablePaires;
    questions[0] = {1, 2};
    return questions;
}

constexpr QuestionsPaires Questions = questionsEla();

} // namespace

// A number out of range is brought to the nearest end instead of reading outside the table: 0
// gives place 1 and 9 gives place 8.
const PairItem& ElaBank::place(int p) {
    return Places[static_cast<std::size_t>(std::clamp(p, 1, PairItemCount) - 1)];
}

const PairItems& ElaBank::places() {
    return Places;
}

const QuestionsPaires& ElaBank::questions() {
    return Questions;
}

} // namespace oribel
