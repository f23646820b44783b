#pragma once
// Whether a window shows its texts whole, in the fonts the controls really have (the
// set-up's fonts, whatever measurer the fitting rules use): every visible text
// control's text fits its rectangle, or scrolls whole lines, a canvas that shows only
// part of its drawing (a passage in a viewport) shows no line cut at an edge, and no
// visible control stands outside the window's inner area. A label's letters, drawn as
// it draws them, stand inside its own rectangle (an accent over a capital, the tail of a
// g under its last line), clear of the frame of the box they stand in, and no control
// stacked over them (a button, the border of the next row) hides any of them; an
// underline runs under its words only.
#include <QString>
#include <QStringList>

namespace qv {
class Form;
class VbControl;
}

namespace qvtest {

// What a learner would see cut or misplaced, one line a fault ("Label3(2): ...");
// empty when the window is whole.
QStringList FitProblems(const qv::Form& form);

// The texts whose letters a control stacked over them hides in part ("Label7: "Score" is
// covered by Command2 (12x9 px of its letters)"), or that run into a frame drawn with them
// or beneath them.
QStringList CoverProblems(const qv::Form& form);

// What a window shows cut of the start of its texts as it opens: a box of lines or a canvas
// (a passage) that scrolls, scrolled so that its first line is above its top.
QStringList FirstLineProblems(const qv::Form& form);

// Whether a window shows text that scrolls: a box of lines, or a canvas inside a box (a
// passage in its viewport).
bool ScrollsText(const qv::Form& form);

// The fault of one control, or an empty string.
QString FitProblem(const qv::VbControl& control);

// The control's name as the designer knows it ("Label3(2)").
QString ControlName(const qv::VbControl& control);

} // namespace qvtest
