// Mix - Single's rules without a window: the cut with its letterless pieces, the letter
// tables, the shuffle, the word font, the ten ways a released word is dropped and what
// each does to the two rows, the row flow and Check's leading run.
#include "core/runtime/CodePage.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "mixgap/mixsingle/MixSingle.h"
#include <gtest/gtest.h>
#include <set>

namespace mixsinglerules {

using namespace qv;
using namespace qv::mixgap;

namespace {

MixCut Cut(const QStringList& words, int charset = 0)
{
    return CutMixPieces([&](int i) { return words[i - 1]; }, static_cast<int>(words.size()), MixLetters(charset));
}

std::set<QChar> Chars(const QString& s) { return {s.begin(), s.end()}; }

} // namespace

TEST(MixSingleCut, LetterlessPiecesTravelWithANeighbourOrVanish)
{
    struct Case {
        const char* what;
        QStringList words;
        std::vector<QString> shown;
        std::vector<QString> raw;
    };
    const QString m = QStringLiteral("|vbCrLf|");
    const std::vector<Case> cases = {
        {"a word each", {"The", "cat", "sat."}, {"The", "cat", "sat."}, {"The", "cat", "sat."}},
        {"a dash goes with the word before it", {"Hello", "-", "world"}, {"Hello -", "world"}, {"Hello -", "world"}},
        {"a dash that opens a line goes with the word after it",
         {"end." + m, "-", "start"}, {"end.///", "- start"}, {"end." + m, "- start"}},
        {"a line of asterisks vanishes", {"one." + m, "***" + m, "two"}, {"one.///", "two"}, {"one." + m, "two"}},
        {"a first piece goes to the front of the second", {"--", "Hello", "you"}, {"-- Hello", "you"},
         {"-- Hello", "you"}},
        {"a first piece ending a line vanishes", {"**" + m, "Hello", "you"}, {"Hello", "you"}, {"Hello", "you"}},
        {"a last piece goes with the one before it", {"Hello", "world", "!"}, {"Hello", "world !"},
         {"Hello", "world !"}},
        {"a last piece after a line end vanishes", {"Hello", "world." + m, "*"}, {"Hello", "world.///"},
         {"Hello", "world." + m}},
        {"digits are letters here", {"In", "1990", "?"}, {"In", "1990 ?"}, {"In", "1990 ?"}},
        {"an empty line shows one mark", {"end." + m + m, "Next"}, {"end.///", "Next"}, {"end." + m + m, "Next"}},
        // A bare mark is too short to end a line and joins the word before it, which
        // then ends its line, so the dash after it opens the next one.
        {"a bare mark", {"Hello", m, "-", "you"}, {"Hello ///", "- you"}, {"Hello " + m, "- you"}},
        {"accented letters are letters", {"¿", "Qué", "tal?"}, {"¿ Qué", "tal?"}, {"¿ Qué", "tal?"}},
        {"the scan stops at one piece left", {"-", "*"}, {"- *"}, {"- *"}},
        {"a single letterless word stays", {"..."}, {"..."}, {"..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MixCut cut = Cut(c.words);
        EXPECT_EQ(cut.shown, c.shown);
        EXPECT_EQ(cut.raw, c.raw);
    }
}

TEST(MixSingleCut, TheRawLineEndTest)
{
    EXPECT_TRUE(EndsLine(QStringLiteral("end.|vbCrLf|")));
    EXPECT_TRUE(EndsLine(QStringLiteral("a|vbCrLf|")));
    EXPECT_FALSE(EndsLine(QStringLiteral("|vbCrLf|"))) << "eight characters are not more than eight";
    EXPECT_FALSE(EndsLine(QStringLiteral("end.")));
}

// The letter tables are the typing keyboard's: one table test pins both charsets.
TEST(MixSingleLetters, TheTablesOfBothCharsets)
{
    const QString western = QStringLiteral(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŸß"
                                           u"æœàáâãäåçèéêëìíîïñòóôõöøùúûüýÿ0123456789");
    EXPECT_EQ(Chars(MixLetters(0)), Chars(western));
    EXPECT_EQ(MixLetters(1), MixLetters(0));

    QString central = QStringLiteral(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZÄäËëÖöÜü0123456789ß");
    QByteArray polish;
    for (int c : {165, 198, 202, 163, 209, 211, 140, 143, 175, 185, 230, 234, 179, 241, 243, 156, 159, 191})
        polish.append(static_cast<char>(c));
    central += DecodeSingleByte(polish, CodePage::Windows1250);
    for (int c : {193, 200, 207, 201, 204, 188, 197, 205, 210, 211, 212, 192, 138, 141, 218, 221, 142}) {
        const QString capital = DecodeSingleByte(QByteArray(1, static_cast<char>(c)), CodePage::Windows1250);
        central += capital + LowerCaseText(capital);
    }
    EXPECT_EQ(Chars(MixLetters(238)), Chars(central));
}

TEST(MixSingleShuffle, EveryPieceInOneSlotWithItsOrigin)
{
    const std::vector<QString> shown = {"a", "b", "c", "d", "e", "f"};
    SetRandomSeed(3);
    const MixShuffle s = ShufflePieces(shown);
    ASSERT_EQ(s.pieces.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(s.pieces[i], shown[static_cast<size_t>(s.origin[i] - 1)]);
    EXPECT_EQ(std::set<int>(s.origin.begin(), s.origin.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(MixSingleFont, FromTwentyDownWithBoldBelowFourteenAndAFloor)
{
    // Every character 10 twips a point wide; bold no wider.
    const FontWidth width = [](const QString& t, int size, bool) { return t.size() * size * 10.0; };
    EXPECT_EQ(FitWordFont({"The", "cat"}, width).size, 20);
    EXPECT_FALSE(FitWordFont({"The", "cat"}, width).bold());
    // 55 characters: 11000 at 20 is not below 11000, within 11200: one point less.
    EXPECT_EQ(FitWordFont({QString(54, u'x')}, width).size, 19);
    // Eighty long words: from 18 bold down until the rows' estimate fits 2500.
    std::vector<QString> many(80, QStringLiteral("extraordinary"));
    const WordFont f = FitWordFont(many, width);
    const double all = 80 * 14;
    EXPECT_LE(30.0 * f.size * (std::floor(all * f.size * 10 / 10000) + 1), 2500);
    EXPECT_GT(30.0 * (f.size + 1) * (std::floor(all * (f.size + 1) * 10 / 10000) + 1), 2500);
    EXPECT_LT(f.size, 14);
    EXPECT_TRUE(f.bold());
    // Nothing fits: the floor.
    const FontWidth huge = [](const QString&, int, bool) { return 1e9; };
    EXPECT_EQ(FitWordFont({"a", "b"}, huge).size, 1);
}

TEST(MixSingleDrops, TheTenCases)
{
    using R = MixRow;
    struct Case {
        const char* what;
        MixRelease release;
        MixDrop drop;
        std::vector<QString> answer, pool;   // the rows afterwards
    };
    // Before each case: answer "A1 A2 A3", pool "P1 P2 P3"; the pool's P2 or the
    // answer's A2 is dragged.
    const std::vector<Case> cases = {
        {"pool word on answer word 1", {R::Pool, true, 1, false, {}}, {R::Answer, 1},
         {"P2", "A1", "A2", "A3"}, {"P1", "P3"}},
        {"pool word on the answer panel", {R::Pool, true, {}, false, {}}, {R::Answer, 0},
         {"A1", "A2", "A3", "P2"}, {"P1", "P3"}},
        {"pool word on pool word 1", {R::Pool, false, {}, true, 1}, {R::Pool, 1},
         {"A1", "A2", "A3"}, {"P2", "P1", "P3"}},
        {"pool word on the pool panel", {R::Pool, false, {}, true, {}}, {R::Pool, 0},
         {"A1", "A2", "A3"}, {"P1", "P3", "P2"}},
        {"pool word outside both panels", {R::Pool, false, {}, false, {}}, {R::Pool, 0},
         {"A1", "A2", "A3"}, {"P1", "P3", "P2"}},
        {"answer word on answer word 1", {R::Answer, true, 1, false, {}}, {R::Answer, 1},
         {"A2", "A1", "A3"}, {"P1", "P2", "P3"}},
        {"answer word on the answer panel", {R::Answer, true, {}, false, {}}, {R::Answer, 0},
         {"A1", "A3", "A2"}, {"P1", "P2", "P3"}},
        {"answer word on pool word 3", {R::Answer, false, {}, true, 3}, {R::Pool, 3},
         {"A1", "A3"}, {"P1", "P2", "A2", "P3"}},
        {"answer word on the pool panel", {R::Answer, false, {}, true, {}}, {R::Pool, 0},
         {"A1", "A3"}, {"P1", "P2", "P3", "A2"}},
        {"answer word outside both panels", {R::Answer, false, {}, false, {}}, {R::Answer, 0},
         {"A1", "A3", "A2"}, {"P1", "P2", "P3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MixDrop d = DecideMixDrop(c.release);
        EXPECT_EQ(d.row, c.drop.row);
        EXPECT_EQ(d.word, c.drop.word);
        // The answer row filled from a pool of six.
        MixRows both;
        both.start({"A1", "A2", "A3", "P1", "P2", "P3"});
        for (int i = 0; i < 3; ++i)
            both.dropOnPanel(R::Pool, 1, R::Answer);
        ASSERT_EQ(both.row(R::Pool), (std::vector<QString>{"P1", "P2", "P3"}));
        if (d.word)
            both.dropOnWord(c.release.dragged, 2, d.row, d.word);
        else
            both.dropOnPanel(c.release.dragged, 2, d.row);
        EXPECT_EQ(both.row(R::Answer), c.answer);
        EXPECT_EQ(both.row(R::Pool), c.pool);
    }
}

TEST(MixSingleDrops, WithinARowBeforeTheWordDroppedOn)
{
    struct Case {
        int s, k;
        std::vector<QString> after;
    };
    const std::vector<Case> cases = {
        {4, 2, {"a", "d", "b", "c", "e"}},   // onto an earlier word: just before it
        {2, 5, {"a", "c", "d", "b", "e"}},   // onto a later word: just before it
        {2, 3, {"a", "b", "c", "d", "e"}},   // onto the word right after it: nothing moves
        {3, 3, {"a", "b", "c", "d", "e"}},   // onto itself
        {5, 1, {"e", "a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " onto " << c.k);
        MixRows r;
        r.start({"a", "b", "c", "d", "e"});
        r.dropOnWord(MixRow::Pool, c.s, MixRow::Pool, c.k);
        EXPECT_EQ(r.row(MixRow::Pool), c.after);
        EXPECT_EQ(r.count(MixRow::Answer) + r.count(MixRow::Pool), 5);
    }
}

TEST(MixSingleCheck, OnlyTheLeadingRun)
{
    const std::vector<QString> pieces = {"The", "cat", "sat", "the"};
    MixRows r;
    r.start({"the", "sat", "The", "cat"});
    EXPECT_EQ(r.leadingRight(pieces), 0) << "an empty answer row";
    r.dropOnPanel(MixRow::Pool, 3, MixRow::Answer);   // The
    r.dropOnPanel(MixRow::Pool, 2, MixRow::Answer);   // sat: wrong
    r.dropOnPanel(MixRow::Pool, 2, MixRow::Answer);   // cat
    EXPECT_EQ(r.leadingRight(pieces), 1) << "right words behind a wrong one do not count";
    r.dropOnWord(MixRow::Answer, 3, MixRow::Answer, 2);   // The cat sat
    EXPECT_EQ(r.leadingRight(pieces), 3);
    r.dropOnPanel(MixRow::Pool, 1, MixRow::Answer);
    EXPECT_EQ(r.leadingRight(pieces), 4);
    EXPECT_EQ(r.word(MixRow::Answer, 5), QString());
    // The last answer word back in the pool: only the words still there count.
    r.dropOnPanel(MixRow::Answer, 4, MixRow::Pool);
    EXPECT_EQ(r.leadingRight(pieces), 3);
}

TEST(MixSingleFlow, WordsWrapBeforeTheLimit)
{
    const FlowRule rule{520, 11265, 560, 200};
    double x = 520, y = 4700;
    FlowPlace p = FlowWord(5000, x, y, rule);
    EXPECT_DOUBLE_EQ(p.left, 520);
    EXPECT_DOUBLE_EQ(p.top, 4700);
    p = FlowWord(5000, x, y, rule);
    EXPECT_DOUBLE_EQ(p.left, 5720);
    p = FlowWord(600, x, y, rule);   // 10920 + 600 is past the limit: a new line
    EXPECT_DOUBLE_EQ(p.left, 520);
    EXPECT_DOUBLE_EQ(p.top, 5260);
    EXPECT_DOUBLE_EQ(x, 1320);
    EXPECT_DOUBLE_EQ(y, 5260);
}

} // namespace mixsinglerules
