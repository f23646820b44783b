/*
 * Copies the exercise out of the shared program state and runs the quiz on that copy.
 * WriteDefaultFeedback has to run before CurrentChoiceExercise, because a quiz already built does
 * not see later changes to the shared data. Deal then shuffles the answers, and the page asks by
 * row while the quiz translates each row to an answer through the current question's order. Click
 * alone raises the counts; moving between questions leaves them as they are.
 */
#include "ChoiceQuiz.h"
#include "activities/frame/Draw.h"
#include "core/state/ProgramState.h"
#include <algorithm>
#include <cmath>

namespace qv::quiz {

namespace {

constexpr int kLastSlot = 100;     // question slots 0..100
constexpr int kLastAnswer = 10;    // answer slots 0..10
const QString kRight = QStringLiteral("True");

// The limit is 100 although there are 101 slots, because pictures and sounds are read at q + 1:
// the last question, q = 99, uses slot 100.
int QuestionCount(const ProgramState& s) { return std::clamp(s.MCQuestionCount, 0, kLastSlot); }
int AnswerCount(const ProgramState& s, int q) { return std::clamp(s.MCAnswerCounts[q], 0, ChoiceQuiz::kRows); }

} // namespace

ChoiceExercise CurrentChoiceExercise()
{
    const ProgramState& s = state();
    ChoiceExercise e;
    e.title = s.MCTitle.toString();
    e.instructions = s.MCInstructions;
    e.quizSoundName = s.MCQuizSoundName;
    e.quizSoundPath = s.MCQuizSoundPath;
    const int n = QuestionCount(s);
    for (int q = 0; q < n; ++q) {
        ChoiceQuestion question;
        question.text = s.MCQuestionTexts[q];
        for (int a = 0; a < AnswerCount(s, q); ++a)
            question.answers.push_back({s.MCAnswerTexts(q, a), s.MCFeedbackTexts(q, a),
                                        s.MCCorrectFlags(q, a).toString() == kRight});
        question.pictureName = s.MCQuestionPictureNames[q + 1];
        question.picturePath = s.MCQuestionPicturePaths[q + 1];
        question.soundName = s.MCQuestionSoundNames[q + 1];
        question.soundPath = s.MCQuestionSoundPaths[q + 1];
        e.questions.push_back(std::move(question));
    }
    return e;
}

void WriteDefaultFeedback(const QString& right, const QString& wrong)
{
    ProgramState& s = state();
    for (int q = 0; q < QuestionCount(s); ++q)
        for (int a = 0; a < AnswerCount(s, q); ++a)
            if (s.MCFeedbackTexts(q, a).isEmpty())
                s.MCFeedbackTexts(q, a) = s.MCCorrectFlags(q, a).toString() == kRight ? right : wrong;
}

void ClearChoiceExercise()
{
    ProgramState& s = state();
    // Runs over all slots whatever the counts say, so no leftovers of a longer exercise show up
    // under the next one.
    for (int i = 0; i <= kLastSlot; ++i) {
        s.MCQuestionPictureNames[i].clear();
        s.MCQuestionPicturePaths[i].clear();
        s.MCQuestionSoundNames[i].clear();
        s.MCQuestionSoundPaths[i].clear();
        s.MCQuestionTexts[i].clear();
        s.MCAnswerCounts[i] = 0;
        for (int j = 0; j <= kLastAnswer; ++j) {
            s.MCAnswerTexts(i, j).clear();
            s.MCFeedbackTexts(i, j).clear();
            s.MCCorrectFlags(i, j) = QStringLiteral("False");
        }
    }
    s.MCQuestionCount = 0;
    s.MCQuizSoundPath.clear();
    s.MCQuizSoundName.clear();
}

// ---- The question cycle -------------------------------------------------------------

ChoiceQuiz::ChoiceQuiz(ChoiceExercise exercise) : m_exercise(std::move(exercise))
{
    // Builds one Progress per question, in the same order; progress() and question() index both
    // lists with the same number. Until Deal the answers stand in their stored order.
    for (const ChoiceQuestion& q : m_exercise.questions) {
        Progress p;
        for (int r = 0; r < static_cast<int>(q.answers.size()); ++r)
            p.order.push_back(r);
        p.feedbackShown.assign(q.answers.size(), false);
        m_progress.push_back(std::move(p));
    }
}

void ChoiceQuiz::Deal()
{
    for (size_t q = 0; q < m_progress.size(); ++q) {
        Progress& p = m_progress[q];
        const int m = static_cast<int>(m_exercise.questions[q].answers.size());
        // The values must be valid answer indexes, since answer() uses them without a further
        // check. Shown feedback is kept by row, so a new order has to reset it as well.
        p.order = activity::DrawDistinct(m, m);
        p.feedbackShown.assign(static_cast<size_t>(m), false);
        p.done = false;
    }
    m_current = 1;
    m_attempts = m_correct = m_scorePercent = 0;
}

const ChoiceQuiz::Progress* ChoiceQuiz::progress() const
{
    return hasQuestion() ? &m_progress[static_cast<size_t>(m_current - 1)] : nullptr;
}

ChoiceQuiz::Progress* ChoiceQuiz::progress()
{
    return hasQuestion() ? &m_progress[static_cast<size_t>(m_current - 1)] : nullptr;
}

const ChoiceQuestion& ChoiceQuiz::question() const
{
    // Static, so the returned reference stays valid after the call.
    static const ChoiceQuestion kNone;
    return hasQuestion() ? m_exercise.questions[static_cast<size_t>(m_current - 1)] : kNone;
}

int ChoiceQuiz::answerInRow(int row) const
{
    const Progress* p = progress();
    // Covers a quiz without questions and rows beyond the question's answers; callers take -1 as a
    // row not in use.
    if (!p || row < 0 || row >= static_cast<int>(p->order.size()))
        return -1;
    return p->order[static_cast<size_t>(row)];
}

const ChoiceAnswer& ChoiceQuiz::answer(int row) const
{
    static const ChoiceAnswer kNone;
    const int a = answerInRow(row);
    return a < 0 ? kNone : question().answers[static_cast<size_t>(a)];
}

bool ChoiceQuiz::feedbackShown(int row) const
{
    const Progress* p = progress();
    return p && row >= 0 && row < static_cast<int>(p->feedbackShown.size()) && p->feedbackShown[static_cast<size_t>(row)];
}

bool ChoiceQuiz::done() const
{
    const Progress* p = progress();
    return p && p->done;
}

bool ChoiceQuiz::Previous()
{
    if (m_current < 2)
        return false;
    // Only the number moves. Order, shown feedback and the done flag stay with each question, so
    // the learner finds it again as it was left.
    --m_current;
    return true;
}

bool ChoiceQuiz::Next()
{
    if (m_current >= questionCount())
        return false;
    ++m_current;
    return true;
}

ChoiceQuiz::Judged ChoiceQuiz::Click(int row)
{
    Progress* p = progress();
    // A row in use implies a current question, so p is not null below this check.
    if (answerInRow(row) < 0)
        return Judged::NoRow;
    // Stays Done when the question was already closed, and the counts are then left alone.
    Judged judged = Judged::Done;
    if (!p->done) {
        ++m_attempts;
        if (answer(row).right) {
            ++m_correct;
            p->done = true;
            judged = Judged::Right;
        } else {
            judged = Judged::Wrong;
        }
    }
    p->feedbackShown[static_cast<size_t>(row)] = true;
    // A right answer is also an attempt, so the divisor is at least 1 here. The score is rounded
    // down and can fall again: one right in one attempt gives 100, a wrong click on the next
    // question 50, and a right one after it 66.
    if (m_correct > 0)
        m_scorePercent = static_cast<int>(std::floor(static_cast<double>(m_correct) / m_attempts * 100));
    return judged;
}

QString ChoiceQuiz::ScoreText() const
{
    return m_correct == 0 ? QStringLiteral("0") : QString::number(m_scorePercent);
}

} // namespace qv::quiz
