// The page printer: texts printed at the current place, staying on the line or moving
// down, line ends inside a text, measuring in the current font, new pages, copies, the
// end and the abandon of a document; ruled lines and pictures; a sheet turned from
// landscape; the job painted through a printer's pages and
// written for real into a PDF file.
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "core/runtime/VbError.h"
#include "core/windows/print/PrintErrors.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using qv::VbError;
using qv::platform::PagePrinter;
using qvtest::RecordingPrinter;

namespace {

// The run-time error the windows raise for what the steps do to the page printer.
int ErrorOf(const std::function<void()>& f)
{
    // RaisingPrintErrors runs the step and lets a print failure out as a VbError, whose number is
    // returned. 0 means that the step raised nothing; an exception of another type passes through
    // and fails the test.
    try {
        qv::RaisingPrintErrors(f);
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

class PagePrinting : public ::testing::Test {
protected:
    // The chosen printer is kept outside any one object, so it would carry over from test to test.
    // It is forgotten both before and after each one.
    void SetUp() override { qv::platform::ForgetChosenPrinter(); }
    void TearDown() override { qv::platform::ForgetChosenPrinter(); }
    RecordingPrinter printer;
    // Reads the latest job, so a document must have been ended successfully first: back() on an
    // empty list is undefined. A page number past the end throws from at().
    const qv::platform::PrintedPage& page(size_t i) const { return printer.jobs.back().pages.at(i); }
};

TEST_F(PagePrinting, TheSheetAndItsPrintableArea)
{
    // The printable area is made smaller than the usual one, so the paper size and the scale size
    // below cannot be mistaken for each other.
    printer.sheet.printableWidth = 11000;
    printer.sheet.printableHeight = 15000;
    PagePrinter p(printer, QStringLiteral("Office Laser"), QStringLiteral("Report"));
    EXPECT_EQ(p.DeviceName(), QStringLiteral("Office Laser"));
    EXPECT_DOUBLE_EQ(p.Width(), 11906);
    EXPECT_DOUBLE_EQ(p.Height(), 16838);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 11000);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 15000);
    EXPECT_EQ(p.Copies(), 1);
    EXPECT_EQ(p.Page(), 1);
}

TEST_F(PagePrinting, LinesStayOrMoveDown)
{
    PagePrinter p(printer, QStringLiteral("Office Laser"), QStringLiteral("Report"));
    p.setFontSize(12);
    const double line = p.TextHeight(QStringLiteral("X"));
    // A point is 20 twips, so 12 points make 240. The bounds allow 216 to 360, since the exact
    // height depends on the font installed.
    EXPECT_GT(line, 12 * 20 * 0.9);   // a line is about as tall as the font
    EXPECT_LT(line, 12 * 20 * 1.5);
    p.setCurrentX(1000);
    p.setCurrentY(1000);
    // Stay moves X to the end of the text and leaves Y alone. Without it, Print returns X to 0 and
    // goes one line down.
    p.Print(QStringLiteral("Name: Ann"), PagePrinter::Stay);
    EXPECT_DOUBLE_EQ(p.CurrentX(), 1000 + p.TextWidth(QStringLiteral("Name: Ann")));
    EXPECT_DOUBLE_EQ(p.CurrentY(), 1000);
    // Y is still 1000, so this text lands on the same line as the name, further right.
    p.setCurrentX(8000);
    p.Print(QStringLiteral("date"));
    EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 1000 + line);
    p.Print(QString());   // an empty line
    EXPECT_DOUBLE_EQ(p.CurrentY(), 1000 + 2 * line);
    p.setCurrentX(1000);
    // Two steps down: one for the line end in the text, one for the end of Print itself. Y goes
    // from 1000 + 2 lines to 1000 + 4 lines.
    p.Print(QStringLiteral("File name: a.pvl\r\n"));   // its own line end and the end of the line
    EXPECT_DOUBLE_EQ(p.CurrentY(), 1000 + 4 * line);
    p.Print(QStringLiteral("one\r\ntwo"), PagePrinter::Stay);
    // The pages reach the printer as one job only here.
    p.EndDoc();

    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, QStringLiteral("Report"));
    const auto& texts = page(0).texts;
    // Six calls to Print leave five texts: the empty one only moves the place, and "one\r\ntwo" is
    // split into two.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(printer.texts(), QStringList({"Name: Ann", "date", "File name: a.pvl", "one", "two"}));
    EXPECT_DOUBLE_EQ(texts[0].x, 1000);
    EXPECT_DOUBLE_EQ(texts[0].y, 1000);
    EXPECT_DOUBLE_EQ(texts[1].x, 8000);
    EXPECT_DOUBLE_EQ(texts[1].y, 1000);
    EXPECT_DOUBLE_EQ(texts[2].x, 1000);
    EXPECT_DOUBLE_EQ(texts[2].y, 1000 + 2 * line);
    EXPECT_DOUBLE_EQ(texts[3].x, 0);
    EXPECT_DOUBLE_EQ(texts[4].x, 0);
    // The second half of the split text starts at the left edge, one line below the first.
    EXPECT_DOUBLE_EQ(texts[4].y, texts[3].y + line);
}

TEST_F(PagePrinting, TextIsMeasuredInTheCurrentFont)
{
    PagePrinter p(printer, QString(), QString());
    p.setFontSize(10);
    const double x = p.TextWidth(QStringLiteral("X"));
    EXPECT_GT(x, 0);
    // The tolerance of one twip leaves room for rounding.
    EXPECT_NEAR(p.TextWidth(QStringLiteral("XXXX")), 4 * x, 1);
    const double wide = p.TextWidth(QStringLiteral("Results of the test"));
    p.setFontSize(20);
    // Doubling the size about doubles the width, but letter widths need not scale exactly, so 5
    // per cent of the smaller width is allowed.
    EXPECT_NEAR(p.TextWidth(QStringLiteral("Results of the test")), 2 * wide, wide * 0.05);
    p.setFontBold(true);
    EXPECT_GT(p.TextWidth(QStringLiteral("Results of the test")), 2 * wide);
    // The height counts the lines of a text, while the width is that of its widest line: "abcd"
    // decides, not the sum with "ab".
    EXPECT_DOUBLE_EQ(p.TextHeight(QStringLiteral("a\r\nb\r\nc")), 3 * p.TextHeight(QStringLiteral("a")));
    EXPECT_DOUBLE_EQ(p.TextWidth(QStringLiteral("ab\r\nabcd")), p.TextWidth(QStringLiteral("abcd")));
    EXPECT_EQ(ErrorOf([&] { p.setFontSize(0); }), 380);
    // The refused size must leave the earlier one in force.
    EXPECT_DOUBLE_EQ(p.FontSize(), 20);
}

TEST_F(PagePrinting, FontsTravelWithTheirTexts)
{
    PagePrinter p(printer, QString(), QString());
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.Print(QStringLiteral("small"));
    p.setFontSize(20);
    p.setFontBold(true);
    p.setFontItalic(true);
    p.Print(QStringLiteral("heading"));
    p.EndDoc();
    // Each text keeps the font that was current when it was printed. Setting 20 points, bold and
    // italic afterwards must not reach back to "small".
    EXPECT_EQ(page(0).texts[0].font, (qv::platform::PrintFont{"Arial", 8, false, false, false}));
    EXPECT_EQ(page(0).texts[1].font, (qv::platform::PrintFont{"Arial", 20, true, true, false}));
}

TEST_F(PagePrinting, LinesAndPicturesTravelWithTheirPage)
{
    PagePrinter p(printer, QString(), QString());
    p.Line(500, 600, 9000, 600);
    p.NewPage();
    p.Line(500, 700, 500, 4000, PagePrinter::Dashed);
    p.PaintPicture(QStringLiteral("/pics/cat.png"), 1000, 1200, 4000, 3000, QStringLiteral(":/none.svg"));
    p.EndDoc();
    // The first line stays on the page where it was drawn, although the document has moved on
    // before it ends. The last member is the dashed flag.
    EXPECT_EQ(page(0).lines, (std::vector<qv::platform::PrintedLine>{{500, 600, 9000, 600, false}}));
    EXPECT_TRUE(page(0).pictures.empty());
    EXPECT_EQ(page(1).lines, (std::vector<qv::platform::PrintedLine>{{500, 700, 500, 4000, true}}));
    ASSERT_EQ(page(1).pictures.size(), 1u);
    const auto& pic = page(1).pictures[0];
    EXPECT_EQ(pic.path, QStringLiteral("/pics/cat.png"));
    EXPECT_EQ(pic.placeholder, QStringLiteral(":/none.svg"));
    EXPECT_DOUBLE_EQ(pic.x, 1000);
    EXPECT_DOUBLE_EQ(pic.y, 1200);
    EXPECT_DOUBLE_EQ(pic.width, 4000);
    EXPECT_DOUBLE_EQ(pic.height, 3000);

    PagePrinter ended(printer, QString(), QString());
    // An abandoned document refuses lines and pictures just as it refuses texts.
    ended.KillDoc();
    EXPECT_EQ(ErrorOf([&] { ended.Line(0, 0, 1, 1); }), qv::kPrinterError);
    EXPECT_EQ(ErrorOf([&] { ended.PaintPicture(QString(), 0, 0, 1, 1); }), qv::kPrinterError);
}

TEST_F(PagePrinting, ASheetLeftInLandscapeTurnsToPortrait)
{
    // A sheet wider than it is high reads as landscape. Turning it swaps both pairs: 16838 x 11906
    // becomes 11906 x 16838, and the printable 16075 x 11518 becomes 11518 x 16075.
    printer.sheet = {16838, 11906, 381, 194, 16075, 11518};
    PagePrinter p(printer, QString(), QString());
    EXPECT_EQ(p.Orientation(), PagePrinter::Landscape);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 16075);
    p.setOrientation(PagePrinter::Portrait);
    EXPECT_EQ(p.Orientation(), PagePrinter::Portrait);
    EXPECT_DOUBLE_EQ(p.Width(), 11906);
    EXPECT_DOUBLE_EQ(p.Height(), 16838);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 11518);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 16075);
    // Asking for the orientation the sheet already has must not swap the sides back.
    p.setOrientation(PagePrinter::Portrait);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 11518);
}

TEST_F(PagePrinting, NewPagesAndALineBelowTheArea)
{
    printer.sheet.printableHeight = 3000;
    PagePrinter p(printer, QString(), QString());
    p.Print(QStringLiteral("first page"));
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 0);
    // Half a line above the bottom edge: the text would end at 3000 plus half its height, so it
    // does not fit.
    p.setCurrentY(3000 - p.TextHeight(QStringLiteral("X")) / 2);
    p.setCurrentX(500);
    p.Print(QStringLiteral("runs over"));   // would stand below the area: a new page first
    EXPECT_EQ(p.Page(), 3);
    p.EndDoc();
    ASSERT_EQ(printer.jobs.back().pages.size(), 3u);
    EXPECT_EQ(printer.texts(0), QStringList({"first page"}));
    // The page left by the overflow stays in the job though nothing was printed on it.
    EXPECT_TRUE(printer.texts(1).isEmpty());
    ASSERT_EQ(page(2).texts.size(), 1u);
    EXPECT_DOUBLE_EQ(page(2).texts[0].y, 0);
}

TEST_F(PagePrinting, CopiesThePrinterRefusesLeaveOneCopy)
{
    printer.mostCopies = 2;
    PagePrinter p(printer, QString(), QString());
    EXPECT_TRUE(p.setCopies(2));
    // A refused number changes nothing, so the 2 accepted before it still goes out with the job.
    // Zero copies are refused in the same way.
    EXPECT_FALSE(p.setCopies(3));
    EXPECT_EQ(p.Copies(), 2);
    EXPECT_FALSE(p.setCopies(0));
    p.EndDoc();
    EXPECT_EQ(printer.jobs.back().copies, 2);
}

TEST_F(PagePrinting, AnAbandonedDocumentPrintsNothing)
{
    PagePrinter p(printer, QString(), QString());
    p.Print(QStringLiteral("half a report"));
    p.KillDoc();
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(ErrorOf([&] { p.Print(QStringLiteral("more")); }), qv::kPrinterError);
    // Ending after the abandon raises the error too, so the dropped text cannot be sent late.
    EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), qv::kPrinterError);
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(PagePrinting, APrinterThatFailsRaisesAPrinterError)
{
    printer.fails = true;
    PagePrinter p(printer, QString(), QString());
    p.Print(QStringLiteral("text"));
    EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), 482);
    // The document is over even though the printer failed.
    EXPECT_TRUE(p.ended());
}

TEST_F(PagePrinting, APrinterThatOnlyPaintsPagesGetsThemPainted)
{
    qvtest::FakePrinter painter;
    // A printer that only paints pages: one copy, painted page by page.
    PagePrinter p(painter, QString(), QString());
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 11518);
    EXPECT_FALSE(p.setCopies(2));
    p.setCurrentX(500);
    p.setCurrentY(500);
    // Large bold letters give enough ink for a count of dark pixels that does not depend on the
    // exact font.
    p.setFontSize(40);
    p.setFontBold(true);
    p.Print(QStringLiteral("WWWWWWWWWW"));
    p.NewPage();
    p.Print(QStringLiteral("second"));
    p.EndDoc();
    ASSERT_EQ(painter.pages.size(), 2u);
    // Ink where the text stands (500 twips is about 33 pixels at 96 dpi), none far off.
    const QImage& first = painter.pages[0];
    int dark = 0;
    // The text starts at 500 / 15, about pixel 33, both across and down, so this window begins
    // just before it.
    for (int y = 30; y < 80; ++y)
        for (int x = 30; x < 400; ++x) dark += qGray(first.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200);
    int stray = 0;
    // A band far below the text, still on a sheet about 1122 pixels high (16838 / 15).
    for (int y = 600; y < 700; ++y)
        for (int x = 0; x < first.width(); ++x) stray += qGray(first.pixel(x, y)) < 128;
    EXPECT_EQ(stray, 0);
}

TEST_F(PagePrinting, LinesAndPicturesArePainted)
{
    QTemporaryDir dir;
    const QString red = dir.filePath(QStringLiteral("red.png")), blue = dir.filePath(QStringLiteral("blue.png"));
    // Plain colours make one pixel enough to tell which picture was painted, wherever in its box
    // it is read.
    for (const auto& [path, colour] : {std::pair{red, Qt::red}, std::pair{blue, Qt::blue}}) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(path));
    }
    qvtest::FakePrinter painter;
    PagePrinter p(painter, QString(), QString());
    // At 96 dpi a pixel is 15 twips.
    p.Line(1500, 1500, 9000, 1500);                          // y = 100 px
    p.Line(1500, 3000, 9000, 3000, PagePrinter::Dashed);    // y = 200 px
    p.PaintPicture(red, 1500, 4500, 3000, 1500);             // 100..300 x 300..400 px
    // The file does not exist, so the blue placeholder must fill the box, which covers pixels 400
    // to 500 across and 300 to 400 down.
    p.PaintPicture(dir.filePath(QStringLiteral("missing.png")), 6000, 4500, 1500, 1500, blue);
    p.EndDoc();
    ASSERT_EQ(painter.pages.size(), 1u);
    const QImage& page = painter.pages[0];
    // Looks at the 500 columns from 100 to 599 and counts those with ink, and the changes from ink
    // to none. The rows just above and below count as well, since a thin line may fall a pixel
    // beside its computed row.
    auto darkRun = [&](int y) {
        int dark = 0, gaps = 0;
        bool was = false;
        for (int x = 100; x < 600; ++x) {
            const bool d = qGray(page.pixel(x, y)) < 128 || qGray(page.pixel(x, y + 1)) < 128 || qGray(page.pixel(x, y - 1)) < 128;
            dark += d;
            gaps += was && !d;
            was = d;
        }
        return std::pair{dark, gaps};
    };
    const auto [solid, solidGaps] = darkRun(100);
    // A few columns may be missing at the ends, but a solid line has no gap at all.
    EXPECT_GT(solid, 490);
    EXPECT_EQ(solidGaps, 0);
    const auto [dashed, dashGaps] = darkRun(200);
    // Dashes need both a fair amount of ink and many breaks; a faint or a solid line would miss
    // one of the two.
    EXPECT_GT(dashed, 150);
    EXPECT_GT(dashGaps, 10);
    // The picture stretched into its box; the unreadable one shows the placeholder.
    EXPECT_EQ(page.pixelColor(105, 305), QColor(Qt::red));
    // The picture is 40 x 30 and its box 200 x 100 pixels. Red near two opposite corners shows
    // that it fills the box; keeping its proportions would make it only about 133 pixels wide.
    EXPECT_EQ(page.pixelColor(295, 395), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(305, 350), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(450, 350), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(450, 250), QColor(Qt::white));
}

TEST_F(PagePrinting, APdfFileHoldsThePages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    qv::platform::PdfPrinter pdf(path);
    EXPECT_EQ(pdf.printerNames(), QStringList({"PDF"}));
    EXPECT_FALSE(pdf.acceptsCopies(QStringLiteral("PDF"), 2));
    // No printer has been chosen in this test, so the name comes from the file printer's own
    // default.
    PagePrinter p(pdf, qv::platform::CurrentPrinterName(pdf), QStringLiteral("Report"));
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 11518);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 16075);
    EXPECT_FALSE(p.setCopies(3));
    p.setCurrentX(1000);
    p.setCurrentY(1000);
    p.Print(QStringLiteral("Name: Ann"));
    p.NewPage();
    p.Print(QStringLiteral("page two"));
    p.EndDoc();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts page objects by the character after the word, since a bare "/Type /Page" would also
    // match the "/Type /Pages" of the page tree.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}

TEST_F(PagePrinting, APdfFileIsReplacedOnlyByAWholeOne)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the old sheet");
    }
    qv::platform::PrintJob job;
    job.printerName = QStringLiteral("PDF");
    job.title = QStringLiteral("Sheet");
    job.pages.resize(2);
    job.pages[1].texts.push_back({1000, 1000, QStringLiteral("page two"), {}});
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        // A file that cannot be opened gives empty bytes, which differ from the old content and so
        // fail the comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Hidden files are listed too, so a temporary file left behind under a dotted name would show
    // up. A new QDir on each call reads the folder afresh.
    const auto names = [&dir] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); };

    // A file where its folder should be: not written, and nothing else touched.
    qv::platform::PdfPrinter blocked(dir.filePath(QStringLiteral("sheet.pdf/inside.pdf")));
    // The path treats the existing sheet.pdf as a folder, so the new file cannot be created there.
    EXPECT_FALSE(blocked.printJob(job));
    EXPECT_EQ(blocked.fileFailure(), qv::platform::FileFailure::NotWritten);
    EXPECT_EQ(bytesOf(old), QByteArray("the old sheet"));
    // Several copies are not a file's to make.
    qv::platform::PdfPrinter pdf(old);
    job.copies = 2;
    // The refusal must come before the file is touched, which the old bytes show.
    EXPECT_FALSE(pdf.printJob(job));
    EXPECT_EQ(bytesOf(old), QByteArray("the old sheet"));
    // Written whole: the old file replaced, no other file left beside it.
    job.copies = 1;
    ASSERT_TRUE(pdf.printJob(job));
    EXPECT_EQ(pdf.fileFailure(), qv::platform::FileFailure::None);
    EXPECT_TRUE(bytesOf(old).startsWith("%PDF"));
    // The start and the end marker together show a file written to its end and not cut short.
    EXPECT_TRUE(bytesOf(old).trimmed().endsWith("%%EOF"));
    EXPECT_EQ(names(), QStringList({"sheet.pdf"}));
    // Page by page through a painter, the same way.
    int painted = 0;
    ASSERT_TRUE(pdf.print(QStringLiteral("PDF"), QStringLiteral("Pages"), [&painted](QPainter&, int page) {
        ++painted;
        return page < 2;
    }));
    // Pages count from 0, and true asks for another: pages 0 and 1 return true, page 2 returns
    // false, so three are painted.
    EXPECT_EQ(painted, 3);
    EXPECT_EQ(bytesOf(old).count("/Type /Page\n") + bytesOf(old).count("/Type /Page\r") + bytesOf(old).count("/Type /Page "), 3);
    EXPECT_EQ(names(), QStringList({"sheet.pdf"}));
}

TEST_F(PagePrinting, AMissingDesktopPrinterPrintsNothing)
{
    qv::platform::SystemPrinter system;
    qv::platform::PrintJob job;
    job.printerName = QStringLiteral("no such printer 7f3a");
    job.pages.resize(1);
    EXPECT_FALSE(system.printJob(job));
    const qv::platform::PaperGeometry g = system.paper(job.printerName);
    // A name without a printer still gets a usable sheet, so a page can be laid out before the job
    // is refused.
    EXPECT_GT(g.printableWidth, 0);
    EXPECT_LE(g.printableWidth, g.width);
}

TEST_F(PagePrinting, TheChosenPrinterStandsUntilChangedAgain)
{
    using qv::platform::CurrentPrinterName;
    qv::platform::ForgetChosenPrinter();
    EXPECT_EQ(CurrentPrinterName(printer), QStringLiteral("Office Laser"));
    qv::platform::ChoosePrinter(QStringLiteral("Hall Inkjet"));
    EXPECT_EQ(CurrentPrinterName(printer), QStringLiteral("Hall Inkjet"));
    // A printer the service no longer lists gives way to the default.
    printer.names.removeAll(QStringLiteral("Hall Inkjet"));
    // The choice is checked against the printer's current list at each question, so a removed
    // printer cannot stay current.
    EXPECT_EQ(CurrentPrinterName(printer), QStringLiteral("Office Laser"));
    qv::platform::ForgetChosenPrinter();
}

} // namespace
