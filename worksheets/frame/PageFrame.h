#pragma once
// The frame of every worksheet page and the fitting of a text into a box on the page
// printer. Lengths are printer twips; the print scale (PrintScale) multiplies every
// design length and size.
//
//   PrintPageFrame(p, 0, "");            // logo box, header, frame, footer, instruction
//   // ... the sheet prints inside PrintLeft .. PrintRight, from PrintAreaTop down
//   const int size = FitPrinterText(p, text, 3000, 900, 14 * s, 1);
//   // PrintLineCount 0: the text stands whole in PrintLines(1); else lines 1 .. n
#include "PagePlan.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qv::platform {
class PagePrinter;
}

namespace qv::sheets {

// The logo printed in the box at the top left of every page.
inline const QString kLogoText = QStringLiteral("Quarvelin3");

// No text is made smaller than this (points): a text that still does not fit is
// printed at it (a box's lines are then broken between characters where no space helps).
constexpr double kSmallestPrintSize = 4;

// Prints the frame of the current page: the logo box, WorksheetHeader right-aligned
// beside it (one point smaller at a time while it is too wide; at the smallest size a
// header still too wide is broken into lines within its room beside the box, the last
// line cut with "…" when the box's height holds no more), the ruled frame, the footer PrintFooter(0) below it and the instruction
// line WorksheetInstructions in italics at the top of the area, closed off by a rule.
// Sets PrintLeft, PrintRight, PrintBottom, PrintAreaTop, PrintAreaHeight and
// PrintAreaWidth to the room left for the sheet. ExtraGap 1 keeps a margin of 100 s
// inside the area; SheetKind "dom" prints no frame and no rules. The font is left at
// the instruction's size, italic off.
void PrintPageFrame(platform::PagePrinter& p, const int& ExtraGap, const QString& SheetKind);

// Prints a text with its top left at (x, y), the current position left after it.
void PrintTextAt(platform::PagePrinter& p, double x, double y, const QString& text);
// The printer's TH: the height of "X" at its current font.
double HeightOfX(const platform::PagePrinter& p);

// Prints the pages of a plan one after another: from the second on a new page, each
// opened with PrintPageFrame(ExtraGap, SheetKind) and, on a sheet of several pages, given
// its page number line; then `content` prints the page's items.
void PrintSheetPages(platform::PagePrinter& p, const std::vector<SheetPage>& plan, int ExtraGap, const QString& SheetKind,
                     const std::function<void(const SheetPage&)>& content);

// Makes the printer's font `step` points smaller at a time, read back from the printer,
// while the text is wider than the room; never below kSmallestPrintSize.
void ShrinkToWidth(platform::PagePrinter& p, const QString& text, double room, double step = 1);

// Paints a picture file stretched into the rectangle (twips); a file that cannot be
// read as a picture paints the program's placeholder picture.
void PrintPicture(platform::PagePrinter& p, const QString& path, double x, double y, double width, double height);

// The width of a text in twips (a printer's at its current font).
using TextWidthOf = std::function<double(const QString&)>;

// Whether a text may be broken between characters before the character at i (given
// where not every place will do: a text whose characters come in groups that must stay
// on one line). No rule: anywhere.
using BreakBefore = std::function<bool(qsizetype i)>;

// The most characters of a text from `start` on that measure less than `room`, at least
// one (found by doubling and halving, a few measures a line). With a rule, the run ends
// where the text may be broken: the last such place that fits, or the first one after
// `start` when none does.
qsizetype LongestRunWithin(const QString& text, qsizetype start, double room, const TextWidthOf& width,
                           const BreakBefore& mayBreak = {});
// A text cut between characters into parts that each measure less than `room` (each at
// least one character), for a run that no line can hold whole.
QStringList CutBetweenCharacters(const QString& text, double room, const TextWidthOf& width);

// What fitting a text needs of a printer: its font size and weight and the size of a
// text in that font (twips).
class FittingPrinter {
public:
    virtual ~FittingPrinter() = default;
    virtual void setFontSize(double points) = 0;
    virtual double FontSize() const = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
};

// The page printer as fitting measures on it (one set of font metrics for as long as its
// font stays the same).
class PageFitting : public FittingPrinter {
public:
    explicit PageFitting(platform::PagePrinter& p) : p(p) {}
    void setFontSize(double points) override;
    double FontSize() const override;
    void setFontBold(bool bold) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;

private:
    platform::PagePrinter& p;
};

// The font size (whole points, halves to even) at which the text fits a box of
// BoxWidth x BoxHeight twips (90 % of each): the first one from StartSize down by half
// points, searched by halving; the printer is left at that size, bold as asked. The lines
// stand in PrintLines(1 ..) with their number in PrintLineCount, 0 when the text fits
// on one line (it then stands whole in PrintLines(1)). A form feed counts as "X". Where
// a line must be broken between characters, it is broken only where `mayBreak` allows.
int FitPrinterText(FittingPrinter& p, const QString& Text, int BoxWidth, int BoxHeight, int StartSize, int Bold,
                   const BreakBefore& mayBreak = {});
// The lines of a text as FitPrinterText breaks it at its smallest size: the text whole
// when it measures less than `room`, else each line at the last space whose part and a
// space measure less than `room` (the space belongs to neither line), and between
// characters where no space helps.
QStringList BreakPrinterLines(const TextWidthOf& width, const QString& text, double room);
int FitPrinterText(platform::PagePrinter& p, const QString& Text, int BoxWidth, int BoxHeight, int StartSize,
                   int Bold, const BreakBefore& mayBreak = {});

} // namespace qv::sheets
