#pragma once
// The trainer's printed report on the page printer: the name and date line, the note of
// the name the results were first printed under, the heading, the file name, the start
// time and the time taken, then the test's notes and items or the practice summary and
// records, each item a block that is never split over two pages.
//
//   PagePrinter p(printer(), CurrentPrinterName(printer()), title);
//   PrintVocabReport(p, report);   // raises the run-time error of a failing step
#include "VocabReport.h"
#include "platform/PagePrinter.h"

namespace qv::vocab {

struct PrintedReport {
    QString typedName;      // the name typed for this print
    QString reportName;     // the name of the first print since the session began
    QString reportTitle;    // the program's title that heads the report
    QString fileName;       // the exercise's file name ("" when none)
    QDateTime printedAt, sessionStart;
    QString timeTaken;
    bool test = false;
    ReportData data;        // a practice counts its showings so far
    QStringList testNotes;
    int copies = 1;         // as the print dialog asked; 1 when the printer refuses more
};

// Breaks a text into lines no wider than `room` in the printer's font: at the last
// blank whose left part fits, not at a blank in the first `fraction` of the text; each
// continuation starts with four blanks. A text with no such blank breaks inside a word.
QStringList WrapForPrinter(const platform::PagePrinter& p, QString text, double fraction, double room);

// Sets up the printer and prints the report (sets the program's print scale). Raises
// the run-time error of a failing step; copies the printer refuses come as one copy.
void PrintVocabReport(platform::PagePrinter& p, PrintedReport& r);

// The report's file name: the exercise's name from its last "\" on.
QString ReportFileName(const QString& exerciseFileName);

} // namespace qv::vocab
