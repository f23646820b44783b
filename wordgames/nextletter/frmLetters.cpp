/*
 * Supplies the colours and sizes of the 26-key window to NextLetterForm, which does all the work;
 * its key tops of 345 inside bottoms of 405, moved 30 right and 15 down, leave 30 at each side, 15
 * above and 45 below.
 */
#include "frmLetters.h"

namespace qv {

QV_REGISTER_FORM(frmLetters)

frmLetters::frmLetters()
    : NextLetterForm(FormName, {.vowelsOnly = false,
                                .form = 0x80FFFF,    // RGB(255, 255, 128)
                                .panel = 0xC0FFFF,   // RGB(255, 255, 192)
                                .panelHeight = 5535,
                                .textHeight = 5295,
                                .scoreTop = 6300,
                                .scoreHeight = 495,
                                .scoreAlign = 1,
                                .keySize = 375,
                                .keyFont = 15.75,
                                .bottomSize = 405,
                                .topSize = 345,
                                .topRight = 30,
                                .topDown = 15})
{
}

} // namespace qv
