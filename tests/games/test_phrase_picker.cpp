// The phrase picker of the games over a Mix and Gap passage: the words without their
// line-break marks, the phrase of up to 16 words within 50 characters, the context lines
// with their "...", the draw of a start that gives a playable phrase, and the two
// shortening loops, which end on a single long word too.
#include "games/kit/PhrasePicker.h"
#include "core/runtime/Random.h"
#include "games/kit/LetterKit.h"
#include <gtest/gtest.h>

namespace phrasepicker {

using namespace qv;
using namespace qv::games;

namespace {

// Words "w1" .. "wn", entry 0 empty.
std::vector<QString> Numbered(int n)
{
    std::vector<QString> w(1);
    for (int i = 1; i <= n; ++i) w.push_back(QStringLiteral("w%1").arg(i));
    return w;
}

// 100 twips a character.
double Width(const QString& t) { return 100.0 * static_cast<double>(t.size()); }

const QString& Letters()
{
    static const QString l = GameLetters(LetterSet::Wide, 0);
    return l;
}

} // namespace

TEST(PassageGameWords, LineBreakMarksLeaveNoTrace)
{
    VbArray<QString> mag(0, 4);
    mag[1] = QStringLiteral("hermana.|vbCrLf|");
    mag[2] = QStringLiteral("end.|vbCrLf||vbCrLf|");
    mag[3] = QStringLiteral("|vbCrLf|Start");
    mag[4] = QStringLiteral("plain");
    const std::vector<QString> w = PassageGameWords(mag, 5);
    ASSERT_EQ(w.size(), 6u);
    EXPECT_EQ(w[0], QString());
    EXPECT_EQ(w[1], QStringLiteral("hermana."));
    EXPECT_EQ(w[2], QStringLiteral("end."));
    EXPECT_EQ(w[3], QStringLiteral("Start"));
    EXPECT_EQ(w[4], QStringLiteral("plain"));
    EXPECT_EQ(w[5], QString());   // past the array
}

TEST(PhraseAt, SixteenWordsWithinFiftyCharactersAndTheirContext)
{
    const std::vector<QString> w = Numbered(60);
    const struct {
        int start;
        const char* text;
        int next;
        const char* before;
        const char* after;
    } cases[] = {
        // Within 50 characters: 15 of these words.
        {1, "w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15", 16, "",
         "w16 w17 w18 w19 w20 w21 w22 w23 w24 w25 w26 w27 w28 w29 w30 w31 w32 w33 w34 w35 w36..."},
        // Start 20: "..." and word 0 (empty) among the 20 before.
        {20, "w20 w21 w22 w23 w24 w25 w26 w27 w28 w29 w30 w31", 32,
         "... w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 ",
         "w32 w33 w34 w35 w36 w37 w38 w39 w40 w41 w42 w43 w44 w45 w46 w47 w48 w49 w50 w51 w52..."},
        {21, "w21 w22 w23 w24 w25 w26 w27 w28 w29 w30 w31 w32", 33,
         "...w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 w20 ",
         "w33 w34 w35 w36 w37 w38 w39 w40 w41 w42 w43 w44 w45 w46 w47 w48 w49 w50 w51 w52 w53..."},
        // Fewer than 21 words behind: all of them, no "...".
        {45, "w45 w46 w47 w48 w49 w50 w51 w52 w53 w54 w55 w56", 57,
         "...w25 w26 w27 w28 w29 w30 w31 w32 w33 w34 w35 w36 w37 w38 w39 w40 w41 w42 w43 w44 ", "w57 w58 w59 w60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const PassagePhrase p = PhraseAt(w, c.start);
        EXPECT_EQ(p.text, QString::fromLatin1(c.text));
        EXPECT_LE(p.text.size(), 50);
        EXPECT_EQ(p.next, c.next);
        EXPECT_EQ(p.before, QString::fromLatin1(c.before));
        EXPECT_EQ(p.after, QString::fromLatin1(c.after));
    }
    // One-letter words: the phrase stops at 16 words.
    std::vector<QString> short_(1);
    for (int i = 0; i < 40; ++i) short_.push_back(QStringLiteral("a"));
    EXPECT_EQ(PhraseAt(short_, 1).text, QStringLiteral("a a a a a a a a a a a a a a a a"));
    EXPECT_EQ(PhraseAt(short_, 1).next, 17);
    // After = N - 20: the line ends with "..." although it reaches word N.
    const std::vector<QString> w30 = Numbered(40);
    const PassagePhrase p = PhraseAt(w30, 7);
    EXPECT_EQ(p.next, 20);
    EXPECT_TRUE(p.after.endsWith(QStringLiteral("w40...")));
    // A start word longer than 50 characters alone gives an empty phrase.
    std::vector<QString> longWord = Numbered(30);
    longWord[3] = QString(51, QLatin1Char('x'));
    EXPECT_EQ(PhraseAt(longWord, 3).text, QString());
    EXPECT_EQ(PhraseAt(longWord, 3).next, 3);
}

TEST(DrawPhrase, StartsWithin1ToNMinus15AndPlayablePhrases)
{
    SetRandomSeed(30);
    const std::vector<QString> w = Numbered(30);
    for (int i = 0; i < 300; ++i) {
        const int s = DrawPhraseStart(30);
        EXPECT_GE(s, 1);
        EXPECT_LE(s, 15);
    }
    // A short passage (a single-game file) starts at word 1.
    for (int n : {1, 10, 16}) EXPECT_EQ(DrawPhraseStart(n), 1) << n;
    // A passage with one playable stretch: the draw finds it or the scan does.
    std::vector<QString> marks(31, QStringLiteral("--"));
    marks[0] = QString();
    marks[30] = QStringLiteral("fin");
    const PassagePhrase p = DrawPhrase(marks, Letters());
    EXPECT_TRUE(PhraseHasLetter(p, Letters()));
    EXPECT_TRUE(p.text.endsWith(QStringLiteral("fin")));
    // Every word too long: the first one is cut to 50 characters.
    std::vector<QString> huge(31, QString(60, QLatin1Char('y')));
    huge[0] = QString();
    const PassagePhrase cut = DrawPhrase(huge, Letters());
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.text, QString(50, QLatin1Char('y')));
    // No letter anywhere: a phrase without one.
    std::vector<QString> none(31, QStringLiteral("?!"));
    none[0] = QString();
    EXPECT_FALSE(PhraseHasLetter(DrawPhrase(none, Letters()), Letters()));
}

TEST(FitContext, ShortenedAtBlanksThenByCharactersAndAlwaysEnds)
{
    const struct {
        const char* text;
        double limit;   // the room in characters
        const char* before;
        const char* after;
    } cases[] = {
        {"one two three four", 100, "one two three four", "one two three four"},
        {"one two three four", 12, "...four", "one two..."},
        {"...w1 w2 w3 ", 9, "...w2 w3 ", "...w1..."},
        {"abcdefghijklmnopqrstuvwxyz", 10, "...tuvwxyz", "abcdefg..."},
        {"abcdefghijklmnopqrstuvwxyz", 0, "...", "..."},
        {" lead", 4, "...d", "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString t = QString::fromLatin1(c.text);
        // The line before ends at 20000 and may start at 20000 - 100 x limit.
        EXPECT_EQ(FitContextBefore(t, Width, 20000, 20000 - 100 * c.limit), QString::fromLatin1(c.before));
        EXPECT_EQ(FitContextAfter(t, Width, 0, 100 * c.limit), QString::fromLatin1(c.after));
    }
}

} // namespace phrasepicker
