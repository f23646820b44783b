// The four 3 in a row boards played as two learners play them: each board's layout for
// 9, 12 and 16 cells, "+" and "-", Flip, turns and marks, the scores, the answer list,
// the full screen, the sound cells, and every board played to its end.
#include "MatchingTestSupport.h"
#include "activities/threeinrow/ThreeInRowKit.h"
#include "activities/threeinrow/frmPS3inRow.h"
#include "activities/threeinrow/frmPic3inRow.h"
#include "activities/threeinrow/frmSound3inRow.h"
#include "activities/threeinrow/frmText3inRow.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "platform/QtMediaPlayer.h"
#include "support/QvTest.h"
#include "support/TeacherActivity.h"
#include "../platform/TestAudio.h"
#include <QPointer>

namespace threeinrowboards {

using namespace clocktest;
using namespace matchtest;
using qv::frmPic3inRow;
using qv::frmPS3inRow;
using qv::frmSound3inRow;
using qv::frmText3inRow;
using qv::Host;
using qv::state;
using qv::activity::ThreeInRowGame;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kDark(0x40, 0x40, 0x40);
// As in the &H values beside them, blue comes first there and red first here: &H9A7E21 is red 21,
// green 7E, blue 9A.
const QColor kX(0x21, 0x7E, 0x9A);        // &H9A7E21
const QColor kO(0x62, 0x85, 0x18);        // &H188562
const QColor kPanel(0xF0, 0x5A, 0x2F);    // &H2F5AF0
const QColor kFormBack(0xDC, 0x3A, 0x0C); // &H0C3ADC

// A learner's click at the centre of a control: whatever lies on top there takes it.
void ClickOn(qv::Form& f, const QWidget& w)
{
    const QPoint p = CentreOf(w);
    // Looks up the control that lies on top at that point, so a click meant for a list row lands
    // on the cover above it, just as the mouse would. Tests that must reach one particular control
    // use QTest::mouseClick on it instead.
    QWidget* top = f.childAt(p);
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_NE(top, nullptr);
    // The point is known in the form's coordinates, while the click needs it in those of the
    // control that was hit.
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(&f, p));
}

// The fixture for all four boards. Each open function fills the exercise in the shared state first
// and only then loads the board, because the board deals its cells and entries from that state
// while loading. Tests then click as learners do and read the outcome from the form's controls and
// from its game(), which has to agree with them.
class ThreeInRow : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        LoadEnglishTexts();
        state().SavedLeft = 600;
        state().SavedTop = 450;
    }
    template <typename Front, typename Board>
    Board& open()
    {
        // Each kind of board has its own front page. One that is still loaded from an earlier
        // round of the test is used again.
        if (!Host().find(QString::fromLatin1(Front::FormName))) LoadStandIn<Front>();
        Board& f = Host().load<Board>();
        Host().show(f);
        return f;
    }
    frmText3inRow& openText(int pairs, int game, const char* side = "left")
    {
        SetTextMatchExercise(pairs, game);
        // "right" puts the answers on the cells and the prompts in the list; "left" and an empty
        // side do the opposite.
        state().ThreeInRowSide = QString::fromLatin1(side);
        return open<TextFrontStandIn, frmText3inRow>();
    }
    frmPic3inRow& openPictures(int pairs, int game)
    {
        SetPictureMatchExercise(pairs, game);
        return open<PicFrontStandIn, frmPic3inRow>();
    }
    frmSound3inRow& openSounds(int pairs, int game)
    {
        SetSoundMatchExercise(pairs, game);
        return open<SoundFrontStandIn, frmSound3inRow>();
    }
    frmPS3inRow& openPicSound(int pairs, int game)
    {
        SetPicSoundExercise(pairs, game);
        return open<PSFrontStandIn, frmPS3inRow>();
    }
    // The entry that is right for a cell, and one still in play that is wrong for it.
    static int RightEntry(const ThreeInRowGame& g, int cell, bool byPicture = false)
    {
        for (int e = 0; e < g.boardSize(); ++e) {
            // Entries that have been used up are passed over, so the result can be clicked. It
            // holds only until the next claim, and a test has to ask before it claims the cell.
            if (!g.entryInPlay(e)) continue;
            // Compared by content, not by index, because cells and entries are shuffled
            // separately. The pic-sound board lists pictures, so there the picture decides instead
            // of the text.
            const bool same = byPicture ? g.entryPair(e).picture == g.cellPair(cell).picture
                                        : g.entryPair(e).right == g.cellPair(cell).right;
            if (same) return e;
        }
        return -1;
    }
    static int WrongEntry(const ThreeInRowGame& g, int cell, bool byPicture = false)
    {
        for (int e = 0; e < g.boardSize(); ++e) {
            if (!g.entryInPlay(e)) continue;
            const bool same = byPicture ? g.entryPair(e).picture == g.cellPair(cell).picture
                                        : g.entryPair(e).right == g.cellPair(cell).right;
            if (!same) return e;
        }
        // Reached when no entry that is still in play is wrong for the cell, for example when only
        // the right one is left.
        return -1;
    }
    // The boards keep a claimed cell's owner in the control's own tag, as "0" or "1", apart from
    // what the game object holds.
    static QString Own(const qv::VbControl& c) { return qv::OwnTag(c); }
};

// ---- The text board

TEST_F(ThreeInRow, TheTextBoardAndListForEachSize)
{
    // Sizes in twips for each board. The pitches follow from the cell sizes: columns are 60 wider
    // than a cell, rows 285 higher, and list rows 30 higher than their frame. For twelve cells
    // that is 2245 + 60 = 2305, 1500 + 285 = 1785 and 465 + 30 = 495.
    const struct {
        int items, size;
        double w, h, colPitch, rowPitch, listPitch, frameHeight, frameLeft, frameWidth, flipLeft;
    } cases[] = {
        {9, 9, 2405, 2095, 2465, 2380, 660, 630, 7935, 3840, 7560},
        {12, 12, 2245, 1500, 2305, 1785, 495, 465, 7455, 4320, 7080},
        {16, 16, 1789, 1500, 1849, 1785, 375, 345, 7936, 3839, 7560},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // The exercise has twenty pairs throughout, so the board size comes from the number asked
        // for and not from the number there are.
        frmText3inRow& f = openText(20, c.items);
        ASSERT_EQ(f.BoardSize, c.size);
        EXPECT_EQ(f.Caption(), QStringLiteral("3 in a row - Quarvelin Play - lesson.PVL"));
        EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Flip"));
        // Nine cells stand 3 by 3, twelve in three columns of four rows, and sixteen 4 by 4.
        // Checking the first and the last cell then pins down the whole grid.
        const int last = c.size - 1, columns = c.size == 16 ? 4 : 3;
        EXPECT_EQ(f.Label1Back(0).Left(), 120);
        EXPECT_EQ(f.Label1Back(0).Top(), 480);
        EXPECT_EQ(f.Label1Back(0).Width(), c.w);
        EXPECT_EQ(f.Label1Back(0).Height(), c.h);
        // For twelve cells the last one is at 120 + 2 x 2305 = 4730 across and 480 + 3 x 1785 =
        // 5835 down.
        EXPECT_EQ(f.Label1Back(last).Left(), 120 + (columns - 1) * c.colPitch);
        EXPECT_EQ(f.Label1Back(last).Top(), 480 + (c.size / columns - 1) * c.rowPitch);
        EXPECT_EQ(f.Label8(last).Left(), f.Label1Back(last).Left());
        EXPECT_EQ(f.Label8(last).Top(), f.Label1Back(last).Top() - 240);
        EXPECT_EQ(f.Shape1(0).Left(), c.frameLeft);
        EXPECT_EQ(f.Shape1(0).Width(), c.frameWidth);
        EXPECT_EQ(f.Shape1(0).Top(), 1455);
        // For twelve entries the last frame is at 1455 + 11 x 495 = 6900.
        EXPECT_EQ(f.Shape1(last).Top(), 1455 + last * c.listPitch);
        EXPECT_EQ(f.Shape1(0).Height(), c.frameHeight);
        EXPECT_EQ(f.Label7(last).Left(), c.frameLeft - (f.Label7(last).Width() + 120));
        EXPECT_EQ(f.Label2(0).Left(), c.frameLeft + 60);
        EXPECT_EQ(f.ListTextWidth, c.frameWidth - 120);
        EXPECT_EQ(f.coverlabel(last).Left(), c.frameLeft - 360);
        EXPECT_EQ(f.Label3(0).Left(), c.frameLeft);
        EXPECT_EQ(f.Label3(2).Left() + f.Label3(2).Width(), c.frameLeft + c.frameWidth);
        EXPECT_EQ(f.Command4.Left(), c.flipLeft) << "Flip and the list pictures move 480 left for 12 cells";
        EXPECT_EQ(f.ShowStuffImage.Left(), c.flipLeft - 480);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(f.Label1Back(i).Visible(), i < c.size) << i;
            EXPECT_EQ(f.Label2(i).Visible(), i < c.size) << i;
        }
        // What the mouse meets: the cell's text, its backdrop round it, the list's cover.
        EXPECT_EQ(f.childAt(CentreOf(f.Label1(0))), &f.Label1(0));
        // Three pixels in from the corner is outside the smaller text label, so the backdrop
        // itself has to take the click there.
        EXPECT_EQ(f.childAt(f.Label1Back(0).mapTo(&f, QPoint(3, 3))), &f.Label1Back(0));
        EXPECT_EQ(f.childAt(CentreOf(f.Shape1(last))), &f.coverlabel(last));
        EXPECT_EQ(f.childAt(CentreOf(f.Label7(last))), &f.coverlabel(last));
        // Entries start at 30 - size points, cells at 18.
        EXPECT_LE(f.Label2(0).FontSize(), 30 - c.size);
        EXPECT_LE(f.Label1(0).FontSize(), 18);
        EXPECT_EQ(f.Shape2.Width(), f.Width());
        Host().unload(f);
        pump();
    }
}

TEST_F(ThreeInRow, TheTextBoardShowsThePromptsAndTheShuffledAnswersBySide)
{
    for (const char* side : {"left", "", "right"}) {
        SCOPED_TRACE(side);
        frmText3inRow& f = openText(9, 9, side);
        const ThreeInRowGame& g = f.game();
        // An empty side counts as not flipped, the same as "left".
        const bool flipped = QByteArray(side) == "right";
        QStringList cells, entries, prompts, answers;
        for (int i = 0; i < 9; ++i) {
            cells << f.Label1(i).Caption();
            entries << f.Label2(i).Caption();
            prompts << state().LeftItems[i].toString();
            answers << state().RightItems[i].toString();
            EXPECT_EQ(f.Label8(i).Caption(), QString(QChar('A' + i)));
            EXPECT_EQ(f.Label7(i).Caption(), QString::number(i + 1));
        }
        // The deal is shuffled, so the lists are sorted before they are compared. All nine pairs
        // of the exercise are on the board, so each side has to show the full set.
        cells.sort();
        entries.sort();
        prompts.sort();
        answers.sort();
        EXPECT_EQ(cells, flipped ? answers : prompts);
        EXPECT_EQ(entries, flipped ? prompts : answers);
        EXPECT_EQ(g.rules().flipped, flipped);
        // The player to begin: his indicator white with his colour.
        const int p = g.currentPlayer();
        EXPECT_EQ(f.Label3(p).BackColor(), kWhite);
        EXPECT_EQ(f.Label3(p).ForeColor(), p == 0 ? kX : kO);
        EXPECT_EQ(f.Label3(1 - p).BackColor(), kPanel);
        EXPECT_EQ(f.Label3(1 - p).ForeColor(), kFormBack);
        Host().unload(f);
        pump();
    }
}

TEST_F(ThreeInRow, PlusAndMinusStepThroughTheBoardsAndFlipDealsAgain)
{
    // The boards come in 9, 12 and 16 cells only. With fewer than twelve pairs there is no other
    // size to go to and the buttons are hidden. At either end of the range a click leaves the size
    // as it is: fifteen pairs never get past 12, and "-" on 9 stays on 9.
    const struct {
        int items;
        bool shown;
        std::vector<std::pair<char, int>> clicks;   // '+' or '-', the board after it
    } cases[] = {
        {9, false, {}},
        {11, false, {}},
        {12, true, {{'+', 12}, {'-', 9}, {'-', 9}, {'+', 12}}},
        {15, true, {{'+', 12}, {'-', 9}}},
        {16, true, {{'+', 16}, {'-', 12}, {'-', 9}, {'+', 12}, {'+', 16}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        // The number asked for need not be a board size: 11 opens a board of 9 and 15 one of 12.
        frmText3inRow* f = &openText(c.items, std::min(c.items, 16));
        EXPECT_EQ(f->cmdless.Visible(), c.shown);
        EXPECT_EQ(f->cmdmore.Visible(), c.shown);
        for (auto [button, size] : c.clicks) {
            QPointer<frmText3inRow> before(f);
            Click(button == '+' ? f->cmdmore : f->cmdless);
            pump();
            // A click may have replaced the window, so the board is looked up again by name and
            // the old pointer is not used any more.
            f = static_cast<frmText3inRow*>(Host().find(QStringLiteral("frmText3inRow")));
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->Visible());
            EXPECT_EQ(f->BoardSize, size) << button;
            // Rounds the stored count down to a board size in the same way as the board does, so
            // 15 counts as 12.
            EXPECT_EQ(state().GameItemCount >= 16 ? 16 : state().GameItemCount >= 12 ? 12 : 9, size);
        }
        Host().unload(*f);
        pump();
    }

    // Flip: from "" the sides switch to "right" and back; each is a new game.
    frmText3inRow* f = &openText(9, 9, "");
    // Each flip writes the new side to the shared state and deals again, with the score back at 0.
    // The empty side behaves as "left", so the first flip goes to "right".
    for (const char* next : {"right", "left", "right"}) {
        Click(f->Command4);
        pump();
        f = static_cast<frmText3inRow*>(Host().find(QStringLiteral("frmText3inRow")));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(state().ThreeInRowSide.toString(), QString::fromLatin1(next));
        EXPECT_EQ(f->game().rules().flipped, QByteArray(next) == "right");
        EXPECT_EQ(f->Label5(0).Caption(), "0");
    }
}

TEST_F(ThreeInRow, TheFlipButtonIsOnePointSmallerInGerman)
{
    SetTextMatchExercise(9, 9);
    // The language base goes in before the board is loaded. The button then has 9 points, one less
    // than its usual size.
    state().ActivityLangBase = 900;
    frmText3inRow& f = open<TextFrontStandIn, frmText3inRow>();
    EXPECT_EQ(f.Command4.FontSize(), 9);
}

TEST_F(ThreeInRow, TwoLearnersPlayTheTextBoardToItsEnd)
{
    for (int size : {9, 12, 16}) {
        SCOPED_TRACE(size);
        qv::SetRandomSeed(static_cast<uint64_t>(size));
        frmText3inRow& f = openText(20, size);
        // A live view of the form's own game: it follows each click, and it is gone once the form
        // is unloaded.
        const ThreeInRowGame& g = f.game();
        // The test keeps its own record of who claimed what. The scores on the form are compared
        // with the lines counted from this record, not with the game's own figures.
        std::vector<int> owners(static_cast<size_t>(size), -1);
        int attempt = 0;
        for (int cell = 0; cell < size; ++cell) {
            // Every third cell a wrong attempt first: it passes the turn and claims nothing.
            if (attempt++ % 3 == 0 && WrongEntry(g, cell) >= 0) {
                const int player = g.currentPlayer();
                ClickOn(f, f.Label1Back(cell));
                EXPECT_EQ(f.Label1(cell).ForeColor(), player == 0 ? kX : kO) << "selected in the player's colour";
                ClickOn(f, f.Shape1(WrongEntry(g, cell)));
                EXPECT_EQ(g.currentPlayer(), 1 - player);
                EXPECT_EQ(g.owner(cell), -1);
                // A wrong answer also undoes the selection: the cell goes back to its colours at
                // rest and can be chosen again.
                EXPECT_EQ(f.Label1(cell).ForeColor(), kDark);
                EXPECT_EQ(f.Label1Back(cell).BackColor(), kWhite);
            }
            // Read again, because a wrong attempt has passed the turn to the other learner.
            const int player = g.currentPlayer();
            // Has to be found before the claim, which takes the entry out of play.
            const int entry = RightEntry(g, cell);
            ASSERT_GE(entry, 0);
            // Entry first on odd cells: either order claims the cell.
            if (cell % 2) {
                ClickOn(f, f.Shape1(entry));
                ClickOn(f, f.Label1(cell));
            } else {
                ClickOn(f, f.Label1(cell));
                // The number beside the entry does as well as its frame, since the cover lies over
                // both.
                ClickOn(f, f.Label7(entry));
            }
            owners[static_cast<size_t>(cell)] = player;
            ASSERT_EQ(g.owner(cell), player);
            EXPECT_EQ(f.Label1(cell).Caption(), player == 0 ? "X" : "O");
            EXPECT_EQ(f.Label1(cell).ForeColor(), kWhite);
            EXPECT_EQ(f.Label1(cell).FontSize(), 48);
            EXPECT_EQ(f.Label1Back(cell).BackColor(), player == 0 ? kX : kO);
            EXPECT_EQ(Own(f.Label1(cell)), QString::number(player)) << "the owner in the cell's own tag";
            EXPECT_FALSE(f.Label8(cell).Visible());
            EXPECT_EQ(f.Label2(entry).Caption(), QString());
            EXPECT_FALSE(f.Label2(entry).Enabled());
            EXPECT_FALSE(f.Shape1(entry).Visible());
            EXPECT_FALSE(f.Label7(entry).Visible());
            EXPECT_EQ(g.currentPlayer(), 1 - player) << "the turn passes after a right match too";
            EXPECT_EQ(f.Label3(1 - player).BackColor(), kWhite);
            // Both scores are checked after each claim, so a line credited to the wrong learner
            // shows up at the move that caused it.
            for (int p : {0, 1})
                EXPECT_EQ(f.Label5(p).Caption(), QString::number(qv::activity::CountLines(size, owners, p)));
        }
        EXPECT_TRUE(g.full());
        // Only the buttons react now.
        const QString x = f.Label5(0).Caption(), o = f.Label5(1).Caption();
        const int player = g.currentPlayer();
        // On a full board, clicks on all the cells and all the list rows must change neither the
        // turn nor the scores.
        for (int i = 0; i < size; ++i) {
            ClickOn(f, f.Label1Back(i));
            ClickOn(f, f.coverlabel(i));
        }
        EXPECT_EQ(g.currentPlayer(), player);
        EXPECT_EQ(f.Label5(0).Caption(), x);
        EXPECT_EQ(f.Label5(1).Caption(), o);
        // Turns null when the old window is destroyed, which shows that Restart built a new board
        // instead of clearing this one.
        QPointer<frmText3inRow> old(&f);
        Click(f.Command2);
        pump();
        EXPECT_TRUE(old.isNull()) << "Restart made a new game";
        auto* fresh = static_cast<frmText3inRow*>(Host().find(QStringLiteral("frmText3inRow")));
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(fresh->game().full());
        Host().unload(*fresh);
        pump();
    }
}

TEST_F(ThreeInRow, TheTextListHidesAndShowsOnlyEntriesInPlay)
{
    qv::SetRandomSeed(5);
    frmText3inRow& f = openText(12, 12);
    const ThreeInRowGame& g = f.game();
    ClickOn(f, f.Label1(0));
    // Asked for while the entry is still in play; after the next click it would no longer be
    // found.
    const int used = RightEntry(g, 0);
    ClickOn(f, f.Shape1(used));
    ClickOn(f, f.HideStuffImage);
    EXPECT_TRUE(f.ShowStuffImage.Visible());
    EXPECT_FALSE(f.HideStuffImage.Visible());
    for (int j = 0; j < 12; ++j) EXPECT_FALSE(f.Label2(j).Visible()) << j;
    // A click on a hidden entry's place selects nothing.
    const int other = RightEntry(g, 1);
    // Sent straight to the cover, since with the list hidden something else could be on top at
    // that point.
    QTest::mouseClick(&f.coverlabel(other), Qt::LeftButton);
    EXPECT_EQ(g.selectedEntry(), ThreeInRowGame::None);
    ClickOn(f, f.ShowStuffImage);
    for (int j = 0; j < 12; ++j) {
        // Showing the list again must not bring back the entry that was used up before it was
        // hidden.
        EXPECT_EQ(f.Label2(j).Visible(), j != used) << j;
        EXPECT_EQ(f.Shape1(j).Visible(), j != used) << j;
        EXPECT_EQ(f.Label7(j).Visible(), j != used) << j;
    }
}

TEST_F(ThreeInRow, TheTextMarksAndListFollowTheFullScreen)
{
    qv::SetRandomSeed(9);
    frmText3inRow& f = openText(16, 16);
    const ThreeInRowGame& g = f.game();
    ClickOn(f, f.Label1(5));
    ClickOn(f, f.Shape1(RightEntry(g, 5)));
    // The claim has passed the turn, so the owner is the learner who is not to move now.
    ASSERT_EQ(g.owner(5), 1 - g.currentPlayer());
    f.ResizePic_Click();
    ASSERT_EQ(state().FullScreen, 1);
    const double scale = qv::CurrentLayoutScale();
    ASSERT_GT(scale, 1);
    // The claimed mark starts its fit from 48 x scale, a free cell from 18 x scale.
    EXPECT_LE(f.Label1(5).FontSize(), qv::CLng(48 * scale));
    // The lower limit tells the mark from an ordinary cell text, which would be no larger than 18
    // times the scale.
    EXPECT_GT(f.Label1(5).FontSize(), 18 * scale);
    EXPECT_LE(f.Label1(4).FontSize(), qv::CLng(18 * scale));
    // The mark has to stay centred on its backdrop. The 16 twips allowed leave room for one pixel
    // of 15.
    EXPECT_NEAR(f.Label1(5).Top() + f.Label1(5).Height() / 2, f.Label1Back(5).Top() + f.Label1Back(5).Height() / 2, 16);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(f.Label7(j).Top(), f.Shape1(j).Top());
    EXPECT_EQ(f.Shape2.Width(), f.Width());
    f.ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 0);
    // Exactly the old size again, so going to full screen and back leaves no rounding behind.
    EXPECT_EQ(f.Label1(5).FontSize(), 48);
    EXPECT_EQ(f.Label1(5).Caption(), g.owner(5) == 0 ? "X" : "O");
}

TEST_F(ThreeInRow, TooFewPairsReturnToTheFrontPage)
{
    // The pages never start it so; each board turns back instead of drawing for ever.
    SetTextMatchExercise(8, 9);
    TextFrontStandIn& page = LoadStandIn<TextFrontStandIn>();
    // The board gives up while it is loading, so load itself throws and there is no form to show.
    // The front page is loaded beforehand because the board turns back to it.
    EXPECT_THROW(Host().load<frmText3inRow>(), qv::VbError);
    pump();
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(Host().find(QStringLiteral("frmText3inRow")), nullptr);

    // The Pic-Sound page, whatever kind code an earlier page left.
    SetPicSoundExercise(8, 9);
    // The code is left over from another page. The board has to return to its own page in spite of
    // it.
    state().ExerciseKindCode = 1001;
    PSFrontStandIn& psPage = LoadStandIn<PSFrontStandIn>();
    EXPECT_THROW(Host().load<frmPS3inRow>(), qv::VbError);
    pump();
    EXPECT_TRUE(psPage.Visible());
    EXPECT_EQ(Host().find(QStringLiteral("frmPS3inRow")), nullptr);
    SetPictureMatchExercise(8, 12);
    PicFrontStandIn& picPage = LoadStandIn<PicFrontStandIn>();
    EXPECT_THROW(Host().load<frmPic3inRow>(), qv::VbError);
    pump();
    EXPECT_TRUE(picPage.Visible());
    // Eleven pairs would fill a board of nine, but twelve are asked for, and the board turns back
    // rather than choosing a smaller size.
    SetSoundMatchExercise(11, 12);
    SoundFrontStandIn& soundPage = LoadStandIn<SoundFrontStandIn>();
    EXPECT_THROW(Host().load<frmSound3inRow>(), qv::VbError);
    pump();
    EXPECT_TRUE(soundPage.Visible());
    EXPECT_EQ(Host().find(QStringLiteral("frmPic3inRow")), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmSound3inRow")), nullptr);
}

// ---- The picture board

TEST_F(ThreeInRow, ThePictureBoardAndListForEachSize)
{
    // Sizes in twips for each board. The cell pitch is the frame plus 105, so 1665 gives 1770.
    // List rows have no gap between them, which makes the row height their pitch as well.
    const struct {
        int size;
        double left, w, h, pitchX, pitchY, rowHeight, numberLeft, rowLeft, rowWidth, textLeft, textWidth;
    } cases[] = {
        {9, 120, 2295, 2255, 2400, 2360, 630, 7335, 7875, 3900, 7935, 3210},
        {12, 480, 1665, 1665, 1770, 1770, 480, 5805, 6345, 5070, 6405, 4380},
        {16, 120, 1665, 1665, 1770, 1770, 360, 7215, 7755, 4020, 7815, 3330},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        frmPic3inRow& f = openPictures(16, c.size);
        ASSERT_EQ(f.BoardSize, c.size);
        const int last = c.size - 1, columns = c.size == 16 ? 4 : 3;
        EXPECT_EQ(f.Label1(0).Left(), c.left);
        EXPECT_EQ(f.Label1(0).Top(), 480);
        EXPECT_EQ(f.Label1(0).Width(), c.w);
        EXPECT_EQ(f.Label1(0).Height(), c.h);
        EXPECT_EQ(f.Label1(last).Left(), c.left + (columns - 1) * c.pitchX);
        // For twelve cells the last frame is at 480 + 2 x 1770 = 4020 across and 480 + 3 x 1770 =
        // 5790 down.
        EXPECT_EQ(f.Label1(last).Top(), 480 + (c.size / columns - 1) * c.pitchY);
        // The picture lies 120 twips inside its frame on either side, which is why it is 240
        // narrower.
        EXPECT_EQ(f.Image1(last).Left(), f.Label1(last).Left() + 120);
        EXPECT_EQ(f.Image1(last).Width(), c.w - 240);
        EXPECT_EQ(f.Label8(last).Left(), f.Label1(last).Left());
        EXPECT_EQ(f.Shape1(0).Top(), 1695);
        EXPECT_EQ(f.Shape1(0).Height(), c.rowHeight);
        // For sixteen rows the last one is at 1695 + 15 x 360 = 7095.
        EXPECT_EQ(f.Shape1(last).Top(), 1695 + last * c.rowHeight) << "the rows touch";
        EXPECT_EQ(f.Shape1(0).Left(), c.rowLeft);
        EXPECT_EQ(f.Shape1(0).Width(), c.rowWidth);
        EXPECT_EQ(f.Label7(0).Left(), c.numberLeft);
        EXPECT_EQ(f.Label2(0).Left(), c.textLeft);
        EXPECT_EQ(f.ListTextWidth, c.textWidth);
        EXPECT_EQ(f.Label3(0).Left(), c.rowLeft);
        EXPECT_EQ(f.Label6.Left(), c.size == 12 ? 10080 : 10440);
        // At most 22, 19 or 15 points for 9, 12 and 16 entries; long texts may come out smaller.
        EXPECT_LE(f.Label2(0).FontSize(), 31 - c.size);
        for (int i = 0; i < c.size; ++i) {
            EXPECT_EQ(f.Image1(i).Picture(), f.game().cellPair(i).picture);
            EXPECT_EQ(f.Label8(i).Caption(), QString(QChar('A' + i)));
        }
        // The picture and the letter take clicks; the cover takes the row's.
        EXPECT_EQ(f.childAt(CentreOf(f.Image1(0))), &f.Image1(0));
        EXPECT_EQ(f.childAt(CentreOf(f.Label8(0))), &f.Label8(0));
        EXPECT_EQ(f.childAt(CentreOf(f.Shape1(last))), &f.coverlabel(last));
        Host().unload(f);
        pump();
    }
}

TEST_F(ThreeInRow, TwoLearnersPlayThePictureBoardToItsEnd)
{
    qv::SetRandomSeed(4);
    frmPic3inRow& f = openPictures(12, 12);
    const ThreeInRowGame& g = f.game();
    const QColor selection(0xDD, 0x0F, 0x0F);   // &H0F0FDD
    // A click on a frame outside its picture and letter does nothing.
    QTest::mouseClick(&f.Label1(0), Qt::LeftButton, {}, QPoint(f.Label1(0).width() - 3, f.Label1(0).height() / 2));
    EXPECT_EQ(g.selectedCell(), ThreeInRowGame::None);
    std::vector<int> owners(12, -1);
    for (int cell = 0; cell < 12; ++cell) {
        const int player = g.currentPlayer();
        const int entry = RightEntry(g, cell);
        // Odd cells are claimed from the list side and through the letter, even ones through the
        // picture and the row's number, so both orders and all these click targets are used in one
        // game.
        if (cell % 2) {
            ClickOn(f, f.Shape1(entry));
            EXPECT_EQ(f.Shape1(entry).BackColor(), selection);
            EXPECT_EQ(f.Label2(entry).ForeColor(), kWhite);
            ClickOn(f, f.Label8(cell));
        } else {
            ClickOn(f, f.Image1(cell));
            EXPECT_EQ(f.Label1(cell).BackColor(), selection);
            ClickOn(f, f.Label7(entry));
        }
        owners[static_cast<size_t>(cell)] = player;
        ASSERT_EQ(g.owner(cell), player);
        EXPECT_EQ(Own(f.Image1(cell)), QString::number(player)) << "the owner in the picture's own tag";
        // The picture is taken away and disabled so that the mark can stand in its place on the
        // frame behind it.
        EXPECT_FALSE(f.Image1(cell).hasPicture());
        EXPECT_FALSE(f.Image1(cell).Enabled());
        EXPECT_EQ(f.Label1(cell).Caption(), player == 0 ? "X" : "O");
        EXPECT_EQ(f.Label1(cell).BackColor(), player == 0 ? kX : kO);
        // The mark grew from 70 points past the picture's height, then one point more.
        EXPECT_GE(f.Label1(cell).FontSize(), 71);
        // However large the mark has grown, its label is back to the frame's measure: 120 twips
        // round the picture on each side, so 240 higher than the picture.
        EXPECT_EQ(f.Label1(cell).Left(), f.Image1(cell).Left() - 120);
        EXPECT_EQ(f.Label1(cell).Height(), f.Image1(cell).Height() + 240);
        EXPECT_FALSE(f.Label8(cell).Visible());
        EXPECT_FALSE(f.Shape1(entry).Visible());
        EXPECT_EQ(f.Shape1(entry).BackColor(), kWhite);
        EXPECT_FALSE(f.Label2(entry).Enabled());
        for (int p : {0, 1})
            EXPECT_EQ(f.Label5(p).Caption(), QString::number(qv::activity::CountLines(12, owners, p)));
    }
    EXPECT_TRUE(g.full());
}

TEST_F(ThreeInRow, ThePictureListHidesAndShowsOnlyEntriesInPlay)
{
    qv::SetRandomSeed(14);
    frmPic3inRow& f = openPictures(9, 9);
    const ThreeInRowGame& g = f.game();
    ClickOn(f, f.Image1(4));
    // Looked up between the two clicks, while the entry can still be found in play.
    const int used = RightEntry(g, 4);
    ClickOn(f, f.Shape1(used));
    ClickOn(f, f.HideStuffImage);
    for (int j = 0; j < 9; ++j) EXPECT_FALSE(f.Label2(j).Visible()) << j;
    ClickOn(f, f.ShowStuffImage);
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(f.Label2(j).Visible(), j != used) << j;
        EXPECT_EQ(f.Shape1(j).Visible(), j != used) << j;
        EXPECT_EQ(f.Label7(j).Visible(), j != used) << j;
    }
}

TEST_F(ThreeInRow, PictureMarksKeepTheirSizeAndRowsCloseUpThroughTheFullScreen)
{
    qv::SetRandomSeed(6);
    frmPic3inRow& f = openPictures(16, 16);
    const ThreeInRowGame& g = f.game();
    ClickOn(f, f.Image1(3));
    ClickOn(f, f.Shape1(RightEntry(g, 3)));
    // The mark was grown to suit the picture and is not one fixed number, so the size reached here
    // is what both layouts are compared with.
    const double mark = f.Label1(3).FontSize();
    // The first round goes to full screen and the second back to the window.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.ResizePic_Click();
        const double scale = qv::CurrentLayoutScale();
        EXPECT_NEAR(f.Label1(3).FontSize(), mark * scale, 0.5) << "the mark keeps its tagged size";
        for (int j = 0; j < 16; ++j) {
            // Row heights have to be whole pixels of 15 twips. With part pixels, the sum of top
            // and height would not be exactly the next row's top, and gaps or overlaps would
            // appear.
            EXPECT_EQ(std::fmod(f.Shape1(j).Height(), 15.0), 0.0) << j;
            if (j > 0) EXPECT_EQ(f.Shape1(j).Top(), f.Shape1(j - 1).Top() + f.Shape1(j - 1).Height()) << j;
            // The cover takes the clicks, so it has to follow its row exactly or a click near an
            // edge would choose the neighbour.
            EXPECT_EQ(f.coverlabel(j).Top(), f.Shape1(j).Top());
            EXPECT_EQ(f.coverlabel(j).Height(), f.Shape1(j).Height());
        }
    }
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_EQ(f.Label1(3).FontSize(), mark);
}

TEST_F(ThreeInRow, AnUnreadablePictureShowsThePlaceholder)
{
    SetPictureMatchExercise(9, 9);
    const QString missing = tempPath(QStringLiteral("missing.png"));
    // Nine different paths, none of them a file, are put in before the board is loaded and reads
    // its pictures.
    for (int i = 0; i < 9; ++i) state().PicturePaths[i] = missing + QString::number(i);
    frmPic3inRow& f = open<PicFrontStandIn, frmPic3inRow>();
    // Each cell still has a picture, so it can be seen and clicked like any other.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(f.Image1(i).hasPicture()) << i;
}

// ---- The sound board

TEST_F(ThreeInRow, TheSoundBoardAndListForEachSize)
{
    // Sizes in twips for each board. The cells are square and 45 apart, so the pitch is the side
    // plus 45. Only the board of twelve starts high, at 360, and its list starts low, at 1455;
    // with 9 and 16 cells it is the other way round.
    const struct {
        int size;
        double boardTop, side, listTop, rowHeight, rowLeft, rowWidth, textLeft, textWidth;
    } cases[] = {
        {9, 1455, 1950, 360, 780, 7020, 4515, 7140, 4275},
        {12, 360, 1725, 1455, 495, 6345, 5190, 6465, 4950},
        {16, 1455, 1440, 360, 435, 6975, 4560, 7095, 4320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // The side is set to "left" on purpose: this board has to put "right" in the shared state
        // by itself.
        state().ThreeInRowSide = QStringLiteral("left");
        frmSound3inRow& f = openSounds(16, c.size);
        ASSERT_EQ(f.BoardSize, c.size);
        EXPECT_EQ(state().ThreeInRowSide.toString(), "right");
        const int last = c.size - 1, columns = c.size == 16 ? 4 : 3;
        EXPECT_EQ(f.label1press(0).Top(), c.boardTop);
        EXPECT_EQ(f.label1press(0).Left(), 360);
        EXPECT_EQ(f.label1press(0).Width(), c.side);
        EXPECT_EQ(f.label1press(last).Left(), 360 + (columns - 1) * (c.side + 45));
        // For twelve cells the last one is at 360 + 3 x 1770 = 5670.
        EXPECT_EQ(f.label1press(last).Top(), c.boardTop + (c.size / columns - 1) * (c.side + 45));
        EXPECT_EQ(f.Shape1(0).Top(), c.listTop);
        EXPECT_EQ(f.Shape1(last).Top(), c.listTop + last * c.rowHeight);
        EXPECT_EQ(f.Shape1(0).Height(), c.rowHeight);
        EXPECT_EQ(f.Shape1(0).Left(), c.rowLeft);
        EXPECT_EQ(f.Shape1(0).Width(), c.rowWidth);
        EXPECT_EQ(f.Label2(0).Left(), c.textLeft);
        EXPECT_EQ(f.ListTextWidth, c.textWidth);
        EXPECT_EQ(f.Label7(0).Left(), c.rowLeft - 480);
        EXPECT_EQ(f.CoverLabel2(last).Left(), c.rowLeft - 480);
        // The cover begins at the row's number, 480 twips to the left of the frame, and is 600
        // wider than it, so it reaches 120 past the right edge.
        EXPECT_EQ(f.CoverLabel2(last).Width(), c.rowWidth + 600);
        EXPECT_LE(f.Label2(0).FontSize(), 31 - c.size);
        EXPECT_EQ(f.Label1(last).Caption(), QString(QChar('A' + last)));
        EXPECT_EQ(f.Label1(last).FontSize(), 18);
        EXPECT_EQ(f.Label5(0).Caption(), "X = 0");
        EXPECT_EQ(f.Label5(1).Caption(), "O = 0");
        if (c.size == 12) {
            // The score row stands over the list, centred on it.
            const double w = 2 * (f.Label5(0).Width() + 120 + f.Label3(0).Width() + 120);
            EXPECT_EQ(f.Label5(0).Left(), c.rowLeft + (c.rowWidth - w) / 2);
            EXPECT_EQ(f.Label5(1).Left(), f.Label3(1).Left() + f.Label3(1).Width() + 120);
        }
        // Every click on a row reaches the second cover.
        EXPECT_EQ(f.childAt(CentreOf(f.Label2(last))), &f.CoverLabel2(last));
        EXPECT_EQ(f.childAt(CentreOf(f.Label7(last))), &f.CoverLabel2(last));
        Host().unload(f);
        pump();
    }
}

TEST_F(ThreeInRow, SoundCellsPlayAndATextComesOnlyAfterACell)
{
    qv::SetRandomSeed(8);
    frmSound3inRow& f = openSounds(9, 9);
    const ThreeInRowGame& g = f.game();
    // Kept from the start, as neither the text clicked too early nor the change from one cell to
    // another may pass the turn.
    const int player = g.currentPlayer();
    // A text before any cell: nothing, not even a selection.
    ClickOn(f, f.Shape1(0));
    EXPECT_EQ(g.selectedEntry(), ThreeInRowGame::None);
    EXPECT_EQ(f.Shape1(0).BackColor(), kWhite);
    EXPECT_EQ(g.currentPlayer(), player);
    EXPECT_TRUE(media->played.empty());
    // A cell plays its sound; a second one replaces it and plays its own.
    ClickOn(f, f.label1press(2));
    EXPECT_EQ(media->file, g.cellPair(2).sound);
    EXPECT_EQ(f.Label1(2).ForeColor(), kWhite);
    ClickOn(f, f.Label1(4));
    EXPECT_EQ(media->file, g.cellPair(4).sound);
    EXPECT_TRUE(media->playing);
    // Choosing cell 4 lets cell 2 go, back to its colours at rest, without counting as an attempt.
    EXPECT_EQ(f.Label1(2).ForeColor(), kDark);
    EXPECT_EQ(f.label1press(2).BackColor(), kWhite);
    EXPECT_EQ(g.selectedCell(), 4);
    // The selected cell again plays again.
    ClickOn(f, f.label1press(4));
    // Three plays so far: cell 2, cell 4, and cell 4 once more.
    EXPECT_EQ(media->played.size(), 3u);
    // A right text stops the sound and claims the cell.
    const int entry = RightEntry(g, 4);
    ClickOn(f, f.Label7(entry));
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(g.owner(4), player);
    EXPECT_EQ(f.Label1(4).Caption(), player == 0 ? "X" : "O");
    EXPECT_EQ(f.label1press(4).BackColor(), player == 0 ? kX : kO);
    EXPECT_EQ(Own(f.Label1(4)), QString::number(player));
    // The mark is grown to fill the cell and ends at no less than 51 points.
    EXPECT_GE(f.Label1(4).FontSize(), 51);
    EXPECT_FALSE(f.Shape1(entry).Visible());
    EXPECT_EQ(f.Label2(entry).BackStyle(), 0);
    // The used entry's row is passed over, even with a cell selected: no turn lost.
    ClickOn(f, f.Label1(0));
    const int next = g.currentPlayer();
    // Clicked on the cover, because the row's own controls are no longer shown. If this counted as
    // a wrong answer, the turn would pass and cell 0 would lose its selection.
    ClickOn(f, f.CoverLabel2(entry));
    EXPECT_EQ(g.currentPlayer(), next);
    EXPECT_EQ(g.selectedCell(), 0);
    // A claimed cell does nothing.
    const size_t played = media->played.size();
    ClickOn(f, f.label1press(4));
    EXPECT_EQ(media->played.size(), played);
}

TEST_F(ThreeInRow, TwoLearnersPlayTheSoundBoardToItsEnd)
{
    qv::SetRandomSeed(12);
    frmSound3inRow& f = openSounds(16, 16);
    const ThreeInRowGame& g = f.game();
    std::vector<int> owners(16, -1);
    for (int cell = 0; cell < 16; ++cell) {
        // Cells 1, 5, 9 and 13 get a wrong attempt first. Even at cell 13 three entries are still
        // in play, so there is a wrong one to click.
        if (cell % 4 == 1) {
            const int player = g.currentPlayer();
            ClickOn(f, f.Label1(cell));
            ClickOn(f, f.Shape1(WrongEntry(g, cell)));
            EXPECT_EQ(g.currentPlayer(), 1 - player);
            EXPECT_EQ(f.label1press(cell).BackColor(), kWhite);
        }
        // Read after the wrong attempt, which may have passed the turn.
        const int player = g.currentPlayer();
        ClickOn(f, f.Label1(cell));
        ClickOn(f, f.Shape1(RightEntry(g, cell)));
        owners[static_cast<size_t>(cell)] = player;
        ASSERT_EQ(g.owner(cell), player);
        // This board writes the letter and the number of lines together, where the other boards
        // show only the number.
        EXPECT_EQ(f.Label5(0).Caption(), QStringLiteral("X = %1").arg(qv::activity::CountLines(16, owners, 0)));
        EXPECT_EQ(f.Label5(1).Caption(), QStringLiteral("O = %1").arg(qv::activity::CountLines(16, owners, 1)));
    }
    EXPECT_TRUE(g.full());
    // A full-screen toggle keeps the marks at their tagged size and closes the rows up.
    const double mark = f.Label1(0).FontSize();
    f.ResizePic_Click();
    EXPECT_NEAR(f.Label1(0).FontSize(), mark * qv::CurrentLayoutScale(), 0.5);
    // In full screen each row has to start exactly where the one above it ends.
    for (int j = 1; j < 16; ++j) EXPECT_EQ(f.Shape1(j).Top(), f.Shape1(j - 1).Top() + f.Shape1(j - 1).Height());
    f.ResizePic_Click();
    EXPECT_EQ(f.Label1(0).FontSize(), mark);
}

TEST_F(ThreeInRow, TheSoundListHidesAndShowsOnlyEntriesInPlay)
{
    qv::SetRandomSeed(3);
    frmSound3inRow& f = openSounds(9, 9);
    const ThreeInRowGame& g = f.game();
    ClickOn(f, f.Label1(1));
    const int used = RightEntry(g, 1);
    ClickOn(f, f.Shape1(used));
    ClickOn(f, f.HideStuffImage);
    // With the list hidden, a selected cell and a click on a row's place do nothing.
    ClickOn(f, f.Label1(2));
    // Sent straight to the row's cover while the list is hidden. It is the right entry for the
    // chosen cell, so had the click counted, cell 2 would have been claimed.
    QTest::mouseClick(&f.CoverLabel2(RightEntry(g, 2)), Qt::LeftButton);
    EXPECT_EQ(g.owner(2), -1);
    ClickOn(f, f.ShowStuffImage);
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(f.Label2(j).Visible(), j != used) << j;
        EXPECT_EQ(f.Shape1(j).Visible(), j != used) << j;
    }
}

// The sound cells on the test run's sound server, through the real player.
class ThreeInRowAudio : public ThreeInRow {
protected:
    void SetUp() override
    {
        ThreeInRow::SetUp();
        // A skip in SetUp returns from it at once, and the test body is then not run.
        if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        auto p = std::make_unique<qv::platform::QtMediaPlayer>();
        // The plain pointer has to be taken before the move, which leaves p empty.
        player = p.get();
        qv::platform::setMediaPlayer(std::move(p));
    }
    // Not owned: the player belongs to the platform layer once it has been handed over.
    qv::platform::QtMediaPlayer* player = nullptr;
};

TEST_F(ThreeInRowAudio, ASecondCellReplacesTheFirstSound)
{
    SetSoundMatchExercise(9, 9);
    // The paths are replaced by real sound files after the exercise has been filled in and before
    // the board reads them.
    for (int i = 0; i < 9; ++i) state().SoundPaths[i] = ExampleSound(i);
    frmSound3inRow& f = open<SoundFrontStandIn, frmSound3inRow>();
    const ThreeInRowGame& g = f.game();
    ClickOn(f, f.Label1(0));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), g.cellPair(0).sound);
    ClickOn(f, f.Label1(1));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), g.cellPair(1).sound);
    ClickOn(f, f.Shape1(RightEntry(g, 1)));
    EXPECT_FALSE(player->isPlaying()) << "a right match stops it";
    // A sound that cannot be played is silence, and the game goes on.
    Host().unload(f);
    pump();
    SetSoundMatchExercise(9, 9);
    // Paths to files that do not exist; the board must still select the cell and accept the
    // answer.
    for (int i = 0; i < 9; ++i) state().SoundPaths[i] = tempPath(QStringLiteral("gone%1.wav").arg(i));
    frmSound3inRow& g2 = open<SoundFrontStandIn, frmSound3inRow>();
    ClickOn(g2, g2.Label1(0));
    ClickOn(g2, g2.Shape1(RightEntry(g2.game(), 0)));
    // The claim passed the turn, so the owner is the learner who is not to move now.
    EXPECT_EQ(g2.game().owner(0), 1 - g2.game().currentPlayer());
}

// ---- The pic-sound board

TEST_F(ThreeInRow, ThePicSoundBoardForEachSize)
{
    // Sizes in twips for each board. Cells are square and 120 apart. pictureShift is how far down
    // the pictures and the indicators stand; only the board of nine moves them, by 720.
    const struct {
        int size;
        double left, top, side, pictureShift;
    } cases[] = {
        {9, 240, 1020, 1900, 720},
        {12, 480, 300, 1781, 0},
        {16, 240, 300, 1395, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        state().ThreeInRowSide = QStringLiteral("left");
        frmPS3inRow& f = openPicSound(16, c.size);
        ASSERT_EQ(f.BoardSize, c.size);
        EXPECT_EQ(state().ThreeInRowSide.toString(), "right");
        const int last = c.size - 1, columns = c.size == 16 ? 4 : 3;
        EXPECT_EQ(f.Label1Image(0).Left(), c.left);
        EXPECT_EQ(f.Label1Image(0).Top(), c.top);
        EXPECT_EQ(f.Label1Image(0).Width(), c.side);
        // For sixteen cells the last one is at 240 + 3 x (1395 + 120) = 4785 across.
        EXPECT_EQ(f.Label1Image(last).Left(), c.left + (columns - 1) * (c.side + 120));
        EXPECT_EQ(f.Label1Image(last).Top(), c.top + (c.size / columns - 1) * (c.side + 120));
        EXPECT_EQ(f.Label1(last).Caption(), QString::number(c.size));
        // The number's size is exact here and not a limit: 25, 22 or 18 points for 9, 12 and 16
        // cells.
        EXPECT_EQ(f.Label1(last).FontSize(), 34 - c.size);
        EXPECT_EQ(f.Image1(0).Left(), 6420);
        EXPECT_EQ(f.Image1(0).Top(), 1860 + c.pictureShift);
        EXPECT_EQ(f.Image1(8).Top(), 4950 + c.pictureShift);
        // The same for all three boards: with nine cells place 11 is hidden and does not take part
        // in the shift.
        EXPECT_EQ(f.Image1(11).Top(), 6495);
        EXPECT_EQ(f.Image1(0).Width(), 1290);
        EXPECT_EQ(f.Label3(0).Top(), 360 + c.pictureShift);
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(f.Image1(k).Visible(), k < c.size) << k;
            // The label behind a picture starts 60 twips outside it on the left and at the top.
            // This holds for the hidden places as well.
            EXPECT_EQ(f.Label2(k).Left(), f.Image1(k).Left() - 60);
            EXPECT_EQ(f.Label2(k).Top(), f.Image1(k).Top() - 60);
        }
        for (int k = 0; k < c.size; ++k) {
            EXPECT_EQ(f.Image1(k).Picture(), f.game().entryPair(k).picture);
            // With 9 and 12 pictures the letters follow the place numbers. With 16 the bottom row
            // is lettered by position, which is checked separately below.
            if (c.size != 16) EXPECT_EQ(f.Label2(k).Caption(), QString(QChar('A' + k)));
        }
        if (c.size == 16) {
            // The bottom row reads J to P from left to right.
            const int bottom[] = {15, 14, 13, 12, 9, 10, 11};
            QString letters;
            for (int k : bottom) letters += f.Label2(k).Caption();
            EXPECT_EQ(letters, "JKLMNOP");
            EXPECT_EQ(f.Image1(15).Left(), 240);
        }
        Host().unload(f);
        pump();
    }
}

TEST_F(ThreeInRow, ThePicSoundFrameFollowsTheChosenCell)
{
    qv::SetRandomSeed(2);
    frmPS3inRow& f = openPicSound(12, 12);
    const ThreeInRowGame& g = f.game();
    // A picture with no cell chosen: nothing.
    const int first = g.currentPlayer();
    // As on the sound board, an answer counts only after a cell has been chosen: no turn passes
    // and no sound plays.
    ClickOn(f, f.Image1(0));
    EXPECT_EQ(g.currentPlayer(), first);
    EXPECT_TRUE(f.Image1(0).Visible());
    EXPECT_FALSE(f.label1press.Visible());
    EXPECT_TRUE(media->played.empty());
    ClickOn(f, f.Label1Image(7));
    EXPECT_TRUE(f.label1press.Visible());
    // On this board label1press is a single frame that is moved onto the chosen cell, so its place
    // has to match that cell's.
    EXPECT_EQ(f.label1press.Left(), f.Label1Image(7).Left());
    EXPECT_EQ(f.label1press.Top(), f.Label1Image(7).Top());
    EXPECT_EQ(f.Label1(7).ForeColor(), kWhite);
    EXPECT_EQ(media->file, g.cellPair(7).sound);
    // The frame takes the clicks over the cell: it plays the sound again.
    EXPECT_EQ(f.childAt(f.Label1Image(7).mapTo(&f, QPoint(3, 3))), &f.label1press);
    ClickOn(f, f.label1press);
    EXPECT_EQ(media->played.size(), 2u);
    // To full screen and back with the cell still chosen. The frame has to be laid out again with
    // its cell both times, to within one twip.
    for (int round = 0; round < 2; ++round) {
        f.ResizePic_Click();
        EXPECT_NEAR(f.label1press.Left(), f.Label1Image(7).Left(), 1);
        EXPECT_NEAR(f.label1press.Top(), f.Label1Image(7).Top(), 1);
        EXPECT_NEAR(f.label1press.Width(), f.Label1Image(7).Width(), 1);
        EXPECT_TRUE(f.label1press.Visible());
    }
    // A wrong picture stops the sound, passes the turn and lets the cell go.
    const int player = g.currentPlayer();
    // The list holds pictures here, so the wrong entry is found by picture and not by text.
    ClickOn(f, f.Image1(WrongEntry(g, 7, true)));
    EXPECT_FALSE(media->playing);
    EXPECT_FALSE(f.label1press.Visible());
    EXPECT_EQ(g.currentPlayer(), 1 - player);
    EXPECT_EQ(f.Label1(7).ForeColor(), kDark);
}

TEST_F(ThreeInRow, TwoLearnersPlayThePicSoundBoardToItsEnd)
{
    for (int size : {9, 16}) {
        SCOPED_TRACE(size);
        qv::SetRandomSeed(static_cast<uint64_t>(20 + size));
        frmPS3inRow& f = openPicSound(16, size);
        const ThreeInRowGame& g = f.game();
        std::vector<int> owners(static_cast<size_t>(size), -1);
        for (int cell = 0; cell < size; ++cell) {
            const int player = g.currentPlayer();
            ClickOn(f, f.Label1(cell));
            // Found before the click on the picture, which takes that place out of play.
            const int place = RightEntry(g, cell, true);
            ASSERT_GE(place, 0);
            ClickOn(f, f.Image1(place));
            owners[static_cast<size_t>(cell)] = player;
            ASSERT_EQ(g.owner(cell), player);
            EXPECT_EQ(f.Label1(cell).Caption(), player == 0 ? "X" : "O");
            EXPECT_EQ(f.Label1Image(cell).BackColor(), player == 0 ? kX : kO);
            // A used picture goes together with the label behind it, so its place cannot be
            // clicked a second time.
            EXPECT_FALSE(f.Image1(place).Visible());
            EXPECT_FALSE(f.Label2(place).Visible());
            for (int p : {0, 1})
                EXPECT_EQ(f.Label5(p).Caption(), QString::number(qv::activity::CountLines(size, owners, p)));
        }
        EXPECT_TRUE(g.full());
        Host().unload(f);
        pump();
    }
}

// ---- The frame

TEST_F(ThreeInRow, HelpShowsEachBoardsInstructionsAndSilencesTheSoundBoards)
{
    // Help changes nothing in the game: the sound boards' sound stops, the selection stays.
    const struct {
        const char* form;
        int help;
        bool sound;
    } cases[] = {{"frmText3inRow", -145, false}, {"frmPic3inRow", -182, false},
                 {"frmSound3inRow", -157, true}, {"frmPS3inRow", -169, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        messages->shown.clear();
        qv::activity::ActivityForm* f = nullptr;
        const ThreeInRowGame* g = nullptr;
        const QString form = QString::fromLatin1(c.form);
        // The four forms have different types and no common way to choose a cell, so each line
        // opens its own board, chooses cell 0 and keeps the shared base form and the game for the
        // checks that follow.
        if (form == "frmText3inRow") { auto& b = openText(9, 9); f = &b; g = &b.game(); b.Label1_Click(0); }
        if (form == "frmPic3inRow") { auto& b = openPictures(9, 9); f = &b; g = &b.game(); b.Image1_Click(0); }
        if (form == "frmSound3inRow") { auto& b = openSounds(9, 9); f = &b; g = &b.game(); b.Label1_Click(0); }
        if (form == "frmPS3inRow") { auto& b = openPicSound(9, 9); f = &b; g = &b.game(); b.Label1_Click(0); }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(media->playing, c.sound);
        ClickOn(*f, f->HelpPic);
        ASSERT_EQ(messages->shown.size(), 1u);
        // The help numbers are negative and the texts are stored 10000 further on: -145 is found
        // at 9855.
        EXPECT_EQ(messages->last().prompt, state().UIText[10000 + c.help]);
        EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
        EXPECT_FALSE(media->playing);
        EXPECT_EQ(g->selectedCell(), 0);
        Host().unload(*f);
        pump();
    }
}

TEST_F(ThreeInRow, EveryBoardOpensInFullScreenAlreadyLaidOut)
{
    // Set before any board is loaded, so each has to come up in full screen without a click on the
    // resize picture.
    state().FullScreen = 1;
    // The checks that all boards share. The form is unloaded at the end, so anything particular to
    // one board has to be checked before this is called.
    const auto check = [&](qv::activity::ActivityForm& f, const qv::VbShape& panel, const qv::VbControl& cell,
                           const qv::VbControl& firstRow, const qv::VbControl& lastRow) {
        EXPECT_EQ(f.Left(), 0);
        EXPECT_GT(qv::CurrentLayoutScale(), 1);
        EXPECT_EQ(panel.Width(), f.Width());
        EXPECT_GT(cell.Width(), 0);
        // The last row must end within the form, or the learner could not see it or click on it.
        EXPECT_LE(lastRow.Top() + lastRow.Height(), f.ScaleHeight());
        EXPECT_LT(firstRow.Top(), lastRow.Top());
        Host().unload(f);
        pump();
    };
    {
        frmText3inRow& f = openText(16, 16);
        check(f, f.Shape2, f.Label1Back(15), f.Shape1(0), f.Shape1(15));
    }
    {
        frmPic3inRow& f = openPictures(16, 16);
        EXPECT_EQ(f.Shape1(15).Top(), f.Shape1(14).Top() + f.Shape1(14).Height()) << "the rows touch";
        check(f, f.Shape2, f.Image1(15), f.Shape1(0), f.Shape1(15));
    }
    {
        frmSound3inRow& f = openSounds(16, 12);
        EXPECT_EQ(f.Shape1(11).Top(), f.Shape1(10).Top() + f.Shape1(10).Height()) << "the rows touch";
        check(f, f.Shape2, f.label1press(11), f.Shape1(0), f.Shape1(11));
    }
    {
        frmPS3inRow& f = openPicSound(16, 16);
        // This board has pictures in place of list rows, and its panel is Shape1, which on the
        // other boards is the list's frame. Picture 11 stands in the bottom row and serves as the
        // last one.
        check(f, f.Shape1, f.Label1Image(15), f.Image1(0), f.Image1(11));
    }
}

// ---- The kit

TEST_F(ThreeInRow, AMarkGrowsOneMoreNeverOneLess)
{
    // A bare form with one label, enough to measure a mark without a board. It is not shown.
    struct Probe : qv::Form {
        QString formName() const override { return QStringLiteral("probe"); }
        qv::VbLabel mark{this};
    } probe;
    probe.mark.setFontBold(true);
    probe.mark.setCaption(QStringLiteral("X"));
    // With automatic size the label's height follows its font, and that height is what tells how
    // far the mark has grown.
    probe.mark.setAutoSize(true);
    const auto heightAt = [&](double points) {
        probe.mark.setFontSize(points);
        return probe.mark.Height();
    };
    const double at70 = heightAt(70);
    // Already taller than the box: not grown by the loop, then one point more.
    EXPECT_EQ(qv::activity::threeinrow::GrowMark(probe.mark, 70, at70 - 100), 71);
    // Shorter: grows to the first size that reaches the box, then one more past it.
    const double box = heightAt(90) - 1;
    const double size = qv::activity::threeinrow::GrowMark(probe.mark, 70, box);
    // The size returned is one past the first that reaches the box, so the size before it reaches
    // the box and the one before that does not. If 90 is the first to reach it, the result is 91,
    // and 90 and 89 are measured here.
    EXPECT_LT(heightAt(size - 2), box);
    EXPECT_GE(heightAt(size - 1), box);
    // A box of no height ends at once; a box out of reach ends at the bound.
    EXPECT_EQ(qv::activity::threeinrow::GrowMark(probe.mark, 50, 0), 51);
    // No font gets this high, so only the bound ends the loop: 411 is 400 points above the start
    // of 10, and the one point more.
    EXPECT_LE(qv::activity::threeinrow::GrowMark(probe.mark, 10, 1e9), 411);
}


// ---- A teacher's texts in every language

class ThreeInRowInEveryLanguage : public qvtest::TeacherActivityTest {};

// The text board over a teacher's Text and Grid Match file in each of the six languages,
// dealt several ways: every cell shows all the lines its text was fitted to ("[la
// enciclopedia] [el frigorífico]" lost its last line in full screen, where the label came
// out a pixel narrower than the width its lines were broken at), at design size and in
// full screen.
TEST_F(ThreeInRowInEveryLanguage, EveryCellShowsItsTextWhole)
{
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
        for (const char* kind : {"pvl3", "pgr3"}) {
            for (const uint64_t seed : {1, 2, 3, 4}) {
                // Names the language, the kind of file and the deal in a failure, as the same
                // check runs for each combination.
                SCOPED_TRACE(std::string(language.name) + " " + kind + " deal " + std::to_string(seed));
                qv::MatchFrontPage* page = OpenTeacherFile(language, QString::fromLatin1(kind));
                ASSERT_NE(page, nullptr);
                // Set after the file has been opened and just before the board is started, so that
                // opening the page cannot change which deal a seed gives.
                qv::SetRandomSeed(seed);
                // The tile gives back a general form. The cast yields null if another kind of
                // board came up, and the next line then ends the test.
                auto* f = dynamic_cast<frmText3inRow*>(StartTile(*page, QStringLiteral("_3ir_")));
                ASSERT_NE(f, nullptr);
                // The faults from design size and full screen are joined, so one failure lists all
                // the texts that are cut off in this deal.
                EXPECT_EQ(FaultsAtBothSizes(*f).join(u'\n').toStdString(), "");
            }
        }
    }
}

} // namespace

} // namespace threeinrowboards
