#include "BlankPattern.h"
#include "SheetLetters.h"

namespace qv::sheets {

QString BlankPattern(const QString& answer, const QString& letterTable, PatternSpace space)
{
    QString working;
    const QString text = SheetText(answer);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsSheetLetter(letterTable, c)) {
            working += QStringLiteral("Xl");
        } else if (c == u' ' && space == PatternSpace::Doubled) {
            working += QStringLiteral("  ");
        } else {
            working += c;
            // A character beyond the basic plane is two halves: its "l" follows both.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) working += text[++i];
            working += u'l';
        }
    }
    return working;
}

bool PatternBreakBefore(const QString& working, qsizetype i)
{
    if (i <= 0 || i >= working.size()) return true;
    // Every "l" of a working form closes a blank or a character (the answer's own l is a
    // blank, "Xl"), and the second half of a character beyond the basic plane belongs to
    // its first.
    const QChar c = working[i];
    return c != u'l' && !(c.isLowSurrogate() && working[i - 1].isHighSurrogate());
}

QString BlankPatternDisplay(const QString& working)
{
    QString display = working;
    display.replace(QStringLiteral("Xl"), QStringLiteral("_ "));
    display.replace(u'l', u' ');
    return display;
}

} // namespace qv::sheets
