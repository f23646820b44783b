#include "BoxText.h"
#include "core/forms/Controls.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"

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

} // namespace qv::activity
