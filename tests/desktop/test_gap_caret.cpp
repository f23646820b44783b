// Gap Dialogue typed into on the test run's X display with openbox, as a learner types:
// the caret opens in the first gap; a right word typed there and Check clicked, the gap
// is solved and its box goes, and the letters typed next go on in the next open gap;
// Free word gives the gap the caret is in, its box goes, and the letters go on in the
// next open gap again. Never nowhere, never onto a button. A Space typed then reloads
// nothing: the level, the words solved and given, the window are kept.
#include "StrayKeys.h"
#include "dialogue/front/DialogueFrontRules.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "support/FocusCycle.h"
#include <QPointer>

namespace gapcaret {

using namespace qv;
using dialogue::GapPlace;
using dialogue::GapState;
using strayKeys::ClickOn;

namespace {

class GapDialogueCaret : public strayKeys::KeysOnTheDisplay {
protected:
    // Market's page opened as from the command line and the Gap Dialogue tile clicked:
    // the window, in front.
    frmDialogueDDStart* Open()
    {
        Start(QStringLiteral("\"%1\"").arg(qvtest::ExampleFile("Market.PVD")));
        pump();
        EXPECT_EQ(dialogue::DialogueTiles()[dialogue::kGapDialogueTile].code, QStringLiteral("_g13_"));
        return dynamic_cast<frmDialogueDDStart*>(StartedWindow("_g13_", QStringLiteral("frmDialogueDDStart")));
    }

    // The box of a gap.
    static VbTextBox& Box(frmDialogueDDStart& f, GapPlace gap) { return f.GapBoxes(gap.line)(gap.word); }

    // Letters typed on the keyboard.
    static ::testing::AssertionResult Type(const QString& letters)
    {
        auto done = qvtest::RunDesktopProgram(QStringLiteral("xdotool"),
                                              {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), letters});
        QTest::qWait(100);
        pump();
        return done;
    }

    // Letters typed go on in `gap`: the caret is in its box (not nowhere, not on a
    // button), and what is typed shows there.
    void TypingGoesOnIn(frmDialogueDDStart& f, GapPlace gap, const QString& letters)
    {
        ASSERT_TRUE(gap.valid()) << "an open gap is left";
        VbTextBox& box = Box(f, gap);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == &box || box.isAncestorOf(focus)))
            << "the caret is on " << qvtest::FocusName(f, focus).toStdString() << ", not in the gap of line " << gap.line + 1
            << " word " << gap.word;
        const QString before = box.Text();
        ASSERT_TRUE(Type(letters));
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.Text() == before + letters; }, 3000))
            << "\"" << letters.toStdString() << "\" typed: the gap of line " << gap.line + 1 << " word " << gap.word
            << " holds \"" << box.Text().toStdString() << "\", the caret is on "
            << qvtest::FocusName(f, QApplication::focusWidget()).toStdString();
    }
};

} // namespace

TEST_F(GapDialogueCaret, TheLettersTypedGoOnInTheNextOpenGapAfterCheckAndFreeWordTakeTheCaretsGap)
{
    frmDialogueDDStart* f = Open();
    ASSERT_NE(f, nullptr);
    const dialogue::GapDialogueGame& game = f->game();
    const int level = state().DialogueGapLevel;

    // The first gap's word typed (its first letter is given) and Check clicked: solved,
    // its box goes with the caret.
    const GapPlace first = game.nextOpenGap(0, 0);
    ASSERT_TRUE(first.valid());
    const QString word = game.word(first.line, first.word);
    TypingGoesOnIn(*f, first, word.mid(1));
    const size_t boxes = messages->shown.size();
    ClickOn(*f, f->Command3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages->shown.size() == boxes + 1; }, 3000)) << "Check shows the score";
    ASSERT_EQ(game.state(first.line, first.word), GapState::Solved);
    ASSERT_FALSE(Box(*f, first).isVisible());

    // The letters go on in the next open gap; two of its word's typed.
    const GapPlace second = game.nextOpenGap(first.line, first.word);
    ASSERT_TRUE(second.valid());
    const QString secondWord = game.word(second.line, second.word);
    ASSERT_GE(secondWord.size(), 3);
    TypingGoesOnIn(*f, second, secondWord.mid(1, 2));

    // Free word gives the first gap not yet right: the one the caret is in. Its box goes
    // with the caret, and the letters go on in the next open gap.
    ClickOn(*f, f->Command7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.state(second.line, second.word) == GapState::Given; }, 3000))
        << "Free word gives the gap the caret is in";
    ASSERT_FALSE(Box(*f, second).isVisible());
    const GapPlace third = game.nextOpenGap(second.line, second.word);
    ASSERT_TRUE(third.valid());
    const QString thirdWord = game.word(third.line, third.word);
    ASSERT_GE(thirdWord.size(), 2);
    TypingGoesOnIn(*f, third, thirdWord.mid(1, 1));

    // A Space typed then: no reload, the level and the words solved and given kept.
    const QPointer<frmDialogueDDStart> before(f);
    qvtest::PressOnDesktop(*f, "space");
    QTest::qWait(100);
    pump();
    ASSERT_TRUE(before && !before->isUnloaded() && Host().find<frmDialogueDDStart>() == before.data() && before->isVisible())
        << "a Space reloaded the dialogue";
    EXPECT_EQ(state().DialogueGapLevel, level) << "a Space changed the level";
    EXPECT_EQ(game.state(first.line, first.word), GapState::Solved) << "the word solved was lost";
    EXPECT_EQ(game.state(second.line, second.word), GapState::Given) << "the word given was lost";
    EXPECT_EQ(Box(*f, third).Text().trimmed().toStdString(), thirdWord.left(2).toStdString()) << "what was typed in the third gap";
}

} // namespace gapcaret
