// Anagrams played as a learner plays it: from the Mix and Gap and the Dialogue pages, a
// click in the text deals the word's blocks, the blocks fill the strip, the solved word
// shows in the text with the caret where the learner clicked, the finish, the row of
// blocks and full screen, Help, Return and a single game.
#include "WordGameTestSupport.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/kit/WordGameText.h"
#include "wordgames/anagrams/frmDialAnag.h"
#include "wordgames/anagrams/frmOneWordAnag.h"

namespace anagramswindow {

using namespace qv;
using namespace qv::wordgames;
using namespace wordgametest;

namespace {

const QChar M(kMask);
constexpr int kPassageTile = 13, kDialogueTile = 6;

class AnagramsWindowTest : public mixgaptest::MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        SetRandomSeed(33);
    }
    frmOneWordAnag* StartPassage()
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(kPassageTile));
        Click(page->Image1(kPassageTile));
        return Host().find<frmOneWordAnag>();
    }
    frmDialAnag* StartDialogue()
    {
        EXPECT_EQ(Open(QStringLiteral("frmDialFront2")), 0);
        auto* page = Host().find<frmDialFront2>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(kDialogueTile));
        Click(page->Image1(kDialogueTile));
        return Host().find<frmDialAnag>();
    }
    static QString Shown(AnagramsForm& f) { return f.textBox().masked(); }
    // A click in the text with the caret at a place.
    static void ClickText(AnagramsForm& f, int caret)
    {
        f.textBox().setCaret(caret);
        f.Text1_Click();
    }
    // The block (shown) whose caption holds a letter.
    static int BlockOf(AnagramsForm& f, QChar c)
    {
        for (int i = 0; i < f.dealtBlocks(); ++i)
            if (f.blocklab(i).Visible() && f.blocklab(i).Caption() == QStringLiteral(" ") + c + QStringLiteral(" "))
                return i;
        return -1;
    }
    // Clicks the selected word's blocks in the word's order.
    static void Solve(AnagramsForm& f)
    {
        const QString word = f.game().words().word(f.game().selectedWord());
        const QString strip = f.game().strip();
        for (qsizetype p = 0; p < strip.size(); ++p) {
            if (strip[p] != M) continue;
            const int b = BlockOf(f, word[p]);
            ASSERT_GE(b, 0) << word.toStdString();
            Click(f.blocklab(b));
        }
    }
};

} // namespace

TEST_F(AnagramsWindowTest, PassagePlayedToTheEnd)
{
    mixgaptest::SetPassage({"The", "house,", "is|vbCrLf|", "old."});
    frmOneWordAnag* f = StartPassage();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Anagrams - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/3"));
    EXPECT_EQ(f->Label12.Caption(), QString());
    EXPECT_FALSE(f->MediaPlayer1.Visible());
    EXPECT_EQ(Shown(*f), QString(3, M) + "  " + QString(5, M) + ",  is  \r\n" + QString(3, M) + ".");

    // A learner's click in "house": the strip shows it hidden, five blocks are dealt.
    const QPoint at = f->textBox().adapter().PointAt(7) + QPoint(2, 4);
    QTest::mouseClick(f->textBox().adapter().viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(f->game().selectedWord(), 1);
    const int clicked = f->game().clickPosition();
    EXPECT_EQ(f->blanklab.Caption(), MaskedTextBox::Displayed(QString(5, M) + ","));
    ASSERT_EQ(f->dealtBlocks(), 5);
    QString letters;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(f->blocklab(i).Visible()) << i;
        letters += f->blocklab(i).Caption().trimmed();
        if (i > 0) EXPECT_NEAR(f->blocklab(i).Left(), f->blocklab(i - 1).Left() + f->blocklab(i - 1).Width() + 30, 1);
    }
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, QStringLiteral("ehosu"));
    // The row is centred: it begins half its measured width (the test's measurer gives
    // every character 100 twips: " h  o  u  s  e ") left of the window's middle.
    EXPECT_NEAR(f->blocklab(0).Left(), 5910 - 1500 / 2, 1);

    // A wrong block stays; the right ones fill the strip.
    const int wrong = BlockOf(*f, u'u');
    Click(f->blocklab(wrong));
    EXPECT_TRUE(f->blocklab(wrong).Visible());
    EXPECT_EQ(f->game().blockClicks(), 1);
    Click(f->blocklab(BlockOf(*f, u'h')));
    EXPECT_EQ(f->blanklab.Caption(), MaskedTextBox::Displayed(QStringLiteral("h") + QString(4, M) + ","));
    Solve(*f);
    EXPECT_EQ(Shown(*f), QString(3, M) + "  house,  is  \r\n" + QString(3, M) + ".");
    EXPECT_EQ(f->textBox().caret(), clicked);
    EXPECT_EQ(f->blanklab.Caption(), QString());
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("1/3"));
    EXPECT_EQ(f->Label12.Caption(), QStringLiteral("83%"));   // 5 of 6 clicks
    EXPECT_NEAR(f->Label12.Left() + f->Label12.Width(), 11655, 1);
    EXPECT_NEAR(f->Label11.Left() + f->Label11.Width(), 11685, 1);

    // A click on a free word removes the blocks and selects nothing.
    ClickText(*f, 15);
    EXPECT_EQ(f->game().selectedWord(), -1);
    EXPECT_FALSE(f->blocklab(0).Visible());

    ClickText(*f, 1);
    Solve(*f);
    ClickText(*f, 22);
    Solve(*f);
    EXPECT_EQ(Shown(*f), QStringLiteral("The  house,  is  \r\nold."));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("Finished!"));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(AnagramsWindowTest, ALongWordShrinksTheRowAndStartsItAtTheLeft)
{
    // 120 letters: wider than the strip, and as blocks wider than the row allows.
    mixgaptest::SetPassage({QString(120, u'x'), "end"});
    frmOneWordAnag* f = StartPassage();
    ASSERT_NE(f, nullptr);
    ClickText(*f, 1);
    ASSERT_EQ(f->dealtBlocks(), 120);
    EXPECT_LT(f->blocklab(0).FontSize(), 28);
    EXPECT_NEAR(f->blocklab(0).Left(), 420, 1);
    EXPECT_LT(f->blanklab.FontSize(), 28);
    // The shrinking stops at a floor.
    EXPECT_GE(f->blocklab(0).FontSize(), 6);
    EXPECT_GE(f->blanklab.FontSize(), 6);
}

TEST_F(AnagramsWindowTest, AllWordsShortShowsNothingToSolve)
{
    mixgaptest::SetPassage({"I", "am", "ok"});
    frmOneWordAnag* f = StartPassage();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/0"));
    ClickText(*f, 1);
    EXPECT_EQ(f->dealtBlocks(), 0);
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/0"));
}

TEST_F(AnagramsWindowTest, FullScreenKeepsTheDealtRow)
{
    mixgaptest::SetPassage({"house", "old"});
    frmOneWordAnag* f = StartPassage();
    ASSERT_NE(f, nullptr);
    ClickText(*f, 1);
    ASSERT_EQ(f->dealtBlocks(), 5);
    const double font = f->blocklab(0).FontSize();
    Click(f->ResizePic);
    const double scale = CurrentLayoutScale();
    ASSERT_GT(scale, 1);
    EXPECT_NEAR(f->blocklab(0).FontSize(), font * scale, 0.5);
    for (int i = 1; i < 5; ++i) {
        EXPECT_TRUE(f->blocklab(i).Visible()) << i;
        EXPECT_NEAR(f->blocklab(i).Left(), f->blocklab(i - 1).Left() + f->blocklab(i - 1).Width() + 30 * scale, 1)
            << i;
    }
    Solve(*f);
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("1/2"));
}

TEST_F(AnagramsWindowTest, HelpShowsTheInstructions)
{
    mixgaptest::SetPassage({"house", "old"});
    frmOneWordAnag* f = StartPassage();
    ASSERT_NE(f, nullptr);
    f->HelpPic_Click();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Your aim is to rebuild the original text.")));
    EXPECT_EQ(messages->shown[0].title, QStringLiteral("Instructions"));
}

TEST_F(AnagramsWindowTest, ReturnForgetsTheShownTextAndSingleGameClosesThePage)
{
    mixgaptest::SetPassage({"house", "old"});
    state().ShownTextLength = 12;
    frmOneWordAnag* f = StartPassage();
    ASSERT_NE(f, nullptr);
    f->Return_Click();
    pump();
    EXPECT_EQ(Host().find<frmOneWordAnag>(), nullptr);
    EXPECT_TRUE(MixGapTest::Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(state().ShownTextLength, 0);

    Host().resetForTests();
    state().SingleGameCode = QStringLiteral("_ana_");
    EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    pump();
    f = Host().find<frmOneWordAnag>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Image7Label.Caption(), QStringLiteral("Close"));
    f->Return_Click();
    pump();
    EXPECT_EQ(Window(QStringLiteral("frmExampPupStart")), nullptr);
}

TEST_F(AnagramsWindowTest, DialoguePlayedFromItsPage)
{
    dialoguetest::SetDialogue({"Good morning, Ann!"}, {"Hello there."});
    frmDialAnag* f = StartDialogue();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Anagrams - Quarvelin Play - chat.PVD"));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/5"));
    EXPECT_EQ(f->PositionTimer.Interval(), 0);
    // "- Good  morning,  Ann!\r\n- Hello  there.": a caret at the start of the second
    // line belongs to "Ann!", just after its "- " to no word.
    ClickText(*f, 24);
    EXPECT_EQ(f->game().selectedWord(), 2);
    ClickText(*f, 26);
    EXPECT_EQ(f->game().selectedWord(), 2);
    for (int caret : {3, 9, 20, 27, 34}) {
        ClickText(*f, caret);
        Solve(*f);
    }
    EXPECT_EQ(Shown(*f), QStringLiteral("- Good  morning,  Ann!\r\n- Hello  there."));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("Finished!"));
    EXPECT_EQ(f->Label12.Caption(), QStringLiteral("100%"));
    f->Return_Click();
    pump();
    EXPECT_TRUE(MixGapTest::Shown(QStringLiteral("frmDialFront2")));
}

TEST_F(AnagramsWindowTest, DialogueBlocksTakeBlockZerosSizeAfterAResize)
{
    dialoguetest::SetDialogue({QString(40, u'y')}, {"Hello."});
    frmDialAnag* f = StartDialogue();
    ASSERT_NE(f, nullptr);
    const double size = f->Text1.FontSize();
    ClickText(*f, 3);
    ASSERT_EQ(f->dealtBlocks(), 40);
    EXPECT_LT(f->blocklab(1).FontSize(), 27.75);
    Click(f->ResizePic);
    const double scale = CurrentLayoutScale();
    ASSERT_GT(scale, 1);
    EXPECT_NEAR(f->blocklab(1).FontSize(), 27.75 * scale, 0.5);
    // The dialogue's text is fitted again.
    EXPECT_GE(f->Text1.FontSize(), size);
}

} // namespace anagramswindow
