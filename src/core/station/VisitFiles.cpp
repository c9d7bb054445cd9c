// Writers of the statistics record, the last-passation file and the named save.
#include "station/VisitFiles.h"

#include "station/Dialogs.h"
#include "station/Passation.h"
#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/RecordSpool.h"
#include "storage/SaveNames.h"
#include "storage/StatisticsRecords.h"
#include "storage/TextFile.h"
#include "storage/TextFormat.h"

#include <chrono>

namespace oribel {

namespace {

constexpr std::size_t ReponsesSauvegardees = 54;

// How long the end of a visit waits for a share to take its record before leaving it in the spool.
constexpr std::chrono::milliseconds DelaiPartage{2000};

std::string premiereLigne(const std::string& tag, const Passation& p, const std::string* date) {
    std::string line = tag + ";" + std::string(p.Sexe.code()) + ";00;" + p.Situation + ";";
    if (date)
        line += *date + ";";
    return line + p.Appreciation;
}

// " 05 12 03": each counter after a blank, on at least two digits.
std::string ligneComptes(const Passation& p) {
    std::string line;
    for (std::size_t i = 0; i < 3; ++i)
        line += " " + zeroPadded(p.ComptesReponses[i], 2);
    return line;
}

void signalerEchec(Station& station, const std::string& message) {
    station.dialogs().message(message, "ORIBEL", MessageIcon::Error, MessageButtons::Ok);
}

// One message for the end of a visit, saying what was written and what was not.
std::string messageEchecResultat(bool enregistrement, SauvegardeStatus sauvegarde, const std::string& nom) {
    const bool sauvegardeEcrite = sauvegarde == SauvegardeStatus::Ecrite;
    if (!enregistrement && sauvegardeEcrite)
        return joinLines({"Impossible d'écrire sur le disque", "",
                          "La fiche anonyme de statistiques de cette visite n'a pas été enregistrée.",
                          "Votre travail est sauvegardé sous le nom « " + nom + " ».",
                          "Il faut impérativement corriger ce problème. "});
    if (enregistrement)
        return joinLines({"Impossible d'écrire sur le disque", "",
                          "Votre travail n'a pas pu être sauvegardé sous le nom « " + nom + " ».",
                          "La fiche anonyme de statistiques de cette visite est enregistrée.",
                          "Il faut impérativement corriger ce problème. "});
    return joinLines({"Impossible d'écrire sur le disque", "", "Aucun résultat ne sera sauvegardé",
                      "Il faut impérativement corriger ce problème. "});
}

std::string messageEchecDernierePassation() {
    return joinLines({"Impossible d'écrire sur ce disque", "", "Aucun résultat ne sera sauvegardé",
                      "Il faut impérativement corriger ce problème"});
}

} // namespace

std::vector<std::string> lignesEnregistrement(const Passation& p) {
    if (p.SerieJunior)
        return lignesEnregistrementStatistique(true, p.Sexe.code(), p.Situation, p.Appreciation, p.ScoreEPP5,
                                               p.ScoreELA, p.ReponsesEAR5);
    return lignesEnregistrementStatistique(false, p.Sexe.code(), p.Situation, p.Appreciation, p.ScoreEPP, p.ScoreEVP,
                                           p.ReponsesEAR);
}

std::vector<std::string> lignesSauvegarde(const Passation& p, const std::string& datePassation) {
    if (p.SerieJunior)
        return {premiereLigne("WORIBELS", p, &datePassation),
                ligneComptes(p),
                p.ScoreEPP5,
                p.ScoreELA,
                p.ReponsesEAR5,
                p.ReponsesEAR};
    std::vector<std::string> lines;
    lines.reserve(ReponsesSauvegardees + 5);
    lines.push_back(premiereLigne("WORIBEL", p, &datePassation));
    for (std::size_t i = 1; i <= ReponsesSauvegardees; ++i)
        lines.push_back(p.ReponsesEPP[i] ? formatInteger(*p.ReponsesEPP[i]) : std::string());
    lines.push_back(p.ScoreEVP);
    lines.push_back(p.ReponsesEAR);
    lines.push_back(p.ScoreELA);
    lines.push_back(p.ReponsesEAR5);
    return lines;
}

bool ecrireEnregistrement(const Station& station) {
    const Passation& p = station.passation;
    const std::filesystem::path commun = station.cheminDossier(station.DossierCommun);
    const std::string octets = encodeLinesCrLf(lignesEnregistrement(p));
    // A share, a folder on another disk, or a share that is away: a file of the station's own, through the
    // spool, so that the pupil never waits on the share for more than a moment.
    if (station.commonFolderShared || station.PosteReseau || commonFolderAway(station.directory(), commun, false)) {
        RecordSpool spool(station.directory(), commun, station.shareCaller());
        const Delivery delivery = spool.deposit(p.SerieJunior, octets, DelaiPartage);
        return delivery == Delivery::Sent || delivery == Delivery::Waiting;
    }
    if (ajouterEnregistrement(commun, p.SerieJunior, octets) != WriteStatus::Ok)
        return false;
    rememberCommonFolder(station.directory(), commun, false);
    return true;
}

SauvegardeStatus ecrireSauvegardeNommee(const Station& station) {
    const Passation& p = station.passation;
    if (p.FichierSauvegarde.empty())
        return SauvegardeStatus::Aucune;
    const auto nom = NomSauvegarde::saisi(p.FichierSauvegarde);
    if (!nom)
        return SauvegardeStatus::Echouee;
    const std::filesystem::path resultats = station.cheminDossier(station.DossierResultats);
    // A name that stands for an existing file in another letter case, or for its text report, is taken.
    if (nom->estPris(resultats))
        return SauvegardeStatus::NomPris;
    const auto path = resultats / nom->texte();
    switch (createExclusive(path, encodeLinesCrLf(lignesSauvegarde(p, station.DatePassation)))) {
    case CreateStatus::Created:
        return SauvegardeStatus::Ecrite;
    case CreateStatus::AlreadyExists:
        return SauvegardeStatus::NomPris;
    case CreateStatus::Failed:
        break;
    }
    return SauvegardeStatus::Echouee;
}

void EcrireResultat(Station& station, const std::function<std::string()>& autreNom,
                    const std::function<void()>& avantEnregistrement) {
    Passation& p = station.passation;
    if (p.ChargeeDepuisSauvegarde)
        return;
    // What is local comes first: the pupil's save never waits on the common folder.
    SauvegardeStatus sauvegarde = ecrireSauvegardeNommee(station);
    // Taken since it was chosen (another station, the same name twice): ask again, never overwrite.
    while (sauvegarde == SauvegardeStatus::NomPris && autreNom) {
        p.FichierSauvegarde = autreNom();
        sauvegarde = ecrireSauvegardeNommee(station);
    }
    if (avantEnregistrement)
        avantEnregistrement();
    const bool enregistrement = ecrireEnregistrement(station);
    if (!enregistrement || sauvegarde == SauvegardeStatus::Echouee || sauvegarde == SauvegardeStatus::NomPris)
        signalerEchec(station, messageEchecResultat(enregistrement, sauvegarde, p.FichierSauvegarde));
}

void EcrireDernierePassation(Station& station) {
    const Passation& p = station.passation;
    if (p.ChargeeDepuisSauvegarde)
        return;
    const auto path =
        resolveNoCase(station.cheminDossier(station.DossierResultats), p.SerieJunior ? "WORIBELS.SOS" : "WORIBEL.SOS");
    if (!replaceAtomically(path, encodeLinesCrLf(lignesSauvegarde(p, station.DatePassation))))
        signalerEchec(station, messageEchecDernierePassation());
}

} // namespace oribel
