// Invaders II played as a learner plays it, the timers' handlers called by the test:
// over the Text Match example from its page to "Game Over!" (right tiles flying to their
// blocks, wrong clicks and a word given up, words landing and stacking, the well filling
// with the face), the picture, grid and sound prompts (the row waiting for the sound),
// the full screen mid-word, help, a single game and a refused exercise; over the Mix and
// Gap example, phrases between their context lines with tiles in the phrase's case.
#include "quizzes/QuizTestSupport.h"
#include "../platform/TestAudio.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "games/fallingletters/frmMagTetris.h"
#include "games/fallingletters/frmTetris.h"
#include "mixgap/front/PassageFrontRules.h"
#include "support/TeacherActivity.h"
#include "mixgap/front/frmExampPupStart.h"
#include "platform/QtMediaPlayer.h"
#include "FallingLettersTestSupport.h"
#include "GamesTestSupport.h"

namespace fallingletterswindow {

using namespace qv;
using namespace qv::fallingletters;
using namespace quiztest;
using gamestest::Bgr;
using gamestest::ClickThrough;

using fallingletterstest::RightSlot;
using fallingletterstest::WrongSlot;

namespace {

constexpr unsigned kRed = 255, kGreen = 65280, kWhite = 0xFFFFFF;

// What the learner sees of the word in play matches the game.
void ExpectWord(FallingLettersForm& f)
{
    const FallingLettersGame& g = f.game();
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    EXPECT_EQ(f.Label2.Caption(), g.shown());
    for (int c = 0; c < kColumns; ++c) {
        EXPECT_EQ(f.Label3(c).Visible(), g.blockShown(c)) << c;
        if (!g.blockShown(c)) continue;
        EXPECT_NEAR(f.Label3(c).Left(), offset + g.blockLeft(c) * ls, 1) << c;
        EXPECT_NEAR(f.Label3(c).Top(), g.blockTop(c) * ls, 1) << c;
        EXPECT_EQ(f.Label3(c).BackColor(), Bgr(g.colour()));
    }
    int before = 0;
    for (int s = 1; s <= g.rowSize(); ++s) {
        EXPECT_EQ(f.Label6(s).Caption(), g.tileText(s)) << s;
        if (!g.tileShown(s) || g.flyingTile() == s) continue;
        // The tiles still to shoot stand in a row on the tray.
        EXPECT_GE(f.Label6(s).Left(), f.Label7.Left());
        EXPECT_LE(f.Label6(s).Left() + f.Label6(s).Width(), f.Label7.Left() + f.Label7.Width() + 1);
        if (before > 0) EXPECT_GT(f.Label6(s).Left(), f.Label6(before).Left() + f.Label6(before).Width());
        before = s;
    }
}

// Runs the flight to its end (bounded); the ticks it took.
int Fly(FallingLettersForm& f)
{
    int ticks = 0;
    while (f.Timer4.Enabled() && ticks < 200) {
        f.Timer4_Timer();
        ++ticks;
    }
    EXPECT_FALSE(f.Timer4.Enabled());
    return ticks;
}

// Ticks the fall until the word ends or the game is over (bounded).
void FallToEnd(FallingLettersForm& f)
{
    for (int t = 0; t < 3000 && f.Timer1.Enabled(); ++t) f.Timer1_Timer();
    EXPECT_FALSE(f.Timer1.Enabled());
}

int VisibleCells(FallingLettersForm& f)
{
    int n = 0;
    for (int i = 0; i < kStackCells; ++i) n += f.Label4(i).Visible();
    return n;
}

class FallingLettersWindow : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    frmTetris* start(const QString& path)
    {
        page = open(path);
        if (!page) return nullptr;
        const int tile = page->tileIndex(QStringLiteral("_tet_"));
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        pump();
        return window();
    }
    static frmTetris* window() { return Host().find<frmTetris>(); }
    int boxesWith(const QString& prompt) const
    {
        int n = 0;
        for (const MessageRequest& r : messages->shown) n += r.prompt == prompt;
        return n;
    }
};

} // namespace

TEST_F(FallingLettersWindow, FoodPlaysFromItsPageToTheFaceAndGameOver)
{
    SetRandomSeed(12);
    frmTetris* f = start(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Invaders II - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Return"));
    EXPECT_TRUE(f->Timer1.Enabled());
    const FallingLettersGame& g = f->game();
    EXPECT_TRUE(f->Label1.Visible());
    EXPECT_EQ(f->Label1.Caption(), ExercisePairs::Current().at(g.current()).left);
    EXPECT_EQ(g.answer(), TrimBlanks(ExercisePairs::Current().at(g.current()).right));
    EXPECT_FALSE(f->Image1.Visible());
    ExpectWord(*f);
    for (int s = 1; s <= kColumns; ++s) EXPECT_EQ(f->Label6(s).Visible(), s <= g.rowSize()) << s;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f->Shape3(i).FillColor(), Bgr(games::Lamps::kOff));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("0"));

    // The row falls; a right tile flies up to its block, which vanishes; 10 points.
    f->Timer1_Timer();
    ExpectWord(*f);
    const int slot = RightSlot(g);
    ASSERT_GT(slot, 0);
    ClickThrough(*f, f->Label6(slot));
    EXPECT_TRUE(f->Timer4.Enabled());
    EXPECT_EQ(f->Label2.ForeColor(), Bgr(kGreen));
    // No other tile counts while one flies.
    ClickThrough(*f, f->Label6(WrongSlot(g) ? WrongSlot(g) : slot));
    EXPECT_EQ(g.lamps().lit(), -1);
    f->Timer1_Timer();   // the row keeps falling during the flight
    EXPECT_GT(Fly(*f), 1);
    EXPECT_FALSE(f->Label6(slot).Visible());
    EXPECT_FALSE(f->Label3(slot - 1).Visible());
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("10"));
    EXPECT_EQ(f->Label2.Caption(), g.shown());
    EXPECT_NE(g.shown().at(0), QChar(kMaskCharacter));

    // The rest of the word: the lamps turn green and the next word follows.
    while (f->Timer1.Enabled()) {
        ClickThrough(*f, f->Label6(RightSlot(g)));
        Fly(*f);
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f->Shape3(i).FillColor(), Bgr(kGreen));
    EXPECT_TRUE(f->Timer5.Enabled());
    EXPECT_EQ(g.fallStep(), 23);
    const unsigned colour = g.colour();
    f->Timer5_Timer();
    EXPECT_FALSE(f->Timer5.Enabled());
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_NE(g.colour(), colour);
    EXPECT_EQ(f->Label2.ForeColor(), Bgr(kWhite));
    EXPECT_EQ(f->Label1.Caption(), ExercisePairs::Current().at(g.current()).left);
    ExpectWord(*f);

    // Four wrong clicks light four lamps; the fifth gives the word up.
    for (int k = 0; k < 5; ++k) ClickThrough(*f, f->Label6(WrongSlot(g)));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f->Shape3(i).FillColor(), Bgr(kRed));
    EXPECT_EQ(f->Timer1.Interval(), 20);
    EXPECT_EQ(f->Label2.Caption(), g.answer());
    for (int s = 1; s <= kColumns; ++s) EXPECT_FALSE(f->Label6(s).Visible());
    FallToEnd(*f);
    EXPECT_EQ(f->Timer1.Interval(), 100);
    EXPECT_TRUE(f->Timer5.Enabled());
    EXPECT_EQ(f->Label2.ForeColor(), Bgr(kRed));
    EXPECT_EQ(VisibleCells(*f), static_cast<int>(g.stack().size()));
    for (const StackCell& c : g.stack()) EXPECT_DOUBLE_EQ(c.top, kEmptyColumn);

    // Words left to land stack up until a row comes to rest in the top row.
    int words = 0;
    while (!f->Timer6.Enabled() && words < 200) {
        const unsigned last = g.colour();
        f->Timer5_Timer();
        EXPECT_NE(g.colour(), last);
        FallToEnd(*f);
        ++words;
        EXPECT_EQ(VisibleCells(*f), static_cast<int>(g.stack().size()));
    }
    ASSERT_TRUE(f->Timer6.Enabled());
    EXPECT_EQ(g.phase(), Phase::Over);
    EXPECT_FALSE(f->Timer5.Enabled());
    EXPECT_EQ(f->Label2.ForeColor(), Bgr(kRed));
    for (int t = 0; t < kFillCells; ++t) f->Timer6_Timer();
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 0);
    for (int n = 1; n <= kFillCells; ++n) {
        const FillCell c = FillCellAt(n);
        ASSERT_TRUE(f->Label4(n).Visible()) << n;
        EXPECT_NEAR(f->Label4(n).Top(), c.top, 1) << n;
        EXPECT_EQ(f->Label4(n).BackColor(), Bgr(c.face ? 16761024 : 5000268)) << n;
    }
    EXPECT_EQ(f->Shape4.FillColor(), Bgr(5000268));
    f->Timer6_Timer();
    EXPECT_FALSE(f->Timer6.Enabled());
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(page->Visible());
}

// A Polish lesson drops every one of its letters in the Polish edition and in the
// English one: the word line all masks, a tile for each letter, and the word shot whole.
TEST_F(FallingLettersWindow, APolishLessonDropsEveryLetterInEveryEdition)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        state().FontCharset = e.fontCharset;
        SetRandomSeed(12);
        frmTetris* f = start(write(QStringLiteral("Polski.PVL"), gamestest::PolishLesson(e.language)));
        ASSERT_NE(f, nullptr);
        const FallingLettersGame& g = f->game();
        const QString word = g.answer();
        EXPECT_TRUE(word == QStringLiteral(u"łódź") || word == QStringLiteral(u"żółw"));
        EXPECT_EQ(f->Label2.Caption(), QString(4, QChar(kMaskCharacter)));
        EXPECT_EQ(g.rowSize(), 4);
        f->Timer1_Timer();
        for (int n = 0; n < 4; ++n) {
            const int slot = RightSlot(g);
            ASSERT_GT(slot, 0) << "no tile for letter " << n;
            ClickThrough(*f, f->Label6(slot));
            Fly(*f);
        }
        EXPECT_EQ(f->Label2.Caption(), word);
        Host().resetForTests();
    }
}

TEST_F(FallingLettersWindow, PicturePromptsLightBandsAcrossTheWellAndGridPromptsAreText)
{
    SetRandomSeed(7);
    frmTetris* f = start(copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics")));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Label1.Visible());
    EXPECT_TRUE(f->Image1.Visible());
    EXPECT_TRUE(f->Label8.Visible());
    EXPECT_TRUE(f->Image1.hasPicture());
    EXPECT_EQ(f->Image1.Picture(), ExercisePairs::Current().at(f->game().current()).picture);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f->Shape3(i).Shape(), VbShape::Rectangle);
        EXPECT_NEAR(f->Shape3(i).Left(), 3180, 1);
        EXPECT_NEAR(f->Shape3(i).Width(), 5415, 1);
        EXPECT_NEAR(f->Shape3(i).Top(), 2760 + i * 819, 1);
    }
    ExpectWord(*f);
    ClickThrough(*f, f->Label6(WrongSlot(f->game())));
    EXPECT_EQ(f->Shape3(0).FillColor(), Bgr(kRed));
    EXPECT_EQ(f->Shape3(1).FillColor(), Bgr(games::Lamps::kOff));
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_FALSE(Host().find(QStringLiteral("frmPicFront"))->isHidden());
    Host().resetForTests();

    SetRandomSeed(10);
    f = start(copyExample(QStringLiteral("Verbs.PGR")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Label1.Visible());
    EXPECT_EQ(f->Label1.Caption(), ExercisePairs::Current().at(f->game().current()).left);
    EXPECT_NEAR(f->Label1.Width(), f->l1cover.Width(), 1);
    ExpectWord(*f);
    // A word solved brings the next in a new colour.
    while (f->Timer1.Enabled()) {
        ClickThrough(*f, f->Label6(RightSlot(f->game())));
        Fly(*f);
    }
    const unsigned colour = f->game().colour();
    f->Timer5_Timer();
    EXPECT_NE(f->game().colour(), colour);
    ExpectWord(*f);
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_FALSE(Host().find(QStringLiteral("frmVGFront"))->isHidden());
}

TEST_F(FallingLettersWindow, NumbersWaitsForTheSoundBeforeTheRowFallsAndTheTilesShow)
{
    SetRandomSeed(8);
    frmTetris* f = start(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Label1.Visible());
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    ASSERT_FALSE(media->played.empty());
    EXPECT_EQ(media->played.back(), ExercisePairs::Current().at(f->game().current()).sound);
    EXPECT_TRUE(f->listening().listening());
    for (int s = 1; s <= kColumns; ++s) EXPECT_FALSE(f->Label6(s).Visible());
    const double top = f->Label3(0).Top();
    f->Timer1_Timer();
    EXPECT_DOUBLE_EQ(f->Label3(0).Top(), top);
    f->Label6_MouseDown(RightSlot(f->game()), vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(f->Timer4.Enabled());

    media->finish();
    EXPECT_FALSE(f->listening().listening());
    for (int s = 1; s <= kColumns; ++s) EXPECT_EQ(f->Label6(s).Visible(), s <= f->game().rowSize()) << s;
    ExpectWord(*f);
    f->Timer1_Timer();
    EXPECT_GT(f->Label3(0).Top(), top);

    // The next word plays its own sound and waits again.
    for (int k = 0; k < 5; ++k) ClickThrough(*f, f->Label6(WrongSlot(f->game())));
    FallToEnd(*f);
    const size_t sounds = media->played.size();
    f->Timer5_Timer();
    EXPECT_EQ(media->played.size(), sounds + 1);
    EXPECT_TRUE(f->listening().listening());
    for (int s = 1; s <= kColumns; ++s) EXPECT_FALSE(f->Label6(s).Visible());
    media->finish();
    EXPECT_TRUE(f->Label6(1).Visible());
}

TEST_F(FallingLettersWindow, TheFullScreenKeepsTheStackAndTheRowAndSetsTheSpeedBack)
{
    SetRandomSeed(14);
    frmTetris* f = start(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    const FallingLettersGame& g = f->game();
    while (f->Timer1.Enabled()) {
        ClickThrough(*f, f->Label6(RightSlot(g)));
        Fly(*f);
    }
    EXPECT_EQ(g.fallStep(), 23);
    f->Timer5_Timer();
    FallToEnd(*f);
    f->Timer5_Timer();
    for (int t = 0; t < 20; ++t) f->Timer1_Timer();
    const size_t cells = g.stack().size();
    ASSERT_GT(cells, 0u);
    const QString line = f->Label2.Caption();

    ClickThrough(*f, f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double ls = CurrentLayoutScale();
    EXPECT_GT(ls, 1);
    EXPECT_EQ(g.fallStep(), static_cast<int>(std::lround(20 * ls)));
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_EQ(f->Label2.Caption(), line);
    EXPECT_EQ(g.stack().size(), cells);
    for (size_t i = 0; i < cells; ++i) {
        EXPECT_TRUE(f->Label4(static_cast<int>(i)).Visible());
        EXPECT_NEAR(f->Label4(static_cast<int>(i)).Top(), g.stack()[i].top * ls, 2);
        EXPECT_NEAR(f->Label4(static_cast<int>(i)).Left(), CurrentLayoutOffsetX() + g.stack()[i].left * ls, 2);
    }
    ExpectWord(*f);
    // The tray stays within the window.
    EXPECT_GE(f->Label7.Left(), 0);
    EXPECT_LE(f->Label7.Left() + f->Label7.Width(), f->ScaleWidth());
    f->Timer1_Timer();
    ExpectWord(*f);
    // Back from the full screen during a flight: the tile flies on and scores.
    const long long score = g.score();
    ClickThrough(*f, f->Label6(RightSlot(g)));
    ASSERT_TRUE(f->Timer4.Enabled());
    f->Timer4_Timer();
    ClickThrough(*f, f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_EQ(g.fallStep(), 20);
    EXPECT_TRUE(f->Timer4.Enabled());
    Fly(*f);
    EXPECT_EQ(g.score(), score + 10);
    ExpectWord(*f);
}

TEST_F(FallingLettersWindow, HelpStopsTheGameAndStartsANewOne)
{
    SetRandomSeed(3);
    frmTetris* f = start(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    bool timersDuringBox = true;
    messages->responder = [&](const MessageRequest&) {
        frmTetris* w = window();
        timersDuringBox = w && (w->Timer1.Enabled() || w->Timer4.Enabled());
        return QStringLiteral("Okay");
    };
    ClickThrough(*f, f->HelpPic);
    pump();
    ASSERT_GE(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Stop the blocks falling")));
    EXPECT_EQ(messages->shown[0].title, QStringLiteral("Instructions"));
    EXPECT_EQ(messages->shown[1].title, QStringLiteral("Restarting Game."));
    EXPECT_FALSE(timersDuringBox);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->Timer1.Enabled());
    EXPECT_EQ(window()->Label5.Caption(), QStringLiteral("0"));
}

TEST_F(FallingLettersWindow, ASingleGameAndARefusedExercise)
{
    const QString path = tempPath(QStringLiteral("_tet_Food._VL"));
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("Food.PVL")), path));
    open(path);
    frmTetris* f = window();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Close"));
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
    Host().resetForTests();
    // An answer without a letter: the tile gives the reason.
    QStringList lefts, rights;
    for (int i = 0; i < 6; ++i) {
        lefts << QStringLiteral("word %1").arg(i);
        rights << (i == 4 ? QStringLiteral("?!") : QStringLiteral("palabra"));
    }
    page = open(textMatchFile(QStringLiteral("Marks.PVL"), lefts, rights));
    ASSERT_NE(page, nullptr);
    gamestest::ExpectRefusedTile(*page, QStringLiteral("_tet_"), [] { pump(); });
    EXPECT_EQ(window(), nullptr);
}

// Plays on the test run's sound server: one of the audio entry's suites, which never
// share the server with another.
class FallingLettersWindowRealAudio : public FallingLettersWindow {};

TEST_F(FallingLettersWindowRealAudio, TheRowWaitsForTheEndOfItsSound)
{
    if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    platform::setMediaPlayer(std::make_unique<platform::QtMediaPlayer>());
    SetRandomSeed(17);
    frmTetris* f = start(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->listening().listening());
    EXPECT_FALSE(f->Label6(1).Visible());
    const double top = f->Label3(0).Top();
    f->Timer1_Timer();
    EXPECT_DOUBLE_EQ(f->Label3(0).Top(), top);
    ASSERT_TRUE(qvtest::WaitFor([&] { return !f->listening().listening(); }, 15000)) << "the sound never ended";
    EXPECT_TRUE(f->Label6(1).Visible());
    f->Timer1_Timer();
    EXPECT_GT(f->Label3(0).Top(), top);
}

class PassageFallingLetters : public FallingLettersWindow {
protected:
    frmMagTetris* startBreakfast()
    {
        open(copyExample(QStringLiteral("Breakfast.PTX"), QStringLiteral("Breakfast_sounds")));
        passagePage = Host().find<frmExampPupStart>();
        if (!passagePage) return nullptr;
        const int tile = qv::mixgap::PassageTileIndex(QStringLiteral("_tet_"));
        if (tile < 0 || !passagePage->Image1(tile).Visible()) return nullptr;
        Click(passagePage->Image1(tile));
        pump();
        return Host().find<frmMagTetris>();
    }
    // The phrase in the passage between its two context lines.
    static void ExpectPhraseInContext(frmMagTetris& f)
    {
        const games::PassagePhrase& p = f.phrase();
        EXPECT_LE(p.text.size(), 50);
        EXPECT_FALSE(p.text.isEmpty());
        EXPECT_EQ(f.game().answer(), p.text);
        EXPECT_GE(f.Label9(0).Left(), 600 * CurrentLayoutScale() + CurrentLayoutOffsetX() - 1);
        EXPECT_LE(f.Label9(1).Left() + f.Label9(1).Width(), 11295 * CurrentLayoutScale() + CurrentLayoutOffsetX() + 1);
        EXPECT_NEAR(f.Label9(1).Top(), f.Label2.Top() + f.Label2.Height() + 60 * CurrentLayoutScale(), 1);
        EXPECT_LT(f.Label9(0).Top() + f.Label9(0).Height(), f.Label2.Top() + 1);
        // Tiles in the phrase's own case.
        for (int s = 1; s <= f.game().rowSize(); ++s) {
            const QString t = f.Label6(s).Caption();
            ASSERT_EQ(t.size(), 3);
            EXPECT_TRUE(p.text.contains(t.at(1))) << s;
        }
    }
    frmExampPupStart* passagePage = nullptr;
};

TEST_F(PassageFallingLetters, BreakfastPhrasesBetweenTheirContextLines)
{
    SetRandomSeed(4);
    frmMagTetris* f = startBreakfast();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(state().ExerciseKindCode.toInt(), 1010);
    EXPECT_EQ(f->Caption(), QStringLiteral("Invaders II - Quarvelin Play - Breakfast.PTX"));
    ExpectPhraseInContext(*f);
    ExpectWord(*f);
    // Solved: two points of speed, and a new phrase in a new colour.
    while (f->Timer1.Enabled()) {
        ClickThrough(*f, f->Label6(RightSlot(f->game())));
        Fly(*f);
    }
    EXPECT_EQ(f->game().fallStep(), 22);
    EXPECT_EQ(f->Label2.Caption(), f->game().shown());
    const unsigned colour = f->game().colour();
    f->Timer5_Timer();
    EXPECT_NE(f->game().colour(), colour);
    ExpectPhraseInContext(*f);
    ExpectWord(*f);
    // Left to land, the phrases stack until "Game Over!".
    for (int words = 0; words < 200 && !f->Timer6.Enabled(); ++words) {
        FallToEnd(*f);
        if (f->Timer5.Enabled()) f->Timer5_Timer();
    }
    ASSERT_TRUE(f->Timer6.Enabled());
    for (int t = 0; t <= kFillCells; ++t) f->Timer6_Timer();
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(Host().find<frmMagTetris>(), nullptr);
    EXPECT_TRUE(passagePage->Visible());
}

TEST_F(PassageFallingLetters, ASingleGameFileAndNoTileBelowThirtyWords)
{
    const QString path = tempPath(QStringLiteral("_tet_Breakfast._TX"));
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("Breakfast.PTX")), path));
    open(path);
    frmMagTetris* f = Host().find<frmMagTetris>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Close"));
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(Host().find<frmMagTetris>(), nullptr);
    EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
    Host().resetForTests();
    open(write(QStringLiteral("Short.PTX"), gamestest::TwentyNineWordPassage()));
    passagePage = Host().find<frmExampPupStart>();
    ASSERT_NE(passagePage, nullptr);
    const int tile = qv::mixgap::PassageTileIndex(QStringLiteral("_tet_"));
    EXPECT_FALSE(passagePage->tileVisible(tile));
    EXPECT_EQ(passagePage->Label100(tile).Caption(), QString());
}

// ---- A teacher's texts in every language

class FallingLettersInEveryLanguage : public qvtest::TeacherActivityTest {};

// Invaders II over a teacher's Text, Picture, Sound and Grid Match file in each of the
// six languages: the answer line ends above the row of blocks where a row starts its
// fall, so the blocks hide none of its letters' tails ("bXXXXXXXXXXg", "pXXXXXXXXXXdau"),
// at design size and in full screen.
TEST_F(FallingLettersInEveryLanguage, TheAnswerLineStandsAboveTheRow)
{
    ExpectEveryTeacherWindowWhole<frmTetris>({"pvl3", "pvp3", "pvs3", "pgr3"}, QStringLiteral("_tet_"), [](frmTetris& f, auto&) {
        for (int c = 0; c < 10; ++c)
            if (f.Label3(c).Visible()) EXPECT_LE(f.Label2.Top() + f.Label2.Height(), f.Label3(c).Top() + 1) << c;
    });
}

} // namespace fallingletterswindow
