// The frame around the four matching pages: "+" and "-", Restart, Return and the
// single game's Close, each window with its own buttons and front page.
#include "MatchingTestSupport.h"
#include "activities/matching/frmNewPicOut.h"
#include "activities/matching/frmPicSoundOut.h"
#include "activities/matching/frmSepSoundOut.h"
#include "activities/matching/frmSoundMatchOut.h"
#include "support/QvTest.h"
#include <QPointer>

using namespace clocktest;
using namespace matchtest;
using qv::Host;
using qv::state;

namespace {

struct Page {
    const char* form;
    const char* front;
    std::function<void(int, int)> exercise;
    std::function<qv::Form&()> loadFront;
    // The window's "-", "+", Restart and Return, and how many pairs it plays.
    std::function<qv::VbCommandButton&(qv::Form&, int)> button;   // 0 less, 1 more, 2 restart, 3 return
    std::function<int(qv::Form&)> pairs;
};

template <typename F>
std::function<qv::VbCommandButton&(qv::Form&, int)> Buttons(qv::VbCommandButton F::*restart, qv::VbCommandButton F::*ret)
{
    return [restart, ret](qv::Form& f, int which) -> qv::VbCommandButton& {
        auto& w = static_cast<F&>(f);
        switch (which) {
        case 0: return w.cmdless;
        case 1: return w.cmdmore;
        case 2: return w.*restart;
        default: return w.*ret;
        }
    };
}

template <typename Front>
std::function<qv::Form&()> Stand()
{
    return []() -> qv::Form& { return LoadStandIn<Front>(); };
}

const std::vector<Page>& Pages()
{
    using namespace qv;
    static const std::vector<Page> pages = {
        {"frmSoundMatchOut", "frmTextFront", SetTextMatchExercise, Stand<TextFrontStandIn>(),
         Buttons(&frmSoundMatchOut::Command3, &frmSoundMatchOut::Command2),
         [](Form& f) { return static_cast<frmSoundMatchOut&>(f).RowCount; }},
        {"frmSepSoundOut", "frmSoundFront", SetSoundMatchExercise, Stand<SoundFrontStandIn>(),
         Buttons(&frmSepSoundOut::Command4, &frmSepSoundOut::Command3),
         [](Form& f) { return static_cast<frmSepSoundOut&>(f).RowCount; }},
        {"frmNewPicOut", "frmPicFront", SetPictureMatchExercise, Stand<PicFrontStandIn>(),
         Buttons(&frmNewPicOut::Command2, &frmNewPicOut::Command1),
         [](Form& f) { return static_cast<frmNewPicOut&>(f).PairCount; }},
        {"frmPicSoundOut", "frmPSFront", SetPicSoundExercise, Stand<PSFrontStandIn>(),
         Buttons(&frmPicSoundOut::Command3, &frmPicSoundOut::Command2),
         [](Form& f) { return static_cast<frmPicSoundOut&>(f).PairCount; }},
    };
    return pages;
}

class MatchingFrame : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        LoadEnglishTexts();
    }
    qv::Form& start(const Page& p)
    {
        qv::Form& f = Host().loadByName(QString::fromLatin1(p.form));
        Host().show(f);
        return f;
    }
    qv::Form* current(const Page& p)
    {
        pump();
        return Host().find(QString::fromLatin1(p.form));
    }
};

TEST_F(MatchingFrame, PlusMinusAndRestartDrawANewGame)
{
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.form);
        p.exercise(20, 12);
        p.loadFront();
        qv::Form* f = &start(p);
        EXPECT_TRUE(p.button(*f, 0).Visible());
        EXPECT_EQ(p.pairs(*f), 12);

        QPointer<qv::Form> old(f);
        Click(p.button(*f, 1));
        f = current(p);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(old.isNull()) << "a fresh window";
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(state().GameItemCount, 13);
        EXPECT_EQ(p.pairs(*f), 13);

        for (int i = 0; i < 6; ++i) {
            Click(p.button(*f, 0));
            f = current(p);
            ASSERT_NE(f, nullptr);
        }
        EXPECT_EQ(state().GameItemCount, 8) << "never below eight";
        EXPECT_EQ(p.pairs(*f), 8);

        old = f;
        Click(p.button(*f, 2));
        f = current(p);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(old.isNull());
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(p.pairs(*f), 8);

        // Return: the front page again, the window gone.
        Click(p.button(*f, 3));
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(p.form)), nullptr);
        qv::Form* front = Host().find(QString::fromLatin1(p.front));
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(front->Visible());
        Host().resetForTests();
        pump();
    }
}

TEST_F(MatchingFrame, PlusStopsAtTheExerciseOrSixteenAndSmallExercisesHaveNoCount)
{
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.form);
        p.exercise(9, 9);
        p.loadFront();
        qv::Form* f = &start(p);
        Click(p.button(*f, 1));
        EXPECT_EQ(state().GameItemCount, 9) << "all nine pairs already";
        Click(p.button(*f, 0));
        f = current(p);
        EXPECT_EQ(state().GameItemCount, 8);
        Click(p.button(*f, 1));
        f = current(p);
        EXPECT_EQ(state().GameItemCount, 9);
        Host().resetForTests();
        pump();

        p.exercise(6, 6);
        p.loadFront();
        f = &start(p);
        EXPECT_FALSE(p.button(*f, 0).Visible());
        EXPECT_FALSE(p.button(*f, 1).Visible());
        EXPECT_EQ(p.pairs(*f), 6);
        Host().resetForTests();
        pump();
    }
}

TEST_F(MatchingFrame, ASingleGameClosesWithItsPage)
{
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.form);
        p.exercise(6, 6);
        state().SingleGameCode = QStringLiteral("_mat_");
        p.loadFront();
        qv::Form& f = start(p);
        EXPECT_EQ(p.button(f, 3).Caption(), QStringLiteral("Close"));
        Click(p.button(f, 3));
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(p.form)), nullptr);
        EXPECT_EQ(Host().find(QString::fromLatin1(p.front)), nullptr) << "the page closes too";
        Host().resetForTests();
        pump();
    }
}

TEST_F(MatchingFrame, TheCloseBoxReturnsToThePage)
{
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.form);
        p.exercise(6, 6);
        state().SingleGameCode.clear();
        qv::Form& front = p.loadFront();
        qv::Form& f = start(p);
        f.move(300, 200);
        f.close();
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(p.form)), nullptr);
        EXPECT_TRUE(front.Visible());
        EXPECT_EQ(state().SavedWidth, 11910 + 120) << "the window frame it leaves";
        Host().resetForTests();
        pump();
    }
}

} // namespace
