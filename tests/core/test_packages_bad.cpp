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

// Adds to the package fixture a search for stray files. Tests that feed in bad names or blocks
// compare its result with an empty list, so one call covers every file a read may have dropped
// below the test's folder.
class BadPackageTest : public PackageFixture {
protected:
    // Every file below the test's folder, but the packages and sources themselves.
    QStringList filesOutsideMedia() const
    {
        QStringList found;
        // Hidden and System are asked for so that dot files and dangling links are listed too. The
        // iterator is not told to follow links, so files behind a linked folder are not visited.
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            // These three folders hold what the tests themselves supply, so files there say
            // nothing about where a read wrote.
            if (p.startsWith(tempPath(QStringLiteral("pkgs"))) || p.startsWith(tempPath(QStringLiteral("src")))
                || p.startsWith(tempPath(QStringLiteral("runtime"))))
                continue;
            // The trailing slash matters: a file in a sibling such as play/images2 would still be
            // reported. TempFolder is read at the time of the call, so a test that changes it
            // changes which files count as media.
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
    // Each row pairs damaged bytes with the exact error expected, since the kinds differ in how
    // they refuse. A grid of 300 by 300 claims 90,000 cells with no byte behind them and gives 62,
    // while a negative count gives 9 whatever follows. A huge Text Match count gives the format
    // error instead.
    const struct Row {
        const char* what;
        ExerciseKind kind;
        QByteArray bytes;
        int error;
    } rows[] = {
        {"negative item count", ExerciseKind::TextMatch, Bytes().magic().i32(-1).b, 9},
        {"huge item count", ExerciseKind::TextMatch, Bytes().magic().i32(0x7fffffff).text("t", 200).b, kInvalidFileFormat},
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
        // The marker is set afresh for every row, with an upper bound of 1. A reader that resized
        // or filled the lines before it had checked the whole package would change the bound or
        // the text, and the checks below would show which row did it.
        state().ExerciseLines.redim(0, 1);
        state().ExerciseLines[1] = QStringLiteral("before");
        const QString p = writeRaw(QStringLiteral("bad.pkg"), r.bytes);
        EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(p, r.kind); }), r.error);
        // A failed read leaves the lines of the last good one.
        EXPECT_EQ(state().ExerciseLines.ubound(), 1);
        EXPECT_EQ(state().ExerciseLines[1].toString(), QStringLiteral("before"));
    }
    // Checked once after all the rows: nothing is deleted in between, so a stray file from any of
    // them would still be there.
    EXPECT_EQ(filesOutsideMedia(), QStringList());
    // This file was never written. A package that cannot be found has its own error, distinct from
    // those for damaged content.
    EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(pkg(QStringLiteral("none.pvl3")), ExerciseKind::TextMatch); }), 53);
}

// Builds a valid package with two sounds and two pictures, then reads each shorter beginning of
// it. This puts the end of the file inside every field and block in turn, so a single read without
// a length check is enough to fail the test.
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
    // The bytes are read from the path that the writer returns, not from the one passed in.
    const QByteArray whole = ReadAll(WriteBinaryExercise(pkg(QStringLiteral("whole.pss")), ExerciseKind::PicSound));
    // The first cut keeps the 16 bytes of the magic and nothing else; the last one lacks a single
    // byte. The full size is left out because that package is complete and would be read without
    // an error.
    for (int cut = 16; cut < whole.size(); ++cut) {
        const QString p = writeRaw(QStringLiteral("cut.pss3"), whole.left(cut));
        // An assertion that stops the test, since one missing check would otherwise be reported
        // again for a long run of neighbouring cuts.
        ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PicSound); }), 62) << "cut at " << cut;
    }
    // Shorter than the magic: not a package at all.
    const QString p = writeRaw(QStringLiteral("tiny.pss3"), whole.left(10));
    // With 10 of the 16 magic bytes the reader raises nothing and returns 0, so callers have to
    // look at the result as well as handle errors.
    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::PicSound), 0);
}

// Both slash and backslash separate components, and what follows the last one becomes the file
// name: "..\..\z.png" lands as z.png. A colon is not a separator, so ":logo.svg" is kept whole
// while ":/pictures/x.png" is cut at its last slash. A name with nothing after the last separator
// is refused, as the first test shows for "pics/".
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
    // Needs its own check because the search above covers only the test's folder, and this path
    // lies outside it.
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
    // The two names cover both states of a link: victim.png leads to an existing file, which could
    // be overwritten, and new.png to a missing one, which opening for writing would create. Both
    // reads succeed, so only the folder outside can show whether anything went through.
    for (const char* name : {"victim.png", "new.png"}) {
        const QString p = writeRaw(QStringLiteral("link.pvp3"),
                                   OnePicture(QString::fromLatin1(name), [](Bytes& b) { b.block("evil"); }));
        EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PictureMatch); }), 0) << name;
    }
    EXPECT_EQ(ReadAll(outside + QStringLiteral("/victim.png")), QByteArrayLiteral("original"));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/new.png")));

    // A link in place of a media folder is refused.
    const QString audio = state().TempFolder + QStringLiteral("/play/audio");
    // Only the images folder has been used so far, so the name audio is still free; symlink fails
    // on a name that exists.
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(audio).constData()), 0);
    // Calls the extraction directly, without a package, so that the error can come from nothing
    // but the linked folder. Unlike a link in place of a file, this one raises.
    EXPECT_EQ(ErrorOf([] { ExtractMediaFile("evil", QStringLiteral("s.wav"), QStringLiteral("audio"), MediaOpen); }), 75);
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/s.wav")));
}

// The list at the end of the header decides which sections the reader expects after it. A named
// section with zero counts gives 9, a named section with no bytes behind it gives 62, and a list
// that names no further section lets the read finish.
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
        // The mask drops the file type bits from the mode and leaves the permissions. 0700 gives
        // the owner full access and everyone else none; each level is checked, not just the
        // innermost.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder.toStdString();
    }
    // Hidden files are included so that a leftover temporary file with a leading dot would also
    // break the comparison.
    EXPECT_EQ(QDir(state().TempFolder + QStringLiteral("/play/images")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("a.png")});   // no temporary file left behind
}

TEST_F(BadPackageTest, NoTempFolderRaisesPathNotFound)
{
    // The package is the same well-formed one as in the test before, so the cleared folder is the
    // only thing left to cause the error.
    state().TempFolder.clear();
    const QString p = writeRaw(QStringLiteral("ok.pvp3"), OnePicture(QStringLiteral("a.png"), [](Bytes& b) { b.block("x"); }));
    EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PictureMatch); }), 76);
}

// Every file under the play folders' audio/ and images/, wherever they lead.
QStringList PlayMediaFiles()
{
    QStringList found;
    for (const char* sub : {"/play/audio", "/play/images"}) {
        const QDir dir(state().TempFolder + QLatin1String(sub));
        found += dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    return found;
}

// A package file of the bytes given and `tail` bytes more that hold nothing (a sparse
// file: a long block costs the test no disk).
QString WriteWithHollowTail(const QString& path, const QByteArray& bytes, qint64 tail)
{
    WriteAll(path, bytes);
    QFile f(path);
    f.resize(bytes.size() + tail);
    return path;
}

TEST_F(BadPackageTest, OversizedPairCountsAndBlocksAreRefusedWithTheFormatErrorAndLeaveNothing)
{
    // One byte over the cap, the smallest length that must be refused.
    const qint64 tooLong = kMaxMediaBlockBytes + 1;
    // Text Match: count, title, left and right items, list, games flag, sound, language.
    const auto textMatch = [](int pairs) {
        Bytes b;
        b.magic().i32(pairs).text("t", 200);
        for (int i = 0; i < 2 * pairs; ++i) b.text("item", 200);
        return b.text("", 200).i16(0);
    };
    // Picture Match of two pictures; the second block is `second` bytes long.
    const auto twoPictures = [](qint64 second) {
        Bytes b;
        b.magic().i32(2).text("t", 200).text("a.png", 200).text("b.png", 200).text("x", 200).text("y", 200)
            .text("", 200).i16(0).block("png").i32(second);
        return b.b;
    };
    // The hollow tail makes the claimed sizes true, so that the limits are what refuses the
    // package and not the end of the file. A million Text Match pairs need 1,000,000 x 400 bytes,
    // two texts each; a Picture Match item is reckoned at 405. In the first row the count, bytes
    // 16 to 19 of a package without pairs, is overwritten with 10,002.
    const struct Row {
        const char* what;
        ExerciseKind kind;
        QByteArray bytes;
        qint64 hollowTail;
        int error;
    } rows[] = {
        {"Text Match of 10,002 pairs", ExerciseKind::TextMatch, textMatch(0).b.replace(16, 4, Bytes().i32(10002).b), 0,
         kInvalidFileFormat},
        // Every byte of the million pairs there: refused at the count, before a pair is read.
        {"Text Match of a million pairs", ExerciseKind::TextMatch, Bytes().magic().i32(1000000).b, 1000000LL * 400 + 1000,
         kInvalidFileFormat},
        {"Picture Match of 10,002 pairs", ExerciseKind::PictureMatch, Bytes().magic().i32(10002).b, 10002LL * 405 + 1000,
         9},
        {"Text Match sound block over the cap", ExerciseKind::TextMatch,
         textMatch(1).text("s.wav", 200).i16(0).i32(tooLong).b,
         tooLong, kInvalidFileFormat},
        {"second picture block over the cap", ExerciseKind::PictureMatch, twoPictures(tooLong), tooLong,
         kInvalidFileFormat},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QString p = WriteWithHollowTail(pkg(QStringLiteral("big.pkg")), r.bytes, r.hollowTail);
        EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(p, r.kind); }), r.error);
        EXPECT_EQ(PlayMediaFiles(), QStringList());   // the first picture is gone again
    }
    EXPECT_EQ(filesOutsideMedia(), QStringList());
    // Text Match stops where the others do: 10,001 pairs are read.
    const QString most = writeRaw(QStringLiteral("most.pvl3"), textMatch(kMaxMatchPairs).text("", 200).i16(0).b);
    EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(most, ExerciseKind::TextMatch); }), 0);
    EXPECT_EQ(state().ExerciseLines[1].toDouble(), double(kMaxMatchPairs));
}

// The package field holds 200 letters at one byte each, but an accented letter takes two bytes in
// a UTF-8 file name. 200 of them make 400 bytes, over the usual limit of 255, so the name on disk
// must be shortened even though the stored name is valid.
TEST_F(BadPackageTest, MediaNamesTooLongForTheFileSystemAreStoredUnderAShortenedUniqueName)
{
    const QString e = QStringLiteral("\u00e9");
    const struct Row {
        const char* what;
        QString stored;
        const char* extension;
    } rows[] = {
        {"200 accented letters", e.repeated(200), ""},
        {"196 accented letters and .png", e.repeated(196) + QStringLiteral(".png"), ".png"},
        {"the same beginning, another end", e.repeated(190) + QStringLiteral("xyzzy.png"), ".png"},
        {"a short name stays as it is", QStringLiteral("caf\u00e9.png"), ".png"},
    };
    QStringList landedNames;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QByteArray content = QByteArray("picture of ") + r.what;
        // Of the first package only the magic, count and title are kept, 16 + 4 + 200 bytes. The
        // name, text and block are then written anew for this row.
        const QString p = writeRaw(QStringLiteral("long.pvp3"), OnePicture(QString(), [](Bytes&) {}).left(16 + 4 + 200)
                                   + Bytes().text(r.stored, 200).text("text", 200).text("", 200).i16(0).block(content).b);
        ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PictureMatch); }), 0);
        EXPECT_EQ(state().ExerciseLines[3].toString(), r.stored);   // the name as stored
        const QString landed = state().ExerciseLines[4].toString();
        const QString name = QFileInfo(landed).fileName();
        EXPECT_EQ(landed, play(QStringLiteral("images"), name));
        // Measured in encoded bytes, because the file system's limit counts those and not letters.
        EXPECT_LE(QFile::encodeName(name).size(), 255);
        EXPECT_TRUE(name.endsWith(QLatin1String(r.extension)));
        // The shortened name keeps its first 20 letters and its extension, so the file can still
        // be recognised and its type told from the name.
        EXPECT_TRUE(name.startsWith(r.stored.left(20)));
        EXPECT_EQ(ReadAll(landed), content);
        // Applies to the café row only; the other three names have 199 or 200 letters.
        if (r.stored.size() < 100) EXPECT_EQ(name, r.stored);
        landedNames << name;
        // Opened again, the name lands on the same file.
        ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PictureMatch); }), 0);
        EXPECT_EQ(state().ExerciseLines[4].toString(), landed);
    }
    landedNames.removeDuplicates();
    // Four stored names must give four files, or one picture would have replaced another.
    EXPECT_EQ(landedNames.size(), 4);

    // The activity is given that path: a Text Match sound of 200 accented letters.
    Bytes b;
    b.magic().i32(1).text("t", 200).text("l", 200).text("r", 200).text("", 200).i16(0).text(e.repeated(200), 200).i16(0)
        .block("sound");
    const QString p = writeRaw(QStringLiteral("long.pvl3"), b.b);
    ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::TextMatch); }), 0);
    EXPECT_TRUE(state().AttachedSoundPath.startsWith(play(QStringLiteral("audio"), e.repeated(10))));
    EXPECT_EQ(ReadAll(state().AttachedSoundPath), QByteArrayLiteral("sound"));
}

// Each round opens a package normally, swaps one level of the folder path for a link, then reads a
// second package and clears the media folders. Neither step may add or remove a file behind the
// link. A link that was there before the first opening is accepted, as the last part shows.
TEST_F(BadPackageTest, ACacheFolderReplacedByALinkAfterItWasOpenedReceivesNothing)
{
    const QString temp = state().TempFolder;
    const struct Row {
        const char* what;
        const char* replaced;   // below the temporary folder ("" for the folder itself)
    } rows[] = {
        {"the temporary folder", ""},
        {"the play folder", "/play"},
        {"the pictures folder", "/play/images"},
    };
    int round = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each round gets a folder that has not been opened before, so the swap in one round
        // cannot affect the next.
        state().TempFolder = temp + QString::number(++round);
        const QString p = writeRaw(QStringLiteral("ok.pvp3"), OnePicture(QStringLiteral("a.png"), [](Bytes& b) { b.block("x"); }));
        ASSERT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PictureMatch); }), 0);

        // Someone puts a link to a folder of their choice in its place.
        const QString folder = state().TempFolder + QLatin1String(r.replaced);
        const QString outside = tempPath(QStringLiteral("outside%1").arg(round));
        // The same tree serves all three rows. A link for the temporary folder would lead writes
        // to play/images, and one for the play folder to images. Since these folders exist, a
        // write that followed the link would succeed and be seen.
        for (const char* sub : {"", "/play", "/play/images", "/play/audio", "/images", "/audio"})
            QDir().mkpath(outside + QLatin1String(sub));
        WriteAll(outside + QStringLiteral("/play/images/theirs.png"), "theirs");
        WriteAll(outside + QStringLiteral("/images/theirs.png"), "theirs");
        // The real folder is moved aside first, because a link cannot be created under a name
        // still in use.
        ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".moved")));
        ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(folder).constData()), 0);

        // A different picture name from the first read, so the file has to be extracted now and is
        // not already there from before.
        const QString next = writeRaw(QStringLiteral("next.pvp3"), OnePicture(QStringLiteral("b.png"), [](Bytes& b) { b.block("y"); }));
        EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(next, ExerciseKind::PictureMatch); }), 75);
        ClearPlayMediaFolders();   // empties nothing through the link either
        QStringList there;
        QDirIterator it(outside, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) there << it.next().mid(outside.size());
        // The iterator promises no order, so the names are sorted before the comparison. Just the
        // two files put there may remain: b.png must not have arrived, and neither theirs.png may
        // have been cleared.
        there.sort();
        EXPECT_EQ(there, (QStringList{QStringLiteral("/images/theirs.png"), QStringLiteral("/play/images/theirs.png")}));
    }

    // The learner's own link, there before the folder was first opened, is used.
    const QString own = tempPath(QStringLiteral("own"));
    QDir().mkpath(own);
    // A new path again, and a link from the start. The play and images folders are then created
    // behind it, which is why the picture is looked for under the link's target.
    state().TempFolder = temp + QStringLiteral("-link");
    ASSERT_EQ(::symlink(QFile::encodeName(own).constData(), QFile::encodeName(state().TempFolder).constData()), 0);
    const QString p = writeRaw(QStringLiteral("ok.pvp3"), OnePicture(QStringLiteral("a.png"), [](Bytes& b) { b.block("x"); }));
    EXPECT_EQ(ErrorOf([&] { ReadBinaryExercise(p, ExerciseKind::PictureMatch); }), 0);
    EXPECT_EQ(ReadAll(own + QStringLiteral("/play/images/a.png")), QByteArrayLiteral("x"));
}

} // namespace
