#pragma once
// The Word Guess window: the text in an orange panel, the three score labels, the aid
// row (five Buy a letter tokens, 50:50, three peeks), the answer box with its "<" key
// and OK button, and the key pad. The game is WordGuessGame; the passage window and the
// dialogue window differ only in their text, how it is sized, a few places and colours,
// and the page they go back to.
#include "WordGuess.h"
#include "wordgames/kit/LetterPad.h"
#include "wordgames/kit/WordGameForm.h"

namespace qv::wordgames {

// Where the two windows differ (design twips, colours &HBBGGRR).
struct WordGuessPlaces {
    long long topBar = 0x2F2F2F;   // Label10
    long long barText = 0xFFFFFF;  // Label11 and Label13 on it
    double textWidth = 10935;      // Text1
    double textFont = 20.25;       // Text1's designed size
    double padDown = 0;            // the key pad stands this much lower
};

class WordGuessForm : public WordGameForm, public LetterPad {
public:
    VbLabel Label10{this};                  // top bar
    VbLabel Label13{this};                  // peek seconds
    VbLabel Label11{this};                  // words found / to find, or "Finished!"
    VbLabel Label8{this};                   // white score bar
    VbLabel Label15{this};                  // correct words and attempts
    VbLabel Label12{this};                  // overall score
    VbShape Shape1{this};                   // the text's panel
    VbLabel Text1Label{this};
    VbTextBox Text1{this, nullptr, true};   // the text
    VbLabel invislabel{this};               // measuring label
    VbLabel Label9{this};                   // the bottom bar of aids and answer
    ControlArray<VbImage> Image1{this};     // Buy a letter tokens
    ControlArray<VbImage> Image2{this};     // their covers
    VbImage Image3{this};                   // 50:50
    VbImage Image4{this};                   // its cover
    ControlArray<VbImage> Image5{this};     // peek tokens
    ControlArray<VbImage> Image6{this};     // their covers
    VbShape Shape2{this};                   // the green frame of the answer box
    VbTextBox Text2{this};                  // the answer box
    VbLabel Label14{this};                  // "<"
    VbShape OKButtonBot{this};
    VbShape OKButtonTop{this};
    VbLabel OKButtonLabel{this};
    VbImage OKPic{this};
    VbLabel OKButtonCover{this};
    VbLabel Label5{this};                   // holds "Restart"
    VbLabel Label6{this};                   // holds "Return"
    VbTimer Timer2{this};                   // the peek countdown
    VbTimer& Timer3 = PositionTimer;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void RelayoutHook() override;   // LayoutWordGuess

    void OKPic_Click();              // the guess
    void Image1_Click(int token);    // Buy a letter
    void Image3_Click();             // 50:50
    void Image5_Click(int token);    // a peek
    void Timer2_Timer();             // a second of the peek
    void Label2_Click(int index);    // letter keys
    void Label3_Click(int index);    // accented keys
    void Label4_Click(int index);    // digit keys
    void Label14_Click();            // "<"
    void Text2_Change();             // the answer box's font fitted
    void Label5_Click() { Restart_Click(); }
    void Label6_Click() { Return_Click(); }
    // The focus goes to the answer box (only inside this window), where the kit's timer
    // would take it (focusTimerTakes).
    void Timer1_Timer() override;

    const WordGuessGame& game() const { return m_game; }

protected:
    WordGuessForm(const char* formName, const WordGuessPlaces& places);
    ~WordGuessForm() override;

    // The game's words from the window's source.
    virtual GameWords BuildWords(const QString& alphabet) const = 0;
    // The text's font at load (and, for the dialogue, in every relayout).
    virtual void FitText(bool atLoad) = 0;
    virtual bool dialogueWindow() const = 0;

    void FitPassageText(int words);
    void FitDialogueText(const std::vector<QString>& turns);

private:
    void pressKey(const KeyRef& key);
    void showText(const QString& text);
    void showProgress();
    void showScores();
    void applyTokenRule();
    void answerFocus();
    void normalPointer();

    WordGuessPlaces m_places;
    WordGuessGame m_game;
};

} // namespace qv::wordgames
