/*
 * Builds, fills, places and fits the numbered text column that stands beside a picture or sound
 * grid. A derived form calls MakeTextRows first, ShowTexts once m_board is dealt, then
 * LayOutTextColumn before FitTextRows, which reads the RowTextWidth and cell positions the layout
 * leaves behind. Clicks on a text or its cover end in the derived form's Label2_Click.
 */
#include "TextColumnClock.h"
#include "core/state/ProgramState.h"

namespace qv::activity {

TextColumnClock::TextColumnClock(const char* formName, ClockMedia media, PairOrder order, ClockAllowance allowance,
                                 int finishTitleId)
    : ClockBoardForm(formName, order, allowance, finishTitleId), m_media(media)
{
    Label2.Click = [this](int i) { Label2_Click(i); };
    CoverLabel2.Click = [this](int i) { CoverLabel2_Click(i); };
}

void TextColumnClock::MakeTextRows()
{
    for (int i = 1; i < 16; ++i) {
        Shape1.Load(i);
        Label7.Load(i);
        Label2.Load(i);
    }
    // Rows 0 to 15 exist whatever the count, so PairCount must not exceed 16. With 6 pairs, rows 0
    // to 5 show the numbers 1 to 6.
    for (int i = 0; i < 16; ++i) {
        const bool shown = i < PairCount;
        Shape1(i).setVisible(shown);
        Label7(i).setVisible(shown);
        Label2(i).setVisible(shown);
        Label7(i).setCaption(QString::number(i + 1));
    }
    // Covers are made only for rows in play, so loops over CoverLabel2 stop at PairCount.
    for (int i = 0; i < PairCount; ++i) {
        VbLabel& cover = i > 0 ? CoverLabel2.Load(i) : CoverLabel2(0);
        cover.setCaption(QString());
        cover.setVisible(true);
        cover.ZOrder(0);
    }
}

void TextColumnClock::ShowTexts()
{
    for (int i = 0; i < PairCount; ++i)
        Label2(i).setCaption(m_board.answer(i).right);
}

void TextColumnClock::LayOutTextColumn()
{
    const ClockTextColumn c = ClockTextColumnFor(m_media, PairCount);
    RowTextWidth = c.textWidth;
    for (int i = 0; i < PairCount; ++i) {
        const double top = c.rowTop(i);
        Shape1(i).Move(c.left, top, c.cellWidth, c.rowHeight);
        Label7(i).setLeft(c.left);
        Label2(i).Move(c.left + 540, top, RowTextWidth, Label2(i).Height());
        CoverLabel2(i).Move(c.left, top, c.cellWidth, c.rowHeight);
    }
}

void TextColumnClock::FitTextRows()
{
    for (int i = 0; i < PairCount; ++i) {
        FitClockRowText(Label2(i), Shape1(i), RowTextWidth, PairCount);
        VbLabel& number = Label7(i);
        if (numbersWrap) {
            number.setWordWrap(true);
            number.setLeft(Shape1(i).Left());
        }
        // Sizing comes before centring, which depends on the label's final height.
        number.setAutoSize(true);
        CentreInCell(number, Shape1(i));
    }
}

void TextColumnClock::TextLeaves(int row)
{
    Label2(row).setCaption(QString());
    Label2(row).setEnabled(false);
    Shape1(row).setVisible(false);
    Label7(row).setVisible(false);
}

void TextColumnClock::CoverLabel2_Click(int index)
{
    if (m_board.answerInPlay(index)) Label2_Click(index);
}

} // namespace qv::activity
