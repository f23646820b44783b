/*
 * Lays out a course page's controls and keeps its seven rows in step with m_rows, the model that
 * says which item a row shows and how it looks. Titles, descriptions and colours come from a
 * derived class through virtual functions. PrepareRows has to run before ShowRows, which relies on
 * the count it sets. Mouse, scroll and click handlers share one path: they change the model first,
 * then PaintRow or ShowRow reads it back to recolour or refill the rows.
 */
#include "CoursePage.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QFontMetrics>

namespace qv {

namespace {

const QString kLogoPicture = QStringLiteral(":/pictures/common/logo.svg");
constexpr double kRowLeft = 120;
constexpr double kRowWidth = 11655;
constexpr double kRowHeight = 735;
constexpr double kScrollBarWidth = 360;
constexpr double kSmallestTitleSize = 6;

} // namespace

CoursePage::CoursePage(double firstRowTop) : m_firstRowTop(firstRowTop)
{
    Move(0, 0, kPageWidth, kPageHeight);
    setFixedSize(size());
    setBackColor(Qt::white);
    // Without tracking, Qt reports moves only while a button is held, and Form_MouseMove could not
    // clear the hover look when the pointer leaves a row.
    setMouseTracking(true);

    Shape1.Move(120, 120, 8535, 735);
    Shape1.setFillStyle(0);
    Shape1.setFillColor(QColor(128, 128, 128));
    Shape1.setBorderColor(PlainFrameColour());
    labTitle.setBackStyle(0);
    labTitle.setForeColor(Qt::white);
    labTitle.setFontBold(true);
    labTitle.setFontSize(kTitleFontSize);
    labTitle.setAutoSize(true);
    labTitle.Move(240, 240);

    for (int i = 0; i < kRows; ++i) {
        const double top = RowTop(i);
        VbShape& frame = ExShape.add(i);
        frame.Move(kRowLeft, top, kRowWidth, kRowHeight);
        frame.setBorderColor(PlainFrameColour());
        VbShape& square = ButShape.add(i);
        square.setShape(VbShape::RoundedSquare);
        square.setFillStyle(0);
        square.Move(240, top + (kRowHeight - 495) / 2, 495, 495);
        VbLabel& number = ButNumber.add(i);
        number.setBackStyle(0);
        number.setAlignment(2);
        number.setFontBold(true);
        number.setFontSize(12);
        number.Move(240, top + (kRowHeight - 300) / 2, 495, 300);
        VbLabel& title = labExTitle.add(i);
        title.setBackStyle(0);
        title.setFontBold(true);
        title.setFontSize(12);
        title.setAutoSize(true);
        title.Move(960, top + 210);
        VbLabel& description = desclabel.add(i);
        description.setBackStyle(0);
        description.setFontSize(9.75);
        description.setAutoSize(true);
        description.Move(960, top + 240);
    }

    Label1.setBackStyle(0);
    Label1.setAlignment(1);
    Label1.setFontSize(8.25);
    Label1.setForeColor(GreyTextColour());
    Label1.Move(8775, 390, 1140, 255);
    Label1.setCaption(QStringLiteral("Powered by"));
    Image1.setStretch(true);
    Image1.Move(9975, 292, 1800, 450);
    Image1.trySetPicture(kLogoPicture);

    highlight.setBorderColor(QColor(139, 202, 233));
    highlight.setVisible(false);
    lowlight.setBorderColor(QColor(128, 128, 128));
    lowlight.setVisible(false);

    for (int i = 0; i < kRows; ++i) {
        VbLabel& cover = CoverLabel.add(i);
        cover.setBackStyle(0);
        cover.Move(kRowLeft, RowTop(i), kRowWidth, kRowHeight);
    }
    CoverLabel.MouseMove = [this](int i, int, int, double, double) { CoverLabel_MouseMove(i); };

    // The bar starts at 120 + 11655 - 360 + 60 = 11475 and is 300 wide, so it ends at 11775 like a
    // full-width row. Rows narrowed by 360 end at 11415, which keeps 60 free beside it.
    VScroll1.Move(kRowLeft + kRowWidth - kScrollBarWidth + 60, RowTop(0), kScrollBarWidth - 60,
                  RowTop(kRows - 1) + kRowHeight - RowTop(0));
    VScroll1.setVisible(false);
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Scroll(); };

    // Takes the focus without being seen: no size, inside the window.
    blankbutton.Move(0, 0, 0, 0);
    setFocusHolder(&blankbutton);
}

void CoursePage::PlaceOnScreen() { PlaceInSavedFrame(*this); }

// The label has to size itself to its text, as the loop reads its width again after each step. The
// caption is set first so that the new text is measured. A text still too wide at the smallest
// size is centred all the same and overhangs both sides equally.
void CoursePage::FitInBand(VbLabel& label, const VbShape& band, const QString& text, double startSize)
{
    label.setCaption(text);
    label.setFontSize(startSize);
    while (label.Width() + 360 > band.Width() && label.FontSize() - 1 >= kSmallestTitleSize)
        label.setFontSize(label.FontSize() - 1);
    label.Move(band.Left() + (band.Width() - label.Width()) / 2, band.Top() + (band.Height() - label.Height()) / 2);
}

void CoursePage::PrepareRows(int count)
{
    m_rows.reset(count);
    // The numbers sit in the middle of their squares in the font in force.
    for (int i = 0; i < kRows; ++i) {
        VbLabel& number = ButNumber(i);
        const double height = QFontMetrics(number.font()).height() * 15.0;
        number.Move(number.Left(), ButShape(i).Top() + (ButShape(i).Height() - height) / 2, number.Width(), height);
    }
    if (m_rows.scrolls()) {
        VScroll1.setVisible(true);
        for (int i = 0; i < kRows; ++i) {
            CoverLabel(i).setWidth(kRowWidth - kScrollBarWidth);
            ExShape(i).setWidth(kRowWidth - kScrollBarWidth);
        }
        // The bar's value is the item in the last row: with 10 items it runs from 7 (items 1 to 7)
        // to 10 (items 4 to 10), so the rows never run past the list.
        VScroll1.setMin(kRows);
        VScroll1.setMax(count);
        VScroll1.setSmallChange(1);
        VScroll1.setLargeChange(kRows);
        VScroll1.setValue(kRows);
    }
    for (int i = 0; i < kRows; ++i) {
        const bool shown = m_rows.rowShown(i);
        ExShape(i).setVisible(shown);
        CoverLabel(i).setVisible(shown);
        labExTitle(i).setVisible(shown);
        desclabel(i).setVisible(shown);
        ButShape(i).setVisible(shown);
        ButNumber(i).setVisible(shown);
    }
}

void CoursePage::ShowRows()
{
    for (int i = 0; i < kRows; ++i)
        ShowRow(i);
}

void CoursePage::ShowRow(int row)
{
    const int item = m_rows.itemAt(row);
    // The derived class is asked only for items 1..count: with 3 items, rows 3 to 6 stand for 4 to
    // 7 and get empty texts.
    const bool hasItem = item >= 1 && item <= m_rows.count();
    ButNumber(row).setCaption(QString::number(item));
    VbLabel& title = labExTitle(row);
    VbLabel& description = desclabel(row);
    title.setCaption(hasItem ? RowTitle(item) : QString());
    description.setCaption(hasItem ? RowDescription(item) : QString());
    // Placed only after the captions are set, because both labels size themselves and the
    // description starts where the new title ends.
    title.setTop(RowTop(row) + (kRowHeight - title.Height()) / 2);
    // Beside the title, 240 twips to its right, their middles level.
    description.setLeft(title.Left() + title.Width() + 240);
    description.setTop(title.Top() + title.Height() / 2 - description.Height() / 2);
    PaintRow(row);
}

void CoursePage::PaintRow(int row)
{
    const RowLook& look = m_rows.look(row);
    switch (look.frame) {
    case RowFrame::Plain: ExShape(row).setBorderColor(PlainFrameColour()); break;
    case RowFrame::Highlight: ExShape(row).setBorderColor(highlight.BorderColor()); break;
    case RowFrame::Lowlight: ExShape(row).setBorderColor(lowlight.BorderColor()); break;
    }
    const int item = m_rows.itemAt(row);
    const bool hasItem = item >= 1 && item <= m_rows.count();
    VbShape& square = ButShape(row);
    if (look.coloured && hasItem) {
        const QColor button = RowButtonColour(item);
        square.setBorderColor(button);
        square.setFillColor(button);
        ButNumber(row).setForeColor(Qt::white);
        labExTitle(row).setForeColor(DarkTextColour());
        desclabel(row).setForeColor(RowTextColour(item));
    } else {
        square.setBorderColor(PlainNumberSquareColour());
        square.setFillColor(Qt::white);
        ButNumber(row).setForeColor(DarkTextColour());
        labExTitle(row).setForeColor(GreyTextColour());
        desclabel(row).setForeColor(GreyTextColour());
    }
}

void CoursePage::CoverLabel_MouseMove(int index)
{
    // The model may change two rows at once, the one entered and the one left, so all are painted
    // again.
    m_rows.hover(index);
    for (int i = 0; i < kRows; ++i)
        PaintRow(i);
}

void CoursePage::Form_MouseMove(int, int, double, double)
{
    m_rows.leaveRows();
    for (int i = 0; i < kRows; ++i)
        PaintRow(i);
}

void CoursePage::VScroll1_Change()
{
    // Has to come before ShowRows, which takes the items from this position: at value 9, row 0
    // shows item 3 and row 6 item 9.
    m_rows.scrollTo(VScroll1.Value());
    ShowRows();
    // Away from the scroll bar, so the wheel and keys do not keep moving it.
    if (blankbutton.isEnabled() && !blankbutton.isHidden())
        blankbutton.setFocus();
}

void CoursePage::VScroll1_Scroll() { VScroll1_Change(); }

// k has to be a row that shows an item, since the number is not checked against the count. At
// scroll position 9, row 2 gives item 5.
int CoursePage::SelectRow(int k)
{
    const int item = m_rows.click(k);
    for (int i = 0; i < kRows; ++i)
        PaintRow(i);
    return item;
}

} // namespace qv
