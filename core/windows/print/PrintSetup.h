#pragma once
// What every print of the program shares once the print dialog has answered: the copies,
// the print scale, the standard printer settings, the page number line, where the print
// goes (the current printer, or a PDF file when the desktop has no printer) and the one
// way a failing print ends.
//
//   const QString answer = TrimBlanks(ShowPrintDialog(*this));
//   if (answer.isEmpty()) { ... "Printing Cancelled." ... }
//   int copies = CopiesFromAnswer(answer);
//   RunPrint(this, {title, exerciseName, true}, copies,
//            [&](PagePrinter& p) { SetPrintScale(p); ApplyStandardPrinterSettings(p, copies); ...; return 0; });
#include <QString>
#include <functional>

class QWidget;

namespace qv::platform {
class PagePrinter;
enum class FileFailure;
}

namespace qv {

// The print scale of a printer's area: by its width on a sheet more than 1.39 times as
// tall as wide, else by its height, cut to three decimals.
double PrintScaleFor(double scaleWidth, double scaleHeight);

// Sets PrintScaleX, PrintScaleY and PrintScale from the printable area as the printer
// reports it now (before the sheet is turned to portrait).
void SetPrintScale(const platform::PagePrinter& p);

// The copies a print dialog's answer asks for: its number rounded, taken as 1 below one
// and as 99 above ninety-nine.
int CopiesFromAnswer(const QString& answer);

// Asks the printer for the copies; a printer that refuses several prints one (copies
// then becomes 1). A printer that refuses even one raises the printer's error.
void SetPrintCopies(platform::PagePrinter& p, int& copies);

// The settings every worksheet applies before its first page: the copies, Arial,
// portrait, bold, italic and strikethrough off, 12 s.
void ApplyStandardPrinterSettings(platform::PagePrinter& p, int& copies);

// "Page p / n" at 8 s on the footer's line, right-aligned to PrintRight; nothing on a
// sheet of one page.
void PrintPageNumber(platform::PagePrinter& p, int page, int pages);

// The file name a PDF print is offered under: the exercise's name with ".pdf".
QString PdfNameFor(const QString& exerciseFileName);

// The interface texts of printing into a PDF file: the save dialog's title, its box for
// a name that ends in a folder, the file that could not be written, and the folder that
// cannot be written to.
inline constexpr int kNoPrinterSaveTitle = 943;
inline constexpr int kNoFileNameText = 980;
inline constexpr int kPdfNotWrittenText = 940;
inline constexpr int kFolderNotWritableText = 941;
// The headline of a print whose first document was saved and whose second (a sheet's
// solution) could not be.
inline constexpr int kSecondPdfNotWrittenText = 944;

// How a print ended.
enum class PrintEnd { Printed, NothingToPrint, Cancelled, Aborted };

struct PrintRequest {
    QString jobTitle;
    QString exerciseFileName;   // names the PDF file offered when there is no printer
    bool errorBox = true;       // a failure shows the error's number after "Print Aborted."
    // Without a printer: the PDF file to print into without asking ("" asks in the save
    // dialog), and where the file printed into is told ("" when it went to a printer).
    QString pdfFile;
    QString* pdfPrinted = nullptr;
    bool* pdfReplaced = nullptr;   // told whether that file stood there before the print
    // The second document of a print whose first one is saved (a sheet's solution): a
    // file that cannot be written is told as that, not as an aborted print.
    bool firstSaved = false;
};

// A PDF file beside `pdf` named after it with `suffix` before ".pdf", that does not exist
// yet ("Food.pdf", " - solution": "Food - solution.pdf", else "Food - solution (2).pdf" ...).
QString PdfFileBeside(const QString& pdf, const QString& suffix);

// The steps of one print on a fresh document: 0 when the document is printed (it is
// ended here when the steps left it open), -1 when there was nothing to print (the
// document is discarded without a word), any other value the number of an error that
// ends the print at once. A run-time error raised inside ends it too, after one more
// run with one copy when several copies were asked.
using PrintSteps = std::function<int(platform::PagePrinter& p)>;

// Runs a print of `copies` copies (the steps and the retry may lower them to 1) on the
// current printer, or, when the desktop lists no printer, into a PDF file chosen in the
// save dialog (its Cancel shows "Printing Cancelled."). A failure discards the document
// and shows "Print Aborted." (and the error box when asked); a PDF file that could not
// be written is one box that names it and says why, and the file is left as it was.
PrintEnd RunPrint(QWidget* caller, const PrintRequest& request, int& copies, const PrintSteps& steps);

// The two boxes of a print that failed.
void ShowPrintAborted(QWidget* caller, int number, const QString& description, bool errorBox);

// The box of a PDF file that could not be written, and why when it is known: no room
// on the disk, a folder that cannot be written to, or else the error that ended the
// print (the system's message, or a run-time error's number and description). Titled
// "Print Aborted.", or, for the second document of a print whose first one is saved,
// saying that the first was saved and the second was not.
void ShowPdfNotWritten(QWidget* caller, const QString& path, platform::FileFailure why, const QString& error = {},
                       bool firstSaved = false);

// The box of a print the learner cancelled.
void ShowPrintingCancelled(QWidget* caller);

} // namespace qv
