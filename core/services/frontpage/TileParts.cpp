#include "TileParts.h"
#include "core/forms/FormHost.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"

namespace qv::frontpage {

void FitCaptionOnBand(VbLabel& caption, const VbShape& band, double startSize)
{
    caption.setWordWrap(false);
    caption.setAutoSize(true);
    caption.setFontBold(true);
    caption.setFontSize(FitFontSize(caption.Caption(), band.Width(), band.Height(), startSize, 1));
    caption.setLeft(band.Left() + (band.Width() - caption.Width()) / 2);
    caption.setTop(band.Top() + (band.Height() - caption.Height()) / 2);
}

void PlaceReasonBox(VbLabel& box, VbLabel& reason, const VbImage& picture, double bandTop, const QColor& back,
                    const QColor& fore)
{
    box.setCaption(QString());
    box.Move(picture.Left(), picture.Top(), picture.Width(), bandTop - picture.Top() + 15);
    box.setToolTipText(UI(246));
    reason.setToolTipText(UI(246));
    box.setBackColor(back);
    box.setForeColor(fore);
    reason.setBackColor(back);
    reason.setForeColor(fore);
}

void ShowReason(VbLabel& reason, VbLabel& box, double bandTop, double s)
{
    reason.setVisible(false);
    reason.setWordWrap(true);
    reason.setAutoSize(true);
    reason.setWidth(box.Width() - 60 * s);
    reason.setFontBold(true);
    reason.setFontSize(FitFontSize(reason.Caption(), 0.9 * box.Width(), bandTop - box.Top(), 10 * s, 1));
    reason.setWidth(box.Width() - 60 * s);
    reason.setLeft(box.Left() + 30 * s);
    reason.setTop(box.Top() + (box.Height() - reason.Height()) / 2);
    box.ZOrder(1);
    reason.setVisible(true);
}

bool StartInPlace(Form& page, const QString& form, Shows shows, bool trapRefusal)
{
    Form* activity = nullptr;
    try {
        activity = &Host().loadByName(form);
    } catch (const VbError& e) {
        if (!trapRefusal || e.number() != 364)
            throw;
        return false;
    }
    Host().hide(page);
    if (shows == Shows::Page)
        Host().show(*activity);
    return true;
}

} // namespace qv::frontpage
