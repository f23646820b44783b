/*
 * Supplies the colours and larger key sizes of the vowel window to NextLetterForm, which does all
 * the work; its key tops of 525 inside bottoms of 615, moved 45 right and 30 down, leave 45 at
 * each side and 60 below.
 */
#include "frmLetters2.h"

namespace qv {

QV_REGISTER_FORM(frmLetters2)

frmLetters2::frmLetters2()
    : NextLetterForm(FormName, {.vowelsOnly = true,
                                .form = 0x2DB033,    // RGB(51, 176, 45)
                                .panel = 0xC0FFC0,   // RGB(192, 255, 192)
                                .panelHeight = 6030,
                                .textHeight = 5775,
                                .scoreTop = 6540,
                                .scoreHeight = 555,
                                .scoreAlign = 2,
                                .keySize = 615,
                                .keyFont = 24,
                                .bottomSize = 615,
                                .topSize = 525,
                                .topRight = 45,
                                .topDown = 30})
{
}

} // namespace qv
