// The maze chase's question game without its window: the refusal, the draw of three
// answers, the square check and its scoring, the monsters' quickening, the lives, the
// flashing and the return to the start places, the two ends.
#include "core/runtime/Random.h"
#include "games/mazechase/MazeGame.h"
#include "quizzes/kit/QuestionKit.h"
#include "GamesTestSupport.h"
#include <gtest/gtest.h>
#include <set>

namespace mazegame {

using namespace qv;
using namespace qv::maze;
using gamestest::Pairs;

namespace {

struct OpenFloor : ColourReader {
    uint32_t at(double, double) override { return kBlack; }
};

MazeQuestion Q(const char* prompt, const char* right, std::array<const char*, 3> choices)
{
    return {QString::fromUtf8(prompt), QString::fromUtf8(right),
            {QString::fromUtf8(choices[0]), QString::fromUtf8(choices[1]), QString::fromUtf8(choices[2])}};
}

// Square 0 left out: squares 1, 2, 3 show the choices 0, 1, 2.
MazeGame Started(int questions = 3)
{
    std::vector<MazeQuestion> qs;
    for (int i = 0; i < questions; ++i) qs.push_back(Q("p", "right", {"w1", "right", "w2"}));
    MazeGame g;
    g.start(std::move(qs), 0);
    return g;
}

// The box put on square k and the check run (a key that moves nothing).
Event OnSquare(MazeGame& g, int k)
{
    OpenFloor floor;
    g.placeBox(kSquares[static_cast<size_t>(k)]);
    return g.key(0, Scale{}, floor);
}

void FlashToEnd(MazeGame& g, MazeGame::FlashStep expected)
{
    for (int i = 0; i < 30; ++i) ASSERT_EQ(g.flashTick(), MazeGame::FlashStep::Flash) << i;
    EXPECT_EQ(g.flashTick(), expected);
}

} // namespace

TEST(MazeGame, RefusesBelowThreeQuestionsOrThreeDifferentNonEmptyAnswers)
{
    struct Case {
        std::vector<QString> answers;
        int count;
        MazeGame::Setup setup;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, 3, MazeGame::Setup::Ready},
        {{"a", "b", "c"}, 2, MazeGame::Setup::TooFewQuestions},
        {{"a", "b", "a", "b"}, 4, MazeGame::Setup::TooFewAnswers},
        {{"a", "A", "b"}, 3, MazeGame::Setup::Ready},               // exact comparison
        {{"a", "b", "", ""}, 4, MazeGame::Setup::TooFewAnswers},    // the empty one does not count
        {{"a", "b", "c", ""}, 4, MazeGame::Setup::Ready},
    };
    for (const Case& c : cases) {
        SetRandomSeed(11);
        MazeGame g;
        EXPECT_EQ(g.setUp(Pairs(c.answers), c.count), c.setup) << c.answers.size() << " " << c.count;
    }
}

TEST(MazeGame, EveryQuestionOffersItsAnswerOnceBesideTwoOthersOnTheUsedSquares)
{
    SetRandomSeed(4);
    // Pairs 0 and 4 share an answer: never offered to each other as a wrong one.
    MazeGame g;
    ASSERT_EQ(g.setUp(Pairs({"cat", "dog", "bird", "fish", "cat", "frog"}), 6), MazeGame::Setup::Ready);
    EXPECT_EQ(g.questionCount(), 6);
    std::set<QString> prompts;
    for (int step = 0; step < g.questionCount(); ++step) {
        const MazeQuestion& q = g.current();
        prompts.insert(q.prompt);
        EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), q.right), 1) << q.prompt.toStdString();
        EXPECT_EQ(std::set<QString>(q.choices.begin(), q.choices.end()).size(), 3u);
        // The used squares show the choices in order; the left-out one shows nothing.
        const auto used = g.usedSquares();
        for (size_t c = 0; c < 3; ++c) EXPECT_EQ(g.squareAnswer(used[c]), q.choices[c]);
        EXPECT_EQ(g.squareAnswer(g.hiddenSquare()), QString());
        EXPECT_FALSE(g.squareShown(g.hiddenSquare()));
        // Answer it on its right square.
        int right = -1;
        for (int k = 0; k < 4; ++k)
            if (g.squareShown(k) && g.squareAnswer(k) == q.right) right = k;
        ASSERT_GE(right, 0);
        const Event e = OnSquare(g, right);
        EXPECT_EQ(e, step + 1 < g.questionCount() ? Event::NextQuestion : Event::Won);
        EXPECT_EQ(g.hiddenSquare(), right);
    }
    EXPECT_EQ(prompts.size(), 6u);
}

// The game asks the kit's deck in turn, each question drawn when it is reached; the
// square left out is drawn once the first question is.
TEST(MazeGame, TheQuestionsAreTheKitsDeckAskedInTurn)
{
    std::vector<QString> answers;
    for (int i = 0; i < 30; ++i) answers.push_back(QStringLiteral("answer %1").arg(i % 25));
    answers[9] = QString();
    SetRandomSeed(12);
    quiz::QuestionDeck deck(Pairs(answers), 3, 30);
    std::vector<quiz::Question> dealt;
    dealt.push_back(*deck.next());
    const int hidden = static_cast<int>(Rnd() * 4);
    while (const auto q = deck.next()) dealt.push_back(*q);
    SetRandomSeed(12);
    MazeGame g;
    ASSERT_EQ(g.setUp(Pairs(answers), 30), MazeGame::Setup::Ready);
    ASSERT_EQ(g.questionCount(), 30);
    ASSERT_EQ(dealt.size(), 30u);
    EXPECT_EQ(g.hiddenSquare(), hidden);
    for (int step = 0; step < g.questionCount(); ++step) {
        const quiz::Question& q = dealt[static_cast<size_t>(step)];
        const MazeQuestion& asked = g.current();
        EXPECT_EQ(asked.prompt, q.prompt) << step;
        EXPECT_EQ(asked.right, q.answer) << step;
        for (size_t c = 0; c < 3; ++c) EXPECT_EQ(asked.choices[c], q.alternatives.options[c]) << step;
        int right = -1;
        for (int k = 0; k < 4; ++k)
            if (g.squareShown(k) && g.squareAnswer(k) == asked.right) right = k;
        ASSERT_GE(right, 0);
        OnSquare(g, right);
    }
    EXPECT_EQ(g.phase(), Phase::Won);
}

TEST(MazeGame, ARightSquareScoresTenASecondLeftAndDealsTheNextQuestion)
{
    MazeGame g = Started();
    for (int i = 0; i < 23; ++i) g.clockTick();
    EXPECT_EQ(g.secondsLeft(), 37);
    EXPECT_EQ(OnSquare(g, 2), Event::NextQuestion);   // square 2 holds choice 1, "right"
    EXPECT_EQ(g.score(), 370);
    EXPECT_EQ(g.step(), 1);
    EXPECT_EQ(g.secondsLeft(), 60);
    EXPECT_EQ(g.hiddenSquare(), 2);
    EXPECT_EQ(g.monsterInterval(), 440);
    EXPECT_EQ(g.lives(), 3);
    EXPECT_EQ(g.box(), kSquares[2]);   // the box stays where it is
    // Now squares 0, 1, 3 show the choices: a key on the hidden square's place changes nothing.
    EXPECT_EQ(g.squareAnswer(1), QStringLiteral("right"));
    OpenFloor floor;
    EXPECT_EQ(g.key(0, Scale{}, floor), Event::Stayed);
    EXPECT_EQ(g.score(), 370);
    EXPECT_EQ(g.step(), 1);
}

TEST(MazeGame, TheMonstersQuickenByEightyEightHundredthsRoundedDownToFour)
{
    const int expected[] = {500, 440, 387, 341, 300, 264, 232, 204, 180, 158, 139, 122, 107, 94, 83, 73, 64, 56, 49,
                            43,  38,  33,  29,  26,  23,  20,  18,  16,  14,  12,  11,  10,  9,  8,  7,  6,  5,  4, 4, 4};
    MazeGame g = Started(45);
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        EXPECT_EQ(g.monsterInterval(), expected[i]) << "after " << i << " right answers";
        // The right answer stands on the first used square after the left-out one.
        int right = -1;
        for (int k = 0; k < 4; ++k)
            if (g.squareShown(k) && g.squareAnswer(k) == g.current().right) right = k;
        ASSERT_EQ(OnSquare(g, right), Event::NextQuestion);
    }
}

TEST(MazeGame, AWrongSquareCostsALifeFlashesAndPutsEverythingBack)
{
    MazeGame g = Started();
    OpenFloor floor;
    for (int i = 0; i < 5; ++i) g.clockTick();
    g.monsterTick(Scale{}, floor);
    g.monsterTick(Scale{}, floor);
    const Rect monster0 = g.monsters().at(0);
    EXPECT_NE(monster0, kMonsterStart[0]);
    EXPECT_EQ(OnSquare(g, 1), Event::LifeLost);   // "w1"
    EXPECT_EQ(g.lives(), 2);
    EXPECT_EQ(g.phase(), Phase::Losing);
    EXPECT_TRUE(g.flashing().running());
    // While it flashes, keys, the clock and the monsters do nothing.
    EXPECT_EQ(g.key(37, Scale{}, floor), Event::None);
    EXPECT_EQ(g.box(), kSquares[1]);
    g.clockTick();
    EXPECT_EQ(g.secondsLeft(), 55);
    EXPECT_EQ(g.monsterTick(Scale{}, floor), 0);
    EXPECT_EQ(g.monsters().at(0), monster0);

    FlashToEnd(g, MazeGame::FlashStep::Restarted);
    EXPECT_EQ(g.phase(), Phase::Playing);
    EXPECT_EQ(g.box(), kBoxStart);
    EXPECT_EQ(g.monsters().at(0), kMonsterStart[0]);
    EXPECT_EQ(g.monsters().at(1), kMonsterStart[1]);
    EXPECT_EQ(g.secondsLeft(), 60);
    EXPECT_EQ(g.step(), 0);              // the same question, the same squares
    EXPECT_EQ(g.hiddenSquare(), 0);
    EXPECT_EQ(g.score(), 0);
    EXPECT_EQ(g.monsterInterval(), 500);
}

TEST(MazeGame, TheClockAtZeroOrBelowCostsALifeAtTheNextMonsterTick)
{
    MazeGame g = Started();
    OpenFloor floor;
    for (int i = 0; i < 59; ++i) g.clockTick();
    EXPECT_EQ(g.monsterTick(Scale{}, floor), 0);
    g.clockTick();
    EXPECT_EQ(g.secondsLeft(), 0);
    EXPECT_EQ(g.monsterTick(Scale{}, floor), 1);
    EXPECT_EQ(g.lives(), 2);
    FlashToEnd(g, MazeGame::FlashStep::Restarted);
    // A clock that went below 0 before the tick still costs its life.
    for (int i = 0; i < 61; ++i) g.clockTick();
    EXPECT_EQ(g.secondsLeft(), -1);
    EXPECT_EQ(g.monsterTick(Scale{}, floor), 1);
}

TEST(MazeGame, ATouchWhileTheClockStandsAtZeroCostsTwoLives)
{
    MazeGame g = Started();
    OpenFloor floor;
    for (int i = 0; i < 60; ++i) g.clockTick();
    g.monsters().place(0, {5400, 3840, kMonsterSize, kMonsterSize});   // on the box
    EXPECT_EQ(g.monsterTick(Scale{}, floor), 2);
    EXPECT_EQ(g.lives(), 1);
    FlashToEnd(g, MazeGame::FlashStep::Restarted);
    EXPECT_EQ(g.monsters().turn(), 1);   // the turn is not reset by a lost life
}

TEST(MazeGame, TheLastRightAnswerAddsAThousandALifeAndEndsTheGame)
{
    MazeGame g = Started(2);
    EXPECT_EQ(OnSquare(g, 1), Event::LifeLost);
    FlashToEnd(g, MazeGame::FlashStep::Restarted);
    EXPECT_EQ(OnSquare(g, 2), Event::NextQuestion);   // 600
    // Square 2 is left out now: squares 0, 1, 3 show w1, right, w2.
    EXPECT_EQ(OnSquare(g, 1), Event::Won);            // 600 + 2 lives x 1000
    EXPECT_EQ(g.score(), 600 + 600 + 2000);
    EXPECT_EQ(g.phase(), Phase::Won);
    EXPECT_TRUE(g.over());
    OpenFloor floor;
    EXPECT_EQ(g.key(38, Scale{}, floor), Event::None);
    EXPECT_EQ(g.monsterTick(Scale{}, floor), 0);
}

TEST(MazeGame, TheThirdLostLifeEndsTheGameAfterTheFlashing)
{
    MazeGame g = Started();
    for (int life = 3; life >= 1; --life) {
        EXPECT_EQ(OnSquare(g, 3), Event::LifeLost);   // "w2"
        FlashToEnd(g, life > 1 ? MazeGame::FlashStep::Restarted : MazeGame::FlashStep::GameOver);
    }
    EXPECT_EQ(g.lives(), 0);
    EXPECT_EQ(g.phase(), Phase::Lost);
    EXPECT_EQ(g.box(), kSquares[3]);   // the box stays where it was
    OpenFloor floor;
    EXPECT_EQ(g.key(37, Scale{}, floor), Event::None);
    EXPECT_EQ(g.flashTick(), MazeGame::FlashStep::Idle);
}

TEST(MazeGame, AnEmptyAnswerIsRightOnItsOwnEmptySquare)
{
    MazeGame g;
    g.start({Q("p", "", {"a", "", "b"}), Q("q", "a", {"a", "b", "c"})}, 0);
    EXPECT_EQ(g.squareAnswer(2), QString());
    EXPECT_EQ(OnSquare(g, 1), Event::LifeLost);
    FlashToEnd(g, MazeGame::FlashStep::Restarted);
    EXPECT_EQ(OnSquare(g, 2), Event::NextQuestion);
}

TEST(MazeGame, TheSquareCheckNeedsTheBoxWithinFiftyTwipsUnscaled)
{
    struct Case {
        Rect box;
        double scale;
        Event event;
    };
    const Rect q = kSquares[2];
    const Case cases[] = {
        {q, 1, Event::NextQuestion},
        {{q.left - 120, q.top, q.width, q.height}, 1, Event::Stayed},
        {{q.left, q.top + 120, q.width, q.height}, 1, Event::Stayed},
        {{q.left - 40, q.top + 40, q.width, q.height}, 1, Event::NextQuestion},    // tests only
        {{q.left - 40, q.top, q.width, q.height}, 1.5, Event::Stayed},             // 60 present twips off
        {q, 2, Event::NextQuestion},
    };
    for (const Case& c : cases) {
        MazeGame g = Started();
        OpenFloor floor;
        g.placeBox(c.box);
        EXPECT_EQ(g.key(0, Scale{c.scale, 0}, floor), c.event) << c.box.left << "," << c.box.top << " x" << c.scale;
    }
}

TEST(MazeGame, ScoresPassSixteenBits)
{
    MazeGame g = Started(60);
    for (int i = 0; i < 60; ++i) {
        int right = -1;
        for (int k = 0; k < 4; ++k)
            if (g.squareShown(k) && g.squareAnswer(k) == g.current().right) right = k;
        OnSquare(g, right);
    }
    EXPECT_EQ(g.phase(), Phase::Won);
    EXPECT_EQ(g.score(), 60 * 600 + 3000);
}

TEST(MazeGame, ArrowsStepTheBoxOnOpenFloorAndOtherKeysDoNot)
{
    MazeGame g = Started();
    OpenFloor floor;
    struct Case {
        int key;
        int dx, dy;
    };
    const Case cases[] = {{37, -120, 0}, {39, 120, 0}, {38, 0, -120}, {40, 0, 120}, {88, 0, 0}, {65, 0, 0}};
    for (const Case& c : cases) {
        g.placeBox(kBoxStart);
        const Event e = g.key(c.key, Scale{}, floor);
        EXPECT_EQ(e, c.dx || c.dy ? Event::Moved : Event::Stayed) << c.key;
        EXPECT_EQ(g.box().left, kBoxStart.left + c.dx) << c.key;
        EXPECT_EQ(g.box().top, kBoxStart.top + c.dy) << c.key;
    }
}

} // namespace mazegame
