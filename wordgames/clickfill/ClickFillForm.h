#pragma once
// The Click + Fill window: the text in a purple panel, the progress strip, the two
// scores on the white bar, the aid row (five Buy a letter faces, 50:50, Next letter)
// and the key pad. The game is ClickFillGame; the passage window and the dialogue
// window differ only in where their text comes from, how it is sized, a few places
// and the page they go back to.
#include "ClickFill.h"
#include "wordgames/kit/LetterPad.h"
#include "wordgames/kit/WordGameForm.h"

namespace qv::wordgames {

// Where the two windows differ on screen (design twips).
struct ClickFillPlaces {
    double textHeight = 3495;        // Text1
    double textFont = 20.25;         // Text1's designed size
    double textFrameWidth = 11175;   // Text1Label
    double padLeft = 188;            // the first accented key
    double restartLeft = 9405;       // Image8
    double returnLeft = 10620;       // Image7
    double progressLeft = 11100;     // Label11
};

class ClickFillForm : public WordGameForm, public LetterPad {
public:
    VbLabel Label10{this};                  // top strip
    VbLabel Label11{this};                  // progress, then "Finished!"
    VbLabel Label8{this};                   // white bar
    VbLabel Label15{this};                  // correct attempts
    VbLabel Label12{this};                  // overall percentage
    VbShape Shape1{this};                   // the text's panel
    VbLabel Text1Label{this};
    VbTextBox Text1{this, nullptr, true};   // the text
    VbLabel invislabel{this};               // measuring label
    VbShape Shape2{this};                   // aid row
    VbMediaPlayer MediaPlayer1{this};
    ControlArray<VbImage> Image1{this};     // Buy a letter faces
    ControlArray<VbImage> Image2{this};     // their "used" marks
    VbImage Image3{this};                   // 50:50
    VbImage Image4{this};                   // its "used" mark
    VbLabel Label14{this};                  // Next letter square
    VbLabel Label13{this};                  // its caption
    VbLabel Label5{this};                   // holds "Restart"
    VbLabel Label6{this};                   // holds "Return"
    VbTimer& Timer2 = PositionTimer;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void RelayoutHook() override;

    void Label2_Click(int index);   // letter keys
    void Label3_Click(int index);   // accented keys
    void Label4_Click(int index);   // digit keys
    void Image1_Click(int face);    // Buy a letter
    void Image3_Click();            // 50:50
    void Label13_Click();           // Next letter
    void Label14_Click() { Label13_Click(); }
    void Label5_Click() { Restart_Click(); }
    void Label6_Click() { Return_Click(); }
    // A typed key, by its Windows key code; false when the game does not take it.
    bool TypedKey(int keyCode);

    const ClickFillGame& game() const { return m_game; }

protected:
    ClickFillForm(const char* formName, const ClickFillPlaces& places);
    ~ClickFillForm() override;

    // The game's text from the window's source.
    virtual GameText BuildText(const QString& hidden) const = 0;
    // The sound of the exercise, "" for none, and whether it has one.
    virtual bool HasSound() const = 0;
    virtual QString SoundPath() const = 0;
    // The text's font at load (and, for the dialogue, after every relayout).
    virtual void FitText(bool atLoad) = 0;

    // The passage rule and the dialogue rule, each with the box moved to its text.
    void FitPassageText(int words);
    void FitDialogueText(const std::vector<QString>& turns);

private:
    void pressKey(const KeyRef& key, ClickFillGame::Source source);
    void showStep(const ClickFillGame::Step& step);
    // The labels after a step: the progress, the score and (all) the correct attempts,
    // then the finished test.
    void showLabels(bool all);
    // The progress (or "Finished!") at the right end of the top strip.
    void showProgress(const QString& text);
    void keepProgressRight();
    void showPad();
    void normalPointer();
    void buyingPointer();
    void applyFaceRule();

    ClickFillGame m_game;
};

} // namespace qv::wordgames
