#include "QtPrinters.h"
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace qv::platform {

namespace {

constexpr double kTwipsPerPoint = 20;

std::unique_ptr<QPrinter> DesktopPrinter(const QString& name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    auto p = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                           : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    p->setPageOrientation(QPageLayout::Portrait);
    return p;
}

std::unique_ptr<QPrinter> PdfFile(const QString& path)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(path);
    const PaperGeometry paper;
    const QMarginsF margins(paper.printableLeft / kTwipsPerPoint, paper.printableTop / kTwipsPerPoint,
                            (paper.width - paper.printableLeft - paper.printableWidth) / kTwipsPerPoint,
                            (paper.height - paper.printableTop - paper.printableHeight) / kTwipsPerPoint);
    p->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Point));
    return p;
}

// Paints the pages `times` times over in one job.
bool PaintJob(QPrinter& printer, const PrintJob& job, int times)
{
    printer.setDocName(job.title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    bool first = true;
    for (int t = 0; t < times; ++t) {
        const size_t pages = std::max<size_t>(1, job.pages.size());
        for (size_t i = 0; i < pages; ++i) {
            if (!first && !printer.newPage()) return false;
            first = false;
            if (i < job.pages.size()) PaintPrintedPage(painter, job.pages[i]);
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool PaintCallback(QPrinter& printer, const QString& jobTitle, const std::function<bool(QPainter&, int)>& paint)
{
    printer.setDocName(jobTitle);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    for (int page = 0;; ++page) {
        if (page > 0 && !printer.newPage()) return false;
        if (!paint(painter, page)) break;
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

QStringList SystemPrinter::printerNames() const { return QPrinterInfo::availablePrinterNames(); }
QString SystemPrinter::defaultPrinter() const { return QPrinterInfo::defaultPrinterName(); }

bool SystemPrinter::print(const QString& printerName, const QString& jobTitle,
                          const std::function<bool(QPainter&, int)>& paint)
{
    if (QPrinterInfo::printerInfo(printerName).isNull()) return false;
    return PaintCallback(*DesktopPrinter(printerName), jobTitle, paint);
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
    printer->setCopyCount(copies);
    if (printer->supportsMultipleCopies()) return PaintJob(*printer, job, 1);
    printer->setCopyCount(1);
    return PaintJob(*printer, job, copies);
}

bool PdfPrinter::print(const QString&, const QString& jobTitle, const std::function<bool(QPainter&, int)>& paint)
{
    return PaintCallback(*PdfFile(m_path), jobTitle, paint);
}

bool PdfPrinter::printJob(const PrintJob& job)
{
    if (job.copies != 1) return false;
    return PaintJob(*PdfFile(m_path), job, 1);
}

} // namespace qv::platform

extern "C" qv::platform::Printer* qv_make_printer() { return new qv::platform::SystemPrinter(); }
extern "C" qv::platform::Printer* qv_make_pdf_printer(const QString& path) { return new qv::platform::PdfPrinter(path); }
extern "C" qv::platform::JobPrinter* qv_printer_jobs(qv::platform::Printer* p)
{
    return dynamic_cast<qv::platform::JobPrinter*>(p);
}
