/*
 * Computes SHA-256, HMAC and PBKDF2, with the hex conversion and the comparison used for stored
 * codes. The layers stack: Sha256 gathers bytes into blocks, HmacSha256 keeps two hash states
 * already fed with the key's pads, and pbkdf2HmacSha256 calls it once per iteration. finish() pads
 * and alters the state, so a Sha256 that must serve again is copied before it is finished.
 */
#include "station/Pbkdf2.h"

#include <algorithm>

namespace oribel {

namespace {

constexpr std::size_t BlockSize = 64;

constexpr std::array<std::uint32_t, 64> K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// `n` must stay between 1 and 31: 0 would shift by 32, which is undefined for a 32-bit value.
constexpr std::uint32_t rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// A SHA-256 computation fed in pieces; a copy carries on from the same point.
class Sha256 {
public:
    // A full block is compressed at once, so m_used stays below 64 between calls and finish() has
    // room for its first padding byte.
    void update(std::string_view data) {
        m_length += data.size();
        for (const char c : data) {
            m_block[m_used++] = static_cast<std::uint8_t>(c);
            if (m_used == BlockSize) {
                compress();
                m_used = 0;
            }
        }
    }

    Sha256Digest finish() {
        const std::uint64_t bits = m_length * 8;
        m_block[m_used++] = 0x80;
        // The last 8 bytes are kept for the length. A 55-byte message uses 56 with its 0x80 and
        // fits in one block; a 56-byte one uses 57 and needs a second.
        if (m_used > BlockSize - 8) {
            std::fill(m_block.begin() + static_cast<std::ptrdiff_t>(m_used), m_block.end(), 0);
            compress();
            m_used = 0;
        }
        std::fill(m_block.begin() + static_cast<std::ptrdiff_t>(m_used), m_block.end() - 8, 0);
        // The length in bits, high byte first, counted before the padding.
        for (int i = 0; i < 8; ++i)
            m_block[BlockSize - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
        compress();
        Sha256Digest digest{};
        for (std::size_t i = 0; i < 8; ++i)
            for (std::size_t j = 0; j < 4; ++j)
                digest[4 * i + j] = static_cast<std::uint8_t>(m_state[i] >> (24 - 8 * j));
        return digest;
    }

private:
    void compress() {
        std::array<std::uint32_t, 64> w{};
        for (std::size_t i = 0; i < 16; ++i)
            w[i] = std::uint32_t{m_block[4 * i]} << 24 | std::uint32_t{m_block[4 * i + 1]} << 16 |
                   std::uint32_t{m_block[4 * i + 2]} << 8 | std::uint32_t{m_block[4 * i + 3]};
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
        std::uint32_t e = m_state[4], f = m_state[5], g = m_state[6], h = m_state[7];
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
            const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // Shifted from h down to a so that each variable takes its neighbour's old value; t1
            // and t2 were computed from the old values first.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // Added to the state, not put in its place, which chains each block to those before it.
        m_state[0] += a;
        m_state[1] += b;
        m_state[2] += c;
        m_state[3] += d;
        m_state[4] += e;
        m_state[5] += f;
        m_state[6] += g;
        m_state[7] += h;
    }

    std::array<std::uint32_t, 8> m_state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, BlockSize> m_block{};
    std::size_t m_used = 0;
    std::uint64_t m_length = 0;
};

std::string_view asText(const Sha256Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

// HMAC with the key's inner and outer pads hashed once, for the many MACs of PBKDF2.
class HmacSha256 {
public:
    explicit HmacSha256(std::string_view key) {
        // A key of 65 bytes or more is replaced by its 32-byte digest; then a key shorter than 64
        // bytes is filled up with zeros.
        std::string padded = key.size() > BlockSize ? std::string(asText(sha256(key))) : std::string(key);
        padded.resize(BlockSize, '\0');
        std::string inner(BlockSize, '\0');
        std::string outer(BlockSize, '\0');
        for (std::size_t i = 0; i < BlockSize; ++i) {
            inner[i] = static_cast<char>(padded[i] ^ 0x36);
            outer[i] = static_cast<char>(padded[i] ^ 0x5c);
        }
        // Each pad is exactly one block, so it is compressed here and the copies in mac() save
        // that work.
        m_inner.update(inner);
        m_outer.update(outer);
    }

    Sha256Digest mac(std::string_view message) const {
        Sha256 inner = m_inner;
        inner.update(message);
        Sha256 outer = m_outer;
        outer.update(asText(inner.finish()));
        return outer.finish();
    }

private:
    Sha256 m_inner;
    Sha256 m_outer;
};

} // namespace

Sha256Digest sha256(std::string_view message) {
    Sha256 hash;
    hash.update(message);
    return hash.finish();
}

Sha256Digest hmacSha256(std::string_view key, std::string_view message) {
    return HmacSha256(key).mac(message);
}

std::string pbkdf2HmacSha256(std::string_view password, std::string_view salt, std::uint32_t iterations,
                             std::size_t length) {
    const HmacSha256 prf(password);
    std::string derived;
    derived.reserve(length + 32);
    // Blocks are numbered from 1 and give 32 bytes each: a length of 40 takes two, and the 64
    // bytes are cut at the end.
    for (std::uint32_t block = 1; derived.size() < length; ++block) {
        std::string first(salt);
        // The block number follows the salt as four bytes, high byte first.
        for (int shift = 24; shift >= 0; shift -= 8)
            first += static_cast<char>(block >> shift);
        Sha256Digest u = prf.mac(first);
        Sha256Digest t = u;
        // Starts at 1 because the first MAC is already in `t`, so 0 and 1 iterations give the same
        // result. Each round needs the previous MAC, and all of them are XORed into `t`.
        for (std::uint32_t i = 1; i < iterations; ++i) {
            u = prf.mac(asText(u));
            for (std::size_t j = 0; j < t.size(); ++j)
                t[j] ^= u[j];
        }
        derived += asText(t);
    }
    derived.resize(length);
    return derived;
}

std::string toHex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char c : bytes) {
        // Made unsigned first: a negative char would give a negative index.
        const auto byte = static_cast<unsigned char>(c);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0x0f];
    }
    return hex;
}

std::string toHex(const Sha256Digest& digest) {
    return toHex(asText(digest));
}

// Gives nothing for an odd length or a character that is not a hex digit; an empty text gives
// empty bytes, which the caller must test for itself. "A7" and "a7" give the same byte.
std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    const auto value = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = value(hex[i]);
        const int low = value(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

bool constantTimeEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Gathers the differing bits of every byte rather than stopping at the first mismatch, so the
    // work depends on the length alone.
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    const volatile unsigned char result = difference;
    return result == 0;
}

} // namespace oribel
