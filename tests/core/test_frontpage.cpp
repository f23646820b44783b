// The program's front page: its place and tiles, the exit question, the command
// line, the nine tiles with the open dialog, their error messages, and the rule every
// kind front page follows as it closes.
#include "support/QvTest.h"
#include "core/forms/Guard.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/frontpage/KindClosing.h"
#include "core/services/layout/LayoutMath.h"
#include "core/services/texts/TextTables.h"
#include "core/windows/frmQVPlayStart.h"
#include <QDir>
#include <QTest>

using namespace qv;

namespace {

// Fills state().UIText with the English texts by running the program's own table parser, with a
// sink that files each text under its id. The exact prompts, tool tips and captions expected below
// depend on this having run before the page loads.
void LoadEnglishTextTables()
{
    TextTableSink sink;
    sink.store = [](int id, const QString& text) { state().UIText[id] = text; };
    // Parse errors are dropped here, so a damaged table shows up later as a wrong or empty text in
    // a test's comparison and not as a failure of the set-up.
    sink.report = [](const VbError&) {};
    for (int table : TextTablesForLangBase(10000))
        ParseTextTable(TextTableResource(table), table, sink);
    // Set together with the tables, because the tables loaded are those of base 10000; a test that
    // picks another language has to supply the texts of that base itself.
    state().LangBase = 10000;
}

// Stands in for the platform's file type registration. It keeps a count and the last list it was
// given, so a test can check what start-up registers while nothing is written to the machine.
class RecordingAssociations : public platform::FileAssociations {
public:
    int calls = 0;
    QStringList extensions;
    void registerTypes(const QStringList& ext, const QString&) override
    {
        ++calls;
        extensions = ext;
    }
};

// A display whose twips per pixel can be set apart for each axis, while the screen stays at 15360
// x 11520 twips. At 1440 twips to the inch, 15 twips a pixel means 96 pixels an inch; a larger
// value means a coarser display.
class ScaledDisplay : public platform::Display {
public:
    double perPixelX = 15, perPixelY = 15;
    double twipsPerPixelX() const override { return perPixelX; }
    double twipsPerPixelY() const override { return perPixelY; }
    double screenWidthTwips() const override { return 1024 * 15.0; }
    double screenHeightTwips() const override { return 768 * 15.0; }
};

struct LoaderCall {
    ExerciseKind kind;
    QString path;
};

// Starts each test with an English, first-start program state and a loader that records its calls
// and opens no kind page. Tests steer it by queueing dialog or message answers before the click or
// close that needs them, and by setting loaderEffect to make an opening fail.
class FrontPageTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        // The base class sets up first, because the lines below read its folders and lay their own
        // values over the shared program state.
        QvTest::SetUp();
        ResetFrontPageSession();
        LoadEnglishTextTables();
        ProgramState& s = state();
        s.ProductName = QStringLiteral("Quarvelin");
        s.DocumentsPath = folders->documents;
        // The window frame the splash computes for a 1024 x 768 screen.
        s.SavedLeft = 1680;
        // The page centred on the screen lies at (15360 - 12000) / 2 = 1680 and (11520 - 8715) / 2
        // = 1402.5. The saved frame holds the whole number 1403, and this half twip lets later
        // tests tell the saved place from a freshly computed centre.
        s.SavedTop = 1403;
        auto a = std::make_unique<RecordingAssociations>();
        // The plain pointer is taken before the move, since setFileAssociations takes over the
        // unique_ptr. It can be read only as long as the platform layer keeps that object.
        associations = a.get();
        platform::setFileAssociations(std::move(a));
        SetProgramCommandLineForTests(QString());
        // A loader that opens the file: it hides the front page (a kind page would show).
        SetKindLoaderForTests([this](ExerciseKind kind, const QString& path) {
            // Recorded before the effect runs, so a call that ends in an error is still counted.
            calls.push_back({kind, path});
            // A test's own effect replaces the default completely, hiding of the page included.
            // Its result is a Visual Basic error number, with 0 for an exercise that opened.
            if (loaderEffect)
                return loaderEffect(kind, path);
            if (auto* f = Host().find<frmQVPlayStart>())
                Host().hide(*f);
            return 0;
        });
    }
    void TearDown() override
    {
        ResetFrontPageSession();
        QvTest::TearDown();
    }

    // Loads the front page as the splash does, from a guarded handler.
    frmQVPlayStart* Start(const QString& commandLine = QString())
    {
        // The command line has to be in place before the load, because the page acts on it while
        // loading. Loading also brings the page on screen, so no separate show is needed. The page
        // is looked up afterwards, and a test that expects the program to end should not count on
        // getting a pointer.
        SetProgramCommandLineForTests(commandLine);
        Guarded(nullptr, [] { Host().load<frmQVPlayStart>(); });
        return Host().find<frmQVPlayStart>();
    }

    static void Click(VbControl& c)
    {
        // Sends a real mouse click through Qt, 5 pixels in from the control's top left corner, so
        // the test also covers the way from the widget's event to the handler.
        QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    }

    QString StoredFolder() const { return settings->get("Quarvelin", "Run", "Third", "<none>"); }
    QString DefaultFolder() const { return QDir(folders->documents).filePath("My Quarvelin Files"); }

    RecordingAssociations* associations = nullptr;
    std::vector<LoaderCall> calls;
    std::function<int(ExerciseKind, const QString&)> loaderEffect;
};

// ---- The page as the learner sees it --------------------------------------------

TEST_F(FrontPageTest, FirstStartShowsThePageAtTheSavedFrameWithItsNineTiles)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Host().programEnded());
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(f->Caption(), QStringLiteral("Quarvelin Play : Front Page"));
    EXPECT_EQ(f->Left(), 1680);
    EXPECT_EQ(f->Top(), 1403);
    EXPECT_EQ(f->Width(), 12000);
    EXPECT_EQ(f->Height(), 8715);
    EXPECT_EQ(f->FrontDesignWidth, 12000);
    EXPECT_EQ(f->FrontDesignHeight, 8715);

    struct Tile { VbLabel* label; double left, top; const char* tip; };
    // Places are in twips and follow the page's picture, not an even grid: the right column lies
    // at 7920 in the first row and 7890 in the others, and Label4 sits at 6240 beside neighbours
    // at 6330. Evening them out would move the click areas off the drawn tiles.
    const Tile tiles[] = {
        {&f->Label2, 1140, 3210, "Text Match"},      {&f->Label3, 4515, 3210, "Picture Match"},
        {&f->Label7, 7920, 3210, "Sound Match"},     {&f->Label10, 1140, 4740, "Pic-Sound Match"},
        {&f->Label12, 4515, 4740, "Grid Match"},     {&f->Label5, 7890, 4740, "Doz & Oro"},
        {&f->Label9, 1140, 6330, "Dialogue"},        {&f->Label4, 4560, 6240, "Multiple Choice"},
        {&f->Label11, 7890, 6330, "of all types"},
    };
    for (const Tile& t : tiles) {
        SCOPED_TRACE(t.tip);
        EXPECT_TRUE(t.label->Visible());
        EXPECT_EQ(t.label->Left(), t.left);
        EXPECT_EQ(t.label->Top(), t.top);
        EXPECT_EQ(t.label->Width(), 2940);
        EXPECT_EQ(t.label->Height(), 1335);
        // BackStyle 0 is transparent. Together with the empty caption it lets the tile drawn in
        // the picture show through, so the label is no more than a click area with a tool tip and
        // a cursor.
        EXPECT_EQ(t.label->BackStyle(), 0);
        EXPECT_TRUE(t.label->Caption().isEmpty());
        EXPECT_TRUE(t.label->ToolTipText().startsWith("Click here to browse for all available"));
        EXPECT_TRUE(t.label->ToolTipText().contains(QString::fromUtf8(t.tip)));
        EXPECT_EQ(t.label->widget()->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(t.label->FontName(), QStringLiteral("Arial"));
    }
    EXPECT_EQ(f->Image4.ToolTipText(), QStringLiteral("Exit"));
    EXPECT_EQ(f->Command1.ToolTipText(), QStringLiteral("Exit"));
    EXPECT_EQ(f->Image4.Left(), 11280);
    EXPECT_EQ(f->Image4.Top(), 7560);
    EXPECT_EQ(f->Command1.Top(), 6600);

    // The English picture draws the tiles; the other languages' stay hidden.
    EXPECT_TRUE(f->Image1.Visible());
    EXPECT_TRUE(f->Image1.hasPicture());
    EXPECT_EQ(f->Image1.Top(), -120);
    for (VbImage* other : {&f->Image2, &f->Image3, &f->Image5, &f->Image7})
        EXPECT_FALSE(other->Visible());

    // Start values of the launch and data variables.
    const ProgramState& s = state();
    EXPECT_EQ(s.AppTitle, QStringLiteral("Quarvelin Play"));
    EXPECT_TRUE(s.ActivityLangBase == 0);
    EXPECT_TRUE(s.SheetMode == "pupil");
    EXPECT_EQ(s.GapWordBank, 1);
    EXPECT_EQ(s.FullScreen, 0);
    EXPECT_EQ(s.HangmanStyle, QStringLiteral("hang"));
    EXPECT_EQ(associations->calls, 1);
    EXPECT_EQ(associations->extensions.size(), 32);
}

TEST_F(FrontPageTest, PlacedInTheFrameOrOnTheScreenCentre)
{
    // A frame wider than the page centres it: 300 + (14000 - 12000) / 2 = 1300 and 200 + (9715 -
    // 8715) / 2 = 700. A narrower frame keeps its own corner. For full screen the saved top of -60
    // is not used, as the result is the screen's centre, 1402.5, and not 1342.5.
    struct Case { const char* name; int fullScreen, savedLeft, savedTop, savedWidth, savedHeight; double left, top; };
    const Case cases[] = {
        {"first start", 0, 1680, 1403, 0, 0, 1680, 1403},
        {"narrower frame", 0, 300, 200, 9000, 6000, 300, 200},
        {"wider frame", 0, 300, 200, 14000, 9715, 1300, 700},
        {"full screen", 1, 0, -60, 15360, 11520, 1680, 1402.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the page of the row before, so that each row goes through a fresh load with its
        // own saved frame.
        Host().resetForTests();
        ProgramState& s = state();
        s.FullScreen = c.fullScreen;
        s.SavedLeft = c.savedLeft;
        s.SavedTop = c.savedTop;
        s.SavedWidth = c.savedWidth;
        s.SavedHeight = c.savedHeight;
        frmQVPlayStart* f = Start();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Left(), c.left);
        EXPECT_EQ(f->Top(), c.top);
        // The page is an ordinary window, so the full screen mark is cleared once it has been used
        // for placing.
        EXPECT_EQ(s.FullScreen, 0);
    }
}

TEST_F(FrontPageTest, OnAScreenTooSmallForItThePageShrinksToFitTilesAndAll)
{
    // 1920 x 1080 at a scale factor of 2: 960 x 540 points.
    display->w = 960 * 15.0;
    // The screen is now 14400 x 8100 twips. The page's width of 12000 would fit, but its height of
    // 8715 would not, so the height decides how far it shrinks.
    display->h = 540 * 15.0;
    state().SavedLeft = SavedLeftForScreen(display->w);
    state().SavedTop = SavedTopForScreen(display->h);
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_GE(f->Top(), 0) << "the title bar within reach";
    EXPECT_LE(f->Top() + f->Height(), display->h);
    EXPECT_LE(f->Left() + f->Width(), display->w);
    // The scale is measured from the page itself. 405 and 120 are the parts of the design height
    // and width that belong to the title bar and borders, so they are taken off to compare inner
    // area with inner area.
    const double s = f->ScaleHeight() / (8715 - 405);
    EXPECT_LT(s, 1);
    // Both directions must shrink by one factor, keeping 11880 / 8310, about 1.43. The tolerance
    // is loose here because a window's size comes in whole pixels, while the controls below are
    // compared closely with the measured scale.
    EXPECT_NEAR(f->ScaleWidth() / f->ScaleHeight(), (12000.0 - 120) / (8715 - 405), 0.01);
    // The tiles and the picture that draws them shrink together.
    EXPECT_NEAR(f->Label11.Left(), 7890 * s, 1e-6);
    EXPECT_NEAR(f->Label11.Top(), 6330 * s, 1e-6);
    EXPECT_NEAR(f->Label11.Width(), 2940 * s, 1e-6);
    EXPECT_NEAR(f->Image1.Height(), 8550 * s, 1e-6);
    EXPECT_LE(f->Image4.Top() + f->Image4.Height(), f->ScaleHeight());
    // Shown again (after an activity), the same.
    Host().hide(*f);
    Host().show(*f);
    // Showing the page again must start from the design places. Scaling the already scaled ones
    // would put this tile at 7890 * s * s.
    EXPECT_NEAR(f->Label11.Left(), 7890 * s, 1e-6);
    EXPECT_NEAR(f->ScaleHeight() / (8715 - 405), s, 1e-9);
}

TEST_F(FrontPageTest, ComingBackAfterAFullScreenActivityCentresThePage)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    Host().hide(*f);
    // Set while the page is hidden, because the place is chosen again when it is shown. The top
    // moves from the saved 1403 to 1402.5, which shows that the page was really centred anew.
    state().FullScreen = 1;   // an activity took the whole screen
    Host().show(*f);
    EXPECT_EQ(f->Left(), 1680);
    EXPECT_EQ(f->Top(), 1402.5);
}

TEST_F(FrontPageTest, DisplayWithMoreThanFifteenTwipsAPixelEndsTheProgram)
{
    struct Case { double x, y; bool ends; };
    // One axis is enough to end the program, as the last two rows show. 15.4 still passes, so a
    // fraction just above 15 does not count as too coarse.
    const Case cases[] = {{15, 15, false}, {12, 12, false}, {15.4, 15, false}, {16, 15, true}, {15, 16, true}};
    for (const Case& c : cases) {
        // Packs both axes into one number for the failure text: 15.4 and 15 give 1555, 16 and 15
        // give 1615.
        SCOPED_TRACE(c.x * 100 + c.y);
        Host().resetForTests();
        messages->shown.clear();
        auto d = std::make_unique<ScaledDisplay>();
        d->perPixelX = c.x;
        d->perPixelY = c.y;
        // The display is exchanged before Start, since the page checks it while loading.
        platform::setDisplay(std::move(d));
        Start();
        EXPECT_EQ(Host().programEnded(), c.ends);
        if (c.ends) {
            ASSERT_EQ(messages->shown.size(), 1u);
            const MessageRequest& r = messages->last();
            EXPECT_EQ(r.prompt, QStringLiteral("To run this program you must change your screen resolution to 800 x 600 "
                                               "pixels or greater.\r\rTo do this you need to change the display settings "
                                               "in your Windows Control Panel."));
            EXPECT_EQ(r.title, QStringLiteral("Incorrect display settings!"));
            // A message carries four button captions, and a single space stands for a button that
            // is not used.
            EXPECT_EQ(r.captions, (QStringList{"Okay", " ", " ", " "}));
            EXPECT_EQ(r.icon, QStringLiteral("excl"));
        } else {
            EXPECT_TRUE(messages->shown.empty());
        }
    }
}

TEST_F(FrontPageTest, EachLanguageShowsItsPictureAndSetsItsActivityTexts)
{
    struct Case { int langBase; int activityLangBase; int picture; };
    // The last number is the one in the image control's name and not a position, which is why 4
    // and 6 do not occur.
    const Case cases[] = {{10000, 0, 1}, {12000, 900, 2}, {20000, 600, 3}, {14000, 1200, 5}, {22000, 1500, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langBase);
        Host().resetForTests();
        state().LangBase = c.langBase;
        // The set-up loads the English tables, so every other language gets this one text by hand,
        // at 12880 for base 12000. For English it writes the folder name that DefaultFolder
        // expects.
        state().UIText[c.langBase + 880] = QStringLiteral("My Quarvelin Files");
        frmQVPlayStart* f = Start();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(state().ActivityLangBase == c.activityLangBase);
        const std::pair<int, VbImage*> pictures[] = {
            {1, &f->Image1}, {2, &f->Image2}, {3, &f->Image3}, {5, &f->Image5}, {7, &f->Image7}};
        // Goes through all five pictures for every language, so a second picture left visible
        // fails as surely as a wrong one.
        for (auto [n, image] : pictures)
            EXPECT_EQ(image->Visible(), n == c.picture) << n;
        EXPECT_EQ(f->Image2.Top(), -180);
    }
}

// ---- Leaving ----------------------------------------------------------------

TEST_F(FrontPageTest, ClosingForAnyOtherReasonAsksNothing)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    // vbAppWindows is the unload reason for Windows ending the session. A question there would
    // hold up the shutdown, so the page must unload at once and not cancel.
    EXPECT_TRUE(Host().unload(*f, vbAppWindows));
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(Host().find<frmQVPlayStart>(), nullptr);
}

TEST_F(FrontPageTest, TheCloseBoxAsksAndOnlyYesEndsTheProgram)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    const QString stored = StoredFolder();
    EXPECT_EQ(stored, DefaultFolder());

    // The empty answer stands for a message box left without choosing a button, and it has to
    // count as No.
    for (const QString& answer : {QStringLiteral("No"), QString()}) {
        SCOPED_TRACE(answer.toStdString());
        messages->answer(answer);
        f->close();
        ASSERT_FALSE(messages->shown.empty());
        const MessageRequest& r = messages->last();
        EXPECT_EQ(r.prompt, QStringLiteral("Are you sure you want to exit Quarvelin?"));
        EXPECT_EQ(r.title, QStringLiteral("Quarvelin"));
        EXPECT_EQ(r.captions, (QStringList{"Yes", "No", " ", " "}));
        EXPECT_TRUE(r.icon.isEmpty());
        EXPECT_FALSE(Host().programEnded());
        EXPECT_EQ(Host().find<frmQVPlayStart>(), f);
        EXPECT_TRUE(f->Visible());
        // -1 is Visual Basic's True: the page notes that the close was called off, and it stays
        // loaded and visible.
        EXPECT_EQ(f->CloseCancelled, -1);
    }

    messages->answer("Yes");
    f->close();
    EXPECT_TRUE(Host().programEnded());
    // The start had already stored the default folder. With no exercise folder to remember,
    // leaving must not overwrite it with an empty one.
    EXPECT_EQ(StoredFolder(), stored);   // no exercise was opened
}

TEST_F(FrontPageTest, ExitControlsAskTheSameAndYesStoresTheExerciseFolder)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    messages->answer("No");
    Click(f->Command1);
    messages->answer("No");
    Click(f->Image4);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[1].prompt, QStringLiteral("Are you sure you want to exit Quarvelin?"));
    EXPECT_FALSE(Host().programEnded());

    // Set as if an exercise had been opened from this folder. Saying Yes must write it to the
    // settings before the program ends, unlike the close with no exercise in the test above.
    state().ExerciseFolder = QStringLiteral("/lessons/week1/");
    messages->answer("Yes");
    Click(f->Image4);
    EXPECT_TRUE(Host().programEnded());
    EXPECT_EQ(StoredFolder(), QStringLiteral("/lessons/week1/"));
}

// ---- The command line -------------------------------------------------------------

TEST_F(FrontPageTest, EndingsChooseTheKind)
{
    // The two functions differ for single games: an ending such as ._VL counts on the command line
    // but has no kind for the tile of all types. The whole ending must match, so .pvl4 fails, and
    // so does a name with its closing quote still on; the quotes have to come off first.
    struct Case { const char* path; std::optional<ExerciseKind> commandLine, allKinds; };
    using K = ExerciseKind;
    const Case cases[] = {
        {"/a/lesson.PVL", K::TextMatch, K::TextMatch},      {"/a/lesson.pvl3", K::TextMatch, K::TextMatch},
        {"/a/_3ir_lesson._VL", K::TextMatch, std::nullopt}, {"/a/_3ir_lesson._vl3", K::TextMatch, std::nullopt},
        {"/a/x.PVP", K::PictureMatch, K::PictureMatch},     {"/a/_mat_x._VP", K::PictureMatch, std::nullopt},
        {"/a/x.pvm3", K::MultiChoice, K::MultiChoice},      {"/a/x.PVS", K::SoundMatch, K::SoundMatch},
        {"/a/x.PSS", K::PicSound, K::PicSound},             {"/a/x.ptx3", K::MixGap, K::MixGap},
        {"/a/x.PVD", K::Dialogue, K::Dialogue},             {"/a/x.pgr3", K::GridMatch, K::GridMatch},
        {"/a/notes.txt", std::nullopt, std::nullopt},       {"/a/x.PVL\"", std::nullopt, std::nullopt},
        {"/a/x.pvl4", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(KindByCommandLineEnding(QString::fromUtf8(c.path)), c.commandLine);
        EXPECT_EQ(KindByAllKindsEnding(QString::fromUtf8(c.path)), c.allKinds);
    }
}

TEST_F(FrontPageTest, CommandLineOpensItsFileOrShowsThePage)
{
    // In rows that open nothing, kind is a filler that no check reads. Outer blanks and quotes are
    // stripped, while the blank inside "/my lessons/food.PVL" stays. Texts of four characters,
    // quotes counted, as in abcd or "ab", pass without a message, whereas the longer notes.txt
    // path is reported.
    struct Case { const char* commandLine; bool opens; ExerciseKind kind; const char* path; bool unknown = false; };
    using K = ExerciseKind;
    const Case cases[] = {
        {"", false, K::TextMatch, ""},
        {"/home/learner/notes.txt", false, K::TextMatch, "", true},
        {"\"/home/learner/notes.txt\"", false, K::TextMatch, "", true},
        {"abcd", false, K::TextMatch, ""},
        {"\"ab\"", false, K::TextMatch, ""},
        {"  /lessons/food.PVL  ", true, K::TextMatch, "/lessons/food.PVL"},
        {"\"/my lessons/food.PVL\"", true, K::TextMatch, "/my lessons/food.PVL"},
        {"/lessons/_mat_Nature._VP", true, K::PictureMatch, "/lessons/_mat_Nature._VP"},
        {"/lessons/quiz.pvm3", true, K::MultiChoice, "/lessons/quiz.pvm3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        Host().resetForTests();
        calls.clear();
        frmQVPlayStart* f = Start(QString::fromUtf8(c.commandLine));
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(Host().programEnded());
        if (c.unknown) {
            // A file of no exercise kind says so, and the front page stays.
            ASSERT_EQ(messages->shown.size(), 1u);
            EXPECT_EQ(messages->last().prompt,
                      QStringLiteral("This file is not a Quarvelin exercise, so it cannot be opened:\rnotes.txt"));
            EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
            // Cleared so that the check below can demand, for every row alike, that no further
            // message was shown.
            messages->shown.clear();
        }
        EXPECT_TRUE(messages->shown.empty());
        if (c.opens) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].kind, c.kind);
            EXPECT_EQ(calls[0].path, QString::fromUtf8(c.path));
            EXPECT_EQ(f->ExerciseFilePath, QString::fromUtf8(c.path));
            EXPECT_FALSE(f->Visible());   // the kind's front page took over
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(f->Visible());
        }
        EXPECT_TRUE(f->CommonDialog1.FileName.isEmpty());
    }
}

TEST_F(FrontPageTest, CommandLineFailuresAreReported)
{
    // result is the Visual Basic error number the loader returns, for instance 53 for a file not
    // found or 62 for reading past its end. Error 68 alone among these rows leaves the program
    // running; after the others it ends, since the command line file was what it was started for.
    struct Case {
        const char* name;
        int result;
        bool singleGame;
        bool hidesPage;
        const char* prompt;
        const char* title;
        bool ends;
    };
    const Case cases[] = {
        {"device", 68, false, false, "Device not available", "Please Try Again", false},
        {"single game not found", 53, true, false,
         "The individual game that you are trying to open cannot be accessed from its current location. Picture "
         "Match, Sound Match and Pic-Sound exercises cannot be opened over the Web.",
         "Quarvelin", true},
        // The file is named; what is wrong with it is told from the file (here: not there).
        {"file not found", 53, false, false, "This exercise could not be opened:\r_mat_lesson._VP\r\rThe file is not there",
         "Quarvelin", true},
        {"short file", 62, false, false, "This exercise could not be opened:\r_mat_lesson._VP\r\r", "Quarvelin", true},
        {"kind page refused", 364, false, true, "This exercise could not be opened:\r_mat_lesson._VP\r\r", "Quarvelin",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().resetForTests();
        messages->shown.clear();
        // The effect reads the row by reference, so it is set anew on each pass and must not be
        // called after the loop.
        loaderEffect = [&c](ExerciseKind, const QString&) {
            // The same error 53 gives two messages, depending on whether a single game code is set
            // when the loader returns. The code is therefore set in the loader, as part of the
            // opening, and not before the start.
            if (c.singleGame)
                state().SingleGameCode = QStringLiteral("_mat_");
            if (c.hidesPage)
                if (auto* f = Host().find<frmQVPlayStart>())
                    Host().hide(*f);
            return c.result;
        };
        frmQVPlayStart* f = Start(QStringLiteral("/lessons/_mat_lesson._VP"));
        ASSERT_EQ(messages->shown.size(), 1u);
        // Compares the beginning only, because details about the error or the file may follow it.
        EXPECT_TRUE(messages->last().prompt.startsWith(QString::fromUtf8(c.prompt))) << messages->last().prompt.toStdString();
        EXPECT_EQ(messages->last().title, QString::fromUtf8(c.title));
        EXPECT_EQ(messages->last().captions.at(0), QStringLiteral("Okay"));
        EXPECT_EQ(messages->last().icon.isEmpty(), c.result == 68 || c.singleGame);
        EXPECT_EQ(Host().programEnded(), c.ends);
        if (!c.ends) {
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->Visible());
        }
        EXPECT_TRUE(FrontPageDialog().FileName.isEmpty());
        // Without this, the next row, also error 53, would be taken for a single game and show the
        // wrong message.
        state().SingleGameCode.clear();
    }
}

TEST_F(FrontPageTest, CommandLineFileOfAKindNotYetBuiltShowsThePage)
{
    // Error 5 for a kind whose front page does not exist becomes a message of its own. Unlike the
    // other failures of opening a command line file, it keeps the program running with the page
    // visible, and the stored folder stays at the default and does not become /lessons.
    SetKindFrontPageExistsForTests([](ExerciseKind k) { return k != ExerciseKind::SoundMatch; });
    loaderEffect = [](ExerciseKind, const QString&) { return 5; };
    frmQVPlayStart* f = Start(QStringLiteral("/lessons/numbers.PVS"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(Host().programEnded());
    EXPECT_TRUE(f->Visible());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.startsWith("Sound Match exercises cannot be opened yet"));
    EXPECT_EQ(StoredFolder(), DefaultFolder());
}

TEST_F(FrontPageTest, StartUpFailureOfTheSettingsNamesTheFolderAndEndsTheProgram)
{
    // Line 1 names a folder that cannot be made (its parent is a file).
    QFile blocker(tempPath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QFile config(QDir(folders->program).filePath("qv.config"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write((tempPath("blocker") + "/lessons\r\nHANGMAN\r\nNOPASSWORD\r\n").toUtf8());
    // Closed before the start so that the written lines are flushed to disk when the program reads
    // them.
    config.close();

    Start();
    EXPECT_TRUE(Host().programEnded());
    ASSERT_EQ(messages->shown.size(), 1u);
    // Error 75 told as the learner can act on it: the folder, and the file in its way.
    EXPECT_EQ(messages->last().prompt, UI(kCannotWriteInFolderText) + u'\r' + tempPath("blocker") + "/lessons\r\r"
                                           + UI(kFileInFolderPlaceText) + "\r\r" + UI(kMakeFolderWritableText));
    EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
}

// ---- The tiles -----------------------------------------------------------------

TEST_F(FrontPageTest, EachKindTileOpensItsFilesThroughTheDialog)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    struct Case { VbLabel* tile; ExerciseKind kind; const char* filter; };
    using K = ExerciseKind;
    const Case cases[] = {
        {&f->Label2, K::TextMatch, "Text Match Files (*.PVL;*.pvl3) (*.PVL *pvl3)"},
        {&f->Label3, K::PictureMatch, "Pic Match Files (*.PVP;*.pvp3) (*.PVP *.pvp3)"},
        {&f->Label7, K::SoundMatch, "Sound Match Files (*.PVS;*.pvs3) (*.PVS *.pvs3)"},
        {&f->Label10, K::PicSound, "Pic-Sound Files (*.PSS;*.pss3) (*.PSS *.pss3)"},
        {&f->Label12, K::GridMatch, "Grid Match Files (*.PGR;*.pgr3) (*.PGR *.pgr3)"},
        {&f->Label5, K::MixGap, "Mix and Gap Files (*.PTX;*.ptx3) (*.PTX *.ptx3)"},
        {&f->Label9, K::Dialogue, "Dialogue Files (*.PVD;*.pvd3) (*.PVD *.pvd3)"},
        {&f->Label4, K::MultiChoice, "Multi-Choice Files (*.PVM;*.pvm3) (*.PVM *.pvm3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // The loader hid the page on the pass before, so it is shown again for the next click.
        Host().show(*f);
        calls.clear();
        openDialog->requests.clear();
        // The ending .ext belongs to no kind, which proves that the kind comes from the tile
        // clicked and not from the file's name. The answer is queued first because the click runs
        // the dialog to its end.
        openDialog->answers.push_back(QStringLiteral("/lessons/any name.ext"));
        Click(*c.tile);
        ASSERT_EQ(openDialog->requests.size(), 1u);
        EXPECT_EQ(openDialog->requests[0].filters, QStringList{QString::fromUtf8(c.filter)});
        EXPECT_EQ(openDialog->requests[0].folder, DefaultFolder());
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, c.kind);
        EXPECT_EQ(calls[0].path, QStringLiteral("/lessons/any name.ext"));
        EXPECT_TRUE(f->CommonDialog1.FileName.isEmpty());
        EXPECT_TRUE(messages->shown.empty());
    }
    // The tile handed the front page's place on as the window frame.
    EXPECT_EQ(state().SavedLeft, 1680);
    EXPECT_EQ(state().SavedTop, 1403);
    EXPECT_EQ(state().SavedWidth, 12000);
    EXPECT_EQ(state().SavedHeight, 8715);
}

TEST_F(FrontPageTest, EveryKindTileTakesTheClickWhereverTheLearnerAims)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    for (VbLabel* tile : {&f->Label2, &f->Label3, &f->Label7, &f->Label10, &f->Label12, &f->Label5, &f->Label9,
                          &f->Label4, &f->Label11}) {
        // The tile drawn on the page's picture: its centre and a little in from each corner.
        const QRect r(tile->widget()->mapTo(f, QPoint(0, 0)), tile->widget()->size());
        for (const QPoint at : {r.center(), r.topLeft() + QPoint(8, 8), r.topRight() + QPoint(-8, 8),
                                r.bottomLeft() + QPoint(8, -8), r.bottomRight() + QPoint(-8, -8)}) {
            // childAt gives the topmost widget at a point, so a picture or a neighbouring label
            // lying over part of a tile is caught here. The click then goes to that widget, with
            // the point turned back into its coordinates.
            QWidget* top = f->childAt(at);
            ASSERT_EQ(top, tile->widget()) << tile->Name().toStdString() << " at " << at.x() << ", " << at.y();
            Host().show(*f);
            openDialog->requests.clear();
            QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(f, at));
            EXPECT_EQ(openDialog->requests.size(), 1u) << tile->Name().toStdString();
        }
    }
}

TEST_F(FrontPageTest, CancellingTheDialogOpensNothing)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    for (VbLabel* tile : {&f->Label2, &f->Label11}) {
        Click(*tile);   // no answer: the learner cancels
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(f->Visible());
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_TRUE(f->CommonDialog1.FileName.isEmpty());
    }
    // Shows that both clicks did reach the dialog; otherwise the empty list of calls would prove
    // nothing about cancelling.
    EXPECT_EQ(openDialog->requests.size(), 2u);
}

TEST_F(FrontPageTest, AllKindsTileOpensByEndingButNoSingleGames)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    // Case does not matter, as .pvl and .PGR3 both open. A row without a kind, be it a single game
    // or a text file, leaves the page as it is and without a message, whereas the command line
    // opens such a game and reports such a text file.
    struct Case { const char* chosen; std::optional<ExerciseKind> kind; };
    const Case cases[] = {
        {"/lessons/food.pvl", ExerciseKind::TextMatch},
        {"/lessons/verbs.PGR3", ExerciseKind::GridMatch},
        {"/lessons/_clo_Food._VL", std::nullopt},
        {"/lessons/notes.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Host().show(*f);
        calls.clear();
        openDialog->requests.clear();
        openDialog->answers.push_back(QString::fromUtf8(c.chosen));
        Click(f->Label11);
        ASSERT_EQ(openDialog->requests.size(), 1u);
        EXPECT_TRUE(openDialog->requests[0].filters.at(0).startsWith("All Quarvelin Files (*.PVL *.PVP "));
        EXPECT_TRUE(openDialog->requests[0].filters.at(0).endsWith(" *.pvd3 *.pvm3)"));
        if (c.kind) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].kind, *c.kind);
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(f->Visible());
        }
        EXPECT_TRUE(f->CommonDialog1.FileName.isEmpty());
    }
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(FrontPageTest, TileFailuresShowTheirMessageAndKeepThePage)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    // loaderClearsName sets how far the loader got. Error 53 with the dialog's file name still
    // there means the exercise file was not found; with the name already cleared, something failed
    // later, and the message names the exercise. It must still say food.PVL then, so the name
    // cannot be read from the dialog at that point.
    struct Case {
        const char* name;
        int result;
        bool loaderClearsName;
        bool hidesPage;
        const char* prompt;
        const char* title;
        const char* icon;
    };
    const Case cases[] = {
        {"device", 68, false, false, "Device not available", "Please Try Again", ""},
        {"missing file", 53, false, false, "File Not Found", "", ""},
        {"missing picture of the kind page", 53, true, true, "This exercise could not be opened:\rfood.PVL\r\r",
         "Quarvelin", "excl"},
        {"count too large", 9, true, false, "This exercise could not be opened:\rfood.PVL\r\r", "Quarvelin", "excl"},
        {"kind page refused the data", 364, true, true, "This exercise could not be opened:\rfood.PVL\r\r", "Quarvelin",
         "excl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().show(*f);
        messages->shown.clear();
        loaderEffect = [&c](ExerciseKind, const QString&) {
            if (c.loaderClearsName)
                FrontPageDialog().FileName.clear();
            if (c.hidesPage)
                Host().hide(*Host().find<frmQVPlayStart>());
            return c.result;
        };
        openDialog->answers.push_back(QStringLiteral("/lessons/food.PVL"));
        Click(f->Label2);
        ASSERT_EQ(messages->shown.size(), 1u);
        const MessageRequest& r = messages->last();
        EXPECT_TRUE(r.prompt.startsWith(QString::fromUtf8(c.prompt))) << r.prompt.toStdString();
        EXPECT_EQ(r.title, QString::fromUtf8(c.title));
        EXPECT_EQ(r.captions, (QStringList{"Okay", " ", " ", " "}));
        EXPECT_EQ(r.icon, QString::fromUtf8(c.icon));
        EXPECT_TRUE(f->CommonDialog1.FileName.isEmpty());
        // Holds for the rows where the loader had hidden the page too: a failed opening has to
        // bring it back, or the learner would be left without a window.
        EXPECT_TRUE(f->Visible());
        EXPECT_FALSE(Host().programEnded());
    }
}

TEST_F(FrontPageTest, KindNotYetBuiltIsReportedClearlyAndNothingIsLost)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    SetKindFrontPageExistsForTests([](ExerciseKind) { return false; });
    loaderEffect = [](ExerciseKind, const QString&) { return 5; };
    state().ExerciseFolder = QStringLiteral("/lessons/");
    openDialog->answers.push_back(QStringLiteral("/lessons/chat.PVD"));
    Click(f->Label9);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Dialogue exercises cannot be opened yet: this version of "
                                                      "Quarvelin Play does not include their front page."));
    EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
    EXPECT_TRUE(f->Visible());
    // The folder of the last exercise must survive a failed opening, and chat.PVD must not change
    // the stored folder either.
    EXPECT_TRUE(state().ExerciseFolder == "/lessons/");
    EXPECT_EQ(StoredFolder(), DefaultFolder());

    // A kind whose page exists reports error 5 as any other error of opening the file.
    SetKindFrontPageExistsForTests([](ExerciseKind) { return true; });
    // The loader still returns 5; only the answer to whether the page exists has changed, and that
    // alone switches the message. The earlier message is still in the list, so the checks look at
    // the last one.
    openDialog->answers.push_back(QStringLiteral("/lessons/chat.PVD"));
    Click(f->Label9);
    EXPECT_TRUE(messages->last().prompt.startsWith("This exercise could not be opened:\rchat.PVD\r\r"));
    EXPECT_TRUE(messages->last().prompt.endsWith("Details: error 5, Invalid procedure call or argument"))
        << messages->last().prompt.toStdString();
}

// ---- A kind's front page closing --------------------------------------------------

TEST_F(FrontPageTest, WebCopyNamesHaveABracketBeforeTheExtension)
{
    struct Case { const char* name; bool web; };
    // What counts is a bracket right before the extension with something in front of it: "a].PVL"
    // passes without any number, "].PVL" does not.
    const Case cases[] = {
        {"lesson[1].PVL", true}, {"lesson[12].pvl3", true}, {"lesson.PVL", false},
        {"].PVL", false},        {"a].PVL", true},          {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWebCopyName(QString::fromUtf8(c.name)), c.web) << c.name;
}

TEST_F(FrontPageTest, FoldersThatOnlyHoldFilesForAWhileAreTemporary)
{
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Pins the system's temporary folder, so the /tmp rows do not depend on the machine the test
    // runs on.
    qputenv("TMPDIR", "/tmp");
    folders->temp = QStringLiteral("/home/learner/.cache/quarvelin");
    state().TempFolder = QStringLiteral("/home/learner/Documents/My Quarvelin Files/Temp");
    struct Case { const char* folder; bool temporary; };
    // Known temporary folders match by whole folder names, so /tmpfiles and quarvelin-old are not
    // taken for /tmp and quarvelin. Beyond that, "temp" anywhere in the path is enough, in
    // capitals or not.
    const Case cases[] = {
        {"/tmp/lessons/", true},
        {"/tmp", true},
        {"/tmp/a/b/", true},
        {"/home/learner/.cache/quarvelin/web/", true},
        {"/home/learner/.cache/quarvelin/", true},
        {"/var/TEMP/x/", true},
        {"/home/learner/Templates/", true},   // holds "temp": kept as it always was
        {"/home/learner/lessons/", false},
        {"/tmpfiles/lessons/", false},
        {"/home/learner/.cache/quarvelin-old/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTemporaryFolder(QString::fromLatin1(c.folder)), c.temporary) << c.folder;
    // The checks in the loop use EXPECT, which does not leave the test, so the variable is put
    // back even when a row fails.
    qputenv("TMPDIR", tmpdir);
}

TEST_F(FrontPageTest, ClosingAKindPagePointsTheDialogAtTheRightFolder)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    const QString setting = state().ExerciseFolderSetting;
    // initDir is where the next dialog starts, folderAfter what the program remembers. Both fall
    // back to the folder from the settings for temporary places and web copies. With no folder at
    // all they part: the dialog gets the setting, but the remembered folder stays empty.
    struct Case { const char* name; const char* fileName; QString folder, initDir, folderAfter; };
    const Case cases[] = {
        {"lessons folder", "food.PVL", "/home/learner/lessons/", "/home/learner/lessons/", "/home/learner/lessons/"},
        {"temporary folder", "food.PVL", "/var/TEMP/x/", setting, setting},
        {"system temporary folder", "food.PVL", QDir::tempPath() + "/lessons/", setting, setting},
        {"web copy", "food[2].PVL", "/home/learner/web/", setting, setting},
        {"no folder", "food.PVL", "", setting, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hidden first, as it is while a kind page is open, so that finding it visible afterwards
        // shows that the closing brought it back.
        Host().hide(*f);
        ProgramState& s = state();
        s.ExerciseFileName = QString::fromUtf8(c.fileName);
        s.ExerciseFolder = c.folder;
        f->CommonDialog1.FileName = QStringLiteral("left over");
        Guarded(nullptr, [] { KindFrontPageClosing(); });
        EXPECT_EQ(f->CommonDialog1.InitDir, c.initDir);
        EXPECT_EQ(s.ExerciseFolder.toString(), c.folderAfter);
        EXPECT_TRUE(s.ExerciseFileName.isEmpty());
        EXPECT_TRUE(f->CommonDialog1.FileName.isEmpty());
        EXPECT_TRUE(f->Visible());
        EXPECT_FALSE(Host().programEnded());
    }

    // The next dialog starts in the folder of the exercise just closed.
    state().ExerciseFolder = QStringLiteral("/home/learner/lessons/");
    state().ExerciseFileName = QStringLiteral("food.PVL");
    Guarded(nullptr, [] { KindFrontPageClosing(); });
    // No answer is queued, so this dialog is cancelled; the test needs only the folder it was
    // asked to start in.
    Click(f->Label2);
    ASSERT_FALSE(openDialog->requests.empty());
    EXPECT_EQ(openDialog->requests.back().folder, QStringLiteral("/home/learner/lessons/"));
}

TEST_F(FrontPageTest, ClosingAKindPageOfAFileFromTheCommandLineEndsTheProgram)
{
    frmQVPlayStart* f = Start(QStringLiteral("/home/learner/lessons/food.PVL"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Visible());
    state().ExerciseFolder = QStringLiteral("/home/learner/lessons/");
    state().ExerciseFileName = QStringLiteral("food.PVL");
    // The same call that returns to the front page after a tile now ends the program, because the
    // exercise came from the command line. It also stores the exercise's folder on the way out, as
    // leaving by the exit controls does.
    Guarded(nullptr, [] { KindFrontPageClosing(); });
    EXPECT_TRUE(Host().programEnded());
    EXPECT_EQ(StoredFolder(), QStringLiteral("/home/learner/lessons/"));
}

} // namespace
