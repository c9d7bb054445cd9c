// Numbers written to and read from the station's files keep the point under a French locale, which Qt
// sets from the environment before the station starts.
#include "station/ConfigurationFile.h"
#include "storage/TextFormat.h"
#include "support/StationFixture.h"

#include <clocale>

using namespace oribel;
using namespace oribel::test;

namespace {

// Switches the whole process to a comma locale for one test. The locale is global state, so it
// must be put back or the tests run after it would inherit it.
class FrenchLocale : public StationFixture {
protected:
    void SetUp() override {
        // A null name only asks for the current locale. The answer is copied because the next
        // setlocale call may overwrite the string it points to.
        m_previous = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr)
            GTEST_SKIP() << "the locale fr_FR.UTF-8 is not installed";
        // Without a comma in force, the tests below would pass without proving anything.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    // GoogleTest runs this after a skip in SetUp as well, so the saved locale is restored on that
    // path too.
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};

} // namespace

TEST_F(FrenchLocale, NumbersAreWrittenWithThePoint) {
    // A positive number takes a leading space where a negative one has its minus. Seven
    // significant digits are expected for 28800 / 9700, small values get no exponent, and
    // 123456789 shows the nearest float, 123456792.
    const struct {
        float value;
        const char* text;
    } decimals[] = {
        {28800.0f / 9700.0f, " 2.969072"}, {2.25f, " 2.25"}, {3.0f, " 3"}, {-1.5f, "-1.5"}, {0.0000123f, " 0.0000123"},
        {123456789.0f, " 123456792"},
    };
    for (const auto& c : decimals)
        EXPECT_EQ(formatDecimal(c.value), c.text) << c.text;

    // The width is a minimum that counts the sign: -5 is already two wide, becomes "-05" at three,
    // and longer numbers are not cut.
    const struct {
        long value;
        int width;
        const char* text;
    } integers[] = {
        {5, 2, "05"},  {0, 2, "00"},   {28, 2, "28"},           {123, 2, "123"},
        {-5, 2, "-5"}, {-5, 3, "-05"}, {1234567, 2, "1234567"},
    };
    for (const auto& c : integers)
        EXPECT_EQ(zeroPadded(c.value, c.width), c.text) << c.text;
}

TEST_F(FrenchLocale, ConfigurationReadBackKeepsEditionAndStop) {
    // 1366 pixels wide: the horizontal ratio 2.134375 has decimals; a comma would split line 9 in two.
    constexpr ScreenSize Screen{1366 * 15, 16200};
    const struct {
        bool belgian;
        const char* line10; // as read back
    } cases[] = {{true, "548"}, {false, "2.25"}};
    for (const auto& c : cases) {
        auto lines = localIniLines({.belgian = c.belgian});
        lines[10] = " 0 "; // STOP hidden
        writeIni(lines);
        Station written(dir.path(), clock, dialogs, printer, modulesStation());
        written.Demarrer(Screen);
        ASSERT_TRUE(written.EcrireConfiguration());

        const ConfigurationValues values = parseConfiguration(ini());
        EXPECT_EQ(values.ligne9, "2.134375") << c.line10;
        EXPECT_EQ(values.ligne10, c.line10);
        EXPECT_EQ(values.stopAffiche, false) << c.line10;

        // A second station on the same folder can learn these settings only from the file just
        // written.
        Station next(dir.path(), clock, dialogs, printer, modulesStation());
        next.Demarrer(Screen);
        EXPECT_EQ(next.EditionBelgique, c.belgian) << c.line10;
        EXPECT_FALSE(next.StopAffiche) << c.line10;
    }
}
