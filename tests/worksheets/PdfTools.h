#pragma once
// The PDF tools the worksheet tests read printed files with (pdfinfo, pdftotext,
// pdftoppm), run with a bounded wait.
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace qvtest {

// Runs a tool to its end (at most 30 s) and gives its standard output; a tool that does
// not finish or fails is a test failure.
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

} // namespace qvtest
