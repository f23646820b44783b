/*
 * Builds a print job in memory and sends it off in one go. Text, lines and pictures are added to
 * the last page of the job, with the position and font as running state that printing text reads
 * and, for the position, moves on. Ending the document passes the job to the printer directly if
 * it takes whole jobs, otherwise page by page through a paint callback. After that, or after
 * discarding it, the calls that add content throw.
 */
#include "PagePrinter.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace qv::platform {

namespace {

QStringList Lines(const QString& text)
{
    // CR LF comes first so that it counts as one line end. Empty text still gives one empty line,
    // which is why printing "" moves down a line.
    static const QRegularExpression ends(QStringLiteral("\r\n|\r|\n"));
    return text.split(ends);
}

const char* FailureText(PrintFailure::Kind kind)
{
    switch (kind) {
    case PrintFailure::Kind::BadFontSize: return "font size not above 0";
    case PrintFailure::Kind::DocumentClosed: return "document already ended";
    case PrintFailure::Kind::NotPrinted: return "the printer did not print the document";
    }
    return "printer failure";
}

QString& ChosenPrinter()
{
    static QString name;
    return name;
}

// Any other printer: A4, one copy, the pages painted through its page painter.
PaperGeometry PaperOf(Printer& p, const QString& name)
{
    if (auto* jobs = dynamic_cast<JobPrinter*>(&p)) return jobs->paper(name);
    return {};
}

} // namespace

PrintFailure::PrintFailure(Kind kind) : std::runtime_error(FailureText(kind)), m_kind(kind) {}

QString CurrentPrinterName(const Printer& printer)
{
    const QString& chosen = ChosenPrinter();
    // A chosen printer that is not listed is passed over but not forgotten, so it is used again
    // once it is back in the list.
    if (!chosen.isEmpty() && printer.printerNames().contains(chosen)) return chosen;
    return printer.defaultPrinter();
}

void ChoosePrinter(const QString& name) { ChosenPrinter() = name; }

void ForgetChosenPrinter() { ChosenPrinter().clear(); }

PagePrinter::PagePrinter(Printer& printer, QString printerName, QString jobTitle)
    : m_printer(printer), m_paper(PaperOf(printer, printerName))
{
    m_job.printerName = std::move(printerName);
    m_job.title = std::move(jobTitle);
    m_job.pages.emplace_back();
    if (m_paper.printableWidth > m_paper.printableHeight) m_orientation = Landscape;
}

void PagePrinter::setOrientation(PaperOrientation orientation)
{
    // Setting the same orientation must not swap again. A real turn makes a sheet of 12000 by
    // 17000 one of 17000 by 12000.
    if (orientation == m_orientation) return;
    m_orientation = orientation;
    std::swap(m_paper.width, m_paper.height);
    std::swap(m_paper.printableLeft, m_paper.printableTop);
    std::swap(m_paper.printableWidth, m_paper.printableHeight);
}

bool PagePrinter::setCopies(int copies)
{
    checkOpen();
    auto* jobs = dynamic_cast<JobPrinter*>(&m_printer);
    if (jobs ? !jobs->acceptsCopies(m_job.printerName, copies) : copies != 1) return false;
    m_job.copies = copies;
    return true;
}

void PagePrinter::setFontSize(double points)
{
    // Written as a negation so that NaN is refused as well.
    if (!(points > 0)) throw PrintFailure(PrintFailure::Kind::BadFontSize);
    m_font.size = points;
}

const QFontMetricsF& PagePrinter::metrics() const
{
    // The font setters don't touch the metrics; comparing with the font they were made for finds
    // any change at the next use.
    if (!m_metrics || m_metricsFont != m_font) {
        m_metricsFont = m_font;
        m_metrics.emplace(TwipsFont(m_font));
    }
    return *m_metrics;
}

double PagePrinter::lineHeight() const { return metrics().lineSpacing(); }

double PagePrinter::TextWidth(const QString& text) const
{
    const QFontMetricsF& m = metrics();
    if (!text.contains(u'\r') && !text.contains(u'\n')) return std::max(0.0, m.horizontalAdvance(text));
    double widest = 0;
    for (const QString& line : Lines(text)) widest = std::max(widest, m.horizontalAdvance(line));
    return widest;
}

double PagePrinter::TextHeight(const QString& text) const
{
    if (!text.contains(u'\r') && !text.contains(u'\n')) return lineHeight();
    return lineHeight() * static_cast<double>(Lines(text).size());
}

void PagePrinter::checkOpen() const
{
    if (m_ended) throw PrintFailure(PrintFailure::Kind::DocumentClosed);
}

// With a height of 1000 and lines of 300, a line at 700 just fits and one at 900 starts a new
// page. The test for m_y above 0 keeps a line taller than the page from leaving an empty page
// before it.
void PagePrinter::printLine(const QString& line)
{
    // A line that would run off the printable area goes to the top of a new page.
    if (m_y > 0 && m_y + lineHeight() > ScaleHeight()) NewPage();
    // The font is stored with the text, so later font changes leave it alone.
    if (!line.isEmpty()) m_job.pages.back().texts.push_back(PrintedText{m_x, m_y, line, m_font});
    m_x += TextWidth(line);
}

void PagePrinter::Print(const QString& text, LineEnd end)
{
    checkOpen();
    const QStringList lines = Lines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        printLine(lines[i]);
        // For "a" and "b" parted by a line end, with Stay, only "a" moves down; "b" leaves the
        // position just after itself.
        if (i + 1 < lines.size() || end == NewLine) {
            m_y += lineHeight();
            m_x = 0;
        }
    }
}

void PagePrinter::NewPage()
{
    checkOpen();
    m_job.pages.emplace_back();
    m_x = 0;
    m_y = 0;
}

void PagePrinter::Line(double x1, double y1, double x2, double y2, LineStyle style)
{
    checkOpen();
    m_job.pages.back().lines.push_back(PrintedLine{x1, y1, x2, y2, style == Dashed});
}

void PagePrinter::PaintPicture(const QString& path, double x, double y, double width, double height,
                               const QString& placeholder)
{
    checkOpen();
    m_job.pages.back().pictures.push_back(PrintedPicture{x, y, width, height, path, placeholder});
}

void PagePrinter::EndDoc()
{
    checkOpen();
    // Set before printing, so a document that failed to print is closed too and a second EndDoc
    // throws DocumentClosed.
    m_ended = true;
    if (auto* jobs = dynamic_cast<JobPrinter*>(&m_printer)) {
        if (!jobs->printJob(m_job)) throw PrintFailure(PrintFailure::Kind::NotPrinted);
        return;
    }
    const size_t pages = m_job.pages.size();
    const bool printed = m_printer.print(m_job.printerName, m_job.title, [this, pages](QPainter& p, int page) {
        if (static_cast<size_t>(page) < pages) PaintPrintedPage(p, m_job.pages[static_cast<size_t>(page)]);
        return static_cast<size_t>(page) + 1 < pages;
    });
    if (!printed) throw PrintFailure(PrintFailure::Kind::NotPrinted);
}

void PagePrinter::KillDoc()
{
    // No check for an open document here, so it may follow EndDoc or be repeated.
    m_ended = true;
    m_job.pages.clear();
}

} // namespace qv::platform
