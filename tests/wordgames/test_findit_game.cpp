// Find it!'s game: the text and its search text, the pairs in play and their order,
// selections widened to whole words, cleaning, Check's attempts and scores, and the
// next position with and without scrolling.
#include "core/runtime/Random.h"
#include "wordgames/findit/FindIt.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace finditgame {

using namespace qv::wordgames;

namespace {

const QString P = FindPunctuation(0);

QString Passage(const QStringList& words)
{
    return FindPassageText([&words](int i) { return words[i - 1]; }, static_cast<int>(words.size()));
}

std::vector<FindPair> Pairs(const QStringList& prompts, const QStringList& answers, const QString& search)
{
    return FindablePairs([&](int i) { return i <= prompts.size() ? prompts[i - 1] : QString(); },
                         [&](int i) { return i <= answers.size() ? answers[i - 1] : QString(); }, 10000, search);
}

// A game of n pairs "p1".."pn" answered "a1".."an", in stored order.
FindItGame Numbered(int n)
{
    std::vector<FindPair> pairs;
    for (int i = 1; i <= n; ++i) pairs.push_back({QStringLiteral("p%1").arg(i), QStringLiteral("a%1").arg(i)});
    FindItGame g;
    g.start(pairs, true, P);
    return g;
}

void Answer(FindItGame& g, int position, const QString& text)
{
    if (g.scrolls() && (position <= g.topOffset() || position > g.topOffset() + 5))
        g.scrollTo(std::max(5, position));
    g.setActiveRow(position - g.topOffset() - 1);
    ASSERT_TRUE(g.take(text));
}

} // namespace

TEST(FindItText, PassageHasASpaceAroundEveryWordAndBreaksAfterIt)
{
    const QString t = Passage({"The", "end.|vbCrLf|", "Next|vbCrLf||vbCrLf|", "one"});
    EXPECT_EQ(t, QStringLiteral(" The end. \r\nNext \r\n\r\none "));
    EXPECT_EQ(LeadingSpacesTrimmed(t), QStringLiteral("The end. \r\nNext \r\n\r\none "));
    EXPECT_EQ(FindSearchText(t), QStringLiteral(" The end. Next one "));
}

TEST(FindItText, DialogueTurnsRunTogetherInTheSearchText)
{
    const QString t = FindDialogueText({QStringLiteral("Hi."), QStringLiteral("   "), QStringLiteral("Bye.")});
    EXPECT_EQ(t, QStringLiteral("- Hi.\r\n-    \r\n- Bye.\r\n"));
    EXPECT_EQ(FindSearchText(t), QStringLiteral("- Hi.-    - Bye."));
}

TEST(FindItPairs, LoadFilterKeepsOnlyAnswersInTheText)
{
    const QString search = FindSearchText(Passage({"the", "house", "end.|vbCrLf|", "Next"}));
    struct Case {
        const char* answer;
        bool kept;
    } cases[] = {
        {"the house", true},  {"The house", false},   // capitals count
        {"end. Next", true},                          // over the line end
        {"use", true},                                // inside a longer word
        {"garden", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(Pairs({"q"}, {QString::fromUtf8(c.answer)}, search).size(), c.kept ? 1u : 0u);
    }
    // A missing answer drops its pair and the later ones move up; an empty slot ends the list.
    const auto pairs = Pairs({"q1", "q2", "q3", "", "q5"}, {"zzz", "house", "the", "end.", "Next"}, search);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].prompt, QStringLiteral("q2"));
    EXPECT_EQ(pairs[1].answer, QStringLiteral("the"));
    // A prompt of spaces counts as present.
    EXPECT_EQ(Pairs({"  "}, {"the"}, search).size(), 1u);
    EXPECT_TRUE(Pairs({}, {}, search).empty());
}

TEST(FindItPairs, DialogueAnswerOverALineEndOnlyAsTheLinesRunTogether)
{
    const QString search = FindSearchText(FindDialogueText({QStringLiteral("The end."), QStringLiteral("Next one")}));
    EXPECT_TRUE(Pairs({"q"}, {"end. Next"}, search).empty());
    EXPECT_EQ(Pairs({"q"}, {"end.- Next"}, search).size(), 1u);
}

TEST(FindItOrder, StoredOrderOrADrawOfEverySlotOnce)
{
    FindItGame kept = Numbered(7);
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(kept.storedIndexAt(p), p - 1);

    std::vector<FindPair> pairs;
    for (int i = 1; i <= 7; ++i) pairs.push_back({QString::number(i), QString::number(i)});
    qv::SetRandomSeed(5);
    FindItGame drawn;
    drawn.start(pairs, false, P);
    std::vector<int> seen;
    for (int p = 1; p <= 7; ++p) seen.push_back(drawn.storedIndexAt(p));
    std::vector<int> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    FindItGame again;
    again.start(pairs, false, P);
    std::vector<int> second;
    for (int p = 1; p <= 7; ++p) second.push_back(again.storedIndexAt(p));
    EXPECT_NE(seen, second) << "a new game draws afresh";
}

TEST(FindItRows, PageLabelsAndScrollRanges)
{
    struct Case {
        int n;
        bool scrolls;
        int largeChange;
        const char* first;
        int scrollTo;
        const char* after;
    } cases[] = {
        {3, false, 0, "1 - 3 of 3", 5, "1 - 3 of 3"},
        {5, false, 0, "1 - 5 of 5", 5, "1 - 5 of 5"},
        {6, true, 1, "1 - 5 of 6", 6, "2 - 6 of 6"},
        {12, true, 5, "1 - 5 of 12", 12, "8 - 12 of 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        FindItGame g = Numbered(c.n);
        EXPECT_EQ(g.scrolls(), c.scrolls);
        if (c.scrolls) EXPECT_EQ(g.largeChange(), c.largeChange);
        EXPECT_EQ(g.pageLabel(QStringLiteral(" of ")), QString::fromUtf8(c.first));
        g.scrollTo(c.scrollTo);
        EXPECT_EQ(g.pageLabel(QStringLiteral(" of ")), QString::fromUtf8(c.after));
    }
    FindItGame g = Numbered(16);
    g.scrollTo(6);
    EXPECT_EQ(g.pageLabel(QStringLiteral(" o ")), QStringLiteral("2 - 6 o 16"));
    // The active row stays on its screen row and now shows another position.
    FindItGame h = Numbered(8);
    h.setActiveRow(0);
    h.scrollTo(6);
    EXPECT_EQ(h.activeRow(), 0);
    EXPECT_EQ(h.activePosition(), 2);
}

TEST(FindItSelection, WidenedToWholeWords)
{
    const QString text = QStringLiteral("The house, don't go. \r\nNext line");
    struct Case {
        int start, length;
        const char* answer;
    } cases[] = {
        {5, 3, "house"},         // "ous" inside "house,"
        {6, 4, "house,"},        // "use," keeps the comma selected
        {1, 6, "The house"},     // from the middle of one word into the next
        {11, 2, "don"},          // inside "don" of "don't"
        {12, 3, "don't"},        // over the apostrophe
        {24, 2, "Next"},         // at a line start: back over the break to the space
        {0, 3, "The"},
        {29, 10, "line"},        // past the end of the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto span = WidenSelection(text, c.start, c.length, P);
        ASSERT_TRUE(span.has_value());
        EXPECT_EQ(SelectionAnswer(text, *span), QString::fromUtf8(c.answer));
    }
    EXPECT_FALSE(WidenSelection(text, 3, 1, P).has_value()) << "only a space";
    EXPECT_FALSE(WidenSelection(text, 4, 0, P).has_value()) << "no selection";
    const auto trimmed = WidenSelection(text, 3, 4, P);   // " hou": the space dropped
    ASSERT_TRUE(trimmed.has_value());
    EXPECT_EQ(trimmed->start, 4);
    EXPECT_EQ(trimmed->length, 5);
    // A selection of line breaks only: the answer is empty.
    const QString breaks = QStringLiteral("a \r\n\r\n b");
    const auto onlyBreaks = WidenSelection(breaks, 2, 4, P);
    ASSERT_TRUE(onlyBreaks.has_value());
    EXPECT_EQ(SelectionAnswer(breaks, *onlyBreaks), QString());
}

TEST(FindItSelection, DialogueNeverTakesTheFirstDash)
{
    const QString text = QStringLiteral("- Hi there.\r\n- Bye.\r\n");
    struct Case {
        int start, length;
        const char* answer;   // nullptr: ignored
    } cases[] = {
        {0, 1, nullptr},       // the dash alone
        {0, 4, "Hi"},          // starts at the dash: one later
        {3, 1, "Hi"},
        {13, 3, "- Bye"},      // a later line's dash stays selectable
        {14, 2, "Bye"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const auto span = WidenSelection(text, c.start, c.length, P, 1);
        if (!c.answer) {
            EXPECT_FALSE(span.has_value());
            continue;
        }
        ASSERT_TRUE(span.has_value());
        EXPECT_GE(span->start, 1);
        EXPECT_EQ(SelectionAnswer(text, *span), QString::fromUtf8(c.answer));
    }
}

TEST(FindItCheck, CleaningKeepsAtLeastOneCharacter)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"house,", "house"}, {" ¿Qué? ", "Qué"}, {"...", "."}, {"don't", "don't"}, {"a\r\nb", "a\r\nb"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(CleanFindAnswer(QString::fromUtf8(c.in), P), QString::fromUtf8(c.out)) << c.in;
    EXPECT_TRUE(P.contains(QChar(u'\u00BF')));
    EXPECT_FALSE(FindPunctuation(238).contains(QChar(u'\u00BF')));
    EXPECT_TRUE(FindPunctuation(238).contains(QChar(u'\u00BD')));
}

TEST(FindItCheck, AttemptsAndScores)
{
    std::vector<FindPair> pairs = {{"1", "the house"}, {"2", "garden"}, {"3", "door"}, {"4", "roof"}};
    FindItGame g;
    g.start(pairs, true, P);
    EXPECT_FALSE(g.check().anyAnswer) << "no answer: nothing happens";
    EXPECT_EQ(g.attempts(), 0);
    Answer(g, 1, QStringLiteral("The house,"));
    Answer(g, 2, QStringLiteral("garden"));
    Answer(g, 3, QStringLiteral("window"));
    FindItGame::CheckResult r = g.check();
    EXPECT_TRUE(r.anyAnswer);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(g.attempts(), 3);
    EXPECT_EQ(g.rightCount(), 2);
    EXPECT_EQ(g.score(), 66);
    EXPECT_EQ(g.given(1), QStringLiteral("the house")) << "a right answer shows as stored";
    EXPECT_TRUE(g.wrong(3));
    EXPECT_EQ(g.activeRow(), 2) << "the first wrong position";
    // Checking again without change counts nothing new.
    g.check();
    EXPECT_EQ(g.attempts(), 3);
    EXPECT_EQ(g.score(), 66);
    // A right position refuses a new selection.
    g.setActiveRow(0);
    EXPECT_FALSE(g.take(QStringLiteral("garden")));
    EXPECT_EQ(g.given(1), QStringLiteral("the house"));
    Answer(g, 3, QStringLiteral("door"));
    EXPECT_FALSE(g.wrong(3)) << "a new selection clears the wrong mark";
    r = g.check();
    EXPECT_EQ(g.attempts(), 4);
    EXPECT_EQ(g.rightCount(), 3);
    EXPECT_EQ(g.score(), 75);
    EXPECT_EQ(g.activeRow(), 3);
    Answer(g, 4, QStringLiteral("ROOF"));
    r = g.check();
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(g.finished());
    EXPECT_FALSE(g.highlighted());
    EXPECT_EQ(g.score(), 80);
    // Check again after the end: the same counts.
    EXPECT_TRUE(g.check().finished);
    EXPECT_EQ(g.attempts(), 5);
}

TEST(FindItCheck, NextPositionWithScrolling)
{
    {
        // 12 pairs, window 1-5, a wrong answer at 7: the window shows 3-7, row 4 active.
        FindItGame g = Numbered(12);
        Answer(g, 7, QStringLiteral("x"));
        g.scrollTo(5);
        const auto r = g.check();
        EXPECT_TRUE(r.scrolled);
        EXPECT_EQ(g.topOffset(), 2);
        EXPECT_EQ(g.activeRow(), 4);
        // A wrong answer at 2 then: back to 1-5 with row 1 active.
        Answer(g, 2, QStringLiteral("y"));
        g.scrollTo(7);
        g.check();
        EXPECT_EQ(g.topOffset(), 0);
        EXPECT_EQ(g.activeRow(), 1);
    }
    {
        // No wrong answer, row 2 active, 3 and 4 answered, 5 not: row 4, window kept.
        FindItGame g = Numbered(12);
        Answer(g, 3, QStringLiteral("a3"));
        Answer(g, 4, QStringLiteral("a4"));
        g.setActiveRow(2);
        const auto r = g.check();
        EXPECT_FALSE(r.scrolled);
        EXPECT_EQ(g.topOffset(), 0);
        EXPECT_EQ(g.activeRow(), 4);
    }
    {
        // Positions 3 to 12 answered right and 1 not: the highlight goes to row 0.
        FindItGame g = Numbered(12);
        for (int p = 3; p <= 12; ++p) Answer(g, p, QStringLiteral("a%1").arg(p));
        Answer(g, 2, QStringLiteral("a2"));
        g.scrollTo(5);
        g.setActiveRow(2);
        g.check();
        EXPECT_EQ(g.topOffset(), 0);
        EXPECT_EQ(g.activeRow(), 0);
    }
    {
        // The next empty position below the window: it comes into the bottom row.
        FindItGame g = Numbered(12);
        for (int p = 1; p <= 8; ++p) Answer(g, p, QStringLiteral("a%1").arg(p));
        g.scrollTo(5);
        g.setActiveRow(0);
        g.check();
        EXPECT_EQ(g.topOffset(), 4);
        EXPECT_EQ(g.activeRow(), 4);
        EXPECT_EQ(g.activePosition(), 9);
    }
    {
        // Three pairs, no scroll bar: a wrong answer at 3 makes row 2 active.
        FindItGame g = Numbered(3);
        Answer(g, 3, QStringLiteral("x"));
        g.check();
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.topOffset(), 0);
    }
}

} // namespace finditgame
