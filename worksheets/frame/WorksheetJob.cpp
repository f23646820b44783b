#include "WorksheetJob.h"
#include "SolutionFile.h"
#include "core/forms/Form.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintDialog.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include <QDir>
#include <QFile>
#include <map>

namespace qv::sheets {

namespace {

std::map<QString, WorksheetRow>& rows()
{
    static std::map<QString, WorksheetRow> r;
    return r;
}

std::vector<InstructionRow>& instructions()
{
    static std::vector<InstructionRow> i;
    return i;
}

QString Made(const InstructionRow& row)
{
    const ProgramState& st = state();
    switch (row.rule) {
    case InstructionRule::Text:
        return UI(row.uiText);
    case InstructionRule::OwnOrText: {
        const QString own = row.own ? row.own() : QString();
        return own.isEmpty() ? UI(row.uiText) : own;
    }
    case InstructionRule::FindIt: {
        const QString own = row.own ? row.own() : QString();
        return own.isEmpty() ? UI(row.uiText) : QStringLiteral(" - ") + own;
    }
    case InstructionRule::GapFill:
        if (st.GapInstructions != AT(248)) return st.GapInstructions;
        return st.GapWordBank == 1 ? UI(220) : UI(219);
    case InstructionRule::MultiChoiceTitle: {
        const QString title = st.MCTitle.toString();
        return title.isEmpty() ? UI(row.uiText) : title;
    }
    }
    return QString();
}

// The jumbled-words warning: true when the learner goes on.
bool PrintJumbledWordsAnyway(Form& form)
{
    const QString yes = UI(623);
    return MsgBox2(&form, UI(388) + QStringLiteral("\r\r") + UI(44), kProductTitleWord, yes, UI(343), UI(52)) == yes;
}

} // namespace

bool RegisterWorksheetRows(std::vector<WorksheetRow> list, std::vector<InstructionRow> lines)
{
    for (WorksheetRow& r : list) {
        const QString name = QString::fromLatin1(r.form);
        if (rows().count(name)) Raise(457);
        rows().emplace(name, r);
    }
    instructions().insert(instructions().end(), lines.begin(), lines.end());
    return true;
}

const WorksheetRow& WorksheetRowOf(const QString& form)
{
    auto it = rows().find(form);
    if (it == rows().end()) Raise(5);
    return it->second;
}

QString WorksheetInstructionFor(const QString& form, int type)
{
    for (const InstructionRow& row : instructions())
        if (form == QLatin1String(row.form) && type >= row.firstType && type <= row.lastType) return Made(row);
    return QString();
}

void DrawSheetPairs(SheetState& sheet, PairDraw draw)
{
    const ProgramState& st = state();
    const int n = st.ItemCount.toInt();
    // Never more pairs than the exercise has: the draw would never end.
    const int k = std::clamp(sheet.SheetItemCount, 0, std::max(0, n));
    sheet.SheetItemCount = k;
    QStringList lefts, pictures, rights;
    auto copy = [&](int r) {
        if (draw == PairDraw::Texts) lefts << st.LeftItems(r).toString();
        else pictures << st.PicturePaths(r).toString();
        rights << st.RightItems(r).toString();
    };
    if (k > 16 || k != n) {
        std::vector<bool> taken(static_cast<size_t>(n), false);
        for (int i = 0; i < k; ++i) {
            int r = 0;
            do r = static_cast<int>(IntPart(n * Rnd()));
            while (taken[static_cast<size_t>(r)]);
            taken[static_cast<size_t>(r)] = true;
            copy(r);
        }
    } else {
        for (int r = 0; r < n; ++r) copy(r);
    }
    QStringList shuffled;
    std::vector<bool> taken(static_cast<size_t>(k), false);
    for (int i = 0; i < k; ++i) {
        int r = 0;
        do r = static_cast<int>(IntPart(Rnd() * k));
        while (taken[static_cast<size_t>(r)]);
        taken[static_cast<size_t>(r)] = true;
        shuffled << rights[r];
    }
    sheet.SheetLeftItems = lefts;
    sheet.SheetPicturePaths = pictures;
    sheet.SheetRightItems = rights;
    sheet.SheetShuffledRights = shuffled;
}

int PrintSheetType(platform::PagePrinter& p, Form& form, SheetState& sheet, int type, SheetPrinter* second)
{
    ProgramState& st = state();
    SetPrintScale(p);
    st.PrintFooter(0) =
        st.ExerciseFileName.isEmpty() ? st.AppTitle : st.AppTitle + QStringLiteral(" - ") + st.ExerciseFileName;
    st.WorksheetInstructions = WorksheetInstructionFor(form.formName(), type);
    // A type without a sheet prints nothing.
    const SheetEntry* entry = FindSheetPrinter(form.formName(), type);
    if (!entry) return -1;
    SheetPrint print{form, sheet, p};
    const int result = entry->print(print);
    if (second) *second = print.second;
    return result;
}

WorksheetEnd RunWorksheetPrint(Form& form, SheetState& sheet, const QString& headerText)
{
    const QString name = form.formName();
    const WorksheetRow& row = WorksheetRowOf(name);
    ProgramState& st = state();

    if (row.choosesType && sheet.SheetType == -1) {
        MsgBox2(&form, UI(396), kProductTitleWord, QStringLiteral("Okay"));
        return WorksheetEnd::NoType;
    }
    // A form without a choice prints its one sheet, type 0.
    const int type = row.choosesType ? sheet.SheetType : 0;
    const SheetEntry* entry = FindSheetPrinter(name, type);
    const auto cancelled = [&form] {
        ShowPrintingCancelled(&form);
        return WorksheetEnd::Cancelled;
    };

    // What the data decides comes before any question or dialog: an exercise without
    // pairs has nothing to print, and a sheet that refuses the pairs drawn says so.
    if (row.draw != PairDraw::None) {
        if (st.ItemCount.toInt() < 1) {
            MsgBox2(&form, UI(kNoPairsToPrintText), kProductTitleWord, QStringLiteral("Okay"));
            return WorksheetEnd::NothingToPrint;
        }
        if (type == row.allPairsType) sheet.SheetItemCount = st.ItemCount.toInt();
        Randomize();
        DrawSheetPairs(sheet, row.draw);
    }
    if (entry && entry->check && !entry->check(form, sheet)) return WorksheetEnd::NothingToPrint;

    // The questions before printing.
    if (type == row.jumbledWordsType && st.TextGamesEnabled != 1 && !PrintJumbledWordsAnyway(form)) return cancelled();
    if (entry && entry->ask && !entry->ask(form, sheet)) return cancelled();

    // Kept for the next worksheet form, also when this print is cancelled.
    st.WorksheetHeader = headerText;

    const QString answer = TrimBlanks(ShowPrintDialog(form));
    if (answer.isEmpty()) return cancelled();
    sheet.SheetCopies = CopiesFromAnswer(answer);

    QString pdfPrinted;
    bool pdfReplaced = false;
    // A sheet saved as a PDF file with its solution, and the solution, carry one note in
    // their titles: the solution file the program wrote for a sheet is the one with the
    // sheet's note. (A desktop without printers is where the print goes into a file.)
    const bool intoFile = platform::printer().printerNames().isEmpty();
    const QString note = sheet.SolutionPass == 1 && intoFile ? NewSolutionNote() : QString();
    PrintRequest request{note.isEmpty() ? st.AppTitle : SheetTitleWithNote(st.AppTitle, note), st.ExerciseFileName,
                         row.errorBox, QString(), &pdfPrinted, &pdfReplaced};
    SheetPrinter second;
    QString replacedNote;
    bool replacedRead = false;
    PrintEnd end = RunPrint(&form, request, sheet.SheetCopies, [&](platform::PagePrinter& p) {
        // The file the sheet is about to replace is named by now and still as it was:
        // its note, if it has one, names its solution.
        if (!replacedRead && pdfReplaced) replacedNote = SheetNoteOf(pdfPrinted);
        replacedRead = true;
        return PrintSheetType(p, form, sheet, type, &second);
    });
    // The solution the program wrote for the replaced sheet (the teacher agreed to replace
    // the sheet, and so its solution), found by the replaced sheet's note.
    // The sheet's file (the solution's print names its own file in pdfPrinted).
    const QString sheetPdf = pdfPrinted;
    const bool sheetSaved = end == PrintEnd::Printed && !sheetPdf.isEmpty();
    const QString replacedSolution =
        sheetSaved && pdfReplaced ? SolutionFileWithNote(sheetPdf, replacedNote) : QString();
    // The sheet's second document (a solution sheet): one copy, on the same printer or
    // into a PDF file of its own beside the first: in the place of the replaced sheet's
    // solution, else under a name that no file has (never over a file that is there).
    QString solutionPdf;
    bool solutionSaved = false;
    if (end == PrintEnd::Printed && second) {
        sheet.SheetCopies = 1;
        if (sheetSaved) {
            solutionPdf = replacedSolution.isEmpty() ? PdfFileBeside(sheetPdf, UI(957)) : replacedSolution;
            request.pdfFile = solutionPdf;
            request.firstSaved = true;
        }
        if (!note.isEmpty()) request.jobTitle = SolutionTitleWithNote(st.AppTitle, note);
        end = RunPrint(&form, request, sheet.SheetCopies, [&](platform::PagePrinter& p) {
            SheetPrint print{form, sheet, p};
            return second(print);
        });
        solutionSaved = sheetSaved && end == PrintEnd::Printed;
    }
    // The replaced sheet's solution that this print has not written over goes with it.
    if (!replacedSolution.isEmpty() && !(solutionSaved && solutionPdf == replacedSolution))
        QFile::remove(replacedSolution);
    // A solution that could not take its plain name: the box names its file.
    if (solutionSaved && solutionPdf != PlainSolutionFile(sheetPdf))
        MsgBox2(&form, UI(kFileNameText) + QDir::toNativeSeparators(solutionPdf), kProductTitleWord,
                QStringLiteral("Okay"));
    switch (end) {
    case PrintEnd::Printed:
        Host().unload(form);
        return WorksheetEnd::Printed;
    case PrintEnd::NothingToPrint:
        return WorksheetEnd::NothingToPrint;
    case PrintEnd::Cancelled:
        return WorksheetEnd::Cancelled;
    case PrintEnd::Aborted:
        break;
    }
    return WorksheetEnd::Aborted;
}

} // namespace qv::sheets
