/*
 * Sets up a card game of pictures against texts: kFaces lays out sixteen hidden faces for each
 * side, and the constructor lends both arrays to PelmanismForm, which plays the game.
 */
#include "frmPicPel1.h"
#include "core/forms/Design.h"

namespace qv {

namespace {
using F = frmPicPel1;
const ControlRow<F> kFaces[] = {
    // control          left  top   width  height  look
    {{&F::Image1, 0},   300,  300,  1695,  1170,   {.stretch = true, .hidden = true}, {16}},
    {{&F::Label6, 0},   360,  4500, 2610,  375,    {.bold = true, .fore = 0, .backStyle = 0, .align = 2, .wrap = true, .hidden = true}, {16}},
};
} // namespace

frmPicPel1::frmPicPel1()
    : PelmanismForm(FormName, {.left = LeftCard::Picture, .right = RightCard::Text, .pairs = MatchKind::Picture})
{
    BuildDesign(*this, kFaces);
    pictures = &Image1;
    rightTexts = &Label6;
    // A click on a face counts as one on its card.
    Image1.Click = [this](int i) { Label1_Click(i); };
    Label6.Click = [this](int i) { Label2_Click(i); };
}

QV_REGISTER_FORM(frmPicPel1)

} // namespace qv
