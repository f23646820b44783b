#pragma once
// What the worksheet tests share: the print dialog answered as a teacher answers it,
// and the PDF tools (pdfinfo, pdftotext, pdftoppm) run with a bounded wait.
#include "core/forms/FormHost.h"
#include "core/windows/print/CustomPrintDialog.h"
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

} // namespace qvtest
