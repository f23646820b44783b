/*
 * Turns stored passage words into printed lines. Words lose or convert their break marks, tokens
 * are flowed into lines by summed widths, and the search repeats that flow at falling sizes and
 * rising page counts until lines and block fit the room. The printing step then takes the
 * resulting layout, stretches its heights down the area and writes the lines page by page. Widths
 * depend on the printer's current font, so the size has to be set before anything is measured.
 */
#include "PassageFlow.h"
#include "PageFrame.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "core/services/fonts/SizeSearch.h"
#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>

namespace qv::sheets {

using platform::PagePrinter;

QString SheetWord(const QString& stored, BreakMarks marks)
{
    QString w = stored;
    // Folding the doubled mark first makes a paragraph break come out as one "///" instead of two.
    w.replace(kPassageBreakMark + kPassageBreakMark, kPassageBreakMark);
    w.replace(kPassageBreakMark, marks == BreakMarks::Slashes ? QStringLiteral("///") : QString());
    return w;
}

int LinesEnded(const QString& stored)
{
    // The pair is tested first because a word holding it also contains the single mark.
    if (stored.contains(kPassageBreakMark + kPassageBreakMark)) return 2;
    return stored.contains(kPassageBreakMark) ? 1 : 0;
}

QStringList PassageWords()
{
    const ProgramState& st = state();
    QStringList words;
    // The array is read from 1, and the second bound guards against a count larger than the array.
    for (int i = 1; i <= st.MagWordCount && i <= st.MagWords.ubound(); ++i) words << st.MagWords[i];
    return words;
}

TextWidthOf Measure(const PagePrinter& p)
{
    // Holds the printer by reference: it must outlive the function returned, and a later font
    // change alters the widths it gives.
    return [&p](const QString& text) { return p.TextWidth(text); };
}

MeasuredOnce::MeasuredOnce(TextWidthOf width) : m_width(std::move(width)) {}

double MeasuredOnce::operator()(const QString& text)
{
    auto it = m_widths.constFind(text);
    // Widths are kept by text alone, so one instance serves one font only; FlowLines makes a new
    // one for each call.
    if (it == m_widths.constEnd()) it = m_widths.insert(text, m_width(text));
    return *it;
}

QStringList FlowLines(const std::vector<FlowToken>& tokens, double limit, const QString& separator,
                      const TextWidthOf& width, const QString& after)
{
    // A line's width is the sum of what it holds.
    MeasuredOnce widthOf(width);
    const double gap = widthOf(separator);
    const double tail = after.isEmpty() ? 0 : widthOf(after);
    QStringList lines{QString()};
    double running = 0;   // the width of the last line, its separators included
    for (const FlowToken& t : tokens) {
        if (!t.skip) {
            QString& line = lines.back();
            const double w = widthOf(t.text);
            // The separator after the new token is not counted, as it is trimmed if the line ends
            // there. With limit 1000, gap 50 and no tail, a token of 300 joins a line at 600,
            // which then runs at 950; a next token of 60 makes 1010 and starts a new line.
            if (SummedWithin(running + w + tail, limit, [&] { return width(line + t.text + after); })) {
                line += t.text + separator;
                running += w + gap;
            } else if (w + tail < limit) {
                lines << t.text + separator;
                running = w + gap;
            } else {
                // Too wide for a line of its own: cut between characters at the line's end.
                const QStringList parts = CutBetweenCharacters(t.text, limit - tail, width);
                // The parts begin on a new line even when the running one has room left; only the
                // last part takes the separator and can be continued.
                lines << parts;
                lines.back() += separator;
                running = width(parts.back()) + gap;
            }
        }
        // Breaks count for skipped tokens too, so a token without print can still end lines.
        for (int b = 0; b < t.breaks; ++b) {
            lines << QString();
            running = 0;
        }
    }
    for (QString& line : lines) line = TrimBlanks(line);
    return lines;
}

PassageLayout SearchPassageLayout(PagePrinter& p, const PassageSearch& search)
{
    // The lines and the block at each size tried, kept for the searches with more pages.
    struct AtSize {
        QStringList lines;
        double th = 0;
        double block = 0;
    };
    std::map<double, AtSize> tried;
    // Lays the text out once per size. The font is set before the flow measures, and the flow must
    // leave it unchanged because the height of "X" is read after it. Map entries stay in place, so
    // the returned references remain valid as more sizes are added.
    const auto at = [&](double size) -> const AtSize& {
        auto it = tried.find(size);
        if (it != tried.end()) return it->second;
        p.setFontBold(false);
        p.setFontSize(size);
        AtSize a{search.flow(p), p.TextHeight(QStringLiteral("X")), 0};
        a.block = search.block ? search.block(p) : 0;
        return tried.emplace(size, std::move(a)).first->second;
    };
    // From the start size down one point at a time to the smallest.
    const std::vector<double> sizes =
        SizesDown(search.startSize, 1, [&](double z) { return z > search.smallestSize && z - 1 > 0; });

    PassageLayout layout;
    const auto take = [&](double size) {
        const AtSize& a = at(size);
        layout.size = size;
        layout.lines = a.lines;
        const int count = std::max(1, static_cast<int>(a.lines.size()));
        // Rounds up: 25 lines on 2 pages give 1 + 24 / 2 = 13 a page.
        layout.linesPerPage = 1 + (count - 1) / layout.pages;
        layout.passageHeight = layout.linesPerPage * search.lineFactor * a.th;
        layout.blockHeight = a.block;
        return layout.blockHeight + layout.passageHeight <= search.room;
    };
    while (true) {
        const int k = FirstFitting(static_cast<int>(sizes.size()), [&](int i) { return take(sizes[static_cast<size_t>(i)]); });
        if (k >= 0) {
            // Each probe overwrites the layout and the last one need not be the size found, so
            // that size is taken again.
            take(sizes[static_cast<size_t>(k)]);
            break;
        }
        take(sizes.back());
        if (layout.linesPerPage <= 1) {
            // One line a page at the smallest size does not fit: more pages cannot help.
            layout.fits = false;
            break;
        }
        // More pages mean fewer lines a page, down to one at the latest when pages equal lines, so
        // the loop ends.
        ++layout.pages;
    }
    // The printer is left at the layout's size.
    p.setFontBold(false);
    // Sizes already tried are answered from the map without touching the printer, so its font may
    // still be that of another size.
    p.setFontSize(layout.size);
    return layout;
}

void PrintPassagePages(PagePrinter& p, PassageLayout& layout, const PassageSpread& spread, const PassagePageHooks& hooks)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const int total = layout.pages + hooks.extraPages;
    const int n = std::max(1, layout.linesPerPage);
    // Runs on across the pages, so each page resumes where the one before stopped.
    qsizetype next = 0;
    for (int page = 1; page <= layout.pages; ++page) {
        if (page > 1) {
            p.NewPage();
            PrintPageFrame(p, 1, QString());
        }
        PrintPageNumber(p, page, total);
        p.setFontBold(false);
        // Set anew on each page because the page frame leaves the font at the instruction's size.
        p.setFontSize(layout.size);
        const double th = p.TextHeight(QStringLiteral("X"));
        double pitch = layout.passageHeight / n;
        double blockPitch = spread.blockRows > 0 ? layout.blockHeight / spread.blockRows : 0;
        // Without a positive step the heights would never reach the stop and the loop would not
        // end.
        if (spread.passageStep + spread.blockStep > 0) {
            // With an area of 10000, margin 1000, passage 6000, block 1000 and steps 80 and 20,
            // twenty rounds reach 9000: passage 7600, block 1400. For 20 lines the pitch goes from
            // 300 to 380 if the cap allows it.
            while (layout.blockHeight + layout.passageHeight < st.PrintAreaHeight - spread.stopMargin) {
                layout.passageHeight += spread.passageStep;
                layout.blockHeight += spread.blockStep;
                if (pitch <= spread.pitchCap * th) {
                    pitch = layout.passageHeight / n;
                    if (spread.blockRows > 0) blockPitch = layout.blockHeight / spread.blockRows;
                }
            }
        }
        // The last page may hold fewer lines than the others, yet keeps the same pitch
        // calculation.
        for (int j = 0; j < n && next < layout.lines.size(); ++j, ++next) {
            const double y = st.PrintAreaTop + 200 * s + pitch * j;
            p.setCurrentX(700 * s);
            p.setCurrentY(y);
            p.Print(layout.lines[next], PagePrinter::Stay);
            if (hooks.afterLine) hooks.afterLine(p, y, pitch);
        }
        if (hooks.afterPage) hooks.afterPage(p, page, layout.blockHeight, blockPitch);
    }
}

} // namespace qv::sheets
