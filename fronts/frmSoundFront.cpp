/*
 * Runs the front page of a sound-and-text exercise, whose preview shows up to three pairs as rows
 * with a Play button each. The load steps give pairs without a sound a placeholder and clean the
 * texts; BuildPreview then sizes the rows for the number of pairs. PreviewOffset ties the parts
 * together: scrolling sets it, ShowPairsFrom fills the rows from it, and a Play click adds its row
 * to it to find the sound. Starting an activity stops the player.
 */
#include "frmSoundFront.h"
#include "MatchTileTables.h"
#include "core/forms/Design.h"
#include "core/services/media/Placeholders.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QDir>

namespace qv {

QV_REGISTER_FORM(frmSoundFront)

namespace {

using F = frmSoundFront;
constexpr long long kNavy = 0x60463A;     // &HBBGGRR
const QColor kHighlight(0xFF, 0xFF, 0x00);   // the row that plays

// The preview band and its three rows (design twips).
constexpr double kBandLeft = 4680, kBandTop = 840, kBandWidth = 6975, kBandHeight = 1215;
constexpr double kRowTop = 885, kRowPitch = 375, kRowHeight = 345;
constexpr double kPlayLeft = 4740, kPlayWidth = 840;
constexpr double kRowLeft = 5640;             // the text's left edge, right of Play
constexpr double kScrollWidth = 240;

// The row ends 60 twips inside the band's right edge: 4680 + 6975 - 5640 - 60 = 5955.
constexpr double kRowWidth = kBandLeft + kBandWidth - kRowLeft - 60;
// The rows repeat downwards only, with tops at 885, 1260 and 1635, which match the three frames
// listed one by one in the table.
constexpr Repeat kThreeRows{3, 0, kRowPitch};

double BandRight(const VbShape& band) { return band.Left() + band.Width(); }

// The preview's three rows (frame, text, Play) and its scroll bar; the frames take the
// kind's colour at construction.
std::span<const ControlRow<F>> DesignTable()
{
    // The frames are opaque and the texts on them transparent, so the row colour and the highlight
    // are set on the frame and show through behind the text.
    static const ControlRow<F> kDesign[] = {
        // control             left                                  top                    width         height       look
        {{&F::Label4Shape, 0}, kRowLeft,                             kRowTop,               kRowWidth,    kRowHeight,  {.back = 0xFFFFFF, .backStyle = 1}},
        {{&F::Label4Shape, 1}, kRowLeft,                             kRowTop + kRowPitch,   kRowWidth,    kRowHeight,  {.back = 0xF0F0FF, .backStyle = 1}},
        {{&F::Label4Shape, 2}, kRowLeft,                             kRowTop + 2 * kRowPitch, kRowWidth,  kRowHeight,  {.back = 0xFFFFFF, .backStyle = 1}},
        {{&F::Label4, 0},      kRowLeft,                             kRowTop,               kRowWidth,    kRowHeight,  {.fore = kNavy, .backStyle = 0, .align = 2}, kThreeRows},
        {{&F::Command4, 0},    kPlayLeft,                            kRowTop,               kPlayWidth,   kRowHeight,  {.bold = true}, kThreeRows},
        {{&F::VScroll1},       kBandLeft + kBandWidth - kScrollWidth, kBandTop,             kScrollWidth, kBandHeight},
    };
    return kDesign;
}

using match::DataRule;
using match::PageData;


} // namespace

MatchPageSettings SoundMatchPageSettings()
{
    MatchPageSettings s;
    s.kindCode = 1003;
    s.kindName = 98;        // "Sound Match"
    s.description = 292;
    s.trainerCode = QStringLiteral("_tra_");
    s.worksheetForm = QString();
    s.reseed = true;
    s.kindColour = QColor(0xDB, 0x39, 0x39);
    s.tintColour = QColor(0xFD, 0xF1, 0xF1);
    s.tileAreaTop = 2175;
    return s;
}


QString PlaceholderSoundResource() { return QStringLiteral(":/sounds/placeholder.wav"); }

QString PlaceholderSoundFile()
{
    // The player needs a file: the placeholder is written once into the private
    // temporary folder and kept there for later exercises.
    const QString folder = platform::folders().tempFolder();
    if (folder.isEmpty())
        return QString();
    const QString path = QDir(folder).filePath(QStringLiteral("tempsound.wav"));
    // An empty result tells AfterTileLabels that there is no file, and the pairs then keep their
    // empty paths.
    return LoadDataIntoFile(PlaceholderSoundResource(), path) ? path : QString();
}

frmSoundFront::frmSoundFront() : MatchFrontPage(SoundMatchPageSettings(), match::SoundMatchTiles())
{
    usePixelScale = true;
    AddPreviewBand(Shape4, kBandLeft, kBandTop, kBandWidth, kBandHeight);
    BuildDesign(*this, DesignTable());
    for (int r = 0; r < 3; ++r)
        Label4Shape(r).setBorderColor(settings().kindColour);
    Command4.Click = [this](int i) { Command4_Click(i); };
    // Dragging the thumb raises Scroll and a finished move raises Change; both lead to the same
    // refill, so the rows follow the drag.
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };

    // The recorder in the bottom band, beside the resize picture.
    Recorder.Place(10245, 7582, 10740, 7582);
}

// ---- Load ---------------------------------------------------------------------------

void frmSoundFront::AfterTileLabels()
{
    // The colours are read before a click can highlight a row; ShowPairsFrom and Command4_Click
    // put them back from here.
    for (int r = 0; r < 3; ++r)
        PreviewRowColours[r] = Label4Shape(r).BackColor();
    Recorder.Load();

    // A pair without a sound plays the silent placeholder.
    ProgramState& s = state();
    const int n = itemCount();
    bool missing = false;
    for (int i = 0; i < n; ++i)
        if (s.SoundPaths(i).isEmpty())
            missing = true;
    if (missing) {
        s.PlaceholderSoundPath = PlaceholderSoundFile();
        for (int i = 0; i < n; ++i) {
            if (s.SoundPaths(i).isEmpty() && !s.PlaceholderSoundPath.isEmpty()) {
                s.SoundPaths(i) = s.PlaceholderSoundPath;
                s.SoundNames(i) = QStringLiteral("tempsound.wav");
            }
        }
    }
}

void frmSoundFront::NormalisePairs()
{
    const int n = itemCount();
    for (int i = 0; i < n; ++i)
        state().RightItems(i) = match::CleanItem(state().RightItems(i).toString());
}

bool frmSoundFront::trainerEnabled() const { return state().TextGamesEnabled == 1; }

std::vector<VbControl*> frmSoundFront::previewControls()
{
    // All three rows are listed, including those that BuildPreview hides when there are fewer
    // pairs.
    std::vector<VbControl*> v;
    for (int r = 0; r < 3; ++r) {
        v.push_back(&Command4(r));
        v.push_back(&Label4(r));
    }
    return v;
}

int frmSoundFront::shownRows() const { return match::ShownPreviewRows(itemCount()); }

// ---- Preview ------------------------------------------------------------------------

void frmSoundFront::FitRow(int r)
{
    // The text is fitted to the frame as it stands now, so a frame has to be moved or resized
    // before this call. The text then goes to the front, or the opaque frame could cover it.
    const VbShape& frame = Label4Shape(r);
    FitIntoFrame(Label4(r), frame.Left(), frame.Top(), frame.Width(), frame.Height(), 12 * CurrentLayoutScale());
    Label4(r).ZOrder(0);
}

void frmSoundFront::ShowPairsFrom(int first)
{
    // The caller keeps first + r below the item count. Resetting the colour matters on a scroll:
    // the highlight would otherwise stay on a row that now holds another pair.
    for (int r = 0; r < shownRows(); ++r) {
        Label4Shape(r).setBackColor(PreviewRowColours[r]);
        Label4(r).setVisible(false);
        Label4(r).setCaption(state().RightItems(first + r).toString());
        FitRow(r);
        Label4(r).setVisible(true);
    }
}

void frmSoundFront::BuildPreview()
{
    const int n = itemCount();
    const double right = BandRight(Shape4(0));
    PreviewOffset = 0;
    for (int r = 0; r < 3; ++r)
        Command4(r).setCaption(AT(191));

    if (n >= 4) {
        for (int r = 0; r < 3; ++r) {
            const VbLabel& row = Label4(r);
            // This leaves room for the scroll bar. At design size the frame runs from 5700 for
            // 11655 - 5640 - 375 = 5640 twips to 11340, short of the bar at 11415.
            Label4Shape(r).Move(row.Left() + 60, row.Top(), right - row.Left() - 375, row.Height());
        }
        // The value is the number of the last pair shown, counted from 1, so the first row holds
        // pair value - 3. With 10 pairs it runs from 3 to 10, and 10 shows pairs 7, 8 and 9.
        VScroll1.setMin(3);
        VScroll1.setMax(n);
        VScroll1.setSmallChange(1);
        VScroll1.setLargeChange(3);
        VScroll1.setValue(3);
        VScroll1.setVisible(true);
    } else {
        VScroll1.setVisible(false);
        // Rows without a pair disappear whole; max keeps a negative count from becoming a row
        // index.
        for (int r = std::max(0, n); r < 3; ++r) {
            Label4(r).setVisible(false);
            Label4Shape(r).setVisible(false);
            Command4(r).setVisible(false);
        }
        for (int r = 0; r < n; ++r) {
            const VbLabel& row = Label4(r);
            double top = row.Top(), height = row.Height();
            // Two pairs share the height of three rows. At design size row 0 runs from 885 to
            // 1402.5 and row 1 from 1432.5 to 1950.
            if (n == 2) {
                top = row.Top() + r * row.Height() / 2;
                height = 1.5 * row.Height();
            }
            Label4Shape(r).Move(row.Left() + 60, top, right - row.Left() - 60, height);
        }
    }
    // Each Play button stands left of its frame, 15 twips lower for every row above it.
    for (int r = 0; r < shownRows(); ++r) {
        const VbShape& frame = Label4Shape(r);
        // With three rows the buttons sit 0, 15 and 30 twips below their frames' tops; with two
        // rows, 15 and 30. Being 30 shorter than the frame, none reaches below it.
        const int steps = r + (n == 2 ? 1 : 0);
        Command4(r).setTop(frame.Top() + 15 * steps);
        Command4(r).setHeight(frame.Height() - 30);
    }
    // The texts come last because FitRow measures the frames placed above.
    ShowPairsFrom(0);
}

void frmSoundFront::RefitPreview()
{
    const double s = CurrentLayoutScale();
    const VbShape& band = Shape4(0);
    VScroll1.setLeft(BandRight(band) - VScroll1.Width());
    for (int r = 0; r < shownRows(); ++r) {
        // Below four pairs the bar is hidden and the frames keep their width, so only the texts
        // are fitted again.
        if (itemCount() >= 4) {
            VbShape& frame = Label4Shape(r);
            frame.setWidth(VScroll1.Left() - 60 * s - frame.Left());
        }
        FitRow(r);
    }
}

void frmSoundFront::Command4_Click(int index)
{
    // Only one row is highlighted at a time, so the other two get their own colours back.
    for (int r = 0; r < 3; ++r)
        if (r != index)
            Label4Shape(r).setBackColor(PreviewRowColours[r]);
    Label4Shape(index).setBackColor(kHighlight);
    // The row becomes a pair by way of the scroll position: with PreviewOffset 4, row 2 plays pair
    // 6.
    MediaPlayer1.setFileName(state().SoundPaths(PreviewOffset + index));
}

void frmSoundFront::VScroll1_Change()
{
    // With fewer than four pairs the bar's range is not set for this page, and value - 3 would
    // mean nothing.
    if (itemCount() < 4)
        return;
    // The sound playing goes on.
    PreviewOffset = VScroll1.Value() - 3;
    ShowPairsFrom(PreviewOffset);
    blankbutton.setFocus();
}

// ---- Launch -------------------------------------------------------------------------

void frmSoundFront::BeforeStart(int index)
{
    // The page's sound must not run on into the activity.
    MediaPlayer1.Stop();
    state().ActivityIndex = index;
}

} // namespace qv
