#include "MultiMatchSheet.h"
#include "core/forms/Form.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PagePlan.h"
#include "worksheets/frame/SheetTypeSwitch.h"
#include "worksheets/multichoice/ChoiceSheet.h"
#include <algorithm>

namespace qv::sheets {

using platform::PagePrinter;

namespace {

constexpr int kMatchingType = 0, kMultiMatchType = 1;
constexpr int kOptions = 3;

void PrintMultiMatchText(PagePrinter& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text, PagePrinter::Stay);
}

// The lines FitPrinterText left: its lines when it broke the text, else none.
QStringList BrokenLines()
{
    const ProgramState& st = state();
    QStringList lines;
    for (int q = 1; q <= st.PrintLineCount; ++q) lines << st.PrintLines(q);
    return lines;
}

// An option as it prints: its size, and its lines when it is broken (else it prints whole).
struct PrintedOption {
    QString text;
    double size = 0;
    QStringList lines;
    double height = 0;   // at its own size
    bool broken() const { return !lines.isEmpty(); }
};

// The option at its size (at most `start`), fitted when wider than the room: printed
// whole, or broken into as many lines as it needs.
PrintedOption FitOption(PagePrinter& p, const QString& text, double start, double room, double roomHeight)
{
    PrintedOption o{text, start, {}, 0};
    p.setFontSize(start);
    if (p.TextWidth(text) > room) {
        o.size = std::max<double>(FitPrinterText(p, text, CLng(room), CLng(roomHeight), CLng(start), 0), kSmallestPrintSize);
        o.lines = BrokenLines();
        p.setFontSize(o.size);
    }
    return o;
}

// Prints a broken option's lines one under the other from (x, top), `pitch` apart.
void PrintOptionLines(PagePrinter& p, const PrintedOption& o, double x, double top, double pitch)
{
    for (int q = 0; q < o.lines.size(); ++q) PrintMultiMatchText(p, x, top + q * pitch, o.lines[q]);
}

// Refuses the sheet when it must: the type switched off, Matching chosen, the reason said.
bool Refused(Form& form, MultiMatchRefusal why)
{
    if (why == MultiMatchRefusal::None) return false;
    SwitchSheetTypeOff(form, kMultiMatchType, kMatchingType);
    if (why == MultiMatchRefusal::TooFewPairs) MsgBox2(&form, UI(650), UI(600), QStringLiteral("Okay"));
    else MsgBox2(&form, UI(649), UI(601), QStringLiteral("Okay"));
    return true;
}

// The check before any dialog.
bool CheckMultiMatch(Form& form, MultiMatchMember member) { return !Refused(form, MultiMatchRefusalOf(MultiMatchPairs(member))); }
bool CheckTextMultiMatch(Form& form, SheetState&) { return CheckMultiMatch(form, MultiMatchMember::Text); }
bool CheckPictureMultiMatch(Form& form, SheetState&) { return CheckMultiMatch(form, MultiMatchMember::Picture); }

// ---- The Text member -------------------------------------------------------------------

// A question laid out at a start size: the question line's size and height, the options
// at theirs, the tallest option and the height of the whole.
struct TextQuestion {
    QString line;   // the number, ". " and the left text
    double size = 0, qh = 0;
    std::vector<PrintedOption> options;
    double oh = 0, T = 0;
};

TextQuestion LayOutTextQuestion(PagePrinter& p, const quiz::Question& q, int number, double m)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const double third = (st.PrintAreaWidth - 1600 * s) / 3;
    TextQuestion l;
    l.line = QString::number(number) + QStringLiteral(". ") + q.prompt;
    double z = 12 * s;
    while (true) {
        p.setFontSize(z);
        // The margin of the question line is not scaled.
        ShrinkToWidth(p, l.line, st.PrintAreaWidth - 1000, 1);
        l.size = p.FontSize();
        l.qh = p.TextHeight(q.prompt);
        l.options.clear();
        l.oh = 0;
        for (const QString& text : q.alternatives.options) {
            PrintedOption o = FitOption(p, text, z, third, m - l.qh);
            const double one = p.TextHeight(text);
            o.height = RoundHalfEven(o.broken() ? o.lines.size() * one : one);
            l.oh = std::max(l.oh, o.height);
            l.options.push_back(std::move(o));
        }
        l.T = l.oh + l.qh;
        if (!(l.T > m) || z <= kSmallestPrintSize) break;
        z = std::max(kSmallestPrintSize, z - 1);
    }
    return l;
}

void PrintTextQuestion(PagePrinter& p, const TextQuestion& l, double rowTop, double h, double m)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const double band = rowTop + (h - m) / 2;
    p.setFontSize(l.size);
    PrintMultiMatchText(p, 600 * s, band + (m - l.T) / 3, l.line);
    for (int j = 0; j < static_cast<int>(l.options.size()); ++j) {
        const PrintedOption& o = l.options[static_cast<size_t>(j)];
        const double x = (st.PrintAreaWidth - 400 * s) / 3 * j + 1000 * s;
        const double y = band + l.qh + (m - l.T) / 1.5 + (l.oh - o.height) / 2;
        p.setFontSize(o.size);
        PrintMultiMatchText(p, x, y, ChoiceAnswerLabel(j));
        if (o.broken()) PrintOptionLines(p, o, x + 300 * s, y, p.TextHeight(o.text));
        else PrintMultiMatchText(p, x + 300 * s, y, o.text);
    }
}

// ---- The Picture member ----------------------------------------------------------------

// The layout of a page of c pictures.
struct PicturePage {
    bool twoColumns = false;
    int rows = 0;
    double pw = 0, ow = 0, h = 0, m = 0, side = 0;
};

PicturePage LayOutPicturePage(int c)
{
    const ProgramState& st = state();
    const double s = st.PrintScale, W = st.PrintAreaWidth;
    PicturePage g;
    g.twoColumns = c > 9;
    g.rows = g.twoColumns ? static_cast<int>(IntPart((c + 1) / 2.0)) : c;
    g.pw = g.twoColumns ? W / 6 : W / 4;
    g.ow = g.twoColumns ? W / 2 - g.pw : W - g.pw;
    g.h = IntPart(st.PrintAreaHeight / static_cast<double>(g.rows));
    g.m = IntPart(0.85 * g.h);
    if (g.pw - 600 * s > g.m) {
        g.side = g.m;
        g.pw = 600 * s + g.side;
        if (!g.twoColumns) g.ow = W - g.pw;   // two columns keep their option width
    } else {
        g.side = g.pw - 600 * s;
    }
    return g;
}

// An option of a picture question in its box (x the label's left, the option 300 s
// further right; top and height of the band it is centred in), fitted when wider.
void PrintPictureOption(PagePrinter& p, int j, const QString& text, double x, double top, double band, double room)
{
    const double s = state().PrintScale;
    p.setFontSize(12 * s);
    PrintMultiMatchText(p, x, top + (band - p.TextHeight(QStringLiteral("X"))) / 2, ChoiceAnswerLabel(j));
    const PrintedOption o = FitOption(p, text, 12 * s, room, 0.9 * band);
    if (o.broken()) {
        const double th = p.TextHeight(QStringLiteral("X"));
        PrintOptionLines(p, o, x + 300 * s, top + (band - o.lines.size() * th) / 2, th);
    } else {
        PrintMultiMatchText(p, x + 300 * s, top + (band - p.TextHeight(text)) / 2, text);
    }
}

void PrintPictureQuestions(PagePrinter& p, const std::vector<quiz::Question>& questions, const SheetPage& page, int n)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const PicturePage g = LayOutPicturePage(page.count);
    const double top = st.PrintAreaTop;
    if (g.twoColumns) {
        const double x = st.PrintLeft + st.PrintAreaWidth / 2.0;
        p.Line(x, top, x, st.PrintBottom);
    }
    for (int r = 1; r < g.rows; ++r) p.Line(st.PrintLeft, top + r * g.h, st.PrintRight, top + r * g.h);
    for (int k = 0; k < page.count; ++k) {
        const quiz::Question& q = questions[static_cast<size_t>(page.start + k)];
        const int j = k < g.rows ? 0 : 1, r = k < g.rows ? k : k - g.rows;
        const double L = st.PrintLeft + j * (g.ow + g.pw);
        const double px = L + 500 * s, py = top + r * g.h + (g.h - g.side) / 2;
        PrintPicture(p, q.prompt, px, py, g.side, g.side);
        p.setFontSize(12 * s);
        const QString number = ItemNumberLabel(page.start + k, k, n) + u'.';
        PrintMultiMatchText(p, px - 500 * s + (500 * s - p.TextWidth(number)) / 2, py, number);
        const double yb = top + r * g.h + (g.h - g.m) / 2;
        for (int o = 0; o < kOptions; ++o) {
            const QString& text = q.alternatives.options[static_cast<size_t>(o)];
            if (g.twoColumns) {
                const double b = g.m / 3;
                PrintPictureOption(p, o, text, L + g.pw + 200 * s, yb + o * b, b, g.ow - 700 * s);
            } else {
                const double oc = g.ow / 3;
                PrintPictureOption(p, o, text, L + g.pw + o * oc + 200 * s, yb, g.m, oc - 700 * s);
            }
        }
    }
}

// The questions of the sheet, or nothing when it is refused.
std::optional<std::vector<quiz::Question>> SheetQuestions(SheetPrint& sp, MultiMatchMember member)
{
    const quiz::QuizPairs pairs = MultiMatchPairs(member);
    if (Refused(sp.form, MultiMatchRefusalOf(pairs))) return std::nullopt;
    std::vector<quiz::Question> questions = DrawMultiMatchQuestions(pairs, sp.sheet.SheetItemCount);
    if (questions.empty()) return std::nullopt;
    return questions;
}

} // namespace

quiz::QuizPairs MultiMatchPairs(MultiMatchMember member)
{
    quiz::QuizPairs pairs =
        quiz::QuizPairs::Of(ExercisePairs::Of(member == MultiMatchMember::Picture ? MatchKind::Picture : MatchKind::Text));
    // The form has filled every empty right text with blanks: they are still no answer.
    pairs.emptyBlankAnswers();
    return pairs;
}

MultiMatchRefusal MultiMatchRefusalOf(const quiz::QuizPairs& pairs)
{
    if (pairs.count() < kOptions) return MultiMatchRefusal::TooFewPairs;
    if (pairs.distinctAnswers(quiz::EmptyAnswers::Skip) < kOptions) return MultiMatchRefusal::TooFewDifferent;
    return MultiMatchRefusal::None;
}

std::vector<quiz::Question> DrawMultiMatchQuestions(const quiz::QuizPairs& pairs, int n)
{
    if (MultiMatchRefusalOf(pairs) != MultiMatchRefusal::None) return {};
    return quiz::DrawQuestions(pairs, kOptions, n).value_or(std::vector<quiz::Question>());
}

int PrintTextMultiMatchSheet(SheetPrint& sp)
{
    const std::optional<std::vector<quiz::Question>> questions = SheetQuestions(sp, MultiMatchMember::Text);
    if (!questions) return -1;
    PagePrinter& p = sp.p;
    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    const ProgramState& st = state();
    PrintSheetPages(p, MakePagePlan(static_cast<int>(questions->size())), 0, QString(), [&](const SheetPage& page) {
        const double h = IntPart(st.PrintAreaHeight / static_cast<double>(page.count));
        const double m = IntPart(0.85 * h);
        for (int k = 0; k < page.count; ++k) {
            const double rowTop = st.PrintAreaTop + k * h;
            if (k < page.count - 1) p.Line(st.PrintLeft, rowTop + h, st.PrintRight, rowTop + h);
            const int t = page.start + k;
            const TextQuestion l = LayOutTextQuestion(p, (*questions)[static_cast<size_t>(t)], t + 1, m);
            PrintTextQuestion(p, l, rowTop, h, m);
        }
    });
    p.EndDoc();
    return 0;
}

int PrintPictureMultiMatchSheet(SheetPrint& sp)
{
    const std::optional<std::vector<quiz::Question>> questions = SheetQuestions(sp, MultiMatchMember::Picture);
    if (!questions) return -1;
    PagePrinter& p = sp.p;
    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    const int n = static_cast<int>(questions->size());
    PrintSheetPages(p, MakePagePlan(n), 0, QString(),
                    [&](const SheetPage& page) { PrintPictureQuestions(p, *questions, page, n); });
    p.EndDoc();
    return 0;
}

QV_SHEET_PRINTERS({
    {"frmTextWS", kMultiMatchType, PrintTextMultiMatchSheet, {}, ":/worksheets/multimatch/samples/text.png",
     CheckTextMultiMatch},
    {"frmPicWS", kMultiMatchType, PrintPictureMultiMatchSheet, {}, ":/worksheets/multimatch/samples/picture.png",
     CheckPictureMultiMatch},
})

} // namespace qv::sheets
