/*
 * Fits the texts of one front-page tile to their boxes, shows why a tile is refused, and starts
 * its activity. The fitting functions share one pattern: auto-size goes on so that the label's
 * measure follows its text, the font shrinks, then auto-size goes off and the label is centred on
 * its band. A reason caption that is not empty marks a refused tile for ShowReasonIfAny and
 * PeekTile alike. PlaceReasonBox has to run before ShowReason, which takes its measures from the
 * box.
 */
#include "TileParts.h"
#include "core/forms/FormHost.h"
#include "core/forms/Controls.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/ScalableForm.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QApplication>

namespace qv::frontpage {

void FitCaptionOnBand(VbLabel& caption, const VbShape& band, double startSize)
{
    caption.setWordWrap(false);
    caption.setAutoSize(true);
    caption.setFontBold(true);
    caption.setFontSize(FitFontSize(caption.Caption(), band.Width(), band.Height(), startSize, 1));
    // Its letters stand inside the band's frame (an accent over a capital, a tail under
    // the line): where their ink is taller than the band within its frame, the font goes
    // on down by half points, not below the smallest heading.
    const QRect bandPlace = band.pixelPlace();
    const int frame = band.BorderStyle() != 0 ? band.BorderWidth() : 0;
    const int inside = bandPlace.height() - 2 * frame;
    const auto inkHeight = [&caption] {
        const auto [top, bottom] = caption.InkRows();
        return bottom - top;
    };
    // The size after the step is tested, so 6.5 may still go to 6 but 6 stays, even if the ink is
    // then too tall.
    while (inkHeight() > inside && caption.FontSize() - 0.5 >= kSmallestHeading)
        caption.setFontSize(caption.FontSize() - 0.5);
    // The text centred on the band, the label as wide as the band: a click anywhere along
    // the band reaches the caption, not the page behind it.
    caption.setAutoSize(false);
    caption.setAlignment(2);
    caption.setLeft(band.Left());
    caption.setWidth(band.Width());
    caption.setTop(band.Top() + (band.Height() - caption.Height()) / 2);
    // Ink that would run into the frame moves in, whole pixels, as far as it must.
    const auto [inkTop, inkBottom] = caption.InkRows();
    const int top = caption.pixelPlace().top();
    // Both rows belong to the usable space: a band at 100, 20 pixels high with a frame of 1, gives
    // 101 to 118.
    const int first = bandPlace.top() + frame, last = bandPlace.bottom() - frame;
    int shift = 0;
    // The top has priority. Ink on rows 103 to 121 in a space of 101 to 118 would need to go up 3,
    // but goes up 2 and stops at 101.
    if (top + inkTop < first)
        shift = first - (top + inkTop);
    else if (top + inkBottom - 1 > last)
        shift = std::max(last - (top + inkBottom - 1), first - (top + inkTop));
    if (shift != 0)
        caption.setTop((top + shift) * 15.0);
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
    // The text is wrapped at this width but its font is fitted to 0.9 of the box: for a box of
    // 3000 at scale 1, 2940 against 2700.
    reason.setWidth(box.Width() - 60 * s);
    reason.setFontBold(true);
    reason.setFontSize(FitFontSize(reason.Caption(), 0.9 * box.Width(), bandTop - box.Top(), 10 * s, 1));
    // Set again with the final font, because the centring below needs the height of the text as
    // wrapped at this width.
    reason.setWidth(box.Width() - 60 * s);
    reason.setLeft(box.Left() + 30 * s);
    reason.setTop(box.Top() + (box.Height() - reason.Height()) / 2);
    box.ZOrder(1);
    box.setVisible(true);
    reason.setVisible(true);
}

void ShowReasonIfAny(VbLabel& reason, VbLabel& box, double bandTop, double s)
{
    if (!reason.Caption().isEmpty()) {
        ShowReason(reason, box, bandTop, s);
        return;
    }
    reason.setVisible(false);
    box.setVisible(false);
}

bool StartInPlace(Form& page, const QString& form, Shows shows, bool trapRefusal)
{
    Form* activity = nullptr;
    // Loading comes before hiding, so a load that fails leaves the page on the screen.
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

// Qt stacks override cursors, so each object takes off just the one it put on, also when an
// exception ends the start.
BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

void FitTitleOnStrip(VbLabel& title, const VbControl& strip, double margin)
{
    title.setAutoSize(true);
    while (title.Width() > strip.Width() - margin && title.FontSize() - 1 >= kSmallestHeading)
        title.setFontSize(title.FontSize() - 1);
    title.setAutoSize(false);
    title.setLeft(strip.Left());
    title.setWidth(strip.Width());
    title.setTop(strip.Top() + (strip.Height() - title.Height()) / 2);
}

void FitNameInBand(VbLabel& name, const VbControl& band, double scale)
{
    // Read before auto-size goes on, which makes the width follow the text and would lose the
    // box's own.
    const double width = name.Width();
    name.setAutoSize(true);
    while (name.Width() > width - 30 * scale && name.FontSize() - 1 >= kSmallestHeading)
        name.setFontSize(name.FontSize() - 1);
    name.setAutoSize(false);
    name.setWidth(width);
    name.setTop(band.Top() + (band.Height() - name.Height()) / 2);
}

void PeekTile(VbImage& picture, const VbLabel& reason, bool held)
{
    if (held)
        picture.setVisible(true);
    else if (!reason.Caption().isEmpty())
        picture.setVisible(false);
}

void ActivateKindPage(ScalableForm& page, const std::function<void()>& layout)
{
    if (page.WindowState() == vbMinimized)
        return;
    if (state().FullScreen == 1) {
        // A window that already covers the screen is not laid out again each time it becomes
        // active.
        if (platform::display().screenWidthTwips() > page.Width() || platform::display().screenHeightTwips() > page.Height()) {
            TakeFullScreen(page);
            layout();
        }
        return;
    }
    if (state().FullScreen != 0)
        return;
    // The result can be ignored, since the layout follows whether or not the window had to shrink.
    RestoreFormBounds(page, page.DesignWidth, page.DesignHeight);
    layout();
}

} // namespace qv::frontpage
