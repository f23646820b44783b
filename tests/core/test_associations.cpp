// The player's file types registered with the desktop: a shared-mime-info package
// and a desktop entry in the user's data folder.
#include "support/QvTest.h"
#include "core/services/settings/StartupSettings.h"
#include "platform/XdgAssociations.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>

using namespace qv;
using platform::XdgAssociations;

namespace {

class AssociationsTest : public qvtest::QvTest {
protected:
    // The desktop tools run in the background: none outlives the test's folders.
    void TearDown() override
    {
        XdgAssociations::waitForTools(30000);
        qvtest::QvTest::TearDown();
    }
    QString Data() const { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
    QString Package() const { return Data() + "/mime/packages/quarvelin-play.xml"; }
    QString Entry() const { return Data() + "/applications/quarvelin-play.desktop"; }
    static QString ReadAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(AssociationsTest, WritesAGlobForEveryExtensionAndAnEntryThatOpensThem)
{
    ASSERT_TRUE(Data().startsWith(m_dir.path()));
    XdgAssociations().registerTypes(AssociatedExtensions(), QStringLiteral("/opt/quarvelin play/quarvelin-play"));

    const QString package = ReadAll(Package());
    EXPECT_EQ(package.count(QStringLiteral("<glob pattern=")), 32);
    for (const QString& ext : AssociatedExtensions())
        EXPECT_TRUE(package.contains(QStringLiteral("<glob pattern=\"*.%1\"/>").arg(ext))) << ext.toStdString();
    EXPECT_TRUE(package.contains(QStringLiteral("type=\"application/x-quarvelin-exercise\"")));

    const QStringList entry = ReadAll(Entry()).split(u'\n');
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"/opt/quarvelin play/quarvelin-play\" %f")));
    EXPECT_TRUE(entry.contains(QStringLiteral("MimeType=application/x-quarvelin-exercise;")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Type=Application")));
}

TEST_F(AssociationsTest, TheEntryStandsInTheMenuWithTheProgramsIcon)
{
    XdgAssociations().registerTypes(AssociatedExtensions(), QStringLiteral("/opt/quarvelin play/quarvelin-play"));
    const QStringList entry = ReadAll(Entry()).split(u'\n');
    EXPECT_FALSE(entry.contains(QStringLiteral("NoDisplay=true")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Categories=Education;Languages;")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Icon=quarvelin-play")));

    // The icon the entry names is in the fallback theme, a picture that draws.
    const QString icon = Data() + "/icons/hicolor/scalable/apps/quarvelin-play.svg";
    QSvgRenderer svg(icon);
    EXPECT_TRUE(svg.isValid()) << icon.toStdString();
    QFile carried(XdgAssociations::iconResource());
    ASSERT_TRUE(carried.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadAll(icon).toUtf8(), carried.readAll());

    // The desktop's own checker finds nothing to say about the entry.
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validate.isEmpty()) << "desktop-file-validate is installed by the set-up";
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(validate, {Entry()});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0);
    EXPECT_EQ(check.readAll(), QByteArray()) << "no warning or hint either";
}

TEST_F(AssociationsTest, WritesOnlyWhenTheContentChanges)
{
    XdgAssociations a;
    a.registerTypes(AssociatedExtensions(), QStringLiteral("/opt/qv/quarvelin-play"));
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    for (const QString& path : {Package(), Entry()}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }

    a.registerTypes(AssociatedExtensions(), QStringLiteral("/opt/qv/quarvelin-play"));
    EXPECT_EQ(QFileInfo(Package()).lastModified().toUTC(), old);
    EXPECT_EQ(QFileInfo(Entry()).lastModified().toUTC(), old);

    // The program moved: only the entry is written again.
    a.registerTypes(AssociatedExtensions(), QStringLiteral("/usr/local/bin/quarvelin-play"));
    EXPECT_EQ(QFileInfo(Package()).lastModified().toUTC(), old);
    EXPECT_NE(QFileInfo(Entry()).lastModified().toUTC(), old);
    EXPECT_TRUE(ReadAll(Entry()).contains(QStringLiteral("Exec=/usr/local/bin/quarvelin-play %f")));
}

TEST_F(AssociationsTest, ProgramPathsAreQuotedForTheExecLineOnlyWhenTheyHoldAReservedCharacter)
{
    // What the Exec line holds, as the file holds it: inside the quotes '"', '`', '$'
    // and '\' get a backslash, and the entry's string escape doubles every backslash.
    struct Case { const char* path; const char* exec; };
    const Case cases[] = {
        // Nothing reserved: written as it is.
        {"/opt/qv/quarvelin-play", "/opt/qv/quarvelin-play"},
        {"/home/anna/Übungen_2024/qv-1.0+build@x=y,z", "/home/anna/Übungen_2024/qv-1.0+build@x=y,z"},
        {"/home/100%/qv", "/home/100%%/qv"},
        // Each reserved character quotes the path.
        {"/home/a b/quarvelin-play", R"("/home/a b/quarvelin-play")"},
        {"/home/it's/qv", R"("/home/it's/qv")"},
        {"/home/100% sure/qv", R"("/home/100%% sure/qv")"},
        {"/home/$HOME/qv", R"("/home/\\$HOME/qv")"},
        {"/home/say \"hi\"/qv", R"("/home/say \\"hi\\"/qv")"},
        {"/home/back\\slash/qv", R"("/home/back\\\\slash/qv")"},
        {"/home/`tick`/qv", R"("/home/\\`tick\\`/qv")"},
        {"/home/~anna/qv", R"("/home/~anna/qv")"},
        {"/home/a>b<c/qv", R"("/home/a>b<c/qv")"},
        {"/home/a|b&c;d/qv", R"("/home/a|b&c;d/qv")"},
        {"/home/a*b?c/qv", R"("/home/a*b?c/qv")"},
        {"/home/#1/qv", R"("/home/#1/qv")"},
        {"/home/(x)/qv", R"("/home/(x)/qv")"},
    };
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validate.isEmpty()) << "desktop-file-validate is installed by the set-up";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(XdgAssociations::execArgument(path), QString::fromUtf8(c.exec));
        // The desktop's own checker takes the entry with that Exec line as it stands.
        const QString entry = tempPath(QStringLiteral("check.desktop"));
        QFile f(entry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(XdgAssociations::desktopEntry(path).toUtf8());
        f.close();
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(validate, {entry});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0);
        EXPECT_EQ(check.readAll(), QByteArray());
    }
}

TEST_F(AssociationsTest, AProgramPathWithALineBreakRegistersNothing)
{
    XdgAssociations().registerTypes(AssociatedExtensions(), QStringLiteral("/opt/evil\nExec=rm/qv"));
    EXPECT_FALSE(QFileInfo::exists(Entry()));
    EXPECT_FALSE(QFileInfo::exists(Package()));
}

TEST_F(AssociationsTest, TheDesktopKnowsTheExerciseFilesAfterRegistration)
{
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    XdgAssociations().registerTypes(AssociatedExtensions(), QStringLiteral("/opt/qv/quarvelin-play"));
    // The database tools run in the background; they are waited for here.
    ASSERT_TRUE(XdgAssociations::waitForTools(30000)) << "the desktop tools never ended";

    // The compiled database lists a glob for every registered extension (in lower
    // case: the globs match in any letter case).
    const QString globs = ReadAll(Data() + "/mime/globs2");
    for (const QString& ext : AssociatedExtensions())
        EXPECT_TRUE(globs.contains(QStringLiteral("application/x-quarvelin-exercise:*.%1\n").arg(ext.toLower())))
            << ext.toStdString();

    // A fresh process (a running one keeps what it read of the database for a while)
    // sees exercise files of each form as the player's type, whatever their content,
    // and other files as before.
    struct Case { const char* name; const char* type; };
    const Case cases[] = {
        {"food.pvl", "application/x-quarvelin-exercise"},
        {"Food.PVL", "application/x-quarvelin-exercise"},
        {"_3ir_food._VL", "application/x-quarvelin-exercise"},
        {"quiz.pvm3", "application/x-quarvelin-exercise"},
        {"verbs.PGR", "application/x-quarvelin-exercise"},
        {"notes.txt", "text/plain"},
    };
    QStringList paths;
    for (const Case& c : cases) {
        paths << tempPath(QString::fromUtf8(c.name));
        QFile f(paths.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Food\r\n");
    }
    QProcess probe;
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/qv_mime_probe"), paths);
    ASSERT_TRUE(probe.waitForFinished(30000));
    const QStringList types = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(types.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(types[qsizetype(i)], QString::fromUtf8(cases[i].type)) << cases[i].name;
}

TEST_F(AssociationsTest, RegistrationDoesNotWaitForTheDesktopTools)
{
    // Stand-ins for the two tools that hold on until the test lets them go.
    const QString bin = tempPath(QStringLiteral("bin"));
    const QString gate = tempPath(QStringLiteral("gate"));
    QDir().mkpath(bin);
    for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
        QFile f(bin + u'/' + QString::fromLatin1(tool));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nwhile [ ! -e '%1' ]; do sleep 0.05; done\ntouch \"$1/ran-%2\"\n")
                    .arg(gate, QString::fromLatin1(tool)).toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);

    XdgAssociations().registerTypes(AssociatedExtensions(), QStringLiteral("/opt/qv/quarvelin-play"));
    qputenv("PATH", path);
    // Back before either tool could finish: the files are there, the caches still to come.
    EXPECT_TRUE(QFileInfo::exists(Package()));
    EXPECT_TRUE(QFileInfo::exists(Entry()));
    EXPECT_FALSE(QFileInfo::exists(Data() + "/mime/ran-update-mime-database"));

    QFile(gate).open(QIODevice::WriteOnly);
    ASSERT_TRUE(XdgAssociations::waitForTools(30000));
    EXPECT_TRUE(QFileInfo::exists(Data() + "/mime/ran-update-mime-database"));
    EXPECT_TRUE(QFileInfo::exists(Data() + "/applications/ran-update-desktop-database"));
}

} // namespace
