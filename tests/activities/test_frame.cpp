// The activity frame's tables as the other match activities will use them: caption and
// help by launch parameters, the front page of Return, Return's steps, the Restart
// variants, Help around the box, the answer list and the values kept between loads.
#include "ClockTestSupport.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/FrameRecords.h"
#include "activities/frame/KeptValues.h"
#include "support/QvTest.h"

namespace activityframe {

using namespace clocktest;
using namespace qv::activity;
using namespace qv::activity::records;
using qv::Host;
using qv::state;

namespace {

// An activity that is nothing but the frame, wearing the record of any form.
class frmFrameOnly : public ActivityForm {
    QV_ACTIVITY(frmFrameOnly)
public:
    // The host creates the window without constructor arguments, so the wanted record travels
    // through this static. It must be set before each load, and a Restart's reload reads the same
    // name again.
    static inline QString row = QStringLiteral("frmTextClock");
    // Counts Form_Load calls across windows, which is how the tests tell a fresh window from the
    // one that was already open.
    static inline int loads = 0;

    qv::VbCommandButton Command2{this};
    qv::VbCommandButton Command3{this};
    qv::VbMediaPlayer MediaPlayer1{this};
    qv::VbTimer Timer1{this};
    qv::VbImage HideStuffImage{this};
    qv::VbImage ShowStuffImage{this};
    qv::ControlArray<qv::VbLabel> Label2{this};
    qv::ControlArray<qv::VbShape> Shape1{this};

    frmFrameOnly() : ActivityForm(FrameRow(row))
    {
        setScaleSize(6000, 4000);
        // Restart is passed first and Return second, so in this window Command2 restarts and
        // Command3 returns.
        bindFrame(&Command2, &Command3);
        framePlayer = &MediaPlayer1;
        gameTimer = &Timer1;
        // Both roles point to one control, so enabling or disabling Timer1 in a test affects the
        // game timer and the return timer together.
        returnTimer = &Timer1;
        Timer1.setInterval(1000);
        for (int i = 0; i < 3; ++i) {
            Label2.add(i).Move(200, 200 + i * 500, 2000, 400);
            Shape1.add(i).Move(100, 200 + i * 500, 2200, 400);
        }
        answerList.hidePic = &HideStuffImage;
        answerList.showPic = &ShowStuffImage;
        answerList.count = [] { return 3; };
        // Hiding takes the label and shape of every row, but showing skips a row whose label is
        // disabled. A pair matched while the list was hidden thus stays away when the list comes
        // back.
        answerList.controls = [this](int i, bool hiding) -> std::vector<qv::VbControl*> {
            if (!hiding && !Label2(i).Enabled()) return {};
            return {&Label2(i), &Shape1(i)};
        };
        // The two pictures work as a toggle and start with Hide on view, since the list itself is
        // visible at first.
        ShowStuffImage.setVisible(false);
    }
    void Form_Load() override
    {
        ++loads;
        FrameHead();
        FrameTail();
    }
};

// A string literal cannot be a template argument, so the form name needs a named array with static
// storage for StandInPage to take.
inline constexpr char kSoundDrag[] = "frmSepSoundOut";
using SoundDragStandIn = StandInPage<kSoundDrag>;

class Frame : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        LoadEnglishTexts();
        SetTextMatchExercise(12, 12);
        // The counter is static and survives from test to test; without this reset the exact
        // counts below would depend on the order of the tests.
        frmFrameOnly::loads = 0;
    }
    frmFrameOnly& open(const QString& row)
    {
        frmFrameOnly::row = row;
        // Loading and showing are separate calls, as a record may leave the window hidden after
        // its load. Tests about a window that shows itself must load it directly.
        frmFrameOnly& f = Host().load<frmFrameOnly>();
        Host().show(f);
        return f;
    }
    frmFrameOnly* current()
    {
        // The reload after a Restart happens only once pending events run, so looking without this
        // pump could find the old window. The result is null when no such window is open.
        pump();
        return Host().find<frmFrameOnly>();
    }
};

TEST_F(Frame, CaptionAndHelpFollowTheLaunchParameters)
{
    struct Case {
        const char* form;
        int players;
        int kind;
        const char* caption;
        // An empty optional means that there is no help text for these parameters, which is
        // different from a text with some id.
        std::optional<int> help;
    };
    // Three players show that caption and help are looked up apart: both Pelmanism rows are headed
    // Two Players, but frmTextPel1 then has no help text while frmPicPel1 still has -175.
    const Case cases[] = {
        {"frmTextClock", 1, 1001, "Against the Clock", -144},
        {"frmTextPel1", 1, 1001, "Pelmanism - One Player", -139},
        {"frmTextPel1", 2, 1001, "Pelmanism - Two Players", -138},
        {"frmTextPel1", 3, 1001, "Pelmanism - Two Players", std::nullopt},
        {"frmPicPel1", 3, 1002, "Pelmanism - Two Players", -175},
        {"frmTextPres", 1, 99, "Flashcards", -129},
        {"frmTextPres", 1, 1004, "Flashcards", -118},
        {"frmTextPres", 1, 10, "Flashcards", std::nullopt},
        {"frmPicType", 1, 1003, "Type", -148},
        {"frmPicType", 1, 1004, "Type", std::nullopt},
        {"frmTextTorF", 1, 0, "True or False?", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " players " << c.players << " kind " << c.kind);
        // ActivityCaption and HelpTextId receive only their part of the record, so the launch
        // parameters have to be in state() before either is called.
        state().PelmanismPlayers = c.players;
        state().ExerciseKindCode = c.kind;
        const FrameConfig& row = FrameRow(QString::fromLatin1(c.form));
        EXPECT_EQ(ActivityCaption(row.caption), QString::fromUtf8(c.caption) + " - Quarvelin Play - lesson.PVL");
        EXPECT_EQ(HelpTextId(row.help), c.help);
    }
    // With no file name the caption ends in Untitled instead.
    state().ExerciseFileName.clear();
    EXPECT_EQ(ActivityCaption(FrameRow("frmTextClock").caption),
              QStringLiteral("Against the Clock - Quarvelin Play - Untitled"));
    // The 21 windows of the match activities each have their family's record.
    const std::vector<QString> names = FrameRowNames();
    for (const char* form : {"frmText3inRow", "frmPic3inRow", "frmSound3inRow", "frmPS3inRow", "frmTextClock",
                             "frmPicClock", "frmSoundClock", "frmPSClock", "frmTextPel1", "frmPicPel1",
                             "frmSoundPel1", "frmPSPel1", "frmTextPres", "frmTextTorF", "frmTextType", "frmPicType",
                             "frmSoundMatchOut", "frmSepSoundOut", "frmNewPicOut", "frmPicSoundOut", "frmPicReveal"})
        EXPECT_NE(std::find(names.begin(), names.end(), QString::fromLatin1(form)), names.end()) << form;
}

TEST_F(Frame, FrontPageOfReturnByKind)
{
    struct Case {
        int kind;
        FrontPage page;
        const char* expected;
    };
    // textOrGrid sends kinds 1001 and 1003 alike to the text page and 99 to the grid page. byKind
    // separates the kinds, gives an empty name for 10 and 0, and with a list accepts only the
    // listed kinds: 1004 has a page of its own but yields nothing under {1002, 1003}.
    const Case cases[] = {
        {1001, FrontPage::textOrGrid(), "frmTextFront"}, {99, FrontPage::textOrGrid(), "frmVGFront"},
        {1003, FrontPage::textOrGrid(), "frmTextFront"}, {1002, FrontPage::byKind(), "frmPicFront"},
        {1003, FrontPage::byKind(), "frmSoundFront"},    {1004, FrontPage::byKind(), "frmPSFront"},
        {99, FrontPage::byKind(), "frmVGFront"},         {10, FrontPage::byKind(), ""},
        {0, FrontPage::byKind(), ""},                    {1004, FrontPage::byKind({1002, 1003}), ""},
        {1003, FrontPage::byKind({1002, 1003}), "frmSoundFront"},
    };
    for (const Case& c : cases) {
        state().ExerciseKindCode = c.kind;
        EXPECT_EQ(ResolveFrontPage(c.page), QString::fromLatin1(c.expected)) << c.kind;
    }
}

TEST_F(Frame, SoundBoardReturnStopsThePlayerAndClosesItsPages)
{
    // Kind 1003 makes frmSoundFront the page that Return looks for, so the kind has to be set
    // before the board is used.
    state().ExerciseKindCode = 1003;
    auto& page = LoadStandIn<SoundFrontStandIn>();
    // This page is loaded only so that Return has something to close; its absence is checked after
    // the click.
    LoadStandIn<SoundDragStandIn>();
    frmFrameOnly& f = open(QStringLiteral("frmSoundClock"));
    // Setting the file name is enough to start playback, which gives Return a running player to
    // stop.
    f.MediaPlayer1.setFileName(QStringLiteral("/sounds/uno.wav"));
    EXPECT_TRUE(media->playing);
    Click(f.Command3);
    EXPECT_FALSE(media->playing);
    EXPECT_TRUE(page.Visible());
    // The board is gone as soon as the click returns, without a pump, so f must not be used from
    // here on.
    EXPECT_EQ(Host().find<frmFrameOnly>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmSepSoundOut")), nullptr);

    // In a single game the close box closes the page too.
    state().SingleGameCode = QStringLiteral("_clo_");
    // The page is hidden and the single-game code set before the board loads, because the caption
    // Close is already chosen when the window opens.
    Host().hide(page);
    frmFrameOnly& g = open(QStringLiteral("frmSoundClock"));
    EXPECT_EQ(g.Command3.Caption(), QStringLiteral("Close"));
    g.close();
    EXPECT_EQ(Host().find(QStringLiteral("frmSoundFront")), nullptr);
    EXPECT_EQ(Host().find<frmFrameOnly>(), nullptr);
}

TEST_F(Frame, RestartVariants)
{
    // Flashcards have no Restart, and show themselves at load.
    frmFrameOnly::row = QStringLiteral("frmTextPres");
    // Loaded without the open() helper, whose show call would make the visibility check pass for
    // any record.
    frmFrameOnly& pres = Host().load<frmFrameOnly>();
    EXPECT_TRUE(pres.Visible());
    // The handler is called directly and must do nothing: after the pump inside current() the same
    // window is still there.
    pres.Restart_Click();
    EXPECT_EQ(current(), &pres);
    Host().unload(pres);
    pump();

    // The sound boards hide first; the reload is shown.
    frmFrameOnly& sound = open(QStringLiteral("frmSoundPel1"));
    // The click hides the old window at once, while its replacement appears only with the pump in
    // current(). That is why visibility is checked in between.
    Click(sound.Command2);
    EXPECT_FALSE(sound.Visible());
    frmFrameOnly* fresh = current();
    ASSERT_NE(fresh, nullptr);
    // One load for the flashcards, one for the sound board and one for its reload.
    EXPECT_EQ(frmFrameOnly::loads, 3) << "a fresh window";
    EXPECT_TRUE(fresh->Visible());
}

TEST_F(Frame, HelpAroundTheBox)
{
    // Picture Reveal restarts only a running answer clock, with its own notice.
    frmFrameOnly& reveal = open(QStringLiteral("frmPicReveal"));
    // With the clock stopped, Help shows its own box and nothing else: one message, the same
    // window and still one load.
    reveal.Timer1.setEnabled(false);
    Click(reveal.HelpPic);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].title, qv::UI(284));
    EXPECT_EQ(current(), &reveal);
    EXPECT_EQ(frmFrameOnly::loads, 1);

    messages->shown.clear();
    // With the clock running, the help box is followed by the notice and a reload, so the notice
    // is the second message.
    reveal.Timer1.setEnabled(true);
    Click(reveal.HelpPic);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[1].prompt, qv::UI(478));
    frmFrameOnly* fresh = current();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(frmFrameOnly::loads, 2) << "a fresh window";
    Host().unload(*fresh);
    pump();

    // True or False of no known kind: no help box, but the notice and a new game.
    messages->shown.clear();
    // For frmTextTorF kind 0 has no help text, so the notice is the first and only message here.
    state().ExerciseKindCode = 0;
    frmFrameOnly& torf = open(QStringLiteral("frmTextTorF"));
    Click(torf.HelpPic);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].prompt, qv::UI(477));
    // current() also pumps the pending reload, so it has to come before the count: two loads from
    // Picture Reveal, one for this window and one for its restart.
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(frmFrameOnly::loads, 4) << "a fresh window";

    // A sound board stops its player before the box.
    Host().unload(*current());
    pump();
    messages->shown.clear();
    frmFrameOnly& sound = open(QStringLiteral("frmSound3inRow"));
    sound.MediaPlayer1.setFileName(QStringLiteral("/sounds/dos.wav"));
    // Starts as true so that the test also fails if the responder is never called.
    bool playingAtBox = true;
    // The responder runs while the box is up, the only moment that shows whether the sound stopped
    // before it. A check after the click could not tell a stop before the box from one after it.
    messages->responder = [&](const qv::MessageRequest&) {
        playingAtBox = media->playing;
        return QStringLiteral("OK");
    };
    Click(sound.HelpPic);
    EXPECT_FALSE(playingAtBox);
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(current(), &sound);
    EXPECT_EQ(frmFrameOnly::loads, 5) << "3 in a row keeps its game";
}

TEST_F(Frame, AnswerListHidesAndShowsWhatIsInPlay)
{
    frmFrameOnly& f = open(QStringLiteral("frmText3inRow"));
    // Disabling the label is how a matched pair looks to the answer list. Hiding still covers all
    // three rows, but only rows 0 and 2 come back.
    f.Label2(1).setEnabled(false);   // matched meanwhile
    f.HideStuffImage_Click();
    EXPECT_FALSE(f.HideStuffImage.Visible());
    EXPECT_TRUE(f.ShowStuffImage.Visible());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.Label2(i).Visible());
    f.ShowStuffImage_Click();
    EXPECT_TRUE(f.HideStuffImage.Visible());
    EXPECT_FALSE(f.ShowStuffImage.Visible());
    EXPECT_TRUE(f.Label2(0).Visible());
    EXPECT_FALSE(f.Label2(1).Visible());
    EXPECT_FALSE(f.Shape1(1).Visible());
    EXPECT_TRUE(f.Shape1(2).Visible());
}

// A type used by this test alone, so its kept values cannot mix with those of an activity. The
// member defaults are what a reset must bring back.
struct Remembered {
    int count = 0;
    QString last;
};

TEST_F(Frame, KeptValuesSurviveALoadUntilAFreshRun)
{
    // Each call of Kept for the same type reaches the same object, so the two assignments add up
    // and outlive the window loaded below.
    Kept<Remembered>().count = 3;
    Kept<Remembered>().last = QStringLiteral("casa");
    frmFrameOnly& f = open(QStringLiteral("frmTextTorF"));
    Host().unload(f);
    pump();
    EXPECT_EQ(Kept<Remembered>().count, 3);
    EXPECT_EQ(Kept<Remembered>().last, QStringLiteral("casa"));
    ResetKeptValues();
    EXPECT_EQ(Kept<Remembered>().count, 0);
    EXPECT_TRUE(Kept<Remembered>().last.isEmpty());
}

// A window of the passage activities' kind, using the frame's hooks as its record says:
// a step before Return, a close box that does not save the window frame, Check and
// Accents buttons. It overrides none of the frame's handlers.
class frmHooked : public ActivityForm {
    QV_ACTIVITY(frmHooked)
public:
    // Static because the record's step runs on the old window while the test reads the result
    // after a new one has replaced it.
    static inline int restartSteps = 0;
    static inline int loads = 0;
    qv::VbCommandButton Command1{this};   // Accents
    qv::VbCommandButton Command2{this};   // Return
    qv::VbCommandButton Command3{this};   // Check
    qv::VbCommandButton Command4{this};   // Restart
    qv::VbTextBox Text1{this};

    frmHooked() : ActivityForm(FormName)
    {
        setScaleSize(6000, 4000);
        Text1.Move(200, 200, 3000, 400);
        // Restart comes first and Return second, as in frmFrameOnly, though the button numbers
        // differ here.
        bindFrame(&Command4, &Command2);
        bindCheck(&Command3);
        bindAccents(&Command1, &Text1);
    }
    void Form_Load() override
    {
        ++loads;
        FrameHead();
        FrameTail();
    }
};

} // namespace

// The record is found under the name frmHooked, so it must match the window's form name.
// Designated initializers must follow the order in which the members are declared, and a member
// left out keeps its default.
QV_FRAME_RECORDS({
    {"frmHooked",
     {.caption = {228},
      .help = FixedHelp(-197),
      .restart = RestartRule::UnloadLoad,
      .returning = ReturnRule::same({ReturnStep::unloadSelf(), ReturnStep::front(FrontPage::named(QStringLiteral("frmSoundFront")))}),
      .refusesByReturn = true,
      .positionInterval = 0,
      .showsItselfAtLoad = true,
      .closeSavesFrame = false,
      .beforeReturn = [](ActivityForm&) { state().DialogueGapLevel = 0; state().GapLevelZeroKept = 0; },
      .beforeRestart = [](ActivityForm&) { ++frmHooked::restartSteps; }}},
})

namespace {

TEST_F(Frame, HooksOfTheRecordWorkWithoutOverridingAHandler)
{
    auto& page = LoadStandIn<SoundFrontStandIn>();
    // Hidden beforehand, so that its visibility at the end can only come from Return.
    Host().hide(page);
    // The fixture resets the counter of frmFrameOnly only, so this window's counters are cleared
    // here.
    frmHooked::restartSteps = 0;
    frmHooked::loads = 0;
    // No show call follows, so the visibility below comes from showsItselfAtLoad alone.
    frmHooked& f = Host().load<frmHooked>();
    EXPECT_TRUE(f.Visible()) << "it shows itself";
    EXPECT_EQ(f.Caption(), QStringLiteral("Gap Dialogue - Quarvelin Play - lesson.PVL"));
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Accents"));
    EXPECT_EQ(f.Command2.Caption(), QStringLiteral("Return"));

    // Accents: the palette opens.
    Click(f.Command1);
    EXPECT_NE(Host().find(QStringLiteral("frmAccents")), nullptr);
    // Guarded because the expectation above does not stop the test when the palette is missing.
    if (auto* accents = Host().find(QStringLiteral("frmAccents"))) Host().unload(*accents);

    // Restart runs the record's step first, and the new window shows itself.
    Click(f.Command4);
    pump();
    frmHooked* fresh = Host().find<frmHooked>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(frmHooked::loads, 2) << "a fresh window";
    // The step belongs to Restart and not to loading: two loads but one step.
    EXPECT_EQ(frmHooked::restartSteps, 1);
    EXPECT_TRUE(fresh->Visible());

    // The close box: Return runs its step, the frame is not saved, the page shows.
    state().DialogueGapLevel = 2;
    state().GapLevelZeroKept = 1;
    state().SavedTop = 1234;
    state().SavedLeft = 567;
    // The window is moved away from the saved place first; a close that saved the frame would then
    // overwrite 1234 and 567.
    fresh->Move(3000, 2000, fresh->Width(), fresh->Height());
    fresh->close();
    EXPECT_EQ(Host().find<frmHooked>(), nullptr);
    EXPECT_EQ(state().DialogueGapLevel, 0);
    EXPECT_EQ(state().GapLevelZeroKept, 0);
    EXPECT_EQ(state().SavedTop, 1234);
    EXPECT_EQ(state().SavedLeft, 567);
    EXPECT_TRUE(page.Visible());
}

TEST_F(Frame, ARefusalByReturnInASingleGameClosesThePageToo)
{
    auto& page = LoadStandIn<SoundFrontStandIn>();
    (void)page;
    state().SingleGameCode = QStringLiteral("_gdi_");
    frmHooked& f = Host().load<frmHooked>();
    // refusesByReturn sends a refusal down the same path as Return, and in a single game that path
    // closes the front page instead of showing it.
    f.Refuse();
    EXPECT_EQ(Host().find<frmHooked>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmSoundFront")), nullptr);
}

} // namespace

} // namespace activityframe
