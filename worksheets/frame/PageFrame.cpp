#include "PageFrame.h"
#include "core/runtime/Conversions.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "core/services/fonts/SizeSearch.h"
#include <QHash>
#include <algorithm>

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

// The header's lines at the printer's size: the header whole when it fits its room, else
// (at the smallest size) broken into lines within the room, as many as stand beside the
// logo box; the last of those ends in "…" when the header goes on past it.
QStringList HeaderLines(PagePrinter& p, const QString& header, double room, double boxHeight)
{
    if (p.TextWidth(header) <= room) return {header};
    PageFitting fitting(p);
    QStringList lines = BreakPrinterLines([&fitting](const QString& t) { return fitting.TextWidth(t); }, header, room);
    const double lineHeight = p.TextHeight(QStringLiteral("X"));
    const qsizetype most = std::max<qsizetype>(1, static_cast<qsizetype>(boxHeight / lineHeight));
    if (lines.size() <= most) return lines;
    lines.resize(most);
    const QString ellipsis(QChar(0x2026));
    QString& last = lines.back();
    while (!last.isEmpty() && p.TextWidth(last + ellipsis) >= room) last.chop(1);
    last = TrimBlanks(last) + ellipsis;
    return lines;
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
        const double room = 10000 * s - w;
        ShrinkToWidth(p, st.WorksheetHeader, room, 1);
        const QStringList lines = HeaderLines(p, st.WorksheetHeader, room, h);
        const double lineHeight = p.TextHeight(QStringLiteral("X"));
        const double top = 400 * s + (h - lineHeight * static_cast<double>(lines.size())) / 2;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            p.setCurrentX(11000 * s - p.TextWidth(lines[i]));
            p.setCurrentY(top + lineHeight * static_cast<double>(i));
            p.Print(lines[i]);
        }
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

// A text broken into lines at its spaces, one font size at a time. Each run between
// spaces is measured once a size (a run met again is not measured again) and the widths
// are summed; the summed widths point at the space where a line ends, and the printer's
// own measure of the line decides there. A text never grows narrower as it goes on, so
// the space found is the last one whose line and a space fit, as a scan back from the
// end of the text finds it, and a rest whose first line's worth is already too wide is
// too wide as a whole.
class SpaceLines {
public:
    SpaceLines(const TextWidthOf& width, const QString& text, double room, BreakBefore mayBreak = {})
        : width(width), text(text), room(room), mayBreak(std::move(mayBreak))
    {
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == u' ') spaces.push_back(i);
    }

    // The widths of the words at the printer's current size.
    void measure()
    {
        words.clear();
        spaceWidth = width(QStringLiteral(" "));
        before.assign(static_cast<size_t>(text.size()) + 1, 0.0);
        double sum = 0;
        qsizetype wordStart = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            before[static_cast<size_t>(i)] = sum;
            if (text[i] == u' ') {
                sum += spaceWidth;
                continue;
            }
            if (wordStart < 0) wordStart = i;
            if (i + 1 == text.size() || text[i + 1] == u' ') {
                sum += wordWidth(text.mid(wordStart, i + 1 - wordStart));
                wordStart = -1;
            }
        }
        before.back() = sum;
    }

    // Whether the whole text stands on one line.
    bool oneLine() { return restFits(0); }

    // The lines: each ends at the last space whose part before it and a space fit;
    // between characters, where no space helps, when asked. False when a line has no
    // space to end at and breaking between characters is not asked.
    bool run(bool betweenCharacters)
    {
        lines.clear();
        qsizetype start = 0;
        while (true) {
            const qsizetype end = lastFittingSpace(start);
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
            if (start >= text.size() || restFits(start)) {
                const QString rest = text.mid(start);
                if (!rest.isEmpty() || lines.isEmpty()) lines << rest;
                return true;
            }
        }
    }

    QStringList lines;

private:
    bool fits(qsizetype start, qsizetype n, bool space = false) const
    {
        return width(space ? text.mid(start, n) + u' ' : text.mid(start, n)) < room;
    }
    double wordWidth(const QString& word)
    {
        auto it = words.constFind(word);
        if (it == words.constEnd()) it = words.insert(word, width(word));
        return *it;
    }
    // Where the sums of a line from `start` are counted from: a start inside a word (after
    // a break between characters) counts the rest of its word as measured.
    double base(qsizetype start)
    {
        if (start == 0 || text[start - 1] == u' ' || text[start] == u' ') return before[static_cast<size_t>(start)];
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0) end = text.size();
        return before[static_cast<size_t>(end)] - width(text.mid(start, end - start));
    }
    double summed(double from, qsizetype end) const { return before[static_cast<size_t>(end)] - from; }

    // The last space from `start` on whose line (and a space) fits; -1 when none.
    qsizetype lastFittingSpace(qsizetype start)
    {
        const auto first = std::lower_bound(spaces.begin(), spaces.end(), start);
        if (first == spaces.end()) return -1;
        const double from = base(start);
        // The last space whose summed line fits.
        auto k = std::partition_point(first, spaces.end(),
                                      [&](qsizetype sp) { return summed(from, sp) + spaceWidth < room; });
        const auto lineFits = [&](auto it) { return fits(start, *it - start, true); };
        if (k != first && lineFits(k - 1)) {
            while (k != spaces.end() && lineFits(k)) ++k;
        } else {
            if (k != first) --k;
            while (k != first && !lineFits(k - 1)) --k;
        }
        return k == first ? -1 : *(k - 1);
    }

    // Whether the text from `start` on fits on one line.
    bool restFits(qsizetype start)
    {
        const double from = base(start);
        const auto first = std::lower_bound(spaces.begin(), spaces.end(), start);
        const auto over = std::partition_point(first, spaces.end(), [&](qsizetype sp) { return summed(from, sp) < room; });
        if (over != spaces.end() && !fits(start, *over - start)) return false;
        return fits(start, text.size() - start);
    }

    qsizetype longestFittingRun(qsizetype start) const
    {
        return LongestRunWithin(text, start, room, width, mayBreak);
    }

    const TextWidthOf& width;
    const QString& text;
    double room;
    BreakBefore mayBreak;
    std::vector<qsizetype> spaces;
    std::vector<double> before;   // the summed widths before each character (exact at word edges)
    double spaceWidth = 0;
    QHash<QString, double> words;
};

qsizetype LongestFittingRun(const QString& text, qsizetype start, double room, const TextWidthOf& width)
{
    const auto fits = [&](qsizetype n) { return width(text.mid(start, n)) < room; };
    // Doubled while the run fits, then halved in between the last that fits and the first that does not.
    const qsizetype most = text.size() - start;
    qsizetype good = 1, bad = most + 1;
    for (qsizetype n = 2; n <= most; n *= 2) {
        if (!fits(n)) {
            bad = n;
            break;
        }
        good = n;
    }
    if (bad == most + 1 && good < most) {
        if (fits(most)) return most;
        bad = most;
    }
    while (bad - good > 1) {
        const qsizetype mid = good + (bad - good) / 2;
        if (fits(mid)) good = mid;
        else bad = mid;
    }
    return std::max<qsizetype>(1, std::min(good, most));
}

} // namespace

qsizetype LongestRunWithin(const QString& text, qsizetype start, double room, const TextWidthOf& width,
                           const BreakBefore& mayBreak)
{
    const qsizetype run = LongestFittingRun(text, start, room, width);
    if (!mayBreak || start + run >= text.size()) return run;
    // Back to the last place the text may be broken, or on to the first when none fits.
    for (qsizetype n = run; n >= 1; --n)
        if (mayBreak(start + n)) return n;
    qsizetype n = run + 1;
    while (start + n < text.size() && !mayBreak(start + n)) ++n;
    return n;
}

QStringList CutBetweenCharacters(const QString& text, double room, const TextWidthOf& width)
{
    QStringList parts;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype n = LongestRunWithin(text, start, room, width);
        parts << text.mid(start, n);
        start += n;
    }
    return parts;
}

QStringList BreakPrinterLines(const TextWidthOf& width, const QString& text, double room)
{
    SpaceLines lines(width, text, room);
    lines.measure();
    if (lines.oneLine()) return {text};
    lines.run(true);
    return lines.lines;
}

namespace {

void KeepLines(const QStringList& lines, int count)
{
    ProgramState& st = state();
    if (st.PrintLines.ubound() < static_cast<int>(lines.size()))
        st.PrintLines.redimPreserve(std::max(st.PrintLines.ubound() * 2, static_cast<int>(lines.size())));
    for (int i = 0; i < lines.size(); ++i) st.PrintLines(i + 1) = lines[i];
    st.PrintLineCount = count;
}

} // namespace

int FitPrinterText(FittingPrinter& p, const QString& Text, int BoxWidth, int BoxHeight, int StartSize, int Bold,
                   const BreakBefore& mayBreak)
{
    ProgramState& st = state();
    QString text = Text;
    text.replace(QChar(12), u'X');
    st.PrintLineCount = 0;
    if (st.PrintLines.ubound() < 500) st.PrintLines.redim(0, 500);
    for (int i = 1; i <= st.PrintLines.ubound(); ++i) st.PrintLines(i).clear();

    p.setFontBold(Bold != 0);
    const double width = 0.9 * BoxWidth, height = 0.9 * BoxHeight;
    // From the start down by half points; the smallest size always takes the text (its
    // lines broken between characters where no space helps, however many they are).
    std::vector<double> sizes{static_cast<double>(StartSize)};
    while (sizes.back() > kSmallestPrintSize) sizes.push_back(std::max(kSmallestPrintSize, sizes.back() - 0.5));
    const TextWidthOf measure = [&p](const QString& t) { return p.TextWidth(t); };
    SpaceLines breaker(measure, text, width, mayBreak);
    QStringList found;
    int count = 0;
    const int k = FirstFitting(static_cast<int>(sizes.size()), [&](int i) {
        const double size = sizes[static_cast<size_t>(i)];
        p.setFontSize(size);
        breaker.measure();
        if (breaker.oneLine()) {
            // One line: no height test.
            found = {text};
            count = 0;
            return true;
        }
        const bool smallest = size <= kSmallestPrintSize;
        if (!breaker.run(smallest)) return false;
        const int lines = static_cast<int>(breaker.lines.size());
        if (!smallest && height < p.TextHeight(text) * lines) return false;
        found = breaker.lines;
        count = lines;
        return true;
    });
    // The last size tried fitted only when it is the one found; the text takes the size found.
    const double size = sizes[static_cast<size_t>(std::max(k, 0))];
    if (p.FontSize() != size) p.setFontSize(size);
    KeepLines(found, count);
    return static_cast<int>(RoundHalfEven(size));
}

int FitPrinterText(PagePrinter& p, const QString& Text, int BoxWidth, int BoxHeight, int StartSize, int Bold,
                   const BreakBefore& mayBreak)
{
    PageFitting fitting(p);
    return FitPrinterText(fitting, Text, BoxWidth, BoxHeight, StartSize, Bold, mayBreak);
}

void PrintTextAt(platform::PagePrinter& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text, platform::PagePrinter::Stay);
}

double HeightOfX(const platform::PagePrinter& p) { return p.TextHeight(QStringLiteral("X")); }

} // namespace qv::sheets
