#include "PassageFlow.h"
#include "PageFrame.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include <algorithm>

namespace qv::sheets {

using platform::PagePrinter;

QString SheetWord(const QString& stored, BreakMarks marks)
{
    QString w = stored;
    w.replace(kPassageBreakMark + kPassageBreakMark, kPassageBreakMark);
    w.replace(kPassageBreakMark, marks == BreakMarks::Slashes ? QStringLiteral("///") : QString());
    return w;
}

int LinesEnded(const QString& stored)
{
    if (stored.contains(kPassageBreakMark + kPassageBreakMark)) return 2;
    return stored.contains(kPassageBreakMark) ? 1 : 0;
}

QStringList PassageWords()
{
    const ProgramState& st = state();
    QStringList words;
    for (int i = 1; i <= st.MagWordCount && i <= st.MagWords.ubound(); ++i) words << st.MagWords[i];
    return words;
}

TextWidthOf Measure(const PagePrinter& p)
{
    return [&p](const QString& text) { return p.TextWidth(text); };
}

QStringList FlowLines(const std::vector<FlowToken>& tokens, double limit, const QString& separator,
                      const TextWidthOf& width)
{
    QStringList lines{QString()};
    for (const FlowToken& t : tokens) {
        if (!t.skip) {
            QString& line = lines.back();
            if (width(line + t.text) < limit) line += t.text + separator;
            else lines << t.text + separator;
        }
        for (int b = 0; b < t.breaks; ++b) lines << QString();
    }
    for (QString& line : lines) line = TrimBlanks(line);
    return lines;
}

PassageLayout SearchPassageLayout(PagePrinter& p, const PassageSearch& search)
{
    PassageLayout layout;
    double size = search.startSize;
    while (true) {
        p.setFontBold(false);
        p.setFontSize(size);
        layout.size = size;
        layout.lines = search.flow(p);
        const int count = std::max(1, static_cast<int>(layout.lines.size()));
        layout.linesPerPage = 1 + (count - 1) / layout.pages;
        const double th = p.TextHeight(QStringLiteral("X"));
        layout.passageHeight = layout.linesPerPage * search.lineFactor * th;
        layout.blockHeight = search.block ? search.block(p) : 0;
        if (layout.blockHeight + layout.passageHeight <= search.room) break;
        if (size > search.smallestSize && size - 1 > 0) {
            size -= 1;
        } else if (layout.linesPerPage <= 1) {
            // One line a page at the smallest size does not fit: more pages cannot help.
            layout.fits = false;
            break;
        } else {
            ++layout.pages;
            size = search.startSize;
        }
    }
    return layout;
}

void PrintPassagePages(PagePrinter& p, PassageLayout& layout, const PassageSpread& spread, const PassagePageHooks& hooks)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const int total = layout.pages + hooks.extraPages;
    const int n = std::max(1, layout.linesPerPage);
    qsizetype next = 0;
    for (int page = 1; page <= layout.pages; ++page) {
        if (page > 1) {
            p.NewPage();
            PrintPageFrame(p, 1, QString());
        }
        PrintPageNumber(p, page, total);
        p.setFontBold(false);
        p.setFontSize(layout.size);
        const double th = p.TextHeight(QStringLiteral("X"));
        double pitch = layout.passageHeight / n;
        double blockPitch = spread.blockRows > 0 ? layout.blockHeight / spread.blockRows : 0;
        if (spread.passageStep + spread.blockStep > 0) {
            while (layout.blockHeight + layout.passageHeight < st.PrintAreaHeight - spread.stopMargin) {
                layout.passageHeight += spread.passageStep;
                layout.blockHeight += spread.blockStep;
                if (pitch <= spread.pitchCap * th) {
                    pitch = layout.passageHeight / n;
                    if (spread.blockRows > 0) blockPitch = layout.blockHeight / spread.blockRows;
                }
            }
        }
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
