// Pool's question game without its window: the refusal, the draw of six alternatives,
// the choices and the seconds they give, the clock, the ends of a play, the next
// question with its rule for a potted white ball, the strength.
#include "core/runtime/Random.h"
#include "games/pool/PoolGame.h"
#include "quizzes/kit/QuestionKit.h"
#include "GamesTestSupport.h"
#include <gtest/gtest.h>
#include <set>

namespace poolgame {

using namespace qv;
using namespace qv::pool;
using gamestest::Numbered;
using gamestest::Pairs;

namespace {

// Three questions with the answer in slot 2, 0 and 5.
PoolGame Started()
{
    // Slots other than the right one get "w" and their own number, so q(2) yields w0, w1, right,
    // w3, w4, w5: six different texts with the right one once.
    const auto q = [](int right) {
        PoolQuestion pq{QStringLiteral("p"), QStringLiteral("right"), {}};
        for (int s = 0; s < kSlots; ++s) pq.choices[static_cast<size_t>(s)] = s == right ? pq.right : QStringLiteral("w%1").arg(s);
        return pq;
    };
    PoolGame g;
    // start() takes ready questions in place of setUp()'s draw, so the slots stay fixed and no
    // random seed matters here.
    g.start({q(2), q(0), q(5)});
    return g;
}

} // namespace

TEST(PoolGame, RefusesFewerThanSixQuestionsOrSixDifferentAnswers)
{
    struct Case {
        const char* what;
        std::vector<QString> answers;
        int count;
        PoolGame::Setup setup;
    };
    // The number of pairs and the count asked for are separate inputs: twelve pairs with a count
    // of 5 are still too few questions. Six pairs holding "a" twice leave five different answers,
    // while "a" and "A" count as two.
    const Case cases[] = {
        {"six different", Numbered(6), 6, PoolGame::Setup::Ready},
        {"five pairs", Numbered(5), 5, PoolGame::Setup::TooFewQuestions},
        {"two share an answer", {"a", "b", "c", "d", "e", "a"}, 6, PoolGame::Setup::TooFewAnswers},
        {"one empty", {"a", "b", "c", "d", "e", ""}, 6, PoolGame::Setup::TooFewAnswers},
        {"capitals differ", {"a", "A", "b", "B", "c", "C"}, 6, PoolGame::Setup::Ready},
        {"a count below six", Numbered(12), 5, PoolGame::Setup::TooFewQuestions},
    };
    for (const Case& c : cases) {
        SetRandomSeed(3);
        PoolGame g;
        EXPECT_EQ(g.setUp(Pairs(c.answers), c.count), c.setup) << c.what;
    }
}

TEST(PoolGame, EveryQuestionOffersSixDifferentAnswersWithTheRightOneOnce)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SetRandomSeed(seed);
        PoolGame g;
        // Seven answers have a text and the eighth is empty. The empty one may still be asked, and
        // then it is the right answer, so six different choices must hold in that case too.
        ASSERT_EQ(g.setUp(Pairs({"a", "b", "c", "d", "e", "f", "g", ""}), 8), PoolGame::Setup::Ready);
        EXPECT_EQ(g.questionCount(), 8);
        std::set<QString> prompts;
        // The first question is current before next() is called, hence the do loop. It ends when
        // next() returns false after the last one.
        do {
            const PoolQuestion& q = g.current();
            prompts.insert(q.prompt);
            const std::set<QString> shown(q.choices.begin(), q.choices.end());
            EXPECT_EQ(shown.size(), 6u);
            EXPECT_EQ(shown.count(q.right), 1u);
            for (const QString& c : q.choices)
                if (c != q.right) EXPECT_FALSE(c.isEmpty()) << "an empty answer is never a wrong alternative";
        } while (g.next());
        // Eight different prompts over eight questions mean that none was asked twice.
        EXPECT_EQ(prompts.size(), 8u);
    }
}

// The game asks the kit's deck in turn: each question is drawn when it is reached.
TEST(PoolGame, TheQuestionsAreTheKitsDeckAskedInTurn)
{
    std::vector<QString> answers = Numbered(40);
    // The shared answer and the empty one below make the choice of alternatives harder: the deck
    // must leave out a double and an empty text, and the game must follow it.
    answers[7] = answers[3];
    answers[12] = QString();
    for (const auto& [seed, count] : std::vector<std::pair<unsigned, int>>{{5u, 40}, {9u, 12}}) {
        SCOPED_TRACE(count);
        SetRandomSeed(seed);
        quiz::QuestionDeck deck(Pairs(answers), kSlots, count);
        std::vector<quiz::Question> dealt;
        while (const auto q = deck.next()) dealt.push_back(*q);
        // The same seed is set again because dealing the whole deck above has used up random
        // numbers. The two sequences agree only if the game draws the same numbers in the same
        // order, with none in between.
        SetRandomSeed(seed);
        PoolGame g;
        ASSERT_EQ(g.setUp(Pairs(answers), count), PoolGame::Setup::Ready);
        ASSERT_EQ(g.questionCount(), count);
        size_t asked = 0;
        do {
            // This guards the index below: a game that asks more than the deck dealt stops here
            // and does not read past the end.
            ASSERT_LT(asked, dealt.size());
            const quiz::Question& q = dealt[asked];
            EXPECT_EQ(g.current().prompt, q.prompt) << asked;
            EXPECT_EQ(g.current().right, q.answer) << asked;
            for (int s = 0; s < kSlots; ++s)
                EXPECT_EQ(g.current().choices[static_cast<size_t>(s)], q.alternatives.options[static_cast<size_t>(s)]) << asked;
            ++asked;
        } while (g.next());
        EXPECT_EQ(asked, dealt.size());
    }
}

TEST(PoolGame, ChoicesGiveThirtyOrFifteenSecondsOrShowTheAnswer)
{
    PoolGame g = Started();
    EXPECT_EQ(g.rightSlot(), 2);
    EXPECT_EQ(g.choose(2), Choice::Right);
    EXPECT_EQ(g.secondsLeft(), 30);
    EXPECT_EQ(g.phase(), Phase::Playing);
    EXPECT_EQ(g.choose(2), Choice::Ignored) << "no choice during the play";

    // A fresh game is needed, because the right choice above has already moved the old one into
    // its play.
    g = Started();
    EXPECT_EQ(g.choose(0), Choice::FirstWrong);
    EXPECT_FALSE(g.slotShown(0));
    EXPECT_EQ(g.secondsLeft(), 15);
    EXPECT_EQ(g.choose(0), Choice::Ignored) << "a hidden alternative takes no click";
    EXPECT_EQ(g.choose(2), Choice::Right);
    // The right choice keeps the seconds left by the wrong one; it does not set them back to 30.
    EXPECT_EQ(g.secondsLeft(), 15);

    g = Started();
    EXPECT_EQ(g.choose(1), Choice::FirstWrong);
    EXPECT_EQ(g.choose(3), Choice::SecondWrong);
    for (int s = 0; s < kSlots; ++s) EXPECT_EQ(g.slotShown(s), s == 2) << s;
    EXPECT_TRUE(g.answerShown());
    EXPECT_EQ(g.phase(), Phase::Pause);
    EXPECT_EQ(g.score(), 0);
    // The next question starts with 30 seconds again, and its right answer is in slot 0, the
    // second one handed to start().
    EXPECT_TRUE(g.next());
    EXPECT_EQ(g.secondsLeft(), 30);
    EXPECT_EQ(g.rightSlot(), 0);
}

TEST(PoolGame, TheEndsOfAPlayScore)
{
    struct Case {
        const char* what;
        int secondsPlayed;
        int redPocket;      // -1: none
        bool whiteSinks;
        int32_t score;
    };
    // The right answer is in slot 2.
    const Case cases[] = {
        {"red in the right pocket with 17 seconds left", 13, 2, false, 170},
        {"red in another pocket", 5, 4, false, -100},
        {"white potted", 3, -1, true, -100},
        {"the clock reaching 0", 30, -1, false, 0},
    };
    for (const Case& c : cases) {
        PoolGame g = Started();
        g.choose(2);
        bool up = false;
        // Only the last tick's result is kept, so it is true just when the final tick brought the
        // clock to 0. Thirteen ticks from 30 leave 17 seconds, worth 17 * 10 = 170 in the right
        // pocket.
        for (int i = 0; i < c.secondsPlayed; ++i) up = g.clockTick();
        EXPECT_EQ(up, c.secondsPlayed == 30) << c.what;
        g.shot();
        if (c.redPocket >= 0) g.redPotted(c.redPocket);
        if (c.whiteSinks) g.whiteSunk();
        EXPECT_EQ(g.score(), c.score) << c.what;
        EXPECT_EQ(g.phase(), Phase::Pause) << c.what;
    }
}

TEST(PoolGame, APottedWhiteLeavesTheScoreAtMostItsValueBeforeTheShotLessAHundred)
{
    PoolGame g = Started();
    g.choose(2);
    g.redPotted(2);   // + 300
    ASSERT_TRUE(g.next());
    // Slot 0 is right for the second question, so 30 seconds are left. The score is 300 at the
    // shot, 600 after the red ball and 500 after the white one. next() then lowers it to 300 - 100
    // = 200.
    g.choose(0);
    g.shot();
    // The red ball in the right pocket, and then the white ball sinks on the same shot.
    g.redPotted(0);
    g.whiteSunk();
    EXPECT_EQ(g.score(), 500);
    ASSERT_TRUE(g.next());
    EXPECT_EQ(g.score(), 200);
    EXPECT_FALSE(g.whitePotted());
    // The score may go below zero.
    g.choose(5);
    g.shot();
    g.redPotted(1);
    g.whiteSunk();
    EXPECT_FALSE(g.next());
    EXPECT_EQ(g.score(), 0);
    EXPECT_EQ(g.phase(), Phase::Over);
    EXPECT_FALSE(g.next()) << "over stays over";
    // Two wrong choices score nothing, so the shot in the second question starts at 0. The white
    // ball brings -100, exactly the limit of 0 - 100, and next() takes off no second hundred.
    PoolGame low = Started();
    low.choose(0);
    low.choose(1);
    low.next();
    low.choose(0);
    low.shot();
    low.whiteSunk();
    low.next();
    EXPECT_EQ(low.score(), -100);
}

TEST(PoolGame, StrengthRunsFromTenToNineteen)
{
    PoolGame g = Started();
    EXPECT_EQ(g.strength(), 14);
    // From 14, five steps reach 19 and the sixth is refused without a change. Nine steps down then
    // reach 10, where weaker() refuses in the same way.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(g.stronger());
    EXPECT_FALSE(g.stronger());
    EXPECT_EQ(g.strength(), 19);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(g.weaker());
    EXPECT_FALSE(g.weaker());
    EXPECT_EQ(g.strength(), 10);
}

} // namespace poolgame
