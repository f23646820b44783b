// The open and save dialogs as the program shows them, on the test run's X display with
// openbox, driven as a learner or a teacher drives them: over a folder holding a file
// whose read never returns.
#include "support/QvTest.h"
#include <QGuiApplication>
#include <QProcess>

namespace test_file_dialogs {

namespace {

bool OnXDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Typing /proc and Return in the open or the save dialog: the dialog lists the folder
// and closes on Escape. As root, /proc/kmsg is a file whose read waits for the kernel's
// next message (once those it held have been read); a dialog that read the files it
// lists to name their types waited there for good, and so did the program once the
// dialog closed (a stalled network share does the same to any user). The dialog runs in a process of its own (tests/helpers/
// file_dialog_probe.cpp) with the test's private folders, stopped when it has not
// ended in 45 seconds.
using FileDialogs = qvtest::QvTest;
TEST_F(FileDialogs, AFolderWithAFileWhoseReadNeverEndsListsAndClosesOnEscape)
{
    if (!OnXDisplay()) GTEST_SKIP() << "not on an X display";
    for (const char* dialog : {"open", "save"}) {
        SCOPED_TRACE(dialog);
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(QV_FILE_DIALOG_PROBE), {QString::fromLatin1(dialog), QStringLiteral("/proc")});
        ASSERT_TRUE(probe.waitForStarted(10000));
        const bool ended = probe.waitForFinished(45000);
        if (!ended) {
            probe.kill();
            probe.waitForFinished(5000);
        }
        const QStringList said = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_TRUE(ended) << "the dialog over /proc did not close; it said: " << said.join(u'|').toStdString();
        EXPECT_EQ(said.join(u'|').toStdString(), "shown|in /proc|listed|closed");
    }
}

} // namespace
} // namespace test_file_dialogs
