#include "frmPSFront.h"
#include "MatchTileTables.h"
#include "core/forms/Design.h"
#include "core/forms/PictureBatch.h"
#include "core/services/media/Placeholders.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmPSFront)

namespace {

const QColor kChosen(0xFF, 0x00, 0x00);
const QColor kFrame(0xFF, 0xFF, 0xFF);

// The band behind the strip and the five picture frames (design twips).
constexpr double kBandLeft = 4680, kBandTop = 840, kBandWidth = 6975, kBandHeight = 1215;
constexpr double kFrameTop = 900, kFrameWidth = 1215, kFrameHeight = 1095;
constexpr double kScrollWidth = 240;
constexpr int kPictures = 5;

using F = frmPSFront;

double Right(const VbControl& c) { return c.Left() + c.Width(); }

// The strip's frame, the five picture frames and the pictures in front of the band (the
// frames and pictures are placed as the preview is laid out), and the scroll bar.
const ControlRow<F> kDesign[] = {
    // control          left                                   top        width          height        look
    {{&F::Label8},      kBandLeft,                             kBandTop,  kBandWidth,    kBandHeight,  {.border = 1, .front = true}},
    {{&F::Label3, 0},   kBandLeft,                             kFrameTop, kFrameWidth,   kFrameHeight, {.back = 0xFFFFFF, .border = 1, .front = true}, {kPictures}},
    {{&F::Image2, 0},   0,                                     0,         0,             0,            {.stretch = true, .front = true}, {kPictures}},
    {{&F::VScroll1},    kBandLeft + kBandWidth - kScrollWidth, kBandTop,  kScrollWidth,  kBandHeight},
};

} // namespace

MatchPageSettings PicSoundPageSettings()
{
    MatchPageSettings s;
    // Every start writes 1004: the shared activities read the Pic-Sound pairs by it,
    // and any way back by the kind leads here.
    s.kindCode = 1004;
    s.kindName = 97;        // "Pic-Sound"
    s.description = 291;
    s.trainerCode = QString();
    s.worksheetForm = QString();
    s.reseed = false;
    s.kindColour = QColor(0x2B, 0xA5, 0xC8);
    s.tintColour = QColor(0xEF, 0xF8, 0xFB);
    s.tileAreaTop = 2175;
    return s;
}


match::TileGrid PicSoundTileGrid(int c, const match::TileArea& area)
{
    return match::ComputeTileGrid(c, area, c >= 9 && c <= 15 ? 90 : 30);
}

frmPSFront::frmPSFront() : MatchFrontPage(PicSoundPageSettings(), match::PicSoundTiles())
{
    AddPreviewBand(Shape4, kBandLeft, kBandTop, kBandWidth, kBandHeight);
    BuildDesign(*this, kDesign);
    Label8.setBackColor(settings().kindColour.lighter(150));
    Label8.setVisible(true);
    Image2.Click = [this](int p) { Image2_Click(p); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };

    // The recorder in the bottom band, beside the resize picture; its status label
    // keeps the place it takes.
    Recorder.Place(10245, 7582, 10740, 7582);
    Recorder.rewriteStatusTag = true;
}

int frmPSFront::shownPictures() const { return std::clamp(itemCount(), 0, kPictures); }

int frmPSFront::chosenPicture() const
{
    for (int p = 0; p < kPictures; ++p)
        if (Label3(p).BackColor() == kChosen)
            return p;
    return -1;
}

std::vector<VbControl*> frmPSFront::previewControls()
{
    std::vector<VbControl*> v;
    for (int p = 0; p < kPictures; ++p)
        v.push_back(&Image2(p));
    return v;
}

// ---- Load ---------------------------------------------------------------------------

void frmPSFront::AfterTileLabels() { Recorder.Load(); }

match::TileGrid frmPSFront::TileGridFor(int visibleTiles) const
{
    return PicSoundTileGrid(visibleTiles, tileArea());
}

void frmPSFront::ShowPictures(int first)
{
    // The strip's pictures are decoded side by side, each at its box's size.
    std::vector<std::pair<const VbImage*, QString>> batch;
    for (int p = 0; p < shownPictures(); ++p)
        batch.emplace_back(&Image2(p), state().PSPicturePaths(first + p));
    const PictureBatch decoding(batch);
    for (int p = 0; p < shownPictures(); ++p)
        ShowPicture(p, first + p);
}

void frmPSFront::ShowPicture(int p, int pair)
{
    // A picture that cannot be read shows the placeholder, never another pair's picture.
    ShowPictureOrPlaceholder(Image2(p), state().PSPicturePaths(pair));
}

void frmPSFront::PlaceStrip(double s)
{
    const int n = itemCount();
    const int count = std::clamp(n, 1, kPictures);
    const double frameWidth = Label3(0).Width();
    const double gap = 60 * s;
    const double width = count * frameWidth + (count + 1) * gap;
    // Five pictures stand left of the scroll bar; fewer move to the band's right edge.
    const double right = n > kPictures ? VScroll1.Left() : Right(Shape4(0));
    Label8.setLeft(right - width);
    Label8.setWidth(width);
    // The band behind begins with the strip.
    VbShape& band = Shape4(0);
    const double bandRight = Right(band);
    band.setLeft(Label8.Left());
    band.setWidth(bandRight - band.Left());
    for (int p = 0; p < kPictures; ++p) {
        VbLabel& frame = Label3(p);
        frame.setLeft(Label8.Left() + gap + p * (gap + frameWidth));
        Image2(p).Move(frame.Left() + 30 * s, frame.Top() + 30 * s, frame.Width() - 60 * s, frame.Height() - 60 * s);
    }
    // The file name and the description take the room the strip leaves.
    Shape3.setWidth(Label8.Left() - 120 * s - Shape3.Left());
    Label6.setWidth(Shape3.Width() - 240 * s);
    Text2.setWidth(Label6.Width());
}

void frmPSFront::BuildPreview()
{
    const int n = itemCount();
    PreviewOffset = 0;
    // The strip is placed before it is filled, so every picture is decoded once, at the
    // size of its box; setting the scroll bar fills nothing.
    VScroll1.setVisible(n > kPictures);
    PlaceStrip(CurrentLayoutScale());
    if (n > kPictures) {
        m_fillingStrip = true;
        VScroll1.setMin(kPictures);
        VScroll1.setMax(n);
        VScroll1.setSmallChange(1);
        VScroll1.setLargeChange(kPictures);
        VScroll1.setValue(kPictures);
        m_fillingStrip = false;
    }
    for (int p = 0; p < kPictures; ++p) {
        const bool shown = p < shownPictures();
        Label3(p).setVisible(shown);
        Image2(p).setVisible(shown);
        Label3(p).setBackColor(kFrame);
    }
    ShowPictures(0);
    if (n < 1)
        Label8.setVisible(false);
}

void frmPSFront::RefitPreview()
{
    VScroll1.setLeft(Right(Shape4(0)) - VScroll1.Width());
    // Five pictures are laid again beside the scroll bar; fewer keep their place.
    if (itemCount() > kPictures)
        PlaceStrip(CurrentLayoutScale());
}

// ---- The strip ------------------------------------------------------------------------

void frmPSFront::Image2_Click(int index)
{
    MediaPlayer1.Stop();
    for (int p = 0; p < kPictures; ++p)
        Label3(p).setBackColor(p == index ? kChosen : kFrame);
    MediaPlayer1.setFileName(state().PSSoundPaths(PreviewOffset + index));
}

void frmPSFront::VScroll1_Change()
{
    if (itemCount() <= kPictures || m_fillingStrip)
        return;
    // The sound playing goes on.
    PreviewOffset = VScroll1.Value() - kPictures;
    for (int p = 0; p < kPictures; ++p)
        Label3(p).setBackColor(kFrame);
    ShowPictures(PreviewOffset);
    blankbutton.setFocus();
}

// ---- Launch and leaving -----------------------------------------------------------------

void frmPSFront::BeforeStart(int index)
{
    MediaPlayer1.Stop();
    state().ActivityIndex = index;
}

void frmPSFront::LeavingPage() { state().ItemCount = 0; }

} // namespace qv
