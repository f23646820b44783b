#include "BlankPattern.h"
#include "SheetLetters.h"

namespace qv::sheets {

QString BlankPattern(const QString& answer, const QString& letterTable, PatternSpace space)
{
    QString working;
    for (QChar c : SheetText(answer)) {
        if (IsSheetLetter(letterTable, c)) working += QStringLiteral("Xl");
        else if (c == u' ' && space == PatternSpace::Doubled) working += QStringLiteral("  ");
        else {
            working += c;
            working += u'l';
        }
    }
    return working;
}

QString BlankPatternDisplay(const QString& working)
{
    QString display = working;
    display.replace(QStringLiteral("Xl"), QStringLiteral("_ "));
    display.replace(u'l', u' ');
    return display;
}

} // namespace qv::sheets
