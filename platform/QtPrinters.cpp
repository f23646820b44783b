/*
 * Paints pages onto a printer of the desktop or into a PDF file. Pages come either from a callback
 * that is asked for one page after another or from a ready list in a print job, and each kind has
 * one painting loop that serves both targets through their common paged device type. The desktop
 * side makes a fresh printer object for each call and keeps no state. The PDF side paints into
 * memory first, then writes the file, and keeps the outcome for the caller to ask about.
 */
#include "QtPrinters.h"
#include "FileWrite.h"
#include <QBuffer>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace qv::platform {

namespace {

// Qt layouts are read and set in points here, while PaperGeometry counts in twips: a margin of 18
// points is 360 twips.
constexpr double kTwipsPerPoint = 20;

// An unknown name still gives a printer, built without printer info, so paper() has a layout to
// report. Both printing methods refuse such a name before they come here.
std::unique_ptr<QPrinter> DesktopPrinter(const QString& name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    auto p = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                           : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    p->setPageOrientation(QPageLayout::Portrait);
    return p;
}

// A4 portrait with the margins of the default paper.
QPageLayout PdfPageLayout()
{
    const PaperGeometry paper;
    // The right and bottom margins are what the left or top margin and the printable area leave
    // over: width 12000, left 300 and printable width 11400 leave 300 twips, or 15 points.
    const QMarginsF margins(paper.printableLeft / kTwipsPerPoint, paper.printableTop / kTwipsPerPoint,
                            (paper.width - paper.printableLeft - paper.printableWidth) / kTwipsPerPoint,
                            (paper.height - paper.printableTop - paper.printableHeight) / kTwipsPerPoint);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Point);
}

// Paints the pages `times` times over on a printer or a PDF writer.
bool PaintJob(QPagedPaintDevice& device, const PrintJob& job, int times)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    bool first = true;
    for (int t = 0; t < times; ++t) {
        // A job without pages still puts out one blank page per copy.
        const size_t pages = std::max<size_t>(1, job.pages.size());
        for (size_t i = 0; i < pages; ++i) {
            // Beginning the painter already opens the first page. The flag outlives the copy loop,
            // so each further copy starts on a new page: 2 pages 3 times over take 5 page breaks.
            if (!first && !device.newPage()) return false;
            first = false;
            if (i < job.pages.size()) PaintPrintedPage(painter, job.pages[i]);
        }
    }
    return painter.end();
}

// The callback gets a page number from 0 and returns whether another page follows. Its false means
// the last page is painted, not a failure, so no blank page trails the document.
bool PaintCallback(QPagedPaintDevice& device, const std::function<bool(QPainter&, int)>& paint)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = 0;; ++page) {
        if (page > 0 && !device.newPage()) return false;
        if (!paint(painter, page)) break;
    }
    return painter.end();
}

bool Printed(QPrinter& printer, bool painted) { return painted && printer.printerState() != QPrinter::Error; }

} // namespace

QStringList SystemPrinter::printerNames() const { return QPrinterInfo::availablePrinterNames(); }
QString SystemPrinter::defaultPrinter() const { return QPrinterInfo::defaultPrinterName(); }

bool SystemPrinter::print(const QString& printerName, const QString& jobTitle,
                          const std::function<bool(QPainter&, int)>& paint)
{
    // Without this check the fallback in DesktopPrinter would take a job meant for another
    // printer.
    if (QPrinterInfo::printerInfo(printerName).isNull()) return false;
    std::unique_ptr<QPrinter> printer = DesktopPrinter(printerName);
    printer->setDocName(jobTitle);
    return Printed(*printer, PaintCallback(*printer, paint));
}

PaperGeometry SystemPrinter::paper(const QString& printerName) const
{
    const QPageLayout layout = DesktopPrinter(printerName)->pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF area = layout.paintRect(QPageLayout::Point);
    PaperGeometry g;
    g.width = full.width() * kTwipsPerPoint;
    g.height = full.height() * kTwipsPerPoint;
    g.printableLeft = area.left() * kTwipsPerPoint;
    g.printableTop = area.top() * kTwipsPerPoint;
    g.printableWidth = area.width() * kTwipsPerPoint;
    g.printableHeight = area.height() * kTwipsPerPoint;
    return g;
}

bool SystemPrinter::acceptsCopies(const QString&, int copies) const { return copies >= 1; }

bool SystemPrinter::printJob(const PrintJob& job)
{
    if (QPrinterInfo::printerInfo(job.printerName).isNull()) return false;
    std::unique_ptr<QPrinter> printer = DesktopPrinter(job.printerName);
    const int copies = std::max(1, job.copies);
    printer->setDocName(job.title);
    printer->setCopyCount(copies);
    // A printer that makes copies itself gets the pages once. Otherwise the count goes back to 1
    // before the pages are repeated, so that 3 copies cannot be multiplied into 9.
    if (printer->supportsMultipleCopies()) return Printed(*printer, PaintJob(*printer, job, 1));
    printer->setCopyCount(1);
    return Printed(*printer, PaintJob(*printer, job, copies));
}

bool PdfPrinter::print(const QString&, const QString& jobTitle, const std::function<bool(QPainter&, int)>& paint)
{
    return writeFile(jobTitle, [&paint](QPagedPaintDevice& pdf) { return PaintCallback(pdf, paint); });
}

bool PdfPrinter::printJob(const PrintJob& job)
{
    // Any count but one is refused before painting, as acceptsCopies() tells; the error number is
    // 0 because no write was tried.
    if (job.copies != 1) {
        m_failure = FileFailure::NotWritten;
        m_error = 0;
        return false;
    }
    return writeFile(job.title, [&job](QPagedPaintDevice& pdf) { return PaintJob(pdf, job, 1); });
}

bool PdfPrinter::writeFile(const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint)
{
    // The document is made in memory and written whole: the PDF writer does not say
    // when a write of its own fails, so a file it wrote could end short or empty.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The writer holds a pointer to the buffer, so this block ends it before the buffer is
        // closed and read.
        QPdfWriter pdf(&bytes);
        pdf.setResolution(1200);
        pdf.setTitle(title);
        pdf.setPageLayout(PdfPageLayout());
        painted = paint(pdf);
    }
    bytes.close();
    if (!painted || bytes.data().isEmpty()) {
        m_failure = FileFailure::NotWritten;
        m_error = 0;
        return false;
    }
    // Into a new file beside the old one, renamed over it once all is written, flushed
    // and synced: a failure (or the end of the program half-way) keeps the old file. Why
    // it failed is what the failing call said.
    m_error = WriteWholeFile(m_path, bytes.data());
    m_failure = FileFailureOf(m_error);
    return m_error == 0;
}

} // namespace qv::platform

extern "C" qv::platform::Printer* qv_make_printer() { return new qv::platform::SystemPrinter(); }
extern "C" qv::platform::Printer* qv_make_pdf_printer(const QString& path) { return new qv::platform::PdfPrinter(path); }
// Gives the job side of the same object, not a new one, so it lives only as long as the printer;
// null when the printer takes no jobs or is null itself.
extern "C" qv::platform::JobPrinter* qv_printer_jobs(qv::platform::Printer* p)
{
    return dynamic_cast<qv::platform::JobPrinter*>(p);
}
