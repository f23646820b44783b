#pragma once
// The worksheet form, written once: the types of its record as tiles or rows (sample
// picture, option button with its caption label, description, panel), the header box,
// the count of pairs to print (Text and Picture), Print and Return, full screen and the
// position timer. frmTextWS, frmPicWS, frmDialWS, frmMagWS and frmMChWS are thin
// variants: their record (WorksheetTypes.h) and their designer table.
//
// A type is offered only when its sheet printer is registered (worksheets/frame/
// SheetRegistry.h); the others stay hidden. A type the data cannot fill is switched off
// (greyed, deaf to the mouse); a sheet that refuses the data switches its type off the
// same way (worksheets/frame/SheetTypeSwitch.h).
#include "WorksheetTypes.h"
#include "core/services/layout/ScalableForm.h"
#include "worksheets/frame/SheetRegistry.h"
#include "worksheets/frame/SheetTypeSwitch.h"
#include <QRectF>

namespace qv {

class WorksheetForm : public ScalableForm, public sheets::SheetTypeChoice {
    Q_OBJECT
public:
    explicit WorksheetForm(const sheets::WorksheetFormRecord& record);

    // ---- Controls (arrays indexed by the type) ----
    ControlArray<VbLabel> Label4{this};          // the chosen type's panel
    ControlArray<VbShape> Shape1{this};          // frames around the tiles or samples
    ControlArray<VbImage> Image1{this};          // sample pictures
    ControlArray<VbOptionButton> Option1{this};  // the round buttons (narrowed to 200 twips)
    ControlArray<VbLabel> Option1Label{this};    // their captions (0 designed, the others loaded)
    ControlArray<VbLabel> Label1{this};          // descriptions
    ControlArray<VbLine> Line1{this};            // dividers between rows (Picture: 0 above, 1 below)
    VbLine Line2{this};                          // the list's right edge
    VbLine Line3{this};                          // the list's left edge
    VbLabel headerlabel{this};
    VbTextBox headertext{this};
    VbLabel Label2{this};                        // "No. of matching items to print:"
    VbLabel Label3{this};                        // the count
    VbCommandButton Command2{this};              // "<"
    VbCommandButton Command3{this};              // ">"
    ControlArray<VbCommandButton> cmdbigchange{this};   // 0 "<<", 1 ">>"
    VbCommandButton Command1{this};              // Print
    VbCommandButton Command4{this};              // Return
    VbImage ResizePic{this};
    VbTimer& Timer1 = PositionTimer;             // 500 ms: the window's place
    VbTimer Timer2{this};                        // 500 ms once: a held sample enlarges

    // ---- Form state ----
    sheets::SheetState sheet;                    // SheetType, SheetItemCount, SheetCopies, the drawn pairs
    int SavedSheetItemCount = 0;                 // the count before Snake capped it
    bool SampleHeld = false;

    // ---- Handlers ----
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Option1_Click(int index) { ChooseType(index); }
    void Option1Label_Click(int index) { ChooseType(index); }
    void Label1_Click(int index) { ChooseType(index); }
    void Image1_Click(int index);
    void Image1_MouseDown(int index);
    void Image1_MouseUp(int index);
    void Timer2_Timer();
    void Command1_Click();
    void Command4_Click();
    void Command2_Click();
    void Command3_Click();
    void cmdbigchange_Click(int index);

    // The form's relayout after every change of size.
    void LayoutWorksheetForm() { Relayout(); }
    void RelayoutHook() override;

    // ---- Types ----
    void SwitchTypeOff(int type, int choose) override;
    const sheets::WorksheetFormRecord& record() const { return m_record; }
    int typeCount() const { return static_cast<int>(m_record.types.size()); }
    bool isGrid() const;
    // The type's tile shows (its sheet is built and the variant has it).
    bool typeOffered(int type) const;
    // Switched off: its option is disabled.
    bool typeSwitchedOff(int type) const;

protected:
    // A form with its own scale in full screen (no relayout) scales itself here.
    virtual void TakeOwnFrame() {}

private:
    void ChooseType(int index);
    void GreyType(int type);
    void ShowCount();
    void ApplyCount(sheets::CountButton button);
    void LoadButtonsAndHeader();
    void PlaceHeader(double scale);
    void PlaceCaptionLabel(int type);
    void FitCaptions();
    void PlaceRows(double scale, bool fitOnly);
    void LoadOneSheet();
    QRectF designBounds(int type) const;

    const sheets::WorksheetFormRecord& m_record;
    std::vector<QRectF> m_sampleBounds;
    std::vector<bool> m_offered;
    bool m_grid = false;          // design bounds of the samples (hold-to-enlarge)
};

} // namespace qv
