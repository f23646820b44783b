#pragma once
// What the two Type windows share: the on-screen keyboard (three groups of keys drawn
// from a caption over a face over a base, in the Western or the Central European
// layout), the physical keys seen before any control, the focus holder behind Return,
// the score texts, and the typing step on the shared game. The page of lines and the
// page of pictures and sounds derive from it and tell only what they show.
#include "OnScreenKeys.h"
#include "TypingGame.h"
#include "activities/frame/ActivityForm.h"
#include "core/services/exercise/ExercisePairs.h"
#include <QObject>

class QKeyEvent;

namespace qv::activity {

class TypeForm : public ActivityForm, public OnScreenKeys {
public:
    // Keys: captions Label3 (special), Label2 (letters), Label4 (digits) over their
    // face and base shapes (OnScreenKeys).
    VbShape WrongButtonBot{this}, WrongButtonTop{this};   // the wrong look at design; unused at run time

    VbLabel Label6{this};                // progress, then "Finished!"
    VbLabel Label7{this};                // the score
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbCommandButton Command1{this};      // the focus holder, behind Return
    VbCommandButton Command2{this};      // Restart
    VbCommandButton Command3{this};      // Return
    VbTimer Timer1{this};                // the finish animation
    VbTimer& Timer2 = PositionTimer;

    const TypingGame& game() const { return m_game; }

    // Whether a key shows its wrong colours.
    bool IsKeyWrong(const KeyRef& key) const;

    void Label2_Click(int index);
    void Label3_Click(int index);
    void Label4_Click(int index);
    void Form_KeyDown(int& keyCode, int shift) override;
    // Enter or Space on the focus holder.
    virtual void Command1_Click() = 0;
    virtual void Timer1_Timer() = 0;

protected:
    // Where the score (Label7) stands in the design: its box's left and right edges, and
    // the leftmost place its text may take (clear of what stands left of it in its row).
    struct ScoreBox {
        double left, right, leftmost;
    };
    // keyGridLeft: the left of the key grid's first cell on this window.
    TypeForm(const char* formName, double keyGridLeft, ScoreBox scoreBox);
    ~TypeForm() override;

    // At load: draws the items of the game from the exercise's pairs (what shows of
    // each pair, its answer) and deals them; the number of items.
    int DealGame(const std::function<QString(const Pair&)>& shown, PhysicalEnterRule rule);
    // At load, after the game is dealt: the keys of the charset's layout, placed, shaped
    // and stacked.
    void BuildKeyboard();
    // After a rescale: each caption as wide as its face again and centred down it.
    void RecentreKeyCaptions();
    // The keys' colours as the game marks them.
    void ShowKeyColours();
    // The score texts after a counted press.
    void ShowScoreTexts();
    // The texts at load: "0 out of N" and "Score: 0%".
    void ShowStartTexts();
    // The score sized to its text at its design left, at the scale in force; a score
    // longer than its design box keeps the box's right edge and grows to the left, drawn
    // smaller where it would reach past its leftmost place.
    void PlaceScore();
    // The focus back on the holder.
    void HoldFocus();

    // A key pressed; the window shows what the press did.
    void typeKey(const KeyRef& key, KeySource source);
    virtual void showPress(const TypingGame::Press& press) = 0;

    TypingGame m_game;

private:
    bool physicalKey(QKeyEvent* key);

    ScoreBox m_scoreBox;
};

// The Windows key code of a key by its own code, wherever the layout puts it: keypad
// digits 96..105 by the keypad flag, the digits 48..57 and the letters A to Z (65..90)
// whatever the shift state; 0 for every other key (a letter beyond A to Z such as ł, č
// or é, a dead key, punctuation, the space bar, a function key, the keypad's operators).
int OwnKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// The Windows key code of a physical key, as the typing reads it: a keypad digit by the
// keypad flag; a key of the digit row (where the platform gives the key's place) its
// digit, whatever the layout puts on it; any other key by what its own layout puts on
// it without Shift or AltGr (firstLevelKeysym, an X keysym, where the platform gives
// it): a letter a to z is that letter key, a digit that digit, anything else (a comma,
// ù, ů, a dead key) 0. So Shift, AltGr or a dead key never change which key it is, and
// a key counts only by the layout it belongs to. Where the platform says nothing of the
// key, the key's own code (OwnKeyCode).
int TypingKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, quint32 firstLevelKeysym);
// The same for a key event, reading the key's place and its first level where the
// platform gives them.
int TypingKeyCode(const QKeyEvent& key);

} // namespace qv::activity
