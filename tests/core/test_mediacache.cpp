// The media cache: files are unpacked once and never rewritten; the play folders are
// emptied before another exercise opens unless another player window, of this player
// or of another running one, still shows something.
#include "test_packages_support.h"
#include "core/forms/FormHost.h"
#include "platform/InstanceRegistry.h"
#include "platform/LinuxPlatform.h"
#include "platform/OnDemand.h"
#include "platform/XattrLocator.h"
#include <QProcess>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using namespace qvtest;

namespace {

// A player window of this process with the caption a test gives it.
class frmCacheTestWindow : public Form {
    QV_FORM(frmCacheTestWindow)
};
class frmCacheTestFront : public Form {
    QV_FORM(frmCacheTestFront)
};

class MediaCacheTest : public PackageFixture {
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        registryFolder = tempPath(QStringLiteral("instances"));
        platform::setOtherInstances(std::make_unique<platform::InstanceRegistry>(registryFolder));
        front().setCaption(QStringLiteral("Quarvelin Play") + UI(497));
    }
    Form& front() { return Host().load<frmCacheTestFront>(); }

    // One file in each play folder and one in a view folder, a subfolder in images.
    void fillCache()
    {
        ExtractMediaFile("a", QStringLiteral("a.wav"), QStringLiteral("audio"), MediaOpen);
        ExtractMediaFile("p", QStringLiteral("p.png"), QStringLiteral("images"), MediaOpen);
        ExtractMediaFile("v", QStringLiteral("v.png"), QStringLiteral("images"), MediaView);
        QDir().mkpath(play(QStringLiteral("images"), QStringLiteral("keep")));
    }
    bool playFilesThere() const
    {
        return QFileInfo::exists(play(QStringLiteral("audio"), QStringLiteral("a.wav")))
            && QFileInfo::exists(play(QStringLiteral("images"), QStringLiteral("p.png")));
    }
    bool playFilesGone() const
    {
        return !QFileInfo::exists(play(QStringLiteral("audio"), QStringLiteral("a.wav")))
            && !QFileInfo::exists(play(QStringLiteral("images"), QStringLiteral("p.png")));
    }

    QString registryFolder;
};

TEST_F(MediaCacheTest, AFileAlreadyThereIsNeverRewritten)
{
    ProgramState& s = state();
    ExtractMediaFile("first", QStringLiteral("x.png"), QStringLiteral("images"), MediaOpen);
    const QString path = s.MediaPath;
    EXPECT_EQ(path, play(QStringLiteral("images"), QStringLiteral("x.png")));
    EXPECT_EQ(s.MediaFolder, s.TempFolder + QStringLiteral("/play/images"));
    ExtractMediaFile("second", QStringLiteral("x.png"), QStringLiteral("images"), MediaOpen);
    EXPECT_EQ(s.MediaPath, path);
    EXPECT_EQ(ReadAll(path), QByteArrayLiteral("first"));

    // No subfolder: the mode folder is made and the last paths stay.
    ExtractMediaFile("z", QStringLiteral("z.png"), QString(), MediaImport);
    EXPECT_TRUE(QFileInfo(s.TempFolder + QStringLiteral("/import")).isDir());
    EXPECT_EQ(s.MediaPath, path);
    EXPECT_EQ(ErrorOf([] { ExtractMediaFile("z", QStringLiteral("z.png"), QStringLiteral("images"), 7); }), 5);
    EXPECT_EQ(ErrorOf([] { ExtractMediaFile("z", QStringLiteral("z.png"), QStringLiteral("../up"), MediaOpen); }), 5);
}

TEST_F(MediaCacheTest, WithOnlyTheFrontPageOpenThePlayFoldersAreEmptied)
{
    fillCache();
    ClearPlayMediaFolders();
    EXPECT_EQ(state().OtherWindowOpen, 0);
    EXPECT_TRUE(playFilesGone());
    EXPECT_TRUE(QFileInfo(play(QStringLiteral("images"), QStringLiteral("keep"))).isDir());   // subfolders stay
    EXPECT_TRUE(QFileInfo::exists(state().TempFolder + QStringLiteral("/view/images/v.png")));

    ClearViewMediaFolders();
    EXPECT_FALSE(QFileInfo::exists(state().TempFolder + QStringLiteral("/view/images/v.png")));
    ClearImportMediaFolders();   // no import folder: nothing to do
}

TEST_F(MediaCacheTest, AnEmptiedFolderIsEmptyAtOnceAndItsFilesGoMeanwhile)
{
    // audio/ holds files only; images/ a subfolder too; a folder set aside by a player
    // that ended before it was deleted is still there.
    fillCache();
    const QString playFolder = state().TempFolder + QStringLiteral("/play");
    const QString leftOver = playFolder + QStringLiteral("/.emptied-audio-1-1");
    QDir().mkpath(leftOver);
    WriteAll(leftOver + QStringLiteral("/old.wav"), "old");

    ClearPlayMediaFolders();
    EXPECT_TRUE(playFilesGone());
    EXPECT_TRUE(QFileInfo(play(QStringLiteral("images"), QStringLiteral("keep"))).isDir()) << "subfolders stay";
    ASSERT_TRUE(WaitForEmptiedFolders(10000));
    EXPECT_EQ(QDir(playFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("images")}));

    // The next file made there finds its folder made anew, private.
    ExtractMediaFile("b", QStringLiteral("b.wav"), QStringLiteral("audio"), MediaOpen);
    EXPECT_EQ(ReadAll(play(QStringLiteral("audio"), QStringLiteral("b.wav"))), QByteArrayLiteral("b"));
    EXPECT_EQ(QFileInfo(playFolder + QStringLiteral("/audio")).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
}

TEST_F(MediaCacheTest, AnotherWindowOfThisPlayerKeepsThePlayFolders)
{
    const char* titles[] = {
        "Flashcards - Quarvelin Play - lesson.pvl3",   // an activity
        "Quarvelin Play notes",                         // another program's window counts too
        "Dialogue Worksheets",                          // a worksheet window
        "Text Match Worksheets - lesson",
    };
    for (const char* t : titles) {
        SCOPED_TRACE(t);
        fillCache();
        Form& w = Host().load<frmCacheTestWindow>();
        w.setCaption(QString::fromLatin1(t));   // hidden windows count as well
        ClearPlayMediaFolders();
        EXPECT_EQ(state().OtherWindowOpen, -1);
        EXPECT_TRUE(playFilesThere());
        Host().unload(w);
        pump();
    }
    ClearPlayMediaFolders();
    EXPECT_EQ(state().OtherWindowOpen, 0);
    EXPECT_TRUE(playFilesGone());
}

TEST_F(MediaCacheTest, TitlesThatDoNotCount)
{
    for (const char* t : {"Quarvelin Play : Front Page", "Quarvelin", "Text editor - notes.txt", "quarvelin play",
                          "dialogue worksheets"})
        EXPECT_FALSE(IsOtherPlayerWindowTitle(QString::fromLatin1(t))) << t;
    for (const char* t : {"Quarvelin Play - Pool", "Multi-Choice Worksheet", "Doz & Oro Worksheets",
                          "Grid Match Worksheets", "Picture Match Worksheets"})
        EXPECT_TRUE(IsOtherPlayerWindowTitle(QString::fromLatin1(t))) << t;
}

TEST_F(MediaCacheTest, ASecondRunningPlayerShowingAnActivityKeepsThePlayFolders)
{
    // The other player is a live process (our parent) that publishes its windows.
    platform::InstanceRegistry other(registryFolder, qint64(::getppid()));
    other.publish({QStringLiteral("Quarvelin Play : Front Page"), QStringLiteral("Pelmanism - Quarvelin Play - colours.pss3")});
    fillCache();
    ClearPlayMediaFolders();
    EXPECT_EQ(state().OtherWindowOpen, -1);
    EXPECT_TRUE(playFilesThere());

    // An exercise opened now finds its names already there and keeps the old content.
    ExtractMediaFile("new", QStringLiteral("p.png"), QStringLiteral("images"), MediaOpen);
    EXPECT_EQ(ReadAll(play(QStringLiteral("images"), QStringLiteral("p.png"))), QByteArrayLiteral("p"));

    // Back at its front page, the other player no longer holds the folders.
    other.publish({QStringLiteral("Quarvelin Play : Front Page")});
    ClearPlayMediaFolders();
    EXPECT_TRUE(playFilesGone());
}

TEST_F(MediaCacheTest, PlayersThatAreGoneAreForgotten)
{
    // A process that has ended left its titles behind.
    QProcess gone;
    gone.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(gone.waitForStarted(5000));
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished(5000));
    const QString stale = registryFolder + QStringLiteral("/%1.titles").arg(pid);
    WriteAll(stale, "Quiz - Quarvelin Play - x.pvm3\n");

    platform::InstanceRegistry me(registryFolder);
    EXPECT_EQ(me.otherWindowTitles(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(stale));
    fillCache();
    ClearPlayMediaFolders();
    EXPECT_TRUE(playFilesGone());
}

TEST_F(MediaCacheTest, ThisPlayerPublishesItsWindowsForTheOthers)
{
    // The desktop's registry in the per-user runtime folder, as the program uses it.
    platform::setOtherInstances(platform::linux_::makeOtherInstances());
    ASSERT_NE(dynamic_cast<platform::InstanceRegistry*>(&platform::otherInstances()), nullptr);
    const QString folder = static_cast<platform::InstanceRegistry&>(platform::otherInstances()).folder();
    ASSERT_TRUE(folder.startsWith(tempPath(QStringLiteral("runtime")))) << folder.toStdString();
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);

    StartPublishingWindowTitles();
    Form& w = Host().load<frmCacheTestWindow>();
    w.setCaption(QStringLiteral("Invaders - Quarvelin Play - lesson.pvl3"));
    Host().show(w);
    pump();
    platform::InstanceRegistry otherPlayer(folder, qint64(::getppid()));
    EXPECT_TRUE(otherPlayer.otherWindowTitles().contains(QStringLiteral("Invaders - Quarvelin Play - lesson.pvl3")));

    Host().unload(w);
    pump();
    EXPECT_FALSE(otherPlayer.otherWindowTitles().contains(QStringLiteral("Invaders - Quarvelin Play - lesson.pvl3")));
}

TEST_F(MediaCacheTest, AFileThatCannotBeWrittenWholeLeavesNothing)
{
    // Files may grow to 4 kB only: the write of a 64 kB picture is cut off.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int error = ErrorOf([] { ExtractMediaFile(QByteArray(65536, 'x'), QStringLiteral("big.png"), QStringLiteral("images"), MediaOpen); });
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error, 75);
    EXPECT_FALSE(QFileInfo::exists(play(QStringLiteral("images"), QStringLiteral("big.png"))));
    EXPECT_EQ(QDir(state().TempFolder + QStringLiteral("/play/images")).entryList(QDir::Files | QDir::Hidden), QStringList());
    // Written whole the next time.
    ExtractMediaFile(QByteArray(65536, 'x'), QStringLiteral("big.png"), QStringLiteral("images"), MediaOpen);
    EXPECT_EQ(QFileInfo(play(QStringLiteral("images"), QStringLiteral("big.png"))).size(), 65536);
}

// ---- Opening a package again ---------------------------------------------------------

class ReopenTest : public MediaCacheTest {
protected:
    // A Picture Match package of two pictures whose bytes begin with `mark`.
    QString writePackage(const QString& name, const QByteArray& mark)
    {
        ProgramState& s = state();
        s.ItemCount = 2;
        s.ExerciseTitle = QStringLiteral("Animals");
        s.RightItems.redim(0, 1);
        for (int i = 0; i < 2; ++i) {
            s.PictureNames[i] = QStringLiteral("p%1.png").arg(i);
            s.PicturePaths[i] = source(s.PictureNames[i].toString(), mark + QByteArray::number(i) + "-picture");
            s.RightItems[i] = QStringLiteral("animal %1").arg(i);
        }
        return WriteBinaryExercise(pkg(name), ExerciseKind::PictureMatch);
    }
    // Opens the package as the front page does: the play folders' turn, then the reader.
    void open(const QString& path)
    {
        ClearPlayMediaFolders();
        ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(path, ExerciseKind::PictureMatch); }), 0);
    }
    static ino_t inode(const QString& path)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }
    static void setModified(const QString& path, const timespec& when)
    {
        const timespec times[2] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    static timespec modified(const QString& path)
    {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mtim;
    }
    QString picture(int i) const { return play(QStringLiteral("images"), QStringLiteral("p%1.png").arg(i)); }
};

TEST_F(ReopenTest, TheSamePackageOpenedAgainKeepsWhatIsUnpacked)
{
    const QString lesson = writePackage(QStringLiteral("animals.pvp"), "A");
    open(lesson);
    ASSERT_EQ(ReadAll(picture(1)), QByteArrayLiteral("A1-picture"));
    const ino_t first = inode(picture(1));

    // Opened again: nothing emptied, nothing written again, the same lines.
    open(lesson);
    EXPECT_EQ(inode(picture(1)), first);
    EXPECT_EQ(ReadAll(picture(1)), QByteArrayLiteral("A1-picture"));
    EXPECT_EQ(state().ExerciseLines[6].toString(), picture(1));   // the second path line

    // A file lost meanwhile is unpacked again.
    ASSERT_TRUE(QFile::remove(picture(0)));
    open(lesson);
    EXPECT_EQ(ReadAll(picture(0)), QByteArrayLiteral("A0-picture"));
    EXPECT_EQ(inode(picture(1)), first);
}

TEST_F(ReopenTest, AChangedPackageWithTheSameNameIsUnpackedAfresh)
{
    const QString lesson = writePackage(QStringLiteral("animals.pvp"), "A");
    open(lesson);
    const timespec when = modified(lesson);

    // Same name, same size, same modification time; only the pictures' bytes differ.
    writePackage(QStringLiteral("animals.pvp"), "B");
    setModified(lesson, when);
    open(lesson);
    EXPECT_EQ(ReadAll(picture(0)), QByteArrayLiteral("B0-picture"));
    EXPECT_EQ(ReadAll(picture(1)), QByteArrayLiteral("B1-picture"));

    // Another package: the folders are emptied first, as always.
    const QString other = writePackage(QStringLiteral("birds.pvp"), "C");
    ExtractMediaFile("stray", QStringLiteral("stray.png"), QStringLiteral("images"), MediaOpen);
    ClearPlayMediaFolders();
    EXPECT_TRUE(QFileInfo::exists(picture(0))) << "kept until the next package is known";
    ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(other, ExerciseKind::PictureMatch); }), 0);
    EXPECT_EQ(ReadAll(picture(0)), QByteArrayLiteral("C0-picture"));
    EXPECT_FALSE(QFileInfo::exists(play(QStringLiteral("images"), QStringLiteral("stray.png"))));
}

TEST_F(ReopenTest, WhileAnotherPlayerWindowIsOpenNothingIsEmptiedOrRecorded)
{
    const QString lesson = writePackage(QStringLiteral("animals.pvp"), "A");
    open(lesson);

    // A changed package while an activity shows: its names are there, so they stay as
    // they are (the activity may be showing them), as they always did.
    writePackage(QStringLiteral("animals.pvp"), "B");
    ClearPlayMediaFolders();
    Form& w = Host().load<frmCacheTestWindow>();
    w.setCaption(QStringLiteral("Pelmanism - Quarvelin Play - animals.pvp3"));
    ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(lesson, ExerciseKind::PictureMatch); }), 0);
    EXPECT_EQ(ReadAll(picture(0)), QByteArrayLiteral("A0-picture"));
    Host().unload(w);
    pump();

    // The folders hold a mixture now: the next opening empties and unpacks.
    open(lesson);
    EXPECT_EQ(ReadAll(picture(0)), QByteArrayLiteral("B0-picture"));
}

TEST_F(MediaCacheTest, TheDesktopBodiesAreInPlace)
{
    EXPECT_NE(dynamic_cast<platform::XattrLocator*>(platform::linux_::makePageAddressLocator().get()), nullptr);
    EXPECT_NE(dynamic_cast<platform::OnDemandDownloader*>(platform::linux_::makeDownloader().get()), nullptr);
}

TEST_F(MediaCacheTest, GetFileContentBytes)
{
    const QString file = source(QStringLiteral("f.bin"), QByteArray("a\0b", 3));
    EXPECT_EQ(GetFileContentBytes(file), QByteArray("a\0b", 3));
    EXPECT_EQ(GetFileContentBytes(source(QStringLiteral("empty.bin"), QByteArray())), QByteArray());
    EXPECT_EQ(GetFileContentBytes(tempPath(QStringLiteral("none.bin"))), QByteArray());
    EXPECT_TRUE(messages->shown.empty());

    EXPECT_EQ(GetFileContentBytes(tempPath(QStringLiteral("src"))), QByteArray());   // a folder cannot be read
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().title, QStringLiteral("GetFileContentBytes"));
    EXPECT_EQ(messages->last().prompt, VbError::standardDescription(75));
}

TEST(SplitFileName, HeadAndTail)
{
    const struct { const char* name; const char* head; const char* tail; } rows[] = {
        {"notes.final.txt", "notes.final", ".txt"},
        {"README", "README", ""},
        {".hidden", "", ".hidden"},
        {"trailing.", "trailing", "."},
        {"", "", ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(SplitFileName(QString::fromLatin1(r.name), 1), QString::fromLatin1(r.head)) << r.name;
        EXPECT_EQ(SplitFileName(QString::fromLatin1(r.name), 2), QString::fromLatin1(r.tail)) << r.name;
        EXPECT_EQ(SplitFileName(QString::fromLatin1(r.name), 3), QString()) << r.name;
    }
}

TEST(SafeMediaName, KeepsTheLastComponentAndRefusesTheRest)
{
    const struct { const char* in; const char* out; } rows[] = {
        {"a.png", "a.png"}, {"../x.png", "x.png"}, {"/etc/x", "x"}, {"a\\b.png", "b.png"},
        {"", ""},           {".", ""},             {"..", ""},      {"dir/", ""},
        {"dir\\..", ""},    {"...", "..."},
    };
    for (const auto& r : rows) EXPECT_EQ(SafeMediaName(QString::fromLatin1(r.in)), QString::fromLatin1(r.out)) << r.in;
}

} // namespace
