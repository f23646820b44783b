// The trainer's answer check without its window: when an answer is right, and what an
// answer that is not right is told and scores.
#include "quizzes/vocab/FeedbackPanel.h"
#include "quizzes/vocab/VocabJudge.h"
#include "quizzes/vocab/VocabLetters.h"
#include "VocabTestTexts.h"
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace vocabjudge {

using namespace qv;
using namespace qv::vocab;
using vocabtest::kBox;

namespace {

// Each text shows as its number in brackets, so the lines read as the texts they hold.
QString TextNumber(int id) { return QStringLiteral("[%1]").arg(id); }

// The numbers of the texts of each line, a line as "895/898", lines apart by blanks.
QString LineIds(const QString& text)
{
    QStringList lines;
    static const QRegularExpression number(QStringLiteral("\\[(\\d+)\\]"));
    for (const QString& line : text.split(QStringLiteral("\r\r"), Qt::SkipEmptyParts)) {
        QStringList ids;
        for (const auto& m : number.globalMatch(line)) ids << m.captured(1);
        lines << ids.join(u'/');
    }
    return lines.join(u' ');
}

struct Case {
    const char* accepted;
    const char* typed;
    ItemOptions options;
    bool hint, test;
    int charset;
    Verdict::Kind kind;
    int score;           // of an answer that is not right
    const char* lines;   // nullptr: not looked at
};

constexpr auto Right = Verdict::Kind::Right;
constexpr auto NotRight = Verdict::Kind::NotRight;
constexpr auto Refused = Verdict::Kind::Refused;
constexpr ItemOptions kPlain{}, kCase{.caseSensitive = true}, kWords{.wholeWordsOnly = true},
    kWhole{.wholeAnswerOnly = true};

const Case kCases[] = {
    // accepted            typed               options  hint   test   cs   kind      score lines
    // Right whatever the blanks, punctuation and case.
    {"hello",              "  Hello!  ",       kPlain,  false, false, 0,   Right,    0,  nullptr},
    {"ice cream",          "ice  cream",       kPlain,  false, false, 0,   Right,    0,  nullptr},
    {"ice cream",          "ice-cream",        kPlain,  false, false, 0,   Right,    0,  nullptr},
    {"Mr. Smith",          "mr smith",         kPlain,  false, false, 0,   Right,    0,  nullptr},
    {"źle",                "Źle",              kPlain,  false, false, 238, Right,    0,  nullptr},
    {"Żółw",               "żółw",             kPlain,  false, true,  238, Right,    0,  nullptr},
    {"Berlin",             "Berlin",           kCase,   false, true,  0,   Right,    0,  nullptr},
    // Nothing the check can read.
    {"hello",              "???",              kPlain,  false, false, 0,   Refused,  0,  nullptr},
    {"?!",                 "hello",            kPlain,  false, false, 0,   Refused,  0,  nullptr},
    // Worked results.
    {"house",              "hous",             kPlain,  false, false, 0,   NotRight, 64, "887 889 890 895/898"},
    {"the big red car",    "the big car",      kPlain,  false, false, 0,   NotRight, 64, "602 888 889 890 891 895/898"},
    {"ice cream",          "icecream",         kPlain,  false, false, 0,   NotRight, 70, nullptr},
    {"big red car",        "car red big",      kPlain,  false, false, 0,   NotRight, 51, nullptr},
    {"house",              "xyz",              kPlain,  false, false, 0,   NotRight, 0,  "887 889 895/898"},
    {"dont",               "don't",            kPlain,  false, false, 0,   NotRight, 70, nullptr},
    {"don't",              "dont",             kPlain,  false, false, 0,   NotRight, 70, nullptr},
    // The scoring options of a test, and a hint in a test.
    {"the big red car",    "the big rad car",  kWhole,  false, true,  0,   NotRight, 0,  nullptr},
    {"the big red car",    "the big rad car",  kWords,  false, true,  0,   NotRight, 80, nullptr},
    {"the big red car",    "the big rad car",  kPlain,  false, true,  0,   NotRight, 83, nullptr},
    {"house",              "hous",             kPlain,  true,  true,  0,   NotRight, 32, nullptr},
    {"house",              "hous",             kPlain,  true,  false, 0,   NotRight, 64, nullptr},
    // More than the answer never scores as much as the answer.
    {"table",              "the table",        kPlain,  false, false, 0,   NotRight, 99, nullptr},
    // Case-sensitive items: the capital counts.
    {"Berlin",             "berlin",           kCase,   false, false, 0,   NotRight, 60, "887 889 891 893"},
    // Central European letters are letters of the answer.
    {"żółw",               "zolw",             kPlain,  false, false, 238, NotRight, 0,  "887 889 893"},
};

Verdict JudgeCase(const Case& c)
{
    JudgeInput in;
    in.typed = QString::fromUtf8(c.typed).trimmed();
    in.answer = QString::fromUtf8(c.accepted);
    in.answerTrimmed = in.answer;
    in.options = c.options;
    in.inTest = c.test;
    in.hintShown = c.hint;
    in.fontCharset = c.charset;
    in.hintWord = QStringLiteral("Hint");
    return JudgeAnswerWith(in, TextNumber);
}

} // namespace

TEST(VocabJudge, CaseTable)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.accepted) + " <- " + c.typed);
        const Verdict v = JudgeCase(c);
        EXPECT_EQ(v.kind, c.kind);
        if (c.kind != NotRight) continue;
        EXPECT_EQ(v.score, c.score);
        if (c.lines) EXPECT_EQ(LineIds(v.feedback.text), QString::fromUtf8(c.lines));
        // Every line is in the whole text and in exactly one of the three blocks.
        EXPECT_EQ(v.feedback.text.count(QStringLiteral("\r\r")),
                  v.feedback.plus.count(QStringLiteral("\r\r")) + v.feedback.minus.count(QStringLiteral("\r\r")) +
                      v.feedback.pattern.count(QStringLiteral("\r\r")));
        EXPECT_FALSE(v.feedback.text.contains(u'\n'));
        EXPECT_EQ(v.answerText.endsWith(QStringLiteral(" (+ Hint)")), c.hint && c.test);
    }
}

TEST(VocabJudge, TheLinesSayWhatIsRight)
{
    auto judge = [](const char* accepted, const char* typed) {
        return JudgeCase({accepted, typed, kPlain, false, false, 0, NotRight, 0, nullptr});
    };
    // The matched words, the start and the common part, written as the answer writes them.
    Verdict v = judge("the big red car", "the big car");
    EXPECT_TRUE(v.feedback.plus.contains(QStringLiteral("[888]  the  big  car  \r\r")));
    EXPECT_TRUE(v.feedback.plus.contains(QStringLiteral("[890] the big ...")));
    EXPECT_TRUE(v.feedback.plus.contains(QStringLiteral("[891] ...car...")));
    EXPECT_EQ(v.pattern, QStringLiteral("the big ") + QString(3, kBox) + QStringLiteral(" car"));
    EXPECT_EQ(v.feedback.pattern, QStringLiteral("[889] ") + v.pattern + QStringLiteral("\r\r"));

    // The typed word takes the answer's spelling; the second part is found against the
    // answer in its own case, so its capital B is never met.
    v = judge("Great Britain", "Grate Britain");
    EXPECT_EQ(v.pattern, QString(5, kBox) + QStringLiteral(" Britain"));
    EXPECT_TRUE(v.feedback.plus.contains(QStringLiteral("[888]  Britain  ")));
    EXPECT_TRUE(v.feedback.plus.contains(QStringLiteral("[890] Gr...")));
    EXPECT_TRUE(v.feedback.plus.contains(QStringLiteral("[891] ...at...")));
    EXPECT_TRUE(v.feedback.plus.contains(QStringLiteral("[892] ...ritain...")));

    // The answer held twice: told twice.
    v = judge("go", "go go");
    EXPECT_EQ(v.feedback.minus.count(QStringLiteral("[896]")), 2);
    EXPECT_TRUE(v.feedback.minus.contains(QStringLiteral("[895]3[896]")));

    // A word that starts with "_" is never written into the pattern.
    v = judge("_x to go", "_x go");
    EXPECT_EQ(v.pattern, QStringLiteral("_") + kBox + QStringLiteral(" ") + QString(2, kBox) + QStringLiteral(" go"));

    // The same length: the letters in their places, the full pattern as long as the answer.
    v = judge("(a cat)", "a bat");
    EXPECT_TRUE(v.feedback.text.contains(QStringLiteral("[893]  a ") + kBox + QStringLiteral("at\r\r")));
    EXPECT_TRUE(v.feedback.plus.contains(QStringLiteral("[893]  (a ") + kBox + QStringLiteral("at)\r\r")));
}

TEST(VocabJudge, AnAnswerThatIsNotRightScoresBelowARightOne)
{
    // The whole answer and a word more: the steps give more than 100; it is held at 99.
    const CheckTexts x = BuildCheckTexts(QStringLiteral("the table"), QStringLiteral("table"),
                                         QStringLiteral("table"), false, 0);
    const Analysis a = AnalysePartialAnswer(x, {}, false, false, 0, TextNumber);
    EXPECT_EQ(a.uncapped, 104);
    EXPECT_EQ(a.score, 99);
}

TEST(VocabJudge, WordsAndTrimming)
{
    EXPECT_EQ(TrimToLetters(QStringLiteral("¿¡ Qué tal? "), 0), QStringLiteral("Qué tal"));
    EXPECT_EQ(TrimToLetters(QStringLiteral("?!"), 0), QString());
    EXPECT_EQ(TrimToLetters(QStringLiteral("_a_"), 0), QStringLiteral("_a_"));
    const auto w = SplitAnswerWords(QStringLiteral("it's ice-cream,  Łódź"), 238);
    EXPECT_EQ(QStringList(w.begin(), w.end()), QStringList({"it", "s", "ice", "cream", "Łódź"}));
    // From the 1001st word on, the last place takes each further word.
    QString many;
    for (int n = 1; n <= 1003; ++n) many += QStringLiteral("w%1 ").arg(n);
    const auto capped = SplitAnswerWords(many, 0);
    ASSERT_EQ(capped.size(), 1000u);
    EXPECT_EQ(capped[998], QStringLiteral("w999"));
    EXPECT_EQ(capped.back(), QStringLiteral("w1003"));
    // A long answer against a long typed text ends (and scores below a right answer).
    JudgeInput in;
    in.typed = many;
    in.answer = in.answerTrimmed = QStringLiteral("w1 w2 w3");
    const Verdict v = JudgeAnswerWith(in, TextNumber);
    EXPECT_EQ(v.kind, Verdict::Kind::NotRight);
    EXPECT_LE(v.score, 99);
}

TEST(VocabFeedbackPanel, FacesInPlaceOfMarkersWrapAtTheIndentAndShrinkToFit)
{
    QImage panel(697, 233, QImage::Format_ARGB32_Premultiplied);   // the panel at scale 1
    // Nothing to draw: the panel is only cleared.
    FeedbackDrawing d = DrawVocabFeedback(panel, {}, 1.0);
    EXPECT_EQ(d.passes, 1);
    EXPECT_TRUE(d.smiles.empty() && d.sads.empty());
    EXPECT_EQ(panel.pixelColor(300, 100), QColor(0x80, 0xAF, 0x1D));

    // One pattern line, two "+" paragraphs, one "-" paragraph.
    Feedback fb;
    fb.pattern = QStringLiteral("The answer looks like this: ") + QString(5, kBox) + QStringLiteral("\r\r");
    fb.plus = QStringLiteral("+ Correct number of words.\r\r+ Starts correctly: hous...\r\r");
    fb.minus = QStringLiteral("- Your answer is 1 character(s) too short.\r\r");
    d = DrawVocabFeedback(panel, fb, 1.0);
    EXPECT_EQ(d.passes, 1);
    EXPECT_EQ(d.fontSize, 12);
    ASSERT_EQ(d.smiles.size(), 2u);
    ASSERT_EQ(d.sads.size(), 1u);
    EXPECT_EQ(d.smiles[0].left(), 0);
    EXPECT_LT(d.smiles[0].top(), d.smiles[1].top());
    EXPECT_LT(d.smiles[1].top(), d.sads[0].top());
    EXPECT_GT(d.smiles[0].top(), 0) << "below the pattern line";
    EXPECT_NEAR(d.smiles[0].width(), 320 / 15.0, 0.01);

    // A long paragraph goes on at the indent: the next face is more than a line lower.
    Feedback longer = fb;
    longer.plus = QStringLiteral("+ ") + QString(QStringLiteral("word ")).repeated(40) + QStringLiteral("\r\r+ next\r\r");
    d = DrawVocabFeedback(panel, longer, 1.0);
    ASSERT_EQ(d.smiles.size(), 2u);
    EXPECT_GT(d.smiles[1].top() - d.smiles[0].top(), 2 * d.smiles[0].height());

    // More paragraphs than the panel holds: a point smaller each pass, until they fit.
    Feedback many = fb;
    many.plus = QString(QStringLiteral("+ a right thing\r\r")).repeated(14);
    d = DrawVocabFeedback(panel, many, 1.0);
    EXPECT_GT(d.passes, 1);
    EXPECT_EQ(d.fontSize, 12 - (d.passes - 1));
    EXPECT_FALSE(d.cutOff);
    EXPECT_EQ(d.smiles.size(), 14u);
    EXPECT_LT(d.sads[0].bottom(), panel.height());

    // Far too many: the size stops at its floor and the end is cut off.
    many.plus = QString(QStringLiteral("+ a right thing\r\r")).repeated(200);
    d = DrawVocabFeedback(panel, many, 1.0);
    EXPECT_EQ(d.fontSize, kFeedbackFloorPoints);
    EXPECT_TRUE(d.cutOff);
}

} // namespace vocabjudge
