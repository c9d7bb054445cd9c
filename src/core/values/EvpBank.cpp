/*
 * Holds the EVP's eight work values as a constant table and hands out references into it. Values
 * are numbered from 1 in questions, counts and rankings, and the lookup by number converts to the
 * table's index from 0.
 */
#include "values/EvpBank.h"

#include <algorithm>

namespace oribel {

namespace {

// The order fixes the numbering: entry i is value i + 1, so moving an entry would attach existing
// scores to another value. The report labels differ in length; the report aligns the counts with a
// tab.
const PairItems Values = {{
    {"L'ARGENT",
     "Argent",
     {255, 0, 0},
     "ARGENT : rechercher les satisfactions procurées par l'argent, en gagner le plus possible.",
     "     Argent"},
    {"LA SECURITE", "Sécurité", {0, 255, 0}, "SECURITE : tendance à rechercher un emploi stable.", "     Sécurité "},
    {"L'INDEPENDANCE",
     "Indépendance",
     {0, 0, 255},
     "INDEPENDANCE : désirer être son propre chef, être autonome.",
     "     Indépendance "},
    {"L'ALTRUISME",
     "Altruisme",
     {0, 0, 0},
     "ALTRUISME : privilégier l'aide aux autres (enfants, personnes agées...)",
     "     Altruisme "},
    {"L'AUTORITE",
     "Autorité",
     {128, 64, 0},
     "AUTORITE : commander, vouloir imposer sa volonté aux autres, être le Chef.",
     "     Autorité "},
    {"LA CREATION",
     "Création",
     {255, 0, 255},
     "CREATION : exprimer sa sensibilité et son imagination.",
     "     Création "},
    {"LE PRESTIGE",
     "Prestige",
     {255, 255, 0},
     "PRESTIGE : rechercher l'admiration des autres, vouloit être le meilleur.",
     "     Prestige"},
    {"LA SATISFACTION INTELLECTUELLE",
     "Satisfaction intellectuelle",
     {255, 128, 0},
     "SATISFACTION INTELLECTUELLE : chercher la satisfaction dans l'acquis de connaissances.",
     "     Satisfaction intellectuelle"},
}};

} // namespace

// Numbers outside 1..8 are clamped, so 0 gives "L'ARGENT" and 9 gives "LA SATISFACTION
// INTELLECTUELLE".
const PairItem& EvpBank::value(int v) {
    return Values[static_cast<std::size_t>(std::clamp(v, 1, PairItemCount) - 1)];
}

const PairItems& EvpBank::values() {
    return Values;
}

} // namespace oribel
