/*
 * Checks the program-wide state object reached through state(): its start values, the bounds of
 * its arrays and what ResetState puts back. The arrays follow Visual Basic, with inclusive bounds
 * and run-time error 9 for a bad index; errorOf turns a raised error into its number, with 0 for
 * none. The UI() and AT() lookups add a language base to a number and read the same UIText table.
 * Because the tests share one state object, the fixture resets it around each of them.
 */
#include "core/state/ProgramState.h"
#include "core/runtime/VbError.h"
#include "CoreTestSupport.h"
#include <gtest/gtest.h>

using namespace qv;

namespace {

class StateTest : public ::testing::Test {
protected:
    // Reset on both sides: a test starts from the default values whatever ran before it, and
    // leaves nothing behind for other fixtures in the same process.
    void SetUp() override { ResetState(); }
    void TearDown() override { ResetState(); }
};

using coretest::errorOf;

// Lower and upper bound hold; one step outside either raises 9.
template <typename T>
void expectBounds(VbArray<T>& a, int lo, int hi, const char* name)
{
    // One helper serves many arrays, so the trace puts the array's name into each failure message.
    SCOPED_TRACE(name);
    EXPECT_EQ(a.lbound(), lo);
    EXPECT_EQ(a.ubound(), hi);
    // Reading is enough to run the index check; the cast only drops the value.
    EXPECT_EQ(errorOf([&] { (void)a[lo]; }), 0);
    EXPECT_EQ(errorOf([&] { (void)a[hi]; }), 0);
    EXPECT_EQ(errorOf([&] { (void)a[hi + 1]; }), 9);
    EXPECT_EQ(errorOf([&] { (void)a[lo - 1]; }), 9);
}

// Both lower bounds are 0. Each index is pushed out of range while the other stays valid, so a
// missing check on one dimension cannot hide behind the other.
template <typename T>
void expectBounds2(VbArray2<T>& a, int hi1, int hi2, const char* name)
{
    SCOPED_TRACE(name);
    EXPECT_EQ(a.lbound(1), 0);
    EXPECT_EQ(a.ubound(1), hi1);
    EXPECT_EQ(a.lbound(2), 0);
    EXPECT_EQ(a.ubound(2), hi2);
    EXPECT_EQ(errorOf([&] { (void)a(hi1, hi2); }), 0);
    EXPECT_EQ(errorOf([&] { (void)a(hi1 + 1, 0); }), 9);
    EXPECT_EQ(errorOf([&] { (void)a(0, hi2 + 1); }), 9);
    EXPECT_EQ(errorOf([&] { (void)a(-1, 0); }), 9);
}

} // namespace

TEST_F(StateTest, NoExerciseFolderBeforeAnExerciseIsOpened)
{
    // An unset folder equals both the empty text and the number 0, as an Empty Variant does in
    // Visual Basic, so code may test it either way.
    EXPECT_TRUE(state().ExerciseFolder == "");
    EXPECT_TRUE(state().ExerciseFolder == 0);
    EXPECT_TRUE(state().ExerciseFileName.isEmpty());
    EXPECT_TRUE(state().ItemCount == 0);
}

TEST_F(StateTest, BuildSettingsComeFromTheBuildAndLanguageWaitsForStartUp)
{
    EXPECT_EQ(state().CourseBuild, QV_COURSE_BUILD != 0);
    EXPECT_EQ(ProgramState::BuildLangBase(), QV_LANG_BASE);
    // LangBase stays 0 until start-up sets it, although the build's own base is known already.
    EXPECT_EQ(state().LangBase, 0);
}

TEST_F(StateTest, TextsOfUnloadedIdsAreEmptyAndIdsPastTheTableRaise9)
{
    auto& s = state();
    EXPECT_EQ(s.UIText[12345], QString());
    EXPECT_EQ(s.UIText[30000], QString());
    EXPECT_EQ(errorOf([&] { (void)s.UIText[30001]; }), 9);

    s.LangBase = 10000;
    s.UIText[10042] = "Start";
    s.UIText[942] = "Go";
    // UI(42) reads the id LangBase + 42 = 10042.
    EXPECT_EQ(UI(42), "Start");
    EXPECT_EQ(UI(43), "");

    s.ActivityLangBase = 900;        // German activity texts
    EXPECT_EQ(AT(42), "Go");
    // The base may be held as text: it counts as the number 900 when 42 is added, so the lookup
    // still reads 942 and not a joined string.
    s.ActivityLangBase = QString("900");   // a language field read as text
    EXPECT_EQ(AT(42), "Go");

    s.LangBase = 22000;
    // 22000 + 8001 = 30001, one past the end, so the lookup lets the array's error through.
    EXPECT_EQ(errorOf([] { (void)UI(8001); }), 9);
}

TEST_F(StateTest, FixedArraysKeepTheirBounds)
{
    auto& s = state();
    // The upper bounds are inclusive, so 0 to 10000 makes 10001 elements. GapTexts reaches 61, one
    // more than the gap arrays listed after it.
    expectBounds(s.PicturePaths, 0, 10000, "PicturePaths");
    expectBounds(s.SoundPaths, 0, 10000, "SoundPaths");
    expectBounds(s.PSSoundPaths, 0, 10000, "PSSoundPaths");
    expectBounds(s.MagFindAnswers, 0, 10000, "MagFindAnswers");
    expectBounds(s.DialFindPrompts, 0, 10000, "DialFindPrompts");
    expectBounds(s.VocabPrompts, 0, 10000, "VocabPrompts");
    expectBounds(s.CaseSensitive, 0, 10000, "CaseSensitive");
    expectBounds(s.MCQuestionTexts, 0, 100, "MCQuestionTexts");
    expectBounds(s.MCAnswerCounts, 0, 100, "MCAnswerCounts");
    expectBounds(s.GapTexts, 0, 61, "GapTexts");
    expectBounds(s.MultiGapPositions, 0, 60, "MultiGapPositions");
    expectBounds(s.PromptGapPrompts, 0, 60, "PromptGapPrompts");
    expectBounds(s.LongGapTexts, 0, 60, "LongGapTexts");
    expectBounds(s.CompQuestions, 0, 60, "CompQuestions");
    expectBounds(s.GridRowHeadings, 0, 12, "GridRowHeadings");
    expectBounds(s.GridColumnHeadings, 0, 5, "GridColumnHeadings");
    expectBounds(s.DialogueLinesA, 0, 6, "DialogueLinesA");
    expectBounds(s.MsgBoxCaptions, 0, 4, "MsgBoxCaptions");
    expectBounds(s.PrintLines, 0, 500, "PrintLines");

    // The order of the two bounds matters: MCAnswerTexts runs to (100, 10), yet VocabAnswers has
    // its long side second and runs to (3, 10000).
    expectBounds2(s.MCAnswerTexts, 100, 10, "MCAnswerTexts");
    expectBounds2(s.MCCorrectFlags, 100, 10, "MCCorrectFlags");
    expectBounds2(s.GridCells, 12, 5, "GridCells");
    expectBounds2(s.MultiGapOptions, 4, 60, "MultiGapOptions");
    expectBounds2(s.WriteGapAnswers, 4, 60, "WriteGapAnswers");
    expectBounds2(s.PromptGapAnswers, 4, 60, "PromptGapAnswers");
    expectBounds2(s.CompOptionOK, 4, 60, "CompOptionOK");
    expectBounds2(s.JumpCandidates, 6, 10000, "JumpCandidates");
    expectBounds2(s.VocabAnswers, 3, 10000, "VocabAnswers");
    expectBounds2(s.WholeWordsOnly, 3, 10000, "WholeWordsOnly");
}

TEST_F(StateTest, ResizableArraysStartWithNoElements)
{
    auto& s = state();
    // An array without elements reports -1, so a loop from 0 to ubound() runs zero times.
    EXPECT_EQ(s.ExerciseLines.ubound(), -1);
    EXPECT_EQ(s.LeftItems.ubound(), -1);
    EXPECT_EQ(s.RightItems.ubound(), -1);
    EXPECT_EQ(s.MagWords.ubound(), -1);
    EXPECT_EQ(s.UnitNames.ubound(), -1);
    EXPECT_EQ(s.MixPieces.ubound(), -1);
    EXPECT_EQ(errorOf([&] { (void)s.LeftItems[0]; }), 9);
    EXPECT_EQ(errorOf([&] { (void)s.UnitExerciseFiles(0, 0); }), 9);
}

TEST_F(StateTest, ResetStateClearsWhatWasWritten)
{
    auto& s = state();
    s.ExerciseFolder = QString("/home/pupil/ex/");
    s.UIText[10001] = "Exit";
    s.GridCells(3, 2) = "cell";
    s.MCCorrectFlags(7, 1) = "True";
    // The array needs redim before it can be written; 0 to 4 makes index 4 the last one.
    s.LeftItems.redim(0, 4);
    s.LeftItems[4] = "last";
    s.GameItemCount = 16;
    // Flipping the value makes the check below work in either build, as a fixed value could equal
    // the default.
    s.CourseBuild = !s.CourseBuild;

    ResetState();

    // The reset works in place, so a reference such as s taken before it stays good.
    EXPECT_EQ(&state(), &s);
    EXPECT_TRUE(s.ExerciseFolder == "");
    EXPECT_TRUE(s.ExerciseFolder.isEmpty());
    EXPECT_EQ(s.UIText[10001], "");
    EXPECT_EQ(s.GridCells(3, 2), "");
    EXPECT_TRUE(s.MCCorrectFlags(7, 1).isEmpty());
    EXPECT_EQ(s.LeftItems.ubound(), -1);
    EXPECT_EQ(s.GameItemCount, 0);
    EXPECT_EQ(s.CourseBuild, QV_COURSE_BUILD != 0);
    // Fixed arrays lose their contents but keep their size, while LeftItems goes back to having no
    // elements.
    EXPECT_EQ(s.UIText.ubound(), 30000);
}
