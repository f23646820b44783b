// Text Mix's rules without a window: the separators, the apostrophe cut of the passage
// and of the typed text, the words left off their final punctuation, Check's leading
// run with its rebuilt text, and the lower box's lists.
#include "mixgap/textmix/TextMix.h"
#include <gtest/gtest.h>

namespace textmixrules {

using namespace qv::mixgap;

// Each row goes through TypedWords alone. A word is cut at most once, after its first apostrophe
// that has a letter on both sides: "don't" gives "don'" and "t", and "rock'n'roll" gives "rock'"
// and "n'roll", whose own apostrophe is left alone.
TEST(TextMixWords, SeparatorsAndTheApostropheCut)
{
    struct Case {
        const char* what;
        QString text;
        QStringList words;
    };
    const std::vector<Case> cases = {
        {"spaces", "The  cat sat", {"The", "cat", "sat"}},
        {"a line break from the box", "The cat\nsat", {"The", "cat", "sat"}},
        {"carriage return and line feed", "The cat\r\nsat\r\n", {"The", "cat", "sat"}},
        {"an inner apostrophe cuts after it", "I don't know", {"I", "don'", "t", "know"}},
        {"also as the last thing typed", "don't", {"don'", "t"}},
        {"a leading apostrophe cuts nothing", "'tis true", {"'tis", "true"}},
        {"a trailing one neither", "goin' home", {"goin'", "home"}},
        {"at the start of a typed line", "yes\n'tis", {"yes", "'tis"}},
        {"two letters are never cut", "I'", {"I'"}},
        {"several apostrophes: one cut, after the first", "rock'n'roll", {"rock'", "n'roll"}},
        {"nothing typed", "", {}},
        {"blanks only", "  \n ", {}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since the comparison below is the same line for all of them.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TypedWords(c.text), c.words);
    }
}

// A passage word is cut where a typed one would be, or a learner's "don't" could never line up
// with it. The two lists run in parallel: shown drops the break marks, raw keeps them on the last
// piece of the word.
TEST(TextMixWords, ThePassageCutAlikeWithItsBreaksKept)
{
    const TextMixWords w = TextMixWordList(
        {"Don't", "go.|vbCrLf|", "I'm", "goin'|vbCrLf||vbCrLf|", "'tis", "late.", "rock'n'roll!"});
    EXPECT_EQ(w.shown, (QStringList{"Don'", "t", "go.", "I'", "m", "goin'", "'tis", "late.", "rock'", "n'roll!"}));
    EXPECT_EQ(w.raw, (QStringList{"Don'", "t", "go.|vbCrLf|", "I'", "m", "goin'|vbCrLf||vbCrLf|", "'tis", "late.",
                                  "rock'", "n'roll!"}));
    // Every word can be typed right, the cut ones included.
    EXPECT_EQ(CheckTypedText("Don't go. I'm goin' 'tis late. rock'n'roll!", w).right, w.count());
}

TEST(TextMixWords, AWordOfBreakMarksAloneIsNoWordToType)
{
    // Marks standing alone join the word before them, so four entries make two words and the
    // breaks are still there to rebuild.
    const TextMixWords w = TextMixWordList({"Hello.", "|vbCrLf|", "World", "|vbCrLf|"});
    EXPECT_EQ(w.shown, (QStringList{"Hello.", "World"}));
    EXPECT_EQ(w.raw, (QStringList{"Hello.|vbCrLf|", "World|vbCrLf|"}));
    // Both typed words count as right, and the rebuilt text sets a space after the word before its
    // line break.
    EXPECT_EQ(CheckTypedText("hello world", w).rebuilt, QStringLiteral("Hello. \r\nWorld \r\n"));
    // A leading mark has no word before it to join, and it must not leave an empty word at the
    // front.
    EXPECT_EQ(TextMixWordList({"|vbCrLf|", "Hi"}).shown, QStringList{"Hi"});
}

// A final mark may be left off but not exchanged: "end" passes for "end.", while "end," does not.
// An empty side never matches a letter.
TEST(TextMixCompare, CaseAndTheFinalPunctuation)
{
    struct Case {
        QString typed, word;
        bool right;
    };
    const std::vector<Case> cases = {
        {"the", "The", true},        {"THE", "the", true},        {"end", "end.", true},
        {"end", "end,", true},       {"end", "end:", true},       {"end", "end;", true},
        {"end", "end!", true},       {"end", "end-", true},       {"end", "end?", false},
        {"end.", "end.", true},      {"end,", "end.", false},     {"en", "end", false},
        {"ÉTÉ", "été", true},        {"", "a", false},            {"a", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedWordRight(c.typed, c.word), c.right) << c.typed.toStdString() << " / " << c.word.toStdString();
    EXPECT_EQ(DroppableFinals(), QStringLiteral(".,:;!-"));
}

// The rebuilt text takes its capitals, punctuation and breaks from the passage, not from what was
// typed, and stops at the first wrong word.
TEST(TextMixCheck, TheLeadingRunRebuiltAsThePassageHasIt)
{
    const TextMixWords w = TextMixWordList({"The", "cat", "sat.|vbCrLf||vbCrLf|", "Then", "it", "slept.|vbCrLf|",
                                            "Why?"});
    // A cut word comes back whole, joined at its cut.
    const TextMixWords cut = TextMixWordList({"Don't", "go.|vbCrLf|", "I'm", "rock'n'roll!"});
    // The rows point at one of two word lists, so both lists must outlive the table.
    struct Case {
        const char* what;
        const TextMixWords* words;
        QString typed;
        int right;
        QString rebuilt;
    };
    // The first half of a cut word gets no space after it: "don' x" rebuilds as "Don'", and "don'
    // t go" as "Don't go." with its break, three words right.
    const std::vector<Case> cases = {
        {"nothing typed", &w, "", 0, ""},
        {"a wrong first word", &w, "A cat sat", 0, ""},
        {"two right, then wrong", &w, "the cat sit then", 2, "The cat "},
        {"across an empty line", &w, "the cat sat then", 4, "The cat sat. \r\n\r\nThen "},
        {"a question mark may not be left off", &w, "the cat sat then it slept why", 6,
         "The cat sat. \r\n\r\nThen it slept. \r\n"},
        {"all right", &w, "the cat sat then it slept why?", 7, "The cat sat. \r\n\r\nThen it slept. \r\nWhy? "},
        {"more typed than the passage has", &w, "the cat sat then it slept why? and more", 7,
         "The cat sat. \r\n\r\nThen it slept. \r\nWhy? "},
        {"cut words typed whole", &cut, "don't go. i'm rock'n'roll!", 7, "Don't go. \r\nI'm rock'n'roll! "},
        {"a cut word typed with a space at the cut", &cut, "don' t go", 3, "Don't go. \r\n"},
        {"right up to the cut", &cut, "don' x", 1, "Don'"},
        {"a cut word before a break", &cut, "don't go i'm", 5, "Don't go. \r\nI'm "},
        {"several apostrophes: joined at the one cut", &cut, "don't go i'm rock'n'roll", 7,
         "Don't go. \r\nI'm rock'n'roll! "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextMixCheck check = CheckTypedText(c.typed, *c.words);
        EXPECT_EQ(check.right, c.right);
        EXPECT_EQ(check.rebuilt, c.rebuilt);
    }
}

TEST(TextMixLists, ShuffledAndLeft)
{
    // Slot i holds the word from passage place origin[i].
    const QStringList shuffled = {"the", "cat", "The", "sat"};
    // The places count from one, so slot 0 holds the second "the" of the passage, from place 3.
    const std::vector<int> origin = {3, 2, 1, 4};
    EXPECT_EQ(ShuffledListText(shuffled), QStringLiteral("the   cat   The   sat   "));
    // Two right words take out the copies from their own places: "The" (1) and "cat" (2).
    EXPECT_EQ(WordsLeftText(shuffled, origin, 2), QStringLiteral("   the   sat   "));
    // With three right, place 3 goes as well, and just the word from place 4 is left.
    EXPECT_EQ(WordsLeftText(shuffled, origin, 3), QStringLiteral("   sat   "));
}

} // namespace textmixrules
