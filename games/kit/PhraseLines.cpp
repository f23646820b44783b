/*
 * Fits a phrase's two context lines into a window, using the labels themselves as the measuring
 * device. Design edges are scaled and shifted by the current layout before any comparison.
 */
#include "PhraseLines.h"
#include "core/forms/Controls.h"
#include "core/services/layout/FormLayout.h"

namespace qv::games {

void PlacePhraseLines(VbLabel& before, VbLabel& after, const PassagePhrase& phrase, const PhraseLineEdges& edges)
{
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    const auto widthOf = [](VbLabel& l) {
        return [&l](const QString& t) {
            l.setCaption(t);
            return l.Width();
        };
    };
    // Must come before the fitting: each trial caption is written to the label, and Width()
    // follows it only while the label sizes itself.
    before.setAutoSize(true);
    after.setAutoSize(true);
    const double rightEdge = offset + edges.beforeRight * ls;
    before.setCaption(FitContextBefore(phrase.before, widthOf(before), rightEdge, offset + edges.beforeLeftLimit * ls));
    // Needs the final caption, since the left edge is the right edge minus the width.
    AlignLineBefore(before, edges);
    after.setCaption(FitContextAfter(phrase.after, widthOf(after), after.Left(), offset + edges.afterRightLimit * ls));
    TagCurrentPlace(after);
}

void AlignLineBefore(VbLabel& before, const PhraseLineEdges& edges)
{
    before.setAutoSize(true);
    before.setLeft(CurrentLayoutOffsetX() + edges.beforeRight * CurrentLayoutScale() - before.Width());
    TagCurrentPlace(before);
}

} // namespace qv::games
