// The click-to-match pages played as a learner plays them: pictures and texts in either
// order on the Picture Match page, a sound and then a picture on the Pic-Sound page,
// their layouts for every size of game, the answer list, and the full screen.
#include "MatchingTestSupport.h"
#include "activities/matching/frmNewPicOut.h"
#include "activities/matching/frmPicSoundOut.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "support/QvTest.h"
#include <QFile>

namespace clickpages {

using namespace clocktest;
using namespace matchtest;
using qv::frmNewPicOut;
using qv::frmPicSoundOut;
using qv::Host;
using qv::state;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
// The old colour constants quoted at the line ends hold blue in the high byte and red in the low
// one, so &H5C4D14 is red 14, green 4D, blue 5C. QColor takes red first, which is why the bytes
// stand reversed here.
const QColor kHighlight(0x14, 0x4D, 0x5C);   // &H5C4D14
const QColor kPanel(0x2B, 0xA5, 0xC8);       // &HC8A52B
const QColor kFormColour(0x21, 0x7E, 0x9A);  // &H9A7E21
const QColor kDark(0x40, 0x40, 0x40);
const QColor kYellow(0xFF, 0xFF, 0x00);

// Fixture for both click-to-match pages. The open helpers write an exercise into the shared state
// and load the page that reads it; the static finders then look up where the shuffle has put a
// given pair, so that a test can click a right or a wrong partner without knowing the order of the
// deal.
class ClickPage : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first. The English texts are loaded before a page is opened,
        // because the tests compare whole captions.
        QvTest::SetUp();
        LoadEnglishTexts();
        state().SavedLeft = 600;
        state().SavedTop = 450;
    }
    // The Picture Match page shows itself at the end of its load.
    frmNewPicOut& openPictures(int pairs, int game)
    {
        // The exercise goes into the shared state before the page is loaded. It also fills the
        // picture paths again, so a path that a test changes beforehand would be lost here.
        SetPictureMatchExercise(pairs, game);
        // A front page that is still there from an earlier opening is kept, so the tests that open
        // one size after another do not load a second one.
        if (!Host().find(QStringLiteral("frmPicFront"))) LoadStandIn<PicFrontStandIn>();
        return Host().load<frmNewPicOut>();
    }
    frmPicSoundOut& openPicSound(int pairs, int game)
    {
        // The same order as for the picture page: exercise, front page, load. This page needs the
        // extra call to show it.
        SetPicSoundExercise(pairs, game);
        if (!Host().find(QStringLiteral("frmPSFront"))) LoadStandIn<PSFrontStandIn>();
        frmPicSoundOut& f = Host().load<frmPicSoundOut>();
        Host().show(f);
        return f;
    }
    // The list row that shows the text of picture p.
    static int rowFor(const frmNewPicOut& f, int p)
    {
        // Compares the texts rather than the indexes, since the list is shuffled. A row that is
        // already matched is found as well, so the tests may ask again after a match. With equal
        // texts the first row wins, and -1 means that no row holds the text.
        for (int q = 0; q < f.PairCount; ++q)
            if (f.board().answer(q).right == f.board().prompt(p).right) return q;
        return -1;
    }
    static int wrongRowFor(const frmNewPicOut& f, int p)
    {
        // Skips the rows that are matched already, because a click on one of those would show
        // nothing about a wrong pair. Gives -1 when no open row has a different text.
        for (int q = 0; q < f.PairCount; ++q)
            if (f.board().answerInPlay(q) && f.board().answer(q).right != f.board().prompt(p).right) return q;
        return -1;
    }
    // The picture cell that shows the picture of sound button i.
    static int cellFor(const frmPicSoundOut& f, int i)
    {
        // Turns SlotPair round: that gives the pair shown in a cell, this the cell that shows a
        // pair. If SlotPair(4) is 3, the answer for sound button 3 is cell 4.
        for (int k = 0; k < f.PairCount; ++k)
            if (f.SlotPair(k) == i) return k;
        return -1;
    }
};

// ---- Picture Match

TEST_F(ClickPage, ThePicturePageOpensWithItsPicturesAndShuffledTexts)
{
    frmNewPicOut& f = openPictures(12, 12);
    EXPECT_TRUE(f.Visible()) << "the page shows itself";
    EXPECT_EQ(f.Caption(), QStringLiteral("Picture Match - Quarvelin Play - nature.PVP"));
    EXPECT_EQ(f.Label4.Caption(), QStringLiteral("Correct Matches: 0"));
    EXPECT_EQ(f.Label8.Caption(), state().ExerciseTitle.toString());
    EXPECT_EQ(f.NoOfItemsLabel.Caption(), QStringLiteral("12 / 12"));
    EXPECT_EQ(f.NoOfItemsLabel.ToolTipText(), QStringLiteral("12 matching items"));
    EXPECT_EQ(f.Command2.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Return"));
    ASSERT_EQ(f.PairCount, 12);
    QStringList texts, wanted;
    // Goes over all 16 controls of each array and not just the 12 in play, so that the four left
    // over are seen to be hidden.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const bool shown = i < 12;
        EXPECT_EQ(f.Image1(i).Visible(), shown);
        EXPECT_EQ(f.Label2(i).Visible(), shown);
        EXPECT_EQ(f.Shape1(i).Visible(), shown);
        if (!shown) continue;
        EXPECT_EQ(f.Image1(i).Picture(), f.board().prompt(i).picture);
        EXPECT_TRUE(f.Image1(i).hasPicture());
        EXPECT_EQ(f.Label3(i).Caption(), QString(QChar('A' + i)));
        EXPECT_EQ(f.Label3(i).BackColor(), kHighlight);
        EXPECT_EQ(f.Label7(i).Caption(), QStringLiteral("%1 ").arg(i + 1));
        EXPECT_EQ(f.Label1(i).BackStyle(), 0);
        texts << f.Label2(i).Caption();
        // The order of the list is left to the shuffle, so both sides are collected here and
        // compared after sorting.
        wanted << f.board().prompt(i).right;
        // Text and number centred in the row's box.
        EXPECT_NEAR(f.Label2(i).Top() + f.Label2(i).Height() / 2, f.Shape1(i).Top() + f.Shape1(i).Height() / 2, 8);
        // The tolerance of 8 is about half a pixel of 15 units, which leaves room for rounding
        // when a height is halved.
        EXPECT_NEAR(f.Label7(i).Top() + f.Label7(i).Height() / 2, f.Shape1(i).Top() + f.Shape1(i).Height() / 2, 8);
    }
    texts.sort();
    wanted.sort();
    EXPECT_EQ(texts, wanted) << "the list holds the pictures' texts";
    // What the mouse meets: the cover over the whole row, the picture, its frame round
    // it, and its letter in the corner.
    for (int i : {0, 7}) {
        EXPECT_EQ(f.childAt(CentreOf(f.Shape1(i))), &f.CoverLabel2(i));
        EXPECT_EQ(f.childAt(CentreOf(f.Label7(i))), &f.CoverLabel2(i));
        EXPECT_EQ(f.childAt(CentreOf(f.Image1(i))), &f.Image1(i));
        // The point lies three pixels in from the right edge at half height. The picture starts
        // 120 units, or 8 pixels, inside the frame, so the frame is bare there, and the letter in
        // the left corner is out of the way.
        EXPECT_EQ(f.childAt(f.Label1(i).mapTo(&f, QPoint(f.Label1(i).width() - 3, f.Label1(i).height() / 2))),
                  &f.Label1(i));
        EXPECT_EQ(f.childAt(CentreOf(f.Label3(i))), &f.Label3(i));
    }
    EXPECT_EQ(f.Shape6.Width(), f.Width());
    // Measured bold, drawn regular; started at 31 - 12 points.
    EXPECT_FALSE(f.Label2(0).FontBold());
    // 31 - 12 = 19 is the largest size the fitting may end with; longer texts come out smaller.
    EXPECT_LE(f.Label2(0).FontSize(), 19);
}

TEST_F(ClickPage, ThePictureGridAndListForEveryGameSize)
{
    // w and h are the pitches of the grid, and the four values after them place the frames of the
    // first and last picture. With 16 pairs the last frame stands at 120 + 3 * 1710 = 5250 and 720
    // + 3 * 1710 = 5850. The list pitches all agree with 6495 / n cut down to a multiple of 15:
    // for seven pairs 927.9 becomes 915.
    struct Case {
        int n;
        double w, h;
        double firstLeft, firstTop, lastLeft, lastTop;
        double listLeft, pitch;
    } cases[] = {
        {1, 3180, 3180, 1830, 960, 1830, 960, 6120, 6495},   // one pair is laid out as two
        {2, 3180, 3180, 1830, 960, 1830, 4140, 6120, 3240},
        {3, 3180, 3180, 240, 960, 3420, 4140, 6720, 2160},
        {4, 3180, 3180, 240, 960, 3420, 4140, 6720, 1620},
        {5, 2295, 2280, 420, 720, 2715, 5280, 5140, 1290},
        {6, 2295, 2280, 420, 720, 2715, 5280, 5140, 1080},
        {7, 2280, 2280, 2400, 720, 4680, 5280, 7080, 915},
        {8, 2280, 2280, 120, 720, 4680, 5280, 7080, 810},
        {9, 2280, 2280, 120, 720, 4680, 5280, 7080, 720},
        {10, 1710, 1710, 2070, 720, 3780, 5850, 5640, 645},
        {11, 1710, 1710, 360, 720, 3780, 5850, 5640, 585},
        {12, 1710, 1710, 360, 720, 3780, 5850, 5640, 540},
        {13, 1710, 1710, 120, 720, 5250, 5850, 7080, 495},
        {14, 1710, 1710, 1830, 720, 5250, 5850, 7080, 450},
        {15, 1710, 1710, 120, 720, 5250, 5850, 7080, 420},
        {16, 1710, 1710, 120, 720, 5250, 5850, 7080, 405},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // No case is larger than 16, so the lesson has 16 pairs each time and just the size of the
        // game changes. The layout must follow the game and not the lesson.
        frmNewPicOut& f = openPictures(std::max(c.n, 16), c.n);
        ASSERT_EQ(f.PairCount, c.n);
        const int last = c.n - 1;
        EXPECT_EQ(f.Label1(0).Left(), c.firstLeft);
        EXPECT_EQ(f.Label1(0).Top(), c.firstTop);
        EXPECT_EQ(f.Label1(last).Left(), c.lastLeft);
        EXPECT_EQ(f.Label1(last).Top(), c.lastTop);
        // A frame is 120 short of its pitch, which leaves the gap to its neighbour. At a pitch of
        // 1710 the frame is 1590 wide and the picture inside it 1590 - 240 = 1350.
        EXPECT_EQ(f.Label1(0).Width(), c.w - 120);
        EXPECT_EQ(f.Label1(0).Height(), c.h - 120);
        EXPECT_EQ(f.Image1(last).Left(), c.lastLeft + 120);
        EXPECT_EQ(f.Image1(last).Width(), c.w - 360) << "120 inside the frame on every side";
        EXPECT_EQ(f.Label3(last).Left(), c.lastLeft);
        // The list: rows from 840 at the pitch, each a pixel short of it.
        const double offset = 11805 - c.listLeft - f.CoverLabel2(0).Width();
        EXPECT_EQ(f.CoverLabel2(0).Left(), c.listLeft);
        // The last row shows an error in the pitch multiplied: with 16 pairs it has to stand at
        // 840 + 15 * 405 = 6915.
        EXPECT_EQ(f.CoverLabel2(last).Top(), 840 + last * c.pitch);
        EXPECT_EQ(f.Shape1(0).Height(), c.pitch - 15);
        EXPECT_EQ(f.Shape1(0).Left(), c.listLeft + 480);
        EXPECT_EQ(f.Label2(0).Left(), c.listLeft + 540);
        EXPECT_EQ(f.Label7(0).Left(), c.listLeft - 120);
        EXPECT_EQ(f.ListTextWidth, f.CoverLabel2(0).Width() - 600);
        // The offset is what remains between the right edge of the list and 11805, so a negative
        // value would mean that the rows reach past that limit.
        EXPECT_GE(offset, 0);
        // The page is unloaded and the events are run before the next size is opened. The
        // reference f must not be used after this.
        Host().unload(f);
        pump();
    }
    // Seven pairs leave the first cell of the top and bottom rows empty; thirteen put
    // picture 8 in cell 9.
    frmNewPicOut& seven = openPictures(16, 7);
    // With cells 0 and 6 empty the seven pictures stand in cells 1, 2, 3, 4, 5, 7 and 8. Picture 2
    // is therefore the first of the middle row, and picture 5 stands in cell 7, the middle of the
    // bottom row at 120 + 2280 = 2400.
    EXPECT_EQ(seven.Label1(2).Left(), 120);
    EXPECT_EQ(seven.Label1(2).Top(), 720 + 2280);
    EXPECT_EQ(seven.Label1(5).Left(), 2400);
    EXPECT_EQ(seven.Label1(5).Top(), 720 + 2 * 2280);
    Host().unload(seven);
    pump();
    frmNewPicOut& thirteen = openPictures(16, 13);
    EXPECT_EQ(thirteen.Label1(8).Left(), 120 + 1710);
    EXPECT_EQ(thirteen.Label1(8).Top(), 720 + 2 * 1710);
}

TEST_F(ClickPage, EitherClickOrderMatchesAPairTheSameWay)
{
    for (bool pictureFirst : {true, false}) {
        SCOPED_TRACE(pictureFirst ? "picture first" : "text first");
        // Seeded before the page is opened, so that both passes start from the same random
        // sequence and differ in the order of the clicks alone.
        qv::SetRandomSeed(3);
        frmNewPicOut& f = openPictures(6, 6);
        const int p = 2, q = rowFor(f, p);
        ASSERT_GE(q, 0);
        if (pictureFirst) {
            Click(f.Image1(p));
            EXPECT_EQ(f.Label1(p).BackStyle(), 1) << "the chosen picture shows its frame";
            EXPECT_EQ(f.SelectedPicture(), p);
            Click(f.CoverLabel2(q));
        } else {
            Click(f.CoverLabel2(q));
            EXPECT_EQ(f.Shape1(q).BackColor(), kHighlight);
            EXPECT_EQ(f.Label2(q).ForeColor(), kWhite);
            EXPECT_EQ(f.SelectedRow(), q);
            Click(f.Image1(p));
        }
        // On this page 100 stands for no choice; it lies beyond the 16 controls. The Pic-Sound
        // page uses -1 for the same thing.
        EXPECT_EQ(f.SelectedPicture(), 100);
        EXPECT_EQ(f.SelectedRow(), 100);
        EXPECT_EQ(f.MatchCount, 1);
        EXPECT_EQ(f.Label4.Caption(), QStringLiteral("Correct Matches: 1"));
        // The picture: a white border, the text's number in its corner.
        EXPECT_EQ(f.Label3(p).Caption(), QString::number(q + 1));
        EXPECT_EQ(f.Label3(p).BackColor(), kWhite);
        EXPECT_EQ(f.Label3(p).ForeColor(), kHighlight);
        EXPECT_EQ(f.Label3(p).FontSize(), 12);
        EXPECT_TRUE(f.Label3(p).FontBold());
        EXPECT_EQ(f.Label1(p).BackColor(), kWhite);
        EXPECT_FALSE(f.Label1(p).Enabled());
        EXPECT_FALSE(f.Image1(p).Enabled());
        // An open picture lies 120 inside its frame, a matched one 60. The frame closes in on the
        // rectangle that the picture filled before, and the picture shrinks by 60 on each side,
        // which leaves the white border.
        EXPECT_EQ(f.Label1(p).Left() + 60, f.Image1(p).Left());
        EXPECT_EQ(f.Label3(p).Left(), f.Label1(p).Left());
        EXPECT_EQ(f.Label1(p).Width() - 120, f.Image1(p).Width());
        // The row: out of play, its box hidden in the panel's colour.
        EXPECT_FALSE(f.Shape1(q).Visible());
        EXPECT_EQ(f.Shape1(q).BackColor(), kPanel);
        EXPECT_EQ(f.Label2(q).ForeColor(), kHighlight);
        EXPECT_EQ(f.Label7(q).ForeColor(), kHighlight);
        // Neither takes clicks any more.
        f.Label3_Click(p);
        // The line before calls the letter's handler directly, so the page itself has to turn the
        // choice down; this click comes through the mouse on the row's cover.
        Click(f.CoverLabel2(q));
        EXPECT_EQ(f.SelectedPicture(), 100);
        EXPECT_EQ(f.SelectedRow(), 100);
        Host().unload(f);
        pump();
    }
}

TEST_F(ClickPage, AWrongPairLetsBothGoAndAChoiceMovesWithTheNextClick)
{
    frmNewPicOut& f = openPictures(6, 6);
    Click(f.Image1(0));
    f.Label1_Click(3);   // the frame acts as the picture
    EXPECT_EQ(f.SelectedPicture(), 3);
    EXPECT_EQ(f.Label1(0).BackStyle(), 0);
    EXPECT_EQ(f.Label1(3).BackStyle(), 1);
    // Looked up for picture 3, which has replaced picture 0 as the choice. A row that is wrong for
    // picture 0 might be the right one for picture 3.
    const int wrong = wrongRowFor(f, 3);
    f.Label7_Click(wrong);   // the number acts as the text
    EXPECT_EQ(f.MatchCount, 0);
    EXPECT_EQ(f.Label1(3).BackStyle(), 0);
    EXPECT_EQ(f.Shape1(wrong).BackColor(), kWhite);
    EXPECT_EQ(f.Label2(wrong).ForeColor(), kDark);
    EXPECT_EQ(f.SelectedPicture(), 100);
    EXPECT_TRUE(messages->shown.empty()) << "no message for a wrong pair";

    // Two rows one after the other: the first goes back to normal.
    Click(f.CoverLabel2(1));
    // No picture is chosen at this point, so the second click moves the choice and does not try a
    // match.
    Click(f.CoverLabel2(4));
    EXPECT_EQ(f.Shape1(1).BackColor(), kWhite);
    EXPECT_EQ(f.Label2(1).ForeColor(), kDark);
    EXPECT_EQ(f.Shape1(4).BackColor(), kHighlight);
    EXPECT_EQ(f.SelectedRow(), 4);
}

TEST_F(ClickPage, ThePicturePageIsPlayedToItsEnd)
{
    frmNewPicOut& f = openPictures(9, 9);
    for (int p = 0; p < 9; ++p) {
        Click(f.Image1(p));
        Click(f.CoverLabel2(rowFor(f, p)));
    }
    EXPECT_EQ(f.MatchCount, 9);
    EXPECT_EQ(f.Label4.Caption(), QStringLiteral("Correct Matches: 9"));
    // While pairs are still open, a matched row keeps its text in the highlight colour. White on
    // all the rows is how the page shows that the board is finished.
    for (int q = 0; q < 9; ++q) {
        EXPECT_EQ(f.Label2(q).ForeColor(), kWhite);
        EXPECT_EQ(f.Label7(q).ForeColor(), kWhite);
    }
    EXPECT_TRUE(messages->shown.empty()) << "no end message";
}

TEST_F(ClickPage, ShowingTheListAgainBringsBackOnlyTheOpenRowsBoxes)
{
    frmNewPicOut& f = openPictures(6, 6);
    const int q = rowFor(f, 0);
    Click(f.Image1(0));
    Click(f.CoverLabel2(q));
    Click(f.HideStuffImage);
    EXPECT_TRUE(f.ShowStuffImage.Visible());
    for (int j = 0; j < 6; ++j) {
        EXPECT_FALSE(f.Label2(j).Visible());
        EXPECT_FALSE(f.Shape1(j).Visible());
        EXPECT_FALSE(f.CoverLabel2(j).Visible());
        EXPECT_FALSE(f.Label7(j).Visible());
    }
    // A row of the hidden list takes no clicks.
    f.Label2_Click((q + 1) % 6);
    // Row (q + 1) % 6 is an open one, going round to row 0 when q is 5. A refused click can
    // therefore come from the hidden list alone and not from a match.
    EXPECT_EQ(f.SelectedRow(), 100);
    Click(f.ShowStuffImage);
    EXPECT_TRUE(f.HideStuffImage.Visible());
    EXPECT_FALSE(f.ShowStuffImage.Visible());
    for (int j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(f.Label2(j).Visible());
        EXPECT_TRUE(f.Label7(j).Visible());
        // The box of a matched row was hidden by the match and has to stay so, though its text and
        // number come back with the list.
        EXPECT_EQ(f.Shape1(j).Visible(), j != q);
    }
}

TEST_F(ClickPage, AMatchFoundInFullScreenKeepsItsBorderInTheWindow)
{
    frmNewPicOut& f = openPictures(4, 4);
    // Taken before the match and in the window, as the place to compare with after the way through
    // full screen and back.
    const double left = f.Image1(1).Left(), top = f.Image1(1).Top(), width = f.Image1(1).Width();
    Click(f.ResizePic);
    ASSERT_EQ(state().FullScreen, 1);
    const double s = qv::CurrentLayoutScale();
    // At a scale of 1 the steps below would pass without any scaling having been put to the test.
    ASSERT_GT(s, 1);
    // The rows keep a one-pixel gap per whole unit of scale.
    EXPECT_EQ(f.Shape1(1).Top(), f.Shape1(0).Top() + f.Shape1(1).Height() + 15 * std::floor(s));
    // Heights are kept to whole pixels of 15 units, and the gap grows in whole pixels too: a scale
    // of 1.8 gives 15, one of 2.5 gives 30.
    EXPECT_EQ(static_cast<int>(f.Shape1(1).Height()) % 15, 0);
    Click(f.Image1(1));
    Click(f.CoverLabel2(rowFor(f, 1)));
    ASSERT_EQ(f.MatchCount, 1);
    Click(f.ResizePic);
    ASSERT_EQ(state().FullScreen, 0);
    // The frame now stands where the picture's left edge was. For picture 1 of four that is 3420 +
    // 120 = 3540, with the picture itself at 3600 and 2820 - 120 = 2700 wide. The tolerance of 1
    // takes up the rounding of scaling there and back.
    EXPECT_NEAR(f.Label1(1).Left(), left, 1);
    EXPECT_NEAR(f.Label1(1).Top(), top, 1);
    EXPECT_NEAR(f.Image1(1).Left(), left + 60, 1);
    EXPECT_NEAR(f.Image1(1).Width(), width - 120, 1);
    EXPECT_EQ(f.Label3(1).Caption(), QString::number(rowFor(f, 1) + 1));
    EXPECT_NEAR(f.Label3(1).FontSize(), 12, 0.5);
    EXPECT_TRUE(f.Label1(1).Visible());
}

TEST_F(ClickPage, APictureThatCannotBeReadShowsThePlaceholder)
{
    const QString broken = tempPath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    // Set up by hand, since openPictures would write good paths over the two bad ones. The game
    // takes all three pairs, so both bad files are sure to be on the board.
    SetPictureMatchExercise(3, 3);
    state().PicturePaths[0] = broken;
    state().PicturePaths[1] = tempPath(QStringLiteral("missing.png"));
    LoadStandIn<PicFrontStandIn>();
    frmNewPicOut& f = Host().load<frmNewPicOut>();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.Image1(i).hasPicture()) << i;
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(ClickPage, TheSlovakTitleIsSmallerAndWider)
{
    // Has to be set before the page is opened, because the title's size and width are checked
    // straight after the load.
    state().ActivityLangBase = 1500;
    frmNewPicOut& f = openPictures(4, 4);
    EXPECT_EQ(f.Label8.FontSize(), 8.75);
    EXPECT_EQ(f.Label8.Width(), 7215 + 480);
}

// ---- Pic-Sound

TEST_F(ClickPage, ThePicSoundBoardForEveryGameSize)
{
    // square is the button pitch less 120. From three pairs on, gridLeft is firstLeft plus the
    // button columns and another 120: for seven pairs 1065 + 2 * 1590 + 120 = 4365. firstColumn
    // counts the buttons in the first column and is used from seven pairs on, where a second
    // column begins.
    struct Case {
        int n;
        double square, firstLeft, firstTop;
        int firstColumn;
        double w, h, gridLeft, gridTop;
    } cases[] = {
        {1, 1320, 3315, 1980, 1, 3000, 3000, 6045, 1140},   // one pair is laid out as two
        {2, 1320, 3315, 1980, 2, 3000, 3000, 6045, 1140},
        {3, 1320, 2235, 1500, 3, 3000, 3000, 3795, 1140},
        {4, 1320, 2235, 1260, 4, 3000, 3000, 3795, 1140},
        {5, 1200, 3015, 840, 5, 2280, 2280, 4455, 720},
        {6, 980, 3125, 840, 6, 2280, 2280, 4345, 720},
        {7, 1470, 1065, 960, 4, 2190, 2190, 4365, 840},
        {8, 1470, 1065, 960, 4, 2190, 2190, 4365, 840},
        {9, 1200, 1215, 840, 5, 2280, 2280, 3975, 720},
        {10, 1200, 2070, 840, 5, 1710, 1710, 4830, 720},
        {11, 980, 2290, 840, 6, 1710, 1710, 4610, 720},
        {12, 980, 2290, 840, 6, 1710, 1710, 4610, 720},
        {13, 823, 1592, 840, 7, 1710, 1710, 3598, 720},
        {14, 823, 1592, 840, 7, 1710, 1710, 3598, 720},
        {15, 705, 1710, 840, 8, 1710, 1710, 3480, 720},
        {16, 705, 1710, 840, 8, 1710, 1710, 3480, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Above twelve pairs the example pictures come round again, so pair 12 shows the file of
        // pair 0. That makes no difference here, where the places alone are checked.
        frmPicSoundOut& f = openPicSound(std::max(c.n, 12), c.n);
        ASSERT_EQ(f.PairCount, c.n);
        EXPECT_EQ(f.ShapeLabel1(0).Left(), c.firstLeft);
        EXPECT_EQ(f.ShapeLabel1(0).Top(), c.firstTop);
        EXPECT_EQ(f.ShapeLabel1(0).Width(), c.square);
        EXPECT_EQ(f.ShapeLabel1(0).Height(), c.square);
        EXPECT_EQ(f.CoverLabel1(0).Left(), c.firstLeft);
        EXPECT_EQ(f.Label1(0).Left(), c.firstLeft);
        EXPECT_EQ(f.Label4.Left(), c.firstLeft);
        EXPECT_NEAR(f.Label1(0).Top() + f.Label1(0).Height() / 2, c.firstTop + c.square / 2, 8);
        // Button number firstColumn is the first of the second column. With seven pairs that is
        // button 4, at 1065 + 1470 + 120 = 2655, while button 3 ends the first column at 960 + 3 *
        // 1590 = 5730.
        if (c.n >= 7) {
            // The second column starts beside the first, at its top.
            EXPECT_EQ(f.ShapeLabel1(c.firstColumn).Left(), c.firstLeft + c.square + 120);
            EXPECT_EQ(f.ShapeLabel1(c.firstColumn).Top(), c.firstTop);
            EXPECT_EQ(f.ShapeLabel1(c.firstColumn - 1).Top(), c.firstTop + (c.firstColumn - 1) * (c.square + 120));
        }
        EXPECT_EQ(f.Label2(0).Left(), c.gridLeft);
        EXPECT_EQ(f.Label2(0).Top(), c.gridTop);
        EXPECT_EQ(f.Label2(0).Width(), c.w - 120);
        EXPECT_EQ(f.Label2(0).Height(), c.h - 120);
        EXPECT_EQ(f.Image1(0).Left(), c.gridLeft + 120);
        EXPECT_EQ(f.Label3(0).Left(), c.gridLeft);
        Host().unload(f);
        pump();
    }
    // Seven pairs leave the last cell of the top and bottom rows empty.
    frmPicSoundOut& seven = openPicSound(12, 7);
    // Here the empty cells are 2 and 8, on the right. The pictures fill cells 0, 1, 3, 4, 5, 6 and
    // 7, so picture 2 begins the middle row and picture 6 stands in the middle of the bottom one.
    EXPECT_EQ(seven.Label2(2).Left(), 4365);
    EXPECT_EQ(seven.Label2(2).Top(), 840 + 2190);
    EXPECT_EQ(seven.Label2(6).Left(), 4365 + 2190);
    EXPECT_EQ(seven.Label2(6).Top(), 840 + 2 * 2190);
}

TEST_F(ClickPage, ASoundComesFirstAndARightPairMarksThePicture)
{
    frmPicSoundOut& f = openPicSound(6, 6);
    EXPECT_EQ(f.Caption(), QStringLiteral("Pic-Sound - Quarvelin Play - colours.PSS"));
    EXPECT_EQ(f.Label4.Caption(), QStringLiteral("Colours"));
    EXPECT_FALSE(f.NoOfItemsLabel.Visible()) << "fewer than nine pairs";
    EXPECT_FALSE(f.cmdmore.Visible());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.Label1(i).Caption(), QString::number(i + 1));
        EXPECT_EQ(f.Label3(i).Caption(), QString(QChar('A' + i)));
        // The buttons follow the order of the prompts, while the pictures are shuffled against
        // them; SlotPair leads from a cell back to its button.
        EXPECT_EQ(f.Image1(i).Picture(), f.board().prompt(f.SlotPair(i)).picture);
    }
    // What the mouse meets: a button's cover, a picture, its letter.
    EXPECT_EQ(f.childAt(CentreOf(f.ShapeLabel1(2))), &f.CoverLabel1(2));
    EXPECT_EQ(f.childAt(CentreOf(f.Image1(2))), &f.Image1(2));
    EXPECT_EQ(f.childAt(CentreOf(f.Label3(2))), &f.Label3(2));
    // A picture before any sound does nothing.
    Click(f.Image1(0));
    EXPECT_EQ(f.SelectedSound(), -1);
    EXPECT_TRUE(media->played.empty());

    // A sound, then another: the first goes back to rest, the second plays in yellow.
    Click(f.CoverLabel1(1));
    EXPECT_EQ(media->played.back(), f.board().prompt(1).sound);
    EXPECT_EQ(f.ShapeLabel1(1).BackColor(), kYellow);
    EXPECT_EQ(f.Label1(1).ForeColor(), kDark);
    Click(f.CoverLabel1(3));
    EXPECT_EQ(f.ShapeLabel1(1).BackColor(), kFormColour);
    EXPECT_EQ(f.Label1(1).ForeColor(), kWhite);
    EXPECT_EQ(f.ShapeLabel1(3).BackColor(), kYellow);
    EXPECT_EQ(f.SelectedSound(), 3);
    // The sound must still be playing here, or the next step could not show that a wrong picture
    // stops it.
    ASSERT_TRUE(media->playing);

    // A wrong picture stops the sound and lets the button go.
    const int wrong = cellFor(f, 4);
    // The six pairs have six different picture files, so the picture of pair 4 cannot pass for
    // that of sound 3.
    Click(f.Image1(wrong));
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(f.ShapeLabel1(3).BackColor(), kFormColour);
    EXPECT_EQ(f.SelectedSound(), -1);
    EXPECT_TRUE(f.Image1(wrong).Enabled());

    // The right one: the picture framed in white with the sound's number, the button white.
    Click(f.CoverLabel1(3));
    const int cell = cellFor(f, 3);
    f.Label2_Click(cell);   // the frame acts as the picture while a sound is chosen
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(f.Label3(cell).Caption(), QStringLiteral("4"));
    EXPECT_EQ(f.Label3(cell).BackColor(), kWhite);
    EXPECT_EQ(f.Label3(cell).ForeColor(), kDark);
    EXPECT_EQ(f.Label2(cell).BackColor(), kWhite);
    EXPECT_EQ(f.Label2(cell).BackStyle(), 1);
    EXPECT_FALSE(f.Label2(cell).Enabled());
    EXPECT_FALSE(f.Image1(cell).Enabled());
    EXPECT_EQ(f.Image1(cell).Left(), f.Label2(cell).Left() + 60);
    EXPECT_EQ(f.ShapeLabel1(3).BackColor(), kWhite);
    EXPECT_EQ(f.Label1(3).ForeColor(), kDark);

    // A matched button plays again without turning yellow; the others stay as they are.
    Click(f.CoverLabel1(3));
    EXPECT_EQ(media->played.back(), f.board().prompt(3).sound);
    EXPECT_EQ(f.ShapeLabel1(3).BackColor(), kWhite);
    // The letter of an open picture acts as the picture only while it is open.
    Click(f.CoverLabel1(0));
    f.Label3_Click(cell);
    // Sound 0 stays chosen after the click on the matched letter, so the next click can still
    // complete its pair.
    EXPECT_EQ(f.SelectedSound(), 0) << "a matched picture's letter does nothing";
    f.Label3_Click(cellFor(f, 0));
    EXPECT_EQ(f.board().matchedCount(), 2);

    // The rest, to the end: no message.
    for (int i : {1, 2, 4, 5}) {
        Click(f.CoverLabel1(i));
        Click(f.Image1(cellFor(f, i)));
    }
    EXPECT_TRUE(f.board().cleared());
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(ClickPage, AMatchedSoundCannotClaimASecondPictureOfItsFile)
{
    // Set up by hand, because openPicSound would write the picture paths again and undo the shared
    // one. The two pairs keep sounds of their own.
    SetPicSoundExercise(3, 3);
    state().PSPicturePaths[1] = state().PSPicturePaths[0];
    LoadStandIn<PSFrontStandIn>();
    frmPicSoundOut& f = Host().load<frmPicSoundOut>();
    Host().show(f);
    // Buttons whose pairs share one picture file.
    std::vector<int> twins;
    // The deal may put the two pairs on any of the three buttons, so they are found by their
    // picture file.
    for (int i = 0; i < 3; ++i)
        if (f.board().prompt(i).picture == state().PSPicturePaths[0]) twins.push_back(i);
    ASSERT_EQ(twins.size(), 2u);
    const int a = twins[0], b = twins[1];
    const int cellA = cellFor(f, a), cellB = cellFor(f, b);

    // Either sound matches either of the two pictures.
    Click(f.CoverLabel1(a));
    Click(f.Image1(cellB));
    // Sound a has taken the cell dealt to b. The match goes by the picture file and not by the
    // pair that SlotPair names.
    EXPECT_EQ(f.board().matchedCount(), 1);
    // The matched sound chosen again: the other picture of its file stays open.
    Click(f.CoverLabel1(a));
    EXPECT_EQ(f.SelectedSound(), a);
    Click(f.Image1(cellA));
    EXPECT_EQ(f.board().matchedCount(), 1);
    // The file would fit, but sound a has been matched already and counts once. Were it accepted,
    // sound b would have no picture left to take.
    EXPECT_TRUE(f.Image1(cellA).Enabled());
    EXPECT_EQ(f.Label3(cellA).Caption(), QString(QChar('A' + cellA)));
    // Its own sound takes it.
    Click(f.CoverLabel1(b));
    Click(f.Image1(cellA));
    EXPECT_EQ(f.board().matchedCount(), 2);
    // The corner shows the button that made the match, b + 1, although the cell was dealt to a.
    EXPECT_EQ(f.Label3(cellA).Caption(), QString::number(b + 1));
}

TEST_F(ClickPage, APicSoundMatchFoundInFullScreenKeepsItsBorderInTheWindow)
{
    frmPicSoundOut& f = openPicSound(4, 4);
    // Looked up once and used to the end, as neither the change of size nor the match deals the
    // pictures again.
    const int cell = cellFor(f, 2);
    const double left = f.Image1(cell).Left(), width = f.Image1(cell).Width();
    Click(f.ResizePic);
    ASSERT_EQ(state().FullScreen, 1);
    EXPECT_EQ(f.Shape6.Left(), 0);
    EXPECT_EQ(f.Shape6.Width(), f.Width());
    Click(f.CoverLabel1(2));
    Click(f.Image1(cell));
    ASSERT_EQ(f.board().matchedCount(), 1);
    Click(f.ResizePic);
    // As on the picture page, the frame of a matched picture closes in to where the picture's edge
    // was, and the picture moves 60 further in.
    EXPECT_NEAR(f.Label2(cell).Left(), left, 1);
    EXPECT_NEAR(f.Image1(cell).Left(), left + 60, 1);
    EXPECT_NEAR(f.Image1(cell).Width(), width - 120, 1);
    EXPECT_EQ(f.Label3(cell).Caption(), QStringLiteral("3"));
}

} // namespace

} // namespace clickpages
