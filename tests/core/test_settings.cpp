// The settings file, the exercise folder setting, the default and temporary folders
// the program prepares as its front page loads.
#include "support/QvTest.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/settings/QvConfig.h"
#include "core/services/settings/StartupSettings.h"
#include "core/services/texts/TextTables.h"
#include "platform/LinuxPlatform.h"
#include "platform/XdgAssociations.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <unistd.h>

using namespace qv;

namespace {

// Stands in for the desktop registration: it counts the calls and keeps the arguments of the
// latest one, so a test can check them without changing any file types.
class CountingAssociations : public platform::FileAssociations {
public:
    int calls = 0;
    QStringList extensions;
    QString program;
    void registerTypes(const QStringList& ext, const QString& programPath) override
    {
        ++calls;
        extensions = ext;
        program = programPath;
    }
};

// Gives each test a start as in the first language, with a documents folder and a recording
// registration. Tests then change the folders, the state or the settings file, call
// PrepareSettingsAndFolders and look at the state, the disk and the stored setting.
class SettingsTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        // The base class is set up first and torn down last, so both session resets run while its
        // fixture is in place.
        QvTest::SetUp();
        ResetFrontPageSession();
        TextTableSink sink;
        // Parsed texts land in the program state under their id. The default folder's name comes
        // from there, at LangBase + 880, so the tables must be loaded before a test prepares the
        // folders.
        sink.store = [](int id, const QString& text) { state().UIText[id] = text; };
        sink.report = [](const VbError&) {};
        for (int table : TextTablesForLangBase(10000))
            ParseTextTable(TextTableResource(table), table, sink);
        ProgramState& s = state();
        s.LangBase = 10000;
        s.ProductName = QStringLiteral("Quarvelin");
        s.DocumentsPath = folders->documents;
        auto a = std::make_unique<CountingAssociations>();
        // Ownership passes to the platform below; this plain pointer only reads the record. It
        // must not be used once a test has installed another registration.
        associations = a.get();
        platform::setFileAssociations(std::move(a));
    }
    void TearDown() override
    {
        ResetFrontPageSession();
        QvTest::TearDown();
    }

    QString ConfigPath() const { return QDir(folders->program).filePath("qv.config"); }
    // Without a path the bytes go to the settings file in the program folder. The content is
    // replaced as a whole, so each call starts from a fresh file.
    void WriteConfig(const QByteArray& bytes, const QString& path = QString())
    {
        QFile f(path.isEmpty() ? ConfigPath() : path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray ReadAll(const QString& path)
    {
        // A file that cannot be opened reads as empty, so a missing settings file shows up as a
        // failed comparison with the expected bytes.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString Stored() const { return settings->get("Quarvelin", "Run", "Third", ""); }
    QString DefaultFolder() const { return QDir(folders->documents).filePath("My Quarvelin Files"); }
    QString SystemTempFolder() const { return QDir(folders->temp).filePath("Quarvelin3Temp"); }
    static bool IsPrivate(const QString& path)
    {
        // Mode 0700 passes, while 0750 fails on the group bits. Qt follows a link here, so for a
        // link this judges the folder it points to.
        const auto p = QFileInfo(path).permissions();
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                            QFile::WriteOther | QFile::ExeOther;
        return QFileInfo(path).isDir() && (p & others) == 0 && (p & QFile::ExeOwner);
    }
    // The file a test writes: a regular file where a folder would be needed.
    QString Blocker()
    {
        // Nothing can be created below a regular file, whatever the user's rights. That makes the
        // failure dependable even when the tests run as root, whom permission bits would not stop.
        const QString path = tempPath("blocker");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }

    CountingAssociations* associations = nullptr;
};

TEST_F(SettingsTest, FirstStartWritesTheFileCreatesTheFoldersAndStoresTheSetting)
{
    PrepareSettingsAndFolders();
    const ProgramState& s = state();
    EXPECT_EQ(ReadAll(ConfigPath()), QByteArray("USERPROFILE\r\nHANGMAN\r\nNOPASSWORD\r\n"));
    EXPECT_EQ(s.HangmanStyle, QStringLiteral("hang"));
    EXPECT_TRUE(QFileInfo(DefaultFolder()).isDir());
    EXPECT_EQ(s.ExerciseFolderSetting, DefaultFolder());
    EXPECT_EQ(Stored(), DefaultFolder());
    EXPECT_EQ(s.TempFolder, DefaultFolder() + "/Temp");
    EXPECT_TRUE(IsPrivate(s.TempFolder));
    EXPECT_EQ(s.TempEnvName, QStringLiteral("Temp"));
    EXPECT_EQ(FrontPageDialog().InitDir, DefaultFolder());
    EXPECT_EQ(s.DocumentsPath, folders->documents);

    // The checks below read the recorded arguments, which mean something only after a call, so the
    // test stops here if there was none.
    ASSERT_EQ(associations->calls, 1);
    EXPECT_EQ(associations->extensions.size(), 32);
    EXPECT_EQ(associations->extensions.mid(0, 2), (QStringList{"PVL", "PVP"}));
    EXPECT_TRUE(associations->extensions.contains("_GR"));
    EXPECT_TRUE(associations->extensions.contains("pgr3"));
    EXPECT_EQ(associations->extensions.last(), QStringLiteral("_gr3"));
    EXPECT_FALSE(associations->program.isEmpty());

    // A second start reads the file as it is and never rewrites it.
    WriteConfig("USERPROFILE\r\nflower\r\nNOPASSWORD\r\n");
    // The lower-case game name would not survive a rewrite with the default "HANGMAN", so the byte
    // comparison below shows that the file was left alone.
    PrepareSettingsAndFolders();
    EXPECT_EQ(state().HangmanStyle, QStringLiteral("flow"));
    EXPECT_EQ(ReadAll(ConfigPath()), QByteArray("USERPROFILE\r\nflower\r\nNOPASSWORD\r\n"));
}

TEST_F(SettingsTest, NewFileOfEachLanguageNamesItsGame)
{
    struct Case { int langBase; const char* line2; const char* style; };
    const Case cases[] = {
        {10000, "HANGMAN", "hang"}, {14000, "HANGMAN", "hang"}, {12000, "FLOWER", "flow"},
        {20000, "FLOWER", "flow"},  {22000, "FLOWER", "flow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langBase);
        // The file from the previous round has to go, or it would be read and no new one written
        // for this language.
        QFile::remove(ConfigPath());
        state().LangBase = c.langBase;
        // SetUp loads the texts of language base 10000 only. The others need their folder name set
        // by hand, for example at 12880 for base 12000.
        state().UIText[c.langBase + 880] = QStringLiteral("My Quarvelin Files");
        PrepareSettingsAndFolders();
        EXPECT_EQ(ReadAll(ConfigPath()), QByteArray("USERPROFILE\r\n") + c.line2 + "\r\nNOPASSWORD\r\n");
        EXPECT_EQ(state().HangmanStyle, QString::fromUtf8(c.style));
    }
}

TEST_F(SettingsTest, TheGameLineAndTheLanguageChooseTheGame)
{
    struct Case { const char* file; int langBase; const char* style; };
    // The game name is matched without regard to case or outer blanks. Bases 20000 and 22000 give
    // "flow" even when the file says HANGMAN; elsewhere an unknown name falls back to the
    // language's game, so "snake" gives "hang" for 14000 and "flow" for 12000.
    const Case cases[] = {
        {"USERPROFILE\r\nHANGMAN\r\nx\r\n", 10000, "hang"},
        {"USERPROFILE\r\n  FlOwEr  \r\nx\r\n", 10000, "flow"},
        {"USERPROFILE\r\nhangman\r\n", 12000, "hang"},
        {"USERPROFILE\r\nHANGMAN\r\nx\r\n", 20000, "flow"},
        {"USERPROFILE\r\nHANGMAN\r\nx\r\n", 22000, "flow"},
        {"USERPROFILE\r\nsnake\r\nx\r\n", 14000, "hang"},
        {"USERPROFILE\r\nsnake\r\nx\r\n", 12000, "flow"},
        {"USERPROFILE\r\n", 10000, "hang"},      // no second line: the language decides
        {"USERPROFILE", 12000, "flow"},
        {"USERPROFILE\nFLOWER\n", 10000, "flow"},  // lines ended by LF alone
        {"", 10000, "hang"},                     // an empty file takes every default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteConfig(c.file);
        state().LangBase = c.langBase;
        state().UIText[c.langBase + 880] = QStringLiteral("My Quarvelin Files");
        PrepareSettingsAndFolders();
        EXPECT_EQ(state().HangmanStyle, QString::fromUtf8(c.style));
        // The settings are not cleared between rounds: the first one stores this folder, and the
        // later ones find it stored.
        EXPECT_EQ(state().ExerciseFolderSetting, DefaultFolder());
    }
}

TEST_F(SettingsTest, ReadsTheFirstThreeLinesTrimmed)
{
    // Outer blanks are dropped from each line, and the fourth line has no place in the result.
    WriteConfig("  /data/lessons \r\n HANGMAN\r\n NOPASSWORD \r\nfourth\r\n");
    const QvConfigLines lines = ReadQvConfig(ConfigPath());
    EXPECT_EQ(lines.mode, QStringLiteral("/data/lessons"));
    EXPECT_EQ(lines.game, QStringLiteral("HANGMAN"));
    EXPECT_EQ(lines.password, QStringLiteral("NOPASSWORD"));

    // One line without a line end is still a full first line; the two absent lines come back empty
    // and raise no error.
    WriteConfig("App.Path");
    const QvConfigLines one = ReadQvConfig(ConfigPath());
    EXPECT_EQ(one.mode, QStringLiteral("App.Path"));
    EXPECT_TRUE(one.game.isEmpty());
    EXPECT_TRUE(one.password.isEmpty());

    try {
        // Missing lines are accepted but a missing file is not: it raises 53, file not found.
        ReadQvConfig(tempPath("missing/qv.config"));
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

TEST_F(SettingsTest, TheFolderModeDecidesTheFirstSettingAndTheFolderCreated)
{
    const QString named = tempPath("school/year 7/lessons");   // its parent is missing too
    struct Case { QString line1; QString setting; QString created; };
    // The two keywords are accepted in lower case. App.Path selects the program folder, for which
    // no creation is checked, hence the empty third value; other text is taken as the folder
    // itself.
    const Case cases[] = {
        {"userprofile", DefaultFolder(), DefaultFolder()},
        {"app.path", folders->program, QString()},
        {named, named, named},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1.toStdString());
        // A stored setting wins over the file, so without this the second and third rounds would
        // repeat the first one's folder.
        settings->values.clear();
        // Removing the default folder with its Temp shows that this round made them again, even
        // when the exercises go elsewhere.
        QDir(DefaultFolder()).removeRecursively();
        WriteConfig((c.line1 + "\r\nHANGMAN\r\nNOPASSWORD\r\n").toUtf8());
        PrepareSettingsAndFolders();
        EXPECT_EQ(state().ExerciseFolderSetting, c.setting);
        EXPECT_EQ(Stored(), c.setting);
        if (!c.created.isEmpty())
            EXPECT_TRUE(QFileInfo(c.created).isDir());
        // The temporary folder lies in the default folder, made with it when missing.
        EXPECT_EQ(state().TempFolder, DefaultFolder() + "/Temp");
        EXPECT_TRUE(IsPrivate(state().TempFolder));
    }
}

TEST_F(SettingsTest, AStoredSettingWinsWhateverTheFileSays)
{
    // The trailing slash matters: the value must reach the state and the dialog exactly as it was
    // stored, without being tidied.
    settings->set("Quarvelin", "Run", "Third", "/home/learner/last lessons/");
    for (const char* line1 : {"USERPROFILE", "App.Path"}) {
        WriteConfig(QByteArray(line1) + "\r\n");
        PrepareSettingsAndFolders();
        EXPECT_EQ(state().ExerciseFolderSetting, QStringLiteral("/home/learner/last lessons/"));
        EXPECT_EQ(FrontPageDialog().InitDir, QStringLiteral("/home/learner/last lessons/"));
    }
    EXPECT_EQ(Stored(), QStringLiteral("/home/learner/last lessons/"));

    // An exercise already open points the dialog at its own folder.
    state().ExerciseFolder = QStringLiteral("/lessons/");
    // The open exercise's folder takes precedence over the stored setting, but only for where the
    // dialog starts.
    PrepareSettingsAndFolders();
    EXPECT_EQ(FrontPageDialog().InitDir, QStringLiteral("/lessons/"));
}

TEST_F(SettingsTest, AnUnusableDocumentsFolderFallsBackToTheProgramAndSystemTemp)
{
    struct Case { QString documents; QString documentsAfter; };
    // An empty or relative path is replaced by the marker "/////". An absolute path to a missing
    // folder keeps its text but is treated as unusable all the same.
    const Case cases[] = {
        {QString(), QStringLiteral("/////")},
        {QStringLiteral("Documents"), QStringLiteral("/////")},   // not an absolute path
        {tempPath("no such folder"), tempPath("no such folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.documents.toStdString());
        settings->values.clear();
        state().DocumentsPath = c.documents;
        PrepareSettingsAndFolders();
        EXPECT_EQ(state().DocumentsPath, c.documentsAfter);
        // With no usable documents folder the exercises fall back to the program folder and the
        // temporary files to the system's, and the default folder is not created.
        EXPECT_EQ(state().ExerciseFolderSetting, folders->program);
        EXPECT_EQ(state().TempFolder, SystemTempFolder());
        EXPECT_TRUE(IsPrivate(SystemTempFolder()));
        EXPECT_FALSE(QFileInfo::exists(DefaultFolder()));
    }
    // As a plain path the marker would mean the root folder, which exists, so it has to be refused
    // explicitly.
    EXPECT_FALSE(IsUsableFolder(QStringLiteral("/////")));
    EXPECT_FALSE(IsUsableFolder(QStringLiteral("docs")));
    EXPECT_TRUE(IsUsableFolder(folders->documents));
}

TEST_F(SettingsTest, AProgramFolderThatCannotBeWrittenKeepsTheFileInTheUsersConfigFolder)
{
    folders->program = Blocker() + "/bin";   // cannot be made: its parent is a file
    PrepareSettingsAndFolders();
    const QString userConfig = QDir(folders->config).filePath("qv.config");
    EXPECT_EQ(ReadAll(userConfig), QByteArray("USERPROFILE\r\nHANGMAN\r\nNOPASSWORD\r\n"));
    // The lookup must find the fallback file as well, or the next start would not see what the
    // user wrote into it.
    EXPECT_EQ(ExistingQvConfigPath(), userConfig);

    WriteConfig("USERPROFILE\r\nFLOWER\r\n", userConfig);
    PrepareSettingsAndFolders();
    EXPECT_EQ(state().HangmanStyle, QStringLiteral("flow"));
}

TEST_F(SettingsTest, FoldersThatCannotBeMadeRaiseARunTimeError)
{
    const QString blocker = Blocker();
    struct Case { const char* name; std::function<void()> arrange; };
    // The arrangements run one by one in the loop, not here. The last one moves the program folder
    // below the blocker, which would spoil the earlier cases if it ran ahead of them.
    const Case cases[] = {
        {"named exercise folder", [&] { WriteConfig((blocker + "/lessons\r\n").toUtf8()); }},
        {"temporary folder", [&] {
             // This replaces the first case's file, whose named folder cannot be made and would
             // raise the same error before the temporary folder is reached.
             WriteConfig("USERPROFILE\r\n");
             // The link needs an existing parent folder, so the default folder is made by hand
             // first.
             QDir().mkpath(DefaultFolder());
             QFile::link(blocker, DefaultFolder() + "/Temp");   // a link where the folder goes
         }},
        {"no settings file anywhere", [&] {
             // The path is derived from the program folder, so the file must be removed before
             // that folder is changed on the next line.
             QFile::remove(ConfigPath());
             folders->program = blocker + "/bin";
             folders->config = blocker + "/config";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        try {
            PrepareSettingsAndFolders();
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            // All three failures surface as 75, the path or file access error, whichever folder or
            // file was the cause.
            EXPECT_EQ(e.number(), 75);
        }
    }
}

TEST_F(SettingsTest, TheCourseEditionSkipsTheFileTheFoldersAndTheFileTypes)
{
    state().CourseBuild = true;
    // This base gives the flower game by language alone, so the style can be checked although no
    // settings file is written.
    state().LangBase = 20000;
    PrepareSettingsAndFolders();
    EXPECT_FALSE(QFileInfo::exists(ConfigPath()));
    // SetUp supplied a usable documents folder, yet this edition replaces it with the marker; the
    // temporary folder then moves to the system's.
    EXPECT_EQ(state().DocumentsPath, QStringLiteral("/////"));
    EXPECT_EQ(state().TempFolder, SystemTempFolder());
    EXPECT_EQ(state().HangmanStyle, QStringLiteral("flow"));
    EXPECT_EQ(state().TempEnvName, QStringLiteral("Temp"));
    EXPECT_TRUE(settings->values.empty());
    EXPECT_EQ(associations->calls, 0);
}

TEST_F(SettingsTest, TheDesktopStoreKeepsTheFolderUnderQuarvelinRunThird)
{
    // The user's own settings stay untouched: the store writes below the test's folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tempPath("user-settings"));
    // QSettings picks up its path when an object is created, so the redirection above has to come
    // before the store is made. From here on the test reads through the program's own functions,
    // not through the fixture's settings.
    platform::setSettings(platform::linux_::makeSettings());
    EXPECT_EQ(ExerciseFolderSettingValue(), QString());

    PrepareSettingsAndFolders();
    EXPECT_EQ(ExerciseFolderSettingValue(), DefaultFolder());
    // The comma is deliberate: in an INI file an unquoted comma separates list items, so a badly
    // written value would not come back as one text.
    const QString lessons = QStringLiteral("/home/learner/my lessons, week 1/");
    StoreExerciseFolderSetting(lessons);

    // A separate QSettings object reads the file, which checks the real organisation, application
    // and key names independently of the store.
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Quarvelin", "Quarvelin");
    EXPECT_TRUE(stored.fileName().startsWith(tempPath("user-settings"))) << stored.fileName().toStdString();
    EXPECT_EQ(stored.value("Run/Third").toString(), lessons);
    // The next start finds it.
    platform::setSettings(platform::linux_::makeSettings());
    // The newly made store has to take the folder from disk, as a later run of the program would.
    PrepareSettingsAndFolders();
    EXPECT_EQ(state().ExerciseFolderSetting, lessons);
}

TEST_F(SettingsTest, FirstStartRegistersTheFileTypesWithTheDesktop)
{
    // The real registration replaces the counting one, so the files it writes can be checked.
    platform::setFileAssociations(std::make_unique<platform::XdgAssociations>());
    PrepareSettingsAndFolders();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The checks below, and any files written, belong in the test's own folder; the test stops if
    // the data location lies elsewhere.
    ASSERT_TRUE(data.startsWith(m_dir.path()));
    EXPECT_TRUE(QFileInfo::exists(data + "/mime/packages/quarvelin-play.xml"));
    EXPECT_TRUE(QFileInfo::exists(data + "/applications/quarvelin-play.desktop"));
    platform::XdgAssociations::waitForTools(30000);
}

} // namespace

namespace {

// HOME points into the test's folder while a test runs.
class HomeInTest {
public:
    // The old value is saved in the initialiser, before the body overwrites HOME. The folder is
    // created too, so that it exists when code looks it up.
    explicit HomeInTest(const QString& home) : m_saved(qgetenv("HOME"))
    {
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~HomeInTest() { qputenv("HOME", m_saved); }

private:
    QByteArray m_saved;
};

TEST_F(SettingsTest, ANamedFolderMayStartAtHomeOrBeRelativeToTheSettingsFile)
{
    const QString home = tempPath("home");
    // The object needs a name: an unnamed temporary would put HOME back at the end of this line.
    HomeInTest inHome(home);
    struct Case { QString line1; QString folder; };
    // Relative names start at the folder that holds the settings file, and ".." steps are resolved
    // in the result. "~learner/x" is therefore an ordinary relative name below the program folder.
    const Case cases[] = {
        {"~/lessons", home + "/lessons"},
        {"~", home},
        {"lessons/week 1", folders->program + "/lessons/week 1"},
        {"../shared lessons", QDir::cleanPath(folders->program + "/../shared lessons")},
        {tempPath("abs"), tempPath("abs")},
        {"~learner/x", folders->program + "/~learner/x"},   // only "~/" means home
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1.toStdString());
        settings->values.clear();
        WriteConfig((c.line1 + "\r\nHANGMAN\r\n").toUtf8());
        PrepareSettingsAndFolders();
        EXPECT_EQ(state().ExerciseFolderSetting, c.folder);
        EXPECT_EQ(Stored(), c.folder);
        EXPECT_TRUE(QFileInfo(c.folder).isDir());
    }
    // A settings file in the user's configuration folder anchors its own relative paths.
    EXPECT_EQ(NamedExerciseFolder("lessons", folders->config + "/qv.config"), folders->config + "/lessons");
}

TEST_F(SettingsTest, TheLearnersOwnLinkMayStandForTheTemporaryFolder)
{
    const QString own = tempPath("my temp");
    QDir().mkpath(own);
    QDir().mkpath(DefaultFolder());
    ASSERT_TRUE(QFile::link(own, DefaultFolder() + "/Temp"));
    PrepareSettingsAndFolders();
    EXPECT_EQ(state().TempFolder, DefaultFolder() + "/Temp");
    // The state keeps the link's path, but the rights are tightened on the folder behind it.
    EXPECT_TRUE(IsPrivate(own));

    // A link that is not the learner's own is refused (only root can make one here).
    if (::getuid() == 0) {
        // lchown changes the owner of the link itself, where chown would follow it and change the
        // target. The folder behind it stays the same, so only the link's owner can cause the
        // refusal.
        ASSERT_EQ(::lchown(QFile::encodeName(DefaultFolder() + "/Temp").constData(), 4321, 4321), 0);
        try {
            PrepareSettingsAndFolders();
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 75);
        }
    }
}

TEST_F(SettingsTest, AnAccountWithoutADocumentsFolderKeepsItsExercisesAtHome)
{
    const QString home = tempPath("home");
    HomeInTest inHome(home);
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // The new home holds no configuration, so the lookup cannot pick up the documents folder of
    // the account that runs the tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));   // no user-dirs file
    const auto desktop = platform::linux_::makeFolders();
    EXPECT_EQ(desktop->documentsFolder(), home);

    state().DocumentsPath = desktop->documentsFolder();
    PrepareSettingsAndFolders();
    EXPECT_EQ(state().ExerciseFolderSetting, home + "/My Quarvelin Files");
    // Home counts as a usable documents folder, so the fallback to the program folder must not be
    // taken.
    EXPECT_NE(state().ExerciseFolderSetting, folders->program);

    // The same object gives a new answer once the folder exists, so the result must not be
    // remembered from the first call.
    QDir().mkpath(home + "/Documents");
    EXPECT_EQ(desktop->documentsFolder(), home + "/Documents");
    qputenv("XDG_CONFIG_HOME", configHome);
}

} // namespace
