// The item-file editor: the text after ConversionDos, a save that keeps the previous file as .bak and
// replaces the file whole in Windows-1252 with CR LF, and the reload of the questions.
#include "activities/ItemFileEditor.h"
#include "activities/EarSession.h"

#include "support/ItemFiles.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"

using namespace oribel;
using namespace oribel::test;

namespace {

class ItemFileEditorTest : public StationFixture {};

TEST_F(ItemFileEditorTest, OpeningAndSavingUnchangedTurnsDosLettersIntoWindowsLettersAndAddsALineBreak) {
    const std::string before = "1\r\nActivit\x82 cr\xe9\x61tive\nfin";
    writeBytes(file("kiosque.txt"), before);
    int reloads = 0;
    ItemFileEditor editor(file("kiosque.txt"), [&] { ++reloads; });
    EXPECT_EQ(editor.texte(), "1\r\nActivité créative\r\nfin");
    ASSERT_TRUE(editor.enregistrer(editor.texte()));
    EXPECT_EQ(readBytes(file("kiosque.txt")), "1\r\nActivit\xe9 cr\xe9\x61tive\r\nfin\r\n");
    EXPECT_EQ(readBytes(file("kiosque.txt.bak")), before);
    EXPECT_EQ(reloads, 1);
    // No temporary left beside it.
    EXPECT_EQ(entries(), (std::vector<std::string>{"kiosque.txt", "kiosque.txt.bak"}));
}

TEST_F(ItemFileEditorTest, TextFromTheWindowIsWrittenWithCrLfAndCharactersWindows1252LacksBecomeQuestionMarks) {
    writeBytes(file("Metiers.txt"), "ancien\r\n");
    ItemFileEditor editor(file("Metiers.txt"), {});
    ASSERT_TRUE(editor.enregistrer("2\nBoulanger\rFleuriste €\r\nPâtissier ✓"));
    EXPECT_EQ(readBytes(file("Metiers.txt")), "2\r\nBoulanger\r\nFleuriste \x80\r\nP\xe2tissier ?\r\n");
}

TEST_F(ItemFileEditorTest, AFailedSaveLeavesTheFileAsItWasAndReloadsNothing) {
    writeBytes(file("kiosque.txt"), "ancien\r\n");
    int reloads = 0;
    ItemFileEditor editor(file("kiosque.txt"), [&] { ++reloads; });
    // A directory stands where the copy of the previous file goes.
    std::filesystem::create_directory(file("kiosque.txt.bak"));
    EXPECT_FALSE(editor.enregistrer("nouveau"));
    EXPECT_EQ(readBytes(file("kiosque.txt")), "ancien\r\n");
    EXPECT_EQ(reloads, 0);
}

TEST_F(ItemFileEditorTest, ANewCountTakesEffectInTheQuestionnaireAtOnce) {
    startLocal();
    writeActivityFile(file("kiosque.txt"), quatreActivites());
    RecordingNavigator navigator;
    RecordingProgress progress;
    EarSession ear(*station, navigator, progress);
    ear.commencer();
    ear.noter(4);
    auto editor = ear.ouvrirEditeur();
    ASSERT_TRUE(editor);
    std::string text = editor->texte();
    text.replace(0, 1, "2");
    const std::string renamed = "Réparer des moteurs";
    text.replace(text.find(renamed), renamed.size(), "Réparer des vélos");
    ASSERT_TRUE(editor->enregistrer(text));
    // The question on display reads the new file; the second activity is now the last.
    EXPECT_EQ(ear.texteActivite(), "Réparer des vélos");
    navigator.calls.clear();
    ear.noter(3);
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"show Oribel_ResEAR"});
    EXPECT_EQ(station->passation.ReponsesEAR, " 4 3");
}

} // namespace
