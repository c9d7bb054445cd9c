#include "station/SaveFile.h"

#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/SaveListCache.h"
#include "storage/SaveNames.h"
#include "storage/StationFiles.h"
#include "storage/TextCodec.h"
#include "storage/TextFile.h"
#include "storage/TextFormat.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

namespace oribel {

namespace {

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t semicolon = line.find(';', start);
        parts.push_back(line.substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start));
        if (semicolon == std::string::npos)
            return parts;
        start = semicolon + 1;
    }
}

std::string messageSauvegardeIllisible(const std::string& name, ReadFailure failure) {
    switch (failure) {
    case ReadFailure::NotRegular:
        return name + " n'est pas un fichier ordinaire : il ne peut pas être relu.";
    case ReadFailure::TooLarge:
        return name + " est trop volumineux pour être une sauvegarde.";
    default:
        return name + " ne peut pas être lu : vérifiez qu'il est accessible.";
    }
}

// Letters without case or accent, œ and æ spelt out: "Élodie" sorts with "Eric", not after "Zoé".
std::u32string cleDeTri(std::string_view utf8) {
    std::u32string key;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = nextCodePoint(utf8, pos);
        if (c >= U'A' && c <= U'Z')
            c += 0x20;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
            c += 0x20;
        static constexpr std::u32string_view Accentuees = U"àáâãäåçèéêëìíîïñòóôõöøùúûüýÿ";
        static constexpr std::u32string_view Bases = U"aaaaaaceeeeiiiinoooooouuuuyy";
        if (const auto at = Accentuees.find(c); at != std::u32string_view::npos)
            c = Bases[at];
        if (c == 0x152 || c == 0x153)
            key += U"oe";
        else if (c == 0xE6)
            key += U"ae";
        else
            key += c;
    }
    return key;
}

// Files read at once when listing: enough to keep a share busy, few enough for any server.
constexpr unsigned ParallelReads = 16;

} // namespace

ListeSauvegardes listerSauvegardes(const std::filesystem::path& dossierResultats,
                                   const std::filesystem::path& dossierStation, const std::atomic<bool>* arret) {
    namespace fs = std::filesystem;
    // Never destroyed: a listing in the background, held up by a share, may outlive main.
    static std::mutex& uneALaFois = *new std::mutex;
    const std::lock_guard enCours(uneALaFois);
    ListeSauvegardes liste;
    const auto entries = listDirectory(dossierResultats);
    if (!entries)
        return liste;
    // What writers killed mid-write left: found by this pass, which start-up leaves to it on a share.
    removeStaleTemporariesListed(dossierResultats, *entries);

    // The cache lives in the station's own folder, never in a results folder that other stations share.
    std::error_code error;
    const fs::path folder = fs::absolute(dossierResultats, error).lexically_normal();
    const auto stationIdentity = dossierStation.empty() ? std::nullopt : fileIdentity(dossierStation);
    const bool cached = !error && stationIdentity && stationIdentity != fileIdentity(dossierResultats);
    const fs::path cacheFile = cached ? dossierStation / SaveListCacheName : fs::path();
    const std::string oldBytes = cached ? readRegularFile(cacheFile, MaxSaveListCacheSize).bytes : std::string();
    const SaveListCache known = SaveListCache::parse(oldBytes, folder.native());
    SaveListCache learnt;

    // A file may be rewritten within the tick of its time without its time changing: what was read of a
    // file written in the last seconds is not kept.
    const std::int64_t settled =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() -
        2;

    std::vector<const DirectoryEntry*> toRead;
    for (const DirectoryEntry& entry : *entries) {
        const std::string& name = entry.name;
        // Hidden files are temporaries (a save being written among them); the last-passation files come last.
        if (name.empty() || name.front() == '.' || isTextReportName(name) || isNamedLikeStationFile(name))
            continue;
        if (entry.failure == ReadFailure::ReadError)
            liste.illisibles.push_back(name);
        if (entry.failure != ReadFailure::None)
            continue;
        if (const auto save = known.isSave(entry)) {
            if (*save)
                liste.noms.push_back(name);
            learnt.set(name, {entry.size, entry.mtimeSeconds, entry.mtimeNanoseconds, *save});
        } else {
            toRead.push_back(&entry);
        }
    }
    // Only the first six characters of the save tag are read, never a whole file.
    std::vector<std::string> names;
    names.reserve(toRead.size());
    for (const DirectoryEntry* entry : toRead)
        names.push_back(entry->name);
    const std::vector<FileContent> starts = readFilePrefixes(dossierResultats, names, 6, ParallelReads, arret);
    for (std::size_t i = 0; i < toRead.size(); ++i) {
        const DirectoryEntry& entry = *toRead[i];
        if (starts[i].failure == ReadFailure::ReadError)
            liste.illisibles.push_back(entry.name);
        if (starts[i].failure != ReadFailure::None)
            continue;
        const bool save = starts[i].bytes == "WORIBE";
        if (save)
            liste.noms.push_back(entry.name);
        if (entry.mtimeSeconds < settled)
            learnt.set(entry.name, {entry.size, entry.mtimeSeconds, entry.mtimeNanoseconds, save});
    }

    // Each name's key computed once, not at every comparison: ten thousand saves take a few milliseconds.
    const auto trier = [](std::vector<std::string>& noms) {
        std::vector<std::pair<std::u32string, std::string>> cles;
        cles.reserve(noms.size());
        for (std::string& nom : noms)
            cles.emplace_back(cleDeTri(nom), std::move(nom));
        std::sort(cles.begin(), cles.end());
        for (std::size_t i = 0; i < cles.size(); ++i)
            noms[i] = std::move(cles[i].second);
    };
    trier(liste.noms);
    trier(liste.illisibles);
    // As findFileNoCase finds them: the entry spelt exactly, else the smallest name that matches.
    for (const std::string_view dernier : {std::string_view("Woribel.sos"), std::string_view("Woribels.sos")}) {
        const DirectoryEntry* found = nullptr;
        for (const DirectoryEntry& entry : *entries) {
            if (entry.name == dernier) {
                found = &entry;
                break;
            }
            if (equalsNoCase(entry.name, dernier) && (!found || entry.name < found->name))
                found = &entry;
        }
        if (found && found->failure == ReadFailure::None) {
            liste.noms.emplace_back(dernier);
            liste.dernier = enMajuscules(std::string(dernier));
        }
    }

    if (cached) {
        const std::string bytes = learnt.format(folder.native());
        // A cache beyond the bound would be refused when read back.
        if (bytes != oldBytes && bytes.size() <= MaxSaveListCacheSize)
            replaceAtomically(cacheFile, bytes);
    }
    return liste;
}

std::string messagePasUneSauvegarde(const std::string& name) {
    return name + " n'est pas une sauvegarde de Oribel sous Windows";
}

SaveRead lireSauvegarde(Station& station, const std::string& name) {
    Passation& p = station.passation;
    p.ReponsesEPP.fill(std::nullopt);
    p.ScoreEPP.clear();
    p.ScoreEVP.clear();
    p.ReponsesEAR.clear();
    p.ScoreEPP5.clear();
    p.ScoreELA.clear();
    p.ReponsesEAR5.clear();
    p.SerieJunior = false;

    SaveRead read;
    // A save is a file of DossierResultats itself: a name with a directory part is none.
    const auto nom = NomSauvegarde::existant(name);
    if (!nom)
        return read;
    // Whatever such a file holds, its reports would go over the station's files (kiosque.txt for "kiosque").
    if (isNamedLikeStationFile(name) && !isLastPassationFileName(name)) {
        read.status = SaveReadStatus::StationFile;
        read.message = name + " porte le nom d'un fichier de la station : ce n'est pas une sauvegarde.";
        return read;
    }
    const auto found = findFileNoCase(station.cheminDossier(station.DossierResultats), nom->texte());
    ReadFailure failure = ReadFailure::Missing;
    const auto lines = found ? readTextLines(*found, MaxSettingsFileSize, failure) : std::nullopt;
    if (!lines) {
        if (failure != ReadFailure::Missing) {
            read.status = SaveReadStatus::Unreadable;
            read.message = messageSauvegardeIllisible(name, failure);
        }
        return read;
    }
    const std::string header = lines->empty() ? std::string() : lines->front();
    if (header.substr(0, 7) != "WORIBEL") {
        read.status = SaveReadStatus::NotASave;
        return read;
    }
    read.status = SaveReadStatus::Loaded;
    const std::vector<std::string> parts = fields(header);
    read.header.junior = header.size() > 7 && header[7] == 'S';
    read.header.sexe = parts.size() > 1 ? parts[1] : "";
    read.header.situation = parts.size() > 3 ? parts[3] : "";
    if (utf8Length(header) >= 25 && parts.size() > 4)
        read.header.date = parts[4];
    p.SerieJunior = read.header.junior;
    p.Sexe = Sexe::depuisCode(read.header.sexe);
    p.Situation = read.header.situation;

    auto line = [&](std::size_t number) -> std::string {
        return number <= lines->size() ? (*lines)[number - 1] : std::string();
    };
    if (read.header.junior) {
        std::istringstream counters(line(2));
        std::string number;
        for (std::size_t i = 0; i < 3; ++i)
            p.ComptesReponses[i] = counters >> number ? static_cast<int>(parseInteger(number).value_or(0)) : 0;
        p.ScoreEPP5 = line(3);
        p.ScoreELA = line(4);
        p.ReponsesEAR5 = line(5);
        p.ReponsesEAR = line(6);
    } else {
        for (int q = 1; q <= 54; ++q) {
            // An empty or unreadable line is the answer 0: only the not-asked mark 99 stays out of the scores.
            const long value = parseInteger(line(static_cast<std::size_t>(q) + 1)).value_or(0);
            p.ReponsesEPP[q] = static_cast<int>(value);
            read.sommeReponsesEPP += value;
        }
        p.ScoreEVP = line(56);
        p.ReponsesEAR = line(57);
        p.ScoreELA = line(58);
        p.ReponsesEAR5 = line(59);
    }
    return read;
}

} // namespace oribel
