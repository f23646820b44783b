#pragma once
// The choice question on screen: the panel a maze game lays over its view to ask one
// pair (a text, a picture or a sound) with its answers in numbered rows (or nine
// numbered pictures for Pic-Sound pairs), a clock whose hand goes round once per turn,
// wrong rows that vanish, the right answer revealed, and the panel closing on a right
// answer or on failure. The window declares the controls under its own designer names
// and binds them here; the panel tells the window only when the question has closed.
//
//   ChoicePanel panel;                                 // a member of the window
//   panel.bind({&pbqt, &pbqtLabel1, ...});             // in the constructor
//   panel.closed = [this](bool right) { ... };         // the door opens, or stays shut
//   panel.show(pairs, asked.draw(), backColour);       // a door is reached
//   pbqtTimer1.Timer = [this] { panel.clockTick(); };
#include "ChoiceQuestion.h"
#include "ListeningCycle.h"
#include "core/forms/Controls.h"
#include "quizzes/kit/QuestionKit.h"
#include <functional>

namespace qv::games {

// The controls of a choice panel, all inside `panel`, and the design places the panel
// computes from (design twips).
struct ChoicePanelControls {
    VbPictureBox* panel = nullptr;
    VbLabel* question = nullptr;          // the question text
    VbLabel* questionCover = nullptr;     // the white box behind it
    VbLabel* pictureFrame = nullptr;      // the white frame behind the question picture
    VbImage* picture = nullptr;           // the question picture
    VbMediaPlayer* player = nullptr;      // the question sound
    ControlArray<VbLabel>* rowBoxes = nullptr;   // the numbered row boxes 0..9
    ControlArray<VbLabel>* rowTexts = nullptr;   // the answers of the rows 0..9
    ControlArray<VbImage>* pictures = nullptr;   // the picture answers 0..8
    VbLine* hand = nullptr;               // X2, Y2 the centre; X1, Y1 the tip
    VbTimer* clock = nullptr;
    // The hand's tip at 12 o'clock and its centre, design twips.
    int handX = 10980, tipY = 180, centreY = 780;
    // Rows below a question picture: the first 60 under its frame, then this pitch.
    int pictureRowPitch = 570;
};

inline constexpr int kTextRows = 10;
inline constexpr int kPictureRows = 9;

class ChoicePanel {
public:
    void bind(const ChoicePanelControls& controls);
    // Runs once the question has closed, right or failed (the panel is hidden).
    std::function<void(bool right)> closed;

    // Asks pair `pair` of `pairs` over the window, on the given back colour.
    void show(const quiz::QuizPairs& pairs, int pair, const QColor& back);
    // Closes the open question without telling the window (Restart, Return, the end).
    void cancel();

    // The clock's tick.
    void clockTick();
    // A click on row `row`'s answer text, its numbered box, or its picture.
    void rowTextClick(int row);
    void rowBoxClick(int row);
    void pictureClick(int row);
    // The end of the question's sound (the player's end notification).
    void soundEnded() { m_listening.soundEnded(); }

    // Fits the rows again for the layout in force (after a relayout).
    void refit();

    const ChoiceQuestion& question() const { return m_question; }
    bool pictureAnswers() const { return m_pictures; }
    bool listening() const { return m_listening.listening(); }

private:
    void click(int row);
    void apply(ChoiceQuestion::Event e);
    void showRows();
    void fitRow(int row);
    void placeHand();
    void restartClock();
    void finish(bool right);

    ChoicePanelControls m_c;
    ChoiceQuestion m_question;
    ListeningCycle m_listening;
    bool m_pictures = false;
    bool m_sound = false;
    int m_restarts = 0;
};

} // namespace qv::games
