// The gap sheets of the Doz & Oro form: the engine's case tables (the working list, the
// placing and numbering of the gaps, the print words, the wrapping, each member's
// blocks, the page plan and the size search), then Multi Gaps, Write Gaps, Prompt Gaps,
// Long Gaps and Comprehension through the print job onto a recording printer and into
// real PDF files from the example passage with all five sections.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "SheetTestSupport.h"
#include "WorksheetTestSupport.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "mixgap/front/frmExampPupStart.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "worksheets/forms/frmMagWS.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/WorksheetJob.h"
#include "worksheets/gaps/GapSheet.h"
#include "worksheets/gaps/GapSheets.h"
#include <QDir>
#include <QFile>

namespace test_gap_sheets {

using namespace qv;
using namespace qv::sheets;

namespace {

// Stores the passage one-based, as the program state holds it: words[0] goes to MagWords[1] and
// element 0 stays unset here. A word may carry its own |vbCrLf| marks, or even spaces, and still
// counts as one entry of MagWordCount.
void SetPassage(const QStringList& words)
{
    ProgramState& s = state();
    s.MagWordCount = static_cast<int>(words.size());
    // The upper bound is at least 1, so an empty passage still gets an array with an element 1,
    // while MagWordCount says 0.
    s.MagWords.redim(0, std::max<int>(1, static_cast<int>(words.size())));
    for (int i = 0; i < words.size(); ++i) s.MagWords[i + 1] = words[i];
}

// Cuts at spaces and drops empty parts, so two spaces in a row make no empty word. A |vbCrLf| mark
// has no space before it and stays on the word it follows.
QStringList Split(const char* text) { return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts); }

// One stored gap as a test writes it down. The position counts characters from 1 in the joined
// passage text, where a line break takes two characters. For Comprehension the prompt holds the
// question and the position is not stored.
struct Gap {
    QStringList texts;     // up to four
    int position = 0;
    QString prompt;
};

// Writes one section of the program state and sets its count. It fills all 60 entries with four
// texts apiece, and those past the end of the list get empty texts and position 0. Without that, a
// shorter section set after a longer one would keep the old entries. The list must not hold more
// than 60 gaps, as the count would then run past what was stored.
void SetSection(GapSheetKind kind, const std::vector<Gap>& gaps)
{
    ProgramState& s = state();
    const int n = static_cast<int>(gaps.size());
    for (int g = 1; g <= 60; ++g)
        for (int k = 1; k <= 4; ++k) {
            // value() gives an empty string for an index past the end, so a gap may be written
            // with fewer than four texts and the rest are stored as blanks.
            const QString t = g <= n ? gaps[g - 1].texts.value(k - 1) : QString();
            const int position = g <= n ? gaps[g - 1].position : 0;
            const QString prompt = g <= n ? gaps[g - 1].prompt : QString();
            switch (kind) {
            case GapSheetKind::Multi:
                s.MultiGapOptions(k, g) = t;
                s.MultiGapPositions[g] = position;
                break;
            case GapSheetKind::Comprehension:
                s.CompOptions(k, g) = t;
                s.CompQuestions[g] = prompt;
                break;
            case GapSheetKind::Write:
                s.WriteGapAnswers(k, g) = t;
                s.WriteGapPositions[g] = position;
                break;
            case GapSheetKind::Prompt:
                s.PromptGapAnswers(k, g) = t;
                s.PromptGapPositions[g] = position;
                s.PromptGapPrompts[g] = prompt;
                break;
            case GapSheetKind::Long:
                // Long Gaps has one text per gap. Without the test for k the rounds 2 to 4 would
                // overwrite it with the blank second, third and fourth texts.
                if (k == 1) s.LongGapTexts[g] = t;
                s.LongGapPositions[g] = position;
                break;
            }
        }
    switch (kind) {
    case GapSheetKind::Multi: s.MultiGapCount = n; break;
    case GapSheetKind::Comprehension: s.CompCount = n; break;
    case GapSheetKind::Write: s.WriteGapCount = n; break;
    case GapSheetKind::Prompt: s.PromptGapCount = n; break;
    case GapSheetKind::Long: s.LongGapCount = n; break;
    }
}

// Every character 100 twips wide.
double Chars(const QString& text) { return 100.0 * static_cast<double>(text.size()); }

// Reduces a block to the main text of its lines, for the checks where the kind of line does not
// matter.
QStringList Texts(const GapBlock& block)
{
    QStringList t;
    for (const GapBlockLine& l : block) t << l.text;
    return t;
}

// A printer for the search: each character size x 10 twips wide, a line size x 20 high.
class CharFitting : public FittingPrinter {
public:
    // Keeps the size exactly as given, without rounding, so a test can read back which size the
    // search left set.
    void setFontSize(double points) override { size = points; }
    double FontSize() const override { return size; }
    void setFontBold(bool) override {}
    // At 12 points a character is 120 twips wide, and at 16 points 160. Width and height both grow
    // in step with the size, so the outcome of a search can be worked out by hand.
    double TextWidth(const QString& text) const override { return size * 10 * static_cast<double>(text.size()); }
    double TextHeight(const QString&) const override { return size * 20; }
    double size = 12;
};

// The example's sections: five Multi Gaps gaps of which one has a single option, five
// Write Gaps answers, three prompts, three long texts, two questions of which one has a
// single option.
void AddExampleSections()
{
    // The stored positions are not in rising order: pan at 120 stands before café at 93. As pan
    // has a single option it is left out before the placing, which leaves 58, 93, 110, 190. If it
    // stayed, café would lie before the previous gap and be dropped. Positions need not be exact
    // either: zumo begins at character 118 and is stored at 110.
    SetSection(GapSheetKind::Multi, {{{"cocina", "sala", "calle", ""}, 58},
                                     {{"pan", "", "", "  "}, 120},
                                     {{"café", "té", "agua", "vino"}, 93},
                                     {{"zumo", "", "leche", ""}, 110},
                                     {{"colegio", "mercado"}, 190}});
    // The last gap has a second answer, "el queso", that the passage does not hold. The gap is
    // still placed, by its first text, at character 171, near the stored 170.
    SetSection(GapSheetKind::Write, {{{"cocina"}, 58}, {{"café"}, 93}, {{"leche"}, 102}, {{"pan"}, 140}, {{"queso", "el queso"}, 170}});
    SetSection(GapSheetKind::Prompt, {{{"cocina"}, 58, "kitchen"}, {{"café"}, 93, "coffee"}, {{"zumo"}, 110, "juice"}});
    // Texts of several words with their full stop are looked up as a whole: "con mi hermana."
    // begins at 65, exactly as stored, and "en autobús." at 203, stored as 200.
    SetSection(GapSheetKind::Long, {{{"con mi hermana."}, 65}, {{"zumo de naranja."}, 110}, {{"en autobús."}, 200}});
    // The middle question has one option and drops out, so the third question is printed with
    // number 2.
    SetSection(GapSheetKind::Comprehension,
               {{{"the kitchen", "the garden", "the bus"}, 0, "Where do they have breakfast?"},
                {{"coffee", "", "", ""}, 0, "What does she drink?"},
                {{"orange juice", "milk"}, 0, "What does the writer drink?"}});
}

} // namespace

// ---- The engine --------------------------------------------------------------------------

class GapSheetEngine : public qvtest::QvTest {};

// Checks which stored entries reach the working list. The kinds differ in how many texts that are
// not blank an entry needs: two for Multi Gaps and Comprehension, one for the other three. A text
// of spaces counts as blank.
TEST_F(GapSheetEngine, EachMemberTakesItsEntries)
{
    // The first and third gaps pass. The third has a blank first option, so its list begins with
    // "d", and " e" keeps its leading space. The second and fourth have one usable option apiece
    // and are left out.
    SetSection(GapSheetKind::Multi, {{{"a", "b", "", ""}, 5},
                                     {{"c", "", "", ""}, 6},
                                     {{"  ", "d", " e", "f"}, 7},
                                     {{"g", "", "  ", ""}, 8}});
    // The first answer that is not blank may stand in a later slot: "x " is the third text of its
    // gap and becomes the first of its entry.
    SetSection(GapSheetKind::Write, {{{"", " ", "x ", ""}, 1}, {{" ", "", "", ""}, 2}});
    // The second gap has a prompt but no answer. The prompt alone does not keep it in the list.
    SetSection(GapSheetKind::Prompt, {{{"y"}, 3, "why"}, {{""}, 4, "none"}});
    SetSection(GapSheetKind::Long, {{{"  "}, 1}, {{"long text"}, 9}});
    SetSection(GapSheetKind::Comprehension, {{{"one"}, 0, "Q1"}, {{"yes", "no"}, 0, "Q2"}});

    struct Case {
        GapSheetKind kind;
        std::vector<QStringList> texts;
        std::vector<int> positions;
        QStringList prompts;
    } cases[] = {
        // At least two options, as stored (blank ones left out, the rest not trimmed).
        {GapSheetKind::Multi, {{"a", "b"}, {"d", " e", "f"}}, {5, 7}, {"", ""}},
        // One answer is enough.
        {GapSheetKind::Write, {{"x "}}, {1}, {""}},
        {GapSheetKind::Prompt, {{"y"}}, {3}, {"why"}},
        {GapSheetKind::Long, {{"long text"}}, {9}, {""}},
        {GapSheetKind::Comprehension, {{"yes", "no"}}, {0}, {"Q2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const GapList list = ChooseGapEntries(c.kind);
        // This has to stop the test on a mismatch, since the loop below indexes the expected
        // values by the size of the real list.
        ASSERT_EQ(list.size(), c.texts.size());
        for (size_t e = 0; e < list.size(); ++e) {
            EXPECT_EQ(list[e].texts, c.texts[e]);
            EXPECT_EQ(list[e].position, c.positions[e]);
            EXPECT_EQ(list[e].prompt, c.prompts.value(static_cast<qsizetype>(e)));
        }
    }
}

// The entry number counts from 1, while the list itself is indexed from 0: removing entry 2 takes
// out "b", and "c" moves to list[1] with its prompt and position.
TEST_F(GapSheetEngine, RemovingAnEntryMovesTheLaterOnesUp)
{
    GapList list{{{"a"}, "pa", 1}, {{"b", "bb"}, "pb", 2}, {{"c"}, "pc", 3}};
    int e = 2;
    RemoveGapEntry(list, e);
    // The number still says 2 and now names the entry that moved up, so a loop that removes
    // entries must look at the same number again before it goes on.
    EXPECT_EQ(e, 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].texts, QStringList{"c"});
    EXPECT_EQ(list[1].prompt, QStringLiteral("pc"));
    EXPECT_EQ(list[1].position, 3);
    e = 1;
    RemoveGapEntry(list, e);
    RemoveGapEntry(list, e);
    EXPECT_TRUE(list.empty());
    RemoveGapEntry(list, e);   // nothing left: nothing happens
    EXPECT_TRUE(list.empty());
}

// Shows how the stored words become one text: a space follows each word, the last one included,
// and the breaks come after that space, so "ein|vbCrLf|" gives "ein \r\n". Stored gap positions
// count in this text. For the gap sheets square brackets turn round, which keeps them apart from
// the marks such as [01......] that are put in later.
TEST_F(GapSheetEngine, ThePassageKeepsItsBracketsOnlyForComprehension)
{
    SetPassage({"Ein", "[Haus]|vbCrLf||vbCrLf|", "und", "ein|vbCrLf|", "Garten."});
    EXPECT_EQ(GapSheetPassage(GapSheetKind::Multi), QStringLiteral("Ein (Haus) \r\n\r\nund ein \r\nGarten. "));
    EXPECT_EQ(GapSheetPassage(GapSheetKind::Comprehension), QStringLiteral("Ein [Haus] \r\n\r\nund ein \r\nGarten. "));
}

// A gap goes to the whole-word hit nearest its stored position. In "the cat and the dog " the hits
// are at 1 and 13, so position 14 takes the second with a distance of 1 against 13. In "the x the
// " position 4 is 3 away from both 1 and 7, and the left one wins. In "a the b " the hit at 3 is
// 37 away from 40, more than the 8 characters of the passage, so nothing is placed.
TEST_F(GapSheetEngine, GapsArePlacedAtTheNearestWholeWord)
{
    struct Case {
        const char* name;
        const char* passage;
        std::vector<std::pair<const char*, int>> gaps;   // text 1 and stored position
        const char* marked;                              // "" : nothing placed
        std::vector<int> kept;                           // the texts' places in the list kept
    } cases[] = {
        {"inside a longer word no hit", "there is the end ", {{"the", 1}}, "there is [01......] end ", {0}},
        {"only inside words: dropped", "there then ", {{"the", 1}}, "", {}},
        {"before a comma", "at the, end ", {{"the", 1}}, "at [01......], end ", {0}},
        {"before a bracket", "(the) end ", {{"the", 1}}, "([01......]) end ", {0}},
        {"before a line break", "at the \r\nend ", {{"the", 1}}, "at [01......] \r\nend ", {0}},
        {"after a line break", "at\r\nthe end ", {{"the", 1}}, "at\r\n[01......] end ", {0}},
        {"the nearest of two", "the cat and the dog ", {{"the", 14}}, "the cat and [01......] dog ", {0}},
        {"a tie goes to the left", "the x the ", {{"the", 4}}, "[01......] x the ", {0}},
        {"farther from every hit than the passage is long", "a the b ", {{"the", 40}}, "", {}},
        {"a square bracket is never found", "a (b) c ", {{"[b]", 3}}, "", {}},
        {"before the previous gap: dropped, the later ones move up", "one two three four five ",
         {{"four", 15}, {"two", 5}, {"five", 20}}, "one two three [01......] [02......] ", {0, 2}},
        {"a gap with no hit between others", "one two three ", {{"one", 1}, {"six", 5}, {"three", 9}},
         "[01......] two [02......] ", {0, 2}},
    };
    // Numbers follow the gaps that are kept, not the stored list. With four at 15, two at 5 and
    // five at 20, two lies before the gap already placed and is dropped, so five becomes
    // [02......] and the kept places are 0 and 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GapList list;
        for (const auto& [text, position] : c.gaps) list.push_back({{QString::fromUtf8(text)}, QString(), position});
        const PlacedSheetGaps placed = PlaceSheetGaps(QString::fromUtf8(c.passage), list, 0);
        ASSERT_EQ(placed.entries.size(), c.kept.size());
        // When no gap is placed there is no marked text to compare, and the empty list of entries
        // is the whole result.
        if (c.kept.empty()) continue;
        EXPECT_EQ(placed.text, QString::fromUtf8(c.marked));
        for (size_t k = 0; k < c.kept.size(); ++k) {
            EXPECT_EQ(placed.entries[k].texts, list[static_cast<size_t>(c.kept[k])].texts);
            // The marks are ten characters long: each stands where its "[" is.
            EXPECT_EQ(placed.text.mid(placed.entries[k].position - 1, 3), QStringLiteral("[%1").arg(k + 1, 2, 10, QChar(u'0')));
        }
    }
}

// The entries must come back with their positions in the marked text. "ef" begins at 7 in the
// plain passage. The mark for "ab" is ten characters in place of two, which moves all that follows
// by 8, so the expected position is 15.
TEST_F(GapSheetEngine, MarksKeepTheLaterPositions)
{
    // Each mark replaces its word by ten characters, numbered in place.
    const QString passage = QStringLiteral("ab cd ef gh ");
    const PlacedSheetGaps placed = PlaceSheetGaps(passage, {{{"ab"}, QString(), 1}, {{"ef"}, QString(), 14}}, 0);
    EXPECT_EQ(placed.text, QStringLiteral("[01......] cd [02......] gh "));
    ASSERT_EQ(placed.entries.size(), 2u);
    EXPECT_EQ(placed.entries[0].position, 1);
    EXPECT_EQ(placed.entries[1].position, 15);
}

// The token list begins with an empty token and ends with two empty ones, and a run of line breaks
// becomes one empty token with its count. None of the empty tokens without breaks shows in the
// lines. A count of n ends the line and adds n - 1 empty lines, so a count of 2 gives "a", "",
// "b".
TEST_F(GapSheetEngine, PrintWordsCarryTheirBreaks)
{
    struct Case {
        const char* text;
        std::vector<FlowToken> words;
        // In the last case below, two words of nine letters with the space between them take 1900
        // of the 2000 twips, yet the second word goes to the next line. A line therefore has to
        // stay somewhat below the limit.
        QStringList lines;   // at 100 twips a character, limit 2000
    } cases[] = {
        {"a b ", {{""}, {"a"}, {"b"}, {""}, {""}}, {"a b"}},
        {"a \r\nb ", {{""}, {"a"}, {"", 1}, {"b"}, {""}, {""}}, {"a", "b"}},
        {"a \r\n\r\nb ", {{""}, {"a"}, {"", 2}, {"b"}, {""}, {""}}, {"a", "", "b"}},
        // A passage that ends with a line break: its empty line.
        {"a \r\n", {{""}, {"a"}, {"", 1}, {""}, {""}}, {"a", ""}},
        {"[01......] x ", {{""}, {"[01......]"}, {"x"}, {""}, {""}}, {"[01......] x"}},
        {"aaaaaaaaa bbbbbbbbb cc ", {{""}, {"aaaaaaaaa"}, {"bbbbbbbbb"}, {"cc"}, {""}, {""}}, {"aaaaaaaaa", "bbbbbbbbb cc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<FlowToken> words = GapPrintWords(QString::fromUtf8(c.text));
        // The sizes must agree before the loop runs, as it reads the expected tokens by the index
        // of the real ones.
        ASSERT_EQ(words.size(), c.words.size());
        for (size_t k = 0; k < words.size(); ++k) {
            EXPECT_EQ(words[k].text, c.words[k].text) << k;
            EXPECT_EQ(words[k].breaks, c.words[k].breaks) << k;
        }
        EXPECT_EQ(GapPassageLines(words, 2000, Chars), c.lines);
    }
}

// Lines break after a space, and that space stays at the end of its line and counts toward the
// width. A line must be narrower than the limit: "one two " is 800 wide, so it breaks at a limit
// of 800 and holds at 900. Where no space helps, 450 twips take four characters, as a fifth would
// make 500. At least one character goes on a line, or a limit of 50 would leave the wrapping
// without an end.
TEST_F(GapSheetEngine, TextsTooWideAreWrapped)
{
    struct Case {
        const char* text;
        double limit;
        QStringList lines;
    } cases[] = {
        {"one two three", 700, {"one ", "two ", "three"}},
        {"one two three", 800, {"one ", "two ", "three"}},   // "one two " is 800
        {"one two three", 900, {"one two ", "three"}},
        // A run without spaces breaks between characters at the limit, also after an
        // earlier break.
        {"abcdefghij", 450, {"abcd", "efgh", "ij"}},
        {"ab cdefghijkl", 450, {"ab ", "cdef", "ghij", "kl"}},
        // A character wider than the limit still moves on.
        {"abc", 50, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapSheetText(QString::fromUtf8(c.text), c.limit, Chars), c.lines);
    }
    // The label is the character that many places on from A, with no second round of letters. The
    // 27th is therefore "[", which follows Z in the character table.
    EXPECT_EQ(GapSheetLabel(1), QStringLiteral("(A) "));
    EXPECT_EQ(GapSheetLabel(26), QStringLiteral("(Z) "));
    EXPECT_EQ(GapSheetLabel(27), QStringLiteral("([) "));
}

// Follows one gap from the stored section to the printed line. "Wir " and "essen " take ten
// characters, so Brot begins at 11, the stored position. The seed is fixed, but the checks do not
// rely on the order in which the options come out.
TEST_F(GapSheetEngine, OneGapOnTheThirdWordOfASixWordPassage)
{
    SetPassage(Split("Wir essen Brot und trinken Tee."));
    SetSection(GapSheetKind::Multi, {{{"Brot", "Reis", "Kuchen", ""}, 11}});
    SetRandomSeed(3);
    const std::optional<GapSheetContent> sheet = MakeGapSheet(GapSheetKind::Multi, 0);
    ASSERT_TRUE(sheet);
    // Width: 100 twips a character; the block's limit 12000 - 1000.
    const GapSheetRoom room{12000, 14000, 1};
    // The passage may use the area width less 400 twips, here 11600, and the block text the width
    // less 1000. The passage with its mark is 37 characters, 3700 twips, and stays on one line.
    EXPECT_EQ(GapPassageLines(sheet->words, room.areaWidth - 400, Chars), QStringList{"Wir essen [01......] und trinken Tee."});
    const std::vector<GapBlock> blocks = BuildGapBlocks(*sheet, room, Chars);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].size(), 1u);
    const QString line = blocks[0][0].text;
    EXPECT_TRUE(line.startsWith(QStringLiteral("1.  (A) "))) << line.toStdString();
    for (const char* word : {"Brot", "Reis", "Kuchen"}) EXPECT_TRUE(line.contains(QString::fromLatin1(word) + QStringLiteral("     ")));
    // Five spaces follow each option, the last one too. count() also counts overlapping matches,
    // so a run of six spaces would add one more and fail the check.
    EXPECT_EQ(line.count(QStringLiteral("     ")), 3);
    EXPECT_TRUE(line.contains(QStringLiteral("(B) ")) && line.contains(QStringLiteral("(C) ")) && !line.contains(QStringLiteral("(D)")));
}

// Checks the lines each kind of sheet builds below the passage, with a width narrow enough to
// force wrapping. Lines that belong together stay in one block, since the page plan moves blocks
// as a whole.
TEST_F(GapSheetEngine, EachMembersBlocks)
{
    const GapSheetRoom room{5000, 14000, 1};   // the blocks' limit: 4000 twips, 40 characters
    const auto entries = [](int n, const QString& prompt = QStringLiteral("p")) {
        GapList list;
        for (int e = 1; e <= n; ++e) list.push_back({{QStringLiteral("w%1").arg(e)}, prompt, 0});
        return list;
    };
    // Write Gaps puts two gaps in a row, so five entries give three blocks, the last with an empty
    // right half. Four entries fill two rows and must not add an empty third.
    GapSheetContent write{GapSheetKind::Write, entries(5)};
    std::vector<GapBlock> blocks = BuildGapBlocks(write, room, Chars);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0], (GapBlock{{GapBlockLine::WriteRow, "1.", "2."}}));
    EXPECT_EQ(blocks[1], (GapBlock{{GapBlockLine::WriteRow, "3.", "4."}}));
    EXPECT_EQ(blocks[2], (GapBlock{{GapBlockLine::WriteRow, "5.", ""}}));
    write.entries = entries(4);
    EXPECT_EQ(BuildGapBlocks(write, room, Chars).size(), 2u);

    // Short prompts share rows two by two, as the write rows do, with the prompt in round brackets
    // after its number.
    GapSheetContent prompt{GapSheetKind::Prompt, entries(3, QStringLiteral("dog"))};
    blocks = BuildGapBlocks(prompt, room, Chars);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], (GapBlock{{GapBlockLine::PromptRow, "1.  (dog)  ", "2.  (dog)  "}}));
    EXPECT_EQ(blocks[1], (GapBlock{{GapBlockLine::PromptRow, "3.  (dog)  ", ""}}));
    // One prompt and its answer longer than 30 characters: one gap a block, for all.
    prompt.entries[1].prompt = QStringLiteral("a big furry animal that barks");
    // The prompt has 29 characters and its answer "w2" two more, which makes 31 and passes 30. The
    // layout is chosen for the sheet, so the short "dog" prompt also moves to a line of its own.
    blocks = BuildGapBlocks(prompt, room, Chars);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0], (GapBlock{{GapBlockLine::Answer, "1.  (dog)  "}}));
    // A prompt wider than half the width gets a line for the answer only.
    EXPECT_EQ(blocks[1], (GapBlock{{GapBlockLine::Answer, "2.  (a big furry animal that barks)  "}, {GapBlockLine::Answer, ""}}));
    // A prompt wider than the line is wrapped.
    prompt.entries[2].prompt = QStringLiteral("a small grey animal that lives in holes and eats cheese");
    blocks = BuildGapBlocks(prompt, room, Chars);
    // With its number the first line is 39 characters and fits below 40. The word "holes" would
    // pass the limit. The kind of a line matters here: the earlier part is plain text, and the
    // answer line is drawn after the last part and on the empty line below it.
    EXPECT_EQ(blocks[2], (GapBlock{{GapBlockLine::Text, "3.  (a small grey animal that lives in "},
                                   {GapBlockLine::Answer, "holes and eats cheese)  "},
                                   {GapBlockLine::Answer, ""}}));

    // The list texts already carry their letters, and one text makes one block. In the second,
    // "than " would bring the line to exactly 40 characters, 4000 twips, which does not fit, so
    // the line ends after "wider ".
    GapSheetContent list{GapSheetKind::Long, entries(2)};
    list.list = {"(A) short", "(B) a long text that is much wider than forty characters"};
    blocks = BuildGapBlocks(list, room, Chars);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(Texts(blocks[0]), QStringList{"(A) short"});
    EXPECT_EQ(Texts(blocks[1]), (QStringList{"(B) a long text that is much wider ", "than forty characters"}));

    // Question and options form one block. With its number the first question line is 40
    // characters, the full 4000 twips, while its words alone are 36 and the next word with its
    // space would bring those to 40. Further lines and the options are set in by five spaces, and
    // an option that does not fit moves on whole.
    GapSheetContent comprehension{GapSheetKind::Comprehension, {{{"x"}, "Why does the fox run so fast across the old field?", 0}, {{"y"}, "Who?", 0}}};
    comprehension.options = {{"(A) it is hungry", "(B) a dog", "(C) rain"}, {"(A) me", "(B) you"}};
    blocks = BuildGapBlocks(comprehension, room, Chars);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(Texts(blocks[0]), (QStringList{"1.  Why does the fox run so fast across ", "     the old field?",
                                             "     (A) it is hungry     (B) a dog     ", "     (C) rain     "}));
    EXPECT_EQ(Texts(blocks[1]), (QStringList{"2.  Who?", "     (A) me     (B) you     "}));

    // Multi Gaps has no question, so the number stands before the first option. The wrapped option
    // is 39 characters without the number and 43 with it, 4300 twips: the number does not count
    // toward the limit of 4000 and uses the 1000 twips kept free. After a wrapped option the next
    // one begins a new line.
    GapSheetContent multi{GapSheetKind::Multi, entries(1)};
    multi.options = {{"(A) a very very long option that never fits one line", "(B) b"}};
    blocks = BuildGapBlocks(multi, room, Chars);
    EXPECT_EQ(Texts(blocks[0]), (QStringList{"1.  (A) a very very long option that never ", "     fits one line", "     (B) b     "}));
}

// Three separate rules can force the long layout: more than 30 characters in prompt and answer
// together, the two being too wide for half the sheet, or the prompt alone being too wide. At
// 20000 twips the width rules are far off, so those cases test the count of characters. At 5000
// the texts are short, so the widths decide.
TEST_F(GapSheetEngine, LayoutSwitchOfPromptGaps)
{
    struct Case {
        double areaWidth;
        const char* prompt;
        const char* answer;
        bool longLayout;
    } cases[] = {
        {20000, "dog", "perro", false},
        {20000, "a prompt and answer of thirty", "x", false},    // 29 + 1 characters
        {20000, "a prompt and answer of thirty!", "x", true},    // 31
        // Half the width less 1000 is 1500, a fifth of the width less 500 twips 900.
        {5000, "abcd", "efgh", false},
        {5000, "abcdefgh", "ijk", true},                        // with the five spaces 1600 wide
        {5000, "abcdefghi", "", false},
        {5000, "abcdefghij", "", true},                         // the prompt 1000 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        const GapList list{{{QString::fromLatin1(c.answer)}, QString::fromLatin1(c.prompt), 0}};
        EXPECT_EQ(LongPromptLayout(list, {c.areaWidth, 14000, 1}, Chars), c.longLayout);
        // One entry that takes the long layout takes it for all.
        GapList two{{{QStringLiteral("a")}, QStringLiteral("b"), 0}, list[0]};
        // The short entry stands first, so a decision taken from the first entry alone would fail
        // here.
        EXPECT_EQ(LongPromptLayout(two, {c.areaWidth, 14000, 1}, Chars), c.longLayout);
    }
}

// The expected counts include one empty line per block. Four passage lines and two blocks of one
// line make 4 + 2 x 2 = 8. With seven lines and five to a page, the second page holds the
// remaining two, an empty line and a block of two, and the last page an empty line and a block of
// two: 5, 5, 3.
TEST_F(GapSheetEngine, ThePagePlanNeverSplitsABlock)
{
    const auto lines = [](int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i) l << QStringLiteral("p%1").arg(i);
        return l;
    };
    // The lines of a block are all alike, since the test compares just the number of lines on each
    // page.
    const auto block = [](int n) { return GapBlock(static_cast<size_t>(n), GapBlockLine{GapBlockLine::Text, "b"}); };
    struct Case {
        const char* name;
        int passage;
        std::vector<int> blocks;
        int perPage;
        std::vector<size_t> counts;
    } cases[] = {
        {"one page", 4, {1, 1}, 10, {8}},
        {"the passage over two pages, the blocks after it", 7, {2, 2}, 5, {5, 5, 3}},
        {"a block that passes R closes the page", 2, {3, 1, 1}, 4, {6, 4}},
        {"the passage fills its page: the blocks start on the next", 4, {1}, 4, {4, 2}},
        {"the last page holds more than R", 1, {5}, 3, {7}},
    };
    // The number of lines per page is a mark at which a page closes, not a hard limit. With two
    // passage lines, a block of three and four to a page, the first page gets 2 + 1 + 3 = 6 lines,
    // because the block began there and is kept whole. Code that draws the pages must allow for
    // such longer ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GapBlock> blocks;
        for (int b : c.blocks) blocks.push_back(block(b));
        const std::vector<GapBlock> pages = PlanGapPages(lines(c.passage), blocks, c.perPage);
        std::vector<size_t> counts;
        for (const GapBlock& p : pages) counts.push_back(p.size());
        EXPECT_EQ(counts, c.counts);
    }
}

// One page is preferred to a larger size: the sheet shrinks to stay on one page, and when even 10
// points do not do, it takes a second page and the size goes up again. At 16 points a line is 400
// twips, so 25 lines fill the 10000 exactly and still fit.
TEST_F(GapSheetEngine, SizeThenPagesSearch)
{
    // The area less 500: 10000 twips; a line 1.25 x size x 20 twips high.
    const GapSheetRoom room{20000, 10500, 1};
    // Two Write Gaps entries share a row, so the blocks add the same small number of lines in each
    // case and the passage decides the result.
    GapSheetContent sheet{GapSheetKind::Write, {{{"a"}, "", 1}, {{"b"}, "", 2}}};
    struct Case {
        int lineBreaks;
        double size;
        int pages;
    } cases[] = {
        {10, 16, 1},   // 12 + 1 + 2 rows with their empty lines: 16 lines of 400 twips
        {28, 12, 1},   // 33 lines fit at 12 points (300 twips), not at 13
        {45, 16, 2},   // 50 lines: at 10 points 250 twips do not fit; two pages of 25 at 16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineBreaks);
        // The sheet is shared by the cases, so the words of the case before must go first. Each
        // new token carries one break and so ends a passage line.
        sheet.words.clear();
        for (int i = 0; i < c.lineBreaks; ++i) sheet.words.push_back({QStringLiteral("w"), 1});
        CharFitting fitting;
        const GapSheetLayout layout = SearchGapSheetLayout(fitting, sheet, room);
        EXPECT_EQ(layout.size, c.size);
        EXPECT_EQ(static_cast<int>(layout.pages.size()), c.pages);
        // The search changes the size of the printer while it measures. Its last setting has to be
        // the chosen one, or text measured or drawn next would use the size of some other attempt.
        EXPECT_EQ(fitting.size, c.size) << "left at the size chosen";
    }
}

// ---- The sheets through the print job ----------------------------------------------------

class GapSheets : public qvtest::SheetPrintTest {
protected:
    void SetUp() override
    {
        SheetPrintTest::SetUp();
        // A fixed seed makes the options come out in the same orders on each run, so a test that
        // depends on a changed order does not fail by chance.
        SetRandomSeed(71);
        state().ExerciseFileName = QStringLiteral("Breakfast.PTX");
    }
    frmMagWS& openForm() { return wstest::FoundOrOpened<frmMagWS>(); }
    WorksheetEnd print(int type)
    {
        const WorksheetEnd end = wstest::PrintThroughForm<frmMagWS>(type, QStringLiteral("Year 8 - Breakfast"));
        pump();
        return end;
    }
    // A type the data refuses, with no dialog shown.
    WorksheetEnd refused(int type)
    {
        const WorksheetEnd end = wstest::RefusedThroughForm<frmMagWS>(type, QStringLiteral("Year 8 - Breakfast"));
        pump();
        return end;
    }
    // The example passage, without opening the file.
    void ExamplePassage()
    {
        // The break mark has no space before it, so it belongs to the word "hermana." and the
        // joined text goes on with a space and two break characters. That puts Ella at 83 and café
        // at 93, the position stored in the sections.
        SetPassage(Split("Todas las mañanas me levanto a las siete. Desayuno en la cocina con mi hermana.|vbCrLf| "
                         "Ella bebe café con leche y yo bebo zumo de naranja. Comemos pan con tomate y un poco de "
                         "queso. Después vamos al colegio en autobús. ¡Me encanta el desayuno!"));
        AddExampleSections();
    }
    bool formOpen() const { return Host().find<frmMagWS>() != nullptr; }
    // The texts of the area (below the instruction band, above the footer) of a page.
    QStringList areaTexts(size_t page) const
    {
        QStringList t;
        for (const auto& x : printer->page(page).texts)
            if (x.y > state().PrintAreaTop && x.y < state().PrintBottom) t << x.text;
        return t;
    }
};

// Prints the same passage as all five kinds of sheet. The expected numbers follow from the entries
// left out: Multi Gaps ends at 4 and Comprehension at 2, although five gaps and three questions
// are stored.
TEST_F(GapSheets, EachMemberPrintsThePassageAndItsBlocks)
{
    ExamplePassage();
    struct Case {
        int type;
        const char* instruction;
        QStringList marked;           // texts the passage shows
        QStringList blocks;           // lines below the passage (starts)
        QStringList absent;
        int answerLines;
    } cases[] = {
        {kMultiGapsSheet, "Multiple choice gap-fill.", {"[01......]", "[04......]"}, {"1.  (A) ", "2.  (A) ", "3.  (A) ", "4.  (A) "},
         {"[05......]", "5.  "}, 0},
        {kWriteGapsSheet, "Write the missing word or phrase for each gap.", {"[01......]", "[05......]"}, {"1.", "2.", "3.", "4.", "5."}, {"6."}, 5},
        {kPromptGapsSheet, "Read the prompt for each gap and write the missing word or phrase.", {"[03......]"},
         {"1.  (kitchen)  ", "2.  (coffee)  ", "3.  (juice)  "}, {"cocina"}, 3},
        {kLongGapsSheet, "Choose the word or phrase for each gap from the list below.", {"[01......]", "[03......]"}, {"(A) ", "(B) ", "(C) "},
         {"(D) "}, 0},
        {kComprehensionSheet, "Read the text and answer the multiple choice questions.", {"cocina", "café"},
         {"1.  Where do they have breakfast?", "2.  What does the writer drink?", "     (A) "}, {"[01......]", "3.  "}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(print(c.type), WorksheetEnd::Printed);
        EXPECT_FALSE(formOpen());
        ASSERT_EQ(printer->jobs.back().pages.size(), 1u);
        const QStringList texts = areaTexts(0);
        const QString all = texts.join(u'\n');
        // The instruction is looked for among all texts of the page, as it stands in the band
        // above the area that areaTexts returns.
        EXPECT_TRUE(printer->texts(0).contains(QString::fromLatin1(c.instruction)));
        for (const QString& m : c.marked) EXPECT_TRUE(all.contains(m)) << m.toStdString() << "\n" << all.toStdString();
        for (const QString& a : c.absent) EXPECT_FALSE(all.contains(a)) << a.toStdString() << "\n" << all.toStdString();
        // The blocks stand below the passage, in order.
        qsizetype from = texts.indexOf(QString());
        // The search begins at the first empty text, the one between passage and blocks, so a
        // match within the passage does not count. Each find moves the start forward, which checks
        // the order. A text that is not found leaves the start alone, so the later ones are still
        // tested.
        for (const QString& b : c.blocks) {
            qsizetype at = -1;
            for (qsizetype i = std::max<qsizetype>(0, from); i < texts.size(); ++i)
                if (texts[i].startsWith(b)) {
                    at = i;
                    break;
                }
            EXPECT_GE(at, 0) << b.toStdString() << "\n" << all.toStdString();
            if (at >= 0) from = at;
        }
        // The answer lines: below their numbers, and none on the other sheets.
        const auto& lines = printer->page(0).lines;
        int answers = 0;
        // Counts level lines inside the area. The margins of 300 twips at the top and 10 at the
        // bottom leave out the lines of the frame. Write Gaps has three rows but five lines, as
        // the empty right half of the last row gets none.
        for (const auto& l : lines) answers += l.y1 == l.y2 && l.y1 > state().PrintAreaTop + 300 && l.y1 < state().PrintBottom - 10;
        EXPECT_EQ(answers, c.answerLines);
        EXPECT_FALSE(printer->texts(0).join(u' ').contains(QStringLiteral("Page ")));
    }
}

// The seed is set once in SetUp and the rounds go on drawing from it, so the six sheets can
// differ. One changed order among them is enough.
TEST_F(GapSheets, MultiGapOptionsAreEachGapsOwnInANewOrder)
{
    ExamplePassage();
    std::set<QString> orders;
    for (int round = 0; round < 6; ++round) {
        ASSERT_EQ(print(kMultiGapsSheet), WorksheetEnd::Printed);
        const QString all = areaTexts(0).join(u'\n');
        QString line;
        for (const QString& t : areaTexts(0))
            if (t.startsWith(QStringLiteral("2.  "))) line = t;
        // The café gap prints as number 2, since the single-option gap is gone. Its four options
        // must all be there, whichever letters they get in this round.
        for (const char* o : {"café", "té", "agua", "vino"}) EXPECT_TRUE(line.contains(QString::fromUtf8(o) + QStringLiteral("     "))) << line.toStdString();
        orders.insert(line);
        // The single-option gap is left out: its word prints in the passage.
        EXPECT_TRUE(all.contains(QStringLiteral("pan con tomate"))) << all.toStdString();
    }
    EXPECT_GT(orders.size(), 1u) << "the options are drawn in a new order";
}

// Both numbers of a row share one height. The left number stands 200 scaled twips inside the left
// edge and the right one at half the area width. Both answer lines begin 400 further on, at 600
// from the left edge and at 400 past the middle.
TEST_F(GapSheets, AnswerLinesStandWhereTheirTextEnds)
{
    ExamplePassage();
    ASSERT_EQ(print(kWriteGapsSheet), WorksheetEnd::Printed);
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const auto& page = printer->page(0);
    std::vector<platform::PrintedText> numbers;
    for (const auto& t : page.texts)
        if (t.text == QStringLiteral("1.") || t.text == QStringLiteral("2.")) numbers.push_back(t);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_NEAR(numbers[0].x, st.PrintLeft + 200 * s, 1);
    EXPECT_NEAR(numbers[1].x, st.PrintLeft + st.PrintAreaWidth / 2.0, 1);
    EXPECT_EQ(numbers[0].y, numbers[1].y);
    bool left = false, right = false;
    for (const auto& l : page.lines) {
        // Keeps level lines within 600 scaled twips below the number, which leaves out the frame.
        // Further lines may fall in that range, so the flags collect a match from whichever line
        // has the right ends.
        if (l.y1 != l.y2 || l.y1 <= numbers[0].y || l.y1 > numbers[0].y + 600 * s) continue;
        left = left || std::abs(l.x1 - (st.PrintLeft + 600 * s)) < 1;
        right = right || (std::abs(l.x1 - (st.PrintLeft + st.PrintAreaWidth / 2.0 + 400 * s)) < 1 && std::abs(l.x2 - (st.PrintRight - 300 * s)) < 1);
    }
    EXPECT_TRUE(left && right);
}

// The stored positions are far from exact. line60 begins at 818 and is stored at 900. line65
// begins at 888 and is stored at 1000, past the 971 characters of the passage, yet it is placed,
// since the distance of 112 is less than the passage length.
TEST_F(GapSheets, ALongPassageRunsOverTwoPagesWithPageLines)
{
    QStringList words;
    for (int i = 1; i <= 70; ++i) words << QStringLiteral("line%1 word|vbCrLf|").arg(i);
    SetPassage(words);
    SetSection(GapSheetKind::Write, {{{"line3"}, 10}, {{"line60"}, 900}, {{"line65"}, 1000}});
    ASSERT_EQ(print(kWriteGapsSheet), WorksheetEnd::Printed);
    const auto& job = printer->jobs.back();
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("Page 1 / 2")));
    EXPECT_TRUE(printer->texts(1).contains(QStringLiteral("Page 2 / 2")));
    // The third number must be on the second page, which shows that the blocks follow the end of
    // the passage and are not printed on the first page.
    EXPECT_TRUE(printer->texts(1).contains(QStringLiteral("3.")));
    // Both pages framed with the instruction.
    for (size_t p = 0; p < 2; ++p)
        EXPECT_TRUE(printer->texts(p).contains(QStringLiteral("Write the missing word or phrase for each gap.")));
}

// Guards against fixed limits on pages, passage lines and lines per block. The first part has many
// short lines, the second a single very long list text.
TEST_F(GapSheets, LongButValidDataPrintsOverAsManyPagesAsItNeeds)
{
    // 1100 passage lines, and a list text that wraps over more than ten lines.
    QStringList words;
    for (int i = 1; i <= 1100; ++i) words << QStringLiteral("w%1|vbCrLf|").arg(i);
    SetPassage(words);
    QString text = QStringLiteral("w5");
    for (int i = 0; i < 120; ++i) text += QStringLiteral(" and more words");
    SetSection(GapSheetKind::Long, {{{"w2"}, 5}, {{"w1099"}, 9000}});
    ASSERT_EQ(print(kLongGapsSheet), WorksheetEnd::Printed);
    const auto& job = printer->jobs.back();
    ASSERT_GT(job.pages.size(), 10u);
    // arg() replaces both places of %1 with the same number, so this is the line of the last page,
    // such as "Page 12 / 12" for twelve pages.
    const QString last = QStringLiteral("Page %1 / %1").arg(job.pages.size());
    EXPECT_TRUE(printer->texts(job.pages.size() - 1).contains(last));
    EXPECT_TRUE(printer->allTexts().contains(QStringLiteral("[02......]")));

    // The long text is one stored word with spaces in it, 2 + 120 x 15 = 1802 characters, and is
    // also the text of the first gap. The passage must hold exactly the same string, or the gap
    // would find no place.
    SetSection(GapSheetKind::Long, {{{text}, 1}, {{"w6"}, 30}});
    SetPassage({QStringLiteral("w1"), text, QStringLiteral("w6")});
    ASSERT_EQ(print(kLongGapsSheet), WorksheetEnd::Printed);
    int listLines = 0;
    // In the passage the mark has replaced the long text, so "and more" is left in the answer list
    // alone and the count gives the number of its wrapped lines.
    for (const QString& t : printer->allTexts()) listLines += t.contains(QStringLiteral("and more"));
    EXPECT_GT(listLines, 10);
}

// The form and the print job judge a section differently. The three texts are not blank, so the
// form still offers the type. That none of them can be placed shows when the sheet is made: the
// passage has "leche y yo", no square brackets remain to match, and "desayun" is just a part of
// "desayuno".
TEST_F(GapSheets, ASectionWithNothingToPlacePrintsNothing)
{
    ExamplePassage();
    // Texts the passage does not hold as whole words, or not at all.
    SetSection(GapSheetKind::Long, {{{"leche y té"}, 10}, {{"[pan]"}, 140}, {{"desayun"}, 200}});
    frmMagWS& f = openForm();
    EXPECT_FALSE(f.typeSwitchedOff(kLongGapsSheet));
    EXPECT_EQ(refused(kLongGapsSheet), WorksheetEnd::NothingToPrint);
    // A refused sheet must leave no trace: no job begun, no message shown, and the form still open
    // for another choice.
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(formOpen());
    // A section without entries is greyed on the form.
    Host().unload(f);
    // The old form has to be unloaded by now. openForm would otherwise return the open one, made
    // while the section still had entries. The reference f must not be used from here on.
    SetSection(GapSheetKind::Prompt, {});
    frmMagWS& g = openForm();
    EXPECT_TRUE(g.typeSwitchedOff(kPromptGapsSheet));
    EXPECT_FALSE(g.typeSwitchedOff(kMultiGapsSheet));
}

// A section with its own instruction prints it in place of the standard line that the other tests
// look for.
TEST_F(GapSheets, TheSectionsOwnInstructionLine)
{
    ExamplePassage();
    state().WriteGapInstructions = QStringLiteral("Fill in each gap.");
    ASSERT_EQ(print(kWriteGapsSheet), WorksheetEnd::Printed);
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("Fill in each gap.")));
}

// ---- From the example's page, into PDF files ----------------------------------------------

TEST_F(GapSheets, FromTheExamplesPageIntoPdfFiles)
{
    qv::SetFrontPageOpener({});
    const QString from = QStringLiteral(QV_SOURCE_DIR "/examples/");
    // Works on a copy in the temporary folder, so nothing the program does with the open file can
    // change the example itself.
    ASSERT_TRUE(QFile::copy(from + QStringLiteral("Breakfast.PTX"), tempPath(QStringLiteral("Breakfast.PTX"))));
    ASSERT_EQ(OpenMixGapFile(tempPath(QStringLiteral("Breakfast.PTX"))), 0);
    // The passage comes from the opened file and the sections are put in afterwards. Their
    // positions are near enough for the nearest-word search to find each text.
    AddExampleSections();
    auto* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    struct Case {
        int type;
        const char* caption;
        QStringList shown;
    } cases[] = {
        {kMultiGapsSheet, "Multi Gaps", {"[01......]", "(A)", "(D)", "4."}},
        {kWriteGapsSheet, "Write Gaps", {"[05......]", "5."}},
        {kPromptGapsSheet, "Prompt Gaps", {"[03......]", "(juice)"}},
        {kLongGapsSheet, "Long Gaps", {"[03......]", "zumo de naranja.", "(C)"}},
        {kComprehensionSheet, "Comprehension", {"Where do they have breakfast?", "orange juice", "2."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The sheet form closes after a successful print, so it has to be opened again from the
        // front page for each type and the pointer fetched anew.
        wstest::Click(page->Command4);
        pump();
        frmMagWS* f = Host().find<frmMagWS>();
        ASSERT_NE(f, nullptr);
        for (int t = 8; t <= 12; ++t) EXPECT_TRUE(f->typeOffered(t) && !f->typeSwitchedOff(t)) << t;
        EXPECT_EQ(f->Option1Label(c.type).Caption(), QString::fromLatin1(c.caption));
        wstest::Click(f->Option1Label(c.type));
        ASSERT_EQ(f->sheet.SheetType, c.type);
        const QString path = tempPath(QStringLiteral("gaps-%1.pdf").arg(c.type));
        // The printer is replaced before the print button is clicked, with a file name made from
        // the type, so that no sheet overwrites the PDF of another.
        platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
        // The answer to the print dialog must be prepared first, since the click on the print
        // button below leads straight into the dialog.
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        wstest::Click(f->Command1);
        pump();
        EXPECT_FALSE(formOpen());
        // simplified() turns each run of spaces and line breaks into one space, so a text is also
        // found where the PDF splits it over two lines.
        const QString flat = qvtest::PdfText(path).simplified();
        for (const QString& s : c.shown) EXPECT_TRUE(flat.contains(s)) << s.toStdString() << "\n" << flat.toStdString();
        EXPECT_FALSE(flat.contains(QStringLiteral("Page 1"))) << "one page, no page line";
        const QImage image = qvtest::PdfPageImage(path, 1, tempPath(QStringLiteral("gaps-%1").arg(c.type)));
        // Text can be extracted from a PDF even if little shows on the page. Counting the dark
        // pixels of the rendered page checks that something was really drawn.
        EXPECT_GT(qvtest::DarkPixels(image), 3000);
    }

    // A two-page sheet carries its page lines.
    QStringList words;
    for (int i = 1; i <= 70; ++i) words << QStringLiteral("line%1 word|vbCrLf|").arg(i);
    // The new passage and section go in before the form is opened again, so that the form and the
    // sheet are built from them. line69 begins at 944 and is stored at 1000, beyond the end of the
    // text, and must still become the second mark.
    SetPassage(words);
    SetSection(GapSheetKind::Write, {{{"line3"}, 10}, {{"line69"}, 1000}});
    wstest::Click(page->Command4);
    pump();
    frmMagWS* f = Host().find<frmMagWS>();
    ASSERT_NE(f, nullptr);
    wstest::Click(f->Option1Label(kWriteGapsSheet));
    const QString path = tempPath(QStringLiteral("gaps-long.pdf"));
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
    wstest::Click(f->Command1);
    pump();
    const QString flat = qvtest::PdfText(path).simplified();
    EXPECT_TRUE(flat.contains(QStringLiteral("Page 1 / 2")) && flat.contains(QStringLiteral("Page 2 / 2"))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("[02......]")));
}

} // namespace test_gap_sheets
