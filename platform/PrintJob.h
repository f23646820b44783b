#pragma once
// A print job as data: what the page printer laid out, page by page, in twips from the
// top-left corner of the printable area: texts, straight lines and pictures. A printer
// paints it (PaintPrintedPage) or, in the tests, keeps it to be read.
#include "FileWrite.h"
#include <QFont>
#include <QString>
#include <vector>

class QPainter;

namespace qv::platform {

// The sheet a printer prints on, portrait, in twips: its whole size and the area it
// can print on. The default is A4 with the margins of a common desktop printer.
struct PaperGeometry {
    double width = 11906, height = 16838;
    double printableLeft = 194, printableTop = 381;
    double printableWidth = 11518, printableHeight = 16075;
};

// The font of a printed text.
struct PrintFont {
    QString name = QStringLiteral("Arial");
    double size = 12;   // points
    bool bold = false, italic = false, strikethrough = false;
    bool operator==(const PrintFont&) const = default;
};

// One text printed at (x, y): the top-left corner of its line, twips.
struct PrintedText {
    double x = 0, y = 0;
    QString text;
    PrintFont font;
};

// A straight line from (x1, y1) to (x2, y2), twips; solid or dashed.
struct PrintedLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool dashed = false;
    bool operator==(const PrintedLine&) const = default;
};

// A picture file stretched into the rectangle (x, y, width, height), twips. A file that
// cannot be read as a picture paints the placeholder file instead.
struct PrintedPicture {
    double x = 0, y = 0, width = 0, height = 0;
    QString path;
    QString placeholder;
};

// One page: its pictures are painted first, then its lines, then its texts.
struct PrintedPage {
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;
    std::vector<PrintedPicture> pictures;
    bool empty() const { return texts.empty() && lines.empty() && pictures.empty(); }
};

struct PrintJob {
    QString printerName;
    QString title;
    int copies = 1;
    std::vector<PrintedPage> pages;
};

// The font as the page printer measures and paints it: its size in twips (a point is
// 20 twips), without hinting, so that measuring and painting agree at any resolution.
QFont TwipsFont(const PrintFont& font);

// A printer that takes whole jobs from the page printer, with the sheet it prints on
// and the copies it makes. The page printer treats any other printer as an A4 printer
// of one copy and paints the job's pages through its page painter.
class JobPrinter {
public:
    virtual ~JobPrinter() = default;
    virtual PaperGeometry paper(const QString& printerName) const = 0;
    // Whether the named printer makes this many copies of one job.
    virtual bool acceptsCopies(const QString& printerName, int copies) const = 0;
    // False when nothing printed.
    virtual bool printJob(const PrintJob& job) = 0;
    // Why the last job did not reach its file (a printer that writes files); None
    // after a job that printed and on every other printer.
    virtual FileFailure fileFailure() const { return FileFailure::None; }
    // The error number of the call that kept the last job from its file; 0 after a job
    // that printed, when no call failed, and on every other printer.
    virtual int fileError() const { return 0; }
};

// Paints one page on a painter whose device is the printable area (its origin at the
// area's top-left corner, logicalDpiX/Y dots an inch). Every length is converted from
// twips to the device's dots as it is painted; the painter itself is never scaled, so
// fonts keep their point sizes on any device.
void PaintPrintedPage(QPainter& painter, const PrintedPage& page);

} // namespace qv::platform
