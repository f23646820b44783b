// Shows the open or the save dialog as the program installs them, over a folder of its
// own, and goes where a learner goes: the folder named on the command line typed into
// the dialog's file name box, then Return; once the dialog lists that folder whole (ten
// seconds at most), Escape. The file dialog tests run it as a process of its own, which
// they can stop: a dialog that hangs over a folder holds its program for good. Prints one
// line a step:
//   shown                  the dialog is on the screen
//   in FOLDER              it shows the folder typed ("not in FOLDER" when it does not)
//   listed                 its list of that folder is whole ("not listed" when it is not)
//   closed                 the dialog has gone, Escape having cancelled it ("chose PATH" else)
// With --keyboard the probe types nothing: the test presses the keys on the display's
// keyboard, where they wait behind whatever the dialog is doing. The probe says "shown"
// once the dialog is active with the caret in its name box, then
//   listing FOLDER         the first files of the folder have come into the dialog's list
//                          or its name box's completion
// and how it ended.
//
//   qv_file_dialog_probe open|save FOLDER [--keyboard]
#include "platform/LinuxPlatform.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <memory>

int main(int argc, char** argv)
{
    using namespace qv::platform;
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const auto say = [&out](const QString& line) { out << line << Qt::endl; };
    const QStringList args = app.arguments();
    const bool keyboard = args.size() == 4 && args[3] == QLatin1String("--keyboard");
    if ((args.size() != 3 && !keyboard) || (args[1] != QLatin1String("open") && args[1] != QLatin1String("save"))) {
        say(QStringLiteral("usage: qv_file_dialog_probe open|save FOLDER [--keyboard]"));
        return 2;
    }
    const bool open = args[1] == QLatin1String("open");
    const QString folder = QDir::cleanPath(args[2]);
    const QTemporaryDir start;

    QTimer::singleShot(0, [&] {
        QFileDialog* d = nullptr;
        QTest::qWaitFor([&] { return (d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) && d->isVisible(); },
                        10000);
        if (!d) return;
        if (keyboard) {
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!QTest::qWaitFor([&] { return d->isActiveWindow() && name && name->hasFocus(); }, 10000)) return;
            say(QStringLiteral("shown"));
            // The model takes a folder's files in as rows, or sorted in as a new layout.
            if (auto* model = d->findChild<QFileSystemModel*>()) {
                const auto listing = [&say, model, folder, said = std::make_shared<bool>(false)] {
                    if (*said || model->rowCount(model->index(folder)) == 0) return;
                    *said = true;
                    say(QStringLiteral("listing ") + folder);
                };
                QObject::connect(model, &QFileSystemModel::rowsInserted, d, listing);
                QObject::connect(model, &QFileSystemModel::layoutChanged, d, listing);
            }
            return;
        }
        say(QStringLiteral("shown"));
        bool listed = false;
        if (auto* model = d->findChild<QFileSystemModel*>())
            QObject::connect(model, &QFileSystemModel::directoryLoaded, d,
                             [&listed, folder](const QString& path) { listed = listed || QDir::cleanPath(path) == folder; });
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QWidget* keys = name ? static_cast<QWidget*>(name) : d;
        // The learner types once the dialog has the focus.
        (void)QTest::qWaitForWindowActive(d, 5000);
        QTest::keyClicks(keys, folder);
        QTest::keyClick(keys, Qt::Key_Return);
        const bool there = QTest::qWaitFor([&] { return QDir::cleanPath(d->directory().absolutePath()) == folder; }, 5000);
        say((there ? QStringLiteral("in ") : QStringLiteral("not in ")) + folder);
        QTest::qWaitFor([&] { return listed; }, 10000);
        say(listed ? QStringLiteral("listed") : QStringLiteral("not listed"));
        // Escape closes a completion list first, if one shows, then the dialog.
        for (int press = 0; press < 3 && d->isVisible(); ++press) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == d ? focus : keys, Qt::Key_Escape);
            QTest::qWaitFor([&] { return !d->isVisible(); }, 1000);
        }
    });

    QString chosen;
    if (open) {
        OpenRequest r;
        r.folder = start.path();
        r.filters = {QStringLiteral("Text Match (*.pvl *.pvl3)"), QStringLiteral("All files (*)")};
        chosen = linux_::makeOpenDialog()->choose(r);
    } else {
        SaveRequest r;
        r.folder = start.path();
        r.fileName = QDir(start.path()).filePath(QStringLiteral("Lesson.pdf"));
        r.filters = {QStringLiteral("PDF (*.pdf)")};
        chosen = linux_::makeSaveDialog()->choose(r);
    }
    say(chosen.isEmpty() ? QStringLiteral("closed") : QStringLiteral("chose ") + chosen);
    return 0;
}
