#pragma once
// What several game tests share: colours written as the designer writes them, question
// pairs made up from a list of answers, and a board position of the invaders that does
// not hold the falling prompt's answer.
#include "support/LessonEditions.h"
#include "activities/frame/ActivityForm.h"
#include "fronts/MatchFrontPage.h"
#include "games/invaders/InvadersGame.h"
#include "quizzes/kit/QuestionKit.h"
#include <QColor>
#include <QFile>
#include <QTest>
#include <functional>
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

// A Text Match lesson of eight Polish pairs in windows-1250, the file's bytes: the
// answers "łódź" and "żółw" in turn (no "+" and "-"), the language field `language`.
inline QByteArray PolishLesson(int language = 0)
{
    QByteArray b = "8\r\nZwierz\xEAta\r\n";
    for (int i = 0; i < 8; ++i) b += "word\r\n";
    for (int i = 0; i < 8; ++i) b += i % 2 ? QByteArray("\xBF\xF3\xB3w\r\n") : QByteArray("\xB3\xF3" "d\x9F\r\n");
    b += "\r\n0\r\n\r\n" + QByteArray::number(language) + "\r\n";
    return b;
}

// A click on a game's tile of a page whose exercise the game refuses: the page stays,
// the tile hides and gives the reason of missing answers. `pump` runs the queued events.
inline void ExpectRefusedTile(qv::MatchFrontPage& page, const QString& code, const std::function<void()>& pump)
{
    const int tile = page.tileIndex(code);
    ASSERT_TRUE(page.tileVisible(tile));
    QTest::mouseClick(&page.Image1(tile), Qt::LeftButton, {}, page.Image1(tile).rect().center());
    pump();
    EXPECT_TRUE(page.Visible());
    EXPECT_FALSE(page.tileVisible(tile));
    EXPECT_EQ(page.Label100(tile).Caption(), QStringLiteral("Not Available. There is missing right match data."));
}

// The Mix and Gap example cut to its first 29 words: too short for the word games over
// a passage, whose tiles the page then hides.
inline QByteArray TwentyNineWordPassage()
{
    QFile example(QStringLiteral(QV_SOURCE_DIR "/examples/Breakfast.PTX"));
    EXPECT_TRUE(example.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = example.readAll().split('\n');
    lines[0] = "29\r";
    lines.erase(lines.begin() + 30, lines.begin() + 46);
    return lines.join('\n');
}

} // namespace gamestest
