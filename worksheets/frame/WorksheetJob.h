#pragma once
// The print job of every worksheet form, run by its Print button:
//
//   void frmTextWS::Command1_Click() { sheets::RunWorksheetPrint(*this, m_sheet, Text1.Text()); }
//
// In order: a type must be chosen; the pair draw of the Text and Picture forms (an
// exercise without pairs has nothing to print); the sheet's check of the data, which
// may refuse it; the questions before printing (the jumbled-words warning, then the
// sheet's own); the header kept; the copies and the printer; then, on the printer or
// in a PDF file, the print scale, the footer, the instruction line and the sheet's
// printer. A print ends printed (the form unloads), cancelled, refused or aborted (the
// form stays open).
#include "SheetRegistry.h"

namespace qv::sheets {

// Where the pairs of a match sheet come from.
enum class PairDraw { None, Texts, Pictures };

// What the job does differently on each form.
struct WorksheetRow {
    const char* form;
    bool choosesType = true;     // a type must be chosen first; else the form's one sheet is type 0
    int jumbledWordsType = -1;   // the type that warns when the jumbled words are off on screen
    int allPairsType = -1;       // the type that prints every pair
    PairDraw draw = PairDraw::None;
    bool errorBox = true;        // an aborted print shows the error's number too
};

// How the instruction line of a form's type is made.
enum class InstructionRule {
    Text,              // UI text n
    OwnOrText,         // the exercise's own instruction, or UI text n when it is ""
    FindIt,            // " - " and the exercise's own instruction, or UI text n when it is ""
    GapFill,           // the Gap Fill rule of Doz & Oro exercises
    MultiChoiceTitle,  // the Multi-Choice title, or UI text n when it is ""
};

struct InstructionRow {
    const char* form;
    int firstType, lastType;
    InstructionRule rule;
    int uiText;
    QString (*own)() = nullptr;   // the exercise's own instruction (OwnOrText, FindIt)
};

// Adds the rows and instructions of worksheet forms. True, for static use.
bool RegisterWorksheetRows(std::vector<WorksheetRow> rows, std::vector<InstructionRow> instructions);
// The row of a form; raises 5 for a form that has none.
const WorksheetRow& WorksheetRowOf(const QString& form);
// The instruction line of a form's type ("" when the table has none).
QString WorksheetInstructionFor(const QString& form, int type);

// The text of an exercise without pairs, on the forms that print pairs.
inline constexpr int kNoPairsToPrintText = 942;
// "File name: ", before the file a sheet's solution was saved in when its plain name
// was taken.
inline constexpr int kFileNameText = 204;

// How the job ended.
enum class WorksheetEnd { NoType, Cancelled, Printed, NothingToPrint, Aborted };

// Draws SheetItemCount pairs of the exercise for the Text and Picture forms: in file
// order when all of at most 16 pairs print, else at random without repeats; then the
// right texts once more in a second, independent order.
void DrawSheetPairs(SheetState& sheet, PairDraw draw);

// The steps on the document once copies and printer are known: the print scale, the
// footer, the instruction line, then the type's sheet printer (-1 for a type without
// one). The sample pictures of the forms are printed this way too (tools/). The sheet's
// second document, when it asks for one, is handed back in `second`.
int PrintSheetType(platform::PagePrinter& p, Form& form, SheetState& sheet, int type, SheetPrinter* second = nullptr);

// Runs the print job of a worksheet form with the text of its header box.
WorksheetEnd RunWorksheetPrint(Form& form, SheetState& sheet, const QString& headerText);

} // namespace qv::sheets
