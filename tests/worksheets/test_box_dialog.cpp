// The cards and dominoes layout dialog as a teacher meets it: the value proposed for
// the pairs, "<" and ">" through the values offered (nothing at either end), the
// preview drawn once the window shows, the pages line, the answer Print gives and the
// sheets read back, Cancel and the close box, the dialog's place beside the calling
// form's Print button and the accents palette closed first.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "core/forms/FormHost.h"
#include "core/forms/Guard.h"
#include "worksheets/cards/BoxLayout.h"
#include "worksheets/cards/frmPrintBoxes.h"
#include <QDir>
#include <QTest>

namespace test_box_dialog {

using namespace qv;
using namespace qv::sheets;

namespace {

// A worksheet form that only has its Print button.
class frmBoxesCaller : public Form {
    QV_FORM(frmBoxesCaller)
public:
    frmBoxesCaller()
    {
        // Sizes and positions are in twips. The button's corner at 7200, 2880 is what the
        // placement test adds to the form's own position to get the anchor it expects.
        setScaleSize(9000, 6000);
        Command1.Move(7200, 2880, 1500, 495);
        Command1.setCaption(QStringLiteral("Print"));
    }
    VbCommandButton Command1{this};
};

// Compares end point by end point with a small tolerance, because the expected lines are worked
// out here in another order of arithmetic than the dialog may use. The direction of a line counts:
// one with its ends swapped fails.
void ExpectNear(const QLineF& a, const QLineF& b)
{
    EXPECT_NEAR(a.x1(), b.x1(), 1e-6);
    EXPECT_NEAR(a.y1(), b.y1(), 1e-6);
    EXPECT_NEAR(a.x2(), b.x2(), 1e-6);
    EXPECT_NEAR(a.y2(), b.y2(), 1e-6);
}

// Saves what the window shows when QV_SHOT_DIR names a folder, and keeps it on the
// screen for QV_SHOW_BOARD_MS (for a screenshot of the whole display).
void KeepPicture(QWidget& w, const char* name)
{
    // Both variables are optional. Unset, the folder name is empty and the wait reads as 0, so an
    // ordinary run neither saves nor pauses.
    const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
    if (!dir.isEmpty()) w.grab().toImage().save(QDir(dir).filePath(QString::fromLatin1(name)));
    const int ms = qEnvironmentVariableIntValue("QV_SHOW_BOARD_MS");
    if (ms > 0) QTest::qWait(ms);
}

// Shows a calling form at a known place, then runs the dialog through ShowBoxesDialog with a
// queued action playing the teacher. What a test wants from the dialog's controls it must copy out
// inside that action, since the dialog is unloaded when withDialog returns.
class BoxDialog : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qvtest::LoadEnglishUITexts();
        caller = &static_cast<frmBoxesCaller&>(
            Host().loadNew(QStringLiteral("frmBoxesCaller"), [] { return new frmBoxesCaller(); }));
        // The form keeps its size and gets a fixed corner, so the Print button's top left lies at
        // 1500 + 7200 = 8700 and 900 + 2880 = 3780 on the screen.
        caller->Move(1500, 900, caller->Width(), caller->Height());
        Host().show(*caller);
    }

    // What the teacher does in the dialog once it is open (first drawn by its timer);
    // a dialog left open is an error.
    QString withDialog(const QString& kind, int pairs, const std::function<void(frmPrintBoxes&)>& act)
    {
        // Queued before ShowBoxesDialog is called, because that call comes back with the answer
        // and so leaves no room to act on the open dialog afterwards. The action is captured by
        // value, so the queued call holds its own copy.
        Host().deferred([this, act] {
            auto* d = Host().find<frmPrintBoxes>();
            if (!d || !d->Visible()) {
                ADD_FAILURE() << "no dialog on view";
                return;
            }
            // Modality and place are noted before the action runs, as the action normally closes
            // the dialog.
            seenModal = d->isModal();
            seen = QRectF(d->Left(), d->Top(), d->Width(), d->Height());
            // The tick is called by hand instead of waiting for the timer's interval, so the
            // preview and the pages line are there when the action reads them.
            d->Timer1_Timer();
            act(*d);
            // A dialog the action forgot to close is reported and hidden, so that ShowBoxesDialog
            // can return and the test run does not hang.
            if (d->Visible()) {
                ADD_FAILURE() << "the dialog stayed open";
                Host().hide(*d);
            }
        });
        const QString answer = ShowBoxesDialog(*caller, pairs, kind);
        EXPECT_EQ(Host().find<frmPrintBoxes>(), nullptr) << "unloaded before the answer comes";
        return answer;
    }
    static void Click(VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }

    frmBoxesCaller* caller = nullptr;
    bool seenModal = false;
    // Left, top, width and height of the last dialog in twips; each withDialog call that finds a
    // dialog overwrites it.
    QRectF seen;
};

TEST(BoxLayoutTable, TheValueProposedForThePairs)
{
    struct Case {
        int pairs, cards, dominoes;
    };
    // A pair needs two cards but one domino. The proposal is the smallest value offered that holds
    // all the pairs on one page, or the largest value when none does: 10 pairs are 20 cards, so
    // 21; 7 pairs are 7 dominoes, so 8; 17 pairs are more than one page holds, so 32 and 16.
    const Case cases[] = {
        {2, 8, 4},   {3, 8, 4},   {4, 8, 4},   {5, 10, 5},  {6, 12, 6},   {7, 14, 8},   {8, 16, 8},
        {9, 18, 10}, {10, 21, 10}, {11, 24, 12}, {12, 24, 12}, {13, 28, 14}, {14, 28, 14}, {15, 32, 16},
        {16, 32, 16}, {17, 32, 16}, {40, 32, 16}, {500, 32, 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProposedBoxesPerPage(BoxKind::Cards, c.pairs), c.cards) << c.pairs << " pairs";
        EXPECT_EQ(ProposedBoxesPerPage(BoxKind::Dominoes, c.pairs), c.dominoes) << c.pairs << " pairs";
    }
    // The match is exact and case-sensitive: "PEL" and the empty string count as dominoes like
    // every other text tried here.
    EXPECT_EQ(BoxKindOf(QStringLiteral("pel")), BoxKind::Cards);
    for (const char* other : {"dom", "", "PEL", "cards"})
        EXPECT_EQ(BoxKindOf(QString::fromLatin1(other)), BoxKind::Dominoes) << other;
}

TEST(BoxLayoutTable, AnswersAndHowTheSheetsReadThem)
{
    struct Case {
        BoxKind kind;
        int pairs, perPage;
        const char* answer;
        int rows, columns, pages;
    };
    // An answer has ten characters: two for the boxes per page, one for the rows, a blank, one for
    // the columns, a blank, four for the pages, padded on the right. For dominoes the columns
    // count halves, so 10 a page is 5 rows of 4. Pages round up: 20 pairs are 40 cards, at 32 a
    // page 2 pages; 17 dominoes at 8 a page take 3.
    const Case cases[] = {
        {BoxKind::Cards, 12, 24, "248 3 1   ", 8, 3, 1},
        {BoxKind::Cards, 12, 8, "8 4 2 3   ", 4, 2, 3},
        {BoxKind::Cards, 40, 8, "8 4 2 10  ", 4, 2, 10},      // two-digit pages
        {BoxKind::Cards, 20, 32, "328 4 2   ", 8, 4, 2},
        {BoxKind::Cards, 7, 15, "155 3 1   ", 5, 3, 1},
        {BoxKind::Cards, 400, 8, "8 4 2 100 ", 4, 2, 100},    // pages run into character 9
        {BoxKind::Cards, 4000, 8, "8 4 2 1000", 4, 2, 1000},  // and 10
        {BoxKind::Dominoes, 3, 4, "4 4 2 1   ", 4, 2, 1},
        {BoxKind::Dominoes, 10, 10, "105 4 1   ", 5, 4, 1},
        {BoxKind::Dominoes, 20, 16, "168 4 2   ", 8, 4, 2},
        {BoxKind::Dominoes, 17, 8, "8 8 2 3   ", 8, 2, 3},
    };
    for (const Case& c : cases) {
        const BoxLayout layout = LayoutFor(c.kind, c.pairs, c.perPage);
        EXPECT_EQ(layout, (BoxLayout{c.perPage, c.rows, c.columns, c.pages})) << c.answer;
        const QString answer = BoxAnswer(layout);
        EXPECT_EQ(answer, QString::fromLatin1(c.answer));
        EXPECT_EQ(answer.size(), 10);
        // Reading the answer back must give the same four numbers, which ties the writer and the
        // reader to one format.
        EXPECT_EQ(DecodeBoxAnswer(answer), layout) << c.answer;
    }
    // What is not an answer reads as zeros.
    EXPECT_EQ(DecodeBoxAnswer(QString()), (BoxLayout{0, 0, 0, 0}));
    EXPECT_EQ(DecodeBoxAnswer(QStringLiteral("x")), (BoxLayout{0, 0, 0, 0}));
}

TEST(BoxLayoutTable, StepsThroughTheValuesOffered)
{
    EXPECT_EQ(BoxChoices(BoxKind::Cards), (std::vector<int>{8, 10, 12, 14, 15, 16, 18, 21, 24, 28, 32}));
    EXPECT_EQ(BoxChoices(BoxKind::Dominoes), (std::vector<int>{4, 5, 6, 8, 10, 12, 14, 16}));
    // Steps follow the list and not the number: cards go from 14 to 15, dominoes from 8 to 10. At
    // either end the value stays as it is, with no wrap to the other end.
    EXPECT_EQ(NextBoxesPerPage(BoxKind::Cards, 14), 15);
    EXPECT_EQ(PreviousBoxesPerPage(BoxKind::Cards, 15), 14);
    EXPECT_EQ(NextBoxesPerPage(BoxKind::Cards, 32), 32);
    EXPECT_EQ(PreviousBoxesPerPage(BoxKind::Cards, 8), 8);
    EXPECT_EQ(NextBoxesPerPage(BoxKind::Dominoes, 8), 10);
    EXPECT_EQ(NextBoxesPerPage(BoxKind::Dominoes, 16), 16);
    EXPECT_EQ(PreviousBoxesPerPage(BoxKind::Dominoes, 4), 4);
}

TEST_F(BoxDialog, TheProposalOnTheDialog)
{
    struct Case {
        int pairs;
        const char *cards, *dominoes;
    };
    const Case cases[] = {{2, "8", "4"},   {3, "8", "4"},   {7, "14", "8"},  {8, "16", "8"},  {9, "18", "10"},
                          {11, "24", "12"}, {15, "32", "16"}, {16, "32", "16"}, {40, "32", "16"}};
    for (const Case& c : cases) {
        QString cards, dominoes;
        // Each case opens two dialogs and cancels both, as just the caption on view matters here.
        withDialog(QStringLiteral("pel"), c.pairs, [&](frmPrintBoxes& d) {
            cards = d.Label3.Caption();
            Click(d.Command4);
        });
        withDialog(QStringLiteral("dom"), c.pairs, [&](frmPrintBoxes& d) {
            dominoes = d.Label3.Caption();
            Click(d.Command4);
        });
        EXPECT_EQ(cards, QString::fromLatin1(c.cards)) << c.pairs << " pairs";
        EXPECT_EQ(dominoes, QString::fromLatin1(c.dominoes)) << c.pairs << " pairs";
    }
}

TEST_F(BoxDialog, CardsForTwelvePairs)
{
    QString question, value, pages, print, cancel, caption;
    const QString answer = withDialog(QStringLiteral("pel"), 12, [&](frmPrintBoxes& d) {
        question = d.Label1.Caption();
        value = d.Label3.Caption();
        pages = d.Label2.Caption();
        print = d.Command1.Caption();
        cancel = d.Command4.Caption();
        caption = d.Caption();
        KeepPicture(d, "boxes-cards.png");
        Click(d.Command1);
    });
    EXPECT_TRUE(seenModal);
    EXPECT_EQ(question, QStringLiteral("Please choose the number of cards per page. (Fewer cards = more pages.)"));
    EXPECT_EQ(value, QStringLiteral("24"));
    EXPECT_EQ(pages, QStringLiteral("12 matching items will print on 1 page(s)."));
    EXPECT_EQ(print, QStringLiteral("Print"));
    EXPECT_EQ(cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(caption, QString());
    EXPECT_EQ(answer, QStringLiteral("248 3 1   "));
    // The kind and the number of pairs reach the dialog through the shared state, and they are
    // still there after it has closed.
    EXPECT_EQ(state().PrintBoxesKind, QStringLiteral("pel"));
    EXPECT_EQ(state().PrintBoxesItemCount, 12);
}

TEST_F(BoxDialog, FewerOnAPageMeansMorePages)
{
    // 40 pairs are 80 cards: 32 a page needs 3 pages, 8 needs 10, 10 needs 8.
    QStringList values, lines;
    const QString answer = withDialog(QStringLiteral("pel"), 40, [&](frmPrintBoxes& d) {
        values << d.Label3.Caption();
        lines << d.Label2.Caption();
        // From 32 down to 8 there are ten steps, so the last two clicks fall on the first value
        // and must change nothing.
        for (int i = 0; i < 12; ++i) Click(d.Command2);   // past the first value
        values << d.Label3.Caption();
        lines << d.Label2.Caption();
        Click(d.Command3);
        values << d.Label3.Caption();
        lines << d.Label2.Caption();
        // Back to 8 before Print, so the answer must follow the value on view at that moment and
        // not the proposal or the value before.
        Click(d.Command2);
        Click(d.Command1);
    });
    EXPECT_EQ(values, QStringList({"32", "8", "10"}));
    EXPECT_EQ(lines, QStringList({"40 matching items will print on 3 page(s).",
                                  "40 matching items will print on 10 page(s).",
                                  "40 matching items will print on 8 page(s)."}));
    EXPECT_EQ(answer, QStringLiteral("8 4 2 10  "));
}

TEST_F(BoxDialog, DominoesForThreePairsAndTheEnds)
{
    QStringList values;
    // Started at -1, a count no list can have, so an action that did not run cannot pass for an
    // empty preview.
    int previewLinesBefore = -1, previewLinesAfter = -1;
    const QString answer = withDialog(QStringLiteral("dom"), 3, [&](frmPrintBoxes& d) {
        EXPECT_EQ(d.Label1.Caption(),
                  QStringLiteral("Please choose the number of dominoes per page. (Fewer dominoes = more pages.)"));
        values << d.Label3.Caption();
        previewLinesBefore = static_cast<int>(d.PreviewLines().size());
        Click(d.Command2);   // the first value: nothing
        values << d.Label3.Caption();
        previewLinesAfter = static_cast<int>(d.PreviewLines().size());
        // Seven steps lead from 4 to 16; the other three clicks already press against the end.
        for (int i = 0; i < 10; ++i) Click(d.Command3);
        values << d.Label3.Caption();
        Click(d.Command3);   // the last value: nothing
        values << d.Label3.Caption() << d.Label2.Caption();
        Click(d.Command1);
    });
    EXPECT_EQ(values, QStringList({"4", "4", "16", "16", "3 matching items will print on 1 page(s)."}));
    EXPECT_EQ(previewLinesBefore, 4 * 5);   // four dominoes of five lines
    EXPECT_EQ(previewLinesAfter, previewLinesBefore);
    EXPECT_EQ(answer, QStringLiteral("168 4 1   "));
}

TEST_F(BoxDialog, CancelAndTheCloseBoxAnswerNothing)
{
    EXPECT_EQ(withDialog(QStringLiteral("pel"), 12, [](frmPrintBoxes& d) { Click(d.Command4); }), QString());
    // The choice is moved on from 12 to 14 before the close box is used, to show that a changed
    // value is dropped too.
    EXPECT_EQ(withDialog(QStringLiteral("dom"), 12, [](frmPrintBoxes& d) {
                  Click(d.Command3);
                  d.close();
              }),
              QString());
    // A fresh dialog each time: the choice of the last one is forgotten.
    EXPECT_EQ(withDialog(QStringLiteral("dom"), 12, [](frmPrintBoxes& d) { Click(d.Command1); }),
              QStringLiteral("126 4 1   "));
}

TEST_F(BoxDialog, ThePreviewIsDrawnOnceTheWindowShows)
{
    frmPrintBoxes* d = nullptr;
    // This test loads the dialog without ShowBoxesDialog, so it has to set the kind and the number
    // of pairs itself, and do so before the load.
    state().PrintBoxesKind = QStringLiteral("pel");
    state().PrintBoxesItemCount = 9;
    Guarded(nullptr, [&] { d = &Host().load<frmPrintBoxes>(); });
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Timer1.Enabled());
    EXPECT_EQ(d->Timer1.Interval(), 100);
    // A tick that comes too early must leave the timer running, or no later tick would draw the
    // preview.
    d->Timer1_Timer();   // not on view yet: nothing
    EXPECT_TRUE(d->PreviewLines().empty());
    EXPECT_EQ(d->Label2.Caption(), QString());
    EXPECT_TRUE(d->Timer1.Enabled());
    Host().show(*d);
    d->Timer1_Timer();
    // Once drawn, the timer is off: the drawing by timer happens one time per window.
    EXPECT_FALSE(d->Timer1.Enabled());
    EXPECT_EQ(d->Label2.Caption(), QStringLiteral("9 matching items will print on 1 page(s)."));

    // 18 cards: 6 rows of 3 touching cards inside margins of 1/22 and 1/18 of the picture.
    const double w = d->Picture1.Width(), h = d->Picture1.Height();
    const std::vector<QLineF>& lines = d->PreviewLines();
    // Four border lines, five between the six rows, two between the three columns. The checks
    // below rely on this order: 0 to 3 the border, 4 to 8 the rows, 9 and 10 the columns.
    ASSERT_EQ(lines.size(), 4u + 5u + 2u);
    const QRectF page(w / 22, h / 18, w - 2 * w / 22, h - 2 * h / 18);
    ExpectNear(lines[0], QLineF(page.left(), page.top(), page.right(), page.top()));
    ExpectNear(lines[3], QLineF(page.right(), page.top(), page.right(), page.bottom()));
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(lines[3 + i].y1(), page.top() + i * page.height() / 6, 1e-6);
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(lines[8 + j].x1(), page.left() + j * page.width() / 3, 1e-6);
    // Unloaded by hand, since no ShowBoxesDialog call does it here.
    Host().unload(*d);
}

TEST_F(BoxDialog, DominoesOfTwoColumnsWithGapsAndMiddleLines)
{
    std::vector<QLineF> lines;
    double w = 0, h = 0;
    withDialog(QStringLiteral("dom"), 10, [&](frmPrintBoxes& d) {
        lines = d.PreviewLines();
        w = d.Picture1.Width();
        h = d.Picture1.Height();
        KeepPicture(d, "boxes-dominoes.png");
        Click(d.Command4);
    });
    // 10 a page: 5 rows of two dominoes, each its rectangle and its middle line.
    ASSERT_EQ(lines.size(), 5u * 2u * 5u);
    // The inside width is split into four because each of the two dominoes in a row is two halves
    // wide.
    const double left = w / 22, top = h / 18, cw = (w - 2 * left) / 4, rh = (h - 2 * top) / 5;
    // The second row's right domino: halves 3 and 4.
    const QLineF* d = &lines[(1 * 2 + 1) * 5];
    EXPECT_DOUBLE_EQ(d[0].x1(), left + 2 * cw);
    EXPECT_DOUBLE_EQ(d[0].x2(), left + 4 * cw - 60);
    EXPECT_DOUBLE_EQ(d[0].y1(), top + rh);
    EXPECT_DOUBLE_EQ(d[1].y1(), top + 2 * rh - 60);
    EXPECT_DOUBLE_EQ(d[4].x1(), left + 3 * cw - 30);
}

TEST_F(BoxDialog, StandsBesideThePrintButtonOrInTheMiddle)
{
    withDialog(QStringLiteral("pel"), 12, [](frmPrintBoxes& d) { Click(d.Command4); });
    // Its right edge at the button's left, its top 400 twips below the button's top.
    EXPECT_DOUBLE_EQ(seen.left() + seen.width(), 1500 + 7200);
    EXPECT_DOUBLE_EQ(seen.top(), 900 + 2880 + 400);
    EXPECT_EQ(state().DialogAnchorX, 1500 + 7200);
    EXPECT_EQ(state().DialogAnchorY, 900 + 2880);

    // Too near the bottom of the screen: in the middle of it.
    caller->Move(1500, 4000, caller->Width(), caller->Height());
    // The button's top is now at 4000 + 2880 = 6880, so the dialog would start at 7280 on a screen
    // 768 * 15 = 11520 twips high, leaving it 4240.
    withDialog(QStringLiteral("pel"), 12, [](frmPrintBoxes& d) { Click(d.Command4); });
    EXPECT_DOUBLE_EQ(seen.left(), (1024 * 15 - seen.width()) / 2);
    EXPECT_DOUBLE_EQ(seen.top(), (768 * 15 - seen.height()) / 2);

    struct Case {
        double x, y;
        bool centred;
    };
    // The dialog must fit whole at its place beside the anchor. x = 2000 puts its left edge at
    // -895, y = -500 its top at -100, x = 16000 its right edge past 15360, and y = 4600 its bottom
    // at 5000 + 7005 = 12005, past 11520. x = 15000 still fits.
    const Case cases[] = {{5000, 100, false}, {2000, 100, true}, {5000, -500, true}, {15000, 100, false}, {16000, 100, true},
                          {5000, 4600, true}};
    for (const Case& c : cases) {
        const QRectF at = PlaceBesideAnchor(c.x, c.y, 2895, 7005, 15360, 11520);
        const QRectF beside(c.x - 2895, c.y + 400, 2895, 7005);
        // Tells just whether the place beside the anchor was taken; the middle itself is worked
        // out in the checks above.
        EXPECT_EQ(at == beside, !c.centred) << c.x << ", " << c.y;
    }
}

TEST_F(BoxDialog, TheAccentsPaletteClosesFirst)
{
    Host().showByName(QStringLiteral("frmAccents"));
    // Makes sure the palette really is open first, as otherwise finding none later would prove
    // nothing.
    ASSERT_NE(Host().find(QStringLiteral("frmAccents")), nullptr);
    // Starts as true, so the test fails if the action is not reached.
    bool paletteOpen = true;
    withDialog(QStringLiteral("pel"), 5, [&](frmPrintBoxes& d) {
        // Looked up while the dialog is on view, which shows that the palette went before the
        // teacher could act and not when the dialog closed.
        paletteOpen = Host().find(QStringLiteral("frmAccents")) != nullptr;
        Click(d.Command1);
    });
    EXPECT_FALSE(paletteOpen);
}

} // namespace
} // namespace test_box_dialog
