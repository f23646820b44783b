#pragma once
// What the letter sheets share when they print: a text at a place, and the lines that
// FitPrinterText left.
#include "core/state/ProgramState.h"
#include "platform/PagePrinter.h"
#include <QStringList>
#include <algorithm>

namespace qv::sheets::letters {

inline void PrintAt(platform::PagePrinter& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text, platform::PagePrinter::Stay);
}

// PrintLines(1 ..) as FitPrinterText left them: at least one line.
inline QStringList FittedLines()
{
    const ProgramState& st = state();
    QStringList lines;
    for (int m = 1; m <= std::max(1, st.PrintLineCount); ++m) lines << st.PrintLines(m);
    return lines;
}

} // namespace qv::sheets::letters
