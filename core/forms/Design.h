#pragma once
// A window's controls as its designer lays them out: one constant table with a row per
// control (or per designed member of a control array), read by one builder loop.
//
//   std::span<const ControlRow<frmX>> DesignTable()
//   {
//       static const ControlRow<frmX> kDesign[] = {
//           // control               left   top    width  height  look
//           {{&frmX::Label3},        10440, 240,   1215,  1215,   {.font = 48, .bold = true, .fore = 0xFFFFFF, .backStyle = 0}},
//           {{&frmX::Shape1, 0},     5280,  480,   4500,  375,    {.shape = VbShape::Rectangle, .fillStyle = 0}},
//       };
//       return kDesign;
//   }
//   BuildDesign(*this, DesignTable());
//
// The table is made the first time its window is built, not at the program's start: a
// row holds its control's accessor, which is made when the program runs, and the tables
// of every window made at start wrote some 300 KB of memory the front page never reads.
//
// Geometry is in design twips; a line's row gives X1, Y1, X2, Y2. Colours are written
// &HBBGGRR (red in the low byte); the fields of a look are given in the order of Look.
// Rows are applied in order: a member of an array is made when its row is built (so it
// lies above what was made before), `front` brings a control to the front of its layer
// at its row, and `tab` orders the focus among the rows that give one: Tab goes from the
// window to them in that order, then on to the window's other controls.
#include "Controls.h"
#include "Form.h"
#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>

namespace qv {

// What a row sets besides the geometry; a field left as it is keeps the control's own
// value (for a new member of an array: the value of its lowest member).
struct Look {
    double font = 0;                 // points (0: keep)
    bool bold = false;
    bool italic = false;
    long long fore = -1;             // ForeColor, &HBBGGRR
    long long back = -1;             // BackColor
    int backStyle = -1;              // 0 transparent, 1 opaque (labels, shapes)
    int border = -1;                 // BorderStyle
    long long borderColor = -1;      // shapes and lines
    int borderWidth = -1;            // shapes and lines
    int shape = -1;                  // shapes: VbShape::ShapeKind
    int fillStyle = -1;              // shapes: 0 solid, 1 transparent, 2 to 7 line patterns
    long long fill = -1;             // shapes: FillColor
    int align = -1;                  // 0 left, 1 right, 2 centre (labels, text boxes)
    bool wrap = false;               // WordWrap (labels)
    bool autoSize = false;           // AutoSize (labels)
    const char* caption = nullptr;   // labels, buttons, option buttons, check boxes
    bool stretch = false;            // images
    const char* picture = nullptr;   // images, picture boxes, buttons: a resource path
    bool hidden = false;             // Visible = False
    bool disabled = false;           // Enabled = False
    bool front = false;              // to the front of its layer when its row is built
    int tab = -1;                    // TabIndex among the rows that give one
    bool holdsFocus = false;         // the window's focus holder (Form::restFocus)
    bool catchesFocus = false;       // a focus catcher out of sight that still takes Tab
                                     // (it hands the focus back as it gets it)
};

QColor DesignColour(long long bgr);

// Applies a row to a control.
void ApplyDesign(VbControl& control, double left, double top, double width, double height, const Look& look);
// After every row: the focus order of the rows that give a TabIndex. They come first
// after the window, in that order, each control with what it holds (a box's editor);
// the window's other controls follow them in the order they were made.
void SetDesignTabOrder(std::span<std::pair<int, VbControl*> const> tabs);
// The TabIndex the window's design gave the control, or -1 when it gave none.
int DesignTabIndex(const VbControl& control);
// A member loaded into a control array whose members the design puts in its order stands
// there too (ControlArray::Load): the array's TabIndex, after the member before it.
void FollowInDesignOrder(VbControl& loaded, const VbControl& previous);

// One control of window F in a design row: a control member, or member `index` of a
// control array (a designed member: made when the row is built).
template <class F>
class Ctl {
public:
    template <class T, class B>
        requires std::is_base_of_v<VbControl, T> && std::is_base_of_v<B, F>
    Ctl(T B::*member) : m_get([member](F& f, int) -> VbControl& { return f.*member; })
    {
    }
    template <class T, class B>
        requires std::is_base_of_v<B, F>
    Ctl(ControlArray<T> B::*array, int index)
        : m_get([array, index](F& f, int k) -> VbControl& {
              ControlArray<T>& a = f.*array;
              return a.exists(index + k) ? a(index + k) : a.add(index + k);
          })
    {
    }
    // The control, or for an array the member `k` places after the row's index.
    VbControl& operator()(F& f, int k = 0) const { return m_get(f, k); }

private:
    std::function<VbControl&(F&, int)> m_get;
};

// Several designed members of one array in a row: `count` members from the row's
// index on, each `stepLeft` and `stepTop` twips from the one before.
struct Repeat {
    int count = 1;
    double stepLeft = 0, stepTop = 0;
};

template <class F>
struct ControlRow {
    Ctl<F> control;
    double left = 0, top = 0, width = 0, height = 0;
    Look look = {};
    Repeat repeat = {};
};

template <class F>
void BuildDesign(F& form, std::span<const ControlRow<F>> rows)
{
    std::vector<std::pair<int, VbControl*>> tabs;
    StackBatch batch(form);
    for (const ControlRow<F>& row : rows) {
        for (int k = 0; k < row.repeat.count; ++k) {
            VbControl& c = row.control(form, k);
            ApplyDesign(c, row.left + k * row.repeat.stepLeft, row.top + k * row.repeat.stepTop, row.width,
                        row.height, row.look);
            if (row.look.tab >= 0) tabs.emplace_back(row.look.tab + k, &c);
            if (row.look.holdsFocus) form.setFocusHolder(&c);
            if (row.look.catchesFocus) form.setFocusCatcher(&c);
        }
    }
    SetDesignTabOrder(tabs);
}

template <class F, size_t N>
void BuildDesign(F& form, const ControlRow<F> (&rows)[N])
{
    BuildDesign(form, std::span<const ControlRow<F>>(rows, N));
}

} // namespace qv
