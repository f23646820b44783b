/*
 * Sets up a card game of sounds against texts: kFaces holds sixteen hidden answer faces and an
 * invisible player, and PelmanismForm plays the game with them.
 */
#include "frmSoundPel1.h"
#include "core/forms/Design.h"

namespace qv {

namespace {
using F = frmSoundPel1;
const ControlRow<F> kFaces[] = {
    // control             left  top   width  height  look
    {{&F::Label6, 0},      360,  3800, 2610,  375,    {.fore = 0, .backStyle = 0, .align = 2, .wrap = true, .hidden = true}, {16}},
    {{&F::MediaPlayer1},   0,    0,    0,     0,      {.hidden = true}},
};
} // namespace

frmSoundPel1::frmSoundPel1()
    : PelmanismForm(FormName, {.left = LeftCard::Sound, .right = RightCard::Text, .pairs = MatchKind::Sound, .boldAnswers = false})
{
    BuildDesign(*this, kFaces);
    rightTexts = &Label6;
    // One player serves both base-class pointers, so the two always share its state.
    player = &MediaPlayer1;
    framePlayer = &MediaPlayer1;
    Label6.Click = [this](int i) { Label2_Click(i); };
}

QV_REGISTER_FORM(frmSoundPel1)

} // namespace qv
