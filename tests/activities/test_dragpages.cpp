// The drag-to-match pages played as a learner plays them: answers dragged with the
// mouse into slots, between slots and back, Check and its scores, the columns that
// centre when every row is right, the attached sound of the Text page and the Play
// buttons of the Sound page.
#include "../platform/TestAudio.h"
#include "MatchingTestSupport.h"
#include "activities/matching/frmSepSoundOut.h"
#include "activities/matching/frmSoundMatchOut.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/startup/Startup.h"
#include "fronts/MatchFrontPage.h"
#include "platform/QtMediaPlayer.h"
#include "support/QvTest.h"
#include <QFile>

namespace dragpages {

using namespace clocktest;
using namespace matchtest;
using qv::frmSepSoundOut;
using qv::frmSoundMatchOut;
using qv::Host;
using qv::state;
using Drop = qv::activity::DragMatchBoard::Drop;

namespace {

class DragPage : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        LoadEnglishTexts();
        SetTextMatchExercise(8, 8);
        state().SavedLeft = 600;
        state().SavedTop = 450;
    }

    template <typename Page, typename Front>
    Page& open()
    {
        if (!Host().find(QString::fromLatin1(Front::FormName))) LoadStandIn<Front>();
        Page& f = Host().load<Page>();
        Host().show(f);
        return f;
    }
    frmSoundMatchOut& openText() { return open<frmSoundMatchOut, TextFrontStandIn>(); }
    frmSepSoundOut& openSound() { return open<frmSepSoundOut, SoundFrontStandIn>(); }

    // The pool place that holds the answer a row wants.
    static int placeFor(const qv::activity::DragMatchPage& f, int row)
    {
        for (int k = 0; k < f.RowCount; ++k)
            if (f.board().poolAnswer(k) == f.board().rowAnswer(row)) return k;
        return -1;
    }
    static QPoint slotCentre(qv::activity::DragMatchPage& f, int row) { return CentreOf(f.Label2(row)); }
    // Drags the answer in pool place k onto the slot of `row`.
    static void poolToSlot(qv::activity::DragMatchPage& f, int k, int row)
    {
        DragTo(f, CentreOf(f.Label3Text(k)), slotCentre(f, row));
    }
    static void slotTo(qv::activity::DragMatchPage& f, int slot, QPoint to) { DragTo(f, CentreOf(f.Label2Text(slot)), to); }
};

TEST_F(DragPage, FromTheExampleFileTheDragAndMatchTileOpensAPageThatIsPlayedToTheEnd)
{
    qv::StartupErrors errors;
    qv::SetStartValues(10000);
    qv::LoadUITextTables(errors);
    const QString lesson = tempPath(QStringLiteral("Food.PVL"));
    ASSERT_TRUE(QFile::copy(ExampleFile(QStringLiteral("Food.PVL")), lesson));
    qv::SetProgramCommandLineForTests(lesson);
    Host().loadByName(QStringLiteral("frmQVPlayStart"));
    pump();
    auto* page = dynamic_cast<qv::MatchFrontPage*>(Host().find(QStringLiteral("frmTextFront")));
    ASSERT_NE(page, nullptr);
    const int tile = page->tileIndex(QStringLiteral("_mat_"));
    ASSERT_GE(tile, 0);
    ASSERT_TRUE(page->Image1(tile).Visible()) << "the tile of a built page shows";
    Click(page->Image1(tile));
    pump();
    auto* f = Host().find<frmSoundMatchOut>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Text Match - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->Label4.Caption(), state().ExerciseTitle.toString());
    ASSERT_EQ(f->RowCount, 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f->Label1Text(i).Caption(), state().LeftItems[i].toString()) << "every pair: the exercise's order";
        EXPECT_EQ(f->Label5(i).Caption(), QStringLiteral("%1.").arg(i + 1));
        EXPECT_EQ(f->Label6(i).Caption(), QString(QChar('a' + i)) + u'.');
        EXPECT_TRUE(f->Label5(i).Visible());
    }
    // An answer is taken by its text or by the rest of its box.
    QWidget* atPool = f->childAt(CentreOf(f->Label3(2)));
    EXPECT_TRUE(atPool == &f->Label3Text(2) || atPool == &f->Label3(2));
    EXPECT_FALSE(f->MediaPlayer1.Visible()) << "no sound is attached";
    EXPECT_EQ(f->Label1(0).Top(), 720);
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Return"));

    // Every answer dragged into its row, Check, and the finished page.
    for (int row = 0; row < 12; ++row)
        poolToSlot(*f, placeFor(*f, row), row);
    for (int row = 0; row < 12; ++row) EXPECT_FALSE(f->Label5(row).Visible());
    Click(f->Command1);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 100%"));
    EXPECT_EQ(state().RightCount.toInt(), 12);
    EXPECT_EQ(f->Label1(5).Left(), 2408);
    EXPECT_EQ(f->Label2(5).Left(), 6068);
    EXPECT_EQ(f->Label2Text(5).Left(), 6098);
    EXPECT_FALSE(f->Label2(5).Enabled());

    // The columns stay centred through the full screen and back.
    Click(f->ResizePic);
    const double s = qv::CurrentLayoutScale();
    ASSERT_GT(s, 1);
    EXPECT_NEAR(f->Label1(5).Left(), qv::CurrentLayoutOffsetX() + s * 2408, 1);
    EXPECT_NEAR(f->Label2(5).Left(), qv::CurrentLayoutOffsetX() + s * 6068, 1);
    EXPECT_NEAR(f->Label2Text(5).Left(), f->Label2(5).Left() + 30 * s, 1);
    Click(f->Command1);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 100%"));
    Click(f->ResizePic);
    EXPECT_EQ(f->Label1(5).Left(), 2408);
    EXPECT_EQ(f->Label2(5).Left(), 6068);

    Click(f->Command2);
    pump();
    EXPECT_EQ(Host().find<frmSoundMatchOut>(), nullptr);
    EXPECT_TRUE(page->Visible());
    qv::SetProgramCommandLineForTests(std::nullopt);
}

TEST_F(DragPage, AnswersLandWhereTheDropRulesSay)
{
    qv::SetRandomSeed(5);
    frmSoundMatchOut& f = openText();
    ASSERT_EQ(f.RowCount, 8);
    const auto& b = f.board();
    const double poolLeft = f.Label3(0).Left();

    // A pool answer into an empty slot: the slot is filled, its number and the pool
    // letter hide, the pool place stands empty.
    const QString answer = f.Label3Text(2).Caption();
    poolToSlot(f, 2, 4);
    EXPECT_EQ(b.placeIn(4), 2);
    EXPECT_EQ(f.Label2Text(4).Caption(), answer);
    EXPECT_EQ(f.Label2(4).BackStyle(), 1);
    EXPECT_EQ(f.Label3(2).BackStyle(), 0);
    EXPECT_TRUE(f.Label3Text(2).Caption().isEmpty());
    EXPECT_EQ(f.Label3(2).Left(), poolLeft) << "the empty place is back where it stands";
    EXPECT_FALSE(f.Label5(4).Visible());
    EXPECT_FALSE(f.Label6(2).Visible());
    EXPECT_EQ(qv::GetOwnTag(f.Label2Text(4).Tag()), QStringLiteral("3")) << "pool place 3, counted from 1";
    EXPECT_EQ(f.Label2Text(4).Left(), 4110);

    // Another pool answer dropped on that filled slot goes home; the first stays.
    poolToSlot(f, 5, 4);
    EXPECT_EQ(b.placeIn(4), 2);
    EXPECT_TRUE(b.inPool(5));
    EXPECT_EQ(f.Label3(5).Left(), poolLeft);
    EXPECT_EQ(f.Label3(5).Top(), f.Label1(5).Top());
    EXPECT_EQ(f.Label3(5).BackStyle(), 1);

    // A placed answer onto another row's empty slot: it moves, and the old slot's number shows.
    slotTo(f, 4, slotCentre(f, 6));
    EXPECT_EQ(b.placeIn(6), 2);
    EXPECT_FALSE(b.slotFilled(4));
    EXPECT_TRUE(f.Label5(4).Visible());
    EXPECT_FALSE(f.Label5(6).Visible());
    EXPECT_EQ(f.Label2(4).BackStyle(), 0);
    EXPECT_EQ(f.Label2(4).Left(), 4080);
    EXPECT_EQ(f.Label2Text(6).Caption(), answer);

    // Dropped on its own row (a little to the left): it stays, back at its place.
    slotTo(f, 6, slotCentre(f, 6) - QPoint(40, 0));
    EXPECT_EQ(b.placeIn(6), 2);
    EXPECT_EQ(f.Label2(6).Left(), 4080);
    EXPECT_EQ(f.Label2(6).Top(), f.Label1(6).Top());

    // Over the prompt column at a row's height: it fills that row's empty slot.
    slotTo(f, 6, CentreOf(f.Label1(1)));
    EXPECT_EQ(b.placeIn(1), 2);
    EXPECT_EQ(f.Label2(1).Left(), 4080);

    // Above the rows: home to the pool, the slot empties.
    slotTo(f, 1, QPoint(slotCentre(f, 1).x(), CentreOf(f.Label4).y()));
    EXPECT_TRUE(b.inPool(2));
    EXPECT_FALSE(b.slotFilled(1));
    EXPECT_EQ(f.Label3Text(2).Caption(), answer);
    EXPECT_TRUE(f.Label6(2).Visible());
    EXPECT_TRUE(f.Label5(1).Visible());

    // The row is the one whose prompt box holds the dropped box's middle, strictly: a
    // middle on the lower edge of row 3 (in the gap above row 4) finds no row.
    poolToSlot(f, 2, 1);
    ASSERT_EQ(b.placeIn(1), 2);
    QPoint from = CentreOf(f.Label2Text(1));
    const double edge = f.Label1(3).Top() + f.Label1(3).Height();
    const int dy = qRound((edge - (f.Label2(1).Top() + f.Label2(1).Height() / 2)) / 15);
    DragTo(f, from, from + QPoint(0, dy));
    EXPECT_TRUE(b.inPool(2)) << "on the edge: between rows";
    poolToSlot(f, 2, 1);
    from = CentreOf(f.Label2Text(1));
    DragTo(f, from, from + QPoint(0, dy - 1));
    EXPECT_EQ(b.placeIn(3), 2) << "a pixel higher: row 3";

    // The column: the box's left edge left of the middle of the slot column (5887.5).
    from = CentreOf(f.Label2Text(3));
    DragTo(f, from, from + QPoint(120, 0));
    EXPECT_EQ(b.placeIn(3), 2) << "left edge at 5880: stays in its slot";
    from = CentreOf(f.Label2Text(3));
    DragTo(f, from, from + QPoint(121, 0));
    EXPECT_TRUE(b.inPool(2)) << "left edge at 5895: home";

    // Another row's filled slot: home, and the answer there stays.
    poolToSlot(f, 2, 0);
    poolToSlot(f, 3, 5);
    const QString inFive = f.Label2Text(5).Caption();
    slotTo(f, 0, slotCentre(f, 5));
    EXPECT_TRUE(b.inPool(2));
    EXPECT_EQ(f.Label2Text(5).Caption(), inFive);
    EXPECT_EQ(b.placeIn(5), 3);

    // Only the left button drags: the right one brings the answer to the front only.
    const QPoint before = CentreOf(f.Label3Text(4));
    DragTo(f, before, slotCentre(f, 7), Qt::RightButton);
    EXPECT_TRUE(b.inPool(4));
    EXPECT_EQ(CentreOf(f.Label3Text(4)), before);
    EXPECT_EQ(f.Label3(4).Left(), poolLeft);
}

TEST_F(DragPage, CheckScoresSendsWrongAnswersHomeAndLocksRightRows)
{
    SetTextMatchExercise(7, 7);
    frmSoundMatchOut& f = openText();
    const auto& b = f.board();

    // Nothing placed.
    Click(f.Command1);
    EXPECT_EQ(messages->last().title, QStringLiteral("No correct answers!"));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 0%"));
    EXPECT_EQ(messages->last().captions, (QStringList{"Okay", " ", " ", " "}));

    // Rows 0 to 2 right, rows 3 to 6 wrong (each takes the next row's answer).
    for (int row = 0; row < 3; ++row) poolToSlot(f, placeFor(f, row), row);
    for (int row = 3; row < 7; ++row) poolToSlot(f, placeFor(f, row == 6 ? 3 : row + 1), row);
    for (int row = 0; row < 7; ++row) ASSERT_TRUE(b.slotFilled(row)) << row;
    f.HideStuffImage_Click();
    Click(f.Command1);
    EXPECT_EQ(messages->last().title, QStringLiteral("Some answers incorrect."));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 42%"));
    EXPECT_EQ(state().RightCount.toInt(), 3);
    EXPECT_TRUE(f.HideStuffImage.Visible()) << "Check shows the pool again";
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        const bool right = row < 3;
        EXPECT_EQ(f.Label2(row).Enabled(), !right);
        EXPECT_EQ(f.Label2Text(row).Enabled(), !right);
        EXPECT_EQ(b.slotFilled(row), right);
        EXPECT_EQ(f.Label5(row).Visible(), !right);
        if (!right) {
            EXPECT_EQ(qv::GetOwnTag(f.Label2Text(row).Tag()), QStringLiteral("-1"));
            EXPECT_EQ(f.Label2(row).BackStyle(), 0);
        }
    }
    // Each wrong answer is back in its own pool place, shown with its letter.
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const bool home = b.inPool(k);
        EXPECT_EQ(f.Label3(k).BackStyle(), home ? 1 : 0);
        EXPECT_EQ(f.Label3Text(k).Visible(), true);
        if (home) {
            EXPECT_EQ(f.Label3Text(k).Caption(), b.poolAnswer(k));
            EXPECT_EQ(qv::GetOwnTag(f.Label3Text(k).Tag()), QString::number(k + 1));
            EXPECT_TRUE(f.Label6(k).Visible());
        }
    }
    // A locked row cannot be dragged; a pool answer dropped on it goes home.
    const QString locked = f.Label2Text(1).Caption();
    slotTo(f, 1, slotCentre(f, 4));
    EXPECT_EQ(f.Label2Text(1).Caption(), locked);
    EXPECT_EQ(b.placeIn(1), placeFor(f, 1));
    const int wrongHome = placeFor(f, 4);
    poolToSlot(f, wrongHome, 1);
    EXPECT_TRUE(b.inPool(wrongHome));

    // The rest placed right: 100%.
    for (int row = 3; row < 7; ++row) poolToSlot(f, placeFor(f, row), row);
    Click(f.Command1);
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 100%"));
}

TEST_F(DragPage, HidingThePoolHidesOnlyThePlacesThatHoldTheirAnswers)
{
    frmSoundMatchOut& f = openText();
    poolToSlot(f, 0, 0);
    f.HideStuffImage_Click();
    EXPECT_FALSE(f.HideStuffImage.Visible());
    EXPECT_TRUE(f.ShowStuffImage.Visible());
    for (int k = 1; k < 8; ++k) {
        EXPECT_FALSE(f.Label3(k).Visible());
        EXPECT_FALSE(f.Label3Text(k).Visible());
        EXPECT_FALSE(f.Label6(k).Visible());
    }
    EXPECT_TRUE(f.Label3(0).Visible()) << "an empty place is left as it is";
    // A hidden pool cannot be dragged from.
    DragTo(f, CentreOf(f.Label3Text(3)), CentreOf(f.Label2(3)));
    EXPECT_TRUE(f.board().inPool(3));
    f.ShowStuffImage_Click();
    for (int k = 1; k < 8; ++k) EXPECT_TRUE(f.Label3Text(k).Visible());
    EXPECT_TRUE(f.HideStuffImage.Visible());
    EXPECT_FALSE(f.ShowStuffImage.Visible());
}

TEST_F(DragPage, AnAttachedSoundPlaysAtOpenAndTheBandStartsBelowItsPlayer)
{
    state().AttachedSoundPath = ExampleSound(0);
    frmSoundMatchOut& f = openText();
    EXPECT_TRUE(f.MediaPlayer1.Visible());
    ASSERT_EQ(media->played.size(), 1u);
    EXPECT_EQ(media->played[0], ExampleSound(0));
    EXPECT_EQ(f.Label1(0).Top(), 1200);
    EXPECT_EQ(f.RowPitch, 720);
    EXPECT_EQ(f.Label1(7).Top(), 1200 + 7 * 720);
    EXPECT_EQ(f.Label1(7).Height(), 690);
    // Help stops it first.
    f.HelpPic_Click();
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
    // The sound ends with the page.
    f.MediaPlayer1.Play();
    ASSERT_TRUE(media->playing);
    Click(f.Command2);
    EXPECT_FALSE(media->playing);
    pump();
    // Return went back to the front page, which is still the one loaded: it hides
    // again for the next page.
    TextFrontStandIn* front = Host().find<TextFrontStandIn>();
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->isVisible());
    Host().hide(*front);

    // A sound that is not a file of this computer shows the player but plays nothing.
    media->played.clear();
    state().AttachedSoundPath = tempPath(QStringLiteral("gone.wav"));
    frmSoundMatchOut& g = openText();
    EXPECT_TRUE(g.MediaPlayer1.Visible());
    EXPECT_TRUE(media->played.empty());
    EXPECT_EQ(g.Label1(0).Top(), 1200);
}

TEST_F(DragPage, TheBandFollowsTheRowCount)
{
    struct Case {
        int rows;
        double top, pitch, box;
        double startFont;
    } cases[] = {{16, 720, 390, 360, 12}, {12, 720, 510, 480, 16}, {5, 838, 1245, 1010, 20}, {1, 3335, 1490, 1010, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        SetTextMatchExercise(std::max(c.rows, 16), c.rows);
        frmSoundMatchOut& f = openText();
        EXPECT_EQ(f.RowCount, c.rows);
        EXPECT_EQ(f.Label1(0).Top(), c.top);
        EXPECT_EQ(f.RowPitch, c.pitch);
        EXPECT_EQ(f.Label3(c.rows - 1).Top(), c.top + (c.rows - 1) * c.pitch);
        EXPECT_EQ(f.Label2(0).Height(), c.box);
        EXPECT_EQ(f.StartFontSize, c.startFont);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(f.Label1(i).Visible(), i < c.rows);
            EXPECT_EQ(f.Label5(i).Visible(), i < c.rows);
        }
        // The prompts and answers fit their boxes, centred on them.
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_LE(f.Label1Text(i).Height(), f.Label1(i).Height() + 15);
            EXPECT_NEAR(f.Label3Text(i).Top() + f.Label3Text(i).Height() / 2, f.Label3(i).Top() + f.Label3(i).Height() / 2, 8);
        }
        Host().unload(f);
        pump();
    }
}

TEST_F(DragPage, TheSoundPagePlaysItsRowsAndColoursTheirNumbers)
{
    SetSoundMatchExercise(8, 8);
    frmSepSoundOut& f = openSound();
    EXPECT_EQ(f.Caption(), QStringLiteral("Sound Match - Quarvelin Play - numbers.PVS"));
    ASSERT_EQ(f.RowCount, 8);
    EXPECT_FALSE(f.MediaPlayer1.Visible());
    EXPECT_TRUE(media->played.empty()) << "nothing plays at open";
    EXPECT_EQ(f.Command2.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f.Label4.ForeColor(), QColor(0x4A, 0x4A, 0xA2));
    const QColor red(0xFF, 0, 0), yellow(0xFF, 0xFF, 0);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.Label1Text(i).Caption(), QString::number(i + 1));
        EXPECT_EQ(f.Label1Text(i).ForeColor(), red);
        EXPECT_EQ(f.Command1(i).Caption(), QStringLiteral("Play"));
        EXPECT_EQ(f.Command1(i).Top(), f.Label1(i).Top());
        EXPECT_EQ(f.Label1Text(i).FontSize(), 22);
    }
    EXPECT_DOUBLE_EQ(f.RowPitch, 879.375);
    EXPECT_EQ(f.Label3Text(0).Width(), 4425);

    Click(f.Command1(2));
    EXPECT_EQ(media->played.back(), f.board().row(2).sound);
    EXPECT_EQ(f.Label1Text(2).ForeColor(), yellow);
    Click(f.Command1(2));
    EXPECT_EQ(f.Label1Text(2).ForeColor(), yellow) << "the same row twice stays yellow";
    EXPECT_EQ(media->played.size(), 2u);
    f.Label1Text_Click(5);
    EXPECT_EQ(f.Label1Text(5).ForeColor(), yellow);
    EXPECT_EQ(f.Label1Text(2).ForeColor(), red);
    EXPECT_EQ(f.LastPlayed, 5);
    EXPECT_EQ(media->played.back(), f.board().row(5).sound);

    // The Sound page has no slot numbers: placing leaves nothing else to hide.
    for (int row = 0; row < 8; ++row) poolToSlot(f, placeFor(f, row), row);
    EXPECT_EQ(f.Label2Text(0).Left(), 2070);
    EXPECT_EQ(f.Label2Text(0).Width(), 4425);
    Click(f.Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 100%"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Label1Text(i).ForeColor(), red) << "every number red again";
    // Centred: numbers from the window's outer width and the slot column beside the Play buttons.
    EXPECT_EQ(f.CentredNumberLeft, 2798);
    EXPECT_EQ(f.Label1(3).Left(), 2798);
    EXPECT_EQ(f.Command1(3).Left(), 2798 + 600);
    EXPECT_EQ(f.Label2(3).Left(), 2798 + 1815);
    EXPECT_EQ(f.Label2Text(3).Left(), 2798 + 1815 + 30);
    EXPECT_EQ(f.Label1Text(3).Left() + f.Label1Text(3).Width(), 2798 + 600 - 120);
    // Help stops the row's sound.
    f.HelpPic_Click();
    EXPECT_FALSE(media->playing);
}

TEST_F(DragPage, TheSoundPageDrawsItsRowsEvenWhenEveryPairIsPlayed)
{
    SetSoundMatchExercise(8, 8);
    bool shuffled = false;
    for (int seed = 1; seed < 6 && !shuffled; ++seed) {
        qv::SetRandomSeed(seed);
        frmSepSoundOut& f = openSound();
        for (int i = 0; i < 8; ++i)
            if (f.board().row(i).right != state().RightItems[i].toString()) shuffled = true;
        Host().unload(f);
        pump();
    }
    EXPECT_TRUE(shuffled);
}

TEST_F(DragPage, AFullScreenPageTakesDropsAtItsScale)
{
    state().FullScreen = 1;
    frmSoundMatchOut& f = openText();
    const double s = qv::CurrentLayoutScale();
    ASSERT_GT(s, 1);
    const int x = qv::CurrentLayoutOffsetX();
    poolToSlot(f, 3, 2);
    EXPECT_EQ(f.board().placeIn(2), 3);
    EXPECT_NEAR(f.Label2Text(2).Left(), x + s * (4080 + 30), 1);
    // Back to the window: the placed answer is refitted for its slot.
    Click(f.ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_EQ(f.Label2Text(2).Left(), 4110);
    EXPECT_EQ(f.Label2Text(2).Width(), 3555);
    EXPECT_LE(f.Label2Text(2).Height(), f.Label2(2).Height() + 15);
    slotTo(f, 2, slotCentre(f, 6));
    EXPECT_EQ(f.board().placeIn(6), 3);
}

// The attached sound on the test run's private sound server, through the real player.
class DragPageAudio : public DragPage {
protected:
    void SetUp() override
    {
        DragPage::SetUp();
        if (!qvtest::TestAudioOn())
            GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        auto p = std::make_unique<qv::platform::QtMediaPlayer>();
        player = p.get();
        qv::platform::setMediaPlayer(std::move(p));
    }
    qv::platform::QtMediaPlayer* player = nullptr;
};

TEST_F(DragPageAudio, TheAttachedSoundPlaysThroughThePlayerBar)
{
    const QString sound = tempPath(QStringLiteral("lesson.wav"));
    ASSERT_TRUE(QFile::copy(ExampleSound(0), sound));
    state().AttachedSoundPath = sound;
    frmSoundMatchOut& f = openText();
    ASSERT_TRUE(f.MediaPlayer1.Visible());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), sound);
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 2);
    ASSERT_TRUE(qvtest::WaitFor([&] { return !player->isPlaying(); }, 15000)) << "the sound never ended";
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 0);
    // The bar's own button plays it again.
    QTest::mouseClick(&f.MediaPlayer1, Qt::LeftButton, {}, QPoint(8, f.MediaPlayer1.height() / 2));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 2);
    // Help stops it.
    f.HelpPic_Click();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(messages->shown.size(), 1u);
}

} // namespace

} // namespace dragpages
