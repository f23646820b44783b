// The front page with the real loaders behind it: what the learner sees when a chosen
// or command-line file cannot be read, and where the media of a package land (and when
// the play folders are emptied before another file opens).
#include "support/QvTest.h"
#include "core/forms/Guard.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/frontpage/OpenFailure.h"
#include "core/services/loaders/Loaders.h"
#include "core/services/packages/Package.h"
#include "core/services/texts/TextTables.h"
#include "core/windows/frmMsgBox.h"
#include "core/windows/frmQVPlayStart.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTest>
#include <sys/stat.h>

using namespace qv;

namespace {

// QV_FIXTURES_DIR must be a string literal, because it is joined to "/text/" at compile time; the
// name is read as Latin-1.
QString TextFixture(const char* name) { return QStringLiteral(QV_FIXTURES_DIR "/text/") + QLatin1String(name); }

// The fixture swaps the outside world for fakes (file associations, other running players, the
// opener of the next page) and keeps the loaders real. A test queues a dialog answer or passes a
// command line, then reads the recorded messages, pages, program state and play folders.
class FrontPageOpenTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        // The base goes first because StartValues reads folders->documents.
        QvTest::SetUp();
        StartValues();
        platform::setFileAssociations(std::make_unique<NoAssociations>());
        auto others = std::make_unique<qvtest::FakeOtherInstances>();
        // The raw pointer is taken before the move, since the platform owns the fake from then on.
        // It lets a test change the list of other players later.
        otherPlayers = others.get();
        platform::setOtherInstances(std::move(others));
        // The kind's front page is recorded rather than opened: the data and the media
        // are what these tests look at.
        SetFrontPageOpener([this](const QString& page) { pages << page; });
    }
    void TearDown() override
    {
        // The recorder captures this fixture, so it is taken out before the fixture goes away.
        SetFrontPageOpener({});
        QvTest::TearDown();
    }

    // Loads the front page inside Guarded, so an error raised while loading is handled there
    // instead of leaving the test. The result comes from a search afterwards and can be null,
    // which is why tests that use it assert it first.
    frmQVPlayStart* Start(const QString& commandLine = QString())
    {
        // Set before the load, because the page opens the named file while it loads.
        SetProgramCommandLineForTests(commandLine);
        Guarded(nullptr, [] { Host().load<frmQVPlayStart>(); });
        return Host().find<frmQVPlayStart>();
    }

    // The tests read the outcome straight after this call, without running an event loop in
    // between.
    static void Click(VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }

    // The play folders the front page prepares in the default exercise folder.
    QString Play(const QString& sub, const QString& name = QString()) const
    {
        // An empty name gives the folder itself. Play("images", "p0.png") gives My Quarvelin
        // Files/Temp/play/images/p0.png below the documents folder.
        return QDir(folders->documents).filePath(QStringLiteral("My Quarvelin Files/Temp/play/") + sub
                                                 + (name.isEmpty() ? QString() : u'/' + name));
    }
    // Plants a file whose later presence or absence tells whether the play folders were emptied. A
    // failed ASSERT here leaves just this helper, not the test that called it.
    void Leftover(const QString& sub, const QString& name)
    {
        // QFile does not create parent folders; mkpath does, and it also succeeds when they are
        // already there.
        QDir().mkpath(Play(sub));
        QFile f(Play(sub, name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left over");
    }

    // A Pic-Sound package of two pairs, each with its sound and its picture.
    QString PicSoundPackage()
    {
        // The package is written from the program state, so the state is filled first as if two
        // pairs had been loaded: s0.wav with p0.png, and s1.wav with p1.png.
        ProgramState& s = state();
        s.ItemCount = 2;
        s.PicSoundTitle = QStringLiteral("Colours");
        for (int i = 0; i < 2; ++i) {
            s.PSSoundNames[i] = QStringLiteral("s%1.wav").arg(i);
            s.PSPictureNames[i] = QStringLiteral("p%1.png").arg(i);
            // The bytes are a short mark plus the index, such as RIFF0 and RIFF1, so the files
            // differ but are no playable media. Tests using this package can check where files
            // land, not how they look or sound.
            s.PSSoundPaths[i] = Source(s.PSSoundNames[i], "RIFF" + QByteArray::number(i));
            s.PSPicturePaths[i] = Source(s.PSPictureNames[i], "\x89PNG" + QByteArray::number(i));
        }
        const QString path = WriteBinaryExercise(tempPath(QStringLiteral("colours.pss3")), ExerciseKind::PicSound);
        // Wiping the state makes sure that a count or path found after opening came from the
        // package and not from building it. The wipe also takes the start values, so they are set
        // again.
        ResetState();
        StartValues();
        return path;
    }

    QStringList pages;
    // Not owned: it points at the fake handed to the platform in SetUp.
    qvtest::FakeOtherInstances* otherPlayers = nullptr;

private:
    // Registering does nothing, so a front page loaded in a test leaves the machine's file types
    // alone.
    class NoAssociations : public platform::FileAssociations {
    public:
        void registerTypes(const QStringList&, const QString&) override {}
    };
    // Source files go into src/, apart from the play folders, so a path that still points here
    // after opening would show that the media were not unpacked.
    QString Source(const QString& name, const QByteArray& bytes)
    {
        const QString p = tempPath(QStringLiteral("src/") + name);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return p;
    }
    // What the splash leaves for the front page: the English texts and the window frame.
    void StartValues()
    {
        // Runs in SetUp and again after ResetState in PicSoundPackage, so whatever a front page
        // needs at the start belongs here.
        ProgramState& s = state();
        s.LangBase = 10000;
        // Entries are stored in UIText by their id. The second callback drops parse errors, so a
        // bad table would show up as wrong wording in the tests and not as an error here.
        for (int table : TextTablesForLangBase(10000))
            ParseTextTable(TextTableResource(table), table,
                           {[&s](int id, const QString& t) { s.UIText[id] = t; }, [](const VbError&) {}});
        s.ProductName = QStringLiteral("Quarvelin");
        s.DocumentsPath = folders->documents;
        s.SavedLeft = 1680;
        s.SavedTop = 1403;
    }
};

// Follows one failed open through the request, the box built from it and the page left behind,
// then opens a good file from the same page to show that nothing of the failure lingers.
TEST_F(FrontPageOpenTest, ACountThatIsNoNumberThroughATileShowsTheErrorWithItsPictureAndKeepsThePage)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    // The answer is queued before the click, because the click is what asks the dialog.
    openDialog->answers.push_back(TextFixture("bad_count_abc.PVL"));
    Click(f->Label2);

    ASSERT_EQ(messages->shown.size(), 1u);
    const MessageRequest& r = messages->last();
    // Lines are parted by a bare carriage return, as the request carries them; the box turns each
    // into a newline for its label, which is checked further down.
    const QString prompt = QStringLiteral("This exercise could not be opened:\rbad_count_abc.PVL\r\r"
                                          "The file is not an exercise of this kind, or it holds nothing that can be "
                                          "played.\r\rDetails: error 13, Type mismatch");
    EXPECT_EQ(r.prompt, prompt);
    EXPECT_EQ(r.title, QStringLiteral("Quarvelin"));
    EXPECT_EQ(r.captions, (QStringList{"Okay", " ", " ", " "}));
    EXPECT_EQ(r.icon, QStringLiteral("excl"));
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Host().programEnded());
    EXPECT_TRUE(pages.isEmpty());
    // The name chosen in the failed attempt must not remain in the dialog.
    EXPECT_TRUE(f->CommonDialog1.FileName.isEmpty());

    // The box as the learner sees it: one OK button beside the warning picture.
    frmMsgBox2 box;
    box.Prepare(r);
    // The request has four captions, three of them a single space. Blank ones get no button, so
    // just index 0 is shown, and its "Okay" appears as "OK".
    EXPECT_EQ(box.ShownButtons(), std::vector<int>{0});
    EXPECT_EQ(box.Command1(0).Caption(), QStringLiteral("OK"));
    EXPECT_TRUE(box.Image1.Visible());
    EXPECT_TRUE(box.Image1.hasPicture());
    EXPECT_EQ(box.Label1.text(), QString(prompt).replace(u'\r', u'\n'));

    // The page still opens the next file.
    openDialog->answers.push_back(TextFixture("tm12_plain.PVL"));
    Click(f->Label2);
    EXPECT_EQ(pages, QStringList{QStringLiteral("frmTextFront")});
    EXPECT_EQ(messages->shown.size(), 1u);
}

// A name from the dialog that does not exist gets a bare prompt with no title or icon, unlike the
// command line, where the same situation gives the full box with error 53.
TEST_F(FrontPageOpenTest, ADialogAnswerNamingAMissingFileShowsFileNotFound)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    for (VbLabel* tile : {&f->Label2, &f->Label11}) {
        // Cleared for each tile, so that the count of one below belongs to this click.
        messages->shown.clear();
        openDialog->answers.push_back(tempPath(QStringLiteral("gone/lesson.PVL")));
        Click(*tile);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt, QStringLiteral("File Not Found"));
        EXPECT_EQ(messages->last().title, QString());
        EXPECT_EQ(messages->last().captions.at(0), QStringLiteral("Okay"));
        EXPECT_TRUE(messages->last().icon.isEmpty());
        EXPECT_TRUE(f->Visible());
        EXPECT_TRUE(f->CommonDialog1.FileName.isEmpty());
    }
    EXPECT_FALSE(Host().programEnded());
}

namespace frontpageopen {

// The box that names a file which cannot be opened, with its cause and the error's number.
QString OpenFailure(const QString& name, const char* cause, const char* detail)
{
    // The detail holds both number and text, as in "13, Type mismatch". An empty detail leaves the
    // text ending in "Details: error ", which can then serve as a prefix.
    return QStringLiteral("This exercise could not be opened:\r") + name + QStringLiteral("\r\r") +
           QString::fromUtf8(cause) + QStringLiteral("\r\rDetails: error ") + QString::fromUtf8(detail);
}

const char* const kNotThere = "The file is not there: it may have been moved, renamed or deleted.";
// Error 62 leads to this cause for a file of no bytes and to kDamaged for one that merely stops
// early, so the number alone does not settle the wording.
const char* const kEmpty = "The file is empty.";
const char* const kNotThisKind = "The file is not an exercise of this kind, or it holds nothing that can be played.";
const char* const kDamaged = "The file is damaged or incomplete.";
const char* const kSpecial = "This is not an ordinary file but a folder, a device or a pipe.";

// On the command line a failed open ends the program after its box, whereas a failed open through
// a tile leaves the page up.
TEST_F(FrontPageOpenTest, ACommandLineFileThatCannotBeReadEndsWithABoxNamingItAndItsCause)
{
    // A package cut short after its first half.
    const QString whole = PicSoundPackage();
    QFile package(whole);
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    const QByteArray bytes = package.readAll();
    package.close();
    const QString cut = tempPath(QStringLiteral("cut.pss3"));
    QFile half(cut);
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write(bytes.left(bytes.size() / 2));
    // Closing flushes the half to disk before the loader reads it.
    half.close();
    const QString empty = tempPath(QStringLiteral("empty.PVL"));
    // Opening for writing creates the file, and the temporary closes it at the end of the
    // statement, leaving zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString folder = tempPath(QStringLiteral("folder.PVL"));
    ASSERT_TRUE(QDir().mkpath(folder));

    struct Case { const char* what; QString path; QString prompt; };
    const Case cases[] = {
        {"a count that is no number", TextFixture("bad_count_abc.PVL"),
         OpenFailure("bad_count_abc.PVL", kNotThisKind, "13, Type mismatch")},
        {"a text file cut short", TextFixture("bad_truncated.PVL"),
         OpenFailure("bad_truncated.PVL", kDamaged, "62, Input past end of file")},
        {"a count out of range", TextFixture("grid14.PGR"), OpenFailure("grid14.PGR", kDamaged, "9, Subscript out of range")},
        {"a package cut short", cut, OpenFailure("cut.pss3", kDamaged, "62, Input past end of file")},
        {"no file", tempPath(QStringLiteral("gone.PVL")), OpenFailure("gone.PVL", kNotThere, "53, File not found")},
        {"an empty file", empty, OpenFailure("empty.PVL", kEmpty, "62, Input past end of file")},
        {"a folder", folder, OpenFailure("folder.PVL", kSpecial, "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a newly loaded page, and the ended program of the case before must not
        // satisfy the check below.
        Host().resetForTests();
        messages->shown.clear();
        pages.clear();
        // The path is quoted here and passed bare in the package test further down, so both forms
        // are covered.
        Start(u'"' + c.path + u'"');
        ASSERT_EQ(messages->shown.size(), 1u);
        // The folder's expected text has no error detail, so the prompt is compared up to that
        // point only.
        if (QByteArray(c.what) == "a folder")
            EXPECT_TRUE(messages->last().prompt.startsWith(c.prompt)) << messages->last().prompt.toStdString();
        else
            EXPECT_EQ(messages->last().prompt, c.prompt);
        EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
        EXPECT_EQ(messages->last().icon, QStringLiteral("excl"));
        EXPECT_TRUE(Host().programEnded());
        EXPECT_TRUE(pages.isEmpty());
    }
}

// Opening such a file the ordinary way could hang the player, so the refusal has to come from what
// the file is, before its contents are read.
TEST_F(FrontPageOpenTest, APipeOrADeviceNamedLikeAnExerciseIsRefusedAtOnce)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    const QString pipe = tempPath(QStringLiteral("lesson.PVL"));
    // Nobody holds the writing end, so a plain blocking open for reading would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The link has an exercise's name but leads to the pipe, so the check must look at the target
    // and not at the link.
    ASSERT_TRUE(QFile::link(pipe, tempPath(QStringLiteral("linked.pvp3"))));
    // /dev/zero never reaches an end, so reading the whole file would never finish.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), tempPath(QStringLiteral("zero.PVL"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), tempPath(QStringLiteral("zero.pvm3"))));

    struct Case { VbLabel* tile; const char* name; };
    const Case cases[] = {
        {&f->Label2, "lesson.PVL"}, {&f->Label11, "lesson.PVL"}, {&f->Label3, "linked.pvp3"},
        {&f->Label2, "zero.PVL"},   {&f->Label11, "zero.pvm3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages->shown.clear();
        openDialog->answers.push_back(tempPath(QString::fromLatin1(c.name)));
        QElapsedTimer clock;
        clock.start();
        Click(*c.tile);
        // A real hang would never get as far as this check; the limit of 1000 ms catches a refusal
        // that comes late.
        EXPECT_LT(clock.elapsed(), 1000);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt,
                  OpenFailure(QString::fromLatin1(c.name), kSpecial, "321, Invalid file format"));
        EXPECT_TRUE(f->Visible());
        EXPECT_TRUE(pages.isEmpty());
    }
    EXPECT_FALSE(Host().programEnded());
}

// Calls OpenFailureText directly to show that the cause depends on the file at the path as well as
// on the error number.
TEST_F(FrontPageOpenTest, AnExerciseThatIsThereIsToldByWhatItLacksOrIs)
{
    const QString path = tempPath(QStringLiteral("Nature.PVP"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file must exist and hold something, or the answer would be the cause for an absent or an
    // empty file.
    f.write("2\r\nNature\r\n");
    f.close();
    const char* media = "Some of the exercise's pictures or sounds are missing or cannot be shown.";
    // Error 53 for an exercise that exists must concern something it refers to, so its media are
    // named. The last check gives the same number with an absent path and gets kNotThere.
    EXPECT_EQ(OpenFailureText(53, QStringLiteral("File not found"), path),
              OpenFailure(QStringLiteral("Nature.PVP"), media, "53, File not found"));
    EXPECT_EQ(OpenFailureText(481, QStringLiteral("Invalid picture"), path),
              OpenFailure(QStringLiteral("Nature.PVP"), media, "481, Invalid picture"));
    EXPECT_EQ(OpenFailureText(321, QStringLiteral("Invalid file format"), path),
              OpenFailure(QStringLiteral("Nature.PVP"), kNotThisKind, "321, Invalid file format"))
        << "an ordinary file is told as one of another kind";
    EXPECT_EQ(OpenFailureText(53, QStringLiteral("File not found"), tempPath(QStringLiteral("gone.PVP"))),
              OpenFailure(QStringLiteral("gone.PVP"), kNotThere, "53, File not found"));
}

} // namespace frontpageopen

TEST_F(FrontPageOpenTest, APackageOnTheCommandLineUnpacksIntoThePlayFolders)
{
    // Built before anything else, because building resets the program state.
    const QString package = PicSoundPackage();
    Leftover(QStringLiteral("images"), QStringLiteral("old.png"));

    frmQVPlayStart* f = Start(package);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(pages, QStringList{QStringLiteral("frmPSFront")});
    EXPECT_FALSE(f->Visible());

    // Only the front page was open: what an earlier exercise left went first.
    EXPECT_FALSE(QFileInfo::exists(Play(QStringLiteral("images"), QStringLiteral("old.png"))));
    const ProgramState& s = state();
    EXPECT_EQ(s.ItemCount.toInt(), 2);
    for (int i = 0; i < 2; ++i) {
        // The loader replaces the paths with those of the unpacked copies: pictures go to images
        // and sounds to audio, so pair 0 ends as images/p0.png and audio/s0.wav.
        EXPECT_EQ(s.PSPicturePaths[i], Play(QStringLiteral("images"), QStringLiteral("p%1.png").arg(i)));
        EXPECT_EQ(s.PSSoundPaths[i], Play(QStringLiteral("audio"), QStringLiteral("s%1.wav").arg(i)));
        EXPECT_TRUE(QFileInfo(s.PSPicturePaths[i]).isFile());
        EXPECT_TRUE(QFileInfo(s.PSSoundPaths[i]).isFile());
    }
}

// The play folders are shared between running players, so they are emptied only when the list of
// others is empty; any title in it, whatever it says, keeps them.
TEST_F(FrontPageOpenTest, AnotherRunningPlayerKeepsThePlayFoldersWhenATileOpensAFile)
{
    frmQVPlayStart* f = Start();
    ASSERT_NE(f, nullptr);
    struct Case { QStringList others; bool emptied; };
    const Case cases[] = {
        {{}, true},
        {{QStringLiteral("Pelmanism - Quarvelin Play - colours.pss3")}, false},
        // Another player, even at its own front page, is left its media.
        {{QStringLiteral("Quarvelin Play : Front Page")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.others.join(u',').toStdString());
        // A successful open hides the front page, so it is shown again before the next case clicks
        // its tile.
        Host().show(*f);
        otherPlayers->others = c.others;
        // Planted anew for each case, since the first one deletes both files.
        Leftover(QStringLiteral("audio"), QStringLiteral("old.wav"));
        Leftover(QStringLiteral("images"), QStringLiteral("old.png"));
        openDialog->answers.push_back(TextFixture("tm12_plain.PVL"));
        Click(f->Label2);
        // The old file must exist exactly when the folders were kept: with no other player emptied
        // is true, so existence must be false.
        EXPECT_EQ(QFileInfo::exists(Play(QStringLiteral("audio"), QStringLiteral("old.wav"))), !c.emptied);
        EXPECT_EQ(QFileInfo::exists(Play(QStringLiteral("images"), QStringLiteral("old.png"))), !c.emptied);
        EXPECT_TRUE(messages->shown.empty());
    }
}

} // namespace
