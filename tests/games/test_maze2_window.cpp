// Maze II played as a learner plays it, from the pages' tiles: keys sent to the window
// and clicks on the on-screen keys, the timers' handlers called by the test, a fixed
// seed. The maze, the answer line and the prompt of each kind, moves through open sides
// only, the zapped word and the next maze, a catch and an empty bar, "Game Over!", the
// picture buttons, help, the full screen and Return.
#include "GamesTestSupport.h"
#include "quizzes/QuizTestSupport.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "games/kit/LetterKit.h"
#include "games/maze2/frmMaze2.h"
#include "../platform/TestAudio.h"
#include "platform/QtMediaPlayer.h"
#include <deque>

namespace maze2window {

using namespace qv;
using namespace qv::maze2;
using namespace quiztest;
using gamestest::Bgr;
using gamestest::ClickThrough;

namespace {

// The colours are written as blue, green, red from the high byte down, so 0x0000FF is red and
// 0xFFC0C0 is a pale blue. Every comparison passes them through Bgr() first.
constexpr unsigned kGreen = 0x00FF00, kWhite = 0xFFFFFF, kRed = 0x0000FF, kBack = 0xFFC0C0;

// Shared steps for the Maze II tests. A test sets the random seed, opens the window with startOn()
// and runs Timer5_Timer() once to release the keys; from then on it plays words with PlayWord() or
// costs a life with CatchByMonster1() followed by FlashOut(). The expected values are mostly read
// from the window's own game object, so the tests check that screen and game agree rather than
// fixed letters.
class Maze2Window : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        // The window's caption contains this title, and the first test compares that caption in
        // full.
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    // Opens the exercise page, clicks its Maze II tile and returns the window that appears. The
    // result is null if the page did not open, the tile is absent or hidden, or no game window
    // came up, so callers assert on it before use. The random seed has to be set before this call,
    // because the first word and maze already exist when it returns.
    frmMaze2* startOn(const QString& path)
    {
        page = open(path);
        if (!page) return nullptr;
        const int tile = page->tileIndex(QStringLiteral("_mz2_"));
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value; the next line does the early return instead.
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        pump();
        return Host().find<frmMaze2>();
    }
    // Sends a real key event to the window, so the form's own key handling is tested. A code that
    // is neither an arrow nor Z is sent as X.
    static void Key(frmMaze2& f, int vbKey)
    {
        const Qt::Key k = vbKey == kKeyLeft ? Qt::Key_Left : vbKey == kKeyUp ? Qt::Key_Up : vbKey == kKeyRight ? Qt::Key_Right
                        : vbKey == kKeyDown ? Qt::Key_Down : vbKey == kKeyZ ? Qt::Key_Z : Qt::Key_X;
        QTest::keyClick(&f, k);
    }
    // The on-screen key of a key code, clicked where it shows.
    static void ScreenKey(frmMaze2& f, int vbKey)
    {
        // The casts give the branches one common type, as the conditional operator needs when the
        // controls' classes differ. Label7, the Z key, takes every code that is not an arrow, so X
        // cannot be sent this way.
        VbControl& c = vbKey == kKeyLeft ? static_cast<VbControl&>(f.Image77) : vbKey == kKeyUp ? static_cast<VbControl&>(f.Image9)
                     : vbKey == kKeyRight ? static_cast<VbControl&>(f.Image10) : vbKey == kKeyDown ? static_cast<VbControl&>(f.Image88)
                     : static_cast<VbControl&>(f.Label7);
        ClickThrough(f, c);
    }
    // The keys of a shortest way over the open sides to a cell, avoiding the monsters.
    static std::vector<int> WayTo(const Maze2Game& g, int to)
    {
        // Holds the cell each cell was reached from: -2 means not reached yet, -1 marks the start,
        // where the walk back ends.
        std::vector<int> from(kCells, -2);
        std::deque<int> todo{g.player()};
        from[size_t(g.player())] = -1;
        while (!todo.empty()) {
            const int c = todo.front();
            todo.pop_front();
            for (Dir d : {Dir::Up, Dir::Down, Dir::Left, Dir::Right}) {
                const int n = Neighbour(c, d);
                if (n < 0 || !g.walls().canMove(c, d) || from[size_t(n)] != -2) continue;
                bool monster = false;
                // All the monsters' cells count as blocked, including those of monsters that have
                // not joined yet.
                for (int m = 0; m < kMonsters; ++m) monster = monster || g.monsterCell(m) == n;
                if (monster) continue;
                from[size_t(n)] = c;
                todo.push_back(n);
            }
        }
        std::vector<int> keys;
        if (from[size_t(to)] == -2) return keys;
        // Walks back from the target to the start, putting each key in front so that the list ends
        // up in playing order. For a step from 82 to 83 the difference is +1 and gives Right; 82
        // to 82 + kColumns gives Down, and what is left over is Up.
        for (int c = to; from[size_t(c)] != -1; c = from[size_t(c)]) {
            const int p = from[size_t(c)];
            keys.insert(keys.begin(), c == p + 1 ? kKeyRight : c == p - 1 ? kKeyLeft : c == p + kColumns ? kKeyDown : kKeyUp);
        }
        return keys;
    }
    // The nearest reachable cell showing the letter needed next.
    static std::vector<int> WayToNeeded(const Maze2Game& g)
    {
        // The maze shows capitals while the answer may be in small letters, so the hidden letter
        // is converted before it is compared with the cells.
        const QString needed(BoardCapital(g.answer().at(g.nextHidden())));
        std::vector<int> best;
        bool found = false;
        for (int c = 0; c < kCells; ++c) {
            if (g.cell(c) != needed) continue;
            const std::vector<int> way = WayTo(g, c);
            // An empty way counts only for the cell the player is on, where it means no steps are
            // needed; for any other cell it means unreachable.
            if (c != g.player() && way.empty()) continue;
            if (!found || way.size() < best.size()) best = way;
            found = true;
        }
        EXPECT_TRUE(found) << "no way to " << needed.toStdString();
        return best;
    }
    // Steers to each hidden letter in turn and zaps it (keys, or the on-screen keys), the
    // monsters held still; checks each step on the screen.
    static void PlayWord(frmMaze2& f, bool screenKeys)
    {
        const int solved = f.game().wordsSolved();
        // The limit of 40 zaps keeps a game that never counts the word as solved from looping
        // forever.
        for (int n = 0; n < 40 && f.game().wordsSolved() == solved; ++n) {
            for (int key : WayToNeeded(f.game())) {
                const int before = f.game().player();
                screenKeys ? ScreenKey(f, key) : Key(f, key);
                ASSERT_NE(f.game().player(), before) << "an open side stopped the player";
                EXPECT_EQ(f.Label1(before).BackColor(), Bgr(kWhite));
                EXPECT_EQ(f.Label1(f.game().player()).BackColor(), Bgr(kGreen));
            }
            const QString line = f.Label2.Caption();
            screenKeys ? ScreenKey(f, kKeyZ) : Key(f, kKeyZ);
            // After the last letter the next word and its maze are already on the screen, so the
            // two checks below would compare against the wrong word.
            if (f.game().wordsSolved() != solved) break;
            ASSERT_NE(f.Label2.Caption(), line) << "the zap filled nothing";
            // A letter that was zapped correctly disappears from the maze.
            EXPECT_TRUE(f.Label1(f.game().player()).Caption().isEmpty());
        }
        ASSERT_EQ(f.game().wordsSolved(), solved + 1);
    }
    // The maze on the screen is the game's.
    static void ExpectMazeShown(const frmMaze2& f)
    {
        const Maze2Game& g = f.game();
        for (int c = 0; c < kCells; ++c) {
            // ASSERT inside the loop stops at the first wrong cell, so one fault does not report
            // the whole board.
            ASSERT_EQ(f.Label1(c).Caption(), g.cell(c)) << c;
            ASSERT_EQ(f.vertline(c).Visible(), g.walls().vertical(c)) << c;
            ASSERT_EQ(f.horline(c).Visible(), g.walls().horizontal(c)) << c;
            ASSERT_EQ(f.Label1(c).BackColor(), Bgr(c == g.player() ? (g.playerRed() ? kRed : kGreen) : kWhite)) << c;
        }
        EXPECT_EQ(f.Label2.Caption(), g.shown());
        for (int m = 0; m < kMonsters; ++m) {
            // Only the picture's position and visibility are read; the cast is there because the
            // window arrives as const.
            const VbImage& pic = const_cast<frmMaze2&>(f).Monster(m);
            EXPECT_EQ(pic.Visible(), g.monsterActive(m));
            // Checked for hidden monsters too, so a waiting monster's picture must already sit on
            // its cell.
            EXPECT_EQ(pic.Left(), f.Label1(g.monsterCell(m)).Left());
            EXPECT_EQ(pic.Top(), f.Label1(g.monsterCell(m)).Top());
        }
    }
    // The flashing's ticks to its end; `done` of them have run already.
    static void FlashOut(frmMaze2& f, int done = 0)
    {
        int flashes = done;
        while (f.Timer6.Enabled() && flashes < 100) {
            f.Timer6_Timer();
            ++flashes;
        }
        EXPECT_EQ(flashes, 60) << "59 flashes, then the tick that ends them";
    }
    // The monster on the player's left, walking in.
    static void CatchByMonster1(frmMaze2& f)
    {
        Maze2Game& g = f.game();
        // With no walls left and the monster on the neighbouring cell, 40 beside 41, a single tick
        // is enough for the catch whatever maze the seed gave.
        g.walls().clear();
        g.placePlayer(41);
        g.placeMonster(0, 40);
        f.Timer1_Timer();
        ASSERT_EQ(g.phase(), Phase::Caught);
    }
    int boxesWith(const QString& prompt) const
    {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of boxes with exactly this
        // prompt.
        for (const MessageRequest& r : messages->shown) n += r.prompt == prompt;
        return n;
    }
};

TEST_F(Maze2Window, FoodLaysTheMazeAndAWordIsPlayedByKeysAndByTheOnScreenKeys)
{
    SetRandomSeed(5);
    frmMaze2* f = startOn(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Maze II - Quarvelin Play - Food.PVL"));
    const Maze2Game& g = f->game();
    // The prompt of the pair above its masked answer.
    EXPECT_TRUE(f->Label5.Visible());
    EXPECT_TRUE(f->l5cover.Visible());
    EXPECT_EQ(f->Label5.Caption(), g.prompt());
    EXPECT_FALSE(g.prompt().isEmpty());
    EXPECT_FALSE(f->Image5.Visible());
    EXPECT_FALSE(f->Label11.Visible());
    EXPECT_EQ(f->Label2.Caption(), games::MaskLetters(g.answer(), g.letters()));
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("0"));
    EXPECT_EQ(f->Image8Label.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Image7Label.Caption(), QStringLiteral("Return"));
    EXPECT_FALSE(f->Label3.Visible());
    EXPECT_FALSE(f->Label4.Visible());
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("Z"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f->Image6(i).Visible());
    // Cell 82 is where the player starts, and where later tests expect it again after a lost life.
    EXPECT_EQ(f->Label1(82).BackColor(), Bgr(kGreen));
    EXPECT_EQ(f->Label1(0).Left(), 2400);
    // Rows are 480 apart from a first row at 2520, so the last cell, 164, lies ten rows down at
    // 7320.
    EXPECT_EQ(f->Label1(164).Top(), 2520 + 480 * 10);
    ExpectMazeShown(*f);
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Timer5.Enabled());
    EXPECT_TRUE(f->Timer7.Enabled());
    // One monster walks at the start, moved by Timer1, and nothing flashes yet, so these timers
    // have to be off.
    for (VbTimer* t : {&f->Timer2, &f->Timer3, &f->Timer4, &f->Timer6}) EXPECT_FALSE(t->Enabled());

    // The first second: keys and on-screen keys do nothing.
    Key(*f, kKeyUp);
    ScreenKey(*f, kKeyLeft);
    EXPECT_EQ(g.player(), 82);
    // Stands in for the second passing: the handler releases the keys and switches its own timer
    // off.
    f->Timer5_Timer();
    EXPECT_FALSE(f->Timer5.Enabled());

    // Every blocked side stops the player, by keys and by the on-screen keys.
    for (int key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) {
        const Dir d = key == kKeyLeft ? Dir::Left : key == kKeyUp ? Dir::Up : key == kKeyRight ? Dir::Right : Dir::Down;
        // Open sides are skipped because a step through one would leave cell 82, and the remaining
        // directions would then be tried from another cell.
        if (g.walls().canMove(82, d)) continue;
        Key(*f, key);
        ScreenKey(*f, key);
        EXPECT_EQ(g.player(), 82) << "through a wall, key " << key;
    }

    // A word by the keyboard, the next by the on-screen keys.
    const int firstItem = g.item();
    PlayWord(*f, false);
    EXPECT_NE(g.item(), firstItem) << "the next pair at once";
    // A solved word goes straight on to the next pair; the flashing belongs to a lost life.
    EXPECT_FALSE(f->Timer6.Enabled());
    EXPECT_EQ(f->Label2.Caption(), games::MaskLetters(g.answer(), g.letters()));
    EXPECT_EQ(f->Label5.Caption(), g.prompt());
    EXPECT_EQ(f->Label6.Caption(), QString::number(g.score()));
    EXPECT_GT(g.score(), 10);
    ExpectMazeShown(*f);
    PlayWord(*f, true);
    ExpectMazeShown(*f);
    EXPECT_EQ(g.wordsSolved(), 2);

    // A wrong zap: red, and a second's standstill.
    f->game().setCell(g.player(), QStringLiteral("#"));
    Key(*f, kKeyZ);
    EXPECT_EQ(f->Label1(g.player()).BackColor(), Bgr(kRed));
    EXPECT_TRUE(f->Timer5.Enabled());
    // The cell is kept so that the checks before and after the standstill speak of the same one.
    const int at = g.player();
    Key(*f, kKeyLeft);
    ScreenKey(*f, kKeyRight);
    EXPECT_EQ(g.player(), at);
    f->Timer5_Timer();
    EXPECT_EQ(f->Label1(at).BackColor(), Bgr(kGreen));
}

TEST_F(Maze2Window, NatureShowsThePicture)
{
    SetRandomSeed(8);
    frmMaze2* f = startOn(copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Image5.Visible());
    EXPECT_TRUE(f->Label8.Visible());
    // For a picture exercise the prompt is the picture's file, not a text to show.
    EXPECT_EQ(f->Image5.Picture(), f->game().prompt());
    EXPECT_TRUE(f->game().prompt().endsWith(QStringLiteral(".png")));
    EXPECT_FALSE(f->Label5.Visible());
    EXPECT_FALSE(f->Label11.Visible());
    EXPECT_EQ(f->Label2.Caption(), f->game().shown());
    f->Timer5_Timer();
    PlayWord(*f, false);
    EXPECT_EQ(f->Image5.Picture(), f->game().prompt());
    // This closes the window, so f must not be used after it; the checks go through the host and
    // the page.
    Click(f->Image7(0));
    pump();
    EXPECT_EQ(Host().find<frmMaze2>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(Maze2Window, VerbsShowsTheGridHeadsAsThePrompt)
{
    SetRandomSeed(9);
    frmMaze2* f = startOn(copyExample(QStringLiteral("Verbs.PGR")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Label5.Visible());
    EXPECT_EQ(f->Label5.Caption(), f->game().prompt());
    // Trimmed first, so a prompt of nothing but blanks would fail as well.
    EXPECT_FALSE(TrimBlanks(f->Label5.Caption()).isEmpty());
    EXPECT_EQ(f->Label2.Caption(), f->game().shown());
    f->Timer5_Timer();
    PlayWord(*f, true);
    EXPECT_EQ(f->Label5.Caption(), f->game().prompt());
}

TEST_F(Maze2Window, NumbersPlaysThePromptAndXPlayOrTheRestartPlayItAgain)
{
    SetRandomSeed(4);
    frmMaze2* f = startOn(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Label11.Visible());
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("Play (X)"));
    EXPECT_TRUE(f->Shape4(0).Visible());
    EXPECT_FALSE(f->Label5.Visible());
    EXPECT_FALSE(f->Image5.Visible());
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(media->played.empty());
    EXPECT_EQ(media->played.back(), f->game().prompt());
    f->Timer5_Timer();
    size_t played = media->played.size();
    Key(*f, kKeyX);
    EXPECT_EQ(media->played.size(), played + 1);
    ClickThrough(*f, f->Label11);
    EXPECT_EQ(media->played.size(), played + 2);
    EXPECT_EQ(media->played.back(), f->game().prompt());
    // A catch: the restart plays it again.
    CatchByMonster1(*f);
    // Counted again after the catch, so that just the sounds from the flashing and the restart are
    // measured.
    played = media->played.size();
    FlashOut(*f);
    EXPECT_EQ(media->played.size(), played + 1);
    // The next word plays its own sound.
    PlayWord(*f, false);
    EXPECT_EQ(media->played.back(), f->game().prompt());
}

TEST_F(Maze2Window, ACatchAndAnEmptyBarCostALifeAndTheThirdEndsTheGame)
{
    SetRandomSeed(11);
    frmMaze2* f = startOn(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    f->Timer5_Timer();
    Maze2Game& g = f->game();
    const QString line = f->Label2.Caption();

    // Monster 1 walks onto the player: the window flashes, then a life is gone.
    CatchByMonster1(*f);
    EXPECT_TRUE(f->Timer6.Enabled());
    for (VbTimer* t : {&f->Timer1, &f->Timer2, &f->Timer3, &f->Timer4, &f->Timer7}) EXPECT_FALSE(t->Enabled());
    Key(*f, kKeyUp);
    EXPECT_EQ(g.player(), 41) << "no key during the flashing";
    // One tick by hand, to see the background leave its normal colour; FlashOut() is then told
    // that one has been done.
    f->Timer6_Timer();
    EXPECT_NE(f->BackColor(), Bgr(kBack));
    FlashOut(*f, 1);
    EXPECT_EQ(f->BackColor(), Bgr(kBack));
    EXPECT_EQ(g.lives(), 2);
    EXPECT_TRUE(f->Image6(0).Visible());
    EXPECT_TRUE(f->Image6(1).Visible());
    // Lives vanish from the highest index down: with two left, pictures 0 and 1 stay.
    EXPECT_FALSE(f->Image6(2).Visible());
    EXPECT_EQ(f->Label1(82).BackColor(), Bgr(kGreen));
    EXPECT_EQ(f->Label1(41).BackColor(), Bgr(kWhite));
    // The monster goes back to cell 0, away from the player at 82, so the new life does not begin
    // with a catch.
    EXPECT_EQ(f->Image1.Left(), f->Label1(0).Left());
    EXPECT_EQ(f->Label2.Caption(), line) << "the same word";
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Timer7.Enabled());
    EXPECT_TRUE(f->Shape3.Visible());

    // The bar runs down from the top, then costs a life; the new bar is full.
    const double top = f->Shape3.Top(), height = f->Shape3.Height();
    f->Timer7_Timer();
    // The top moves down by as much as the height shrinks, which keeps the bar's lower edge in
    // place.
    EXPECT_EQ(f->Shape3.Top(), top + 18);
    EXPECT_EQ(f->Shape3.Height(), height - 18);
    // Runs the bar empty. The flashing timer coming on is the sign that it ran out, and 400 ticks
    // of 18 cap the loop at 7200 units.
    for (int i = 0; i < 400 && !f->Timer6.Enabled(); ++i) f->Timer7_Timer();
    EXPECT_TRUE(f->Timer6.Enabled());
    EXPECT_FALSE(f->Shape3.Visible());
    FlashOut(*f);
    EXPECT_EQ(g.lives(), 1);
    EXPECT_TRUE(f->Shape3.Visible());
    EXPECT_EQ(f->Shape3.Height(), f->Shape2.Height());
    EXPECT_EQ(f->Shape3.Top(), f->Shape2.Top());

    // The third life: "Game Over!", and nothing moves any more.
    CatchByMonster1(*f);
    FlashOut(*f);
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f->Image6(i).Visible());
    for (VbTimer* t : {&f->Timer1, &f->Timer6, &f->Timer7}) EXPECT_FALSE(t->Enabled());
    // Ends any standstill, so that if the keys below do nothing it is because the game is over and
    // not because input is paused.
    f->Timer5_Timer();
    for (int key : {kKeyUp, kKeyDown, kKeyLeft, kKeyRight}) {
        Key(*f, key);
        ScreenKey(*f, key);
    }
    EXPECT_EQ(g.player(), 82);
    // Restart, by its picture button, builds a new game.
    ClickThrough(*f, f->Image8Label);
    pump();
    // The window is looked up again after the restart; f and g belong to the finished game and are
    // not used from here on.
    frmMaze2* fresh = Host().find<frmMaze2>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->game().lives(), 3);
    EXPECT_EQ(fresh->game().phase(), Phase::Playing);
    EXPECT_TRUE(fresh->Visible());
}

TEST_F(Maze2Window, MonstersJoinAndChaseOnTheScreen)
{
    SetRandomSeed(12);
    frmMaze2* f = startOn(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    f->Timer5_Timer();
    Maze2Game& g = f->game();
    // Seven words: monster 2 joins at the 7th.
    g.setWordsSolved(6);
    PlayWord(*f, false);
    EXPECT_TRUE(f->Image2.Visible());
    EXPECT_TRUE(f->Timer2.Enabled());
    EXPECT_FALSE(f->Image3.Visible());
    EXPECT_FALSE(f->Timer3.Enabled());
    ExpectMazeShown(*f);
    // Each tick moves a monster's picture with it.
    for (int t = 0; t < 10 && g.phase() == Phase::Playing; ++t) {
        f->Timer1_Timer();
        f->Timer2_Timer();
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(f->Monster(m).Left(), f->Label1(g.monsterCell(m)).Left());
            EXPECT_EQ(f->Monster(m).Top(), f->Label1(g.monsterCell(m)).Top());
        }
        // Two monsters never stand on the same cell.
        EXPECT_NE(g.monsterCell(0), g.monsterCell(1));
    }
}

TEST_F(Maze2Window, PictureButtonsFullScreenAndHelp)
{
    SetRandomSeed(13);
    frmMaze2* f = startOn(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    f->Timer5_Timer();
    // Hovered, pressed, then released outside: only the look changes.
    QTest::mouseMove(&f->Image7(0), QPoint(10, 10));
    // The look is 0 for normal, 1 for hovered and 2 for pressed, and the picture with the same
    // index is the one shown.
    EXPECT_EQ(f->returnButton().look(), 1);
    EXPECT_FALSE(f->Image7(0).Visible());
    EXPECT_TRUE(f->Image7(1).Visible());
    QTest::mousePress(&f->Image7(1), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->returnButton().look(), 2);
    EXPECT_TRUE(f->Image7(2).Visible());
    // Pressing swaps the picture, so the release goes to the one now showing, 40 pixels beyond its
    // right edge. A release outside must not count as a click.
    QWidget& pressed = f->Image7(2);
    QTest::mouseRelease(&pressed, Qt::LeftButton, {}, QPoint(pressed.width() + 40, 5));
    pump();
    EXPECT_EQ(Host().find<frmMaze2>(), f);
    EXPECT_EQ(f->returnButton().look(), 1);
    EXPECT_TRUE(f->Image7(1).Visible());
    // The mouse over the window brings the normal look back.
    f->Form_MouseMove(0, 0, 100, 100);
    EXPECT_EQ(f->returnButton().look(), 0);
    EXPECT_TRUE(f->Image7(0).Visible());
    // The same on Restart, pressed on its caption.
    QTest::mousePress(&f->Image8Label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(f->restartButton().look(), 2);
    // Far to the left of the caption, so again no click and no restart.
    QTest::mouseRelease(&f->Image8Label, Qt::LeftButton, {}, QPoint(-400, 2));
    pump();
    EXPECT_EQ(Host().find<frmMaze2>(), f);

    // The full screen keeps the game; it goes on.
    Key(*f, kKeyDown);
    // Read after the key, since whether Down moves the player depends on the maze; either cell has
    // to survive the resize.
    const int player = f->game().player();
    const QString line = f->Label2.Caption();
    // Takes the bar below full first; with a full bar, one that was wrongly refilled by the resize
    // would go unnoticed.
    f->Timer7_Timer();
    const double bar = f->game().bar();
    ClickThrough(*f, f->ResizePic);
    pump();
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_EQ(Host().find<frmMaze2>(), f);
    EXPECT_EQ(f->game().player(), player);
    EXPECT_EQ(f->Label2.Caption(), line);
    EXPECT_EQ(f->game().bar(), bar);
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1);
    // The game keeps the bar in unscaled units and only the drawing grows, so the height is
    // compared with bar times scale, with 2 units allowed for rounding.
    EXPECT_NEAR(f->Shape3.Height(), bar * s, 2);
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Timer7.Enabled());
    ExpectMazeShown(*f);
    // The answer line may be at most 11000 units wide before scaling; the extra 1 is for rounding.
    EXPECT_LE(f->Label2.Width(), 11000 * s + 1);
    // Playing on by clicks shows that the on-screen keys still answer where they are drawn after
    // scaling.
    PlayWord(*f, true);
    ExpectMazeShown(*f);
    f->Timer1_Timer();
    EXPECT_EQ(f->Image1.Left(), f->Label1(f->game().monsterCell(0)).Left());
    ClickThrough(*f, f->ResizePic);
    pump();
    EXPECT_EQ(state().FullScreen, 0);
    ExpectMazeShown(*f);

    // Help: the instructions, the restart notice and a new game.
    ClickThrough(*f, f->HelpPic);
    pump();
    // Has to stop the test here: with fewer than two boxes, size() - 2 would wrap round to a huge
    // index.
    ASSERT_GE(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[messages->shown.size() - 2].prompt.startsWith(QStringLiteral("Steer around the maze")));
    EXPECT_EQ(messages->shown.back().title, QStringLiteral("Restarting Game."));
    frmMaze2* fresh = Host().find<frmMaze2>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->game().wordsSolved(), 0);
    EXPECT_TRUE(fresh->Visible());
}

TEST_F(Maze2Window, ASingleGameFileOpensMazeIIAndCloseEndsTheExercise)
{
    copyExample(QStringLiteral("Food.PVL"));
    // The _mz2_ prefix, the same mark the tile is found by, and the changed extension turn the
    // exercise into a single game file.
    QFile::rename(tempPath(QStringLiteral("Food.PVL")), tempPath(QStringLiteral("_mz2_Food._VL")));
    SetRandomSeed(20);
    // The page returned here is not needed, as the game opens without a click on a tile.
    open(tempPath(QStringLiteral("_mz2_Food._VL")));
    frmMaze2* f = Host().find<frmMaze2>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Image7Label.Caption(), QStringLiteral("Close"));
    ClickThrough(*f, f->Image7Label);
    pump();
    EXPECT_EQ(Host().find<frmMaze2>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr) << "the single game's page closes too";
}

TEST_F(Maze2Window, AnAnswerWithoutLettersRefusesTheGameOnItsTile)
{
    // One pair is playable and one is not: "?!" has no letter to hide. That single answer is
    // enough to refuse the whole game.
    page = open(textMatchFile(QStringLiteral("Marks.PVL"), {QStringLiteral("one"), QStringLiteral("two")},
                              {QStringLiteral("uno"), QStringLiteral("?!")}));
    ASSERT_NE(page, nullptr);
    const int tile = page->tileIndex(QStringLiteral("_mz2_"));
    ASSERT_GE(tile, 0);
    ASSERT_TRUE(page->tileVisible(tile));
    Click(page->Image1(tile));
    pump();
    EXPECT_EQ(Host().find<frmMaze2>(), nullptr);
    EXPECT_TRUE(page->Visible());
    // The tile was visible before the click and is taken away by the refusal, so the learner is
    // not offered the game again.
    EXPECT_FALSE(page->tileVisible(tile));
}

// A Polish lesson asks every one of its letters in the Polish edition and in the English
// one: the answer line all masks, each hidden letter's capital in the maze (Ł, Ż, Ź by
// their table), and the word zapped letter by letter.
TEST_F(Maze2Window, APolishLessonAsksEveryLetterInEveryEdition)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        // Set before the lesson is written and opened, so that both happen under the edition being
        // tested.
        state().FontCharset = e.fontCharset;
        SetRandomSeed(6);
        frmMaze2* f = startOn(write(QStringLiteral("Polski.PVL"), gamestest::PolishLesson(e.language)));
        ASSERT_NE(f, nullptr);
        const Maze2Game& g = f->game();
        EXPECT_TRUE(g.answer() == QStringLiteral(u"łódź") || g.answer() == QStringLiteral(u"żółw"));
        // Both possible answers have four letters, so four masks mean that none was taken for a
        // mark and shown openly.
        EXPECT_EQ(f->Label2.Caption(), QString(4, QChar(kMaskCharacter)));
        const QString missing(g.missing().data(), static_cast<qsizetype>(g.missing().size()));
        // Capitals in the order of the word, accents kept: żółw has to ask for Ż, Ó, Ł and W, not
        // for plain Z, O and L.
        EXPECT_EQ(missing, g.answer() == QStringLiteral(u"żółw") ? QStringLiteral(u"ŻÓŁW") : QStringLiteral(u"ŁÓDŹ"));
        ExpectMazeShown(*f);
        f->Timer5_Timer();
        PlayWord(*f, false);
        // Closes this round's windows, so that the next startOn() cannot find the old game and
        // return it.
        Host().resetForTests();
    }
}

// The same on the test run's private sound server, through the real player.
class Maze2Audio : public Maze2Window {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the real player put in below is the one that stays
        // in use.
        Maze2Window::SetUp();
        if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        auto p = std::make_unique<platform::QtMediaPlayer>();
        // The pointer is taken before the move hands ownership over; it is only for looking at the
        // player and must not be deleted here.
        player = p.get();
        platform::setMediaPlayer(std::move(p));
    }
    platform::QtMediaPlayer* player = nullptr;
};

TEST_F(Maze2Audio, NumbersPlaysItsSoundAgainByXPlayAndAfterACatch)
{
    SetRandomSeed(4);
    frmMaze2* f = startOn(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->game().prompt());
    f->Timer5_Timer();
    // Each replay has to start from silence, or isPlaying() would still be true from the sound
    // before and prove nothing. The wait gives up after 15000, and the ASSERT around it then ends
    // the test.
    const auto heardToEnd = [&] { return qvtest::WaitFor([&] { return !player->isPlaying(); }, 15000); };
    ASSERT_TRUE(heardToEnd()) << "the sound never ended";
    Key(*f, kKeyX);
    EXPECT_TRUE(player->isPlaying()) << "X plays it again";
    ASSERT_TRUE(heardToEnd());
    ClickThrough(*f, f->Label11);
    EXPECT_TRUE(player->isPlaying()) << "\"Play (X)\" plays it again";
    ASSERT_TRUE(heardToEnd());
    CatchByMonster1(*f);
    FlashOut(*f);
    EXPECT_TRUE(player->isPlaying()) << "the restart after a catch plays it again";
    EXPECT_EQ(player->currentFile(), f->game().prompt());
    Click(f->Image7(0));
    pump();
    // Leaving the game also stops the sound that the restart had just begun.
    EXPECT_FALSE(player->isPlaying());
}

} // namespace

} // namespace maze2window
