// The open and save dialogs as the program shows them, on the test run's X display with
// openbox, driven as a learner or a teacher drives them: over a folder holding a file
// whose read never returns, over a folder of a thousand files, with a file name that
// holds quotation marks, and with names that end in a folder or lie in a folder that is
// not there.
#include "worksheets/WorksheetTestSupport.h"
#include "platform/LinuxPlatform.h"
#include "support/ModalScript.h"
#include "core/services/settings/StartupSettings.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/XdgAssociations.h"
#include "support/RealKeys.h"
#include "worksheets/forms/frmTextWS.h"
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace test_file_dialogs {

using namespace qv;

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

// Waits at most `ms` for the probe to say a line that begins with `start`, keeping in
// `said` every line it says meanwhile; whether it came.
bool WaitForLine(QProcess& probe, const QString& start, int ms, QStringList& said)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        while (probe.canReadLine()) {
            said << QString::fromUtf8(probe.readLine()).trimmed();
            if (said.last().startsWith(start)) return true;
        }
        if (probe.state() == QProcess::NotRunning) return false;
        probe.waitForReadyRead(int(std::max<qint64>(1, ms - clock.elapsed())));
    }
    return false;
}

// A learner's downloads folder of a thousand files of a dozen types, on a desktop where
// the program has registered its file types (its icon in the user's icon folder, as its
// first start leaves it). The open and the save dialog, sent into the folder with Return,
// or listing it in the name box's completion as a name in it is typed, take Escape at
// once and close: the dialog looked up every file's icon in the icon theme anew, and
// took no key for 15 to 20 seconds. The keys come from the display's keyboard, where
// they wait behind the listing; the probe (a process of its own) is stopped when it has
// not closed in time.
TEST_F(FileDialogs, AFolderOfAThousandFilesTakesEscapeWhileItIsListed)
{
    if (!OnXDisplay()) GTEST_SKIP() << "not on an X display";
    platform::XdgAssociations().registerTypes(AssociatedExtensions(), QCoreApplication::applicationFilePath());
    ASSERT_TRUE(platform::XdgAssociations::waitForTools(30000)) << "the desktop tools never ended";
    const QString many = tempPath(QStringLiteral("downloads"));
    ASSERT_TRUE(QDir().mkpath(many));
    const char* types[] = {"pdf", "png", "jpg", "mp3", "txt", "docx", "zip", "html", "pvl", "odt", "wav", "csv"};
    for (int i = 1; i <= 1000; ++i) {
        QFile f(QDir(many).filePath(QStringLiteral("lesson-%1.%2").arg(i).arg(QLatin1String(types[i % 12]))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // Well under the old stall, well over what closing takes on a loaded machine.
    constexpr int kClosesWithinMs = 8000;
    struct Case {
        const char* dialog;
        QString typed;
        const char* keysAfter;   // the keys that send the dialog there
    } cases[] = {
        {"open", many, "Return"},
        {"save", many, "Return"},
        {"open", many + QStringLiteral("/lesson-1"), nullptr},
        {"save", many + QStringLiteral("/lesson-1"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.typed.toStdString());
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(QV_FILE_DIALOG_PROBE), {QString::fromLatin1(c.dialog), many, QStringLiteral("--keyboard")});
        ASSERT_TRUE(probe.waitForStarted(10000));
        QStringList said;
        if (WaitForLine(probe, QStringLiteral("shown"), 20000, said)) {
            EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a")}));
            EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("type"), c.typed}));
            if (c.keysAfter)
                EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(c.keysAfter)}));
            // Once its first files are in, the rest of the folder is on its way.
            EXPECT_TRUE(WaitForLine(probe, QStringLiteral("listing ") + many, 30000, said)) << said.join(u'|').toStdString();
        }
        // Escape closes the completion list first, and the name box may take one as
        // well: pressed again while the dialog is there, as a learner does.
        QElapsedTimer clock;
        clock.start();
        const auto left = [&clock](qint64 most) { return int(std::clamp<qint64>(kClosesWithinMs - clock.elapsed(), 1, most)); };
        bool ended = false;
        for (int press = 0; press < 3 && !ended && clock.elapsed() < kClosesWithinMs; ++press) {
            EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
            ended = probe.waitForFinished(left(1500));
        }
        if (!ended) ended = probe.waitForFinished(left(kClosesWithinMs));
        const qint64 ms = clock.elapsed();
        if (!ended) {
            probe.kill();
            probe.waitForFinished(5000);
        }
        said << QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_TRUE(ended) << "the dialog was still there " << ms << " ms after Escape; it said: "
                           << said.join(u'|').toStdString();
        EXPECT_EQ(said.value(0).toStdString(), "shown");
        EXPECT_EQ(said.value(said.size() - 1).toStdString(), "closed") << said.join(u'|').toStdString();
    }
}

// The road of a PDF on a desktop without a printer: the teacher's Matching sheet, the
// save dialog of the program with a name typed into it.
class QuotedNames : public wstest::WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        if (!OnXDisplay()) GTEST_SKIP() << "not on an X display";
        printer->names.clear();
        printer->defaultName.clear();
        platform::setSaveDialog(platform::linux_::makeSaveDialog());
    }
    QString docs(const QString& name) const { return QDir(folders->documents).filePath(name); }

    // Prints the sheet with one copy; in the save dialog `typed` replaces the name offered,
    // and Return. When the file is there already the dialog's question (its text kept in
    // `question`) is answered Yes or No as `replace` says; after No, Escape cancels.
    void print(frmTextWS& f, const QString& typed, std::optional<bool> replace = std::nullopt)
    {
        question.clear();
        QPointer<QWidget> dialog;
        std::vector<qvtest::ModalScript::Step> steps{
            [](QWidget* modal) {
                auto* copies = dynamic_cast<CustomPrintDialog*>(modal);
                if (!copies) return false;
                wstest::Click(copies->Command1);
                return true;
            },
            [&](QWidget* modal) {
                auto* d = qobject_cast<QFileDialog*>(modal);
                auto* name = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!name || !d->isVisible()) return false;
                dialog = d;
                // Typed once the dialog has the focus; Return once this step is done (the
                // question it may ask waits for the next one).
                (void)QTest::qWaitForWindowActive(d, 5000);
                name->selectAll();
                QTest::keyClicks(name, typed);
                QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
                return true;
            },
        };
        if (replace) {
            steps.push_back([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box) return false;
                question = box->text();
                box->button(*replace ? QMessageBox::Yes : QMessageBox::No)->click();
                return true;
            });
        }
        if (replace == false) {
            steps.push_back([&](QWidget* modal) {
                if (!dialog || modal != dialog) return false;
                QTest::keyClick(modal, Qt::Key_Escape);
                return true;
            });
        }
        qvtest::ModalScript script(std::move(steps));
        wstest::ClickThrough(f, f.Option1Label(0));
        wstest::Click(f.Command1);
        EXPECT_TRUE(script.finished());
        pump();
    }

    // The files of that name anywhere in the test's folders or the working folder.
    QStringList found(const QString& name) const
    {
        QStringList paths;
        for (const QString& root : {m_dir.path(), QDir::currentPath()}) {
            QDirIterator it(root, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) paths << it.next();
        }
        return paths;
    }

    QString question;
};

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A name that holds quotation marks is saved as typed: the whole name, in the folder
// typed, or in the folder the dialog shows for a name alone, ".pdf" added when it has
// no extension. The dialog read it as a list of names and wrote "best.pdf" into the
// folder it had open, and nothing said so.
TEST_F(QuotedNames, ANameWithQuotationMarksIsSavedAsTyped)
{
    QDir().mkpath(docs(QStringLiteral("pdf")));
    struct Case {
        QString typed;
        QString saved;
    } cases[] = {
        {docs(QStringLiteral("pdf/teacher \"best\" quiz.pdf")), docs(QStringLiteral("pdf/teacher \"best\" quiz.pdf"))},
        {QStringLiteral("\"best\" quiz"), docs(QStringLiteral("My Quarvelin Files/\"best\" quiz.pdf"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        print(wstest::OpenForm<frmTextWS>(), c.typed);
        EXPECT_TRUE(Bytes(c.saved).startsWith("%PDF")) << "no PDF at " << c.saved.toStdString();
        EXPECT_TRUE(qvtest::PdfText(c.saved).contains(QStringLiteral("left 1")));
        EXPECT_EQ(found(QStringLiteral("best.pdf")).join(u'\n').toStdString(), "");
        EXPECT_FALSE(messages->anyPromptContains(UI(412))) << "not cancelled";
        Host().resetForTests();
        pump();
    }

    // Typed again, it is there: the question names it. No keeps the teacher's file and
    // Escape then cancels the print; Yes replaces it.
    const QString saved = cases[0].saved;
    const QByteArray own("%PDF-1.4 the teacher's own");
    {
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(own);
    }
    print(wstest::OpenForm<frmTextWS>(), cases[0].typed, false);
    EXPECT_TRUE(question.contains(QStringLiteral("teacher \"best\" quiz.pdf"))) << question.toStdString();
    EXPECT_EQ(Bytes(saved), own);
    EXPECT_TRUE(messages->anyPromptContains(UI(412))) << "cancelled: \"Printing Cancelled.\"";
    Host().resetForTests();
    pump();
    print(wstest::OpenForm<frmTextWS>(), cases[0].typed, true);
    EXPECT_TRUE(question.contains(QStringLiteral("teacher \"best\" quiz.pdf"))) << question.toStdString();
    EXPECT_TRUE(qvtest::PdfText(saved).contains(QStringLiteral("left 1"))) << "replaced";
    EXPECT_EQ(found(QStringLiteral("best.pdf")).join(u'\n').toStdString(), "");
}

// A teacher types a name ending in "/" (the dialog saved a hidden ".pdf" in a new folder
// of that name), then a name in a folder mistyped (the folder was made): each time a box
// says why and, once it is answered with Return, the dialog is there again with the name
// typed, for the next one; the name then typed right is saved. Nothing else is made.
TEST_F(QuotedNames, ANameWithoutAFileOrInAFolderNotThereIsRefusedAndTheDialogStays)
{
    const QString unit = docs(QStringLiteral("unit.pdf"));
    const QString mistyped = docs(QStringLiteral("nmaes/typo.pdf"));
    QStringList boxes;
    QPointer<QFileDialog> dialog;
    // Typed into the dialog's name box, then Return, once the dialog has the focus.
    const auto type = [&dialog](const QString& typed) {
        return [&dialog, typed](QWidget* modal) {
            auto* d = qobject_cast<QFileDialog*>(modal);
            auto* name = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name || !d->isVisible() || !d->isActiveWindow()) return false;
            dialog = d;
            name->selectAll();
            QTest::keyClicks(name, typed);
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
            return true;
        };
    };
    // The box: its text kept (and what the screen shows, when asked), Return answers it.
    const auto box = [&boxes, this](QWidget* modal) {
        auto* b = qobject_cast<QMessageBox*>(modal);
        if (!b || !b->isVisible() || !b->isActiveWindow()) return false;
        boxes << b->text();
        if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty() && QDir().mkpath(dir))
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(dir).filePath(QStringLiteral("save-refused-%1.png").arg(boxes.size())));
        QTimer::singleShot(0, b, [b] { QTest::keyClick(b, Qt::Key_Return); });
        return true;
    };
    qvtest::ModalScript script({
        [](QWidget* modal) {
            auto* copies = dynamic_cast<CustomPrintDialog*>(modal);
            if (!copies) return false;
            wstest::Click(copies->Command1);
            return true;
        },
        type(unit + u'/'), box, type(mistyped), box, type(unit),
    });
    frmTextWS& f = wstest::OpenForm<frmTextWS>();
    wstest::ClickThrough(f, f.Option1Label(0));
    wstest::Click(f.Command1);
    EXPECT_TRUE(script.finished());
    pump();

    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], unit + u'\n' + UI(kNoFileNameText));
    EXPECT_EQ(boxes[1], QStringLiteral("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                            .arg(docs(QStringLiteral("nmaes"))));
    EXPECT_TRUE(qvtest::PdfText(unit).contains(QStringLiteral("left 1"))) << "the name typed right is saved";
    EXPECT_FALSE(messages->anyPromptContains(UI(412))) << "not cancelled";
    EXPECT_FALSE(QFileInfo::exists(docs(QStringLiteral("nmaes"))));
    EXPECT_EQ(found(QStringLiteral(".pdf")).join(u'\n').toStdString(), "");
    EXPECT_EQ(QDir(folders->documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"My Quarvelin Files", "unit.pdf"}));
}

} // namespace
} // namespace test_file_dialogs
