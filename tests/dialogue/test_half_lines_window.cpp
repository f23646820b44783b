// Half Lines as a learner plays it: pieces dragged onto first halves, pieces that go
// home, Check joining right pairs into whole white lines, the full screen and back,
// Restart, and a dialogue it cannot use.
#include "DialogueTestSupport.h"
#include "activities/MatchingTestSupport.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/halflines/frmDialogueHalves.h"
#include "support/WindowFit.h"

namespace halflineswindow {

using namespace qv;
using namespace qv::dialogue;
using namespace mixgaptest;
using namespace dialoguetest;
using matchtest::CentreOf;
using matchtest::DragTo;

namespace {

const QStringList& kA = kMarketA;
const QStringList& kB = kMarketB;
const QColor kWhite(Qt::white);

class HalfLinesTest : public DialogueActivityTest<frmDialogueHalves, 1> {
protected:
    // The waiting piece that shows line k's second half.
    static int PieceOf(const frmDialogueHalves& f, int line, int notThis = -1)
    {
        for (int p = 0; p < f.game().lineCount(); ++p)
            if (p != notThis && f.game().pieceWaiting(p) && f.game().pieceText(p) == f.game().secondHalf(line)) return p;
        return -1;
    }
    // Drags piece p by its text onto the first half of row r.
    static void DragPiece(frmDialogueHalves& f, int p, int r) { DragTo(f, CentreOf(f.Label2(p)), CentreOf(f.label3back(r))); }
    static void ExpectAtHome(frmDialogueHalves& f, int p)
    {
        SCOPED_TRACE(p);
        const double s = CurrentLayoutScale();
        const VbLabel& box = f.label2back(p);
        EXPECT_NEAR(box.Left() + box.Width(), CurrentLayoutOffsetX() + 11295 * s, 1);
        EXPECT_DOUBLE_EQ(box.Top(), f.label3back(p).Top());
        EXPECT_NEAR(f.Label2(p).Left(), box.Left() + 60 * s, 1);
        EXPECT_EQ(f.game().attachedRow(p), -1);
    }
    // Every half is at least as wide as its longest word, inside its box and centred on it.
    static void ExpectFitted(const VbLabel& text, const VbLabel& box)
    {
        SCOPED_TRACE(text.Caption().toStdString());
        const QFontMetrics fm(text.font());
        int widest = 0;
        for (const QString& word : text.Caption().split(u' ')) widest = std::max(widest, fm.horizontalAdvance(word));
        EXPECT_GE(text.Width() + 15, widest * 15.0);
        EXPECT_NEAR(text.Top() + text.Height() / 2, box.Top() + box.Height() / 2, 1);
        EXPECT_GE(text.Left(), box.Left());
        EXPECT_LE(text.Left() + text.Width(), box.Left() + box.Width() + 1);
    }
    static void ExpectBeside(frmDialogueHalves& f, int p, int r)
    {
        SCOPED_TRACE(p);
        const double s = CurrentLayoutScale();
        const VbLabel& first = f.label3back(r);
        EXPECT_NEAR(f.label2back(p).Left(), first.Left() + first.Width() + 60 * s, 1);
        EXPECT_DOUBLE_EQ(f.label2back(p).Top(), first.Top());
        EXPECT_EQ(f.game().attachedRow(p), r);
    }
};

} // namespace

TEST_F(HalfLinesTest, TheLinesAreCutAndPlayedToTheEnd)
{
    SetDialogue(kA, kB);
    state().HalfLinesInstructions = QStringLiteral("Join the two halves of each line.");
    frmDialogueHalves* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmDialFront2")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Half Lines - Quarvelin Play - chat.PVD"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Join the two halves of each line."));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Return"));
    const int n = f->game().lineCount();
    ASSERT_EQ(n, 8);
    EXPECT_DOUBLE_EQ(f->HalfFontSize, 21);
    EXPECT_EQ(f->Label1(0).Caption(), QStringLiteral("1 A :"));
    EXPECT_EQ(f->Label1(7).Caption(), QStringLiteral("4 B :"));
    EXPECT_FALSE(f->Label1(8).Visible());
    for (int r = 0; r < n; ++r) {
        SCOPED_TRACE(r);
        // The first halves in dialogue order on their boxes at 600, the pieces at home.
        const QString line = r % 2 == 0 ? kA[r / 2] : kB[r / 2];
        EXPECT_EQ(f->game().firstHalf(r) + u' ' + f->game().secondHalf(r), line);
        EXPECT_EQ(f->Label3(r).Caption(), f->game().firstHalf(r));
        EXPECT_DOUBLE_EQ(f->label3back(r).Left(), 600);
        EXPECT_DOUBLE_EQ(f->label3back(r).Top(), HalfRows(n).boxTop(r));
        EXPECT_TRUE(f->label3back(r).Visible());
        EXPECT_EQ(f->Label2(r).Caption(), f->game().pieceText(r));
        ExpectAtHome(*f, r);
        ExpectFitted(f->Label3(r), f->label3back(r));
        ExpectFitted(f->Label2(r), f->label2back(r));
        EXPECT_EQ(f->PieceHomeLeft[static_cast<size_t>(r)], CLng(f->label2back(r).Left()));
    }
    Click(f->HelpPic);
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
    EXPECT_TRUE(messages->last().prompt.endsWith(QStringLiteral("incorrect answers will be removed.")));

    // Every piece onto its line, then Check.
    for (int r = 0; r < n; ++r) {
        const int p = PieceOf(*f, r);
        ASSERT_GE(p, 0);
        DragPiece(*f, p, r);
        ExpectBeside(*f, p, r);
    }
    Click(f->Command4);
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("100%  All Correct!"));
    for (int r = 0; r < n; ++r) {
        SCOPED_TRACE(r);
        const QString line = r % 2 == 0 ? kA[r / 2] : kB[r / 2];
        EXPECT_EQ(f->Label3(r).Caption(), line);
        EXPECT_EQ(f->Label3(r).ForeColor(), kWhite);
        EXPECT_EQ(f->Label1(r).ForeColor(), kWhite);
        EXPECT_TRUE(f->Label3(r).Visible());
        EXPECT_FALSE(f->label3back(r).Visible());
        EXPECT_FALSE(f->label2back(r).Visible());
        EXPECT_FALSE(f->Label2(r).Visible());
        // Every piece has gone: the whole line may reach the right edge.
        EXPECT_DOUBLE_EQ(f->label3back(r).Width(), 10695);
    }
    Click(f->Command4);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("100%  All Correct!"));
    Click(f->Command2);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmDialFront2")));
}

TEST_F(HalfLinesTest, PiecesThatGoHomeAndWrongPiecesAtCheck)
{
    SetDialogue(kA, kB);
    frmDialogueHalves* f = Start();
    ASSERT_NE(f, nullptr);
    const int p0 = PieceOf(*f, 0), p1 = PieceOf(*f, 1), p2 = PieceOf(*f, 2);
    // Released not far enough left: home, unchanged.
    DragTo(*f, CentreOf(f->Label2(p0)), CentreOf(f->Label2(p0)) - QPoint(20, 0));
    ExpectAtHome(*f, p0);
    // Released left, but between rows' middles: home.
    DragTo(*f, CentreOf(f->Label2(p0)), QPoint(CentreOf(f->label3back(0)).x(), 4));
    ExpectAtHome(*f, p0);
    // Onto row 0, then another piece onto the taken row: that one goes home.
    DragPiece(*f, p0, 0);
    ExpectBeside(*f, p0, 0);
    DragPiece(*f, p1, 0);
    ExpectAtHome(*f, p1);
    ExpectBeside(*f, p0, 0);
    // Another button only brings a piece to the front.
    const double left = f->label2back(p1).Left();
    DragTo(*f, CentreOf(f->Label2(p1)), CentreOf(f->label3back(1)), Qt::RightButton);
    EXPECT_DOUBLE_EQ(f->label2back(p1).Left(), left);
    // Piece of line 2 on row 1 (wrong), line 1's on row 2 (wrong).
    DragPiece(*f, p2, 1);
    DragPiece(*f, p1, 2);
    ExpectBeside(*f, p1, 2);
    Click(f->Command4);
    EXPECT_EQ(messages->last().title, QStringLiteral("Some answers incorrect."));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 12%."));   // 1 of 8
    ExpectAtHome(*f, p1);
    ExpectAtHome(*f, p2);
    EXPECT_EQ(f->Label3(0).ForeColor(), kWhite);
    EXPECT_EQ(f->Label3(0).Caption(), kA[0]);
    // The joined row's own piece still waits at home: the line stops short of it.
    if (f->game().pieceWaiting(0))
        EXPECT_DOUBLE_EQ(f->label3back(0).Width(), f->PieceHomeLeft[0] - 720);
    // A piece dropped on a joined line goes home.
    DragPiece(*f, p1, 0);
    ExpectAtHome(*f, p1);
    // The joined line counts again.
    Click(f->Command4);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 12%."));
}

TEST_F(HalfLinesTest, FullScreenAndBackKeepAttachedPiecesAndJoinedLines)
{
    SetDialogue(kA, kB);
    frmDialogueHalves* f = Start();
    ASSERT_NE(f, nullptr);
    const int p0 = PieceOf(*f, 0), p3 = PieceOf(*f, 3);
    DragPiece(*f, p0, 0);
    Click(f->Command4);   // row 0 joined
    DragPiece(*f, p3, 3);
    Click(f->ResizePic);
    const double s = CurrentLayoutScale();
    ASSERT_GT(s, 1);
    ExpectBeside(*f, p3, 3);
    EXPECT_EQ(f->Label3(0).Caption(), kA[0]);
    EXPECT_EQ(f->Label3(0).ForeColor(), kWhite);
    EXPECT_TRUE(f->Label3(0).Visible());
    for (int p = 0; p < f->game().lineCount(); ++p) {
        if (!f->game().pieceWaiting(p)) continue;
        ExpectFitted(f->Label2(p), f->label2back(p));
        if (p != p3) ExpectAtHome(*f, p);
    }
    // Dragging works at the new scale.
    const int p5 = PieceOf(*f, 5);
    DragPiece(*f, p5, 5);
    ExpectBeside(*f, p5, 5);
    Click(f->ResizePic);
    EXPECT_NEAR(CurrentLayoutScale(), 1, 1e-9);
    ExpectBeside(*f, p3, 3);
    ExpectBeside(*f, p5, 5);
    EXPECT_EQ(f->Label3(0).ForeColor(), kWhite);
    Click(f->Command4);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 37%."));   // 3 of 8

    // Restart: a fresh window, every piece at home again.
    Click(f->Command3);
    pump();
    f = Game();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    for (int p = 0; p < f->game().lineCount(); ++p) ExpectAtHome(*f, p);
}

TEST_F(HalfLinesTest, AHalfWithAWordWiderThanItsBoxStaysAsWideAsTheWordInTheRealFonts)
{
    setTextMeasurer(nullptr);
    const QString word(40, u'm');
    QStringList a = kA, b = kB;
    a[1] = QStringLiteral("Quiero ") + word + QStringLiteral(" de tomates, por favor.");
    b[2] = word + u' ' + word + QStringLiteral(" y nada ") + word;
    SetDialogue(a, b);
    frmDialogueHalves* f = Start();
    ASSERT_NE(f, nullptr);
    for (const char* size : {"design size", "full screen"}) {
        SCOPED_TRACE(size);
        for (int r = 0; r < f->game().lineCount(); ++r) {
            if (f->Label3(r).Visible()) ExpectFitted(f->Label3(r), f->label3back(r));
            if (f->game().pieceWaiting(r)) ExpectFitted(f->Label2(r), f->label2back(r));
        }
        EXPECT_EQ(qvtest::FitProblems(*f).join(u'\n').toStdString(), "");
        Click(f->ResizePic);
    }
}

TEST_F(HalfLinesTest, GivenLinesStandWholeAndALineOfTwentyOneWordsIsRefused)
{
    SetDialogue({QStringLiteral("Hola"), QStringLiteral("   ")}, {QStringLiteral("Muy bien")});
    frmDialogueHalves* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->game().givenCount(), 2);
    EXPECT_EQ(f->Label3(0).ForeColor(), kWhite);
    EXPECT_FALSE(f->label3back(0).Visible());
    EXPECT_FALSE(f->Label3(2).Visible());
    EXPECT_EQ(f->Label1(2).ForeColor(), kWhite);
    const int p = PieceOf(*f, 1);
    ASSERT_GE(p, 0);
    for (int r = 0; r < 3; ++r)
        if (r != p) EXPECT_FALSE(f->label2back(r).Visible());
    DragPiece(*f, p, 0);   // a given line takes no piece
    ExpectAtHome(*f, p);
    DragPiece(*f, p, 1);
    Click(f->Command4);
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("100%  All Correct!"));
    Click(f->Command2);

    // No lines: an empty board; Check has nothing to count.
    Host().resetForTests();
    SetDialogue({}, {});
    f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->game().lineCount(), 0);
    EXPECT_FALSE(f->label3back(0).Visible());
    EXPECT_FALSE(f->Label2(0).Visible());
    Click(f->Command4);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("100%  All Correct!"));
    Click(f->Command2);

    QStringList words;
    for (int i = 1; i <= 21; ++i) words << QStringLiteral("w%1").arg(i);
    SetDialogue({QStringLiteral("Hola"), words.join(u' ')}, {QStringLiteral("Muy bien")});
    Host().resetForTests();
    messages->shown.clear();
    EXPECT_EQ(Start(), nullptr);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().title, QStringLiteral("Too many words."));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("The maximum number of words permitted is 20"));
    frmDialFront2* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileVisible(1));
}

} // namespace halflineswindow
