#pragma once
// The Multi-Choice quiz as plain data and rules: the exercise read from the shared
// Multi-Choice data, and the question cycle the page runs over it (an answer order per
// question, the feedback already shown, the questions done, the counts and the score).
// No widgets: the page draws what this says and forwards the learner's clicks.
#include <QString>
#include <vector>

namespace qv::quiz {

struct ChoiceAnswer {
    QString text;
    QString feedback;
    bool right = false;   // its flag is exactly "True"
};

struct ChoiceQuestion {
    QString text;
    std::vector<ChoiceAnswer> answers;   // at most ten, one per answer row
    QString pictureName, picturePath;    // "" name: none
    QString soundName, soundPath;
};

struct ChoiceExercise {
    QString title;
    QString instructions;
    QString quizSoundName, quizSoundPath;   // "" name: none
    std::vector<ChoiceQuestion> questions;
};

// The open exercise as the loaders left it: texts by question q from 0, pictures and
// sounds by the question's number q + 1.
ChoiceExercise CurrentChoiceExercise();

// Every answer without feedback gets `right` or `wrong` by its flag, written into the
// shared data, where it stays until the exercise is closed.
void WriteDefaultFeedback(const QString& right, const QString& wrong);

// Closing the exercise: every question slot emptied (texts, answers, feedback, the flags
// "False", pictures and sounds), the question count 0 and the quiz sound forgotten.
void ClearChoiceExercise();

class ChoiceQuiz {
public:
    static constexpr int kRows = 10;

    explicit ChoiceQuiz(ChoiceExercise exercise = {});

    // A fresh answer order for every question, each drawn on its own from the
    // program's random source; feedback, done questions and counts start again.
    void Deal();

    const ChoiceExercise& exercise() const { return m_exercise; }
    int questionCount() const { return static_cast<int>(m_exercise.questions.size()); }
    // The number of the question shown, from 1.
    int current() const { return m_current; }
    // False only for a quiz without questions.
    bool hasQuestion() const { return m_current >= 1 && m_current <= questionCount(); }
    // The question shown (a quiz without questions shows an empty one).
    const ChoiceQuestion& question() const;
    // Rows in use for the question shown: its number of answers.
    int rowCount() const { return static_cast<int>(question().answers.size()); }
    // The answer shown in a row of the question shown.
    int answerInRow(int row) const;
    const ChoiceAnswer& answer(int row) const;
    bool feedbackShown(int row) const;
    bool done() const;   // the question shown was answered right

    // "<" and ">": false when there is no question that way (nothing changes).
    bool Previous();
    bool Next();

    enum class Judged { Right, Wrong, Done, NoRow };
    // A click on a row's button: a wrong answer counts as an attempt while the question
    // is open, the first right one counts once and closes it; after that a click only
    // shows feedback. Every click on a row in use shows that row's feedback.
    Judged Click(int row);

    int attempts() const { return m_attempts; }
    int correct() const { return m_correct; }
    // The score as shown: "0" until a first right answer, then Int(right / attempts x 100).
    QString ScoreText() const;

private:
    struct Progress {
        std::vector<int> order;          // row -> answer
        std::vector<bool> feedbackShown; // by row
        bool done = false;
    };
    const Progress* progress() const;
    Progress* progress();

    ChoiceExercise m_exercise;
    std::vector<Progress> m_progress;
    int m_current = 1;
    int m_attempts = 0;
    int m_correct = 0;
    int m_scorePercent = 0;
};

} // namespace qv::quiz
