// The worksheet print job as a teacher meets it, on a stand-in worksheet form with a
// sheet of its own (two framed pages with the drawn pairs, a picture and ruled lines):
// the print dialog driven, the pages on a recording printer and in a real PDF file
// (read back with pdfinfo, pdftotext and pdftoppm), the three endings, the copies
// rule, the questions before printing, the pair draw, the instruction table and the
// road into a PDF file when the desktop has no printer.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "SheetTestSupport.h"
#include "core/test_packages_support.h"
#include "core/forms/Form.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "core/windows/print/PrintErrors.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "platform/LinuxPlatform.h"
#include "platform/QtPrinters.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/WorksheetJob.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <set>

namespace test_worksheet_job {

using namespace qv;
using namespace qv::sheets;
using platform::PagePrinter;

namespace {

// Worksheet forms that exist only here: one with a choice of types, one with a single
// sheet whose failures show only the first box.
class frmStandInWS : public Form {
    // The sheet rows, the sheet printers and the form lookups below use this class name as a
    // string, so a rename has to reach them as well.
    QV_FORM(frmStandInWS)
};
class frmStandInOneWS : public Form {
    QV_FORM(frmStandInOneWS)
};

// Expected on both pages of a type 0 print of frmStandInWS, whose instruction row is registered
// below.
const QString kInstruction = QStringLiteral("Match the items on the left with the items on the right.");

// What the stand-in sheet is told to do, and what it saw.
struct SheetScript {
    int result = 0;             // returned after printing
    int raiseWhileCopies = 0;   // raises 482 while SheetCopies is above this (0: never)
    bool askAnswer = true;      // the answer of its question
    // AskStandIn adds to asked and PrintStandInSheet to runs. A run counts even when it fails or
    // returns early, so runs tells how often the job tried the sheet, not how often it printed.
    int asked = 0, runs = 0;
    QString picture;            // the picture printed on page 1
} script;

// Two framed pages: the pairs, a picture, a dashed line to write on, the page numbers.
int PrintStandInSheet(SheetPrint& sp)
{
    // Counted before any exit below, so that a run which raises still shows: the case with "4"
    // typed expects 2 runs for one finished job.
    ++script.runs;
    PagePrinter& p = sp.p;
    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    // With raiseWhileCopies at 1 and 4 copies typed, the first run raises since 4 > 1; the second,
    // with SheetCopies at 1, gets past this line and prints. At 0 the test is off.
    if (script.raiseWhileCopies && sp.sheet.SheetCopies > script.raiseWhileCopies)
        throw VbError(kPrinterError, QStringLiteral("Printer error"));
    // Leaves before EndDoc, so no job reaches the printer. The tests use -1, which ends as
    // NothingToPrint, and 53, which ends as Aborted with that number in the second box.
    if (script.result != 0) return script.result;
    const ProgramState& st = state();
    // Each size and distance below is multiplied by this scale, so the layout keeps its
    // proportions. A new measure needs the factor too, or it will drift away from the rest.
    const double s = st.PrintScale;
    for (int page = 1; page <= 2; ++page) {
        // Called between the pages only; the last page is closed by EndDoc. A call on page 1 as
        // well would break the count of two pages.
        if (page > 1) p.NewPage();
        // Drawn again on each page, since the header, the footer and the instruction are expected
        // on both.
        PrintPageFrame(p, 0, QString());
        // Set inside the loop and after the frame, because the frame and the page number print
        // text as well; the page number is expected at 8 * PrintScale, not 14.
        p.setFontSize(14 * s);
        double y = st.PrintAreaTop + 300 * s;
        // Runs to SheetItemCount, which the pair draw has already brought down to the pairs there
        // are. value(i) gives an empty text for an index past the list, so an undrawn list prints
        // bare numbers and does not stop the run.
        for (int i = 0; i < sp.sheet.SheetItemCount; ++i) {
            p.setCurrentX(st.PrintLeft + 400 * s);
            p.setCurrentY(y);
            // Page 1 takes the lefts and page 2 the rights with the same index, so one number
            // joins a pair: number 3 is "3. cow" on page 1 and "3. krowa" on page 2.
            p.Print(QString::number(i + 1) + QStringLiteral(". ") +
                    (page == 1 ? sp.sheet.SheetLeftItems.value(i) : sp.sheet.SheetRightItems.value(i)));
            // One dashed line to a row, 300 * s below its text. The test counts exactly four of
            // them on page 1 for four pairs, so any other dashed line added there changes that
            // count.
            p.Line(st.PrintLeft + 5000 * s, y + 300 * s, st.PrintLeft + 9500 * s, y + 300 * s, PagePrinter::Dashed);
            y += 700 * s;
        }
        // y now stands one step past the last row, so the picture moves down with the number of
        // pairs. For four pairs it starts 300 + 4 * 700 + 300 = 3400 * s below PrintAreaTop.
        if (page == 1) PrintPicture(p, script.picture, st.PrintLeft + 3000 * s, y + 300 * s, 4000 * s, 3000 * s);
        PrintPageNumber(p, page, 2);
    }
    // Ends the job, which then stands in the printer's jobs as one entry with both pages.
    p.EndDoc();
    return 0;
}

bool AskStandIn(Form&, SheetState&)
{
    // Counted so that a test can tell a question that was put and refused from one that was never
    // put.
    ++script.asked;
    return script.askAnswer;
}

const bool registered = [] {
    // The tests lean on these values: on frmStandInWS type 1 brings the jumbled words question,
    // type 2 takes all pairs, the texts are drawn and a failure shows two boxes. frmStandInOneWS
    // has neither special type, draws no pairs and shows one box.
    RegisterWorksheetRows({{"frmStandInWS", true, 1, 2, PairDraw::Texts, true},
                           {"frmStandInOneWS", false, -1, -1, PairDraw::None, false}},
                          {{"frmStandInWS", 0, 3, InstructionRule::Text, 308},
                           {"frmStandInOneWS", 0, 0, InstructionRule::Text, 229}});
    // Type 2 of frmStandInWS is left out on purpose: TheAllPairsTypePrintsEveryPair and
    // TheTypesOffered need a type that has a row but no sheet. Only type 3 carries a question of
    // its own.
    RegisterSheetPrinters({{"frmStandInOneWS", 0, PrintStandInSheet},
                           {"frmStandInWS", 0, PrintStandInSheet},
                           {"frmStandInWS", 1, PrintStandInSheet},
                           {"frmStandInWS", 3, PrintStandInSheet, AskStandIn}});
    return true;
}();

class WorksheetJob : public qvtest::QvTest {
protected:
    // Leaves each test with English texts, four pairs, no printer chosen, a fresh recording
    // printer, a picture on disk and an open form. The base class goes first because the lines
    // below use its folders.
    void SetUp() override
    {
        QvTest::SetUp();
        qvtest::LoadEnglishUITexts();
        // script is shared by the whole file, so its counters and orders would otherwise carry
        // over from one test to the next.
        script = SheetScript{};
        ProgramState& st = state();
        // These names come back in the checks: ProductName as the title of the message boxes,
        // AppTitle as the title of the print job, and AppTitle with ExerciseFileName as the footer
        // "Quarvelin Play - animals.pvl".
        st.ProductName = QStringLiteral("Quarvelin");
        st.AppTitle = QStringLiteral("Quarvelin Play");
        st.ExerciseFileName = QStringLiteral("animals.pvl");
        st.DocumentsPath = folders->documents;
        // The save dialog is expected to open in this folder, and one test writes a PDF into it,
        // so it has to exist beforehand.
        QDir(folders->documents).mkpath(QStringLiteral("My Quarvelin Files"));
        pairs({"dog", "cat", "cow", "hen"}, {"pies", "kot", "krowa", "kura"});
        // The choice of printer outlives a job and even a Cancel, so it is dropped here and again
        // in TearDown; otherwise "Hall Inkjet" from one test would be the current printer of the
        // next.
        platform::ForgetChosenPrinter();
        auto p = std::make_unique<qvtest::RecordingPrinter>();
        // Taken before the move, which hands the object to the platform. The pointer does not own
        // it: a test that sets another printer must not use this one afterwards.
        printer = p.get();
        platform::setPrinter(std::move(p));
        script.picture = tempPath(QStringLiteral("farm.png"));
        // 400 by 300 has the same proportions as the 4000 by 3000 box the sheet prints it in.
        QImage farm(400, 300, QImage::Format_RGB32);
        farm.fill(QColor(0x9c, 0xd8, 0xf0));
        QPainter paint(&farm);
        paint.fillRect(0, 200, 400, 100, QColor(0x5c, 0xa8, 0x3c));
        // This red is what the PDF test looks for: 192, 48, 48 passes its limits of above 150,
        // below 90 and below 90, while the sky and the grass fail on green with 216 and 168.
        paint.setBrush(QColor(0xc0, 0x30, 0x30));
        paint.drawRect(120, 110, 120, 100);
        // The painter has to let go of the image before it is saved, so that all the drawing is in
        // it.
        paint.end();
        // A failed save leaves SetUp at once, with a fatal failure and no form open.
        ASSERT_TRUE(farm.save(script.picture));
        openForm();
    }
    void TearDown() override
    {
        platform::ForgetChosenPrinter();
        QvTest::TearDown();
    }

    void openForm()
    {
        // A printed sheet closes its form, so a test that prints a second time calls this first;
        // until then the member form refers to one that is no longer loaded.
        form = &static_cast<frmStandInWS&>(Host().loadNew(QStringLiteral("frmStandInWS"), [] { return new frmStandInWS(); }));
        form->Move(2000, 1500, 9000, 7000);
        Host().show(*form);
    }
    static void pairs(const QStringList& lefts, const QStringList& rights)
    {
        // ItemCount and both arrays change together and their indexes start at 0. The loop follows
        // the lefts, so rights needs at least as many entries.
        ProgramState& st = state();
        st.ItemCount = static_cast<int>(lefts.size());
        st.LeftItems.redim(0, static_cast<int>(lefts.size()) - 1);
        st.RightItems.redim(0, static_cast<int>(rights.size()) - 1);
        for (int i = 0; i < lefts.size(); ++i) {
            st.LeftItems(i) = lefts[i];
            st.RightItems(i) = rights[i];
        }
    }

    // The teacher in the print dialog: a printer clicked (when named), the copies typed,
    // then Print (or Cancel).
    void answerDialog(const QString& printerName, const QString& copies, bool print = true)
    {
        // Call this before print(): print() returns only when the job has ended, so the answer
        // must already be waiting. The counter goes up as dialogs are answered, which lets a test
        // show that none appeared.
        qvtest::AnswerPrintDialog(printerName, copies, print, &dialogs);
    }
    WorksheetEnd print(int type, const QString& header = QStringLiteral("Year 7 French - Unit 3"))
    {
        // The same SheetState serves all the prints of one test, so a count changed by one print
        // is what the next starts from unless the test sets it again.
        sheet.SheetType = type;
        const WorksheetEnd end = RunWorksheetPrint(*form, sheet, header);
        // Work still queued when the job returns is run here, before the tests look at the form
        // and the messages.
        pump();
        return end;
    }
    // Asks the host by name instead of looking at the pointer form, which says nothing about
    // whether the form is still loaded.
    bool formOpen() const { return Host().find(QStringLiteral("frmStandInWS")) != nullptr; }
    // Also joined into the failure text of checks that expect no box, so that an unexpected one
    // can be read there.
    QStringList prompts() const
    {
        QStringList p;
        for (const auto& m : messages->shown) p << m.prompt;
        return p;
    }

    // Owned by the platform, see SetUp.
    qvtest::RecordingPrinter* printer = nullptr;
    frmStandInWS* form = nullptr;
    SheetState sheet;
    int dialogs = 0;
};

TEST_F(WorksheetJob, TheWholeJobOnTheChosenPrinter)
{
    // Four asked for and four in the lesson, so the draw keeps the file order and the numbered
    // texts below can be known in advance.
    sheet.SheetItemCount = 4;
    answerDialog(QStringLiteral("Hall Inkjet"), QStringLiteral("2"));
    EXPECT_EQ(print(0), WorksheetEnd::Printed);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(messages->shown.empty()) << prompts().join(u'|').toStdString();
    EXPECT_FALSE(formOpen()) << "a printed sheet closes its form";
    // An ASSERT, since the next line reads jobs[0].
    ASSERT_EQ(printer->jobs.size(), 1u);
    const platform::PrintJob& job = printer->jobs[0];
    EXPECT_EQ(job.printerName, QStringLiteral("Hall Inkjet"));
    EXPECT_EQ(job.title, QStringLiteral("Quarvelin Play"));
    EXPECT_EQ(job.copies, 2);
    ASSERT_EQ(job.pages.size(), 2u);
    const QStringList first = printer->texts(0), second = printer->texts(1);
    // contains() on a list compares whole texts, so the space at the end of "Quarvelin3 " counts.
    for (const QString& t : {QStringLiteral("Quarvelin3 "), QStringLiteral("Year 7 French - Unit 3"),
                             QStringLiteral("Quarvelin Play - animals.pvl"), kInstruction}) {
        EXPECT_TRUE(first.contains(t)) << t.toStdString();
        EXPECT_TRUE(second.contains(t)) << t.toStdString();
    }
    EXPECT_TRUE(first.contains(QStringLiteral("Page 1 / 2")));
    EXPECT_TRUE(second.contains(QStringLiteral("Page 2 / 2")));
    // Four pairs of four print in file order.
    EXPECT_TRUE(first.contains(QStringLiteral("1. dog")));
    EXPECT_TRUE(first.contains(QStringLiteral("4. hen")));
    EXPECT_TRUE(second.contains(QStringLiteral("3. krowa")));
    EXPECT_EQ(printer->page(0).pictures.size(), 1u);
    EXPECT_EQ(printer->page(0).pictures[0].path, script.picture);
    // Four dashed lines for the four rows; a solid line of the frame does not enter the count.
    EXPECT_EQ(std::count_if(printer->page(0).lines.begin(), printer->page(0).lines.end(),
                            [](const platform::PrintedLine& l) { return l.dashed; }),
              4);
    // The page number stands on the footer's line, right-aligned to the frame.
    const ProgramState& st = state();
    // If the text were absent this loop would check nothing; the "Page 2 / 2" check above makes
    // sure it is there.
    for (const auto& t : printer->page(1).texts)
        if (t.text == QStringLiteral("Page 2 / 2")) {
            EXPECT_DOUBLE_EQ(t.y, 15550 * st.PrintScale);
            EXPECT_DOUBLE_EQ(t.font.size, 8 * st.PrintScale);
            // A second PagePrinter on the same printer measures the text. It needs the recorded
            // font size first, because the width depends on it; x plus that width must then land
            // on PrintRight.
            PagePrinter probe(*printer, QString(), QString());
            probe.setFontSize(t.font.size);
            EXPECT_NEAR(t.x + probe.TextWidth(t.text), st.PrintRight, 0.01);
        }
    EXPECT_EQ(st.WorksheetHeader, QStringLiteral("Year 7 French - Unit 3"));
    EXPECT_EQ(st.PrintFooter(0), QStringLiteral("Quarvelin Play - animals.pvl"));
    // The typed "2" ends up in the sheet's own state as well as in the job.
    EXPECT_EQ(sheet.SheetCopies, 2);
    // The printer choice outlives the job.
    EXPECT_EQ(platform::CurrentPrinterName(*printer), QStringLiteral("Hall Inkjet"));
}

TEST_F(WorksheetJob, TheSameSheetInARealPdf)
{
    const QString path = tempPath(QStringLiteral("animals.pdf"));
    // Takes the place of the recording printer, so this test reads the result from the file and
    // leaves the member printer alone.
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
    state().FontCharset = 238;
    // The lefts have letters outside Latin-1, such as ż, ć and ľ, and are read back from the PDF
    // below, so a letter lost on the way into the file shows up.
    pairs({"żaba", "ćma", "ďateľ", "dog"}, {"frog", "moth", "woodpecker", "pies"});
    sheet.SheetItemCount = 4;
    answerDialog(QStringLiteral("PDF"), QStringLiteral("1"));
    EXPECT_EQ(print(0), WorksheetEnd::Printed);
    EXPECT_TRUE(messages->shown.empty()) << prompts().join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(path));

    const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {path});
    // The \b after the 2 keeps a count such as 20 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
    // The "-" makes pdftotext write to standard output instead of a file beside the PDF.
    const QString text = qvtest::RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const QString& t : {QStringLiteral("Quarvelin3"), QStringLiteral("Year 7 French - Unit 3"),
                             QStringLiteral("Quarvelin Play - animals.pvl"), kInstruction, QStringLiteral("Page 1 / 2"),
                             QStringLiteral("Page 2 / 2"), QStringLiteral("1. żaba"), QStringLiteral("3. ďateľ"),
                             QStringLiteral("2. moth")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();

    // Page 1 as an image: white paper, ink in the frame and the picture, nothing off the page.
    const QString stem = tempPath(QStringLiteral("page"));
    // With -singlefile the image is named after the stem alone, with no page number added, which
    // is why the next line only appends ".png". At 100 dots an inch an A4 page comes to about 827
    // by 1169 pixels.
    qvtest::RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                     QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                     QStringLiteral("-singlefile"), path, stem});
    const QImage page(stem + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The cast avoids a whole-number division, which would give 1. The A4 ratio is 16838 / 11906 =
    // 1.414; 1169 / 827 = 1.4135 differs by less than the 0.01 allowed for rounding to pixels.
    EXPECT_NEAR(static_cast<double>(page.height()) / page.width(), 16838.0 / 11906, 0.01);
    int dark = 0, red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // A comparison adds 0 or 1. The counts overlap: the barn's 192, 48, 48 has a grey
            // value of 97, so its pixels are in dark as well as in red.
            dark += qGray(c.rgb()) < 100;
            red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(dark, 500);
    EXPECT_GT(red, 100) << "the picture's red barn";
}

TEST_F(WorksheetJob, EndingsWithoutAPrint)
{
    // No type chosen: one box, nothing else.
    EXPECT_EQ(print(-1), WorksheetEnd::NoType);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Please select a worksheet to print."));
    EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(state().WorksheetHeader, QString());

    // Cancel in the copies dialog: the header typed so far is kept.
    messages->shown.clear();
    sheet.SheetItemCount = 4;
    // The last argument presses Cancel after a printer has been clicked and the copies typed, so
    // the test can show which of the three entries survive.
    answerDialog(QStringLiteral("Hall Inkjet"), QStringLiteral("3"), false);
    EXPECT_EQ(print(0, QStringLiteral("Unit 4")), WorksheetEnd::Cancelled);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(prompts(), QStringList({"Printing Cancelled."}));
    EXPECT_TRUE(printer->jobs.empty());
    // The header is stored before the copies dialog opens, so Cancel there does not lose it.
    EXPECT_EQ(state().WorksheetHeader, QStringLiteral("Unit 4"));
    EXPECT_EQ(script.runs, 0);
    EXPECT_TRUE(formOpen());
    EXPECT_EQ(platform::CurrentPrinterName(*printer), QStringLiteral("Hall Inkjet")) << "the choice survives Cancel";

    // Nothing to print (-1): no word, the form stays.
    messages->shown.clear();
    // The sheet itself reports this, so the copies dialog comes first and needs an answer although
    // nothing is printed.
    script.result = -1;
    answerDialog(QString(), QStringLiteral("1"));
    EXPECT_EQ(print(0), WorksheetEnd::NothingToPrint);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(formOpen());
}

// Escape in the copies dialog ends the job as Cancel does, wherever the focus is there:
// in the copies box, in the list of printers, on Print reached with Tab.
TEST_F(WorksheetJob, EscapeInTheCopiesDialogCancelsThePrint)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture; they work only on the
        // dialog they are given.
        void (*before)(CustomPrintDialog&);
    };
    const Case cases[] = {
        {"copies typed in the box",
         [](CustomPrintDialog& d) {
             auto* box = static_cast<QLineEdit*>(d.Text1.editor());
             // Selected first, so that the typed 3 replaces the number standing in the box instead
             // of joining it.
             box->selectAll();
             QTest::keyClicks(box, QStringLiteral("3"));
         }},
        {"a printer clicked in the list",
         [](CustomPrintDialog& d) {
             // The list takes its mouse events on the viewport, and visualItemRect is given in the
             // viewport's coordinates. Item 1 is the second printer, so there must be at least
             // two.
             QListWidget& list = d.List1;
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
         }},
        {"Print tabbed to",
         [](CustomPrintDialog& d) {
             // Tab is pressed until Print has the focus. The limit of six ends the loop if it
             // never gets there, and the check after it then reports the failure.
             for (int i = 0; i < 6 && d.focusWidget() != d.Command1.widget(); ++i) QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
             EXPECT_EQ(d.focusWidget(), d.Command1.widget());
         }},
    };
    sheet.SheetItemCount = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->shown.clear();
        bool shown = false, closed = false;
        // Queued before print(0), and run while the copies dialog is open inside that call. The
        // captured flags outlive it because print(0) returns only after the dialog has gone.
        Host().deferred([&] {
            auto* d = Host().find<CustomPrintDialog>();
            if (!d || !d->Visible()) return;
            shown = true;
            c.before(*d);
            QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
            closed = !d->Visible();
            // If Escape did not close the dialog it is hidden here, so that print(0) can return
            // and the test fails on closed instead of waiting for ever.
            if (!closed) Host().hide(*d);
        });
        EXPECT_EQ(print(0), WorksheetEnd::Cancelled);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(closed) << "Escape left the dialog open";
        EXPECT_EQ(prompts(), QStringList({"Printing Cancelled."}));
        EXPECT_TRUE(printer->jobs.empty());
        // Escape ends the job before the sheet is called at all.
        EXPECT_EQ(script.runs, 0);
        EXPECT_TRUE(formOpen());
    }
}

TEST_F(WorksheetJob, AFailingPrinterAbortsWithBothBoxes)
{
    sheet.SheetItemCount = 4;
    printer->fails = true;
    // One copy on purpose: an error raised with several copies is tried again with one, while here
    // the first failure has to be final.
    answerDialog(QString(), QStringLiteral("1"));
    EXPECT_EQ(print(0), WorksheetEnd::Aborted);
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(formOpen());
    // The order counts: first the plain explanation, then the error number with its text.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].prompt, QStringLiteral("Exercise could not be printed. There may be an error with the printer."));
    EXPECT_EQ(messages->shown[0].title, QStringLiteral("Print Aborted."));
    EXPECT_EQ(messages->shown[1].prompt, QStringLiteral("482: Printer error"));
    EXPECT_EQ(messages->shown[1].icon, QStringLiteral("excl"));

    // An error number handed back by the sheet: aborted at once, no second run.
    printer->fails = false;
    messages->shown.clear();
    // The fields not named return to their defaults, runs to 0 among them, so the picture has to
    // be carried over by hand.
    script = SheetScript{.result = 53, .picture = script.picture};
    // Three copies show the difference between the two kinds of failure: a raised error would
    // bring a second run with one copy, a returned number does not.
    answerDialog(QString(), QStringLiteral("3"));
    EXPECT_EQ(print(0), WorksheetEnd::Aborted);
    EXPECT_EQ(script.runs, 1);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[1].prompt, QStringLiteral("53: File not found"));
    EXPECT_TRUE(printer->jobs.empty());
}

TEST_F(WorksheetJob, AFormWithOneSheet)
{
    // The other form is unloaded first, so that only the one-sheet form is open. print() and
    // formOpen() are tied to frmStandInWS and are not used in this test.
    Host().unload(*form);
    auto& one = Host().loadNew(QStringLiteral("frmStandInOneWS"), [] { return new frmStandInOneWS(); });
    Host().show(one);
    // On the other form -1 brings the box asking for a worksheet; a form with one sheet has
    // nothing to choose, so sheet 0 is printed.
    sheet.SheetType = -1;
    answerDialog(QString(), QStringLiteral("1"));
    EXPECT_EQ(RunWorksheetPrint(one, sheet, QString()), WorksheetEnd::Printed);
    pump();
    EXPECT_TRUE(messages->shown.empty()) << prompts().join(u'|').toStdString();
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("For each question select the correct answer from the alternatives.")));
    EXPECT_TRUE(sheet.SheetLeftItems.isEmpty()) << "no pairs drawn";

    // Its failures show the first box only.
    auto& again = Host().loadNew(QStringLiteral("frmStandInOneWS"), [] { return new frmStandInOneWS(); });
    // A new form, since the successful print above closed the first one.
    Host().show(again);
    printer->fails = true;
    answerDialog(QString(), QStringLiteral("1"));
    EXPECT_EQ(RunWorksheetPrint(again, sheet, QString()), WorksheetEnd::Aborted);
    // The box with "482: Printer error" is absent, unlike in AFailingPrinterAbortsWithBothBoxes.
    EXPECT_EQ(prompts(), QStringList({"Exercise could not be printed. There may be an error with the printer."}));
}

TEST_F(WorksheetJob, CopiesThePrinterCannotMakePrintOnce)
{
    struct Case {
        const char* name;
        QString typed;
        // mostCopies is the printer's limit and raiseAbove goes into the script; copies and runs
        // on the next line are the results expected. In the first row the limit of 1 turns three
        // copies into one in a single run, with no error and no box.
        int mostCopies, raiseAbove;
        int copies, runs;
    } cases[] = {
        {"three on a one-copy printer", "3", 1, 0, 1, 1},
        {"a failure with several copies runs again with one", "4", 99, 1, 1, 2},
        {"zero is one", "0", 99, 0, 1, 1},
        {"above 99 is 99", "250", 99, 0, 99, 1},
        {"past a whole number is 99", "99999999", 99, 0, 99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case ends in a print, which closes the form, so from the second case on it has to
        // be opened again.
        if (!formOpen()) openForm();
        // Cleared so that the single job expected below is the one of this case.
        printer->jobs.clear();
        printer->mostCopies = c.mostCopies;
        // Building the script afresh also puts runs back to 0, so the runs are counted for each
        // case separately.
        script = SheetScript{.raiseWhileCopies = c.raiseAbove, .picture = script.picture};
        sheet.SheetItemCount = 2;
        answerDialog(QString(), c.typed);
        EXPECT_EQ(print(0), WorksheetEnd::Printed);
        EXPECT_TRUE(messages->shown.empty()) << prompts().join(u'|').toStdString();
        ASSERT_EQ(printer->jobs.size(), 1u);
        EXPECT_EQ(printer->jobs[0].copies, c.copies);
        EXPECT_EQ(script.runs, c.runs);
    }
}

TEST_F(WorksheetJob, QuestionsBeforePrinting)
{
    // The jumbled-words warning while they are off on screen: No and Cancel cancel.
    state().TextGamesEnabled = 0;
    sheet.SheetItemCount = 4;
    // The answer is queued before the print that will ask for it.
    messages->answer(QStringLiteral("No"));
    EXPECT_EQ(print(1), WorksheetEnd::Cancelled);
    // Two boxes: the question, then the word that the print was cancelled.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Please be aware that you are printing one or more jumbled words")));
    EXPECT_TRUE(messages->shown[0].prompt.endsWith(QStringLiteral("\r\rAre you sure you want to print a jumbled words worksheet?")));
    // Only the first three captions are compared.
    EXPECT_EQ(messages->shown[0].captions.mid(0, 3), QStringList({"Yes", "No", "Cancel"}));
    EXPECT_EQ(messages->shown[1].prompt, QStringLiteral("Printing Cancelled."));
    // The question comes before the copies dialog, so no dialog needs answering here.
    EXPECT_EQ(dialogs, 0);

    messages->shown.clear();
    messages->answer(QStringLiteral("Yes"));
    answerDialog(QString(), QStringLiteral("1"));
    EXPECT_EQ(print(1), WorksheetEnd::Printed);
    // The question is the only box, as a finished print adds none.
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(printer->jobs.size(), 1u);

    // On with the jumbled words on screen: no question.
    openForm();
    messages->shown.clear();
    state().TextGamesEnabled = 1;
    answerDialog(QString(), QStringLiteral("1"));
    EXPECT_EQ(print(1), WorksheetEnd::Printed);
    EXPECT_TRUE(messages->shown.empty());

    // The sheet's own question: a "no" cancels before the copies are asked.
    openForm();
    // Set back because the two prints above were counted; the check below can then show that the
    // sheet's own question also comes before the copies.
    dialogs = 0;
    script.askAnswer = false;
    EXPECT_EQ(print(3), WorksheetEnd::Cancelled);
    EXPECT_EQ(script.asked, 1);
    EXPECT_EQ(prompts(), QStringList({"Printing Cancelled."}));
    EXPECT_EQ(dialogs, 0);
    // The script is not reset within this test, so 2 stands for the two prints that went through;
    // the cancelled ones add nothing.
    EXPECT_EQ(script.runs, 2);
}

TEST_F(WorksheetJob, TheAllPairsTypePrintsEveryPair)
{
    // One pair is asked for, and the type overrules it: afterwards the count is 4 and the list
    // holds the whole lesson.
    sheet.SheetItemCount = 1;
    answerDialog(QString(), QStringLiteral("1"));
    // The pairs are drawn although this type has no sheet to print them, which lets the lines
    // below look at the draw by itself.
    EXPECT_EQ(print(2), WorksheetEnd::NothingToPrint) << "type 2 has no sheet here";
    EXPECT_EQ(sheet.SheetItemCount, 4);
    EXPECT_EQ(sheet.SheetLeftItems, QStringList({"dog", "cat", "cow", "hen"}));
}

TEST_F(WorksheetJob, ThePairDraw)
{
    // The number of a pair stands in both its texts, after five characters in "left 3" and six in
    // "right 3". The check below cuts there to see that the two halves still belong together.
    auto lesson = [](int n) {
        QStringList l, r;
        for (int i = 0; i < n; ++i) {
            l << QStringLiteral("left %1").arg(i);
            r << QStringLiteral("right %1").arg(i);
        }
        pairs(l, r);
    };
    // printed is the number asked for. The file order is kept when the whole lesson is printed and
    // is short enough: 16 of 16 stays in order, 20 of 20 does not, and 9 of 10 does not because a
    // pair is left out. Asking 5 of 3 gives all 3 in order.
    struct Case {
        int pairs, printed;
        bool fileOrder;
    } cases[] = {{10, 10, true}, {10, 9, false}, {20, 16, false}, {16, 16, true}, {20, 20, false}, {3, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pairs << " pairs, " << c.printed << " printed");
        lesson(c.pairs);
        // A fixed seed before each case makes the draw the same on every run, so a shuffle cannot
        // come out in file order by chance one day and fail the test.
        SetRandomSeed(77);
        SheetState s;
        s.SheetItemCount = c.printed;
        DrawSheetPairs(s, PairDraw::Texts);
        // The draw also writes this smaller number back: with 3 pairs and 5 asked for,
        // SheetItemCount becomes 3.
        const int k = std::min(c.pairs, c.printed);
        EXPECT_EQ(s.SheetItemCount, k);
        ASSERT_EQ(s.SheetLeftItems.size(), k);
        ASSERT_EQ(s.SheetRightItems.size(), k);
        // A set drops equal texts, so its size falls below k as soon as one pair is drawn twice.
        std::set<QString> lefts(s.SheetLeftItems.begin(), s.SheetLeftItems.end());
        EXPECT_EQ(lefts.size(), static_cast<size_t>(k)) << "no repeats";
        bool inOrder = true;
        for (int i = 0; i < k; ++i) {
            EXPECT_EQ(s.SheetRightItems[i].mid(6), s.SheetLeftItems[i].mid(5)) << "pairs stay together";
            inOrder = inOrder && s.SheetLeftItems[i] == QStringLiteral("left %1").arg(i);
        }
        EXPECT_EQ(inOrder, c.fileOrder);
        // The second order: the same rights.
        QStringList a = s.SheetRightItems, b = s.SheetShuffledRights;
        // Sorting both takes the order out of the comparison: the second list must hold the same
        // texts, in whatever order they were shuffled.
        a.sort();
        b.sort();
        EXPECT_EQ(a, b);
    }
    // Pictures: the paths with the rights.
    pairs({"a", "b"}, {"x", "y"});
    state().PicturePaths(0) = QStringLiteral("/pics/a.png");
    state().PicturePaths(1) = QStringLiteral("/pics/b.png");
    SheetState s;
    s.SheetItemCount = 2;
    DrawSheetPairs(s, PairDraw::Pictures);
    // Two of two keeps the file order here too. The paths take the place of the lefts, which stay
    // empty.
    EXPECT_EQ(s.SheetPicturePaths, QStringList({"/pics/a.png", "/pics/b.png"}));
    EXPECT_TRUE(s.SheetLeftItems.isEmpty());
}

TEST_F(WorksheetJob, TheTypesOffered)
{
    // The types are those with a sheet printer, in rising order; 2 is missing because none was
    // registered for it.
    EXPECT_EQ(SheetTypesOf(QStringLiteral("frmStandInWS")), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(SheetTypesOf(QStringLiteral("frmStandInOneWS")), (std::vector<int>{0}));
    EXPECT_EQ(FindSheetPrinter(QStringLiteral("frmStandInWS"), 2), nullptr);
    // The pair of form and type is already taken since program start, so the second registration
    // raises 457.
    EXPECT_EQ(qvtest::ErrorOf([] { RegisterSheetPrinters({{"frmStandInWS", 0, PrintStandInSheet}}); }), 457);
}

TEST_F(WorksheetJob, InstructionLines)
{
    ProgramState& st = state();
    st.ActivityLangBase = 0;
    // The same words as GapInstructions has in the first frmMagWS type 3 case. There the line
    // comes from GapWordBank, with or without the words below; once GapInstructions says something
    // else, it is printed as it stands.
    st.UIText[248] = QStringLiteral("Fill the gaps.");
    struct Case {
        const char* form;
        int type;
        // Changes the shared state before the line is asked for and is not undone, so the order of
        // the cases matters: the one that only sets GapWordBank to 0 relies on the GapInstructions
        // of the case before it.
        std::function<void()> set;
        QString line;
    } cases[] = {
        {"frmTextWS", 0, [] {}, "Match the items on the left with the items on the right."},
        {"frmTextWS", 7, [] {}, "A blank grid to be used for battleships, 3 in a row, a written exercise, etc."},
        {"frmPicWS", 3, [] {}, "Fill in the missing information for each of the pictures."},
        {"frmDialWS", 5, [] {}, "Fill the gaps in each line of the dialogue."},
        {"frmDialWS", 9, [] { state().DialFindInstructions = QStringLiteral("Find the times."); }, " - Find the times."},
        {"frmDialWS", 9, [] { state().DialFindInstructions.clear(); },
         " - Read the text and find the answers / matching information for the questions below."},
        {"frmMagWS", 1, [] {}, "Put the segments of text into the correct order."},
        {"frmMagWS", 3, [] { state().GapInstructions = QStringLiteral("Fill the gaps."); state().GapWordBank = 1; },
         "Fill the gaps using the words below."},
        {"frmMagWS", 3, [] { state().GapWordBank = 0; }, "Fill the gaps in the text."},
        {"frmMagWS", 3, [] { state().GapInstructions = QStringLiteral("Use the past tense."); }, "Use the past tense."},
        {"frmMagWS", 9, [] {}, "Write the missing word or phrase for each gap."},
        {"frmMagWS", 9, [] { state().WriteGapInstructions = QStringLiteral("Write one word."); }, "Write one word."},
        {"frmMChWS", 0, [] {}, "For each question select the correct answer from the alternatives."},
        {"frmMChWS", 0, [] { state().MCTitle = QStringLiteral("Capitals quiz"); }, "Capitals quiz"},
        {"frmTextWS", 8, [] {}, ""},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(WorksheetInstructionFor(QString::fromLatin1(c.form), c.type), c.line) << c.form << " " << c.type;
    }
}

TEST_F(WorksheetJob, WithoutAPrinterTheSheetGoesIntoAPdfFile)
{
    // With no names and no default the recording printer stands for a desktop without printers;
    // the job then turns to the save dialog.
    printer->names.clear();
    printer->defaultName.clear();
    sheet.SheetItemCount = 4;

    // Cancelled in the save dialog.
    answerDialog(QString(), QStringLiteral("1"));
    // No answer has been queued for the save dialog, which counts as Cancel. The copies were asked
    // before it.
    EXPECT_EQ(print(0), WorksheetEnd::Cancelled);
    EXPECT_EQ(prompts(), QStringList({"Printing Cancelled."}));
    ASSERT_EQ(saveDialog->requests.size(), 1u);
    const QString mine = QDir(folders->documents).filePath(QStringLiteral("My Quarvelin Files"));
    EXPECT_EQ(saveDialog->requests[0].folder, mine);
    // The name offered is that of the exercise, animals.pvl, with its ending replaced.
    EXPECT_EQ(saveDialog->requests[0].fileName, QDir(mine).filePath(QStringLiteral("animals.pdf")));
    EXPECT_TRUE(formOpen());

    // A file named: the sheet prints into it.
    messages->shown.clear();
    const QString path = QDir(mine).filePath(QStringLiteral("unit 3.pdf"));
    saveDialog->answers.push_back(path);
    answerDialog(QString(), QStringLiteral("2"));
    EXPECT_EQ(print(0), WorksheetEnd::Printed);
    EXPECT_TRUE(messages->shown.empty()) << prompts().join(u'|').toStdString();
    // The recording printer stays unused, as the pages go straight into the file.
    EXPECT_TRUE(printer->jobs.empty());
    const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {path});
    // Still two pages although two copies were typed: the file holds the sheet once.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
}

// Without a printer, Return held in the copies box prints once: the save dialog the print
// opens gets the key's repeats, and they press nothing there (the dialog stays on view,
// no file is written under the name it offers). The teacher's own key there answers it:
// Escape cancels, Return afresh saves the sheet under the name offered.
TEST_F(WorksheetJob, ReturnHeldInTheCopiesBoxPressesNothingInTheSaveDialog)
{
    struct Case {
        const char* what;
        Qt::Key answer;   // the teacher's key in the save dialog
        WorksheetEnd end;
    };
    const Case cases[] = {
        {"Escape afterwards", Qt::Key_Escape, WorksheetEnd::Cancelled},
        {"Return afresh afterwards", Qt::Key_Return, WorksheetEnd::Printed},
    };
    printer->names.clear();
    printer->defaultName.clear();
    sheet.SheetItemCount = 4;
    const QString offered = QDir(folders->documents).filePath(QStringLiteral("My Quarvelin Files/animals.pdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The real save dialog replaces the scripted one, because this test is about how it treats
        // keys.
        platform::setSaveDialog(platform::linux_::makeSaveDialog());
        messages->shown.clear();
        // Removed so that a file found later can only have been written by this case.
        QFile::remove(offered);
        // A key as the keyboard sends it to the focus of a window.
        const auto send = [](QWidget& window, QEvent::Type type, Qt::Key key, bool repeat) {
            const QString text = key == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\r");
            QKeyEvent e(type, key, Qt::NoModifier, text, repeat);
            // sendEvent delivers at once, so the state of the window can be read on the next line.
            // The key goes to the widget with the focus, or to the window itself if none has it.
            QApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &e);
        };
        // Filled in by the callbacks while print(0) is running and checked after it returns. Each
        // flag marks one stage, so a failure shows how far the keys got.
        struct Seen {
            bool copies = false, dialog = false, openAfterRepeats = false, answered = false;
        } seen;
        // The save dialog, once the print has opened it: the repeats of the key held, its
        // release, then the teacher's own key.
        std::function<void(int)> inSaveDialog = [&](int tries) {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                // The dialog may not be up yet, so the look is queued again, at most 200 times.
                // tries is captured by value because the parameter is gone by the time the
                // callback runs.
                if (tries > 0) Host().deferred([&, tries] { inSaveDialog(tries - 1); });
                return;
            }
            seen.dialog = true;
            // A held key arrives as pairs of release and press, all marked as repeats; six pairs
            // stand for a Return held a little too long.
            for (int i = 0; i < 6; ++i) {
                send(*dialog, QEvent::KeyRelease, Qt::Key_Return, true);
                send(*dialog, QEvent::KeyPress, Qt::Key_Return, true);
            }
            // The real release, not marked as a repeat. Only after it does the next press count as
            // a fresh one.
            send(*dialog, QEvent::KeyRelease, Qt::Key_Return, false);
            seen.openAfterRepeats = dialog->isVisible() && !QFile::exists(offered);
            send(*dialog, QEvent::KeyPress, c.answer, false);
            send(*dialog, QEvent::KeyRelease, c.answer, false);
            seen.answered = !dialog->isVisible();
            // Closes a dialog that the key did not answer, so that print(0) can return and the
            // failure is reported.
            if (!seen.answered) dialog->reject();
        };
        Host().deferred([&] {
            auto* d = Host().find<CustomPrintDialog>();
            if (!d || !d->Visible()) return;
            seen.copies = true;
            EXPECT_EQ(d->focusWidget(), d->Text1.editor()) << "the caret opens in the copies box";
            // Queued before Return is sent, since that key sets the print going and the callback
            // has to be waiting when the save dialog opens.
            Host().deferred([&] { inSaveDialog(200); });
            // A press without its release: the key is still down when the save dialog takes over.
            send(*d, QEvent::KeyPress, Qt::Key_Return, false);
            if (d->Visible()) Host().hide(*d);
        });
        EXPECT_EQ(print(0), c.end);
        EXPECT_TRUE(seen.copies);
        EXPECT_TRUE(seen.dialog) << "the save dialog never showed";
        EXPECT_TRUE(seen.openAfterRepeats) << "the repeats answered the save dialog";
        EXPECT_TRUE(seen.answered) << "the teacher's own key did not answer it";
        if (c.end == WorksheetEnd::Cancelled) {
            EXPECT_EQ(prompts(), QStringList({"Printing Cancelled."}));
            EXPECT_FALSE(QFile::exists(offered));
        } else {
            EXPECT_TRUE(messages->shown.empty()) << prompts().join(u'|').toStdString();
            // The size of a file that does not exist is 0, so this checks both that the file is
            // there and that it has content.
            EXPECT_GT(QFileInfo(offered).size(), 0);
            // The print closed the form, and a case added after this one would need it open.
            openForm();
        }
        EXPECT_TRUE(printer->jobs.empty());
    }
}

TEST_F(WorksheetJob, ThePdfNameOffered)
{
    // Only the last ending is replaced, so "Unit 3.two.pvl3" keeps its ".two". A folder written
    // with backslashes is dropped, the case of the ending does not matter, and an exercise without
    // a name gets "Untitled Exercise.pdf".
    const std::pair<const char*, const char*> cases[] = {
        {"animals.pvl", "animals.pdf"},   {"Unit 3.two.pvl3", "Unit 3.two.pdf"},
        {"C:\\lessons\\farm.PVP", "farm.pdf"}, {"", "Untitled Exercise.pdf"},
    };
    for (const auto& [file, pdf] : cases) EXPECT_EQ(PdfNameFor(QString::fromLatin1(file)), QString::fromLatin1(pdf)) << file;
}

} // namespace
} // namespace test_worksheet_job
