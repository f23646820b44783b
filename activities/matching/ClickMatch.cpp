/*
 * Turns a matched cell into its finished look. The three controls are hidden while they move and
 * change colour, then shown together, and the final geometry goes into the layout tags last.
 */
#include "ClickMatch.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"

namespace qv::activity {

void MarkPictureMatched(VbLabel& frame, VbImage& picture, VbLabel& letter, const MatchMark& mark)
{
    const double s = CurrentLayoutScale();
    const QColor white(0xFF, 0xFF, 0xFF);
    frame.setEnabled(false);
    picture.setEnabled(false);
    for (VbControl* c : {static_cast<VbControl*>(&frame), static_cast<VbControl*>(&picture),
                         static_cast<VbControl*>(&letter)})
        c->setVisible(false);

    // The frame copies the picture's rectangle before the picture shrinks; in the other order no
    // white border would be left.
    frame.Move(picture.Left(), picture.Top(), picture.Width(), picture.Height());
    frame.setBackColor(white);
    frame.setBackStyle(1);
    letter.Move(frame.Left(), frame.Top());
    // At scale 1.5 a picture at 100 with width 1000 moves to 190 and narrows to 820, 90 off each
    // side.
    picture.Move(picture.Left() + 60 * s, picture.Top() + 60 * s, picture.Width() - 120 * s,
                 picture.Height() - 120 * s);
    letter.setCaption(mark.caption);
    letter.setBorderStyle(0);
    letter.setBackColor(white);
    letter.setForeColor(mark.letterColour);
    if (mark.letterPoints) {
        letter.setFontBold(true);
        letter.setFontSize(*mark.letterPoints);
    }
    for (VbControl* c : {static_cast<VbControl*>(&frame), static_cast<VbControl*>(&picture),
                         static_cast<VbControl*>(&letter)})
        c->setVisible(true);

    // Tagged only after the last move, so the tags hold the final values.
    for (VbControl* c : {static_cast<VbControl*>(&frame), static_cast<VbControl*>(&picture)}) {
        TagSize(*c, CLng(c->Width()), CLng(c->Height()));
        TagLeftTop(*c, CLng(c->Left()), CLng(c->Top()));
    }
    TagLeftTop(letter, CLng(letter.Left()), CLng(letter.Top()));
    if (mark.letterPoints) TagFontSize(letter, *mark.letterPoints);
}

} // namespace qv::activity
