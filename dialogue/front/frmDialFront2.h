#pragma once
// The front page of a Dialogue exercise: the dialogue in a preview box, the title, the
// file name and a short description, and the activities the exercise allows laid out
// around the preview. A tile starts its activity in the page's place; the page also
// records the learner's voice, opens the worksheets and, when it closes, clears the
// exercise's dialogue data (the lines stay).
#include "DialogueFrontRules.h"
#include "core/services/layout/ScalableForm.h"
#include "core/services/media/VoiceRecorder.h"

namespace qv {

class frmDialFront2 : public ScalableForm {
    Q_OBJECT
    QV_FORM(frmDialFront2)
public:
    frmDialFront2();

    // ---- Controls (back to front; see the design table) ----
    ControlArray<VbShape> BGShape{this};        // background bands: 0 top, 1 bottom
    VbShape Shape6{this};                       // behind the tile area
    VbLabel Label27{this};                      // title strip
    VbLabel Label4{this};                       // title
    VbShape Shape3{this};                       // header strip
    VbLabel Label6{this};                       // the exercise's file name
    VbTextBox Text2{this, nullptr, true};       // the description
    VbMediaPlayer MediaPlayer1{this};           // the dialogue's sound
    VbLabel Label11{this};                      // strip beside the preview
    VbTextBox Text1{this, nullptr, true};       // the dialogue preview
    VbCommandButton Command2{this};             // "+" / "-": the preview's size
    ControlArray<VbLabel> Label101{this};       // cover labels (reason boxes)
    ControlArray<VbLabel> Label100{this};       // reason texts
    ControlArray<VbImage> Image1{this};         // tile pictures
    ControlArray<VbShape> Label10Shape{this};   // caption bands
    ControlArray<VbLabel> Label10{this};        // tile captions
    VbCommandButton Command4{this};             // Worksheets
    VbCommandButton Command1{this};             // Return / Close
    VbImage ResizePic{this};
    VoiceRecorder Recorder{this};               // recbuttonimage, playbuttonimage, statuslabel ...
    VbTimer& Timer1 = PositionTimer;            // the 500 ms position timer

    // The preview box's size after the load, before any scaling (twips).
    int PreviewDesignWidth = 0, PreviewDesignHeight = 0;

    // ---- Handlers ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Image1_Click(int index);
    void Label10_Click(int index);
    void Label100_MouseDown(int index) { frontpage::PeekTile(Image1(index), Label100(index), true); }
    void Label100_MouseUp(int index) { frontpage::PeekTile(Image1(index), Label100(index), false); }
    void Label101_MouseDown(int index) { frontpage::PeekTile(Image1(index), Label100(index), true); }
    void Label101_MouseUp(int index) { frontpage::PeekTile(Image1(index), Label100(index), false); }
    void Command2_Click();
    void Command4_Click();
    void Command1_Click();
    void Timer1_Timer() { PositionTimer_Timer(); }

    // Re-lays the page for its size: scaled from the tags, then the reasons, title,
    // file name, captions and bands refitted.
    void LayoutFrontPage() { Relayout(); }
    // Fits and shows every reason text that is not empty.
    void ArrangeActivityIcons();

    // ---- What tests read ----
    static int tileCount() { return static_cast<int>(dialogue::DialogueTiles().size()); }
    bool tileVisible(int index) const { return Image1(index).Visible(); }
    int shownCount() const { return m_shown; }
    const dialogue::DialogueGrid& grid() const { return m_grid; }

protected:
    void RelayoutHook() override;

private:
    void PlaceTiles();
    void FitCaption(int index);
    void PlaceHeader();
    void StretchBands();
    void StartSingleGame();
    void StopSound();
    bool startedWithFile() const;

    int m_shown = 0;
    dialogue::DialogueGrid m_grid;
};

} // namespace qv
