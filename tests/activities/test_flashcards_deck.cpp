// The flashcards model: the cards of each kind, the jumbled order, the tick and the
// cross along the order, the halves by kind and first side, and the fly-in.
#include "activities/flashcards/FlashcardsDeck.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <set>

namespace flashcarddeck {

using namespace qv;
using namespace qv::activity;

namespace {

// n pairs "L<i>" / "R<i>" with pictures "p<i>.png" and sounds "s<i>.wav" in every column.
void Pairs(int n)
{
    // Every fill starts from a reset, because state() is shared and an earlier test may have left
    // other items, paths or counts in it.
    ResetState();
    auto& s = state();
    s.ItemCount = n;
    s.LeftItems.redim(0, n);
    s.RightItems.redim(0, n);
    for (int i = 0; i < n; ++i) {
        s.LeftItems[i] = QStringLiteral("L%1").arg(i);
        s.RightItems[i] = QStringLiteral("R%1").arg(i);
        s.PicturePaths(i) = QStringLiteral("p%1.png").arg(i);
        s.SoundPaths(i) = QStringLiteral("s%1.wav").arg(i);
        // The q and t prefixes differ from p and s so that a card taken from the wrong picture or
        // sound column fails the comparison: a PicSound card has to show t0.wav and q0.png, never
        // s0.wav or p0.png.
        s.PSPicturePaths(i) = QStringLiteral("q%1.png").arg(i);
        s.PSSoundPaths(i) = QStringLiteral("t%1.wav").arg(i);
    }
}

FlashcardsDeck Deck(int n, MatchKind kind = MatchKind::Text)
{
    // The pairs must be in state() before build, since ExercisePairs::Of is given nothing but the
    // kind.
    Pairs(n);
    FlashcardsDeck d;
    d.build(ExercisePairs::Of(kind));
    return d;
}

// The fronts of the cards at positions 1..N.
QStringList Sequence(const FlashcardsDeck& d)
{
    QStringList l;
    // Positions count from 1 while cards count from 0, so cardAt translates the position into a
    // card index before card() is asked for the text.
    for (int p = 1; p <= d.count(); ++p) l << d.card(d.cardAt(p)).front;
    return l;
}

} // namespace

TEST(FlashcardsDeck, CardsOfEachKind)
{
    Pairs(2);
    // Both texts carry outer blanks, and the answer also has a tab before its last blank. Trimming
    // stops at the tab: " el gato\t " becomes "el gato\t", whereas a general whitespace trim would
    // drop the tab too.
    state().LeftItems[0] = QStringLiteral("  the cat ");
    state().RightItems[0] = QStringLiteral(" el gato\t ");
    struct Case {
        MatchKind kind;
        const char* front;
        const char* back;
    };
    const Case cases[] = {
        {MatchKind::Text, "the cat", "el gato\t"},            // only blanks go
        {MatchKind::Grid, "  the cat ", " el gato\t "},       // as they stand
        {MatchKind::Picture, "p0.png", "el gato\t"},
        {MatchKind::Sound, "s0.wav", "el gato\t"},
        {MatchKind::PicSound, "t0.wav", "q0.png"},
    };
    for (const Case& c : cases) {
        const std::vector<Card> cards = MakeCards(ExercisePairs::Of(c.kind));
        // Fatal on purpose, as the lines below index cards[0].
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0].front, QString::fromUtf8(c.front)) << static_cast<int>(c.kind);
        EXPECT_EQ(cards[0].back, QString::fromUtf8(c.back)) << static_cast<int>(c.kind);
    }
    // Every pair is a card, an empty one too.
    state().LeftItems[1] = QString();
    state().RightItems[1] = QString();
    EXPECT_EQ(MakeCards(ExercisePairs::Of(MatchKind::Text))[1].front, QString());
}

TEST(FlashcardsDeck, TheExercisesOrderOrAJumbledOneDrawnAtEachStart)
{
    FlashcardsDeck d = Deck(6);
    d.start(false);
    EXPECT_EQ(Sequence(d), (QStringList{"L0", "L1", "L2", "L3", "L4", "L5"}));

    // A fixed seed makes the five jumbled orders the same on every run, so the comparison of
    // orders cannot fail by chance.
    SetRandomSeed(3);
    std::set<QStringList> orders;
    for (int round = 0; round < 5; ++round) {
        d.start(true);
        const QStringList seq = Sequence(d);
        // A set drops duplicates, so a card dealt twice in place of another would leave fewer than
        // six fronts.
        EXPECT_EQ(QSet<QString>(seq.begin(), seq.end()).size(), 6) << "every card once";
        orders.insert(seq);
    }
    // More than one distinct order is enough; asking for five would forbid two rounds from
    // coinciding, which a fair shuffle may do.
    EXPECT_GT(orders.size(), 1u) << "a new order at every Start";

    // Position r shows card i when r was the i-th position drawn.
    SetRandomSeed(11);
    // The first random number is read ahead, then the same seed rewinds the generator so that
    // start(true) draws it again. With u0 = 0.5 the first drawn position would be int(0.5 * 6) + 1
    // = 4, and card 0 must stand there.
    const double u0 = Rnd();
    SetRandomSeed(11);
    d.start(true);
    EXPECT_EQ(d.cardAt(static_cast<int>(u0 * 6) + 1), 0);
    // "No" afterwards plays the exercise's order again.
    d.start(false);
    EXPECT_EQ(Sequence(d).first(), QStringLiteral("L0"));
}

TEST(FlashcardsDeck, TheCrossSendsTheCardToTheEndAlongTheOrder)
{
    struct Case {
        const char* name;
        std::vector<int> crossesAt;   // positions, in turn
        QStringList after;
    };
    // In the queued row, the first cross at 2 turns L0 L1 L2 L3 L4 into L0 L2 L3 L4 L1, and the
    // second sends L2 behind L1. In the row with three crosses at 4, L3 and L4 swap each time, so
    // an odd number of crosses leaves them exchanged.
    const Case cases[] = {
        {"first", {1}, {"L1", "L2", "L3", "L4", "L0"}},
        {"middle", {3}, {"L0", "L1", "L3", "L4", "L2"}},
        {"last does nothing", {5}, {"L0", "L1", "L2", "L3", "L4"}},
        {"queued in order", {2, 2}, {"L0", "L3", "L4", "L1", "L2"}},
        {"at one place until the end", {4, 4, 4}, {"L0", "L1", "L2", "L4", "L3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlashcardsDeck d = Deck(5);
        d.start(false);
        // Ticks only move forward here, so the positions of a row must not decrease. Position 5
        // takes four ticks, which stops short of the tick that would finish the run.
        for (int p : c.crossesAt) {
            while (d.position() < p) d.tick();
            d.cross();
            EXPECT_EQ(d.position(), p) << "the position stays";
        }
        EXPECT_EQ(Sequence(d), c.after);
        // Restart brings back the exercise's order.
        d.restart();
        EXPECT_EQ(Sequence(d), (QStringList{"L0", "L1", "L2", "L3", "L4"}));
    }

    // Jumbled: the cards move along the jumbled positions; the order itself stays.
    SetRandomSeed(5);
    FlashcardsDeck d = Deck(5);
    d.start(true);
    const std::vector<int> order = d.order();
    QStringList expected = Sequence(d);
    // QList::move counts from 0, so moving 1 to 4 takes the card at position 2 to position 5 and
    // shifts those between forward by one. That is what the single tick and the cross below must
    // produce.
    expected.move(1, 4);
    d.tick();
    d.cross();
    // order() keeps the drawn positions for the run, and a cross changes only which card stands on
    // them. Comparing both catches a cross that rewrites the order itself.
    EXPECT_EQ(d.order(), order);
    EXPECT_EQ(Sequence(d), expected);
}

TEST(FlashcardsDeck, TicksRunToTheEndAndOneCardWorks)
{
    FlashcardsDeck d = Deck(3);
    d.start(false);
    EXPECT_EQ(d.counter(), QStringLiteral("1/3"));
    EXPECT_TRUE(d.tick());
    EXPECT_TRUE(d.tick());
    EXPECT_EQ(d.counter(), QStringLiteral("3/3"));
    EXPECT_FALSE(d.tick()) << "the last position finishes";
    // The finishing tick also takes the position back to 1, so the phase, not the position, tells
    // a finished deck from one just started.
    EXPECT_EQ(d.position(), 1);
    EXPECT_EQ(d.phase(), FlashcardsDeck::Phase::Finished);

    FlashcardsDeck one = Deck(1);
    one.start(true);
    one.cross();
    EXPECT_EQ(one.current(), 0) << "the cross on the only card shows it again";
    EXPECT_FALSE(one.tick());
}

TEST(FlashcardsDeck, WhatEachHalfShows)
{
    using S = HalfShow;
    struct Case {
        MatchKind kind;
        FirstSide side;
        S first, second;
    };
    // The first side changes the halves for Sound and PicSound only in this table: with Sound
    // first the text or picture waits, with Other first it flies in and the sound follows as the
    // second half.
    const Case cases[] = {
        {MatchKind::Text, FirstSide::Sound, S::BothTextsLeftFlies, S::RightFlies},
        {MatchKind::Grid, FirstSide::Other, S::BothTextsLeftFlies, S::RightFlies},
        {MatchKind::Picture, FirstSide::Sound, S::PictureFromLeft, S::RightFlies},
        {MatchKind::Sound, FirstSide::Sound, S::SoundTextWaits, S::TextCardFlies},
        {MatchKind::Sound, FirstSide::Other, S::TextCardFlies, S::SoundPlays},
        {MatchKind::PicSound, FirstSide::Sound, S::SoundPicWaits, S::PictureFlies},
        {MatchKind::PicSound, FirstSide::Other, S::PictureFlies, S::SoundPlays},
    };
    for (const Case& c : cases) {
        FlashcardsDeck d = Deck(2, c.kind);
        d.setFirstSide(c.side);
        d.start(false);
        // beginHalf tells what to show and halfDone closes that half, returning true while the
        // other half of the card is still due. The second halfDone returns false and turns
        // nextHalf back to Left.
        EXPECT_EQ(d.beginHalf(), c.first);
        EXPECT_EQ(d.phase(), FlashcardsDeck::Phase::Running);
        EXPECT_TRUE(d.halfDone());
        EXPECT_EQ(d.nextHalf(), FlashcardsDeck::Half::Right);
        EXPECT_EQ(d.beginHalf(), c.second);
        EXPECT_FALSE(d.halfDone());
        EXPECT_EQ(d.nextHalf(), FlashcardsDeck::Half::Left);
    }
}

TEST(FlashcardsDeck, AFlyInTakesFifteenStepsAndArrivesOnItsPlace)
{
    struct Case {
        FlyFrom from;
        double scale;
        int offsetX;
    };
    const Case cases[] = {
        {FlyFrom::Left, 1, 0}, {FlyFrom::Right, 1, 0}, {FlyFrom::Random, 1, 0},
        {FlyFrom::Left, 1.3, 200}, {FlyFrom::Right, 0.87, 45}, {FlyFrom::Random, 1.29, 300},
    };
    SetRandomSeed(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Flight f = FlyIn(c.from, 500, 1780, c.scale, c.offsetX);
        // At scale 1 the flight covers 7200, or fifteen steps of 480. From the left to 500 it
        // therefore starts at -6700.
        const double away = 7200 * c.scale;
        EXPECT_NEAR(std::abs(f.left() - 500), away, 1e-9);
        if (c.from == FlyFrom::Left) EXPECT_LT(f.left(), 500);
        if (c.from == FlyFrom::Right) EXPECT_GT(f.left(), 500);
        const double dy = f.top() - 1780;
        // The start height lies a whole number of 1500-unit rows from the target, scaled. For
        // example, k = 2 at scale 1 starts at 1780 + 3000 = 4780.
        const double k = dy / (1500 * c.scale);
        EXPECT_NEAR(k, std::round(k), 1e-9);
        EXPECT_GE(k, -5);
        EXPECT_LE(k, 6);
        // The advance that arrives returns true and is not counted, hence steps + 1 below. The
        // limit of 100 ends the loop if the flight never arrives.
        int steps = 0;
        while (!f.advance(120 * c.scale) && steps < 100) ++steps;
        EXPECT_EQ(steps + 1, 15);
        // Exact equality holds even at scale 1.3 because arrival sets the target itself instead of
        // keeping the sum of rounded steps.
        EXPECT_EQ(f.left(), 500);
        EXPECT_EQ(f.top(), 1780);
    }

    // From a random side: either, about half each.
    int fromLeft = 0;
    // With the target at 0, a negative start means the left side. For 400 even draws the mean is
    // 200 and the standard deviation 10, so the bounds lie five deviations out.
    for (int i = 0; i < 400; ++i)
        if (FlyIn(FlyFrom::Random, 0, 0, 1, 0).left() < 0) ++fromLeft;
    EXPECT_GT(fromLeft, 150);
    EXPECT_LT(fromLeft, 250);
}

TEST(FlashcardsDeck, ARescaledFlightStartsAgainFromItsStart)
{
    Flight f;
    // The path is 7200 across and 1500 up: fifteen steps of 480 and -100 lead from (-7080, 3280)
    // to (120, 1780).
    f.begin(-7080, 3280, 120, 1780, 480, -100, 1, 0);
    for (int i = 0; i < 6; ++i) f.advance(120);
    EXPECT_EQ(f.left(), -7080 + 6 * 480);
    f.rescale(1.5, 100);
    // The six steps already made are dropped. The start becomes 100 - 10620 = -10520 and the
    // target 100 + 180 = 280, a distance of 10800, again fifteen steps at the scaled 720.
    EXPECT_EQ(f.left(), 100 - 7080 * 1.5);
    EXPECT_EQ(f.top(), 3280 * 1.5);
    EXPECT_EQ(f.stepX(), 720);
    EXPECT_EQ(f.targetLeft(), 100 + 120 * 1.5);
    int ticks = 1;
    while (!f.advance(120 * 1.5)) ++ticks;
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(f.left(), 280);

    // Arrival: within 120 of the target, both bounds included.
    struct Case {
        double start, step;
        int ticks;
    };
    // One step of 380 ends 120 short and one of 620 ends 120 beyond, and both arrive. A step of
    // 379 ends 121 short and needs a second tick, which leads to 758, so passing the target must
    // count as arrival too.
    const Case cases[] = {{0, 380, 1}, {0, 379, 2}, {0, 250, 2}, {0, 620, 1}, {1000, -380, 1}, {1000, -379, 2}};
    for (const Case& c : cases) {
        Flight g;
        g.begin(c.start, 0, 500, 0, c.step, 0, 1, 0);
        int n = 1;
        while (!g.advance(120)) ++n;
        EXPECT_EQ(n, c.ticks) << c.start << " by " << c.step;
        EXPECT_EQ(g.left(), 500);
    }
}

} // namespace flashcarddeck
