/*
 * Draws the questions, judges the clicks and keeps the score. setUp must return Ready before there
 * is a question to read; it fills two parallel lists, the questions and their states, which share
 * one index. The readers take that index from 0 and give an empty or false result outside its
 * range, while the question shown is counted from 1, so choose works on index m_current - 1.
 */
#include "MultiMatchQuiz.h"
#include <algorithm>

namespace qv::quiz {

MultiMatchQuiz::Setup MultiMatchQuiz::setUp(QuizPairs pairs, int questionCount)
{
    // All is reset before the checks, so a refused setup leaves no questions and no score from an
    // earlier one. Empty answers are replaced before distinctAnswers() counts, so the count and
    // the draw see the same answers.
    m_pairs = std::move(pairs);
    m_pairs.blankEmptyAnswers();
    m_questions.clear();
    m_states.clear();
    m_current = 1;
    m_clicks = m_corrects = 0;
    if (questionCount < kOptions) return Setup::TooFewQuestions;
    if (m_pairs.distinctAnswers() < kOptions) return Setup::TooFewAnswers;

    std::optional<std::vector<Question>> drawn =
        DrawQuestions(m_pairs, kOptions, std::min(questionCount, m_pairs.count()));
    if (!drawn) return Setup::TooFewAnswers;
    m_questions = std::move(*drawn);
    m_states.assign(m_questions.size(), State{});
    return Setup::Ready;
}

const Question& MultiMatchQuiz::question(int v) const
{
    static const Question none;
    return valid(v) ? m_questions[static_cast<size_t>(v)] : none;
}

QString MultiMatchQuiz::option(int j, int v) const
{
    const std::vector<QString>& options = question(v).alternatives.options;
    return j >= 0 && j < static_cast<int>(options.size()) ? options[static_cast<size_t>(j)] : QString();
}

OptionColour MultiMatchQuiz::colour(int j, int v) const
{
    if (!valid(v) || j < 0 || j >= kOptions) return OptionColour::Blank;
    return m_states[static_cast<size_t>(v)].colour[j];
}

bool MultiMatchQuiz::optionOpen(int j, int v) const
{
    if (!valid(v) || j < 0 || j >= kOptions) return false;
    const State& s = m_states[static_cast<size_t>(v)];
    return !s.done && !s.clicked[j];
}

bool MultiMatchQuiz::done(int v) const { return valid(v) && m_states[static_cast<size_t>(v)].done; }

bool MultiMatchQuiz::untried(int v) const
{
    if (!valid(v)) return false;
    const State& s = m_states[static_cast<size_t>(v)];
    return std::all_of(std::begin(s.colour), std::end(s.colour), [](OptionColour c) { return c == OptionColour::Blank; });
}

// Only an open option counts, so a repeated click, or one after the right answer, leaves the score
// alone. Wrong then right on one question gives 2 clicks and 1 correct.
MultiMatchQuiz::Answer MultiMatchQuiz::choose(int j)
{
    const int v = m_current - 1;
    if (!optionOpen(j, v)) return Answer::Ignored;
    State& s = m_states[static_cast<size_t>(v)];
    ++m_clicks;
    s.clicked[j] = true;
    if (option(j, v) != question(v).answer) {
        s.colour[j] = OptionColour::Red;
        return Answer::Wrong;
    }
    s.colour[j] = OptionColour::Green;
    s.done = true;
    ++m_corrects;
    return Answer::Right;
}

bool MultiMatchQuiz::canGoNext() const { return done(m_current - 1); }

bool MultiMatchQuiz::next()
{
    if (m_current >= questionTotal()) return false;
    ++m_current;
    return true;
}

bool MultiMatchQuiz::previous()
{
    if (m_current < 2) return false;
    --m_current;
    return true;
}

QString MultiMatchQuiz::scoreValue() const
{
    // Equal counts include 0 of 0, so Percentage is never asked to divide by zero clicks.
    const int value = m_corrects == m_clicks ? 100 : Percentage(m_corrects, m_clicks);
    return QString::number(value) + QLatin1Char('%');
}

} // namespace qv::quiz
