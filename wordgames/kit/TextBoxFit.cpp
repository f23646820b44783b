/*
 * Fits a text box to its masked text in two steps: the font rules choose a size, then the box is
 * moved and shortened by the height the text takes at that size. The box and the measuring label
 * are both given that size, and the label the text, before the height is read, because the height
 * used is the larger of what the two report.
 */
#include "TextBoxFit.h"
#include "core/forms/Controls.h"
#include "core/services/layout/FormLayout.h"

namespace qv::wordgames {

namespace {

// The text's height as the measuring label wraps it, or as the box itself does where
// that takes more (the box keeps room for its scroll bar and margins).
double TextHeight(const VbTextBox& box, const VbLabel& measure, const QString& measured)
{
    return std::max(measure.Height(), box.TextHeightOf(measured));
}

void MoveBox(VbTextBox& box, double textHeight)
{
    const BoxPlace place = FitBoxToText(box.Top(), box.Height(), textHeight);
    box.Move(box.Left(), place.top, box.Width(), place.height);
}

} // namespace

void FitPassageBox(VbTextBox& box, VbLabel& measure, const QString& masked, int words)
{
    const double scale = CurrentLayoutScale();
    const QString measured = MeasuredText(masked);
    const double size = PassageFontSize(WordGameFontRule(), words, measured, box.Width(), box.Height(), scale);
    box.setFontSize(size);
    measure.setFontSize(size);
    measure.setCaption(measured);
    MoveBox(box, TextHeight(box, measure, measured));
}

void FitDialogueBox(VbTextBox& box, VbLabel& measure, const QString& masked, const std::vector<QString>& turns)
{
    const double scale = CurrentLayoutScale();
    const QString measured = MeasuredText(masked);
    const auto height = [&box, &measure, &measured](double size) {
        measure.setFontSize(size);
        measure.setCaption(measured);
        box.setFontSize(size);
        return TextHeight(box, measure, measured);
    };
    const double size = DialogueFontSize(box.FontSize(), box.Width(), box.Height(), scale, turns, height);
    // The search may have left the box and label at a size other than the one returned, for
    // example when a long turn forced a smaller one, so both are set again.
    measure.setFontSize(size);
    // 255 x scale is the allowance DialogueFontSize also takes off each turn's line.
    measure.setWidth(box.Width() - 255 * scale);
    measure.setCaption(measured);
    box.setFontSize(size);
    MoveBox(box, TextHeight(box, measure, measured));
}

void SizeFacesAtScale(ControlArray<VbImage>& faces, int count)
{
    // The comparison is exact: at any other scale the faces keep the size they have.
    if (CurrentLayoutScale() != 1.28) return;
    for (int i = 0; i < count; ++i) {
        faces(i).setWidth(632);
        faces(i).setHeight(632);
    }
}

} // namespace qv::wordgames
