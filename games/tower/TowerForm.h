#pragma once
// What the two Ravid Odida windows share: the scene with its crane and tower, the four
// alternatives with their letters, frames and highlights, the Play Safe faces, choosing
// and the final answer, NEXT, and the six animation timers. frmTextMillion (match
// pairs) and frmMagMillion (a Mix and Gap passage) add their question area and their
// data; the game is TowerGame, the scene TowerScene.
#include "TowerGame.h"
#include "TowerScene.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"

namespace qv::tower {

// The looks the two windows' designs share (colours &HBBGGRR).
namespace looks {
inline constexpr unsigned kFrameBlue = 0x934444;
inline constexpr unsigned kWhite = 0xFFFFFF;
// The question counter, navy.
constexpr Look Counter() { return {.font = 15.75, .bold = true, .fore = 0x800000, .backStyle = 0, .autoSize = true, .front = true}; }
// The dark blue panels with a white border: question, faces, alternatives.
constexpr Look Panel()
{
    return {.borderColor = kWhite, .borderWidth = 4, .shape = VbShape::Rectangle, .fillStyle = 0, .fill = kFrameBlue, .front = true};
}
// The orange highlight behind a chosen alternative.
constexpr Look Highlight()
{
    return {.border = 0, .shape = VbShape::Rectangle, .fillStyle = 0, .fill = 0x0080FF, .hidden = true, .front = true};
}
constexpr Look ChoiceText()
{
    return {.font = 18, .bold = true, .fore = kWhite, .backStyle = 0, .wrap = true, .caption = "", .front = true};
}
constexpr Look Cover() { return {.backStyle = 0, .caption = "", .front = true}; }
constexpr Look Letter() { return {.font = 14.25, .bold = true, .front = true}; }
constexpr Look Rubble()
{
    return {.stretch = true, .picture = ":/games/tower/pictures/rubble.svg", .hidden = true, .front = true};
}
} // namespace looks

class TowerForm : public activity::ActivityForm {
public:
    explicit TowerForm(const char* formName);

    // The scene.
    VbShape Shape13{this};                       // the sun
    ControlArray<VbShape> Shape5{this};          // clouds 0..19
    ControlArray<VbShape> Shape6{this};          // buildings 0..8
    ControlArray<VbLine> Line3{this};            // the tree's trunk and branches
    ControlArray<VbShape> Shape9{this};          // the tree's crown
    VbShape Shape7{this};                        // the oval at the tree's foot
    VbShape Shape8{this};                        // the ground strip
    VbShape Shape12{this};                       // the crane's counterweight
    ControlArray<VbShape> Shape11{this};         // the crane's chords and end posts
    ControlArray<VbLine> Line4{this};            // the crane's lattice
    VbLine Line5{this};                          // the cable
    VbShape Shape10{this};                       // the tower core
    ControlArray<VbLabel> Label3{this};          // storeys 0..14, 15 the hanging one
    ControlArray<VbImage> Label3Image{this};     // their pictures; 16 the entrance storey's source
    VbImage Image5{this};                        // the sun's smile

    // The question area.
    VbLabel Label5{this};                        // the question counter
    VbShape Shape4{this};                        // the question frame
    VbShape Shape3{this};                        // the frame around the faces
    ControlArray<VbImage> Image1{this};          // Play Safe faces
    ControlArray<VbImage> Image2{this};          // the crosses over spent faces
    ControlArray<VbShape> Shape2{this};          // highlights behind the frames
    ControlArray<VbShape> Shape1{this};          // frames of alternatives A..D
    ControlArray<VbLabel> Label2{this};          // alternative texts
    ControlArray<VbLabel> coverlabel{this};      // clear labels over the frames
    ControlArray<VbLabel> Label4{this};          // the letters
    VbCommandButton Command1{this};              // Restart
    VbCommandButton Command4{this};              // Return (Close in a single game)
    VbCommandButton Command2{this};              // NEXT, never shown
    VbCommandButton Command3{this};              // FINAL ANSWER, never shown

    VbTimer Timer1{this};                        // finale
    VbTimer Timer2{this};                        // collapse
    VbTimer Timer5{this};                        // dusk
    VbTimer Timer6{this};                        // drop
    VbTimer Timer7{this};                        // fall
    VbTimer Timer8{this};                        // cable up
    VbTimer& Timer9 = PositionTimer;

    const TowerGame& game() const { return m_game; }
    const TowerScene& scene() const { return m_scene; }

    void Command2_Click();                       // NEXT
    void Command3_Click();                       // FINAL ANSWER
    void coverlabel_Click(int index) { Choose(index); }
    void Label4_Click(int index) { Choose(index); }
    void Label2_Click(int index) { Choose(index); }
    void Image1_Click(int index);                // Play Safe
    void Command1_Click() { Restart_Click(); }
    void Command4_Click() { Return_Click(); }

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();

    void RelayoutHook() override;

protected:
    // A click on alternative k (its frame, letter, text or picture).
    void Choose(int k);
    // The letters, highlights and clear labels around the frames as they stand, the
    // faces crossed by the storey count.
    void SetUpAlternatives();
    // The tower of the game and the scene drawn as it starts.
    void SetUpScene(TowerShape shape);
    // The end of the load: the ground strip, the faces at the scale in force.
    void FinishTowerLoad();
    // Alternative k's text fitted into its frame: the font from FitFontSize within
    // 3765 x maxHeight from startPoints (design units), centred on the frame's height.
    void FitChoice(int k, double maxHeight, double startPoints);
    // The highlight, frame, letter and text (or picture) of alternative k shown or hidden.
    void ShowChoice(int k, bool shown);

    // What the two windows do apart.
    virtual void ShowQuestion() = 0;              // the question of the step asked
    virtual void FitChoices() = 0;                // after a relayout
    virtual void NextExtras() {}                  // NEXT's own steps
    virtual void LastLanding() {}                 // the last storey stands
    virtual VbImage& Rubble() = 0;
    virtual VbControl& ChoiceShown(int k) { return Label2(k); }   // Pic-Sound: its picture

    TowerGame m_game;
    TowerScene m_scene;

private:
    void ApplyScene();
    void SceneTick(Animation a);
    void SetChoicesEnabled(bool enabled);
    // The animation timers run as the scene's animations do.
    void SyncTimers();
    void StretchGround();
    void SizeFaces();
    QColor m_savedChoiceColour;
    int m_choosing = 0;
};

} // namespace qv::tower
