// The save dialog as the program installs it (the desktop's file dialog, offscreen):
// the file name offered, ".pdf" added to a name without it, Cancel, and a file
// that exists replaced only after the dialog's own question.
#include "platform/LinuxPlatform.h"
#include "support/ModalScript.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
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

} // namespace
} // namespace test_save_dialog
