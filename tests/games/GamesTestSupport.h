#pragma once
// What several game tests share: colours written as the designer writes them, question
// pairs made up from a list of answers, and a board position of the invaders that does
// not hold the falling prompt's answer.
#include "activities/frame/ActivityForm.h"
#include "games/invaders/InvadersGame.h"
#include "quizzes/kit/QuestionKit.h"
#include <QColor>
#include <QTest>
#include <gtest/gtest.h>
#include <QString>
#include <utility>
#include <vector>

namespace gamestest {

// A colour given as the designer's &HBBGGRR value.
inline QColor Bgr(unsigned c) { return qv::activity::VbColor(c); }

// Text pairs whose prompts read "prompt <i>" for the given answers.
inline qv::quiz::QuizPairs Pairs(std::vector<QString> answers)
{
    std::vector<QString> prompts;
    for (size_t i = 0; i < answers.size(); ++i) prompts.push_back(QStringLiteral("prompt %1").arg(i));
    return qv::quiz::QuizPairs::FromLists(qv::MatchKind::Text, std::move(prompts), std::move(answers));
}

// The answers "answer 0" .. "answer n-1".
inline std::vector<QString> Numbered(int n)
{
    std::vector<QString> v;
    for (int i = 0; i < n; ++i) v.push_back(QStringLiteral("answer %1").arg(i));
    return v;
}

// A board position still in play that does not hold the falling prompt's answer, -1
// when there is none.
inline int WrongPosition(const qv::invaders::InvadersGame& g)
{
    for (int p = 0; p < g.size(); ++p)
        if (g.positionInPlay(p) && g.boardAnswer(p) != g.answer(g.target())) return p;
    return -1;
}

// A click where a control shows on the window: whatever lies there takes it.
inline void ClickThrough(qv::Form& f, qv::VbControl& c)
{
    QWidget* w = c.widget();
    ASSERT_NE(w, nullptr);
    const QPoint at = w->mapTo(&f, w->rect().center());
    QWidget* target = f.childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&f, at));
}

} // namespace gamestest
