// The layouts the matching boards share, against the tables the boards are laid out
// by: the row band of the list pages, the picture grid with its empty cells, and the
// pass that fits sound buttons and a picture grid into the page.
#include "activities/frame/BoardLayout.h"
#include <gtest/gtest.h>

namespace boardlayout {

using namespace qv::activity;

namespace {

TEST(RowBand, TheBandsOfTheListPages)
{
    const RowBandSpec textWithSound{.top = 1200, .bottom = 6960, .baseGap = 30, .rounding = PitchRounding::WholePixels};
    const RowBandSpec textAlone{.top = 720, .bottom = 6960, .baseGap = 30, .rounding = PitchRounding::WholePixels};
    const RowBandSpec sound{.top = 600, .bottom = 7635, .baseGap = 60, .rounding = PitchRounding::Unrounded};
    const RowBandSpec typing{.top = 600, .bottom = 6360, .baseGap = 30, .rounding = PitchRounding::Unrounded};
    struct Case {
        const char* name;
        RowBandSpec spec;
        int rows;
        double top, pitch;
        int gap;
        double box;
    } cases[] = {
        {"text, sound, 16", textWithSound, 16, 1200, 360, 30, 330},
        {"text, sound, 12", textWithSound, 12, 1200, 480, 30, 450},
        {"text, sound, 8", textWithSound, 8, 1200, 720, 30, 690},
        {"text, sound, 5", textWithSound, 5, 1305, 1140, 210, 930},
        {"text, sound, 4", textWithSound, 4, 1500, 1410, 480, 930},
        {"text, sound, 1", textWithSound, 1, 3615, 1410, 480, 930},
        {"text, 16", textAlone, 16, 720, 390, 30, 360},
        {"text, 12", textAlone, 12, 720, 510, 30, 480},
        {"text, 8", textAlone, 8, 720, 780, 30, 750},
        {"text, 5 (a half rounds to even)", textAlone, 5, 838, 1245, 235, 1010},
        {"text, 4", textAlone, 4, 1100, 1490, 480, 1010},
        {"text, 1", textAlone, 1, 3335, 1490, 480, 1010},
        {"sound, 16", sound, 16, 600, 439.6875, 60, 379.6875},
        {"sound, 8", sound, 8, 600, 879.375, 60, 819.375},
        {"sound, 5", sound, 5, 747, 1407, 294, 1113},
        {"sound, 1", sound, 1, 3561, 1593, 480, 1113},
        {"typing, 16", typing, 16, 600, 360, 30, 330},
        {"typing, 5", typing, 5, 711, 1152, 222, 930},
        {"no rows is one row", textAlone, 0, 3335, 1490, 480, 1010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowBand b = ComputeRowBand(c.rows, c.spec);
        EXPECT_DOUBLE_EQ(b.top, c.top);
        EXPECT_DOUBLE_EQ(b.pitch, c.pitch);
        EXPECT_EQ(b.gap, c.gap);
        EXPECT_DOUBLE_EQ(b.boxHeight(), c.box);
    }
    // Typing with four lines: the block stands where sixteen lines would.
    const RowBand four = ComputeRowBand(4, typing);
    EXPECT_EQ((std::vector<double>{four.rowTop(0), four.rowTop(1), four.rowTop(2), four.rowTop(3)}),
              (std::vector<double>{900, 2310, 3720, 5130}));
}

TEST(PictureGrid, ShapesAndEmptyCellsOnEitherSide)
{
    struct Case {
        int n;
        int columns, rows;
        std::vector<int> left, right;
    } cases[] = {
        {1, 2, 2, {0, 2}, {1, 3}},   // one pair is laid out as two
        {2, 2, 2, {0, 2}, {1, 3}},
        {3, 2, 2, {2}, {3}},
        {4, 2, 2, {}, {}},
        {5, 2, 3, {4}, {5}},
        {6, 2, 3, {}, {}},
        {7, 3, 3, {0, 6}, {2, 8}},
        {8, 3, 3, {6}, {8}},
        {9, 3, 3, {}, {}},
        {10, 3, 4, {0, 9}, {2, 11}},
        {11, 3, 4, {9}, {11}},
        {12, 3, 4, {}, {}},
        {13, 4, 4, {8, 12, 13}, {11, 14, 15}},
        {14, 4, 4, {0, 12}, {3, 15}},
        {15, 4, 4, {12}, {15}},
        {16, 4, 4, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(PictureGridShape(c.n).columns, c.columns);
        EXPECT_EQ(PictureGridShape(c.n).rows, c.rows);
        EXPECT_EQ(EmptyGridCells(c.n, EmptySide::Left), c.left);
        EXPECT_EQ(EmptyGridCells(c.n, EmptySide::Right), c.right);
        // Every picture has a cell of its own, none of them empty.
        for (EmptySide side : {EmptySide::Left, EmptySide::Right}) {
            const auto cells = PictureGridCells(c.n, side, 0, 0, 100, 100);
            ASSERT_EQ(static_cast<int>(cells.size()), c.n);
            const auto empty = EmptyGridCells(c.n, side);
            for (size_t k = 0; k < cells.size(); ++k) {
                EXPECT_EQ(std::count(empty.begin(), empty.end(), cells[k].cell), 0);
                if (k > 0) EXPECT_GT(cells[k].cell, cells[k - 1].cell) << "in increasing order";
            }
        }
    }
}

TEST(PictureGrid, CellsStandAtWholePixelPitches)
{
    // Thirteen pictures with the empties on the left: pictures 0 to 7 fill the first two
    // rows and picture 8 stands in cell 9.
    const auto cells = PictureGridCells(13, EmptySide::Left, 120, 720, 1710, 1710);
    EXPECT_EQ(cells[7].cell, 7);
    EXPECT_EQ(cells[8].cell, 9);
    EXPECT_DOUBLE_EQ(cells[8].left, 120 + 1710);
    EXPECT_DOUBLE_EQ(cells[8].top, 720 + 2 * 1710);
    EXPECT_EQ(cells[12].cell, 15);

    EXPECT_DOUBLE_EQ(PixelPitch(6360, 2), 3180);
    EXPECT_DOUBLE_EQ(PixelPitch(6840, 3), 2280);
    EXPECT_DOUBLE_EQ(PixelPitch(6600, 3), 2190);
    EXPECT_DOUBLE_EQ(PixelPitch(7320, 4), 1830);
    EXPECT_DOUBLE_EQ(PixelPitch(100, 0), 90) << "no cells count as one";
}

// The click-to-match page of pictures and sounds: the grid 6000 high at 1140 for fewer
// than five pairs, else 6840 at 720, until the board is at most 9840 wide.
const ShrinkSpec kPage{6000, 1140, 6840, 720, 9840, false};
// The Pic-Sound board against the clock: 6120 at 1260 or 7320 at 720, at most 9720, and
// the height and top step on once more after the last pass.
const ShrinkSpec kClock{6120, 1260, 7320, 720, 9720, true};

TEST(SoundGrid, ThePageOfPicturesAndSoundsAndTheBoardAgainstTheClock)
{
    struct Case {
        const char* board;
        const ShrinkSpec& spec;
        int n;
        int passes;
        double pitch, gap;
        int columns, firstColumn;
        double lastHeight, height, top, gridWidth, width;
    } cases[] = {
        {"page", kPage, 2, 1, 1440, 1440, 1, 2, 6000, 6000, 1140, 6000, 7560},
        {"page", kPage, 3, 1, 1440, 480, 1, 3, 6000, 6000, 1140, 6000, 7560},
        {"page", kPage, 4, 1, 1440, 0, 1, 4, 6000, 6000, 1140, 6000, 7560},
        {"page", kPage, 5, 1, 1320, 0, 1, 5, 6840, 6840, 720, 4560, 6000},
        {"page", kPage, 6, 1, 1100, 0, 1, 6, 6840, 6840, 720, 4560, 5780},
        {"page", kPage, 7, 3, 1590, 0, 2, 4, 6600, 6600, 840, 6600, 9900},
        {"page", kPage, 8, 3, 1590, 0, 2, 4, 6600, 6600, 840, 6600, 9900},
        {"page", kPage, 9, 1, 1320, 0, 2, 5, 6840, 6840, 720, 6840, 9600},
        {"page", kPage, 10, 1, 1320, 0, 2, 5, 6840, 6840, 720, 5130, 7890},
        {"page", kPage, 11, 1, 1100, 0, 2, 6, 6840, 6840, 720, 5130, 7450},
        {"page", kPage, 12, 1, 1100, 0, 2, 6, 6840, 6840, 720, 5130, 7450},
        {"page", kPage, 13, 1, 943, 0, 2, 7, 6840, 6840, 720, 6840, 8846},
        {"page", kPage, 14, 1, 943, 0, 2, 7, 6840, 6840, 720, 6840, 8846},
        {"page", kPage, 15, 1, 825, 0, 2, 8, 6840, 6840, 720, 6840, 8610},
        {"page", kPage, 16, 1, 825, 0, 2, 8, 6840, 6840, 720, 6840, 8610},
        // Against the clock F and E step on once more after the last pass.
        {"clock", kClock, 16, 1, 885, 0, 2, 8, 7320, 7200, 780, 7320, 9210},
        {"clock", kClock, 7, 8, 1560, 0, 2, 4, 6480, 6360, 1200, 6480, 9720},
        {"clock", kClock, 2, 1, 1440, 1500, 1, 2, 6120, 6000, 1320, 6120, 7680},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.board << " " << c.n);
        const SoundGridBoard b = ShrinkSoundGrid(c.n, c.spec);
        EXPECT_EQ(b.passes, c.passes);
        EXPECT_DOUBLE_EQ(b.pitch, c.pitch);
        EXPECT_DOUBLE_EQ(b.gap, c.gap);
        EXPECT_EQ(b.columns, c.columns);
        EXPECT_EQ(b.firstColumnRows, c.firstColumn);
        EXPECT_DOUBLE_EQ(b.columnWidth, c.columns * c.pitch);
        EXPECT_DOUBLE_EQ(b.lastHeight, c.lastHeight);
        EXPECT_DOUBLE_EQ(b.height, c.height);
        EXPECT_DOUBLE_EQ(b.top, c.top);
        EXPECT_DOUBLE_EQ(b.gridWidth, c.gridWidth);
        EXPECT_DOUBLE_EQ(b.width, c.width);
    }
    // The clock's sixteen pairs: pictures at E - 60 = 720, a pitch of 1830 down F + 120.
    const SoundGridBoard b = ShrinkSoundGrid(16, kClock);
    EXPECT_DOUBLE_EQ(b.top - 60, 720);
    EXPECT_DOUBLE_EQ(PixelPitch(b.height + 120, 4), 1830);
}

TEST(SoundGrid, ABoardThatCanNeverFitStillEnds)
{
    const SoundGridBoard b = ShrinkSoundGrid(16, {6000, 1140, 6840, 720, -1000, false});
    EXPECT_GT(b.passes, 1);
    EXPECT_LE(b.height, 240);
}

} // namespace

} // namespace boardlayout
