#pragma once
// What the two Invaders windows share around the game: the score, the total possible
// and the difficulty with "<" and ">", Start, the three life lines, the fall timer with
// the game-over flashing, the shot line and the judging of a shot. frmTextInvaders
// drops a text or a picture onto answer boxes; frmPSInvaders drops invaders onto
// pictures after their sound. Each tells only its own screen through the hooks below.
#include "InvadersGame.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"
#include "games/kit/Flashing.h"
#include "games/kit/ShotLine.h"
#include <array>

namespace qv::invaders {

// The looks both windows' designs share: white captions and values on the black
// ground, the large score, the three life lines.
namespace looks {
constexpr long long kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kRed = 0x0000FF;
constexpr Look Caption(double font, bool wrap = false)
{
    return {.font = font, .bold = true, .fore = kWhite, .backStyle = 0, .wrap = wrap, .autoSize = true};
}
constexpr Look Value(double font) { return {.font = font, .bold = true, .fore = kWhite, .backStyle = 0, .align = 2}; }
constexpr Look Score() { return {.font = 21.75, .bold = true, .fore = kWhite, .backStyle = 0, .align = 2, .caption = "0"}; }
constexpr Look Life(long long colour) { return {.borderColor = colour, .borderWidth = 6}; }
constexpr Look ShotLine() { return {.borderColor = kYellow, .borderWidth = 3, .hidden = true}; }
} // namespace looks

class InvadersForm : public activity::ActivityForm {
public:
    VbLabel Label3{this};                        // the score
    VbLabel Label5{this};                        // "Total Possible:"
    VbLabel Label6{this};                        // the total possible
    VbLabel Label7{this};                        // the difficulty
    VbLabel Label8{this};                        // "Difficulty"
    VbCommandButton Command1{this};              // "<"
    VbCommandButton Command3{this};              // ">"
    VbCommandButton Command2{this};              // Start
    VbCommandButton cmdless{this}, cmdmore{this};
    VbCommandButton Command5{this};              // Restart
    VbCommandButton Command6{this};              // Return (Close in a single game)
    ControlArray<VbLine> Line1{this};            // the life lines, 0 red at the bottom
    VbTimer Timer1{this};                        // the fall and the game-over flashing
    VbTimer& Timer2 = PositionTimer;

    const InvadersGame& game() const { return m_game; }

    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void Command5_Click() { Restart_Click(); }
    void Command6_Click() { Return_Click(); }
    void Timer1_Timer();
    // Judges a shot from board position `index`.
    void EvaluateShot(int index);

protected:
    // lineY: the life lines' heights at design, red (0) to green (2).
    InvadersForm(const char* formName, const FallRule& rule, std::array<double, kLives> lineY);
    // The window's shot line (made with the window's own line and timer).
    void bindShot(games::ShotLine& shot) { m_shot = &shot; }

    // The shared steps of the load once the game is dealt: texts, difficulty, score, lines.
    void LoadCommon();
    // The shot line from the pressed place to the falling prompt's centre (present
    // twips); false when a shot is still showing.
    bool FireShot(const VbControl& from, const VbControl& to);
    void ShowScore();
    void ShowLines();
    // The falling prompt stands where the game has it (design twips, drawn at the scale
    // in force, its tag recording the place).
    void PlaceFaller();

    // Start's own steps once the first target is drawn.
    virtual void StartPlay() = 0;
    // The window's falling control and its height in design twips.
    virtual VbControl& Faller() = 0;
    virtual double FallerHeight() const = 0;
    // After a right shot: position `index` leaves the board; then either the game is
    // won, or `next` is the new target to launch.
    virtual void ClearPosition(int index) = 0;
    virtual void LaunchNext(int next) = 0;
    // Every answer stops taking presses (the end of the game, each flashing tick).
    virtual void DisableAnswers() = 0;
    // Whether the fall waits (for a sound to end) though the game is playing.
    virtual bool FallWaits() const { return false; }
    // The end of the flashing: what stays of the falling prompt.
    virtual void HideFallerAtTheEnd() { Faller().setVisible(false); }

    void RelayoutCommon();
    // The captions of the side column (the score's, "Total Possible:", "Difficulty")
    // kept inside it, at load and after a relayout.
    void KeepCaptionsInColumn(std::initializer_list<VbLabel*> captions);
    bool HelpRestarts(bool gameTimerRan) const override;

    InvadersGame m_game;
    games::ShotLine* m_shot = nullptr;
    FallRule m_rule;
    std::array<double, kLives> m_lineY;

private:
    void FlashTick();
    void ShowDifficulty();
    games::Flashing m_flashing;
};

} // namespace qv::invaders
