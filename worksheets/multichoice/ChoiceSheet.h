#pragma once
// The Multi-Choice worksheet, the one sheet of frmMChWS: every question of the quiz,
// numbered, with its picture when it has one, and below it its answers labelled "a) " to
// "j) " in an order drawn for this print. Each question is a block of lines; the blocks
// are shared out over as few pages as keep the lines apart, a block never split.
//
//   std::vector<ChoiceSheetQuestion> qs = DealChoiceSheet(quiz::CurrentChoiceExercise());
//   // at the sheet's size S on the printer:
//   const ChoiceBlock b = EstimateChoiceBlock(width, qs[0], areaWidth, s, lineHeight);
//   const ChoicePlan plan = PlanChoiceSheet({b.lines, ...}, usableHeight, 1.25 * lineHeight);
//   const double F = ChoicePitch(plan, page, usableHeight);   // the page's line pitch
#include "worksheets/frame/SheetRegistry.h"
#include <QStringList>
#include <functional>
#include <vector>

namespace qv::quiz {
struct ChoiceExercise;
}

namespace qv::sheets {

// One question as the sheet prints it.
struct ChoiceSheetQuestion {
    QString text;
    QStringList answers;    // in the order drawn for this print
    bool picture = false;   // the question names a picture
    QString picturePath;    // the file printed
};

// The quiz's questions, the answers of each in a new order drawn on its own through the
// program's random source.
std::vector<ChoiceSheetQuestion> DealChoiceSheet(const quiz::ChoiceExercise& exercise);

// The place labels "a) " .. "j) ".
QString ChoiceAnswerLabel(int place);

// The width of a text at the printer's current font (twips).
using TextWidthAt = std::function<double(const QString&)>;

// The answers as they flow on the lines of a question: each labelled and followed by
// four spaces, on the line while the line and it stay narrower than the width, else on
// a new line. An answer wider than the width is wrapped at its spaces within it (a word
// wider than the line broken between characters), its label kept with its text, on lines
// of its own: the next answer starts a new line, and when it is the first answer the
// line above it stays empty. One list of pieces a line.
std::vector<QStringList> FlowChoiceAnswers(const TextWidthAt& width, const QStringList& answers, double lineWidth);

// A question's block at the sheet's size: the width of its text and answers (the area
// less 800 s, less 1600 s more beside a picture), its estimated question and answer
// lines, and its lines in all (with a picture at least as many as cover 1600 s).
struct ChoiceBlock {
    double width = 0;
    int questionLines = 0;
    int answerLines = 0;
    int lines = 0;
    bool operator==(const ChoiceBlock&) const = default;
};
ChoiceBlock EstimateChoiceBlock(const TextWidthAt& width, const ChoiceSheetQuestion& q, double areaWidth, double s,
                                double lineHeight);

// The pages of a sheet: the questions of each (first and count), the line on its page at
// which each of them starts (from 1) and the lines the page holds.
struct ChoicePage {
    int first = 0;
    int count = 0;
    int lines = 0;
    std::vector<int> firstLines;
    bool operator==(const ChoicePage&) const = default;
};
struct ChoicePlan {
    int total = 0;   // the lines of all blocks
    std::vector<ChoicePage> pages;
};

// Shares the blocks out: as many pages as keep the lines of an even share at least
// `minPitch` apart on `usableHeight`; each page takes blocks while they fit its share
// (the lines over the pages, rounded up), and a page more is taken while blocks are
// left. A block taller than a share stands alone on a page of its own, so the plan
// always ends; pages the blocks do not reach are not counted. No blocks, no pages.
ChoicePlan PlanChoiceSheet(const std::vector<int>& blocks, double usableHeight, double minPitch);

// The line pitch of a page (from 0): its height over its lines; the last page of several
// keeps the pitch of the page before it, unless its own lines would then run past the
// area.
double ChoicePitch(const ChoicePlan& plan, int page, double usableHeight);

// Prints the sheet (0), or, for a quiz without questions, says so and prints nothing (-1).
int PrintMultiChoiceSheet(SheetPrint& sp);

} // namespace qv::sheets
