// A Mix and Gap passage without a letter (only punctuation: a teacher's odd file or a
// damaged one) and one whose words are all empty, opened from the command line as a
// learner opens them; every tile the page offers is clicked and what follows is looked
// at. Each activity either refuses (the page stays and the tile gives its reason), or
// opens and, with its timers run a bounded number of times, ends its game or waits for
// the learner; Return always brings the page back. Digits are letters for the word
// arcade games, so a passage of numbers plays; a passage of fewer than two words closes
// the page as it opens.
#include "quizzes/QuizTestSupport.h"
#include "core/forms/Guard.h"
#include "core/runtime/Random.h"
#include "core/services/texts/TextTables.h"
#include "games/fallingletters/frmMagTetris.h"
#include "games/snake/frmMagSnake.h"
#include "mixgap/front/PassageFrontRules.h"
#include "mixgap/front/frmExampPupStart.h"

namespace test_letterless_passage {

using namespace qv;

constexpr int kWords = 45;

// Punctuation only: 45 different marks of one to three characters.
QStringList Marks()
{
    const QString p = QStringLiteral("?!.,;:-()");
    QStringList words;
    for (int i = 0; i < kWords; ++i)
        words << QString(p[i % 9]) + QString(p[(i / 9) % 9]) + (i % 2 ? QString() : QStringLiteral("!"));
    return words;
}
QStringList Blanks() { return QStringList(kWords, QString()); }
QStringList Numbers()
{
    QStringList words;
    for (int i = 0; i < kWords; ++i) words << QString::number(1900 + i) + (i % 4 == 3 ? QStringLiteral(".") : QString());
    return words;
}

// A Mix and Gap text file of the words, without gaps or Find it! pairs.
QByteArray PassageFile(const QStringList& words)
{
    QByteArray b = QByteArray::number(words.size()) + "\r\n";
    for (const QString& w : words) b += w.toLatin1() + "\r\n";
    b += "Put the pieces together.\r\nPut the words in order.\r\n\r\n0\r\n";
    return b;
}

enum class Seen {
    Refused,    // the page stays; the tile turns into its reason
    GameOver,   // the game opens and its timers bring "Game Over!"
    Waits,      // the activity opens and waits for the learner (nothing runs on and on)
};

struct Case {
    const char* passage;
    const char* code;
    Seen seen;
    int reason = 0;   // interface text over a refused tile
};

// Every tile the page offers over each passage.
const Case kCases[] = {
    {"marks", "_3x3_", Seen::Waits},         {"blanks", "_3x3_", Seen::Waits},
    {"marks", "_4x4_", Seen::Waits},         {"blanks", "_4x4_", Seen::Waits},
    {"marks", "_5x5_", Seen::Waits},         {"blanks", "_5x5_", Seen::Waits},
    {"marks", "_in3_", Seen::Waits},         {"blanks", "_in3_", Seen::Refused, 347},
    {"marks", "_msi_", Seen::Waits},         {"blanks", "_msi_", Seen::Waits},
    {"marks", "_tmx_", Seen::Waits},         {"blanks", "_tmx_", Seen::Waits},
    {"marks", "_nl1_", Seen::Waits},         {"blanks", "_nl1_", Seen::Waits},
    {"marks", "_nl2_", Seen::Waits},         {"blanks", "_nl2_", Seen::Waits},
    {"marks", "_tow_", Seen::Waits},         {"blanks", "_tow_", Seen::Refused, 347},
    {"marks", "_spa_", Seen::Waits},         {"blanks", "_spa_", Seen::Waits},
    {"marks", "_nwd_", Seen::Refused, 348},  {"blanks", "_nwd_", Seen::Refused, 348},
    {"marks", "_wgu_", Seen::Waits},         {"blanks", "_wgu_", Seen::Waits},
    {"marks", "_ana_", Seen::Waits},         {"blanks", "_ana_", Seen::Waits},
    {"marks", "_clf_", Seen::Waits},         {"blanks", "_clf_", Seen::Waits},
    {"marks", "_tet_", Seen::Refused, 348},  {"blanks", "_tet_", Seen::Refused, 348},
    {"marks", "_sna_", Seen::GameOver},      {"blanks", "_sna_", Seen::GameOver},
};

constexpr int kRounds = 3000;   // timer rounds a game gets to end in
constexpr int kWaitRounds = 20; // timer rounds an activity that waits is given

class LetterlessPassage : public quiztest::QuizTest {
protected:
    // The passage's file; with a game's code in front, a single-game file.
    QString file(const QString& passage, const QString& code = QString())
    {
        const QStringList words = passage == u"marks" ? Marks() : passage == u"blanks" ? Blanks() : Numbers();
        const QString extension = code.isEmpty() ? QStringLiteral(".PTX") : QStringLiteral("._TX");
        return write(code + passage + extension, PassageFile(words));
    }
    frmExampPupStart* openPage(const QString& passage)
    {
        open(file(passage));
        return Host().find<frmExampPupStart>();
    }
    int boxesWith(const QString& prompt) const
    {
        int n = 0;
        for (const MessageRequest& r : messages->shown) n += r.prompt == prompt;
        return n;
    }
    // Runs, round by round, every timer of the window that would tick (its position
    // timer aside) until `done` holds, the window has gone or no timer ticks; the rounds run.
    static int RunTimers(const QString& window, int rounds, const std::function<bool()>& done)
    {
        int round = 0;
        for (; round < rounds && !done(); ++round) {
            auto* f = dynamic_cast<ScalableForm*>(Host().find(window));
            if (!f) break;
            bool ticked = false;
            for (VbTimer* t : f->timers()) {
                if (t == &f->PositionTimer || !t->isTicking() || Host().find(window) != f) continue;
                Guarded(nullptr, [t] { t->fireNow(); });
                ticked = true;
            }
            if (!ticked) break;
        }
        return round;
    }
    static bool AnyTimerTicks(const QString& window)
    {
        auto* f = dynamic_cast<ScalableForm*>(Host().find(window));
        if (!f) return false;
        for (VbTimer* t : f->timers())
            if (t != &f->PositionTimer && t->isTicking()) return true;
        return false;
    }
};

TEST_F(LetterlessPassage, EveryTileRefusesEndsOrWaits)
{
    for (const char* passage : {"marks", "blanks"}) {
        // The tiles of the passage that the table does not name are not offered.
        frmExampPupStart* page = openPage(QString::fromLatin1(passage));
        ASSERT_NE(page, nullptr) << passage;
        for (int t = 0; t < frmExampPupStart::tileCount(); ++t) {
            const QString code = mixgap::PassageTiles()[static_cast<size_t>(t)].code;
            const bool listed = std::any_of(std::begin(kCases), std::end(kCases), [&](const Case& c) {
                return QLatin1String(c.passage) == QLatin1String(passage) && code == QLatin1String(c.code);
            });
            EXPECT_EQ(page->tileVisible(t), listed) << passage << ' ' << code.toStdString();
        }
        Host().resetForTests();
    }
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.passage) + ' ' + c.code);
        messages->shown.clear();
        frmExampPupStart* page = openPage(QString::fromLatin1(c.passage));
        ASSERT_NE(page, nullptr);
        const int tile = mixgap::PassageTileIndex(QString::fromLatin1(c.code));
        ASSERT_TRUE(page->tileVisible(tile));
        const QString form = mixgap::PassageTiles()[static_cast<size_t>(tile)].form;
        SetRandomSeed(7);
        Click(page->Image1(tile));
        pump();
        if (c.seen == Seen::Refused) {
            EXPECT_EQ(Host().find(form), nullptr);
            EXPECT_TRUE(page->Visible());
            EXPECT_FALSE(page->tileVisible(tile));
            EXPECT_EQ(page->Label100(tile).Caption(), UI(c.reason));
            EXPECT_TRUE(page->Label100(tile).Visible());
            EXPECT_TRUE(messages->shown.empty());
            Host().resetForTests();
            continue;
        }
        auto* activity = dynamic_cast<activity::ActivityForm*>(Host().find(form));
        ASSERT_NE(activity, nullptr);
        EXPECT_TRUE(activity->Visible());
        EXPECT_FALSE(page->Visible());
        if (c.seen == Seen::GameOver) {
            const auto over = [&] { return boxesWith(QStringLiteral("Game Over!")) > 0; };
            RunTimers(form, kRounds, over);
            EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
            // The game stands still until Restart or Return.
            EXPECT_FALSE(AnyTimerTicks(form));
        } else {
            RunTimers(form, kWaitRounds, [] { return false; });
            EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 0);
        }
        ASSERT_EQ(Host().find(form), activity);
        Guarded(nullptr, [activity] { activity->Return_Click(); });
        pump();
        EXPECT_EQ(Host().find(form), nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_TRUE(page->tileVisible(tile));
        Host().resetForTests();
    }
}

TEST_F(LetterlessPassage, ASingleGameOfInvadersShowsThePageWithTheReasonAndSnakeEnds)
{
    // Invaders II fails to start: the page comes up with the tile's reason, as it does
    // for Ravid Odida.
    Guarded(nullptr, [&] { open(file(QStringLiteral("marks"), QStringLiteral("_tet_"))); });
    EXPECT_EQ(Host().find<frmMagTetris>(), nullptr);
    frmExampPupStart* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    const int tile = mixgap::PassageTileIndex(QStringLiteral("_tet_"));
    EXPECT_TRUE(page->tileRefused(tile));
    EXPECT_EQ(page->Label100(tile).Caption(), UI(348));
    EXPECT_TRUE(messages->shown.empty());
    Host().resetForTests();
    // Word Snake opens and ends at its first tick.
    Guarded(nullptr, [&] { open(file(QStringLiteral("blanks"), QStringLiteral("_sna_"))); });
    frmMagSnake* snake = Host().find<frmMagSnake>();
    ASSERT_NE(snake, nullptr);
    EXPECT_TRUE(snake->Visible());
    RunTimers(QStringLiteral("frmMagSnake"), kRounds, [&] { return boxesWith(QStringLiteral("Game Over!")) > 0; });
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
}

TEST_F(LetterlessPassage, DigitsAreLettersOfTheArcadeGames)
{
    frmExampPupStart* page = openPage(QStringLiteral("numbers"));
    ASSERT_NE(page, nullptr);
    SetRandomSeed(3);
    Click(page->Image1(mixgap::PassageTileIndex(QStringLiteral("_tet_"))));
    pump();
    frmMagTetris* tetris = Host().find<frmMagTetris>();
    ASSERT_NE(tetris, nullptr);
    EXPECT_TRUE(tetris->Visible());
    ASSERT_GT(tetris->game().rowSize(), 0);
    EXPECT_TRUE(tetris->Label6(1).Caption().at(1).isDigit());
    Guarded(nullptr, [tetris] { tetris->Return_Click(); });
    pump();
    Click(page->Image1(mixgap::PassageTileIndex(QStringLiteral("_sna_"))));
    pump();
    frmMagSnake* snake = Host().find<frmMagSnake>();
    ASSERT_NE(snake, nullptr);
    EXPECT_TRUE(snake->Image1.Enabled());
    EXPECT_TRUE(snake->Label2.Caption().contains(QChar(12)));
}

TEST_F(LetterlessPassage, APassageOfNoWordOrOneClosesThePageAtOnce)
{
    for (const int words : {0, 1}) {
        Host().resetForTests();
        messages->shown.clear();
        Guarded(nullptr, [&] { open(write(QStringLiteral("Empty.PTX"), PassageFile(QStringList(words, QStringLiteral("?"))))); });
        EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr) << words;
        EXPECT_EQ(Host().find<frmMagTetris>(), nullptr) << words;
        EXPECT_EQ(Host().find<frmMagSnake>(), nullptr) << words;
        // Opened from the command line: the program ends, as leaving the page does.
        EXPECT_TRUE(Host().programEnded()) << words;
        EXPECT_TRUE(messages->shown.empty()) << words;
    }
}

} // namespace test_letterless_passage
