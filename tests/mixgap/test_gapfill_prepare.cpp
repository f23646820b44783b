// Gap Fill's preparation without its window: records matched to the words, joins of
// two and three words, answer marks, punctuation moved out, gaps that cannot be kept.
#include "mixgap/gapfill/GapPreparation.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace gapfillprepare {

using namespace qv;
using namespace qv::mixgap;

namespace {

// An expected gap, with its texts in reading order: prefix, answer, suffix. The shown text keeps
// punctuation that was moved out of the answer ("mat." for the answer "mat") but not letters
// outside the answer marks ("walk" for walk plus "ed").
struct Gap {
    int word;
    QString prefix, answer, suffix, shown;
};

// Writes the gaps as one line, so that a failed comparison prints both sides readably: word 6 with
// answer "mat" and suffix "." becomes "6:[mat]. (mat.)". An empty list gives an empty string. The
// four texts go into a single arg() call, which fills their places in one pass, so a percent sign
// inside a text is not taken for a place marker.
QString Describe(const std::vector<PreparedGap>& gaps)
{
    QStringList out;
    for (const PreparedGap& g : gaps)
        out << QStringLiteral("%1:%2[%3]%4 (%5)").arg(g.word).arg(g.prefix, g.answer, g.suffix, g.shown);
    return out.join(QStringLiteral(", "));
}
// Sends expected gaps through the same formatter as the real ones, so the two sides can differ
// only in their values.
QString Describe(const std::vector<Gap>& gaps)
{
    // PreparedGap takes its fields as word, answer, shown, prefix, suffix, another order than
    // Gap's. Four of them are strings, so a swapped pair would still compile and only spoil the
    // comparison.
    std::vector<PreparedGap> p;
    for (const Gap& g : gaps)
        p.push_back({g.word, g.answer, g.shown, g.prefix, g.suffix});
    // Picks the PreparedGap overload by the vector's type, so this is no recursion.
    return Describe(p);
}

// Keeps empty parts: two spaces in a row would add an empty word and shift the number of every
// later word. An empty text gives one empty word, not an empty list.
QStringList Split(const char* text) { return QString::fromUtf8(text).split(u' '); }

} // namespace

// Word numbers start at 1. Those in the records count the passage before joins, those in the
// expected gaps count it afterwards. In the chain of four, "a b c" becomes word 1, so "d",
// recorded at 4, is expected at 2.
TEST(GapFillPreparation, Cases)
{
    struct Case {
        const char* what;
        const char* passage;                 // words split at spaces
        std::vector<GapRecord> records;
        // Compared as text joined with spaces, so it reads the same whether "New York" is one word
        // or two; the word numbers of later gaps show the difference.
        const char* words;                   // the passage after joins
        std::vector<Gap> gaps;               // word, prefix, answer, suffix, shown
    } cases[] = {
        {"two plain records, the full stop moved out of the answer", "The cat sat on the mat.",
         {{"cat", 2}, {"mat.", 6}}, "The cat sat on the mat.",
         {{2, "", "cat", "", "cat"}, {6, "", "mat", ".", "mat."}}},
        {"answer marks: prefix empty, suffix after the right mark", "I have walked home",
         {{"|gapleft|walk|gapright|ed", 3}}, "I have walked home", {{3, "", "walk", "ed", "walk"}}},
        {"a prefix before the left mark", "it was undone",
         {{"un|gapleft|done|gapright|", 3}}, "it was undone", {{3, "un", "done", "", "done"}}},
        {"two words joined into one gap; later gaps move back", "I live in New York today",
         {{"New++", 4}, {"++York", 5}, {"today", 6}}, "I live in New York today",
         {{4, "", "New York", "", "New York"}, {5, "", "today", "", "today"}}},
        {"a join marker without its partner is dropped", "I live in New York today",
         {{"New++", 4}, {"York", 5}}, "I live in New York today",
         {{4, "", "New", "", "New"}, {5, "", "York", "", "York"}}},
        {"a lone leading marker is dropped", "I live in New York today",
         {{"++York", 5}}, "I live in New York today", {{5, "", "York", "", "York"}}},
        {"no join across a line break", "I live in New|vbCrLf| York today",
         {{"New++", 4}, {"++York", 5}}, "I live in New|vbCrLf| York today",
         {{4, "", "New", "", "New"}, {5, "", "York", "", "York"}}},
        {"the second word's line break follows the joined gap", "in New York|vbCrLf| today",
         {{"New++", 2}, {"++York", 3}}, "in New York|vbCrLf| today", {{2, "", "New York", "", "New York"}}},
        {"three words joined", "in New York City now",
         {{"New++", 2}, {"++York++", 3}, {"++City", 4}, {"now", 5}}, "in New York City now",
         {{2, "", "New York City", "", "New York City"}, {3, "", "now", "", "now"}}},
        {"a chain of four: the fourth word is a gap of its own", "a b c d e",
         {{"a++", 1}, {"++b++", 2}, {"++c++", 3}, {"++d", 4}}, "a b c d e",
         {{1, "", "a b c", "", "a b c"}, {2, "", "d", "", "d"}}},
        {"only the second word has a left mark: the region starts with the first", "New Yorkers came",
         {{"New++", 1}, {"++|gapleft|York|gapright|ers", 2}}, "New Yorkers came",
         {{1, "", "New York", "ers", "New York"}}},
        {"the first word's left mark: the region runs to the end of the last word", "red hot chilli",
         {{"re|gapleft|d|gapright|++", 1}, {"++hot", 2}}, "red hot chilli", {{1, "re", "d hot", "", "d hot"}}},
        {"a record before the cursor is dropped", "The cat sat", {{"cat", 2}, {"The", 1}}, "The cat sat",
         {{2, "", "cat", "", "cat"}}},
        {"a record beyond the passage re-attaches to its word", "The cat sat on the mat.",
         {{"mat.", 600}}, "The cat sat on the mat.", {{6, "", "mat", ".", "mat."}}},
        {"a record whose word moved re-attaches after the last gap", "the dog and the dog",
         {{"dog", 2}, {"dog", 3}}, "the dog and the dog", {{2, "", "dog", "", "dog"}, {5, "", "dog", "", "dog"}}},
        {"the search is exact and case-sensitive", "The cat sat", {{"Cat", 2}, {"sat", 3}}, "The cat sat",
         {{3, "", "sat", "", "sat"}}},
        {"a second record on the same word is dropped", "The cat sat", {{"cat", 2}, {"cat", 2}}, "The cat sat",
         {{2, "", "cat", "", "cat"}}},
        {"empty slots and blank records are unusable", "The cat sat",
         {{"", 0}, {"  ", 1}, {"sat", 3}}, "The cat sat", {{3, "", "sat", "", "sat"}}},
        {"a letterless gap is removed, the others keep their order", "Hola ?! amigo",
         {{"Hola", 1}, {"?!", 2}, {"amigo", 3}}, "Hola ?! amigo",
         {{1, "", "Hola", "", "Hola"}, {3, "", "amigo", "", "amigo"}}},
        {"punctuation on both sides", "Dijo: ¿Qué? Nada.", {{"¿Qué?", 2}}, "Dijo: ¿Qué? Nada.",
         {{2, "¿", "Qué", "?", "¿Qué?"}}},
        {"a line-break mark in a record is no part of the answer", "con mi hermana.|vbCrLf| Ella",
         {{"hermana.|vbCrLf|", 3}}, "con mi hermana.|vbCrLf| Ella", {{3, "", "hermana", ".", "hermana."}}},
        {"a left mark without its right mark: that record is dropped", "I have walked home",
         {{"|gapleft|walk", 3}, {"home", 4}}, "I have walked home", {{4, "", "home", "", "home"}}},
        {"digits are letters enough", "In 1999 we", {{"1999", 2}}, "In 1999 we", {{2, "", "1999", "", "1999"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PreparedPassage> p = PrepareGaps(Split(c.passage), c.records, 0);
        // Ends the whole test, not just this row, because the lines below read through the
        // optional.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->words.join(u' '), QString::fromUtf8(c.words));
        EXPECT_EQ(Describe(p->gaps), Describe(c.gaps));
    }
}

// Looks at the word list itself, where a joined gap must be one element; the table above compares
// only the joined text.
TEST(GapFillPreparation, JoinedWordsLeaveThePassage)
{
    // "New York" is one word of the prepared passage; "today" is word 5 of 5.
    const std::optional<PreparedPassage> p =
        PrepareGaps(Split("I live in New York today"), {{"New++", 4}, {"++York", 5}, {"today", 6}}, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->wordCount(), 5);
    // The list counts from 0, so word 4 stands at index 3.
    EXPECT_EQ(p->words[3], QStringLiteral("New York"));
    EXPECT_EQ(p->words[4], QStringLiteral("today"));

    // Three words joined: the passage is two words shorter.
    const std::optional<PreparedPassage> q =
        PrepareGaps(Split("in New York City now"), {{"New++", 2}, {"++York++", 3}, {"++City", 4}}, 0);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->words, QStringList({"in", "New York City", "now"}));
}

// An unusable record is merely dropped while another gap remains, as in the table of cases; here
// none remains, and the result is an empty optional instead of a passage with no gaps.
TEST(GapFillPreparation, NothingUsableIsRefused)
{
    struct Case {
        const char* what;
        const char* passage;
        std::vector<GapRecord> records;
    } cases[] = {
        {"no records", "The cat sat", {}},
        {"only empty slots", "The cat sat", std::vector<GapRecord>(60)},
        {"only punctuation", "Hola ?! amigo", {{"?!", 2}}},
        {"a word that is not in the passage", "The cat sat", {{"dog", 2}}},
        {"a word missing and a record behind the passage's end", "The cat sat", {{"dog", 3}, {"mouse", 600}}},
        {"a left mark without its right mark", "I walked", {{"|gapleft|walk", 2}}},
        {"an empty passage", "", {{"cat", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Splitting "" would give one empty word, so a passage with no words at all has to be
        // built separately.
        const QStringList words = QString::fromUtf8(c.passage).isEmpty() ? QStringList() : Split(c.passage);
        EXPECT_FALSE(PrepareGaps(words, c.records, 0).has_value());
    }
}

// The last argument of PrepareGaps is the font charset, which selects the punctuation table: the
// same "1½" loses its "½" to the suffix with 238 and keeps it in the answer with 0.
TEST(GapFillPreparation, CentralEuropeanLettersCountAsLetters)
{
    // "Łódź" holds letters of the Central European table; with that charset it stays a gap.
    const std::optional<PreparedPassage> p = PrepareGaps(Split("w Łódź dziś"), {{"Łódź", 2}}, 238);
    ASSERT_TRUE(p);
    // at() throws on an empty list, so a missing gap fails the test instead of reading past the
    // end.
    EXPECT_EQ(p->gaps.at(0).answer, QStringLiteral("Łódź"));
    // "½" is punctuation only in the Central European table.
    const std::optional<PreparedPassage> half = PrepareGaps(Split("a 1½ b"), {{"1½", 2}}, 238);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->gaps.at(0).answer, QStringLiteral("1"));
    EXPECT_EQ(half->gaps.at(0).suffix, QStringLiteral("½"));
    const std::optional<PreparedPassage> western = PrepareGaps(Split("a 1½ b"), {{"1½", 2}}, 0);
    ASSERT_TRUE(western);
    EXPECT_EQ(western->gaps.at(0).answer, QStringLiteral("1½"));
}

TEST(GapFillPreparation, PunctuationTables)
{
    // The exact sizes catch a mark added or lost that the samples below do not name; a deliberate
    // change to a table has to change its number here too.
    EXPECT_EQ(GapPunctuationTable(0).size(), 53);
    EXPECT_EQ(GapPunctuationTable(238).size(), 52);
    for (const char* c : {"\"", "`", "¿", "¡", "«", "»", "…", " ", "'", "\\"})
        EXPECT_TRUE(GapPunctuationTable(0).contains(QString::fromUtf8(c))) << c;
    EXPECT_FALSE(GapPunctuationTable(238).contains(u'£'));
    // "¿" is in table 0 but not in this one, so a mark found in one table cannot be assumed in the
    // other.
    EXPECT_FALSE(GapPunctuationTable(238).contains(u'¿'));
    // The counterpart of "1½" staying whole with charset 0.
    EXPECT_FALSE(GapPunctuationTable(0).contains(u'½'));
}

} // namespace gapfillprepare
