/*
 * Sets up a card game of texts against texts: kFaces lays out sixteen hidden labels for each side,
 * and the constructor lends both arrays to PelmanismForm, which plays the game.
 */
#include "frmTextPel1.h"
#include "core/forms/Design.h"

namespace qv {

namespace {
using F = frmTextPel1;
const ControlRow<F> kFaces[] = {
    // control          left  top   width  height  look
    {{&F::Label7, 0},   360,  360,  2460,  375,    {.bold = true, .fore = 0, .backStyle = 0, .align = 2, .wrap = true, .hidden = true}, {16}},
    {{&F::Label6, 0},   360,  4020, 2460,  375,    {.bold = true, .fore = 0, .backStyle = 0, .align = 2, .wrap = true, .hidden = true}, {16}},
};
} // namespace

frmTextPel1::frmTextPel1() : PelmanismForm(FormName, {.left = LeftCard::Text, .right = RightCard::Text, .pairs = MatchKind::Text})
{
    BuildDesign(*this, kFaces);
    leftTexts = &Label7;
    rightTexts = &Label6;
    // A click on a face is passed on with its own index.
    Label7.Click = [this](int i) { Label1_Click(i); };
    Label6.Click = [this](int i) { Label2_Click(i); };
}

QV_REGISTER_FORM(frmTextPel1)

} // namespace qv
