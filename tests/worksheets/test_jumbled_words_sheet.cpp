// The Jumbled Words worksheet of Text Match exercises: the mixed lines (a case table with
// fixed seeds: two words always swapped, a line break separates words and does not
// print, 20 words print and 21 refuse), the rows and pages on a recording printer, the
// refusal on the form, the question asked while the jumbled words are off on screen, the
// Grid Match variant without it, and the example exercise into a real PDF file.
#include "WorksheetTestSupport.h"
#include "support/RecordingPrinter.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "fronts/MatchFrontPage.h"
#include "worksheets/forms/frmTextWS.h"
#include "worksheets/jumbled/JumbledWordsSheet.h"
#include <QFile>
#include <QRegularExpression>

namespace test_jumbled_words_sheet {

using namespace qv;
using namespace qv::sheets;
using namespace wstest;
using platform::PrintedPage;
using platform::PrintedText;

// Words on a mixed line are joined by three blanks. Since no word contains a blank, splitting a
// line at this gap gives back exactly the words that were put in.
const QString kGap = QStringLiteral("   ");

// A sentence of n words "w1 w2 ...".
QString Words(int n)
{
    QStringList w;
    // The words are all different, so a lost or doubled word shows up when the sorted lists are
    // compared. Words(3) gives "w1 w2 w3", and Words(0) an empty sentence.
    for (int i = 1; i <= n; ++i) w << QStringLiteral("w%1").arg(i);
    return w.join(u' ');
}

class JumbledWordsSheet : public WorksheetTest {
protected:
    // The rows of a page: each label ("7.  ") and the line printed after it.
    static std::vector<std::pair<PrintedText, PrintedText>> Rows(const PrintedPage& page)
    {
        // Digits, a period and exactly two blanks from start to end, so neither "Page 1 / 2" nor
        // the instruction line is taken for a label.
        static const QRegularExpression label(QStringLiteral("^\\d+\\.  $"));
        std::vector<std::pair<PrintedText, PrintedText>> rows;
        // The bound is written as i + 1 < size because the size is unsigned: on a page without
        // texts, size - 1 would wrap round to a huge number. Pairing a label with the next text
        // relies on each line being printed directly after its label.
        for (size_t i = 0; i + 1 < page.texts.size(); ++i)
            if (label.match(page.texts[i].text).hasMatch()) rows.emplace_back(page.texts[i], page.texts[i + 1]);
        return rows;
    }
};

// ---- The mixed lines ---------------------------------------------------------------------------

TEST_F(JumbledWordsSheet, MixedLinesOverSeeds)
{
    struct Case {
        const char* name;
        QString sentence;
        QStringList words;   // the words it is cut into
        QString always;      // the one line it can mix into ("" for any)
    };
    const Case cases[] = {
        {"a pair of two words", QStringLiteral("cat Katze"), {"cat", "Katze"}, QStringLiteral("Katze   cat")},
        {"a line break separates words", QStringLiteral("the\r\nend of it"), {"the", "end", "of", "it"}, QString()},
        {"an empty right text adds no word", QStringLiteral("dog "), {"dog"}, QStringLiteral("dog")},
        {"blanks only", QStringLiteral("   "), {}, QString()},
        {"punctuation stays inside", QStringLiteral("Hello, world!"), {"Hello,", "world!"}, QStringLiteral("world!   Hello,")},
        {"twenty words", Words(20), Words(20).split(u' '), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mix is random, so each sentence is tried under twelve seeds. The seed is set again
        // before every mix, so a failing case can be repeated alone.
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SetRandomSeed(seed);
            const std::optional<QStringList> mixed = MixJumbledSentences({c.sentence});
            ASSERT_TRUE(mixed.has_value());
            ASSERT_EQ(mixed->size(), 1);
            const QString line = mixed->front();
            // Two different words have just one order in which the first does not stay first, so
            // "cat Katze" must come out as "Katze   cat" under every seed. A single word has only
            // itself.
            if (!c.always.isEmpty()) EXPECT_EQ(line, c.always);
            EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
            EXPECT_EQ(line, line.trimmed());
            // Splitting an empty line gives a list holding one empty string, not an empty list, so
            // the sentence of blanks needs its own branch to compare equal to no words.
            QStringList got = c.words.isEmpty() ? QStringList() : line.split(kGap);
            // With a single word there is no other place for it to go, so the rule is checked from
            // two words up. The size test also keeps front() away from an empty list.
            if (c.words.size() > 1) EXPECT_NE(got.front(), c.words.front()) << "a first word never stays first";
            // Both lists are sorted so that only the set of words is compared. The order depends
            // on the seed, but every word must come out exactly as often as it went in.
            got.sort();
            QStringList want = c.words;
            want.sort();
            EXPECT_EQ(got, want) << line.toStdString();
        }
    }
}

TEST_F(JumbledWordsSheet, ASentenceOfMoreThanTwentyWordsRefusesTheSheet)
{
    // The value -1 stands for no overlong sentence. It must survive the successful call, which
    // shows that the index is written only on a refusal.
    int overlong = -1;
    EXPECT_TRUE(MixJumbledSentences({Words(3), Words(20)}, &overlong).has_value());
    EXPECT_EQ(overlong, -1);
    // Sentences 1 and 2, counted from zero, are both too long, and the index reported is that of
    // the earlier one.
    EXPECT_FALSE(MixJumbledSentences({Words(3), Words(21), Words(30)}, &overlong).has_value());
    EXPECT_EQ(overlong, 1) << "the first one";
    // Line breaks count as separators too.
    EXPECT_FALSE(MixJumbledSentences({Words(20) + QStringLiteral("\r\nw21")}).has_value());
}

// ---- On the printer ------------------------------------------------------------------------------

TEST_F(JumbledWordsSheet, RowsPagesAndLabels)
{
    struct Case {
        int n;
        std::vector<int> counts;
    };
    // Sixteen rows still fit one page. The seventeenth opens a second page and the rows are then
    // shared out, 9 and 8, instead of leaving one row alone after a full page.
    for (const Case& c : {Case{16, {16}}, Case{17, {9, 8}}}) {
        SCOPED_TRACE(c.n);
        const auto& pages = printFresh<frmTextWS>(3, c.n);
        EXPECT_TRUE(messages->shown.empty());
        ASSERT_EQ(pages.size(), c.counts.size());
        const int P = static_cast<int>(pages.size());
        // Declared outside the page loop because the labels run on: with 17 items the second page
        // starts at "10.  ".
        int number = 0;
        for (int pg = 0; pg < P; ++pg) {
            SCOPED_TRACE(pg);
            const PrintedPage& page = pages[static_cast<size_t>(pg)];
            const int n = c.counts[static_cast<size_t>(pg)];
            const ProgramState& st = state();
            // R is the row height and h the 85 % of it that is used, both rounded down. An area
            // 14400 high with 9 rows gives R = 1600 and h = 1360.
            const double R = std::floor(st.PrintAreaHeight / double(n)), h = std::floor(0.85 * R);
            ASSERT_EQ(page.lines.size(), 9u + n - 1) << "the frame's lines, then one under every row but the last";
            // The frame draws its nine lines first, at index 0 to 8, so the line under row r
            // stands at index 8 + r. Drawing the frame after the rows would break this lookup.
            for (int r = 1; r < n; ++r) EXPECT_NEAR(page.lines[static_cast<size_t>(8 + r)].y1, st.PrintAreaTop + r * R, 0.01);
            const auto rows = Rows(page);
            ASSERT_EQ(static_cast<int>(rows.size()), n);
            auto p = measure(12 * s());
            for (int r = 0; r < n; ++r) {
                const auto& [label, line] = rows[static_cast<size_t>(r)];
                EXPECT_EQ(label.text, QStringLiteral("%1.  ").arg(++number));
                EXPECT_DOUBLE_EQ(label.font.size, 12 * s());
                EXPECT_NEAR(label.x, 600 * s(), 0.01);
                // Half of the unused 15 % lies above the text, which is then centred in the upper
                // half of h. With R = 1600, h = 1360 and text 280 high, that is 120 + (680 - 280)
                // / 2 = 320 below the top of the row.
                const double y = st.PrintAreaTop + r * R + (R - h) / 2 + (h / 2 - p->TextHeight(QStringLiteral("X"))) / 2;
                EXPECT_NEAR(label.y, y, 0.01) << "in the upper half of the row";
                // The line starts where the label ends, so the label's two trailing blanks are the
                // only space between them.
                EXPECT_NEAR(line.x, 600 * s() + p->TextWidth(label.text), 0.01);
                EXPECT_NEAR(line.y, y, 0.01);
                const QStringList words = line.text.split(kGap);
                ASSERT_EQ(words.size(), 4) << line.text.toStdString();   // "left n right n"
                EXPECT_NE(words.front(), QStringLiteral("left")) << "the first word never stays first";
            }
            // Compares two truth values: the page number must be there when there are several
            // pages and must be missing when there is only one.
            EXPECT_EQ(printer->texts(static_cast<size_t>(pg)).contains(QStringLiteral("Page %1 / %2").arg(pg + 1).arg(P)), P > 1);
        }
        EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("Unscramble the items below and re-write them in the correct order.")));
        EXPECT_EQ(Host().find(QStringLiteral("frmTextWS")), nullptr);
    }
}

// One item is made far too wide and another gets a line break inside it, while the third stays
// short. Only the wide line may lose size; the labels and the other lines keep 12 * s().
TEST_F(JumbledWordsSheet, ALineTooWideShrinksAPointAtATimeWhileItsLabelStays)
{
    NumberedPairs(3);
    state().LeftItems(1) = QStringLiteral("somewhat longer words that together run far across the width of the page");
    state().RightItems(1) = QStringLiteral("and then still further beyond its edge");
    // A line break inside an item separates words and never prints.
    state().LeftItems(2) = QStringLiteral("first\r\nsecond");
    auto& f = OpenForm<frmTextWS>();
    printType(f, 3);
    ASSERT_EQ(printer->jobs.size(), 1u);
    const auto rows = Rows(printer->page(0));
    ASSERT_EQ(rows.size(), 3u);
    const double room = state().PrintAreaWidth - 1000 * s();
    for (const auto& [label, line] : rows) {
        EXPECT_DOUBLE_EQ(label.font.size, 12 * s());
        EXPECT_FALSE(line.text.contains(u'\r') || line.text.contains(u'\n'));
        // The words are mixed, so the wide line can't be known by how it starts. It is found by a
        // word that occurs in no other item.
        if (line.text.contains(QStringLiteral("somewhat"))) {
            EXPECT_LT(line.font.size, 12 * s());
            EXPECT_LE(measure(line.font.size)->TextWidth(line.text), room);
            // Together with the check before it, this pins the size down: the chosen size fits,
            // and one point more would not. A line shrunk further than needed fails here.
            EXPECT_GT(measure(line.font.size + 1)->TextWidth(line.text), room) << "a point at a time";
        } else {
            EXPECT_DOUBLE_EQ(line.font.size, 12 * s());
        }
    }
}

TEST_F(JumbledWordsSheet, TwentyWordsPrintTwentyOneSwitchTheTypeOffAndChooseMatching)
{
    NumberedPairs(4);
    state().LeftItems(2) = Words(18);   // and "right 3": 20 words
    auto& f = OpenForm<frmTextWS>();
    printType(f, 3);
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_TRUE(messages->shown.empty());

    // The first print left a job behind. Without clearing it, the later check that nothing was
    // printed would fail for the wrong reason.
    printer->jobs.clear();
    state().LeftItems(2) = Words(19);   // 21 words
    auto& g = OpenForm<frmTextWS>();
    // Refused from the pairs alone, before the print dialog asks for copies.
    ClickThrough(g, g.Option1Label(3));
    qvtest::ExpectNoPrintDialog();
    Click(g.Command1);
    pump();
    EXPECT_TRUE(printer->jobs.empty()) << "nothing printed";
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_EQ(messages->last().prompt, QStringLiteral("The maximum number of words per line is 20."));
    EXPECT_EQ(messages->last().title, QStringLiteral("Cannot print worksheet."));
    // A refused print leaves the form open, unlike a finished one, so the teacher can go on with
    // another type.
    ASSERT_EQ(Host().find(QStringLiteral("frmTextWS")), &g);
    EXPECT_TRUE(g.typeSwitchedOff(3));
    EXPECT_FALSE(g.Label1(3).Enabled());
    EXPECT_FALSE(g.Image1(3).Enabled());
    EXPECT_FALSE(g.Label4(3).Visible());
    // After the refusal the choice falls back to type 0, and the option button and its label
    // follow. The form is not left without a type.
    EXPECT_EQ(g.sheet.SheetType, 0);
    EXPECT_TRUE(g.Option1(0).Value());
    EXPECT_TRUE(g.Label4(0).Visible());
    ClickThrough(g, g.Option1Label(3));
    EXPECT_EQ(g.sheet.SheetType, 0) << "off for the rest of the form's life";
}

// The jumbled words off on screen: the type is greyed; chosen all the same, the print
// asks first. A value that is neither 0 nor 1 offers the type and asks.
TEST_F(JumbledWordsSheet, OffOnScreenTheTypeIsGreyedAndPrintingItAsksFirst)
{
    state().TextGamesEnabled = 0;
    auto& f = OpenForm<frmTextWS>();
    EXPECT_TRUE(f.typeOffered(3));
    EXPECT_TRUE(f.typeSwitchedOff(3));
    EXPECT_TRUE(f.Image1(3).hasPicture()) << "its sample, greyed";
    ClickThrough(f, f.Label1(3));
    EXPECT_EQ(f.sheet.SheetType, -1);
    // The click on the greyed type chose nothing, so the type is set directly to reach the
    // question that Print asks.
    f.sheet.SheetType = 3;
    messages->answer(QStringLiteral("No"));
    Click(f.Command1);
    pump();
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Please be aware that you are printing one or more jumbled words")));
    EXPECT_EQ(messages->shown[1].prompt, QStringLiteral("Printing Cancelled."));
    EXPECT_TRUE(printer->jobs.empty());

    // The first form is still open after the cancelled print. The host is reset so that the next
    // form is built anew and reads the changed setting.
    Host().resetForTests();
    messages->shown.clear();
    state().TextGamesEnabled = 2;
    auto& g = OpenForm<frmTextWS>();
    EXPECT_FALSE(g.typeSwitchedOff(3));
    messages->answer(QStringLiteral("Yes"));
    printType(g, 3);
    ASSERT_EQ(messages->shown.size(), 1u);
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_EQ(Rows(printer->page(0)).size(), 12u);
}

TEST_F(JumbledWordsSheet, GridMatchOffersMultiMatchButNotJumbledWords)
{
    NumberedPairs(6);
    state().ExerciseKindCode = 99;
    LoadNamedWindow(QStringLiteral("frmVGFront"));
    auto& f = OpenForm<frmTextWS>();
    EXPECT_FALSE(f.typeOffered(3));
    EXPECT_FALSE(f.Image1(3).Visible());
    // Type 1 is checked as well, so that a form offering nothing at all could not pass this test.
    EXPECT_TRUE(f.typeOffered(1));
    EXPECT_TRUE(f.Image1(1).hasPicture());
}

TEST_F(JumbledWordsSheet, FromTheExampleFrontPageIntoARealPdf)
{
    const QString pdf = tempPath(QStringLiteral("Food.pdf"));
    MatchFrontPage* page = nullptr;
    WorksheetForm* form = openExampleWorksheets("Food.PVL", ExerciseKind::TextMatch, pdf, &page);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Option1Label(3).Caption(), QStringLiteral("Jumbled Words"));
    EXPECT_TRUE(form->Image1(3).hasPicture());
    printType(*form, 3);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(page->Visible());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = qvtest::PdfText(pdf);
    // Words are looked for one at a time because their order on a line is random. "12." shows that
    // the printing reached the twelfth row.
    for (const char* t : {"Unscramble the items below and re-write them in the correct order.", "1.", "12.", "bread", "pan"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}

} // namespace test_jumbled_words_sheet
