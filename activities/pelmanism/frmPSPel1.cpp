/*
 * Sets up the board that matches sound cards with picture cards, adding its picture and player
 * controls from a small table to what the shared form provides.
 */
#include "frmPSPel1.h"
#include "core/forms/Design.h"

namespace qv {

namespace {
using F = frmPSPel1;
const ControlRow<F> kFaces[] = {
    // control             left  top   width  height  look
    {{&F::Image1, 0},      300,  3740, 1695,  1170,   {.stretch = true, .hidden = true}, {16}},
    {{&F::MediaPlayer1},   0,    0,    0,     0,      {.hidden = true}},
};
} // namespace

frmPSPel1::frmPSPel1()
    : PelmanismForm(FormName, {.left = LeftCard::Sound, .right = RightCard::Picture, .pairs = MatchKind::PicSound})
{
    BuildDesign(*this, kFaces);
    // The base leaves pictures and player null until they are set here.
    pictures = &Image1;
    player = &MediaPlayer1;
    framePlayer = &MediaPlayer1;
}

QV_REGISTER_FORM(frmPSPel1)

} // namespace qv
