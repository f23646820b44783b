// The front pages' rules that need no window.
#include "fronts/MatchFrontRules.h"
#include "core/services/frontpage/MatchFrontPages.h"
#include "core/runtime/Random.h"
#include "core/runtime/Variant.h"
#include <gtest/gtest.h>
#include <set>

using namespace qv;
using namespace qv::match;

namespace {
// Checks the rules behind the match front pages as plain functions: values go in, results come
// out, and no form is opened. The tests follow a page as it is built: which activities its list
// offers, how the visible tiles are laid out, how the pair texts are tidied or made from a grid,
// and which page and tile resources belong to a code. Most tests walk a table of inputs and
// expected results and stream the input into the failure text. They share no data but this short
// code list.
const QStringList kSmallPageCodes = {"_fla_", "_mat_", "_3ir_", "_tra_"};
}

TEST(ActivityList, CompletionByFileKindAndList)
{
    // Codes carry their own underscores and are joined without a separator, so "_fla_" and "_mat_"
    // give "_fla__mat_". The fourth column is passed on as the flag that lets the trainer in; with
    // it false, a package without a list ends at "_3ir_".
    struct Case {
        const char* list;
        const char* file;
        const char* single;
        bool trainerEnabled;
        const char* expected;
    } cases[] = {
        // A text file: every code but the trainer, then "_notrainer_".
        {"", "lesson.PVL", "", true, "_fla__mat__3ir__notrainer_"},
        // A package with no list: every code, the trainer too.
        {"", "lesson.pvl3", "", true, "_fla__mat__3ir__tra_"},
        // A package's own list that names no trainer gets it.
        {"_fla__mat_", "lesson.pvl3", "", true, "_fla__mat__tra_"},
        // ... unless it says "_notrainer_".
        {"_fla__notrainer_", "lesson.pvl3", "", true, "_fla__notrainer_"},
        // A single game completes a package's list with every code.
        {"_fla_", "_clo_lesson._vl3", "_clo_", true, "_fla__fla__mat__3ir__tra_"},
        // Without a file name the trainer is added at the end.
        {"", "", "", true, "_fla__mat__3ir__tra_"},
        // A page whose trainer depends on the data.
        {"", "lesson.pvs3", "", false, "_fla__mat__3ir_"},
        // A course exercise is a package whatever its display name.
        {"", "(2.4) Food", "", true, "_fla__mat__3ir__tra_"},
    };
    for (const Case& c : cases) {
        // What the loader found: the packages here are the names ending in "3" and the course one.
        const QString file = QString::fromLatin1(c.file);
        // The function takes the package flag as an argument and the table has no column for it,
        // so it is derived from the name here: "lesson.pvl3" and "(2.4) Food" give true,
        // "lesson.PVL" and the empty name give false.
        const bool isPackage = file.endsWith(u'3') || file.startsWith(u'(');
        // Completion appends without removing duplicates: the list "_fla_" with the single game
        // "_clo_" becomes "_fla_" followed by all four page codes, so "_fla_" stands twice. The
        // single game's own code is not added.
        EXPECT_EQ(CompleteActivityList(QString::fromLatin1(c.list), kSmallPageCodes, QStringLiteral("_tra_"), !file.isEmpty(),
                                       isPackage, QString::fromLatin1(c.single), c.trainerEnabled),
                  QString::fromLatin1(c.expected))
            << c.list << " " << c.file;
    }
    // A page without a trainer adds nothing else.
    EXPECT_EQ(CompleteActivityList(QString(), {"_fla_", "_mat_"}, QString(), true, false, QString()),
              QStringLiteral("_fla__mat_"));
    EXPECT_TRUE(ListOffers(QStringLiteral("_fla__notrainer_"), QStringLiteral("_fla_")));
    // "_notrainer_" must not count as an offer of "_tra_", although both stand in the same kind of
    // list.
    EXPECT_FALSE(ListOffers(QStringLiteral("_fla__notrainer_"), QStringLiteral("_tra_")));
}

TEST(TileGrid, ShapeByVisibleCount)
{
    // Each shape is rows first, then columns. Up to four tiles stay in one row; after that the
    // grid grows in steps, so 13 tiles take 3 by 5 and 16 take 3 by 6, with cells left empty.
    const std::pair<int, std::pair<int, int>> cases[] = {
        {1, {1, 1}},  {2, {1, 2}},  {3, {1, 3}},  {4, {1, 4}},  {5, {2, 3}},  {6, {2, 3}},
        {7, {2, 4}},  {8, {2, 4}},  {9, {3, 4}},  {12, {3, 4}}, {13, {3, 5}}, {15, {3, 5}},
        {16, {3, 6}}, {18, {3, 6}}, {19, {4, 5}}, {20, {4, 5}}, {21, {4, 6}}, {24, {4, 6}},
    };
    for (const auto& [c, shape] : cases)
        EXPECT_EQ(TileGridShape(c), shape) << c;
}

TEST(TileGrid, SizesOfTheTextMatchDesign)
{
    // The four numbers are top, left, right and bottom, which leaves 11655 - 240 = 11415 across
    // and 7320 - 2130 = 5190 down. The expected sizes below hold only for this area.
    const TileArea area{2130, 240, 11655, 7320};
    struct Case {
        int c, w, h;
    } cases[] = {{23, 1782, 1208}, {21, 1782, 1208}, {12, 2523, 1610}, {4, 2674, 1923},
                 {3, 3000, 2250},  {2, 3000, 2250},  {1, 3000, 2250}};
    for (const Case& c : cases) {
        // The size depends on the grid shape and not on the exact count: 21 and 23 tiles both fall
        // in 4 by 6 and get 1782 by 1208. One, two and three tiles share 3000 by 2250, however
        // wide their columns are.
        const TileGrid g = ComputeTileGrid(c.c, area);
        EXPECT_EQ(g.width, c.w) << c.c;
        EXPECT_EQ(g.height, c.h) << c.c;
    }
    // Pitches are made whole with halves to the even neighbour: 11415 / 6 = 1902.5.
    const TileGrid g = ComputeTileGrid(23, area);
    EXPECT_EQ(g.pitchX, 1902);
    // 5190 / 4 = 1297.5 goes up to the even 1298, while 1902.5 above goes down to 1902. Rounding
    // halves always upwards would break the horizontal pitch.
    EXPECT_EQ(g.pitchY, 1298);
    // Tiles are numbered from 0 along the rows, so with six columns index 7 is 7 / 6 = 1 and 7 % 6
    // = 1. The 60 and 45 below are half of what the pitch leaves over: (1902 - 1782) / 2 and (1298
    // - 1208) / 2.
    const TilePlace p = PlaceTile(g, area, 7);   // row 1, column 1
    EXPECT_DOUBLE_EQ(p.left, 240 + 1902 + 60);
    EXPECT_DOUBLE_EQ(p.top, 2130 + 1298 + 45);
    EXPECT_DOUBLE_EQ(p.height, 0.95 * 1208);
    EXPECT_DOUBLE_EQ(p.stripHeight, 0.15 * 1208);
    // The strip is measured from the full 1208, not from the shortened tile height. It starts
    // 1026.8 below the tile's top and the tile ends at 1147.6, so the two overlap.
    EXPECT_DOUBLE_EQ(p.stripTop, p.top + 1208 - 0.15 * 1208);

    // One to three tiles stand centred in their columns.
    const TileGrid one = ComputeTileGrid(1, area);
    EXPECT_DOUBLE_EQ(PlaceTile(one, area, 0).left, 240 + 4208);   // 4207.5 made even
    const TileGrid three = ComputeTileGrid(3, area);
    // The spare width is (3805 - 3000) / 2 = 402.5, rounded down to the even 402; the single tile
    // above has 4207.5 and goes up.
    EXPECT_DOUBLE_EQ(PlaceTile(three, area, 2).left, 240 + 2 * 3805 + 402);   // 402.5 made even
}

TEST(TileGrid, FrameReachesAroundFewTiles)
{
    const TileArea area{2130, 240, 11655, 7320};
    // Four tiles make a single row, and the frame then reaches 120 beyond the area at the top and
    // at the bottom: 2130 - 120 = 2010 and 5190 + 2 * 120 = 5430. Five tiles make two rows and the
    // frame is the area itself.
    const Rect four = TileFrame(4, area);
    EXPECT_DOUBLE_EQ(four.top, 2010);
    EXPECT_DOUBLE_EQ(four.height, 5190 + 240);
    const Rect five = TileFrame(5, area);
    EXPECT_DOUBLE_EQ(five.top, 2130);
    EXPECT_DOUBLE_EQ(five.height, 5190);
    EXPECT_DOUBLE_EQ(five.width, 11415);
}

TEST(PairTexts, BlanksAndRunsOfSpaces)
{
    // An empty text or one of spaces only becomes exactly three spaces. Inside a text, runs of
    // four or more spaces shrink to three, while runs of two or three and a leading tab stay.
    const std::pair<const char*, const char*> cases[] = {
        {"", "   "},           {" ", "   "},         {"     ", "   "},
        {"a    b", "a   b"},   {"a       b", "a   b"}, {"a  b", "a  b"},
        {"a   b", "a   b"},   {"\tword", "\tword"},   {"x", "x"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CleanItem(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    EXPECT_EQ(BlankItem(QStringLiteral("  ")), QStringLiteral("   "));
    // BlankItem does only the first half of CleanItem's work: it replaces blank texts but leaves a
    // run of four spaces inside a text alone.
    EXPECT_EQ(BlankItem(QStringLiteral("a    b")), QStringLiteral("a    b"));
}

TEST(GridPairs, ColumnByColumnWithBracketedPrompts)
{
    // The rows run fastest, so the cell at row r and column c lands at index c * 4 + r: index 4 is
    // row 0 of column 1, and 11 is row 3 of column 2. The prompt names the column before the row,
    // the cell callback takes the row first.
    const auto pairs = GridPairs(
        4, 3, [](int r) { return QStringLiteral("R%1").arg(r); }, [](int c) { return QStringLiteral("C%1").arg(c); },
        [](int r, int c) { return QStringLiteral("%1,%2").arg(r).arg(c); });
    ASSERT_EQ(pairs.size(), 12u);
    EXPECT_EQ(pairs[0].prompt, QStringLiteral("[C0] [R0]"));
    EXPECT_EQ(pairs[3].answer, QStringLiteral("3,0"));
    EXPECT_EQ(pairs[4].prompt, QStringLiteral("[C1] [R0]"));
    EXPECT_EQ(pairs[11].answer, QStringLiteral("3,2"));
    EXPECT_EQ(GridPrompt(QStringLiteral("Past"), QStringLiteral("we")), QStringLiteral("[Past] [we]"));
}

TEST(GridPairs, RandomOrderTakesEveryCellOnce)
{
    // The seed makes a failure repeatable; the checks themselves hold for whatever order is drawn.
    SetRandomSeed(7);
    for (auto [rows, columns] : {std::pair{4, 3}, std::pair{12, 5}, std::pair{1, 1}, std::pair{1, 5}}) {
        const auto order = RandomCellOrder(rows, columns);
        std::set<std::pair<int, int>> seen(order.begin(), order.end());
        EXPECT_EQ(order.size(), size_t(rows * columns));
        // A set as large as the list rules out duplicates. With the count of rows * columns and
        // the range check below, that proves each cell is there once.
        EXPECT_EQ(seen.size(), order.size());
        for (auto [r, c] : order) {
            EXPECT_TRUE(r >= 0 && r < rows && c >= 0 && c < columns);
        }
    }
    EXPECT_TRUE(RandomCellOrder(0, 3).empty());
}

TEST(MatchFrontPages, PageByKindCode)
{
    // Codes without a page of their own, here 0, an empty Variant and 1010, fall back to the text
    // page.
    const std::pair<Variant, const char*> cases[] = {
        {Variant(1001), "frmTextFront"},  {Variant(10), "frmTextFront"},   {Variant(1002), "frmPicFront"},
        {Variant(20), "frmPicFront"},     {Variant(1003), "frmSoundFront"}, {Variant(30), "frmSoundFront"},
        {Variant(1004), "frmPSFront"},    {Variant(99), "frmVGFront"},     {Variant(0), "frmTextFront"},
        {Variant(), "frmTextFront"},      {Variant(1010), "frmTextFront"},
    };
    for (const auto& [code, page] : cases)
        EXPECT_EQ(MatchFrontPageName(code), QString::fromLatin1(page)) << code.toString().toStdString();
}

TEST(TileRows, HangmanFollowsTheStyle)
{
    TileRow r;
    r.code = QStringLiteral("_hng_");
    r.hangman = true;
    // The flag passed to these functions switches caption, form and picture together for a hangman
    // row, so the three must agree on which style it means.
    EXPECT_EQ(TileCaption(r, true), 308);
    EXPECT_EQ(TileCaption(r, false), 339);
    EXPECT_EQ(TileForm(r, true), QStringLiteral("frmOLDHangman"));
    EXPECT_EQ(TileForm(r, false), QStringLiteral("frmHangman"));
    EXPECT_EQ(TilePicture(r, true), QStringLiteral(":/pictures/tiles/hng.svg"));
    EXPECT_EQ(TilePicture(r, false), QStringLiteral(":/pictures/common/flower.svg"));
    TileRow c;
    c.code = QStringLiteral("_clo_");
    // A row that is not marked as hangman takes its picture from its code: "_clo_" without the
    // underscores names clo.svg.
    EXPECT_EQ(TilePicture(c, false), QStringLiteral(":/pictures/tiles/clo.svg"));
}
