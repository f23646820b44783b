#pragma once
// Type over pictures and sounds (Picture and Sound Match): one item at a time, its
// picture or a Play button for its sound, and below it the answer with its letters and
// digits hidden. A grid of numbers, Previous and Next move between items; a bar shows
// the share found. The typing and the keyboard are those of the page of lines.
#include "TypeForm.h"

namespace qv {

class frmPicType : public activity::TypeForm {
    QV_ACTIVITY(frmPicType)
public:
    frmPicType();

    VbShape Shape2{this};                    // the band behind the media
    ControlArray<VbImage> Image1{this};      // item pictures
    ControlArray<VbLabel> Label1{this};      // kept hidden
    ControlArray<VbLabel> Label5{this};      // item answers
    ControlArray<VbLabel> Label13{this};     // the number grid
    VbLabel Label10{this};                   // the current item's number
    VbLabel Label11{this};                   // the progress frame
    VbLabel Label12{this};                   // the progress fill
    VbLabel Label8{this}, Label9{this};      // hold "Previous" and "Next"
    ControlArray<VbImage> Image8{this};      // Previous: normal, highlighted, pressed
    ControlArray<VbImage> Image7{this};      // Next: the same
    VbLabel Image8Label{this};
    VbLabel Image7Label{this};
    VbCommandButton Label14Button{this};     // Play (sounds)
    VbMediaPlayer MediaPlayer1{this};

    int PairCount = 0;
    int NextButtonLook = 0;       // 0 normal, 1 highlighted, 2 pressed
    int PreviousButtonLook = 0;

    void Form_Load() override;
    void RelayoutHook() override;

    void Label8_Click();   // Previous
    void Label9_Click();   // Next
    void Label13_Click(int index);
    void Label14Button_Click();
    void Command1_Click() override;
    void Timer1_Timer() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

    // The picture buttons: 7 Next, 8 Previous; the caption label forwards here.
    void StepButton_MouseDown(int which, double x, double y);
    void StepButton_MouseMove(int which, double x, double y);
    void StepButton_MouseUp(int which, double x, double y);

    // Sizes the current item's answer (at load every item's).
    void FitAnswerLabel(int item);
    bool BlinkOn() const { return m_blink.on(); }

private:
    void showPress(const activity::TypingGame::Press& press) override;
    // Moves the view from the current item to `item`.
    void showItem(int item);
    bool soundKind() const;
    ControlArray<VbImage>& stepImages(int which) { return which == 7 ? Image7 : Image8; }
    VbLabel& stepCaption(int which) { return which == 7 ? Image7Label : Image8Label; }
    int& stepLook(int which) { return which == 7 ? NextButtonLook : PreviousButtonLook; }
    void setLook(int which, int look);

    activity::Blink m_blink;
};

} // namespace qv
