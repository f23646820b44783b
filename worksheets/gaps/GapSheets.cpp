/*
 * Prints the five gap worksheets through one shared routine and registers each with its sample
 * picture and its check. The kind selects the content, the layout search gives the font size and
 * the pages, and the lines of a page are then spread at an even pitch. Page edges and scale come
 * from the shared ProgramState. Content is made before the printer is touched, so a sheet without
 * content returns -1 and leaves no document open.
 */
#include "GapSheets.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "GapSheet.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/PageFrame.h"

namespace qv::sheets {

using platform::PagePrinter;

namespace {

void PrintAt(PagePrinter& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text, PagePrinter::Stay);
}

// A line's text at (x, y) and an answer line from `from` to `to` where the text ends.
void TextAndAnswer(PagePrinter& p, double x, double y, const QString& text, double from, double to)
{
    PrintAt(p, x, y, text);
    // An empty text is measured as "X", so its answer line still lies one text line below y.
    const double end = y + p.TextHeight(text.isEmpty() ? QStringLiteral("X") : text);
    p.Line(from, end, to, end);
}

// Draws one line in the font already set. Rows may have two halves, the second starting at the
// middle of the print area; an empty line.right leaves that half blank. Left answer lines stop 300
// s before the middle, clear of the second text.
void PrintGapLine(PagePrinter& p, const GapBlockLine& line, double y)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const double left = st.PrintLeft + 200 * s;
    const double half = st.PrintLeft + st.PrintAreaWidth / 2.0;
    const double right = st.PrintRight - 300 * s;
    switch (line.kind) {
    case GapBlockLine::Text:
        PrintAt(p, left, y, line.text);
        break;
    case GapBlockLine::WriteRow:
        // Both answer lines start 400 s after their text's start (600 - 200 on the left), so they
        // align down the page whatever the text's width.
        TextAndAnswer(p, left, y, line.text, st.PrintLeft + 600 * s, half - 300 * s);
        if (!line.right.isEmpty()) TextAndAnswer(p, half, y, line.right, half + 400 * s, right);
        break;
    case GapBlockLine::PromptRow:
        // Here the answer line starts where the text ends, so the width must be measured in the
        // font that prints it.
        TextAndAnswer(p, left, y, line.text, left + p.TextWidth(line.text), half - 300 * s);
        if (!line.right.isEmpty()) TextAndAnswer(p, half, y, line.right, half + p.TextWidth(line.right), right);
        break;
    case GapBlockLine::Answer:
        TextAndAnswer(p, left, y, line.text, left + p.TextWidth(line.text), right);
        break;
    }
}

// The sheet of a kind: nothing reaches the printer when no entry can be placed.
int PrintGapSheet(SheetPrint& sp, GapSheetKind kind)
{
    ProgramState& st = state();
    PagePrinter& p = sp.p;
    Randomize();
    const std::optional<GapSheetContent> sheet = MakeGapSheet(kind, ExerciseCharset());
    if (!sheet) return -1;

    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    PrintPageFrame(p, 1, QString());
    const double s = st.PrintScale;
    PageFitting fitting(p);
    const GapSheetLayout layout = SearchGapSheetLayout(fitting, *sheet, {double(st.PrintAreaWidth), double(st.PrintAreaHeight), s});
    const int pages = static_cast<int>(layout.pages.size());
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            p.NewPage();
            PrintPageFrame(p, 1, QString());
        }
        PrintPageNumber(p, page, pages);
        // Set again on each page after the frame and page number, because the height below and the
        // widths in PrintGapLine depend on the current font.
        p.setFontBold(false);
        p.setFontSize(layout.size);
        const GapBlock& lines = layout.pages[static_cast<size_t>(page - 1)];
        const double th = p.TextHeight(QStringLiteral("X"));
        // The lines share the height evenly, but at most two text heights apart, so a short page
        // stays together at the top. With 9000 units for 30 lines the share is 300; a text height
        // of 120 cuts it to 240.
        double pitch = RoundHalfEven((st.PrintAreaHeight - 300 * s) / static_cast<double>(lines.size()));
        if (pitch > 2 * th) pitch = RoundHalfEven(2 * th);
        for (size_t j = 0; j < lines.size(); ++j)
            PrintGapLine(p, lines[j], st.PrintAreaTop + 260 * s + static_cast<double>(j) * pitch);
    }
    p.EndDoc();
    return 0;
}

// The check before any dialog: a sheet with no entry to place ends at once, without a
// message, as its print would.
template <GapSheetKind kind>
bool CheckGapSheet(Form&, SheetState&)
{
    // Uses the same character set as the print.
    return GapSheetHasEntries(kind, ExerciseCharset());
}

} // namespace

int PrintMultiGapsSheet(SheetPrint& sp) { return PrintGapSheet(sp, GapSheetKind::Multi); }
int PrintWriteGapsSheet(SheetPrint& sp) { return PrintGapSheet(sp, GapSheetKind::Write); }
int PrintPromptGapsSheet(SheetPrint& sp) { return PrintGapSheet(sp, GapSheetKind::Prompt); }
int PrintLongGapsSheet(SheetPrint& sp) { return PrintGapSheet(sp, GapSheetKind::Long); }
int PrintComprehensionSheet(SheetPrint& sp) { return PrintGapSheet(sp, GapSheetKind::Comprehension); }

// The empty fourth entry means no question is asked before printing. The kind in each check must
// match that of its print function, or the check would judge another sheet.
QV_SHEET_PRINTERS({
    {"frmMagWS", kMultiGapsSheet, PrintMultiGapsSheet, {}, ":/worksheets/gaps/samples/multigaps.png",
     CheckGapSheet<GapSheetKind::Multi>},
    {"frmMagWS", kWriteGapsSheet, PrintWriteGapsSheet, {}, ":/worksheets/gaps/samples/writegaps.png",
     CheckGapSheet<GapSheetKind::Write>},
    {"frmMagWS", kPromptGapsSheet, PrintPromptGapsSheet, {}, ":/worksheets/gaps/samples/promptgaps.png",
     CheckGapSheet<GapSheetKind::Prompt>},
    {"frmMagWS", kLongGapsSheet, PrintLongGapsSheet, {}, ":/worksheets/gaps/samples/longgaps.png",
     CheckGapSheet<GapSheetKind::Long>},
    {"frmMagWS", kComprehensionSheet, PrintComprehensionSheet, {}, ":/worksheets/gaps/samples/comprehension.png",
     CheckGapSheet<GapSheetKind::Comprehension>},
})

} // namespace qv::sheets
