// Find it! played as a learner plays it: opened from the Mix and Gap page on the example
// exercise and from the Dialogue page on the example dialogue, words selected with the
// mouse into the active row, checked with Check and with Enter, the window scrolled to
// the next position, the final message; refused, restarted, and its instruction line.
#include "WordGameTestSupport.h"
#include "WindowShot.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/findit/frmDialFindOutput.h"
#include "wordgames/findit/frmFindOutput.h"
#include <QApplication>
#include <QDir>
#include <QFile>

namespace finditwindow {

using namespace qv;
using namespace qv::wordgames;
using namespace mixgaptest;

namespace {

// Tile indexes, each meant for its own start page: 17 on the Mix and Gap page, the next one, 8, on
// the Dialogue page. The same index picks the tile's picture, its label and its state, so they
// must change together with the pages.
constexpr int kFindTile = 17;
constexpr int kDialogueFindTile = 8;
// VbColor takes colours in Visual Basic's order, blue-green-red, not the red-green-blue of web
// colours: 0x00FFFF is blue 00, green FF, red FF, hence yellow, and 0x0C3ADC is mostly red (DC).
const QColor kRight = activity::VbColor(0x037A59);
const QColor kWrong = activity::VbColor(0x0C3ADC);
const QColor kInk = activity::VbColor(0x404040);
const QColor kYellow = activity::VbColor(0x00FFFF);

// Shared steps for the tests below, for both start pages. The helpers go through real mouse events
// rather than calling the game, so that hit testing, widening and row colours are all exercised;
// results are then read from the controls and from game().
class FindItWindowTest : public MixGapTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first. The fixed seed afterwards makes each test's drawn order the
        // same on every run, which the tests on random order need to be repeatable.
        MixGapTest::SetUp();
        SetRandomSeed(34);
    }
    frmExampPupStart* OpenBreakfast()
    {
        // The example is copied so that the test opens a temporary file and not the one in the
        // source tree. The checks are EXPECT because ASSERT needs a function returning void; a
        // failure shows up as a null page, which StartFrom accepts.
        const QString path = tempPath(QStringLiteral("Breakfast.PTX"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/examples/Breakfast.PTX"), path));
        EXPECT_EQ(OpenMixGapFile(path), 0);
        return Host().find<frmExampPupStart>();
    }
    static frmFindOutput* StartFrom(frmExampPupStart* page)
    {
        // A null page or a hidden tile gives null instead of a crash, so callers check only the
        // returned window. That window is looked up after pending events have run.
        if (!page || !page->tileVisible(kFindTile)) return nullptr;
        Click(page->Image1(kFindTile));
        pump();
        return Host().find<frmFindOutput>();
    }
    // The learner drags over the shown text from one text position to another.
    static void Drag(FindItForm& f, int from, int to)
    {
        activity::TextBoxAdapter& box = f.text();
        // Collapses any earlier highlight to the start point, so this helper never presses inside
        // selected text. The test of drags inside a highlight needs that very case and therefore
        // sends its own events.
        box.Highlight(from, 0);
        QTest::mousePress(box.viewport(), Qt::LeftButton, {}, box.PointAt(from));
        // A move is not caused by a button, so the button is NoButton, while the held left button
        // goes into the buttons argument. Without it the move would count as hovering and select
        // nothing.
        QMouseEvent move(QEvent::MouseMove, box.PointAt(to), box.viewport()->mapToGlobal(box.PointAt(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &move);
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, box.PointAt(to));
    }
    // Selects the inside of a piece of the text (its first and last characters left out
    // when it is long enough): the game widens it to the whole words.
    static void SelectInside(FindItForm& f, const QString& piece)
    {
        // The search starts at 1, so a piece standing at the very start of the text is not found
        // there. The first hit counts: if it lies inside a longer word, widening gives that word
        // and not the piece.
        const int at = static_cast<int>(f.text().Text().indexOf(piece, 1));
        ASSERT_GE(at, 0) << piece.toStdString();
        // "odas" is found at 1 in "Todas" and has four characters, so the drag runs from 2 to 4,
        // over "da", and the game widens it to "Todas". Pieces of up to three characters, and
        // phrases with a space, are dragged from end to end.
        const int cut = piece.size() > 3 && !piece.contains(u' ') ? 1 : 0;
        Drag(f, at + cut, at + static_cast<int>(piece.size()) - cut);
    }
    static void ClickRow(VbTextBox& box)
    {
        // Qt's text editor receives mouse events on its viewport, so the click goes there and not
        // to the editor itself. The point lies just inside the top left corner, which works for an
        // empty box too.
        QTest::mouseClick(static_cast<QPlainTextEdit*>(box.editor())->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    static void ClickButton(VbCommandButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }
};

} // namespace

// A Qt text editor can take a press inside selected text as the start of moving that text. Here
// the highlight of the last answer stays visible, so such a press must begin a new selection
// instead.
TEST_F(FindItWindowTest, ADragThatStartsInsideTheHighlightSelectsAfresh)
{
    frmFindOutput* f = StartFrom(OpenBreakfast());
    ASSERT_NE(f, nullptr);
    SelectInside(*f, QStringLiteral("odas"));
    ASSERT_EQ(f->text().SelText(), QStringLiteral("Todas")) << "the answer's highlight stays";
    // "Todas las ma\u00F1anas": each drag starts inside the highlight the one before left.
    struct Case {
        const char* what;
        int from, to;
        QString answer;
    };
    // The order matters, as each case starts from the highlight left by the one before. Positions
    // count from 0: "Todas" is 0-4, "las" 6-8, the last word 10-16. So 2 to 8 touches the first
    // two words, and 11 is inside the highlight only because the third case widened it to all
    // three.
    const std::vector<Case> cases = {
        {"on past its end", 2, 8, QStringLiteral("Todas las")},
        {"back over its start", 7, 1, QStringLiteral("Todas las")},
        {"into a word after it", 3, 15, QStringLiteral("Todas las ma\u00F1anas")},
        {"within it", 11, 13, QStringLiteral("ma\u00F1anas")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activity::TextBoxAdapter& box = f->text();
        // These three checks prove that the press really lands inside the highlight; otherwise the
        // case could pass without testing anything.
        ASSERT_GT(box.SelLength(), 0);
        ASSERT_GE(c.from, box.SelStart());
        ASSERT_LT(c.from, box.SelStart() + box.SelLength());
        QTest::mousePress(box.viewport(), Qt::LeftButton, {}, box.PointAt(c.from));
        QMouseEvent move(QEvent::MouseMove, box.PointAt(c.to), box.viewport()->mapToGlobal(box.PointAt(c.to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &move);
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, box.PointAt(c.to));
        // Nothing is checked between the cases, so the active row stays the same and each
        // selection replaces the answer before it.
        EXPECT_EQ(f->txtAnswer(f->game().activeRow()).Text(), c.answer);
        EXPECT_EQ(box.SelText(), c.answer);
    }
}

// Plays one wrong answer and then eight right ones, which makes nine attempts. It also covers the
// layout at the start, the scrolling on the way and what still works after the end.
TEST_F(FindItWindowTest, TheExamplePassagePlayedToTheEnd)
{
    wordgametest::RealFontsForShots();
    frmExampPupStart* page = OpenBreakfast();
    ASSERT_NE(page, nullptr);
    frmFindOutput* f = StartFrom(page);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_FALSE(f->loading()) << "the first activation ends the loading";
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find it! - Quarvelin Play - Breakfast.PTX"));
    EXPECT_TRUE(f->text().Text().startsWith(QStringLiteral("Todas las ma\u00F1anas")));
    EXPECT_EQ(f->game().count(), 8);
    EXPECT_TRUE(f->VScroll1.Visible());
    // The bar's value is the last position shown, not the first: 5 shows 1 - 5 and 8 shows 4 - 8.
    // With eight pairs, three lie outside the window, which gives the large change of 3.
    EXPECT_EQ(f->VScroll1.Min(), 5);
    EXPECT_EQ(f->VScroll1.Max(), 8);
    EXPECT_EQ(f->VScroll1.LargeChange(), 3);
    EXPECT_DOUBLE_EQ(f->VScroll1.Left() + f->VScroll1.Width(), f->cmdReturn.Left() + f->cmdReturn.Width());
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("1 - 5 of 8"));
    EXPECT_EQ(f->cmdCheck.Caption(), QStringLiteral("Check"));
    for (int r = 0; r < 5; ++r) {
        EXPECT_TRUE(f->txtQuestion(r).Visible());
        EXPECT_EQ(f->Label2(r).Caption(), QString::number(r + 1));
        EXPECT_EQ(f->txtQuestion(r).Text(), f->game().pairAt(r + 1).prompt);
    }
    EXPECT_EQ(f->txtAnswer(0).BackColor(), kYellow);
    EXPECT_EQ(f->txtAnswer(1).BackColor(), QColor(Qt::white));
    EXPECT_TRUE(f->lblInstruct.Visible());
    // With an instruction line the text box ends 240 units above it. The test with blank
    // instructions expects the box to reach down to 3720 instead.
    EXPECT_DOUBLE_EQ(f->lblInstruct.Top(), 3600);
    EXPECT_DOUBLE_EQ(f->Text1.Top() + f->Text1.Height(), 3360);

    // A wrong answer first: "Todas" into row 0, checked with Enter.
    SelectInside(*f, QStringLiteral("odas"));
    EXPECT_EQ(f->txtAnswer(0).Text(), QStringLiteral("Todas"));
    EXPECT_EQ(f->text().SelText(), QStringLiteral("Todas"));
    QTest::keyClick(f->Text1.editor(), Qt::Key_Return);
    EXPECT_EQ(f->txtAnswer(0).ForeColor(), kWrong);
    EXPECT_EQ(f->Label4(0).Caption(), QStringLiteral("Attempts: 1"));
    EXPECT_EQ(f->Label4(1).Caption(), QStringLiteral("Correct attempts: 0"));
    EXPECT_EQ(f->Label4(2).Caption(), QStringLiteral("Score: 0%"));
    // The middle label stands centred in the gap between the other two.
    const double gapLeft = f->Label4(0).Left() + f->Label4(0).Width();
    EXPECT_NEAR(f->Label4(1).Left() - gapLeft, f->Label4(2).Left() - (f->Label4(1).Left() + f->Label4(1).Width()), 1);
    // The first wrong position becomes active after a check, so the highlight stays on row 0 and
    // the loop starts by replacing that answer.
    EXPECT_EQ(f->game().activeRow(), 0);

    // Every position answered right in turn, the highlight moving on by itself.
    bool scrolled = false;
    for (int round = 0; round < 8; ++round) {
        // Position and row are read before the check, since the check moves the highlight and may
        // scroll; afterwards the same row can show another position.
        const int p = f->game().activePosition();
        SCOPED_TRACE(p);
        ASSERT_FALSE(f->game().right(p));
        const int row = f->game().activeRow();
        EXPECT_EQ(f->txtAnswer(row).BackColor(), kYellow);
        SelectInside(*f, f->game().pairAt(p).answer);
        EXPECT_EQ(f->txtAnswer(row).Text(), f->game().pairAt(p).answer);
        // For the first round this also shows that a new selection takes away the wrong colour of
        // the earlier "Todas".
        EXPECT_EQ(f->txtAnswer(row).ForeColor(), kInk);
        // Even rounds use the button and odd ones Enter, so both ways of checking are tried in one
        // game.
        if (round % 2) QTest::keyClick(f->Text1.editor(), Qt::Key_Return);
        else ClickButton(f->cmdCheck);
        EXPECT_TRUE(f->game().right(p));
        if (f->game().topOffset() > 0) scrolled = true;
        // By now six positions are right and the seventh has come into the bottom row, so the
        // picture shows a scrolled window, 3 - 7.
        if (round == 5) wordgametest::SaveShot(*f, QStringLiteral("findit-passage"));
        // A check moves on to a position without an answer. After the last round none is left,
        // hence the condition.
        if (!f->game().finished()) EXPECT_TRUE(f->game().given(f->game().activePosition()).isEmpty());
    }
    EXPECT_TRUE(scrolled);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("4 - 8 of 8"));
    EXPECT_EQ(f->VScroll1.Value(), 8);
    EXPECT_TRUE(f->game().finished());
    ASSERT_EQ(messages->shown.size(), 1u);
    // The share is cut off, not rounded: 8 of 9 is 88.9 and shows as 88.
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished!\rScore = 88%"));   // 8 right of 9 attempts
    EXPECT_EQ(f->Label4(2).Caption(), QStringLiteral("Score: 88%"));
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(f->txtAnswer(r).ForeColor(), kRight);
        EXPECT_EQ(f->txtAnswer(r).BackColor(), QColor(Qt::white));
    }

    // After the end a selection does nothing, and Check shows the message again.
    const QString before = f->txtAnswer(0).Text();
    // The click tries to make a finished row active again; a position that is right refuses a new
    // selection even then.
    ClickRow(f->txtAnswer(0));
    SelectInside(*f, QStringLiteral("odas"));
    EXPECT_EQ(f->txtAnswer(0).Text(), before);
    ClickButton(f->cmdCheck);
    EXPECT_EQ(messages->shown.size(), 2u);
    // One wrong and eight right checks. Checking again without a changed answer adds no attempt.
    EXPECT_EQ(f->Label4(0).Caption(), QStringLiteral("Attempts: 9"));

    // Return: the page again; the exercise's pairs are as loaded.
    ClickButton(f->cmdReturn);
    pump();
    EXPECT_EQ(Host().find<frmFindOutput>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(FindItWindowTest, RowsAreMadeActiveAndScrollingKeepsTheActiveRow)
{
    SetPassage({"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete"});
    ProgramState& s = state();
    const char* words[] = {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete"};
    // The pair slots in the state count from 1, the word array from 0. Stored order is kept, so
    // position p holds pair p and the rows below can be worked out by hand.
    for (int i = 1; i <= 7; ++i) {
        s.MagFindPrompts[i] = QStringLiteral("p%1").arg(i);
        s.MagFindAnswers[i] = QString::fromLatin1(words[i - 1]);
    }
    s.MagFindKeepOrder = 1;
    // Instructions of spaces only count as none: the label is hidden and the text box takes its
    // room.
    s.MagFindInstructions = QStringLiteral("   ");
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    frmFindOutput* f = StartFrom(Host().find<frmExampPupStart>());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->lblInstruct.Visible());
    EXPECT_DOUBLE_EQ(f->Text1.Top() + f->Text1.Height(), 3720);
    EXPECT_EQ(f->VScroll1.LargeChange(), 2);

    // A click on row 2's prompt makes it active; the selection goes there.
    ClickRow(f->txtQuestion(2));
    EXPECT_EQ(f->game().activeRow(), 2);
    EXPECT_EQ(f->txtQuestion(2).BackColor(), kYellow);
    EXPECT_EQ(f->txtQuestion(0).BackColor(), QColor(Qt::white));
    SelectInside(*f, QStringLiteral("tres"));
    EXPECT_EQ(f->txtAnswer(2).Text(), QStringLiteral("tres"));

    // Scrolling down one step: row 2 stays highlighted and now shows position 4.
    f->VScroll1.setValue(6);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("2 - 6 of 7"));
    EXPECT_EQ(f->Label2(2).Caption(), QStringLiteral("4"));
    // One step down gives an offset of 1, so row 2 shows position 1 + 2 + 1 = 4, and position 3
    // with its "tres" moves up to row 1.
    EXPECT_EQ(f->game().activePosition(), 4);
    EXPECT_EQ(f->txtAnswer(2).BackColor(), kYellow);
    EXPECT_EQ(f->txtAnswer(1).Text(), QStringLiteral("tres")) << "answers stay with their positions";
    EXPECT_EQ(f->game().given(3), QStringLiteral("tres"));

    // Checking: the active position has no answer yet, so the highlight stays on it.
    ClickButton(f->cmdCheck);
    EXPECT_EQ(f->game().activePosition(), 4);
    // Only "tres" is counted; empty positions are not attempts.
    EXPECT_EQ(f->Label4(0).Caption(), QStringLiteral("Attempts: 1"));

    // Full screen: the scroll bar stays lined up with Return, the band spans the window,
    // and the answers stay.
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_NEAR(f->VScroll1.Left() + f->VScroll1.Width(), f->cmdReturn.Left() + f->cmdReturn.Width(), 1);
    EXPECT_NEAR(f->Shape4.Width(), f->ScaleWidth(), 1);
    EXPECT_EQ(f->txtAnswer(1).Text(), QStringLiteral("tres"));
    EXPECT_EQ(f->txtAnswer(2).BackColor(), kYellow);
    // The second click switches back to the normal size, so the restart below begins from there.
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 0);

    // Restart plays the stored order again, with everything afresh.
    ClickButton(f->cmdRestart);
    pump();
    // The window is looked up again after Restart, and the old pointer is not used any more. The
    // same holds in the next test.
    frmFindOutput* again = Host().find<frmFindOutput>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Visible());
    EXPECT_EQ(again->game().given(3), QString());
    // Before the first check of a game the label is empty, not "Attempts: 0".
    EXPECT_EQ(again->Label4(0).Caption(), QString());
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(again->game().storedIndexAt(p), p - 1);
}

// The seed is set once, in SetUp, so the restart goes on in the same random sequence. Seeding
// again with the same number at each start would repeat the order and fail here.
TEST_F(FindItWindowTest, RestartDrawsANewOrderWhenTheOrderIsRandom)
{
    frmExampPupStart* page = OpenBreakfast();
    frmFindOutput* f = StartFrom(page);
    ASSERT_NE(f, nullptr);
    std::vector<int> first, second;
    for (int p = 1; p <= 8; ++p) first.push_back(f->game().storedIndexAt(p));
    ClickButton(f->cmdRestart);
    pump();
    f = Host().find<frmFindOutput>();
    ASSERT_NE(f, nullptr);
    for (int p = 1; p <= 8; ++p) second.push_back(f->game().storedIndexAt(p));
    EXPECT_NE(first, second);
}

TEST_F(FindItWindowTest, NoAnswerInTheTextWithdrawsTheTile)
{
    SetPassage({"the", "house", "is", "big"});
    ProgramState& s = state();
    s.MagFindPrompts[1] = QStringLiteral("casa");
    s.MagFindAnswers[1] = QStringLiteral("The house");   // capitals differ: not found
    s.MagFindPrompts[2] = QStringLiteral("jard\u00EDn");
    s.MagFindAnswers[2] = QStringLiteral("garden");
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    frmExampPupStart* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    // The tile is offered because pairs exist; whether their answers occur in the text is found
    // out only on the click.
    ASSERT_TRUE(page->tileVisible(kFindTile));
    Click(page->Image1(kFindTile));
    pump();
    EXPECT_EQ(Host().find<frmFindOutput>(), nullptr);
    EXPECT_TRUE(page->Visible());
    // On this page the tile stays marked as refused and its label changes. The Dialogue page hides
    // its tile instead, as its own test expects.
    EXPECT_TRUE(page->tileRefused(kFindTile));
    EXPECT_EQ(page->Label100(kFindTile).Caption(), UI(346));
    // The exercise's pairs stay as loaded (a worksheet still sees them).
    EXPECT_EQ(s.MagFindAnswers[1], QStringLiteral("The house"));
    EXPECT_EQ(s.MagFindAnswers[2], QStringLiteral("garden"));
}

TEST_F(FindItWindowTest, TheExampleDialoguePlayedToTheEnd)
{
    wordgametest::RealFontsForShots();
    const QString path = tempPath(QStringLiteral("Market.PVD"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/examples/Market.PVD"), path));
    ASSERT_EQ(OpenDialogueFile(path), 0);
    auto* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tileVisible(kDialogueFindTile));
    Click(page->Image1(kDialogueFindTile));
    pump();
    frmDialFindOutput* f = Host().find<frmDialFindOutput>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_TRUE(f->text().Text().startsWith(QStringLiteral("- Buenos d\u00EDas. \u00BFQu\u00E9 desea?\r\n- Buenos")));
    EXPECT_EQ(f->game().count(), 6);
    EXPECT_EQ(f->lblInstruct.Caption(), QStringLiteral("Find these words in the dialogue."));

    // A drag from the very first "-" never takes it.
    Drag(*f, 0, 3);
    // The drag covers "- B". The start moves past the dash to 1, the space is dropped, and the
    // remaining "B" widens to "Buenos".
    EXPECT_EQ(f->txtAnswer(0).Text(), QStringLiteral("Buenos"));
    Drag(*f, 0, 1);
    EXPECT_EQ(f->txtAnswer(0).Text(), QStringLiteral("Buenos")) << "the dash alone is ignored";

    for (int round = 0; round < 6; ++round) {
        const int p = f->game().activePosition();
        SCOPED_TRACE(p);
        // In the first round this replaces the unchecked "Buenos". Only answers present at a check
        // are counted, so the game ends with six right of six attempts.
        SelectInside(*f, f->game().pairAt(p).answer);
        ClickButton(f->cmdCheck);
        EXPECT_TRUE(f->game().right(p));
        if (round == 2) wordgametest::SaveShot(*f, QStringLiteral("findit-dialogue"));
    }
    EXPECT_TRUE(f->game().finished());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished!\rScore = 100%")) << "the first answer was replaced before any Check";
    ClickButton(f->cmdReturn);
    pump();
    EXPECT_EQ(Host().find<frmDialFindOutput>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(FindItWindowTest, ADialogueWithoutFindablePairsWithdrawsItsTile)
{
    dialoguetest::SetDialogue(dialoguetest::kMarketA, dialoguetest::kMarketB);
    // The only pair has an answer that the dialogue does not contain, so no pair is left to play.
    state().DialFindPrompts[1] = QStringLiteral("q");
    state().DialFindAnswers[1] = QStringLiteral("nowhere");
    ASSERT_EQ(Open(QStringLiteral("frmDialFront2")), 0);
    auto* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tileVisible(kDialogueFindTile));
    Click(page->Image1(kDialogueFindTile));
    pump();
    EXPECT_EQ(Host().find<frmDialFindOutput>(), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_FALSE(page->tileVisible(kDialogueFindTile));
    EXPECT_EQ(page->Label100(kDialogueFindTile).Caption(), UI(346));
}

TEST_F(FindItWindowTest, ASingleGameFileOpensItDirectly)
{
    SetPassage({"the", "house", "is", "big"});
    state().MagFindPrompts[1] = QStringLiteral("casa");
    state().MagFindAnswers[1] = QStringLiteral("house");
    // The file name and game code must be set before the page opens. The page then starts the game
    // by itself, without a click on a tile.
    state().ExerciseFileName = QStringLiteral("_fin_story._TX");
    state().SingleGameCode = QStringLiteral("_fin_");
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    pump();
    frmFindOutput* f = Host().find<frmFindOutput>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->cmdReturn.Caption(), QStringLiteral("Close"));
    EXPECT_FALSE(f->VScroll1.Visible());
    // With a single pair only row 0 is shown, and no scroll bar is needed.
    EXPECT_FALSE(f->txtQuestion(1).Visible());
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("1 - 1 of 1"));
    ClickButton(f->cmdReturn);
    pump();
    EXPECT_EQ(Host().find<frmFindOutput>(), nullptr);
    // Closing the game here leaves no start page behind, unlike Return in a normal exercise, which
    // shows the page again.
    EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
}

} // namespace finditwindow
