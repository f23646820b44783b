/*
 * Prints each line of a jumbled exercise in its own ruled row, with its label in front. It relies
 * on the area that PrintPageFrame left in the program state, so the frame must be printed first.
 */
#include "JumbledRows.h"
#include "PageFrame.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "platform/PagePrinter.h"

namespace qv::sheets {

void PrintJumbledRows(platform::PagePrinter& p, const QStringList& labels, const QStringList& lines)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const int n = static_cast<int>(lines.size());
    if (n == 0) return;
    const double rowH = IntPart(static_cast<double>(st.PrintAreaHeight) / n);
    const double band = IntPart(0.85 * rowH);
    for (int r = 0; r < n; ++r) {
        const double below = st.PrintAreaTop + (r + 1) * rowH;
        if (r < n - 1) p.Line(st.PrintLeft, below, st.PrintRight, below);
        // A line stands centred in the upper half of its band, at the size it prints at.
        const auto lineTop = [&] {
            // Worked out at each call, because the text height changes with the font size between
            // label and line.
            return st.PrintAreaTop + r * rowH + (rowH - band) / 2 + (band / 2 - p.TextHeight(QStringLiteral("X"))) / 2;
        };
        const QString label = labels.value(r);
        p.setFontSize(12 * s);
        p.setCurrentX(600 * s);
        p.setCurrentY(lineTop());
        p.Print(label, platform::PagePrinter::Stay);
        // Measured before ShrinkToWidth may change the size, so the line starts where the printed
        // label ends.
        const double labelW = p.TextWidth(label);
        ShrinkToWidth(p, lines[r], st.PrintAreaWidth - 1000 * s, 1);
        p.setCurrentX(600 * s + labelW);
        p.setCurrentY(lineTop());
        p.Print(lines[r], platform::PagePrinter::Stay);
    }
}

} // namespace qv::sheets
