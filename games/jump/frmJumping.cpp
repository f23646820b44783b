/*
 * Registers the form classes of the five Jump! level windows.
 */
#include "frmJumping.h"

namespace qv {

QV_REGISTER_FORM(frmJumping)
QV_REGISTER_FORM(frmLevel2Jumping)
QV_REGISTER_FORM(frmLevel3Jumping)
QV_REGISTER_FORM(frmLevel4Jumping)
QV_REGISTER_FORM(frmLevel5Jumping)

} // namespace qv
