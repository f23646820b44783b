// Word Snake played as a learner plays it, the timers' handlers called by the test:
// over a Text Match lesson of 20 pairs from its page to "Game Over!" (traces pressed,
// moved and released through the window, a wrong release, a word left to its hints and
// solution, Next), the picture and sound prompts, the full screen mid-trace, help, "+"
// and "-", a single game and a refused exercise; over the Mix and Gap example, phrases
// between their context lines against the clock, to "0:00".
#include "quizzes/QuizTestSupport.h"
#include "../platform/TestAudio.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/services/layout/FormLayout.h"
#include "games/snake/frmMagSnake.h"
#include "games/snake/frmSnake.h"
#include "mixgap/front/PassageFrontRules.h"
#include "mixgap/front/frmExampPupStart.h"
#include "platform/QtMediaPlayer.h"
#include "GamesTestSupport.h"

namespace snakewindow {

using namespace qv;
using namespace qv::snake;
using namespace quiztest;
using gamestest::Bgr;
using gamestest::ClickThrough;

namespace {

const QChar kMask(kMaskCharacter);

const QStringList kLefts = {"the dog", "the cat", "the house", "the car", "the table", "the chair", "the book",
                            "the door", "the window", "the tree", "the flower", "the sun", "the moon", "the sea",
                            "the river", "the street", "the train", "the plane", "the beach", "the cheese"};
const QStringList kRights = {"el perro", "el gato", "la casa", "el coche", "la mesa", "la silla", "el libro",
                             "la puerta", "la ventana", "el arbol", "la flor", "el sol", "la luna", "el mar",
                             "el rio", "la calle", "el tren", "el avion", "la playa", "el queso"};

// The point of the window at the centre of cell c, as Image1 receives it there: the
// surface over the grid is what lies at that point.
QPoint CellPoint(SnakeForm& f, int c)
{
    QWidget* cell = f.Label1(c).widget();
    const QPoint atForm = cell->mapTo(&f, cell->rect().center());
    EXPECT_EQ(f.childAt(atForm), f.Image1.widget()) << "cell " << c;
    return f.Image1.widget()->mapFrom(&f, atForm);
}

// A left-button drag over the cells in turn; released on the last one unless told not to.
void Trace(SnakeForm& f, const std::vector<int>& cells, bool release = true)
{
    QWidget* surface = f.Image1.widget();
    QTest::mousePress(surface, Qt::LeftButton, {}, CellPoint(f, cells.front()));
    for (size_t i = 1; i < cells.size(); ++i) QTest::mouseMove(surface, CellPoint(f, cells[i]));
    if (release) QTest::mouseRelease(surface, Qt::LeftButton, {}, CellPoint(f, cells.back()));
}

// Runs the crawl to its end (bounded); the ticks it took.
int RunCrawl(SnakeForm& f)
{
    int ticks = 0;
    while (f.Timer4.Enabled() && ticks < 400) {
        f.Timer4_Timer();
        ++ticks;
    }
    EXPECT_FALSE(f.Timer4.Enabled());
    EXPECT_EQ(f.Timer4.Interval(), 500);
    return ticks;
}

// The points timer until the solution starts, then the solution to its end (bounded).
void RunOut(SnakeForm& f)
{
    for (int t = 0; t < 60 && f.Timer2.Enabled(); ++t) f.Timer2_Timer();
    EXPECT_TRUE(f.Timer3.Enabled());
    for (int t = 0; t < 40 && f.Timer3.Enabled(); ++t) f.Timer3_Timer();
    EXPECT_FALSE(f.Timer3.Enabled());
}

class SnakeWindow : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    frmSnake* start(const QString& path)
    {
        page = open(path);
        if (!page) return nullptr;
        const int tile = page->tileIndex(QStringLiteral("_sna_"));
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        pump();
        return window();
    }
    static frmSnake* window() { return Host().find<frmSnake>(); }
    QString lesson() { return textMatchFile(QStringLiteral("Spanish.PVL"), kLefts, kRights); }
    int boxesWith(const QString& prompt) const
    {
        int n = 0;
        for (const MessageRequest& r : messages->shown) n += r.prompt == prompt;
        return n;
    }
    // What the learner sees of the word in play matches the game.
    static void ExpectBoard(SnakeForm& f)
    {
        for (int c = 0; c < kCells; ++c) {
            ASSERT_EQ(f.Label1(c).Caption(), f.game().board().cells[static_cast<size_t>(c)]) << c;
            ASSERT_TRUE(f.Label1(c).Visible());
        }
        EXPECT_EQ(f.Label2.Caption(), f.game().shown());
    }
};

} // namespace

TEST_F(SnakeWindow, ATwentyPairLessonPlaysToGameOver)
{
    SetRandomSeed(59);
    frmSnake* f = start(lesson());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Snake - Quarvelin Play - Spanish.PVL"));
    EXPECT_EQ(f->BackColor(), Bgr(0x800080));
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Next"));
    EXPECT_TRUE(f->cmdless.Visible());
    EXPECT_TRUE(f->cmdmore.Visible());
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("1/20"));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("400"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("0"));
    ExpectBoard(*f);
    EXPECT_TRUE(f->Label3.Visible());
    EXPECT_EQ(f->Label3.Caption(), kLefts[f->game().drawn()[static_cast<size_t>(f->game().current())]]);
    EXPECT_FALSE(f->Command3.Visible());
    // The grid's letters are capitals of the answer's letters; the line masks them.
    const QString answer = kRights[f->game().drawn()[static_cast<size_t>(f->game().current())]];
    EXPECT_EQ(f->Label2.Caption(), games::MaskLetters(answer, f->game().letters()));
    const QString spelt = QString(answer).remove(QLatin1Char(' '));
    for (size_t k = 0; k < f->game().path().size(); ++k)
        EXPECT_EQ(f->Label1(f->game().path()[k]).Caption(), QString(BoardCapital(spelt[static_cast<qsizetype>(k)])));

    long long score = 0;
    for (int word = 0; word < 20; ++word) {
        SCOPED_TRACE(word);
        EXPECT_EQ(f->Label8.Caption(), QStringLiteral("%1/20").arg(word + 1));
        EXPECT_EQ(f->Label4.Caption(), QStringLiteral("400"));
        const std::vector<int> path = f->game().path();
        if (word == 1) {
            // Released before the last letter: the line and the cells as they were; the
            // points run on.
            Trace(*f, std::vector<int>(path.begin(), path.end() - 1));
            EXPECT_EQ(f->Label2.Caption(), f->game().board().masked);
            for (int c : path) EXPECT_EQ(f->Label1(c).BackColor(), Bgr(0xFFFFFF));
            f->Timer2_Timer();
            EXPECT_EQ(f->Label4.Caption(), QStringLiteral("390"));
        }
        if (word == 2) {
            // Left alone: the blink, the map, then the solution letter by letter and Next.
            for (int t = 0; t < 10; ++t) f->Timer2_Timer();
            // The head blinks from 300: lit at each multiple of 20.
            EXPECT_EQ(f->Label4.Caption(), QStringLiteral("300"));
            EXPECT_EQ(f->Label1(path[0]).BorderStyle(), 1);
            EXPECT_EQ(f->Label1(path[0]).ForeColor(), Bgr(0x0000FF));
            f->Timer2_Timer();
            EXPECT_EQ(f->Label1(path[0]).BorderStyle(), 0);
            EXPECT_EQ(f->Label1(path[0]).ForeColor(), Bgr(0xFF8080));
            f->Timer2_Timer();
            EXPECT_EQ(f->Label1(path[0]).BorderStyle(), 1);
            for (int t = 0; t < 8; ++t) f->Timer2_Timer();
            EXPECT_EQ(f->Label4.Caption(), QStringLiteral("200"));
            EXPECT_TRUE(f->Shape3.Visible());
            EXPECT_TRUE(f->Image3.Visible());
            for (int c = 0; c < kCells; ++c)
                EXPECT_EQ(f->Shape1(c).Visible(), std::find(path.begin(), path.end(), c) != path.end()) << c;
            // The marker rings the map circle of the snake's first cell.
            EXPECT_DOUBLE_EQ(f->Image3.Left(), f->Shape1(path[0]).Left() - 25);
            EXPECT_DOUBLE_EQ(f->Image3.Top(), f->Shape1(path[0]).Top() - 25);
            // A trace begun when the points run out is wiped by the solution.
            for (int t = 0; t < 20; ++t) f->Timer2_Timer();
            Trace(*f, {path[0]}, false);
            EXPECT_EQ(f->Label1(path[0]).BackColor(), Bgr(0x00FFFF));
            f->Timer2_Timer();
            EXPECT_EQ(f->Label4.Caption(), QStringLiteral("0"));
            f->Timer2_Timer();
            EXPECT_FALSE(f->Timer2.Enabled());
            ASSERT_TRUE(f->Timer3.Enabled());
            QTest::mouseRelease(f->Image1.widget(), Qt::LeftButton, {}, CellPoint(*f, path[0]));
            for (size_t s = 0; s < path.size(); ++s) {
                f->Timer3_Timer();
                EXPECT_FALSE(f->Image1.Enabled());
                EXPECT_EQ(f->Label1(path[s]).BackColor(), Bgr(0x00FF00));
                EXPECT_EQ(f->Label2.Caption().count(kMask), static_cast<int>(path.size() - s - 1));
            }
            EXPECT_FALSE(f->Command3.Visible());
            f->Timer3_Timer();
            EXPECT_FALSE(f->Timer3.Enabled());
            ASSERT_TRUE(f->Command3.Visible());
            // Next stands under the grid, as wide as it.
            EXPECT_DOUBLE_EQ(f->Command3.Left(), f->Image1.Left());
            EXPECT_DOUBLE_EQ(f->Command3.Top(), f->Image1.Top() + f->Image1.Height() + 30);
            EXPECT_EQ(f->Label5.Caption(), QString::number(score));
            ClickThrough(*f, f->Command3);
            EXPECT_FALSE(f->Command3.Visible());
            ASSERT_TRUE(f->Timer1.Enabled());
            f->Timer1_Timer();
            ExpectBoard(*f);
            continue;
        }
        // A trace through the snake's cells fills the gaps in order and the release
        // crawls it out.
        const int points = f->Label4.Caption().toInt();
        Trace(*f, path, false);
        EXPECT_EQ(f->Label2.Caption().count(kMask), 0);
        for (int c : path) EXPECT_EQ(f->Label1(c).BackColor(), Bgr(0x00FFFF));
        QTest::mouseRelease(f->Image1.widget(), Qt::LeftButton, {}, CellPoint(*f, path.back()));
        score += points;
        EXPECT_EQ(f->Label5.Caption(), QString::number(score));
        EXPECT_EQ(f->Label4.Caption(), QStringLiteral("0"));
        EXPECT_EQ(f->Label2.Caption(), f->game().board().answer);
        EXPECT_FALSE(f->Image1.Enabled());
        EXPECT_FALSE(f->Timer2.Enabled());
        ASSERT_TRUE(f->Timer4.Enabled());
        for (size_t k = 0; k < path.size(); ++k) {
            EXPECT_TRUE(f->Shape2(static_cast<int>(k) + 1).Visible());
            EXPECT_DOUBLE_EQ(f->Shape2(static_cast<int>(k) + 1).Left(), f->Label1(path[k]).Left());
        }
        EXPECT_TRUE(f->Image4.Visible());
        EXPECT_DOUBLE_EQ(f->Image4.Left(), f->Label1(path[0]).Left() - 30);
        // The first leg's tick comes after 500 ms, the next after 50.
        f->Timer4_Timer();
        EXPECT_EQ(f->Timer4.Interval(), 50);
        EXPECT_GT(RunCrawl(*f), 2);
        for (int k = 1; k <= 30; ++k) EXPECT_FALSE(f->Shape2(k).Visible());
        EXPECT_FALSE(f->Image4.Visible());
        ASSERT_TRUE(f->Timer1.Enabled());
        f->Timer1_Timer();
        if (word < 19) {
            ExpectBoard(*f);
            EXPECT_FALSE(f->Timer1.Enabled());
            EXPECT_TRUE(f->Timer2.Enabled());
            EXPECT_TRUE(f->Image1.Enabled());
        }
    }
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_EQ(f->Label5.Caption(), QString::number(score));
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(SnakeWindow, PictureAndSoundPromptsAndTheFullScreenKeepsTheWord)
{
    SetRandomSeed(7);
    frmSnake* f = start(copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics")));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Label3.Visible());
    EXPECT_TRUE(f->Image2.Visible());
    EXPECT_EQ(f->Image2.Picture(), f->game().question());
    EXPECT_TRUE(f->Image2.hasPicture());
    EXPECT_DOUBLE_EQ(f->Label2.Top(), f->Image2.Top() + f->Image2.Height() + 60);
    EXPECT_LT(f->Label2.Top() + f->Label2.Height(), f->Image1.Top());
    // Full screen mid-trace: the word, the points and the score stay; the trace goes on
    // over the cells at their new places.
    const std::vector<int> path = f->game().path();
    f->Timer2_Timer();
    Trace(*f, {path[0]}, false);
    const QString line = f->Label2.Caption();
    ClickThrough(*f, f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_GT(f->Label1(0).Width(), 435);
    EXPECT_DOUBLE_EQ(f->GridLeft(), f->Label1(0).Left());
    EXPECT_DOUBLE_EQ(f->GridTop(), f->Label1(0).Top());
    EXPECT_EQ(f->Label2.Caption(), line);
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("390"));
    EXPECT_TRUE(f->Timer2.Enabled());
    // (The click on the picture let the test's button go: it is held down again, which
    // starts no second trace.)
    QTest::mousePress(f->Image1.widget(), Qt::LeftButton, {}, CellPoint(*f, path[0]));
    EXPECT_EQ(f->game().traced().size(), 1u);
    for (size_t k = 1; k < path.size(); ++k) QTest::mouseMove(f->Image1.widget(), CellPoint(*f, path[k]));
    QTest::mouseRelease(f->Image1.widget(), Qt::LeftButton, {}, CellPoint(*f, path.back()));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("390"));
    ASSERT_TRUE(f->Timer4.Enabled());
    // Back from the full screen during the crawl: it goes on where it was.
    f->Timer4_Timer();
    ClickThrough(*f, f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_TRUE(f->Timer4.Enabled());
    EXPECT_DOUBLE_EQ(f->Shape2(1).Left(), f->Label1(f->game().path()[0]).Left());
    RunCrawl(*f);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("390"));
    ClickThrough(*f, f->Command1);
    pump();
    Host().resetForTests();

    // Grid Match: the prompt is the pair's column and row heads.
    SetRandomSeed(10);
    f = start(copyExample(QStringLiteral("Verbs.PGR")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Snake - Quarvelin Play - Verbs.PGR"));
    EXPECT_TRUE(f->Label3.Visible());
    EXPECT_EQ(f->Label3.Caption(), f->game().question());
    EXPECT_EQ(f->Label3.Caption(), ExercisePairs::Current().at(f->game().drawn()[static_cast<size_t>(f->game().current())]).left);
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(Host().find(QStringLiteral("frmVGFront"))->isHidden(), false);
    Host().resetForTests();

    // Sound Match: the player shows and plays the word's sound.
    SetRandomSeed(8);
    f = start(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Label3.Visible());
    EXPECT_FALSE(f->Image2.Visible());
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_EQ(f->MediaPlayer1.FileName(), f->game().question());
    EXPECT_TRUE(f->game().question().endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive));
}

TEST_F(SnakeWindow, HelpRestartsTheGameAndTheCountButtonsStepByEight)
{
    SetRandomSeed(3);
    frmSnake* f = start(lesson());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().GameItemCount, 20);
    f->Timer2_Timer();
    bool timersDuringBox = true;
    messages->responder = [&](const MessageRequest&) {
        timersDuringBox = f->Timer2.Enabled() || f->Timer1.Enabled();
        return QStringLiteral("Okay");
    };
    ClickThrough(*f, f->HelpPic);
    pump();
    ASSERT_GE(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Can you find the missing text hiding in snake-form")));
    EXPECT_EQ(messages->shown[0].title, QStringLiteral("Instructions"));
    EXPECT_EQ(messages->shown[1].title, QStringLiteral("Restarting Game."));
    EXPECT_FALSE(timersDuringBox);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->Label4.Caption(), QStringLiteral("400"));
    // "-" 16, "-" nothing, "+" 20, "+" nothing.
    ClickThrough(*window(), window()->cmdless);
    pump();
    EXPECT_EQ(state().GameItemCount, 16);
    EXPECT_EQ(window()->Label8.Caption(), QStringLiteral("1/16"));
    ClickThrough(*window(), window()->cmdless);
    pump();
    EXPECT_EQ(state().GameItemCount, 16);
    ClickThrough(*window(), window()->cmdmore);
    pump();
    EXPECT_EQ(state().GameItemCount, 20);
    EXPECT_EQ(window()->Label8.Caption(), QStringLiteral("1/20"));
    ClickThrough(*window(), window()->cmdmore);
    pump();
    EXPECT_EQ(state().GameItemCount, 20);
}

TEST_F(SnakeWindow, SmallLessonsSingleGamesAndRefusals)
{
    // Twelve pairs: no "+" and "-".
    SetRandomSeed(4);
    frmSnake* f = start(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->cmdless.Visible());
    EXPECT_FALSE(f->cmdmore.Visible());
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("1/12"));
    ClickThrough(*f, f->Command1);
    pump();
    Host().resetForTests();
    // A single game opens the game; Close closes the page too.
    const QString path = tempPath(QStringLiteral("_sna_Food._VL"));
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("Food.PVL")), path));
    open(path);
    f = window();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Close"));
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
    Host().resetForTests();
    // An answer without a letter: the tile gives the reason.
    QStringList rights = kRights;
    rights[5] = QStringLiteral("?!");
    page = open(textMatchFile(QStringLiteral("Marks.PVL"), kLefts, rights));
    ASSERT_NE(page, nullptr);
    gamestest::ExpectRefusedTile(*page, QStringLiteral("_sna_"), [] { pump(); });
    EXPECT_EQ(window(), nullptr);
}

TEST_F(SnakeWindow, TheHitTestTakesTheEdgesAndAMinimisedWindowWaits)
{
    SetRandomSeed(6);
    frmSnake* f = start(lesson());
    ASSERT_NE(f, nullptr);
    const VbLabel& c = f->Label1(11);
    EXPECT_EQ(f->CellAt(c.Left(), c.Top()), 11);
    EXPECT_EQ(f->CellAt(c.Left() + c.Width(), c.Top() + c.Height()), 11);
    EXPECT_EQ(f->CellAt(c.Left() + c.Width() + 15, c.Top()), -1);   // the gap between cells
    EXPECT_EQ(f->CellAt(f->GridLeft() - 1, f->GridTop()), -1);
    // Minimised, the points, the solution and the crawl wait; restored, they go on.
    f->setWindowState(vbMinimized);
    f->Timer2_Timer();
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("400"));
    f->setWindowState(vbNormal);
    f->Timer2_Timer();
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("390"));
    Trace(*f, f->game().path());
    ASSERT_TRUE(f->Timer4.Enabled());
    const double left = f->Shape2(1).Left(), top = f->Shape2(1).Top();
    f->setWindowState(vbMinimized);
    for (int t = 0; t < 5; ++t) f->Timer4_Timer();
    EXPECT_DOUBLE_EQ(f->Shape2(1).Left(), left);
    EXPECT_DOUBLE_EQ(f->Shape2(1).Top(), top);
    EXPECT_EQ(f->Timer4.Interval(), 500);
    f->setWindowState(vbNormal);
    EXPECT_GT(RunCrawl(*f), 0);
    f->setWindowState(vbMinimized);
    f->Timer1_Timer();
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("1/20"));
    f->setWindowState(vbNormal);
    f->Timer1_Timer();
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("2/20"));
}

TEST_F(SnakeWindow, ASoundThatCannotBePlayedIsSilence)
{
    // The Sound Match example without its sound folder.
    SetRandomSeed(9);
    frmSnake* f = start(copyExample(QStringLiteral("Numbers.PVS")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_FALSE(QFile::exists(f->game().question()));
    const size_t boxes = messages->shown.size();
    Trace(*f, f->game().path());
    RunCrawl(*f);
    f->Timer1_Timer();
    EXPECT_EQ(messages->shown.size(), boxes);
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("2/%1").arg(f->game().wordsPerGame()));
}

// A Polish lesson lays the same board in the Polish edition and in the English one:
// every letter of the answer hidden, its capital on the snake, the trace spelling it.
TEST_F(SnakeWindow, CentralEuropeanCapitalsOnTheBoardInEveryEdition)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        state().FontCharset = e.fontCharset;
        SetRandomSeed(5);
        frmSnake* f = start(write(QStringLiteral("Polski.PVL"), gamestest::PolishLesson(e.language)));
        ASSERT_NE(f, nullptr);
        const QString answer = f->game().board().answer;
        EXPECT_EQ(f->Label2.Caption(), QString(4, kMask));
        QString onBoard;
        for (int c : f->game().path()) onBoard += f->Label1(c).Caption();
        EXPECT_EQ(onBoard, answer == QStringLiteral(u"żółw") ? QStringLiteral(u"ŻÓŁW") : QStringLiteral(u"ŁÓDŹ"));
        Trace(*f, f->game().path());
        EXPECT_EQ(f->Label2.Caption(), answer);
        EXPECT_TRUE(f->Timer4.Enabled());
        Host().resetForTests();
    }
}

// Plays on the test run's sound server: one of the audio entry's suites, which never
// share the server with another.
class SnakeWindowRealAudio : public SnakeWindow {};

TEST_F(SnakeWindowRealAudio, TheSoundOfEachWordPlaysOnTheSoundServer)
{
    if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    auto real = std::make_unique<platform::QtMediaPlayer>();
    platform::QtMediaPlayer* player = real.get();
    platform::setMediaPlayer(std::move(real));
    SetRandomSeed(17);
    frmSnake* f = start(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->game().question());
    Trace(*f, f->game().path());
    RunCrawl(*f);
    f->Timer1_Timer();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->game().question());
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_FALSE(player->isPlaying());
}

class PassageSnake : public SnakeWindow {
protected:
    frmMagSnake* startBreakfast()
    {
        open(copyExample(QStringLiteral("Breakfast.PTX"), QStringLiteral("Breakfast_sounds")));
        passagePage = Host().find<frmExampPupStart>();
        if (!passagePage) return nullptr;
        const int tile = qv::mixgap::PassageTileIndex(QStringLiteral("_sna_"));
        if (tile < 0 || !passagePage->Image1(tile).Visible()) return nullptr;
        Click(passagePage->Image1(tile));
        pump();
        return Host().find<frmMagSnake>();
    }
    // The phrase in the passage: its words in order between the two context lines.
    static void ExpectPhraseInContext(frmMagSnake& f)
    {
        const games::PassagePhrase& p = f.phrase();
        EXPECT_LE(p.text.size(), 50);
        EXPECT_FALSE(p.text.isEmpty());
        EXPECT_EQ(f.game().board().answer, p.text);
        EXPECT_TRUE(p.before.isEmpty() || p.start > 1);
        // The context lines stay within the window's margins.
        EXPECT_GE(f.Label9(0).Left(), 600 * CurrentLayoutScale() + CurrentLayoutOffsetX() - 1);
        EXPECT_LE(f.Label9(1).Left() + f.Label9(1).Width(), 11295 * CurrentLayoutScale() + CurrentLayoutOffsetX() + 1);
        EXPECT_DOUBLE_EQ(f.Label9(1).Top(), f.Label2.Top() + f.Label2.Height() + 60);
        EXPECT_LT(f.Label9(1).Top() + f.Label9(1).Height(), f.Image1.Top());
    }
    frmExampPupStart* passagePage = nullptr;
};

TEST_F(PassageSnake, BreakfastPhrasesAgainstTheClockToZero)
{
    SetRandomSeed(45);
    frmMagSnake* f = startBreakfast();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(passagePage->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Snake - Quarvelin Play - Breakfast.PTX"));
    EXPECT_EQ(state().ExerciseKindCode, 0);
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("3:00"));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("400"));
    EXPECT_EQ(f->BackColor(), Bgr(0x188562));
    ExpectPhraseInContext(*f);
    ExpectBoard(*f);
    // The letters keep their own case on the board.
    const QString phrase = f->phrase().text;
    const std::vector<int>& hidden = f->game().board().hiddenPlaces;
    ASSERT_EQ(hidden.size(), f->game().path().size());
    EXPECT_LE(hidden.size(), 15u);
    for (size_t k = 0; k < hidden.size(); ++k)
        EXPECT_EQ(f->Label1(f->game().path()[k]).Caption(), QString(phrase[hidden[k]]));
    EXPECT_EQ(f->Label1(0).ForeColor(), Bgr(0x404040));

    // A traced phrase: the clock stands still while it crawls.
    f->Timer2_Timer();
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral(" 2:59"));
    f->Timer2_Timer();
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("2:58"));
    Trace(*f, f->game().path());
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("380"));
    EXPECT_EQ(f->Label2.Caption(), phrase);
    RunCrawl(*f);
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("2:58"));
    ASSERT_TRUE(f->Timer1.Enabled());
    f->Timer1_Timer();
    ExpectPhraseInContext(*f);
    ExpectBoard(*f);
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("400"));

    // Phrases left to their solution: the clock stands still during the solution and
    // until Next; at "0:00" the solution shows and the game is over.
    int seconds = 2;
    for (int phrase = 0; phrase < 10; ++phrase) {
        while (f->Timer2.Enabled() && seconds < 400) {
            const QString before = f->Label6.Caption();
            f->Timer2_Timer();
            if (f->Label6.Caption() != before) ++seconds;
        }
        const QString clock = f->Label6.Caption();
        for (int t = 0; t < 40 && f->Timer3.Enabled(); ++t) f->Timer3_Timer();
        EXPECT_EQ(f->Label6.Caption(), clock);
        if (clock == QStringLiteral("0:00")) break;
        ASSERT_TRUE(f->Command3.Visible());
        ClickThrough(*f, f->Command3);
        ASSERT_TRUE(f->Timer1.Enabled());
        f->Timer1_Timer();
        ExpectPhraseInContext(*f);
    }
    EXPECT_EQ(seconds, 180);
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("0:00"));
    EXPECT_FALSE(f->Command3.Visible());
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
    EXPECT_EQ(messages->last().title, state().ProductName);
    EXPECT_FALSE(f->Image1.Enabled());
    for (VbTimer* t : {&f->Timer1, &f->Timer2, &f->Timer3, &f->Timer4}) EXPECT_FALSE(t->Enabled());
    // Return shows the Mix and Gap page.
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(Host().find<frmMagSnake>(), nullptr);
    EXPECT_TRUE(passagePage->Visible());
}

TEST_F(PassageSnake, HelpStartsANewGameWithAFullClock)
{
    SetRandomSeed(46);
    frmMagSnake* f = startBreakfast();
    ASSERT_NE(f, nullptr);
    for (int t = 0; t < 5; ++t) f->Timer2_Timer();
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("2:55"));
    ClickThrough(*f, f->HelpPic);
    pump();
    frmMagSnake* fresh = Host().find<frmMagSnake>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible());
    EXPECT_EQ(fresh->Label6.Caption(), QStringLiteral("3:00"));
    EXPECT_EQ(fresh->Label5.Caption(), QStringLiteral("0"));
    ExpectPhraseInContext(*fresh);
}

TEST_F(PassageSnake, ASingleGameFileAndNoTileBelowThirtyWords)
{
    const QString path = tempPath(QStringLiteral("_sna_Breakfast._TX"));
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("Breakfast.PTX")), path));
    open(path);
    frmMagSnake* f = Host().find<frmMagSnake>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Close"));
    ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(Host().find<frmMagSnake>(), nullptr);
    EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
    Host().resetForTests();
    // 29 words: the tile hides without a reason.
    open(write(QStringLiteral("Short.PTX"), gamestest::TwentyNineWordPassage()));
    passagePage = Host().find<frmExampPupStart>();
    ASSERT_NE(passagePage, nullptr);
    const int tile = qv::mixgap::PassageTileIndex(QStringLiteral("_sna_"));
    EXPECT_FALSE(passagePage->tileVisible(tile));
    EXPECT_EQ(passagePage->Label100(tile).Caption(), QString());
}

TEST_F(PassageSnake, APassageWithoutALetterEndsTheGame)
{
    QFile example(Example(QStringLiteral("Breakfast.PTX")));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = example.readAll().split('\n');
    for (int l = 1; l <= 45; ++l) lines[l] = "?!\r";
    open(write(QStringLiteral("Marks.PTX"), lines.join('\n')));
    passagePage = Host().find<frmExampPupStart>();
    ASSERT_NE(passagePage, nullptr);
    const int tile = qv::mixgap::PassageTileIndex(QStringLiteral("_sna_"));
    ASSERT_TRUE(passagePage->Image1(tile).Visible());
    Click(passagePage->Image1(tile));
    pump();
    frmMagSnake* f = Host().find<frmMagSnake>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Image1.Enabled());
    ASSERT_TRUE(f->Timer1.Enabled());
    f->Timer1_Timer();
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
    EXPECT_FALSE(f->Timer1.Enabled());
}

} // namespace snakewindow
