#include "storage/StationIdentity.h"

#include "storage/FileOps.h"
#include "storage/RecordSpool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <sys/random.h>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace oribel {

namespace fs = std::filesystem;

namespace {

std::mutex g_identityMutex;
std::mutex g_recordMutex; // held while the identity file is read and written: a lock of its own
std::string g_simulatedIdentity;
std::string g_simulatedFingerprint;
// Tests only. While they are false the identities are read without a lock, so that a child process forked while
// another thread held one can still ask for them.
std::atomic<bool> g_identitySimulated{false};
std::atomic<bool> g_fingerprintSimulated{false};
std::map<fs::path, std::string> g_recordIdentities; // by station folder, for the process

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The address of the card that names the station, as /sys/class/net shows it ("02:fc:00:00:00:01"); empty
// when there is none. Wired cards come first: a wireless card may be given a new address at each connection.
std::string cardAddress() {
    std::error_code ec;
    fs::directory_iterator it("/sys/class/net", ec);
    if (ec)
        return {};
    std::vector<std::tuple<int, std::string, std::string>> cards; // rank, name, address
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        const std::string name = it->path().filename().string();
        if (name == "lo")
            continue;
        const FileContent content = readRegularFile(it->path() / "address", MaxSettingsFileSize);
        std::string address = content.bytes.substr(0, content.bytes.find('\n'));
        if (address.find_first_not_of("0:") == std::string::npos)
            continue; // none, or all zeros (loopback, tunnels)
        const bool physical = fs::exists(it->path() / "device", ec);
        const bool wireless = fs::exists(it->path() / "wireless", ec) || fs::exists(it->path() / "phy80211", ec);
        cards.emplace_back(physical ? (wireless ? 1 : 0) : 2, name, std::move(address));
    }
    if (cards.empty())
        return {};
    std::sort(cards.begin(), cards.end());
    return std::get<2>(cards.front());
}

// FNV-1a: stable from one build to the next, unlike std::hash.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hexDigits(std::uint64_t value, int digits) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = Hex[value & 0xf];
    return text;
}

std::string inodeOf(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 ? std::to_string(status.st_ino) : std::string();
}

std::string realFingerprint() {
    const FileContent boot = readRegularFile("/proc/sys/kernel/random/boot_id", MaxSettingsFileSize);
    return boot.bytes.substr(0, boot.bytes.find('\n')) + "|" + inodeOf("/proc/self/ns/pid") + "|" +
           inodeOf("/proc/self/ns/net");
}

std::uint64_t randomToken() {
    std::uint64_t token = 0;
    if (::getrandom(&token, sizeof token, 0) == static_cast<ssize_t>(sizeof token))
        return token;
    // No random source: the time and the process still differ between two clones starting.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return hashOf(std::to_string(now) + "|" + std::to_string(::getpid()) + "|" + instanceFingerprint());
}

// What the identity file must say for its identity to be used again.
std::string folderFingerprint(const fs::path& stationDir) {
    struct stat status {};
    std::string folder;
    if (::stat(stationDir.c_str(), &status) == 0)
        folder = std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
    return hexDigits(hashOf(instanceFingerprint() + "|" + folder), 16);
}

} // namespace

std::string stationIdentityOf(std::string_view hostName, std::string_view hardwareAddress) {
    std::string identity;
    for (const char c : hostName.substr(0, 64)) {
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        identity += kept ? c : '_';
    }
    if (identity.empty())
        identity = "poste";
    std::string digits;
    for (const char c : hardwareAddress)
        if (isHexDigit(c))
            digits += c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
    if (digits.size() < 12)
        digits.insert(0, 12 - digits.size(), '0');
    return identity + "-" + digits;
}

std::string stationIdentity() {
    if (g_identitySimulated) {
        const std::lock_guard<std::mutex> lock(g_identityMutex);
        if (!g_simulatedIdentity.empty())
            return g_simulatedIdentity;
    }
    static const std::string identity = [] {
        char name[256] = {};
        if (::gethostname(name, sizeof name - 1) != 0)
            name[0] = '\0';
        return stationIdentityOf(name, cardAddress());
    }();
    return identity;
}

void simulateStationIdentity(std::string identity) {
    {
        const std::lock_guard<std::mutex> lock(g_identityMutex);
        g_simulatedIdentity = std::move(identity);
        g_identitySimulated = !g_simulatedIdentity.empty();
    }
    const std::lock_guard<std::mutex> lock(g_recordMutex);
    g_recordIdentities.clear();
}

std::string instanceFingerprint() {
    if (g_fingerprintSimulated) {
        const std::lock_guard<std::mutex> lock(g_identityMutex);
        if (!g_simulatedFingerprint.empty())
            return g_simulatedFingerprint;
    }
    static const std::string fingerprint = realFingerprint();
    return fingerprint;
}

std::string instanceTag() {
    return hexDigits(hashOf(instanceFingerprint()), 8);
}

void simulateInstanceFingerprint(std::string fingerprint) {
    {
        const std::lock_guard<std::mutex> lock(g_identityMutex);
        g_simulatedFingerprint = std::move(fingerprint);
        g_fingerprintSimulated = !g_simulatedFingerprint.empty();
    }
    const std::lock_guard<std::mutex> lock(g_recordMutex);
    g_recordIdentities.clear();
}

RecordIdentity recordIdentity(const fs::path& stationDir) {
    const std::string station = stationIdentity();
    const std::string wanted = folderFingerprint(stationDir);
    const std::lock_guard<std::mutex> lock(g_recordMutex);
    if (const auto known = g_recordIdentities.find(stationDir); known != g_recordIdentities.end())
        return {known->second, std::nullopt};

    // "<identity> <fingerprint>" on one line.
    const fs::path file = stationDir / RecordIdentityFileName;
    const FileContent content = readRegularFile(file, MaxSettingsFileSize);
    const std::string line = content.bytes.substr(0, content.bytes.find_first_of("\r\n"));
    const std::size_t blank = line.find(' ');
    std::optional<std::string> kept;
    if (blank != std::string::npos && blank > 0)
        kept = line.substr(0, blank);
    RecordIdentity identity;
    if (kept && line.substr(blank + 1) == wanted && kept->starts_with(station + "-")) {
        identity.current = *kept;
    } else {
        identity.current = station + "-" + hexDigits(randomToken(), 16);
        identity.replaced = kept;
        replaceAtomically(file, identity.current + " " + wanted + "\n");
        // The file of the replaced identity is left for the spool to take back.
        if (kept) {
            std::error_code error;
            fs::create_directories(spoolFolder(stationDir), error);
            createExclusive(spoolFolder(stationDir) / (*kept + std::string(TakeBackSuffix)), "");
        }
    }
    g_recordIdentities[stationDir] = identity.current;
    return identity;
}

} // namespace oribel
