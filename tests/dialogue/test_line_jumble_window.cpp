// Line Jumble as a learner plays it: lines dragged up and down with the mouse by their
// frames or texts, drops that change nothing, Check with its yellow rows and messages,
// the full screen and back, Restart, Return and single games.
#include "DialogueTestSupport.h"
#include "activities/MatchingTestSupport.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/lines/DialogueLines.h"
#include "dialogue/linejumble/frmDialogueOut.h"

namespace linejumblewindow {

using namespace qv;
using namespace qv::dialogue;
using namespace mixgaptest;
using namespace dialoguetest;
using matchtest::CentreOf;
using matchtest::DragTo;

namespace {

const QStringList& kA = kMarketA;
const QStringList& kB = kMarketB;

class LineJumbleTest : public DialogueActivityTest<frmDialogueOut, 0> {
protected:
    static QStringList LinesOf(frmDialogueOut& f)
    {
        QStringList lines;
        for (int k = 0; k < f.rowCount(); ++k) lines << f.TextAt(k).Caption();
        return lines;
    }
    static QStringList Expected(frmDialogueOut& f)
    {
        QStringList lines;
        for (int k = 0; k < f.rowCount(); ++k) lines << f.board().expected(k);
        return lines;
    }
    // Drags row `from` by its text until its centre lies on row `onto`'s centre.
    static void DragRow(frmDialogueOut& f, int from, int onto) { DragTo(f, CentreOf(f.TextAt(from)), CentreOf(f.FrameAt(onto))); }
    // Puts every line into its row, top to bottom.
    static void Solve(frmDialogueOut& f)
    {
        for (int k = 0; k < f.rowCount(); ++k) {
            int j = k;
            while (j < f.rowCount() && f.TextAt(j).Caption() != f.board().expected(k)) ++j;
            if (j > k) DragRow(f, j, k);
        }
    }
    // Every line text lies on its own frame, at the row's left.
    static void ExpectLinesOnTheirRows(frmDialogueOut& f)
    {
        const double s = CurrentLayoutScale();
        for (int k = 0; k < f.rowCount(); ++k) {
            SCOPED_TRACE(k);
            const VbLabel& frame = f.FrameAt(k);
            const VbLabel& text = f.TextAt(k);
            EXPECT_NEAR(frame.Top(), f.Rows.homeTops[static_cast<size_t>(k)] * s, 1);
            EXPECT_NEAR(text.Top() + text.Height() / 2, frame.Top() + frame.Height() / 2, 1);
            EXPECT_NEAR(text.Left(), CurrentLayoutOffsetX() + 1110 * s, 1);
            EXPECT_NEAR(frame.Left(), CurrentLayoutOffsetX() + 1080 * s, 1);
        }
    }
};

} // namespace

TEST_F(LineJumbleTest, TheDialogueIsDealtOverItsRowsAndPlayedToTheEnd)
{
    SetDialogue(kA, kB);
    state().LineJumbleInstructions = QStringLiteral("Put the lines of the dialogue in the right order.");
    frmDialogueOut* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmDialFront2")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Line Jumble - Quarvelin Play - chat.PVD"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Put the lines of the dialogue in the right order."));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Return"));
    EXPECT_FALSE(f->MediaPlayer1.Visible());
    ASSERT_EQ(f->rowCount(), 8);
    // Rows A, B, A, B ... with their headings; every line dealt once.
    QStringList turns;
    for (int i = 0; i < 4; ++i) turns << kA[i] << kB[i];
    EXPECT_EQ(Expected(*f), turns);
    QStringList dealt = LinesOf(*f), sorted = turns;
    dealt.sort();
    sorted.sort();
    EXPECT_EQ(dealt, sorted);
    EXPECT_EQ(f->Label3(0).Caption(), QStringLiteral("1 A:"));
    EXPECT_EQ(f->Label4(3).Caption(), QStringLiteral("4 B:"));
    EXPECT_FALSE(f->Label1(4).Visible());
    EXPECT_FALSE(f->Label4(4).Visible());
    EXPECT_DOUBLE_EQ(f->Label2(0).Top(), 720 + 826.875);
    EXPECT_DOUBLE_EQ(f->Label1(3).Top(), 720 + 6 * 826.875);
    EXPECT_DOUBLE_EQ(f->Label1(0).Height(), 826.875 - 120);
    EXPECT_DOUBLE_EQ(f->Label3(0).FontSize(), 20);
    ExpectLinesOnTheirRows(*f);

    Click(f->HelpPic);
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
    EXPECT_TRUE(messages->last().prompt.endsWith(QStringLiteral("Correct answers will be highlighted in yellow.")));

    Solve(*f);
    EXPECT_EQ(LinesOf(*f), turns);
    ExpectLinesOnTheirRows(*f);
    // While the box is open the right rows are light yellow; after it, white again.
    std::vector<QColor> during;
    messages->responder = [&](const MessageRequest&) {
        for (int k = 0; k < 8; ++k) during.push_back(f->FrameAt(k).BackColor());
        return QStringLiteral("Okay");
    };
    Click(f->Command2);
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("100% All Correct!"));
    ASSERT_EQ(during.size(), 8u);
    for (const QColor& c : during) EXPECT_EQ(c, QColor(255, 255, 128));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(f->FrameAt(k).BackColor(), QColor(Qt::white));

    // Nothing is locked: the first line dropped on the third row leaves six right.
    DragRow(*f, 0, 2);
    EXPECT_EQ(f->TextAt(1).Caption(), turns[0]);
    EXPECT_EQ(f->TextAt(0).Caption(), turns[1]);
    during.clear();
    Click(f->Command2);
    EXPECT_EQ(messages->last().title, QStringLiteral("Some answers incorrect."));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 75%"));
    EXPECT_EQ(during[0], QColor(Qt::white));
    EXPECT_EQ(during[1], QColor(Qt::white));
    EXPECT_EQ(during[2], QColor(255, 255, 128));

    Click(f->Command4);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmDialFront2")));
}

TEST_F(LineJumbleTest, DropsThatChangeNothingAndDropsThatMoveLines)
{
    SetDialogue(kA, kB);
    frmDialogueOut* f = Start();
    ASSERT_NE(f, nullptr);
    const QStringList before = LinesOf(*f);
    const QPoint gap = CentreOf(f->FrameAt(2)) + QPoint(0, f->FrameAt(2).height() / 2 + 4);
    struct Case {
        const char* what;
        QPoint to;
    };
    const Case unchanged[] = {
        {"onto the next row", CentreOf(f->FrameAt(4))},
        {"between two rows", gap},
        {"above the first row", QPoint(300, 10)},
        {"below the last row", QPoint(300, f->height() - 4)},
        {"beside its own row", CentreOf(f->FrameAt(3)) + QPoint(60, 0)},
    };
    for (const Case& c : unchanged) {
        SCOPED_TRACE(c.what);
        DragTo(*f, CentreOf(f->TextAt(3)), c.to);
        EXPECT_EQ(LinesOf(*f), before);
        ExpectLinesOnTheirRows(*f);
        EXPECT_EQ(f->TextAt(3).ForeColor(), QColor(Qt::black));
    }
    // By its frame (left of the text), the last row onto the first: every other line
    // one row down.
    const QPoint frameEdge = f->FrameAt(7).mapTo(f, QPoint(1, f->FrameAt(7).height() / 2));
    DragTo(*f, frameEdge, CentreOf(f->FrameAt(0)));
    QStringList expected = before;
    expected.move(7, 0);
    EXPECT_EQ(LinesOf(*f), expected);
    ExpectLinesOnTheirRows(*f);
    // The first row onto the last: the last row but one.
    DragRow(*f, 0, 7);
    expected.move(0, 6);
    EXPECT_EQ(LinesOf(*f), expected);

    // Another button only brings the row to the front; nothing moves.
    const double top = f->FrameAt(5).Top();
    DragTo(*f, CentreOf(f->TextAt(5)), CentreOf(f->FrameAt(1)), Qt::RightButton);
    EXPECT_EQ(LinesOf(*f), expected);
    EXPECT_DOUBLE_EQ(f->FrameAt(5).Top(), top);
    EXPECT_EQ(f->TextAt(5).ForeColor(), QColor(Qt::black));
    // A line held with the left button moves with its frame and turns dark red.
    QTest::mousePress(&f->TextAt(5), Qt::LeftButton, {}, f->TextAt(5).rect().center());
    QTest::mouseMove(&f->TextAt(5), f->TextAt(5).rect().center() + QPoint(0, 30));
    EXPECT_NEAR(f->FrameAt(5).Top(), top + 30 * 15, 1);
    EXPECT_EQ(f->TextAt(5).ForeColor(), QColor(192, 0, 0));
    QTest::mouseRelease(&f->TextAt(5), Qt::LeftButton, {}, f->TextAt(5).rect().center());
    ExpectLinesOnTheirRows(*f);
}

TEST_F(LineJumbleTest, ADroppedLineKeepsItsSizeInARowOfTheOtherSpeaker)
{
    // The first line is too long for the start size; the others are short.
    const QString longLine = QString(QStringLiteral("long words ")).repeated(40).trimmed();
    SetDialogue({longLine, QStringLiteral("a2"), QStringLiteral("a3")}, {QStringLiteral("b1"), QStringLiteral("b2")});
    frmDialogueOut* f = Start();
    ASSERT_NE(f, nullptr);
    const int from = static_cast<int>(LinesOf(*f).indexOf(longLine));
    ASSERT_GE(from, 0);
    const double size = f->TextAt(from).FontSize();
    EXPECT_LT(size, f->RowFontSize);
    EXPECT_DOUBLE_EQ(f->TextAt((from + 1) % 5).FontSize(), f->RowFontSize);
    // Into a row of the other speaker (a line lands above the row it is dropped on).
    const int at = from == 0 ? 1 : from - 1;
    DragRow(*f, from, at > from ? at + 1 : at);
    ASSERT_EQ(LinesOf(*f).indexOf(longLine), at);
    EXPECT_NE(at % 2, from % 2);
    EXPECT_DOUBLE_EQ(f->TextAt(at).FontSize(), size);
    EXPECT_DOUBLE_EQ(f->TextAt(from).FontSize(), f->RowFontSize);
    // It keeps it through the full screen and back too, refitted to its row.
    Click(f->ResizePic);
    EXPECT_GT(CurrentLayoutScale(), 1);
    ExpectLinesOnTheirRows(*f);
    EXPECT_EQ(LinesOf(*f).indexOf(longLine), at);
    Click(f->ResizePic);
    EXPECT_DOUBLE_EQ(f->TextAt(at).FontSize(), size);
    ExpectLinesOnTheirRows(*f);
}

TEST_F(LineJumbleTest, FullScreenAndBackKeepDroppedLinesAndRestartDealsAnew)
{
    SetDialogue(kA, kB);
    frmDialogueOut* f = Start();
    ASSERT_NE(f, nullptr);
    DragRow(*f, 6, 1);
    const QStringList arranged = LinesOf(*f);
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_EQ(LinesOf(*f), arranged);
    ExpectLinesOnTheirRows(*f);
    // Dragging works at the new scale too.
    DragRow(*f, 5, 0);
    QStringList expected = arranged;
    expected.move(5, 0);
    EXPECT_EQ(LinesOf(*f), expected);
    ExpectLinesOnTheirRows(*f);
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_EQ(LinesOf(*f), expected);
    ExpectLinesOnTheirRows(*f);

    // Restart: a fresh window with a new deal of the same lines.
    QStringList deals;
    for (int i = 0; i < 6; ++i) {
        Click(Game()->Command3);
        pump();
        ASSERT_NE(Game(), nullptr);
        EXPECT_TRUE(Game()->Visible());
        deals << LinesOf(*Game()).join(u'|');
    }
    deals.removeDuplicates();
    EXPECT_GT(deals.size(), 1);
}

TEST_F(LineJumbleTest, DialoguesThatDoNotAlternateAndEmptyDialogues)
{
    // B speaks three times to A's once: the turns A has not are blank rows, and every
    // line can still reach its row.
    SetDialogue({QStringLiteral("a1")}, {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3")});
    frmDialogueOut* f = Start();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->rowCount(), 6);
    EXPECT_EQ(f->board().expected(2), kBlankLine);
    EXPECT_TRUE(f->Label1(2).Visible());
    Solve(*f);
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("100% All Correct!"));
    Click(f->Command4);

    // No lines: an empty board, and Check has nothing wrong to report.
    Host().resetForTests();
    SetDialogue({}, {});
    f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->rowCount(), 0);
    EXPECT_FALSE(f->Label1(0).Visible());
    EXPECT_FALSE(f->Label2Text(0).Visible());
    Click(f->Command2);
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
}

TEST_F(LineJumbleTest, ASingleGameOpensAtOnceAndTheCloseBoxKeepsNoPlace)
{
    SetDialogue(kA, kB);
    state().SingleGameCode = QStringLiteral("_lnj_");
    ASSERT_EQ(Open(QStringLiteral("frmDialFront2")), 0);
    frmDialogueOut* f = Game();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmDialFront2")));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Close"));
    Click(f->Command4);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Host().find<frmDialFront2>(), nullptr);

    // The close box runs Return without keeping the window's place.
    Host().resetForTests();
    SetDialogue(kA, kB);
    f = Start();
    ASSERT_NE(f, nullptr);
    const int left = state().SavedLeft;
    Act([f] { f->setLeft(f->Left() + 1500); });
    Act([f] { f->close(); });
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmDialFront2")));
    EXPECT_EQ(state().SavedLeft, left);
}

} // namespace linejumblewindow
