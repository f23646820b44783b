#pragma once
// Flashcards over the pairs of any match exercise: each pair is a two-sided card. Start
// (or Next) shows the first side, Next the second, flying in or played; the tick moves
// on, the cross sends the card to the end of the sequence. Sound and Pic-Sound cards
// carry the voice recorder.
#include "FlashcardsDeck.h"
#include "activities/frame/ActivityForm.h"
#include "core/services/media/VoiceRecorder.h"

namespace qv {

class frmTextPres : public activity::ActivityForm {
    QV_ACTIVITY(frmTextPres)
public:
    frmTextPres();

    ControlArray<VbShape> Shape1{this};   // the two coloured panels
    VbLabel mpLabel1{this};               // the white panel under the player
    VbMediaPlayer MediaPlayer1{this};
    VbImage Image1{this};                 // the picture of Picture and Pic-Sound cards
    ControlArray<VbLabel> Label1{this};   // left card: 1 its box, 0 its text (the picture's frame)
    ControlArray<VbLabel> Label2{this};   // right card (the text card of a sound card)
    ControlArray<VbLabel> Label3{this};   // 0 the start hint; 1, 3, 2, 4 the hints, stacked so
    VbOptionButton Option1{this};
    VbOptionButton Option2{this};
    VbLabel Option1Label{this};
    VbLabel Option2Label{this};
    VbLabel countlabel{this};
    VbImage imgcommand1{this};            // Next
    VbImage cmdGotItRight{this};          // tick
    VbImage cmdRepeatLater{this};         // cross
    VbCommandButton Command1{this};       // Start, Restart
    VbCommandButton Command2{this};       // hidden: Command1 takes its top
    VbCommandButton Command10{this};      // the keyboard's button, behind Return
    VbCommandButton Command5{this};       // Return
    VoiceRecorder Recorder{this};
    VbTimer Timer1{this};                 // the 20 ms steps of a half
    VbTimer& Timer2 = PositionTimer;

    const activity::FlashcardsDeck& deck() const { return m_deck; }
    const activity::Flight& flight() const { return m_flight; }
    int LeftTextOffset = 0;
    int RightTextOffset = 0;

    void Form_Load() override;
    void RelayoutHook() override;

    void Command1_Click();
    void imgcommand1_Click();
    void cmdGotItRight_Click();
    void cmdRepeatLater_Click();
    void Command10_Click();
    void Option1_Click();
    void Option2_Click();
    void Option1Label_Click();
    void Option2Label_Click();
    void Timer1_Timer();

private:
    // What a running half is doing.
    enum class Flying { Nothing, LeftCard, RightCard, Picture };
    void showHalf();
    void flyIn(Flying item, activity::FlyFrom from);
    void placeFlying(double left, double top);
    void halfArrived();
    void playFront();
    int fitCard(ControlArray<VbLabel>& card, const QString& text);
    void restack();
    void placeOptionLabels();
    void showOptions(bool shown);
    void showCards(bool left, bool right);
    void showPicture(bool shown);
    void showPlayer(bool shown);
    void restart();

    activity::FlashcardsDeck m_deck;
    activity::Flight m_flight;
    Flying m_flying = Flying::Nothing;
};

} // namespace qv
