/*
 * Runs the print dialog from start to answer: it works out the caller's centre, clears away the
 * palette and an old dialog, shows a new one modally and returns its copResponse. The two helpers
 * are free of any window, and CustomPrintDialog uses them for its text box and its place.
 */
#include "PrintDialog.h"
#include "CustomPrintDialog.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Conversions.h"

namespace qv {

QString CopiesBoxText(const QString& typed)
{
    QString digits;
    // Digits of other scripts are dropped too; "3 x 4" leaves "34".
    for (QChar c : typed)
        if (c >= u'0' && c <= u'9') digits += c;
    return digits.isEmpty() ? QStringLiteral("1") : digits;
}

QRectF PlaceOnAnchor(double anchorX, double anchorY, double width, double height, double screenWidth,
                     double screenHeight)
{
    double left = anchorX - width / 2, top = anchorY - height / 2;
    // One side sticking out centres both directions: anchor x 1000 with width 6255 gives a left of
    // -2127.5, so top is replaced as well.
    if (top < 0 || top + height > screenHeight || left + width > screenWidth || left < 0) {
        top = (screenHeight - height) / 2;
        left = (screenWidth - width) / 2;
    }
    return QRectF(left, top, width, height);
}

QString ShowPrintDialog(Form& caller)
{
    const double anchorX = RoundHalfEven(caller.Left() + caller.Width() / 2);
    const double anchorY = RoundHalfEven(caller.Top() + caller.Height() / 2);
    // No palette stays on top of the dialog.
    if (Form* accents = Host().find(QStringLiteral("frmAccents"))) Host().unload(*accents);

    // A fresh dialog each time: "1" copy and the printers as they are now.
    if (CustomPrintDialog* old = Host().find<CustomPrintDialog>()) Host().unload(*old);
    // The anchor is set while the dialog is made, because its Form_Load already reads it.
    auto& dialog = Host().loadNew(QString::fromLatin1(CustomPrintDialog::FormName), [anchorX, anchorY] {
        auto* d = new CustomPrintDialog();
        d->DialogAnchorX = anchorX;
        d->DialogAnchorY = anchorY;
        return d;
    });
    Host().showModal(dialog);
    auto& d = static_cast<CustomPrintDialog&>(dialog);
    // Copied before the unload, after which the dialog must not be used.
    const QString answer = d.copResponse;
    Host().unload(d);
    return answer;
}

} // namespace qv
