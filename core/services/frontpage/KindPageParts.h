#pragma once
// What the kind pages with a tile grid around a preview (the Mix and Gap and the
// Dialogue pages) do alike with their controls of the same names: the tiles' handlers
// and buttons bound, and a caption band made under every caption at load.
#include "core/forms/Controls.h"

namespace qv::frontpage {

// Binds the tile arrays (Image1, Label10, Label100, Label101), Return (Command1), the
// preview's size (Command2), Worksheets (Command4), the resize picture and the
// position timer to the page's handlers of those names.
template <class Page>
void BindTilePageEvents(Page& p)
{
    p.Image1.Click = [&p](int i) { p.Image1_Click(i); };
    p.Label10.Click = [&p](int i) { p.Label10_Click(i); };
    p.Label100.MouseDown = [&p](int i, int, int, double, double) { p.Label100_MouseDown(i); };
    p.Label100.MouseUp = [&p](int i, int, int, double, double) { p.Label100_MouseUp(i); };
    p.Label101.MouseDown = [&p](int i, int, int, double, double) { p.Label101_MouseDown(i); };
    p.Label101.MouseUp = [&p](int i, int, int, double, double) { p.Label101_MouseUp(i); };
    p.Command1.Click = [&p] { p.Command1_Click(); };
    p.Command2.Click = [&p] { p.Command2_Click(); };
    p.Command4.Click = [&p] { p.Command4_Click(); };
    p.ResizePic.Click = [&p] { p.ResizePic_Click(); };
    p.Timer1.Timer = [&p] { p.Timer1_Timer(); };
}

// A caption band under each of the page's tiles 0 to tiles - 1 (band 0 is designed):
// shown, in front of the picture, the caption on it with a clear background, bordered in
// the file name's colour and as large as the caption's design.
template <class Page>
void MakeCaptionBands(Page& p, int tiles)
{
    for (int i = 1; i < tiles; ++i)
        p.Label10Shape.Load(i);
    for (int i = 0; i < tiles; ++i) {
        VbShape& band = p.Label10Shape(i);
        VbLabel& caption = p.Label10(i);
        band.setVisible(true);
        band.ZOrder(0);
        caption.ZOrder(0);
        caption.setBackStyle(0);
        band.setBorderColor(p.Label6.ForeColor());
        band.Move(caption.Left(), caption.Top(), caption.Width(), caption.Height());
    }
}

} // namespace qv::frontpage
