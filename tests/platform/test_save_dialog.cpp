// The save dialog as the program installs it (the desktop's file dialog, offscreen):
// the file name offered, ".pdf" added to a name without it, Cancel, and a file
// that exists replaced only after the dialog's own question; a name without a file or
// in a folder that is not there refused with a box that says why, in each edition's
// language. Both file dialogs name a file's type from its name.
#include "platform/LinuxPlatform.h"
#include "support/EnglishTexts.h"
#include "support/ModalScript.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "core/services/startup/Startup.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include <QDir>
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

// Types a name into the dialog's file name box and saves, once the dialog is on view.
Script::Step Type(const QString& typed)
{
    return [typed](QWidget* w) {
        QFileDialog* d = FileDialog(w);
        auto* name = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name || !d->isVisible()) return false;
        name->setText(typed);
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        return true;
    };
}

// The box the dialog shows: its text kept, OK pressed.
Script::Step Box(QStringList* texts)
{
    return [texts](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(QMessageBox::Ok)) return false;
        *texts << box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    };
}

// The entries of a folder, folders and hidden ones too.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// A name that ends in a folder ("unit.pdf/": the dialog chose a hidden ".pdf" in a new
// folder "unit.pdf"), names a folder that is not there ("nmaes/typo.pdf": the folder
// was made) or is a link pointing into one (the write followed it and made the folder)
// is refused with a box that says why, and the dialog stays open for the next
// name, which is saved. Through the program's print into a PDF file on a desktop without
// a printer, in every edition: the folder's box is the dialog's own message in the
// edition's language, the name's box the edition's own words below the name.
using SaveDialogRefusals = qvtest::QvTest;
TEST_F(SaveDialogRefusals, ANameWithoutAFileOrInAFolderNotThereIsRefusedAndTheDialogStays)
{
    using namespace qv;
    platform::setSaveDialog(linux_::makeSaveDialog());
    auto recording = std::make_unique<qvtest::RecordingPrinter>();
    recording->names.clear();
    recording->defaultName.clear();
    platform::setPrinter(std::move(recording));
    state().ExerciseFileName = QStringLiteral("Lesson.PVL");
    struct Case {
        int langBase;
        const char* folderNotFound;   // the toolkit's words in the edition's language
    } cases[] = {
        {12000, "Das Verzeichnis konnte nicht gefunden werden."},
        {14000, "Directorio no encontrado."},
        {20000, "Brak katalogu."},
        {22000, "Prie\u010dinok nen\u00e1jden\u00fd."},
        {10000, "Directory not found."},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langBase);
        SetStartValues(c.langBase);
        qvtest::LoadUITexts(c.langBase);
        const QString docs = tempPath(QStringLiteral("docs%1").arg(++round));
        ASSERT_TRUE(QDir().mkpath(docs));
        state().DocumentsPath = docs;
        const QString unit = QDir(docs).filePath(QStringLiteral("unit.pdf"));
        // A name that is a link left pointing into a folder that is not there.
        const QString dangling = QDir(docs).filePath(QStringLiteral("trail.pdf"));
        ASSERT_TRUE(QFile::link(QDir(docs).filePath(QStringLiteral("gone/trail.pdf")), dangling));
        QStringList boxes;
        int copies = 1;
        PrintEnd end;
        {
            qvtest::ModalScript script({Type(unit + u'/'), Box(&boxes), Type(QDir(docs).filePath(QStringLiteral("nmaes/typo.pdf"))),
                                        Box(&boxes), Type(QStringLiteral("unit.pdf/")), Box(&boxes), Type(dangling),
                                        Box(&boxes), Type(unit)});
            end = RunPrint(nullptr, {QStringLiteral("Lesson"), state().ExerciseFileName, true}, copies, [](platform::PagePrinter& p) {
                p.setCurrentX(1000);
                p.setCurrentY(1000);
                p.Print(QStringLiteral("the sheet"));
                return 0;
            });
            EXPECT_TRUE(script.finished());
        }
        EXPECT_EQ(end, PrintEnd::Printed);
        EXPECT_TRUE(messages->shown.empty()) << "not cancelled";
        const QString noFileName = QDir::toNativeSeparators(unit) + u'\n' + UI(kNoFileNameText);
        const QString noFolder = QDir::toNativeSeparators(QDir(docs).filePath(QStringLiteral("nmaes")));
        ASSERT_EQ(boxes.size(), 4);
        EXPECT_EQ(boxes[0], noFileName);
        EXPECT_TRUE(boxes[1].startsWith(noFolder + u'\n')) << boxes[1].toStdString();
        EXPECT_TRUE(boxes[1].contains(QString::fromUtf8(c.folderNotFound))) << boxes[1].toStdString();
        // A name alone ending in a folder is named in the folder the dialog shows.
        EXPECT_EQ(boxes[2], noFileName);
        // The link is refused as the folder it points into.
        const QString gone = QDir::toNativeSeparators(QDir(docs).filePath(QStringLiteral("gone")));
        EXPECT_TRUE(boxes[3].startsWith(gone + u'\n')) << boxes[3].toStdString();
        EXPECT_TRUE(boxes[3].contains(QString::fromUtf8(c.folderNotFound))) << boxes[3].toStdString();
        // Nothing made but the file saved at last (the link, which leads nowhere, stays
        // as it was).
        EXPECT_EQ(Entries(docs), QStringList{QStringLiteral("unit.pdf")});
        EXPECT_TRUE(QFileInfo(dangling).isSymLink());
        EXPECT_TRUE(QFileInfo(unit).isFile());
    }
}

// The dialog's own ways stay: a name that ends in a folder that is there opens it (a name
// then typed alone is saved in it), and a name with quotation marks in a folder that is
// not there is refused as any other.
TEST(SaveDialog, ANameEndingInAFolderThatIsThereOpensIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("unit 4"))));
    std::unique_ptr<SaveDialog> dialog = linux_::makeSaveDialog();
    SaveRequest r;
    r.folder = dir.path();
    r.filters = {QStringLiteral("PDF (*.pdf)")};
    r.noFileNameText = QStringLiteral("No file name.");
    QStringList boxes;
    Script s({Type(dir.filePath(QStringLiteral("unit 4/"))), Type(QStringLiteral("nmaes/\"best\" quiz")), Box(&boxes),
              Type(QStringLiteral("\"best\" quiz"))});
    EXPECT_EQ(dialog->choose(r), dir.filePath(QStringLiteral("unit 4/\"best\" quiz.pdf")));
    EXPECT_TRUE(s.finished());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QDir::toNativeSeparators(dir.filePath(QStringLiteral("unit 4/nmaes"))) + u'\n'))
        << boxes[0].toStdString();
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("unit 4")});
    EXPECT_EQ(Entries(dir.filePath(QStringLiteral("unit 4"))), QStringList());
}

} // namespace test_save_dialog
