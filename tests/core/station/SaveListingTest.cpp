// Listing the saves through the cache of the station's folder: what changed in the results folder since
// the last listing shows, a cache that cannot be trusted is rebuilt, and the results folder is never written.
#include "station/SaveFile.h"
#include "station/SaveListWarmup.h"

#include "storage/SaveListCache.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>

using namespace oribel;
using namespace oribel::test;

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

const std::string Save = "WORIBEL;F;00;Seconde;14/05/22;\r\n 3\r\n";
// As long as Save, without the tag.
const std::string NotASave = "Liste de courses pour samedi matin\r\n";
static_assert(sizeof("WORIBEL;F;00;Seconde;14/05/22;\r\n 3\r\n") == sizeof("Liste de courses pour samedi matin\r\n"));

// What a listing can see of a file: its name, size and modification time.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> snapshot(const fs::path& dir) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(dir))
        files[entry.path().filename().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                                   entry.last_write_time()};
    return files;
}

class SaveListing : public ::testing::Test {
protected:
    SaveListing() {
        fs::create_directory(station());
        fs::create_directory(results());
    }

    fs::path station() const { return root.path() / "poste"; }
    fs::path results() const { return root.path() / "resultats"; }
    fs::path cacheFile() const { return station() / SaveListCacheName; }
    std::string folderKey() const { return results().lexically_normal().string(); }

    // A file written an hour ago, as the saves of earlier days are.
    void writeOld(const std::string& name, const std::string& content,
                  std::chrono::seconds age = std::chrono::hours(1)) {
        writeBytes(results() / name, content);
        fs::last_write_time(results() / name, fs::file_time_type::clock::now() - age);
    }
    // Rewrites the file with the same size, its time one second later.
    void rewriteNewer(const std::string& name, const std::string& content) {
        const auto time = fs::last_write_time(results() / name);
        writeBytes(results() / name, content);
        fs::last_write_time(results() / name, time + std::chrono::seconds(1));
    }

    Strings list() { return listerSauvegardes(results(), station()).noms; }

    // The cache entry for a file of the results folder as it stands, when the cache still holds one.
    std::optional<bool> cached(const std::string& name) const {
        const auto entries = listDirectory(results());
        const SaveListCache cache = SaveListCache::parse(readBytes(cacheFile()), folderKey());
        for (const DirectoryEntry& entry : *entries)
            if (entry.name == name)
                return cache.isSave(entry);
        return std::nullopt;
    }

    TempDir root;
};

TEST_F(SaveListing, WhatChangedSinceTheLastListingShowsAtTheNext) {
    const struct {
        const char* change;
        std::function<void()> apply;
        Strings after;
    } cases[] = {
        {"sauvegarde ajoutée",
         [this] { writeOld("Bruno", Save, std::chrono::minutes(30)); },
         {"Alice", "Bruno", "Martin"}},
        {"sauvegarde remplacée par un autre fichier de même taille",
         [this] { rewriteNewer("Martin", NotASave); },
         {"Alice"}},
        {"fichier devenu sauvegarde, de même taille",
         [this] { rewriteNewer("notes", Save); },
         {"Alice", "Martin", "notes"}},
        {"sauvegarde supprimée", [this] { fs::remove(results() / "Alice"); }, {"Martin"}},
        {"sauvegarde remplacée sous le même nom par une copie plus récente",
         [this] {
             writeBytes(results() / "Martin.nouveau", NotASave);
             fs::rename(results() / "Martin.nouveau", results() / "Martin");
         },
         {"Alice"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        fs::remove_all(results());
        fs::create_directory(results());
        fs::remove(cacheFile());
        writeOld("Alice", Save);
        writeOld("Martin", Save);
        writeOld("notes", NotASave);

        EXPECT_EQ(list(), (Strings{"Alice", "Martin"}));
        // The first listing taught the cache every file: the second one trusts it for what did not change.
        EXPECT_EQ(cached("Alice"), true);
        EXPECT_EQ(cached("Martin"), true);
        EXPECT_EQ(cached("notes"), false);

        c.apply();
        EXPECT_EQ(list(), c.after);
        EXPECT_EQ(list(), c.after);
    }
}

// An entry is trusted while the name, size and time of its file stay; what was read of a file written in
// the last seconds is not kept, since a rewrite within the same tick would not change its time.
TEST_F(SaveListing, AnEntryIsTrustedWhileNameSizeAndTimeStayOnceItsFileSettled) {
    const struct {
        const char* file;
        std::chrono::seconds age;
        Strings afterRewriteKeepingTime;
    } cases[] = {
        {"écrit il y a une heure", std::chrono::hours(1), {"Martin"}},
        {"écrit à l'instant", std::chrono::seconds(0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove(cacheFile());
        writeOld("Martin", Save, c.age);
        EXPECT_EQ(list(), Strings{"Martin"});
        const auto time = fs::last_write_time(results() / "Martin");
        writeBytes(results() / "Martin", NotASave);
        fs::last_write_time(results() / "Martin", time);
        EXPECT_EQ(list(), c.afterRewriteKeepingTime);
    }
}

// A cache that lies: Martin (a save) is said not to be one, notes (none) is said to be one.
SaveListCache lyingCache(const fs::path& results) {
    SaveListCache cache;
    const auto entries = listDirectory(results);
    for (const DirectoryEntry& entry : *entries)
        cache.set(entry.name, {entry.size, entry.mtimeSeconds, entry.mtimeNanoseconds, entry.name == "notes"});
    return cache;
}

TEST_F(SaveListing, ACacheThatCannotBeTrustedIsIgnoredAndRebuilt) {
    writeOld("Martin", Save);
    writeOld("notes", NotASave);
    const std::string lie = lyingCache(results()).format(folderKey());
    std::string huge = lie;
    {
        SaveListCache big = lyingCache(results());
        for (int i = 0; huge.size() <= MaxSaveListCacheSize; ++i) {
            big.set("Remplissage " + std::to_string(i) + std::string(1000, 'x'), {});
            if (i % 2000 == 1999)
                huge = big.format(folderKey());
        }
        ASSERT_FALSE(SaveListCache::parse(huge, folderKey()).empty());
    }
    const struct {
        const char* cache;
        std::string bytes;
        Strings listed;
    } cases[] = {
        // The control: a whole cache of this folder is believed, lies and all.
        {"intact", lie, {"notes"}},
        {"illisible", "\x01\xff garbage \n\n\x7f", {"Martin"}},
        {"coupé au milieu d'une ligne", lie.substr(0, lie.size() / 2 + 3), {"Martin"}},
        {"coupé entre deux lignes", lie.substr(0, lie.rfind("F ")), {"Martin"}},
        {"d'un autre dossier", lyingCache(results()).format((root.path() / "ailleurs").string()), {"Martin"}},
        {"étranger", "[Oribel]\r\nDossier=/tmp\r\n", {"Martin"}},
        {"trop gros", huge, {"Martin"}},
        {"vide", "", {"Martin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cache);
        writeBytes(cacheFile(), c.bytes);
        EXPECT_EQ(list(), c.listed);
        if (c.listed == Strings{"notes"})
            continue;
        // Rebuilt from what was read: the next listing trusts it.
        EXPECT_EQ(cached("Martin"), true);
        EXPECT_EQ(cached("notes"), false);
        EXPECT_LE(fs::file_size(cacheFile()), 1024u);
    }
}

// The cache goes to the station's folder only: the results folder, shared between stations, is never
// written, not even when it is the station's folder itself.
TEST_F(SaveListing, NothingIsWrittenInTheResultsFolder) {
    writeOld("Martin", Save);
    writeOld("notes", NotASave);
    writeOld("Rapport.txt", Save);

    const auto before = snapshot(results());
    EXPECT_EQ(list(), Strings{"Martin"});
    EXPECT_EQ(list(), Strings{"Martin"});
    EXPECT_EQ(snapshot(results()), before);
    EXPECT_EQ(entryNames(station()), Strings{std::string(SaveListCacheName)});

    const auto same = listerSauvegardes(results(), results() / ".");
    EXPECT_EQ(same.noms, Strings{"Martin"});
    EXPECT_EQ(snapshot(results()), before);
}

// The station lists the saves once in the background: the re-reading window then finds every file in the
// cache, and reads none of them on the share.
TEST_F(SaveListing, TheWarmUpTeachesTheCacheEveryFile) {
    writeOld("Alice", Save);
    writeOld("Martin", Save);
    writeOld("notes", NotASave);
    const auto before = snapshot(results());

    SaveListWarmup warmup;
    ASSERT_TRUE(warmup.start(results(), station()));
    EXPECT_FALSE(warmup.start(results(), station()));
    ASSERT_TRUE(warmup.wait(std::chrono::seconds(30)));
    EXPECT_EQ(cached("Alice"), true);
    EXPECT_EQ(cached("Martin"), true);
    EXPECT_EQ(cached("notes"), false);
    EXPECT_EQ(snapshot(results()), before);
    EXPECT_EQ(list(), (Strings{"Alice", "Martin"}));
}

// A listing stopped before it read a file learns nothing of it: the next listing reads it, instead of
// trusting an entry that would hide a save.
TEST_F(SaveListing, AStoppedListingLeavesWhatItDidNotReadToTheNext) {
    writeOld("Alice", Save);
    writeOld("notes", NotASave);

    const std::atomic<bool> stop{true};
    EXPECT_EQ(listerSauvegardes(results(), station(), &stop).noms, Strings{});
    EXPECT_EQ(cached("Alice"), std::nullopt);
    EXPECT_EQ(cached("notes"), std::nullopt);
    EXPECT_EQ(list(), Strings{"Alice"});

    // A warm-up given up as soon as started (the station closed at once) leaves the cache sound.
    fs::remove(cacheFile());
    writeOld("Martin", Save);
    {
        SaveListWarmup warmup;
        warmup.start(results(), station());
    }
    EXPECT_EQ(list(), (Strings{"Alice", "Martin"}));
    EXPECT_EQ(cached("Martin"), true);
}

} // namespace
