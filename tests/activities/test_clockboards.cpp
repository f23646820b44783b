// Against the Clock over pictures, sounds and pic-sound pairs: the boards' layouts for
// every size, and the three boards played on the example exercises as a learner plays
// them, the countdown ticked by the test.
#include "ExampleTestSupport.h"
#include "activities/clock/ClockBoards.h"
#include "activities/clock/frmPSClock.h"
#include "activities/clock/frmPicClock.h"
#include "activities/clock/frmSoundClock.h"
#include "activities/reveal/frmPicReveal.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "support/TeacherActivity.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>

namespace clockboards {

using namespace exampletest;
using namespace qv::activity;
using qv::frmPicClock;
using qv::frmPSClock;
using qv::frmSoundClock;
using qv::Host;
using qv::state;

namespace {

using clocktest::CentreOf;

// ---- Layouts -------------------------------------------------------------------------------

TEST(ClockBoardLayout, PictureAndSoundGridsWithTheirTextColumns)
{
    // The first and last cells together fix pitch and arrangement. For 12 pictures the last stands
    // at 360 + 2 × 1800 = 3960 and 600 + 3 × 1815 = 6045: three across and four down.
    struct Case {
        ClockMedia media;
        int pairs;
        double firstLeft, firstTop, lastLeft, lastTop, cell;
        double columnLeft, cellWidth, rowHeight;
    } cases[] = {
        // Two pictures stand in one column in the middle of the area.
        {ClockMedia::Pictures, 2, 1830, 1440, 1830, 4620, 3060, 6120, 5175, 2955},
        {ClockMedia::Pictures, 1, 1830, 1440, 1830, 1440, 3060, 6120, 5175, 5910},   // one pair as two
        {ClockMedia::Pictures, 4, 240, 1440, 3420, 4620, 3060, 6720, 4935, 1485},
        {ClockMedia::Pictures, 6, 420, 600, 2835, 5430, 2295, 5380, 6095, 990},
        {ClockMedia::Pictures, 12, 360, 600, 3960, 6045, 1680, 5880, 5655, 495},
        {ClockMedia::Pictures, 16, 120, 600, 5520, 6045, 1680, 7440, 4335, 375},
        {ClockMedia::Sounds, 2, 1530, 1680, 1530, 4020, 2220, 4440, 6855, 2895},
        {ClockMedia::Sounds, 8, 240, 895, 4440, 5095, 1980, 6560, 5215, 735},
        {ClockMedia::Sounds, 16, 240, 895, 4965, 5620, 1455, 6560, 5215, 375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.media == ClockMedia::Pictures ? "pictures " : "sounds ") << c.pairs);
        const ClockGrid g = ClockGridFor(c.media, c.pairs);
        const std::vector<GridCell> cells = ClockGridCells(c.media, c.pairs);
        // This must stop the test on a mismatch, because front() and back() below are undefined on
        // an empty vector.
        ASSERT_EQ(static_cast<int>(cells.size()), c.pairs);
        EXPECT_EQ(cells.front().left, c.firstLeft);
        EXPECT_EQ(cells.front().top, c.firstTop);
        EXPECT_EQ(cells.back().left, c.lastLeft);
        EXPECT_EQ(cells.back().top, c.lastTop);
        // across runs from one cell's left edge to the next and includes a gap of 120: 1800 for
        // the 1680 wide cells of 12 pictures.
        EXPECT_EQ(g.across - 120, c.cell);
        const ClockTextColumn t = ClockTextColumnFor(c.media, c.pairs);
        EXPECT_EQ(t.left, c.columnLeft);
        EXPECT_EQ(t.cellWidth, c.cellWidth);
        EXPECT_EQ(t.rowHeight, c.rowHeight);
        EXPECT_EQ(t.top, 1680);
        EXPECT_EQ(t.textWidth, c.cellWidth - 600);
        // Rows step by 15 less than their height, so with 12 pictures rows 495 high follow each
        // other every 480.
        EXPECT_EQ(t.rowTop(1) - t.rowTop(0), c.rowHeight - 15) << "neighbouring cells share a border";
    }
    // Thirteen pictures leave positions 8, 12 and 13 empty: picture 8 stands at position 9.
    const std::vector<GridCell> thirteen = ClockGridCells(ClockMedia::Pictures, 13);
    // Indexes and positions both count from 0. Pictures 0 to 7 stand at 0 to 7, 8 to 10 at 9 to
    // 11, and the last two at 14 and 15.
    EXPECT_EQ(thirteen[7].cell, 7);
    EXPECT_EQ(thirteen[8].cell, 9);
    EXPECT_EQ(thirteen[12].cell, 15);
}

TEST(ClockBoardLayout, ThePicSoundBoardShrinksUntilItEndsLeftOfTheClock)
{
    // The board's left edge is 10320 less its width in all three cases: 10320 − 9210 = 1110, 10320
    // − 9720 = 600 and 10320 − 9768 = 552. A change to the shrinking therefore moves the edge, the
    // tiles and the pictures together.
    struct Case {
        int pairs, passes;
        double tile, boardLeft, firstLeft, firstTop, secondColumnLeft;
        double gridLeft, gridTop, pitch, width;
    } cases[] = {
        {16, 1, 765, 1110, 1170, 840, 2055, 3060, 720, 1830, 9210},
        {7, 8, 1440, 600, 660, 1260, 2220, 3900, 1140, 2160, 9720},
        {9, 4, 1224, 552, 612, 1020, 1956, 3420, 900, 2310, 9768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        const PSClockLayout l = LayOutPSClock(c.pairs);
        EXPECT_EQ(l.board.passes, c.passes);
        EXPECT_EQ(l.board.width, c.width);
        EXPECT_EQ(l.boardLeft, c.boardLeft);
        EXPECT_EQ(l.tiles[0].width, c.tile);
        EXPECT_EQ(l.tiles[0].height, c.tile);
        EXPECT_EQ(l.tiles[0].left, c.firstLeft);
        EXPECT_EQ(l.tiles[0].top, c.firstTop);
        // This is half the pairs, rounded up: 7 gives 4 rows, 9 gives 5. Tiles are numbered down
        // the first column, so the index equal to rows is the top tile of the second.
        const int rows = (c.pairs - 1) / 2 + 1;
        EXPECT_EQ(l.tiles[static_cast<size_t>(rows)].left, c.secondColumnLeft) << "the second column";
        EXPECT_EQ(l.tiles[static_cast<size_t>(rows)].top, c.firstTop);
        EXPECT_EQ(l.gridLeft, c.gridLeft);
        EXPECT_EQ(l.gridTop, c.gridTop);
        EXPECT_EQ(l.across, c.pitch);
        EXPECT_EQ(l.cells[0].width, c.pitch - 120);
        // The 120 taken off both sides is the same, and the three cases reach the limit exactly:
        // 1110 + 9210 = 10320.
        EXPECT_LE(l.boardLeft + l.board.width - 120, 10320 - 120) << "left of the clock";
    }
    // Seven pairs: the last cells of the top and bottom rows stay empty.
    const PSClockLayout seven = LayOutPSClock(7);
    // The third picture already starts the second row, at the left edge and one pitch of 2160
    // down. The rows hold 2, 3 and 2 pictures.
    EXPECT_EQ(seven.cells[2].left, 3900);
    EXPECT_EQ(seven.cells[2].top, 1140 + 2160);
    // Two pairs: one column of tiles with gaps, the pictures in one column.
    const PSClockLayout two = LayOutPSClock(2);
    EXPECT_EQ(two.tiles[0].width, 1320);
    EXPECT_EQ(two.board.gap, 1500);
    // Tiles normally step by their height plus 120, here 1320 + 120 = 1440; the extra gap of 1500
    // puts the second tile 2940 below the first.
    EXPECT_EQ(two.tiles[1].top - two.tiles[0].top, 1440 + 1500);
    EXPECT_EQ(two.cells[0].left, two.cells[1].left);
}

TEST(ClockBoardLayout, TheSoundBoardsAllowHalfASecondMorePerPair)
{
    // Half seconds are dropped: 4.5 × 11 = 49.5 gives 49 for twelve pairs, the time the sound
    // board tests below start from.
    const std::pair<int, int> cases[] = {{2, 4}, {8, 31}, {12, 49}, {16, 67}, {1, 4}};
    for (auto [pairs, seconds] : cases)
        EXPECT_EQ(ClockGame::AllowedSeconds(ClockAllowance::FourAndAHalfPerPair, pairs), seconds) << pairs;
}

// ---- The boards on the example exercises ---------------------------------------------------

class ClockBoards : public ExampleActivityTest {
protected:
    // Opens an example's page, clicks its clock tile and returns the board that Host then holds.
    // It throws where a test would use ASSERT, since GoogleTest's fatal assertions need a function
    // that returns void. The reference is good only until the board is unloaded, so tests that
    // reload it must look it up again.
    template <class Board>
    Board& open(Example e)
    {
        qv::MatchFrontPage* page = openExample(e);
        EXPECT_NE(page, nullptr);
        if (!page) throw std::runtime_error("the example did not open");
        clickTile(*page, "_clo_");
        Board* b = Host().find<Board>();
        if (!b) throw std::runtime_error("no board");
        return *b;
    }
    // Copies the texts of the message boxes in the order shown. Comparing the whole list also
    // catches a box that appears twice or one that should not appear.
    std::vector<QString> prompts() const
    {
        std::vector<QString> v;
        for (auto& m : messages->shown) v.push_back(m.prompt);
        return v;
    }
    // Saves what the window shows when QV_SHOT_DIR names a folder (for a look at it).
    static void keepPicture(QWidget& w, const char* name)
    {
        const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
        if (!dir.isEmpty()) w.grab().toImage().save(QDir(dir).filePath(QString::fromLatin1(name)));
        // Kept on the screen that long, for a screenshot of the whole display.
        const int ms = qEnvironmentVariableIntValue("QV_SHOW_BOARD_MS");
        // An unset or non-numeric variable reads as 0 and skips the wait. qWait goes on handling
        // events, so the window can still paint itself.
        if (ms > 0) QTest::qWait(ms);
    }
};

// The text row that shows the text of prompt (picture or sound) p.
template <class Board>
int TextRowFor(const Board& f, int p)
{
    // Rows are compared by text and not by index, because they stand in a drawn order. Only rows
    // still in play count, so with equal texts a row already matched is passed over.
    for (int q = 0; q < f.PairCount; ++q)
        if (f.board().answerInPlay(q) && f.board().answer(q).right == f.board().prompt(p).right) return q;
    // Means that no row in play fits. It must not be used as an index, so ask only for a prompt
    // that is still unmatched.
    return -1;
}
// Gives the first row still in play whose text differs from the prompt's. A row with an equal text
// is not wrong even if it comes from another pair, since boards are judged here by content.
template <class Board>
int WrongRowFor(const Board& f, int p)
{
    for (int q = 0; q < f.PairCount; ++q)
        if (f.board().answerInPlay(q) && f.board().answer(q).right != f.board().prompt(p).right) return q;
    // Reached when each row in play would be right, for instance when only the prompt's own pair
    // is left.
    return -1;
}
// The picture cell of the Pic-Sound board that shows tile i's picture.
int CellFor(const frmPSClock& f, int i)
{
    // Compares the picture itself, so two items with the same picture can each be answered by
    // either cell that is still in play.
    for (int k = 0; k < f.PairCount; ++k)
        if (f.board().answerInPlay(k) && f.board().answer(k).picture == f.board().prompt(i).picture) return k;
    return -1;
}

// The hexadecimal form holds blue in its highest byte, then green, then red, so 80FFFF becomes FF,
// FF, 80 in QColor's red, green, blue order.
const QColor kRest(0xFF, 0xFF, 0x80);   // &H80FFFF
const QColor kWhite(0xFF, 0xFF, 0xFF);
// Marks the chosen text on the picture board and the chosen letter on the sound board; the
// Pic-Sound board uses the brighter red below for its number.
const QColor kDarkRed(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

TEST_F(ClockBoards, ThePictureBoardIsPlayedToItsEnd)
{
    // The seed has to be set before the board is loaded, so that the order drawn for it is the
    // same in each run.
    qv::SetRandomSeed(11);
    frmPicClock& f = open<frmPicClock>(Example::Nature);
    EXPECT_EQ(f.Caption(), QStringLiteral("Against the Clock - Quarvelin Play - ") + state().ExerciseFileName);
    ASSERT_EQ(f.PairCount, 12);
    // Twelve pairs at four seconds each, less one pair: 4 × 11 = 44.
    EXPECT_EQ(f.TimeLeft(), 44);
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("44"));
    EXPECT_EQ(f.Label4.Caption(), QStringLiteral("Correct Matches"));
    EXPECT_TRUE(f.cmdmore.Visible());
    // A 3 x 4 grid from (360, 600) at 1800 by 1815; the texts at 5880, rows 495 high.
    EXPECT_EQ(f.Label1(0).Left(), 360);
    EXPECT_EQ(f.Label1(0).Top(), 600);
    EXPECT_EQ(f.Label1(11).Left(), 360 + 2 * 1800);
    EXPECT_EQ(f.Label1(11).Top(), 600 + 3 * 1815);
    // The picture is inset by 120 on each side of its label, so the label's colour shows around it
    // as a frame: 1680 − 240 = 1440 remains for the picture.
    EXPECT_EQ(f.Image1(4).Left(), f.Label1(4).Left() + 120);
    EXPECT_EQ(f.Image1(4).Width(), 1680 - 240);
    EXPECT_EQ(f.Label8(4).Left(), f.Label1(4).Left());
    EXPECT_EQ(f.Label8(4).Caption(), QStringLiteral("E"));
    EXPECT_EQ(f.Shape1(0).Left(), 5880);
    EXPECT_EQ(f.Shape1(1).Top(), 1680 + 480);
    EXPECT_EQ(f.Label7(11).Caption(), QStringLiteral("12"));
    EXPECT_EQ(f.RowTextWidth, 5655 - 600);
    // The board has controls for 16 pairs whatever the game's size, so the four unused ones must
    // be hidden.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(f.Image1(i).Visible(), i < 12) << i;
        EXPECT_EQ(f.Shape1(i).Visible(), i < 12) << i;
        if (i < 12) EXPECT_TRUE(f.Image1(i).hasPicture());
    }
    // What the mouse meets: the picture, and a text row's cover.
    EXPECT_EQ(f.childAt(CentreOf(f.Image1(3))), &f.Image1(3));
    // The cover lies on top of the row's other controls and receives the click, which is why the
    // tests click CoverLabel2 and not the shape or the text.
    EXPECT_EQ(f.childAt(CentreOf(f.Shape1(3))), &f.CoverLabel2(3));

    // A picture, then another: the red frame moves to the second.
    Click(f.Image1(0));
    // BackStyle 1 is opaque and 0 transparent; the frame is switched on and off this way, without
    // changing the colour.
    EXPECT_EQ(f.Label1(0).BackStyle(), 1);
    Click(f.Image1(5));
    EXPECT_EQ(f.Label1(0).BackStyle(), 0);
    EXPECT_EQ(f.Label1(5).BackStyle(), 1);
    EXPECT_EQ(f.Label1(5).BackColor(), kRed);
    // A wrong text: both at rest, nothing counted.
    const int wrong = WrongRowFor(f, 5);
    Click(f.CoverLabel2(wrong));
    EXPECT_EQ(f.Label1(5).BackStyle(), 0);
    EXPECT_EQ(f.Shape1(wrong).FillColor(), kRest);
    EXPECT_EQ(f.MatchedCount(), 0);
    // 100 is the value read when nothing is chosen. It lies beyond the highest index, 15, and must
    // not be used to reach a control.
    EXPECT_EQ(f.SelectedPicture(), 100);
    EXPECT_EQ(f.SelectedText(), 100);

    // Every pair: pictures first for the even ones, texts first for the odd ones.
    for (int p = 0; p < 12; ++p) {
        SCOPED_TRACE(p);
        // The row has to be found before the clicks: once matched it is out of play and the search
        // would pass over it.
        const int q = TextRowFor(f, p);
        ASSERT_GE(q, 0);
        if (p % 2 == 0) {
            Click(f.Image1(p));
            Click(f.CoverLabel2(q));
        } else {
            Click(f.CoverLabel2(q));
            EXPECT_EQ(f.Shape1(q).FillColor(), kWhite);
            EXPECT_EQ(f.Label2(q).ForeColor(), kDarkRed);
            Click(f.Image1(p));
        }
        EXPECT_EQ(f.MatchedCount(), p + 1);
        EXPECT_EQ(f.Label5.Caption(), QString::number(p + 1));
        // Clearing the picture is checked apart from Enabled: the first takes it from view, the
        // second keeps the empty place from taking clicks.
        EXPECT_FALSE(f.Image1(p).hasPicture()) << "the picture leaves the board";
        EXPECT_FALSE(f.Image1(p).Enabled());
        EXPECT_FALSE(f.Label8(p).Visible());
        EXPECT_FALSE(f.Shape1(q).Visible());
        EXPECT_FALSE(f.Label7(q).Visible());
        EXPECT_TRUE(f.Label2(q).Caption().isEmpty());
        if (p == 5) {
            keepPicture(f, "picclock-halfway.png");
            // Halfway, the full screen: matched pairs stay off, the texts grow, the clock goes on.
            const double font = f.Label2(TextRowFor(f, 6)).FontSize();
            // The relayout places and sizes the controls again and must not bring matched ones
            // back. Pair 6 is the next to be played, so its row is still there to compare font
            // sizes with.
            Click(f.ResizePic);
            ASSERT_EQ(state().FullScreen, 1);
            EXPECT_FALSE(f.Shape1(q).Visible());
            EXPECT_FALSE(f.Label8(p).Visible());
            EXPECT_TRUE(f.Label8(6).Visible());
            EXPECT_GT(f.Label2(TextRowFor(f, 6)).FontSize(), font);
            EXPECT_TRUE(f.Timer1.Enabled()) << "the countdown starts again after the relayout";
        }
        // One second passes after each pair but the last, eleven in all: 44 − 11 = 33, the number
        // in the message below.
        if (p < 11) f.Timer1_Timer();
    }
    ASSERT_EQ(prompts(), (std::vector<QString>{QStringLiteral("Finished! And with 33 seconds to spare!")}));
    // This board's closing message has an empty title, unlike the sound and Pic-Sound boards,
    // whose tests expect "Well done!".
    EXPECT_EQ(messages->last().title, QString());
    EXPECT_FALSE(f.Timer1.Enabled());
    keepPicture(f, "picclock-end.png");
}

TEST_F(ClockBoards, TimeUpOnThePictureBoardLeavesTheRestOnViewAndStill)
{
    frmPicClock& f = open<frmPicClock>(Example::Nature);
    Click(f.Image1(0));
    Click(f.CoverLabel2(TextRowFor(f, 0)));
    // Calling the timer's handler directly tests the minimised state without waiting: ten calls
    // must leave all 44 seconds.
    f.setWindowState(qv::vbMinimized);
    for (int s = 0; s < 10; ++s) f.Timer1_Timer();
    EXPECT_EQ(f.TimeLeft(), 44) << "the clock stands while minimised";
    f.setWindowState(qv::vbNormal);
    // Exactly 44 ticks use up the time; one fewer would leave 1 second and no message.
    for (int s = 0; s < 44; ++s) f.Timer1_Timer();
    ASSERT_EQ(prompts(), (std::vector<QString>{QStringLiteral("Time Up!")}));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("0"));
    EXPECT_FALSE(f.Image1(1).Enabled());
    for (int q = 0; q < 12; ++q) EXPECT_FALSE(f.Label2(q).Enabled()) << q;
    EXPECT_TRUE(f.Image1(1).Visible());
    // The handlers are called directly, past the disabled controls, to show that they refuse a
    // choice themselves once the time is up. The pair matched earlier stays counted.
    f.Image1_Click(1);
    f.CoverLabel2_Click(0);
    EXPECT_EQ(f.SelectedPicture(), 100);
    EXPECT_EQ(f.SelectedText(), 100);
    EXPECT_EQ(f.MatchedCount(), 1);
}

TEST_F(ClockBoards, TheSoundBoardIsPlayedToItsEnd)
{
    qv::SetRandomSeed(4);
    frmSoundClock& f = open<frmSoundClock>(Example::Numbers);
    ASSERT_EQ(f.PairCount, 12);
    // Sounds get 4.5 seconds per pair: 4.5 × 11 = 49.5, cut to 49, against 44 for twelve pictures.
    EXPECT_EQ(f.TimeLeft(), 49);
    // A 3 x 4 grid of tiles from (360, 895) at 1575; texts from 6560 less the spacing.
    EXPECT_EQ(f.Label1Image(0).Left(), 360);
    EXPECT_EQ(f.Label1Image(0).Top(), 895);
    EXPECT_EQ(f.Label1Image(0).Width(), 1455);
    EXPECT_EQ(f.Label1Cover(7).Left(), f.Label1Image(7).Left());
    EXPECT_TRUE(f.Label1Image(0).hasPicture()) << "the pink tile";
    EXPECT_EQ(f.Label1(2).Caption(), QStringLiteral("C"));
    // The letter is centred on its tile. The 8 units allowed take up rounding of its position and
    // size.
    EXPECT_NEAR(f.Label1(2).Left() + f.Label1(2).Width() / 2, f.Label1Image(2).Left() + 1455 / 2.0, 8);
    EXPECT_NEAR(f.Label1(2).Top() + f.Label1(2).Height() / 2, f.Label1Image(2).Top() + 1455 / 2.0, 8);
    EXPECT_EQ(f.Shape1(0).Left(), 4740 + 240 + 240);
    // The point is 30 pixels left of the centre, beside the letter that stands there, so that the
    // tile itself is met.
    EXPECT_EQ(f.childAt(CentreOf(f.Label1Image(2)).x() - 30, CentreOf(f.Label1Image(2)).y()), &f.Label1Image(2));

    keepPicture(f, "soundclock-start.png");
    // A text before any tile does nothing.
    Click(f.CoverLabel2(0));
    // Unlike the picture board, this one takes only the sound first, so the early text must leave
    // neither a selection nor a mark.
    EXPECT_EQ(f.SelectedText(), 100);
    EXPECT_EQ(f.Label2(0).BackStyle(), 0);
    EXPECT_TRUE(media->played.empty());

    // A tile plays its sound and shows chosen; clicked again it plays again and stays.
    Click(f.Label1Image(3));
    EXPECT_EQ(f.SelectedSound(), 3);
    EXPECT_EQ(media->played.back(), f.board().prompt(3).sound);
    // Choosing a tile hides its image and lets the coloured cover show through in its place; going
    // back to rest reverses both.
    EXPECT_FALSE(f.Label1Image(3).Visible());
    EXPECT_EQ(f.Label1Cover(3).BackStyle(), 1);
    EXPECT_EQ(f.Label1Cover(3).BackColor(), kRest);
    EXPECT_EQ(f.Label1(3).ForeColor(), kDarkRed);
    // With the image hidden the cover is what receives a second click, so its handler has to play
    // the sound as well.
    f.Label1Cover_Click(3);
    EXPECT_EQ(media->played.size(), 2u);
    EXPECT_EQ(f.SelectedSound(), 3);
    // Another tile takes over.
    f.Label1_Click(4);
    EXPECT_TRUE(f.Label1Image(3).Visible());
    EXPECT_EQ(f.Label1Cover(3).BackStyle(), 0);
    EXPECT_EQ(f.SelectedSound(), 4);

    // A wrong text: the tile goes back to rest, its sound plays on.
    Click(f.CoverLabel2(WrongRowFor(f, 4)));
    // A wrong answer keeps the sound going here, whereas the Pic-Sound board stops it; the two
    // tests hold the boards to different rules.
    EXPECT_TRUE(media->playing);
    EXPECT_TRUE(f.Label1Image(4).Visible());
    EXPECT_EQ(f.SelectedSound(), 100);
    EXPECT_EQ(f.MatchedCount(), 0);

    for (int p = 0; p < 12; ++p) {
        SCOPED_TRACE(p);
        // Calls the letter's handler; together with the image and cover clicks above, this covers
        // all three controls through which a tile can be chosen.
        f.Label1_Click(p);
        ASSERT_TRUE(media->playing);
        const int q = TextRowFor(f, p);
        Click(f.CoverLabel2(q));
        EXPECT_FALSE(media->playing) << "a right pair stops the sound";
        EXPECT_EQ(f.MatchedCount(), p + 1);
        EXPECT_FALSE(f.Label1Image(p).Visible());
        EXPECT_FALSE(f.Label1Cover(p).Visible());
        EXPECT_FALSE(f.Label1(p).Enabled());
        EXPECT_TRUE(f.Label1(p).Caption().isEmpty());
        EXPECT_FALSE(f.Shape1(q).Visible());
        if (p == 2) {
            const double font = f.Label2(TextRowFor(f, 3)).FontSize();
            // Goes to full screen and, at the end of this block, back again, so the remaining
            // pairs are also played after a second relayout.
            Click(f.ResizePic);
            ASSERT_EQ(state().FullScreen, 1);
            EXPECT_FALSE(f.Label1Image(p).Visible()) << "a matched tile stays off";
            EXPECT_TRUE(f.Label1Image(3).Visible());
            EXPECT_GT(f.Label2(TextRowFor(f, 3)).FontSize(), font) << "the texts are refitted";
            const double s = qv::CurrentLayoutScale();
            // The centring tolerance grows with the layout scale, as positions and sizes do; a
            // fixed 8 would be too strict on an enlarged board.
            EXPECT_NEAR(f.Label1(3).Top() + f.Label1(3).Height() / 2, f.Label1Image(3).Top() + f.Label1Image(3).Height() / 2, 8 * s);
            Click(f.ResizePic);
        }
        // This also runs after the last pair, but the finished game no longer counts down. Eleven
        // of the twelve calls take a second: 49 − 11 = 38.
        f.Timer1_Timer();
    }
    ASSERT_EQ(prompts(), (std::vector<QString>{QStringLiteral("Finished! And with 38 seconds to spare!")}));
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
}

TEST_F(ClockBoards, TimeUpOnTheSoundBoardDisablesTilesAndTexts)
{
    frmSoundClock& f = open<frmSoundClock>(Example::Numbers);
    // Chosen before the time runs out, so that a sound is playing and a selection is held when the
    // clock stops.
    f.Label1_Click(0);
    for (int s = 0; s < 49; ++s) f.Timer1_Timer();
    ASSERT_EQ(prompts(), (std::vector<QString>{QStringLiteral("Time Up!")}));
    EXPECT_TRUE(media->playing) << "a sound that is playing plays on";
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(f.Label1(i).Enabled());
        EXPECT_FALSE(f.Label1Image(i).Enabled());
        EXPECT_FALSE(f.Label1Cover(i).Enabled());
        EXPECT_FALSE(f.Label2(i).Enabled());
        EXPECT_FALSE(f.CoverLabel2(i).Enabled());
    }
    // This is the right text for the tile chosen before the end; it would count if the handler did
    // not check that the game is over.
    f.Label2_Click(TextRowFor(f, 0));
    EXPECT_EQ(f.MatchedCount(), 0);
}

TEST_F(ClockBoards, ThePicSoundBoardIsPlayedToItsEnd)
{
    qv::SetRandomSeed(8);
    frmPSClock& f = open<frmPSClock>(Example::Colours);
    ASSERT_EQ(f.PairCount, 10);
    // The sound allowance applies here too: 4.5 × 9 = 40.5 gives 40, where four seconds per pair
    // would give 36.
    EXPECT_EQ(f.TimeLeft(), 40);
    // The layout is calculated again on its own, so the controls are checked against the rule and
    // not against copied numbers.
    const PSClockLayout l = LayOutPSClock(10);
    EXPECT_EQ(f.ShapeLabel1(0).Left(), l.tiles[0].left);
    EXPECT_EQ(f.ShapeLabel1(9).Top(), l.tiles[9].top);
    EXPECT_EQ(f.CoverLabel2(4).Left(), l.cells[4].left);
    EXPECT_EQ(f.Image1(4).Left(), l.cells[4].left + 120);
    EXPECT_EQ(f.Label2(4).Caption(), QStringLiteral("E"));
    EXPECT_EQ(f.Label1(9).Caption(), QStringLiteral("10"));
    for (int k = 0; k < 10; ++k) EXPECT_EQ(f.Image1(k).Picture(), f.board().answer(k).picture);
    // Both tiles and pictures lie under covers, so each click has to go through CoverLabel1 or
    // CoverLabel2.
    EXPECT_EQ(f.childAt(CentreOf(f.ShapeLabel1(1))), &f.CoverLabel1(1));
    EXPECT_EQ(f.childAt(CentreOf(f.Image1(1))), &f.CoverLabel2(1));

    // A picture before any tile does nothing.
    Click(f.CoverLabel2(0));
    EXPECT_EQ(f.SelectedPicture(), 100);
    EXPECT_TRUE(media->played.empty());
    // A tile: white with a red number, its sound playing.
    Click(f.CoverLabel1(2));
    EXPECT_EQ(f.ShapeLabel1(2).FillColor(), kWhite);
    EXPECT_EQ(f.Label1(2).ForeColor(), kRed);
    EXPECT_EQ(media->played.back(), f.board().prompt(2).sound);
    // A wrong picture stops the sound and lets the tile go.
    Click(f.CoverLabel2(CellFor(f, 3)));
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(f.ShapeLabel1(2).FillColor(), kRest);
    EXPECT_EQ(f.SelectedSound(), 100);
    EXPECT_EQ(f.MatchedCount(), 0);

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        Click(f.CoverLabel1(i));
        ASSERT_TRUE(media->playing);
        // Looked up before the click, since a matched cell is out of play and could no longer be
        // found for the checks that follow.
        const int cell = CellFor(f, i);
        Click(f.CoverLabel2(cell));
        EXPECT_FALSE(media->playing);
        EXPECT_EQ(f.MatchedCount(), i + 1);
        EXPECT_FALSE(f.ShapeLabel1(i).Visible());
        EXPECT_FALSE(f.Label1(i).Visible());
        EXPECT_FALSE(f.CoverLabel1(i).Visible());
        EXPECT_FALSE(f.Image1(cell).Visible());
        EXPECT_FALSE(f.Label2(cell).Visible());
        if (i == 4) {
            keepPicture(f, "psclock-halfway.png");
            Click(f.ResizePic);
            ASSERT_EQ(state().FullScreen, 1);
            EXPECT_FALSE(f.Image1(cell).Visible()) << "a matched cell stays off";
            EXPECT_TRUE(f.Image1(CellFor(f, 5)).Visible());
            // The layout's own numbers are at design size, so a tile in full screen has to be
            // wider than l gives.
            EXPECT_GT(f.ShapeLabel1(5).Width(), l.tiles[5].width);
            Click(f.ResizePic);
        }
        // Nine ticks fall between the ten pairs and the tenth comes after the end, so 40 − 9 = 31
        // seconds are left.
        f.Timer1_Timer();
    }
    ASSERT_EQ(prompts(), (std::vector<QString>{QStringLiteral("Finished! And with 31 seconds to spare!")}));
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
}

TEST_F(ClockBoards, TwoPairsWithOnePictureMatchEitherWay)
{
    ASSERT_NE(openExample(Example::Colours), nullptr);
    // Gives both items the same picture while their sounds stay separate. This and the two counts
    // are set before the board is loaded, so that it is built from them.
    state().PSPicturePaths[1] = state().PSPicturePaths[0];
    state().ItemCount = 2;
    state().GameItemCount = 2;
    auto& f = Host().load<frmPSClock>();
    Host().show(f);
    EXPECT_EQ(f.TimeLeft(), 4);
    // Tile 0 matches the cell of its twin's picture, tile 1 the other one.
    const int twinCell = f.PictureOrder(0) == 1 ? 0 : 1;
    // twinCell is the cell that holds item 1, whichever way the two were drawn. Tile 0 therefore
    // gets the other item's picture, which has to count because the pictures are equal.
    Click(f.CoverLabel1(0));
    Click(f.CoverLabel2(twinCell));
    EXPECT_EQ(f.MatchedCount(), 1);
    EXPECT_FALSE(f.Image1(twinCell).Visible());
    Click(f.CoverLabel1(1));
    Click(f.CoverLabel2(1 - twinCell));
    EXPECT_EQ(f.MatchedCount(), 2);
    // Both crossed matches count towards the end, so the game closes with one message.
    EXPECT_EQ(prompts().size(), 1u);
}

TEST_F(ClockBoards, TimeUpOnThePicSoundBoard)
{
    frmPSClock& f = open<frmPSClock>(Example::Colours);
    // Forty ticks are the whole time of ten pairs at this board's allowance.
    for (int s = 0; s < 40; ++s) f.Timer1_Timer();
    ASSERT_EQ(prompts(), (std::vector<QString>{QStringLiteral("Time Up!")}));
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(f.Label1(i).Enabled());
        EXPECT_FALSE(f.Image1(i).Enabled());
    }
    f.CoverLabel1_Click(0);
    EXPECT_EQ(f.SelectedSound(), 100);
}

TEST_F(ClockBoards, AOnePairSoundGameHasTheTimeOfTwoAndAnEnd)
{
    ASSERT_NE(openExample(Example::Numbers), nullptr);
    // Both counts are reduced before loading, and the board is loaded through Host without the
    // front page and its tile.
    state().ItemCount = 1;
    state().GameItemCount = 1;
    auto& f = Host().load<frmSoundClock>();
    Host().show(f);
    EXPECT_EQ(f.TimeLeft(), 4);
    EXPECT_FALSE(f.cmdmore.Visible());
    // One tick from the 4 seconds leaves the 3 in the message; the single pair then ends the game
    // at once.
    f.Timer1_Timer();
    f.Label1_Click(0);
    f.Label2_Click(0);
    ASSERT_EQ(prompts(), (std::vector<QString>{QStringLiteral("Finished! And with 3 seconds to spare!")}));
    // The first board has to be gone before the next load, and pump() lets its removal finish.
    // Clearing the messages keeps the first game's closing text out of the last comparison.
    Host().unload(f);
    pump();
    messages->shown.clear();
    auto& g = Host().load<frmSoundClock>();
    for (int s = 0; s < 4; ++s) g.Timer1_Timer();
    EXPECT_EQ(prompts(), (std::vector<QString>{QStringLiteral("Time Up!")}));
}

TEST_F(ClockBoards, HelpStopsSoundAndClockThenStartsAgain)
{
    frmSoundClock& f = open<frmSoundClock>(Example::Numbers);
    f.Label1_Click(0);
    ASSERT_TRUE(media->playing);
    // Becomes null when the board is destroyed, which shows that Help replaces the board and does
    // not merely reset it. f must not be used after the pump() below.
    const QPointer<frmSoundClock> old(&f);
    Click(f.HelpPic);
    EXPECT_FALSE(media->playing);
    ASSERT_EQ(prompts().size(), 2u);
    EXPECT_EQ(messages->shown[0].prompt, qv::UI(-156));
    EXPECT_EQ(messages->shown[1].prompt, qv::UI(477));
    pump();
    EXPECT_TRUE(old.isNull());
    frmSoundClock* g = Host().find<frmSoundClock>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->Visible());
    // The new board starts with its full time and not with what the old one had left.
    EXPECT_EQ(g->TimeLeft(), 49);
}

TEST_F(ClockBoards, ReturnGoesBackToThePageOfTheKind)
{
    struct Case {
        Example e;
        const char* form;
        const char* page;
    } cases[] = {
        {Example::Nature, "frmPicClock", "frmPicFront"},
        {Example::Numbers, "frmSoundClock", "frmSoundFront"},
        {Example::Colours, "frmPSClock", "frmPSFront"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        qv::MatchFrontPage* page = openExample(c.e);
        ASSERT_NE(page, nullptr);
        clickTile(*page, "_clo_");
        qv::Form* board = Host().find(QString::fromLatin1(c.form));
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(page->Visible());
        // The lookup by name returns a plain form; the cast to the boards' shared base gives
        // access to Command3 for all three classes.
        auto* b = dynamic_cast<ClockBoardForm*>(board);
        ASSERT_NE(b, nullptr);
        Click(b->Command3);
        // The board is removed only when pending events are handled, so the lookup below must come
        // after this.
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(c.form)), nullptr);
        EXPECT_TRUE(page->Visible());
        // Closes the page as well, so the next kind starts without a window left from this one.
        Host().unload(*page);
        pump();
    }
}

TEST_F(ClockBoards, PlusAndMinusChangeTheBoard)
{
    // Held as a pointer because the minus button replaces the board; after pump() it is looked up
    // again.
    frmPSClock* f = &open<frmPSClock>(Example::Colours);
    EXPECT_TRUE(f->cmdless.Visible());
    Click(f->cmdless);
    pump();
    f = Host().find<frmPSClock>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PairCount, 9);
    // Nine pairs at 4.5 seconds, less one pair: 4.5 × 8 = 36, down from 40 for ten.
    EXPECT_EQ(f->TimeLeft(), 36);
    EXPECT_FALSE(f->Image1(9).Visible());
}

// A single-game file of each kind opens its board at once; Close ends the exercise too.
TEST_F(ClockBoards, SingleGameFilesOpenTheBoardsAndPictureReveal)
{
    struct Case {
        Example e;
        const char* single;
        const char* media;
        const char* form;
        const char* page;
    } cases[] = {
        {Example::Nature, "_clo_Nature._VP", "Nature_pics", "frmPicClock", "frmPicFront"},
        {Example::Numbers, "_clo_Numbers._VS", "Numbers_sounds", "frmSoundClock", "frmSoundFront"},
        {Example::Colours, "_clo_Colours._SS", "Colours_files", "frmPSClock", "frmPSFront"},
        {Example::Nature, "_rev_Nature._VP", "Nature_pics", "frmPicReveal", "frmPicFront"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.single);
        const ExampleFile f = FileOf(c.e);
        // Takes the three letters after the first underscore, clo or rev, as the folder. The
        // Nature file is used under both codes, and QFile::copy does not overwrite, so a shared
        // folder would make the second copy of its pictures fail.
        const QString folder = tempPath(QString::fromLatin1(c.single).mid(1, 3));
        ASSERT_TRUE(QDir().mkpath(folder + u'/' + QString::fromLatin1(c.media)));
        ASSERT_TRUE(QFile::copy(ExamplePath(f.file), folder + u'/' + QString::fromLatin1(c.single)));
        // This local directory hides the fixture's media inside the loop.
        const QDir media(ExamplePath(c.media));
        for (const QString& name : media.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(media.filePath(name), folder + u'/' + QString::fromLatin1(c.media) + u'/' + name));
        ASSERT_EQ(f.open(folder + u'/' + QString::fromLatin1(c.single)), 0);
        pump();
        // Picture reveal is in the table too, so the cast goes to the activity base and not to the
        // clock boards' own.
        auto* board = dynamic_cast<qv::activity::ActivityForm*>(Host().find(QString::fromLatin1(c.form)));
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->Visible());
        ASSERT_NE(Host().find(QString::fromLatin1(c.page)), nullptr);
        board->Return_Click();
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(c.form)), nullptr);
        EXPECT_EQ(Host().find(QString::fromLatin1(c.page)), nullptr) << "the exercise closes too";
        // Cleared so that nothing of this single-game file carries over into the next round.
        state().SingleGameCode.clear();
    }
}

// ---- On the test run's sound server ------------------------------------------------------

class ClockBoardsAudio : public ClockBoards {
protected:
    void SetUp() override
    {
        ClockBoards::SetUp();
        // The skip comes after the base set-up, and a skip in SetUp keeps the test body from
        // running, so no playback is expected without a sound server.
        if (!UseTestSoundServer()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    }
};

TEST_F(ClockBoardsAudio, ATilePlaysItsSoundAndARightPairStopsIt)
{
    frmSoundClock& f = open<frmSoundClock>(Example::Numbers);
    Click(f.Label1Image(0));
    // The player itself is asked here, not the recorded calls: 2 is expected while the sound plays
    // and 0 once it has stopped.
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 2);
    Click(f.CoverLabel2(TextRowFor(f, 0)));
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 0);

    // Leaves the first board before the second example is opened, so only one board is on view.
    Click(f.Command3);
    pump();
    frmPSClock& g = open<frmPSClock>(Example::Colours);
    Click(g.CoverLabel1(1));
    EXPECT_EQ(g.MediaPlayer1.PlayState(), 2);
    // Tile 1 is chosen and the cell shows tile 2's picture, so this is a wrong answer that still
    // has to stop the sound.
    Click(g.CoverLabel2(CellFor(g, 2)));
    EXPECT_EQ(g.MediaPlayer1.PlayState(), 0) << "any picture stops the sound";
    Click(g.Command3);
}


// ---- A teacher's texts in every language

class ClockBoardsInEveryLanguage : public qvtest::TeacherActivityTest {};

// The picture, sound and picture-sound boards over a teacher's file in each of the six
// languages: the caption of the pairs found, right-aligned in lines, is as wide as its
// longest word (Polish "Poprawne pary" was cut) and keeps its right edge, at design size
// and in full screen.
TEST_F(ClockBoardsInEveryLanguage, TheCaptionOfThePairsFoundIsWhole)
{
    // The helper is given the boards' common base, so one check serves all three kinds. The check
    // makes sure that Label4 carries the current language's text 107, without which its measured
    // width would say nothing about that caption.
    ExpectEveryTeacherWindowWhole<ClockBoardForm>({"pvp3", "pvs3", "pss3"}, QStringLiteral("_clo_"), [](ClockBoardForm& f, auto&) {
        EXPECT_EQ(f.Label4.Caption(), qv::AT(107));
    });
}

} // namespace

} // namespace clockboards
