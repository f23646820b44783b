// Mix - Single played as a learner plays it: opened from the Mix and Gap page, pool
// words dragged into the answer panel and about, checked with the leading run painted
// while the box is open, switched to full screen and back with both rows kept, restarted
// and left.
#include "MixGapDrag.h"
#include "MixGapTestSupport.h"
#include "core/services/layout/FormLayout.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/mixsingle/frmMixSingle.h"

namespace mixsinglewindow {

using namespace qv;
using namespace mixgaptest;
using qv::mixgap::MixRow;

namespace {

const QStringList kStory = {"Todas", "las", "mañanas", "me", "levanto", "-", "a", "las", "siete.|vbCrLf|",
                            "Desayuno", "en", "la", "cocina", "con", "mi", "hermana."};

class MixSingleTest : public MixGapTest {
protected:
    frmMixSingle* Start()
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        if (!page || !page->tileVisible(5)) return nullptr;
        Click(page->Image1(5));
        return Game();
    }
    frmMixSingle* Game() { return Host().find<frmMixSingle>(); }
    // The pool word that shows the piece.
    static VbLabel* PoolWord(frmMixSingle& f, const QString& piece)
    {
        for (int i = 1; i <= f.rows().count(MixRow::Pool); ++i)
            if (f.Label2(i).Caption() == piece) return &f.Label2(i);
        return nullptr;
    }
    // Drops a word in the empty lower right of a panel (no word there).
    static void DropOnPanel(VbLabel& word, const VbLabel& panel)
    {
        DragTo(word, panel.Left() + panel.Width() - 300, panel.Top() + panel.Height() - 150);
    }
    // Appends the next pieces of the passage to the answer row.
    static void PlaceNext(frmMixSingle& f, int howMany)
    {
        for (int n = 0; n < howMany; ++n) {
            const QString piece = f.pieces()[static_cast<size_t>(f.rows().count(MixRow::Answer))];
            VbLabel* w = PoolWord(f, piece);
            ASSERT_NE(w, nullptr) << piece.toStdString();
            DropOnPanel(*w, f.Label4);
        }
    }
    // Every visible word of a row, in order, by its place relative to its panel in design twips.
    static std::vector<QPointF> Places(frmMixSingle& f, MixRow row)
    {
        const double s = CurrentLayoutScale();
        std::vector<QPointF> out;
        for (int i = 1; i <= f.rows().count(row); ++i) {
            const VbLabel& w = f.Word(row, i);
            EXPECT_TRUE(w.Visible());
            out.push_back({(w.Left() - f.Label4.Left()) / s, (w.Top() - f.Label4.Top()) / s});
        }
        return out;
    }
};

} // namespace

TEST_F(MixSingleTest, OpensWithTheShuffledPoolAndAnEmptyAnswerRow)
{
    SetPassage(kStory);
    state().MixInstructions = QStringLiteral("Rebuild the story.");
    frmMixSingle* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Mix - Single - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Rebuild the story."));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Check"));
    // The dash travels with the word before it: 15 pieces.
    ASSERT_EQ(f->pieces().size(), 15u);
    EXPECT_EQ(f->pieces()[4], QStringLiteral("levanto -"));
    EXPECT_EQ(f->pieces()[7], QStringLiteral("siete.///"));
    EXPECT_EQ(f->rows().count(MixRow::Answer), 0);
    ASSERT_EQ(f->rows().count(MixRow::Pool), 15);
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(f->Label2(i).Caption(), state().MixPieces[i]);
        EXPECT_EQ(state().MixPieces[i], f->pieces()[static_cast<size_t>(state().MixPieceOrigin[i] - 1)]);
        EXPECT_TRUE(f->Label2(i).Visible());
        EXPECT_FALSE(f->Label1(i).Visible());
        EXPECT_EQ(OwnTag(f->Label2(i)), QStringLiteral("2"));
        EXPECT_EQ(OwnTag(f->Label1(i)), QStringLiteral("1"));
    }
    EXPECT_FALSE(f->Label2(16).Visible());
    EXPECT_FALSE(f->Label2(0).Visible());
    // The pool starts at the panel's left, 4700 down, flowed in its order.
    EXPECT_DOUBLE_EQ(f->Label2(1).Left(), 520);
    EXPECT_DOUBLE_EQ(f->Label2(1).Top(), 4700);
    EXPECT_EQ(f->WordFontSize(), 20);
    EXPECT_FALSE(f->Label2(1).FontBold());
}

TEST_F(MixSingleTest, WordsMoveBetweenTheRowsAndCheckPaintsTheLeadingRunOnly)
{
    SetPassage(kStory);
    frmMixSingle* f = Start();
    ASSERT_NE(f, nullptr);
    std::vector<int> paintedInBox;
    messages->responder = [&](const MessageRequest&) {
        paintedInBox.clear();
        for (int i = 1; i <= 15; ++i)
            if (f->Label1(i).BackStyle() == 1 && f->Label1(i).BackColor() == QColor(255, 255, 128))
                paintedInBox.push_back(i);
        return QStringLiteral("Okay");
    };
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Sorry. You have not started correctly."));
    EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
    EXPECT_TRUE(paintedInBox.empty());

    PlaceNext(*f, 4);
    ASSERT_EQ(f->rows().count(MixRow::Answer), 4);
    EXPECT_EQ(f->rows().count(MixRow::Pool), 11);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(f->Label1(i).Caption(), f->pieces()[static_cast<size_t>(i - 1)]);
    EXPECT_FALSE(f->Label1(5).Visible());
    EXPECT_FALSE(f->Label2(12).Visible());
    EXPECT_EQ(f->Label2(12).Caption(), QString());
    // The answer row flows from the panel's left, 1000 down.
    EXPECT_DOUBLE_EQ(f->Label1(1).Left(), 520);
    EXPECT_DOUBLE_EQ(f->Label1(1).Top(), 1000);
    EXPECT_LT(f->Label1(1).Left() + f->Label1(1).Width(), f->Label1(2).Left());

    // A wrong word in third place: only the two before it count, and are painted.
    DragOnto(*PoolWord(*f, f->pieces()[10]), f->Label1(3));
    EXPECT_EQ(f->Label1(3).Caption(), f->pieces()[10]);
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("2 correct."));
    EXPECT_EQ(paintedInBox, (std::vector<int>{1, 2}));
    EXPECT_EQ(f->Label1(1).BackStyle(), 0) << "clear again after the box";

    // Back to the pool with it, outside both panels.
    DragTo(f->Label1(3), 11800, 8100);
    EXPECT_EQ(f->rows().count(MixRow::Answer), 5) << "an answer word outside the panels goes to the end of its row";
    EXPECT_EQ(f->Label1(5).Caption(), f->pieces()[10]);
    EXPECT_EQ(f->Label1(3).Caption(), f->pieces()[2]);
    DropOnPanel(f->Label1(5), f->Label3);
    EXPECT_EQ(f->rows().count(MixRow::Answer), 4);
    EXPECT_FALSE(f->Label1(5).Visible());
    EXPECT_EQ(f->Label2(f->rows().count(MixRow::Pool)).Caption(), f->pieces()[10]) << "appended to the pool";
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("4 correct."));

    // A word let go where it was picked up goes back into its row unchanged.
    const std::vector<QString> pool = f->rows().row(MixRow::Pool);
    QTest::mousePress(&f->Label2(2), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(&f->Label2(2), QPoint(4, 3));
    QTest::mouseRelease(&f->Label2(2), Qt::LeftButton, {}, QPoint(4, 3));
    EXPECT_EQ(f->rows().row(MixRow::Pool), pool);

    // Rebuild it all and check.
    PlaceNext(*f, 15 - 4);
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Well done! All Correct!"));
    EXPECT_EQ(paintedInBox.size(), 15u);
    EXPECT_EQ(f->rows().count(MixRow::Pool), 0);
}

TEST_F(MixSingleTest, FullScreenAndBackKeepBothRowsAndTheNextPlaces)
{
    SetPassage(kStory);
    frmMixSingle* f = Start();
    ASSERT_NE(f, nullptr);
    PlaceNext(*f, 7);
    const std::vector<QPointF> answer = Places(*f, MixRow::Answer);
    const std::vector<QPointF> pool = Places(*f, MixRow::Pool);
    const QPointF answerNext = f->nextDesignPlace(MixRow::Answer);
    const QPointF poolNext = f->nextDesignPlace(MixRow::Pool);

    Click(f->ResizePic);
    ASSERT_EQ(state().FullScreen, 1);
    ASSERT_GT(CurrentLayoutScale(), 1);
    const auto near = [](const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(a[i].x(), b[i].x(), 2) << i;
            EXPECT_NEAR(a[i].y(), b[i].y(), 2) << i;
        }
    };
    near(Places(*f, MixRow::Answer), answer);
    near(Places(*f, MixRow::Pool), pool);
    EXPECT_EQ(f->nextDesignPlace(MixRow::Answer), answerNext);
    EXPECT_EQ(f->nextDesignPlace(MixRow::Pool), poolNext);

    // The next word appended in full screen lands just after the row's last word.
    PlaceNext(*f, 1);
    const VbLabel& last = f->Label1(7);
    const VbLabel& added = f->Label1(8);
    if (std::abs(added.Top() - last.Top()) < 1)
        EXPECT_GT(added.Left(), last.Left() + last.Width());
    else
        EXPECT_NEAR(added.Left(), f->Label4.Left() + 160 * CurrentLayoutScale(), 1);

    Click(f->ResizePic);
    ASSERT_EQ(state().FullScreen, 0);
    const std::vector<QPointF> back = Places(*f, MixRow::Answer);
    near(std::vector<QPointF>(back.begin(), back.begin() + 7), answer);
    // And back at design size the pool's next place still follows its last word.
    DropOnPanel(f->Label1(8), f->Label3);
    const int n = f->rows().count(MixRow::Pool);
    const VbLabel& poolLast = f->Label2(n - 1);
    const VbLabel& poolAdded = f->Label2(n);
    if (std::abs(poolAdded.Top() - poolLast.Top()) < 1)
        EXPECT_GT(poolAdded.Left(), poolLast.Left() + poolLast.Width());
    else
        EXPECT_DOUBLE_EQ(poolAdded.Left(), 520);
}

TEST_F(MixSingleTest, RestartShufflesAnewAndReturnShowsThePage)
{
    SetPassage(NumberedWords(40));
    frmMixSingle* f = Start();
    ASSERT_NE(f, nullptr);
    PlaceNext(*f, 2);
    const std::vector<QString> before = f->rows().row(MixRow::Pool);
    Click(f->Command4);
    pump();
    frmMixSingle* fresh = Game();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible());
    EXPECT_EQ(fresh->rows().count(MixRow::Answer), 0);
    EXPECT_EQ(fresh->rows().count(MixRow::Pool), 40);
    EXPECT_NE(std::vector<QString>(fresh->rows().row(MixRow::Pool).begin(), fresh->rows().row(MixRow::Pool).begin() + 38),
              before);
    Click(fresh->HelpPic);
    EXPECT_EQ(messages->last().prompt, state().UIText[9812]);
    Click(fresh->Command3);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmExampPupStart")));
}

TEST_F(MixSingleTest, ASingleGameFileOpensItAndCloseEndsBoth)
{
    SetPassage(kStory, QStringLiteral("_msi_story._TX"));
    state().SingleGameCode = QStringLiteral("_msi_");
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    frmMixSingle* f = Game();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Close"));
    Click(f->Command3);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
}

} // namespace mixsinglewindow
