#pragma once
// What the worksheet tests share: the print dialog answered as a teacher answers it,
// and the PDF tools (pdfinfo, pdftotext, pdftoppm) run with a bounded wait.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "core/forms/FormHost.h"
#include "core/services/loaders/Loaders.h"
#include "core/state/ProgramState.h"
#include "platform/PagePrinter.h"
#include "core/windows/print/CustomPrintDialog.h"
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace qvtest {

// Runs a tool with a bounded wait; its standard output.
inline QString RunTool(const QString& program, const QStringList& args)
{
    QProcess tool;
    tool.start(program, args);
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished(2000);
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return QString();
    }
    EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The text of a PDF file as pdftotext reads it, in reading order.
inline QString PdfText(const QString& path) { return RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}); }

// The rows of a Snake grid in a PDF as pdftotext reads them: thirty letters without a
// blank.
inline QStringList SnakeGridRows(const QString& pdf)
{
    QStringList rows;
    for (const QString& line : PdfText(pdf).split(u'\n')) {
        QString squeezed = line;
        squeezed.remove(u' ');
        if (squeezed.size() == 30 && !squeezed.contains(u'_')) rows << squeezed;
    }
    return rows;
}

// A page of a PDF as a picture at 60 dpi (stem + ".png"), kept in QV_SHOT_DIR too when
// that names a folder (for a look).
inline QImage PdfPageImage(const QString& pdf, int page, const QString& stem)
{
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    const QImage image(stem + QStringLiteral(".png"));
    const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
    if (!dir.isEmpty()) image.save(QDir(dir).filePath(QFileInfo(stem).fileName() + QStringLiteral(".png")));
    return image;
}

// The pixels darker than middle grey.
inline int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// A Doz & Oro passage of these words (MagWords 1 .. n).
inline void SetPassageWords(const QStringList& words)
{
    qv::ProgramState& s = qv::state();
    s.MagWordCount = static_cast<int>(words.size());
    s.MagWords.redim(0, std::max<int>(1, static_cast<int>(words.size())));
    for (int i = 0; i < words.size(); ++i) s.MagWords[i + 1] = words[i];
}

// A dialogue of these lines of A and of B.
inline void SetDialogueLines(const QStringList& a, const QStringList& b)
{
    qv::ProgramState& s = qv::state();
    s.DialogueCountA = static_cast<int>(a.size());
    s.DialogueCountB = static_cast<int>(b.size());
    for (int i = 0; i < a.size(); ++i) s.DialogueLinesA[i] = a[i];
    for (int i = 0; i < b.size(); ++i) s.DialogueLinesB[i] = b[i];
}

// The Find it! pairs of the passage or of the dialogue, answers "x" each, as a package
// sets them.
inline void SetFindPrompts(bool dialogue, const QStringList& prompts, int keepOrder)
{
    qv::ProgramState& s = qv::state();
    auto& p = dialogue ? s.DialFindPrompts : s.MagFindPrompts;
    auto& a = dialogue ? s.DialFindAnswers : s.MagFindAnswers;
    for (int i = 1; i <= 20; ++i) p[i] = a[i] = QString();
    for (int i = 0; i < prompts.size(); ++i) {
        p[i + 1] = prompts[i];
        a[i + 1] = QStringLiteral("x");
    }
    (dialogue ? s.DialFindCount : s.MagFindCount) = static_cast<int>(prompts.size());
    (dialogue ? s.DialFindKeepOrder : s.MagFindKeepOrder) = keepOrder;
}

// A sheet test: English texts, the product's names, the documents folder with "My
// Quarvelin Files", no printer chosen, a recording printer, and front pages that open
// nowhere.
class SheetPrintTest : public QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        LoadEnglishUITexts();
        qv::ProgramState& st = qv::state();
        st.ProductName = QStringLiteral("Quarvelin");
        st.AppTitle = QStringLiteral("Quarvelin Play");
        st.DocumentsPath = folders->documents;
        QDir(folders->documents).mkpath(QStringLiteral("My Quarvelin Files"));
        qv::platform::ForgetChosenPrinter();
        auto p = std::make_unique<RecordingPrinter>();
        printer = p.get();
        qv::platform::setPrinter(std::move(p));
        qv::SetFrontPageOpener([](const QString&) {});
    }
    void TearDown() override
    {
        qv::SetFrontPageOpener({});
        qv::platform::ForgetChosenPrinter();
        QvTest::TearDown();
    }
    RecordingPrinter* printer = nullptr;
};

// Answers the next print dialog once it shows: a printer clicked (when named), the
// copies typed, then Print (or Cancel). Counts the dialogs answered.
inline void AnswerPrintDialog(const QString& printerName, const QString& copies, bool print = true, int* dialogs = nullptr)
{
    qv::Host().deferred([printerName, copies, print, dialogs] {
        auto* d = qv::Host().find<qv::CustomPrintDialog>();
        if (!d || !d->Visible()) {
            ADD_FAILURE() << "no print dialog";
            return;
        }
        if (dialogs) ++*dialogs;
        if (!printerName.isEmpty()) {
            QListWidget& list = d->List1;
            const auto found = list.findItems(printerName, Qt::MatchExactly);
            if (found.isEmpty()) ADD_FAILURE() << "no printer " << printerName.toStdString();
            else QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.first()).center());
        }
        QLineEdit* box = static_cast<QLineEdit*>(d->Text1.editor());
        box->selectAll();
        QTest::keyClicks(box, copies);
        QTest::mouseClick((print ? d->Command1 : d->Command2).widget(), Qt::LeftButton, {}, QPoint(5, 5));
        if (d->Visible()) qv::Host().hide(*d);
    });
}

// A print dialog must not show next (a refusal comes before it): one that shows fails
// the test and is closed, so that nothing waits on it.
inline void ExpectNoPrintDialog()
{
    qv::Host().deferred([] {
        if (auto* d = qv::Host().find<qv::CustomPrintDialog>(); d && d->Visible()) {
            ADD_FAILURE() << "a print dialog showed";
            qv::Host().hide(*d);
        }
    });
}

} // namespace qvtest
