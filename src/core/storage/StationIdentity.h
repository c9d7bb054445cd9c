// What tells one station from the others that write into one common folder, and one running copy of a disk
// image from another: stations installed from one image share their host name, card address, machine-id and
// station folder, and must still never write one records file nor take each other's temporaries.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

// The host name, then the hardware address of the network card ("cdi-poste3-02fc00000001"). The card is the
// first, by name, of the wired cards, then of the wireless ones, then of any other interface with an address;
// without one, the address is twelve zeros. Read once per process. Copies of one disk image may share it.
std::string stationIdentity();
// The identity made of a host name (anything but ASCII letters, digits, '-' and '_' becomes '_'; "poste"
// when empty; at most 64 characters) and a hardware address (its hexadecimal digits in lower case, at
// least twelve, zeros in front).
std::string stationIdentityOf(std::string_view hostName, std::string_view hardwareAddress);
// Tests only: stationIdentity() gives `identity` in this process from now on (empty: the real one again).
void simulateStationIdentity(std::string identity);

// What two running copies of one disk image never share, even side by side on one machine: the boot, and
// the process and network namespaces. Read once per process.
std::string instanceFingerprint();
// Eight hexadecimal digits drawn from instanceFingerprint(): the part of a temporary file's name that tells
// this system from a clone with the same host name.
std::string instanceTag();
// Tests only: instanceFingerprint() gives `fingerprint` from now on (empty: the real one again).
void simulateInstanceFingerprint(std::string fingerprint);

// Where a station keeps the identity of its own records file, in its folder.
inline constexpr std::string_view RecordIdentityFileName = ".oribel-poste";

struct RecordIdentity {
    // stationIdentity(), '-' and sixteen hexadecimal digits drawn at random.
    std::string current;
    // The identity this one replaced, given once, by the call that drew the new one.
    std::optional<std::string> replaced;
};

// The identity of the records file of the station in `stationDir`. It is kept in stationDir/.oribel-poste
// with the fingerprint of the instance and of the folder (device and inode), and used again while both hold:
// a restart keeps its file, while another boot, a cloned disk or a copied folder draws a new identity, so
// that two copies never append to one file. Kept in memory for the process when the file cannot be written.
// The file of a replaced identity is marked in the station's spool, which takes its records back.
RecordIdentity recordIdentity(const std::filesystem::path& stationDir);

} // namespace oribel
