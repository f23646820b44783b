#pragma once
// The front page of a Mix and Gap exercise: the passage in a preview box under the
// title, the file name and a short description, and a grid of the activities the
// passage can be played as. A tile starts its activity in the page's place; an activity
// that refuses the passage leaves its reason written over the tile. The page also
// records the learner's voice, opens the worksheets and, when it closes, clears the
// exercise's passage data.
#include "PassageFrontRules.h"
#include "core/services/layout/ScalableForm.h"
#include "core/services/media/VoiceRecorder.h"

namespace qv {

class frmExampPupStart : public ScalableForm {
    Q_OBJECT
    QV_FORM(frmExampPupStart)
public:
    frmExampPupStart();

    // ---- Controls (back to front; see the design table) ----
    ControlArray<VbShape> BGShape{this};        // background bands: 0 top, 1 bottom
    ControlArray<VbShape> Shape4{this};         // strips along the bands
    ControlArray<VbLabel> Label5{this};         // title: 1 its frame, 0 its text
    VbShape Shape3{this};                       // information band
    VbLabel Label6{this};                       // the exercise's file name
    VbTextBox Text2{this, nullptr, true};       // the description
    VbMediaPlayer MediaPlayer1{this};           // the exercise's sound
    VbLabel Text1LeftBar{this};                 // white bar behind the preview box
    VbTextBox Text1{this, nullptr, true};       // the passage preview
    VbCommandButton Command2{this};             // "+" / "-": the preview's size
    ControlArray<VbLabel> Label102{this};       // hidden, never shown
    ControlArray<VbLabel> Label101{this};       // reason boxes
    ControlArray<VbLabel> Label100{this};       // reason texts
    ControlArray<VbImage> Image1{this};         // tile pictures
    ControlArray<VbShape> Label10Shape{this};   // caption bands
    ControlArray<VbLabel> Label10{this};        // tile captions
    VbCommandButton Command4{this};             // Worksheets
    VbCommandButton Command1{this};             // Return / Close
    VbImage ResizePic{this};
    VoiceRecorder Recorder{this};               // recbuttonimage, playbuttonimage, statuslabel ...
    VbTimer& Timer1 = PositionTimer;            // the 500 ms position timer

    // The preview box's height after the load, before any scaling (twips).
    int PreviewBoxHeight = 0;

    // ---- Handlers ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Image1_Click(int index);
    void Label10_Click(int index);
    void Label100_MouseDown(int index) { ShowPictureWhileHeld(index, true); }
    void Label100_MouseUp(int index) { ShowPictureWhileHeld(index, false); }
    void Label101_MouseDown(int index) { ShowPictureWhileHeld(index, true); }
    void Label101_MouseUp(int index) { ShowPictureWhileHeld(index, false); }
    void Command2_Click();
    void Command4_Click();
    void Command1_Click();
    void Timer1_Timer() { PositionTimer_Timer(); }

    // Re-lays the page for its size: scaled from the tags, then the title, file name,
    // bands, captions and reasons refitted.
    void LayoutFrontPage() { Relayout(); }
    // Fits and shows every reason text that is not empty.
    void ShowReasonLabels();

    // ---- What tests read ----
    static int tileCount() { return static_cast<int>(mixgap::PassageTiles().size()); }
    bool tileVisible(int index) const { return Image1(index).Visible(); }
    bool tileRefused(int index) const { return !tileVisible(index) && !Label100(index).Caption().isEmpty(); }
    // The tiles offered at load, C.
    int offeredCount() const { return m_offered; }
    // The tile height of the grid (0 when no tile is offered).
    double tileHeight() const { return m_tileHeight; }

protected:
    void RelayoutHook() override;

private:
    void HideTileAtLoad(int index);
    void PlaceTiles();
    void FitCaption(int index);
    void FitTitle(double margin);
    void FitFileName();
    void FitDescription();
    void PlaceBandsAndPlayer();
    void StretchBands();
    void StartSingleGame();
    void ShowPictureWhileHeld(int index, bool held);
    void StopSound();
    bool startedWithFile() const;

    int m_offered = 0;
    double m_tileHeight = 0;
};

} // namespace qv
