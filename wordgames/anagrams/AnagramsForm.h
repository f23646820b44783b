#pragma once
// The Anagrams window: the text with its longer words hidden, the word strip under it
// where the clicked word is rebuilt, the row of shuffled letter blocks, the two scores
// and the sound player. The game is AnagramsGame; the passage window and the dialogue
// window differ in their text, how it is sized, their colours and the strip's margin.
#include "Anagrams.h"
#include "wordgames/kit/WordGameForm.h"

namespace qv::wordgames {

// What tells the two windows apart (colours &HBBGGRR, design twips).
struct AnagramsLook {
    long long form = 0;
    long long bars = 0;          // top and score bars and the text's frame
    long long text = 0;          // Text1 and the box behind it
    long long strip = 0;         // the word strip
    double stripMargin = 500;    // the strip's caption keeps this much room
    bool blockFontsTagged = true;// a block's fitted size is recorded for relayouts
};

class AnagramsForm : public WordGameForm {
public:
    VbLabel Label10{this};                  // top bar
    VbLabel Label8{this};                   // score bar
    ControlArray<VbLabel> Label7{this};     // the frame around the text
    VbLabel Text1Label{this};
    VbTextBox Text1{this, nullptr, true};   // the text
    VbLabel blanklab{this};                 // the word strip
    ControlArray<VbLabel> blocklab{this};   // the letter blocks
    VbLabel Label2{this};                   // measuring label of the block row
    VbLabel invislabel{this};               // measuring label of the text
    VbLabel Label11{this};                  // words solved / to solve, or "Finished!"
    VbLabel Label12{this};                  // the score
    VbLabel Label15{this};
    VbMediaPlayer MediaPlayer1{this};
    VbLabel Label5{this};                   // holds "Restart"
    VbLabel Label6{this};                   // holds "Return"

    void Form_Load() override;
    void RelayoutHook() override;   // RelayoutActivity

    // A click in the text: the word at the caret is selected and its blocks dealt.
    void Text1_Click();
    void blocklab_MouseDown(int index);
    void Label5_Click() { Restart_Click(); }
    void Label6_Click() { Return_Click(); }

    const AnagramsGame& game() const { return m_game; }
    // Blocks of the present deal (block 0 included).
    int dealtBlocks() const { return static_cast<int>(m_game.blocks().size()); }

protected:
    AnagramsForm(const char* formName, const AnagramsLook& look);
    ~AnagramsForm() override;

    virtual GameWords BuildWords(const QString& alphabet) const = 0;
    virtual QString SoundPath() const = 0;
    virtual void FitText(bool atLoad) = 0;

    void FitPassageText(int words);
    void FitDialogueText(const std::vector<QString>& turns);

private:
    void removeBlocks();
    void dealBlocks();
    // The strip's font lowered a point at a time from `from` while its caption is too wide.
    void fitStrip(double from);
    void placeBlocks(double left);
    void resetMeasure();

    AnagramsLook m_look;
    AnagramsGame m_game;
};

} // namespace qv::wordgames
