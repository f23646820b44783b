#pragma once
// The Next Letter window: the passage in a panel with its letters hidden, the letter
// keys below it, the score, and (Next Letter 1) the "Next letter" aid after a wrong
// press. The game is NextLetterGame; Next Letter 1 and 2 are the same window with
// their own hidden letters, keys, colours and sizes.
#include "NextLetter.h"
#include "wordgames/kit/WordGameForm.h"

namespace qv::wordgames {

// What tells the two windows apart (design twips, colours &HBBGGRR).
struct NextLetterLook {
    bool vowelsOnly = false;
    long long form = 0;
    long long panel = 0;
    double panelHeight = 0;      // Shape2
    double textHeight = 0;       // Label1Text
    double scoreTop = 0, scoreHeight = 0;
    int scoreAlign = 1;          // Label4: 1 right, 2 centre
    double keySize = 0, keyFont = 0, bottomSize = 0, topSize = 0;
    double topRight = 0, topDown = 0;   // the top shape from the bottom shape
};

class NextLetterForm : public WordGameForm {
public:
    VbShape Shape4{this};                     // the white middle band
    VbShape Shape2{this};                     // the passage's panel
    VbTextBox Label1Text{this, nullptr, true};
    VbLabel invislabel{this};
    ControlArray<VbShape> L2ButtonBot{this};
    ControlArray<VbShape> L2ButtonTop{this};
    ControlArray<VbLabel> Label2{this};       // keys "A" to "Z"
    VbLabel Label4{this};                     // the score
    VbLabel Label14{this};                    // the aid's green box (Next Letter 1)
    VbLabel Label13{this};                    // the aid's text
    VbMediaPlayer MediaPlayer1{this};
    VbLabel Label3{this};                     // holds "Return"
    VbLabel Label5{this};                     // holds "Restart"
    VbLine Line1{this};
    VbLine Line2{this};
    VbTimer& Timer2 = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;   // LayoutNextLetter

    void Label2_Click(int index);
    void Label13_Click();
    void Label14_Click() { Label13_Click(); }
    void Label3_Click() { Return_Click(); }
    void Label5_Click() { Restart_Click(); }
    // The focus timer also puts the caret back after the letter shown last.
    void Timer1_Timer() override;
    // A typed key by its Windows key code; false when the game has no such key.
    bool TypedKey(int keyCode);

    const NextLetterGame& game() const { return m_game; }

protected:
    NextLetterForm(const char* formName, const NextLetterLook& look);
    ~NextLetterForm() override;

private:
    void standKeys();
    void paintKeys();
    void showAid(bool shown);
    void shown(int caret);

    NextLetterLook m_look;
    NextLetterGame m_game;
};

} // namespace qv::wordgames
