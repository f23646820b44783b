// Text Mix played as a learner plays it: opened from the Mix and Gap page, the passage
// typed into the upper box, checked with the three outcomes (and when each changes the
// boxes), words dragged between the boxes, restarted and left.
#include "MixGapTestSupport.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/textmix/frmTextMix.h"
#include "support/RealKeys.h"
#include <QMimeData>
#include <QPlainTextEdit>

namespace textmixwindow {

using namespace qv;
using namespace mixgaptest;

namespace {

const QStringList kStory = {"The", "cat", "didn't", "sleep.|vbCrLf||vbCrLf|", "It", "ran", "away!", "Why?"};

class TextMixTest : public MixGapTest {
protected:
    frmTextMix* Start()
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        if (!page || !page->tileVisible(6)) return nullptr;
        Click(page->Image1(6));
        return Game();
    }
    frmTextMix* Game() { return Host().find<frmTextMix>(); }
    static QPlainTextEdit* Box(VbTextBox& b) { return qobject_cast<QPlainTextEdit*>(b.editor()); }
    // Types into the upper box as a learner does.
    static void Type(frmTextMix& f, const QString& text)
    {
        QPlainTextEdit* box = Box(f.Text2);
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, text);
    }
    // Drops text on a box at its start, as a drag from the other box ends.
    static void DropText(VbTextBox& target, const QString& text)
    {
        QPlainTextEdit* box = Box(target);
        QWidget* viewport = box->viewport();
        QMimeData data;
        data.setText(text);
        // Before its first letter, where the box has its first line.
        const QRect first = box->cursorRect(QTextCursor(box->document()));
        const QPointF at(first.left(), first.center().y());
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
    }
};

} // namespace

TEST_F(TextMixTest, OpensWithTheShuffledWordsBelow)
{
    SetPassage(kStory);
    state().MixInstructions = QStringLiteral("Type the story.");
    frmTextMix* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Text Mix - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Accents"));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Type the story."));
    EXPECT_EQ(f->words().shown, (QStringList{"The", "cat", "didn'", "t", "sleep.", "It", "ran", "away!", "Why?"}));
    QString list;
    for (int i = 1; i <= 9; ++i)
        list += state().MixPieces[i] + QStringLiteral("   ");
    EXPECT_EQ(f->Text1.Text(), list);
    EXPECT_EQ(f->ShuffledList(), list);
    EXPECT_EQ(f->Text2.Text(), QString());
}

TEST_F(TextMixTest, CheckKeepsTheRightWordsAndListsTheRest)
{
    SetPassage(kStory);
    frmTextMix* f = Start();
    ASSERT_NE(f, nullptr);
    QString upperInBox, lowerInBox;
    messages->responder = [&](const MessageRequest&) {
        upperInBox = f->Text2.Text();
        lowerInBox = f->Text1.Text();
        return QStringLiteral("Okay");
    };

    // Nothing typed.
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Sorry. You have not started correctly."));
    EXPECT_EQ(messages->last().title, QString());
    EXPECT_EQ(f->Text2.Text(), QString());
    EXPECT_EQ(f->Text1.Text(), f->ShuffledList() + QStringLiteral("   "));

    // Three right words (the cut one typed whole), then a wrong one: the rest goes.
    Type(*f, QStringLiteral("the CAT didnt sleep"));
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("2 correct."));
    EXPECT_EQ(upperInBox, QStringLiteral("the CAT didnt sleep")) << "the boxes change after the box";
    EXPECT_EQ(f->Text2.Text(), QStringLiteral("The cat "));
    QString left;
    for (int i = 1; i <= 9; ++i)
        if (state().MixPieceOrigin[i] > 2) left += QStringLiteral("   ") + state().MixPieces[i];
    EXPECT_EQ(f->Text1.Text(), left + QStringLiteral("   "));
    EXPECT_TRUE(Box(f->Text2)->textCursor().atEnd()) << "the caret ends at the end of the upper box";

    // On from there, across the empty line, leaving off the final "!".
    Type(*f, QStringLiteral("didn't sleep it ran away why"));
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("8 correct.")) << "a question mark may not be left off";
    EXPECT_EQ(f->Text2.Text(), QStringLiteral("The cat didn't sleep. \r\n\r\nIt ran away! "));
    EXPECT_TRUE(Box(f->Text2)->textCursor().atEnd());

    Type(*f, QStringLiteral("why? and more"));
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));
    EXPECT_EQ(upperInBox, QStringLiteral("The cat didn't sleep. \r\n\r\nIt ran away! Why? "))
        << "all right: the boxes change before the box";
    EXPECT_EQ(lowerInBox, QStringLiteral("   "));
    EXPECT_EQ(f->Text2.Text(), upperInBox);
    EXPECT_TRUE(Box(f->Text2)->textCursor().atEnd());
}

TEST_F(TextMixTest, WordsAreDraggedBetweenTheBoxes)
{
    SetPassage(kStory);
    frmTextMix* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Box(f->Text2)->acceptDrops());
    EXPECT_TRUE(Box(f->Text1)->acceptDrops());
    DropText(f->Text2, QStringLiteral("The "));
    EXPECT_EQ(f->Text2.Text(), QStringLiteral("The "));
    Type(*f, QStringLiteral("cat"));
    EXPECT_EQ(f->Text2.Text(), QStringLiteral("The cat"));
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("2 correct."));
    // And typed text back into the lower box, which nothing reads.
    DropText(f->Text1, QStringLiteral("cat "));
    EXPECT_TRUE(f->Text1.Text().startsWith(QStringLiteral("cat ")));
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("2 correct."));
}

TEST_F(TextMixTest, RestartShufflesAnewAndReturnShowsThePage)
{
    SetPassage(NumberedWords(30));
    frmTextMix* f = Start();
    ASSERT_NE(f, nullptr);
    Type(*f, QStringLiteral("w1 w2"));
    const QString list = f->ShuffledList();
    Click(f->Command3);
    pump();
    frmTextMix* fresh = Game();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible()) << "Restart shows the window";
    EXPECT_NE(fresh->ShuffledList(), list);
    EXPECT_EQ(fresh->Text2.Text(), QString());
    Click(fresh->HelpPic);
    EXPECT_EQ(messages->last().prompt, state().UIText[9859]);
    Click(fresh->Command4);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmExampPupStart")));
}

TEST_F(TextMixTest, ALongInstructionLineShrinksToALegibleFloor)
{
    SetPassage(kStory);
    state().MixInstructions = QString(400, u'x');
    frmTextMix* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->Label5.FontSize(), 6);
    state().MixInstructions = QStringLiteral("Type.");
    Host().resetForTests();
    f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->Label5.FontSize(), 9.75);
    EXPECT_NEAR(f->Label5.Left() + f->Label5.Width() / 2, f->Text1.Left() + f->Text1.Width() / 2, 15);
    // It stands in front of the band behind it.
    const QObjectList& stack = f->Label5.widget()->parentWidget()->children();
    EXPECT_GT(stack.indexOf(f->Label5.widget()), stack.indexOf(f->Shape2(1).widget()));
}

// The learner types half a word, tabs on past the lower box to Check, and goes on typing:
// the letters end Check's frame and go, whole, into the upper box after what is there, so
// that the word is written out; the lower box keeps its list, and Space after them is the
// space after the word, not Check (the half-typed text is not checked away).
TEST_F(TextMixTest, LettersTypedOnAFramedCheckGoOnInTheUpperBox)
{
    state().FontCharset = 238;
    SetPassage({QStringLiteral("Rano"), QStringLiteral("jem"), QStringLiteral(u"śniadanie."), QStringLiteral("Potem"),
                QStringLiteral(u"idę.")});
    frmTextMix* f = Start();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    ASSERT_EQ(QApplication::focusWidget(), f->Text2.editor()) << "the caret opens in the upper box";
    const QString list = f->Text1.Text();
    const size_t boxes = messages->shown.size();
    const auto framed = [f]() -> VbControl* {
        for (VbControl* c : f->controls())
            if (TakesPressKeys(c) && c != f->focusHolder() && c->showsFocus()) return c;
        return nullptr;
    };

    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral(u"Rano jem śniad")));
    QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(framed(), &f->Command2) << "Tab, Tab frames Check";
    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("anie")));
    EXPECT_EQ(f->Text2.Text(), QStringLiteral(u"Rano jem śniadanie"));
    EXPECT_EQ(f->Text1.Text(), list) << "the lower box took none of the letters";
    EXPECT_EQ(QApplication::focusWidget(), f->Text2.editor());
    EXPECT_EQ(framed(), nullptr) << "the letters end Check's frame";

    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(messages->shown.size(), boxes) << "Space checked the text";
    EXPECT_EQ(f->Text2.Text(), QStringLiteral(u"Rano jem śniadanie "));
    EXPECT_EQ(Game(), f);
}

TEST_F(TextMixTest, ASingleGameFileOpensItAndCloseEndsBoth)
{
    SetPassage(kStory, QStringLiteral("_tmx_story._TX"));
    state().SingleGameCode = QStringLiteral("_tmx_");
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    frmTextMix* f = Game();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Close"));
    Click(f->Command4);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
}

} // namespace textmixwindow
