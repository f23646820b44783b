// Next Letter 1 and 2 played as a learner plays them: opened from the Mix and Gap page,
// letters clicked and typed in order, the aid, the score, the focus timer and Return.
#include "WordGameTestSupport.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/nextletter/frmLetters.h"
#include "wordgames/nextletter/frmLetters2.h"

namespace nextletterwindow {

using namespace qv;
using namespace qv::wordgames;
using namespace wordgametest;

namespace {

const QChar M(kMask);

class NextLetterWindowTest : public mixgaptest::MixGapTest {
protected:
    // Opens the Mix and Gap page, clicks the tile and looks up the form of type W. It gives null
    // when the page or the form isn't there, so tests assert on the result before using it.
    template <class W>
    W* Start(int tile)
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(tile));
        Click(page->Image1(tile));
        return Host().find<W>();
    }
    // The editor widget inside the text box, which is where the tests send typed keys.
    static QWidget* Box(NextLetterForm& f) { return f.Label1Text.editor(); }
    static int Key(char c) { return c - 'A'; }
};

} // namespace

TEST_F(NextLetterWindowTest, FirstGamePlayedToTheEnd)
{
    mixgaptest::SetPassage({"Hello,", "world"});
    frmLetters* f = Start<frmLetters>(7);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Next Letter 1 - Quarvelin Play - story.PTX"));
    // Only letters are masked: the comma shows from the start, and two spaces part the words.
    EXPECT_EQ(f->textBox().masked(), QString(5, M) + ",  " + QString(5, M));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("0%"));
    EXPECT_FALSE(f->Label13.Visible());
    for (int i = 0; i < 26; ++i) EXPECT_TRUE(f->Label2(i).Visible());
    // The typewriter's rows.
    EXPECT_DOUBLE_EQ(f->L2ButtonBot(Key('Q')).Left(), 3360);
    EXPECT_DOUBLE_EQ(f->L2ButtonBot(Key('Q')).Top(), 5940);
    // M is the seventh key of its row, so it stands six steps of 480 from 3840, at 6720. The key's
    // top shape sits 30 further in, at 6750.
    EXPECT_DOUBLE_EQ(f->L2ButtonBot(Key('M')).Left(), 3840 + 6 * 480);
    EXPECT_DOUBLE_EQ(f->L2ButtonTop(Key('M')).Left(), 3840 + 6 * 480 + 30);

    // A wrong key: red, the aid shows, the score falls.
    Click(f->Label2(Key('E')));
    EXPECT_EQ(f->L2ButtonTop(Key('E')).FillColor(), QColor(255, 0, 0));
    EXPECT_TRUE(f->Label13.Visible());
    EXPECT_TRUE(f->Label14.Visible());
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("0%"));
    // The red key again counts nothing.
    Type(Box(*f), Qt::Key_E);
    EXPECT_EQ(f->game().presses(), 1);

    // H typed with Ctrl held is still H; the aid hides, the key turns white again.
    Type(Box(*f), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(f->textBox().masked().left(1), QStringLiteral("H"));
    EXPECT_FALSE(f->Label13.Visible());
    EXPECT_EQ(f->L2ButtonTop(Key('E')).FillColor(), QColor(255, 255, 255));
    // One right press of two: the wrong E, then H. Typing the red E again added nothing.
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("50%"));
    EXPECT_EQ(f->textBox().caret(), 1);

    // A wrong press, then the aid: one letter shown for five presses.
    Type(Box(*f), Qt::Key_Z);
    // Z makes three presses and the aid adds five, while the letter it uncovers isn't counted as
    // right, so the score stays at one right.
    Click(f->Label13);
    EXPECT_EQ(f->textBox().masked().left(2), QStringLiteral("He"));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("12%"));   // 1 right of 8 presses
    EXPECT_EQ(f->game().caretPosition(), 2);

    // The eight letters left after "He", typed with Alt held. The comma and the spaces need no
    // key. These eight and the H make nine right, and the eight presses before them bring the
    // total to 16.
    for (Qt::Key k : {Qt::Key_L, Qt::Key_L, Qt::Key_O, Qt::Key_W, Qt::Key_O, Qt::Key_R, Qt::Key_L, Qt::Key_D})
        Type(Box(*f), k, Qt::AltModifier);
    EXPECT_EQ(f->textBox().masked(), QStringLiteral("Hello,  world"));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("56%"));   // 9 of 16
    // Complete: presses do nothing and the score stays.
    Click(f->Label2(Key('A')));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("56%"));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(NextLetterWindowTest, SecondGameHasSevenKeysAndNoAid)
{
    mixgaptest::SetPassage({"Hello,", "world"});
    frmLetters2* f = Start<frmLetters2>(8);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Next Letter 2 - Quarvelin Play - story.PTX"));
    // The letters e, o and w are hidden and the consonants H, l, r and d show. W is one of this
    // game's seven keys, so "world" starts with two masks.
    EXPECT_EQ(f->textBox().masked(), QString("H") + M + "ll" + M + ",  " + M + M + "rld");
    int shown = 0;
    for (int i = 0; i < 26; ++i) shown += f->Label2(i).Visible() ? 1 : 0;
    EXPECT_EQ(shown, 7);
    // Y is the last of the seven keys, six steps of 960 from 2400, at 8160.
    EXPECT_DOUBLE_EQ(f->L2ButtonBot(Key('Y')).Left(), 2400 + 6 * 960);
    EXPECT_DOUBLE_EQ(f->L2ButtonTop(Key('A')).Top(), 6480 + 30);
    // A consonant typed does nothing and counts nothing.
    Type(Box(*f), Qt::Key_B);
    EXPECT_EQ(f->game().presses(), 0);
    // The first hidden letter is e, so A is wrong, yet the aid stays hidden in this game.
    Type(Box(*f), Qt::Key_A);
    EXPECT_FALSE(f->Label13.Visible());
    Type(Box(*f), Qt::Key_E);
    EXPECT_EQ(f->textBox().masked().left(2), QStringLiteral("He"));
    // One right of two presses, A and E. The B before them was never counted.
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("50%"));
}

TEST_F(NextLetterWindowTest, FocusTimerPutsTheCaretBackAfterTheLastLetter)
{
    mixgaptest::SetPassage({"ab", "cd"});
    frmLetters* f = Start<frmLetters>(7);
    ASSERT_NE(f, nullptr);
    Type(Box(*f), Qt::Key_A);
    // Moves the caret into "cd", away from the 1 it had after the a. The timer is then fired by
    // hand, so the test needs no waiting, and must bring back both the caret and the focus.
    f->textBox().setCaret(5);
    f->Timer1.fireNow();
    EXPECT_EQ(f->textBox().caret(), 1);
    EXPECT_EQ(f->focusWidget(), Box(*f));
}

TEST_F(NextLetterWindowTest, LongPassageIsShownAtSixteenPoints)
{
    mixgaptest::SetPassage(mixgaptest::NumberedWords(250));
    frmLetters* f = Start<frmLetters>(7);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label1Text.FontSize(), 16);
}

TEST_F(NextLetterWindowTest, ALongPassageShowsWholeLinesAtEverySizeAndScroll)
{
    // A teacher's passage of 300 words in the learner's fonts, in both games: in full
    // screen the box's edge fell through a line (its top half showed), and again after
    // letters shown.
    setTextMeasurer(nullptr);
    const QStringList sentence = QStringLiteral("Good morning! Have you seen the strawberries in the refrigerator "
                                                "today? No, but the photographers are waiting.").split(u' ');
    // The sentence has 17 words, so 18 copies make 306, and the passage takes the first 300 of
    // them.
    QStringList words;
    while (words.size() < 300) words += sentence;
    for (const int tile : {7, 8}) {
        SCOPED_TRACE(tile == 7 ? "Next Letter 1" : "Next Letter 2");
        Host().resetForTests();
        mixgaptest::SetPassage(words.mid(0, 300));
        // The two forms are different types, so one branch is cast to the shared base to give the
        // conditional a common pointer type.
        NextLetterForm* f = tile == 7 ? static_cast<NextLetterForm*>(Start<frmLetters>(tile)) : Start<frmLetters2>(tile);
        ASSERT_NE(f, nullptr);
        for (const char* size : {"design size", "full screen"}) {
            SCOPED_TRACE(size);
            // The first pass keeps the size the form opened with. The second switches to full
            // screen on the same form, with the letters already shown kept.
            if (QByteArray(size) == "full screen") Click(f->ResizePic);
            pump();
            EXPECT_EQ(mixgaptest::CutAtAnyScroll(f->Label1Text).toStdString(), "");
            // The passage starts with "Good", and O uncovers a letter in each pass. In the first
            // game G and o show, then in full screen G is wrong and O shows the second o. In the
            // second game G isn't a key, and O shows one o per pass.
            for (const char c : {'G', 'O'}) Type(Box(*f), Qt::Key(Qt::Key_A + Key(c)));
            EXPECT_EQ(mixgaptest::CutAtAnyScroll(f->Label1Text).toStdString(), "") << "after letters shown";
        }
        // The form is in full screen here, so this click takes it back to the window and the flag
        // must read 0 again.
        Click(f->ResizePic);
        EXPECT_EQ(state().FullScreen, 0);
    }
}

TEST_F(NextLetterWindowTest, ReturnShowsThePageAndRestartPlaysAgain)
{
    mixgaptest::SetPassage({"ab", "."});
    frmLetters* f = Start<frmLetters>(7);
    ASSERT_NE(f, nullptr);
    Type(Box(*f), Qt::Key_A);
    // The button is worked by a press and a release, and pump() then lets the pending events run
    // before the form is looked up.
    f->restartButton().MouseDown(10, 10);
    f->restartButton().MouseUp(10, 10);
    pump();
    // Looked up afresh instead of going on with f, since a restart may replace the form. The A
    // typed before must not be counted in the new game.
    frmLetters* fresh = Host().find<frmLetters>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible());
    EXPECT_EQ(fresh->game().presses(), 0);
    Click(fresh->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    // The first and last keys stand for the row ends: after the resize a key's letter must still
    // line up with its top shape.
    for (int i : {0, 25}) EXPECT_DOUBLE_EQ(fresh->Label2(i).Left(), fresh->L2ButtonTop(i).Left());
    Click(fresh->ResizePic);
    fresh->returnButton().MouseDown(10, 10);
    fresh->returnButton().MouseUp(10, 10);
    pump();
    // The game's form must be gone from the host, not just hidden, when the page shows again.
    EXPECT_EQ(Host().find<frmLetters>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmExampPupStart")));
}

TEST_F(NextLetterWindowTest, SingleGameFileOpensTheGameDirectly)
{
    mixgaptest::SetPassage({"ab", "."});
    // Set before the page is opened, because opening the page is what leads straight to the second
    // game, with no tile clicked.
    state().SingleGameCode = QStringLiteral("_nl2_");
    EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    pump();
    auto* f = Host().find<frmLetters2>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Image7Label.Caption(), QStringLiteral("Close"));
}

} // namespace nextletterwindow
