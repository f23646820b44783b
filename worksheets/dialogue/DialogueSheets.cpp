#include "DialogueSheets.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "DialogueSheetText.h"
#include "core/forms/Form.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/BoxGrid.h"
#include "worksheets/frame/JumbledRows.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PassageFlow.h"
#include "worksheets/frame/SheetLetters.h"
#include "worksheets/frame/SheetTypeSwitch.h"
#include <algorithm>

namespace qv::sheets {

using platform::PagePrinter;

namespace {

// The types whose sheets are here.
constexpr int kLineJumble = 0, kHalfLines = 1, kWordJumble = 2, kGapDialogue0 = kGapDialogueSheet;

// The four sides of a square, as thin solid lines.
void Square(PagePrinter& p, double left, double top, double side)
{
    const double right = left + side, bottom = top + side;
    p.Line(left, top, right, top);
    p.Line(left, bottom, right, bottom);
    p.Line(left, top, left, bottom);
    p.Line(right, top, right, bottom);
}

double TH(const PagePrinter& p) { return p.TextHeight(QStringLiteral("X")); }

void PrintAt(PagePrinter& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text, PagePrinter::Stay);
}

// One step smaller, never below the smallest print size; false when already there.
bool OnePointSmaller(PagePrinter& p)
{
    if (p.FontSize() <= kSmallestPrintSize) return false;
    p.setFontSize(std::max(kSmallestPrintSize, p.FontSize() - 1));
    return true;
}

// Switches the refused type off and chooses Line Jumble.
void SwitchOffForLineJumble(Form& form, SheetState& sheet, int t)
{
    SwitchSheetTypeOff(form, t, kLineJumble);
    sheet.SheetType = kLineJumble;
}

// ---- Half Lines' rows ----------------------------------------------------------------

struct HalfColumn {
    int rows;
    double boxW, textX;
};

// Prints row r of a column: its label centred in a slot 300 s wide, its text trimmed
// and fitted; gives the row's printed width (of the untrimmed text).
double PrintHalfRow(PagePrinter& p, const HalfColumn& c, int r, const QString& label, const QString& text)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const double rowH = static_cast<double>(st.PrintAreaHeight) / c.rows;
    const double textH = 0.85 * rowH;
    p.setFontSize(FitPrinterText(p, text, CInt(c.boxW), CInt(textH), CInt(12 * s), 0));
    const double th = TH(p);
    const double labelX = c.textX - 100 * s + (300 * s - p.TextWidth(label)) / 2;
    const double rowTop = st.PrintAreaTop + r * rowH;
    if (st.PrintLineCount == 0) {
        const double y = rowTop + (rowH - th) / 2;
        PrintAt(p, labelX, y, label);
        PrintAt(p, c.textX + 300 * s, y, TrimBlanks(text));
        return p.TextWidth(text);
    }
    const double top = rowTop + (rowH - st.PrintLineCount * th) / 2;
    PrintAt(p, labelX, top, label);
    double width = 0;
    for (int j = 1; j <= st.PrintLineCount; ++j) {
        const QString line = st.PrintLines(j);
        PrintAt(p, c.textX + 300 * s, top + (j - 1) * th, TrimBlanks(line));
        width = std::max(width, p.TextWidth(line));
    }
    return width;
}

} // namespace

// ---- The refusals ------------------------------------------------------------------------

int RefuseOverlongDialogueLine(Form& form, SheetState& sheet, int t)
{
    MsgBox2(&form, UI(555), UI(603), QStringLiteral("Okay"));
    SwitchOffForLineJumble(form, sheet, t);
    return -1;
}

int RefuseOverlongDialogueLine(SheetPrint& sp, int t) { return RefuseOverlongDialogueLine(sp.form, sp.sheet, t); }

int RefuseDialogueWithoutLines(Form& form)
{
    MsgBox2(&form, UI(950), kProductTitleWord, QStringLiteral("Okay"));
    return -1;
}

int RefuseDialogueWithoutLines(SheetPrint& sp) { return RefuseDialogueWithoutLines(sp.form); }

namespace {

// Half Lines with nothing to cut: no line has two or more words.
int RefuseHalfLinesWithoutEnds(Form& form)
{
    MsgBox2(&form, UI(951), kProductTitleWord, QStringLiteral("Okay"));
    return -1;
}

} // namespace

bool CheckDialogueSheet(Form& form, SheetState& sheet)
{
    ProgramState& st = state();
    const int t = sheet.SheetType;
    const std::vector<dialogue::Turn> turns = SheetTurns(st);
    if (turns.empty()) {
        RefuseDialogueWithoutLines(form);
        return false;
    }
    if (t == kHalfLines || t == kWordJumble) {
        const SheetWords words = ScanSheetWords(turns);
        if (words.overlong >= 0) {
            RefuseOverlongDialogueLine(form, sheet, t);
            return false;
        }
        // An end is cut from every line of two or more words.
        if (t == kHalfLines && std::none_of(words.lines.begin(), words.lines.end(),
                                            [](const QStringList& line) { return line.size() >= 2; })) {
            RefuseHalfLinesWithoutEnds(form);
            return false;
        }
    } else if (t >= kGapDialogue0 && t <= kGapDialogue0 + 3) {
        const int level = t - kGapDialogue0;
        if (PlanGapDialogue(turns, level, SheetLetterTable(ExerciseCharset())).overlong >= 0) {
            // Kept for the on-screen Gap Dialogue, also when the lines are refused.
            st.DialogueGapLevel = level;
            RefuseOverlongDialogueLine(form, sheet, t);
            return false;
        }
    }
    return true;
}

namespace {

// The words of every turn for the sheet of type t, the random source seeded; or refused
// (said, and the type switched off when a line is too long).
struct ScannedTurns {
    std::vector<QStringList> lines;
    bool refused = false;
};
ScannedTurns ScanTurnsFor(SheetPrint& sp, int t)
{
    const std::vector<dialogue::Turn> turns = SheetTurns(state());
    if (turns.empty()) {
        RefuseDialogueWithoutLines(sp);
        return {{}, true};
    }
    SheetWords words = ScanSheetWords(turns);
    if (words.overlong >= 0) {
        RefuseOverlongDialogueLine(sp, t);
        return {{}, true};
    }
    Randomize();
    return {std::move(words.lines), false};
}

} // namespace

// ---- A turn from a line of its own -------------------------------------------------------

std::vector<QStringList> TurnLines(const PagePrinter& p, const TurnPieces& t, double room)
{
    std::vector<QStringList> lines(1);
    QString running;
    for (qsizetype i = 0; i < t.measured.size(); ++i) {
        const QString& piece = t.measured[i];
        if (p.TextWidth(running + piece) < room) {
            running += piece;
            lines.back() << t.printed[i];
        } else if (p.TextWidth(piece) < room) {
            running = piece;
            lines.push_back({t.printed[i]});
        } else {
            const QStringList parts = CutBetweenCharacters(t.printed[i], room, Measure(p));
            for (const QString& part : parts) lines.push_back({part});
            running = parts.back();
        }
    }
    return lines;
}

// ---- Line Jumble -----------------------------------------------------------------------

int PrintLineJumbleSheet(SheetPrint& sp)
{
    ProgramState& st = state();
    QStringList a, b;
    for (int i = 0; i < std::clamp(st.DialogueCountA, 0, dialogue::kMaxLinesEach); ++i) a << st.DialogueLinesA[i];
    for (int i = 0; i < std::clamp(st.DialogueCountB, 0, dialogue::kMaxLinesEach); ++i) b << st.DialogueLinesB[i];
    const int n = static_cast<int>(a.size() + b.size());
    if (n == 0) return RefuseDialogueWithoutLines(sp);
    Randomize();
    const QStringList boxes = LineJumbleSlots(a, b);

    PagePrinter& p = sp.p;
    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    PrintPageFrame(p, 0, QStringLiteral("dom"));
    const double s = st.PrintScale;
    // A box a line, across the area, 100 s inside its row above and below.
    BoxGrid grid;
    grid.area = ContentArea();
    grid.rows = n;
    grid.boxMarginY = 100 * s;
    grid.outline = BoxGrid::Boxes;
    PrintBoxOutline(p, grid);
    const double rowH = grid.cellHeight();
    const double textH = 0.85 * grid.box(0, 0).height();
    for (int i = 0; i < n; ++i) {
        const double rowTop = st.PrintAreaTop + i * rowH;
        // The square to number the line in, centred on the row.
        const double squareTop = rowTop + (rowH - 500 * s) / 2;
        Square(p, st.PrintLeft + 100 * s, squareTop, 500 * s);

        const QString& text = boxes[i];
        p.setFontSize(FitPrinterText(p, text, CInt(st.PrintAreaWidth - 1000 * s), CInt(textH), CInt(14 * s), 0));
        const double th = TH(p);
        if (st.PrintLineCount == 0) {
            PrintAt(p, 1200 * s, rowTop + (rowH - th) / 2, text);
        } else {
            const double top = rowTop + (rowH - st.PrintLineCount * th) / 2;
            for (int j = 1; j <= st.PrintLineCount; ++j) PrintAt(p, 1200 * s, top + (j - 1) * th, st.PrintLines(j));
        }
    }
    p.EndDoc();
    return 0;
}

// ---- Half Lines --------------------------------------------------------------------------

int PrintHalfLinesSheet(SheetPrint& sp)
{
    ProgramState& st = state();
    const ScannedTurns words = ScanTurnsFor(sp, kHalfLines);
    if (words.refused) return -1;
    const HalfLinesPlan plan = PlanHalfLines(words.lines);
    const int n = static_cast<int>(plan.lines.size());
    const int m = static_cast<int>(plan.ends.size());
    // Nothing to cut, nothing to match.
    if (m == 0) return RefuseHalfLinesWithoutEnds(sp.form);

    PagePrinter& p = sp.p;
    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    PrintPageFrame(p, 1, QString());
    const double s = st.PrintScale;

    // The columns share the width by their widest texts, at the frame's font.
    double maxFirst = 0, maxSecond = 0;
    for (const HalfLine& h : plan.lines) maxFirst = std::max(maxFirst, p.TextWidth(h.beginning));
    for (const QString& e : plan.ends) maxSecond = std::max(maxSecond, p.TextWidth(e));
    const double W = st.PrintAreaWidth - 1200 * s;
    const double firstW = std::clamp(W * maxFirst / (maxFirst + maxSecond), 0.4 * W, 0.6 * W);
    const double secondW = W - firstW;

    const HalfColumn left{n, firstW - 300 * s, 700 * s};
    const double rowH = static_cast<double>(st.PrintAreaHeight) / n;
    for (int r = 0; r < n; ++r) {
        const HalfLine& h = plan.lines[static_cast<size_t>(r)];
        const double width = PrintHalfRow(p, left, r, Label(kHalfLinesLabels, r), h.beginning);
        if (h.given) continue;
        // The answer square after the beginning as printed.
        const double x = st.PrintLeft + 500 * s + width + 100 * s;
        const double y = st.PrintAreaTop + r * rowH + (rowH - 400 * s) / 2;
        Square(p, x, y, 400 * s);
    }
    const HalfColumn right{m, secondW - 300 * s, st.PrintLeft + 1000 * s + firstW};
    for (int r = 0; r < m; ++r) PrintHalfRow(p, right, r, QString::number(r + 1) + u'.', plan.ends[r]);
    p.EndDoc();
    return 0;
}

// ---- Word Jumble -------------------------------------------------------------------------

int PrintWordJumbleSheet(SheetPrint& sp)
{
    const ScannedTurns words = ScanTurnsFor(sp, kWordJumble);
    if (words.refused) return -1;
    QStringList jumbled;
    for (const QStringList& line : words.lines) jumbled << JumbleLineWords(line);

    PagePrinter& p = sp.p;
    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    PrintPageFrame(p, 1, QString());
    QStringList labels;
    for (int r = 0; r < jumbled.size(); ++r) labels << Label(kWordJumbleLabels, r);
    PrintJumbledRows(p, labels, jumbled);
    p.EndDoc();
    return 0;
}

// ---- Gap Dialogue ------------------------------------------------------------------------

int PrintGapDialogueSheet(SheetPrint& sp)
{
    ProgramState& st = state();
    const int type = sp.sheet.SheetType;
    const int level = type - kGapDialogue0;
    // Kept for the on-screen Gap Dialogue, also when the lines are refused.
    st.DialogueGapLevel = level;
    const std::vector<dialogue::Turn> turns = SheetTurns(st);
    if (turns.empty()) return RefuseDialogueWithoutLines(sp);
    const GapSheet sheet = PlanGapDialogue(turns, level, SheetLetterTable(ExerciseCharset()));
    if (sheet.overlong >= 0) return RefuseOverlongDialogueLine(sp, type);

    // Each turn's pieces; the punctuation before its first word stands as a piece of
    // its own before it (a turn without words prints its label alone).
    std::vector<TurnPieces> turnPieces;
    for (const GapSheetLine& line : sheet.lines) {
        QStringList pieces = line.pieces;
        if (!pieces.isEmpty() && !line.lead.isEmpty()) pieces.prepend(line.lead);
        turnPieces.push_back({pieces, pieces});
    }

    PagePrinter& p = sp.p;
    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    PrintPageFrame(p, 1, QString());
    const double s = st.PrintScale;
    const double room = st.PrintAreaWidth - 800 * s;

    // The largest size from 16 s at which the printed lines fit the height.
    p.setFontSize(16 * s);
    int count = 0;
    while (true) {
        count = 0;
        for (const TurnPieces& t : turnPieces) count += static_cast<int>(TurnLines(p, t, room).size());
        if (!(count * TH(p) > st.PrintAreaHeight - 400 * s) || !OnePointSmaller(p)) break;
    }
    const double th = TH(p);
    const double pitch = std::min((st.PrintAreaHeight - 400 * s) / count, 6 * th);
    const auto lineTop = [&](int L) { return st.PrintAreaTop + 200 * s + pitch * (L - 1) + (pitch - th) / 2; };

    // The label at 600 s; the pieces from 1200 s, continuation lines without a label.
    int L = 0;
    for (int k = 0; k < static_cast<int>(turnPieces.size()); ++k) {
        ++L;
        PrintAt(p, 600 * s, lineTop(L), Label(kGapLabels, k));
        p.setCurrentX(1200 * s);
        const std::vector<QStringList> lines = TurnLines(p, turnPieces[static_cast<size_t>(k)], room);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                ++L;
                p.setCurrentX(1200 * s);
                p.setCurrentY(lineTop(L));
            }
            for (const QString& piece : lines[i]) p.Print(piece, PagePrinter::Stay);
        }
    }
    p.EndDoc();
    st.DialogueGapLevel = 1;
    return 0;
}

QV_SHEET_PRINTERS({
    {"frmDialWS", kLineJumble, PrintLineJumbleSheet, {}, ":/worksheets/dialogue/samples/linejumble.png", CheckDialogueSheet},
    {"frmDialWS", kHalfLines, PrintHalfLinesSheet, {}, ":/worksheets/dialogue/samples/halflines.png", CheckDialogueSheet},
    {"frmDialWS", kWordJumble, PrintWordJumbleSheet, {}, ":/worksheets/dialogue/samples/wordjumble.png", CheckDialogueSheet},
    {"frmDialWS", kGapDialogue0, PrintGapDialogueSheet, {}, ":/worksheets/dialogue/samples/gapdialogue0.png", CheckDialogueSheet},
    {"frmDialWS", kGapDialogue0 + 1, PrintGapDialogueSheet, {}, ":/worksheets/dialogue/samples/gapdialogue1.png", CheckDialogueSheet},
    {"frmDialWS", kGapDialogue0 + 2, PrintGapDialogueSheet, {}, ":/worksheets/dialogue/samples/gapdialogue2.png", CheckDialogueSheet},
    {"frmDialWS", kGapDialogue0 + 3, PrintGapDialogueSheet, {}, ":/worksheets/dialogue/samples/gapdialogue3.png", CheckDialogueSheet},
})

} // namespace qv::sheets
