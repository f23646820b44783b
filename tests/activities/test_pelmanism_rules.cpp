// The Pelmanism game without windows: the deal, turning cards, the wrong pair left up,
// either side or a sound card first, the turn of two players, the counters and the
// partners a press shows; and the board layouts of the text, picture and sound boards.
#include "PelmanismTestSupport.h"
#include "activities/pelmanism/PelmanismGame.h"
#include "activities/pelmanism/PelmanismLayout.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include "support/QvTest.h"
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace pelmanismrules {

using namespace qv;
using namespace qv::activity;

namespace {

constexpr int None = PelmanismGame::None;

// Four pairs "p0".."p3" / "a0".."a3"; right card j shows the answer of pair order[j].
std::vector<Pair> FourPairs()
{
    std::vector<Pair> v;
    for (int i = 0; i < 4; ++i)
        v.push_back({i, QStringLiteral("p%1").arg(i), QStringLiteral("a%1").arg(i), QStringLiteral("pic%1.png").arg(i),
                     QStringLiteral("s%1.wav").arg(i)});
    return v;
}
// Left 0 pairs with right 1, left 1 with right 0, left 2 with right 3, left 3 with right 2.
const std::vector<int> kOrder = {1, 0, 3, 2};

// The cards of a side as letters: '-' face down, 'U' up, 'A' or 'B' matched by that player.
std::string Cards(const PelmanismGame& g, CardSide side)
{
    std::string s;
    for (int i = 0; i < g.pairCount(); ++i) {
        switch (g.card(side, i)) {
        case PelmanismGame::Card::Down: s += '-'; break;
        case PelmanismGame::Card::Up: s += 'U'; break;
        case PelmanismGame::Card::Matched: s += g.matchedBy(side, i) == 0 ? 'A' : 'B'; break;
        }
    }
    return s;
}

struct Step {
    const char* click;   // "L2": left card 2, "R0": right card 0
    const char* left;    // the cards after it
    const char* right;
    int wrongLeft;
    int attempts;
    int player;          // whose turn
    const char* note;
};

PelmanismGame::Move Click(PelmanismGame& g, const char* c)
{
    return g.click(c[0] == 'L' ? CardSide::Left : CardSide::Right, c[1] - '0');
}

void Play(PelmanismGame& g, std::initializer_list<Step> steps)
{
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.click) + ": " + s.note);
        Click(g, s.click);
        EXPECT_EQ(Cards(g, CardSide::Left), s.left);
        EXPECT_EQ(Cards(g, CardSide::Right), s.right);
        EXPECT_EQ(g.wrongLeft(), s.wrongLeft);
        EXPECT_EQ(g.attempts(), s.attempts);
        EXPECT_EQ(g.currentPlayer(), s.player);
    }
}

TEST(PelmanismGame, EitherSideFirstOnePlayer)
{
    PelmanismGame g;
    g.deal(FourPairs(), kOrder, 1);
    Play(g, {
        {"L0", "U---", "----", None, 0, 0, "a left card turns up and waits"},
        {"L1", "U---", "----", None, 0, 0, "a second left card changes nothing"},
        {"L0", "U---", "----", None, 0, 0, "nor does the waiting card itself"},
        {"R0", "U---", "U---", 0, 1, 0, "a wrong pair stays up"},
        {"L1", "-U--", "----", 0, 1, 0, "the next pair's first card turns it back; WrongLeft stays"},
        {"R0", "-A--", "A---", None, 2, 0, "a right pair stays up in the player's colour"},
        {"R2", "-A--", "A-U-", None, 2, 0, "either side may start a pair"},
        {"R3", "-A--", "A-U-", None, 2, 0, "a second right card changes nothing"},
        {"L2", "-AU-", "A-U-", 2, 3, 0, "wrong: left 2 pairs with right 3"},
        {"L1", "-AU-", "A-U-", 2, 3, 0, "a matched card leaves the wrong pair up"},
        {"R0", "-AU-", "A-U-", 2, 3, 0, "so does the other matched card"},
        {"R2", "-A--", "A-U-", 2, 3, 0, "the turn back may turn one of its own cards up again"},
        {"L3", "-A-A", "A-A-", None, 4, 0, "right"},
        {"L0", "UA-A", "A-A-", None, 4, 0, ""},
        {"R1", "AA-A", "AAA-", None, 5, 0, ""},
        {"L2", "AAUA", "AAA-", None, 5, 0, ""},
        {"R3", "AAAA", "AAAA", None, 6, 0, "the last pair"},
        {"L0", "AAAA", "AAAA", None, 6, 0, "a finished board ignores every click"},
    });
    EXPECT_TRUE(g.finished());
    EXPECT_EQ(g.score(0), 4);
    EXPECT_EQ(g.remaining(), 0);
}

TEST(PelmanismGame, TwoPlayersTakeTurnsAfterEveryPair)
{
    PelmanismGame g;
    g.deal(FourPairs(), kOrder, 2);
    Play(g, {
        {"L0", "U---", "----", None, 0, 0, "A starts"},
        {"R1", "A---", "-A--", None, 1, 1, "A's pair, and the turn passes after a right pair too"},
        {"R0", "A---", "UA--", None, 1, 1, ""},
        {"L2", "A-U-", "UA--", 2, 2, 0, "B's wrong pair gives the turn back to A"},
        {"L1", "AU--", "-A--", 2, 2, 0, ""},
        {"R0", "AA--", "AA--", None, 3, 1, ""},
        {"L2", "AAU-", "AA--", None, 3, 1, ""},
        {"R3", "AAB-", "AA-B", None, 4, 0, "B's pair keeps B's colour"},
    });
    EXPECT_EQ(g.score(0), 2);
    EXPECT_EQ(g.score(1), 1);
    EXPECT_EQ(g.matchedBy(CardSide::Left, 2), 1);

    // Any other number of players plays as two.
    PelmanismGame three;
    three.deal(FourPairs(), kOrder, 3);
    EXPECT_EQ(three.players(), 2);
}

TEST(PelmanismGame, ASoundCardFirst)
{
    PelmanismGame g({PairOrder::LeftFirst, PairBoard::Key::AnswerText});
    g.deal(FourPairs(), kOrder, 1);
    Play(g, {
        {"R0", "----", "----", None, 0, 0, "an answer card first does nothing"},
        {"L2", "--U-", "----", None, 0, 0, "the sound card turns up"},
        {"L3", "--U-", "----", None, 0, 0, "another sound card stays down"},
        {"R0", "--U-", "U---", 2, 1, 0, "wrong"},
        {"R1", "--U-", "U---", 2, 1, 0, "answer cards are inert until the next sound card"},
        {"L0", "U---", "----", 2, 1, 0, "which turns the wrong pair back"},
        {"R1", "A---", "-A--", None, 2, 0, "right"},
    });

    // The waiting sound card clicked again turns up again (it plays again).
    const auto again = Click(g, "L3");
    EXPECT_EQ(again.turnedUp, 3);
    const auto replay = Click(g, "L3");
    EXPECT_FALSE(replay.ignored);
    EXPECT_EQ(replay.turnedUp, 3);
    EXPECT_EQ(g.leftSelection(), 3);
    EXPECT_TRUE(Click(g, "L2").ignored);
}

TEST(PelmanismGame, WhatAMoveReports)
{
    PelmanismGame g;
    g.deal(FourPairs(), kOrder, 2);
    Click(g, "L0");
    const auto wrong = Click(g, "R0");
    EXPECT_EQ(wrong.judged, PelmanismGame::Move::Judged::Wrong);
    EXPECT_EQ(wrong.left, 0);
    EXPECT_EQ(wrong.right, 0);
    EXPECT_EQ(wrong.scorer, -1);

    const auto next = Click(g, "R3");
    EXPECT_EQ(next.turnedBackLeft, 0);
    EXPECT_EQ(next.turnedBackRight, 0);
    EXPECT_EQ(next.turnedUp, 3);
    EXPECT_EQ(next.judged, PelmanismGame::Move::Judged::No);

    const auto right = Click(g, "L2");
    EXPECT_EQ(right.judged, PelmanismGame::Move::Judged::Right);
    EXPECT_EQ(right.scorer, 1);
    EXPECT_EQ(right.turnedBackLeft, None);

    for (const char* bad : {"L2", "R3", "L9", "R-"})
        EXPECT_TRUE(Click(g, bad).ignored) << bad;
}

TEST(PelmanismGame, SharedAnswersAndPicturesPairEitherWay)
{
    // Two pairs with one answer text: the left card matches either answer card.
    auto pairs = FourPairs();
    pairs[1].right = pairs[0].right;
    PelmanismGame text;
    text.deal(pairs, {0, 1, 2, 3}, 1);
    Click(text, "L0");
    Click(text, "R1");
    EXPECT_TRUE(text.matched(CardSide::Left, 0));
    Click(text, "L1");
    Click(text, "R0");
    EXPECT_EQ(text.score(0), 2);

    // The Pic-Sound board pairs by the picture file; the texts do not count.
    auto media = FourPairs();
    media[2].picture = media[3].picture;
    PelmanismGame ps({PairOrder::LeftFirst, PairBoard::Key::Picture});
    ps.deal(media, {0, 1, 2, 3}, 1);
    Click(ps, "L3");
    Click(ps, "R2");
    EXPECT_TRUE(ps.matched(CardSide::Right, 2));
    Click(ps, "L2");
    Click(ps, "R3");
    EXPECT_TRUE(ps.matched(CardSide::Right, 3));
}

TEST(PelmanismGame, APressShowsTheMatchedPartners)
{
    auto pairs = FourPairs();
    pairs[1].right = pairs[0].right;   // answers 0 and 1 alike
    PelmanismGame g({PairOrder::LeftFirst, PairBoard::Key::AnswerText});
    g.deal(pairs, {0, 1, 2, 3}, 1);
    Click(g, "L0");
    Click(g, "R0");
    Click(g, "L2");
    Click(g, "R3");   // a wrong pair, still up

    struct Case {
        CardSide side;
        int index;
        bool marked;
        std::vector<int> left, right;
        int sound;
        const char* note;
    };
    const Case before[] = {
        {CardSide::Left, 0, true, {0}, {0}, 0, "a matched sound card: itself and its answer; its own sound"},
        {CardSide::Right, 0, true, {0}, {0}, 0, "a matched answer: the one sound card plays"},
        {CardSide::Left, 1, false, {}, {}, None, "a card not matched does nothing"},
        {CardSide::Right, 3, false, {}, {}, None, "nor does a card of the wrong pair"},
    };
    for (const Case& c : before) {
        SCOPED_TRACE(c.note);
        const auto p = g.press(c.side, c.index);
        EXPECT_EQ(p.marked, c.marked);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.right, c.right);
        EXPECT_EQ(p.sound, c.sound);
        for (int i : c.left) EXPECT_TRUE(g.marked(CardSide::Left, i));
        g.release();
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(g.marked(CardSide::Left, i) || g.marked(CardSide::Right, i)) << "the release undoes it";
    }

    // Both pairs with the shared answer matched: an answer card shows both sound cards
    // and plays neither.
    Click(g, "L1");
    Click(g, "R1");
    const auto both = g.press(CardSide::Right, 1);
    EXPECT_EQ(both.left, (std::vector<int>{0, 1}));
    EXPECT_EQ(both.sound, None);
    const auto partners = g.press(CardSide::Left, 1);
    EXPECT_EQ(partners.right, (std::vector<int>{0, 1}));
    g.release();

    // Pairs 2 and 3 share a picture and sound card 3 took pair 2's picture card: the one
    // partner found is card 3, and the sound that plays is that of the picture's own
    // pair, card 2.
    auto media = FourPairs();
    media[2].picture = media[3].picture;
    PelmanismGame ps({PairOrder::LeftFirst, PairBoard::Key::Picture});
    ps.deal(media, {0, 1, 2, 3}, 1);
    Click(ps, "L3");
    Click(ps, "R2");
    const auto picture = ps.press(CardSide::Right, 2);
    EXPECT_EQ(picture.left, (std::vector<int>{3}));
    EXPECT_EQ(picture.sound, 2);
    ps.release();
    EXPECT_EQ(ps.press(CardSide::Left, 3).sound, 3) << "a pressed sound card plays its own sound";
}

class PelmanismDeal : public qvtest::QvTest {};

TEST_F(PelmanismDeal, DrawsDistinctPairsAndPlacesOrShufflesAnswers)
{
    clocktest::SetTextMatchExercise(12, 8);
    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::Text);

    SetRandomSeed(41);
    PelmanismGame shuffled;
    shuffled.deal(pairs, 8, PelmanismGame::AnswerDeal::Shuffled, 1);
    SetRandomSeed(41);
    PelmanismGame placed;
    placed.deal(pairs, 8, PelmanismGame::AnswerDeal::Placed, 1);

    ASSERT_EQ(shuffled.pairCount(), 8);
    std::set<int> drawn;
    for (int i = 0; i < 8; ++i) {
        drawn.insert(shuffled.board().prompt(i).index);
        EXPECT_EQ(placed.board().prompt(i).index, shuffled.board().prompt(i).index) << "the same draw";
        // The shuffle draws card order[j] j-th; placing puts pair i on the card drawn i-th.
        const int j = shuffled.board().answerSource(i);
        EXPECT_EQ(placed.board().answerSource(j), i);
    }
    EXPECT_EQ(drawn.size(), 8u);

    PelmanismGame all;
    all.deal(pairs, 40, PelmanismGame::AnswerDeal::Shuffled, 1);
    EXPECT_EQ(all.pairCount(), 12) << "never more pairs than the exercise has";
}

// ---- Layouts

void ExpectCard(const CardRect& c, int left, int top, int width, int height)
{
    EXPECT_EQ(c, (CardRect{left, top, width, height}));
}

TEST(PelmanismLayout, TextBoards)
{
    // 8 pairs, one player: two blocks of two columns.
    auto b = TextBoardLayout(8, 10800, 7080);
    const int tops[] = {300, 1140, 1980, 2820};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ExpectCard(b.left[i], i % 2 ? 5625 : 240, tops[i / 2], 5400, 855);
        ExpectCard(b.right[i], i % 2 ? 5625 : 240, tops[i / 2] + 3600, 5400, 855);
    }
    EXPECT_EQ((std::array{b.lineX1, b.lineY1, b.lineX2, b.lineY2}), (std::array{240, 3780, 11025, 3780}));
    EXPECT_EQ(b.leftTextWidth, 5280);

    // The same with two players.
    b = TextBoardLayout(8, 9840, 7080);
    EXPECT_EQ(b.left[0].width, 4920);
    EXPECT_EQ(b.left[1].left, 5145);
    EXPECT_EQ(b.lineX2, 10065);

    // 5 pairs: side by side.
    b = TextBoardLayout(5, 10800, 7080);
    for (int i = 0; i < 5; ++i) {
        ExpectCard(b.left[i], 240, 240 + 1395 * i, 5280, 1410);
        ExpectCard(b.right[i], 5760, 240 + 1395 * i, 5280, 1410);
    }
    EXPECT_EQ((std::array{b.lineX1, b.lineY1, b.lineX2, b.lineY2}), (std::array{5640, 240, 5640, 7230}));

    // 16 pairs: four columns.
    b = TextBoardLayout(16, 10800, 7080);
    ExpectCard(b.left[5], 240 + 2685, 300 + 840, 2700, 855);
    EXPECT_EQ(b.lineX2, 240 + 3 * 2685 + 2700);

    // 13 pairs: side by side, 540 high, the last card ending at 7080.
    b = TextBoardLayout(13, 10800, 7080);
    EXPECT_EQ(b.left[0].height, 540);
    EXPECT_EQ(b.right[12].bottom(), 7080);

    // One pair: a card a side, side by side.
    b = TextBoardLayout(1, 10800, 7080);
    ASSERT_EQ(b.left.size(), 1u);
    ExpectCard(b.left[0], 240, 240, 5280, 7080);
    ExpectCard(b.right[0], 5760, 240, 5280, 7080);
    EXPECT_EQ(b.lineY2, 7320);
}

TEST(PelmanismLayout, PictureAndSoundBoards)
{
    // Picture board, 16 pairs, one player.
    auto b = MediaBoardLayout(MediaBoard::Picture, 16, 10920, 7440);
    const int firstRow[] = {2040, 3840, 5640, 7440};
    for (int i = 0; i < 4; ++i) ExpectCard(b.left[i], firstRow[i], 240, 1815, 1290);
    for (int i = 4; i < 16; ++i) ExpectCard(b.left[i], 240 + ((i - 4) % 6) * 1800, i < 10 ? 1515 : 2790, 1815, 1290);
    for (int j = 0; j < 16; ++j) ExpectCard(b.right[j], 240 + (j % 4) * 2715, 4380 + (j / 4) * 750, 2730, 765);
    EXPECT_EQ((std::array{b.lineX1, b.lineY1, b.lineX2, b.lineY2}), (std::array{240, 4260, 11160, 4260}));
    EXPECT_EQ(b.rightTextWidth, 2610);

    // Sound board, 16 pairs.
    b = MediaBoardLayout(MediaBoard::Sound, 16, 10920, 7440);
    EXPECT_EQ(b.left[0].width, 1815);
    EXPECT_EQ(b.left[0].height, 1065);
    EXPECT_EQ(b.right[0].width, 2730);
    EXPECT_EQ(b.right[0].height, 930);
    EXPECT_EQ(b.right[0].top, 3680);

    // Picture board, 9 pairs: four pictures in the first row, five in the second.
    b = MediaBoardLayout(MediaBoard::Picture, 9, 10920, 7440);
    EXPECT_EQ(b.left[3].top, 240);
    EXPECT_EQ(b.left[4].top, 240 + 1785);
    EXPECT_EQ(b.left[4].left, 240);
    ExpectCard(b.left[0], 240, 240, 2175, 1800);
    ExpectCard(b.right[0], 240, 4080, 3630, 1110);
    EXPECT_EQ(b.right[3].left, 240);
    EXPECT_EQ(b.right[3].top, 4080 + 1095);

    // Pic-Sound board, 7 pairs: 3 + 4 sound cards, 4 + 3 picture cards.
    b = MediaBoardLayout(MediaBoard::PicSound, 7, 10920, 7440);
    ExpectCard(b.left[0], 240, 240, 2730, 1590);
    EXPECT_EQ(b.left[3].top, 240 + 1575);
    EXPECT_EQ(b.left[3].left, 240);
    ExpectCard(b.right[0], 240, 3680, 2730, 1875);
    EXPECT_EQ(b.right[3].top, 3680);
    EXPECT_EQ(b.right[4].top, 3680 + 1860);
    EXPECT_EQ(b.right[4].left, 240);

    // Pic-Sound board, 5 pairs: a row of squares, a row of tall picture cards.
    b = MediaBoardLayout(MediaBoard::PicSound, 5, 10920, 7440);
    ExpectCard(b.left[4], 240 + 4 * 2160, 240, 2175, 2175);
    ExpectCard(b.right[0], 240, 2655, 2175, 4545);
    ExpectCard(SquareInCard(b.right[0]), 300, 2655 + 1245, 2055, 2055);

    // Picture board, 2 pairs, and 8 pairs with two players.
    b = MediaBoardLayout(MediaBoard::Picture, 2, 10920, 7440);
    ExpectCard(b.left[1], 240 + 5445, 240, 5460, 3600);
    ExpectCard(b.right[1], 240 + 5445, 4080, 5460, 3360);
    EXPECT_EQ(MediaBoardLayout(MediaBoard::Picture, 8, 9960, 7440).left[0].width, 2490);

    // Picture board, 3 pairs: each picture a square of 3480, 60 below the card's top.
    b = MediaBoardLayout(MediaBoard::Picture, 3, 10920, 7440);
    ExpectCard(b.left[0], 240, 240, 3630, 3600);
    ExpectCard(SquareInCard(b.left[0]), 240 + 75, 300, 3480, 3480);

    // Pic-Sound board, 16 pairs: both ends of the last picture row stay empty.
    b = MediaBoardLayout(MediaBoard::PicSound, 16, 10920, 7440);
    EXPECT_EQ(b.right[11].top, b.right[0].top + b.right[0].height - 15);
    EXPECT_EQ(b.right[12].left, 240 + 1800);
    EXPECT_EQ(b.right[15].left, 240 + 4 * 1800);
}

TEST(PelmanismLayout, SlotTables)
{
    struct Case {
        int pairs;
        int perRow, rows;
        std::vector<int> upperEmpty, lowerEmpty;
    };
    const Case cases[] = {
        {16, 6, 3, {0, 5}, {12, 17}}, {15, 5, 3, {}, {}},   {14, 7, 2, {}, {}},  {13, 7, 2, {6}, {13}},
        {7, 4, 2, {3}, {7}},          {6, 3, 2, {}, {}},    {5, 5, 1, {}, {}},   {1, 1, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        const SlotRows up = UpperSlots(c.pairs);
        const SlotRows down = LowerPictureSlots(c.pairs);
        EXPECT_EQ(up.perRow, c.perRow);
        EXPECT_EQ(up.rows, c.rows);
        EXPECT_EQ(up.empty, c.upperEmpty);
        EXPECT_EQ(down.perRow, c.perRow);
        EXPECT_EQ(down.empty, c.lowerEmpty);
    }
}

// Every board of 1 to 16 pairs, for one and two players: cards of positive size,
// inside the board, and no two of them overlapping by more than their shared border.
TEST(PelmanismLayout, EveryBoardFitsItsArea)
{
    struct Board {
        const char* name;
        int W1, W2, H, bottom;
        std::function<PelmanismBoardLayout(int, int, int)> layout;
    };
    const Board boards[] = {
        {"text", 10800, 9840, 7080, 7080 + 240, TextBoardLayout},
        {"picture", 10920, 9960, 7440, 7440, [](int n, int W, int H) { return MediaBoardLayout(MediaBoard::Picture, n, W, H); }},
        {"sound", 10920, 9960, 7440, 7440, [](int n, int W, int H) { return MediaBoardLayout(MediaBoard::Sound, n, W, H); }},
        {"pic-sound", 10920, 9960, 7440, 7440, [](int n, int W, int H) { return MediaBoardLayout(MediaBoard::PicSound, n, W, H); }},
    };
    for (const Board& board : boards) {
        for (int W : {board.W1, board.W2}) {
            for (int n = 1; n <= 16; ++n) {
                SCOPED_TRACE(testing::Message() << board.name << " W " << W << " pairs " << n);
                const auto b = board.layout(n, W, board.H);
                ASSERT_EQ(b.left.size(), static_cast<size_t>(n));
                ASSERT_EQ(b.right.size(), static_cast<size_t>(n));
                EXPECT_GT(b.rightTextWidth, 0);
                std::vector<CardRect> all = b.left;
                all.insert(all.end(), b.right.begin(), b.right.end());
                for (size_t i = 0; i < all.size(); ++i) {
                    const CardRect& c = all[i];
                    EXPECT_GT(c.width, 120);
                    EXPECT_GT(c.height, 120);
                    EXPECT_GE(c.left, 240);
                    EXPECT_GE(c.top, 240);
                    EXPECT_LE(c.right(), W + 240);
                    EXPECT_LE(c.bottom(), board.bottom);
                    for (size_t k = i + 1; k < all.size(); ++k) {
                        const CardRect& d = all[k];
                        const int overlapX = std::min(c.right(), d.right()) - std::max(c.left, d.left);
                        const int overlapY = std::min(c.bottom(), d.bottom()) - std::max(c.top, d.top);
                        EXPECT_FALSE(overlapX > 15 && overlapY > 15) << "cards " << i << " and " << k;
                    }
                }
            }
        }
    }
}

TEST(PelmanismLayout, CountersRow)
{
    // "+" at 600 (375 wide): "Attempts :" 120 after it; the matched group centred
    // between the attempt count and "Pairs Remaining :".
    const CountersRow r = LayOutCountersRow({.moreRight = 975, .scale = 1, .attemptsTitleWidth = 1200,
                                             .attemptsWidth = 300, .matchedTitleWidth = 1800, .matchedWidth = 300,
                                             .remainingTitleLeft = 6840});
    EXPECT_EQ(r.attemptsTitleLeft, 1095);
    EXPECT_EQ(r.attemptsLeft, 2415);
    EXPECT_EQ(r.matchedTitleLeft, 2715 + (6840 - 2715 - 2220) / 2.0);
    EXPECT_EQ(r.matchedLeft, r.matchedTitleLeft + 1920);
    // "+" and "-" hidden: "+" ends at 120, so "Attempts :" starts at 240.
    EXPECT_EQ(LayOutCountersRow({.moreRight = 120}).attemptsTitleLeft, 240);
    // At twice the size the gaps double.
    EXPECT_EQ(LayOutCountersRow({.moreRight = 100, .scale = 2, .attemptsTitleWidth = 50}).attemptsLeft, 100 + 240 + 50 + 240);
    // "Pairs Remaining :" keeps its place while its count ends a gap before Restart...
    EXPECT_EQ(LayOutCountersRow({.remainingTitleLeft = 6840, .remainingRight = 9720, .restartLeft = 9840}).remainingShift, 0);
    // ... and a longer title moves the group left by what it runs over; the matched group
    // is centred on the room that leaves.
    const CountersRow longer = LayOutCountersRow({.moreRight = 975, .scale = 1, .attemptsTitleWidth = 1200,
                                                  .attemptsWidth = 300, .matchedTitleWidth = 1800,
                                                  .matchedWidth = 300, .remainingTitleLeft = 6840,
                                                  .remainingRight = 9900, .restartLeft = 9840});
    EXPECT_EQ(longer.remainingShift, -180);
    EXPECT_EQ(longer.matchedTitleLeft, 2715 + (6660 - 2715 - 2220) / 2.0);
}

} // namespace

} // namespace pelmanismrules
