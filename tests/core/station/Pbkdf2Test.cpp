// SHA-256, HMAC-SHA256 and PBKDF2-HMAC-SHA256 against published vectors (FIPS 180, RFC 4231, RFC 7914
// and the PBKDF2-HMAC-SHA256 vectors derived from RFC 6070), and the hexadecimal and comparison helpers.
#include "station/Pbkdf2.h"

#include <gtest/gtest.h>

using namespace oribel;

namespace {

// Takes int values because a list of char would reject constants such as 0xab where char is
// signed: that is a narrowing conversion. Bytes are appended one at a time, so a zero is kept like
// the others.
std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (int value : values)
        text += static_cast<char>(value);
    return text;
}

} // namespace

// Padding adds one marker byte and an 8-byte length to the message. 55 bytes give 55 + 1 + 8 = 64,
// exactly one block; 56 give 65 and spill into a second. 64 bytes fill a block, so the padding
// takes a whole block of its own.
TEST(Sha256, PublishedVectorsAndPaddingBoundaries) {
    const struct {
        std::string message;
        // Lower-case digits, since the output of toHex is compared with them as it stands.
        const char* digest;
    } cases[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopq"
         "rstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        // The length field fits in the last block, or needs one more.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
    };
    // A failure names the case by its size, because one message is a million bytes long.
    for (const auto& c : cases)
        EXPECT_EQ(toHex(sha256(c.message)), c.digest) << c.message.size() << " bytes";
}

TEST(HmacSha256, Rfc4231Vectors) {
    // 131 bytes exceed the 64-byte block of SHA-256, so HMAC uses the key's 32-byte digest in its
    // place. The other keys here are shorter than a block and are padded with zeros instead.
    const std::string longKey(131, '\xaa');
    const struct {
        std::string key;
        std::string message;
        const char* mac;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}),
         std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        // Keys longer than a block are hashed first.
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {longKey,
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    // The table compares all 64 digits of the MAC. The truncated case has 16 published bytes, or
    // 32 digits, and is therefore checked apart.
    for (const auto& c : cases)
        EXPECT_EQ(toHex(hmacSha256(c.key, c.message)), c.mac) << c.message;
    // Test case 5 keeps the first 128 bits.
    EXPECT_EQ(toHex(hmacSha256(std::string(20, '\x0c'), "Test With Truncation")).substr(0, 32),
              "a3b6167473100ee06e0c796c2955552b");
}

// The key is derived in blocks of 32 bytes, one per HMAC output: a length of 40 takes one block
// and 8 bytes of the next, 64 takes two whole blocks, and 16 cuts the first.
TEST(Pbkdf2HmacSha256, PublishedVectors) {
    const struct {
        // A std::string built with an explicit length keeps an embedded zero: "pass\0word" stays 9
        // bytes, where a plain literal would stop after "pass".
        std::string password;
        std::string salt;
        std::uint32_t iterations;
        // In bytes, so the expected text has twice as many digits: 40 gives 80.
        std::size_t length;
        const char* derived;
    } cases[] = {
        {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        // More than one block, the last one cut.
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "89b69d0516f829893c696226650a8687"},
        // RFC 7914, section 11.
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e"
         "30bd509112041d3a19783"},
        {"Password", "NaCl", 80000, 64,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1"
         "d078478f62b397f33c8d"},
    };
    // The iteration count is printed too, as three cases share the same password and salt.
    for (const auto& c : cases)
        EXPECT_EQ(toHex(pbkdf2HmacSha256(c.password, c.salt, c.iterations, c.length)), c.derived)
            << c.password << " " << c.iterations;
}

TEST(Hex, RoundTripAndRejectedTexts) {
    const std::string all = [] {
        std::string text;
        // The counter is an int because an unsigned char would wrap from 255 to 0 and never end
        // the loop.
        for (int i = 0; i < 256; ++i)
            text += static_cast<char>(i);
        return text;
    }();
    // The length 4 is required: the text starts with a zero byte, and without it the view would be
    // empty. Bytes from 0x80 up show whether a signed char is widened wrongly.
    EXPECT_EQ(toHex(std::string_view("\x00\x7f\x80\xff", 4)), "007f80ff");
    EXPECT_EQ(fromHex(toHex(all)), all);
    // Capitals are accepted on reading, although toHex writes small letters.
    EXPECT_EQ(fromHex("ABcd09"), bytes({0xab, 0xcd, 0x09}));
    // Empty text is valid and gives an empty string, which is distinct from the nullopt of a
    // rejected one.
    EXPECT_EQ(fromHex(""), "");
    // Odd lengths fail, and so does a wrong character in either half of a pair. " 0", "0x00" and
    // "12-4" have even lengths, so they must be refused for the space, prefix or sign that a
    // lenient number parser would accept.
    for (const char* bad : {"a", "abc", "0g", "g0", " 0", "0x00", "zz", "12-4"})
        EXPECT_EQ(fromHex(bad), std::nullopt) << bad;
}

// Checks the results, not the time taken. The differences fall on the first character, on the
// last, and on the length with either side shorter.
TEST(ConstantTimeEqual, ComparesWholeTexts) {
    const struct {
        // Views with an explicit length keep the zero inside "a\0b"; a comparison that stopped
        // there would find it equal to "a\0c".
        std::string_view a;
        std::string_view b;
        bool equal;
    } cases[] = {
        {"", "", true},
        {"secret", "secret", true},
        {"secret", "Secret", false},
        {"secret", "secreT", false},
        {"secret", "secre", false},
        {"secre", "secret", false},
        {"", "x", false},
        {std::string_view("a\0b", 3), std::string_view("a\0c", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(constantTimeEqual(c.a, c.b), c.equal) << c.a << " / " << c.b;
}
