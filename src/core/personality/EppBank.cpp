// The EPP item bank as program data. The texts are the pupil-facing French texts, kept letter for letter.
#include "personality/EppBank.h"

#include "storage/TextFormat.h"

#include <algorithm>

namespace oribel {
namespace {

// Holds the EPP texts and codes in constant tables and answers lookups on them by question,
// category or answer value. Questions are found by position, with numbers outside the range
// clamped to its ends, and the item code found there leads on to the group and, from question 31,
// to the category. Texts are chosen by sex and answer captions by question kind. Nothing here
// changes at run time, so calls may come in any order.
constexpr std::array<EppQuestion, EppBank::QuestionCount> Questions{{
    {1, EppQuestionKind::Statement, 2, "Vous aimez les activités où il faut réfléchir, raisonner, penser.", {}},
    {2,
     EppQuestionKind::Statement,
     1,
     "Vous pratiquez une activité manuelle (électricité, mécanique, bricolage, couture ou autre...)",
     {}},
    {3, EppQuestionKind::Statement, 5, "Vous aimez les activités qui offrent des responsabilités.", {}},
    {4, EppQuestionKind::Statement, 3, "Vous pratiquez déjà une activité artistique.", {}},
    {5, EppQuestionKind::Statement, 5, "Vous aimeriez une activité où l'on traite des affaires.", {}},
    {6, EppQuestionKind::Statement, 2, "Vous aimez apprendre, enrichir vos connaissances.", {}},
    {7, EppQuestionKind::Statement, 1, "Vous appréciez les activités où l'on se dépense physiquement.", {}},
    {8, EppQuestionKind::Statement, 6, "Vous aimeriez pratiquer une activité dans un bureau.", {}},
    {9, EppQuestionKind::Statement, 3, "Vous aimeriez un métier de création (formes, couleurs, sons, images etc.)", {}},
    {10, EppQuestionKind::Statement, 4, "Vous voudriez une activité où l'on s'intéresse aux problèmes des autres.", {}},
    {11,
     EppQuestionKind::Statement,
     6,
     "Vous aimez les travaux où l'on vous demande de bien présenter votre travail.",
     {}},
    {12, EppQuestionKind::Statement, 4, "Vous aimeriez un métier où l'on rend des services aux autres.", {}},
    {13,
     EppQuestionKind::Statement,
     1,
     "Si c'était possible, vous aimeriez ressembler à un grand inventeur de machines.",
     {}},
    {14, EppQuestionKind::Statement, 5, "Si c'était possible, vous aimeriez ressembler à un homme d'affaires.",
     "Si c'était possible, vous aimeriez ressembler à une femme d'affaires."},
    {15,
     EppQuestionKind::Statement,
     2,
     "Si c'était possible, vous aimeriez ressembler à un chercheur (en sciences ou en lettres).",
     {}},
    {16, EppQuestionKind::Statement, 3, "Si c'était possible, vous aimeriez être connu pour votre activité artistique.",
     "Si c'était possible, vous aimeriez être connue pour votre activité artistique."},
    {17,
     EppQuestionKind::Statement,
     4,
     "Si c'était possible, vous aimeriez ressembler à une personnalité qui apporte une aide aux autres.",
     {}},
    {18, EppQuestionKind::Statement, 6, "Si c'était possible, vous aimeriez travailler dans un bureau.", {}},
    {19,
     EppQuestionKind::Statement,
     4,
     "Vous pensez avoir des qualités pour faire un travail où l'on aide, guide ou soigne les autres.",
     {}},
    {20,
     EppQuestionKind::Statement,
     1,
     "Vous pensez avoir des qualités pour faire un travail où l'on répare, construit des appareils.",
     {}},
    {21,
     EppQuestionKind::Statement,
     5,
     "Vous pensez avoir des qualités pour faire un travail où l'on dirige un groupe de personnes.",
     {}},
    {22,
     EppQuestionKind::Statement,
     2,
     "Vous pensez avoir des qualités pour faire un travail où l'on utilise des connaissances intellectuelles.",
     {}},
    {23,
     EppQuestionKind::Statement,
     6,
     "Vous pensez avoir des qualités pour faire un travail où l'on doit faire preuve d'ordre et de soin.",
     {}},
    {24, EppQuestionKind::Statement, 3, "Vous pensez avoir des qualités pour faire un travail de type artistique.", {}},
    {25, EppQuestionKind::WordList, 3, " Imaginatif - Inventif - Artiste - Emotif",
     " Imaginative - Inventive - Artiste - Emotive"},
    {26, EppQuestionKind::WordList, 4, " Sympathique - Compréhensif - Serviable - Dévoué",
     " Sympathique - Compréhensive - Serviable - Dévouée"},
    {27, EppQuestionKind::WordList, 6, " Soigneux - Organisé - Méthodique - Ordonné",
     " Soigneuse - Organisée - Méthodique - Ordonnée"},
    {28, EppQuestionKind::WordList, 2, " Réfléchi - Logique - Intellectuel - Vif",
     " Réfléchie - Logique - Intellectuelle - Vive"},
    {29, EppQuestionKind::WordList, 5, " Persuasif - Energique - Ambitieux - Optimiste",
     " Persuasive - Energique - Ambitieuse - Optimiste"},
    {30, EppQuestionKind::WordList, 1, " Bricoleur - Ingénieux - Adroit - Concret",
     " Bricoleuse - Ingénieuse - Adroite - Concrète"},
    {31,
     EppQuestionKind::Statement,
     21,
     "Dans votre futur métier, vous aimeriez utiliser des connaissances scientifiques.",
     {}},
    {32,
     EppQuestionKind::Statement,
     12,
     "Dans votre futur métier, vous aimeriez utiliser des techniques nouvelles.",
     {}},
    {33, EppQuestionKind::Statement, 52, "Vous aimeriez commander, prendre des décisions...", {}},
    {34, EppQuestionKind::Statement, 31, "Vous pratiquez une de ces activités (dessin, sculpture, peinture).", {}},
    {35, EppQuestionKind::Statement, 51, "Vous aimeriez brasser de l'argent, vendre, acheter.", {}},
    {36,
     EppQuestionKind::Statement,
     22,
     "Vous vous intéressez à un domaine littéraire (poésie, littérature, histoire, etc.)",
     {}},
    {37, EppQuestionKind::Statement, 11, "Vous aimeriez une activité qui nécessite des appareils complexes.", {}},
    {38, EppQuestionKind::Statement, 62, "Vous vous intéressez aux chiffres, à la comptabilité, à la gestion.", {}},
    {39, EppQuestionKind::Statement, 32, "Vous pratiquez une de ces activités: cinéma, musique, chant, danse.", {}},
    {40, EppQuestionKind::Statement, 41, "Vous aimeriez travailler dans une atmosphère médicale.", {}},
    {41, EppQuestionKind::Statement, 61, "Vous aimeriez mettre en page des textes, répondre au téléphone etc.", {}},
    {42, EppQuestionKind::Statement, 42, "Vous aimeriez les métiers de l'enseignement ou conseiller les autres.", {}},
    {43, EppQuestionKind::Statement, 12, "Vous cherchez souvent à savoir comment fonctionnent les appareils.", {}},
    {44, EppQuestionKind::Statement, 52, "Vous aimeriez organiser, prévoir, encadrer le travail des autres.", {}},
    {45, EppQuestionKind::Statement, 21, "Vous vous intéressez aux découvertes de la science.", {}},
    {46,
     EppQuestionKind::Statement,
     31,
     "Vous aimeriez un métier qui permette de montrer vos oeuvres artistiques.",
     {}},
    {47, EppQuestionKind::Statement, 41, "Vous aimeriez une activité ou l'on soigne le corps des autres.", {}},
    {48, EppQuestionKind::Statement, 62, "Vous aimeriez tenir les comptes d'une entreprise.", {}},
    {49, EppQuestionKind::Statement, 42, "Vous appréciez de parler, d'écouter les autres.", {}},
    {50, EppQuestionKind::Statement, 11, "Vous aimez les activités se pratiquant dehors.", {}},
    {51, EppQuestionKind::Statement, 51, "Vous aimeriez négocier des affaires, obtenir des prix, etc.", {}},
    {52,
     EppQuestionKind::Statement,
     22,
     "Vous aimeriez travailler dans un métier utilisant une matière littéraire.",
     {}},
    {53, EppQuestionKind::Statement, 61, "Vous êtes intéressé par un travail de secrétariat.",
     "Vous êtes intéressée par un travail de secrétariat."},
    {54,
     EppQuestionKind::Statement,
     32,
     "Vous aimeriez faire du théâtre, de la TV, de la radio, éditer un disque...",
     {}},
}};

// The row order is a rule: categoryInfo finds a row by position, and categoryOf computes that
// position from group and rank. Code 41 gives 2 * (4 - 1) + 1 = 7, so the SOCIAL-SOIN row must
// stay seventh. The two rows of a group stand side by side, rank 1 first, and carry the same
// colour. Moving a row without changing the formula would attach the wrong heading and description
// to a result.
constexpr std::array<EppCategory, EppBank::CategoryCount> Categories{{
    {1,
     11,
     1,
     "CONCRET-MANUEL",
     " Concret manuel",
     {255, 0, 0},
     "CONCRET-MANUEL : vous aimez travailler de vos mains. La réflexion théorique vous intéresse peu ainsi que "
     "l'utilisation de machines ou de techniques complexes. Peut-être apprécieriez-vous un travail à l'extérieur ?"},
    {2,
     12,
     1,
     "CONCRET-TECHNIQUE",
     " Concret technique",
     {255, 0, 0},
     "CONCRET-TECHNIQUE : vous avez l'esprit technicien ; vous aimez utiliser des appareils, éventuellement les "
     "construire ou les réparer. De l'ouvrier qualifié à l'ingénieur, il y a des études qui correspondent à vos "
     "capacités."},
    {3,
     21,
     2,
     "INTELLECTUEL-SCIENCES",
     " Intellectuel sciences",
     {255, 255, 0},
     "INTELLECTUEL-SCIENCES : vous aimez réfléchir et raisonner, votre personnalité est plutôt scientifique, vous avez "
     "l'esprit chercheur, l'envie de connaître plus de choses dans un domaine. Envisagez des études longues après le "
     "bac."},
    {4,
     22,
     2,
     "INTELLECTUEL-LETTRES",
     " Intellectuel lettres",
     {255, 255, 0},
     "INTELLECTUEL-LETTRES : vous êtes plutôt tourné vers la réflexion ou la méditation littéraire. Vous appréciez la "
     "lecture. Pour épanouir ces qualités des études longues seront à envisager."},
    {5,
     31,
     3,
     "ART-PLASTIQUE",
     " Artiste plastique",
     {0, 255, 0},
     "ART-PLASTIQUE : vous avez le désir de créer dans un art qui demande de l'habileté manuelle ou technique. "
     "Avez-vous testé vos talents dans une association, à l'école etc.? Ces métiers sont souvent difficiles d'accès."},
    {6,
     32,
     3,
     "ART-SPECTACLE",
     " Artiste spectacle",
     {0, 255, 0},
     "ART-SPECTACLE : vous voulez faire passer votre sensibilité dans un contact avec un public. Vous cherchez la "
     "reconnaissance des autres. Mais vous n'êtes pas seul(e). La voie est difficile. Avez-vous déjà essayé ?"},
    {7,
     41,
     4,
     "SOCIAL-SOIN",
     " Social soins",
     {0, 0, 0},
     "SOCIAL-SOIN : l'atmosphère des salles de soins, le contact avec la maladie ne vous gènent pas. Vous vous "
     "proposez de soulager la douleur, vous ne répugnez pas au contact du corps de l'autre. Avez-vous le dynamisme "
     "nécessaire ?"},
    {8,
     42,
     4,
     "SOCIAL-AIDE",
     " Social aide contact",
     {0, 0, 0},
     "SOCIAL-AIDE : vous aimez établir des relations avec les autres, vous aimeriez leur apporter quelque chose "
     "(enseignement, conseils, éducation). Psychologie, patience, écoute, tolérance, ces 4 mots caractérisent ces "
     "professions."},
    {9,
     51,
     5,
     "COMMERCE",
     " Commerce",
     {0, 0, 255},
     "COMMERCE : du goût pour la transaction, vous aimez le contact et ne détestez pas la compétition. Pour vous "
     "l'argent mesure assez bien la valeur des choses et des gens. Etes-vous prêt à y mettre l'énergie nécessaire ?"},
    {10,
     52,
     5,
     "COMMANDEMENT",
     " Commandement",
     {0, 0, 255},
     "COMMANDEMENT : vous aimez faire passer vos idées dans un groupe. Vous appréciez d'avoir à prendre des décisions "
     "et de les voir éxécuter par d'autres. Encadrement d'entreprise ou d'administration vous conviendrait."},
    {11,
     61,
     6,
     "BUREAU-ADMINISTRATION",
     " Bureau administration",
     {255, 0, 255},
     "BUREAU-ADMINISTRATION : vous aimez le travail bien fait, vous avez le sens de la présentation, de l'ordre. "
     "L'ambiance de bureau vous plait. Vous aimeriez utiliser ordinateurs, téléphones...Vous devez avoir le sens de "
     "l'accueil."},
    {12,
     62,
     6,
     "BUREAU-GESTION",
     " Bureau gestion",
     {255, 0, 255},
     "BUREAU-GESTION : vous êtes méthodique, méticuleux, vous appréciez le travail de bureau demandant de la précision "
     "et de la concentration. Les chiffres ne vous font pas peur. Dans ces métiers on utilise souvent les "
     "ordinateurs."},
}};

// Indexed by the answer value itself, so the list runs from 0, the weakest agreement, to 4, the
// strongest; the left-to-right button order is the reverse and is produced by answerLabels. "Oui "
// keeps its final blank all the way to the caller, which matters to code that compares or measures
// captions.
constexpr std::array<std::string_view, 5> StatementLabels{"Pas du tout", "Pas vraiment", "Sans plus", "Oui ",
                                                          "Oui vraiment"};
// Here the index is also the number of words the pupil picks, 0 to 4. It must keep the same length
// as StatementLabels, since answerLabel selects either array through one reference.
constexpr std::array<std::string_view, 5> WordListLabels{"Pas de mot", "1 mot", "2 mots", "3 mots", "4 mots"};

} // namespace

// The number is clamped before 1 is taken off, so the index stays within 0..53: 0 reads question 1
// and 60 reads question 54. A wrong number therefore gives a plausible question instead of an
// error, and a loop over the questions has to test its own end. The reference points into the
// constant table and stays valid for the whole run. The kind, itemCode, group, category and
// questionText lookups all pass through here.
const EppQuestion& EppBank::question(int number) {
    return Questions[static_cast<std::size_t>(std::clamp(number, 1, QuestionCount) - 1)];
}

// Works for both forms of item code, so the same call serves the whole questionnaire. Question 42
// has code 42 and gives group 4.
int EppBank::group(int number) {
    const int code = itemCode(number);
    // A code of 10 or more has two digits and the division keeps the first, so 52 becomes 5. A
    // code of one digit is already the group; dividing it would give 0, which is no group.
    return code >= 10 ? code / 10 : code;
}

// Splits a code of two digits into group and rank. Question 38 has code 62, so the group is 6, the
// rank is 2 and the category is 2 * (6 - 1) + 2 = 12.
int EppBank::category(int number) {
    const int code = itemCode(number);
    // The 0 for questions 1 to 30 means that they feed a whole group and no single category. It
    // has to be tested before calling categoryInfo, which would clamp it to 1 and return
    // CONCRET-MANUEL.
    return code >= 10 ? categoryOf(code / 10, code % 10) : 0;
}

// Builds a new string at each call, so the caller owns the result and the table is left untouched.
std::string EppBank::questionText(int number, std::string_view sexe) {
    const EppQuestion& q = question(number);
    // The feminine text needs both an exact "F" and a form of its own in the table. Question 14
    // has one; question 1 has none, so a girl reads the masculine text there instead of an empty
    // line. Another value of sexe, an empty one or a small "f" included, also gives the masculine
    // text.
    const std::string_view text = (sexe == "F" && !q.feminine.empty()) ? q.feminine : q.masculine;
    // The lead sentence is stored once and added here, which is why the word-list rows hold only
    // the words. It becomes a std::string first because the parts are joined with +, which does
    // not join two string_views.
    if (q.kind == EppQuestionKind::WordList)
        return std::string(WordListLead) + CrLf + std::string(text);
    return std::string(text);
}

// The array has 55 entries for 54 questions, so a question number can be used directly as the
// index.
std::array<std::string, EppBank::QuestionCount + 1> EppBank::questionTexts(std::string_view sexe) {
    std::array<std::string, QuestionCount + 1> texts;
    // Starting at 1 leaves entry 0 as the empty string. Starting at 0 would put the text of
    // question 1 there, because of the clamping in question.
    for (int n = 1; n <= QuestionCount; ++n)
        texts[static_cast<std::size_t>(n)] = questionText(n, sexe);
    return texts;
}

// Category numbers are clamped as question numbers are: 0 gives category 1 and 13 gives category
// 12. The returned reference stays valid for the whole run.
const EppCategory& EppBank::categoryInfo(int number) {
    return Categories[static_cast<std::size_t>(std::clamp(number, 1, CategoryCount) - 1)];
}

// The caption is a view of a string literal, so it can be kept without copying.
std::string_view EppBank::answerLabel(EppQuestionKind kind, int value) {
    const auto& labels = kind == EppQuestionKind::WordList ? WordListLabels : StatementLabels;
    // The clamp keeps the index inside the five captions, but it also gives a caption to values
    // that are not answers. The not-asked mark 99 would become 4 and read "Oui vraiment", so
    // callers must sort it out beforehand.
    return labels[static_cast<std::size_t>(std::clamp(value, 0, MaxAnswer))];
}

// Gives the captions in screen order. The slot is not the answer value: a button in slot i stands
// for the value 4 - i, and code that turns a click into an answer has to apply that reversal.
std::array<std::string_view, 5> EppBank::answerLabels(EppQuestionKind kind) {
    std::array<std::string_view, 5> labels;
    // Counting down from 4 fills the slots from left to right: value 4 goes to slot 0, value 3 to
    // slot 1 and value 0 to slot 4.
    for (int value = MaxAnswer; value >= 0; --value)
        labels[static_cast<std::size_t>(MaxAnswer - value)] = answerLabel(kind, value);
    return labels;
}

} // namespace oribel
