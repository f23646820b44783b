// The writing-line sheets: Space's letters, the anagram jumble and tokens, Find It!'s
// cutting, slots, plan and page search as case tables over the models; then the sheets
// of a passage and of a dialogue through the print job onto a recording printer, the
// Anagrams refusal greying its type, and Space from the example exercises through the
// forms and the print dialog into real PDF files.
#include "support/EnglishTexts.h"
#include "support/ProgramStart.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "SheetTestSupport.h"
#include "WorksheetTestSupport.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Random.h"
#include "dialogue/front/frmDialFront2.h"
#include "mixgap/front/frmExampPupStart.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "worksheets/forms/frmDialWS.h"
#include "worksheets/forms/frmMagWS.h"
#include "worksheets/frame/SheetLetters.h"
#include "worksheets/frame/WorksheetJob.h"
#include "worksheets/writing/WritingSheetText.h"
#include "worksheets/writing/WritingSheets.h"
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace test_writing_sheets {

using namespace qv;
using namespace qv::sheets;
using platform::PrintedLine;
using platform::PrintedText;

namespace {

// Every character 100 twips wide.
double Chars(const QString& text) { return 100.0 * static_cast<double>(text.size()); }

// Decodes each literal as UTF-8, so accented words can stand in the tests as they read; the order
// given is the order of the list.
QStringList Utf8List(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

void SetPassage(const QStringList& words) { qvtest::SetPassageWords(words); }
void SetDialogue(const QStringList& a, const QStringList& b) { qvtest::SetDialogueLines(a, b); }

// A keepOrder of 1 prints the prompts as stored and 0 draws an order at each print, as the Find It
// order test below shows.
void SetFind(bool dialogue, const QStringList& prompts, int keepOrder) { qvtest::SetFindPrompts(dialogue, prompts, keepOrder); }

// The letters of a text as the Space sheet keeps them.
QString LettersOf(const QString& text)
{
    // Filters with the same table and letter rule the SpaceLetters cases use, so a test can
    // compare a whole printed sheet with its source once the spaces are taken out. Line-break
    // marks must be removed by the caller first: the letters of vbCrLf would otherwise count as
    // text.
    QString out;
    const QString table = SheetLetterTable(0);
    for (QChar c : SheetText(text))
        if (IsSheetLetter(table, c)) out += c;
    return out;
}

} // namespace

// ---- The models ----------------------------------------------------------------------------

TEST(WritingSheetText, SpaceKeepsLettersAndDigitsEachWithASpace)
{
    const QString table = SheetLetterTable(0);
    struct Case {
        const char* text;
        const char* letters;
    } cases[] = {
        {"Hello,", "H e l l o "},
        {"world!|vbCrLf|", "w o r l d "},
        {"R2-D2", "R 2 D 2 "},
        {"¿Qué?", "Q u é "},
        {"e\xcc\x81t\xc3\xa9", "é t é "},   // a letter and its combining mark are one letter
        {"... -- !", ""},
        {"Paweł, łyk", "P a w e ł ł y k "},                      // letters the table lacks are letters too
        {"q\xcc\x83" "e", "q\xcc\x83 e "},                     // a mark with no composed letter stays on its letter
    };
    // Each word goes through SheetWord first, which drops the break marks and joins a letter to
    // its combining mark; SpaceLetters then sees "world!" without its |vbCrLf|. Its pieces carry
    // their own trailing space, so they are joined with nothing between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = SheetWord(QString::fromUtf8(c.text), BreakMarks::Removed);
        EXPECT_EQ(SpaceLetters(text, table).join(QString()), QString::fromUtf8(c.letters));
    }
}

TEST(WritingSheetText, AJumbledWordHasItsOwnCharactersEachWithASpace)
{
    // A fixed seed makes the draws the same on every run, so a failure can be repeated.
    SetRandomSeed(70);
    for (const char* w : {"end.", "a", "¡Gracias!", "desayuno", "naranja."}) {
        SCOPED_TRACE(w);
        const QString word = QString::fromUtf8(w);
        const QString j = JumbleWord(word);
        // Must stop the test here: the loop below steps by two and reads j[i + 1], which would run
        // past the end of a string of odd length. "end." has 4 characters and gives 8.
        ASSERT_EQ(j.size(), 2 * word.size());
        QString chars;
        for (qsizetype i = 0; i < j.size(); i += 2) {
            EXPECT_EQ(j[i + 1], u' ');
            chars += j[i];
        }
        // Multisets compare how often each character comes, which plain sets would not: "naranja."
        // has to keep its three a's and two n's.
        std::multiset<QChar> got(chars.begin(), chars.end()), want(word.begin(), word.end());
        EXPECT_EQ(got, want);
    }
    EXPECT_EQ(JumbleWord(QString()), QString());
    // Every order comes, the word's own among them.
    std::set<QString> orders;
    // Three different letters have 3 x 2 x 1 = 6 orders. If they are equally likely, the chance
    // that 300 draws miss a given one is (5/6) to the power 300, which is practically nil.
    for (int i = 0; i < 300; ++i) orders.insert(JumbleWord(QStringLiteral("abc")));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_TRUE(orders.count(QStringLiteral("a b c ")));
}

TEST(WritingSheetText, AnagramTokensSplitAtSpacesOnly)
{
    // Twenty tokens is the most a line may have, so the two lists stand on either side of the
    // limit.
    QStringList twenty, twentyOne;
    for (int i = 1; i <= 20; ++i) twenty << QStringLiteral("w%1").arg(i);
    twentyOne = twenty;
    twentyOne << QStringLiteral("w21");
    EXPECT_EQ(AnagramTokens(QStringLiteral("  Buenos   días. ")), QStringList({"Buenos", QString::fromUtf8("días.")}));
    EXPECT_EQ(AnagramTokens(QStringLiteral("one\r\ntwo three")), QStringList({"one\r\ntwo", "three"})) << "a carriage return stays inside";
    // A blank line is an empty list that holds a value, not a refusal; the caller can tell it from
    // a line with too many tokens.
    EXPECT_EQ(AnagramTokens(QStringLiteral("   ")), QStringList());
    EXPECT_EQ(AnagramTokens(twenty.join(u' ')), twenty);
    // One token over the limit gives no list at all instead of the first twenty, and this is what
    // leads to the Anagrams refusal tested with the dialogue form below.
    EXPECT_FALSE(AnagramTokens(twentyOne.join(u' ')).has_value());
}

TEST(WritingSheetText, AQuestionIsCutCharacterByCharacter)
{
    // A line measures less than 1000: nine characters at most.
    struct Case {
        // At 100 twips a character nine characters measure 900 and fit, while ten measure 1000 and
        // do not, since a line has to stay under the limit. In "aaaa bbbb cccc" the second space
        // is the tenth character: it ends the line and stays on it, so that line is ten characters
        // long.
        const char* name;
        const char* question;
        QStringList lines;
        // Two slots for every counted line, where the count is the line ends plus one: "short"
        // ends no line and takes 2, "abcdefghijkl" ends one and takes 4. The last case ends a line
        // at its final space and has nothing left to print, so it takes 4 slots for its single
        // line.
        int slotCount;
    } cases[] = {
        {"one line", "short", {"short"}, 2},
        {"a space that does not fit ends the line", "aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}, 4},
        {"the line ends after its last space and carries the rest", "aaa bbbbbbb", {"aaa ", "bbbbbbb"}, 4},
        {"no space: before the character that did not fit", "abcdefghijkl", {"abcdefghi", "jkl"}, 4},
        {"three lines", "aaaaaaaa bbbbbbbb cccccccc", {"aaaaaaaa ", "bbbbbbbb ", "cccccccc"}, 6},
        {"empty: no line, its two slots", "", {}, 2},
        {"ending on a space prints a line fewer than counted", "aaaa bbbb ", {"aaaa bbbb "}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuestionLines q = CutQuestion(QString::fromLatin1(c.question), 1000, Chars);
        EXPECT_EQ(q.lines, c.lines);
        EXPECT_EQ(q.slotCount(), c.slotCount);
    }
}

// The cut as the rule reads, one measure a character: the cut made by halving must come
// out the same with the printer's own widths (kerning, accents, wide and narrow letters).
QuestionLines CutOneByOne(const QString& question, double limit, const TextWidthOf& width)
{
    // Serves as the reference for CutQuestion. It measures the growing line again for each
    // character, because with kerning the width of a line is not the sum of its letters' widths.
    QuestionLines out;
    QString line;
    for (QChar c : question) {
        // Strictly less: a line exactly as wide as the limit does not fit.
        if (width(line + c) < limit) {
            line += c;
            continue;
        }
        // Counted at the overflow and not from the printed lines, since the two differ when the
        // question runs out just as a line ends.
        ++out.ends;
        if (c == u' ') {
            // The space that did not fit is kept at the end of the line it closes, so joining the
            // lines gives the question back unchanged.
            out.lines << line + c;
            line.clear();
        } else if (const qsizetype k = line.lastIndexOf(u' '); k >= 0) {
            // Cuts after the last space and carries the rest over with the new character. For "aaa
            // bbbbbbb" at nine characters the line "aaa bbbbb" is full, so "aaa " is printed and
            // "bbbbb" plus the next b goes on.
            out.lines << line.left(k + 1);
            line = line.mid(k + 1) + c;
        } else {
            out.lines << line;
            // The character starts the next line without being measured alone, so the loop moves
            // on even where one letter is wider than the limit.
            line = QString(c);
        }
    }
    // A remainder is printed but is no line end; an empty question therefore gives no lines and no
    // ends.
    if (!line.isEmpty()) out.lines << line;
    return out;
}

TEST(WritingSheetText, AQuestionCutByHalvingIsCutAsCharacterByCharacterWithFewMeasures)
{
    // The recording printer supplies real font widths, so the cut is tried against kerning and
    // uneven letters, which the fixed width of Chars cannot show.
    qvtest::RecordingPrinter printer;
    platform::PagePrinter p(printer, printer.defaultName, QString());
    // The questions cover kerned pairs, narrow and wide letters, a long run without any space,
    // repeated spaces, accents, a single letter and an empty question.
    const QStringList questions = {
        QStringLiteral("AVAVAV To Ty Yo WA LT. Tr. AWAY VAWTY, Fly!"),
        QString::fromUtf8("¿Qué desayunas los domingos cuando no tienes prisa por la mañana?"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiii WWWWWWWWWWWWWWWWWW iiii WWWW"),
        QStringLiteral("Supercalifragilisticexpialidocious-and-then-some-more-without-any-space"),
        QStringLiteral("two  spaces   and    more     between the   words  "),
        QString::fromUtf8("Czy pszczoła łąka żółć źdźbło? Dzień dobry, poproszę kilogram jabłek."),
        QStringLiteral("a"),
        QString(),
    };
    for (const double size : {9.0, 12.0, 16.0}) {
        p.setFontSize(size);
        // 16 points are 320 twips, so a limit of 400 leaves room for very few letters a line and
        // forces cuts inside words, while 9000 lets most of a question stand on one line.
        for (const double limit : {400.0, 1500.0, 3000.0, 9000.0})
            for (const QString& q : questions) {
                SCOPED_TRACE(QStringLiteral("%1 pt, limit %2: %3").arg(size).arg(limit).arg(q).toStdString());
                // Both cuts measure with the same printer at the same size, so a difference can
                // come only from the way of cutting. Measure(p) has to be taken after setFontSize
                // has set the size for this round.
                const QuestionLines expected = CutOneByOne(q, limit, Measure(p));
                const QuestionLines cut = CutQuestion(q, limit, Measure(p));
                EXPECT_EQ(cut.lines, expected.lines);
                // The ends are compared too because the slots reserved depend on them, and the
                // lines alone do not show an end that falls on the question's last character.
                EXPECT_EQ(cut.ends, expected.ends);
            }
    }
    // A question of 300 characters on lines of some 80: a measure a character before (300),
    // a few a line now.
    QString longQuestion;
    // Whole words are added until 300 characters are reached and the text is then cut to exactly
    // 300, so the last word may be incomplete.
    for (int i = 0; longQuestion.size() < 300; ++i) longQuestion += QStringLiteral("palabra%1 ").arg(i);
    longQuestion.truncate(300);
    p.setFontSize(9);
    // Counts only the calls made by CutQuestion; the reference cut below measures through its own
    // function and leaves the count alone.
    int measures = 0;
    const QuestionLines cut = CutQuestion(longQuestion, 9000, [&](const QString& t) {
        ++measures;
        return p.TextWidth(t);
    });
    EXPECT_EQ(cut.lines, CutOneByOne(longQuestion, 9000, Measure(p)).lines);
    // Without several lines the limit on measures below would say little about the cost of each
    // line.
    EXPECT_GE(cut.lines.size(), 3);
    // Finding one place among 300 characters by halving takes about nine measures, as 2 to the
    // power 9 is 512, so twelve a line leaves a little over. Four lines may use 48 measures where
    // one a character would use 300.
    EXPECT_LE(measures, 12 * cut.lines.size()) << measures << " measures for " << cut.lines.size() << " lines";
}

TEST(WritingSheetText, TheTextInLineSlots)
{
    // Shows a slot as its label, a bar and its text, so that one list checks both: "A:|x y " is a
    // labelled slot, "|cc " a slot without a label and "|" an empty one.
    const auto texts = [](const std::vector<TextSlot>& cells) {
        QStringList out;
        for (const TextSlot& s : cells) out << s.label + u'|' + s.text;
        return out;
    };
    // A line break moves one slot, a paragraph break two; one empty slot follows.
    EXPECT_EQ(texts(PassageSlots({"aa", "bb|vbCrLf|", "cc|vbCrLf||vbCrLf|", "dd", "eeee", "ffff"}, 1000, Chars)),
              QStringList({"|aa bb ", "|cc ", "|", "|dd eeee ", "|ffff ", "|"}));
    // Three lines each: six slots and the empty one.
    std::vector<dialogue::Turn> turns;
    // "x y" with its closing space is four characters, 400 twips, and fits one slot. A new turn
    // starts a new slot even where the last one has room left.
    for (int k = 0; k < 6; ++k) turns.push_back({QStringLiteral("x y"), k % 2 == 0});
    const std::vector<TextSlot> dialogue = DialogueSlots(turns, kHalfLinesLabels, 1000, Chars);
    EXPECT_EQ(dialogue.size(), 7u);
    EXPECT_EQ(texts(dialogue).first(2), QStringList({"A:|x y ", "B:|x y "}));
    // A word too wide for a slot of its own: cut between characters, the rest going on.
    EXPECT_EQ(texts(PassageSlots({"a", "abcdefghijklmnop", "b"}, 1000, Chars)),
              QStringList({"|a ", "|abcdefghi", "|jklmnop ", "|b ", "|"}));
    // "x " closes its slot because the long word cannot join it. The 26 letters then go nine, nine
    // and eight; the last eight with their space measure 900 and still fit. Only the first slot of
    // the turn has the label.
    EXPECT_EQ(texts(DialogueSlots({{QStringLiteral("x abcdefghijklmnopqrstuvwxyz")}}, kHalfLinesLabels, 1000, Chars)),
              QStringList({"A:|x ", "|abcdefghi", "|jklmnopqr", "|stuvwxyz ", "|"}));
    // Each word measured once at the size, a slot's width summed: 500 words of 7 kinds.
    QStringList many;
    for (int i = 0; i < 500; ++i) many << QStringLiteral("w%1").arg(i % 7);
    // Counts every call for a width, so the limit below fails if the words are measured again for
    // each slot.
    int measures = 0;
    const std::vector<TextSlot> rows = PassageSlots(many, 1000, [&](const QString& t) {
        ++measures;
        return Chars(t);
    });
    // "w0" and its space measure 300 twips, so three words make 900 and a fourth would pass 1000.
    // 500 words need 167 slots, and the empty one that follows makes 168.
    EXPECT_EQ(rows.size(), 168u) << "three words a slot";
    // Seven different words are measured once each, with at most one further measure a slot: 175
    // calls for 500 words.
    EXPECT_LE(measures, 7 + static_cast<int>(rows.size()));
    // A turn that wraps continues without a label; runs of spaces separate words.
    EXPECT_EQ(texts(DialogueSlots({{QStringLiteral("aaaa   bbbb  cccc")}, {QStringLiteral("   ")}}, kHalfLinesLabels, 1100, Chars)),
              QStringList({"A:|aaaa bbbb ", "|cccc ", "B:|", "|"}));
}

// The search as it went one size after another: from the start size down to the
// smallest, then with a page more; at each size the slots a page grow while the plan
// leaves a question out.
FindItLayout SearchStepByStep(const FindItSearch& search)
{
    // Adds the text's slots to those of all the questions; share divides the sum over P pages and
    // rounds up. Text 5 with questions 2, 2 and 2 is 11 slots: 11 on one page, 6 a page on two.
    // The least is 1, so the division of the room by n is never by zero.
    const auto total = [](const FindItCount& c) { return std::accumulate(c.questions.begin(), c.questions.end(), c.text); };
    const auto share = [&](const FindItCount& c, int P) { return std::max(1, (total(c) + P - 1) / P); };
    int P = 1;
    double size = search.startSize;
    FindItCount c = search.count(size);
    int n = share(c, P);
    const int questions = static_cast<int>(c.questions.size());
    while (true) {
        const double th = search.textHeight(size);
        // A slot has to be at least 1.25 text heights. With 20 twips a point, 11 slots in a room
        // of 3000 have 272 twips each: 11 points need 275 and fail, 10 points need 250 and fit.
        if (1.25 * th > search.room / n) {
            // The size goes down by one at a time and the last size tried is the first that is not
            // above the smallest. The second condition keeps the size above zero.
            if (size > search.smallestSize && size - 1 > 0) {
                size -= 1;
            } else {
                // The most slots a page can hold at this size. At 9 points a slot needs 225 twips,
                // so a room of 8000 holds 35.
                const int most = std::max(1, static_cast<int>(std::floor(search.room / (1.25 * th))));
                // More pages cannot help once there are more pages than questions, or when one
                // question alone exceeds a page, since questions are not split. The result then
                // carries the flag and no pages.
                if (P > questions || std::any_of(c.questions.begin(), c.questions.end(), [&](int q) { return q > most; }))
                    return {size, most, {}, true};
                ++P;
                // With a page more, the search begins again at the largest size, so the fewest
                // pages win over the largest letters.
                size = search.startSize;
            }
            // Wrapping depends on the size, so the slots must be counted again and n worked out
            // afresh; a value of n raised at the former size would be too high here.
            c = search.count(size);
            n = share(c, P);
            continue;
        }
        // The share is only a lower bound: whole questions may leave gaps at the foot of a page,
        // so the plan decides whether n slots are enough.
        FindItPlan plan = PlanFindItPages(c.text, c.questions, P, n);
        if (plan.placed < questions) {
            // Goes back to the height test with one slot more a page. That test ends the growth,
            // since the slots become too low at some point and the size or the page count has to
            // change.
            ++n;
            continue;
        }
        while (plan.pages.size() > 1 && plan.pages.back().used == 0) plan.pages.pop_back();
        return {size, n, plan.pages, false};
    }
}

// Sizes searched by halving find what trying each size in turn found, with fewer counts.
TEST(WritingSheetText, TheSizeSearchedByHalvingIsTheSizeFoundStepByStep)
{
    struct Case {
        const char* name;
        int textAtOnePoint;               // the text's slots: this over the size, rounded up
        std::vector<int> questionChars;   // a question's slots: 2 a line of 60 / size characters
        double room;
        double scale;
    } cases[] = {
        {"fits at the start", 80, {20, 40}, 12000, 1},
        {"a few points smaller", 400, {20, 40, 60, 80}, 9000, 1},
        {"smaller, at a scale", 500, {30, 30, 30, 30, 30, 30}, 9000, 0.93},
        {"two pages", 1600, {40, 40, 40, 40}, 9000, 1},
        {"three pages", 3000, std::vector<int>(12, 50), 8000, 1.07},
        {"a question too tall for any page", 100, {20, 9000}, 6000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int counted = 0;
        FindItSearch search;
        search.startSize = 16 * c.scale;
        search.smallestSize = 9 * c.scale;
        search.room = c.room;
        search.count = [&](double size) {
            ++counted;
            FindItCount k{static_cast<int>(std::ceil(c.textAtOnePoint / size)), {}};
            // 20 characters at 16 points give 20 x 16 / 60 = 5.33, so 6 lines and 12 slots; at 9
            // points they give 3 lines and 6 slots.
            for (int chars : c.questionChars) k.questions.push_back(2 * static_cast<int>(std::ceil(chars * size / 60)));
            return k;
        };
        search.textHeight = [](double size) { return 20 * size; };
        const FindItLayout want = SearchStepByStep(search);
        const int steppedCounts = counted;
        // Both searches share the same counting function, so the count starts again from zero for
        // the second one.
        counted = 0;
        const FindItLayout got = SearchFindItLayout(search);
        // Size, slots a page and plan must all agree: the halving may save counts but may not
        // settle for another layout that also fits.
        EXPECT_DOUBLE_EQ(got.size, want.size);
        EXPECT_EQ(got.n, want.n);
        EXPECT_EQ(got.questionAlone, want.questionAlone);
        // The reference gives no pages when a question stands alone, so there is nothing to
        // compare in that case; the planned and searched cases below check those pages by their
        // used slots.
        if (!want.questionAlone) {
            ASSERT_EQ(got.pages.size(), want.pages.size());
            for (size_t p = 0; p < got.pages.size(); ++p) {
                EXPECT_EQ(got.pages[p].used, want.pages[p].used);
                EXPECT_EQ(got.pages[p].first, want.pages[p].first);
                EXPECT_EQ(got.pages[p].count, want.pages[p].count);
            }
        }
        // From 16 down to 9 there are eight whole sizes. The allowance of 8 matters where stepping
        // stops early, because halving may have to look at sizes that stepping never reached.
        EXPECT_LE(counted, std::max(steppedCounts, 8)) << "each size counted once";
    }
}

TEST(WritingSheetText, ThePagesPlannedAndSearched)
{
    // The plan: the text on page 1, questions never split.
    const FindItPlan plan = PlanFindItPages(5, {2, 4, 2, 2}, 2, 8);
    ASSERT_EQ(plan.pages.size(), 2u);
    EXPECT_EQ(plan.pages[0].used, 7);
    EXPECT_EQ(plan.pages[0].count, 1);
    EXPECT_EQ(plan.pages[1].used, 8);
    EXPECT_EQ(plan.pages[1].first, 1);
    EXPECT_EQ(plan.pages[1].count, 3);
    // The text leaves one slot of ten and a question needs two. No question is placed, which tells
    // the search to allow more slots.
    EXPECT_EQ(PlanFindItPages(9, {2, 2}, 1, 10).placed, 0) << "none goes ahead of the text";

    // TH is 20 twips a point.
    struct Case {
        const char* name;
        // The counts stay the same at every size here, so only the height of a slot decides and
        // the expected sizes can be worked out by hand.
        FindItCount count;
        double room;
        // In the two-page case the 40 slots need 40 x 225 = 9000 twips even at 9 points, more than
        // the room of 8000. With a second page the size starts at 16 again: 20 slots of 400 twips
        // fill the room exactly, which still fits.
        double size;
        std::vector<int> used;
        // True where no page count could help. A room of 8000 holds 35 slots at 9 points, so a
        // question of 200 gets a page to itself, and a text of 100 stays on page 1 although it is
        // longer than the page.
        bool alone;
    } cases[] = {
        {"one page at the start size", {5, {2, 2, 2}}, 10000, 16, {11}, false},
        {"smaller until the slots fit", {5, {2, 2, 2}}, 3000, 10, {11}, false},
        {"two pages from the start size, the text whole on page 1", {20, std::vector<int>(10, 2)}, 8000, 16, {20, 20}, false},
        {"a question taller than any page stands alone at the smallest size", {3, {2, 200, 2}}, 8000, 9, {5, 200, 2}, true},
        {"no questions and a long text: page 1 at the smallest size", {100, {}}, 8000, 9, {100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> tried;
        FindItSearch search;
        search.startSize = 16;
        search.smallestSize = 9;
        search.room = c.room;
        search.count = [&](double size) {
            tried.push_back(size);
            return c.count;
        };
        search.textHeight = [](double size) { return 20 * size; };
        const FindItLayout layout = SearchFindItLayout(search);
        EXPECT_DOUBLE_EQ(layout.size, c.size);
        std::vector<int> used;
        for (const FindItPage& p : layout.pages) used.push_back(p.used);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(layout.questionAlone, c.alone);
        // Sums the questions given to each page, so that one dropped or planned twice shows even
        // when the used slots happen to agree.
        int printed = 0;
        for (const FindItPage& p : layout.pages) printed += p.count;
        EXPECT_EQ(printed, static_cast<int>(c.count.questions.size())) << "every question once";
        EXPECT_LE(tried.size(), 200u) << "the search ends";
    }
}

// ---- The sheets through the print job ----------------------------------------------------

class WritingSheets : public qvtest::SheetPrintTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the test's own seed and file name, so its preparation
        // cannot undo them.
        SheetPrintTest::SetUp();
        SetRandomSeed(70);
        state().ExerciseFileName = QStringLiteral("Breakfast.PTX");
    }
    template <class F>
    F& openForm()
    {
        // A refused print leaves the form open and a finished one unloads it, so either may be the
        // case when a test prints again.
        if (auto* f = Host().find<F>()) return *f;
        return wstest::OpenForm<F>();
    }
    template <class F>
    WorksheetEnd print(int type)
    {
        F& f = openForm<F>();
        f.sheet.SheetType = type;
        // The answer has to be arranged before the run, because RunWorksheetPrint returns only
        // when the print has ended.
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        // A finished print unloads the form, so f must not be used once this call has returned.
        const WorksheetEnd end = RunWorksheetPrint(f, f.sheet, QStringLiteral("Year 8 - Breakfast"));
        pump();
        return end;
    }
    // A type the data refuses, with no dialog shown.
    template <class F>
    WorksheetEnd refused(int type)
    {
        // Makes sure a form is open for the refusal to go through; after an earlier refusal it is
        // the same form, with its state kept.
        openForm<F>();
        const WorksheetEnd end = wstest::RefusedThroughForm<F>(type, QStringLiteral("Year 8 - Breakfast"));
        pump();
        return end;
    }
    // Reads the latest job, so it may be called only after a print has succeeded: back() on an
    // empty list of jobs is undefined.
    size_t pages() const { return printer->jobs.back().pages.size(); }
    // The texts printed on a page of the last job within the area, top to bottom.
    std::vector<PrintedText> contentTexts(size_t page = 0) const
    {
        // The instruction and the page number lie outside this band, so the tests can read every
        // text returned as sheet content. A text up to 10 twips above the area still counts, and
        // one starting exactly at PrintBottom does not.
        std::vector<PrintedText> t;
        for (const auto& x : printer->page(page).texts)
            if (x.y >= state().PrintAreaTop - 10 && x.y < state().PrintBottom && !x.text.isEmpty()) t.push_back(x);
        return t;
    }
    std::vector<PrintedLine> dashed(size_t page = 0) const
    {
        // Only the writing lines matter to these tests; solid lines on the page are left out.
        std::vector<PrintedLine> out;
        for (const auto& l : printer->page(page).lines)
            if (l.dashed) out.push_back(l);
        return out;
    }
    // Positions on the sheet grow with the print scale, so expected distances are written as a
    // number times s().
    double s() const { return state().PrintScale; }

};

TEST_F(WritingSheets, SpaceOfAPassagePrintsLettersOnlyOverRuledLines)
{
    // The two break marks after "world!" make a paragraph break, and "R2-D2" and the quoted
    // "Beep." have signs that must vanish while the digits stay.
    SetPassage(Utf8List({"Hello,", "world!|vbCrLf||vbCrLf|", "R2-D2", "said:", "\"Beep.\""}));
    ASSERT_EQ(print<frmMagWS>(kPassageSpaceSheet), WorksheetEnd::Printed);
    EXPECT_EQ(Host().find<frmMagWS>(), nullptr) << "printed, the form unloads";
    ASSERT_EQ(pages(), 1u);
    const QStringList all = printer->texts(0);
    EXPECT_TRUE(all.contains(QStringLiteral("Re-write the text on the lines provided, inserting all of the spaces and punctuation.")));
    // A sheet of one page has no page number.
    EXPECT_FALSE(all.join(u' ').contains(QStringLiteral("Page ")));

    // The paragraph break leaves one empty ruled line.
    std::vector<PrintedText> lines;
    // The lines of the passage start at 700 s; the comparison allows a twip for rounding.
    for (const auto& t : contentTexts())
        if (std::abs(t.x - 700 * s()) < 1) lines.push_back(t);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("H e l l o w o r l d"));
    EXPECT_EQ(lines[1].text, QStringLiteral("R 2 D 2 s a i d B e e p"));
    const std::vector<PrintedLine> rules = dashed();
    ASSERT_EQ(rules.size(), 3u) << "a dashed line under every line, the empty one too";
    // The empty ruled line lies between the two printed ones, so they are two pitches apart.
    const double pitch = (lines[1].y - lines[0].y) / 2;
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_NEAR(rules[r].x1, state().PrintLeft + 200 * s(), 1);
        EXPECT_NEAR(rules[r].x2, state().PrintRight - 200 * s(), 1);
        // Each rule lies 0.9 of a pitch below the top of its line. With r = 1 this is the empty
        // line, which has no text of its own to measure from.
        EXPECT_NEAR(rules[r].y1, lines[0].y + (r + 0.9) * pitch, 1);
    }
    // A short passage is spread: the pitch well above its 2.5 x TH.
    EXPECT_GT(pitch, 3 * 16 * 20 * s());
}

TEST_F(WritingSheets, ALongSpacePassageRunsOverNumberedPagesInOrder)
{
    QStringList words;
    // Every tenth word ends its line, and the comma after each number has to be gone from the
    // sheet.
    for (int i = 1; i <= 400; ++i) words << QStringLiteral("passage%1,%2").arg(i).arg(i % 10 == 0 ? "|vbCrLf|" : "");
    SetPassage(words);
    ASSERT_EQ(print<frmMagWS>(kPassageSpaceSheet), WorksheetEnd::Printed);
    const size_t n = pages();
    ASSERT_GE(n, 2u);
    QString letters;
    double size = 0;
    for (size_t p = 0; p < n; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(printer->texts(p).contains(QStringLiteral("Page %1 / %2").arg(p + 1).arg(n)));
        EXPECT_TRUE(printer->texts(p).contains(QStringLiteral("Re-write the text on the lines provided, inserting all of the spaces and punctuation.")));
        for (const auto& t : contentTexts(p)) {
            // Single letters or digits with one space between them and none at the end; a comma or
            // a letter of a break mark standing next to another would fail here.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^(\\w )*\\w$")).match(t.text).hasMatch()) << t.text.toStdString();
            // Collects the letters page after page, so the comparison at the end also fails if a
            // line is lost, repeated or moved at a page break.
            letters += QString(t.text).remove(u' ');
            if (size == 0) size = t.font.size;
            EXPECT_DOUBLE_EQ(t.font.size, size) << "one size on every page";
        }
        EXPECT_FALSE(dashed(p).empty());
    }
    // The break marks are taken out of the source first because LettersOf would keep their
    // letters.
    EXPECT_EQ(letters, LettersOf(words.join(QString()).remove(QStringLiteral("|vbCrLf|"))));
}

TEST_F(WritingSheets, AnagramsOfAPassageJumbleEachWordInItsPlace)
{
    // One break ends the first line and a double one the second, which makes three printed lines
    // with an empty one between the last two.
    const QStringList words = Utf8List({"Todas", "las", "mañanas|vbCrLf|", "me", "levanto", "a", "las", "siete.|vbCrLf||vbCrLf|", "¡Me", "encanta!"});
    SetPassage(words);
    ASSERT_EQ(print<frmMagWS>(kPassageAnagramSheet), WorksheetEnd::Printed);
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("Re-write the text by putting the letters of each word into the correct order.")));
    QStringList printed;
    for (const auto& t : contentTexts()) {
        // A word's characters stand a space apart, the words five spaces apart.
        for (const QString& w : t.text.split(QString(5, u' '))) printed << w;
    }
    // The loop reads both lists by the same index, so a different number of words has to stop the
    // test.
    ASSERT_EQ(printed.size(), words.size());
    bool moved = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(i);
        // Anagrams keep the punctuation, so the word is compared with its signs and only the break
        // marks are removed.
        const QString word = SheetWord(words[i], BreakMarks::Removed);
        const QString chars = QString(printed[i]).remove(u' ');
        std::multiset<QChar> got(chars.begin(), chars.end()), want(word.begin(), word.end());
        EXPECT_EQ(got, want) << "the same characters, punctuation among them";
        // The space after the last letter belongs to the gap between the words: "las" prints as
        // three letters with two spaces, 2 x 3 - 1 = 5 characters.
        EXPECT_EQ(printed[i].size(), 2 * word.size() - 1);
        // One moved word is enough, because a jumble may come out in the word's own order and the
        // one-letter word "a" cannot change at all.
        moved = moved || chars != word;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(dashed().size(), 4u) << "three lines and the empty one of the paragraph break";
}

TEST_F(WritingSheets, SpaceAndAnagramsOfADialogue)
{
    // Long enough to wrap, and placed as the only B line so that it is spoken between the two A
    // lines.
    const QString longLine = QStringLiteral("Buenos dias, quiero un kilo de tomates y medio kilo de fresas y un poco de queso, por favor.");
    SetDialogue({QStringLiteral("Hola, buenos dias."), QStringLiteral("Adios!")}, {longLine});
    for (int type : {kDialogueSpaceSheet, kDialogueAnagramSheet}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(print<frmDialWS>(type), WorksheetEnd::Printed);
        ASSERT_EQ(pages(), 1u);
        const std::vector<PrintedText> texts = contentTexts();
        std::vector<double> labels;
        // Labels stand at 600 s and the text of the turns from 1200 s, so the position alone tells
        // them apart.
        for (const auto& t : texts)
            if (std::abs(t.x - 600 * s()) < 1) labels.push_back(t.y);
        EXPECT_EQ(labels.size(), 3u) << "a label a turn";
        EXPECT_EQ(printer->texts(0).count(QStringLiteral("A: ")), 2);
        EXPECT_EQ(printer->texts(0).count(QStringLiteral("B: ")), 1);
        // The long turn wraps onto lines of their own without a label; every printed line
        // has its dashed line from 1200 s.
        std::set<double> rows;
        // Collects the heights in a set, so several texts on the same line count as one row.
        for (const auto& t : texts)
            if (t.x >= 1200 * s() - 1) rows.insert(t.y);
        // Three turns on a line each would give three rows; more means that the long turn has
        // wrapped.
        EXPECT_GT(rows.size(), 3u);
        const std::vector<PrintedLine> rules = dashed();
        ASSERT_EQ(rules.size(), rows.size());
        for (const auto& r : rules) {
            EXPECT_NEAR(r.x1, 1200 * s(), 1);
            EXPECT_NEAR(r.x2, state().PrintRight - 100 * s(), 1);
        }
        QString letters;
        for (const auto& t : texts)
            if (t.x >= 1200 * s() - 1) letters += t.text;
        if (type == kDialogueSpaceSheet) {
            // The turns are spoken A, B, A, so the long line stands between the two short ones in
            // the expected letters.
            EXPECT_EQ(QString(letters).remove(u' '), LettersOf(QStringLiteral("Hola, buenos dias.") + longLine + QStringLiteral("Adios!")));
            EXPECT_FALSE(letters.contains(u',')) << letters.toStdString();
        } else {
            const QString printed = QString(letters).remove(u' ');
            const QString dialogue = QString(QStringLiteral("Hola, buenos dias.") + longLine + QStringLiteral("Adios!")).remove(u' ');
            // The letters change places within each word, so only the number of each character can
            // be compared, punctuation included.
            EXPECT_EQ(std::multiset<QChar>(printed.begin(), printed.end()), std::multiset<QChar>(dialogue.begin(), dialogue.end()));
        }
    }
}

TEST_F(WritingSheets, ADialogueLineOfTwentyOneTokensRefusesAnagramsAndGreysIt)
{
    QStringList twenty;
    for (int i = 1; i <= 20; ++i) twenty << QStringLiteral("w%1").arg(i);
    SetDialogue({QStringLiteral("Hola.")}, {twenty.join(u' ')});
    ASSERT_EQ(print<frmDialWS>(kDialogueAnagramSheet), WorksheetEnd::Printed) << "twenty tokens print";

    SetDialogue({QStringLiteral("Hola.")}, {twenty.join(u' ') + QStringLiteral(" w21")});
    // Clears what the successful print left behind, so the message and the empty job list below
    // belong to the refusal alone.
    printer->jobs.clear();
    messages->shown.clear();
    EXPECT_EQ(refused<frmDialWS>(kDialogueAnagramSheet), WorksheetEnd::NothingToPrint);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("The maximum number of words permitted per line is 20"));
    EXPECT_TRUE(printer->jobs.empty());
    frmDialWS* f = Host().find<frmDialWS>();
    ASSERT_NE(f, nullptr) << "the form stays open";
    EXPECT_TRUE(f->typeSwitchedOff(kDialogueAnagramSheet));
    // Only the refused type is switched off; the same lines can still be printed as a Space sheet.
    EXPECT_FALSE(f->typeSwitchedOff(kDialogueSpaceSheet));
    EXPECT_EQ(f->sheet.SheetType, 0) << "Line Jumble chosen";

    // Space has no token limit; a dialogue without lines is refused by every sheet here.
    EXPECT_EQ(print<frmDialWS>(kDialogueSpaceSheet), WorksheetEnd::Printed);
    SetDialogue({}, {});
    for (int type : {kDialogueSpaceSheet, kDialogueAnagramSheet, kDialogueFindItSheet}) {
        SCOPED_TRACE(type);
        // Each type is refused with its own single message, so the list starts empty for each of
        // them.
        messages->shown.clear();
        printer->jobs.clear();
        // Gives Find It! a question to print, so that the missing lines are the only reason left
        // for refusing it.
        SetFind(true, {QStringLiteral("Where?")}, 1);
        EXPECT_EQ(refused<frmDialWS>(type), WorksheetEnd::NothingToPrint);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt, QStringLiteral("This dialogue has no lines to print."));
        EXPECT_TRUE(printer->jobs.empty());
    }
}

TEST_F(WritingSheets, FindItKeepsTheStoredOrderOrDrawsANewOneEachPrint)
{
    SetPassage({QStringLiteral("One"), QStringLiteral("two.")});
    const QStringList prompts{"alpha", "bravo", "charlie", "delta", "echo", "foxtrot"};
    // Reads the questions at 1200 s from top to bottom. The prompts are single words, so each
    // takes one line and one entry in the list.
    const auto printedOrder = [&] {
        QStringList order;
        for (const auto& t : contentTexts())
            if (std::abs(t.x - 1200 * s()) < 1) order << t.text;
        return order;
    };
    SetFind(false, prompts, 1);
    // Printed twice, because a stored order has to hold on the second print as well.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(print<frmMagWS>(kPassageFindItSheet), WorksheetEnd::Printed);
        EXPECT_EQ(printedOrder(), prompts);
    }
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral(" - Read the text and find the answers / matching information for the questions below.")));
    SetFind(false, prompts, 0);
    state().MagFindInstructions = QStringLiteral("Find the words.");
    std::set<QStringList> orders;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(print<frmMagWS>(kPassageFindItSheet), WorksheetEnd::Printed);
        QStringList order = printedOrder();
        QStringList sorted = order;
        // Sorting both lists removes the order and leaves the check that no question is missing or
        // doubled.
        sorted.sort();
        QStringList want = prompts;
        want.sort();
        EXPECT_EQ(sorted, want) << "each question once";
        orders.insert(order);
    }
    // Six questions have 720 orders, so four equal draws would be a chance of one in 720 x 720 x
    // 720 if all orders are equally likely.
    EXPECT_GT(orders.size(), 1u) << "a new order each print";
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral(" - Find the words.")));
}

TEST_F(WritingSheets, ATwoLineQuestionTakesFourSlotsWithItsNumberOnce)
{
    SetPassage({QStringLiteral("Short"), QStringLiteral("text.")});
    const QString longQuestion = QStringLiteral("Which word of the text means the meal that you eat in the morning, before you go to school?");
    SetFind(false, {QStringLiteral("First?"), longQuestion, QStringLiteral("Last?")}, 1);
    ASSERT_EQ(print<frmMagWS>(kPassageFindItSheet), WorksheetEnd::Printed);
    ASSERT_EQ(pages(), 1u);
    const ProgramState& st = state();
    std::map<QString, double> numbers;
    std::vector<PrintedText> lines;
    for (const auto& t : contentTexts()) {
        // Numbers stand at 600 s and question lines at 1200 s. A question of two lines therefore
        // adds two entries to the lines but only one to the numbers.
        if (std::abs(t.x - 600 * s()) < 1) numbers[t.text] = t.y;
        if (std::abs(t.x - 1200 * s()) < 1) lines.push_back(t);
    }
    EXPECT_EQ(numbers.size(), 3u) << "each number once";
    ASSERT_EQ(lines.size(), 4u) << "one, two and one lines";
    // The text and the empty slot, then 2 + 4 + 2 question slots, spread over the room.
    const double f = (st.PrintAreaHeight - 400 * s()) / 10;
    // Slots count from 1: slot(3), where the first question stands, begins two slot heights below
    // the first.
    const auto slot = [&](int L) { return st.PrintAreaTop + 200 * s() + f * (L - 1); };
    EXPECT_NEAR(numbers["1."], slot(3), 1);
    EXPECT_NEAR(numbers["2."], slot(5), 1);
    EXPECT_NEAR(lines[1].y, slot(5), 1);
    EXPECT_NEAR(lines[2].y, slot(7), 1);
    EXPECT_NEAR(numbers["3."], slot(9), 1);
    // Joined, the two lines must read as the start of the question, so the space at the cut has to
    // stay with the first line.
    EXPECT_EQ((lines[1].text + lines[2].text), longQuestion.left(lines[1].text.size() + lines[2].text.size()));
    const std::vector<PrintedLine> rules = dashed();
    ASSERT_EQ(rules.size(), 4u) << "a writing line under each question line";
    for (size_t r = 0; r < 4; ++r) {
        EXPECT_NEAR(rules[r].x1, 1200 * s(), 1);
        EXPECT_NEAR(rules[r].x2, st.PrintRight - 200 * s(), 1);
        // The writing line lies 1.8 slots below the top of its question line, in the second of the
        // two slots that line takes.
        EXPECT_NEAR(rules[r].y1, lines[r].y + 1.8 * f, 1);
    }
}

TEST_F(WritingSheets, FindItTooLongForAPageMovesTheQuestionsOnWithTheTextWholeOnPage1)
{
    QStringList words;
    // A break after every twelfth word gives the text at least 25 lines, and the 30 questions
    // below add 60 slots, two for each.
    for (int i = 1; i <= 300; ++i) words << QStringLiteral("word%1%2").arg(i).arg(i % 12 == 0 ? "|vbCrLf|" : "");
    SetPassage(words);
    QStringList prompts;
    for (int i = 1; i <= 30; ++i) prompts << QStringLiteral("Question number %1?").arg(i);
    SetFind(false, prompts, 1);
    ASSERT_EQ(print<frmMagWS>(kPassageFindItSheet), WorksheetEnd::Printed);
    const size_t n = pages();
    ASSERT_GE(n, 2u);
    QStringList text, questions;
    for (size_t p = 0; p < n; ++p) {
        EXPECT_TRUE(printer->texts(p).contains(QStringLiteral("Page %1 / %2").arg(p + 1).arg(n)));
        for (const auto& t : contentTexts(p)) {
            if (std::abs(t.x - 700 * s()) < 1) {
                // Only the questions may go on to later pages; text found at 700 s on another page
                // means that it was split.
                EXPECT_EQ(p, 0u) << "the text on page 1 only";
                text += t.text.split(u' ', Qt::SkipEmptyParts);
            }
            if (std::abs(t.x - 1200 * s()) < 1) questions << t.text;
        }
    }
    QStringList want;
    for (const QString& w : words) want << SheetWord(w, BreakMarks::Removed);
    // Compares every word in order, so a text shortened to fit page 1 would fail.
    EXPECT_EQ(text, want) << "the text whole";
    EXPECT_EQ(questions, prompts) << "in order, none split";
    // Moving questions on to further pages must not bring the letters below 9 points at the print
    // scale.
    EXPECT_GE(contentTexts(0).front().font.size, 9 * s() - 0.01);

    // The same sheet in a real PDF: its pages, the last with questions on it.
    const QString path = tempPath(QStringLiteral("findit-long.pdf"));
    // From here the job goes to the PDF file. The page count n was taken from the recorded print
    // above and has to match the file.
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
    ASSERT_EQ(print<frmMagWS>(kPassageFindItSheet), WorksheetEnd::Printed);
    const QString pdf = qvtest::PdfText(path);
    // The extracted text has one form feed for each page, so counting them counts the pages.
    EXPECT_EQ(pdf.count(u'\f'), static_cast<qsizetype>(n)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Page %1 / %1").arg(n)));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Question number 30?")));
    // Text can be extracted from a page that shows nothing, so each page is also drawn as an image
    // and must have enough dark pixels.
    for (size_t p = 1; p <= n; ++p)
        EXPECT_GT(qvtest::DarkPixels(qvtest::PdfPageImage(path, static_cast<int>(p), tempPath(QStringLiteral("findit-long-%1").arg(p)))), 2000) << p;
}

TEST_F(WritingSheets, AQuestionTooTallForAnyPageStandsAloneAndThePrintEnds)
{
    SetPassage({QStringLiteral("A"), QStringLiteral("text.")});
    QString huge;
    // 900 words are more than one page can hold even at the smallest size, so adding pages cannot
    // make this question fit.
    for (int i = 0; i < 900; ++i) huge += QStringLiteral("word%1 ").arg(i);
    SetFind(false, {QStringLiteral("Small?"), huge, QStringLiteral("After?")}, 1);
    ASSERT_EQ(print<frmMagWS>(kPassageFindItSheet), WorksheetEnd::Printed);
    // The page numbers index a list of three below, so any other count has to stop the test first.
    ASSERT_EQ(pages(), 3u);
    std::vector<QStringList> numbers(3);
    for (size_t p = 0; p < 3; ++p) {
        for (const auto& t : contentTexts(p)) {
            if (std::abs(t.x - 600 * s()) < 1) numbers[p] << t.text;
            EXPECT_NEAR(t.font.size, 9 * s(), 0.01) << "at the smallest size";
        }
    }
    // The text and the first question share page 1. The last question does not join the tall one,
    // although it comes right after it.
    EXPECT_EQ(numbers[0], QStringList({"1."}));
    EXPECT_EQ(numbers[1], QStringList({"2."})) << "alone on its page";
    EXPECT_EQ(numbers[2], QStringList({"3."}));
}

TEST_F(WritingSheets, FindItOfADialogueLabelsItsTurnsAndCountsItsSlots)
{
    SetDialogue({QStringLiteral("Hola."), QStringLiteral("Bien."), QStringLiteral("Adios.")},
                {QStringLiteral("Que tal?"), QStringLiteral("Gracias."), QStringLiteral("Hasta luego.")});
    SetFind(true, {QStringLiteral("Hello"), QStringLiteral("Thanks")}, 1);
    state().DialFindInstructions = QString();
    ASSERT_EQ(print<frmDialWS>(kDialogueFindItSheet), WorksheetEnd::Printed);
    const ProgramState& st = state();
    // Six turns of one line each and the empty slot make 7; two questions of one line take 2 x 2 =
    // 4 more.
    const double f = (st.PrintAreaHeight - 400 * s()) / (7 + 4);
    const auto slot = [&](int L) { return st.PrintAreaTop + 200 * s() + f * (L - 1); };
    int a = 0, b = 0;
    for (const auto& t : contentTexts()) {
        if (t.text == QStringLiteral("A:") || t.text == QStringLiteral("B:")) {
            EXPECT_NEAR(t.x, 700 * s(), 1);
            (t.text == QStringLiteral("A:") ? a : b)++;
        }
        // The text and its empty slot fill slots 1 to 7, so the first question starts at the
        // eighth.
        if (t.text == QStringLiteral("1.")) EXPECT_NEAR(t.y, slot(8), 1) << "six lines and the empty slot before";
        // Labels stand at 700 s and the turn's own words at 1200 s.
        if (t.text.startsWith(QStringLiteral("Hasta"))) EXPECT_NEAR(t.x, 1200 * s(), 1);
    }
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral(" - Read the text and find the answers / matching information for the questions below.")));
}

// ---- From the example exercises, through the forms, into PDF files --------------------------

class WritingSheetsFromTheExamples : public wstest::PageWorksheetsTest {
protected:
    void SetUp() override
    {
        PageWorksheetsTest::SetUp();
        SetRandomSeed(70);
    }
    // The words of a Space sheet, each a letter or a digit; joined.
    QString spaceLetters() const
    {
        QString letters;
        // These are EXPECT checks because a function that returns a value cannot use the ASSERT
        // forms. The test for an empty word comes first so that w[0] is never read from one.
        for (const QString& w : sheetWords()) {
            EXPECT_EQ(w.size(), 1) << w.toStdString();
            EXPECT_TRUE(!w.isEmpty() && w[0].isLetterOrNumber()) << w.toStdString();
            letters += w;
        }
        return letters;
    }
};

TEST_F(WritingSheetsFromTheExamples, ThePassageSheetsInPdfFiles)
{
    Start(qvtest::ExampleFile("Breakfast.PTX"));
    auto* passagePage = Host().find<frmExampPupStart>();
    ASSERT_NE(passagePage, nullptr);
    QString passage;
    // The passage words are stored from index 1 up to and including MagWordCount.
    for (int i = 1; i <= state().MagWordCount; ++i) passage += state().MagWords[i];
    // The marks have letters in them, which LettersOf would otherwise count as part of the
    // passage.
    passage.remove(QStringLiteral("|vbCrLf|"));
    QString pdf = printFrom(*passagePage, passagePage->Command4, kPassageSpaceSheet, QStringLiteral("breakfast-space.pdf"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Re-write the text on the lines provided")));
    EXPECT_EQ(spaceLetters(), LettersOf(passage)) << pdf.toStdString();

    // Find It! greys while the first pair is incomplete.
    const QString answer = state().MagFindAnswers[1];
    state().MagFindAnswers[1] = QString();
    wstest::ClickThrough(*passagePage, passagePage->Command4);
    pump();
    auto* f = Host().find<frmMagWS>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->typeSwitchedOff(kPassageFindItSheet));
    EXPECT_FALSE(f->typeSwitchedOff(kPassageSpaceSheet));
    // The form was opened while the pair was incomplete and has Find It! switched off, so it is
    // closed before the answer returns and the next print opens a new one.
    Host().unload(*f);
    pump();
    state().MagFindAnswers[1] = answer;
    pdf = printFrom(*passagePage, passagePage->Command4, kPassageFindItSheet, QStringLiteral("breakfast-findit.pdf"));
    // Finding "1." and "8." shows that the numbering runs from the first question as far as the
    // eighth.
    for (const char* q : {"kitchen", "orange juice", "1.", "8."}) EXPECT_TRUE(pdf.contains(QString::fromLatin1(q))) << q << pdf.toStdString();
}

TEST_F(WritingSheetsFromTheExamples, TheDialogueSheetsInPdfFiles)
{
    QString pdf;
    Start(qvtest::ExampleFile("Market.PVD"));
    auto* dialoguePage = Host().find<frmDialFront2>();
    ASSERT_NE(dialoguePage, nullptr);
    // The loop over the turns below reads four lines of each speaker, so both counts are checked
    // before it.
    ASSERT_EQ(state().DialogueCountA, 4);
    ASSERT_EQ(state().DialogueCountB, 4);
    pdf = printFrom(*dialoguePage, dialoguePage->Command4, kDialogueSpaceSheet, QStringLiteral("market-space.pdf"));
    // The turns in speaking order: A1, B1, A2, ...
    QString turns;
    // Dialogue lines are stored from index 0, unlike the passage words, and the two speakers take
    // turns line by line.
    for (int i = 0; i < 4; ++i) turns += state().DialogueLinesA[i] + state().DialogueLinesB[i];
    EXPECT_EQ(spaceLetters(), LettersOf(turns)) << pdf.toStdString();
    // Space drops all punctuation from the turns, so a colon after an A or a B can come only from
    // a label: one for each of the four turns.
    EXPECT_EQ(pdf.count(QStringLiteral("A:")), 4);
    EXPECT_EQ(pdf.count(QStringLiteral("B:")), 4);
    for (int type : {kDialogueAnagramSheet, kDialogueFindItSheet}) {
        pdf = printFrom(*dialoguePage, dialoguePage->Command4, type, QStringLiteral("market-%1.pdf").arg(type));
        EXPECT_TRUE(pdf.contains(QStringLiteral("A:"))) << pdf.toStdString();
    }
}

} // namespace test_writing_sheets
