/*
 * Ends a pupil's visit: keeps the chosen answer, settles the name of the save, has the results
 * written and sends the station back home. clickAnswer must come before clickSuite, which goes no
 * further while Passation::Appreciation is empty. clickSuite then takes its prompt from
 * savePrompt, uses NomPrenom as the save name or asks for one through chooseSaveName and
 * askSaveName, and hands EcrireResultat two callbacks: one to get another name, one to write the
 * local records. Names and print flags travel in the Station's shared Passation, not in this
 * class.
 */
#include "station/EndController.h"

#include "station/Dialogs.h"
#include "station/Station.h"
#include "station/VisitFiles.h"
#include "station/VisitReports.h"
#include "storage/SaveNames.h"
#include "storage/TextFormat.h"

namespace oribel {

EndController::EndController(Station& station, Navigator& navigator) : m_station(station), m_navigator(navigator) {
    // An answer left from an earlier visit would let clickSuite through without a new click.
    station.passation.Appreciation.clear();
}

const std::array<std::string, EndController::AnswerCount>& EndController::answers() {
    static const std::array<std::string, AnswerCount> texts = {"Trés intéressant", "Intéressant", "Sans plus",
                                                               "Peu intéressant", "Pas intéressant du tout"};
    return texts;
}

void EndController::clickAnswer(int index) {
    if (index < 0 || index >= AnswerCount)
        return;
    m_selected = index;
    // m_selected is 0-based but the stored text is 1-based: index 0 is kept as "1" and index 4 as
    // "5".
    m_station.passation.Appreciation = std::to_string(index + 1);
}

// The flags are raised here and not lowered. Mode 3 alone also raises EditionTexte; mode 0 raises
// none and lets NonImprime choose the last line.
std::string EndController::savePrompt() {
    Passation& p = m_station.passation;
    const std::string garder = " Si vous désirez garder une trace de votre travail,";
    const std::string cliquez = " cliquez sur OUI (ou OK) après avoir donné un nom. ";
    switch (p.ModeImpression) {
    case 0:
        if (p.NonImprime)
            return joinLines({garder, cliquez, "", " Tous vos résultats n'ont pa été imprimés"});
        return joinLines(
            {garder, cliquez, " C'est surtout important si vos résultats ne sont pas tous sortis sur imprimante. "});
    case 1:
        p.ImpressionDifferee = true;
        return joinLines({garder, cliquez + " C'est obligatoire. Vos résultats ne sont pas sorti sur imprimante. "});
    case 3:
        p.ImpressionDifferee = true;
        p.EditionTexte = true;
        return joinLines({garder, cliquez});
    default:
        p.ImpressionDifferee = true;
        return joinLines({garder, cliquez});
    }
}

// A cancelled and an empty entry both come back as "", unchecked; any other name returned has been
// accepted by NomSauvegarde::saisi.
std::string EndController::askSaveName(const std::string& prompt) {
    Dialogs& dialogs = m_station.dialogs();
    for (;;) {
        std::string name = dialogs.input(prompt, "Sauvegarde de votre travail", "").value_or("");
        std::string refusal;
        if (name.empty() || NomSauvegarde::saisi(name, &refusal))
            return name;
        dialogs.message(refusal, "Nom refusé", MessageIcon::Warning, MessageButtons::Ok);
    }
}

std::string EndController::chooseSaveName(const std::string& prompt) {
    Passation& p = m_station.passation;
    Dialogs& dialogs = m_station.dialogs();
    for (;;) {
        const std::string name = askSaveName(prompt);
        if (name.empty()) {
            if (dialogs.message("Etes vous certain de ne pas vouloir sauvegarder votre travail?",
                                "Sauvegarde de votre travail", MessageIcon::Question,
                                MessageButtons::YesNo) == DialogAnswer::Yes)
                return name;
            continue;
        }
        // saisi gives a value here because askSaveName returned this non-empty name only after the
        // same check.
        if (!NomSauvegarde::saisi(name)->estPris(m_station.cheminDossier(m_station.DossierResultats)))
            return name;
        warnNameTaken();
        p.NomPrenom.clear();
    }
}

void EndController::warnNameTaken() {
    m_station.dialogs().message("Il n'y a déja une sauvegarde sous ce nom.", "Ecriture de vos résultats impossible",
                                MessageIcon::Warning, MessageButtons::Ok);
}

void EndController::clickSuite() {
    Passation& p = m_station.passation;
    Dialogs& dialogs = m_station.dialogs();
    if (p.Appreciation.empty()) {
        dialogs.message(" Vous n'avez pas répondu à la question posée", "ORIBEL", MessageIcon::Information,
                        MessageButtons::Ok);
        return;
    }
    // Called even when NomPrenom already holds a name and nothing is asked, because the last
    // callback reads the EditionTexte that this may raise.
    const std::string prompt = savePrompt();
    p.FichierSauvegarde = p.NomPrenom;
    if (p.FichierSauvegarde.empty())
        p.FichierSauvegarde = chooseSaveName(prompt);
    p.NomPrenom = p.FichierSauvegarde;
    p.ChargeeDepuisSauvegarde = false;
    p.EnRelecture = false;
    const auto autreNom = [&] {
        warnNameTaken();
        p.NomPrenom.clear();
        return chooseSaveName(prompt);
    };
    // The save, the last passation and the text report are local: written before the record, which may go
    // to a share.
    EcrireResultat(m_station, autreNom, [&] {
        // autreNom empties NomPrenom, so it is taken again from FichierSauvegarde before the local
        // records are written.
        p.NomPrenom = p.FichierSauvegarde;
        EcrireDernierePassation(m_station);
        p.NonImprime = false;
        if (!p.NomPrenom.empty() && p.EditionTexte)
            EditionTexteVisite(m_station);
    });
    m_navigator.close(Ecran::Termine);
    m_navigator.close(Ecran::Debut);
    m_navigator.reloadHome();
}

} // namespace oribel
