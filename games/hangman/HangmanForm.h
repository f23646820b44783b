#pragma once
// What the gallows window (frmOLDHangman) and the flower window (frmHangman) share: the
// word lines on their box, the score, the word's worth and the word counter, the key
// pad with its hit and miss colours, the keyboard, the row of result icons, Next, the
// "+" and "-" buttons and the frame. Each variant tells only its picture: what a miss
// draws, the solved and lost animations (its three timers) and what Next resets.
#include "HangmanGame.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"
#include "wordgames/kit/LetterPad.h"

namespace qv::hangman {

// Where the two windows differ around the game (design twips, colours &HBBGGRR).
struct HangmanLooks {
    unsigned back = 0;                  // the window
    double wordLeft = 0, wordTop = 0;   // l5back
    double wordWidth = 7935;            //   1095 high
    double nextLeft = 0, nextTop = 0;   // Command4, 1575 x 495
    double iconPitch = 360;             // the icon row: columns this far apart, the last at 11880 - pitch
    double iconWidth = 345, iconHeight = 600;
    double lostTop = 0, lostHeight = 720;   // Image3 (the others at top 120)
    const char* solvedIcon = "";
    const char* lostIcon = "";
    const char* toPlayIcon = "";
};

class HangmanForm : public activity::ActivityForm, public wordgames::LetterPad {
public:
    VbLabel Label1{this};                // the score
    VbLabel Label6{this};                // what the word is still worth
    VbLabel Label7{this};                // the word counter
    VbLabel l5back{this};                // the box the word line is fitted on
    ControlArray<VbLabel> Label5{this};  // one word line per word, the current one shown
    ControlArray<VbImage> Image5{this};  // the icon row: a word still to play,
    ControlArray<VbImage> Image4{this};  //   a solved word,
    ControlArray<VbImage> Image3{this};  //   a lost word
    VbCommandButton cmdless{this}, cmdmore{this};
    VbCommandButton Command4{this};      // Next
    VbCommandButton Command2{this};      // Restart
    VbCommandButton Command1{this};      // no action: behind Return, takes the focus from Next
    VbCommandButton Command3{this};      // Return (Close in a single game)
    VbTimer Timer1{this};                // the solved word
    VbTimer Timer2{this};                // the gallows' walk-away, the flower's last tick
    VbTimer Timer3{this};                // the lost word
    VbTimer& Timer4 = PositionTimer;

    const HangmanGame& game() const { return m_game; }
    // The word line of the word in play.
    VbLabel& CurrentLine() { return Label5(m_game.current()); }

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Label2_Click(int index) { Guess(m_game.press(PadKey({KeyGroup::Letter, index}))); }
    void Label3_Click(int index) { Guess(m_game.press(PadKey({KeyGroup::Special, index}))); }
    void Label4_Click(int index) { Guess(m_game.press(PadKey({KeyGroup::Digit, index}))); }
    void Command4_Click();
    void Command4_LostFocus();
    void Command2_Click() { Restart_Click(); }
    void Command3_Click() { Return_Click(); }
    virtual void Timer1_Timer() = 0;
    virtual void Timer2_Timer() = 0;
    virtual void Timer3_Timer() = 0;
    // LayoutHangman: the word lines refitted, the keys recentred, the picture repainted.
    void RelayoutHook() override;

protected:
    HangmanForm(const char* formName, const MissLadder& ladder, const HangmanLooks& looks);

    // The variant's picture: after a miss, at the completing guess (its solved
    // animation starts), at the losing miss (its lost animation starts), at Next and
    // after a relayout.
    virtual void ShowMiss() = 0;
    virtual void StartSolved() = 0;
    virtual void StartLost() = 0;
    virtual void ResetPicture() = 0;
    virtual void RelayoutPicture() {}

    // The current word's line with its caption fitted on l5back.
    void FitWord(int slot, const QString& caption);
    double RoomAboveNext() const;
    void RefitWord(int slot) { FitWord(slot, Label5(slot).Caption()); }
    // The box and the current line move together by design twips (their tags follow).
    void MoveWordBox(double dx, double dy);
    // Puts l5back back at its design place.
    void ResetWordBox();
    // The word is finished: its icon, the score, then Next or the end of the game.
    void FinishWord(bool solved);

    HangmanGame m_game;
    HangmanLooks m_looks;

private:
    KeyPlace PadKey(const KeyRef& key) const;
    void Guess(const HangmanGame::Guess& g);
    void PaintKeys();
    void PlaceIcons();
};

// Moves a control by design twips at the scale in force and tags its new place.
void MoveBy(VbControl& c, double dx, double dy);

} // namespace qv::hangman
