#pragma once
// The PDF tools (pdfinfo, pdftotext, pdftoppm) as the worksheet tests run them, with a
// bounded wait.
#include <QProcess>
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

} // namespace qvtest
