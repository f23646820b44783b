// Printing without a printer, into a PDF file, as a teacher meets it: a file that cannot
// be written (a full disk, a read-only folder) leaves the old file as it was and one box
// names the file and says why; a sheet whose file was replaced replaces its solution
// too; what the data decides comes before any dialog; a greyed type greys its sample.
// The PDFs are real (the program's PDF printer), read back with pdfinfo and pdftotext;
// the small disks are tmpfs mounts of the test's own (the cases are skipped where
// mounting is not allowed).
#include "SheetTestSupport.h"
#include "WorksheetTestSupport.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/FileWrite.h"
#include "platform/PagePrinter.h"
#include "worksheets/forms/frmDialWS.h"
#include "worksheets/forms/frmMChWS.h"
#include "worksheets/forms/frmMagWS.h"
#include "worksheets/forms/frmPicWS.h"
#include "worksheets/forms/frmTextWS.h"
#include "worksheets/frame/SolutionFile.h"
#include "worksheets/letters/LetterSheets.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <optional>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace test_pdf_road {

using namespace qv;
using namespace qv::sheets;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The names in a folder.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The page count pdfinfo reads (0 when it reads none).
int PdfPages(const QString& path)
{
    const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A PDF file of another program's, with a title.
void WriteOthersPdf(const QString& path, const QString& title)
{
    QPdfWriter pdf(path);
    pdf.setTitle(title);
    QPainter painter(&pdf);
    painter.drawText(QPointF(100, 100), QStringLiteral("Answers"));
}

// A small file system of its own (a tmpfs) at a folder while the object lives.
class SmallDisk {
public:
    SmallDisk(const QString& folder, const char* size) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = QByteArray("size=") + size + ",mode=0700";
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            options.constData()) == 0;
        if (!m_mounted) m_error = std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (m_mounted) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    const char* error() const { return m_error; }

    // Filled to its last byte by one file, ".filler".
    void fill() const
    {
        const int fd = ::open(QFile::encodeName(m_folder + QStringLiteral("/.filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray chunk(64 * 1024, '\0');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        while (::write(fd, "x", 1) == 1) {
        }
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(error, ENOSPC) << "the file system never filled";
    }
    // Made read-only: nobody writes into it, root neither.
    void makeReadOnly() const
    {
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs",
                          MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr),
                  0)
            << std::strerror(errno);
    }

private:
    QString m_folder;
    bool m_mounted = false;
    const char* m_error = "";
};

#define MOUNT_OR_SKIP(disk)                                                                                    \
    if (!(disk).mounted())                                                                                     \
    GTEST_SKIP() << "a small file system cannot be mounted here (" << (disk).error()                          \
                 << "): these cases need root and the right to mount a tmpfs"

class PdfRoad : public wstest::WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        // The desktop lists no printer: every print goes into a PDF file.
        printer->names.clear();
        printer->defaultName.clear();
    }
    // The teacher's own folder, where the save dialog proposes the PDF.
    QString myFiles() const { return QDir(folders->documents).filePath(QStringLiteral("My Quarvelin Files")); }
    // The Snake's solution question answered as `yes` says at the time; every other box
    // with its first button.
    void answerTheSolutionQuestion(std::function<bool()> yes)
    {
        messages->responder = [yes = std::move(yes)](const MessageRequest& r) {
            if (r.prompt.startsWith(QStringLiteral("Do you want to print an extra sheet")))
                return yes() ? QStringLiteral("Yes") : QStringLiteral("No");
            return r.captions.value(0);
        };
    }
    // The prompts of the boxes shown so far.
    QStringList prompts() const
    {
        QStringList p;
        for (const MessageRequest& r : messages->shown) p << r.prompt;
        return p;
    }
};

// ---- A file that cannot be written ----------------------------------------------------------

TEST_F(PdfRoad, AFileThatCannotBeWrittenKeepsTheOldOneAndSaysWhy)
{
    // A small disk of the test's own, or a system folder: one that is no disk with room
    // (its file system reports no free room at all, or it may not be written in).
    enum class Disk { Room, Full, ReadOnly, System };
    struct Case {
        const char* name;
        int pages;
        bool oldFile;
        Disk disk;
        int error;   // a run-time error raised after the pages, 0 for none
        PrintEnd end;
        QString why;
        const char* systemFolder = nullptr;
    } cases[] = {
        // First: they need no mount.
        {"a system folder reporting no room, where no file can be made: /proc", 1, false, Disk::System, 0,
         PrintEnd::Aborted, QStringLiteral("\r\r") + platform::SystemMessage(ENOENT), "/proc"},
        {"a system folder without permission: /sys", 1, false, Disk::System, 0, PrintEnd::Aborted,
         UI(kFolderNotWritableText), "/sys"},
        {"one page on a full disk", 1, false, Disk::Full, 0, PrintEnd::Aborted, UI(kDiskFullText)},
        {"eight pages on a full disk", 8, false, Disk::Full, 0, PrintEnd::Aborted, UI(kDiskFullText)},
        {"an old PDF on a full disk", 3, true, Disk::Full, 0, PrintEnd::Aborted, UI(kDiskFullText)},
        {"a read-only folder", 1, true, Disk::ReadOnly, 0, PrintEnd::Aborted, UI(kFolderNotWritableText)},
        {"an error of the sheet's own", 2, true, Disk::Room, 6, PrintEnd::Aborted, QStringLiteral("\r\r6: Overflow")},
        {"room on the disk", 3, true, Disk::Room, 0, PrintEnd::Printed, QString()},
    };
    QByteArray oldPdf;
    {
        // A real PDF of one page, printed where there is room: the file to be replaced.
        const QString path = tempPath(QStringLiteral("old.pdf"));
        int copies = 1;
        ASSERT_EQ(RunPrint(nullptr, {QStringLiteral("Old"), QString(), true, path}, copies,
                           [](platform::PagePrinter& p) {
                               p.setCurrentX(1000);
                               p.setCurrentY(1000);
                               p.Print(QStringLiteral("the old sheet"));
                               return 0;
                           }),
                  PrintEnd::Printed);
        oldPdf = ReadAll(path);
        ASSERT_EQ(PdfPages(path), 1);
    }
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool system = c.disk == Disk::System;
        const QString folder = system ? QString::fromLatin1(c.systemFolder) : tempPath(QStringLiteral("disk%1").arg(++n));
        std::optional<SmallDisk> disk;
        if (!system) {
            disk.emplace(folder, "1m");
            MOUNT_OR_SKIP(*disk);
        }
        const QString path = QDir(folder).filePath(QStringLiteral("Unit 3.pdf"));
        if (c.oldFile) WriteAll(path, oldPdf);
        if (c.disk == Disk::Full) disk->fill();
        if (c.disk == Disk::ReadOnly) disk->makeReadOnly();
        const QStringList before = system ? QStringList() : Entries(folder);
        if (system) EXPECT_EQ(QStorageInfo(folder).bytesAvailable(), 0) << "its file system reports no room";
        messages->shown.clear();

        int copies = 1;
        const PrintEnd end = RunPrint(nullptr, {QStringLiteral("Unit 3"), QString(), true, path}, copies,
                                      [&c](platform::PagePrinter& p) {
                                          SetPrintScale(p);
                                          int one = 1;
                                          ApplyStandardPrinterSettings(p, one);
                                          for (int i = 1; i <= c.pages; ++i) {
                                              if (i > 1) p.NewPage();
                                              p.setCurrentX(1000);
                                              p.setCurrentY(1000);
                                              p.Print(QStringLiteral("page %1 of %2").arg(i).arg(c.pages));
                                          }
                                          if (c.error) Raise(c.error);
                                          return 0;
                                      });
        EXPECT_EQ(end, c.end);
        if (c.end == PrintEnd::Printed) {
            EXPECT_TRUE(messages->shown.empty()) << prompts().join(u'|').toStdString();
            EXPECT_EQ(PdfPages(path), c.pages);
            EXPECT_TRUE(qvtest::PdfText(path).contains(QStringLiteral("page 3 of 3")));
            EXPECT_EQ(Entries(folder), before) << "no file but the PDF";
            continue;
        }
        // One box: the file, and why; nothing of the printer.
        ASSERT_EQ(messages->shown.size(), 1u) << prompts().join(u'|').toStdString();
        const MessageRequest& box = messages->last();
        EXPECT_EQ(box.title, QStringLiteral("Print Aborted."));
        EXPECT_TRUE(box.prompt.startsWith(UI(kPdfNotWrittenText) + QStringLiteral("\r") + path)) << box.prompt.toStdString();
        EXPECT_TRUE(box.prompt.contains(c.why)) << box.prompt.toStdString();
        if (c.why == UI(kFolderNotWritableText))
            EXPECT_TRUE(box.prompt.endsWith(QStringLiteral("\r") + folder)) << "the folder named";
        // Why is what the failing write said: a full disk only when it said so.
        if (c.disk != Disk::Full) EXPECT_FALSE(box.prompt.contains(UI(kDiskFullText))) << box.prompt.toStdString();
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("printer")));
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("482")));
        // The old file as it was, or none; no piece of the new one.
        if (!system) EXPECT_EQ(Entries(folder), before);
        if (c.oldFile) EXPECT_EQ(ReadAll(path), oldPdf);
        else EXPECT_FALSE(QFileInfo::exists(path));
    }
}

// A sheet of forty pages printed into `pdf` by the program's PDF printer.
PrintEnd PrintForty(const QString& pdf, const QString& line)
{
    int copies = 1;
    return RunPrint(nullptr, {QStringLiteral("Forty"), QString(), true, pdf}, copies, [&line](platform::PagePrinter& p) {
        for (int i = 1; i <= 40; ++i) {
            if (i > 1) p.NewPage();
            for (int row = 0; row < 40; ++row) {
                p.setCurrentX(1000);
                p.setCurrentY(1000 + row * 350);
                p.Print(line.arg(i).arg(row));
            }
        }
        return 0;
    });
}

// The other side of the next test, run as a process of its own: prints into the file
// QV_PDF_KILL_TARGET names again and again, saying "printing" once it has begun, until
// it is killed (at most a few hundred rounds).
TEST_F(PdfRoad, DISABLED_PrintsIntoAFileUntilKilled)
{
    const QString target = qEnvironmentVariable("QV_PDF_KILL_TARGET");
    if (target.isEmpty()) GTEST_SKIP() << "run by the test below";
    std::fputs("printing\n", stdout);
    std::fflush(stdout);
    for (int round = 0; round < 300; ++round)
        ASSERT_EQ(PrintForty(target, QStringLiteral("new page %1, row %2")), PrintEnd::Printed);
}

TEST_F(PdfRoad, APrintKilledHalfWayLeavesTheOldFileOrAWholeNewOne)
{
    const QString target = tempPath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(PrintForty(target, QStringLiteral("old page %1, row %2")), PrintEnd::Printed);
    ASSERT_EQ(PdfPages(target), 40);
    for (const int delay : {0, 30, 90, 200, 450}) {
        SCOPED_TRACE(delay);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QV_PDF_KILL_TARGET"), target);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=PdfRoad.DISABLED_PrintsIntoAFileUntilKilled")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains("printing") && waited.elapsed() < 30000 && child.state() == QProcess::Running)
            if (child.waitForReadyRead(1000)) said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains("printing")) << said.toStdString();
        QThread::msleep(static_cast<unsigned long>(delay));
        child.kill();   // SIGKILL: no chance to tidy up
        ASSERT_TRUE(child.waitForFinished(10000));
        // The file is a whole PDF of forty pages, the old one or a new one.
        ASSERT_TRUE(ReadAll(target).startsWith("%PDF"));
        EXPECT_EQ(PdfPages(target), 40);
        const QString text = qvtest::PdfText(target);
        EXPECT_TRUE(text.contains(QStringLiteral("page 40, row 39")));
    }
}

TEST_F(PdfRoad, TheTeacherNamesAFileOnAFullDiskAndTheFormStays)
{
    const QString folder = tempPath(QStringLiteral("stick"));
    SmallDisk disk(folder, "1m");
    MOUNT_OR_SKIP(disk);
    const QString path = QDir(folder).filePath(QStringLiteral("animals.pdf"));
    disk.fill();
    saveDialog->answers.push_back(path);
    frmTextWS& f = wstest::OpenForm<frmTextWS>();
    printType(f, 0);

    ASSERT_EQ(saveDialog->requests.size(), 1u);
    EXPECT_EQ(saveDialog->requests[0].title, QStringLiteral("No printer was found: save the printout as a PDF file"));
    ASSERT_EQ(messages->shown.size(), 1u) << prompts().join(u'|').toStdString();
    EXPECT_EQ(messages->last().prompt, QStringLiteral("The PDF file could not be written:\r") + path +
                                           QStringLiteral("\r\rQuarvelin could not write its files because the disk "
                                                          "is full. Please make some room on the disk and try again."));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(Host().find<frmTextWS>(), &f) << "the form stays open with its choice";
    EXPECT_EQ(f.sheet.SheetType, 0);

    // Room made: the same Print writes the sheet.
    QFile::remove(QDir(folder).filePath(QStringLiteral(".filler")));
    messages->shown.clear();
    saveDialog->answers.push_back(path);
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
    wstest::Click(f.Command1);
    pump();
    EXPECT_TRUE(messages->shown.empty()) << prompts().join(u'|').toStdString();
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_TRUE(qvtest::PdfText(path).contains(QStringLiteral("left 12")));
    EXPECT_EQ(Host().find<frmTextWS>(), nullptr) << "printed: the form has gone";
}

// ---- The Snake's solution beside its sheet -------------------------------------------------

TEST_F(PdfRoad, ASheetThatReplacedItsFileReplacesItsSolution)
{
    const QString folder = myFiles();
    const QString sheetPdf = QDir(folder).filePath(QStringLiteral("animals.pdf"));
    const QString solutionPdf = QDir(folder).filePath(QStringLiteral("animals - solution.pdf"));
    answerTheSolutionQuestion([] { return true; });
    // Printed twice into the same file: the second time the teacher agreed to replace it.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        SetRandomSeed(round * 11);
        saveDialog->answers.push_back(sheetPdf);
        printType(wstest::OpenForm<frmTextWS>(), kTextSnakeType, 12);
        EXPECT_EQ(Host().find<frmTextWS>(), nullptr) << prompts().join(u'|').toStdString();
        EXPECT_EQ(saveDialog->requests.size(), static_cast<size_t>(round)) << "asked once a print";
        EXPECT_EQ(Entries(folder), QStringList({"animals - solution.pdf", "animals.pdf"}));
        const QStringList grid = qvtest::SnakeGridRows(sheetPdf);
        EXPECT_EQ(grid.size(), 20);
        EXPECT_EQ(qvtest::SnakeGridRows(solutionPdf), grid) << "the solution is the new sheet's";
    }
    // Both finished pages, the solution with its snakes traced.
    const QImage plain = qvtest::PdfPageImage(sheetPdf, 1, tempPath(QStringLiteral("replaced-sheet")));
    const QImage traced = qvtest::PdfPageImage(solutionPdf, 1, tempPath(QStringLiteral("replaced-solution")));
    EXPECT_GT(qvtest::DarkPixels(plain), 5000);
    EXPECT_GT(qvtest::DarkPixels(traced), qvtest::DarkPixels(plain) + 1000);

    // A sheet of a new name never writes over a file that is there.
    const QByteArray kept = ReadAll(solutionPdf);
    const QString other = QDir(folder).filePath(QStringLiteral("animals 2.pdf"));
    WriteAll(QDir(folder).filePath(QStringLiteral("animals 2 - solution.pdf")), kept);
    saveDialog->answers.push_back(other);
    printType(wstest::OpenForm<frmTextWS>(), kTextSnakeType, 12);
    EXPECT_EQ(ReadAll(QDir(folder).filePath(QStringLiteral("animals 2 - solution.pdf"))), kept);
    EXPECT_EQ(qvtest::SnakeGridRows(QDir(folder).filePath(QStringLiteral("animals 2 - solution (2).pdf"))), qvtest::SnakeGridRows(other));
}

// A sheet printed over its file (the teacher agreed to replace it) leaves no solution
// of that name beside it but one it wrote itself: a Snake printed without a solution,
// or a sheet of another type, takes the earlier sheet's solution away. A sheet of a new
// name leaves a solution file that is there alone.
TEST_F(PdfRoad, ASheetThatReplacedItsFileLeavesNoSolutionButItsOwn)
{
    const QString folder = myFiles();
    const QString sheetPdf = QDir(folder).filePath(QStringLiteral("animals.pdf"));
    bool solution = true;
    answerTheSolutionQuestion([&solution] { return solution; });
    struct Case {
        const char* name;
        int type;
    } cases[] = {
        {"Snake again, without its solution", kTextSnakeType},
        {"Matching", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier print: a Snake and its solution.
        solution = true;
        saveDialog->answers.push_back(sheetPdf);
        printType(wstest::OpenForm<frmTextWS>(), kTextSnakeType, 12);
        ASSERT_EQ(Entries(folder), QStringList({"animals - solution.pdf", "animals.pdf"}));
        const QByteArray earlier = ReadAll(sheetPdf);

        solution = false;
        saveDialog->answers.push_back(sheetPdf);
        printType(wstest::OpenForm<frmTextWS>(), c.type, 12);
        EXPECT_EQ(Host().find<frmTextWS>(), nullptr) << prompts().join(u'|').toStdString();
        EXPECT_NE(ReadAll(sheetPdf), earlier) << "the sheet replaced";
        EXPECT_EQ(PdfPages(sheetPdf), 1);
        EXPECT_EQ(Entries(folder), QStringList({"animals.pdf"})) << "the earlier sheet's solution has gone";
    }

    // A sheet of a new name beside a solution file of that name: nothing replaced, the
    // file stays as it was.
    const QString other = QDir(folder).filePath(QStringLiteral("animals 2.pdf"));
    const QString otherSolution = QDir(folder).filePath(QStringLiteral("animals 2 - solution.pdf"));
    WriteAll(otherSolution, "a teacher's own file");
    saveDialog->answers.push_back(other);
    printType(wstest::OpenForm<frmTextWS>(), kTextSnakeType, 12);
    EXPECT_EQ(ReadAll(otherSolution), QByteArray("a teacher's own file"));
    EXPECT_EQ(PdfPages(other), 1);
}

// The sheet is saved and its solution cannot be: the box says just that (not that the
// print was aborted), names the solution's file and says why; the sheet stays whole.
// The sheet's name leaves no room for " - solution" in a name the file system takes.
TEST_F(PdfRoad, ASolutionThatCannotBeWrittenIsToldBesideTheSavedSheet)
{
    const QString folder = myFiles();
    const QString stem = QStringLiteral("animals ") + QString(240, u'x');
    const QString sheetPdf = QDir(folder).filePath(stem + QStringLiteral(".pdf"));
    const QString solutionPdf = QDir(folder).filePath(stem + QStringLiteral(" - solution.pdf"));
    answerTheSolutionQuestion([] { return true; });
    saveDialog->answers.push_back(sheetPdf);
    frmTextWS& f = wstest::OpenForm<frmTextWS>();
    printType(f, kTextSnakeType, 12);

    EXPECT_EQ(PdfPages(sheetPdf), 1) << "the sheet is saved";
    EXPECT_EQ(qvtest::SnakeGridRows(sheetPdf).size(), 20);
    ASSERT_EQ(messages->shown.size(), 2u) << prompts().join(u'|').toStdString();
    const MessageRequest& box = messages->last();
    EXPECT_EQ(box.title, QStringLiteral("Quarvelin"));
    EXPECT_EQ(box.prompt, QStringLiteral("The worksheet was saved, but its solution could not be written:\r") + solutionPdf +
                              QStringLiteral("\r\r") + platform::SystemMessage(ENAMETOOLONG));
    EXPECT_EQ(Entries(folder), QStringList({stem + QStringLiteral(".pdf")})) << "no piece of a file";
}

// The box "File name: " comes after a saved Snake and its solution only when the
// solution could not take its plain name: not into an empty folder (it came after every
// sheet saved with a solution), and with the name it took when a file had its plain name.
TEST_F(PdfRoad, TheSolutionIsNamedInABoxOnlyWhenItsPlainNameWasTaken)
{
    answerTheSolutionQuestion([] { return true; });
    struct Case {
        const char* name;
        const char* taken;      // a file that stands there before the print, or none
        const char* solution;   // where the solution goes
        bool box;
    } cases[] = {
        {"an empty folder", nullptr, "c2 - solution.pdf", false},
        {"the plain name taken", "c2 - solution.pdf", "c2 - solution (2).pdf", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = tempPath(QStringLiteral("sheets%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.taken) WriteAll(QDir(folder).filePath(QString::fromLatin1(c.taken)), "a teacher's own file");
        const QString sheetPdf = QDir(folder).filePath(QStringLiteral("c2.pdf"));
        const QString solutionPdf = QDir(folder).filePath(QString::fromLatin1(c.solution));
        messages->shown.clear();
        saveDialog->answers.push_back(sheetPdf);
        printType(wstest::OpenForm<frmTextWS>(), kTextSnakeType, 12);
        EXPECT_EQ(Host().find<frmTextWS>(), nullptr) << prompts().join(u'|').toStdString();
        EXPECT_EQ(qvtest::SnakeGridRows(solutionPdf), qvtest::SnakeGridRows(sheetPdf));
        EXPECT_EQ(qvtest::SnakeGridRows(sheetPdf).size(), 20);
        const QStringList boxes = prompts().filter(QStringLiteral("File name: "));
        EXPECT_EQ(boxes, c.box ? QStringList{QStringLiteral("File name: ") + solutionPdf} : QStringList())
            << prompts().join(u'|').toStdString();
    }
}

// A stranger's "fresh3 - solution.pdf" stands in the folder (a PDF of another program's,
// titled even as this program's sheets once were). The Snake printed with its solution
// into the new name fresh3.pdf puts the solution into "fresh3 - solution (2).pdf" and
// names it in a box; printed again over fresh3.pdf with its solution it writes its own
// "(2)" again; printed over it without one it removes its own "(2)". The stranger's file
// stays as it was, byte for byte, all the while.
TEST_F(PdfRoad, AStrangersSolutionFileIsNeverWrittenOverNorRemoved)
{
    const QString folder = myFiles();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sheetPdf = QDir(folder).filePath(QStringLiteral("fresh3.pdf"));
    const QString strangers = QDir(folder).filePath(QStringLiteral("fresh3 - solution.pdf"));
    const QString own = QDir(folder).filePath(QStringLiteral("fresh3 - solution (2).pdf"));
    WriteOthersPdf(strangers, QStringLiteral("Quarvelin Play"));
    const QByteArray stranger = ReadAll(strangers);
    ASSERT_FALSE(stranger.isEmpty());
    bool solution = true;
    answerTheSolutionQuestion([&solution] { return solution; });
    struct Round {
        const char* name;
        bool solution;
        QStringList entries;
    } rounds[] = {
        {"a new sheet with its solution", true, {"fresh3 - solution (2).pdf", "fresh3 - solution.pdf", "fresh3.pdf"}},
        {"the sheet replaced, with its solution", true, {"fresh3 - solution (2).pdf", "fresh3 - solution.pdf", "fresh3.pdf"}},
        {"the sheet replaced, without its solution", false, {"fresh3 - solution.pdf", "fresh3.pdf"}},
    };
    int seed = 3;
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.name);
        messages->shown.clear();
        solution = r.solution;
        SetRandomSeed(++seed);
        saveDialog->answers.push_back(sheetPdf);
        printType(wstest::OpenForm<frmTextWS>(), kTextSnakeType, 12);
        EXPECT_EQ(Host().find<frmTextWS>(), nullptr) << prompts().join(u'|').toStdString();
        EXPECT_EQ(Entries(folder), r.entries);
        EXPECT_EQ(ReadAll(strangers), stranger) << "the stranger's file as it was";
        EXPECT_EQ(qvtest::SnakeGridRows(sheetPdf).size(), 20);
        if (r.solution) EXPECT_EQ(qvtest::SnakeGridRows(own), qvtest::SnakeGridRows(sheetPdf)) << "the solution is the new sheet's";
        // The box names the file the solution went into, when it went anywhere.
        EXPECT_EQ(prompts().count(QStringLiteral("File name: ") + own), r.solution ? 1 : 0) << prompts().join(u'|').toStdString();
    }
}

// A sheet replaced that does not carry a note of its solution takes no file away: a PDF
// of another program's, a file that is no PDF, a sheet of this program's printed
// without a solution. The solution file of the name that stands beside it (the
// program's own, from an earlier print) stays as it was.
TEST_F(PdfRoad, AReplacedSheetWithoutItsSolutionsNoteTakesNoFileAway)
{
    const QString folder = myFiles();
    const QString sheetPdf = QDir(folder).filePath(QStringLiteral("animals.pdf"));
    const QString solutionPdf = QDir(folder).filePath(QStringLiteral("animals - solution.pdf"));
    bool solution = true;
    answerTheSolutionQuestion([&solution] { return solution; });
    const auto print = [&](bool withSolution) {
        solution = withSolution;
        saveDialog->answers.push_back(sheetPdf);
        printType(wstest::OpenForm<frmTextWS>(), kTextSnakeType, 12);
    };
    // The program's own solution, from a print with one.
    print(true);
    const QByteArray kept = ReadAll(solutionPdf);
    ASSERT_EQ(PdfPages(solutionPdf), 1);
    struct Case {
        const char* name;
        std::function<void()> sheet;   // makes the sheet that is replaced
    } cases[] = {
        {"another program's PDF", [&] { WriteOthersPdf(sheetPdf, QStringLiteral("Quarvelin Play")); }},
        {"no PDF", [&] { WriteAll(sheetPdf, "Quarvelin Play - 2025-03-02 14:05:31.482"); }},
        {"this program's sheet printed without a solution",
         [&] {
             QFile::remove(sheetPdf);
             QFile::remove(solutionPdf);
             print(true);
             print(false);   // the sheet with the note replaced: its solution goes with it
             ASSERT_FALSE(QFileInfo::exists(solutionPdf));
             WriteAll(solutionPdf, kept);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.sheet();
        print(false);
        EXPECT_EQ(Host().find<frmTextWS>(), nullptr) << prompts().join(u'|').toStdString();
        EXPECT_EQ(PdfPages(sheetPdf), 1) << "the sheet replaced";
        EXPECT_EQ(ReadAll(solutionPdf), kept);
    }
}

// The title a PDF's information dictionary holds, as the program reads it back: from
// the PDF writer (its title in UTF-16, with the characters a PDF string escapes), from
// strings written by hand (octal escapes, hexadecimal, Latin-1), and nothing from what
// is no PDF, a title outside the information dictionary, or a string that never ends.
TEST(SolutionFile, TheTitleOfAPdfDocument)
{
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    const QString title = QStringLiteral("Kurz (1) \\ Łódź \u0158 - 2025-03-02 14:05:31.482");
    WriteOthersPdf(written, title);
    EXPECT_EQ(PdfTitle(ReadAll(written)), title);
    EXPECT_EQ(SheetNoteOf(written), QStringLiteral("2025-03-02 14:05:31.482"));
    const auto pdf = [](const QByteArray& info, const QByteArray& other = "<< /Title (Not this) >>") {
        return "%PDF-1.4\n1 0 obj\n" + other + "\nendobj\n2 0 obj\n" + info + "\nendobj\ntrailer\n<< /Size 3 /Info 2 0 R >>\n%%EOF\n";
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        QString title;
    } cases[] = {
        {"a literal string", pdf("<< /Title (Quarvelin Play) /Producer (x) >>"), QStringLiteral("Quarvelin Play")},
        {"escapes and nested brackets", pdf("<</Title(a\\(b\\) (c) \\\\ \\351t\\351)>>"),
         QString::fromUtf8("a(b) (c) \\ été")},
        {"hexadecimal UTF-16", pdf("<< /Title <FEFF0158 0065> >>"), QString::fromUtf8("Ře")},
        {"another key that begins alike", pdf("<< /TitleX (no) /Title (yes) >>"), QStringLiteral("yes")},
        {"no title", pdf("<< /Producer (x) >>"), QString()},
        {"a string that never ends", pdf("<< /Title (open"), QString()},
        {"no trailer", "%PDF-1.4\n2 0 obj\n<< /Title (x) >>\nendobj\n", QString()},
        {"no PDF", "Title (x) trailer << /Info 2 0 R >>", QString()},
        {"nothing", QByteArray(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(PdfTitle(c.bytes), c.title) << c.name;
}

// ---- What the data decides, before any dialog ----------------------------------------------

TEST_F(PdfRoad, RefusalsComeBeforeAnyQuestionOrDialog)
{
    struct Case {
        const char* name;
        bool pictures;
        QStringList rights;
        int type;
        const char* prompt;
        int chosenAfter;
    } cases[] = {
        {"Multi-Match of two different answers", false, {"cat", "cat", "dog", "dog", "dog"}, 1,
         "You need at least 3 different matching items (ie. in the righthand column) to print a MultiMatch worksheet.", 0},
        {"Snake with an answer of no letter", false, {"cat", "?!", "dog"}, kTextSnakeType,
         "One or more of your matches has no valid text or numerical data in the right match. Quarvelin cannot access "
         "this exercise.",
         -1},
        {"picture Snake with an answer of no letter", true, {"cat", "?!", "dog"}, kPictureSnakeType,
         "One or more of your matches has no valid text or numerical data in the right match. Quarvelin cannot access "
         "this exercise.",
         -1},
        {"picture Multi-Match of two different answers", true, {"cat", "cat", "dog"}, 1,
         "You need at least 3 different matching items (ie. in the righthand column) to print a MultiMatch worksheet.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().resetForTests();
        QStringList lefts;
        for (int i = 0; i < c.rights.size(); ++i) lefts << QStringLiteral("left %1").arg(i + 1);
        if (c.pictures) pictures(static_cast<int>(c.rights.size()));
        else state().ExerciseKindCode = 1001;
        wstest::Pairs(lefts, c.rights);
        messages->shown.clear();
        saveDialog->requests.clear();
        WorksheetForm& f = c.pictures ? static_cast<WorksheetForm&>(wstest::OpenForm<frmPicWS>())
                                      : static_cast<WorksheetForm&>(wstest::OpenForm<frmTextWS>());
        wstest::ClickThrough(f, f.Option1Label(c.type));
        ASSERT_EQ(f.sheet.SheetType, c.type);
        qvtest::ExpectNoPrintDialog();
        wstest::Click(f.Command1);
        pump();
        EXPECT_EQ(prompts(), QStringList({QString::fromUtf8(c.prompt)})) << "the refusal alone, no solution question";
        EXPECT_TRUE(saveDialog->requests.empty()) << "no file asked for";
        EXPECT_TRUE(printer->jobs.empty());
        EXPECT_EQ(Host().find(f.formName()), &f) << "the form stays open";
        EXPECT_FALSE(f.Option1(c.type).Enabled()) << "the type switched off";
        EXPECT_EQ(f.sheet.SheetType, c.chosenAfter);
    }
}

TEST_F(PdfRoad, AnExerciseWithoutPairsHasNothingToPrint)
{
    for (const bool pictureForm : {false, true}) {
        Host().resetForTests();
        wstest::Pairs({}, {});
        WorksheetForm& f = pictureForm ? static_cast<WorksheetForm&>(wstest::OpenForm<frmPicWS>())
                                       : static_cast<WorksheetForm&>(wstest::OpenForm<frmTextWS>());
        for (int type = 0; type < f.typeCount(); ++type) {
            if (!f.typeOffered(type) || !f.Option1(type).Enabled()) continue;
            SCOPED_TRACE(testing::Message() << f.formName().toStdString() << ", type " << type);
            messages->shown.clear();
            saveDialog->requests.clear();
                wstest::ClickThrough(f, f.Option1Label(type));
            ASSERT_EQ(f.sheet.SheetType, type);
            qvtest::ExpectNoPrintDialog();
            wstest::Click(f.Command1);
            pump();
            EXPECT_EQ(prompts(), QStringList({"This exercise has no pairs to print."}));
                EXPECT_TRUE(saveDialog->requests.empty());
            EXPECT_EQ(Host().find(f.formName()), &f);
            EXPECT_EQ(f.sheet.SheetType, type) << "nothing switched off";
        }
    }
}

TEST_F(PdfRoad, TheDialoguePassageAndQuizRefusalsComeBeforeAnyDialog)
{
    QStringList twentyOne;
    for (int i = 0; i < 21; ++i) twentyOne << QStringLiteral("go");
    const QString tooMany = QStringLiteral("The maximum number of words permitted per line is 20");
    const QString noLines = QStringLiteral("This dialogue has no lines to print.");
    const QStringList hello = {QStringLiteral("Hello."), QStringLiteral("Fine.")};
    const QStringList longB = {QStringLiteral("Hi."), twentyOne.join(u' ')};
    enum Kind { Dialogue, Passage, Quiz };
    struct Case {
        const char* name;
        Kind kind;
        int type;
        QStringList a, b;   // the dialogue's lines, or the passage's words
        QString prompt;
        bool switchedOff;
        int chosenAfter;
    } cases[] = {
        {"Line Jumble of no lines", Dialogue, 0, {}, {}, noLines, false, 0},
        {"Half Lines of no lines", Dialogue, 1, {}, {}, noLines, false, 1},
        {"Gap Dialogue of no lines", Dialogue, 4, {}, {}, noLines, false, 4},
        {"Space of no lines", Dialogue, 7, {}, {}, noLines, false, 7},
        {"Find It! of no lines", Dialogue, 9, {}, {}, noLines, false, 9},
        {"Half Lines of one-word lines", Dialogue, 1, {"Hello!"}, {"Hi!"},
         "Half Lines needs at least one line of two or more words.", false, 1},
        {"Half Lines of a 21-word line", Dialogue, 1, hello, longB, tooMany, true, 0},
        {"Word Jumble of a 21-word line", Dialogue, 2, hello, longB, tooMany, true, 0},
        {"Gap Dialogue 0 of a 21-word line", Dialogue, 3, hello, longB, tooMany, true, 0},
        {"Gap Dialogue 3/3 of a 21-word line", Dialogue, 6, hello, longB, tooMany, true, 0},
        {"Anagrams of a 21-word line", Dialogue, 8, hello, longB, tooMany, true, 0},
        {"1 in 3 of one repeated word", Passage, 4, QStringList(40, QStringLiteral("hello")), {},
         "Cannot print 1 in 3 worksheet as too much of the text is the same.", true, 0},
        {"Multi-Choice of no questions", Quiz, 0, {}, {}, "This quiz has no questions to print.", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().resetForTests();
        state().DialogueGapLevel = 1;
        qvtest::SetDialogueLines(c.kind == Dialogue ? c.a : QStringList(), c.kind == Dialogue ? c.b : QStringList());
        qvtest::SetPassageWords(c.kind == Passage ? c.a : QStringList());
        qvtest::SetFindPrompts(true, {QStringLiteral("Where?")}, 1);
        state().MCQuestionCount = 0;
        WorksheetForm& f = c.kind == Dialogue ? static_cast<WorksheetForm&>(wstest::OpenForm<frmDialWS>())
                           : c.kind == Passage ? static_cast<WorksheetForm&>(wstest::OpenForm<frmMagWS>())
                                               : static_cast<WorksheetForm&>(wstest::OpenForm<frmMChWS>());
        if (c.kind != Quiz) {
            ASSERT_TRUE(f.typeOffered(c.type));
            wstest::ClickThrough(f, f.Option1Label(c.type));
            ASSERT_EQ(f.sheet.SheetType, c.type);
        }
        messages->shown.clear();
        saveDialog->requests.clear();
        const QStringList before = Entries(folders->documents);
        qvtest::ExpectNoPrintDialog();
        wstest::Click(f.Command1);
        pump();
        EXPECT_EQ(prompts(), QStringList({c.prompt})) << "the refusal alone";
        EXPECT_TRUE(saveDialog->requests.empty()) << "no file asked for";
        EXPECT_TRUE(printer->jobs.empty());
        EXPECT_EQ(Entries(folders->documents), before) << "no file written";
        EXPECT_EQ(Host().find(f.formName()), &f) << "the form stays open";
        if (c.kind == Quiz) continue;
        EXPECT_EQ(f.typeSwitchedOff(c.type), c.switchedOff);
        EXPECT_EQ(f.sheet.SheetType, c.chosenAfter);
        if (c.type >= 3 && c.type <= 6 && c.switchedOff)
            EXPECT_EQ(state().DialogueGapLevel, c.type - 3) << "the refused level is kept";
    }
}

TEST_F(PdfRoad, AGapDialogueLineOfNineWordsFullOfHyphensPrints)
{
    // Nine words, twenty-four letter runs.
    const QString hyphens = QStringLiteral(
        "Her ex-mother-in-law's up-to-the-minute well-to-do sister-in-law's self-service hi-fi co-op runs.");
    ASSERT_EQ(hyphens.split(u' ').size(), 9);
    QStringList twentyOne;
    for (int i = 0; i < 21; ++i) twentyOne << QStringLiteral("go");
    qvtest::SetDialogueLines({QStringLiteral("Hello."), hyphens}, {QStringLiteral("Hi."), QStringLiteral("Fine.")});
    state().ExerciseFileName = QStringLiteral("Shop.PVD");
    const QString folder = QDir(folders->documents).filePath(QStringLiteral("My Quarvelin Files"));

    // Every level prints the line: its letters are all there, the hyphens between them.
    for (int type = 3; type <= 6; ++type) {
        SCOPED_TRACE(type);
        const QString pdf = QDir(folder).filePath(QStringLiteral("level %1.pdf").arg(type - 3));
        messages->shown.clear();
        saveDialog->answers.push_back(pdf);
        frmDialWS& f = wstest::OpenForm<frmDialWS>();
        wstest::ClickThrough(f, f.Option1Label(type));
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        wstest::Click(f.Command1);
        pump();
        EXPECT_TRUE(messages->shown.empty()) << prompts().join(u'|').toStdString();
        EXPECT_EQ(Host().find<frmDialWS>(), nullptr) << "printed";
        QString text = qvtest::PdfText(pdf);
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        text.remove(QStringLiteral("QuarvelinPlay-Shop.PVD"));
        if (type == 3)
            EXPECT_TRUE(text.contains(QStringLiteral("Herex-mother-in-law's")) &&
                        text.contains(QStringLiteral("self-servicehi-fico-opruns.")))
                << text.toStdString();
        EXPECT_EQ(text.count(u'-'), 13) << text.toStdString();
    }

    // A line of more than twenty words is still refused, with its own words.
    qvtest::SetDialogueLines({QStringLiteral("Hello."), twentyOne.join(u' ')}, {QStringLiteral("Hi.")});
    messages->shown.clear();
    printer->names = QStringList{QStringLiteral("Office Laser")};
    frmDialWS& f = wstest::OpenForm<frmDialWS>();
    wstest::ClickThrough(f, f.Option1Label(5));
    qvtest::ExpectNoPrintDialog();
    wstest::Click(f.Command1);
    pump();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("The maximum number of words permitted per line is 20"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Too many words."));
}

// ---- A greyed type ---------------------------------------------------------------------------

// The darkest grey of a control as it shows on its window, and how far its colours
// stray from grey.
struct Shades {
    int darkest = 255, colour = 0;
};
Shades ShadesOf(Form& f, VbControl& c)
{
    const QImage shot = f.grab().toImage();
    const QRect r(c.widget()->mapTo(&f, QPoint(0, 0)), c.widget()->size());
    Shades s;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor px = shot.pixelColor(x, y);
            s.darkest = std::min(s.darkest, qGray(px.rgb()));
            s.colour = std::max({s.colour, std::abs(px.red() - px.green()), std::abs(px.green() - px.blue())});
        }
    return s;
}

TEST_F(PdfRoad, ATypeSwitchedOffGreysItsSample)
{
    wstest::Pairs({"one", "two", "three"}, {"uno", "?!", "tres"});
    frmTextWS& f = wstest::OpenForm<frmTextWS>();
    pump();
    const Shades before = ShadesOf(f, f.Image1(kTextSnakeType));
    // The sample's lines and letters, small as they show, darker than the greyed texts.
    EXPECT_LT(before.darkest, 0x8C - 10);

    wstest::ClickThrough(f, f.Option1Label(kTextSnakeType));
    qvtest::ExpectNoPrintDialog();
    wstest::Click(f.Command1);
    pump();
    ASSERT_EQ(messages->shown.size(), 1u);
    ASSERT_FALSE(f.Image1(kTextSnakeType).Enabled());
    const Shades after = ShadesOf(f, f.Image1(kTextSnakeType));
    EXPECT_GE(after.darkest, 0x8C) << "no darker than the type's greyed texts";
    EXPECT_LE(after.colour, 8);
    if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty())
        f.grab().save(QDir(dir).filePath(QStringLiteral("greyed-snake.png")));
    const Shades matching = ShadesOf(f, f.Image1(0));
    EXPECT_EQ(matching.darkest, before.darkest) << "the other types keep their samples";

    // A type the data switches off at load shows greyed from the start.
    Host().resetForTests();
    wstest::Pairs({"one", "two"}, {"uno", "dos"});
    frmTextWS& two = wstest::OpenForm<frmTextWS>();
    pump();
    EXPECT_GE(ShadesOf(two, two.Image1(1)).darkest, 0x8C) << "Multi-Match of two pairs";
    if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty())
        two.grab().save(QDir(dir).filePath(QStringLiteral("greyed-multimatch.png")));
}

} // namespace
} // namespace test_pdf_road
