// The tile puzzles played as a learner plays them: opened from the Mix and Gap page or
// a single-game file, tiles dragged with the mouse into the empty square (and sent home
// from anywhere else), checked, solved, restarted, switched to full screen and left.
#include "MixGapDrag.h"
#include "MixGapTestSupport.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/tiles/TileWindows.h"
#include "core/runtime/Random.h"
#include "support/ProgramStart.h"
#include "support/TeacherFiles.h"

namespace tileswindow {

using namespace qv;
using namespace mixgaptest;

namespace {

const QString kPage = QStringLiteral("frmExampPupStart");

// Thirty words, two line breaks among them.
QStringList Story()
{
    // The list counts from zero and the words from one, so index 5 is "word6" and index 17 is
    // "word18". Cut into pieces of two, both breaks fall at the end of a piece.
    QStringList words = NumberedWords(30, QStringLiteral("word"));
    words[5] += QStringLiteral("|vbCrLf|");
    words[17] += QStringLiteral("|vbCrLf||vbCrLf|");
    return words;
}

class TilesTest : public MixGapTest {
protected:
    // Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
    // value. The caller has to test the pointer.
    frmExampPupStart* OpenPage()
    {
        EXPECT_EQ(Open(kPage), 0);
        return Host().find<frmExampPupStart>();
    }
    // Opens a board through its tile on the page: 0 is the 3 x 3, 1 the 4 x 4 and 2 the 5 x 5. The
    // result is null if the page does not offer that tile or the window is of another type, so
    // callers assert on it first.
    template <class T>
    T* Start(int tile)
    {
        frmExampPupStart* page = OpenPage();
        if (!page || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        return Host().find<T>();
    }
    // The square's home place now (the design place, scaled).
    static QPointF Home(const TileBoardForm& f, int k)
    {
        // The layout offset is added across but not down; the scale applies to both.
        const double s = CurrentLayoutScale();
        return {CurrentLayoutOffsetX() + s * f.grid().squareLeft(k), s * f.grid().squareTop(k)};
    }
    // Covers the empty square too, since its label is the drop target and has to be in place for
    // the next drag.
    static void ExpectAllHome(const TileBoardForm& f)
    {
        for (int k = 0; k <= f.grid().pieces; ++k) {
            EXPECT_NEAR(f.Label1(k).Left(), Home(f, k).x(), 1e-6) << "square " << k;
            EXPECT_NEAR(f.Label1(k).Top(), Home(f, k).y(), 1e-6) << "square " << k;
        }
    }
    // What the squares show: their captions, and whether each is drawn as a tile.
    static std::vector<QString> Shown(const TileBoardForm& f)
    {
        std::vector<QString> out;
        // Starts at square 0, so that the index in the result is the number of the square.
        for (int k = 0; k <= f.grid().pieces; ++k) {
            // A square is two labels, the tile and its text, and a move has to change both. The
            // tile is opaque exactly when it has a caption.
            EXPECT_EQ(f.Label1(k).Caption(), f.Label1Text(k).Caption());
            EXPECT_EQ(f.Label1(k).BackStyle() == 1, !f.Label1(k).Caption().isEmpty()) << "square " << k;
            out.push_back(f.Label1(k).Caption());
        }
        return out;
    }
    // Drags tiles into the empty square until every piece stands on its square.
    static void Solve(TileBoardForm& f)
    {
        // Piece k - 1 belongs on square k, which is why the tests below subtract one.
        const std::vector<QString> pieces = f.pieces();
        // The limit turns a board that stops making progress into a failure instead of an endless
        // loop.
        for (int guard = 0; guard < 200; ++guard) {
            const int e = f.board().emptySquare();
            int from = -1;
            // A numbered square is empty, so the piece that belongs there is fetched. A copy
            // already on its own right square is passed over: with two pieces of one text, taking
            // it would only open another hole. Square 0 is nobody's right place, so a tile there
            // may always be taken.
            if (e != 0) {
                for (int k = 0; k <= f.grid().pieces && from < 0; ++k)
                    if (k != e && f.board().text(k) == pieces[static_cast<size_t>(e - 1)] &&
                        (k == 0 || f.board().text(k) != pieces[static_cast<size_t>(k - 1)]))
                        from = k;
            } else {
                // The empty square is back at 0 but tiles may still be wrong, so the first wrong
                // one is parked there to open a hole. With the tiles of squares 1 and 2 exchanged,
                // 1 goes to 0, 2 to 1 and 0 to 2: three moves, and 0 is empty again.
                for (int k = 1; k <= f.grid().pieces && from < 0; ++k)
                    if (f.board().text(k) != pieces[static_cast<size_t>(k - 1)]) from = k;
                if (from < 0) return;   // solved
            }
            ASSERT_GE(from, 0);
            // Takes hold of the tile and of its text by turns, since a learner may press on
            // either.
            DragOnto(guard % 2 ? f.Label1Text(from) : f.Label1(from), f.Label1(e));
            // An ASSERT leaves Solve but not the test that called it.
            ASSERT_EQ(f.board().emptySquare(), from) << "the tile went into the empty square";
        }
        FAIL() << "not solved";
    }
};

} // namespace

TEST_F(TilesTest, ThePageOffersEachBoardForEnoughWords)
{
    // A board needs at least one word for each piece, so the limits are 8, 15 and 24. Seven words
    // lie just below the first of them.
    for (int words : {7, 8, 15, 24}) {
        SCOPED_TRACE(words);
        Host().resetForTests();
        SetPassage(NumberedWords(words));
        frmExampPupStart* page = OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tileVisible(0), words >= 8);
        EXPECT_EQ(page->tileVisible(1), words >= 15);
        EXPECT_EQ(page->tileVisible(2), words >= 24);
    }
}

TEST_F(TilesTest, TheBoardAsDealt)
{
    SetPassage(Story());
    state().TileInstructions = QStringLiteral("Put the story back together.");
    auto* f = Start<frmTile4x4>(1);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    // The class name is needed because the fixture's own Shown, which takes a board, hides the
    // inherited one that takes a window name.
    EXPECT_FALSE(MixGapTest::Shown(kPage));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tile 4 x 4 - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Label2.Caption(), QStringLiteral("Leave this square blank at the end"));
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Put the story back together."));
    EXPECT_EQ(f->Label4(1).Caption(), QStringLiteral("1"));
    EXPECT_EQ(f->Label4(15).Caption(), QStringLiteral("15"));
    // Square 0 lies last in reading order, so its number is 16 and not 0.
    EXPECT_EQ(f->Label4(0).Caption(), QStringLiteral("16"));
    EXPECT_FALSE(f->MediaPlayer1.Visible());

    // 30 words in 15 pieces of two; the line breaks as "///".
    const std::vector<QString> pieces = f->pieces();
    ASSERT_EQ(pieces.size(), 15u);
    EXPECT_EQ(pieces[0], QStringLiteral(" word1 word2"));
    EXPECT_EQ(pieces[2], QStringLiteral(" word5 word6///"));
    // A paragraph break shows as the same single mark as the line break in the third piece.
    EXPECT_EQ(pieces[8], QStringLiteral(" word17 word18///"));
    // This array counts from one: entry 15 is the last piece, which the vector has at index 14.
    EXPECT_EQ(state().TileTexts4[15], QStringLiteral(" word29 word30"));
    // The deal stands on squares 1..15; square 0 is empty.
    const std::vector<QString> shown = Shown(*f);
    EXPECT_EQ(shown[0], QString());
    // Square 0 is skipped, so the first dealt piece is compared with square 1.
    EXPECT_EQ(std::vector<QString>(shown.begin() + 1, shown.end()), f->dealt());
    for (int k = 1; k <= 15; ++k) {
        // The caption is held twice, and the copy on the tile takes the tile's own colour so that
        // the words are not seen double.
        EXPECT_EQ(f->Label1(k).ForeColor(), f->Label1(k).BackColor()) << "the square hides its own caption";
        EXPECT_TRUE(f->Label1Text(k).Visible());
        EXPECT_EQ(f->Label1Text(k).ForeColor(), QColor(Qt::black));
        EXPECT_GE(f->Label1(k).FontSize(), 1);
    }
    ExpectAllHome(*f);
    // The notice lies over the empty bottom-right square.
    EXPECT_GT(f->Label2.Left(), f->Label1(0).Left());
    EXPECT_LT(f->Label2.Left() + f->Label2.Width(), f->Label1(0).Left() + f->Label1(0).Width());
}

TEST_F(TilesTest, ATileGoesIntoTheEmptySquareFromAnywhere)
{
    SetPassage(Story());
    auto* f = Start<frmTile4x4>(1);
    ASSERT_NE(f, nullptr);
    const QString first = f->board().text(1);
    // Taken before any move, to show later that the size travels with the tile.
    const double size = f->Label1(1).FontSize();
    // Pressing the tile turns its text red while it is held.
    QTest::mousePress(&f->Label1Text(1), Qt::LeftButton, {}, f->Label1Text(1).rect().center());
    EXPECT_EQ(f->Label1Text(1).ForeColor(), QColor(Qt::red));
    // Press and release fall on the same point, so this is a click without a drag, and it must
    // still take the red off again.
    QTest::mouseRelease(&f->Label1Text(1), Qt::LeftButton, {}, f->Label1Text(1).rect().center());
    EXPECT_EQ(f->Label1Text(1).ForeColor(), QColor(Qt::black));
    EXPECT_EQ(f->board().emptySquare(), 0) << "released where it was: nothing moved";

    // From the top-left square straight into the bottom-right one.
    DragOnto(f->Label1(1), f->Label1(0));
    EXPECT_EQ(f->board().emptySquare(), 1);
    EXPECT_EQ(f->Label1(0).Caption(), first);
    EXPECT_EQ(f->Label1Text(0).Caption(), first);
    EXPECT_EQ(f->Label1(0).BackStyle(), 1);
    // The square left behind turns transparent and loses its text, or the tile would seem to stand
    // in two places.
    EXPECT_EQ(f->Label1(1).BackStyle(), 0);
    EXPECT_EQ(f->Label1Text(1).Caption(), QString());
    EXPECT_DOUBLE_EQ(f->Label1(0).FontSize(), size) << "the tile keeps its fitted size";
    EXPECT_DOUBLE_EQ(f->Label1Text(0).FontSize(), size);
    ExpectAllHome(*f);

    // And by its text from the far corner back into the top-left one.
    DragOnto(f->Label1Text(0), f->Label1(1));
    EXPECT_EQ(f->board().emptySquare(), 0);
    EXPECT_EQ(f->Label1(1).Caption(), first);
    ExpectAllHome(*f);
}

TEST_F(TilesTest, ATileLetGoAnywhereElseGoesHome)
{
    SetPassage(Story());
    auto* f = Start<frmTile4x4>(1);
    ASSERT_NE(f, nullptr);
    // One picture of the board serves the whole test, because none of the drags below may change
    // it.
    const std::vector<QString> before = Shown(*f);
    const VbLabel& a = f->Label1(6);
    struct Case {
        const char* what;
        double x, y;
    };
    // The drop points are worked out once, before the first drag. They hold for all the rows
    // because each row ends with the tiles back at home.
    const std::vector<Case> cases = {
        {"onto another tile", f->Label1(7).Left() + 400, f->Label1(7).Top() + 400},
        {"onto itself", a.Left() + a.Width() / 2, a.Top() + a.Height() / 2},
        {"into the gap between squares", f->Label1(7).Left() - 180, f->Label1(7).Top() + 500},
        {"off the board", 11850, 8200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragTo(f->Label1(6), c.x, c.y);
        EXPECT_EQ(Shown(*f), before);
        // A refused drop has to end the held state as well, not just put the tile back.
        EXPECT_EQ(f->Label1Text(6).ForeColor(), QColor(Qt::black));
        ExpectAllHome(*f);
    }
    // The right button brings the tile to the front and never drags it.
    DragTo(f->Label1(6), f->Label1(0).Left() + 500, f->Label1(0).Top() + 500, Qt::RightButton);
    EXPECT_EQ(Shown(*f), before);
    ExpectAllHome(*f);
    // The empty square cannot be picked up.
    DragOnto(f->Label1(0), f->Label1(3));
    // Dropping nothing onto a tile must not exchange the two squares either.
    EXPECT_EQ(Shown(*f), before);
    ExpectAllHome(*f);
}

TEST_F(TilesTest, CheckPaintsTheRightTilesWhileItsBoxIsOpenAndSquareZeroNeverCounts)
{
    SetPassage(Story());
    auto* f = Start<frmTile3x3>(0);
    ASSERT_NE(f, nullptr);
    const std::vector<QString> pieces = f->pieces();
    std::vector<int> yellowInBox;
    // The responder runs while the message box is open, the one moment when the yellow can be
    // seen; once Click returns, the tiles are white again. The list is cleared first because the
    // responder runs anew for each Check.
    messages->responder = [&](const MessageRequest&) {
        yellowInBox.clear();
        // Square 0 is looked at too, so that a yellow there would spoil the comparison.
        for (int k = 0; k <= 8; ++k)
            if (f->Label1(k).BackColor() == QColor(255, 255, 0)) yellowInBox.push_back(k);
        return QStringLiteral("Okay");
    };
    Click(f->Command2);
    // The deal is random, so the expected squares are worked out from the board here instead of
    // being written down.
    std::vector<int> right;
    for (int k = 1; k <= 8; ++k)
        if (f->board().text(k) == pieces[static_cast<size_t>(k - 1)]) right.push_back(k);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QString::number(right.size()) + QStringLiteral(" tile(s) correctly placed."));
    EXPECT_EQ(messages->last().title, QString());
    EXPECT_EQ(yellowInBox, right);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(f->Label1(k).BackColor(), QColor(Qt::white)) << "white again after the box";

    Solve(*f);
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));
    EXPECT_EQ(yellowInBox, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Solving ends with the bottom-right square empty, and Check must leave it transparent.
    EXPECT_EQ(f->Label1(0).BackStyle(), 0);

    // The last piece moved onto the bottom-right square: seven, never eight.
    DragOnto(f->Label1(8), f->Label1(0));
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("7 tile(s) correctly placed."));
    // The game goes on after "All Correct!": nothing is locked.
    DragOnto(f->Label1(7), f->Label1(8));
    Click(f->Command2);
    // Piece 8 still stands on square 0, piece 7 now stands on square 8, and square 7 is empty,
    // which leaves squares 1 to 6.
    EXPECT_EQ(messages->last().prompt, QStringLiteral("6 tile(s) correctly placed."));
}

TEST_F(TilesTest, FiveByFiveSolvedWithTheMouseAndRestartedWithANewDeal)
{
    // Sixty words make 24 pieces, twelve of three words and twelve of two. No two texts are alike,
    // so a different order always shows.
    SetPassage(NumberedWords(60));
    auto* f = Start<frmTile5x5>(2);
    ASSERT_NE(f, nullptr);
    Solve(*f);
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));

    // Copied before Restart, which puts a new window in the place of this one; f is not used after
    // the click.
    const std::vector<QString> pieces = f->pieces();
    const std::vector<QString> deal = f->dealt();
    Click(f->Command4);
    pump();
    // Looked up again after the events have run, because the restarted board is another window.
    auto* fresh = Host().find<frmTile5x5>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible()) << "Restart shows the window";
    EXPECT_EQ(fresh->pieces(), pieces) << "the same cut";
    EXPECT_NE(fresh->dealt(), deal) << "a new deal";
    EXPECT_EQ(fresh->board().emptySquare(), 0);
}

TEST_F(TilesTest, FullScreenRefitsEverySquareAndTheDragGoesOn)
{
    SetPassage(Story());
    auto* f = Start<frmTile4x4>(1);
    ASSERT_NE(f, nullptr);
    // One tile is moved before the switch, so that the refit is tried on a board in play, with
    // square 5 empty and a tile on square 0.
    DragOnto(f->Label1(5), f->Label1(0));
    const std::vector<QString> before = Shown(*f);
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    // Read after the switch, since the scale is that of the layout now in force.
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1);
    EXPECT_EQ(Shown(*f), before);
    for (int k = 0; k <= 15; ++k) {
        // A 4 x 4 square is 2505 wide in the design and its text starts 30 further in; both grow
        // with the scale.
        EXPECT_NEAR(f->Label1(k).Width(), 2505 * s, 1e-6);
        EXPECT_NEAR(f->Label1Text(k).Left(), f->Label1(k).Left() + 30 * s, 1e-6);
    }
    ExpectAllHome(*f);
    // A tile moved afterwards keeps its refitted size.
    const double size = f->Label1(0).FontSize();
    DragOnto(f->Label1(0), f->Label1(5));
    EXPECT_EQ(f->board().emptySquare(), 0);
    EXPECT_DOUBLE_EQ(f->Label1(5).FontSize(), size);
    ExpectAllHome(*f);
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    // Going back must restore the design width exactly, with no rounding left over from the larger
    // size.
    EXPECT_DOUBLE_EQ(f->Width(), f->DesignWidth);
    ExpectAllHome(*f);
}

TEST_F(TilesTest, ASingleGameFileOpensItDirectlyAndCloseEndsBoth)
{
    for (const char* code : {"_3x3_", "_4x4_", "_5x5_"}) {
        SCOPED_TRACE(code);
        Host().resetForTests();
        // Twenty-four words are just enough for the largest board, so one passage length serves
        // all three codes.
        SetPassage(NumberedWords(24), QString::fromLatin1(code) + QStringLiteral("story._TX"));
        state().SingleGameCode = QString::fromLatin1(code);
        ASSERT_EQ(Open(kPage), 0);
        // The three characters after the first underscore complete the window's name: "_4x4_"
        // gives "frmTile4x4".
        const QString name = QStringLiteral("frmTile") + QString::fromLatin1(code).mid(1, 3);
        // The cast to the shared base lets one loop handle three window classes, and gives null if
        // the window did not open.
        auto* f = dynamic_cast<TileBoardForm*>(Window(name));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        EXPECT_FALSE(MixGapTest::Shown(kPage));
        EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Close"));
        Click(f->Command3);
        EXPECT_EQ(Window(name), nullptr);
        // The page was never shown, but it is there behind the game. Close has to end it too, or
        // the start window would come back with a hidden page left over.
        EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
        EXPECT_TRUE(MixGapTest::Shown(QStringLiteral("frmQVPlayStart")));
    }
}

TEST_F(TilesTest, ReturnAndTheHelpBox)
{
    SetPassage(Story());
    auto* f = Start<frmTile3x3>(0);
    ASSERT_NE(f, nullptr);
    Click(f->HelpPic);
    ASSERT_EQ(messages->shown.size(), 1u);
    // Just the opening is compared. The 8 is the piece count of this board, nine squares less the
    // empty one.
    EXPECT_TRUE(messages->last().prompt.startsWith(
        QStringLiteral("The text has been broken up into 8 roughly equal parts.")));
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
    Click(f->Command3);
    EXPECT_EQ(Host().find<frmTile3x3>(), nullptr);
    EXPECT_TRUE(MixGapTest::Shown(kPage));
}

TEST_F(TilesTest, OpenedInFullScreenTheBoardIsScaledAndPlayable)
{
    SetPassage(Story());
    // Set before the board opens, so it is laid out at the larger scale from the start and not
    // refitted by the button.
    state().FullScreen = 1;
    auto* f = Start<frmTile3x3>(0);
    ASSERT_NE(f, nullptr);
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1);
    EXPECT_DOUBLE_EQ(f->Width(), display->w);
    for (int k = 0; k <= 8; ++k)
        EXPECT_NEAR(f->Label1(k).Width(), 3315 * s, 1e-6);
    ExpectAllHome(*f);
    // Kept before the drag, because square 4 has no text afterwards.
    const QString moved = f->board().text(4);
    DragOnto(f->Label1Text(4), f->Label1(0));
    EXPECT_EQ(f->board().emptySquare(), 4);
    EXPECT_EQ(f->Label1(0).Caption(), moved);
    ExpectAllHome(*f);
}

// A teacher's own passage, opened as a learner opens the file, in the set-up's fonts.
class TeacherTilesTest : public qvtest::ProgramStartTest {
protected:
    // The measurer is cleared after the base set-up, so that whatever the base put there is no
    // longer in force when the texts are measured.
    void SetUp() override
    {
        ProgramStartTest::SetUp();
        setTextMeasurer(nullptr);
    }
};

TEST_F(TeacherTilesTest, EveryTileShowsItsWholeTextInFullScreen)
{
    // Each board over the passage of each language, dealt ten ways, switched to full
    // screen: where a tile's text stood, its last line was cut (its label measured a
    // pixel wider than it stood).
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
        SCOPED_TRACE(language.name);
        // The set of files written for a language holds more than the passage; the .ptx3 file is
        // the one to open.
        QString passage;
        for (const QString& file : qvtest::WriteTeacherFiles(tempPath(QString::fromLatin1(language.name)), language))
            if (file.endsWith(QStringLiteral(".ptx3"))) passage = file;
        Host().resetForTests();
        Start(passage);
        pump();
        auto* page = Host().find<frmExampPupStart>();
        ASSERT_NE(page, nullptr);
        for (int tile = 0; tile <= 2; ++tile) {
            for (int deal = 1; deal <= 10; ++deal) {
                SCOPED_TRACE(testing::Message() << "board " << tile + 3 << ", deal " << deal);
                // Fixed seeds make the ten deals the same on each run, so a failure can be found
                // again from the board and deal in its trace.
                SetRandomSeed(deal);
                page->Image1_Click(tile);
                // Both places in the name take the same number, so tile 0 gives "frmTile3x3" and
                // tile 2 "frmTile5x5".
                auto* f = dynamic_cast<TileBoardForm*>(Host().find(QStringLiteral("frmTile%1x%1").arg(tile + 3)));
                ASSERT_NE(f, nullptr);
                f->ResizePic_Click();
                ASSERT_EQ(state().FullScreen, 1);
                // Starts at 1 because square 0 has no text straight after the deal.
                for (int k = 1; k <= f->grid().pieces; ++k)
                    EXPECT_EQ(qvtest::FitProblem(f->Label1Text(k)).toStdString(), "") << "square " << k;
                state().FullScreen = 0;   // the next board opens at design size
                // The board is unloaded directly, without its Return button, so the page may still
                // be hidden and is shown again before the next tile is chosen. f must not be used
                // past this point.
                Host().unload(*f);
                if (!page->Visible()) Host().show(*page);
            }
        }
    }
}

} // namespace tileswindow
