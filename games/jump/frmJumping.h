#pragma once
// The five Jump! level windows: level 1 builds the game and asks its first question;
// each won level hands the game on to the next; level 5 never ends.
#include "JumpForm.h"

namespace qv {

class frmJumping : public jump::JumpForm {
    QV_ACTIVITY(frmJumping)
public:
    frmJumping() : JumpForm(FormName, 1) {}
};

class frmLevel2Jumping : public jump::JumpForm {
    QV_ACTIVITY(frmLevel2Jumping)
public:
    frmLevel2Jumping() : JumpForm(FormName, 2) {}
};

class frmLevel3Jumping : public jump::JumpForm {
    QV_ACTIVITY(frmLevel3Jumping)
public:
    frmLevel3Jumping() : JumpForm(FormName, 3) {}
};

class frmLevel4Jumping : public jump::JumpForm {
    QV_ACTIVITY(frmLevel4Jumping)
public:
    frmLevel4Jumping() : JumpForm(FormName, 4) {}
};

class frmLevel5Jumping : public jump::JumpForm {
    QV_ACTIVITY(frmLevel5Jumping)
public:
    frmLevel5Jumping() : JumpForm(FormName, 5) {}
};

} // namespace qv
