// Every worksheet of an exercise, laid out on the recording printer: the exercise is
// loaded with its kind's loader, its worksheet form is loaded over it as its page loads
// it (blank texts made three spaces, the types the data cannot fill switched off), and
// every type the form offers is printed through the sheets' own entry point, with the
// pairs drawn as the print job draws them and the solution sheet a sheet asks for.
//
// The input: one byte for the exercise (its kind, as a text file or a package), one for
// what a teacher answers before a print (the cards' and dominoes' layout, a Word Snake
// solution, the pairs to print, the header), the rest the exercise file
// (fuzz/WorksheetInput.h).
#include "fuzz/FuzzTarget.h"
#include "fuzz/WorksheetInput.h"
#include "tests/support/RecordingPrinter.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include "fronts/frmVGFront.h"
#include "platform/PagePrinter.h"
#include "worksheets/cards/BoxLayout.h"
#include "worksheets/forms/WorksheetForm.h"
#include "worksheets/frame/SheetRegistry.h"
#include "worksheets/frame/WorksheetJob.h"
#include <cmath>

namespace {

using namespace qvfuzz::worksheets;

// A layout as the boxes dialog answers it: one of the values offered, or an answer that
// is none of them (the sheet falls back on the layout it proposes).
QString LayoutAnswer(qv::sheets::BoxKind kind, int pairs, int choice)
{
    const std::vector<int>& offered = qv::sheets::BoxChoices(kind);
    if (choice >= int(offered.size()) || choice == 3) return QStringLiteral("99 9 9 9   ");
    return qv::sheets::BoxAnswer(qv::sheets::LayoutFor(kind, pairs, offered[size_t(choice)]));
}

bool Finite(double v) { return std::isfinite(v); }

// What every printed job must hold: a page at least, nothing on a page at a place that
// is no number, and no page left empty.
void CheckJob(const qvtest::RecordingPrinter& printer, const QString& what)
{
    if (printer.jobs.empty()) qvfuzz::Finding(what + QStringLiteral(": printed, but no job reached the printer"));
    for (const qv::platform::PrintJob& job : printer.jobs) {
        if (job.pages.empty()) qvfuzz::Finding(what + QStringLiteral(": a job without a page"));
        for (const qv::platform::PrintedPage& page : job.pages) {
            if (page.empty()) qvfuzz::Finding(what + QStringLiteral(": an empty page"));
            for (const auto& t : page.texts)
                if (!Finite(t.x) || !Finite(t.y) || !Finite(t.font.size) || t.font.size <= 0)
                    qvfuzz::Finding(what + QStringLiteral(": a text at no place or of no size: ") + t.text.left(80));
            for (const auto& l : page.lines)
                if (!Finite(l.x1) || !Finite(l.y1) || !Finite(l.x2) || !Finite(l.y2))
                    qvfuzz::Finding(what + QStringLiteral(": a line at no place"));
            for (const auto& p : page.pictures)
                if (!Finite(p.x) || !Finite(p.y) || !Finite(p.width) || !Finite(p.height))
                    qvfuzz::Finding(what + QStringLiteral(": a picture at no place"));
        }
    }
}

// One type of the form printed as the job prints it once copies and printer are known;
// then the sheet's second document (a solution sheet) on a fresh document of one copy.
void PrintType(qv::WorksheetForm& form, int type, const Answers& answers, uint64_t seed)
{
    using namespace qv::sheets;
    qv::ProgramState& st = qv::state();
    const WorksheetRow& row = WorksheetRowOf(form.formName());
    SheetState sheet = form.sheet;
    sheet.SheetType = type;
    sheet.SheetCopies = 1;
    if (answers.pairs > 0) sheet.SheetItemCount = std::min(st.ItemCount.toInt(), 4 * answers.pairs - 3);
    if (type == row.allPairsType) sheet.SheetItemCount = st.ItemCount.toInt();
    // What the questions before printing would have set.
    sheet.CardLayout = LayoutAnswer(BoxKind::Cards, sheet.SheetItemCount, answers.cardChoice);
    sheet.DominoLayout = LayoutAnswer(BoxKind::Dominoes, sheet.SheetItemCount, answers.dominoChoice);
    sheet.SolutionPass = answers.snakeSolution ? 1 : 0;
    qv::SetRandomSeed(seed);
    if (row.draw != PairDraw::None) DrawSheetPairs(sheet, row.draw);

    const QString what = QStringLiteral("%1 type %2").arg(form.formName()).arg(type);
    SheetPrinter second;
    {
        qvtest::RecordingPrinter printer;
        qv::platform::PagePrinter p(printer, printer.defaultName, st.AppTitle);
        const int result = PrintSheetType(p, form, sheet, type, &second);
        if (result != 0) return;   // nothing to print, or refused with the sheet's message
        if (!p.ended()) p.EndDoc();
        CheckJob(printer, what);
    }
    if (!second) return;
    sheet.SheetCopies = 1;
    qvtest::RecordingPrinter printer;
    qv::platform::PagePrinter p(printer, printer.defaultName, st.AppTitle);
    SheetPrint print{form, sheet, p};
    if (second(print) != 0) return;
    if (!p.ended()) p.EndDoc();
    CheckJob(printer, what + QStringLiteral(" (its second document)"));
}

} // namespace

QV_FUZZ_TARGET(worksheets)
{
    if (input.size < 2) return;
    const ExerciseByte exercise = ReadExerciseByte(input.data[0]);
    const Answers answers = ReadAnswers(input.data[1]);
    const qvfuzz::Input file{input.data + 2, input.size - 2};
    if (qvfuzz::OpenExerciseFile(file, exercise.exercise.kind, exercise.form) != 0) return;
    qv::ProgramState& st = qv::state();
    st.ExerciseFileName = QStringLiteral("lesson");
    if (exercise.exercise.kind == qv::ExerciseKind::GridMatch) {
        // What the Grid Match page does before its Worksheets button: a grid of whole
        // rows and columns, every empty field "-", the pairs made column by column.
        const int rows = st.GridRows, columns = st.GridColumns;
        if (rows < 1 || rows > st.GridRowHeadings.ubound() + 1 || columns < 1 || columns > st.GridColumnHeadings.ubound() + 1)
            return;
        qv::FillEmptyGridFields();
        qv::MakeGridPairs();
        st.ExerciseKindCode = 99;
    }
    // The header a teacher typed: none, or one far too long for the line.
    st.WorksheetHeader = answers.longHeader ? QString(400, u'W') : QString();

    auto* form = dynamic_cast<qv::WorksheetForm*>(&qv::Host().loadByName(QString::fromLatin1(exercise.exercise.form)));
    if (!form) qvfuzz::Finding(QStringLiteral("a worksheet form that is no worksheet form"));
    for (const int type : qv::sheets::SheetTypesOf(form->formName())) {
        if (!form->typeOffered(type) || form->typeSwitchedOff(type)) continue;
        try {
            PrintType(*form, type, answers, input.size + uint64_t(type));
        } catch (const qv::VbError&) {
            // The print job reports a run-time error of a sheet and the form stays open.
        }
        // Only the job closes the form, once its print is done: no sheet does.
        if (form->isUnloaded()) qvfuzz::Finding(QStringLiteral("a sheet unloaded its form"));
    }
}
