// The EPP5 item bank as program data. The texts are the pupil-facing French texts, kept letter for letter,
// blanks included.
#include "personality/Epp5Bank.h"

#include "storage/TextFormat.h"

#include <algorithm>

namespace oribel {
namespace {

// Shorthands for the kind column of the table below; the kind decides both the text that
// questionText() builds and the highest answer that validAnswer() accepts.
constexpr auto A = Epp5QuestionKind::Affirmation;
constexpr auto L = Epp5QuestionKind::ListeActions;

// question() finds a row by its position, number - 1, and never looks at the number field, so rows
// must stay in numeric order with the 24 statements before the 6 lists. Each item code is fed by
// four statements and one list, which caps a category at 4 x 2 + 4 = 12. Another row for a code
// would let its score pass MaxScore, and Epp5Scoring::rank() would then leave that category out.
constexpr std::array<Epp5Question, Epp5Bank::QuestionCount> Questions{{
    {1, A, 2, "Vous aimez savoir comment fonctionnent les appareils", {}},
    {2, A, 1, "Vous êtes adroit de vos mains", {}},
    {3, A, 3, "Vous aimeriez travailler dans un hôpital", {}},
    {4, A, 5, "Vous aimeriez vendre", {}},
    {5, A, 4, "Vous aimeriez vous occuper d'enfants", {}},
    {6, A, 2, "Vous aimeriez utiliser des appareils compliqués", {}},
    {7, A, 6, "Vous aimeriez taper des lettres à l'ordinateur", {}},
    {8, A, 5, "Vous aimeriez faire découvrir un produit à un client pour le lui faire acheter", {}},
    {9, A, 1, "Vous aimez travailler de vos mains", {}},
    {10, A, 4, "Vous aimez écouter les autres raconter leurs problèmes", {}},
    {11, A, 5, "Vous savez bien calculer quand vous achetez quelque chose", {}},
    {12, A, 6, "Vous avez de l'ordre, vous aimez bien présenter votre travail.", {}},
    {13, A, 3, "Vous aimeriez bien soigner des gens", {}},
    {14, A, 4, "Vous discutez facilement avec les gens que vous ne connaissez pas", {}},
    {15, A, 1, "Vous aimez utiliser des outils simples (pinces, marteaux, ciseaux...)", {}},
    {16, A, 3, "Vous aimeriez donner des soins à une personne agée", {}},
    {17, A, 2, "Vous savez faire des réparations sur les appareils de la maison", {}},
    {18, A, 6, "Vous aimeriez travailler dans un bureau", {}},
    {19, A, 3, "Vous aimeriez bien être conducteur d'ambulance", {}},
    {20, A, 4, "Vous aimeriez bien vous occuper d'enfants handicapés", {}},
    {21, A, 2, "Vous aimez bien démonter un objet pour essayer de savoir comment ça marche", {}},
    {22, A, 1, "Dans l'ensemble on dit de vous que vous êtes plutôt habile de vos mains", {}},
    {23, A, 6, "Vous aimeriez bien travailler dans une grande surface ", {}},
    {24, A, 5, "Vous aimeriez bien travailler dans la comptabilité", {}},
    {25, L, 2, "De ces 4 actions que l'on peut faire sur un appareil, combien vous plaisent?   ",
     "DEMONTER -  REPARER   -  NETTOYER   - MESURER          "},
    {26, L, 6, "De ces 4 actions que l'on peut faire dans un bureau, combien vous plaisent?    ",
     "ACCUEILLIR- TELEPHONER - TRIER (le courrier) - REPONDRE"},
    {27, L, 4, "De ces 4 actions que l'on peut faire avec une personne, combien vous plaisent? ",
     "AIDER    -   ECOUTER  -  SURVEILLER -  EDUQUER         "},
    {28, L, 3, "De ces 4 actions que l'on peut faire avec des gens, combien vous plaisent?     ",
     "SOIGNER  -  NOURRIR -  FAIRE LA TOILETTE - SECOURIR    "},
    {29, L, 1, "De ces 4 actions que l'on peut faire sur des objets, combien vous plaisent?    ",
     "VISSER   -  CLOUTER   -  COLLER    -  PEINDRE          "},
    {30, L, 5, "De ces 4 actions que l'on peut faire en magasin, combien vous plaisent?        ",
     "VENDRE   -  ENCAISSER  - RANGER     -  EXPLIQUER       "},
}};

// Rows are found by position, code - 1, so they must stay in code order. The padding inside the
// labels is layout: the result screen appends the two-digit score straight after chartLabel, and
// unequal lengths would put the scores out of line.
constexpr std::array<Epp5Category, Epp5Bank::CategoryCount> Categories{{
    {1,
     " Manuel                 ",
     {255, 0, 0},
     "MANUEL : personne habile qui aime les travaux demandant une certaine précision. L'utilisation d'outils et les "
     "travaux en atelier demandant le coup de main conviendront bien.",
     "  Manuel             "},
    {2,
     " Technique              ",
     {255, 255, 0},
     "TECHNIQUE : personne qui préfère le contact avec des machines ou des appareils. Capable de comprendre leur "
     "fonctionnement, de trouver les pannes et d'utiliser éventuellement des plans ou des schémas.",
     "  Technique          "},
    {3,
     " Soins corporels        ",
     {0, 255, 0},
     "SOINS : personne aimant donner des soins aux autres notamment aux personnes agées ou aux personnes malades. "
     "Une bonne résistance à la fatigue est nécessaire.",
     "  Soins corporels    "},
    {4,
     " Social-aide            ",
     {128, 64, 0},
     "SOCIAL-AIDE : personne appréciant le contact avec les enfants ou les personnes pour les aider dans leur vie "
     "quotidienne. Elles ont de la patience et du dévouement.",
     "  Social - Aide      "},
    {5,
     " Vente                  ",
     {0, 0, 255},
     "VENTE : personne qui n'a pas peur d'aller vers les autres pour vendre. Une bonne présentation, un sens du calcul "
     "mental, un caractère agréable sont nécessaires à ces professions.",
     "  Vente              "},
    {6,
     " Travail de bureau      ",
     {0, 0, 0},
     "TRAVAIL DE BUREAU: personne appréciant l'atmosphère des bureaux, le travail précis, le trie, le classement de "
     "dossiers, il est nécessaire, entre autre, d'avoir une orthographe correcte.",
     "  Travail de bureau  "},
}};

} // namespace

// The clamp keeps the index inside the table: 0 gives question 1 and 31 gives question 30. A
// caller that must tell a wrong number from a right one has to test the range itself, as
// validAnswer() does. The reference points into constant data and stays valid for the whole run.
const Epp5Question& Epp5Bank::question(int number) {
    return Questions[static_cast<std::size_t>(std::clamp(number, 1, QuestionCount) - 1)];
}

// The action line keeps its padding blanks here; the report trims its own copy of the actions
// instead of using this text.
std::string Epp5Bank::questionText(int number) {
    const Epp5Question& q = question(number);
    if (q.kind == Epp5QuestionKind::ListeActions)
        return std::string(q.text) + CrLf + std::string(q.actions);
    return std::string(q.text);
}

// The number is tested before kind() is called, because kind() clamps: without the test, question
// 31 would be judged as list 30 and an answer of 3 accepted.
bool Epp5Bank::validAnswer(int number, int value) {
    if (number < 1 || number > QuestionCount)
        return false;
    // The upper bound depends on the kind: 3 is refused for question 24, a statement, and accepted
    // for question 25, a list. Scoring and report both filter with this test.
    return value >= 0 &&
           value <= (kind(number) == Epp5QuestionKind::Affirmation ? MaxStatementAnswer : MaxActionAnswer);
}

// Clamped like question(), so a code of 0 gives category 1 instead of reading before the table.
// Codes taken from a ranking built on scores in 0..12 are already in 1..6.
const Epp5Category& Epp5Bank::category(int code) {
    return Categories[static_cast<std::size_t>(std::clamp(code, 1, CategoryCount) - 1)];
}

// The values run 2, 1, 0, the same order as the distribution counters. They must stay within what
// validAnswer() accepts for a statement, otherwise Epp5Session::repondre() ignores the answer.
const std::array<Epp5Bank::AnswerButton, 3>& Epp5Bank::statementButtons() {
    static constexpr std::array<AnswerButton, 3> buttons{{{"Oui vraiment", 2}, {"Sans plus", 1}, {"Pas du tout", 0}}};
    return buttons;
}

// The value is the number of actions liked, and scoring adds it unchanged to the category. The
// array is static, so the returned reference outlives the call.
const std::array<Epp5Bank::AnswerButton, 5>& Epp5Bank::actionButtons() {
    static constexpr std::array<AnswerButton, 5> buttons{
        {{"4 actions", 4}, {"3 actions", 3}, {"2 actions", 2}, {"1 action", 1}, {"aucune action", 0}}};
    return buttons;
}

} // namespace oribel
