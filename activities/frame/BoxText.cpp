#include "BoxText.h"
#include "core/forms/Controls.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include <QFontMetrics>
#include <QRegularExpression>

namespace qv::activity {

double FitTextInBox(VbLabel& text, const VbControl& box, double sideRoom, double heightRoom, double startSize)
{
    const double width = box.Width() - sideRoom;
    text.setFontBold(true);
    text.setWordWrap(true);
    text.setAutoSize(true);
    text.setWidth(width);
    text.setFontSize(FitFontSize(text.Caption(), width, box.Height() - heightRoom, CInt(startSize), 1));
    text.setWidth(width);
    text.setAutoSize(true);
    const double offset = (box.Height() - text.Height()) / 2;
    text.Move(box.Left() + sideRoom / 2, box.Top() + offset);
    return offset;
}

void WidenToLongestWord(VbLabel& text)
{
    const QFontMetrics fm(text.font());
    int widest = 0;
    for (const QString& word : text.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word) + 1);
    const double width = widest * 15.0;
    if (width <= text.Width()) return;
    if (text.Alignment() == 1) text.setLeft(text.Left() + text.Width() - width);
    text.setWidth(width);
}

} // namespace qv::activity
