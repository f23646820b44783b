// Gap Dialogue without a window: splitting the lines, the letter lists, the gaps of each
// level, the typing rules, Check, Free word and the order of the gaps.
#include "DialogueTestSupport.h"
#include "dialogue/gapdialogue/GapDialogue.h"
#include "dialogue/gapdialogue/GapLayout.h"
#include <gtest/gtest.h>

namespace gapdialoguerules {

using namespace qv::dialogue;
using dialoguetest::Utf8List;

namespace {

QString Lower(const QString& t) { return t.toLower(); }
const QString kWestern = GapLetterList(0, Lower);

SplitDialogue Split(std::initializer_list<const char*> lines) { return SplitDialogueLines(Utf8List(lines), kWestern); }

QString Words(int n, const QString& stem = QStringLiteral("word"))
{
    QStringList w;
    for (int i = 1; i <= n; ++i) w << stem + QString(QChar(u'a' + (i % 26)));
    return w.join(u' ');
}

} // namespace

TEST(GapDialogueSplit, WordsAndTheMarksAroundThem)
{
    struct Case {
        const char* line;
        QStringList words, marks;
    };
    const Case cases[] = {
        {"Hola ¿qué tal?", Utf8List({"Hola", "qué", "tal"}), Utf8List({"", " ¿", " ", "? "})},
        {"I don't know.", Utf8List({"I", "don", "t", "know"}), Utf8List({"", " ", "'", " ", ". "})},
        {"well-known", Utf8List({"well", "known"}), Utf8List({"", "-", " "})},
        {"¿Sí?", Utf8List({"Sí"}), Utf8List({" ¿", "? "})},
        {"...", Utf8List({}), Utf8List({" ... "})},
        {"3 ÷ 4", Utf8List({"3", "÷", "4"}), Utf8List({"", " ", " ", " "})},
        {"a\r\nb", Utf8List({"a", "b"}), Utf8List({"", " ", " "})},
        {"Yes.\r\nNo", Utf8List({"Yes", "No"}), Utf8List({"", ".\r", " "})},
        {"Hi  there", Utf8List({"Hi", "there"}), Utf8List({"", " ", " "})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const SplitDialogue s = Split({c.line});
        ASSERT_EQ(s.refusedLine, -1);
        ASSERT_EQ(s.lines.size(), 1u);
        EXPECT_EQ(s.lines[0].words, c.words);
        EXPECT_EQ(s.lines[0].marks, c.marks);
    }
}

// The marks after a word's last space open the next word ("¿" of "Hola, ¿qué"): they
// are that word's lead, shown with it, or in front of its box while it is a gap.
TEST(GapDialogueSplit, TheMarksThatOpenAWordAreItsLead)
{
    struct Case {
        const char* line;
        int w;
        const char* lead;
        const char* tail;
        const char* label;   // at level 0, every word shown
    };
    const Case cases[] = {
        {"Hola, ¿qué tal?", 1, "", ", ", "Hola, "},
        {"Hola, ¿qué tal?", 2, "¿", " ", "¿qué "},
        {"Hola, ¿qué tal?", 3, "", "? ", "tal? "},
        {"¿Sí?", 1, " ¿", "? ", " ¿Sí? "},
        {"Dijo «hola» y se fue.", 2, "«", "» ", "«hola» "},
        {"well-known", 1, "", "-", "well-"},
        {"well-known", 2, "", " ", "known "},
        {"Yes.\r\nNo", 2, "", " ", "No "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " word " + std::to_string(c.w));
        GapDialogueGame g;
        g.start(Split({c.line}), 0);
        EXPECT_EQ(g.lead(0, c.w).toStdString(), c.lead);
        EXPECT_EQ(g.tail(0, c.w).toStdString(), c.tail);
        EXPECT_EQ(g.labelText(0, c.w).toStdString(), c.label);
        EXPECT_FALSE(g.leadShown(0, c.w)) << "a shown word carries its lead";
    }
    // While "qué" is a gap its "¿" stands alone; the word before keeps only its own marks.
    GapDialogueGame g;
    g.start(Split({"Hola, ¿qué tal?"}), 3);
    EXPECT_TRUE(g.leadShown(0, 2));
    EXPECT_EQ(g.labelText(0, 1).toStdString(), ", ");
    EXPECT_EQ(g.labelText(0, 2).toStdString(), " ");
    EXPECT_FALSE(g.leadShown(0, 3)) << "no marks open it";
}

TEST(GapDialogueSplit, WhetherALineEndedInPunctuationCarriesToTheNext)
{
    // After a line that ends in a mark, no space before the next line's first mark; after
    // a letter, one.
    const SplitDialogue s = Split({"¿Qué?", "¡Hola!", "Bien", "¡Adiós!"});
    ASSERT_EQ(s.lines.size(), 4u);
    EXPECT_EQ(s.lines[0].marks[0], QStringLiteral(" ¿"));
    EXPECT_EQ(s.lines[1].marks[0], QStringLiteral("¡"));
    EXPECT_EQ(s.lines[2].marks[0], QString());
    EXPECT_EQ(s.lines[3].marks[0], QStringLiteral(" ¡"));
}

TEST(GapDialogueSplit, MoreThanTwentyWordsRefuseTheLine)
{
    struct Case {
        const char* name;
        QString line;
        bool refused;
    };
    const Case cases[] = {
        {"twenty words", Words(20), false},
        {"twenty-one words", Words(21), true},
        {"twenty words and a lone dash", Words(20) + QStringLiteral(" -"), true},
        {"twenty spaced runs but twenty-one words", Words(19) + QStringLiteral(" don't"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SplitDialogue s = SplitDialogueLines({QStringLiteral("Hola."), c.line, Words(25)}, kWestern);
        EXPECT_EQ(s.refusedLine, c.refused ? 1 : 2) << "the lines after a refused one are not looked at";
        EXPECT_EQ(s.lines.size(), c.refused ? 1u : 2u);
    }
}

TEST(GapDialogueLetters, TheListsAreExact)
{
    // Western: the division sign counts, an apostrophe and a hyphen do not.
    EXPECT_TRUE(kWestern.contains(QChar(0xF7)));
    EXPECT_FALSE(kWestern.contains(u'\''));
    EXPECT_FALSE(kWestern.contains(u'-'));
    EXPECT_EQ(kWestern.count(QChar(0xE6)), 2);
    EXPECT_EQ(kWestern.count(QChar(0x153)), 2);
    // Central European: the Polish letters and the Slovak capitals with their small ones;
    // a letter outside it ends a word.
    const QString ce = GapLetterList(238, Lower);
    for (QChar c : QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźżÁáČčĎďÉéĚěĽľĹĺÍíŇňÓóÔôŔŕŠšŤťÚúÝýŽžÄäß"))
        EXPECT_TRUE(ce.contains(c)) << QString(c).toStdString();
    const SplitDialogue s = SplitDialogueLines({QStringLiteral("Łódź mañana")}, ce);
    EXPECT_EQ(s.lines[0].words, Utf8List({"Łódź", "ma", "ana"}));
}

TEST(GapDialogueGaps, WhichWordsAreGapsAtEachLevel)
{
    struct Case {
        int level;
        std::vector<int> gaps;   // of words 1 to 10, all of two letters or more
    };
    const Case cases[] = {
        {0, {}},
        {1, {1, 4, 7, 10}},
        {2, {1, 2, 4, 5, 7, 8, 10}},
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        std::vector<int> gaps;
        for (int w = 1; w <= 10; ++w)
            if (IsGap(c.level, w, 2)) gaps.push_back(w);
        EXPECT_EQ(gaps, c.gaps) << c.level;
        EXPECT_FALSE(IsGap(c.level, 1, 1)) << "a word of one letter is never a gap";
    }
    struct LevelCase {
        int level, kept, atLoad;
    };
    for (const LevelCase& c : {LevelCase{0, 0, 1}, LevelCase{0, -1, 0}, LevelCase{2, 0, 2}, LevelCase{3, -1, 3}})
        EXPECT_EQ(LevelAtLoad(c.level, c.kept), c.atLoad);
    EXPECT_EQ(ColoursOfLevel(0).form, 16700067u);
    EXPECT_EQ(ColoursOfLevel(1).panel, 16501452u);
    EXPECT_EQ(ColoursOfLevel(2).form, 9232633u);
    EXPECT_EQ(ColoursOfLevel(3).panel, 13619198u);
}

TEST(GapDialogueTyping, TheFirstLetterAgainAndTheSpaceThatMovesOn)
{
    GapDialogueGame g;
    g.start(Split({"Hello Llama friend"}), 3);
    ASSERT_EQ(g.typed(0, 1), QStringLiteral("H"));
    struct Case {
        int word;
        const char* text;
        int caret;
        const char* result;
        int newCaret;   // -1: left where it is
        bool moveOn;
    };
    const Case cases[] = {
        {1, "Hh", 2, "H", 1, false},        // the given letter typed again
        {1, "He", 2, "He", -1, false},
        {2, "Ll", 2, "Ll", -1, false},      // Llama doubles it
        {1, "Hh", 1, "Hh", -1, false},      // the caret is not after the second letter
        {1, "Hello ", 6, "Hello", -1, true},
        {1, "Hel lo", 4, "Hel lo", -1, false},   // a space inside does not move on
        {3, "f ", 2, "f", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TypingResult r = g.type(0, c.word, QString::fromUtf8(c.text), c.caret, Lower);
        EXPECT_EQ(r.text, QString::fromUtf8(c.result));
        EXPECT_EQ(r.caret.value_or(-1), c.newCaret);
        EXPECT_EQ(r.moveOn, c.moveOn);
        EXPECT_EQ(g.typed(0, c.word), r.text);
    }
}

TEST(GapDialogueCheck, RightWordsAreSolvedWrongOnesGoBackToTheirFirstLetter)
{
    GapDialogueGame g;
    g.start(Split({"uno dos tres", "cuatro"}), 3);
    ASSERT_EQ(g.gapCount(), 4);
    g.type(0, 1, QStringLiteral("  uno "), 0, Lower);   // blanks round it do not matter
    g.type(0, 2, QStringLiteral("Dos"), 0, Lower);      // letter case does
    g.type(0, 3, QStringLiteral("tres"), 0, Lower);
    CheckResult r = g.check();
    EXPECT_EQ(r.total, 4);
    EXPECT_EQ(r.right, 2);
    EXPECT_EQ(r.changedLines, (std::vector<int>{0, 1}));
    EXPECT_EQ(g.state(0, 1), GapState::Solved);
    EXPECT_EQ(g.labelText(0, 1), QStringLiteral("uno "));
    EXPECT_EQ(g.typed(0, 2), QStringLiteral("d"));
    EXPECT_EQ(g.state(0, 2), GapState::Open);
    EXPECT_EQ(g.labelText(0, 2), QStringLiteral(" "));

    // Free word skips a box that already holds its word and gives the next one.
    g.type(0, 2, QStringLiteral("dos"), 0, Lower);
    const GapPlace given = g.freeWord();
    EXPECT_EQ(given.line, 1);
    EXPECT_EQ(given.word, 1);
    EXPECT_EQ(g.state(1, 1), GapState::Given);
    EXPECT_EQ(g.labelText(1, 1), QStringLiteral("cuatro "));
    EXPECT_FALSE(g.freeWord().valid()) << "no open box without its word is left";
    // A given word stays wrong at every Check; solved words stay right.
    r = g.check();
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(g.state(1, 1), GapState::Given);
    r = g.check();
    EXPECT_EQ(r.right, 3);
}

TEST(GapDialogueCheck, TheMessages)
{
    const auto at = [](int id) { return QStringLiteral("<%1>").arg(id); };
    struct Case {
        int total, right;
        const char* prompt;
        const char* title;
    };
    const Case cases[] = {
        {3, 3, "100%  <140> <149>", "<144>"},
        {0, 0, "100%  <140> <149>", "<144>"},
        {3, 2, "<118> = 66%\r<222>", "<141>"},
        {3, 1, "<118> = 33%\r<222>", "<141>"},
        {3, 0, "0%  <150>", ""},
    };
    for (const Case& c : cases) {
        CheckResult r;
        r.total = c.total;
        r.right = c.right;
        const GapDialogueGame::Message m = GapDialogueGame::CheckMessage(r, at);
        EXPECT_EQ(m.prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(m.title, QString::fromUtf8(c.title));
    }
}

TEST(GapDialogueFocus, TheNextOpenGapNeverWrapsBack)
{
    GapDialogueGame g;
    g.start(Split({"aa b cc dd ee", "f gg", "hh"}), 1);
    // Level 1: words 1 and 4 of line 0 (aa, dd), none of line 1 (f is one letter), hh.
    EXPECT_TRUE(g.isOpen(0, 1));
    EXPECT_TRUE(g.isOpen(0, 4));
    EXPECT_FALSE(g.isOpen(1, 1));
    struct Case {
        int line, word, nextLine, nextWord;
    };
    for (const Case& c : {Case{0, 1, 0, 4}, Case{0, 4, 2, 1}, Case{2, 1, -1, 0}, Case{1, 0, 2, 1}}) {
        const GapPlace p = g.nextOpenGap(c.line, c.word);
        EXPECT_EQ(p.line, c.nextLine);
        EXPECT_EQ(p.word, c.nextWord);
    }
    // A solved gap is passed over.
    g.type(0, 4, QStringLiteral("dd"), 0, Lower);
    g.check();
    EXPECT_EQ(g.nextOpenGap(0, 1).line, 2);
}

TEST(GapDialogueLayout, LinesShrinkAPointAtATimeAndStopAtAFloor)
{
    // Every character 100 twips wide.
    const Measure width = [](const QString& t, double) { return 100.0 * t.size(); };
    const Measure height = [](const QString&, double) { return 240.0; };
    const SpeakerBand one = SpreadSpeakers(1, 720, 7290, height);
    EXPECT_DOUBLE_EQ(one.fontSize, 27);
    const SpeakerBand fourteen = SpreadSpeakers(14, 720, 7290, height);
    EXPECT_DOUBLE_EQ(fourteen.fontSize, 14);
    EXPECT_DOUBLE_EQ(fourteen.step, 6570.0 / 14);
    // A step more than twice a label narrows the band 120 twips at each end.
    const SpeakerBand four = SpreadSpeakers(4, 720, 7290, height);
    EXPECT_LE(four.step, 480);
    EXPECT_TRUE(SpreadSpeakers(0, 720, 7290, height).tops.empty());

    GapDialogueGame g;
    g.start(Split({"hola amigo", ".hi"}), 1);
    // "hola" is a gap: a box of 400 + 100 with 30 on each side, then " amigo " as a label.
    const LoadedLine loaded = LoadLine(g, 0, 20, width);
    EXPECT_DOUBLE_EQ(loaded.fontSize, 20);
    EXPECT_DOUBLE_EQ(loaded.boxWidths[1], 500);
    const LinePlaces p = PlaceLine(g, 0, 20, 1200, 11000, loaded.boxWidths, width);
    EXPECT_DOUBLE_EQ(p.boxLeft[1], 1200);
    EXPECT_DOUBLE_EQ(p.labelLeft[1], 1700);
    EXPECT_DOUBLE_EQ(p.labelLeft[2], 1800);
    // The lead of an open first gap stands in front of its box.
    const LinePlaces lead = PlaceLine(g, 1, 20, 1200, 11000, {0, 300}, width);
    EXPECT_TRUE(lead.leadShown[1]);
    EXPECT_DOUBLE_EQ(lead.boxLeft[1], 1200 + 100 * g.slot(1, 0).size());
    // So does a later gap's, after the label of the word before.
    GapDialogueGame later;
    later.start(Split({"Hola, ¿qué tal?"}), 3);
    const LinePlaces marks = PlaceLine(later, 0, 20, 1200, 11000, {0, 500, 400, 400}, width);
    EXPECT_TRUE(marks.leadShown[2]);
    EXPECT_DOUBLE_EQ(marks.leadLeft[2], marks.labelLeft[1] + 200);   // after ", "
    EXPECT_DOUBLE_EQ(marks.leadWidth[2], 100);                         // "¿"
    EXPECT_DOUBLE_EQ(marks.boxLeft[2], marks.leadLeft[2] + 100);
    EXPECT_FALSE(marks.leadShown[3]);
    EXPECT_DOUBLE_EQ(marks.boxLeft[3], marks.labelLeft[2] + 100);       // after " "
    // However narrow the limit, the size stops at the floor.
    const LinePlaces floor = PlaceLine(g, 0, 20, 1200, 1300, loaded.boxWidths, width);
    EXPECT_DOUBLE_EQ(floor.fontSize, kSmallestLineFont);
}

} // namespace gapdialoguerules
