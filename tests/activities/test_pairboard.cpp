// The pair board without windows: dealing pairs of the exercise, the answer order, what
// makes a pair by each key, matching, the end of the board and the lock of a time-up.
// Then the countdown every Against the Clock board runs, on a bare window.
#include "activities/clock/Countdown.h"
#include "activities/frame/PairBoard.h"
#include "core/runtime/Random.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/state/ProgramState.h"
#include "support/QvTest.h"
#include <set>

namespace pairboard {

using namespace qv;
using namespace qv::activity;

namespace {

// Fills a Pair by position, so the arguments must keep the order of its members. The index is the
// pair's place in the exercise; media left out are empty strings.
Pair P(int index, const char* left, const char* right, const char* picture = "", const char* sound = "")
{
    return {index, left, right, picture, sound};
}

TEST(PairBoardRules, WhatMakesAPairByKey)
{
    // Prompt rows 0..2; answer row j shows the answer of prompt row order[j].
    const std::vector<Pair> prompts = {P(0, "the cat", "el gato", "cat.png", "cat.wav"),
                                       P(1, "the dog", "el perro", "dog.png", "dog.wav"),
                                       P(2, "a cat", "el gato", "cat2.png", "cat.wav")};
    // Answer row 0 shows the answer of pair 2, row 1 that of pair 0, and row 2 that of pair 1.
    // Prompt 0 with answer row 0 therefore compares pair 0 with pair 2: the same text and sound,
    // but cat.png against cat2.png.
    const std::vector<int> order = {2, 0, 1};
    struct Case {
        PairBoard::Key key;
        int prompt, answer;
        bool pair;
    };
    const Case cases[] = {
        {PairBoard::Key::AnswerText, 0, 1, true},   // its own answer
        {PairBoard::Key::AnswerText, 0, 0, true},   // another pair's answer with the same text
        {PairBoard::Key::AnswerText, 1, 0, false},
        {PairBoard::Key::AnswerText, 1, 2, true},
        {PairBoard::Key::Picture, 0, 0, false},     // same text, another picture
        {PairBoard::Key::Picture, 0, 1, true},
        {PairBoard::Key::Sound, 0, 0, true},        // the same sound file
        {PairBoard::Key::SamePair, 0, 0, false},
        {PairBoard::Key::SamePair, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.key) << " prompt " << c.prompt << " answer " << c.answer);
        // A new board for each case, because a match takes its rows out of play.
        PairBoard b;
        b.deal(prompts, order, c.key);
        // Asked before match(), which would change the board. With three pairs dealt, one right
        // pair gives Matched and not yet Cleared.
        EXPECT_EQ(b.isPair(c.prompt, c.answer), c.pair);
        EXPECT_EQ(b.match(c.prompt, c.answer), c.pair ? PairBoard::Move::Matched : PairBoard::Move::Wrong);
    }
}

TEST(PairBoardRules, MatchingClearsTheBoardAndTheLockEndsIt)
{
    PairBoard b;
    // The order {1, 0} swaps the answers: row 0 shows "2" from pair 1, so prompt 0 belongs with
    // answer row 1.
    b.deal({P(0, "a", "1"), P(1, "b", "2")}, {1, 0});
    EXPECT_EQ(b.answer(0).right, "2");
    EXPECT_EQ(b.answerSource(0), 1);

    // A wrong try leaves the prompt in play.
    EXPECT_EQ(b.match(0, 0), PairBoard::Move::Wrong);
    EXPECT_TRUE(b.promptInPlay(0));
    EXPECT_EQ(b.match(0, 1), PairBoard::Move::Matched);
    EXPECT_FALSE(b.promptInPlay(0));
    EXPECT_FALSE(b.answerInPlay(1));
    EXPECT_EQ(b.match(0, 1), PairBoard::Move::Ignored) << "a matched row is out of play";
    EXPECT_EQ(b.match(5, 0), PairBoard::Move::Ignored) << "a row off the board";
    EXPECT_EQ(b.matchedCount(), 1);
    EXPECT_FALSE(b.cleared());

    // The lock is tried on a copy, so that the board itself can still be played to its end below.
    PairBoard locked = b;
    locked.lock();
    EXPECT_FALSE(locked.promptInPlay(1));
    EXPECT_EQ(locked.match(1, 0), PairBoard::Move::Ignored);

    // The last pair reports Cleared instead of Matched, so a caller must treat both as a right
    // pair.
    EXPECT_EQ(b.match(1, 0), PairBoard::Move::Cleared);
    EXPECT_TRUE(b.cleared());
}

TEST(PairBoardRules, AnOrderThatIsNoPermutationIsRefused)
{
    PairBoard b;
    // In turn: a row used twice, too few rows, a row past the end and a negative row, each against
    // two pairs.
    for (const std::vector<int>& order : std::vector<std::vector<int>>{{0, 0}, {0}, {0, 2}, {-1, 0}}) {
        try {
            b.deal({P(0, "a", "1"), P(1, "b", "2")}, order);
            // Reached only if deal() did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 5);
        }
    }
}

class PairBoardDeal : public qvtest::QvTest {};

TEST_F(PairBoardDeal, DealsDistinctPairsOfTheExerciseBySeed)
{
    ProgramState& s = state();
    s.ItemCount = 6;
    s.LeftItems.redim(0, 6);
    s.RightItems.redim(0, 6);
    for (int i = 0; i < 6; ++i) {
        s.LeftItems[i] = QStringLiteral("left %1").arg(i);
        s.RightItems[i] = QStringLiteral("right %1").arg(i);
    }
    struct Case {
        int count, dealt;
    };
    // A count above the exercise is cut to its size, 9 to 6, and a negative one gives an empty
    // board.
    for (const Case c : {Case{4, 4}, Case{6, 6}, Case{9, 6}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.count);
        SetRandomSeed(7);
        PairBoard b;
        b.deal(ExercisePairs::Of(MatchKind::Text), c.count);
        ASSERT_EQ(b.size(), c.dealt);
        // Sets drop duplicates, so a size equal to the count dealt proves that no pair came twice,
        // and equal sets prove that prompts and answers hold the same pairs in whatever order.
        std::set<int> pairs, answers;
        for (int r = 0; r < b.size(); ++r) {
            pairs.insert(b.prompt(r).index);
            answers.insert(b.answer(r).index);
            // The index still leads back to the exercise after the shuffle: index 3 must carry
            // "left 3".
            EXPECT_EQ(b.prompt(r).left, QStringLiteral("left %1").arg(b.prompt(r).index));
        }
        EXPECT_EQ(static_cast<int>(pairs.size()), c.dealt) << "no pair twice";
        EXPECT_EQ(pairs, answers) << "the answers are those of the dealt prompts";

        // The seed is set again because the first deal has drawn from the random sequence.
        SetRandomSeed(7);
        PairBoard again;
        again.deal(ExercisePairs::Of(MatchKind::Text), c.count);
        for (int r = 0; r < b.size(); ++r) EXPECT_EQ(again.answer(r).index, b.answer(r).index) << "same seed, same deal";
    }
}

TEST_F(PairBoardDeal, PairsOfEachKindCarryTheirMedia)
{
    ProgramState& s = state();
    s.ItemCount = 2;
    s.LeftItems.redim(0, 0);   // shorter than the count: the view reads no further
    s.LeftItems[0] = QStringLiteral("q");
    s.RightItems.redim(0, 2);
    s.RightItems[1] = QStringLiteral("r1");
    // Every path is different, so a kind that read another kind's list would show.
    s.PicturePaths(1) = QStringLiteral("/p/1.png");
    s.SoundPaths(1) = QStringLiteral("/s/1.wav");
    s.PSPicturePaths(1) = QStringLiteral("/ps/1.png");
    s.PSSoundPaths(1) = QStringLiteral("/ps/1.wav");
    struct Case {
        int code;
        const char* picture;
        const char* sound;
    };
    // Code 99 gives a pair without media, just as 1001 does. 1004 takes both paths from the PS
    // lists, not from those that 1002 and 1003 read.
    const Case cases[] = {{1001, "", ""}, {99, "", ""}, {1002, "/p/1.png", ""}, {1003, "", "/s/1.wav"},
                          {1004, "/ps/1.png", "/ps/1.wav"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        s.ExerciseKindCode = c.code;
        // Pair 1 lies within the count but past the single left item, so its left side is empty
        // while the right one is still read.
        const Pair p = ExercisePairs::Current().at(1);
        EXPECT_EQ(p.left, QString());
        EXPECT_EQ(p.right, QStringLiteral("r1"));
        EXPECT_EQ(p.picture, QString::fromLatin1(c.picture));
        EXPECT_EQ(p.sound, QString::fromLatin1(c.sound));
    }
    // An index past the count gives an empty pair, not an error.
    EXPECT_EQ(ExercisePairs::Current().at(2).right, QString()) << "past the count";
}

// ---- The countdown

class CountdownHost : public Form {
    QV_FORM(CountdownHost)
public:
    // The countdown works on these three controls: the timer it starts and stops, Label3 for the
    // time left and Label5 for the score.
    VbTimer Timer1{this};
    VbLabel Label3{this};
    VbLabel Label5{this};
};

class CountdownTest : public qvtest::QvTest {};

TEST_F(CountdownTest, ShowsTheClockAndTheScoreAndEndsEitherWay)
{
    struct Case {
        int pairs;
        int matches;      // right pairs before the clock is ticked out
        bool finished;
    };
    // The first case is won by matching every pair; the other two run out of time, one with a
    // point scored and one with none.
    const Case cases[] = {{2, 2, true}, {2, 1, false}, {3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs * 10 + c.matches);
        // Declared before the clock, which is given the host and its controls, so the host is
        // destroyed after it.
        CountdownHost host;
        Countdown clock(host, host.Timer1, host.Label3, host.Label5);
        clock.start(c.pairs, ClockAllowance::FourPerPair);
        // Four for each pair, less four: 2 pairs show 4 and 3 pairs show 8.
        EXPECT_EQ(host.Label3.Caption(), QString::number(4 * c.pairs - 4));
        EXPECT_EQ(host.Timer1.Interval(), 1000);
        bool timeUpRan = false;
        // The list of boxes also holds those of the earlier cases, so only the difference counts.
        const size_t boxes = messages->shown.size();
        for (int m = 0; m < c.matches; ++m) clock.pairMatched(QStringLiteral("Well done!"));
        if (c.matches > 0) EXPECT_EQ(host.Label5.Caption(), QString::number(c.matches));
        if (c.finished) {
            EXPECT_FALSE(host.Timer1.Enabled());
            ASSERT_EQ(messages->shown.size(), boxes + 1) << "the finish box";
            EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
            // A won game is no longer playing, so there is nothing to tick and no time-up to
            // expect.
            continue;
        }
        EXPECT_EQ(messages->shown.size(), boxes);
        while (clock.game().playing()) clock.tick([&] { timeUpRan = true; });
        // The test calls tick() itself instead of waiting for the timer, and the callback must
        // have run by the time the game is over.
        EXPECT_TRUE(timeUpRan);
        EXPECT_FALSE(host.Timer1.Enabled());
        EXPECT_EQ(host.Label3.Caption(), QStringLiteral("0"));
        EXPECT_EQ(messages->shown.size(), boxes + 1) << "the time-up box";
    }
}

} // namespace

} // namespace pairboard
