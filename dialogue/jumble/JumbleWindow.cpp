/*
 * Puts the rows of a word-order game on screen and turns mouse actions on the word labels into
 * moves in that game. bindRows has to run first, then CutRows, then DealRows, which shuffles and
 * places the rows. From then on a release goes through DecideRelease to a change in m_rows, and
 * SnapBackRow redraws the row from it. A label stands for a position, not for a word: a move
 * rewrites captions and leaves the label numbers alone. Rows count from 1 here but from 0 in
 * m_rows and the row labels, hence the many row - 1.
 */
#include "JumbleWindow.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"

namespace qv::dialogue {

namespace {

constexpr long long kWhite = 0xFFFFFF;
constexpr int Clear = 0, Opaque = 1;

// Bold, to match the setFontBold(true) in PlaceWords; widths of the plain font would not fit the
// text as drawn.
double BoldWidth(const QString& text, double points) { return textMeasurer().TextWidth(text, MeasureFont{points, true, false}); }
double BoldHeight(const QString& text, double points) { return textMeasurer().TextHeight(text, MeasureFont{points, true, false}); }

Box BoxOf(const VbControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

} // namespace

// The control arrays are members of the derived window and are not yet constructed while this base
// constructor runs, so they come in later through bindRows.
JumbleWindow::JumbleWindow(const char* formName, const JumbleForm& form) : ActivityForm(formName), m_form(form) {}

void JumbleWindow::bindRows(std::vector<ControlArray<VbLabel>*> words, ControlArray<VbLabel>* markers, VbLabel* heightChecker)
{
    // Stored before the loop, because WordLabels(r) looks the row up in m_words. The pointers are
    // not owned: the arrays have to live as long as this window uses them.
    m_words = std::move(words);
    m_markers = markers;
    m_heightChecker = heightChecker;
    for (int r = 1; r <= static_cast<int>(m_words.size()); ++r) {
        ControlArray<VbLabel>& row = WordLabels(r);
        // Element 0 holds no word; the others copy it as the load makes them.
        VbLabel& first = row.exists(0) ? row(0) : row.add(0);
        ApplyDesign(first, m_form.rowStartX, m_form.bandTop, 300, 375,
                    {.font = 12, .bold = true, .backStyle = Clear, .caption = "", .hidden = true});
        // One label for each word a row may hold. CutRows refuses a text with more, so a word at
        // position j finds its label j.
        for (int j = 1; j <= kMaxRowWords; ++j)
            row.Load(j);
        // r is captured by value, so that each array keeps reporting its own row after the loop
        // has moved on.
        row.MouseDown = [this, r](int i, int b, int s, double x, double y) { Word_MouseDown(r, i, b, s, x, y); };
        row.MouseMove = [this, r](int i, int b, int s, double x, double y) { Word_MouseMove(r, i, b, s, x, y); };
        row.MouseUp = [this, r](int i, int b, int s, double x, double y) { Word_MouseUp(r, i, b, s, x, y); };
    }
}

bool JumbleWindow::CutRows(const QStringList& texts)
{
    return !m_rows.load(texts).has_value();
}

double JumbleWindow::RowStart() const
{
    return CLng(CurrentLayoutOffsetX() + CurrentLayoutScale() * m_form.rowStartX);
}

// The pixels a word keeps under its text's lines: the tails of its letters keep their last
// row wherever its bottom's rounding falls, and ink that rises above its line (the caron of
// a capital Ď, a pixel or two above the font's ascent) has room to move the text down to.
constexpr int kInkRoom = 2;

// Starts a fresh round from the rows CutRows kept. The row labels are placed before the words,
// because PlaceWords reads its top from them. With no rows the band stays empty, and the loops
// below only hide labels.
void JumbleWindow::DealRows(const std::function<QString(int row)>& markerCaption)
{
    m_rows.shuffle();
    const int n = m_rows.rowCount();
    m_band = SpreadRows(m_form, n, n > 0 ? markerCaption(n - 1) : QString(), BoldHeight);
    for (int i = 0; i < m_form.rows; ++i) {
        VbLabel& marker = RowLabels()(i);
        if (i >= n) {
            marker.setVisible(false);
            continue;
        }
        marker.setCaption(markerCaption(i));
        marker.setFontSize(m_band.baseFontSize);
        marker.Move(marker.Left(), m_band.tops[static_cast<size_t>(i)], BoldWidth(marker.Caption(), m_band.baseFontSize),
                    m_band.pitch - 60);
        marker.setVisible(true);
        FitMarker(marker);
    }
    if (n > 0 && m_heightChecker) {
        m_heightChecker->setCaption(RowLabels()(n - 1).Caption());
        m_heightChecker->setFontSize(m_band.baseFontSize);
        m_heightChecker->setHeight(m_band.labelHeight);
    }
    // Runs over every bound row, not only those in play: a row past n counts 0 words, so labels
    // still showing from an earlier deal are hidden.
    for (int r = 1; r <= static_cast<int>(m_words.size()); ++r) {
        ControlArray<VbLabel>& labels = WordLabels(r);
        labels(0).setVisible(false);
        const int words = r <= n ? m_rows.row(r - 1).wordCount() : 0;
        for (int j = 1; j <= words; ++j) {
            VbLabel& label = labels(j);
            label.setCaption(m_rows.caption(r - 1, j));
            // Clear and enabled undo the look ShowLocks gave these labels if Check had locked them
            // before this deal.
            label.setBackStyle(Clear);
            label.setEnabled(true);
            label.setVisible(true);
        }
        for (int j : labels.indices())
            if (j > words)
                labels(j).setVisible(false);
        if (r <= n)
            PlaceWords(r, true);
    }
}

// Sizes start again from the scaled base font at each call, so a row shrunk in a small window
// grows back in a larger one. Without shrink the limit is 1e12, which keeps the starting size. The
// captions have to be set already, since the height is measured from them while the widths come
// from the model.
void JumbleWindow::PlaceWords(int row, bool shrink)
{
    const JumbleRow& model = m_rows.row(row - 1);
    ControlArray<VbLabel>& labels = WordLabels(row);
    const double scale = CurrentLayoutScale();
    const double limit = CurrentLayoutOffsetX() + scale * m_form.rightLimit;
    const double top = CLng(RowLabels()(row - 1).Top());
    const PlacedRow placed = PlaceRow(model.current, scale * m_band.baseFontSize, RowStart(), shrink ? limit : 1e12, BoldWidth);
    for (int j = 1; j <= model.wordCount(); ++j) {
        VbLabel& label = labels(j);
        const auto i = static_cast<size_t>(j - 1);
        label.setFontSize(placed.fontSize);
        label.setFontBold(true);
        // The room is in pixels and the labels in twips: 2 pixels at 15 twips each add 30.
        label.Move(placed.lefts[i], top, placed.widths[i], BoldHeight(label.Caption(), placed.fontSize) + kInkRoom * 15.0);
    }
}

// Redraws the row from the model, whether or not a move changed it; this also brings the dragged
// label back into line. The font size stays as PlaceWords left it: the row still holds the same
// words, so their total width hardly changes with their order.
void JumbleWindow::SnapBackRow(int row)
{
    const JumbleRow& model = m_rows.row(row - 1);
    ControlArray<VbLabel>& labels = WordLabels(row);
    std::vector<double> widths;
    for (int j = 1; j <= model.wordCount(); ++j) {
        VbLabel& label = labels(j);
        label.setCaption(m_rows.caption(row - 1, j));
        label.setWidth(BoldWidth(label.Caption(), label.FontSize()));
        widths.push_back(label.Width());
    }
    const std::vector<double> lefts = EdgeToEdge(RowStart(), widths);
    const double top = CLng(RowLabels()(row - 1).Top());
    for (int j = 1; j <= model.wordCount(); ++j)
        labels(j).Move(lefts[static_cast<size_t>(j - 1)], top, widths[static_cast<size_t>(j - 1)], labels(j).Height());
    update();
}

// Touches only sizes and places, never captions, order or locks, so a resize in the middle of a
// game loses nothing.
void JumbleWindow::LayoutJumbledRows()
{
    for (int i = 0; i < m_rows.rowCount(); ++i)
        FitMarker(RowLabels()(i));
    for (int r = 1; r <= m_rows.rowCount(); ++r)
        PlaceWords(r, true);
}

void JumbleWindow::FitMarker(VbLabel& marker)
{
    // A row label ends where the column of row labels ends, its text against its right
    // edge, clear of its row's first word; it is a little wider than its text, so that no
    // rounding of the text's width cuts its first figure. A text too wide for the column
    // takes room towards its row, then a smaller size.
    const double s = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    const double left = offset + s * m_form.markerLeft;
    const auto width = [&marker] { return BoldWidth(marker.Caption(), marker.FontSize()) + kMarkerSlack; };
    const auto right = [&] { return MarkerRight(width(), left, offset + s * m_form.markerRight, RowStart(), s * kMarkerGap); };
    // Both lambdas measure again on each pass, so the right edge returns to its designed place as
    // soon as the smaller text fits there. The size is tested before it is lowered, which keeps it
    // from passing below kSmallestRowFont; a text still too wide at that point runs out to the
    // left.
    while (width() > right() - left && marker.FontSize() - 1 >= kSmallestRowFont)
        marker.setFontSize(marker.FontSize() - 1);
    // The width goes first, because the left edge is worked out back from it.
    marker.setWidth(width());
    marker.setLeft(right() - marker.Width());
}

// ---- Picking up, dragging and letting go ------------------------------------------------

void JumbleWindow::Word_MouseDown(int row, int index, int button, int, double, double)
{
    // The row test has to come first: m_rows.row throws for a row that is not in play. Locked
    // words cannot be picked up.
    if (row > m_rows.rowCount() || m_rows.row(row - 1).isLocked(index))
        return;
    VbLabel& word = WordLabels(row)(index);
    if (m_hand.press({&word}, button, word.Width() / 2, word.Height() / 2)) {
        GrabHalfWidth = m_hand.grabX;
        GrabHalfHeight = m_hand.grabY;
    }
}

void JumbleWindow::Word_MouseMove(int row, int index, int button, int, double x, double y)
{
    if (row > m_rows.rowCount() || m_rows.row(row - 1).isLocked(index))
        return;
    // Only the label moves during a drag; the model keeps its order until the release.
    m_hand.move({&WordLabels(row)(index)}, button, x, y);
}

void JumbleWindow::Word_MouseUp(int row, int index, int button, int, double, double)
{
    if (row > m_rows.rowCount() || m_rows.row(row - 1).isLocked(index) || button != 1)
        return;
    // Boxes are gathered in position order, so boxes[j - 1] belongs to word j as DecideRelease
    // expects. The dragged word's box is where it was let go. A plain click leaves its centre
    // inside its own box, which ends in SnapBack.
    std::vector<Box> boxes;
    for (int j = 1; j <= m_rows.row(row - 1).wordCount(); ++j)
        boxes.push_back(BoxOf(WordLabels(row)(j)));
    const ReleaseOutcome out = DecideRelease(index, boxes, BoxOf(RowLabels()(row - 1)), RowStart());
    switch (out.kind) {
    case Release::DropOn: Word_DragDrop(row, out.target, index); break;
    case Release::SnapBack: SnapBackRow(row); break;
    case Release::ToEnd: Form_DragDrop(row, index); break;
    }
}

// The handler takes target before source, but dropOn takes the moved word first. The row is
// redrawn even when the drop is refused, or the label would stay where the mouse left it.
void JumbleWindow::Word_DragDrop(int row, int target, int source)
{
    m_rows.dropOn(row - 1, source, target);   // a locked target or a next word changes nothing
    WordLabels(row)(0).setVisible(false);
    SnapBackRow(row);
}

void JumbleWindow::Form_DragDrop(int row, int source)
{
    m_rows.moveToEnd(row - 1, source);
    SnapBackRow(row);
}

// ---- Check ---------------------------------------------------------------------------

int JumbleWindow::CheckRows()
{
    const int complete = m_rows.check();
    for (int r = 1; r <= m_rows.rowCount(); ++r)
        ShowLocks(r);
    return complete;
}

// Paints the locked run only and never clears it; that is left to the next DealRows. Label j can
// stand for position j because the run starts at position 1.
void JumbleWindow::ShowLocks(int row)
{
    for (int j = 1; j <= m_rows.row(row - 1).locked; ++j) {
        VbLabel& word = WordLabels(row)(j);
        word.setEnabled(false);
        word.setBackStyle(Opaque);
        word.setBackColor(DesignColour(kWhite));
    }
}

} // namespace qv::dialogue
