// The operator code: its hashed form, the check of a typed code against the value of Site.ini, and the
// masked box that asks for it.
#include "station/OperatorCode.h"
#include "station/SiteIdentity.h"
#include "support/StationFixture.h"

#include <regex>
#include <set>

using namespace oribel;
using namespace oribel::test;

namespace {

// Computed apart from this code (PBKDF2-HMAC-SHA256, 32 bytes).
const std::string Hache1234 =
    "pbkdf2-sha256$3$73656c2d66697865$1b93ba7830180a3bd3a8f4a539d04344d6e06dd3301fdcdbc89c253a3399c2bb";
const std::string HacheAccents = "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
                                 "03482d41f727da31c2b29a5a3a5a960156af0eb229e69d39abb3c061fec36c6a";

} // namespace

TEST(OperatorCode, HashedFormOfACode) {
    EXPECT_EQ(hacherCodeOperateur("1234", "sel-fixe", 3), Hache1234);
    std::string salt;
    for (int i = 0; i < 16; ++i)
        salt += static_cast<char>(i);
    EXPECT_EQ(hacherCodeOperateur("Clé ü", salt, 1000), HacheAccents);
}

TEST(OperatorCode, NewCodesHaveTheirOwnSaltAndTheStationIterations) {
    const std::regex form(R"(pbkdf2-sha256\$100000\$[0-9a-f]{32}\$[0-9a-f]{64})");
    std::set<std::string> salts;
    for (int i = 0; i < 2; ++i) {
        const std::string hashed = nouveauCodeOperateur("1234");
        ASSERT_TRUE(std::regex_match(hashed, form)) << hashed;
        salts.insert(hashed.substr(21, 32));
        EXPECT_TRUE(codeOperateurCorrect(hashed, "1234"));
        EXPECT_FALSE(codeOperateurCorrect(hashed, "1235"));
    }
    EXPECT_EQ(salts.size(), 2u);
}

TEST(OperatorCode, TypedCodeAgainstTheValueOfSiteIni) {
    const std::string hash = Hache1234.substr(Hache1234.rfind('$') + 1);
    const struct {
        std::string stored;
        std::string typed;
        bool right;
    } cases[] = {
        {Hache1234, "1234", true},
        {Hache1234, "1235", false},
        {Hache1234, "12345", false},
        {Hache1234, "", false},
        {Hache1234, Hache1234, false},
        {HacheAccents, "Clé ü", true},
        {HacheAccents, "Cle u", false},
        // Upper-case hexadecimal is the same value.
        {"pbkdf2-sha256$3$73656C2D66697865$" + std::string("1B93BA7830180A3BD3A8F4A539D04344D6E06DD3301FDCDBC89C253A3399C2BB"),
         "1234", true},
        // A plain code, as an installer may type it.
        {"Tilleuls 2026", "Tilleuls 2026", true},
        {"Tilleuls 2026", "tilleuls 2026", false},
        {"Tilleuls 2026", "Tilleuls 202", false},
        {"Tilleuls 2026", "", false},
        {"", "", false},
        {"pbkdf2-sha25", "pbkdf2-sha25", true},
        // Malformed hashed values never match, not even themselves typed in full.
        {"pbkdf2-sha256$0$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$-3$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$+3$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$3x$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$ 3$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$99999999999999999999$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$4294967295$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$3$$" + hash, "1234", false},
        {"pbkdf2-sha256$3$73656c2d6669786$" + hash, "1234", false},
        {"pbkdf2-sha256$3$73656c2d6669786g$" + hash, "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865$" + hash.substr(2), "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865$" + hash + "00", "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865$" + hash.substr(1) + "z", "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865", "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865$" + hash + "$", "1234", false},
        {"pbkdf2-sha256$", "pbkdf2-sha256$", false},
        {"pbkdf2-sha256$$$", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codeOperateurCorrect(c.stored, c.typed), c.right) << c.stored << " / " << c.typed;
}

TEST(OperatorCode, SiteIniKey) {
    const struct {
        std::string text;
        std::string code;
    } cases[] = {
        {"NomSite=CIO\nCodeOperateur=" + Hache1234 + "\n", Hache1234},
        {"\xEF\xBB\xBF"
         "codeoperateur = 1234 \r\nNomSite=CIO\r\n",
         "1234"},
        {"CODEOPERATEUR=a=b\n", "a=b"},
        {"CodeOperateur=\nNomSite=CIO\n", ""},
        {"NomSite=CIO\n", ""},
        {"CodeOperateur 1234\n", ""},
        {"CodeOperateur=1\nCodeOperateur=2", "2"},
    };
    for (const auto& c : cases) {
        const SiteIdentity site = parseSiteIdentity(c.text);
        EXPECT_EQ(site.CodeOperateur, c.code) << c.text;
    }
    EXPECT_EQ(parseSiteIdentity("NomSite=CIO\nCodeOperateur=1234\nImprimante=PDF\n").Imprimante, "PDF");
}

namespace {

class OperatorAccess : public StationFixture {
protected:
    void startWithCode(const std::string& code) {
        writeBytes(file("Site.ini"), "NomSite=CIO\nCodeOperateur=" + code + "\n");
        startLocal();
    }
};

} // namespace

TEST_F(OperatorAccess, AskedInAMaskedBoxAndAWrongCodeIsTold) {
    const struct {
        std::optional<std::string> typed;
        bool granted;
        bool toldWrong;
    } cases[] = {
        {"1234", true, false},
        {"4321", false, true},
        {"", false, true},
        {std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(annulé)"));
        startWithCode(Hache1234);
        dialogs.answerSecret(c.typed);
        EXPECT_EQ(accesOperateur(*station), c.granted);
        ASSERT_EQ(dialogs.asked().size(), c.toldWrong ? 2u : 1u);
        const AskedDialog& asked = dialogs.asked()[0];
        EXPECT_TRUE(asked.isSecret);
        EXPECT_EQ(asked.text, "Tapez le code opérateur :");
        EXPECT_EQ(asked.title, "Code opérateur");
        if (c.toldWrong) {
            const AskedDialog& told = dialogs.asked()[1];
            EXPECT_FALSE(told.isInput);
            EXPECT_EQ(told.text, "Code incorrect.");
            EXPECT_EQ(told.title, "Code opérateur");
            EXPECT_EQ(told.icon, MessageIcon::Warning);
        }
    }
}

TEST_F(OperatorAccess, NoCodeAsksNothing) {
    for (const std::string site : {"", "NomSite=CIO\n", "NomSite=CIO\nCodeOperateur=\n", "CodeOperateur=   \n"}) {
        writeBytes(file("Site.ini"), site);
        startLocal();
        EXPECT_TRUE(accesOperateur(*station)) << site;
        EXPECT_TRUE(dialogs.asked().empty()) << site;
    }
}
