// The dialogue's turns and preview, and the Dialogue page's grid, without a window.
#include "dialogue/front/DialogueFrontRules.h"
#include "dialogue/lines/DialogueLines.h"
#include "core/state/ProgramState.h"
#include "support/QvTest.h"
#include <gtest/gtest.h>

namespace dialoguerules {

using namespace qv;
using namespace qv::dialogue;

namespace {

// Decodes each literal as UTF-8, so a case row can give one speaker's lines as plain text; the
// order given is the order spoken.
std::vector<QString> Lines(std::initializer_list<const char*> lines)
{
    std::vector<QString> out;
    for (const char* l : lines) out.push_back(QString::fromUtf8(l));
    return out;
}

} // namespace

// A has the even turns and B the odd ones, and the sequence stops at the last line either speaker
// has: the larger of 2 x A - 1 and 2 x B turns. Three A lines against one B line give five turns,
// the fourth a blank one for B; two B lines against one A line give four, the third blank for A.
TEST(DialogueLines, TurnsAlternateAndTheSilentTurnsAreBlank)
{
    struct Case {
        const char* name;
        std::vector<QString> a, b;
        // Each turn is "- " and its text, joined by CR LF with none after the last. A silent
        // turn's text is three spaces, so its row is a dash and four spaces.
        const char* preview;
        std::vector<const char*> speakers;
    };
    const Case cases[] = {
        {"equal counts", Lines({"a1", "a2"}), Lines({"b1", "b2"}), "- a1\r\n- b1\r\n- a2\r\n- b2", {"1 A:", "1 B:", "2 A:", "2 B:"}},
        {"one A line more", Lines({"a1", "a2", "a3"}), Lines({"b1", "b2"}), "- a1\r\n- b1\r\n- a2\r\n- b2\r\n- a3",
         {"1 A:", "1 B:", "2 A:", "2 B:", "3 A:"}},
        {"blank lines", Lines({"   "}), Lines({"   "}), "-    \r\n-    ", {"1 A:", "1 B:"}},
        {"more B lines than A", Lines({"a1"}), Lines({"b1", "b2"}), "- a1\r\n- b1\r\n-    \r\n- b2",
         {"1 A:", "1 B:", "2 A:", "2 B:"}},
        {"A two lines ahead", Lines({"a1", "a2", "a3"}), Lines({"b1"}), "- a1\r\n- b1\r\n- a2\r\n-    \r\n- a3",
         {"1 A:", "1 B:", "2 A:", "2 B:", "3 A:"}},
        {"only B", {}, Lines({"b1"}), "-    \r\n- b1", {"1 A:", "1 B:"}},
        {"no lines", {}, {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Turn> turns = DialogueTurns(c.a, c.b);
        EXPECT_EQ(DialoguePreview(turns), QString::fromUtf8(c.preview));
        // Must stop the test on a mismatch, because the loop below indexes the expected captions
        // by turn.
        ASSERT_EQ(turns.size(), c.speakers.size());
        for (size_t k = 0; k < turns.size(); ++k) {
            // The caption takes the turn's index from zero: index / 2 + 1 is the number and an
            // even index is A, so index 2 gives "2 A:".
            EXPECT_EQ(SpeakerCaption(static_cast<int>(k)), QString::fromUtf8(c.speakers[k]));
            EXPECT_EQ(turns[k].speakerA, k % 2 == 0);
        }
    }
    // Fourteen turns at most: "7 B:" is the last speaker.
    EXPECT_EQ(SpeakerCaption(13), QStringLiteral("7 B:"));
}

class DialogueState : public qvtest::QvTest {};

TEST_F(DialogueState, EmptyLinesBecomeThreeSpacesForEveryWindow)
{
    ProgramState& s = state();
    s.DialogueCountA = 2;
    s.DialogueCountB = 1;
    s.DialogueLinesA[0] = QStringLiteral("Hola.");
    // Two spaces, not three: a line of nothing but blanks counts as empty too, and is brought to
    // the same three spaces.
    s.DialogueLinesA[1] = QStringLiteral("  ");
    s.DialogueLinesB[0] = QString();
    s.DialogueLinesB[1] = QString();   // past the count: left as it is
    BlankEmptyLines(s);
    EXPECT_EQ(s.DialogueLinesA[0], QStringLiteral("Hola."));
    EXPECT_EQ(s.DialogueLinesA[1], QStringLiteral("   "));
    EXPECT_EQ(s.DialogueLinesB[0], QStringLiteral("   "));
    EXPECT_EQ(s.DialogueLinesB[1], QString());
    // Two A lines and one B line make three turns, so B's second entry, past its count, does not
    // show up in the preview.
    EXPECT_EQ(DialoguePreview(DialogueTurns(s)), QStringLiteral("- Hola.\r\n-    \r\n-    "));
}

// Cells are numbered from zero along the rows, so cell % columns is the column and cell / columns
// the row. Six tiles in a 4 x 3 grid take 3 and 7 at the right edge and 8 to 11 along the bottom,
// which leaves the 3 x 2 block at the top left for the preview.
TEST(DialogueGrid, EachNumberOfTilesHasItsCellsAndPreviewBlock)
{
    struct Case {
        int tiles, columns, rows;
        std::vector<int> cells;
        // Counted in cells from the grid's top left corner, not in twips.
        int previewColumns, previewRows;
    };
    const Case cases[] = {
        {1, 3, 2, {2}, 2, 2},
        {2, 3, 2, {2, 5}, 2, 2},
        {3, 3, 3, {2, 5, 8}, 2, 3},
        {4, 4, 3, {8, 9, 10, 11}, 4, 2},
        {5, 5, 3, {10, 11, 12, 13, 14}, 5, 2},
        {6, 4, 3, {3, 7, 8, 9, 10, 11}, 3, 2},
        {7, 5, 3, {4, 9, 10, 11, 12, 13, 14}, 4, 2},
        {8, 5, 4, {4, 9, 14, 15, 16, 17, 18, 19}, 4, 3},
        {9, 6, 4, {5, 11, 17, 18, 19, 20, 21, 22, 23}, 5, 3},
    };
    const frontpage::TileArea area = DialogueTileArea();
    EXPECT_EQ(area.top, 1815);
    EXPECT_EQ(area.bottom, 7320);
    EXPECT_EQ(area.left, 240);
    EXPECT_EQ(area.right, 11655);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        const DialogueGrid g = DialogueGridFor(c.tiles, area);
        EXPECT_EQ(g.grid.columns, c.columns);
        EXPECT_EQ(g.grid.rows, c.rows);
        // Compared in order, since a tile finds its place by its index in this list.
        EXPECT_EQ(g.cells, c.cells);
        EXPECT_EQ(g.previewColumns, c.previewColumns);
        EXPECT_EQ(g.previewRows, c.previewRows);
        // The cells the tiles take never meet the preview's block.
        for (int cell : c.cells)
            EXPECT_TRUE(cell % c.columns >= c.previewColumns || cell / c.columns >= c.previewRows) << cell;
        // Never larger than 3000 x 2250.
        EXPECT_LE(g.grid.width, 3000);
        EXPECT_LE(g.grid.height, 2250);
    }
}

TEST(DialogueGrid, TheWorkedExampleOfNineTiles)
{
    const frontpage::TileArea area = DialogueTileArea();
    const DialogueGrid g = DialogueGridFor(9, area);
    EXPECT_EQ(g.grid.pitchX, 1902);   // 11415 / 6 = 1902.5, to the even neighbour
    // 5505 / 4 = 1376.25, rounded to a whole number.
    EXPECT_EQ(g.grid.pitchY, 1376);
    // A tile is its cell less 120 across and 90 down, half of that on each side; this is where the
    // 60 and 45 in the first tile's place come from.
    EXPECT_EQ(g.grid.width, 1782);
    EXPECT_EQ(g.grid.height, 1286);
    const frontpage::TilePlace first = frontpage::PlaceTile(g.grid, area, g.cells[0]);
    EXPECT_DOUBLE_EQ(first.left, 240 + 5 * 1902 + 60);
    EXPECT_DOUBLE_EQ(first.top, 1815 + 45);
    // 0.95 x 1286: the placed height is a little less than the grid's tile height.
    EXPECT_DOUBLE_EQ(first.height, 1221.7);
    EXPECT_DOUBLE_EQ(first.stripHeight, 0.15 * 1286);
    const PreviewPlace box = DialoguePreviewPlace(g, area, 9, 1860, 1695, 7440);
    // The right edge, 660 + 9030 = 9690, lies 60 inside the five preview columns, which end at 240
    // + 5 x 1902 = 9750. The height is three rows less 120: 3 x 1376 - 120 = 4008.
    EXPECT_DOUBLE_EQ(box.left, 660);
    EXPECT_DOUBLE_EQ(box.top, 1860);
    EXPECT_DOUBLE_EQ(box.width, 9030);
    EXPECT_DOUBLE_EQ(box.height, 4008);
}

TEST(DialogueGrid, FewTilesAreCappedAndThePreviewFillsTheHeight)
{
    const frontpage::TileArea area = DialogueTileArea();
    struct Case {
        int tiles;
        // From four tiles on, the bottom row is taken, so the height follows the preview's rows
        // instead of the window: two rows of 5505 / 3 = 1835, less 120, is 3550.
        double previewHeight;
    };
    // Fewer than four tiles: 7440 - 1695 - 2 x (1860 - 1695).
    for (const Case& c : {Case{1, 5415}, Case{2, 5415}, Case{3, 5415}, Case{4, 2 * 1835 - 120}}) {
        SCOPED_TRACE(c.tiles);
        const DialogueGrid g = DialogueGridFor(c.tiles, area);
        EXPECT_DOUBLE_EQ(DialoguePreviewPlace(g, area, c.tiles, 1860, 1695, 7440).height, c.previewHeight);
    }
    // One tile in a 3 x 2 grid: cells of 3805 x 2753, so the tile is capped.
    const DialogueGrid one = DialogueGridFor(1, area);
    // Uncapped, the width would be 3805 - 120 = 3685.
    EXPECT_EQ(one.grid.width, 3000);
    EXPECT_EQ(one.grid.height, 2250);
}

TEST(DialogueGrid, SingleGameCodes)
{
    struct Case {
        const char* code;
        // The tile counts from zero, with -1 for a code that opens none; the level stays 0 except
        // for "_g23_" and "_g33_".
        int tile, level;
    };
    const Case cases[] = {
        {"_lnj_", 0, 0}, {"_hfl_", 1, 0}, {"_jum_", 2, 0}, {"_gap_", 3, 0}, {"_g13_", 3, 0}, {"_g23_", 3, 2},
        {"_g33_", 3, 3}, {"_spa_", 4, 0}, {"_clf_", 5, 0}, {"_ana_", 6, 0}, {"_wgu_", 7, 0}, {"_fin_", 8, 0},
        {"", -1, 0},     {"_mat_", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const SingleGameStart s = SingleGameTile(QString::fromLatin1(c.code));
        EXPECT_EQ(s.tile, c.tile);
        EXPECT_EQ(s.gapLevel, c.level);
    }
    // Fixes both the codes and their order, which must agree with the tile indexes above. Tile 3
    // is listed as "_g13_", although "_gap_" opens it too.
    EXPECT_EQ(DialogueTileCodes().join(QString()), QStringLiteral("_lnj__hfl__jum__g13__spa__clf__ana__wgu__fin_"));
}

} // namespace dialoguerules
