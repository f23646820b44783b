// qv-bench-dialogs: one file dialog, the program's open dialog or the toolkit's own file
// dialog, opened over a folder that holds a folder of 1,000 files of a dozen types, that
// folder's name typed into the name box, then Return: the milliseconds from the name's
// first key to the folder listed whole (every file listed, its type named and its icon
// given), then Escape. One dialog a process, as a learner opens it once the program has
// started: what the toolkit looks up in the icon theme stays looked up for the process.
// Prints listed_ms=...; ./bench.sh runs it on its private X display, after the player's
// first start has registered its file types; not part of the program.
//
//   qv-bench-dialogs ours|toolkit
#include "platform/LinuxPlatform.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

const QStringList kFilters{QStringLiteral("All files (*)")};

constexpr int kFiles = 1000;

// Whether the dialog's model holds at least `files` entries of the folder, each with its
// type named (it is named with its icon given, after the entry itself is listed).
bool Listed(const QFileSystemModel& model, const QString& folder, int files)
{
    const QModelIndex in = model.index(folder);
    if (!in.isValid() || model.rowCount(in) < files) return false;
    for (int row = 0; row < model.rowCount(in); ++row)
        if (model.type(model.index(row, 0, in)).isEmpty()) return false;
    return true;
}

// Drives the dialog that is about to show: waits until it has listed `start`, then
// times the folder's name typed, Return and the listing of `folder`; then Escape. -1 when
// the dialog did not show or did not list the folder within a minute.
void TimeListingOfNextDialog(const QString& start, const QString& folder, double& ms)
{
    QTimer::singleShot(0, [start, folder, &ms] {
        ms = -1;
        QFileDialog* d = nullptr;
        if (!QTest::qWaitFor([&] { return (d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) && d->isVisible(); },
                             10000))
            return;
        auto* model = d->findChild<QFileSystemModel*>();
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (model && name) {
            (void)QTest::qWaitForWindowActive(d, 5000);
            (void)QTest::qWaitFor([&] { return Listed(*model, start, 1); }, 10000);
            // The name box's completion starts listing the folder as its name is typed.
            QElapsedTimer clock;
            clock.start();
            QTest::keyClicks(name, QFileInfo(folder).fileName());
            QTest::keyClick(name, Qt::Key_Return);
            if (QTest::qWaitFor([&] { return Listed(*model, folder, kFiles); }, 60000))
                ms = double(clock.nsecsElapsed()) / 1e6;
        }
        for (int press = 0; press < 3 && d->isVisible(); ++press) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == d ? focus : d, Qt::Key_Escape);
            (void)QTest::qWaitFor([&] { return !d->isVisible(); }, 1000);
        }

    });
}

double Ours(const QString& start, const QString& folder)
{
    double ms = -1;
    TimeListingOfNextDialog(start, folder, ms);
    qv::platform::OpenRequest r;
    r.folder = start;
    r.filters = kFilters;
    qv::platform::linux_::makeOpenDialog()->choose(r);
    return ms;
}

double Toolkits(const QString& start, const QString& folder)
{
    double ms = -1;
    TimeListingOfNextDialog(start, folder, ms);
    QFileDialog dlg(nullptr, QString(), start);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilters(kFilters);
    dlg.exec();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 || (args[1] != QLatin1String("ours") && args[1] != QLatin1String("toolkit"))) {
        std::fprintf(stderr, "usage: qv-bench-dialogs ours|toolkit\n");
        return 2;
    }
    QTemporaryDir work;
    if (!work.isValid()) return 1;
    const QString start = QDir::cleanPath(work.path());
    const QString folder = QDir(start).filePath(QStringLiteral("downloads"));
    QDir().mkpath(folder);
    const char* types[] = {"pdf", "png", "jpg", "mp3", "txt", "docx", "zip", "html", "pvl", "odt", "wav", "csv"};
    for (int i = 1; i <= kFiles; ++i) {
        QFile f(QDir(folder).filePath(QStringLiteral("lesson-%1.%2").arg(i).arg(QLatin1String(types[i % 12]))));
        if (!f.open(QIODevice::WriteOnly)) return 1;
    }
    const double ms = args[1] == QLatin1String("ours") ? Ours(start, folder) : Toolkits(start, folder);
    if (ms < 0) {
        std::fprintf(stderr, "the dialog did not list the folder of 1,000 files within a minute\n");
        return 1;
    }
    std::printf("listed_ms=%.1f\n", ms);
    return 0;
}
