// Pelmanism, Dominoes and Blank Grid as a teacher prints them: through the worksheet
// print job, the layout dialog and the print dialog, onto a recording printer and into
// real PDF files (read back with pdfinfo, pdftotext and pdftoppm). Cards fill row by
// row, first members then second, under a grid ruled whole on every page; dominoes
// close one ring, stand in columns filled from the top and are outlined on every row;
// the blank grid shows its headings centred between triple lines.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "SheetTestSupport.h"
#include "WorksheetTestSupport.h"
#include "core/forms/FormHost.h"
#include "core/services/loaders/Loaders.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "fronts/frmVGFront.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "worksheets/cards/CardSheets.h"
#include "worksheets/cards/frmPrintBoxes.h"
#include "worksheets/forms/frmPicWS.h"
#include "worksheets/forms/frmTextWS.h"
#include "worksheets/frame/WorksheetJob.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <set>

namespace test_card_sheets {

using namespace qv;
using namespace qv::sheets;
using platform::PrintedLine;
using platform::PrintedPage;
using platform::PrintedText;

namespace {

// A worksheet form as the print job sees it: its name and its Print button.
class SheetFormStandIn : public Form {
public:
    // One class stands in for each form the job is run from: the name passed in is what formName()
    // answers, so the same code can pass as frmTextWS or frmPicWS. The job needs no more of the
    // form here than that name, a size and Command1.
    explicit SheetFormStandIn(QString name) : m_name(std::move(name))
    {
        setScaleSize(11880, 8310);
        Command1.Move(9840, 7440, 1215, 495);
        Command1.setCaption(QStringLiteral("Print"));
    }
    QString formName() const override { return m_name; }
    VbCommandButton Command1{this};

private:
    QString m_name;
};

// QV_SOURCE_DIR has to be a string literal, since it is joined to "/examples/" at compile time.
// The examples are read from the source tree, not from a copy beside the test program.
QString Example(const char* name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(name); }

// Acts in a dialog of class D once it is on view (it may open after others close).
template <class D>
void WhenShown(const std::function<void(D&)>& act, int tries = 200)
{
    // Queue this before the call that opens the dialog, because that call returns only once the
    // dialog has closed. Each look that finds no visible D queues another with one try less:
    // starting at 200 there are 201 looks, the last with tries at 0. After that the test gets a
    // failure and act is not run.
    Host().deferred([act, tries] {
        auto* d = Host().find<D>();
        // Loaded is not enough: a dialog that exists but is not yet visible counts as absent, so
        // that act never clicks in a window that cannot take the click.
        if (!d || !d->Visible()) {
            if (tries > 0) WhenShown<D>(act, tries - 1);
            else ADD_FAILURE() << D::FormName << " never showed";
            return;
        }
        act(*d);
    });
}

// The point is counted from the widget's own top left corner, so the control must reach beyond 5
// pixels both ways. The click is a real mouse event and runs whatever the button runs, which may
// be a whole print job, before it returns.
void Click(VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }

// The middle of a printed text, across.
double MiddleX(const PrintedText& t, platform::PagePrinter& m)
{
    // TextWidth measures in the printer's current font size, so the size the text was printed in
    // has to be set first. The size stays set on m afterwards; a caller that measures something
    // else must set its own.
    m.setFontSize(t.font.size);
    return t.x + m.TextWidth(t.text) / 2;
}

// Keeps what is shown on the screen for QV_SHOW_BOARD_MS (for a screenshot).
void KeepOnScreen()
{
    // Unset or not a number gives 0, so ordinary runs do not wait.
    const int ms = qEnvironmentVariableIntValue("QV_SHOW_BOARD_MS");
    if (ms > 0) QTest::qWait(ms);
}

class CardSheets : public qvtest::SheetPrintTest {
protected:
    void SetUp() override
    {
        SheetPrintTest::SetUp();
        // A second PagePrinter on the recorder, used for text widths and heights alone. It comes
        // after the base SetUp because it needs *printer to exist. It must leave no job behind,
        // since tests count printer->jobs from zero.
        measure = std::make_unique<platform::PagePrinter>(*printer, QStringLiteral("Office Laser"), QString());
    }
    void open(int (*opener)(const QString&), const char* file)
    {
        // The openers return 0 on success. A fatal assertion leaves only open(), so after a failed
        // load the file name below is not set, and the calling test runs on with its failure
        // recorded.
        ASSERT_EQ(opener(Example(file)), 0) << file;
        // The name is printed on the sheet: the PDF tests look for "Quarvelin Play - " followed by
        // it.
        state().ExerciseFileName = QString::fromLatin1(file);
    }
    // Makes n pairs whose texts carry their own number: first0 belongs to second0, first1 to
    // second1. DominoesOf() finds the halves by these two prefixes, and the ring test gets from a
    // half to its partner by swapping the prefix, so the wording must stay in step with both.
    static void pairs(int n)
    {
        ProgramState& st = state();
        st.ItemCount = n;
        st.LeftItems.redim(0, n);
        st.RightItems.redim(0, n);
        for (int i = 0; i < n; ++i) {
            st.LeftItems(i) = QStringLiteral("first%1").arg(i);
            st.RightItems(i) = QStringLiteral("second%1").arg(i);
        }
        st.ExerciseFileName = QStringLiteral("numbers.pvl");
    }
    // Prints type `type` of the form: the layout dialog (when the type asks) answered by
    // `layout`, then the print dialog by Print.
    WorksheetEnd print(const char* formName, int type, const std::function<void(frmPrintBoxes&)>& layout = {},
                       bool printDialog = true)
    {
        const QString name = QString::fromLatin1(formName);
        // The cast holds because the factory beside it makes a SheetFormStandIn. The host keeps
        // the form: after Printed it has been closed and `form` must not be used, while after
        // Cancelled it is still open and a test that prints again unloads it first.
        form = static_cast<SheetFormStandIn*>(&Host().loadNew(name, [name] { return new SheetFormStandIn(name); }));
        form->Move(600, 300, form->Width(), form->Height());
        Host().show(*form);
        sheet.SheetType = type;
        // Only a count of 0 is filled in. A test can therefore set its own count beforehand, as
        // the blank grid does with 2, and a count left by an earlier print is kept unless `sheet`
        // is reset.
        if (sheet.SheetItemCount == 0) sheet.SheetItemCount = state().ItemCount.toInt();
        if (layout)
            WhenShown<frmPrintBoxes>([this, layout, printDialog](frmPrintBoxes& d) {
                // Called directly, so that the label is read after the timer's work without
                // waiting for the timer.
                d.Timer1_Timer();
                // Taken before layout() acts, so this is the dialog's first proposal. A layout
                // that changes the number of cards and wants the later wording has to store it
                // itself.
                announced = d.Label2.Caption();
                layout(d);
                // Queued only after the layout has been answered, as the print dialog follows it.
                // When the layout cancels, printDialog must be false: no print dialog comes, and
                // the wait for one would end as a test failure.
                if (printDialog) answerPrintDialog();
            });
        else if (printDialog) answerPrintDialog();
        const WorksheetEnd end = RunWorksheetPrint(*form, sheet, QStringLiteral("Class 4B"));
        // A form that has printed is deleted at a later turn of the event loop; without this turn
        // formOpen() could still find it.
        pump();
        return end;
    }
    void answerPrintDialog()
    {
        // Counts the dialog as it answers it, so a test can tell one print dialog from none. The
        // answer is queued, not given at once: call this before the job that opens the dialog.
        WhenShown<CustomPrintDialog>([this](CustomPrintDialog& d) {
            ++printDialogs;
            Click(d.Command1);
        });
    }
    bool formOpen(const char* name) const { return Host().find(QString::fromLatin1(name)) != nullptr; }

    // The content rectangle of the pages printed last.
    static QRectF Area()
    {
        // These values are set by a print job, so the rectangle is worth reading only after
        // print() and only for the last job. Tests that print twice ask for it again after the
        // second.
        const ProgramState& st = state();
        return QRectF(st.PrintLeft, st.PrintAreaTop, st.PrintAreaWidth, st.PrintAreaHeight);
    }
    // The texts of a page that stand in the content area, in the order printed.
    static std::vector<PrintedText> AreaTexts(const PrintedPage& page)
    {
        std::vector<PrintedText> t;
        // Headers and footers fall out because their tops lie outside the area. The instructions
        // can stand inside it and are left out by their wording, so a card with exactly that text
        // would be left out too.
        const QRectF a = Area();
        for (const PrintedText& x : page.texts)
            if (x.y > a.top() && x.y < a.bottom() && x.text != state().WorksheetInstructions) t.push_back(x);
        return t;
    }
    static bool Has(const std::vector<PrintedLine>& lines, const PrintedLine& l)
    {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }

    std::unique_ptr<platform::PagePrinter> measure;
    SheetFormStandIn* form = nullptr;
    // Kept from one print() to the next within a test: item count, drawn items and layouts all
    // live here.
    SheetState sheet;
    QString announced;
    int printDialogs = 0;
};

// Twelve pairs are 24 cards. The dialog proposes all on one page; eight clicks on "<" bring it
// down to 8 a page, and 24 / 8 gives 3 pages. The finished PDF is then read back for its page
// count, texts, card order and ink.
TEST_F(CardSheets, PelmanismFromFoodIntoARealPdf)
{
    const QString path = tempPath(QStringLiteral("food.pdf"));
    // Takes the recorder's place as the program's printer, so this test has no printer->jobs to
    // look at and judges the file instead.
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
    open(OpenTextMatchFile, "Food.PVL");
    QString proposed;
    const WorksheetEnd end = print("frmTextWS", 2, [&](frmPrintBoxes& d) {
        proposed = d.Label2.Caption();
        for (int i = 0; i < 8; ++i) Click(d.Command2);   // 24, 21, 18, 16, 15, 14, 12, 10, 8 a page
        announced = d.Label2.Caption();
        Click(d.Command1);
    });
    ASSERT_EQ(end, WorksheetEnd::Printed);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(formOpen("frmTextWS"));
    EXPECT_EQ(proposed, QStringLiteral("12 matching items will print on 1 page(s)."));
    ASSERT_EQ(announced, QStringLiteral("12 matching items will print on 3 page(s)."));
    // The layout is kept as five fields of two characters, padded with blanks: 8 cards a page, 4
    // rows, 2 columns, 3 pages, and a blank field. With two digits the fields touch, as in "248 3
    // 1   ": 24 cards, 8 rows, 3 columns, 1 page.
    EXPECT_EQ(sheet.CardLayout, QStringLiteral("8 4 2 3   "));

    const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {path});
    // The word boundary keeps 3 from matching the start of 30 or more pages.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
    const QString text = qvtest::RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char* t : {"Pelmanism", "Class 4B", "Quarvelin Play - Food.PVL", "Page 1 / 3", "Page 2 / 3", "Page 3 / 3",
                          "bread", "sugar", "el pan", "el azúcar"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // The cards in drawn order: page 1 the first eight left texts, page 3 the last right ones.
    const QStringList pages = text.split(QChar(12));
    // pdftotext ends each page with a form feed, character 12, so the split can give an empty
    // piece after the last page. That is why the check asks for at least 3 and not exactly 3.
    ASSERT_GE(pages.size(), 3);
    // With 8 a page, page 1 holds left texts 0 to 7, page 2 left texts 8 to 11 and right texts 0
    // to 3, page 3 right texts 4 to 11. A text found on the wrong page means the order or the page
    // breaks have moved.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("orange")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("chicken")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("el huevo")));
    EXPECT_FALSE(pages[2].contains(QStringLiteral("sugar")));
    const QImage first = qvtest::PdfPageImage(path, 1, tempPath(QStringLiteral("pelmanism-page1")));
    ASSERT_FALSE(first.isNull());
    EXPECT_GT(qvtest::DarkPixels(first), 1000);
}

TEST_F(CardSheets, CancelInTheCardsDialogPrintsNothing)
{
    open(OpenTextMatchFile, "Food.PVL");
    const WorksheetEnd end = print("frmTextWS", 2, [](frmPrintBoxes& d) { Click(d.Command4); }, false);
    EXPECT_EQ(end, WorksheetEnd::Cancelled);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Printing Cancelled."));
    EXPECT_EQ(printDialogs, 0) << "no copies dialog";
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(formOpen("frmTextWS"));
    // The chosen layout is stored only when the dialog is answered by Print; a cancelled one
    // leaves the field empty.
    EXPECT_EQ(sheet.CardLayout, QString());
    // The close box cancels the dominoes dialog the same way.
    Host().unload(*form);
    // Both cancellations show the same prompt. Without clearing, last() would find the first
    // message and the check would pass even if the second dialog showed none.
    messages->shown.clear();
    EXPECT_EQ(print("frmTextWS", 6, [](frmPrintBoxes& d) { d.close(); }, false), WorksheetEnd::Cancelled);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Printing Cancelled."));
    EXPECT_TRUE(printer->jobs.empty());
}

// Escape cancels the cards and the dominoes dialog as Cancel does, with the focus where
// the dialog opens with it, or on "<", ">", Print or Cancel reached with Tab: no copies
// dialog, nothing printed, "Printing Cancelled.".
TEST_F(CardSheets, EscapeInTheCardsDialogCancels)
{
    open(OpenTextMatchFile, "Food.PVL");
    struct Case {
        const char* what;
        int type;                               // 2 the cards, 6 the dominoes
        // A pointer to the member, not to a button: the dialog does not exist yet when the table
        // is built, and each case gets a new one. It is applied to the dialog on view with
        // d.*c.button.
        VbCommandButton frmPrintBoxes::*button;   // reached with Tab before Escape (null: none)
    };
    const Case cases[] = {
        {"the cards, as the dialog opens", 2, nullptr}, {"the cards, on <", 2, &frmPrintBoxes::Command2},
        {"the cards, on >", 2, &frmPrintBoxes::Command3}, {"the cards, on Print", 2, &frmPrintBoxes::Command1},
        {"the cards, on Cancel", 2, &frmPrintBoxes::Command4}, {"the dominoes, on Print", 6, &frmPrintBoxes::Command1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->shown.clear();
        bool closed = false;
        const WorksheetEnd end = print("frmTextWS", c.type,
                                       [&](frmPrintBoxes& d) {
                                           if (c.button) {
                                               QWidget* target = (d.*c.button).widget();
                                               // At most six Tabs, so a button that cannot be
                                               // reached ends the loop and not the test run. The
                                               // keys go to the window, which passes the focus on
                                               // as it would for a user; sending them to a chosen
                                               // widget would not show that Tab gets there.
                                               for (int i = 0; i < 6 && d.focusWidget() != target; ++i)
                                                   QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
                                               EXPECT_EQ(d.focusWidget(), target) << "Tab did not reach the button";
                                           }
                                           QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
                                           // Read at once, while the dialog is surely still there.
                                           // If Escape did nothing, the click on Cancel below
                                           // closes the dialog after all: the print job waits for
                                           // it, and the case would hang where it should report a
                                           // failure.
                                           closed = !d.Visible();
                                           if (!closed) Click(d.Command4);
                                       },
                                       false);
        EXPECT_TRUE(closed) << "Escape left the dialog open";
        EXPECT_EQ(end, WorksheetEnd::Cancelled);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt, QStringLiteral("Printing Cancelled."));
        EXPECT_EQ(printDialogs, 0) << "no copies dialog";
        EXPECT_TRUE(printer->jobs.empty());
        EXPECT_TRUE(formOpen("frmTextWS"));
        // A cancelled print leaves the form open. It goes before the next case loads another of
        // the same name.
        Host().unload(*form);
    }
}

TEST_F(CardSheets, TwelvePairsOnOnePageFirstMembersThenSecond)
{
    open(OpenTextMatchFile, "Food.PVL");
    ASSERT_EQ(print("frmTextWS", 2, [](frmPrintBoxes& d) { Click(d.Command1); }), WorksheetEnd::Printed);
    // 24 cards in 8 rows of 3 on 1 page.
    EXPECT_EQ(sheet.CardLayout, QStringLiteral("248 3 1   "));
    ASSERT_EQ(printer->jobs.size(), 1u);
    ASSERT_EQ(printer->jobs[0].pages.size(), 1u);
    const PrintedPage& page = printer->page(0);
    EXPECT_FALSE(printer->texts(0).join(u'|').contains(QStringLiteral("Page "))) << "one page: no page line";

    const QRectF a = Area();
    // Cells are cut to whole twips, so the expected positions have to be cut the same way.
    // Dividing without floor would drift from the real cells by up to a twip for each row or
    // column.
    const double ch = std::floor(a.height() / 8), cw = std::floor(a.width() / 3);
    const std::vector<PrintedText> cards = AreaTexts(page);
    ASSERT_EQ(cards.size(), 24u);
    for (int k = 0; k < 24; ++k) {
        const PrintedText& t = cards[static_cast<size_t>(k)];
        // Cards 0 to 11 are the left texts and 12 to 23 the right ones, so card 12 is right text
        // 0. With three columns the second members begin at row 12 / 3 = 4, the lower half of the
        // page.
        const QString expected = k < 12 ? state().LeftItems(k).toString() : state().RightItems(k - 12).toString();
        EXPECT_EQ(t.text, expected) << k;
        EXPECT_DOUBLE_EQ(t.font.size, 16) << "start size 16 s for 24 a page";
        const int row = k / 3, column = k % 3;
        EXPECT_NEAR(MiddleX(t, *measure), a.left() + column * cw + cw / 2, 0.5) << k;
        EXPECT_GT(t.y, a.top() + row * ch);
        EXPECT_LT(t.y, a.top() + (row + 1) * ch);
    }
}

// Twenty pairs are 40 cards: 32 on the first page in 8 rows of 4, and 8 on the second in its top
// two rows. The second page still has to show every rule of the grid.
TEST_F(CardSheets, TwentyPairsOnTwoPagesEveryGridLineOnEveryPage)
{
    pairs(20);
    ASSERT_EQ(print("frmTextWS", 2, [](frmPrintBoxes& d) { Click(d.Command1); }), WorksheetEnd::Printed);
    EXPECT_EQ(sheet.CardLayout, QStringLiteral("328 4 2   "));
    ASSERT_EQ(printer->jobs[0].pages.size(), 2u);
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("Page 1 / 2")));
    EXPECT_TRUE(printer->texts(1).contains(QStringLiteral("Page 2 / 2")));

    // Drawn at random (20 pairs): the cards follow the drawn order.
    QStringList expected = sheet.SheetLeftItems + sheet.SheetRightItems;
    ASSERT_EQ(expected.size(), 40);
    const QRectF a = Area();
    const double ch = std::floor(a.height() / 8), cw = std::floor(a.width() / 4);
    for (size_t pageIndex = 0; pageIndex < 2; ++pageIndex) {
        const PrintedPage& page = printer->page(pageIndex);
        const std::vector<PrintedText> cards = AreaTexts(page);
        ASSERT_EQ(cards.size(), pageIndex == 0 ? 32u : 8u);
        for (size_t k = 0; k < cards.size(); ++k) {
            // Cards are numbered through both pages. The first card of page 2 is number 32, which
            // is right text 12, since the 20 left texts come before the right ones.
            EXPECT_EQ(cards[k].text, expected[static_cast<int>(pageIndex * 32 + k)]);
            EXPECT_DOUBLE_EQ(cards[k].font.size, 12) << "start size 12 s for 32 a page";
            EXPECT_NEAR(MiddleX(cards[k], *measure), a.left() + (k % 4) * cw + cw / 2, 0.5);
            EXPECT_LT(cards[k].y, a.top() + (k / 4 + 1) * ch);
        }
        // The whole grid, also around the empty cells of page 2.
        for (int r = 1; r < 8; ++r)
            EXPECT_TRUE(Has(page.lines, {a.left(), a.top() + r * ch, a.right(), a.top() + r * ch})) << r;
        // The upright rules run to the bottom of the area and not of the last row. Because cells
        // are cut to whole twips, eight rows can end a little above a.bottom().
        for (int c = 1; c < 4; ++c)
            EXPECT_TRUE(Has(page.lines, {a.left() + c * cw, a.top(), a.left() + c * cw, a.bottom()})) << c;
    }
}

// The dominoes of the last job, half after half as printed on each page.
struct PrintedDomino {
    // `at` is where the first half's text starts, not a corner of the domino, so it serves to
    // compare dominoes with each other and with the middle of the area. `page` counts from 0.
    QString first, second;
    QPointF at;
    size_t page;
};

// Rebuilds the dominoes from the order of printing: each two texts in a row that begin with
// "first" or "second" make one. This holds only for texts that print on a single line, as those of
// pairs() do; a text broken over two lines would shift all the halves after it. A half left over
// at the end of a page is dropped.
std::vector<PrintedDomino> DominoesOf(const qvtest::RecordingPrinter& printer)
{
    std::vector<PrintedDomino> dominoes;
    for (size_t p = 0; p < printer.jobs.back().pages.size(); ++p) {
        std::vector<PrintedText> halves;
        for (const PrintedText& t : printer.page(p).texts)
            if (t.text.startsWith(QStringLiteral("first")) || t.text.startsWith(QStringLiteral("second")))
                halves.push_back(t);
        for (size_t i = 0; i + 1 < halves.size(); i += 2)
            dominoes.push_back({halves[i].text, halves[i + 1].text, QPointF(halves[i].x, halves[i].y), p});
    }
    return dominoes;
}

TEST_F(CardSheets, DominoesCloseOneRingInTwoColumns)
{
    pairs(10);
    ASSERT_EQ(print("frmTextWS", 6, [](frmPrintBoxes& d) { Click(d.Command1); }), WorksheetEnd::Printed);
    // Ten dominoes a page, 5 rows, 4 halves across (two dominoes side by side), 1 page.
    EXPECT_EQ(sheet.DominoLayout, QStringLiteral("105 4 1   "));
    ASSERT_EQ(printer->jobs[0].pages.size(), 1u);
    const PrintedPage& page = printer->page(0);

    // No frame, no rules, no page line: the logo box and ten outlines of five lines.
    EXPECT_EQ(page.lines.size(), 4u + 10u * 5u);
    EXPECT_FALSE(printer->texts(0).join(u'|').contains(QStringLiteral("Page ")));
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("Dominoes")));

    const std::vector<PrintedDomino> dominoes = DominoesOf(*printer);
    ASSERT_EQ(dominoes.size(), 10u);
    // Each domino: a second member, then the first member of another pair.
    std::map<QString, size_t> opening;
    for (size_t i = 0; i < dominoes.size(); ++i) {
        EXPECT_TRUE(dominoes[i].first.startsWith(QStringLiteral("second"))) << dominoes[i].first.toStdString();
        EXPECT_TRUE(dominoes[i].second.startsWith(QStringLiteral("first"))) << dominoes[i].second.toStdString();
        // From the opening text to its domino: after a domino that ends in first7 comes the one
        // listed under second7.
        opening[dominoes[i].first] = i;
    }
    // From each second half to the domino that opens with its partner: every domino once,
    // then back to the start.
    std::set<size_t> visited;
    size_t at = 0;
    for (int step = 0; step < 10; ++step) {
        // insert().second is false for a domino already visited. Two separate rings of five would
        // come back to domino 0 after five steps and be caught here, which the count of ten
        // dominoes alone would not show.
        EXPECT_TRUE(visited.insert(at).second) << "domino " << at << " twice";
        QString partner = dominoes[at].second;
        partner.replace(QStringLiteral("first"), QStringLiteral("second"));
        // Has to come before the lookup below: operator[] on a missing key would add it with index
        // 0 and lead the walk quietly back to the start.
        ASSERT_TRUE(opening.count(partner)) << partner.toStdString();
        at = opening[partner];
    }
    EXPECT_EQ(at, 0u);
    EXPECT_EQ(visited.size(), 10u);

    // The left column first, top to bottom, then the right one; 24 - 10 = 18 s.
    const QRectF a = Area();
    for (size_t i = 0; i < 10; ++i) {
        const bool left = i < 5;
        EXPECT_EQ(dominoes[i].at.x() < a.center().x(), left) << i;
        // i = 0 and i = 5 are skipped because each begins a column: domino 5 stands at the top of
        // the right column, above domino 4.
        if (i % 5) EXPECT_GT(dominoes[i].at.y(), dominoes[i - 1].at.y()) << i;
    }
    for (const PrintedText& t : page.texts)
        if (t.text.startsWith(QStringLiteral("first"))) EXPECT_DOUBLE_EQ(t.font.size, 18);
}

TEST_F(CardSheets, EmptyOutlinesBeyondTheLastDomino)
{
    // Three pairs: four rows of one domino, the last one empty.
    pairs(3);
    ASSERT_EQ(print("frmTextWS", 6, [](frmPrintBoxes& d) { Click(d.Command1); }), WorksheetEnd::Printed);
    // Here the columns field is 2, one domino of two halves, and 4 rows make 4 places for 3
    // dominoes. All four are outlined, so the page has 4 + 4 * 5 = 24 lines.
    EXPECT_EQ(sheet.DominoLayout, QStringLiteral("4 4 2 1   "));
    EXPECT_EQ(printer->page(0).lines.size(), 4u + 4u * 5u);
    EXPECT_EQ(DominoesOf(*printer).size(), 3u);

    // Twenty pairs: sixteen a page, the second page four dominoes in its left column.
    printer->jobs.clear();
    pairs(20);
    // Without a fresh state the count of 3 from the first print would not be 0, and print() would
    // keep it for the twenty pairs.
    sheet = SheetState{};
    ASSERT_EQ(print("frmTextWS", 6, [](frmPrintBoxes& d) { Click(d.Command1); }), WorksheetEnd::Printed);
    EXPECT_EQ(sheet.DominoLayout, QStringLiteral("168 4 2   "));
    ASSERT_EQ(printer->jobs[0].pages.size(), 2u);
    // 4 + 16 * 5 = 84 lines on both pages, although the second holds only four dominoes.
    for (size_t p = 0; p < 2; ++p) EXPECT_EQ(printer->page(p).lines.size(), 4u + 16u * 5u) << p;
    const std::vector<PrintedDomino> dominoes = DominoesOf(*printer);
    ASSERT_EQ(dominoes.size(), 20u);
    const QRectF a = Area();
    // Dominoes 16 to 19 open page 2. Places fill column by column with eight rows to a column, so
    // four of them do not get past the left one.
    for (size_t i = 16; i < 20; ++i) {
        EXPECT_EQ(dominoes[i].page, 1u);
        EXPECT_LT(dominoes[i].at.x(), a.center().x());
    }
    EXPECT_FALSE(printer->texts(1).join(u'|').contains(QStringLiteral("Page ")));
}

// A package's item can hold line breaks: on a card or a domino they count as spaces, so
// the text stays inside its own cell and the sheet keeps the pages it planned (printed as
// they stood, the lines ran down the page from its left edge and onto pages of their own).
TEST_F(CardSheets, LineBreaksInAnItemStayInsideItsCard)
{
    // Forty short words, w0 to w39, each on a line of its own: too many for one line of a card, so
    // this item is wrapped as well as joined.
    QString many;
    for (int i = 0; i < 40; ++i) many += QStringLiteral("w%1\r\n").arg(i);
    // The cases are a CR LF pair, a lone CR, and LFs at both ends. Inside a text a break becomes
    // one space; at the ends it vanishes.
    const std::vector<std::pair<QString, QString>> broken = {
        {QStringLiteral("el\r\ngato"), QStringLiteral("el gato")},
        {QStringLiteral("la\rcasa"), QStringLiteral("la casa")},
        {QStringLiteral("\nel perro\n"), QStringLiteral("el perro")},
        {many, many.simplified()},
    };
    for (const int type : {2, 6}) {
        SCOPED_TRACE(type == 2 ? "Pelmanism" : "Dominoes");
        pairs(4);
        // pairs() has just rewritten all the items, so the second type starts from the same texts
        // as the first. Four pairs fit one page in either layout, so any further page comes from a
        // text that has run out of its cell.
        for (size_t i = 0; i < broken.size(); ++i) state().RightItems(int(i)) = broken[i].first;
        sheet = SheetState();
        printer->jobs.clear();
        ASSERT_EQ(print("frmTextWS", type, [](frmPrintBoxes& d) { Click(d.Command1); }), WorksheetEnd::Printed);
        ASSERT_EQ(printer->jobs.size(), 1u);
        ASSERT_EQ(printer->jobs[0].pages.size(), 1u) << "the one page the layout planned";
        const QRectF a = Area();
        QString cards;
        for (const PrintedText& t : printer->page(0).texts) {
            EXPECT_FALSE(t.text.contains(u'\r') || t.text.contains(u'\n')) << t.text.toStdString();
            // Texts outside the area are tested for line breaks above but not for their place, as
            // headers and footers have their own.
            if (t.y <= a.top() || t.y >= a.bottom()) continue;
            measure->setFontSize(t.font.size);
            EXPECT_GT(t.x, a.left()) << t.text.toStdString();
            EXPECT_LT(t.x + measure->TextWidth(t.text), a.right()) << t.text.toStdString();
            // The wrapped lines are put together again with spaces. An item is found whole below
            // only if its lines were printed one straight after the other, with no other card's
            // text between them.
            cards += t.text + u' ';
        }
        const QString read = cards.simplified();
        for (const auto& item : broken) EXPECT_TRUE(read.contains(item.second)) << item.second.toStdString();
        EXPECT_FALSE(formOpen("frmTextWS")) << "printed: the form has closed";
    }
}

TEST_F(CardSheets, NaturePicturesComeFirstAndCloseTheDominoes)
{
    open(OpenPictureMatchFile, "Nature.PVP");
    ASSERT_EQ(print("frmPicWS", 2, [](frmPrintBoxes& d) { Click(d.Command1); }), WorksheetEnd::Printed);
    EXPECT_EQ(sheet.CardLayout, QStringLiteral("248 3 1   "));
    const PrintedPage& cards = printer->page(0);
    ASSERT_EQ(cards.pictures.size(), 12u);
    const QRectF a = Area();
    const double ch = std::floor(a.height() / 8), cw = std::floor(a.width() / 3);
    // A picture is a square fitted into 85 % of its cell, cut to whole twips in each direction, so
    // the shorter direction gives the side.
    const double side = std::min(std::floor(0.85 * ch), std::floor(0.85 * cw));
    for (int k = 0; k < 12; ++k) {
        const auto& pic = cards.pictures[static_cast<size_t>(k)];
        EXPECT_EQ(pic.path, sheet.SheetPicturePaths[k]);
        EXPECT_DOUBLE_EQ(pic.width, side);
        EXPECT_DOUBLE_EQ(pic.height, side);
        EXPECT_NEAR(pic.x + side / 2, a.left() + (k % 3) * cw + cw / 2, 0.01);
        EXPECT_NEAR(pic.y + side / 2, a.top() + (k / 3) * ch + ch / 2, 0.01);
    }
    const std::vector<PrintedText> texts = AreaTexts(cards);
    ASSERT_EQ(texts.size(), 12u);
    // Twelve pictures in rows of three fill rows 0 to 3, so the texts have to begin below 4 * ch.
    for (int k = 0; k < 12; ++k) EXPECT_GT(texts[static_cast<size_t>(k)].y, a.top() + 4 * ch) << "second half";
    EXPECT_TRUE(QFile::exists(cards.pictures[0].path));

    // The dominoes: a text in the first half, a picture in the second.
    printer->jobs.clear();
    open(OpenPictureMatchFile, "Nature.PVP");
    sheet = SheetState{};
    ASSERT_EQ(print("frmPicWS", 5, [](frmPrintBoxes& d) { Click(d.Command1); }), WorksheetEnd::Printed);
    const PrintedPage& page = printer->page(0);
    ASSERT_EQ(page.pictures.size(), 12u);
    const std::vector<PrintedText> halves = AreaTexts(page);
    ASSERT_EQ(halves.size(), 12u);
    // Each text's picture stands right of it, in the same domino.
    std::set<QString> pictures;
    for (size_t i = 0; i < 12; ++i) {
        // Text i and picture i belong together only because every text here fits on one line,
        // which the count of twelve halves above has made sure of.
        const auto& pic = page.pictures[i];
        pictures.insert(pic.path);
        EXPECT_GT(pic.x, halves[i].x);
        measure->setFontSize(halves[i].font.size);
        EXPECT_NEAR(pic.y + pic.height / 2, halves[i].y + measure->TextHeight(halves[i].text) / 2, 0.5);
    }
    // Twelve pictures were printed, so a picture used twice would leave fewer than twelve
    // different paths.
    EXPECT_EQ(pictures.size(), 12u) << "every picture once";
}

TEST_F(CardSheets, NatureDominoesIntoARealPdf)
{
    const QString path = tempPath(QStringLiteral("nature.pdf"));
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
    open(OpenPictureMatchFile, "Nature.PVP");
    ASSERT_EQ(print("frmPicWS", 5, [](frmPrintBoxes& d) { Click(d.Command1); }), WorksheetEnd::Printed);
    // Twelve dominoes a page in 6 rows of 4 halves, on 1 page.
    EXPECT_EQ(sheet.DominoLayout, QStringLiteral("126 4 1   "));
    const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
    const QString text = qvtest::RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char* t : {"Dominoes", "el sol", "la luna", "Quarvelin Play - Nature.PVP"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1")));
    // The pictures are there in colour.
    const QImage image = qvtest::PdfPageImage(path, 1, tempPath(QStringLiteral("nature-dominoes")));
    ASSERT_FALSE(image.isNull());
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts pixels that are clearly coloured: the saturation test leaves out white, grey
            // and black, the value test leaves out very dark ones whose hue means little. Text and
            // outlines in black add nothing.
            coloured += c.saturation() > 80 && c.value() > 60;
        }
    EXPECT_GT(coloured, 2000);
}

TEST_F(CardSheets, BlankGridOfVerbsIntoARealPdf)
{
    const QString path = tempPath(QStringLiteral("verbs.pdf"));
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
    open(OpenGridMatchFile, "Verbs.PGR");
    // The gaps in the grid are filled before the pairs are made from it.
    FillEmptyGridFields();
    MakeGridPairs();
    state().ExerciseKindCode = 99;
    sheet.SheetItemCount = 2;   // the count shown is ItemCount: all of the grid prints
    ASSERT_EQ(print("frmTextWS", 7), WorksheetEnd::Printed);
    // 6 rows by 3 columns of cells give 18 pairs. The job has replaced the 2 set above, which
    // print() left alone because it was not 0.
    EXPECT_EQ(sheet.SheetItemCount, 18);
    EXPECT_EQ(printDialogs, 1);

    const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
    // Each heading in the middle of its cell: 7 rows of 4 columns over the area.
    const QString boxes = qvtest::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRectF a = Area();
    // One row and one column more than the grid has cells, for the headings: 6 + 1 rows and 3 + 1
    // columns.
    const double rh = std::floor(a.height() / 7), cw = std::floor(a.width() / 4);
    const platform::PaperGeometry paper;
    const auto toPoints = [&paper](double x, double y) {
        // pdftotext gives points from the corner of the paper, while the sheet counts twips from
        // the corner of the printable part. So the unprintable margin is added first, then 20
        // twips make a point: 1440 twips from the paper's edge are 72 points.
        return QPointF((paper.printableLeft + x) / 20, (paper.printableTop + y) / 20);
    };
    struct Heading {
        const char* word;
        int row, column;
    };
    // Only headings of a single word can be looked up, since pdftotext gives one box for each
    // word. Row 0 and column 0 hold the headings, so "hablar" stands at column 1.
    const Heading headings[] = {{"yo", 1, 0},      {"nosotros", 4, 0}, {"vosotros", 5, 0},
                                {"hablar", 0, 1}, {"comer", 0, 2},    {"vivir", 0, 3}};
    // The raw string needs a delimiter of its own, because the pattern contains a bracket followed
    // by a quote, which would end a plain one.
    const QRegularExpression wordBox(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::map<QString, QRectF> found;
    for (auto m = wordBox.globalMatch(boxes); m.hasNext();) {
        const auto w = m.next();
        found[w.captured(5)] = QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                      QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
    }
    for (const Heading& h : headings) {
        const QString word = QString::fromLatin1(h.word);
        ASSERT_TRUE(found.count(word)) << h.word << "\n" << boxes.toStdString();
        const QPointF centre = toPoints(a.left() + h.column * cw + cw / 2, a.top() + h.row * rh + rh / 2);
        EXPECT_NEAR(found[word].center().x(), centre.x(), 1.5) << h.word;
        EXPECT_NEAR(found[word].center().y(), centre.y(), 3) << h.word;
    }
    const QImage image = qvtest::PdfPageImage(path, 1, tempPath(QStringLiteral("blank-grid")));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(qvtest::DarkPixels(image), 1000);
}

TEST_F(CardSheets, BlankGridHeadingsWrapAndTheHeadingLinesAreTriple)
{
    open(OpenGridMatchFile, "Verbs.PGR");
    FillEmptyGridFields();
    MakeGridPairs();
    const QString longHeading = QStringLiteral(
        "the infinitive of every regular verb that ends in -er, as it is written in the present tense by every "
        "person of the singular and of the plural, with the accents where they belong and the irregular ones "
        "left out for another lesson");
    // Column heading 1 prints in column 2 of the sheet, as column 0 holds the row headings.
    state().GridColumnHeadings(1) = longHeading;
    state().ExerciseKindCode = 99;
    ASSERT_EQ(print("frmTextWS", 7), WorksheetEnd::Printed);
    const PrintedPage& page = printer->page(0);
    const QRectF a = Area();
    const double rh = std::floor(a.height() / 7), cw = std::floor(a.width() / 4);

    // Rows 0 .. 6 and columns 0 .. 3 ruled, the heading lines tripled 10 s apart.
    for (int k = 0; k <= 6; ++k)
        EXPECT_TRUE(Has(page.lines, {a.left(), a.top() + k * rh, a.right(), a.top() + k * rh})) << k;
    for (int k = 0; k <= 3; ++k)
        EXPECT_TRUE(Has(page.lines, {a.left() + k * cw, a.top(), a.left() + k * cw, a.bottom()})) << k;
    // With the rule drawn at the line itself, checked above, these two make the triple line: one
    // below row 0 and one to the right of column 0.
    for (double d : {-10.0, 10.0}) {
        EXPECT_TRUE(Has(page.lines, {a.left(), a.top() + rh + d, a.right(), a.top() + rh + d}));
        EXPECT_TRUE(Has(page.lines, {a.left() + cw + d, a.top(), a.left() + cw + d, a.bottom()}));
    }

    // The cells stay empty: only the nine headings print, the long one on several
    // smaller lines, each centred in its cell.
    const std::vector<PrintedText> texts = AreaTexts(page);
    QStringList words;
    for (const PrintedText& t : texts) {
        const double middle = MiddleX(t, *measure);
        // The cast drops the fraction. The middle of a centred text lies half a cell into its
        // column, so 2.5 gives column 2, and small differences in measuring cannot tip it into the
        // next one.
        const int column = static_cast<int>((middle - a.left()) / cw);
        EXPECT_NEAR(middle, a.left() + column * cw + cw / 2, 0.5) << t.text.toStdString();
        if (column == 2 && t.y < a.top() + rh) {
            words << t.text;
            EXPECT_LT(t.font.size, 10);
        } else {
            EXPECT_DOUBLE_EQ(t.font.size, 10) << t.text.toStdString();
        }
    }
    EXPECT_GE(words.size(), 2);
    EXPECT_EQ(words.join(u' '), longHeading);
    // Six row headings and three column headings make nine. Without the lines of the long one, 6 +
    // 2 texts have to be left; any more would mean that a cell was filled.
    EXPECT_EQ(static_cast<int>(texts.size()) - words.size(), 6 + 2);
    for (const PrintedText& t : texts)
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_NE(t.text, state().GridCells(r, c)) << "a cell's text";
}

// ---- On the worksheet forms ---------------------------------------------------------------

TEST_F(CardSheets, TheTypesAppearOnTheTextPictureAndGridForms)
{
    open(OpenTextMatchFile, "Food.PVL");
    state().ExerciseKindCode = 1001;
    auto& text = wstest::OpenForm<frmTextWS>();
    for (int t : {2, 6}) {
        EXPECT_TRUE(text.typeOffered(t)) << t;
        EXPECT_TRUE(text.Image1(t).Visible()) << t;
        EXPECT_TRUE(text.Image1(t).hasPicture()) << "its sample, type " << t;
        EXPECT_FALSE(text.typeSwitchedOff(t)) << t;
    }
    EXPECT_FALSE(text.typeOffered(7)) << "Blank Grid only for a grid";
    KeepOnScreen();
    Host().unload(text);

    open(OpenPictureMatchFile, "Nature.PVP");
    state().ExerciseKindCode = 1002;
    auto& pictures = wstest::OpenForm<frmPicWS>();
    for (int t : {2, 5}) {
        EXPECT_TRUE(pictures.typeOffered(t)) << t;
        EXPECT_TRUE(pictures.Image1(t).Visible()) << t;
        EXPECT_TRUE(pictures.Image1(t).hasPicture()) << "its sample, type " << t;
    }
    Host().unload(pictures);

    // Grid Match: Blank Grid in the place of Jumbled Words; its count is all the pairs,
    // and the count buttons do nothing while it is chosen.
    open(OpenGridMatchFile, "Verbs.PGR");
    FillEmptyGridFields();
    MakeGridPairs();
    state().ExerciseKindCode = 99;
    auto& grid = wstest::OpenForm<frmTextWS>();
    EXPECT_TRUE(grid.typeOffered(7));
    EXPECT_TRUE(grid.Image1(7).hasPicture()) << "Blank Grid's sample";
    EXPECT_FALSE(grid.typeOffered(3));
    EXPECT_EQ(grid.Image1(7).Left(), grid.Image1(3).Left());
    EXPECT_EQ(grid.Image1(7).Top(), grid.Image1(3).Top());
    // Brings the count from 18 down to 17 first, so that the 18 seen after choosing Blank Grid
    // shows that the choice itself sets the count to all the pairs.
    wstest::Click(grid.Command2);
    EXPECT_EQ(grid.Label3.Caption(), QStringLiteral("17"));
    wstest::ClickThrough(grid, grid.Option1Label(7));
    EXPECT_EQ(grid.sheet.SheetType, 7);
    EXPECT_EQ(grid.Label3.Caption(), QStringLiteral("18"));
    wstest::Click(grid.Command3);
    wstest::Click(grid.cmdbigchange(0));
    EXPECT_EQ(grid.Label3.Caption(), QStringLiteral("18"));
    KeepOnScreen();
}

TEST_F(CardSheets, PelmanismAndBlankGridPrintedFromTheirForms)
{
    open(OpenTextMatchFile, "Food.PVL");
    state().ExerciseKindCode = 1001;
    wstest::NamedWindow& front = wstest::LoadNamedWindow(QStringLiteral("frmTextFront"));
    auto& f = wstest::OpenForm<frmTextWS>();
    wstest::ClickThrough(f, f.Option1Label(2));
    ASSERT_EQ(f.sheet.SheetType, 2);
    QString pagesLine;
    QRectF dialog;
    WhenShown<frmPrintBoxes>([&](frmPrintBoxes& d) {
        d.Timer1_Timer();
        pagesLine = d.Label2.Caption();
        // Label and position are copied while the dialog is open, as it is closed by the time the
        // checks run.
        dialog = QRectF(d.Left(), d.Top(), d.Width(), d.Height());
        Click(d.Command1);
        answerPrintDialog();
    });
    // The form closes once it has printed (deleted at the next turn of the event loop):
    // where its Print button stood is taken now.
    const int buttonX = static_cast<int>(f.Left() + f.Command1.Left());
    const int buttonY = static_cast<int>(f.Top() + f.Command1.Top());
    Click(f.Command1);
    pump();
    EXPECT_EQ(pagesLine, QStringLiteral("12 matching items will print on 1 page(s)."));
    EXPECT_EQ(state().DialogAnchorX, buttonX);
    EXPECT_EQ(state().DialogAnchorY, buttonY);
    // A screen of 1024 by 768 pixels at 15 twips to the pixel: 15360 by 11520. The dialog has to
    // lie wholly within it.
    EXPECT_TRUE(QRectF(0, 0, 1024 * 15, 768 * 15).contains(dialog)) << "beside the button, or in the middle";
    EXPECT_EQ(printDialogs, 1);
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_EQ(AreaTexts(printer->page(0)).size(), 24u);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextWS")), nullptr) << "printed: the form closes";
    EXPECT_TRUE(front.Visible());

    // The blank grid from the Grid Match form.
    printer->jobs.clear();
    open(OpenGridMatchFile, "Verbs.PGR");
    FillEmptyGridFields();
    MakeGridPairs();
    state().ExerciseKindCode = 99;
    wstest::LoadNamedWindow(QStringLiteral("frmVGFront"));
    auto& g = wstest::OpenForm<frmTextWS>();
    wstest::ClickThrough(g, g.Option1Label(7));
    // Blank Grid has no layout to choose, so the print dialog is the first to open and is answered
    // directly.
    answerPrintDialog();
    Click(g.Command1);
    pump();
    ASSERT_EQ(printer->jobs.size(), 1u);
    // A list, so each contains() below compares whole printed texts: "ellos / ellas" must have
    // been printed as one piece, and "yo" is not found inside a longer word.
    const QStringList texts = printer->texts(0);
    for (const char* h : {"hablar", "comer", "vivir", "yo", "nosotros", "ellos / ellas"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(h))) << h;
    EXPECT_FALSE(texts.contains(QStringLiteral("hablo"))) << "the cells stay empty";
    EXPECT_TRUE(texts.contains(QStringLiteral("A blank grid to be used for battleships, 3 in a row, a written exercise, etc.")));
}

} // namespace
} // namespace test_card_sheets
