#pragma once
// The geometry of the Multi-Choice page as plain functions of places and sizes
// (twips; s is the layout scale, 1 at the design size): the answer rows, the question
// box, the title band, the counter's arrows and the shrinking of one-line texts.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace qv::quiz {

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const Box&) const = default;
};

// ---- Answer rows ----------------------------------------------------------------------

// The widths the answer and feedback columns are shared by: the widest answer A and the
// widest feedback F, balanced so that neither is far narrower than the other (A at least
// F / 1.2, then F at least A / 1.2, each a whole number).
struct ColumnWeights {
    double answer = 0, feedback = 0;
};
ColumnWeights BalanceColumns(double widestAnswer, double widestFeedback);

struct AnswerRow {
    Box answer;     // the answer's shape
    Box button;     // the square button
    Box feedback;   // the feedback's shape
};

struct AnswerRowsPlan {
    double rowHeight = 0;      // e: the area's height shared by the answers
    double buttonSide = 0;     // b
    double answerWidth = 0;    // G
    double feedbackWidth = 0;  // K
    std::vector<AnswerRow> rows;
};

// Lays m answers over the answer area: each row an answer shape, half a button of gap,
// the button, half a button of gap and the feedback shape; buttons and shapes as large
// as the row allows (at most 495 s and 940 s) and centred in it. No answers: no rows.
AnswerRowsPlan PlanAnswerRows(const Box& area, int answers, ColumnWeights weights, double s);

// The size the answer and feedback labels are fitted from: 22 s for one answer down to
// 13 s for ten.
double AnswerFontStart(int answers, double s);

// The widest of some texts in the page's measuring font (twips).
double WidestText(const std::vector<QString>& texts);

// ---- The question -----------------------------------------------------------------------

// The scrolling question box's left and width: right of the picture (when there is one),
// reaching to the question band's right edge less the question player (when there is a
// question sound), else to the title band's right edge.
Box PlanQuestionBox(const Box& designBox, const Box& questionBand, const Box& titleBand,
                    std::optional<Box> picture, std::optional<double> playerWidth, double s);

// Whether a question fitted at this size is shown in the label (else in the scrolling box).
bool QuestionInLabel(double fittedSize, double s);

// ---- The title band ---------------------------------------------------------------------

struct TitleBandPlan {
    double titleWidth = 0;    // Label6: a third of the band
    double howToLeft = 0;     // Text2
    double howToWidth = 0;
};
// With a quiz sound the how-to text ends 120 before the quiz-sound label; without one it
// reaches to 120 before the band's right edge.
TitleBandPlan PlanTitleBand(const Box& band, double titleLeft, std::optional<double> quizLabelLeft);

// The header: the kind's name and the program's title, or the unit in a course of
// several units; blanks around it.
QString HeaderCaption(const QString& kindName, const QString& appTitle, bool courseBuild, int unitCount,
                      int currentUnit);
// The title: the exercise's title, else its file name, else "Untitled", between blanks.
QString TitleCaption(const QString& title, const QString& fileName, const QString& untitled);

// ---- The counter --------------------------------------------------------------------------

struct ArrowPlaces {
    double less = 0, more = 0;   // lefts of "<" and ">"
};
ArrowPlaces PlaceCounterArrows(double counterLeft, double counterWidth, double lessWidth, double s);

// ---- Shrinking a one-line text ------------------------------------------------------------

// The size a one-line text takes: from `start` down by 1 point while it is wider than
// `limit`, never below `floor`. `widthAt` measures the text at a size.
double ShrinkToWidth(double start, double floor, double limit, const std::function<double(double)>& widthAt);

// The smallest size the page's title, header and instruction line shrink to.
inline constexpr double kSmallestLineFont = 6;

} // namespace qv::quiz
