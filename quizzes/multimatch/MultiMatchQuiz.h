#pragma once
// The multi-match quiz without its window: Q questions drawn from the pairs, each with
// three options a, b and c of which one is the pair's answer. A wrong option turns red
// and locks; the right one turns green, locks the question and the quiz goes on. The
// quiz counts every click and the right ones; Previous and Next move between the
// questions, which keep their colours.
#include "quizzes/kit/QuestionKit.h"

namespace qv::quiz {

enum class OptionColour { Blank, Red, Green };

class MultiMatchQuiz {
public:
    static constexpr int kOptions = 3;

    enum class Setup { Ready, TooFewQuestions, TooFewAnswers };
    // Takes the window's copy of the pairs (its empty answers become " "), checks that
    // the quiz can be played (at least 3 questions, at least 3 different answers) and
    // draws: the options of every pair, then `questionCount` questions (never more than
    // there are pairs). Question 1 is shown.
    Setup setUp(QuizPairs pairs, int questionCount);

    const QuizPairs& pairs() const { return m_pairs; }
    // Q, the questions of this quiz.
    int questionTotal() const { return static_cast<int>(m_questions.size()); }
    // k, the question shown, 1-based.
    int current() const { return m_current; }
    const Question& question(int v) const;
    // Option j (0..2) of question v.
    QString option(int j, int v) const;
    OptionColour colour(int j, int v) const;
    // Option j's button is open: the question is not done and j was not clicked.
    bool optionOpen(int j, int v) const;
    bool done(int v) const;
    // No option of question v has been clicked yet.
    bool untried(int v) const;

    enum class Answer { Ignored, Wrong, Right };
    // A click on option j of the question shown.
    Answer choose(int j);
    // Next (only from a done question) and Previous; false when nothing happens.
    bool canGoNext() const;
    bool next();
    bool previous();

    int clicks() const { return m_clicks; }
    int corrects() const { return m_corrects; }
    // Every question answered right.
    bool finished() const { return m_corrects == questionTotal(); }
    // The score: "100%" while every click was right, else the percentage of right clicks.
    QString scoreValue() const;

private:
    struct State {
        OptionColour colour[kOptions] = {OptionColour::Blank, OptionColour::Blank, OptionColour::Blank};
        bool clicked[kOptions] = {false, false, false};
        bool done = false;
    };
    bool valid(int v) const { return v >= 0 && v < questionTotal(); }

    QuizPairs m_pairs;
    std::vector<Question> m_questions;
    std::vector<State> m_states;
    int m_current = 1;
    int m_clicks = 0;
    int m_corrects = 0;
};

} // namespace qv::quiz
