// Packages that are broken or hostile: each raises an error the loader can report,
// allocates nothing beyond what the file holds, and writes nothing outside the
// media folders.
#include "test_packages_support.h"
#include <QDirIterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using namespace qvtest;

namespace {

class BadPackageTest : public PackageFixture {
protected:
    // Every file below the test's folder, but the packages and sources themselves.
    QStringList filesOutsideMedia() const
    {
        QStringList found;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (p.startsWith(tempPath(QStringLiteral("pkgs"))) || p.startsWith(tempPath(QStringLiteral("src")))
                || p.startsWith(tempPath(QStringLiteral("runtime"))))
                continue;
            if (p.startsWith(state().TempFolder + QStringLiteral("/play/images/"))
                || p.startsWith(state().TempFolder + QStringLiteral("/play/audio/")))
                continue;
            found << p;
        }
        return found;
    }
};

// A Picture Match package of one item with the given picture name and block.
QByteArray OnePicture(const QString& name, const std::function<void(Bytes&)>& block)
{
    Bytes b;
    b.magic().i32(1).text(QStringLiteral("title"), 200).text(name, 200).text(QStringLiteral("text"), 200)
        .text(QString(), 200).i16(0);
    block(b);
    return b.b;
}

TEST_F(BadPackageTest, BrokenCountsAndBlocksRaiseBeforeAnythingIsAllocated)
{
    const auto png = [](Bytes& b) { b.block("png"); };
    const struct Row {
        const char* what;
        ExerciseKind kind;
        QByteArray bytes;
        int error;
    } rows[] = {
        {"negative item count", ExerciseKind::TextMatch, Bytes().magic().i32(-1).b, 9},
        {"huge item count", ExerciseKind::TextMatch, Bytes().magic().i32(0x7fffffff).text("t", 200).b, 62},
        {"item count beyond the file", ExerciseKind::PictureMatch, Bytes().magic().i32(3).text("t", 200).b, 62},
        {"negative grid rows", ExerciseKind::GridMatch, Bytes().magic().i16(-2).i16(3).b, 9},
        {"grid bigger than the file", ExerciseKind::GridMatch, Bytes().magic().i16(300).i16(300).b, 62},
        {"negative word count", ExerciseKind::MixGap, Bytes().magic().i16(-5).b, 9},
        {"huge dialogue", ExerciseKind::Dialogue, Bytes().magic().i16(32767).i16(32767).b, 62},
        {"over a hundred questions", ExerciseKind::MultiChoice,
         Bytes().magic().text("t", 200).text("i", 200).i16(101).b, 9},
        {"negative answer count", ExerciseKind::MultiChoice,
         Bytes().magic().text("t", 200).text("i", 200).i16(1).text("q", 1000).i16(-1).text("", 400).b, 9},
        {"answers beyond the file", ExerciseKind::MultiChoice,
         Bytes().magic().text("t", 200).text("i", 200).i16(1).text("q", 1000).i16(5000).b, 62},
        {"block of length 0", ExerciseKind::PictureMatch, OnePicture("a.png", [](Bytes& b) { b.i32(0); }), 5},
        {"negative block length", ExerciseKind::PictureMatch, OnePicture("a.png", [](Bytes& b) { b.i32(-7); }), 5},
        {"block longer than the file", ExerciseKind::PictureMatch,
         OnePicture("a.png", [](Bytes& b) { b.i32(0x7ffffff0).b.append("xyz"); }), 62},
        {"missing block", ExerciseKind::PictureMatch, OnePicture("a.png", [](Bytes&) {}), 62},
        {"empty media name", ExerciseKind::PictureMatch, OnePicture("", png), 52},
        {"media name .", ExerciseKind::PictureMatch, OnePicture(".", png), 52},
        {"media name ..", ExerciseKind::PictureMatch, OnePicture("..", png), 52},
        {"media name ending in a separator", ExerciseKind::PictureMatch, OnePicture("pics/", png), 52},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        state().ExerciseLines.redim(0, 1);
        state().ExerciseLines[1] = QStringLiteral("before");
        const QString p = writeRaw(QStringLiteral("bad.pkg"), r.bytes);
        EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(p, r.kind); }), r.error);
        // A failed read leaves the lines of the last good one.
        EXPECT_EQ(state().ExerciseLines.ubound(), 1);
        EXPECT_EQ(state().ExerciseLines[1].toString(), QStringLiteral("before"));
    }
    EXPECT_EQ(filesOutsideMedia(), QStringList());
    EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(pkg(QStringLiteral("none.pvl3")), ExerciseKind::TextMatch); }), 53);
}

TEST_F(BadPackageTest, EveryCutOfAPackageRaisesInputPastEnd)
{
    ProgramState& s = state();
    s.ItemCount = 2;
    s.RightItems.redim(0, 2);
    for (int i = 0; i < 2; ++i) {
        s.PSSoundNames[i] = QStringLiteral("s%1.wav").arg(i);
        s.PSPictureNames[i] = QStringLiteral("p%1.png").arg(i);
        s.PSSoundPaths[i] = source(s.PSSoundNames[i], "sound");
        s.PSPicturePaths[i] = source(s.PSPictureNames[i], "picture");
    }
    const QByteArray whole = ReadAll(WriteBinaryExercise(pkg(QStringLiteral("whole.pss")), ExerciseKind::PicSound));
    for (int cut = 16; cut < whole.size(); ++cut) {
        const QString p = writeRaw(QStringLiteral("cut.pss3"), whole.left(cut));
        ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PicSound); }), 62) << "cut at " << cut;
    }
    // Shorter than the magic: not a package at all.
    const QString p = writeRaw(QStringLiteral("tiny.pss3"), whole.left(10));
    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::PicSound), 0);
}

TEST_F(BadPackageTest, MediaNamesKeepOnlyTheirLastComponent)
{
    const struct { const char* stored; const char* lands; } rows[] = {
        {"../x.png", "x.png"},
        {"/etc/y", "y"},
        {"a\\b.png", "b.png"},
        {"..\\..\\z.png", "z.png"},
        {"sub/../w.png", "w.png"},
        {":", ":"},                      // a name Qt would read as its own resources
        {":/pictures/x.png", "x.png"},
        {":logo.svg", ":logo.svg"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.stored);
        const QString p = writeRaw(QStringLiteral("names.pvp3"),
                                   OnePicture(QString::fromLatin1(r.stored), [](Bytes& b) { b.block("bytes"); }));
        ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PictureMatch); }), 0);
        const QString landed = play(QStringLiteral("images"), QString::fromLatin1(r.lands));
        EXPECT_EQ(state().ExerciseLines[3].toString(), QString::fromLatin1(r.stored));   // the name as stored
        EXPECT_EQ(state().ExerciseLines[4].toString(), landed);                          // the file it names
        EXPECT_EQ(ReadAll(landed), QByteArrayLiteral("bytes"));
    }
    EXPECT_EQ(filesOutsideMedia(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/etc/y")));
}

TEST_F(BadPackageTest, NothingIsWrittenThroughASymbolicLink)
{
    const QString outside = tempPath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    WriteAll(outside + QStringLiteral("/victim.png"), "original");

    // A link in place of the file: used as it is, never written through.
    QDir().mkpath(state().TempFolder + QStringLiteral("/play/images"));
    ASSERT_EQ(::symlink(QFile::encodeName(outside + QStringLiteral("/victim.png")).constData(),
                        QFile::encodeName(play(QStringLiteral("images"), QStringLiteral("victim.png"))).constData()), 0);
    // A dangling link too.
    ASSERT_EQ(::symlink(QFile::encodeName(outside + QStringLiteral("/new.png")).constData(),
                        QFile::encodeName(play(QStringLiteral("images"), QStringLiteral("new.png"))).constData()), 0);
    for (const char* name : {"victim.png", "new.png"}) {
        const QString p = writeRaw(QStringLiteral("link.pvp3"),
                                   OnePicture(QString::fromLatin1(name), [](Bytes& b) { b.block("evil"); }));
        EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PictureMatch); }), 0) << name;
    }
    EXPECT_EQ(ReadAll(outside + QStringLiteral("/victim.png")), QByteArrayLiteral("original"));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/new.png")));

    // A link in place of a media folder is refused.
    const QString audio = state().TempFolder + QStringLiteral("/play/audio");
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(audio).constData()), 0);
    EXPECT_EQ(ErrorOf([] { ExtractMediaFile("evil", QStringLiteral("s.wav"), QStringLiteral("audio"), MediaOpen); }), 75);
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/s.wav")));
}

TEST_F(BadPackageTest, MixGapListNamingAnEmptySectionIsRefused)
{
    // Words 0, three instructions, T 0, word bank, instructions, language, K 0, keep, find, list.
    const auto head = [](const char* list) {
        Bytes b;
        b.magic().i16(0).text("", 200).text("", 200).text("", 200).i16(0).i16(0).text("", 200).i16(0).i16(0).i16(0)
            .text("", 200).text(QString::fromLatin1(list), 200);
        return b;
    };
    const QString zero = writeRaw(QStringLiteral("zero.ptx3"), head("_mat_ altgap").i16(0).i16(0).text("", 200).b);
    EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(zero, ExerciseKind::MixGap); }), 9);
    const QString missing = writeRaw(QStringLiteral("missing.ptx3"), head("_mat_ rcomp").b);
    EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(missing, ExerciseKind::MixGap); }), 62);
    const QString none = writeRaw(QStringLiteral("none.ptx3"), head("_mat_").b);
    EXPECT_EQ(ReadBinaryExercise(none, ExerciseKind::MixGap), 12);
}

TEST_F(BadPackageTest, MediaFoldersArePrivate)
{
    const QString p = writeRaw(QStringLiteral("ok.pvp3"), OnePicture(QStringLiteral("a.png"), [](Bytes& b) { b.block("x"); }));
    ReadBinaryExercise(p, ExerciseKind::PictureMatch);
    for (const QString& folder : {state().TempFolder, state().TempFolder + QStringLiteral("/play"),
                                  state().TempFolder + QStringLiteral("/play/images")}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0) << folder.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder.toStdString();
    }
    EXPECT_EQ(QDir(state().TempFolder + QStringLiteral("/play/images")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("a.png")});   // no temporary file left behind
}

TEST_F(BadPackageTest, NoTempFolderRaisesPathNotFound)
{
    state().TempFolder.clear();
    const QString p = writeRaw(QStringLiteral("ok.pvp3"), OnePicture(QStringLiteral("a.png"), [](Bytes& b) { b.block("x"); }));
    EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PictureMatch); }), 76);
}

} // namespace
