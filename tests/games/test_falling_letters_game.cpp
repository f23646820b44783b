// The falling-letters game without its windows: the fall step for letter counts and free
// heights, the landing over uneven columns and around shot blocks, the runs and the
// row's offset, tile letters of both charsets and over a passage, clicks, flights and
// the five lamps, the speed, the pair cycle, the row colours, the stack to "Game Over!"
// and the face of the fill.
#include "games/fallingletters/FallingLettersGame.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "FallingLettersTestSupport.h"
#include <gtest/gtest.h>
#include <set>

namespace fallinglettersgame {

using namespace qv;
using namespace qv::fallingletters;

using fallingletterstest::RightSlot;
using fallingletterstest::WrongSlot;

namespace {

// The character shown() puts in place of each letter still hidden; the tests count it to see how
// many gaps are left.
const QChar kMask(kMaskCharacter);

// A game over match pairs of these answers, at the design's scale.
FallingLettersGame Pairs(const std::vector<QString>& answers, int charset = 0)
{
    // Dealing already draws the row's offset and the tiles, so a test that wants a repeatable draw
    // must call SetRandomSeed before this helper. setScale comes last and puts the fall step at
    // its starting value, 20 at scale 1.
    FallingLettersGame g(PairsVariant());
    EXPECT_TRUE(g.deal(answers, charset));
    g.setScale(1);
    return g;
}

// A game over a passage playing this phrase.
FallingLettersGame Passage(const QString& phrase)
{
    // The passage is started and scaled first, then the phrase under test is laid as the word in
    // play, so the checks see this phrase and not one from the passage.
    FallingLettersGame g(PassageVariant());
    g.startPassage(0);
    g.setScale(1);
    g.layWord(phrase);
    return g;
}

// Shoots the next letter: a right click and the tile's arrival.
bool Shoot(FallingLettersGame& g)
{
    // The slot is looked up anew for each shot, because the wanted letter moves on with every
    // arrival. The result is that of arrive(): true once the last gap is filled, which is what the
    // solving loops wait for.
    const int s = RightSlot(g);
    EXPECT_GT(s, 0);
    EXPECT_EQ(g.click(s), Click::Right);
    return g.arrive();
}

// Ticks the fall until something lands (bounded); the last tick.
FallingLettersGame::Tick FallUntilLanded(FallingLettersGame& g)
{
    // The smallest move is 5 a tick, so 2000 ticks cover 10000 units, more than the 6360 where a
    // block on the bare floor has its top. A row that never lands gives a failure instead of a
    // hang.
    for (int t = 0; t < 2000; ++t) {
        const FallingLettersGame::Tick r = g.fall();
        if (r.landed || r.wordEnded || r.over) return r;
    }
    ADD_FAILURE() << "nothing landed";
    return {};
}

} // namespace

// The rows fit two rules. Up to ten letters the base is fallStep + 100 - 10 per letter: 23 with 3
// letters gives 93. Beyond ten it is fallStep less one per five whole letters: 14 letters give 20
// - 2 = 18, 15 give 17. At 115 letters 20 - 23 would be negative, so it stops at 0.
TEST(FallingLettersStep, TheBaseStepFollowsTheLettersAndNeverGoesBelowNothing)
{
    struct Case {
        int fallStep, letters, base;
    };
    for (const Case& c : std::vector<Case>{{20, 1, 110},  {20, 5, 70},  {20, 10, 20}, {20, 11, 18}, {20, 14, 18},
                                           {20, 15, 17},  {23, 3, 93},  {20, 30, 14}, {20, 115, 0}, {20, 130, 0},
                                           {30, 10, 30},  {20, 0, 120}})
        EXPECT_EQ(StepBase(c.fallStep, c.letters), c.base) << c.fallStep << " " << c.letters;
}

// The expected moves fit base * freeHeight / 3600 / scale + 5. Half the height turns 20 into 10 +
// 5 = 15, and scale 1.5 turns 30 into 20 + 5 = 25. The 5 is not scaled, and it keeps the row
// moving when the base or the free height is 0.
TEST(FallingLettersStep, TheMoveShrinksWithTheFreeHeightOfTheMiddleColumn)
{
    struct Case {
        int base;
        double freeHeight, scale, move;
    };
    for (const Case& c : std::vector<Case>{{110, 3600, 1, 115},
                                           {20, 3600, 1, 25},
                                           {20, 1800, 1, 15},
                                           {0, 3600, 1, 5},
                                           {20, 0, 1, 5},
                                           {30, 3600, 1.5, 25},
                                           {110, 3600, 2, 60}})
        EXPECT_DOUBLE_EQ(FallMove(c.base, c.freeHeight, c.scale), c.move) << c.base << " " << c.freeHeight;
}

// With 130 letters the base would be 20 - 26 = -6, and adding 5 would still lift the row; held at
// 0, it sinks 5 a tick. Only ten of the letters become blocks, hence ten cells on the stack.
TEST(FallingLettersStep, AVeryLongAnswerStillLands)
{
    FallingLettersGame g = Pairs({QString(130, QLatin1Char('a'))});
    const FallingLettersGame::Tick t = FallUntilLanded(g);
    EXPECT_TRUE(t.landed);
    EXPECT_EQ(g.stack().size(), 10u);
}

TEST(FallingLettersWord, RunsAndOffsetsHideTheRightLetters)
{
    SetRandomSeed(7);
    // Exactly ten letters: all hidden, all ten columns.
    FallingLettersGame ten = Pairs({QStringLiteral("strawberry")});
    EXPECT_EQ(ten.rowSize(), 10);
    EXPECT_EQ(ten.rowOffset(), 0);
    EXPECT_EQ(ten.shown(), QString(10, kMask));
    // Eleven: the first ten, the last shows from the start.
    FallingLettersGame eleven = Pairs({QStringLiteral("watermelons")});
    EXPECT_EQ(eleven.shown(), QString(10, kMask) + QLatin1Char('s'));
    // A hyphen shows and has no block; eight blocks over columns 0..2 onwards.
    std::set<int> offsets;
    // Eight blocks in ten columns leave the offsets 0, 1 and 2. Sixty seeds are tried so that each
    // of them turns up at least once.
    for (int seed = 0; seed < 60; ++seed) {
        SetRandomSeed(static_cast<uint64_t>(seed));
        FallingLettersGame g = Pairs({QStringLiteral("ice-cream")});
        EXPECT_EQ(g.rowSize(), 8);
        EXPECT_EQ(g.shown(), QString(3, kMask) + QLatin1Char('-') + QString(5, kMask));
        offsets.insert(g.rowOffset());
        // blockShown and blockLeft count blocks from the left end of the row, not columns: block c
        // stands in column rowOffset() + c.
        for (int c = 0; c < kColumns; ++c) {
            EXPECT_EQ(g.blockShown(c), c < 8);
            if (c < 8) EXPECT_DOUBLE_EQ(g.blockLeft(c), kFirstColumn + kColumnGap * (g.rowOffset() + c));
        }
    }
    EXPECT_EQ(offsets, (std::set<int>{0, 1, 2}));
    // A run in a long answer skips blanks and punctuation.
    for (int seed = 0; seed < 40; ++seed) {
        // The answer has 16 letters, so the run of ten can start at different places, and the
        // seeds move it across the comma and the blanks.
        SetRandomSeed(static_cast<uint64_t>(seed));
        FallingLettersGame g = Pairs({QStringLiteral("the big, bad wolf ran")});
        ASSERT_EQ(g.rowSize(), 10);
        EXPECT_EQ(g.shown().count(kMask), 10);
        for (int p : g.hiddenPlaces()) EXPECT_TRUE(g.answer()[p].isLetter()) << p;
        EXPECT_EQ(g.shown().size(), g.answer().size());
    }
}

// Slots count from 1 and only as many are filled as there are blocks. The tiles are compared as a
// multiset because their order is drawn, and the capital A appears as a small a.
TEST(FallingLettersWord, EachLetterHasOneTileAndEachTileItsBlock)
{
    SetRandomSeed(3);
    FallingLettersGame g = Pairs({QStringLiteral("Apfel")});
    std::multiset<QString> tiles;
    for (int s = 1; s <= kColumns; ++s) {
        EXPECT_EQ(g.tileShown(s), s <= 5) << s;
        if (s <= 5) tiles.insert(g.tileText(s));
    }
    EXPECT_EQ(tiles, (std::multiset<QString>{" a ", " p ", " f ", " e ", " l "}));
}

// Over match pairs a tile shows the small letter, also outside Latin-1; over a passage it keeps
// the letter's case. Characters without a separate small form, such as 7, stay as they are.
TEST(FallingLettersWord, TileLettersOfBothCharsetsAndOfThePassage)
{
    struct Case {
        QChar letter;
        bool passage;
        QChar tile;
    };
    for (const Case& c : std::vector<Case>{{QChar(u'B'), false, QChar(u'b')},
                                           {QChar(u'É'), false, QChar(u'é')},
                                           {QChar(u'Ł'), false, QChar(u'ł')},
                                           {QChar(u'Ż'), false, QChar(u'ż')},
                                           {QChar(u'ß'), false, QChar(u'ß')},
                                           {QChar(u'7'), false, QChar(u'7')},
                                           {QChar(u'T'), true, QChar(u'T')},
                                           {QChar(u'É'), true, QChar(u'É')},
                                           {QChar(u'e'), true, QChar(u'e')}})
        EXPECT_EQ(TileLetter(c.letter, c.passage ? PassageVariant() : PairsVariant()), c.tile) << int(c.letter.unicode());

    // A capital Ł of the Central European charset gives the small ł between blanks; the
    // answer line keeps the capital.
    FallingLettersGame g = Pairs({QStringLiteral("Łódź")}, 238);
    std::set<QString> tiles;
    for (int s = 1; s <= 4; ++s) tiles.insert(g.tileText(s));
    EXPECT_TRUE(tiles.count(QStringLiteral(" ł ")));
    // Three of the four letters are still hidden after this shot, so the word is not solved yet.
    EXPECT_EQ(Shoot(g), false);
    EXPECT_EQ(g.shown().at(0), QChar(u'Ł'));
}

TEST(FallingLettersWord, ThePassageComparesCaseAndKeepsItsRunInsideThePhrase)
{
    SetRandomSeed(11);
    FallingLettersGame g = Passage(QStringLiteral("Tea at ten"));
    // The phrase has eight letters, so all are hidden and the capital T is the first one wanted.
    // The small t tiles belong to later gaps and must count as wrong here.
    ASSERT_EQ(g.tileText(RightSlot(g)), QStringLiteral(" T "));
    int small = 0;
    for (int s = 1; s <= kColumns; ++s)
        if (g.tileText(s) == QStringLiteral(" t ")) small = s;
    ASSERT_GT(small, 0);
    EXPECT_EQ(g.click(small), Click::Wrong);
    // lit() counts from 0: it reads 0 after the first wrong click and 3 after the fourth.
    EXPECT_EQ(g.lamps().lit(), 0);

    // 11 to 19 letters: ten letters always follow the run's start.
    for (int seed = 0; seed < 80; ++seed) {
        SetRandomSeed(static_cast<uint64_t>(seed));
        // These phrases have 15 and 13 letters. With 13, the run can start no later than the
        // fourth letter, or fewer than ten would follow and some slots would have no tile.
        const QString phrase = seed % 2 ? QStringLiteral("Ella bebe cafe con") : QStringLiteral("un poco de queso");
        FallingLettersGame p = Passage(phrase);
        EXPECT_EQ(p.rowSize(), 10) << seed;
        EXPECT_EQ(p.shown().count(kMask), 10) << seed;
        // Each tile text is a letter between two blanks, so a size of 3 in every slot means that
        // all ten tiles are filled.
        for (int s = 1; s <= kColumns; ++s) EXPECT_EQ(p.tileText(s).size(), 3) << seed << " " << s;
    }
    // From 20 letters the run starts ten characters in at least.
    for (int seed = 0; seed < 40; ++seed) {
        SetRandomSeed(static_cast<uint64_t>(seed));
        FallingLettersGame p = Passage(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        // Of 26 letters the run can start at places 10 to 16; a later start would leave fewer than
        // ten blocks, which the next check would catch.
        EXPECT_GE(p.hiddenPlaces().front(), 10) << seed;
        EXPECT_EQ(p.rowSize(), 10);
    }
    // An empty phrase has no block: the first tick ends it unsolved.
    FallingLettersGame empty = Passage(QString());
    EXPECT_EQ(empty.rowSize(), 0);
    EXPECT_TRUE(empty.fall().wordEnded);
    EXPECT_EQ(empty.phase(), Phase::Ended);
}

// The tile in slot s takes out block s - 1, whichever letter it carries, while the answer line
// fills strictly from left to right. So the blocks vanish in the order of the tiles' slots, not in
// that of the letters.
TEST(FallingLettersPlay, RightTilesShootTheirBlocksAndScore)
{
    SetRandomSeed(5);
    FallingLettersGame g = Pairs({QStringLiteral("banana")});
    const int slot = RightSlot(g);
    EXPECT_EQ(g.click(slot), Click::Right);
    EXPECT_EQ(g.flyingTile(), slot);
    // No second click while a tile flies.
    EXPECT_EQ(g.click(WrongSlot(g)), Click::Ignored);
    EXPECT_FALSE(g.arrive());
    EXPECT_FALSE(g.blockShown(slot - 1));
    EXPECT_FALSE(g.tileShown(slot));
    EXPECT_EQ(g.score(), 10);
    EXPECT_EQ(g.shown(), QStringLiteral("b") + QString(5, kMask));
    EXPECT_EQ(g.nextGap(), 1);
    // Either tile of a repeated letter is right.
    std::vector<int> as;
    for (int s = 1; s <= kColumns; ++s)
        if (g.tileShown(s) && g.tileText(s) == QStringLiteral(" a ")) as.push_back(s);
    ASSERT_EQ(as.size(), 3u);
    // The last of the three matching tiles is clicked for the first a of the word, so the check is
    // on the letter and not on one fixed tile for each gap.
    EXPECT_EQ(g.click(as.back()), Click::Right);
    g.arrive();
    while (!Shoot(g)) {
    }
    EXPECT_TRUE(g.solved());
    EXPECT_TRUE(g.lamps().solved());
    // Six letters at 10 points each. Solving also raises the fall step by 3, from 20 to 23.
    EXPECT_EQ(g.score(), 60);
    EXPECT_EQ(g.fallStep(), 23);
    EXPECT_EQ(g.phase(), Phase::Ended);
    EXPECT_EQ(g.shown(), QStringLiteral("banana"));
}

TEST(FallingLettersPlay, ALongAnswerIsSolvedAfterTenShots)
{
    FallingLettersGame g = Pairs({QStringLiteral("refrigerators")});
    // Starts at 1 because the shot that solves the word ends the loop without being counted in its
    // body. The other three of the 13 letters show from the start.
    int shots = 1;
    while (!Shoot(g)) ++shots;
    EXPECT_EQ(shots, 10);
    EXPECT_EQ(g.shown().count(kMask), 0);
}

TEST(FallingLettersPlay, TheMaskCharacterInAnAnswerIsABlankAndTheWordIsSolved)
{
    // A file's answer may hold the control character the line shows for a hidden letter:
    // it is no gap, and no tile is wanted for it.
    SetRandomSeed(3);
    // The literal is split after the first escape because a hex escape takes in every hex digit
    // that follows, and the e of "el" is one. In the answer the leading control character is gone
    // and the two inner ones have become blanks.
    FallingLettersGame g = Pairs({QStringLiteral("\x0C" "el qu\x0C\x0Cso")});
    EXPECT_EQ(g.answer(), QStringLiteral("el qu  so"));
    EXPECT_EQ(g.shown().count(kMask), g.rowSize());
    // Bounded, and left when no tile fits the next gap, so a word that cannot be finished fails
    // the check below instead of looping forever.
    for (int shot = 0; shot < kColumns && !g.solved(); ++shot)
        if (RightSlot(g) == 0 || Shoot(g)) break;
    EXPECT_TRUE(g.solved());
    EXPECT_EQ(g.shown(), QStringLiteral("el qu  so"));
}

// Four wrong clicks only light lamps. The fifth reveals the answer, clears the tiles and switches
// to the fast interval, which lasts until the row has landed. A word given up leaves the fall step
// at 20.
TEST(FallingLettersPlay, TheFifthWrongClickGivesTheWordUp)
{
    FallingLettersGame g = Pairs({QStringLiteral("melon")});
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(g.click(WrongSlot(g)), Click::Wrong);
        EXPECT_EQ(g.lamps().lit(), k);
        EXPECT_EQ(g.interval(), kFallInterval);
    }
    EXPECT_EQ(g.click(WrongSlot(g)), Click::GivenUp);
    EXPECT_TRUE(g.givenUp());
    EXPECT_EQ(g.interval(), kFastFallInterval);
    EXPECT_EQ(g.shown(), QStringLiteral("melon"));
    for (int s = 1; s <= kColumns; ++s) EXPECT_FALSE(g.tileShown(s));
    const FallingLettersGame::Tick t = FallUntilLanded(g);
    // No block was shot, so the row is a single piece and its first landing ends the word.
    EXPECT_TRUE(t.wordEnded);
    EXPECT_FALSE(g.solved());
    EXPECT_EQ(g.interval(), kFallInterval);
    EXPECT_EQ(g.fallStep(), 20);
}

// A right click does not take the block out yet: it stays in the row during the flight and lands
// with the others, so all four are on the stack. The late arrival still earns its 10 points, even
// though the word has ended.
TEST(FallingLettersPlay, ABlockThatLandedStillScoresWhenItsTileArrives)
{
    FallingLettersGame g = Pairs({QStringLiteral("kiwi")});
    ASSERT_EQ(g.click(RightSlot(g)), Click::Right);
    const FallingLettersGame::Tick t = FallUntilLanded(g);
    EXPECT_TRUE(t.wordEnded);
    EXPECT_EQ(g.stack().size(), 4u);
    g.arrive();
    EXPECT_EQ(g.score(), 10);
}

// Tops grow downwards, and a column's top is where the next block landing there has its own top. A
// floor block lies at 6360 and each block is 240 high, so after a landing at 5880 every column
// reads 5640, even those with empty space beneath.
TEST(FallingLettersLanding, TheRowRestsAtTheHeightOfTheFirstBlockThatTouches)
{
    FallingLettersGame g = Pairs({QStringLiteral("strawberry")});
    g.setColumnTop(2, 6120);
    g.setColumnTop(7, 5880);
    const FallingLettersGame::Tick t = FallUntilLanded(g);
    ASSERT_TRUE(t.landed);
    // Column 7 is highest: every block comes to rest there, above columns of other heights.
    ASSERT_EQ(g.stack().size(), 10u);
    for (const StackCell& c : g.stack()) EXPECT_DOUBLE_EQ(c.top, 5880);
    for (int i = 0; i < kColumns; ++i) EXPECT_DOUBLE_EQ(g.columnTop(i), 5640) << i;
    // The block that touched is the first one put on the stack.
    EXPECT_DOUBLE_EQ(g.stack().front().left, kFirstColumn + 7 * kColumnGap);
}

TEST(FallingLettersLanding, PiecesOnEitherSideOfAShotBlockLandOnTheirOwn)
{
    SetRandomSeed(9);
    FallingLettersGame g = Pairs({QStringLiteral("strawberry")});
    Shoot(g);
    // The shot block depends on the slot of the tile for s, so the gap has to be searched for.
    int gap = -1;
    for (int c = 0; c < kColumns; ++c)
        if (!g.blockShown(c)) gap = c;
    ASSERT_GE(gap, 0);
    // The piece right of the gap rests one row higher than the left one.
    for (int c = gap + 1; c < kColumns; ++c) g.setColumnTop(c, 6120);
    // Each piece gives one landing. A gap at either end of the row leaves just one piece, so the
    // loop stops as soon as the phase is no longer Falling.
    for (int piece = 0; piece < 3 && g.phase() == Phase::Falling; ++piece) EXPECT_TRUE(FallUntilLanded(g).landed);
    EXPECT_EQ(g.phase(), Phase::Ended);
    EXPECT_EQ(g.stack().size(), 9u);
    for (const StackCell& c : g.stack()) {
        const int column = static_cast<int>((c.left - kFirstColumn) / kColumnGap);
        EXPECT_DOUBLE_EQ(c.top, column < gap ? 6360 : 6120) << column;
    }
    // Nothing landed in the gap's column, so it still has the floor's height.
    EXPECT_DOUBLE_EQ(g.columnTop(gap), 6360);
}

// Row r lies at 6360 - 240 * (r - 1): the fifteenth at 3000, the sixteenth at 2760. The sixteenth
// is still put on the stack before the game ends, which is why the last cell's top is 2760.
TEST(FallingLettersLanding, FifteenRowsFitAndTheSixteenthEndsTheGame)
{
    FallingLettersGame g = Pairs({QStringLiteral("strawberry")});
    int rows = 0;
    for (; rows < 20; ++rows) {
        const FallingLettersGame::Tick t = FallUntilLanded(g);
        if (t.over) break;
        ASSERT_TRUE(t.wordEnded);
        // The steps between two words: a new colour, the next pair, then its row laid at the top.
        // Without layPair there would be no new row to fall.
        g.drawColour();
        g.nextPair();
        g.layPair();
    }
    EXPECT_EQ(rows, 15);
    EXPECT_EQ(g.phase(), Phase::Over);
    EXPECT_DOUBLE_EQ(g.stack().back().top, 2760);
    for (int s = 1; s <= kColumns; ++s) EXPECT_FALSE(g.tileShown(s));
    // Once the game is over, clicks and ticks change nothing.
    EXPECT_EQ(g.click(1), Click::Ignored);
    EXPECT_FALSE(g.fall().landed);
}

TEST(FallingLettersCycle, EveryPairOnceBeforeAnyRepeats)
{
    SetRandomSeed(21);
    FallingLettersGame g = Pairs({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                                  QStringLiteral("four")});
    std::vector<int> drawn{g.current()};
    // The pair in play after dealing counts as the first draw, so eleven more make twelve: three
    // full cycles of four, each checked for four different pairs.
    for (int w = 0; w < 11; ++w) drawn.push_back(g.nextPair());
    for (int cycle = 0; cycle < 3; ++cycle) {
        const std::set<int> seen(drawn.begin() + cycle * 4, drawn.begin() + cycle * 4 + 4);
        EXPECT_EQ(seen.size(), 4u) << cycle;
    }
    // A single pair plays every word.
    FallingLettersGame one = Pairs({QStringLiteral("solo")});
    for (int w = 0; w < 3; ++w) EXPECT_EQ(one.nextPair(), 0);
}

// The first row has the first colour of the table. After that each draw must differ from the one
// just before it; an older colour may come back.
TEST(FallingLettersCycle, RowColoursNeverRepeat)
{
    SetRandomSeed(2);
    FallingLettersGame g = Pairs({QStringLiteral("pear")});
    unsigned last = g.colour();
    EXPECT_EQ(last, kRowColours[0]);
    for (int w = 0; w < 50; ++w) {
        const unsigned c = g.drawColour();
        EXPECT_NE(c, last);
        EXPECT_NE(std::find(kRowColours.begin(), kRowColours.end(), c), kRowColours.end());
        last = c;
    }
}

// One answer without a letter refuses the whole deal, even beside a good one, and so does an empty
// list. Digits count as letters, so " 42 " is accepted.
TEST(FallingLettersCycle, AnAnswerWithoutALetterRefusesTheGame)
{
    FallingLettersGame g;
    EXPECT_FALSE(g.deal({QStringLiteral("apple"), QStringLiteral(" ?! ")}, 0));
    EXPECT_FALSE(g.deal({QStringLiteral("apple"), QStringLiteral("   ")}, 0));
    EXPECT_FALSE(g.deal({}, 0));
    EXPECT_TRUE(g.deal({QStringLiteral("apple"), QStringLiteral(" 42 ")}, 0));
}

TEST(FallingLettersSpeed, SolvedWordsSpeedUpAndAScaleSetsTheStartAgain)
{
    FallingLettersGame g = Pairs({QStringLiteral("fig")});
    g.setScale(1.5);
    EXPECT_EQ(g.fallStep(), 30);
    while (!Shoot(g)) {
    }
    EXPECT_EQ(g.fallStep(), 34); // 30 + 4.5, rounded to even
    // Setting the scale drops the speed gained so far, even when the scale is the same: the step
    // is again 20 * 1.5 = 30.
    g.setScale(1.5);
    EXPECT_EQ(g.fallStep(), 30);
    FallingLettersGame p = Passage(QStringLiteral("fig"));
    while (!Shoot(p)) {
    }
    // A solved phrase of a passage adds 2 to the step, where a match pair adds 3.
    EXPECT_EQ(p.fallStep(), 22);
}

// Cells count from 1 in rows of ten, from the bottom up, 480 apart across and 255 apart in height.
// Cell 42 is in row 4, column 1, both from 0: left 3480 + 480 = 3960, top 6345 - 4 * 255 = 5325.
TEST(FallingLettersFill, TheFaceHasEightyTwoCellsFilledFromTheBottomLeft)
{
    int face = 0;
    for (int n = 1; n <= kFillCells; ++n) face += IsFaceCell(n);
    EXPECT_EQ(face, 82);
    struct Case {
        int n;
        double left, top;
        bool face;
    };
    for (const Case& c : std::vector<Case>{{1, 3480, 6345, false},
                                           {10, 7800, 6345, false},
                                           {14, 4920, 6090, true},
                                           {42, 3960, 5325, true},
                                           {43, 4440, 5325, false},
                                           {160, 7800, 2520, false}}) {
        const FillCell f = FillCellAt(c.n);
        EXPECT_DOUBLE_EQ(f.left, c.left) << c.n;
        EXPECT_DOUBLE_EQ(f.top, c.top) << c.n;
        EXPECT_EQ(f.face, c.face) << c.n;
    }
}

} // namespace fallinglettersgame
