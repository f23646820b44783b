#pragma once
// Football's question: before every move the team with the ball answers a question
// about one pair, with up to twelve answers from different pairs and a clock whose hand
// goes round in twelve steps. A right answer closes it; a wrong one removes its answer
// and, like the clock running out, hands the question to the other team with a whole
// turn of the clock. A sound question's clock waits for the sound's end, and after a
// wrong answer (and, for Sound Match pairs, after a time-out) for the sound played
// again. No widgets: the window shows what it says.
//
//   FootballQuestion q;
//   q.setUp(pairs.answers());                 // at load
//   q.ask(difficulty, FootballQuestion::Sound::SoundMatch);
//   q.soundHeard();                           // the sound's end: the clock starts
//   FootballQuestion::Tick t = q.tick();      // every clock tick
//   FootballQuestion::Answer a = q.click(slot);
#include "games/kit/ChoiceQuestion.h"
#include <QString>
#include <vector>

namespace qv::football {

inline constexpr int kMostAnswers = 12;

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

// Where answer picture i of n stands on the question screen (Pic-Sound pairs), in
// window twips of the given scale and offset: three columns for 7 to 12 answers, two for
// 4 to 6, one column of squares under the Play button for 2 and 3, the design place for
// one.
Box AnswerPicturePlace(int n, int i, double scale, int offsetX);
// Where the text answers stand: their first row's top, and the rows' height, for n rows
// with gaps of 120 twips down to the Return button, starting under the question text
// (text), the question picture (picture) or the Play button (sound).
enum class PromptKind { Text, Picture, Sound };
struct Rows {
    double top = 0, height = 0;
};
Rows AnswerRows(PromptKind prompt, int n, double scale);

class FootballQuestion {
public:
    // How a question sounds: not at all (texts, pictures), as a Sound Match question
    // (played again after a wrong answer and after a time-out) or as a Pic-Sound one
    // (played again after a wrong answer only).
    enum class Sound { None, SoundMatch, PicSound };
    enum class Tick {
        None,      // the clock is not running
        Enabled,   // the first tick of a turn: the answers respond
        Moved,     // the hand moved a step
        TimeUp     // the twelfth step: the question passes to the other team
    };
    enum class Answer { Ignored, Right, Wrong };

    // The right answer of every pair (a text, or a picture path); a new cycle of pairs.
    void setUp(std::vector<QString> answers);
    // Opens a question on the next pair of the cycle; nothing without pairs. The clock
    // (1200 - 200 x difficulty ms a step) runs at once unless the question sounds.
    void ask(int difficulty, Sound sound);
    // The end of the question's sound: a waiting clock starts.
    void soundHeard();
    Tick tick();
    Answer click(int slot);
    void close();

    bool open() const { return m_open; }
    int pairs() const { return static_cast<int>(m_answers.size()); }
    // The answers shown: the smaller of the number of pairs and twelve.
    int answerCount() const { return static_cast<int>(m_slots.size()); }
    int item() const { return m_item; }
    int rightSlot() const { return m_rightSlot; }
    const QString& rightAnswer() const;
    const QString& answer(int slot) const;
    int pairOfSlot(int slot) const;
    bool slotShown(int slot) const;
    bool answersEnabled() const { return m_enabled; }
    // Questions asked in the cycle of pairs (every pair once before any comes again).
    const games::AskedCycle& cycle() const { return m_cycle; }

    bool clockRunning() const { return m_running; }
    // True while the question waits for its sound to end before the clock goes on.
    bool waitingForSound() const { return m_open && !m_running && m_waiting; }
    int interval() const { return m_interval; }
    int clockStep() const { return m_step; }
    // The hand's tip relative to 12 o'clock, design twips.
    games::HandOffset hand() const;
    // Counts the clock's fresh starts: the window restarts its timer when it changes.
    int restarts() const { return m_restarts; }

private:
    void resetClock(bool running);

    struct Slot {
        int pair = -1;
        QString answer;
        bool shown = true;
    };
    std::vector<QString> m_answers;
    games::AskedCycle m_cycle;
    std::vector<Slot> m_slots;
    Sound m_sound = Sound::None;
    bool m_open = false;
    int m_item = -1;
    int m_rightSlot = -1;
    bool m_enabled = true;
    bool m_running = false;
    bool m_waiting = false;
    int m_interval = 600;
    int m_step = 0;
    int m_handSteps = 0;
    int m_restarts = 0;
};

} // namespace qv::football
