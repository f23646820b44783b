// Maze II's game without its window, with a fixed seed: the walls and the moves they
// allow, the hidden letters and their copies, the zap, a completed word and the next
// maze, the four monsters' choices (ties included) as case tables, the catch, the time
// bar, the lives and the end.
#include "GamesTestSupport.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "games/maze2/Maze2Game.h"
#include <map>
#include <set>

namespace maze2game {

using namespace qv;
using namespace qv::maze2;

namespace {

const QChar kMask(kMaskCharacter);

Maze2Game Started(std::vector<QString> answers, uint64_t seed = 1, int charset = 0)
{
    SetRandomSeed(seed);
    Maze2Game g;
    EXPECT_TRUE(g.setUp(gamestest::Pairs(std::move(answers)), charset));
    return g;
}

// A game on an open maze (no walls), the first second over.
Maze2Game Open(std::vector<QString> answers, uint64_t seed = 1)
{
    Maze2Game g = Started(std::move(answers), seed);
    g.walls().clear();
    g.pauseOver();
    return g;
}

int CopiesOf(const Maze2Game& g, QChar c)
{
    int n = 0;
    for (int k = 0; k < kCells; ++k) n += g.cellTaken(k) && g.cell(k) == QString(c);
    return n;
}

int Taken(const Maze2Game& g)
{
    int n = 0;
    for (int k = 0; k < kCells; ++k) n += g.cellTaken(k);
    return n;
}

// A cell away from the monsters that shows the letter needed next.
int CellWithNeeded(const Maze2Game& g)
{
    const QString needed(BoardCapital(g.answer().at(g.nextHidden())));
    for (int k = 0; k < kCells; ++k)
        if (g.cell(k) == needed && std::find(kMonsterStarts.begin(), kMonsterStarts.end(), k) == kMonsterStarts.end() &&
            [&] { for (int m = 0; m < kMonsters; ++m) if (g.monsterCell(m) == k) return false; return true; }())
            return k;
    return -1;
}

// Zaps the whole word in play, taking each letter where it lies (the player jumps).
void SolveWord(Maze2Game& g)
{
    const int solved = g.wordsSolved();
    for (int n = 0; n < 40 && g.wordsSolved() == solved; ++n) {
        const int at = CellWithNeeded(g);
        ASSERT_GE(at, 0);
        g.placePlayer(at);
        const KeyResult r = g.key(kKeyZ);
        ASSERT_TRUE(r.zapped);
    }
    ASSERT_EQ(g.wordsSolved(), solved + 1);
}

} // namespace

TEST(Maze2WallLists, TheListsAndTheMovesTheyAllow)
{
    EXPECT_EQ(VerticalWallList().size(), 69u);
    EXPECT_EQ(HorizontalWallList().size(), 57u);
    Maze2Walls all;
    all.lay([] { return true; });
    EXPECT_EQ(all.standing(), 69 + 57);
    for (int c = 0; c < kCells; ++c) {
        bool out = false;
        for (Dir d : {Dir::Up, Dir::Down, Dir::Left, Dir::Right}) out = out || all.canMove(c, d);
        EXPECT_TRUE(out) << "cell " << c << " closed on all sides";
    }

    struct Case {
        int cell;
        Dir dir;
        int vertical, horizontal;   // the one wall standing (-1: none)
        bool can;
    };
    const Case cases[] = {
        {82, Dir::Right, -1, -1, true},   {82, Dir::Right, 83, -1, false},  {82, Dir::Right, 82, -1, true},
        {82, Dir::Left, 82, -1, false},   {82, Dir::Left, 83, -1, true},    {82, Dir::Up, -1, 82, false},
        {82, Dir::Up, -1, 97, true},      {82, Dir::Down, -1, 97, false},   {82, Dir::Down, -1, 82, true},
        {14, Dir::Right, -1, -1, false},  {29, Dir::Right, -1, -1, false},  {164, Dir::Right, -1, -1, false},
        {15, Dir::Left, -1, -1, false},   {0, Dir::Left, -1, -1, false},    {14, Dir::Up, -1, -1, false},
        {15, Dir::Up, -1, -1, true},      {150, Dir::Down, -1, -1, false},  {149, Dir::Down, -1, -1, true},
        {13, Dir::Right, -1, -1, true},   {16, Dir::Left, -1, -1, true},
    };
    for (const Case& c : cases) {
        Maze2Walls w;
        w.setVertical(c.vertical, true);
        w.setHorizontal(c.horizontal, true);
        EXPECT_EQ(w.canMove(c.cell, c.dir), c.can) << c.cell << " dir " << int(c.dir) << " v" << c.vertical << " h" << c.horizontal;
    }
    // Only listed cells ever get a wall; about one in three stands at the load.
    SetRandomSeed(4);
    int standing = 0;
    for (int round = 0; round < 20; ++round) {
        Maze2Game g = Started({QStringLiteral("cat")}, 100 + round);
        for (int c = 0; c < kCells; ++c) {
            const auto& v = VerticalWallList();
            const auto& h = HorizontalWallList();
            if (g.walls().vertical(c)) EXPECT_NE(std::find(v.begin(), v.end(), c), v.end());
            if (g.walls().horizontal(c)) EXPECT_NE(std::find(h.begin(), h.end(), c), h.end());
        }
        standing += g.walls().standing();
    }
    EXPECT_GT(standing / 20, 30);
    EXPECT_LT(standing / 20, 54);
}

TEST(Maze2SetUp, HiddenLettersTheirCopiesAndTheAnswerLine)
{
    struct Case {
        const char16_t* answer;
        int missing;          // hidden letters
        int copies;           // copies of each
        const char16_t* shownWithout;   // the answer line with the mask as '#'
    };
    const Case cases[] = {
        {u"a", 1, 120, u"#"},
        {u"sun", 3, 40, u"###"},
        {u"house", 5, 24, u"#####"},
        {u"abcdefghijkl", 12, 10, u"############"},
        {u"ice-cream 2", 9, 13, u"###-##### #"},
        {u"it's", 3, 40, u"##'#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.answer).toStdString());
        Maze2Game g = Started({QString::fromUtf16(c.answer)});
        ASSERT_EQ(int(g.missing().size()), c.missing);
        QString shown = g.shown();
        shown.replace(kMask, QChar(u'#'));
        EXPECT_EQ(shown, QString::fromUtf16(c.shownWithout));
        EXPECT_EQ(Taken(g), c.missing * c.copies);
        // Each hidden letter has its copies, once per occurrence.
        std::map<QChar, int> times;
        for (QChar m : g.missing()) ++times[m];
        for (const auto& [letter, n] : times) EXPECT_EQ(CopiesOf(g, letter), n * c.copies) << QString(letter).toStdString();
        // Every other cell shows a random capital of the set; none is empty.
        QString capitals;
        for (QChar l : g.letters()) capitals.append(BoardCapital(l));
        for (int k = 0; k < kCells; ++k) {
            ASSERT_EQ(g.cell(k).size(), 1);
            EXPECT_TRUE(capitals.contains(g.cell(k).at(0))) << g.cell(k).toStdString();
        }
        EXPECT_EQ(g.nextHidden(), g.shown().indexOf(kMask));
        EXPECT_EQ(g.player(), kPlayerStart);
        for (int m = 0; m < kMonsters; ++m) {
            EXPECT_EQ(g.monsterCell(m), kMonsterStarts[size_t(m)]);
            EXPECT_EQ(g.monsterActive(m), m == 0);
            EXPECT_EQ(g.interval(m), kFirstIntervals[size_t(m)]);
        }
        EXPECT_TRUE(g.paused()) << "the first second";
        EXPECT_EQ(g.lives(), 3);
        EXPECT_EQ(g.score(), 0);
    }
}

TEST(Maze2SetUp, LongAnswersHideARunOfTwelve)
{
    // 13 letters: the run always starts at the first letter, the last stays in sight.
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        Maze2Game g = Started({QStringLiteral("abcdefghijklm")}, seed);
        EXPECT_EQ(g.shown(), QString(12, kMask) + QStringLiteral("m"));
        EXPECT_EQ(Taken(g), 120);
    }
    // A longer answer hides twelve letters in a row, skipping the blanks between them.
    std::set<int> starts;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Maze2Game g = Started({QStringLiteral("the quick brown fox jumps")}, seed);
        ASSERT_EQ(g.missing().size(), 12u);
        EXPECT_EQ(g.shown().count(kMask), 12);
        const int first = int(g.shown().indexOf(kMask)), last = int(g.shown().lastIndexOf(kMask));
        for (int p = first; p <= last; ++p)
            EXPECT_TRUE(g.shown()[p] == kMask || g.answer()[p] == u' ') << "a letter inside the run shows";
        starts.insert(first);
        EXPECT_EQ(Taken(g), 120);
    }
    EXPECT_GT(starts.size(), 3u);
}

TEST(Maze2SetUp, TheMaskCharacterInAnAnswerIsABlankAndTheWordCanBeFinished)
{
    // A file's answer may hold the control character the answer line shows for a hidden
    // letter: it is no gap to fill, short answer or long.
    struct Case {
        const char16_t* answer;
        const char16_t* played;
        int missing;
    };
    const Case cases[] = {
        {u"el qu\f\f\fso", u"el qu   so", 6},
        {u"\fcat\f", u"cat", 3},
        {u"the\fquick\f\fbrown fox", u"the quick  brown fox", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.played).toStdString());
        for (uint64_t seed : {1, 2, 3}) {
            Maze2Game g = Open({QString::fromUtf16(c.answer)}, seed);
            EXPECT_EQ(g.answer(), QString::fromUtf16(c.played));
            ASSERT_EQ(int(g.missing().size()), c.missing);
            EXPECT_EQ(g.shown().count(kMask), c.missing) << "every gap is a hidden letter";
            SolveWord(g);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(Maze2SetUp, CentralEuropeanCapitalsAndRefusals)
{
    // With the Central European charset a hidden ż shows as Ż in the maze.
    SetRandomSeed(2);
    Maze2Game g;
    ASSERT_TRUE(g.setUp(gamestest::Pairs({QStringLiteral(u"żal")}), 238));
    ASSERT_EQ(g.missing().size(), 3u);
    EXPECT_EQ(g.missing()[0], QChar(u'Ż'));
    EXPECT_EQ(CopiesOf(g, QChar(u'Ż')), 40);

    const std::vector<std::vector<QString>> refused = {
        {QStringLiteral("cat"), QStringLiteral("   ")},
        {QStringLiteral("cat"), QString()},
        {QStringLiteral("- ?!"), QStringLiteral("dog")},
    };
    for (const auto& answers : refused) {
        Maze2Game r;
        EXPECT_FALSE(r.setUp(gamestest::Pairs(answers), 0)) << answers[0].toStdString();
    }
    Maze2Game none;
    EXPECT_FALSE(none.setUp(gamestest::Pairs({}), 0));
}

TEST(Maze2Keys, MovesGoThroughOpenSidesOnlyAndWalkingTakesNoLetter)
{
    Maze2Game g = Open({QStringLiteral("cat")});
    g.walls().setVertical(83, true);     // right of 82
    g.walls().setHorizontal(82, true);   // above 82
    struct Step {
        int key;
        int to;
    };
    const Step steps[] = {
        {kKeyRight, 82}, {kKeyUp, 82},    {kKeyLeft, 81}, {kKeyUp, 66}, {kKeyRight, 67}, {kKeyDown, 67},
        {kKeyRight, 68}, {kKeyDown, 83}, {kKeyLeft, 83}, {88, 83},     {65, 83},
    };
    const QString before = g.cell(81);
    for (const Step& s : steps) {
        const int from = g.player();
        const KeyResult r = g.key(s.key);
        EXPECT_TRUE(r.taken);
        EXPECT_EQ(g.player(), s.to) << "key " << s.key << " from " << from;
        EXPECT_EQ(r.from, s.to != from ? from : -1);
        EXPECT_FALSE(r.replay) << "X plays nothing over text pairs";
    }
    EXPECT_EQ(g.cell(81), before) << "walking over a letter leaves it";
    // The edges stop the player where no wall is drawn.
    g.placePlayer(14);
    g.key(kKeyRight);
    EXPECT_EQ(g.player(), 14);
    g.key(kKeyUp);
    EXPECT_EQ(g.player(), 14);
}

TEST(Maze2Keys, ZapFillsTheAnswerInOrderAndAWrongZapPauses)
{
    Maze2Game g = Open({QStringLiteral("ab-ba")});
    // Keys in the first second do nothing.
    Maze2Game fresh = Started({QStringLiteral("ab-ba")});
    const int at = fresh.player();
    EXPECT_FALSE(fresh.key(kKeyLeft).taken);
    EXPECT_EQ(fresh.player(), at);

    // Z on another letter: red, a second's standstill, nothing queued.
    int other = -1;
    for (int k = 0; k < kCells && other < 0; ++k)
        if (g.cell(k) != QStringLiteral("A") && k != 0 && k != 14 && k != 150 && k != 164) other = k;
    g.placePlayer(other);
    KeyResult r = g.key(kKeyZ);
    EXPECT_TRUE(r.wrong);
    EXPECT_TRUE(g.playerRed());
    EXPECT_TRUE(g.paused());
    EXPECT_FALSE(g.key(kKeyRight).taken);
    EXPECT_EQ(g.player(), other);
    g.pauseOver();
    EXPECT_FALSE(g.playerRed());

    // The letters in order; either copy of a doubled letter serves; the line fills in.
    const QString lines[] = {QStringLiteral(u"a\x0C-\x0C\x0C"), QStringLiteral(u"ab-\x0C\x0C"), QStringLiteral(u"ab-b\x0C")};
    for (const QString& line : lines) {
        const int cell = CellWithNeeded(g);
        g.placePlayer(cell);
        r = g.key(kKeyZ);
        EXPECT_TRUE(r.zapped);
        EXPECT_TRUE(g.cell(cell).isEmpty());
        EXPECT_EQ(g.shown(), line);
        // The emptied cell is wrong now.
        EXPECT_FALSE(r.wordComplete);
    }
    EXPECT_EQ(g.score(), 30);
    EXPECT_EQ(g.nextHidden(), 4);
    g.key(kKeyZ);   // the same, now empty cell
    EXPECT_TRUE(g.playerRed());
    g.pauseOver();
    const int last = CellWithNeeded(g);
    g.placePlayer(last);
    g.setBar(kBarFull - 10 * kBarStep);
    r = g.key(kKeyZ);
    EXPECT_TRUE(r.wordComplete);
    EXPECT_EQ(g.score(), 40 + int((kBarFull - 10 * kBarStep) / 35));
    EXPECT_EQ(g.bar(), kBarFull);
    // The next word at once, the player where it stood, with the same pair again.
    EXPECT_EQ(g.player(), last);
    EXPECT_EQ(g.shown(), QStringLiteral(u"\x0C\x0C-\x0C\x0C"));
    EXPECT_EQ(g.wordsSolved(), 1);
    EXPECT_EQ(g.wordsThisCycle(), 0) << "one pair: the cycle starts again at once";
    EXPECT_EQ(Taken(g), 4 * 30);
}

TEST(Maze2Keys, TheNeededLetterOnTheStartCellIsTakenWithoutMovingOnceTheSecondIsOver)
{
    Maze2Game g = Started({QStringLiteral("ox")}, 6);
    g.setCell(kPlayerStart, QStringLiteral("O"));
    EXPECT_FALSE(g.key(kKeyZ).taken) << "the first second";
    EXPECT_EQ(g.cell(kPlayerStart), QStringLiteral("O"));
    g.pauseOver();
    const KeyResult r = g.key(kKeyZ);
    EXPECT_TRUE(r.zapped);
    EXPECT_EQ(g.shown(), QStringLiteral(u"o\x0C"));
    EXPECT_EQ(g.player(), kPlayerStart);
}

TEST(Maze2Keys, EveryPairComesOnceInACycleAndMonstersJoin)
{
    Maze2Game g = Open({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("six")});
    std::vector<int> items{g.item()};
    for (int w = 1; w <= 19; ++w) {
        SCOPED_TRACE(w);
        SolveWord(g);
        items.push_back(g.item());
        EXPECT_EQ(g.monsterActive(1), w > 6);
        EXPECT_EQ(g.monsterActive(2), w > 12);
        EXPECT_EQ(g.monsterActive(3), w > 18);
        EXPECT_EQ(g.interval(0), 800);
        // Monsters that joined stand on their corners (the player jumps, never onto them).
        if (g.phase() != Phase::Playing) break;
    }
    for (size_t c = 0; c + 3 <= items.size(); c += 3) {
        std::set<int> cycle(items.begin() + long(c), items.begin() + long(c) + 3);
        EXPECT_EQ(cycle.size(), 3u) << "cycle from word " << c;
    }
}

TEST(Maze2Keys, AJoiningMonsterMakesWayForThePlayer)
{
    struct Case {
        int words;                        // words solved before the completing one
        std::array<int, 4> monsters;      // where they stand
        int player;
        int moved;                        // the monster that joins
        std::vector<int> to;              // where it may go
    };
    const Case cases[] = {
        {6, {40, 14, 150, 164}, 14, 1, {150}},
        {6, {150, 14, 150, 164}, 14, 1, {164}},
        {12, {40, 41, 150, 164}, 150, 2, {164}},
        {12, {164, 41, 150, 164}, 150, 2, {-1}},   // a random cell
        {12, {40, 164, 150, 164}, 150, 2, {-1}},
        {18, {40, 41, 42, 164}, 164, 3, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Maze2Game g = Open({QStringLiteral("x")}, 7);
        g.setWordsSolved(c.words);
        for (int m = 0; m < 4; ++m) {
            g.placeMonster(m, c.monsters[size_t(m)]);
            g.setActive(m, c.words > kJoinsAfter[size_t(m)] || m == 0);
        }
        g.placePlayer(c.player);
        g.setCell(c.player, QStringLiteral("X"));   // the zap there completes the word
        const KeyResult r = g.key(kKeyZ);
        ASSERT_TRUE(r.wordComplete);
        EXPECT_FALSE(r.caught);
        EXPECT_EQ(r.joined, std::vector<int>{c.moved});
        const int at = g.monsterCell(c.moved);
        if (c.to[0] >= 0) {
            EXPECT_EQ(at, c.to[0]);
        } else {
            EXPECT_NE(at, c.player);
            for (int m = 0; m < c.moved; ++m) EXPECT_NE(at, g.monsterCell(m));
        }
        EXPECT_TRUE(g.monsterActive(c.moved));
    }
}

TEST(Maze2Keys, TheSpeedRuleAndItsFloor)
{
    Maze2Game g = Open({QStringLiteral("x")}, 3);
    std::array<int, 4> expect = kFirstIntervals;
    for (int w = 1; w <= 60; ++w) {
        g.placePlayer(82);
        g.setCell(82, QStringLiteral("X"));
        for (int m = 0; m < 4; ++m) g.placeMonster(m, kMonsterStarts[size_t(m)]);
        ASSERT_TRUE(g.key(kKeyZ).wordComplete) << w;
        if (w > 25)
            for (int& t : expect) t = std::max(20, t - 6 * w + 180);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(g.interval(m), expect[size_t(m)]) << "word " << w << " monster " << m;
        if (w == 29) EXPECT_EQ(g.interval(0), 860);
        if (w == 46) EXPECT_EQ(g.interval(0), 44);
        if (w == 47) EXPECT_EQ(g.interval(0), 20) << "never below 20 ms";
    }
    EXPECT_EQ(g.interval(0), 20);
    EXPECT_EQ(g.interval(3), 20);
    // The walls grow denser: every listed wall stands from the 67th word.
    for (int w = 61; w <= 67; ++w) {
        g.placePlayer(82);
        g.setCell(82, QStringLiteral("X"));
        ASSERT_TRUE(g.key(kKeyZ).wordComplete);
    }
    EXPECT_EQ(g.walls().standing(), 69 + 57);
}

TEST(Maze2Monsters, EachTypeChoosesItsWayTiesIncluded)
{
    enum { N = -1 };   // no way towards the player: a random draw
    struct Case {
        int monster;
        int at, player;
        std::vector<std::pair<char, int>> walls;   // 'v' or 'h' and the cell
        int way;                                   // Dir, or N
    };
    const int U = int(Dir::Up), D = int(Dir::Down), L = int(Dir::Left), R = int(Dir::Right);
    const Case cases[] = {
        // Monster 1: across when h >= v (ties across), else up or down.
        {0, 0, 82, {}, R},             // 7 across, 5 down
        {0, 0, 80, {}, R},             // 5 across, 5 down: tie, across
        {0, 0, 78, {}, D},             // 3 across, 5 down
        {0, 0, 82, {{'v', 1}}, D},     // across walled off: down
        {0, 0, 82, {{'v', 1}, {'h', 15}}, N},
        {0, 82, 82, {}, N},            // on the player's cell
        // Monster 2: across only when h > v (ties up or down).
        {1, 14, 80, {}, L},            // 9 across, 5 down
        {1, 14, 74, {}, D},            // same column: down
        {1, 14, 84, {}, D},            // 5 across, 5 down: tie, down
        {1, 14, 84, {{'h', 29}}, L},   // down walled off: across
        // Monster 3: across; up or down only in the player's column.
        {2, 150, 82, {}, R},
        {2, 150, 82, {{'v', 151}}, N}, // walled off across: random, though up is open
        {2, 150, 90, {}, U},           // same column
        {2, 150, 90, {{'h', 150}}, N},
        // Monster 4: up or down; across only in the player's row.
        {3, 164, 82, {}, U},
        {3, 164, 82, {{'h', 164}}, N}, // walled off up: random, though left is open
        {3, 164, 157, {}, L},          // same row
        {3, 164, 157, {{'v', 164}}, N},
    };
    for (const Case& c : cases) {
        Maze2Game g = Open({QStringLiteral("cat")});
        for (int m = 0; m < 4; ++m) g.placeMonster(m, 160 - m);   // out of the way
        g.placeMonster(c.monster, c.at);
        g.placePlayer(c.player);
        for (const auto& [kind, cell] : c.walls) {
            if (kind == 'v') g.walls().setVertical(cell, true);
            else g.walls().setHorizontal(cell, true);
        }
        const std::optional<Dir> way = g.chase(c.monster);
        SCOPED_TRACE(testing::Message() << "monster " << c.monster + 1 << " at " << c.at << " player " << c.player);
        if (c.way == N) EXPECT_FALSE(way.has_value());
        else {
            ASSERT_TRUE(way.has_value());
            EXPECT_EQ(int(*way), c.way);
        }
    }
}

TEST(Maze2Monsters, StepsRandomFallbackOtherMonstersAndTheCatch)
{
    // A monster steps its way and takes its picture's cell; the catch when it reaches
    // the player.
    Maze2Game g = Open({QStringLiteral("cat")});
    g.placePlayer(2);
    auto s = g.monsterTick(0);
    EXPECT_TRUE(s.moved);
    EXPECT_EQ(g.monsterCell(0), 1);
    EXPECT_FALSE(s.caught);
    s = g.monsterTick(0);
    EXPECT_TRUE(s.caught);
    EXPECT_EQ(g.phase(), Phase::Caught);
    EXPECT_FALSE(g.key(kKeyLeft).taken) << "keys wait during the flashing";

    // Monster 1 never enters a corner where another monster waits, joined or not.
    Maze2Game h = Open({QStringLiteral("cat")});
    h.placeMonster(0, 13);
    h.placePlayer(29);
    h.walls().setHorizontal(28, true);   // down from 13 walled: the way is right, onto 14
    for (int t = 0; t < 5; ++t) {
        h.monsterTick(0);
        EXPECT_NE(h.monsterCell(0), 14);
    }
    // Inactive monsters do not step.
    const int m2 = h.monsterCell(1);
    EXPECT_FALSE(h.monsterTick(1).moved);
    EXPECT_EQ(h.monsterCell(1), m2);

    // The random fallback: only ways the walls allow, drawn again while blocked.
    Maze2Game r = Open({QStringLiteral("cat")});
    r.placeMonster(0, 82);
    r.placePlayer(82 + 30);   // below, two rows
    r.walls().setHorizontal(97, true);
    r.walls().setVertical(82, true);
    std::set<int> reached;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SetRandomSeed(seed);
        r.placeMonster(0, 82);
        r.monsterTick(0);
        reached.insert(r.monsterCell(0));
    }
    EXPECT_EQ(reached, (std::set<int>{67, 83}));
}

TEST(Maze2Catch, WalkingOntoAMonsterAndOntoAWaitingCorner)
{
    Maze2Game g = Open({QStringLiteral("cat")});
    g.placePlayer(13);
    KeyResult r = g.key(kKeyRight);   // onto 14, where monster 2 waits
    EXPECT_EQ(g.player(), 14);
    EXPECT_FALSE(r.caught);
    g.placeMonster(0, 12);
    g.placePlayer(11);
    r = g.key(kKeyRight);
    EXPECT_TRUE(r.caught);
    EXPECT_EQ(g.phase(), Phase::Caught);
}

TEST(Maze2Catch, FlashingLivesAndGameOver)
{
    Maze2Game g = Open({QStringLiteral("cat"), QStringLiteral("dog")});
    const QString word = g.answer();
    const int cell = CellWithNeeded(g);
    g.placePlayer(cell);
    g.key(kKeyZ);   // one letter taken
    const QString line = g.shown();
    std::array<QString, kCells> cells;
    for (int k = 0; k < kCells; ++k) cells[size_t(k)] = g.cell(k);

    for (int life = 3; life >= 1; --life) {
        SCOPED_TRACE(life);
        g.placeMonster(0, 40);
        g.placePlayer(41);
        if (life == 2) {
            // The bar running out costs a life like a catch: 295 ticks from full.
            int ticks = 0;
            while (g.barTick(1) == Maze2Game::BarTick::Running && ticks < 400) ++ticks;
            EXPECT_EQ(ticks, 294);
            EXPECT_FALSE(g.barShown());
        } else {
            g.placePlayer(39);
            ASSERT_TRUE(g.key(kKeyRight).taken);
        }
        ASSERT_EQ(g.phase(), Phase::Caught);
        int flashes = 0;
        Maze2Game::CaughtTick t;
        while ((t = g.caughtTick()) == Maze2Game::CaughtTick::Flash && flashes < 100) ++flashes;
        EXPECT_EQ(flashes, 59);
        EXPECT_EQ(g.lives(), life - 1);
        EXPECT_EQ(g.player(), kPlayerStart);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(g.monsterCell(m), kMonsterStarts[size_t(m)]);
        if (life > 1) {
            EXPECT_EQ(t, Maze2Game::CaughtTick::Restarted);
            EXPECT_EQ(g.phase(), Phase::Playing);
            EXPECT_EQ(g.bar(), kBarFull);
            EXPECT_TRUE(g.barShown());
            // The same word, its letters and the maze as they were.
            EXPECT_EQ(g.answer(), word);
            EXPECT_EQ(g.shown(), line);
            for (int k = 0; k < kCells; ++k) EXPECT_EQ(g.cell(k), cells[size_t(k)]);
        } else {
            EXPECT_EQ(t, Maze2Game::CaughtTick::GameOver);
            EXPECT_EQ(g.phase(), Phase::Over);
        }
    }
    // Nothing moves any more.
    EXPECT_FALSE(g.key(kKeyUp).taken);
    EXPECT_EQ(g.player(), kPlayerStart);
    EXPECT_FALSE(g.monsterTick(0).moved);
    EXPECT_EQ(g.barTick(1), Maze2Game::BarTick::Running);
    EXPECT_EQ(g.caughtTick(), Maze2Game::CaughtTick::Idle);
}

TEST(Maze2Catch, TheBarAtOtherScales)
{
    for (double scale : {0.5, 1.0, 1.6}) {
        Maze2Game g = Open({QStringLiteral("cat")});
        int ticks = 0;
        while (g.barTick(scale) == Maze2Game::BarTick::Running && ticks < 400) ++ticks;
        EXPECT_GE(ticks, 293) << scale;
        EXPECT_LE(ticks, 295) << scale;
    }
}

} // namespace maze2game
