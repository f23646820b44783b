#pragma once
// A sheet's solution saved as a PDF file beside the sheet's, and how the program knows
// the solution it wrote for a sheet: the sheet and its solution carry one note, the time
// of their print, at the end of their PDF titles.
//
//   sheet    "Quarvelin Play - 2025-03-02 14:05:31.482"               food.pdf
//   solution "Quarvelin Play - 2025-03-02 14:05:31.482 - solution"    food - solution.pdf
//
// A sheet replaced later takes with it only the solution file beside it that carries
// its note. A file without the note (a PDF of someone else's, a sheet printed without
// a solution) is no solution of that sheet: it is never written over nor removed.
#include <QByteArray>
#include <QString>

namespace qv::sheets {

// The note of a new print: the time now, to the thousandth of a second.
QString NewSolutionNote();

// The titles of a sheet that has a solution and of the solution, after the print's title.
QString SheetTitleWithNote(const QString& title, const QString& note);
QString SolutionTitleWithNote(const QString& title, const QString& note);

// The title in a PDF document's information dictionary ("" when the bytes are no PDF
// or it has no title).
QString PdfTitle(const QByteArray& pdf);

// The note of a sheet's PDF file ("" when it has none, or is no PDF this program wrote).
QString SheetNoteOf(const QString& sheetPdf);

// The solution's plain name beside a sheet's PDF file ("food.pdf": "food - solution.pdf").
QString PlainSolutionFile(const QString& sheetPdf);

// The solution file beside a sheet's PDF file that carries the note: one of the names
// a solution takes beside it ("food - solution.pdf", "food - solution (2).pdf" ...), its
// title the solution's with that note. "" when there is none.
QString SolutionFileWithNote(const QString& sheetPdf, const QString& note);

} // namespace qv::sheets
