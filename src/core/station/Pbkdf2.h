// SHA-256 (FIPS 180-4), HMAC-SHA256 (RFC 2104) and PBKDF2-HMAC-SHA256 (RFC 8018), for the operator code.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view message);
Sha256Digest hmacSha256(std::string_view key, std::string_view message);
// `length` bytes derived from the password and the salt; `iterations` is at least 1.
std::string pbkdf2HmacSha256(std::string_view password, std::string_view salt, std::uint32_t iterations,
                             std::size_t length);

// Lower-case hexadecimal of the bytes.
std::string toHex(std::string_view bytes);
std::string toHex(const Sha256Digest& digest);
// The bytes of a hexadecimal text (either case); nullopt for an odd length or a character that is no digit.
std::optional<std::string> fromHex(std::string_view hex);

// Equality whose time depends on the lengths only, not on where the texts differ.
bool constantTimeEqual(std::string_view a, std::string_view b);

} // namespace oribel
