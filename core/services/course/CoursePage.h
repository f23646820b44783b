#pragma once
// The frame both course pages share: a fixed 12000 x 8715 page with the course title
// in a grey band, seven rows over a longer list with its scroll bar, the hover and
// selection colours of the rows, and the "Powered by" label with the program's logo.
// The unit page lists the exercises of a unit, the unit index the units.
#include "CourseRows.h"
#include "core/forms/Form.h"
#include <QColor>

namespace qv {

class CoursePage : public Form {
public:
    // firstRowTop: the top of row 0 (rows are 840 twips apart).
    explicit CoursePage(double firstRowTop);

    static constexpr int kPageWidth = 12000;
    static constexpr int kPageHeight = 8715;
    static constexpr int kRows = CourseRowModel::kRows;
    // The start sizes of the band titles; they shrink one point at a time to fit.
    static constexpr double kTitleFontSize = 18;
    static constexpr double kUnitTitleFontSize = 15.75;

    int DesignWidth = kPageWidth;     // handed to the window frame when an exercise opens
    int DesignHeight = kPageHeight;

    VbShape Shape1{this};                     // grey band of the course title
    VbLabel labTitle{this};
    ControlArray<VbShape> ExShape{this};      // row frames
    ControlArray<VbShape> ButShape{this};     // number squares
    ControlArray<VbLabel> ButNumber{this};
    ControlArray<VbLabel> labExTitle{this};
    ControlArray<VbLabel> desclabel{this};
    VbLabel Label1{this};                     // "Powered by"
    VbImage Image1{this};                     // the program's logo
    VbShape highlight{this};                  // never shown: the frame colour of a hovered row
    VbShape lowlight{this};                   // never shown: the frame colour of the selected row
    ControlArray<VbLabel> CoverLabel{this};   // transparent over each row; takes the mouse
    VbVScrollBar VScroll1{this};
    VbCommandButton blankbutton{this};        // only takes the focus

    const CourseRowModel& Rows() const { return m_rows; }
    int ScrollPosition() const { return m_rows.ScrollPosition; }
    int SelectedExercise() const { return m_rows.SelectedExercise; }

    // Events of the rows and the page.
    void CoverLabel_MouseMove(int index);
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void VScroll1_Change();
    void VScroll1_Scroll();

    // The frame colours of a row that is plain, and the body colours of a plain row.
    static QColor PlainFrameColour() { return QColor(224, 224, 224); }
    static QColor PlainNumberSquareColour() { return QColor(128, 128, 128); }
    static QColor DarkTextColour() { return QColor(64, 64, 64); }
    static QColor GreyTextColour() { return QColor(128, 128, 128); }

protected:
    // What the rows show for an item (1..count).
    virtual QString RowTitle(int item) const = 0;
    virtual QString RowDescription(int item) const = 0;
    virtual QColor RowButtonColour(int item) const = 0;
    virtual QColor RowTextColour(int item) const = 0;

    // In full screen on the screen's centre; otherwise centred in the shared window
    // frame where the frame is larger than the page, else at its left or top.
    void PlaceOnScreen();
    // A band's title: one point smaller at a time while it is wider than the band less
    // 360 twips, then centred in the band both ways.
    static void FitInBand(VbLabel& label, const VbShape& band, const QString& text, double startSize);
    // Makes the rows ready for count items: scrolled to the top, nothing selected;
    // the scroll bar (7 .. count) and rows 360 twips narrower over more than seven
    // items; rows without an item hidden.
    void PrepareRows(int count);
    // Every row shows its item in its look.
    void ShowRows();
    // Row k was clicked: returns the item, now selected.
    int SelectRow(int k);

    CourseRowModel m_rows;

private:
    void ShowRow(int row);
    void PaintRow(int row);
    double RowTop(int row) const { return m_firstRowTop + 840.0 * row; }
    double m_firstRowTop;
};

} // namespace qv
