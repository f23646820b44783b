#pragma once
// The printers on Qt: the desktop's printers (CUPS through QPrinter) and a printer that
// writes its pages into a PDF file.
#include "Platform.h"
#include "PrintJob.h"

class QPagedPaintDevice;

namespace qv::platform {

// The printers the desktop knows.
class SystemPrinter : public Printer, public JobPrinter {
public:
    QStringList printerNames() const override;
    QString defaultPrinter() const override;
    bool print(const QString& printerName, const QString& jobTitle,
               const std::function<bool(QPainter&, int)>& paint) override;
    PaperGeometry paper(const QString& printerName) const override;
    // Copies the printer cannot make itself are printed one after the other.
    bool acceptsCopies(const QString& printerName, int copies) const override;
    bool printJob(const PrintJob& job) override;
};

// One printer, named "PDF", that writes every job into the same file (A4, with the
// default margins); a file is one copy. A job replaces the file only once it is written
// whole; a job that cannot be written leaves the file as it was and tells why, from the
// error of the write that failed.
class PdfPrinter : public Printer, public JobPrinter {
public:
    explicit PdfPrinter(QString path) : m_path(std::move(path)) {}
    QStringList printerNames() const override { return {QStringLiteral("PDF")}; }
    QString defaultPrinter() const override { return QStringLiteral("PDF"); }
    bool print(const QString& printerName, const QString& jobTitle,
               const std::function<bool(QPainter&, int)>& paint) override;
    PaperGeometry paper(const QString&) const override { return {}; }
    bool acceptsCopies(const QString&, int copies) const override { return copies == 1; }
    bool printJob(const PrintJob& job) override;
    FileFailure fileFailure() const override { return m_failure; }
    int fileError() const override { return m_error; }
    const QString& path() const { return m_path; }

private:
    bool writeFile(const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint);

    QString m_path;
    FileFailure m_failure = FileFailure::None;
    int m_error = 0;   // the error number of the write that failed
};

} // namespace qv::platform

// The print module's entry points (platform/OnDemand.h).
extern "C" qv::platform::Printer* qv_make_printer();
extern "C" qv::platform::Printer* qv_make_pdf_printer(const QString& path);
extern "C" qv::platform::JobPrinter* qv_printer_jobs(qv::platform::Printer* p);
