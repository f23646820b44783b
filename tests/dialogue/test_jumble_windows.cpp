// Word Jumble over a dialogue and Jumbled Words over Text and Sound Match pairs as a
// learner plays them: words dragged with the mouse within their rows, Check's locks and
// messages, the row count buttons, the row numbers' sounds, full screen, Restart,
// Return and the exercises they cannot use.
#include "DialogueTestSupport.h"
#include "JumbleTestSupport.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "dialogue/front/DialogueFrontRules.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/jumble/frmDialogueSepMix.h"
#include "dialogue/jumble/frmTMatchMix.h"
#include "fronts/frmSoundFront.h"
#include "fronts/frmTextFront.h"
#include "support/WindowFit.h"

namespace jumblewindows {

using namespace qv;
using namespace qv::dialogue;
using namespace mixgaptest;
using namespace dialoguetest;
using namespace jumbletest;

namespace {

// Index of the Word Jumble tile on the dialogue page; Image1 and tileVisible both take it.
constexpr int kWordJumbleTile = 2;
// These numbers hold red in the lowest byte: 255 is 0x0000FF, red alone, and 65535 is 0x00FFFF,
// red plus green, which is yellow.
const QColor kRed = activity::VbColor(255);
const QColor kYellow = activity::VbColor(65535);

// Fixture for both jumble games. Its helpers fill the program state, open the front page and click
// the game's tile as a learner would, so a null window from them means that the page or the game
// did not open. The static helpers compare what the labels show with what the game holds.
class JumbleTest : public MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        // A fixed seed gives the same random sequence on each run, so a failing shuffle can be
        // repeated. It comes after the base SetUp so that nothing done there can replace it.
        SetRandomSeed(31);
    }

    // What row r shows, left to right (the captions of its shown labels by their left).
    static QStringList RowOnScreen(JumbleWindow& f, int r)
    {
        // Pairs sort by their first member, so the captions come out by position on the form and
        // not by label index. Index 0 is skipped because words are numbered from 1.
        std::vector<std::pair<double, QString>> words;
        ControlArray<VbLabel>& labels = f.WordLabels(r);
        for (int j : labels.indices())
            if (j > 0 && labels(j).Visible()) words.push_back({labels(j).Left(), labels(j).Caption()});
        std::sort(words.begin(), words.end());
        QStringList out;
        for (auto& [left, caption] : words) out << caption;
        return out;
    }
    // Each row's words lie edge to edge from its start at its row label's top.
    static void ExpectRowsPlaced(JumbleWindow& f, double startX)
    {
        // The designed start is scaled, shifted by the layout offset and rounded to a whole
        // number: with scale 1.5 and offset 0, 1200 becomes 1800.
        const double start = CLng(CurrentLayoutOffsetX() + CurrentLayoutScale() * startX);
        // Rows count from 1 in WordLabels but from 0 in game().row and RowLabels, hence the r - 1
        // below.
        for (int r = 1; r <= f.game().rowCount(); ++r) {
            double pen = start;
            for (int j = 1; j <= f.game().row(r - 1).wordCount(); ++j) {
                VbLabel& w = f.WordLabels(r)(j);
                EXPECT_NEAR(w.Left(), pen, 1) << "row " << r << " word " << j;
                EXPECT_NEAR(w.Top(), CLng(f.RowLabels()(r - 1).Top()), 1) << "row " << r;
                EXPECT_EQ(w.Caption(), f.game().caption(r - 1, j));
                // The next word must begin where this one ends. The sum is rounded at each step,
                // and the checks above allow a difference of 1 for it.
                pen = CLng(pen + w.Width());
            }
            // The loop above visits just the slots the game knows. Reading the screen again also
            // catches a surplus label left visible in the row.
            EXPECT_EQ(RowOnScreen(f, r), f.game().row(r - 1).current) << "row " << r;
        }
    }

    // ---- Word Jumble ----
    frmDialogueSepMix* StartWordJumble()
    {
        // Opens the dialogue page and starts the game from its tile. The result is null when the
        // click leaves no game window, which the test of an overlong line relies on.
        EXPECT_EQ(Open(QStringLiteral("frmDialFront2")), 0);
        frmDialFront2* page = Host().find<frmDialFront2>();
        if (!page) return nullptr;
        Click(page->Image1(kWordJumbleTile));
        return Host().find<frmDialogueSepMix>();
    }

    // ---- Jumbled Words ----
    // n pairs "left i" / "right words of i"; Text Match (1001) or Sound Match (1003).
    static void MatchExercise(int n, bool sound)
    {
        // Fills the state for n numbered pairs. The number ties the parts together: pair 3 has
        // "left 3", "the words of pair 3" and, for Sound Match, sound3.wav, so a test can trace a
        // shuffled row back to its pair. Tests that need another value in one of these fields must
        // set it after this call.
        ProgramState& s = state();
        s.ItemCount = n;
        s.LeftItems.redim(0, std::max(n, 0));
        // The upper bound is held at 0 or more, so an exercise of no pairs still has valid arrays.
        s.RightItems.redim(0, std::max(n, 0));
        for (int i = 0; i < n; ++i) {
            s.LeftItems(i) = QStringLiteral("left %1").arg(i);
            s.RightItems(i) = QStringLiteral("the words of pair %1").arg(i);
            s.SoundPaths(i) = sound ? QStringLiteral("/home/learner/lessons/sound%1.wav").arg(i) : QString();
        }
        s.AppTitle = QStringLiteral("Quarvelin Play");
        s.ExerciseFileName = sound ? QStringLiteral("sounds.PVS") : QStringLiteral("lesson.PVL");
        s.ExerciseFolder = QStringLiteral("/home/learner/lessons/");
        s.TextGamesEnabled = 1;
        // Clearing these fields keeps a single game or an attached sound set by an earlier case
        // out of the next one.
        s.ActivityList = QString();
        s.SingleGameCode = QString();
        s.AttachedSoundName = QString();
        s.AttachedSoundPath = QString();
    }
    static QString PageName(bool sound) { return sound ? QStringLiteral("frmSoundFront") : QStringLiteral("frmTextFront"); }
    static MatchFrontPage* Page(bool sound)
    {
        // Both pages are cast to their common base, which gives the two branches one type. A page
        // that is not loaded stays null through the cast.
        return sound ? static_cast<MatchFrontPage*>(Host().find<frmSoundFront>())
                     : static_cast<MatchFrontPage*>(Host().find<frmTextFront>());
    }
    // Clicks the tile on a page that is already loaded. It is separate from StartJumbledWords so
    // that a test can play again after Return without opening the page a second time. The tile is
    // looked up by its code because its index may differ between the two pages.
    static frmTMatchMix* ClickJumTile(bool sound)
    {
        MatchFrontPage* page = Page(sound);
        if (!page) return nullptr;
        Click(page->Image1(page->tileIndex(QStringLiteral("_jum_"))));
        return Host().find<frmTMatchMix>();
    }
    frmTMatchMix* StartJumbledWords(bool sound)
    {
        EXPECT_EQ(Open(PageName(sound)), 0);
        return ClickJumTile(sound);
    }
};

// In playing order these make rows of 4, 5, 2 and 1 words. The single word "Bien." has one
// possible order, so that row is complete from the start.
const QStringList kA = {"Buenos días, señor López.", "¿Y usted?"};
const QStringList kB = {"Muy bien, gracias. ¿Y usted?", "Bien."};

} // namespace

// ---- Word Jumble -------------------------------------------------------------------

TEST_F(JumbleTest, WordJumbleIsPlayedToItsEndWithTheMouse)
{
    SetDialogue(kA, kB);
    state().WordJumbleInstructions = QStringLiteral("Put the words in order.");
    frmDialogueSepMix* f = StartWordJumble();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmDialFront2")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Word Jumble - Quarvelin Play - chat.PVD"));
    EXPECT_EQ(f->Label16.Caption(), QStringLiteral("Put the words in order."));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Return"));
    EXPECT_FALSE(f->MediaPlayer1.Visible());

    // Rows A1, B1, A2, B2 under their speakers, at 28 - 4 points, each shuffled.
    ASSERT_EQ(f->game().rowCount(), 4);
    const QStringList speakers = {"1 A:", "1 B:", "2 A:", "2 B:"};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(f->Label15(i).Visible(), i < 4) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f->Label15(i).Caption(), speakers[i]);
    // Punctuation stays with its word, and each caption ends in two spaces, so words laid edge to
    // edge still show a gap.
    EXPECT_EQ(f->game().row(0).right, (QStringList{"Buenos  ", "días,  ", "señor  ", "López.  "}));
    EXPECT_EQ(f->game().row(1).text, kB[0]);
    EXPECT_EQ(f->game().row(2).text, kA[1]);
    EXPECT_EQ(f->band().baseFontSize, 24);
    for (int r = 1; r <= 4; ++r) {
        if (r < 4)   // "Bien." alone starts solved
            EXPECT_NE(f->game().caption(r - 1, 1), f->game().row(r - 1).right[0]) << "row " << r << " starts jumbled";
        EXPECT_FALSE(f->WordLabels(r)(0).Visible());
    }
    EXPECT_FALSE(f->Label5(1).Visible()) << "rows beyond the dialogue show nothing";
    ExpectRowsPlaced(*f, 1200);

    // A word let go over a word of another row goes to the end of its own row.
    const QStringList row2 = f->game().row(1).current;
    // Read before the drag, since the drop changes which word slot 1 shows.
    const QString first = f->game().caption(0, 1);
    DragOnto(f->Label1(1), f->Label2(2));
    EXPECT_EQ(f->game().row(0).current.last(), first);
    EXPECT_EQ(f->game().row(1).current, row2);
    ExpectRowsPlaced(*f, 1200);

    // Check with row 4 ("Bien.") alone complete: the count and a lock on its word.
    Click(f->Command3);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("1 correct."));
    EXPECT_EQ(messages->last().title, QStringLiteral("Some answers incorrect."));
    EXPECT_EQ(messages->last().captions, (QStringList{"Okay", " ", " ", " "}));
    EXPECT_FALSE(f->Label4(1).isEnabled());
    // BackStyle 1 is opaque, so a locked word shows its background colour; an unlocked one is
    // transparent, 0.
    EXPECT_EQ(f->Label4(1).BackStyle(), 1);

    for (int r = 1; r <= 4; ++r) SolveRow(*f, r);
    ExpectRowsPlaced(*f, 1200);
    Click(f->Command3);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Finished!"));
    // With all rows right, each word must be locked, including those of row 4 that an earlier
    // Check had already locked.
    for (int r = 1; r <= 4; ++r)
        for (int j = 1; j <= f->game().row(r - 1).wordCount(); ++j) {
            EXPECT_FALSE(f->WordLabels(r)(j).isEnabled());
            EXPECT_EQ(f->WordLabels(r)(j).BackColor(), DesignColour(0xFFFFFF));
        }

    Click(f->Command2);
    EXPECT_EQ(Host().find<frmDialogueSepMix>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmDialFront2")));
}

// Takes one line of five words through a partly right Check, moves that the locks must refuse, the
// repair of the line and Restart.
TEST_F(JumbleTest, LockedWordsIgnoreTheMouseAndCheckNeverUnlocks)
{
    SetDialogue({QStringLiteral("uno dos tres cuatro cinco")}, {});
    frmDialogueSepMix* f = StartWordJumble();
    ASSERT_NE(f, nullptr);
    // Put "uno" and "dos" first, leave the rest wrong, and check.
    SolveRow(*f, 1);
    DragOnto(f->Label1(3), f->Label1(5));   // "tres" before "cinco": uno dos cuatro tres cinco
    EXPECT_EQ(f->game().row(0).current, (QStringList{"uno  ", "dos  ", "cuatro  ", "tres  ", "cinco  "}));
    Click(f->Command3);
    // No row is complete, so the message reports nothing correct although two words get locked.
    EXPECT_EQ(messages->last().prompt, QStringLiteral("No correct answers!"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Wrong !!"));
    // Locks cover the unbroken run of right words from the row's start. In "uno dos cuatro tres
    // cinco" the run stops at slot 3, so "cinco" stays free although it is in its right place.
    EXPECT_EQ(f->game().row(0).locked, 2);

    // A locked word cannot be picked up (not even by its handlers), and nothing can be put
    // in front of it.
    const QStringList before = f->game().row(0).current;
    const double left = f->Label1(1).Left();
    DragOnto(f->Label1(1), f->Label1(4));
    // Qt sends no mouse events to a disabled widget, so the drag above cannot show whether the
    // handlers respect the lock themselves. Calling them directly does.
    f->Word_MouseDown(1, 1, 1, 0, 0, 0);
    f->Word_MouseMove(1, 1, 1, 0, 3000, 0);
    f->Word_MouseUp(1, 1, 1, 0, 3000, 0);
    EXPECT_DOUBLE_EQ(f->Label1(1).Left(), left);
    DragOnto(f->Label1(5), f->Label1(2));
    EXPECT_EQ(f->game().row(0).current, before) << "dropped on a locked word it goes back";
    // The right button only brings a word to the front; moving with it does nothing.
    const double top = f->Label1(3).Top();
    QTest::mousePress(&f->Label1(3), Qt::RightButton);
    QTest::mouseMove(&f->Label1(3), QPoint(1, 30));
    QTest::mouseRelease(&f->Label1(3), Qt::RightButton);
    EXPECT_DOUBLE_EQ(f->Label1(3).Top(), top);
    // Released left of the row start, the word goes to the end, not to the start.
    Drag(f->Label1(3), 600, f->Label1(3).Top() + 100);
    // The row starts at 1200 and the word was let go at 600. Slot 3 held "cuatro", so "tres" and
    // "cinco" close up and "cuatro" lands last.
    EXPECT_EQ(f->game().row(0).current, (QStringList{"uno  ", "dos  ", "tres  ", "cinco  ", "cuatro  "}));
    // Slot 5 holds "cuatro" and slot 4 "cinco"; dropping the first on the second puts it in front
    // and completes the line.
    DragOnto(f->Label1(5), f->Label1(4));
    Click(f->Command3);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));

    // Restart: the same line, a new shuffle, no locks.
    Click(f->Command4);
    // Restart needs the event loop to finish. The window is then looked up again, because f may no
    // longer point to a live one.
    pump();
    frmDialogueSepMix* again = Host().find<frmDialogueSepMix>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Visible());
    EXPECT_EQ(again->game().row(0).locked, 0);
    EXPECT_TRUE(again->Label1(1).isEnabled());
    EXPECT_EQ(again->Label1(1).BackStyle(), 0);
}

// Covers the limit from both sides, 21 words refused and 20 played, and then a blank line and a
// dialogue with no lines at all.
TEST_F(JumbleTest, WordJumbleRefusesALineOfTwentyOneWordsAndPlaysAnEmptyDialogue)
{
    QStringList words;
    for (int i = 0; i < 21; ++i) words << QStringLiteral("palabra");
    // One line that is too long refuses the whole dialogue, even though the other two would fit.
    SetDialogue({QStringLiteral("Hola."), words.join(u' ')}, {QStringLiteral("Bien.")});
    EXPECT_EQ(StartWordJumble(), nullptr);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("The maximum number of words permitted is 20"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Too many words."));
    frmDialFront2* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    // The tile stays on offer after the refusal, unlike the Jumbled Words tile, which is withdrawn
    // when a pair is too long.
    EXPECT_TRUE(page->tileVisible(kWordJumbleTile));

    Host().resetForTests();
    words.removeLast();
    SetDialogue({words.join(u' ')}, {QStringLiteral("   ")});
    frmDialogueSepMix* f = StartWordJumble();
    ASSERT_NE(f, nullptr) << "twenty words play";
    EXPECT_EQ(f->game().row(1).wordCount(), 0);
    // A row without words may have no label 1 at all, so its existence is tested before it is
    // accessed.
    EXPECT_FALSE(f->Label2.exists(1) && f->Label2(1).Visible());

    Host().resetForTests();
    SetDialogue({}, {});
    f = StartWordJumble();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Label15(0).Visible());
    Click(f->Command3);
    // With no rows there is none that is wrong, so Check reports success.
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));
}

TEST_F(JumbleTest, FullScreenReLaysEveryRowInItsOrderFromTheScaledBaseFont)
{
    SetDialogue({QStringLiteral("uno dos tres"), QStringLiteral("cuatro cinco")}, {QStringLiteral("seis siete ocho nueve")});
    frmDialogueSepMix* f = StartWordJumble();
    ASSERT_NE(f, nullptr);
    // Moves a word first, so that the order to be kept is one the learner made and not just the
    // opening shuffle.
    DragOnto(f->Label2(1), f->Label2(3));
    const QStringList order = f->game().row(1).current;
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double scale = CurrentLayoutScale();
    // Without a real enlargement the checks below would pass even if nothing were laid out again.
    ASSERT_GT(scale, 1);
    EXPECT_EQ(f->game().row(1).current, order);
    // The size comes from the base font times the scale, not from the label's current size, so
    // repeated switching adds up no error. A base of 24 at scale 1.5 gives 36, and going back
    // gives exactly 24.
    EXPECT_NEAR(f->Label1(1).FontSize(), scale * f->band().baseFontSize, 1e-9);
    ExpectRowsPlaced(*f, 1200);
    // A drop in full screen re-places the row from the scaled start.
    SolveRow(*f, 2);
    ExpectRowsPlaced(*f, 1200);
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_NEAR(f->Label1(1).FontSize(), f->band().baseFontSize, 1e-9);
    ExpectRowsPlaced(*f, 1200);
}

// ---- Jumbled Words -----------------------------------------------------------------

TEST_F(JumbleTest, JumbledWordsOverTextMatchIsPlayedToItsEnd)
{
    MatchExercise(8, false);
    frmTMatchMix* f = StartJumbledWords(false);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmTextFront")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Jumbled Words - Quarvelin Play - lesson.PVL"));
    EXPECT_EQ(f->Label18.Caption(), QStringLiteral("Drag the items below into the correct order."));
    EXPECT_FALSE(f->cmdless.Visible()) << "8 pairs: no row count buttons";
    EXPECT_FALSE(f->cmdmore.Visible());
    EXPECT_FALSE(f->MediaPlayer1.Visible());
    EXPECT_FALSE(f->MediaPlayer1.AutoStart());
    ASSERT_EQ(f->game().rowCount(), 8);
    // The base size is 30 less the number of rows, so 8 rows give 22.
    EXPECT_EQ(f->band().baseFontSize, 22);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(f->Label17(i).Visible(), i < 8) << i;
        if (i < 8) EXPECT_EQ(f->Label17(i).Caption(), QString::number(i + 1));
    }
    // Each row is a pair: its left text, a space and its right text; every pair once.
    std::set<QString> lefts;
    for (int r = 0; r < 8; ++r) {
        const QString left = f->RowPromptItems()[r];
        lefts.insert(left);
        // Dropping the five characters of "left " leaves the pair's number: "left 6" gives 6.
        const int p = left.mid(5).toInt();
        EXPECT_EQ(f->game().row(r).text, left + QStringLiteral(" the words of pair %1").arg(p));
        EXPECT_EQ(f->RowAnswerItems()[r], QStringLiteral("the words of pair %1").arg(p));
        // "left" belongs first in each row, so finding another word there shows that the row
        // starts out of order.
        EXPECT_NE(f->game().caption(r, 1), QStringLiteral("left  "));
    }
    // A set keeps one copy of equal texts, so eight entries from eight rows mean that no pair was
    // drawn twice.
    EXPECT_EQ(lefts.size(), 8u);
    ExpectRowsPlaced(*f, 800);

    // A Text Match number does nothing.
    Click(f->Label17(2));
    EXPECT_TRUE(media->file.isEmpty());
    EXPECT_EQ(f->Label17(2).ForeColor(), kRed);

    // Three rows solved: "3 out of 8."
    for (int r = 1; r <= 3; ++r) SolveRow(*f, r);
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("3 out of 8."));
    EXPECT_EQ(messages->last().title, QStringLiteral("Some answers incorrect."));
    // Rows 1 to 3 were complete at the last Check and need no more moves.
    for (int r = 4; r <= 8; ++r) SolveRow(*f, r);
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Finished!"));

    Click(f->HelpPic);
    // Text Match has its own help entry; Sound Match shows entry 9841 instead.
    EXPECT_EQ(messages->last().prompt, state().UIText[9869]);
    Click(f->Command1);
    EXPECT_EQ(Host().find<frmTMatchMix>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmTextFront")));
}

TEST_F(JumbleTest, PlusAndMinusChangeTheRowsWithinTheirRangeAndLastThroughRestartOnly)
{
    struct Case {
        int pairs;
        int first;      // rows at the start
        int lowest;     // "-" stops here
        int highest;    // "+" stops here
    };
    // Twenty pairs are more than the board holds and start at 16 rows; twelve pairs use all 12,
    // which is then also the upper limit. Both can go down to 8.
    const Case cases[] = {{20, 16, 8, 16}, {12, 12, 8, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        Host().resetForTests();
        MatchExercise(c.pairs, true);
        frmTMatchMix* f = StartJumbledWords(true);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->cmdless.Visible());
        EXPECT_TRUE(f->cmdmore.Visible());
        EXPECT_EQ(f->game().rowCount(), c.first);
        EXPECT_EQ(f->band().baseFontSize, 30 - c.first);
        // Presses a button on whichever window is loaded now and returns the one that stands
        // afterwards. A press can replace the window, so callers must go on with the returned
        // pointer and drop the old one.
        const auto press = [](VbCommandButton frmTMatchMix::*button) {
            Click(Host().find<frmTMatchMix>()->*button);
            pump();
            return Host().find<frmTMatchMix>();
        };
        // Ten presses are more than either case needs, 8 from 16 rows and 4 from 12, so the
        // surplus ones must leave the count at its lowest.
        for (int i = 0; i < 10; ++i) f = press(&frmTMatchMix::cmdless);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->game().rowCount(), c.lowest);
        EXPECT_EQ(state().GameItemCount, c.lowest);
        // The labels count from 0, so with 8 rows index 8 is the ninth number, the first that must
        // be hidden.
        EXPECT_FALSE(f->Label17(c.lowest).Visible());
        for (int i = 0; i < 10; ++i) f = press(&frmTMatchMix::cmdmore);
        EXPECT_EQ(f->game().rowCount(), c.highest);
        f = press(&frmTMatchMix::cmdless);
        // One below the highest, 15 or 11, differs from the starting count. That lets the checks
        // below tell a count kept by Restart from one set afresh after Return.
        EXPECT_EQ(f->game().rowCount(), c.highest - 1);
        // Restart keeps the count; a word moved or locked before is forgotten.
        f = press(&frmTMatchMix::Command3);
        EXPECT_EQ(f->game().rowCount(), c.highest - 1);
        EXPECT_TRUE(f->Visible());
        // After Return the page starts again from its own count.
        Click(f->Command1);
        EXPECT_TRUE(Shown(QStringLiteral("frmSoundFront")));
        f = ClickJumTile(true);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->game().rowCount(), c.first);
    }
}

TEST_F(JumbleTest, SoundMatchRowsAreTheAnswersAndTheirNumbersPlayTheirSounds)
{
    MatchExercise(5, true);
    frmTMatchMix* f = StartJumbledWords(true);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Jumbled Words - Quarvelin Play - sounds.PVS"));
    EXPECT_EQ(f->Label18.Caption(), QStringLiteral("Click on the number to listen. Then put the items in the right order."));
    EXPECT_DOUBLE_EQ(f->Label18.Width(), 11000);
    EXPECT_FALSE(f->MediaPlayer1.Visible());
    // With AutoStart on, giving the player a file is enough to play it, which is how a click on a
    // number is heard.
    EXPECT_TRUE(f->MediaPlayer1.AutoStart());
    EXPECT_TRUE(media->file.isEmpty()) << "nothing plays until a number is clicked";
    ASSERT_EQ(f->game().rowCount(), 5);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(f->game().row(r).text, f->RowAnswerItems()[r]) << "the answer alone";
        // The last word of the answer is the pair's number, so "the words of pair 3" must stand
        // beside sound3.wav wherever the shuffle put it.
        const int p = f->RowAnswerItems()[r].section(u' ', -1).toInt();
        EXPECT_EQ(f->RowPromptItems()[r], QStringLiteral("/home/learner/lessons/sound%1.wav").arg(p));
    }
    Click(f->Label17(3));
    EXPECT_EQ(media->file, f->RowPromptItems()[3]) << "number 4 plays row 4's pair";
    EXPECT_TRUE(media->playing);
    // All sixteen numbers are checked, hidden ones too: the clicked one alone is yellow.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(f->Label17(i).ForeColor(), i == 3 ? kYellow : kRed) << i;
    Click(f->Label17(1));
    EXPECT_EQ(media->file, f->RowPromptItems()[1]);
    EXPECT_EQ(f->Label17(3).ForeColor(), kRed);
    EXPECT_EQ(f->Label17(1).ForeColor(), kYellow);

    // Help stops the sound first and is the Sound Match text.
    Click(f->HelpPic);
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(messages->last().prompt, state().UIText[9841]);

    Click(f->Command2);
    // With nothing right this game puts the count in the prompt and "No correct answers!" in the
    // title, whereas Word Jumble uses those words as its prompt.
    EXPECT_EQ(messages->last().prompt, QStringLiteral("0 out of 5."));
    EXPECT_EQ(messages->last().title, QStringLiteral("No correct answers!"));
    for (int r = 1; r <= 5; ++r) SolveRow(*f, r);
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));
    Click(f->Command1);
    EXPECT_TRUE(Shown(QStringLiteral("frmSoundFront")));
}

TEST_F(JumbleTest, TextMatchKeepsItsAttachedSoundForTheLearnersOwnButtons)
{
    MatchExercise(3, false);
    // Set after MatchExercise, which empties the path.
    state().AttachedSoundPath = QStringLiteral("/home/learner/lessons/lesson.mp3");
    frmTMatchMix* f = StartJumbledWords(false);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_FALSE(f->MediaPlayer1.AutoStart());
    EXPECT_EQ(f->MediaPlayer1.FileName(), state().AttachedSoundPath);
    EXPECT_FALSE(media->playing) << "it does not start by itself";
}

TEST_F(JumbleTest, APairTooLongForARowWithdrawsTheTileWhicheverPairsWouldBeDrawn)
{
    QStringList words;
    for (int i = 0; i < 18; ++i) words << QStringLiteral("w");
    for (bool sound : {false, true}) {
        SCOPED_TRACE(sound ? "Sound Match" : "Text Match");
        // At most 16 of the 20 pairs are drawn, so pair 19 may be left out of a game. Several
        // seeds show that the refusal depends on the whole exercise and not on the draw.
        for (uint64_t seed : {1u, 2u, 3u}) {
            Host().resetForTests();
            SetRandomSeed(seed);
            MatchExercise(20, sound);
            // Pair 19: 2 + 19 words in Text Match; in Sound Match its answer alone has 21.
            state().LeftItems(19) = QStringLiteral("left 19");
            state().RightItems(19) = words.join(u' ') + (sound ? QStringLiteral(" a b c") : QStringLiteral(" x"));
            EXPECT_EQ(StartJumbledWords(sound), nullptr);
            MatchFrontPage* page = Page(sound);
            ASSERT_NE(page, nullptr);
            const int tile = page->tileIndex(QStringLiteral("_jum_"));
            EXPECT_TRUE(page->Visible());
            EXPECT_FALSE(page->tileVisible(tile));
            EXPECT_EQ(page->Label100(tile).Caption(), QStringLiteral("Not Available. There must be 2 to 20 words per line."));
            EXPECT_TRUE(messages->shown.empty()) << "refused without a message";
        }
    }
    // Twenty words in a row play.
    Host().resetForTests();
    MatchExercise(4, false);
    // "left 2" adds two words to these eighteen, which makes exactly the 20 allowed.
    state().RightItems(2) = words.join(u' ');
    frmTMatchMix* f = StartJumbledWords(false);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->game().rowCount(), 4);
}

TEST_F(JumbleTest, AnExerciseWithoutPairsGivesAnEmptyBoard)
{
    MatchExercise(0, false);
    state().GameItemCount = 0;
    Open(QStringLiteral("frmTextFront"));
    // The window is loaded directly, without a click on the tile, so the kind of exercise, 1001
    // for Text Match, has to be set by hand first.
    state().ExerciseKindCode = 1001;
    Host().load<frmTMatchMix>();
    frmTMatchMix* f = Host().find<frmTMatchMix>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->game().rowCount(), 0);
    EXPECT_FALSE(f->Label17(0).Visible());
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));
}

// Covers an exercise restricted to one game: opening the page leads straight into the game, and
// leaving the game must leave no page behind.
TEST_F(JumbleTest, ASingleGameReadsCloseAndItsReturnClosesThePageToo)
{
    struct Case {
        const char* name;
        const char* page;
    };
    for (const Case& c : {Case{"Word Jumble", "frmDialFront2"}, Case{"Jumbled Words, Text Match", "frmTextFront"},
                          Case{"Jumbled Words, Sound Match", "frmSoundFront"}}) {
        SCOPED_TRACE(c.name);
        Host().resetForTests();
        const QString page = QString::fromLatin1(c.page);
        if (page == QStringLiteral("frmDialFront2"))
            SetDialogue(kA, kB);
        else
            MatchExercise(10, page == QStringLiteral("frmSoundFront"));
        // This must follow MatchExercise, which clears the code, and come before Open, because no
        // tile is clicked afterwards to start the game.
        state().SingleGameCode = QStringLiteral("_jum_");
        Open(page);
        JumbleWindow* f = page == QStringLiteral("frmDialFront2") ? static_cast<JumbleWindow*>(Host().find<frmDialogueSepMix>())
                                                                  : static_cast<JumbleWindow*>(Host().find<frmTMatchMix>());
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        // The Return button is Command2 in one window and Command1 in the other, so the base
        // pointer is cast back to the type that was loaded.
        VbCommandButton& returnButton = page == QStringLiteral("frmDialFront2") ? static_cast<frmDialogueSepMix*>(f)->Command2
                                                                                : static_cast<frmTMatchMix*>(f)->Command1;
        EXPECT_EQ(returnButton.Caption(), QStringLiteral("Close"));
        Click(returnButton);
        // Lets the closing finish before the lookups. Neither f nor returnButton may be used from
        // here on.
        pump();
        EXPECT_EQ(Host().find(page), nullptr);
        EXPECT_EQ(Host().find<frmDialogueSepMix>(), nullptr);
        EXPECT_EQ(Host().find<frmTMatchMix>(), nullptr);
    }
}

// The row labels stand in a column, right-aligned against its designed right edge,
// with a clear gap before their rows' first words: Word Jumble's in its panel, Jumbled
// Words' numbers in the margin left of it. Twelve and sixteen rows (numbers 10 to 16,
// wider than the rest), at design size and in full screen.
TEST_F(JumbleTest, RowLabelsStandInTheirColumnClearOfTheirRows)
{
    // Works without the tests' own text measurer, so that the widths and gaps below come from the
    // real fonts.
    setTextMeasurer(nullptr);
    struct Case {
        const char* what;
        const char* page;
        int rows;
    };
    const Case cases[] = {
        {"Word Jumble, twelve lines", "frmDialFront2", 12},
        {"Word Jumble, two lines", "frmDialFront2", 2},
        {"Jumbled Words, twelve sounds", "frmSoundFront", 12},
        {"Jumbled Words, sixteen pairs", "frmTextFront", 16},
        {"Jumbled Words, nine pairs", "frmTextFront", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString page = QString::fromLatin1(c.page);
        const bool dialogue = page == QStringLiteral("frmDialFront2");
        JumbleWindow* f = nullptr;
        const VbShape* panel = nullptr;
        if (dialogue) {
            QStringList a, b;
            // Each pass adds a line for both speakers, so twelve rows take six passes.
            for (int i = 0; i < c.rows / 2; ++i) {
                a << QStringLiteral("Dobrý deň, ako sa máš dnes ráno?");
                b << QStringLiteral("Ďakujem, mám sa veľmi dobre.");
            }
            SetDialogue(a, b);
            frmDialogueSepMix* w = StartWordJumble();
            ASSERT_NE(w, nullptr);
            f = w;
            panel = &w->Shape1;
        } else {
            MatchExercise(c.rows, page == QStringLiteral("frmSoundFront"));
            // Set before the game starts, so that it opens with the number of rows this case asks
            // for.
            state().GameItemCount = c.rows;
            frmTMatchMix* w = StartJumbledWords(page == QStringLiteral("frmSoundFront"));
            ASSERT_NE(w, nullptr);
            f = w;
            panel = &w->Shape1;
        }
        ASSERT_EQ(f->game().rowCount(), c.rows);
        for (const char* size : {"design size", "full screen"}) {
            SCOPED_TRACE(size);
            // Joining the problems into one string makes a failure print them all.
            EXPECT_EQ(qvtest::FitProblems(*f).join(u'\n').toStdString(), "");
            const int panelLeft = panel->widget()->geometry().left();
            // The first label's right edge is the reference for the column, read afresh at each
            // size because the layout has moved.
            const int right = f->RowLabels()(0).geometry().right();
            for (int r = 1; r <= c.rows; ++r) {
                const QRect label = f->RowLabels()(r - 1).geometry();
                const std::string name = f->RowLabels()(r - 1).Caption().toStdString();
                EXPECT_EQ(label.right(), right) << name << ": one column";
                // QRect::right() is the last pixel inside the label, hence the extra 1: a label
                // ending at pixel 79 and a word starting at 86 leave 86 - 79 - 1 = 6 free pixels,
                // the least allowed.
                EXPECT_GE(f->WordLabels(r)(1).geometry().left() - label.right() - 1, 6) << name << ": apart from its row";
                if (dialogue)
                    EXPECT_GE(label.left(), panelLeft) << name << ": in the panel";
                else
                    EXPECT_LT(label.right(), panelLeft) << name << ": left of the panel";
            }
            // The first click enters full screen for the second pass; the second click returns to
            // design size.
            Click(f->ResizePic);
        }
        Host().resetForTests();
        // Makes the next case start at design size whatever state the window was left in.
        state().FullScreen = 0;
    }
}

} // namespace jumblewindows
