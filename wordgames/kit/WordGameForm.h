#pragma once
// What the word games' windows share around their game: the text box of the masked
// text, the keys typed in the window, the Restart and Return picture buttons, and the
// focus timer that keeps the text box focused (paused while the help box is up).
#include "MaskedTextBox.h"
#include "PictureButton.h"
#include "TypedKeys.h"
#include "activities/frame/ActivityForm.h"
#include <memory>

namespace qv::wordgames {

class WordGameForm : public activity::ActivityForm {
public:
    ControlArray<VbImage> Image8{this};   // Restart: normal, hover, pressed
    ControlArray<VbImage> Image7{this};   // Return: the same
    VbLabel Image8Label{this};
    VbLabel Image7Label{this};
    VbTimer Timer1{this};                 // focus, every 500 ms

    // Gives the text box the focus (only inside this window: the window is never
    // raised nor activated); nothing while the window is minimised or hidden, while
    // Restart or Return shows its frame, or while the focus stands where the learner's
    // Tab or Shift+Tab put it, so that the learner goes round the window both ways (Word
    // Guess's timer keeps its guess box focused, and its passage is a stop on the way). A
    // press of the mouse in the window, or a move of the focus by anything but those
    // keys, lets the timer take the focus again.
    virtual void Timer1_Timer();
    void Form_MouseMove(int button, int shift, double x, double y) override;

    MaskedTextBox& textBox() { return *m_text; }
    PictureButton& restartButton() { return m_restart; }
    PictureButton& returnButton() { return m_return; }

protected:
    explicit WordGameForm(const char* formName);
    ~WordGameForm() override;

    // In the window's constructor, once its text box is built: the box that shows the
    // text, and the game's handler of typed keys (false: not taken).
    void bindWordGame(VbTextBox& box, std::function<bool(int keyCode)> typed);
    // At load: the buttons' captions from their holders, which hide.
    void captionButtons(VbLabel& restartHolder, VbLabel& returnHolder);

    // Whether the focus timer may take the focus now (as Timer1_Timer tells).
    bool focusTimerTakes() const;

    void BeforeHelpBox() override;
    void AfterHelpBox() override;

private:
    VbTextBox* m_box = nullptr;
    std::unique_ptr<MaskedTextBox> m_text;
    std::unique_ptr<TypedKeys> m_keys;
    PictureButton m_restart{Image8, Image8Label, *this};
    PictureButton m_return{Image7, Image7Label, *this};
    bool m_focusTimerRan = false;
};

} // namespace qv::wordgames
