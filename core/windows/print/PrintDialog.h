#pragma once
// Every print of the program asks for its copies and its printer here.
//
//   const QString copies = ShowPrintDialog(*this);   // "" when the learner cancelled
//
// The dialog centres on the calling window (on the screen when it would stand out of
// it), closes the accents palette first, and leaves the chosen printer as the one
// the next print goes to.
#include <QRectF>
#include <QString>

namespace qv {

class Form;

QString ShowPrintDialog(Form& caller);

// What the copies box keeps of a text: its digits, or "1" when none is left.
QString CopiesBoxText(const QString& typed);

// Where a window of the given size centred on the anchor stands: there, or in the
// middle of the screen when it would stick out on any side (twips).
QRectF PlaceOnAnchor(double anchorX, double anchorY, double width, double height, double screenWidth,
                     double screenHeight);

} // namespace qv
