#pragma once
// The sheet printers of the worksheet forms, by form and type. Each sheet registers its
// printer from its own folder; a type without a printer is never offered.
//
//   QV_SHEET_PRINTERS({
//       {"frmTextWS", 0, PrintMatchingSheet, {}, ":/worksheets/matching/samples/text.png"},
//       {"frmTextWS", 2, PrintPelmanismSheet, AskCardLayout},   // asks before the print
//   })
//
// A worksheet form offers a type only once its printer is registered here: the type's
// tile shows with the sample picture given (a picture of the printed sheet, about
// 1 : 1.4; none shows an empty frame), and the others stay hidden.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace qv {
class Form;
}
namespace qv::platform {
class PagePrinter;
}

namespace qv::sheets {

// The form-level state of a worksheet form that its print job reads and writes.
struct SheetState {
    int SheetType = -1;        // -1: none chosen
    int SheetItemCount = 0;    // pairs to print (Text and Picture forms)
    int SheetCopies = 1;
    // 0 no solution sheet, 1 one is wanted, 2 it is being printed (the Word Snake's).
    int SolutionPass = 0;
    QString CardLayout, DominoLayout;
    // The pairs drawn for the Text and Picture forms, index 0 .. SheetItemCount - 1.
    QStringList SheetLeftItems, SheetPicturePaths, SheetRightItems, SheetShuffledRights;
};

// Prints the sheet: applies the standard printer settings, prints its pages, each
// opened with PrintPageFrame, and ends the document. 0 when printed, -1 when there was
// nothing to print, any other value an error number; a raised run-time error goes to
// the job's error handler.
struct SheetPrint;
using SheetPrinter = std::function<int(SheetPrint&)>;

// What a sheet printer works with: the form, its state (SheetCopies may be lowered to 1
// by the printer's copies) and the document, not yet started.
struct SheetPrint {
    Form& form;
    SheetState& sheet;
    platform::PagePrinter& p;
    // A second document to print once this one has printed (a solution sheet): set by
    // the sheet printer. The job prints it on a fresh document of one copy, on the same
    // printer, or into a PDF file of its own beside the first (never over a file that
    // exists); the form unloads after it.
    SheetPrinter second = {};
};

// Asks what must be known before the print (a layout, a solution sheet); false cancels
// the job ("Printing Cancelled.").
using SheetQuestion = std::function<bool(Form&, SheetState&)>;

// What the exercise's data decides, checked before any question or dialog (the pairs
// of a match sheet are drawn by then): false refuses the sheet, after the check has
// told the teacher why and changed the form; nothing is printed.
using SheetCheck = std::function<bool(Form&, SheetState&)>;

struct SheetEntry {
    const char* form;
    int type;
    SheetPrinter print;
    SheetQuestion ask = {};
    const char* sample = nullptr;   // resource path of the sample picture on the form
    SheetCheck check = {};
};

// Adds printers (a form and type registered twice raises 457). True, for static use.
bool RegisterSheetPrinters(std::vector<SheetEntry> entries);
// The printer of a form's type, or nullptr.
const SheetEntry* FindSheetPrinter(const QString& form, int type);
// The types of a form that have a printer, in order.
std::vector<int> SheetTypesOf(const QString& form);
// Tests: puts an entry (or none) in the place of a form's type and returns what stood
// there, so that a test can stand a sheet in for another and put the real one back.
std::optional<SheetEntry> SwapSheetPrinter(const QString& form, int type, std::optional<SheetEntry> entry);

#define QV_SHEET_PRINTERS(...)                                                              \
    namespace {                                                                             \
    const bool qv_sheet_printers_registered = ::qv::sheets::RegisterSheetPrinters(__VA_ARGS__); \
    }

} // namespace qv::sheets
