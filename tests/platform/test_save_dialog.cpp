// The save dialog as the program installs it (the desktop's file dialog, offscreen):
// the file name offered, ".pdf" added to a name without it, Cancel, and a file
// that exists replaced only after the dialog's own question. Both file dialogs name a
// file's type from its name.
#include "platform/LinuxPlatform.h"
#include "support/ModalScript.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace test_save_dialog {

using namespace qv::platform;

namespace {

using Script = qvtest::ModalScript;

QFileDialog* FileDialog(QWidget* w) { return qobject_cast<QFileDialog*>(w); }

// Presses the file dialog's Save button once the name offered stands in its box.
Script::Step Save()
{
    return [](QWidget* w) {
        QFileDialog* d = FileDialog(w);
        auto* name = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name || !d->isVisible() || name->text().isEmpty()) return false;
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        return true;
    };
}

Script::Step Answer(QMessageBox::StandardButton which, QString* question)
{
    return [which, question](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(which)) return false;
        *question = box->text();
        box->button(which)->click();
        return true;
    };
}

Script::Step Cancel()
{
    return [](QWidget* w) {
        QFileDialog* d = FileDialog(w);
        if (!d) return false;
        d->reject();
        return true;
    };
}

TEST(SaveDialog, TheDesktopsSaveDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("animals.pdf"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 old");
    }
    std::unique_ptr<SaveDialog> dialog = linux_::makeSaveDialog();
    SaveRequest r;
    r.title = QStringLiteral("Quarvelin");
    r.folder = dir.path();
    r.fileName = existing;
    r.filters = {QStringLiteral("PDF (*.pdf)")};

    // The name offered exists: No keeps the dialog open, Cancel then chooses nothing.
    QString question;
    {
        Script s({Save(), Answer(QMessageBox::No, &question), Cancel()});
        EXPECT_EQ(dialog->choose(r), QString());
        EXPECT_TRUE(s.finished());
    }
    EXPECT_TRUE(question.contains(QStringLiteral("animals.pdf"))) << question.toStdString();
    // Yes replaces it.
    {
        Script s({Save(), Answer(QMessageBox::Yes, &question)});
        EXPECT_EQ(dialog->choose(r), existing);
        EXPECT_TRUE(s.finished());
    }
    // A new name without ".pdf" gets it; nothing is asked.
    {
        r.fileName = dir.filePath(QStringLiteral("unit 3"));
        Script s({Save()});
        EXPECT_EQ(dialog->choose(r), dir.filePath(QStringLiteral("unit 3.pdf")));
        EXPECT_TRUE(s.finished());
    }
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 old")) << "the dialog itself writes nothing";
}

// The Type column of both dialogs names a file from its name, never from what it holds
// (a read of a file that never returns, /proc/kmsg or a stalled share, would hang the
// dialog): the same PDF bytes show as a PDF under "unit 3.pdf" and as something else
// under a name without an extension.
TEST(SaveDialog, BothFileDialogsNameTypesFromTheNameAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"unit 3.pdf", "answers"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj << /Type /Catalog >> endobj\n");
    }
    // The Type column of each file, once the dialog has listed them.
    const auto lookAtTypes = [&](QStringList* types) {
        return [types, &dir](QWidget* w) {
            QFileDialog* d = FileDialog(w);
            auto* model = d ? d->findChild<QFileSystemModel*>() : nullptr;
            if (!model || !d->isVisible()) return false;
            for (const char* name : {"unit 3.pdf", "answers"}) {
                const QModelIndex type = model->index(dir.filePath(QString::fromLatin1(name)), 2);
                QTest::qWaitFor([&] { return !model->data(type).toString().isEmpty(); }, 5000);
                *types << model->data(type).toString();
            }
            d->reject();
            return true;
        };
    };
    QStringList opened, saved;
    {
        OpenRequest r;
        r.folder = dir.path();
        r.filters = {QStringLiteral("All files (*)")};
        Script s({lookAtTypes(&opened)});
        EXPECT_EQ(linux_::makeOpenDialog()->choose(r), QString());
        EXPECT_TRUE(s.finished());
    }
    {
        SaveRequest r;
        r.folder = dir.path();
        r.filters = {QStringLiteral("All files (*)")};
        Script s({lookAtTypes(&saved)});
        EXPECT_EQ(linux_::makeSaveDialog()->choose(r), QString());
        EXPECT_TRUE(s.finished());
    }
    for (const QStringList& types : {opened, saved}) {
        ASSERT_EQ(types.size(), 2);
        EXPECT_TRUE(types[0].contains(QStringLiteral("PDF"))) << types[0].toStdString();
        EXPECT_FALSE(types[1].contains(QStringLiteral("PDF"))) << types[1].toStdString();
    }
}

} // namespace
} // namespace test_save_dialog
