#pragma once
// What of a label's letters the learner sees: the label draws itself uncut (for a moment
// larger all round, its text where it stood), and the ink of its letters is held against
// the window as it shows with the label and without it. A letter whose ink runs past the
// label's own box (an accent over a capital, a tail under the line), or under another
// control drawn over it, has ink the window does not show.
#include <QRect>
#include <QString>

namespace qv {
class Form;
class VbLabel;
}

namespace qvtest {

struct LabelInk {
    QRect whole;      // where all the ink of its letters stands in the window (pixels)
    int pixels = 0;   // the pixels of that ink
    int unseen = 0;   // those the window does not show
    // "Label3(2) "Ďalšie slovo": 4 of 61 px of its letters unseen (ink 10,3 40x11)"; empty when all show.
    QString problem;
};

// The ink of a shown label in its window, which is drawn twice for it (with the label and
// without); the label is left as it was.
LabelInk InkOf(const qv::Form& form, qv::VbLabel& label);

} // namespace qvtest
