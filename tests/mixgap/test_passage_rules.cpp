// The Mix and Gap page's rules without its window: the tile grid, which tiles an
// exercise is offered, the Find it! pairs, the preview text and what leaving clears.
#include "mixgap/front/PassageFrontRules.h"
#include "core/state/ProgramState.h"
#include <gtest/gtest.h>

namespace passagerules {

using namespace qv;
using namespace qv::mixgap;

namespace {

// The tile area at design size for c offered tiles: the first tile's top (2520) moved
// down by the preview's extra height, less 60; down to 60 above the bottom band (7500).
frontpage::TileArea DesignArea(int c) { return {2520 + ExtraPreviewHeight(c) - 60, 240, 11655, 7440}; }

// Asks the rule about each row in turn, so the codes come out in table order. Expected lists have
// to be in the same order to be equal.
QStringList OfferedCodes(const PassageData& d, const QString& list)
{
    QStringList codes;
    for (const PassageTileRow& row : PassageTiles())
        if (TileOffered(row, d, list))
            codes << row.code;
    return codes;
}

// These seven tiles need no particular length or section in the cases below. They still depend on
// the activity list: a list that does not name them leaves them out.
const QStringList kAlways = {"_tmx_", "_nl1_", "_nl2_", "_spa_", "_wgu_", "_ana_", "_clf_"};

} // namespace

TEST(PassageGrid, ReproducesTheDesignExamples)
{
    // For 10 tiles the area is 11415 x 4380 in 3 rows of 4, so a cell is 2853.75, rounded to 2854,
    // by 1460. The offsets centre the tile: (2854 - 2101) / 2 gives 376. Halves go to the even
    // number, as 11415 / 6 = 1902.5 gives 1902 and the offset 4207.5 gives 4208; rounding them all
    // up would break several rows.
    const struct {
        int c;
        int top, rows, columns, pitchX, pitchY, width, height, offsetX, offsetY;
    } cases[] = {
        {10, 3060, 3, 4, 2854, 1460, 2101, 1340, 376, 60},   // the cell is flat: a tile of ratio 0.64
        {23, 2460, 4, 6, 1902, 1245, 1782, 1155, 60, 45},
        {18, 3060, 3, 6, 1902, 1460, 1782, 1340, 60, 60},
        {6, 3060, 2, 3, 3805, 2190, 3000, 2100, 402, 45},    // capped
        {4, 4260, 1, 4, 2854, 3180, 2674, 1923, 90, 628},    // the cell is tall: ratio 0.8
        {1, 4260, 1, 1, 11415, 3180, 3000, 2100, 4208, 540}, // capped
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.c);
        const frontpage::TileArea area = DesignArea(k.c);
        // Checks the helper's own sum first, so that a wrong preview height is not taken for a
        // fault of the grid. For 23 tiles there is no extra height: 2520 + 0 - 60 = 2460.
        EXPECT_EQ(area.top, k.top);
        const frontpage::TileGrid g = frontpage::ComputeTileGrid(k.c, area, PassageGridRule());
        EXPECT_EQ(g.rows, k.rows);
        EXPECT_EQ(g.columns, k.columns);
        EXPECT_EQ(g.pitchX, k.pitchX);
        EXPECT_EQ(g.pitchY, k.pitchY);
        EXPECT_EQ(g.width, k.width);
        EXPECT_EQ(g.height, k.height);
        EXPECT_EQ(g.offsetX, k.offsetX);
        EXPECT_EQ(g.offsetY, k.offsetY);
    }
    // Ten tiles: pictures 1273 high, bands 201, the sixth tile in the second row.
    const frontpage::TileGrid g = frontpage::ComputeTileGrid(10, DesignArea(10), PassageGridRule());
    // The index counts from 0: 5 = 1 * 4 + 1 is row 1, column 1, one full cell to the right and
    // one down.
    const frontpage::TilePlace p = frontpage::PlaceTile(g, DesignArea(10), 5);
    // Of the tile's 1340 the picture takes 95 percent, 1273, and the band 15 percent, 201. They
    // overlap, because the band is set against the tile's lower edge.
    EXPECT_DOUBLE_EQ(p.height, 1273);
    EXPECT_DOUBLE_EQ(p.stripHeight, 201);
    EXPECT_DOUBLE_EQ(p.left, 240 + 2854 + 376);
    EXPECT_DOUBLE_EQ(p.top, 3060 + 1460 + 60);
    EXPECT_DOUBLE_EQ(p.stripTop + p.stripHeight, p.top + 1340);
}

TEST(PassageGrid, RowsAndColumnsByTileCount)
{
    // The position in the table is the tile count, each entry being rows and columns. Entry 0 only
    // fills the place, as the loop starts at 1. Shapes may leave cells empty: 5 tiles use 2 x 3.
    const std::pair<int, int> expected[24] = {{1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 3}, {2, 4},
                                              {2, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 5}, {3, 5}, {3, 5},
                                              {3, 6}, {3, 6}, {3, 6}, {4, 6}, {4, 6}, {4, 6}, {4, 6}, {4, 6}};
    for (int c = 1; c <= 23; ++c)
        EXPECT_EQ(PassageGridShape(c), expected[c]) << c;
    // The extra height follows the number of rows: 1800 for one row, 600 for two or three, none
    // for four. The counts are those on either side of each change.
    EXPECT_EQ(ExtraPreviewHeight(4), 1800);
    EXPECT_EQ(ExtraPreviewHeight(5), 600);
    EXPECT_EQ(ExtraPreviewHeight(18), 600);
    EXPECT_EQ(ExtraPreviewHeight(19), 0);
}

TEST(PassageTiles, OfferedByTheDataAndTheActivityList)
{
    const QString all = CompletePassageList(QString(), QString());
    const auto with = [](QStringList codes, const QStringList& more) {
        codes << more;
        return codes;
    };
    // Puts the expected codes into table order, so the cases can list the seven constant tiles
    // first and the others behind them.
    const auto ordered = [](const QStringList& codes) {
        QStringList out;
        for (const PassageTileRow& row : PassageTiles())
            if (codes.contains(row.code)) out << row.code;
        return out;
    };
    // Sections a case does not name count as 0. Neighbouring cases close in on the limits: "_in3_"
    // is missing at 9 words and there at 10, and "_msi_" is there at 80 and gone at 81. The last
    // two cases show that list and data must both agree.
    struct Case {
        const char* what;
        PassageData data;
        QString list;
        QStringList expected;
    } cases[] = {
        {"9 words with gaps", {.words = 9, .gaps = 3}, all, with(kAlways, {"_3x3_", "_gap_", "_msi_"})},
        {"7 words", {.words = 7}, all, with(kAlways, {"_msi_"})},
        {"10 words", {.words = 10}, all, with(kAlways, {"_3x3_", "_in3_", "_msi_", "_nwd_"})},
        {"16 words and a Find it! pair", {.words = 16, .findPairs = 1}, all,
         with(kAlways, {"_3x3_", "_4x4_", "_in3_", "_msi_", "_tow_", "_nwd_", "_fin_"})},
        {"30 words", {.words = 30}, all,
         with(kAlways, {"_3x3_", "_4x4_", "_5x5_", "_in3_", "_msi_", "_tow_", "_nwd_", "_tet_", "_sna_"})},
        {"80 words", {.words = 80}, all,
         with(kAlways, {"_3x3_", "_4x4_", "_5x5_", "_in3_", "_msi_", "_tow_", "_nwd_", "_tet_", "_sna_"})},
        {"81 words", {.words = 81}, all,
         with(kAlways, {"_3x3_", "_4x4_", "_5x5_", "_in3_", "_tow_", "_nwd_", "_tet_", "_sna_"})},
        {"every section", {.words = 2, .multiGaps = 1, .writeGaps = 2, .promptGaps = 3, .longGaps = 4, .questions = 5},
         all, with(kAlways, {"_msi_", "_mgp_", "_wgp_", "_pgp_", "_lgp_", "_com_"})},
        {"a list of two", {.words = 9, .gaps = 1}, QStringLiteral("_gap__tmx_"), {"_gap_", "_tmx_"}},
        {"a list naming a tile the data refuse", {.words = 9}, QStringLiteral("_gap__in3__tmx_"), {"_tmx_"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfferedCodes(c.data, c.list), ordered(c.expected)) << c.what;
}

TEST(PassageTiles, TheListIsCompletedForTextFilesAndSingleGames)
{
    const QString every = CompletePassageList(QString(), QString());
    // Each of the 23 codes has five characters with its underscores, and they follow one another
    // without a separator.
    EXPECT_EQ(every.size(), 23 * 5);
    EXPECT_TRUE(every.startsWith(QStringLiteral("_3x3__4x4__5x5__in3__gap_")));
    EXPECT_EQ(CompletePassageList(QStringLiteral("_gap_"), QString()), QStringLiteral("_gap_"));
    // A single game puts the whole list behind the given one. "_gap_" then occurs twice, which
    // does no harm where a code is only looked for in the list.
    EXPECT_EQ(CompletePassageList(QStringLiteral("_gap_"), QStringLiteral("_tmx_")), QStringLiteral("_gap_") + every);
    EXPECT_EQ(PassageTileIndex(QStringLiteral("_in3_")), 3);
    // An unknown code gives -1, which must be checked before the result is used as an index.
    EXPECT_EQ(PassageTileIndex(QStringLiteral("_xyz_")), -1);
    EXPECT_EQ(PassageTilePicture(PassageTiles()[3]), QStringLiteral(":/pictures/tiles/in3.svg"));
}

TEST(PassageTiles, FindItPairsEndAtTheFirstEmptySlot)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> entries;   // from slot 1; later entries empty
        int expected;
    } cases[] = {
        {"none", {}, 0},
        {"three", {{"a", "b"}, {"c", "d"}, {"e", "f"}}, 3},
        {"prompt 1 empty, its answer not", {{"", "b"}, {"c", "d"}}, 0},
        {"answer 2 only blanks", {{"a", "b"}, {"c", "   "}, {"e", "f"}}, 1},
        {"blanks around a prompt count as nothing", {{"  a  ", "b"}}, 1},
    };
    for (const Case& c : cases) {
        // Slots count from 1 and the entries from 0. A slot behind the last entry reads as empty,
        // and that is what ends the count.
        const auto at = [&c](int i, bool prompt) {
            const size_t k = static_cast<size_t>(i - 1);
            if (k >= c.entries.size()) return QString();
            return prompt ? c.entries[k].first : c.entries[k].second;
        };
        EXPECT_EQ(FindPairCount([&](int i) { return at(i, true); }, [&](int i) { return at(i, false); }), c.expected)
            << c.what;
    }
    const auto full = [](int) { return QStringLiteral("x"); };
    // With no empty slot at all the count stops at 10000, the last slot, instead of running on.
    EXPECT_EQ(FindPairCount(full, full), 10000);
}

TEST(PassagePreview, WordsAndLineBreaks)
{
    struct Case {
        const char* what;
        QStringList words;
        QString expected;
    } cases[] = {
        {"plain words", {"Hace", "sol."}, "Hace sol. "},
        {"one mark", {"Hola.|vbCrLf|", "Adiós."}, "Hola.\r\nAdiós. "},
        {"two marks", {"Hola.|vbCrLf||vbCrLf|", "Adiós."}, "Hola.\r\n\r\nAdiós. "},
        {"three marks", {"a|vbCrLf||vbCrLf||vbCrLf|", "b"}, "a\r\n\r\n\r\nb "},
        {"four marks give three", {"a|vbCrLf||vbCrLf||vbCrLf||vbCrLf|", "b"}, "a\r\n\r\n\r\nb "},
        {"a mark inside a word", {"a|vbCrLf|b", "c"}, "ab\r\nc "},
    };
    // Words are asked for by numbers from 1. A mark is taken out of its word and the break is put
    // behind the whole word, so "a|vbCrLf|b" gives "ab" and then a new line; more than three marks
    // still give three breaks.
    for (const Case& c : cases)
        EXPECT_EQ(PreviewText([&c](int i) { return c.words[i - 1]; }, static_cast<int>(c.words.size())), c.expected)
            << c.what;
    EXPECT_EQ(ClampedWordCount(600), 500);
    EXPECT_EQ(ClampedWordCount(500), 500);
    EXPECT_EQ(ClampedWordCount(12), 12);
}

TEST(PassageLeaving, ClearsTheExerciseButElementZero)
{
    ResetState();
    ProgramState& s = state();
    s.MagWordCount = 3;
    // One element more than the three words and element 0, so the test can see that clearing stops
    // at the word count.
    s.MagWords.redim(0, 4);
    s.MagWordLengths.redim(0, 4);
    for (int i = 0; i <= 4; ++i) {
        s.MagWords[i] = QStringLiteral("w");
        s.MagWordLengths[i] = 1;
    }
    s.GapCount = 2;
    // Element 0 is filled as well, so that its survival can be checked after the clearing.
    for (int g = 0; g <= 60; ++g) {
        s.GapTexts[g] = QStringLiteral("gap");
        s.GapPositions[g] = 4;
        s.MultiGapPositions[g] = s.WriteGapPositions[g] = s.PromptGapPositions[g] = s.LongGapPositions[g] = 5;
        s.PromptGapPrompts[g] = s.LongGapTexts[g] = s.CompQuestions[g] = QStringLiteral("t");
        for (int o = 0; o <= 4; ++o) {
            s.MultiGapOptions(o, g) = s.WriteGapAnswers(o, g) = s.PromptGapAnswers(o, g) = s.CompOptions(o, g) =
                QStringLiteral("o");
            s.MultiGapOptionOK(o, g) = s.CompOptionOK(o, g) = 1;
        }
    }
    // The first and the last slot stand for the whole range; a clearing that followed
    // MagFindCount, which is 1, would leave slot 10000 filled.
    s.MagFindPrompts[0] = s.MagFindPrompts[1] = s.MagFindPrompts[10000] = QStringLiteral("p");
    s.MagFindAnswers[1] = s.MagFindAnswers[10000] = QStringLiteral("a");
    s.MagFindCount = 1;
    s.MagFindKeepOrder = 1;
    s.MagSoundFile = s.MagSoundPath = QStringLiteral("story.wav");
    s.GapInstructions = s.TileInstructions = s.MixInstructions = s.MagFindInstructions = QStringLiteral("i");
    s.MultiGapCount = s.WriteGapCount = s.PromptGapCount = s.LongGapCount = s.CompCount = 3;
    s.MultiGapSound = s.PromptGapSound = s.LongGapSound = s.CompSound = s.CompSetting2 = 1;
    s.WriteGapSound = QStringLiteral("1");
    s.MultiGapInstructions = s.WriteGapInstructions = s.PromptGapInstructions = s.LongGapInstructions =
        s.CompInstructions = QStringLiteral("i");

    ClearPassageData(s);

    EXPECT_EQ(s.MagWordCount, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.MagWords[i], QString());
        EXPECT_EQ(s.MagWordLengths[i], 0);
    }
    EXPECT_EQ(s.MagWords[0], QStringLiteral("w"));
    EXPECT_EQ(s.MagWords[4], QStringLiteral("w"));   // beyond the passage: not part of it
    for (int g = 1; g <= 60; ++g) {
        EXPECT_EQ(s.GapTexts[g], QString());
        // None of the values is negative, so a sum of 0 proves that each one is 0.
        EXPECT_EQ(s.GapPositions[g] + s.MultiGapPositions[g] + s.WriteGapPositions[g] + s.PromptGapPositions[g] +
                      s.LongGapPositions[g], 0);
        EXPECT_EQ(s.PromptGapPrompts[g] + s.LongGapTexts[g] + s.CompQuestions[g], QString());
        for (int o = 1; o <= 4; ++o) {
            EXPECT_EQ(s.MultiGapOptions(o, g) + s.WriteGapAnswers(o, g) + s.PromptGapAnswers(o, g) + s.CompOptions(o, g),
                      QString());
            EXPECT_EQ(s.MultiGapOptionOK(o, g) + s.CompOptionOK(o, g), 0);
        }
    }
    EXPECT_EQ(s.GapTexts[0], QStringLiteral("gap"));
    // Row 0 of the options is kept even for a gap that is cleared: the element 0 rule holds for
    // both indexes.
    EXPECT_EQ(s.MultiGapOptions(0, 1), QStringLiteral("o"));
    EXPECT_EQ(s.MagFindPrompts[0], QStringLiteral("p"));
    EXPECT_EQ(s.MagFindPrompts[1] + s.MagFindPrompts[10000] + s.MagFindAnswers[1] + s.MagFindAnswers[10000], QString());
    EXPECT_EQ(s.MagFindCount + s.MagFindKeepOrder + s.GapCount, 0);
    EXPECT_EQ(s.MagSoundFile + s.MagSoundPath, QString());
    EXPECT_EQ(s.GapInstructions + s.TileInstructions + s.MixInstructions + s.MagFindInstructions, QString());
    EXPECT_EQ(s.MultiGapCount + s.WriteGapCount + s.PromptGapCount + s.LongGapCount + s.CompCount, 0);
    EXPECT_EQ(s.MultiGapSound + s.PromptGapSound + s.LongGapSound + s.CompSound + s.CompSetting2, 0);
    // This setting is a text, unlike the other sound settings, and its cleared value is "0", not
    // an empty text.
    EXPECT_EQ(s.WriteGapSound, QStringLiteral("0"));
    EXPECT_EQ(s.MultiGapInstructions + s.WriteGapInstructions + s.PromptGapInstructions + s.LongGapInstructions +
                  s.CompInstructions,
              QString());
}

} // namespace passagerules
