/*
 * Prints the current multiple-choice exercise as numbered questions with lettered answers in a
 * newly drawn order. It first estimates each question's height in lines at 11 s; PlanChoiceSheet
 * then divides these counts among pages, and each page is printed at its own line pitch from
 * ChoicePitch. FlowChoiceAnswers serves both the estimate and the printing, measuring through a
 * function passed in. The printer's font size carries over from a question to its answers, so the
 * order of the printing calls matters.
 */
#include "ChoiceSheet.h"
#include "activities/frame/Draw.h"
#include "core/forms/Form.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "quizzes/multichoice/ChoiceQuiz.h"
#include "worksheets/frame/PageFrame.h"
#include <algorithm>
#include <cmath>

namespace qv::sheets {

using platform::PagePrinter;

namespace {

// The gap is part of the running line, so it counts when the next answer is measured.
const QString kAfterAnswer = QStringLiteral("    ");

// Whole twips or points, halves to the even number.
double Whole(double v) { return std::nearbyint(v); }

void PrintAt(PagePrinter& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text, PagePrinter::Stay);
}

// The question's text from (x, y): on its one line made smaller while it is too wide (the
// answers then go back to the sheet's size); over several lines fitted from S + 1 into
// its estimated lines, never above S (the answers keep the fitted size).
void PrintQuestionText(PagePrinter& p, const QString& text, const ChoiceBlock& b, double x, double y, double S,
                       double F)
{
    // The size drops a point at a time and stops before passing kSmallestPrintSize, so a text can
    // still be too wide at the end.
    if (b.questionLines == 1) {
        while (p.TextWidth(text) > b.width && p.FontSize() - 1 >= kSmallestPrintSize) p.setFontSize(p.FontSize() - 1);
        PrintAt(p, x, y, text);
        p.setFontSize(S);
        return;
    }
    // Dividing by 1.25 takes the line spacing out of the box height: 3 lines at a pitch of 500
    // give 1200.
    double f = FitPrinterText(p, text, static_cast<int>(Whole(b.width)), CInt(b.questionLines * F / 1.25), CInt(S + 1), 0);
    f = std::max(std::min(f, S), kSmallestPrintSize);
    p.setFontSize(f);
    const ProgramState& st = state();
    if (st.PrintLineCount == 0) {
        PrintAt(p, x, y, text);
        return;
    }
    // If the fit made more lines than estimated, they move together to plain text height, because
    // the answers start after the estimated lines in any case.
    const double apart = st.PrintLineCount > b.questionLines ? p.TextHeight(QStringLiteral("X")) : F;
    for (int k = 1; k <= st.PrintLineCount; ++k) PrintAt(p, x, y + apart * (k - 1), st.PrintLines(k));
}

// The answers from (x, top), a line of them every F, at the printer's current size.
void PrintAnswers(PagePrinter& p, const ChoiceSheetQuestion& q, double width, double x, double top, double F)
{
    const auto measure = [&p](const QString& t) { return p.TextWidth(t); };
    // Flowed anew at the current size, which may be smaller than in the estimate, so the line
    // count can differ from answerLines.
    const std::vector<QStringList> lines = FlowChoiceAnswers(measure, q.answers, width);
    for (size_t l = 0; l < lines.size(); ++l) {
        p.setCurrentX(x);
        p.setCurrentY(top + F * static_cast<double>(l));
        // The position is set once per line; each piece goes on where the one before ended.
        for (const QString& piece : lines[l]) p.Print(piece, PagePrinter::Stay);
    }
}

} // namespace

std::vector<ChoiceSheetQuestion> DealChoiceSheet(const quiz::ChoiceExercise& exercise)
{
    std::vector<ChoiceSheetQuestion> questions;
    for (const quiz::ChoiceQuestion& q : exercise.questions) {
        ChoiceSheetQuestion s{q.text, {}, !q.pictureName.isEmpty(), q.picturePath};
        const int m = static_cast<int>(q.answers.size());
        // Only the order changes here. Letters are given later by place, so they follow the dealt
        // order and not the exercise's.
        for (int a : activity::DrawDistinct(m, m)) s.answers << q.answers[static_cast<size_t>(a)].text;
        questions.push_back(std::move(s));
    }
    return questions;
}

// Places count from 0: 0 gives "a) " and 2 gives "c) ".
QString ChoiceAnswerLabel(int place)
{
    return QString(QChar(u'a' + place)) + QStringLiteral(") ");
}

// Fills lines greedily. With a line width of 100, texts of 40 and a gap of 10, the first two reach
// 90; the third would reach 140 and opens a new line. Without answers the result is still one
// empty line.
std::vector<QStringList> FlowChoiceAnswers(const TextWidthAt& width, const QStringList& answers, double lineWidth)
{
    std::vector<QStringList> lines(1);
    QString line;
    bool closed = false;   // the line holds a wrapped answer: the next one starts a new line
    for (int j = 0; j < answers.size(); ++j) {
        const QString label = ChoiceAnswerLabel(j);
        const QString t = label + answers[j];
        if (!closed && width(line + t) < lineWidth) {
            line += t + kAfterAnswer;
            lines.back() << t + kAfterAnswer;
            continue;
        }
        closed = false;
        if (width(t) < lineWidth) {
            line = t + kAfterAnswer;
            lines.push_back({line});
            continue;
        }
        // Wider than the line: wrapped at its spaces (between characters where a word is
        // wider than the line), its label kept with the start of its text.
        const QChar noBreak(0xA0);
        // The no-break space stops a break between label and answer. Only the first one found is
        // turned back, so no-break spaces in the answer itself survive.
        bool labelSpace = true;
        for (QString part : BreakPrinterLines(width, QString(label).replace(u' ', noBreak) + answers[j], lineWidth)) {
            // The label's space is the first no-break space of the lines.
            if (const qsizetype at = labelSpace ? part.indexOf(noBreak) : -1; at >= 0) {
                part[at] = u' ';
                labelSpace = false;
            }
            lines.push_back({part});
        }
        // The old text left in line does no harm: closed skips the test that would use it, and the
        // next answer that fits replaces it.
        closed = true;
    }
    return lines;
}

ChoiceBlock EstimateChoiceBlock(const TextWidthAt& width, const ChoiceSheetQuestion& q, double areaWidth, double s,
                                double lineHeight)
{
    ChoiceBlock b;
    b.width = Whole(areaWidth - 800 * s);
    if (q.picture) b.width = Whole(b.width - 1600 * s);
    // A part line counts as a whole one: a text 12500 wide in a width of 5000 gives 2 + 1 = 3. An
    // exact multiple also gets the extra line.
    b.questionLines = static_cast<int>(IntPart(width(q.text) / b.width)) + 1;
    b.answerLines = static_cast<int>(FlowChoiceAnswers(width, q.answers, b.width).size());
    b.lines = b.questionLines + b.answerLines;
    // Adds lines until the block has 1600 s at the smallest pitch, enough for the 1500 s picture.
    // With s = 1 and a line height of 250, one line is 312.5, so a block of 3 lines grows to 6.
    // The line height must be above 0 or the loop would not end.
    if (q.picture)
        while (1.25 * lineHeight * b.lines < 1600 * s) ++b.lines;
    return b;
}

ChoicePlan PlanChoiceSheet(const std::vector<int>& blocks, double usableHeight, double minPitch)
{
    ChoicePlan plan;
    for (int b : blocks) plan.total += b;
    const int n = static_cast<int>(blocks.size());
    if (n == 0 || plan.total <= 0) return plan;
    // Starts with the fewest pages that keep the average pitch at minPitch: 60 lines in a height
    // of 14000 give 233 on one page and 466 on two, so a minimum of 350 needs two.
    int P = 1;
    while (P * usableHeight / plan.total < minPitch && P < plan.total) ++P;
    for (;;) {
        // The share of lines per page, rounded up. Blocks of 4, 4 and 4 on two pages have a share
        // of 6, so each page takes one and the third is left over; a third page is added and the
        // filling starts again. Each page takes at least one block, so this ends.
        const int R = (plan.total + P - 1) / P;
        plan.pages.clear();
        int q = 0;
        for (int page = 0; page < P && q < n; ++page) {
            ChoicePage pg;
            pg.first = q;
            while (q < n) {
                const int b = blocks[static_cast<size_t>(q)];
                const bool fits = b <= R - pg.lines;
                // A block taller than the share stands alone on its page.
                if (!fits && pg.count > 0) break;
                // Counted from 1; the printing takes 1 off again to get the distance from the top.
                pg.firstLines.push_back(pg.lines + 1);
                pg.lines += b;
                ++pg.count;
                ++q;
                if (!fits) break;
            }
            plan.pages.push_back(std::move(pg));
        }
        if (q == n) return plan;
        ++P;
    }
}

double ChoicePitch(const ChoicePlan& plan, int page, double usableHeight)
{
    const auto lines = [&plan](int k) { return plan.pages[static_cast<size_t>(k)].lines; };
    const int last = static_cast<int>(plan.pages.size()) - 1;
    int count = lines(page);
    // Keeps a short last page from being stretched: after a page of 30 lines, a last page of 10 in
    // a height of 12000 gets a pitch of 400, not 1200. A single page has none before it and
    // spreads over the full height.
    if (page == last && page > 0) count = std::max(count, lines(page - 1));
    return usableHeight / count;
}

namespace {

int RefuseQuizWithoutQuestions(Form& form)
{
    MsgBox2(&form, UI(971), kProductTitleWord, QStringLiteral("Okay"));
    return -1;
}

// The check before any dialog: a quiz without questions has nothing to print.
bool CheckMultiChoiceSheet(Form& form, SheetState&)
{
    if (!quiz::CurrentChoiceExercise().questions.empty()) return true;
    RefuseQuizWithoutQuestions(form);
    return false;
}

} // namespace

int PrintMultiChoiceSheet(SheetPrint& sp)
{
    PagePrinter& p = sp.p;
    ProgramState& st = state();
    const quiz::ChoiceExercise exercise = quiz::CurrentChoiceExercise();
    // Tested here as well, so the function also holds when called without CheckMultiChoiceSheet.
    if (exercise.questions.empty()) return RefuseQuizWithoutQuestions(sp.form);
    // Has to come before the answers are drawn in DealChoiceSheet.
    Randomize();
    const std::vector<ChoiceSheetQuestion> questions = DealChoiceSheet(exercise);
    quiz::WriteDefaultFeedback(AT(187), AT(188));

    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    PrintPageFrame(p, 1, QString());
    const double s = st.PrintScale;
    const double S = 11 * s;
    // Set after the frame is printed, because all the estimates below measure at the current size.
    p.setFontSize(S);

    const auto measure = [&p](const QString& t) { return p.TextWidth(t); };
    const double lineHeight = p.TextHeight(QStringLiteral("X"));
    std::vector<ChoiceBlock> blocks;
    std::vector<int> lines;
    for (const ChoiceSheetQuestion& q : questions) {
        // blocks and lines run parallel to questions, so one index serves all three.
        blocks.push_back(EstimateChoiceBlock(measure, q, st.PrintAreaWidth, s, lineHeight));
        lines.push_back(blocks.back().lines);
    }
    const double usable = st.PrintAreaHeight - 400 * s;
    // The smallest pitch uses the same 1.25 as the picture loop in EstimateChoiceBlock; the two
    // must agree or a picture could outgrow its block.
    const ChoicePlan plan = PlanChoiceSheet(lines, usable, 1.25 * lineHeight);
    const int pages = static_cast<int>(plan.pages.size());

    for (int pg = 0; pg < pages; ++pg) {
        const ChoicePage& page = plan.pages[static_cast<size_t>(pg)];
        if (pg > 0) {
            p.NewPage();
            PrintPageFrame(p, 1, QString());
        }
        PrintPageNumber(p, pg + 1, pages);
        const double F = ChoicePitch(plan, pg, st.PrintAreaHeight - 400 * s);
        for (int k = 0; k < page.count; ++k) {
            const int q = page.first + k;
            const ChoiceSheetQuestion& question = questions[static_cast<size_t>(q)];
            const ChoiceBlock& b = blocks[static_cast<size_t>(q)];
            // With F = 400, a block whose first line is 5 starts 1600 below the page's first line.
            const double y = st.PrintAreaTop + 200 * s + F * (page.firstLines[static_cast<size_t>(k)] - 1);
            // The question before may have left a smaller fitted size.
            p.setFontSize(S);
            PrintAt(p, 600 * s, y, QString::number(q + 1) + QStringLiteral("."));
            double x = 1050 * s;
            if (question.picture) {
                PrintPicture(p, question.picturePath, 1050 * s, y, 1500 * s, 1500 * s);
                x = 2700 * s;
            }
            PrintQuestionText(p, question.text, b, x, y, S, F);
            // Starts after the estimated question lines, not the printed ones, so the block stays
            // at its planned place.
            PrintAnswers(p, question, b.width, x, y + F * b.questionLines, F);
        }
    }
    p.EndDoc();
    return 0;
}

QV_SHEET_PRINTERS({
    {"frmMChWS", 0, PrintMultiChoiceSheet, {}, ":/worksheets/multichoice/samples/multichoice.png", CheckMultiChoiceSheet},
})

} // namespace qv::sheets
