// The desktop entry the player writes, used by the desktop's own launcher: xdg-open on
// the test run's private display, outside any desktop it knows (no desktop session
// named), where it finds the file's type in the MIME database, the entry that opens it,
// and reads the entry's Exec line word by word. The program the entry names is a
// stand-in that writes down the arguments it was started with.
#include "support/QvTest.h"
#include "core/services/settings/StartupSettings.h"
#include "platform/XdgAssociations.h"
#include <QProcess>
#include <QStandardPaths>

namespace desktopentry {

using namespace qv;
using platform::XdgAssociations;

namespace {

class DesktopEntry : public qvtest::QvTest {
protected:
    void TearDown() override
    {
        XdgAssociations::waitForTools(30000);
        qvtest::QvTest::TearDown();
    }
    static QString ReadAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(DesktopEntry, XdgOpenStartsTheProgramOfTheEntryWithTheExerciseFile)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    ASSERT_FALSE(xdgOpen.isEmpty()) << "xdg-open is installed by the set-up";
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));

    // The stand-in program, at a path that needs no quotes on the Exec line.
    const QString program = tempPath(QStringLiteral("bin/quarvelin-play"));
    const QString record = tempPath(QStringLiteral("started-with.txt"));
    QDir().mkpath(QFileInfo(program).absolutePath());
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(record).toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ASSERT_EQ(XdgAssociations::execArgument(program), program) << "the test's folder needs quotes: " << program.toStdString();

    XdgAssociations().registerTypes(AssociatedExtensions(), program);
    ASSERT_TRUE(XdgAssociations::waitForTools(30000)) << "the desktop tools never ended";
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/applications/") + XdgAssociations::desktopFileName();
    ASSERT_TRUE(ReadAll(entry).contains(QStringLiteral("\nExec=%1 %f\n").arg(program))) << ReadAll(entry).toStdString();

    // The launcher in no desktop it knows, with the test's private data and settings
    // folders (XDG_DATA_HOME, XDG_CONFIG_HOME) and the private display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "BROWSER"})
        env.remove(QString::fromLatin1(name));

    // Exercise files of every form, a name with blanks among them.
    for (const char* name : {"Food.PVL", "my lesson.pvl3", "_3ir_food._VL", "Grid Game.PGR"}) {
        SCOPED_TRACE(name);
        const QString file = tempPath(QStringLiteral("lessons/") + QString::fromUtf8(name));
        QDir().mkpath(QFileInfo(file).absolutePath());
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Food\r\n");
        }
        QFile::remove(record);

        QProcess open;
        open.setProcessEnvironment(env);
        open.setProcessChannelMode(QProcess::MergedChannels);
        open.start(xdgOpen, {file});
        ASSERT_TRUE(open.waitForFinished(30000)) << "xdg-open did not end";
        EXPECT_EQ(open.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(open.exitCode(), 0) << open.readAll().toStdString();
        EXPECT_EQ(ReadAll(record), file + u'\n') << "the program was started with the file alone";
    }
}

} // namespace

} // namespace desktopentry
