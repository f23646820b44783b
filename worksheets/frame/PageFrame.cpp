#include "PageFrame.h"
#include "core/runtime/Conversions.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"

namespace qv::sheets {

using platform::PagePrinter;

namespace {

// A length kept in the program's whole-twip variables.
int Twips(double x) { return static_cast<int>(RoundHalfEven(x)); }

// One step down, never below the smallest size; false when there was no room to go.
bool Smaller(PagePrinter& p, double step)
{
    const double size = p.FontSize();
    if (size <= kSmallestPrintSize) return false;
    p.setFontSize(std::max(kSmallestPrintSize, size - step));
    return true;
}

void Box(PagePrinter& p, double left, double top, double right, double bottom)
{
    p.Line(left, top, right, top);
    p.Line(left, bottom, right, bottom);
    p.Line(left, top, left, bottom);
    p.Line(right, top, right, bottom);
}

} // namespace

void ShrinkToWidth(PagePrinter& p, const QString& text, double room, double step)
{
    while (p.TextWidth(text) > room && Smaller(p, step)) {
    }
}

void PrintSheetPages(PagePrinter& p, const std::vector<SheetPage>& plan, int ExtraGap, const QString& SheetKind,
                     const std::function<void(const SheetPage&)>& content)
{
    const int pages = static_cast<int>(plan.size());
    for (int pg = 0; pg < pages; ++pg) {
        if (pg > 0) p.NewPage();
        PrintPageFrame(p, ExtraGap, SheetKind);
        PrintPageNumber(p, pg + 1, pages);
        content(plan[static_cast<size_t>(pg)]);
    }
}

void PrintPageFrame(PagePrinter& p, const int& ExtraGap, const QString& SheetKind)
{
    ProgramState& st = state();
    const double s = st.PrintScale;
    const bool ruled = SheetKind != QStringLiteral("dom");

    // The logo box.
    p.setCurrentX(500 * s);
    p.setCurrentY(500 * s);
    p.setFontSize(24 * s);
    p.Print(kLogoText + u' ');
    const double w = Twips(p.TextWidth(kLogoText) + 200 * s);
    const double h = Twips(p.TextHeight(kLogoText) + 200 * s);
    Box(p, 400 * s, 400 * s, 400 * s + w, 400 * s + h);

    p.setFontSize(12 * s);
    st.PrintBottom = Twips(15500 * s);
    st.PrintLeft = Twips(500 * s);
    st.PrintRight = Twips(11000 * s);

    // The header, right-aligned beside the logo box, as large as fits up to 16 points.
    if (!st.WorksheetHeader.isEmpty()) {
        p.setFontSize(16 * s);
        ShrinkToWidth(p, st.WorksheetHeader, 10000 * s - w, 1);
        p.setCurrentX(11000 * s - p.TextWidth(st.WorksheetHeader));
        p.setCurrentY(400 * s + (h - p.TextHeight(st.WorksheetHeader)) / 2);
        p.Print(st.WorksheetHeader);
    }

    st.PrintAreaTop = Twips(400 * s + h);
    st.PrintAreaHeight = st.PrintBottom - st.PrintAreaTop;
    st.PrintAreaWidth = st.PrintRight - st.PrintLeft;
    if (ruled) Box(p, st.PrintLeft, st.PrintAreaTop, st.PrintRight, st.PrintBottom);

    // The footer, just below the frame.
    const QString footer = st.PrintFooter(0);
    p.setCurrentX(500 * s);
    p.setCurrentY(15550 * s);
    p.setFontSize(8 * s);
    ShrinkToWidth(p, footer, 0.9 * st.PrintAreaWidth, 0.5);
    p.Print(footer);

    // The instruction line in italics at the top of the area, closed off by a rule.
    p.setCurrentX(600 * s);
    p.setCurrentY(st.PrintAreaTop + 200 * s);
    p.setFontItalic(true);
    p.setFontSize(12 * s);
    ShrinkToWidth(p, st.WorksheetInstructions, st.PrintAreaWidth - 1000 * s, 1);
    p.Print(st.WorksheetInstructions);
    const double t = p.TextHeight(st.WorksheetInstructions);
    st.PrintAreaHeight = Twips(st.PrintAreaHeight - t - 400 * s);
    st.PrintAreaTop = Twips(st.PrintAreaTop + t + 400 * s);
    p.setFontItalic(false);
    if (ruled) p.Line(st.PrintLeft, st.PrintAreaTop, st.PrintRight, st.PrintAreaTop);

    if (ExtraGap == 1) {
        st.PrintAreaTop = Twips(st.PrintAreaTop + 100 * s);
        st.PrintAreaHeight = Twips(st.PrintAreaHeight - 200 * s);
    }
}

void PrintPicture(PagePrinter& p, const QString& path, double x, double y, double width, double height)
{
    p.PaintPicture(path, x, y, width, height, PlaceholderPictureResource());
}

void PageFitting::setFontSize(double points) { p.setFontSize(points); }
double PageFitting::FontSize() const { return p.FontSize(); }
void PageFitting::setFontBold(bool bold) { p.setFontBold(bold); }
double PageFitting::TextWidth(const QString& text) const { return p.TextWidth(text); }
double PageFitting::TextHeight(const QString& text) const { return p.TextHeight(text); }

namespace {

// The lines of a text broken at its spaces for one font size.
class LineBreaker {
public:
    LineBreaker(const FittingPrinter& p, const QString& text, double room) : p(p), text(text), room(room) {}

    // Breaks at the last space whose left part and a space fit; at the smallest size a
    // part without such a space is broken between characters. False when a line has
    // no space to end at (not at the smallest size).
    bool run(bool betweenCharacters)
    {
        lines.clear();
        qsizetype start = 0;
        while (true) {
            qsizetype end = -1;
            for (qsizetype i = text.size() - 1; i >= start; --i) {
                if (text[i] == u' ' && fits(text.mid(start, i - start) + u' ')) {
                    end = i;
                    break;
                }
            }
            if (end >= 0) {
                lines << text.mid(start, end - start);
                start = end + 1;
            } else if (betweenCharacters) {
                const qsizetype n = longestFittingRun(start);
                lines << text.mid(start, n);
                start += n;
                // A space at the break belongs to neither line.
                if (start < text.size() && text[start] == u' ') ++start;
            } else {
                return false;
            }
            const QString rest = text.mid(start);
            if (start >= text.size() || fits(rest)) {
                if (!rest.isEmpty() || lines.isEmpty()) lines << rest;
                return true;
            }
        }
    }

    QStringList lines;

private:
    bool fits(const QString& part) const { return p.TextWidth(part) < room; }
    // The most characters from start on that fit (at least one).
    qsizetype longestFittingRun(qsizetype start) const
    {
        qsizetype n = 1;
        while (start + n < text.size() && fits(text.mid(start, n + 1))) ++n;
        return n;
    }

    const FittingPrinter& p;
    const QString& text;
    double room;
};

void KeepLines(const QStringList& lines, int count)
{
    ProgramState& st = state();
    if (st.PrintLines.ubound() < static_cast<int>(lines.size()))
        st.PrintLines.redimPreserve(std::max(st.PrintLines.ubound() * 2, static_cast<int>(lines.size())));
    for (int i = 0; i < lines.size(); ++i) st.PrintLines(i + 1) = lines[i];
    st.PrintLineCount = count;
}

} // namespace

int FitPrinterText(FittingPrinter& p, const QString& Text, int BoxWidth, int BoxHeight, int StartSize, int Bold)
{
    ProgramState& st = state();
    QString text = Text;
    text.replace(QChar(12), u'X');
    st.PrintLineCount = 0;
    if (st.PrintLines.ubound() < 500) st.PrintLines.redim(0, 500);
    for (int i = 1; i <= st.PrintLines.ubound(); ++i) st.PrintLines(i).clear();

    p.setFontBold(Bold != 0);
    const double width = 0.9 * BoxWidth, height = 0.9 * BoxHeight;
    double size = StartSize;
    while (true) {
        p.setFontSize(size);
        st.PrintLineCount = 0;
        if (p.TextWidth(text) < width) {
            // One line: no height test.
            KeepLines({text}, 0);
            break;
        }
        const bool smallest = size <= kSmallestPrintSize;
        LineBreaker breaker(p, text, width);
        if (breaker.run(smallest)) {
            const int count = static_cast<int>(breaker.lines.size());
            if (smallest || !(height < p.TextHeight(text) * count)) {
                KeepLines(breaker.lines, count);
                break;
            }
        }
        size = std::max(kSmallestPrintSize, size - 0.5);
    }
    return static_cast<int>(RoundHalfEven(size));
}

int FitPrinterText(PagePrinter& p, const QString& Text, int BoxWidth, int BoxHeight, int StartSize, int Bold)
{
    PageFitting fitting(p);
    return FitPrinterText(fitting, Text, BoxWidth, BoxHeight, StartSize, Bold);
}

void PrintTextAt(platform::PagePrinter& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text, platform::PagePrinter::Stay);
}

double HeightOfX(const platform::PagePrinter& p) { return p.TextHeight(QStringLiteral("X")); }

} // namespace qv::sheets
