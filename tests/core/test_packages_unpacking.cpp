// Unpacking a package of many media: its files are written beside one another while the
// package is read, each whole, private and inside its own media folder, wherever the
// package lies; a package that fails part-way tells the first failure in the package's
// order and leaves no file and no record behind.
#include "test_packages_support.h"
#include "core/forms/FormHost.h"
#include "platform/InstanceRegistry.h"
#include <QDirIterator>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace packages_unpacking {

using namespace qv;
using namespace qvtest;

class frmUnpackingTestFront : public Form {
    QV_FORM(frmUnpackingTestFront)
};

// One pair of a Pic-Sound package: the names stored and the bytes of each file.
struct Pair {
    QString soundName, pictureName;
    QByteArray sound, picture;
};

// Bytes that tell one file from another and a cut or shifted copy from the whole.
QByteArray Content(int seed, int size)
{
    QByteArray b(size, Qt::Uninitialized);
    quint32 x = 2654435761u * quint32(seed + 1);
    for (char& c : b) {
        x = x * 1664525u + 1013904223u;
        c = char(x >> 24);
    }
    return b;
}

class UnpackingTest : public PackageFixture {
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        platform::setOtherInstances(std::make_unique<platform::InstanceRegistry>(tempPath(QStringLiteral("instances"))));
        Host().load<frmUnpackingTestFront>().setCaption(QStringLiteral("Quarvelin Play") + UI(497));
    }
    void TearDown() override
    {
        EXPECT_TRUE(WaitForEmptiedFolders(10000));
        PackageFixture::TearDown();
    }

    // A Pic-Sound package of the pairs, written by the player's own writer into `folder`.
    QString writePackage(const QString& folder, const QString& name, const std::vector<Pair>& pairs)
    {
        ProgramState& s = state();
        s.ItemCount = int(pairs.size());
        s.PicSoundTitle = QStringLiteral("Many");
        for (size_t i = 0; i < pairs.size(); ++i) {
            s.PSSoundNames[int(i)] = pairs[i].soundName;
            s.PSPictureNames[int(i)] = pairs[i].pictureName;
            s.PSSoundPaths[int(i)] = source(QStringLiteral("s%1.bin").arg(i), pairs[i].sound);
            s.PSPicturePaths[int(i)] = source(QStringLiteral("p%1.bin").arg(i), pairs[i].picture);
        }
        s.ActivityList = QStringLiteral("_pel_");
        return WriteBinaryExercise(folder + u'/' + name, ExerciseKind::PicSound);
    }
    // Opens a package as the front page does: the play folders' turn, then the reader.
    static int open(const QString& path)
    {
        ClearPlayMediaFolders();
        return ErrorOf([&] { ReadBinaryExercise(path, ExerciseKind::PicSound); });
    }
    QStringList filesIn(const char* sub) const
    {
        return QDir(state().TempFolder + QStringLiteral("/play/") + QLatin1String(sub)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // Every file below the test's folder but the packages, the sources and the media files
    // (once the folders emptied before have gone).
    QStringList filesOutsideMedia() const
    {
        EXPECT_TRUE(WaitForEmptiedFolders(10000));
        QStringList found;
        const QString media = state().TempFolder + QStringLiteral("/play/");
        QDirIterator it(tempPath(QString()), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QString rel = QDir(tempPath(QString())).relativeFilePath(p);
            if (rel.startsWith(QStringLiteral("pkgs/")) || rel.startsWith(QStringLiteral("src/"))
                || rel.startsWith(QStringLiteral("instances/")) || rel.startsWith(QStringLiteral("runtime/"))
                || p == media + QStringLiteral(".unpacked"))
                continue;
            if ((p.startsWith(media + QStringLiteral("audio/")) || p.startsWith(media + QStringLiteral("images/")))
                && p.count(u'/') == media.count(u'/') + 1)
                continue;
            found << rel;
        }
        return found;
    }
    static int mode(const QString& path)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    static ino_t inode(const QString& path)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }
};

// Forty pairs of files of many sizes, one picture over a megabyte; stored names with
// folders in front of them, of every kind; two pairs naming one picture.
std::vector<Pair> ManyPairs()
{
    std::vector<Pair> pairs;
    for (int i = 0; i < 40; ++i) {
        Pair p;
        p.soundName = QStringLiteral("sound%1.wav").arg(i);
        p.pictureName = QStringLiteral("picture%1.png").arg(i);
        p.sound = Content(i, 500 + 977 * i);
        p.picture = Content(1000 + i, i == 7 ? 1536 * 1024 + 3 : 300 + 1531 * i);
        pairs.push_back(p);
    }
    pairs[3].soundName = QStringLiteral("../../up3.wav");
    pairs[4].pictureName = QStringLiteral("/etc/abs4.png");
    pairs[5].pictureName = QStringLiteral("..\\..\\back5.png");
    pairs[6].soundName = QStringLiteral("deep/er/six.wav");
    pairs[20].pictureName = QStringLiteral("same.png");
    pairs[21].pictureName = QStringLiteral("same.png");
    return pairs;
}

// The name a stored name lands under in its folder.
QString Landed(const QString& stored) { return SafeMediaName(stored); }

TEST_F(UnpackingTest, EveryFileIsWrittenWholePrivateAndInItsFolderWhereverThePackageLies)
{
    const std::vector<Pair> pairs = ManyPairs();
    // Beside the media folders, and on a file system of its own where there is one.
    QTemporaryDir shared(QStringLiteral("/dev/shm/qv-unpacking-XXXXXX"));
    const struct Row {
        const char* where;
        QString folder;
    } rows[] = {
        {"beside the media", tempPath(QStringLiteral("pkgs"))},
        {"on another file system", shared.isValid() ? shared.path() : tempPath(QStringLiteral("pkgs"))},
    };
    int round = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.where);
        const QString lesson = writePackage(r.folder, QStringLiteral("many%1.pss").arg(++round), pairs);
        ASSERT_EQ(open(lesson), 0);

        const int n = int(pairs.size());
        const auto& lines = state().ExerciseLines;
        ASSERT_EQ(lines.ubound(), 4 * n + 4);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const QString sound = play(QStringLiteral("audio"), Landed(pairs[size_t(i)].soundName));
            const QString picture = play(QStringLiteral("images"), Landed(pairs[size_t(i)].pictureName));
            EXPECT_EQ(lines[n + 3 + i].toString(), sound);
            EXPECT_EQ(lines[3 * n + 3 + i].toString(), picture);
            EXPECT_EQ(ReadAll(sound), pairs[size_t(i)].sound);
            // Two pairs naming one picture both show the first one's.
            EXPECT_EQ(ReadAll(picture), pairs[size_t(i == 21 ? 20 : i)].picture);
            EXPECT_EQ(mode(sound), 0600);
            EXPECT_EQ(mode(picture), 0600);
        }
        EXPECT_EQ(filesIn("audio").size(), n);
        EXPECT_EQ(filesIn("images").size(), n - 1);
        EXPECT_EQ(filesOutsideMedia(), QStringList());

        // Recorded with the package's content: opened again, nothing is written anew.
        const QString big = play(QStringLiteral("images"), QStringLiteral("picture7.png"));
        const ino_t first = inode(big);
        ASSERT_EQ(open(lesson), 0);
        EXPECT_EQ(inode(big), first);
        EXPECT_EQ(ReadAll(big), pairs[7].picture);
    }
}

TEST_F(UnpackingTest, AFailurePartWayTellsTheFirstInThePackageAndLeavesNothingBehind)
{
    // Files may grow to 4 kB only where a row asks for it: a larger one cannot be written.
    std::vector<Pair> small;
    for (int i = 0; i < 12; ++i)
        small.push_back({QStringLiteral("s%1.wav").arg(i), QStringLiteral("p%1.png").arg(i), Content(i, 900 + 200 * i),
                         Content(100 + i, 1200 + 150 * i)});
    std::vector<Pair> bigSound = small;
    bigSound[4].sound = Content(44, 64 * 1024);
    std::vector<Pair> bigPicture = small;
    bigPicture[9].picture = Content(99, 64 * 1024);

    const struct Row {
        const char* what;
        std::vector<Pair> pairs;
        int cutFromEnd;      // bytes cut off the package's end (inside its last picture)
        bool limitFileSize;
        int error;
    } rows[] = {
        {"the last picture cut short", small, 500, false, 62},
        {"a sound too large to be written, the package cut later", bigSound, 500, true, 75},
        {"a picture too large to be written, the package whole", bigPicture, 0, true, 75},
        {"a sound too large to be written, the package whole", bigSound, 0, true, 75},
    };
    const QString good = writePackage(tempPath(QStringLiteral("pkgs")), QStringLiteral("good.pss"), small);
    int round = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The play folders hold a good lesson, recorded.
        ASSERT_EQ(open(good), 0);
        ASSERT_TRUE(RecordedPlayPackage().has_value());
        const int goodLines = state().ExerciseLines.ubound();

        QByteArray bytes = ReadAll(writePackage(tempPath(QStringLiteral("pkgs")), QStringLiteral("bad%1.pss").arg(++round), r.pairs));
        bytes.chop(r.cutFromEnd);
        const QString bad = writeRaw(QStringLiteral("bad%1.pss3").arg(round), bytes);

        struct rlimit before {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        if (r.limitFileSize) {
            struct rlimit limited = before;
            limited.rlim_cur = 4096;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        const int error = open(bad);
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(error, r.error);
        EXPECT_EQ(state().ExerciseLines.ubound(), goodLines) << "the lines of the last good package stay";
        EXPECT_EQ(filesIn("audio"), QStringList());
        EXPECT_EQ(filesIn("images"), QStringList());
        EXPECT_FALSE(RecordedPlayPackage().has_value());
        EXPECT_EQ(filesOutsideMedia(), QStringList());
    }
    // Whole again, it opens whole.
    ASSERT_EQ(open(good), 0);
    EXPECT_EQ(ReadAll(play(QStringLiteral("images"), QStringLiteral("p11.png"))), small[11].picture);
}

} // namespace packages_unpacking
