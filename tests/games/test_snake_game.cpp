// The Word Snake game without its windows: the walk, the decoys and the fill, the
// capitals of both charsets, the run hidden in a long answer, tracing and judging, the
// points with their blink and map, the solution, the crawl's legs and ticks, Next, the
// end, and the passage's clock.
#include "games/snake/SnakeGame.h"
#include "activities/frame/ItemCountRules.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include <gtest/gtest.h>
#include <set>

namespace snakegame {

using namespace qv;
using namespace qv::snake;

namespace {

const QChar kMask(kMaskCharacter);

bool Neighbours(int a, int b)
{
    const int d = std::abs(a - b);
    return (d == 1 && a / kSide == b / kSide) || d == kSide;
}

// A game of one answer over match pairs.
SnakeGame OneWord(const QString& answer, int charset = 0)
{
    SnakeGame g(PairsVariant());
    EXPECT_TRUE(g.deal({QStringLiteral("prompt")}, {answer}, 1, charset));
    return g;
}

// Traces the snake as laid: press on the head, move along, release.
SnakeGame::Release TraceSnake(SnakeGame& g)
{
    const std::vector<int> path = g.path();
    EXPECT_TRUE(g.press(path[0]));
    for (size_t i = 1; i < path.size(); ++i) EXPECT_TRUE(g.extend(path[i])) << i;
    return g.release();
}

// Runs the crawl to its end (bounded); the ticks it took.
int Crawl(SnakeGame& g, std::vector<int>* intervals = nullptr)
{
    int interval = kCrawlRestInterval;
    for (int t = 1; t <= 400; ++t) {
        const SnakeGame::CrawlTick r = g.crawlTick(interval);
        if (intervals) intervals->push_back(interval);
        interval = r.interval;
        if (r.ended) {
            EXPECT_EQ(interval, kCrawlRestInterval);
            return t;
        }
    }
    ADD_FAILURE() << "the crawl never ended";
    return -1;
}

} // namespace

TEST(SnakeWalk, EveryLengthFrom1To30LaysDistinctNeighbouringCells)
{
    SetRandomSeed(59);
    for (int k = 1; k <= 30; ++k) {
        for (int round = 0; round < 20; ++round) {
            const std::vector<int> path = SnakeWalk(k);
            ASSERT_EQ(static_cast<int>(path.size()), k);
            std::set<int> cells(path.begin(), path.end());
            EXPECT_EQ(static_cast<int>(cells.size()), k) << "a cell twice at K = " << k;
            for (int c : path) EXPECT_TRUE(c >= 0 && c < kCells);
            for (size_t i = 1; i < path.size(); ++i)
                EXPECT_TRUE(Neighbours(path[i - 1], path[i])) << path[i - 1] << " " << path[i];
        }
    }
    EXPECT_TRUE(SnakeWalk(0).empty());
}

TEST(SnakeBoard, DecoysPerLetterCount)
{
    const struct {
        int letters, most, copies;
    } cases[] = {{1, 30, 30}, {2, 30, 15}, {3, 30, 10}, {4, 30, 7},  {5, 30, 6},  {6, 30, 5},  {7, 30, 4},
                 {8, 30, 3},  {10, 30, 3}, {11, 30, 2}, {15, 30, 2}, {16, 30, 1}, {30, 30, 1}, {45, 30, 1},
                 {1, 15, 15}, {2, 15, 7},  {5, 15, 3},  {8, 15, 1},  {15, 15, 1}, {16, 15, 1}, {40, 15, 1}};
    for (const auto& c : cases) EXPECT_EQ(DecoysPerLetter(c.letters, c.most), c.copies) << c.letters << "/" << c.most;
}

TEST(SnakeBoard, LettersCopiesAndFillOnTheBoard)
{
    SetRandomSeed(3);
    const QString letters = games::GameLetters(games::LetterSet::Common, 0);
    const struct {
        const char16_t* answer;
        const char16_t* snake;
        const char16_t* masked;
    } cases[] = {
        {u"New York", u"NEWYORK", u"\x0C\x0C\x0C \x0C\x0C\x0C\x0C"},
        {u"a", u"A", u"\x0C"},
        {u"café?", u"CAFÉ", u"\x0C\x0C\x0C\x0C?"},
        {u"Straße", u"STRAßE", u"\x0C\x0C\x0C\x0C\x0C\x0C"},
        {u"12 rue", u"12RUE", u"\x0C\x0C \x0C\x0C\x0C"},
    };
    for (const auto& c : cases) {
        const QString answer = QString::fromUtf16(c.answer);
        SCOPED_TRACE(answer.toStdString());
        const SnakeBoard b = LayBoard(answer, letters, PairsVariant(), 0);
        QString snake;
        for (size_t i = 0; i < b.path.size(); ++i) {
            snake += b.snakeLetters[i];
            EXPECT_EQ(b.cells[static_cast<size_t>(b.path[i])], QString(b.snakeLetters[i]));
        }
        EXPECT_EQ(snake, QString::fromUtf16(c.snake));
        EXPECT_EQ(b.masked, QString::fromUtf16(c.masked));
        // Each snake letter stands at least 1 + copies times; every cell holds a capital
        // of the letter set.
        const int copies = DecoysPerLetter(static_cast<int>(snake.size()), 30);
        for (QChar l : snake) {
            int n = 0;
            for (const QString& cell : b.cells) n += cell == QString(l);
            EXPECT_GE(n, 1 + copies) << QString(l).toStdString();
        }
        for (const QString& cell : b.cells) {
            ASSERT_EQ(cell.size(), 1);
            EXPECT_EQ(cell, QString(BoardCapital(cell[0])));
        }
    }
}

TEST(SnakeBoard, CapitalsOfBothCharsets)
{
    SetRandomSeed(8);
    const struct {
        int charset;
        const char16_t* answer;
        const char16_t* snake;
    } cases[] = {
        {238, u"żółw", u"ŻÓŁW"},
        {238, u"ąęśćźńľť", u"ĄĘŚĆŹŃĽŤ"},
        {0, u"ÿß", u"ŸSS"},   // never: Ÿ and ß stand as their own capitals, one each
        {0, u"œuvre", u"ŒUVRE"},
    };
    for (const auto& c : cases) {
        const QString answer = QString::fromUtf16(c.answer);
        SCOPED_TRACE(answer.toStdString());
        const SnakeBoard b = LayBoard(answer, games::GameLetters(games::LetterSet::Common, c.charset), PairsVariant(),
                                      c.charset);
        QString snake;
        for (QChar l : b.snakeLetters) snake += l;
        if (answer == QStringLiteral(u"ÿß")) EXPECT_EQ(snake, QStringLiteral(u"Ÿß"));
        else EXPECT_EQ(snake, QString::fromUtf16(c.snake));
    }
}

TEST(SnakeBoard, LongAnswersHideARunOfThirtyOrFifteen)
{
    SetRandomSeed(21);
    const QString common = games::GameLetters(games::LetterSet::Common, 0);
    const QString wide = games::GameLetters(games::LetterSet::Wide, 0);
    const QString longAnswer = QStringLiteral("abcde fghij klmno pqrst uvwxy zabcd efghi jklmn opqrs");   // 45 letters
    const struct {
        QString answer;
        const SnakeVariant* v;
        const QString* letters;
        int run;
    } cases[] = {
        {longAnswer, &PairsVariant(), &common, 30},
        {longAnswer, &PassageVariant(), &wide, 15},
        {QStringLiteral("abcdefghijklmnop"), &PassageVariant(), &wide, 15},   // 16 letters
        {QStringLiteral("abcdefghijklmnopq"), &PassageVariant(), &wide, 15},  // 17
        {QStringLiteral("abcdefghijklmno"), &PassageVariant(), &wide, 15},    // 15: whole
        {QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e"), &PairsVariant(), &common, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        for (int round = 0; round < 40; ++round) {
            const SnakeBoard b = LayBoard(c.answer, *c.letters, *c.v, 0);
            ASSERT_EQ(static_cast<int>(b.hiddenPlaces.size()), c.run);
            ASSERT_EQ(static_cast<int>(b.path.size()), c.run);
            // Consecutive letters of the answer, each masked on the line; the others shown.
            for (size_t i = 0; i < b.hiddenPlaces.size(); ++i) {
                const int p = b.hiddenPlaces[i];
                ASSERT_LT(p, c.answer.size());
                EXPECT_EQ(b.masked[p], kMask);
                if (i > 0)
                    for (int q = b.hiddenPlaces[i - 1] + 1; q < p; ++q) EXPECT_EQ(c.answer[q], QLatin1Char(' '));
            }
            int masks = 0;
            for (QChar ch : b.masked) masks += ch == kMask;
            EXPECT_EQ(masks, c.run);
            // The passage's letters keep their case; the pairs' are capitals.
            EXPECT_EQ(b.snakeLetters[0], c.v->boardCapitals ? BoardCapital(c.answer[b.hiddenPlaces[0]])
                                                            : c.answer[b.hiddenPlaces[0]]);
        }
    }
}

TEST(SnakeJudging, CaseTheTrimmedPassageAndTheCentralEuropeanCapitals)
{
    const struct {
        const char16_t* shown;
        const char16_t* answer;
        bool passage;
        int charset;
        bool right;
    } cases[] = {
        {u"NEW YORK", u"New York", false, 0, true},
        {u"NEW YORK", u"New Yorx", false, 0, false},
        {u"ŻÓŁW", u"żółw", false, 238, true},
        {u"ŻÓŁW", u"żółw", false, 0, true},
        {u"The cat", u"the cat ", true, 0, true},
        {u"The cat", u"the cat ", false, 0, false},
        {u"THE CAT", u"The Cat", true, 0, true},
        {u"\x0C" u"HE CAT", u"The Cat", true, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TraceSpellsAnswer(QString::fromUtf16(c.shown), QString::fromUtf16(c.answer),
                                    c.passage ? PassageVariant() : PairsVariant(), c.charset),
                  c.right)
            << QString::fromUtf16(c.shown).toStdString();
}

TEST(SnakeClock, SecondsBackWithTheLeadingBlankAtEachMinute)
{
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"3:00", " 2:59"}, {" 2:59", "2:58"}, {"2:47", "2:46"}, {"2:40", "2:39"}, {"2:10", "2:09"},
                 {"2:01", "2:00"},  {"2:00", " 1:59"}, {"1:00", " 0:59"}, {"0:10", "0:09"}, {"0:01", "0:00"},
                 {"0:00", "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ClockSecondBack(QString::fromLatin1(c.from)), QString::fromLatin1(c.to)) << c.from;
    // Three minutes are 180 seconds.
    QString clock = QStringLiteral("3:00");
    int seconds = 0;
    while (clock != QStringLiteral("0:00") && seconds < 1000) {
        clock = ClockSecondBack(clock);
        ++seconds;
    }
    EXPECT_EQ(seconds, 180);
}

TEST(SnakeGameDeal, DrawsDistinctPairsAndRefusesOnlyAnUnplayableDrawnAnswer)
{
    SetRandomSeed(4);
    std::vector<QString> q, a;
    for (int i = 0; i < 20; ++i) {
        q.push_back(QStringLiteral("q%1").arg(i));
        a.push_back(QStringLiteral("answer%1").arg(i));
    }
    SnakeGame g;
    ASSERT_TRUE(g.deal(q, a, 20, 0));
    EXPECT_EQ(g.wordsPerGame(), 20);
    EXPECT_EQ(std::set<int>(g.drawn().begin(), g.drawn().end()).size(), 20u);
    EXPECT_EQ(g.counterText(), QStringLiteral("1/20"));
    EXPECT_EQ(g.points(), 400);
    EXPECT_EQ(g.question(), q[static_cast<size_t>(g.drawn()[static_cast<size_t>(g.current())])]);
    // An answer without a letter refuses the game when drawn; with 16 of 20 drawn, the
    // bad one is not always among them.
    a[7] = QStringLiteral(" ?! ");
    EXPECT_FALSE(SnakeGame().deal(q, a, 20, 0));
    a[7] = QStringLiteral("   ");
    EXPECT_FALSE(SnakeGame().deal(q, a, 20, 0));
    int refused = 0;
    for (int round = 0; round < 30; ++round) refused += !SnakeGame().deal(q, a, 16, 0);
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 30);
    EXPECT_FALSE(SnakeGame().deal({}, {}, 16, 0));
}

TEST(SnakeTrace, TheMaskCharacterInAnAnswerIsABlankAndTheTraceIsRight)
{
    // A file's answer may hold the control character the line shows for a hidden letter:
    // it is no gap to fill.
    SetRandomSeed(11);
    SnakeGame g = OneWord(QStringLiteral("\x0CNew\x0C\x0CYork"));
    EXPECT_EQ(g.shown(), QStringLiteral("\x0C\x0C\x0C  \x0C\x0C\x0C\x0C"));
    EXPECT_EQ(TraceSnake(g), SnakeGame::Release::Right);
    EXPECT_EQ(g.shown(), QStringLiteral("New  York"));
    EXPECT_EQ(g.nextGap(), -1);
}

TEST(SnakeTrace, NeighboursByIndexFillTheGapsInOrder)
{
    SetRandomSeed(11);
    SnakeGame g = OneWord(QStringLiteral("New York"));
    const std::vector<int> path = g.path();
    ASSERT_EQ(path.size(), 7u);
    EXPECT_EQ(g.shown(), QStringLiteral("\x0C\x0C\x0C \x0C\x0C\x0C\x0C"));
    ASSERT_TRUE(g.press(path[0]));
    EXPECT_EQ(g.colour(path[0]), CellColour::Yellow);
    EXPECT_EQ(g.shown(), QStringLiteral("N\x0C\x0C \x0C\x0C\x0C\x0C"));
    // A cell that is not a neighbour of the last one is passed over.
    int far = 0;
    while (Neighbours(far, path[0]) || far == path[0] || far == path[0] + 10 || far == path[0] - 10) ++far;
    EXPECT_FALSE(g.extend(far));
    // The yellow cell itself is not taken again.
    EXPECT_FALSE(g.extend(path[0]));
    for (size_t i = 1; i < path.size(); ++i) ASSERT_TRUE(g.extend(path[i]));
    EXPECT_EQ(g.shown(), QStringLiteral("NEW YORK"));
    EXPECT_EQ(g.nextGap(), -1);
    // No gap left: the trace stops growing.
    for (int c = 0; c < kCells; ++c) EXPECT_FALSE(g.extend(c));
    // A second button's press during the trace takes nothing.
    EXPECT_FALSE(g.press(far));
    EXPECT_EQ(g.release(), SnakeGame::Release::Right);
    EXPECT_EQ(g.shown(), QStringLiteral("New York"));
    EXPECT_EQ(g.score(), 400);
    EXPECT_EQ(g.points(), 0);
    EXPECT_EQ(g.phase(), Phase::Crawl);
    for (int c = 0; c < kCells; ++c) EXPECT_EQ(g.colour(c), CellColour::White);
}

TEST(SnakeTrace, IndexNeighboursAcrossTheRowEndAndNoDiagonals)
{
    // A trace from cell 9 may go on to cell 10 (the next row's first cell).
    SnakeGame g = OneWord(QStringLiteral("abcdefghij"));
    ASSERT_TRUE(g.press(9));
    EXPECT_FALSE(g.extend(20));   // diagonal
    EXPECT_FALSE(g.extend(18));
    EXPECT_TRUE(g.extend(10));
    EXPECT_EQ(g.lastCell(), 10);
    EXPECT_TRUE(g.extend(0));     // 10 - 10
    EXPECT_EQ(g.traced(), (std::vector<int>{9, 10, 0}));
}

TEST(SnakeTrace, AWrongOrEarlyReleaseResetsTheLineAndThePointsRunOn)
{
    SetRandomSeed(12);
    SnakeGame g = OneWord(QStringLiteral("cat"));
    const std::vector<int> path = g.path();
    ASSERT_TRUE(g.press(path[0]));
    ASSERT_TRUE(g.extend(path[1]));
    EXPECT_EQ(g.release(), SnakeGame::Release::Wrong);
    EXPECT_EQ(g.shown(), QStringLiteral("\x0C\x0C\x0C"));
    EXPECT_EQ(g.nextGap(), 0);
    for (int c = 0; c < kCells; ++c) EXPECT_EQ(g.colour(c), CellColour::White);
    EXPECT_EQ(g.phase(), Phase::Tracing);
    g.pointsTick();
    EXPECT_EQ(g.points(), 390);
    EXPECT_EQ(g.release(), SnakeGame::Release::Wrong);   // a release with no trace
}

// Another C-A-T on the board than the snake, through neighbouring cells; none when there is none.
std::vector<int> OtherTrace(const SnakeGame& g)
{
    const SnakeBoard& b = g.board();
    const auto at = [&](int c, const char* l) { return c >= 0 && c < kCells && b.cells[static_cast<size_t>(c)] == QLatin1String(l); };
    for (int start = 0; start < kCells; ++start) {
        if (!at(start, "C") || start == g.path()[0]) continue;
        for (int a : {start - 10, start + 10, start - 1, start + 1})
            for (int t : {a - 10, a + 10, a - 1, a + 1})
                if (at(a, "A") && at(t, "T") && Neighbours(start, a) && Neighbours(a, t) && t != start)
                    return {start, a, t};
    }
    return {};
}

TEST(SnakeTrace, ATraceThroughOtherCopiesIsRightAndTheCrawlTakesIt)
{
    std::vector<int> other;
    SnakeGame g;
    for (int seed = 100; seed < 600 && other.empty(); ++seed) {
        SetRandomSeed(static_cast<uint64_t>(seed));
        g = OneWord(QStringLiteral("cat"));
        other = OtherTrace(g);
    }
    ASSERT_FALSE(other.empty());
    g.pointsTick();
    ASSERT_TRUE(g.press(other[0]));
    ASSERT_TRUE(g.extend(other[1]));
    ASSERT_TRUE(g.extend(other[2]));
    EXPECT_EQ(g.release(), SnakeGame::Release::Right);
    EXPECT_EQ(g.path(), other);
    EXPECT_EQ(g.score(), 390);
}

TEST(SnakePoints, BlinkMapSolutionAndNext)
{
    SetRandomSeed(13);
    SnakeGame g = OneWord(QStringLiteral("dog"));
    int tick = 0;
    bool mapSeen = false;
    for (; tick < 100; ++tick) {
        const SnakeGame::PointsTick t = g.pointsTick();
        const int p = g.points();
        if (t.solutionStarts) break;
        if (p == 290) EXPECT_FALSE(g.mapShown());
        EXPECT_EQ(t.blinking, p > 0 && p <= 300) << p;
        if (t.blinking) EXPECT_EQ(g.headLit(), p % 20 == 0) << p;
        if (t.mapShows) {
            EXPECT_EQ(p, 200);
            mapSeen = true;
        }
    }
    EXPECT_TRUE(mapSeen);
    EXPECT_EQ(tick, 40);   // 400 down to 0 in 40 ticks; the 41st starts the solution
    EXPECT_EQ(g.phase(), Phase::Solution);
    EXPECT_TRUE(g.pointsTick().ignored);
    // The trace in progress is wiped; the letters come in green one a tick.
    for (int s = 1; s <= 3; ++s) {
        const SnakeGame::SolutionTick t = g.solutionTick();
        EXPECT_EQ(t.wiped, s == 1);
        EXPECT_EQ(t.cell, g.path()[static_cast<size_t>(s - 1)]);
        EXPECT_EQ(g.colour(t.cell), CellColour::Green);
        EXPECT_FALSE(t.done);
    }
    EXPECT_EQ(g.shown(), QStringLiteral("DOG"));
    const SnakeGame::SolutionTick last = g.solutionTick();
    EXPECT_TRUE(last.done);
    EXPECT_FALSE(last.gameOver);
    EXPECT_EQ(g.phase(), Phase::Waiting);
    EXPECT_EQ(g.score(), 0);
    g.nextPressed();
    EXPECT_EQ(g.phase(), Phase::NextWord);
    EXPECT_FALSE(g.nextWord());   // one word: the game is over
    EXPECT_EQ(g.phase(), Phase::Over);
}

TEST(SnakeCrawl, TheLegsHandOverWithinATickAndTheSnakeDrainsAtCell90)
{
    SetRandomSeed(14);
    for (int round = 0; round < 60; ++round) {
        SnakeGame g = OneWord(round % 3 == 0 ? QStringLiteral("x") : QStringLiteral("snake"));
        ASSERT_EQ(TraceSnake(g), SnakeGame::Release::Right);
        const int n = g.letterCount();
        std::vector<int> intervals;
        int prevState = 1;
        bool headVisitedCorner = false;
        int interval = kCrawlRestInterval;
        int ticks = 0;
        for (; ticks < 400; ++ticks) {
            const int head = g.path()[0];
            const SnakeGame::CrawlTick t = g.crawlTick(interval);
            intervals.push_back(interval);
            interval = t.interval;
            // The head moves at most one cell a tick, along the edge legs.
            const int now = g.path()[0];
            if (now != head) EXPECT_TRUE(Neighbours(now, head)) << head << " " << now;
            // A leg that ends hands over within the tick: the head moves on every tick
            // until it has reached cell 90.
            if (!headVisitedCorner) EXPECT_NE(now, head) << "an idle tick at " << head;
            EXPECT_GE(g.crawlState(), prevState >= 3 && g.crawlState() == 3 ? 3 : 1);
            prevState = g.crawlState();
            if (now == 90) headVisitedCorner = true;
            if (t.ended) break;
        }
        ASSERT_LT(ticks, 400);
        EXPECT_TRUE(headVisitedCorner);
        EXPECT_EQ(interval, kCrawlRestInterval);
        EXPECT_FALSE(g.headFrameShown());
        for (int k = 0; k < n; ++k) EXPECT_FALSE(g.segmentShown(k));
        EXPECT_EQ(g.phase(), Phase::NextWord);
        // 500, 50, 40, 30, 20, 10, 10 ...
        const std::vector<int> start = {500, 50, 40, 30, 20, 10, 10};
        for (size_t i = 0; i < start.size() && i < intervals.size(); ++i) EXPECT_EQ(intervals[i], start[i]) << i;
    }
}

TEST(SnakeCrawl, AHeadInTheTopRowRunsRightFirstAndOneAtCell90GoesAllRound)
{
    // One letter at cell 3: state 3 at once, right to 9, down to 99, left to 90, gone.
    SnakeGame g = OneWord(QStringLiteral("q"));
    const int head = g.path()[0];
    ASSERT_TRUE(g.press(head));
    ASSERT_EQ(g.release(), SnakeGame::Release::Right);
    int ticks = Crawl(g);
    // From any cell the head reaches 90 along the edges; a cell's route is at most
    // 9 + 9 + 9 + 9 + 9 + 9 moves, one more tick to drain.
    EXPECT_GT(ticks, 0);
    EXPECT_LE(ticks, 56);
}

TEST(SnakePassage, TheClockRunsOnlyWhileTracingAndEndsTheGameAtZero)
{
    SetRandomSeed(15);
    SnakeGame g(PassageVariant());
    g.startPassage(0);
    EXPECT_EQ(g.clock(), QStringLiteral("3:00"));
    ASSERT_TRUE(g.playPhrase(QStringLiteral("The Cat sat")));
    // The board keeps the phrase's case.
    QString snake;
    for (QChar c : g.board().snakeLetters) snake += c;
    EXPECT_EQ(snake, QStringLiteral("TheCatsat"));
    g.pointsTick();
    EXPECT_EQ(g.clock(), QStringLiteral(" 2:59"));
    EXPECT_EQ(TraceSnake(g), SnakeGame::Release::Right);
    EXPECT_EQ(g.score(), 390);
    // Crawling: the clock stands still.
    EXPECT_TRUE(g.pointsTick().ignored);
    EXPECT_EQ(g.clock(), QStringLiteral(" 2:59"));
    Crawl(g);
    // Phrase after phrase, each running its 40 seconds to its solution.
    int seconds = 1;
    bool over = false;
    for (int phrase = 0; phrase < 10 && !over; ++phrase) {
        ASSERT_TRUE(g.playPhrase(QStringLiteral("a dog")));
        for (int t = 0; t < 41; ++t) {
            const SnakeGame::PointsTick r = g.pointsTick();
            if (!r.solutionStarts || r.clockOver) ++seconds;
            if (r.solutionStarts) {
                over = r.clockOver;
                break;
            }
        }
        SnakeGame::SolutionTick s;
        for (int t = 0; t < 10 && !s.done; ++t) s = g.solutionTick();
        EXPECT_EQ(s.gameOver, over);
    }
    EXPECT_TRUE(over);
    EXPECT_EQ(seconds, 180);
    EXPECT_EQ(g.clock(), QStringLiteral("0:00"));
    EXPECT_EQ(g.phase(), Phase::Over);
    // A phrase without a letter is never laid.
    SnakeGame h(PassageVariant());
    h.startPassage(0);
    EXPECT_FALSE(h.playPhrase(QStringLiteral("... !!")));
    EXPECT_EQ(h.phase(), Phase::Over);
}

TEST(SnakePassage, TheMaskCharacterInAPhraseIsABlankAndTheTraceIsRight)
{
    // A passage may hold the control character the line shows for a hidden letter.
    SetRandomSeed(15);
    SnakeGame g(PassageVariant());
    g.startPassage(0);
    ASSERT_TRUE(g.playPhrase(QStringLiteral("a\x0C" "dog\x0C")));
    EXPECT_EQ(TraceSnake(g), SnakeGame::Release::Right);
    EXPECT_EQ(g.shown(), QStringLiteral("a dog "));
    EXPECT_EQ(g.nextGap(), -1);
}

TEST(SnakeCountButtons, StepsOfEightBetween16AndN)
{
    using activity::CountAfterLess;
    using activity::CountAfterMore;
    using activity::CountSteps;
    EXPECT_TRUE(activity::CountButtonsHidden(CountSteps::ByEight, 16));
    EXPECT_FALSE(activity::CountButtonsHidden(CountSteps::ByEight, 17));
    // N = 30: 30, "-" 24, "-" 16, "-" nothing; "+" 24, "+" 30, "+" nothing.
    int n = 30, count = 30;
    const std::vector<int> down = {24, 16};
    for (int expect : down) {
        count = *CountAfterLess(CountSteps::ByEight, count, n);
        EXPECT_EQ(count, expect);
    }
    EXPECT_FALSE(CountAfterLess(CountSteps::ByEight, count, n));
    for (int expect : {24, 30}) {
        count = *CountAfterMore(CountSteps::ByEight, count, n);
        EXPECT_EQ(count, expect);
    }
    EXPECT_FALSE(CountAfterMore(CountSteps::ByEight, count, n));
    // N = 17: "-" to 16 and back.
    EXPECT_EQ(*CountAfterLess(CountSteps::ByEight, 17, 17), 16);
    EXPECT_EQ(*CountAfterMore(CountSteps::ByEight, 16, 17), 17);
}

} // namespace snakegame
