// Space's game: the gaps of a passage and their positions, putting a gap back at the
// caret and shifting the later ones, the tidy pass and the score; a dialogue line's
// runs and gaps, the final gap at its end.
#include "wordgames/space/Space.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace spacegame {

using namespace qv::wordgames;

namespace {

// The game asks for its words counting from 1, hence words[i - 1]. The lambda holds words by
// reference, so it is good only while that list lives.
SpacePassageGame Passage(const QStringList& words)
{
    SpacePassageGame g;
    g.start([&words](int i) { return words[i - 1]; }, static_cast<int>(words.size()), SpaceLetters(0, false));
    return g;
}

// Passes true where Passage passes false, and so gets the table that counts Ÿ as a letter.
SpaceLine Line(const QString& text)
{
    SpaceLine l;
    l.start(text, SpaceLetters(0, true));
    return l;
}

} // namespace

TEST(SpaceLetters, TheTwoWesternTablesAndTheCentralEuropeanOne)
{
    EXPECT_EQ(SpaceLetters(0, false).size(), 129);
    EXPECT_EQ(SpaceLetters(0, true).size(), 130);
    EXPECT_FALSE(SpaceLetters(0, false).contains(QChar(u'\u0178')));   // Ÿ is a gap character in the passage
    EXPECT_TRUE(SpaceLetters(0, true).contains(QChar(u'\u0178')));
    EXPECT_TRUE(SpaceLetters(0, false).contains(QChar(u'\u00F7')));    // ÷ counts as a letter
    EXPECT_TRUE(SpaceLetters(238, false).contains(QChar(u'\u0142')));  // ł
}

// A gap is a stretch without letters, and its position counts the letters before it: in "dontgo"
// the apostrophe is at 3 and the space at 4. In these cases a gap that begins with a space goes to
// the space list, even " (", and the others to the punctuation list. A line end reads "||" in the
// gap's text, and a lone space after the last word is no gap.
TEST(SpacePassage, GapsAndTheirPositions)
{
    struct Gap {
        int position;
        const char* text;
    };
    struct Case {
        QStringList words;
        const char* shown;
        std::vector<Gap> space, punct;
    } cases[] = {
        {{"Hello,", "world.", "Bye"}, "HelloworldBye", {}, {{5, ", "}, {10, ". "}}},
        {{"Hello", "(world)"}, "Helloworld", {{5, " ("}}, {{10, ") "}}},
        {{"don't", "go"}, "dontgo", {{4, " "}}, {{3, "'"}}},
        {{"end.|vbCrLf|", "Next"}, "endNext", {}, {{3, ".|| "}}},
        {{"one", "two"}, "onetwo", {{3, " "}}, {}},
        {{"\u00BFQu\u00E9?"}, "Qu\u00E9", {}, {{0, "\u00BF"}, {3, "? "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(u'/').toStdString());
        const SpacePassageGame g = Passage(c.words);
        EXPECT_EQ(g.shown(), QString::fromUtf8(c.shown));
        // Both sizes are asserted first, since the loops below index the game's lists by the
        // expected counts.
        ASSERT_EQ(g.spaceGaps().size(), c.space.size());
        ASSERT_EQ(g.punctGaps().size(), c.punct.size());
        for (size_t i = 0; i < c.space.size(); ++i) {
            EXPECT_EQ(g.spaceGaps()[i].position, c.space[i].position);
            EXPECT_EQ(g.spaceGaps()[i].text, QString::fromUtf8(c.space[i].text));
        }
        for (size_t i = 0; i < c.punct.size(); ++i) {
            EXPECT_EQ(g.punctGaps()[i].position, c.punct[i].position);
            EXPECT_EQ(g.punctGaps()[i].text, QString::fromUtf8(c.punct[i].text));
        }
        EXPECT_EQ(g.score().total, static_cast<int>(c.space.size() + c.punct.size()));
    }
}

TEST(SpacePassage, ClicksPutGapsBackAtTheirPlaceOnly)
{
    SpacePassageGame g = Passage({"Hello,", "world.", "Bye"});
    int caret = -1;
    // True means that the click counted as a try, not that it was right; shown() and the score
    // tell the two apart.
    EXPECT_TRUE(g.click(2, caret));   // a wrong place: a try
    EXPECT_EQ(caret, 2);
    EXPECT_EQ(g.shown(), QStringLiteral("HelloworldBye"));
    EXPECT_TRUE(g.click(5, caret));
    EXPECT_EQ(g.shown(), QStringLiteral("Hello, worldBye"));
    // The caret lands behind the two characters put back, 5 + 2 = 7, and the later gap moves by
    // the same two, from 10 to 12.
    EXPECT_EQ(caret, 7);
    EXPECT_EQ(g.punctGaps()[1].position, 12);
    EXPECT_EQ(g.score().countText(QStringLiteral("out of"), QStringLiteral("Finished!")), QStringLiteral("1 out of 2"));
    EXPECT_EQ(g.score().percentText(), QStringLiteral("50%"));
    // The gap at 5 has been filled, so nothing matches there any more and the click only adds a
    // try.
    EXPECT_TRUE(g.click(5, caret)) << "the same place again: a try only";
    EXPECT_EQ(g.shown(), QStringLiteral("Hello, worldBye"));
    EXPECT_TRUE(g.click(12, caret));
    EXPECT_EQ(g.shown(), QStringLiteral("Hello, world. Bye"));
    EXPECT_EQ(g.score().countText(QStringLiteral("out of"), QStringLiteral("Finished!")), QStringLiteral("Finished!"));
    // Two gaps in four clicks: the first try and the repeated place both count against the score.
    EXPECT_EQ(g.score().percentText(), QStringLiteral("50%"));
    EXPECT_FALSE(g.click(0, caret)) << "the game is over";
    // The click refused after the end is not counted.
    EXPECT_EQ(g.score().clicks, 4);
}

TEST(SpacePassage, ALineBreakComesBackAsABreak)
{
    SpacePassageGame g = Passage({"end.|vbCrLf|", "Next", "one."});
    int caret = 0;
    EXPECT_TRUE(g.click(3, caret));
    // The gap ".|| " comes back with its space before the break. That is four characters, so the
    // caret goes from 3 to 7.
    EXPECT_EQ(g.shown(), QStringLiteral("end. \r\nNextone"));
    EXPECT_EQ(caret, 7);
    // "Next" ends after 7 letters, and the 4 characters put back make it 11; the space added here
    // then moves the last gap from 10 + 4 to 15.
    EXPECT_TRUE(g.click(11, caret));
    EXPECT_EQ(g.shown(), QStringLiteral("end. \r\nNext one"));
    EXPECT_TRUE(g.click(15, caret));
    EXPECT_EQ(g.shown(), QStringLiteral("end. \r\nNext one.")) << "the trailing space is tidied away";
    EXPECT_TRUE(g.score().finished());
}

TEST(SpacePassage, NoGapsIgnoresClicks)
{
    SpacePassageGame g = Passage({"word"});
    int caret = 0;
    EXPECT_EQ(g.score().total, 0);
    EXPECT_FALSE(g.click(2, caret));
    EXPECT_EQ(g.score().clicks, 0);
}

// A line's click answers 1 for a gap put back, 0 for a wrong place and -1 once the line is done,
// unlike the passage's true or false.
TEST(SpaceDialogue, RunsAndGapsOfALine)
{
    SpaceLine l = Line(QStringLiteral("Hi, Tom!"));
    EXPECT_EQ(l.shown(), QStringLiteral("HiTom"));
    EXPECT_EQ(l.runCount(), 2);
    EXPECT_EQ(l.gapCount(), 2);
    // A run's position counts from 1, so "Tom" is at 3 in "HiTom", while a click's place counts
    // the characters before it, so the gap in front of "Tom" is at 2.
    EXPECT_EQ(l.runs()[1].position, 3);
    EXPECT_EQ(l.click(4), 0) << "a wrong place";
    EXPECT_EQ(l.click(2), 1);
    EXPECT_EQ(l.shown(), QStringLiteral("Hi, Tom"));
    // The final gap sits at the end of the text as it now shows: 5 at first, 7 once ", " is back.
    EXPECT_EQ(l.click(7), 1) << "the mark at the line's end";
    EXPECT_EQ(l.shown(), QStringLiteral("Hi, Tom!"));
    EXPECT_TRUE(l.done());
    EXPECT_EQ(l.click(0), -1);

    // The end first, then the middle.
    SpaceLine m = Line(QStringLiteral("Hi, Tom!"));
    // Filling the end first leaves the earlier gap at 2, since only what lies behind a filled gap
    // moves.
    EXPECT_EQ(m.click(5), 1);
    EXPECT_EQ(m.shown(), QStringLiteral("HiTom!"));
    EXPECT_EQ(m.click(2), 1);
    EXPECT_EQ(m.shown(), QStringLiteral("Hi, Tom!"));
}

TEST(SpaceDialogue, LeadingMarksBlankAndPunctuationLines)
{
    SpaceLine q = Line(QStringLiteral("\u00BFQu\u00E9 tal?"));
    EXPECT_EQ(q.shown(), QStringLiteral("Qu\u00E9tal"));
    EXPECT_EQ(q.gapCount(), 3);
    EXPECT_EQ(q.click(0), 1);
    EXPECT_EQ(q.shown(), QStringLiteral("\u00BFQu\u00E9tal"));
    // The opening mark pushes the middle gap from 3 to 4; the closing one goes from 6 to 8 once
    // both earlier gaps are back.
    EXPECT_EQ(q.click(4), 1);
    EXPECT_EQ(q.shown(), QStringLiteral("\u00BFQu\u00E9 tal"));
    EXPECT_EQ(q.click(8), 1);
    EXPECT_EQ(q.shown(), QStringLiteral("\u00BFQu\u00E9 tal?"));
    EXPECT_TRUE(q.done());

    // A line without letters has no run and is one single gap at 0, so it still needs its click
    // before it is done.
    SpaceLine blank = Line(QStringLiteral("   "));
    EXPECT_EQ(blank.shown(), QString());
    EXPECT_EQ(blank.gapCount(), 1);
    EXPECT_EQ(blank.click(0), 1);
    EXPECT_EQ(blank.shown(), QStringLiteral("   "));
    EXPECT_EQ(blank.click(0), -1);

    SpaceLine mark = Line(QStringLiteral("!"));
    EXPECT_EQ(mark.click(0), 1);
    EXPECT_EQ(mark.shown(), QStringLiteral("!"));

    SpaceLine y = Line(QStringLiteral("\u0178es"));
    EXPECT_EQ(y.gapCount(), 0) << "Ÿ is a letter of the dialogue's table";
}

// The first list belongs to the speaker addressed with true, the second to the one with false. Two
// gaps in "Hi, Tom!" and one in "Yes." give the total of 3.
TEST(SpaceDialogue, OneScoreOverBothSpeakers)
{
    SpaceDialogueGame g;
    g.start({QStringLiteral("Hi, Tom!")}, {QStringLiteral("Yes.")}, SpaceLetters(0, true));
    EXPECT_EQ(g.score().total, 3);
    EXPECT_TRUE(g.click(false, 0, 0));   // a try
    EXPECT_TRUE(g.click(false, 0, 3));
    EXPECT_EQ(g.line(false, 0).shown(), QStringLiteral("Yes."));
    EXPECT_FALSE(g.click(false, 0, 3)) << "a finished line ignores clicks";
    EXPECT_TRUE(g.click(true, 0, 2));
    EXPECT_TRUE(g.click(true, 0, 7));
    EXPECT_TRUE(g.score().finished());
    // The click on the finished line is left out of the count, so three gaps in four tries make
    // 75%.
    EXPECT_EQ(g.score().clicks, 4);
    EXPECT_EQ(g.score().percentText(), QStringLiteral("75%"));
    EXPECT_FALSE(g.click(true, 5, 0)) << "no such line";
}

} // namespace spacegame
