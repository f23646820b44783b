// The activity frame as the passage and dialogue activities wear it: Return to their
// own page (or, in a single game, closing it), Jumbled Words back to the page of its
// kind, Restart that shows or that leaves the showing to the load, a close box that
// does or does not save the window frame, no position timer, help by kind, values reset
// before Return, the Accents button, and a load that starts from the design scale.
#include "MixGapTestSupport.h"
#include "activities/frame/FrameRegistry.h"
#include "core/services/layout/FormLayout.h"

namespace passageframe {

using namespace qv;
using namespace qv::activity;
using namespace qv::activity::records;
using namespace mixgaptest;

namespace {

// An activity that is nothing but the frame, wearing the record a test gives it.
class frmPassageFrame : public ActivityForm {
    QV_ACTIVITY(frmPassageFrame)
public:
    // The constructor takes no arguments, so the record reaches it through this static. It has to
    // be set before the window is loaded.
    static inline FrameConfig record;
    // Static because Restart destroys the window: a member would start from 0 again in the new
    // one.
    static inline int loads = 0;
    static inline double scaleAtLoad = 0;
    static inline int offsetAtLoad = 0;

    VbCommandButton Command3{this};   // Return
    VbCommandButton Command4{this};   // Restart
    VbCommandButton Command1{this};   // Accents
    VbCommandButton Command5{this};   // the neutral control that takes the focus
    VbMediaPlayer MediaPlayer1{this};

    // The record goes to the base class, which is built before the buttons. They can therefore be
    // bound to the frame just in the body, once they exist.
    frmPassageFrame() : ActivityForm(record)
    {
        setScaleSize(6000, 4000);
        Command3.Move(240, 3000, 1200, 450);
        Command4.Move(1560, 3000, 1200, 450);
        Command1.Move(2880, 3000, 1200, 450);
        Command5.Move(4200, 3000, 1200, 450);
        MediaPlayer1.Move(240, 240, 2400, 450);
        // The order matters: Restart comes first and Return second, although their numbers run the
        // other way.
        bindFrame(&Command4, &Command3);
        bindAccents(&Command1, &Command5);
        // Gives the frame the player it has to stop when help is opened.
        framePlayer = &MediaPlayer1;
    }
    void Form_Load() override
    {
        ++loads;
        FrameHead();
        // Read between the two halves of the load: FrameHead has by then applied
        // designScaleAtLoad, and FrameTail has not yet run.
        scaleAtLoad = CurrentLayoutScale();
        offsetAtLoad = state().LayoutOffsetX;
        FrameTail();
    }
};
QV_REGISTER_FORM(frmPassageFrame)

class PassageFrame : public MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        SetPassage(NumberedWords(12));
        // Statics outlive a test, so the count is put back before each one.
        frmPassageFrame::loads = 0;
        // Plain windows take the places of the real pages, as the tests need to know no more than
        // whether a page is shown or unloaded. The name is captured by value because the factory
        // is called after the loop has ended.
        for (const char* page : {"frmExampPupStart", "frmDialFront2", "frmTextFront", "frmSoundFront", "frmAccents"})
            Replace(QString::fromLatin1(page), [n = QString::fromLatin1(page)] { return new StubWindow(n); });
    }
    // The page the activity came from, loaded and hidden, as it is while an activity runs.
    StubWindow& page(const char* name)
    {
        // Loading may show the window, so it is hidden afterwards. The cast below holds for the
        // names replaced in SetUp and for no others.
        Form& f = Host().loadByName(QString::fromLatin1(name));
        Host().hide(f);
        return static_cast<StubWindow&>(f);
    }
    frmPassageFrame& open(FrameConfig config)
    {
        // The record is set before the load, whose constructor reads it.
        frmPassageFrame::record = std::move(config);
        frmPassageFrame& f = Host().load<frmPassageFrame>();
        // A record with showsItselfAtLoad has already shown the window in its load. The others are
        // shown here.
        if (!f.Visible())
            Host().show(f);
        return f;
    }
    frmPassageFrame* current()
    {
        // Runs pending events first, so that an unload or a restart is complete before the lookup.
        // A reference taken before such a click may no longer be valid afterwards.
        pump();
        return Host().find<frmPassageFrame>();
    }
};

FrameConfig Row(ReturnRule returning)
{
    FrameConfig c;
    c.caption = {229};
    // A negative help number counts back from 10000 in UIText: -193 is text 9807, the one the help
    // test expects.
    c.help = PassageHelp(-193);
    c.returning = std::move(returning);
    return c;
}

} // namespace

TEST_F(PassageFrame, ReturnGoesToItsOwnPageOrClosesItInASingleGame)
{
    struct Case {
        const char* what;
        ReturnRule rule;
        const char* page;
    };
    const Case cases[] = {
        {"a passage activity", PassageReturn(), "frmExampPupStart"},
        {"a dialogue activity", DialogueReturn(), "frmDialFront2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool single : {false, true}) {
            state().SingleGameCode = single ? QStringLiteral("_gap_") : QString();
            bool pageClosed = false;
            // The flag tells a page that was unloaded from one that is merely hidden, which
            // Shown() alone cannot do.
            page(c.page).onUnload = [&pageClosed](StubWindow&) { pageClosed = true; };
            frmPassageFrame& f = open(Row(c.rule));
            EXPECT_EQ(f.Command3.Caption(), single ? QStringLiteral("Close") : QStringLiteral("Return"));
            Click(f.Command3);
            EXPECT_EQ(current(), nullptr);
            EXPECT_EQ(pageClosed, single);
            EXPECT_EQ(Shown(QString::fromLatin1(c.page)), !single);
            // The reset stays inside the loop body because a page that is still loaded may run
            // onUnload, which writes to pageClosed. That variable must still exist then.
            Host().resetForTests();
        }
    }
}

TEST_F(PassageFrame, JumbledWordsGoesBackToThePageOfItsKindWithItsHelp)
{
    FrameConfig c = Row(JumbledWordsReturn());
    c.caption = {132};
    // Help is chosen by the kind of exercise: kind 1001 gives 10000 - 131 = 9869 and kind 1003
    // gives 10000 - 159 = 9841.
    c.help = ByKind({{1001, -131}, {1003, -159}});
    c.restart = RestartRule::UnloadLoad;
    // Goes with UnloadLoad, which leaves the showing to the load. Without it the restarted window
    // would stay hidden.
    c.showsItselfAtLoad = true;
    int cleared = 0;
    c.beforeReturn = [&cleared](ActivityForm&) { ++cleared; };
    c.beforeRestart = [&cleared](ActivityForm&) { ++cleared; };
    const struct {
        int kind;
        const char* page;
        int help;
    } cases[] = {{1001, "frmTextFront", 9869}, {1003, "frmSoundFront", 9841}};
    for (const auto& k : cases) {
        // Both the help text and the page to return to depend on this kind, so it is set before
        // the window opens.
        state().ExerciseKindCode = k.kind;
        page(k.page);
        frmPassageFrame& f = open(c);
        Click(f.HelpPic);
        ASSERT_FALSE(messages->shown.empty());
        EXPECT_EQ(messages->last().prompt, state().UIText[k.help]);
        EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
        Click(f.Command4);   // Restart clears the row tables, then loads (the load shows the window)
        // Restart has replaced the window, so the test goes on with fresh and leaves f alone.
        frmPassageFrame* fresh = current();
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->Visible());
        Click(fresh->Command3);
        EXPECT_TRUE(Shown(QString::fromLatin1(k.page))) << k.kind;
        EXPECT_EQ(current(), nullptr);
    }
    // Two kinds, each with one restart and one return, make 4 calls. A restart that also ran
    // beforeReturn would make it 6.
    EXPECT_EQ(cleared, 4);
}

TEST_F(PassageFrame, RestartShowsOrLeavesTheShowingToTheLoad)
{
    for (RestartRule rule : {RestartRule::UnloadLoadShow, RestartRule::UnloadLoad}) {
        FrameConfig c = Row(PassageReturn());
        c.restart = rule;
        c.showsItselfAtLoad = rule == RestartRule::UnloadLoad;
        frmPassageFrame& f = open(c);
        // The load count proves that the window is new. Comparing pointers would not, since a new
        // window can get the address of the old one.
        const int before = frmPassageFrame::loads;
        Click(f.Command4);
        frmPassageFrame* fresh = current();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(frmPassageFrame::loads, before + 1) << "a fresh window";
        EXPECT_TRUE(fresh->Visible());
        Host().resetForTests();
    }
}

TEST_F(PassageFrame, CloseBoxSavesTheFrameOnlyWhereTheRowSays)
{
    for (bool saves : {true, false}) {
        SCOPED_TRACE(saves);
        // Chosen to differ from the 3000 and 2400 of the move below, so a saved position can be
        // told from an untouched one.
        state().SavedLeft = 1680;
        state().SavedTop = 1403;
        page("frmDialFront2");
        FrameConfig c = Row(DialogueReturn());
        c.closeSavesFrame = saves;
        frmPassageFrame& f = open(c);
        f.Move(3000, 2400, f.Width(), f.Height());   // the learner moved the window
        // Cleared after the window has opened, so that a width found later was written by the
        // closing.
        state().SavedWidth = 0;
        // Copied now, because f is gone once the close has run.
        const int designWidth = f.DesignWidth;
        f.close();
        EXPECT_EQ(current(), nullptr);
        EXPECT_TRUE(Shown(QStringLiteral("frmDialFront2"))) << "the close box runs Return";
        EXPECT_EQ(state().SavedLeft, saves ? 3000 : 1680);
        EXPECT_EQ(state().SavedTop, saves ? 2400 : 1403);
        EXPECT_EQ(state().SavedWidth, saves ? designWidth : 0);
        Host().resetForTests();
    }
}

TEST_F(PassageFrame, GapDialogueRowHasNoPositionTimerAndResetsItsLevelOnReturn)
{
    page("frmDialFront2");
    FrameConfig c = Row(DialogueReturn());
    c.positionInterval = 0;
    c.beforeReturn = [](ActivityForm&) {
        state().DialogueGapLevel = 0;
        state().GapLevelZeroKept = 0;
    };
    // Both values start away from 0, so the zeros at the end can come from beforeReturn.
    state().DialogueGapLevel = 3;
    state().GapLevelZeroKept = -1;
    frmPassageFrame& f = open(c);
    EXPECT_EQ(f.PositionTimer.Interval(), 0) << "a timer without an interval never fires";
    Click(f.Command3);
    EXPECT_EQ(state().DialogueGapLevel, 0);
    EXPECT_EQ(state().GapLevelZeroKept, 0);
}

TEST_F(PassageFrame, AccentsGiveTheFocusAwayAndOpenThePalette)
{
    frmPassageFrame& f = open(Row(PassageReturn()));
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Accents"));
    Click(f.Command1);
    EXPECT_TRUE(Shown(QStringLiteral("frmAccents")));
    // The focus has moved from the Accents button to the neutral control passed to bindAccents.
    EXPECT_EQ(f.focusWidget(), &f.Command5);
}

TEST_F(PassageFrame, HelpStopsTheSoundFirst)
{
    frmPassageFrame& f = open(Row(PassageReturn()));
    f.MediaPlayer1.setFileName(QStringLiteral("/sounds/story.wav"));
    // Setting the file name starts the sound. Without this check the test would also pass if
    // nothing had ever played.
    EXPECT_TRUE(media->playing);
    Click(f.HelpPic);
    EXPECT_FALSE(media->playing);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, state().UIText[9807]);
}

TEST_F(PassageFrame, ALoadFromTheDesignScaleForgetsTheCentringOffset)
{
    for (bool designScale : {true, false}) {
        // Scale and offset belong together: a load from the design scale must reset both, to 1.0
        // and 0, while any other load keeps 1.5 and 900.
        state().LayoutScale = 1.5;
        state().LayoutOffsetX = 900;
        FrameConfig c = Row(PassageReturn());
        c.designScaleAtLoad = designScale;
        open(c);
        EXPECT_DOUBLE_EQ(frmPassageFrame::scaleAtLoad, designScale ? 1.0 : 1.5);
        EXPECT_EQ(frmPassageFrame::offsetAtLoad, designScale ? 0 : 900);
        Host().resetForTests();
    }
}

TEST_F(PassageFrame, TheNextActivityOpensWhereTheLastOneWasLeft)
{
    page("frmExampPupStart");
    frmPassageFrame& f = open(Row(PassageReturn()));
    f.Move(2400, 1800, f.Width(), f.Height());
    // Fired by hand, so the test records the new position without waiting for the interval.
    f.PositionTimer.fireNow();
    Click(f.Command3);
    EXPECT_EQ(state().SavedLeft, 2400);
    EXPECT_EQ(state().SavedTop, 1800);
    // A second window, opened after the first was closed by Return. It takes over the saved
    // position but has its own design width.
    frmPassageFrame& g = open(Row(PassageReturn()));
    EXPECT_DOUBLE_EQ(g.Left(), 2400);
    EXPECT_DOUBLE_EQ(g.Top(), 1800);
    EXPECT_DOUBLE_EQ(g.Width(), g.DesignWidth);
}

} // namespace passageframe
