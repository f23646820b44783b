#pragma once
// Whether a window shows its texts whole, in the fonts the controls really have (the
// set-up's fonts, whatever measurer the fitting rules use): every visible text
// control's text fits its rectangle, or scrolls whole lines, a canvas that shows only
// part of its drawing (a passage in a viewport) shows no line cut at an edge, and no
// visible control stands outside the window's inner area, and no button or other
// control stacked over a text hides any of its letters.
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
// covered by Command2 (12x9 px of its letters)").
QStringList CoverProblems(const qv::Form& form);

// The fault of one control, or an empty string.
QString FitProblem(const qv::VbControl& control);

// The control's name as the designer knows it ("Label3(2)").
QString ControlName(const qv::VbControl& control);

} // namespace qvtest
