/*
 * Prints the Word Snake sheets for texts and pictures: a grid of letters, the list of hidden
 * answers below it and, on request, a second document with the snakes traced. The question before
 * the print leaves its answer in SolutionPass, which the print reads to decide whether to hand
 * over that second document. One grid is made per print and shared by both documents, since
 * placing again would draw other letters. Fitted text passes through ProgramState, so its lines
 * are fetched right after each fit.
 */
#include "LetterSheets.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "LetterPrint.h"
#include "core/forms/Form.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/BlankPattern.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/SheetLetters.h"
#include "worksheets/frame/SheetTypeSwitch.h"
#include <memory>

namespace qv::sheets {

using platform::PagePrinter;

namespace {

using letters::FittedLines;
using letters::PrintAt;

// The line height in the current font, so it must be called after the size is set.
double TH(const PagePrinter& p) { return p.TextHeight(QStringLiteral("X")); }

// Where the grid stands on the page.
struct GridPlace {
    double left, top;
    int cell;
    // The centre of cell p, counted row by row. With cells of 300, p = 65 is row 2, column 5, and
    // its centre lies 1650 right of left and 750 below top.
    QPointF centre(int p) const
    {
        return {left + (p % kSnakeColumns) * cell + cell / 2.0, top + (p / kSnakeColumns) * cell + cell / 2.0};
    }
};

// One column of a Text list row: its font size and lines.
struct ListColumn {
    double size;
    QStringList lines;
};

// The list below the grid: W wide from 1000 s, from listTop down to 100 s above the
// frame's bottom.
void PrintTextList(PagePrinter& p, const SnakeGrid& grid, double W, double listTop)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const int P = static_cast<int>(grid.placed.size());
    // Each answer gets an equal band. P must not be 0, which PrintSnakeSheet ensures by refusing
    // an empty list.
    const double band = (st.PrintBottom - 100 * s - listTop) / P;
    for (int k = 0; k < P; ++k) {
        const SnakeAnswer& a = grid.placed[static_cast<size_t>(k)];
        p.setFontSize(12 * s);
        ListColumn first{12 * s, {a.prompt}}, second{12 * s, {a.pattern}};
        double x2 = 0;
        if (p.TextWidth(a.prompt + QStringLiteral("  ") + a.pattern) <= W) {
            x2 = p.TextWidth(a.prompt) + 200 * s;
        } else {
            // A prompt wider than half the list is fitted into that half; a narrower one keeps its
            // line and leaves the pattern the rest. With W = 9000, s = 1 and a prompt 3000 wide,
            // the pattern starts at 3200 and has 5800.
            if (p.TextWidth(a.prompt) > W / 2) {
                first.size = FitPrinterText(p, a.prompt, CInt(W / 2), CInt(0.9 * band), CInt(12 * s), 0);
                // Copied out at once, because fitting the pattern below would replace the lines
                // held in ProgramState.
                first.lines = FittedLines();
                x2 = W / 2;
            } else {
                x2 = p.TextWidth(a.prompt) + 200 * s;
            }
            // Fitting the prompt can change the font, and the pattern's width must be tested at 12
            // s.
            p.setFontSize(12 * s);
            const double width = W - x2;
            if (p.TextWidth(a.pattern) > width) {
                second.size = letters::FitPattern(p, a.pattern, CInt(width), CInt(0.9 * band), CInt(12 * s));
                second.lines = FittedLines();
            }
        }
        for (int c = 0; c < 2; ++c) {
            const ListColumn& column = c == 0 ? first : second;
            p.setFontSize(column.size);
            // Each column is centred in the band by itself, so a one-line prompt stands level with
            // the middle of a longer pattern. In a band of 600, three lines of 150 start 75 below
            // its top.
            const double block = TH(p) * column.lines.size();
            double y = listTop + k * band + (band - block) / 2;
            for (const QString& line : column.lines) {
                // Patterns are measured and broken in working form, so they turn into display form
                // only here, line by line.
                const QString shown = c == 0 ? line : BlankPatternDisplay(line);
                PrintAt(p, 1000 * s + c * x2, y, shown);
                y += p.TextHeight(line);
            }
        }
    }
}

void PrintPictureList(PagePrinter& p, const SnakeGrid& grid, double W, double listTop)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const int P = static_cast<int>(grid.placed.size());
    const letters::PictureRows rows = letters::PlacePictureRows(P, 8, W, st.PrintBottom - 100 * s - listTop, 0.9, 200 * s);
    QStringList patterns;
    for (const SnakeAnswer& x : grid.placed) patterns << x.pattern;
    // One offset for the whole list, so that the patterns share a left edge within their column.
    const double offset = letters::PatternOffset(p, patterns, rows.t);

    for (int i = 0; i < P; ++i) {
        // The first column is filled from top to bottom before the second: nine answers make five
        // rows, and i = 5 opens the second column.
        const int c = i / rows.rows, r = i % rows.rows;
        const double colX = 1000 * s + c * (rows.t + rows.a);
        const double rowTop = listTop + r * rows.R;
        // For pictures the prompt holds the picture's path.
        PrintPicture(p, grid.placed[static_cast<size_t>(i)].prompt, colX, rowTop + (rows.R - rows.side) / 2, rows.side,
                     rows.side);
        letters::PrintPatternInRow(p, patterns[i], colX + rows.a + 200 * s + offset, rowTop, rows);
    }
}

// Four lines from each letter's cell centre to the next one's, side by side.
void TraceSnake(PagePrinter& p, const SnakeAnswer& a, const GridPlace& g)
{
    const double s = state().PrintScale;
    // Both ends of a line take the same offset, so the four run parallel. The offsets step by 30
    // in x and in y, which keeps them apart on sideways and upright moves alike.
    static constexpr double kOffsets[4][2] = {{-45, -60}, {-15, -30}, {15, 0}, {45, 30}};
    for (int m = 0; m + 1 < a.letters(); ++m) {
        const QPointF from = g.centre(a.cells[static_cast<size_t>(m)]);
        const QPointF to = g.centre(a.cells[static_cast<size_t>(m + 1)]);
        for (const auto& o : kOffsets)
            p.Line(from.x() + o[0] * s, from.y() + o[1] * s, to.x() + o[0] * s, to.y() + o[1] * s);
    }
}

// The drawn pairs the sheet hides: SheetItemCount of them, as far as they were drawn.
int SnakePairCount(const SheetState& sheet, bool pictures)
{
    // The smallest count wins and a negative one becomes 0, so prompts and answers cut to it stay
    // paired: 12 wanted with 10 prompts gives 10.
    return static_cast<int>(std::min({static_cast<qsizetype>(std::max(0, sheet.SheetItemCount)),
                                      (pictures ? sheet.SheetPicturePaths : sheet.SheetLeftItems).size(),
                                      sheet.SheetRightItems.size()}));
}

// Refuses a sheet whose drawn answers include one without a letter: the box, the Snake
// type switched off and none chosen.
bool SnakeAnswersChecked(Form& form, SheetState& sheet, bool pictures)
{
    const QString letters = SheetLetterTable(ExerciseCharset());
    // Only the pairs to be printed are judged. An empty list passes here and is refused later,
    // when no answer has been placed.
    if (SnakeAnswersUsable(sheet.SheetRightItems.mid(0, SnakePairCount(sheet, pictures)), letters)) return true;
    MsgBox2(&form, UI(363), kProductTitleWord, QStringLiteral("Okay"));
    SwitchSheetTypeOff(form, pictures ? kPictureSnakeType : kTextSnakeType, -1);
    sheet.SolutionPass = 0;
    return false;
}

int PrintSnakeSheet(SheetPrint& sp, bool pictures)
{
    const QString letters = SheetLetterTable(ExerciseCharset());
    SheetState& sheet = sp.sheet;
    if (!SnakeAnswersChecked(sp.form, sheet, pictures)) return -1;
    const int n = SnakePairCount(sheet, pictures);
    const QStringList rights = sheet.SheetRightItems.mid(0, n);
    const QStringList prompts = (pictures ? sheet.SheetPicturePaths : sheet.SheetLeftItems).mid(0, n);
    auto grid = std::make_shared<const SnakeGrid>(
        PlaceSnakes(pictures ? SnakeShape::Picture : SnakeShape::Text, prompts, rights, letters));
    // Answers that passed the check can still all be left out, for instance when each has more
    // than 30 letters.
    if (grid->placed.empty()) {
        // Nothing could be hidden: said plainly, before any document starts.
        MsgBox2(&sp.form, UI(956), kProductTitleWord, QStringLiteral("Okay"));
        sheet.SolutionPass = 0;
        return -1;
    }

    PrintSnakeDocument(sp.p, sheet.SheetCopies, *grid, pictures, false);
    if (sheet.SolutionPass == 1) {
        // SolutionPass is 2 while the solution is outstanding and returns to 0 once it is printed.
        // The function keeps its own hold on the grid, because the locals here are gone when it
        // runs.
        sheet.SolutionPass = 2;
        sp.second = [grid, pictures](SheetPrint& solution) {
            PrintSnakeDocument(solution.p, solution.sheet.SheetCopies, *grid, pictures, true);
            solution.sheet.SolutionPass = 0;
            return 0;
        };
    }
    return 0;
}

} // namespace

bool CheckTextSnakeSheet(Form& form, SheetState& sheet) { return SnakeAnswersChecked(form, sheet, false); }
bool CheckPictureSnakeSheet(Form& form, SheetState& sheet) { return SnakeAnswersChecked(form, sheet, true); }

int PrintTextSnakeSheet(SheetPrint& sp) { return PrintSnakeSheet(sp, false); }
int PrintPictureSnakeSheet(SheetPrint& sp) { return PrintSnakeSheet(sp, true); }

bool AskForSnakeSolution(Form& form, SheetState& sheet)
{
    const QString yes = UI(623);
    // The box's result is compared with the "Yes" caption, so any other result means no solution;
    // the print goes on either way.
    const QString answer = MsgBox2(&form, UI(845) + QStringLiteral("\r\r") + UI(846), kProductTitleWord, yes, UI(343));
    sheet.SolutionPass = answer == yes ? 1 : 0;
    return true;
}

void PrintSnakeDocument(PagePrinter& p, int& copies, const SnakeGrid& grid, bool pictures, bool solution)
{
    ApplyStandardPrinterSettings(p, copies);
    const ProgramState& st = state();
    const double s = st.PrintScale;
    PrintPageFrame(p, 1, QString());
    p.setFontSize(12 * s);

    // The cell side is cut to a whole unit and serves for width and height: 9100 / 30 gives 303.
    // Letters and traced lines both use this place, so they stay aligned.
    GridPlace g{1000 * s, st.PrintAreaTop + 400 * s, static_cast<int>(IntPart((st.PrintAreaWidth - 1000 * s) / 30))};
    // Letters stand at the top of their cells, leaving this much free beneath. Raising the box's
    // top edge by the same amount gives the first row equal space above.
    const double slack = g.cell - TH(p);
    const double right = st.PrintRight - 500 * s;
    const double boxTop = g.top - slack, boxBottom = g.top + grid.shape.rows * g.cell;
    p.Line(g.left, boxTop, right, boxTop);
    p.Line(g.left, boxBottom, right, boxBottom);
    p.Line(g.left, boxTop, g.left, boxBottom);
    p.Line(right, boxTop, right, boxBottom);

    for (int q = 0; q < grid.cells.size(); ++q) {
        const QString c(grid.cells[q]);
        PrintAt(p, g.left + (q % kSnakeColumns) * g.cell + (g.cell - p.TextWidth(c)) / 2,
                g.top + (q / kSnakeColumns) * g.cell, c);
    }

    p.setFontBold(false);
    p.setFontItalic(false);
    const double W = st.PrintAreaWidth - 1000 * s;
    // The grid starts 400 s below the area's top, so 500 s here leaves 100 s between its box and
    // the list.
    const double listTop = st.PrintAreaTop + grid.shape.rows * g.cell + 500 * s;
    if (pictures) PrintPictureList(p, grid, W, listTop);
    else PrintTextList(p, grid, W, listTop);
    // Traced over the printed letters before EndDoc closes the document.
    if (solution)
        for (const SnakeAnswer& a : grid.placed) TraceSnake(p, a, g);
    p.EndDoc();
}

} // namespace qv::sheets
