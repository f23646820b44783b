/*
 * Runs the front page of a picture-and-text exercise with a preview of one pair at a time.
 * AfterTileLabels has to prepare the pictures and texts before BuildPreview shows pair 0 and sets
 * the scroll bar's range. From then on a scroll goes through VScroll1_Change to ShowPair, which
 * keeps the index of the pair in m_current. RefitPreview reads that index when the layout changes,
 * and -1 means that no pair is on show.
 */
#include "frmPicFront.h"
#include "MatchTileTables.h"
#include "core/forms/Design.h"
#include "core/services/media/Placeholders.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmPicFront)

namespace {
using F = frmPicFront;
constexpr long long kNavy = 0x60463A;     // &HBBGGRR
constexpr long long kWhite = 0xFFFFFF;

// The preview: the picture in its frame and the left item between two bars of the
// kind's colour (set at construction), with the scroll bar at the right.
std::span<const ControlRow<F>> DesignTable()
{
    static const ControlRow<F> kDesign[] = {
        // control          left   top    width  height  look
        {{&F::Label3},      5115,  855,   1185,  1185,   {.back = kWhite, .border = 1}},
        {{&F::Image2},      5160,  900,   1095,  1095,   {.stretch = true}},
        {{&F::Label9},      6300,  1140,  4995,  615,    {.back = kWhite, .border = 1}},
        {{&F::Shape1, 0},   6300,  975,   4995,  150,    {.backStyle = 1, .border = 0}},
        {{&F::Shape1, 1},   6300,  1770,  4995,  150,    {.backStyle = 1, .border = 0}},
        {{&F::Label4},      6360,  1200,  4875,  495,    {.fore = kNavy, .backStyle = 0, .align = 2}},
        {{&F::VScroll1},    11415, 840,   240,   1215},
    };
    return kDesign;
}
} // namespace

MatchPageSettings PictureMatchPageSettings()
{
    MatchPageSettings s;
    s.kindCode = 1002;
    s.kindName = 99;        // "Picture Match"
    s.description = 290;
    s.trainerCode = QStringLiteral("_tra_");
    s.worksheetForm = QStringLiteral("frmPicWS");
    s.reseed = false;
    s.kindColour = QColor(0xF0, 0x5A, 0x2F);
    s.tintColour = QColor(0xFE, 0xF4, 0xF1);
    s.tileAreaTop = 2220;
    return s;
}

frmPicFront::frmPicFront() : MatchFrontPage(PictureMatchPageSettings(), match::PictureMatchTiles())
{
    BuildDesign(*this, DesignTable());
    for (int i : {0, 1})
        Shape1(i).setBackColor(settings().kindColour);
    // The band lies behind the preview, above the page's own bands.
    AddPreviewBand(Shape4, 4980, 840, 6675, 1215);
    // Scroll comes while the thumb is dragged and Change once the value has moved; with both
    // bound, the preview follows the drag.
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };
}

void frmPicFront::AfterTileLabels()
{
    ProgramState& s = state();
    const int n = itemCount();
    bool missing = false;
    for (int i = 0; i < n; ++i)
        if (s.PicturePaths(i).toString().isEmpty())
            missing = true;
    // The placeholder is asked for only when some pair needs it, and once for all of them.
    if (missing)
        s.PlaceholderPicturePath = PlaceholderPictureFile();
    for (int i = 0; i < n; ++i) {
        if (s.PicturePaths(i).toString().isEmpty()) {
            s.PicturePaths(i) = s.PlaceholderPicturePath;
            s.PictureNames(i) = QStringLiteral("temppic.ico");
        }
        // This runs for every pair, with or without a picture; NormalisePairs does nothing on this
        // page.
        s.RightItems(i) = match::BlankItem(s.RightItems(i).toString());
    }
}

void frmPicFront::FitText()
{
    FitIntoFrame(Label4, Label9.Left(), Label9.Top(), Label9.Width(), Label9.Height(), 16 * CurrentLayoutScale());
}

void frmPicFront::ShowPair(int k)
{
    m_current = k;
    // The text stays hidden while its caption and size change, so that no half-fitted text shows.
    Label4.setVisible(false);
    // A picture that cannot be shown gives way to the placeholder.
    ShowPictureOrPlaceholder(Image2, state().PicturePaths(k).toString());
    Label4.setCaption(state().RightItems(k).toString());
    FitText();
    Label4.setVisible(true);
}

void frmPicFront::BuildPreview()
{
    const double s = CurrentLayoutScale();
    // The text frame ends 60 design twips short of the scroll bar: at scale 1, 11415 - 6300 - 60 =
    // 5055 wide.
    const double width = VScroll1.Left() - Label9.Left() - 60 * s;
    Label9.setWidth(width);
    Shape1(0).setWidth(width);
    Shape1(1).setWidth(width);
    const int n = itemCount();
    if (n < 1) {
        // With -1 here RefitPreview fits no text.
        m_current = -1;
        Image2.trySetPicture(QString());
        Label4.setCaption(QString());
        VScroll1.setVisible(false);
        return;
    }
    ShowPair(0);
    // The bar counts from 1 and the pairs from 0: with 5 pairs, value 5 shows pair 4.
    VScroll1.setMin(1);
    VScroll1.setMax(n);
    VScroll1.setSmallChange(1);
    VScroll1.setLargeChange(1);
    VScroll1.setValue(1);
    VScroll1.setVisible(true);
}

void frmPicFront::RefitPreview()
{
    const double s = CurrentLayoutScale();
    // The bar moves first, as the width below is measured from its left edge. At design size that
    // edge is 4980 + 6675 - 240 = 11415.
    VScroll1.setLeft(Shape4(0).Left() + Shape4(0).Width() - VScroll1.Width());
    const double width = VScroll1.Left() - Label9.Left() - 60 * s;
    Label9.setWidth(width);
    Shape1(0).setWidth(width);
    Shape1(1).setWidth(width);
    if (m_current >= 0)
        FitText();
}

void frmPicFront::VScroll1_Change()
{
    if (itemCount() < 1)
        return;
    ShowPair(VScroll1.Value() - 1);
    blankbutton.setFocus();
}

} // namespace qv
