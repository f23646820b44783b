// The tile puzzles' rules without a window: the cut into pieces, the deal, the board's
// moves and Check's count, and the first estimate of a square's font.
#include "core/runtime/Random.h"
#include "mixgap/tiles/TilePuzzle.h"
#include <gtest/gtest.h>
#include <QStringList>
#include <cmath>
#include <set>

namespace tilesrules {

using namespace qv;
using namespace qv::mixgap;

namespace {

std::function<QString(int)> Numbered() { return [](int i) { return QStringLiteral("w%1").arg(i); }; }

} // namespace

TEST(TileCut, PiecesOfNearlyEqualWordCount)
{
    struct Case {
        int n, pieces;
        std::vector<int> sizes;
    };
    const std::vector<Case> cases = {
        {20, 8, {3, 3, 3, 3, 2, 2, 2, 2}},
        {8, 8, {1, 1, 1, 1, 1, 1, 1, 1}},
        {500, 8, {63, 63, 63, 63, 62, 62, 62, 62}},
        {15, 15, std::vector<int>(15, 1)},
        {31, 15, {3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {50, 24, {3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " words, " << c.pieces << " pieces");
        EXPECT_EQ(PieceSizes(c.n, c.pieces), c.sizes);
        const std::vector<QString> cut = CutIntoPieces(Numbered(), c.n, c.pieces);
        ASSERT_EQ(cut.size(), c.sizes.size());
        // Every word once, in passage order; each piece " w w w".
        QString all;
        for (size_t k = 0; k < cut.size(); ++k) {
            EXPECT_TRUE(cut[k].startsWith(u' ')) << cut[k].toStdString();
            EXPECT_FALSE(cut[k].contains(QStringLiteral("  ")));
            EXPECT_EQ(cut[k].count(u' '), c.sizes[k]);
            all += cut[k];
        }
        QString expected;
        for (int i = 1; i <= c.n; ++i)
            expected += QStringLiteral(" w%1").arg(i);
        EXPECT_EQ(all, expected);
    }
}

TEST(TileCut, LineBreaksShowAsSlashes)
{
    const QStringList words = {"One", "two.|vbCrLf|", "Three", "four.|vbCrLf||vbCrLf|", "Five", "six",
                               "seven", "eight"};
    const std::vector<QString> cut = CutIntoPieces([&](int i) { return words[i - 1]; }, 8, 8);
    EXPECT_EQ(cut[1], QStringLiteral(" two.///"));
    EXPECT_EQ(cut[3], QStringLiteral(" four.///")) << "a paragraph break shows as one mark too";
    EXPECT_EQ(TileWord(QStringLiteral("end")), QStringLiteral("end"));
}

TEST(TileDeal, EveryPieceOnItsOwnSquare)
{
    const std::vector<QString> pieces = CutIntoPieces(Numbered(), 30, 15);
    for (int seed = 1; seed <= 5; ++seed) {
        SetRandomSeed(seed);
        const std::vector<QString> dealt = DealPieces(pieces);
        ASSERT_EQ(dealt.size(), pieces.size());
        EXPECT_EQ(std::multiset<QString>(dealt.begin(), dealt.end()),
                  std::multiset<QString>(pieces.begin(), pieces.end()));
    }
    // Two deals from the running generator differ (the chance of the same deal is nil).
    SetRandomSeed(7);
    EXPECT_NE(DealPieces(pieces), DealPieces(pieces));
}

TEST(TileBoardMoves, OnlyIntoTheEmptySquare)
{
    TileBoard b;
    b.start({" a", " b", " c", " d", " e", " f", " g", " h"});
    EXPECT_EQ(b.squareCount(), 9);
    EXPECT_EQ(b.emptySquare(), 0);
    EXPECT_FALSE(b.move(1, 2)) << "onto a tile";
    EXPECT_FALSE(b.move(0, 3)) << "the empty square holds no tile";
    EXPECT_FALSE(b.move(4, 4));
    EXPECT_EQ(b.text(2), QStringLiteral(" b"));
    // From the top-left square straight into the bottom-right one.
    EXPECT_TRUE(b.move(1, 0));
    EXPECT_EQ(b.text(0), QStringLiteral(" a"));
    EXPECT_FALSE(b.occupied(1));
    EXPECT_EQ(b.text(1), QString());
    EXPECT_EQ(b.emptySquare(), 1);
}

TEST(TileBoardMoves, CheckCountsSquaresOneToTAndNeverSquareZero)
{
    const std::vector<QString> pieces = {" a", " b", " c", " d", " e", " f", " g", " h"};
    TileBoard b;
    b.start(pieces);
    EXPECT_EQ(b.rightSquares(pieces).size(), 8u);
    // Piece h on square 0: seven right at most.
    ASSERT_TRUE(b.move(8, 0));
    EXPECT_EQ(b.rightSquares(pieces), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Nothing right.
    b.start({" h", " a", " b", " c", " d", " e", " f", " g"});
    EXPECT_TRUE(b.rightSquares(pieces).empty());
    // Two pieces of one text are interchangeable.
    const std::vector<QString> twins = {" the", " cat", " the", " dog", " e", " f", " g", " h"};
    b.start({" the", " cat", " the", " dog", " e", " f", " g", " h"});
    EXPECT_EQ(b.rightSquares(twins).size(), 8u);
}

TEST(TileFontEstimate, ShrinksByTheRulesAndStopsAtAFloor)
{
    const TileGrid& t = Tile3x3();
    // 100 twips a character per point over 10: width = chars x size x 10.
    const BoldWidth width = [](const QString& text, double points) { return text.size() * points * 10.0; };
    // A short text fits at 20.
    EXPECT_DOUBLE_EQ(TileStartSize(QStringLiteral(" cat"), t, 1, width), 20);
    // One long word: down a point at a time until it is narrower than W1 (3150).
    EXPECT_DOUBLE_EQ(TileStartSize(QStringLiteral(" extraordinarily"), t, 1, width), 19);
    // Several words: from 18 until the estimate of lines fits H1 (2100).
    const QString many = QStringLiteral(" one two three four five six seven eight nine ten eleven twelve");
    const double s = TileStartSize(many, t, 1, width);
    EXPECT_LE(s, 18);
    EXPECT_LE(30 * s * (1 + std::floor(many.size() * s * 10 / 2500)), 2100);
    EXPECT_GT(30 * (s + 1) * (1 + std::floor(many.size() * (s + 1) * 10 / 2500)), 2100);
    // Scaled by the layout scale.
    EXPECT_DOUBLE_EQ(TileStartSize(QStringLiteral(" cat"), t, 1.5, width), 30);
    // A text that never fits stops at one point.
    const BoldWidth huge = [](const QString&, double) { return 1e9; };
    EXPECT_DOUBLE_EQ(TileStartSize(QStringLiteral(" a b"), t, 1, huge), 1);
    EXPECT_DOUBLE_EQ(TileStartSize(QStringLiteral(" ab"), t, 1, huge), 1);
}

TEST(TileGrids, SquaresInReadingOrderAndZeroBottomRight)
{
    for (const TileGrid* t : {&Tile3x3(), &Tile4x4(), &Tile5x5()}) {
        SCOPED_TRACE(t->pieces);
        EXPECT_EQ(t->squares(), t->columns * t->columns);
        EXPECT_DOUBLE_EQ(t->squareLeft(1), t->columnLefts.front());
        EXPECT_DOUBLE_EQ(t->squareTop(1), t->rowTops.front());
        EXPECT_DOUBLE_EQ(t->squareLeft(0), t->columnLefts.back());
        EXPECT_DOUBLE_EQ(t->squareTop(0), t->rowTops.back());
        EXPECT_DOUBLE_EQ(t->squareLeft(t->columns + 1), t->columnLefts.front());
        EXPECT_DOUBLE_EQ(t->squareTop(t->columns + 1), t->rowTops[1]);
    }
    EXPECT_EQ(Tile5x5().columnLefts, (std::vector<double>{240, 2595, 4935, 7290, 9645}));
}

} // namespace tilesrules
