/*
 * Checks by pixels that keyboard focus draws a frame round a caption. The caption's surroundings
 * are pictured twice, with the option focused and after one more Tab, and the pixels that differ
 * are taken as the frame. The steps depend on their order, since each key press starts from the
 * focus the last one left. Faults that make later steps meaningless return at once; the others add
 * up.
 */
#include "CaptionFrame.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include <QImage>

namespace qvtest {

namespace {

// What the window shows round a control: its place and a few pixels more.
QImage PictureAround(qv::Form& window, const qv::VbControl& c)
{
    window.repaint();
    // The margin puts the label's top left corner at (4, 4): an 80 by 20 label gives an 88 by 28
    // picture.
    const QRect around = QRect(c.widget()->mapTo(&window, QPoint(0, 0)), c.widget()->size()).adjusted(-4, -4, 4, 4);
    return window.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QStringList CaptionFrameProblems(qv::Form& window, qv::VbOptionButton& option, const qv::VbLabel& caption,
                                 const KeyPress& press)
{
    QStringList problems;
    // Presses nothing if the option already has the focus; the limit of 40 ends the loop when Tab
    // never gets there.
    for (int i = 0; i < 40 && !option.hasFocus(); ++i) press(window, "Tab");
    if (!option.hasFocus()) return {QStringLiteral("Tab never reaches the option \"%1\"").arg(option.Caption())};
    if (!option.showsFocus()) problems << QStringLiteral("the option tabbed to does not show its focus");
    const QImage framed = PictureAround(window, caption);
    press(window, "Tab");
    if (option.hasFocus()) return problems << QStringLiteral("Tab does not leave the option");
    const QImage plain = PictureAround(window, caption);
    // The caption's letters: what differs from the label's ground, within the label.
    const QRgb ground = plain.pixel(4, 4);
    // A bounding box, so gaps between letters count as ink too.
    QRect ink;
    for (int y = 4; y < plain.height() - 4; ++y)
        for (int x = 4; x < plain.width() - 4; ++x)
            if (plain.pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty()) return problems << QStringLiteral("the caption \"%1\" shows no letters").arg(caption.Caption());
    int frame = 0, inLetters = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (framed.pixel(x, y) != plain.pixel(x, y)) {
                ++frame;
                if (ink.contains(x, y)) ++inLetters;
            }
    // 20 changed pixels still count as no frame, 21 as one.
    if (frame <= 20) problems << QStringLiteral("no frame round the caption \"%1\" (%2 pixels change)").arg(caption.Caption()).arg(frame);
    if (inLetters > 0) problems << QStringLiteral("the frame runs through the letters of \"%1\" (%2 pixels)").arg(caption.Caption()).arg(inLetters);
    // Back to it, Space chooses it.
    press(window, "shift+Tab");
    if (!option.showsFocus()) return problems << QStringLiteral("Shift+Tab does not come back to the option with its frame");
    press(window, "space");
    return problems;
}

} // namespace qvtest
