#pragma once
// What the letter sheets share when they print: a text at a place, and the lines that
// FitPrinterText left.
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "worksheets/frame/BlankPattern.h"
#include "worksheets/frame/PageFrame.h"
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

// A pattern (working form) fitted into a box as FitPrinterText fits a text, broken only
// between its blanks and characters: the size, the lines in PrintLines.
inline int FitPattern(platform::PagePrinter& p, const QString& pattern, int boxWidth, int boxHeight, int startSize)
{
    return FitPrinterText(p, pattern, boxWidth, boxHeight, startSize, 0,
                          [&pattern](qsizetype i) { return PatternBreakBefore(pattern, i); });
}

// PrintLines(1 ..) as FitPrinterText left them: at least one line.
inline QStringList FittedLines()
{
    const ProgramState& st = state();
    QStringList lines;
    for (int m = 1; m <= std::max(1, st.PrintLineCount); ++m) lines << st.PrintLines(m);
    return lines;
}

// The rows of pictures with their patterns: one column, or two when there are more than
// `oneColumnAtMost` items; a picture area a and a text area t across each column, rows of
// height R with an inner height h, and the picture's side, which narrows the picture area
// (and widens the text area of a single column) when the row is the tighter.
struct PictureRows {
    bool two = false;
    int rows = 0;
    double a = 0, t = 0, R = 0, h = 0, side = 0;
};

inline PictureRows PlacePictureRows(int n, int oneColumnAtMost, double W, double H, double innerShare, double sideGap)
{
    PictureRows r;
    r.two = n > oneColumnAtMost;
    r.rows = r.two ? static_cast<int>(IntPart((n + 1) / 2.0)) : n;
    r.a = r.two ? W / 6 : W / 4;
    r.t = r.two ? W / 2 - W / 6 : W - W / 4;
    r.R = IntPart(H / r.rows);
    r.h = IntPart(innerShare * r.R);
    if (r.a - sideGap > r.h) {
        r.side = r.h;
        r.a = r.h + sideGap;
        if (!r.two) r.t = W - r.a;
    } else {
        r.side = r.a - sideGap;
    }
    return r;
}

// How far the patterns move right to stand centred in the text area: the widest of
// them (working form, 12 s) centred in t - 400 s, or 0 when it is wider.
inline double PatternOffset(platform::PagePrinter& p, const QStringList& patterns, double t)
{
    const double s = state().PrintScale;
    p.setFontSize(12 * s);
    double widest = 0;
    for (const QString& x : patterns) widest = std::max(widest, p.TextWidth(x));
    return widest > t - 400 * s ? 0 : (t - 400 * s - widest) / 2;
}

// A pattern beside its picture, in display form: at 12 s, fitted into t - 400 s by h
// when wider; its line or lines centred in the row's inner height.
inline void PrintPatternInRow(platform::PagePrinter& p, const QString& pattern, double x, double rowTop,
                              const PictureRows& rows)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    p.setFontSize(12 * s);
    QStringList lines{pattern};
    bool several = false;
    if (p.TextWidth(pattern) > rows.t - 400 * s) {
        p.setFontSize(FitPattern(p, pattern, CInt(rows.t - 400 * s), CInt(rows.h), CInt(12 * s)));
        lines = FittedLines();
        several = st.PrintLineCount > 0;
    }
    const double th = p.TextHeight(QStringLiteral("X"));
    const double block = several ? lines.size() * th : th;
    for (int m = 0; m < lines.size(); ++m)
        PrintAt(p, x, rowTop + (rows.R - rows.h) / 2 + (rows.h - block) / 2 + m * th, BlankPatternDisplay(lines[m]));
}

} // namespace qv::sheets::letters
