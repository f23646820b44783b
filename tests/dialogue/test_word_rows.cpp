// The rows of jumbled words without a window: the cut and its limit, the shuffle, the
// row band, placing a row, what a released word does, the drops, Check's locks and the
// two windows' messages.
#include "DialogueTestSupport.h"
#include "dialogue/jumble/WordRows.h"
#include "core/runtime/Random.h"
#include <gtest/gtest.h>

namespace wordrows {

using namespace qv;
using namespace qv::dialogue;
using dialoguetest::Utf8List;

namespace {

// Words "w1  " ... as captions.
QStringList Spaced(std::initializer_list<const char*> items)
{
    // The two trailing spaces belong to the caption: the cut appends them to each word, so
    // expected lists must carry them or the comparisons fail.
    QStringList l;
    for (const char* s : items) l << QString::fromUtf8(s) + QStringLiteral("  ");
    return l;
}

// Gives "w1 w2 ... wn" with single spaces, so the text cuts into exactly n words; n = 0 gives an
// empty text.
QString Words(int n)
{
    QStringList w;
    for (int i = 1; i <= n; ++i) w << QStringLiteral("w%1").arg(i);
    return w.join(u' ');
}

// Bold text 5 twips per point per character wide and 20 twips per point high.
double Width(const QString& t, double points) { return 5.0 * points * static_cast<double>(t.size()); }
// The text is ignored, so a label's height follows from its points alone: 14 points are 280 twips,
// 22 are 440, 27 are 540. The band figures below rest on this.
double Height(const QString&, double points) { return 20.0 * points; }

} // namespace

TEST(WordRowsCut, SpacesAndCarriageReturnsCutWordsTwentyAtMost)
{
    struct Case {
        const char* name;
        QString text;
        // No value stands for a refused text, an empty list for a text that was accepted but holds
        // no words. The comparison below keeps the two apart.
        std::optional<QStringList> words;
    };
    const Case cases[] = {
        {"two words", "Buenos días", Spaced({"Buenos", "días"})},
        {"runs of spaces make no empty words", "  a   b  ", Spaced({"a", "b"})},
        {"spaces only: no words", "   ", QStringList()},
        {"empty", "", QStringList()},
        {"CR LF between two words", "Hello,\r\nworld.", Spaced({"Hello,", "world."})},
        {"the character after a CR is skipped unread", "one\rXtwo", Spaced({"one", "two"})},
        {"tab, lone line feed and punctuation stay inside", "a\tb c\nd e.", Spaced({"a\tb", "c\nd", "e."})},
        {"exactly twenty words", Words(20), std::nullopt},
        {"twenty-one words refuse", Words(21), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QStringList> got = CutRowWords(c.text);
        // The twenty-word case is picked out by its name, and its missing list in the table is not
        // compared. Renaming the case means changing this string too, or it would be expected to
        // be refused.
        if (QString::fromUtf8(c.name) == QStringLiteral("exactly twenty words")) {
            ASSERT_TRUE(got.has_value()) << c.name;
            EXPECT_EQ(got->size(), 20);
            EXPECT_EQ(got->last(), QStringLiteral("w20  "));
            continue;
        }
        EXPECT_EQ(got, c.words) << c.name;
    }
    // The count is capped at one above the limit: 50 words give 21, which is enough to know that
    // the text must be refused, while 7 words are counted exactly.
    EXPECT_EQ(CountRowWords(Words(50)), 21) << "counting stops at the first word too many";
    EXPECT_EQ(CountRowWords(Words(7)), 7);
}

TEST(WordRowsShuffle, TheFirstWordNeverStartsFirstOverManySeeds)
{
    // Starts at 0 so that the empty row is covered as well: it must give an empty order rather
    // than fail.
    for (int n = 0; n <= kMaxRowWords; ++n) {
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            SetRandomSeed(seed);
            // The order holds word numbers counted from 1, not indexes. Sorted, it must read 1, 2
            // ... n, which shows that no word is lost or dealt twice.
            const std::vector<int> order = ShuffleRowOrder(n);
            ASSERT_EQ(static_cast<int>(order.size()), n);
            std::vector<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (int j = 0; j < n; ++j) ASSERT_EQ(sorted[static_cast<size_t>(j)], j + 1) << "n " << n;
            // Rows of no words or one word are left out, since a single word has no other place to
            // start.
            if (n > 1) ASSERT_NE(order[0], 1) << "n " << n << " seed " << seed;
        }
    }
    SetRandomSeed(9);
    // The seed does not matter here: of the two possible orders, 2 1 is the one that does not
    // begin with word 1.
    EXPECT_EQ(ShuffleRowOrder(2), (std::vector<int>{2, 1})) << "two words always start reversed";
    EXPECT_EQ(ShuffleRowOrder(1), (std::vector<int>{1})) << "one word starts solved";
}

TEST(WordRowsBand, PitchBaseFontAndTopsByRowCount)
{
    struct Case {
        const char* name;
        JumbleForm form;
        int rows;
        int font;
        double pitch;
        double firstTop;
    };
    // The pitch is the band's height divided by the rows: both Jumbled Words cases share 6660
    // twips, which gives 16 x 416.25 and 8 x 832.5. The 14 Word Jumble rows share 14 x 472.5 =
    // 6615. The first tops are whole twips, although the pitch may have a fraction.
    const Case cases[] = {
        // 14 rows: one pass, 472.5 apart; (472.5 - 60 - 280) / 2 = 66.25 below the band top.
        {"Word Jumble, 14 rows", kWordJumbleForm, 14, 14, 472.5, 786},
        // 1 row at 27 points (540 high): the band narrows until the pitch is 855 at most
        // twice the height; the row sits in the middle.
        {"Word Jumble, 1 row", kWordJumbleForm, 1, 27, 855, 3728},
        {"Jumbled Words, 16 rows", kJumbledWordsForm, 16, 14, 416.25, 923},
        {"Jumbled Words, 8 rows", kJumbledWordsForm, 8, 22, 832.5, 1051},
    };
    for (const Case& c : cases) {
        const RowBand band = SpreadRows(c.form, c.rows, QStringLiteral("1"), Height);
        EXPECT_EQ(band.baseFontSize, c.font) << c.name;
        ASSERT_EQ(static_cast<int>(band.tops.size()), c.rows) << c.name;
        // Keeps few rows from drifting apart: 8 rows at 22 points are 832.5 apart against a limit
        // of 2 x 440 = 880, so their band need not narrow.
        EXPECT_LE(band.pitch, 2 * band.labelHeight) << c.name;
        EXPECT_DOUBLE_EQ(band.pitch, c.pitch) << c.name;
        EXPECT_DOUBLE_EQ(band.tops[0], c.firstTop) << c.name;
        for (int i = 1; i < c.rows; ++i)
            EXPECT_DOUBLE_EQ(band.tops[static_cast<size_t>(i)] - band.tops[static_cast<size_t>(i - 1)], band.pitch) << c.name;
        EXPECT_GE(band.tops.front(), c.form.bandTop) << c.name;
        // The last label has to end inside the band, not merely start there, so its height is
        // added to its top.
        EXPECT_LE(band.tops.back() + band.labelHeight, c.form.bandBottom) << c.name;
    }
    const RowBand none = SpreadRows(kWordJumbleForm, 0, QString(), Height);
    EXPECT_TRUE(none.tops.empty()) << "no rows: an empty band, nothing divided by zero";
}

TEST(WordRowsBand, ARowLabelEndsWhereItsColumnEndsOrClearOfItsRow)
{
    struct Case {
        const char* name;
        double width;
        double right;
    };
    // Word Jumble's column: from 330 in the panel to 975; its rows start at 1200.
    const Case cases[] = {
        {"a label that fits ends where the column ends", 560, 975},
        {"one as wide as the column", 645, 975},
        {"a wider one takes room towards its row, a gap before it", 646, 1200 - kMarkerGap},
        {"however wide", 5000, 1200 - kMarkerGap},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(MarkerRight(c.width, kWordJumbleForm.markerLeft, kWordJumbleForm.markerRight,
                                     kWordJumbleForm.rowStartX, kMarkerGap),
                         c.right)
            << c.name;
}

// With the linear width above, a row's length is 5 x points x characters, so the size it ends at
// can be worked out by hand.
TEST(WordRowsPlace, ARowShrinksOnItsOwnAndStopsAtTheFloor)
{
    struct Case {
        const char* name;
        QStringList captions;
        double base;
        double font;   // the size it ends at
    };
    // "abcd  " is 6 characters: 30 twips a point; from 1200 the row has 9300 twips.
    const Case cases[] = {
        {"fits at its base size", Spaced({"abcd", "abcd"}), 20, 20},
        {"10 words of 6 at 20 points end at 1200 + 6000", QStringList(10, QStringLiteral("abcd  ")), 20, 20},
        {"20 words need 31 points' worth at most: 15 points", QStringList(20, QStringLiteral("abcd  ")), 20, 15},
        {"no row shrinks below the floor", QStringList(20, QString(60, u'x')), 27, kSmallestRowFont},
        {"no words", QStringList(), 20, 20},
    };
    for (const Case& c : cases) {
        const PlacedRow row = PlaceRow(c.captions, c.base, 1200, 10500, Width);
        EXPECT_DOUBLE_EQ(row.fontSize, c.font) << c.name;
        ASSERT_EQ(row.lefts.size(), static_cast<size_t>(c.captions.size())) << c.name;
        // Each word starts exactly where the one before it ends. No gap is added between labels,
        // because the spaces at the end of each caption already separate the words.
        double pen = 1200;
        for (size_t i = 0; i < row.lefts.size(); ++i) {
            EXPECT_DOUBLE_EQ(row.lefts[i], pen) << c.name << " word " << i;
            pen += row.widths[i];
        }
        // A row that stopped at the floor is not held to the right limit, because it may still be
        // too long there.
        if (c.font > kSmallestRowFont) EXPECT_LE(row.end, 10500) << c.name;
    }
    // Start and widths are rounded one by one before they are added: 800.4 becomes 800 and 100.5
    // becomes 100, giving 900, then 1100. Rounding the sum 900.9 instead would give 901. The last
    // width moves nothing, as no word follows it.
    EXPECT_EQ(EdgeToEdge(800.4, {100.5, 200, 50}), (std::vector<double>{800, 900, 1100})) << "whole twips, halves to even";
}

TEST(WordRowsRelease, OverAWordInsertsWithinTheSpanSnapsBackElsewhereToTheEnd)
{
    // Three words 1000 wide from 1200, tops 800; the row label at 360, 800, 615 x 375.
    const Box marker{360, 800, 615, 375};
    // Moves only word k, counted from 1, to where it was let go; the other boxes keep their
    // places, as they do while a word is being dragged.
    const auto row = [](int k, double left, double top) {
        std::vector<Box> b = {{1200, 800, 1000, 400}, {2200, 800, 1000, 400}, {3200, 800, 1000, 400}};
        b[static_cast<size_t>(k - 1)].left = left;
        b[static_cast<size_t>(k - 1)].top = top;
        return b;
    };
    struct Case {
        const char* name;
        int k;
        double left, top;   // where word k was let go
        // The number is the target word, counted from 1, and 0 when the outcome has no target.
        ReleaseOutcome out;
    };
    // Sideways the released word's centre decides: from 1701 it is 2201, just inside word 2, while
    // from 1700 it is 2200, on the edge, which does not count. Up and down the word must overlap
    // the row label's 800 to 1175, not the words' own height: a top of 1160 still does, 1175 does
    // not, and a top of 400 puts the bottom at 800, which does not either.
    const Case cases[] = {
        {"word 1 over word 3", 1, 3200, 800, {Release::DropOn, 3}},
        {"word 3 over word 1", 3, 1100, 850, {Release::DropOn, 1}},
        {"word 1 over word 2, just inside", 1, 1701, 800, {Release::DropOn, 2}},
        {"centre on word 2's left edge: no word, within the span", 1, 1700, 800, {Release::SnapBack, 0}},
        {"pressed and let go where it was", 2, 2200, 800, {Release::SnapBack, 0}},
        // The span ends with the last word's label, wherever it was let go: it goes back.
        {"the last word right of the row's end", 3, 4000, 800, {Release::SnapBack, 0}},
        {"a word right of the row's end", 2, 4500, 800, {Release::ToEnd, 0}},
        {"left of the row start", 2, 300, 800, {Release::ToEnd, 0}},
        {"over the row label", 2, 0, 800, {Release::ToEnd, 0}},
        {"below the row", 1, 3200, 1300, {Release::ToEnd, 0}},
        {"above the row: bottom on the label's top (strict)", 1, 3200, 400, {Release::ToEnd, 0}},
        {"top on the label's bottom (strict)", 1, 3200, 1175, {Release::ToEnd, 0}},
        {"one pixel into the band", 1, 3200, 1160, {Release::DropOn, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideRelease(c.k, row(c.k, c.left, c.top), marker, 1200), c.out) << c.name;
    // A row of one word: on its row it snaps back (to the row start), off it it goes to the
    // end, which is the row start too.
    EXPECT_EQ(DecideRelease(1, {{6000, 800, 1000, 400}}, marker, 1200).kind, Release::SnapBack);
    EXPECT_EQ(DecideRelease(1, {{6000, 2000, 1000, 400}}, marker, 1200).kind, Release::ToEnd);
}

// A dropped word goes in before its target. That is why a drop on the next word changes nothing,
// and why b dropped on d in a b c d e gives a c b d e.
TEST(WordRowsMoves, DropsAndTheMoveToTheEndRotateOneStretch)
{
    struct Case {
        const char* name;
        int k, t;   // t 0: to the end
        int locked;
        const char* after;
        bool changed;
    };
    const Case cases[] = {
        {"on itself", 2, 2, 0, "a b c d e", false},
        {"on the next word", 2, 3, 0, "a b c d e", false},
        {"two to the right: swaps with the next", 2, 4, 0, "a c b d e", true},
        {"on the word before: swaps", 3, 2, 0, "a c b d e", true},
        {"leftwards", 4, 2, 0, "a d b c e", true},
        {"the last word onto the first", 5, 1, 0, "e a b c d", true},
        {"the first onto the last: before it", 1, 5, 0, "b c d a e", true},
        {"on a locked word", 4, 1, 1, "a b c d e", false},
        {"a locked word does not move", 1, 4, 2, "a b c d e", false},
        {"to the end", 2, 0, 0, "a c d e b", true},
        {"the last word to the end", 5, 0, 0, "a b c d e", false},
        {"to the end behind a locked run", 3, 0, 2, "a b d e c", true},
    };
    for (const Case& c : cases) {
        WordRows rows;
        ASSERT_FALSE(rows.load({QStringLiteral("a b c d e")}).has_value());
        if (c.locked > 0) {
            // Check locks exactly the leading right run; then the row is put back in order.
            QStringList broken = Spaced({"a", "b", "c", "d", "e"});
            // Swapping the word just behind the wanted run with the last one ends the run there:
            // for 2 locked words the row reads a b e d c, and Check locks a and b. This works for
            // up to 3 locked words; with 4 the last word would be swapped with itself.
            broken.swapItemsAt(c.locked, 4);
            rows.setOrder(0, broken);
            rows.check();
            // Putting the words back must leave the lock count as Check set it; the assertion
            // below makes sure of that before the move is tried.
            rows.setOrder(0, Spaced({"a", "b", "c", "d", "e"}));
        }
        ASSERT_EQ(rows.row(0).locked, c.locked) << c.name;
        // The result tells whether the order changed, so refused moves and moves that lead back to
        // the same order both give false.
        const bool changed = c.t == 0 ? rows.moveToEnd(0, c.k) : rows.dropOn(0, c.k, c.t);
        EXPECT_EQ(changed, c.changed) << c.name;
        const QStringList words = QString::fromUtf8(c.after).split(u' ');
        QStringList want;
        for (const QString& w : words) want << w + QStringLiteral("  ");
        EXPECT_EQ(rows.row(0).current, want) << c.name;
    }
}

// Check compares captions from the left and locks up to the first wrong one; its result is the
// number of complete rows, not of right words.
TEST(WordRowsCheck, LocksTheLeadingRightRunAndCountsCompleteRows)
{
    WordRows rows;
    ASSERT_FALSE(rows.load({QStringLiteral("la casa la mesa"), QStringLiteral("uno dos tres"), QStringLiteral("   "),
                            QStringLiteral("solo")})
                     .has_value());
    rows.setOrder(0, Spaced({"la", "casa", "la", "mesa"}));   // the two "la" are interchangeable
    rows.setOrder(1, Spaced({"uno", "tres", "dos"}));
    rows.setOrder(3, Spaced({"solo"}));
    // The rows counted are the first, the blank one and the one-word row; the second has only
    // "uno" in place.
    EXPECT_EQ(rows.check(), 3) << "the blank row counts as complete";
    EXPECT_EQ(rows.row(0).locked, 4);
    EXPECT_EQ(rows.row(1).locked, 1);
    EXPECT_EQ(rows.row(2).locked, 0);
    EXPECT_EQ(rows.row(3).locked, 1) << "a one-word row is locked by the first Check";
    EXPECT_EQ(rows.check(), 3) << "a second Check with no moves gives the same count";
    EXPECT_EQ(rows.row(1).locked, 1);
    // Moves behind the lock, then Check again: the run grows, never shrinks.
    EXPECT_TRUE(rows.dropOn(1, 3, 2));
    EXPECT_EQ(rows.check(), 4);
    EXPECT_EQ(rows.row(1).locked, 3);

    // A row whose words differ only in case or in their spaces is not right.
    WordRows strict;
    strict.load({QStringLiteral("Hola amigo")});
    // "amigo" is in its place, but the wrong first word ends the run at once, so nothing is
    // locked.
    strict.setOrder(0, Utf8List({"hola  ", "amigo  "}));
    EXPECT_EQ(strict.check(), 0);
    EXPECT_EQ(strict.row(0).locked, 0);

    // A text too long refuses every row; nothing is kept.
    WordRows refused;
    // The result is the index, counted from 0, of the text that was refused. The good text before
    // it is dropped as well, so a caller gets either a full board or an empty one.
    EXPECT_EQ(refused.load({QStringLiteral("fine"), Words(21), Words(3)}), std::optional<int>(1));
    EXPECT_EQ(refused.rowCount(), 0);
}

TEST(WordRowsShuffleRows, EveryRowKeepsItsWordsAndNoLocks)
{
    SetRandomSeed(4);
    WordRows rows;
    rows.load({QStringLiteral("uno dos tres cuatro"), QStringLiteral("a b"), QStringLiteral("sola"), QStringLiteral("  ")});
    // Check runs before the shuffle so that any lock it sets would show up in the zero counts
    // asserted below.
    rows.check();
    rows.shuffle();
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList a = rows.row(r).current, b = rows.row(r).right;
        a.sort();
        b.sort();
        EXPECT_EQ(a, b) << r;
        EXPECT_EQ(rows.row(r).locked, 0) << r;
    }
    EXPECT_EQ(rows.row(1).current, Spaced({"b", "a"}));
    // Comparing captions is enough here because the four words differ; with a repeated word,
    // another copy could rightly stand first.
    EXPECT_NE(rows.row(0).current.first(), QStringLiteral("uno  "));
    EXPECT_EQ(rows.row(2).current, Spaced({"sola"}));
}

TEST(WordRowsMessages, EachWindowHasItsOwnTitlesAndPrompts)
{
    // Stands in for the text table by returning the number asked for in angle brackets, so the
    // expected strings show which texts are used and how they are joined, in any language.
    const TextOf at = [](int id) { return QStringLiteral("<%1>").arg(id); };
    struct Case {
        const char* name;
        bool wordJumble;
        int complete, rows;
        const char* prompt;
        const char* title;
    };
    // Completeness is tested before "none": 0 of 0 rows counts as all right. With no row complete,
    // Word Jumble replaces both prompt and title, while Jumbled Words keeps its counting prompt
    // and changes only the title.
    const Case cases[] = {
        {"Word Jumble, all", true, 5, 5, "<140> <149>", "<144>"},
        {"Word Jumble, some", true, 3, 5, "3<209>", "<141>"},
        {"Word Jumble, none", true, 0, 5, "<150>", "<188>"},
        {"Word Jumble, no rows at all", true, 0, 0, "<140> <149>", "<144>"},
        {"Jumbled Words, all", false, 8, 8, "<140> <149>", "<144>"},
        {"Jumbled Words, some", false, 3, 8, "3 <117> 8.", "<141>"},
        {"Jumbled Words, none", false, 0, 8, "0 <117> 8.", "<150>"},
    };
    for (const Case& c : cases) {
        const CheckMessage m = c.wordJumble ? WordJumbleMessage(c.complete, c.rows, at)
                                            : JumbledWordsMessage(c.complete, c.rows, at);
        EXPECT_EQ(m.prompt, QString::fromUtf8(c.prompt)) << c.name;
        EXPECT_EQ(m.title, QString::fromUtf8(c.title)) << c.name;
    }
    // The flag chooses between both texts joined by one space and the second text alone.
    EXPECT_EQ(PairRowText(QStringLiteral("the cat"), QStringLiteral("el gato"), false), QStringLiteral("the cat el gato"));
    EXPECT_EQ(PairRowText(QStringLiteral("the cat"), QStringLiteral("el gato"), true), QStringLiteral("el gato"));
}

} // namespace wordrows
