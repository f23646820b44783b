// Line Jumble and Half Lines without windows: the rows' geometry, the deal, where a
// dragged row lands and what a drop does to the lines, the cut of a line into halves,
// the drop of a piece and the two Checks with their scores.
#include "dialogue/halflines/HalfLines.h"
#include "dialogue/linejumble/LineJumble.h"
#include "support/EnglishTexts.h"
#include <gtest/gtest.h>
#include <deque>

namespace linejumblerules {

using namespace qv::dialogue;

namespace {

// Draws from a list, then 0 for ever.
std::function<double()> Draws(std::deque<double> values)
{
    return [values]() mutable {
        if (values.empty()) return 0.0;
        const double v = values.front();
        values.pop_front();
        return v;
    };
}

QString English(int id)
{
    switch (id) {
    case 118: return QStringLiteral("Score");
    case 140: return QStringLiteral("Well done!");
    case 141: return QStringLiteral("Some answers incorrect.");
    case 149: return QStringLiteral("All Correct!");
    case 150: return QStringLiteral("No correct answers!");
    case 188: return QStringLiteral("Wrong !!");
    }
    return QStringLiteral("?");
}

std::vector<QString> Lines(const QString& letters)
{
    std::vector<QString> out;
    for (QChar c : letters) out.push_back(QString(c));
    return out;
}

QString Shown(const LineJumbleBoard& b)
{
    QString s;
    for (int k = 0; k < b.rowCount(); ++k) s += b.at(k).text;
    return s;
}

} // namespace

TEST(LineJumbleRules, RowGeometryForOneToFourteenLines)
{
    struct Case {
        int n;
        double top0, pitch;
        int gap;
    };
    // Five lines or fewer: wider gaps, at most 480 with the rows then centred; more: 120.
    const Case cases[] = {
        {1, 3536, 1463, 480},    {2, 2805, 1462.5, 480},      {3, 2073, 1463, 480},   {4, 1342, 1462.75, 480},
        {5, 890, 1323, 340},     {6, 720, 1102.5, 120},       {7, 720, 945, 120},     {8, 720, 826.875, 120},
        {9, 720, 735, 120},      {10, 720, 661.5, 120},       {11, 720, 6615.0 / 11, 120},
        {12, 720, 551.25, 120},  {13, 720, 6615.0 / 13, 120}, {14, 720, 472.5, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const LineRowGeometry g = LineRows(c.n);
        EXPECT_DOUBLE_EQ(g.top0, c.top0);
        EXPECT_DOUBLE_EQ(g.pitch, c.pitch);
        EXPECT_EQ(g.gap, c.gap);
        ASSERT_EQ(g.homeTops.size(), static_cast<size_t>(c.n));
        // Home tops are whole twips, halves to the even neighbour.
        for (int k = 0; k < c.n; ++k)
            EXPECT_EQ(g.homeTops[static_cast<size_t>(k)], static_cast<int>(std::nearbyint(c.top0 + c.pitch * k)));
        // The last row never passes the band's bottom.
        EXPECT_LE(g.rowTop(c.n - 1) + g.rowHeight(), 7335 + 1e-9);
    }
    EXPECT_DOUBLE_EQ(LineRows(14).rowHeight(), 352.5);
    EXPECT_DOUBLE_EQ(LineRows(2).rowHeight(), 982.5);
    EXPECT_EQ(LineRows(14).homeTops[1], 1192);   // 1192.5 to the even neighbour
    // An empty dialogue: no rows, and nothing divided by nought.
    EXPECT_TRUE(LineRows(0).homeTops.empty());
    for (auto [n, size] : {std::pair{1, 24.0}, {4, 24.0}, {5, 23.0}, {14, 14.0}})
        EXPECT_DOUBLE_EQ(LineRowFontSize(n), size) << n;
}

TEST(LineJumbleRules, TheDealGivesEveryLineARowOfItsOwn)
{
    // Turns A1 B1 A2: A's lines are dealt first, then B's; deal slots 0 and 1 are A's
    // rows (positions 0 and 2), slot 2 B's row (position 1). A taken slot is drawn again.
    const std::vector<QString> turns = {"A1", "B1", "A2"};
    struct Case {
        std::deque<double> draws;
        const char* shown;
    };
    const Case cases[] = {
        {{0.0, 0.0, 0.5, 0.9}, "A1B1A2"},   // the second draw of 0 is taken: drawn again
        {{0.9, 0.1, 0.5}, "A2A1B1"},
        {{0.5, 0.9, 0.0}, "B1A2A1"},
    };
    for (const Case& c : cases) {
        LineJumbleBoard b;
        b.deal(turns, Draws(c.draws));
        QString shown;
        for (int k = 0; k < 3; ++k) shown += b.at(k).text;
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    }
    LineJumbleBoard empty;
    empty.deal({}, Draws({}));
    EXPECT_EQ(empty.rowCount(), 0);
}

TEST(LineJumbleRules, ADroppedLineEndsDirectlyAboveTheLineItWasDroppedOn)
{
    struct Case {
        int from, onto;
        const char* after;
        std::vector<int> changed;
    };
    const Case cases[] = {
        {4, 0, "eabcd", {0, 1, 2, 3, 4}},   // the last on the first: every other line one row down
        {0, 4, "bcdae", {0, 1, 2, 3}},      // the first on the last: the last row but one
        {3, 1, "adbce", {1, 2, 3}},         // up
        {1, 3, "acbde", {1, 2}},            // down
        {1, 2, "abcde", {}},                // onto the next row: nothing changes
        {2, 2, "abcde", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        LineJumbleBoard b;
        b.arrange(Lines("abcde"), Lines("abcde"));
        for (int k = 0; k < 5; ++k) b.setFontSize(k, 10 + k);
        EXPECT_EQ(b.drop(c.from, c.onto), c.changed);
        EXPECT_EQ(Shown(b), QString::fromLatin1(c.after));
        // A line keeps its font size wherever it goes.
        for (int k = 0; k < 5; ++k)
            EXPECT_DOUBLE_EQ(b.at(k).fontSize, 10 + (b.at(k).text.at(0).unicode() - 'a'));
    }
}

TEST(LineJumbleRules, TheTargetIsTheRowUnderTheCentreLineOwnSpeakerFirst)
{
    // Four rows 375 high, 480 apart from 720.
    std::vector<RowBox> rows;
    for (int k = 0; k < 4; ++k) rows.push_back({k, 720.0 + 480 * k, 375});
    struct Case {
        int dragged;
        double centre;
        int target;
    };
    const Case cases[] = {
        {0, 1400, 1},    // on B's first row
        {3, 1700, 2},
        {0, 1150, -1},   // in the gap between two rows
        {2, 700, -1},    // above the first row
        {0, 2700, -1},   // below the last
        {1, 1400, -1},   // over its own home: no other row
        {0, 1680, -1},   // on a row's top edge: strictly inside only
    };
    for (const Case& c : cases)
        EXPECT_EQ(DropTarget(c.dragged, c.centre, rows), c.target) << c.dragged << " at " << c.centre;
    // Where rows overlap (a row lies dragged over another), the dragged row's own
    // speaker's rows are looked at first, in position order.
    const std::vector<RowBox> overlapping = {{0, 1000, 400}, {1, 1000, 400}, {2, 1100, 400}, {3, 1100, 400}};
    EXPECT_EQ(DropTarget(1, 1200, overlapping), 3);
    EXPECT_EQ(DropTarget(0, 1200, overlapping), 2);
    EXPECT_EQ(DropTarget(2, 1200, overlapping), 0);
}

TEST(LineJumbleRules, CheckCountsTheRowsThatHoldTheirLine)
{
    struct Case {
        const char* expected;
        const char* shown;
        int right;
        const char* title;
        const char* prompt;
    };
    const Case cases[] = {
        {"abcdefg", "abcdefg", 7, "Well done!", "100% All Correct!"},
        {"abcdefg", "abcdgef", 4, "Some answers incorrect.", "Score = 57%"},
        {"abc", "bca", 0, "Wrong !!", "0% No correct answers!"},
        {"abc", "acb", 1, "Some answers incorrect.", "Score = 33%"},
        // Identical lines are interchangeable.
        {"xax", "xax", 3, "Well done!", "100% All Correct!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        LineJumbleBoard b;
        b.arrange(Lines(QString::fromLatin1(c.expected)), Lines(QString::fromLatin1(c.shown)));
        const JumbleCheck r = b.check(English);
        EXPECT_EQ(r.rightCount, c.right);
        EXPECT_EQ(r.title, QString::fromLatin1(c.title));
        EXPECT_EQ(r.prompt, QString::fromLatin1(c.prompt));
        for (int k = 0; k < b.rowCount(); ++k)
            EXPECT_EQ(r.right[static_cast<size_t>(k)], c.expected[k] == c.shown[k]);
    }
}

// ---- Half Lines --------------------------------------------------------------------------

TEST(HalfLinesRules, WordsAreSplitAtSpacesAndLineBreaks)
{
    struct Case {
        const char* line;
        QStringList words;
    };
    const Case cases[] = {
        {"Buenos días.", {"Buenos", "días."}},
        {"  two   spaces  ", {"two", "spaces"}},
        {"one\r\nbreak", {"one", "break"}},      // CR LF is one separator
        {"tab\there", {"tab\there"}},            // a tab belongs to the word
        {"lone\nfeed", {"lone\nfeed"}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        const auto words = HalfLineWords(QString::fromUtf8(c.line));
        ASSERT_TRUE(words.has_value()) << c.line;
        EXPECT_EQ(*words, c.words) << c.line;
    }
    QStringList twenty;
    for (int i = 1; i <= 20; ++i) twenty << QStringLiteral("w%1").arg(i);
    EXPECT_EQ(HalfLineWords(twenty.join(u' '))->size(), 20);
    EXPECT_FALSE(HalfLineWords(twenty.join(u' ') + QStringLiteral(" w21")).has_value());
}

TEST(HalfLinesRules, TheCutByWordCount)
{
    struct Case {
        int words;
        int lowest, highest;   // with the draw at 0 and just below 1
    };
    const Case cases[] = {
        {0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {5, 1, 4}, {7, 1, 6}, {8, 4, 7}, {13, 6, 9}, {20, 10, 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstCut(c.words, Draws({0.0})), c.lowest) << c.words;
        EXPECT_EQ(FirstCut(c.words, Draws({0.9999})), c.highest) << c.words;
    }
}

TEST(HalfLinesRules, AWordMovesFromTheLongerHalfWhileAHalfDoesNotFit)
{
    const auto tooBig = [](const QString&) { return 6; };
    const auto fits = [](const QString&) { return 12; };
    const QStringList longSecond = {"I", "would", "like", "a", "kilo", "of", "tomatoes"};
    // Both halves fit: no move.
    EXPECT_EQ(MovedCut(longSecond, 1, fits), 1);
    // Too big, and the second half much longer: words move left until the halves
    // differ by fewer than 11 characters ("I would like" / "a kilo of tomatoes").
    EXPECT_EQ(MovedCut(longSecond, 1, tooBig), 3);
    // Halves within 10 characters are never moved.
    EXPECT_EQ(MovedCut({"abcdefghi", "k", "l"}, 2, tooBig), 2);
    // The longer half of one word stays.
    EXPECT_EQ(MovedCut({"a", "abcdefghijklmnopqrstuvwxyz"}, 1, tooBig), 1);
    // One long word between two short ones would swing from half to half for ever:
    // the cut moves 20 times and stops.
    int measured = 0;
    const auto counting = [&measured](const QString&) {
        ++measured;
        return 6;
    };
    EXPECT_EQ(MovedCut({"x", "abcdefghijklmnopqrstuvwxyz", "z"}, 1, counting), 1);
    EXPECT_EQ(measured, kMostCutMoves + 1);
}

TEST(HalfLinesRules, RowGeometry)
{
    struct Case {
        int n;
        int pitch;
        double firstTop, boxHeight;
    };
    const Case cases[] = {
        {14, 450, 908, 390},          // centred by 67.5, taken to 68
        {7, 915, 855, 855},
        {6, 1065, 862, 1005},         // centred by 22.5, taken to 22
        {5, 1275, 877.5, 1200},       // boxes at most 1200, centred in their pitch
        {4, 1605, 1020.5, 1200},      // centred by 7.5, taken to 8
        {2, 3210, 1823, 1200},
        {1, 6435, 3427.5, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const HalfRowGeometry g = HalfRows(c.n);
        EXPECT_EQ(g.pitch, c.pitch);
        EXPECT_EQ(g.pitch % 15, 0);
        EXPECT_DOUBLE_EQ(g.boxTop(0), c.firstTop);
        EXPECT_DOUBLE_EQ(g.boxHeight(), c.boxHeight);
        EXPECT_DOUBLE_EQ(g.boxTop(1) - g.boxTop(0), c.pitch);
    }
    EXPECT_EQ(HalfRows(0).pitch, 0);
    for (auto [n, size] : {std::pair{14, 15.0}, {5, 24.0}, {2, 24.0}, {6, 23.0}})
        EXPECT_DOUBLE_EQ(HalfFontStart(n), size) << n;
}

TEST(HalfLinesRules, APieceIsDroppedOnTheRowUnderItWhenItCameFarEnoughLeft)
{
    // Rows' first halves 390 high, 450 apart from 908; the piece's home left is 8000.
    std::vector<HalfBox> rows;
    for (int r = 0; r < 4; ++r) rows.push_back({600, 908.0 + 450 * r, 2000, 390});
    struct Case {
        double left, top;
        double scale;
        int offset;
        int row;
    };
    const Case cases[] = {
        {2700, 900, 1, 0, 0},
        {2700, 1100, 1, 0, 0},
        {2700, 1300, 1, 0, 1},
        {7199, 1300, 1, 0, 1},     // just left of 90 % of its home
        {7200, 1300, 1, 0, -1},    // not far enough left
        {2700, 3000, 1, 0, -1},    // below every row
        {2700, 1103, 1, 0, -1},    // a middle on the piece's top edge is not within
        {9000, 1300, 1.5, 500, 1}, // full screen: 500 + 0.9 x 1.5 x 8000 = 11300
    };
    for (const Case& c : cases) {
        const HalfBox piece{c.left, c.top, 1500, 390};
        EXPECT_EQ(HalfLineUnder(piece, 8000, c.scale, c.offset, rows), c.row) << c.left << ", " << c.top;
    }
}

TEST(HalfLinesRules, PiecesAttachToFreeWaitingRowsAndCheckJoinsTheRightOnes)
{
    // Lines: four words, one word (given), blank (given), two words.
    const std::vector<QString> lines = {"Hello there my friend", "Hi", "   ", "Fine thanks"};
    const auto fits = [](const QString&) { return 20; };
    HalfLinesGame g;
    // Cut of line 0 with a draw of 0.5: Int(0.5 x 3) + 1 = 2 words. Pieces: line 0 to
    // row 2, line 1 to row 0, line 2 to row 3, line 3 to row 1.
    ASSERT_EQ(g.start(lines, Draws({0.5, 0.5, 0.0, 0.9, 0.3}), fits), -1);
    ASSERT_EQ(g.lineCount(), 4);
    EXPECT_EQ(g.firstHalf(0), QStringLiteral("Hello there"));
    EXPECT_EQ(g.secondHalf(0), QStringLiteral("my friend"));
    EXPECT_EQ(g.firstHalf(1), QStringLiteral("Hi"));
    EXPECT_EQ(g.secondHalf(1), QString());
    EXPECT_EQ(g.firstHalf(3), QStringLiteral("Fine"));
    EXPECT_EQ(g.givenCount(), 2);
    EXPECT_TRUE(g.given(1) && g.given(2) && g.whole(1));
    EXPECT_EQ(g.pieceLine(2), 0);
    EXPECT_EQ(g.pieceLine(0), 1);
    EXPECT_EQ(g.pieceLine(3), 2);
    EXPECT_EQ(g.pieceLine(1), 3);
    // A given line's piece has no text and never waits.
    EXPECT_FALSE(g.pieceWaiting(0));
    EXPECT_FALSE(g.pieceWaiting(3));
    EXPECT_EQ(g.pieceText(1), QStringLiteral("thanks"));

    // Dropped on a given row, or on a row that holds another piece: home.
    EXPECT_EQ(g.drop(2, 1), -1);
    EXPECT_EQ(g.drop(2, 3), 3);      // the wrong row, for now
    EXPECT_EQ(g.drop(1, 3), -1);     // taken
    EXPECT_EQ(g.attachedRow(1), -1);
    EXPECT_EQ(g.drop(1, 0), 0);      // "thanks" on "Hello there": wrong too

    // Check: both wrong go home; nothing joined of the two lines that count.
    HalfCheck c = g.check(English);
    EXPECT_EQ(c.joined, 0);
    EXPECT_EQ(c.sentHome, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.title, QStringLiteral("Wrong !!"));
    EXPECT_EQ(c.prompt, QStringLiteral("0% No correct answers!"));
    EXPECT_EQ(g.attachedRow(1), -1);
    EXPECT_EQ(g.attachedRow(2), -1);

    g.drop(2, 0);
    c = g.check(English);
    EXPECT_EQ(c.joinedNow, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(c.title, QStringLiteral("Some answers incorrect."));
    EXPECT_EQ(c.prompt, QStringLiteral("Score = 50%."));
    EXPECT_TRUE(g.joined(0));
    EXPECT_FALSE(g.pieceWaiting(2));
    // A joined row takes no piece, and it counts again at the next Check.
    EXPECT_EQ(g.drop(1, 0), -1);
    c = g.check(English);
    EXPECT_EQ(c.prompt, QStringLiteral("Score = 50%."));
    EXPECT_TRUE(c.joinedNow.empty());

    g.drop(1, 3);
    c = g.check(English);
    EXPECT_EQ(c.title, QStringLiteral("Well done!"));
    EXPECT_EQ(c.prompt, QStringLiteral("100%  All Correct!"));
    c = g.check(English);
    EXPECT_EQ(c.prompt, QStringLiteral("100%  All Correct!"));
}

TEST(HalfLinesRules, ScoresCountOnlyTheLinesThatWereCut)
{
    const auto fits = [](const QString&) { return 20; };
    // Every line given: Check at once is all right.
    HalfLinesGame given;
    ASSERT_EQ(given.start({"Hi", "   ", "Bye"}, Draws({0.0, 0.4, 0.7}), fits), -1);
    EXPECT_EQ(given.check(English).prompt, QStringLiteral("100%  All Correct!"));
    // Two of three joined: 66%, and identical second halves serve either row.
    HalfLinesGame g;
    ASSERT_EQ(g.start({"a b", "c b", "d e", "f"}, Draws({0.0, 0.3, 0.6, 0.9}), fits), -1);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(g.pieceLine(r), r);
    EXPECT_EQ(g.drop(1, 0), 0);   // line 1's "b" on line 0
    EXPECT_EQ(g.drop(0, 1), 1);   // line 0's "b" on line 1
    const HalfCheck c = g.check(English);
    EXPECT_EQ(c.joined, 2);
    EXPECT_EQ(c.prompt, QStringLiteral("Score = 66%."));
    // A line of 21 words refuses the dialogue.
    QStringList words;
    for (int i = 0; i < 21; ++i) words << QStringLiteral("w");
    HalfLinesGame refused;
    EXPECT_EQ(refused.start({"a b", words.join(u' ')}, Draws({}), fits), 1);
}

} // namespace linejumblerules
