#pragma once
// The picture and sound boards with a column of numbered texts on the right: the
// column's rows, their layout and fonts, and a text leaving the board.
#include "ClockBoardForm.h"
#include "ClockBoards.h"

namespace qv::activity {

class TextColumnClock : public ClockBoardForm {
public:
    TextColumnClock(const char* formName, ClockMedia media, PairOrder order, ClockAllowance allowance,
                    int finishTitleId = 0);

    // Text row i: cell, number, text, click cover.
    ControlArray<VbShape> Shape1{this};
    ControlArray<VbLabel> Label7{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> CoverLabel2{this};

    int RowTextWidth = 0;
    int SelectedText() const { return m_selection.right(); }

    virtual void Label2_Click(int index) = 0;
    void CoverLabel2_Click(int index);

    // The design rows of the column's first row and its cover, at the designed place.
    template <class F>
    static std::vector<ControlRow<F>> TextRowDesign(double left, double top, double width)
    {
        constexpr int Solid = 0, Clear = 0, Right = 1;
        return {
            {{&F::Shape1, 0}, left, top, width, 375, {.border = 1, .borderColor = 0, .borderWidth = 1, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x80FFFF}},
            {{&F::Label7, 0}, left, top, 495, 375, {.font = 15, .fore = 0x0000FF, .backStyle = Clear, .align = Right, .caption = "1"}},
            {{&F::Label2, 0}, left + 540, top, width - 600, 375, {.bold = true, .fore = 0x000000, .backStyle = Clear, .wrap = true}},
            {{&F::CoverLabel2, 0}, left, top, width, 375, {.backStyle = Clear, .caption = ""}},
        };
    }

protected:
    // Rows 1..15 as copies of row 0, a cover for each row in play, the rows out of play hidden.
    void MakeTextRows();
    // The shuffled texts into the rows.
    void ShowTexts();
    // The column laid out beside the grid, and its fonts fitted at the scale in force.
    void LayOutTextColumn();
    void FitTextRows();
    // The row's text leaves the board: emptied and disabled, its cell and number hidden.
    void TextLeaves(int row);
    // The number of a row is put at the cell's left first and wrapped (the sound board).
    bool numbersWrap = false;

private:
    ClockMedia m_media;
};

} // namespace qv::activity
