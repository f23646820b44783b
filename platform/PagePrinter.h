#pragma once
// The page printer: a document printed line by line as the program's reports and
// worksheets print, in twips on the printable area of the printer's sheet.
//
//   PagePrinter p(printer(), CurrentPrinterName(printer()), "Report");
//   p.setFontSize(12);  p.setCurrentX(1000);  p.setCurrentY(1000);
//   p.Print("Name: Ann", PagePrinter::Stay);          // stays on the line
//   p.Print("");                                      // an empty line
//   if (p.CurrentY() + p.TextHeight("X") > p.ScaleHeight()) p.NewPage();
//   p.Line(1000, 3000, 9000, 3000, PagePrinter::Dashed);   // a line to write on
//   p.PaintPicture(path, 1000, 3500, 4000, 3000, placeholder);   // stretched into the box
//   p.EndDoc();                                       // or KillDoc(): nothing printed
//
// The document is laid out here and handed to the printer whole by EndDoc, so a
// document abandoned half-way never reaches the paper. Failures throw PrintFailure;
// the windows turn it into their run-time error (core/windows/print/PrintErrors.h).
#include "Platform.h"
#include "PrintJob.h"
#include <QFontMetricsF>
#include <optional>
#include <stdexcept>

namespace qv::platform {

// The printer the next print goes to: the one chosen in the print dialog while the
// printer service lists it (the choice holds until the program ends), else the default.
QString CurrentPrinterName(const Printer& printer);
void ChoosePrinter(const QString& name);
// Forgets the choice (tests start without one).
void ForgetChosenPrinter();

// What the page printer could not do: take a font size that is not above 0, go on
// with a document already ended or abandoned, or have the printer print it.
class PrintFailure : public std::runtime_error {
public:
    enum class Kind { BadFontSize, DocumentClosed, NotPrinted };
    explicit PrintFailure(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

class PagePrinter {
public:
    enum LineEnd { Stay, NewLine };
    enum LineStyle { Solid, Dashed };
    enum PaperOrientation { Portrait = 1, Landscape = 2 };

    PagePrinter(Printer& printer, QString printerName, QString jobTitle);

    QString DeviceName() const { return m_job.printerName; }
    // The sheet and the printable area (twips).
    double Width() const { return m_paper.width; }
    double Height() const { return m_paper.height; }
    double ScaleWidth() const { return m_paper.printableWidth; }
    double ScaleHeight() const { return m_paper.printableHeight; }

    // The way the sheet lies: as the printer reports it until it is set. Turning the
    // sheet turns its area with it.
    PaperOrientation Orientation() const { return m_orientation; }
    void setOrientation(PaperOrientation orientation);

    int Copies() const { return m_job.copies; }
    // False, and nothing changed, when the printer does not make that many copies.
    bool setCopies(int copies);

    double CurrentX() const { return m_x; }
    double CurrentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    const PrintFont& font() const { return m_font; }
    QString FontName() const { return m_font.name; }
    double FontSize() const { return m_font.size; }
    bool FontBold() const { return m_font.bold; }
    bool FontItalic() const { return m_font.italic; }
    bool FontStrikethru() const { return m_font.strikethrough; }
    void setFontName(const QString& name) { m_font.name = name; }
    void setFontSize(double points);   // throws BadFontSize for a size that is not above 0
    void setFontBold(bool b) { m_font.bold = b; }
    void setFontItalic(bool b) { m_font.italic = b; }
    void setFontStrikethru(bool b) { m_font.strikethrough = b; }

    // The width of the widest line and the height of all lines of a text in the
    // current font (line ends are CR LF, CR or LF).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Prints the text at the current position. Each line end inside it, and the end
    // of the line asked for, moves to the start of the next line (CurrentX 0); a text
    // left on the line moves CurrentX past it. A line that would run below the
    // printable area starts a new page first.
    void Print(const QString& text, LineEnd end = NewLine);
    void NewPage();
    // A straight line between two points, solid or dashed.
    void Line(double x1, double y1, double x2, double y2, LineStyle style = Solid);
    // A picture file stretched into the rectangle; a file that cannot be read as a
    // picture paints the placeholder file instead.
    void PaintPicture(const QString& path, double x, double y, double width, double height,
                      const QString& placeholder = QString());
    int Page() const { return static_cast<int>(m_job.pages.size()); }   // from 1

    // Hands the document to the printer (throws NotPrinted when it does not print it).
    // Printing into a document already ended or abandoned throws DocumentClosed.
    void EndDoc();
    // Discards the document.
    void KillDoc();
    bool ended() const { return m_ended; }
    // What was laid out so far.
    const PrintJob& job() const { return m_job; }

private:
    void printLine(const QString& line);
    void checkOpen() const;
    double lineHeight() const;
    // The metrics of the current font, made again only when the font changes.
    const QFontMetricsF& metrics() const;

    Printer& m_printer;
    PaperGeometry m_paper;
    PrintJob m_job;
    PrintFont m_font;
    double m_x = 0, m_y = 0;
    PaperOrientation m_orientation = Portrait;
    bool m_ended = false;
    mutable std::optional<QFontMetricsF> m_metrics;
    mutable PrintFont m_metricsFont;
};

} // namespace qv::platform
