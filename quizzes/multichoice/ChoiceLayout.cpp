/*
 * Turns boxes, text widths and the scale s into places, sizes and captions for the page, without
 * touching a control. The answer rows take three steps: WidestText measures each column,
 * BalanceColumns limits how unequal the two widths are, and PlanAnswerRows divides the area by the
 * result. The other functions stand alone and work from their arguments.
 */
#include "ChoiceLayout.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/TextMeasurer.h"
#include <algorithm>

namespace qv::quiz {

namespace {

// The font every answer and feedback text is measured in to share the row's width.
constexpr MeasureFont kMeasuringFont{12, false, false};

} // namespace

ColumnWeights BalanceColumns(double widestAnswer, double widestFeedback)
{
    ColumnWeights w{widestAnswer, widestFeedback};
    // The answer is raised first and the feedback is then checked against the raised value. Widths
    // 1000 and 3000 become 2500 and 3000; widths 2400 and 0 become 2400 and 2000.
    if (w.feedback / 1.2 > w.answer)
        w.answer = RoundHalfEven(w.feedback / 1.2);
    if (w.feedback < w.answer / 1.2)
        w.feedback = RoundHalfEven(w.answer / 1.2);
    return w;
}

AnswerRowsPlan PlanAnswerRows(const Box& area, int answers, ColumnWeights weights, double s)
{
    AnswerRowsPlan plan;
    if (answers < 1)
        return plan;   // an empty answer area
    const double e = RoundHalfEven(area.height / answers);
    const double b = e < 555 * s ? e - 60 * s : 495 * s;
    // Nothing to measure (every text empty): the columns share the room evenly.
    if (weights.answer + weights.feedback <= 0)
        weights = {1, 1};
    // The button and its two half-button gaps take 2 b. Since 1.1 and 0.9 favour the answers, G +
    // K can pass this room by about 1% when the answer weighs more; the 120 s held back takes that
    // up.
    const double room = area.width - 120 * s - 2 * b;
    const double sum = weights.answer + weights.feedback;
    const double G = RoundHalfEven(room * 1.1 * weights.answer / sum);
    const double K = RoundHalfEven(room * 0.9 * weights.feedback / sum);
    const double buttonLeft = area.left + G + b / 2;
    const double shapeHeight = e < 1000 * s ? e - 60 * s : 940 * s;

    plan.rowHeight = e;
    plan.buttonSide = b;
    plan.answerWidth = G;
    plan.feedbackWidth = K;
    for (int i = 0; i < answers; ++i) {
        const double rowTop = area.top + e * i;
        // Both cases meet at e = 555 s, where the margin is 30 s either way. Taller rows keep the
        // 495 s button and centre it.
        const double buttonTop = e < 555 * s ? rowTop + 30 * s : rowTop + (e - 495 * s) / 2;
        const double shapeTop = e < 1000 * s ? rowTop + 30 * s : rowTop + (e - 940 * s) / 2;
        AnswerRow row;
        row.button = {buttonLeft, buttonTop, b, b};
        row.answer = {area.left, shapeTop, G, shapeHeight};
        row.feedback = {buttonLeft + 1.5 * b, shapeTop, K, shapeHeight};
        plan.rows.push_back(row);
    }
    return plan;
}

double AnswerFontStart(int answers, double s) { return (23 - answers) * s; }

double WidestText(const std::vector<QString>& texts)
{
    double widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, textMeasurer().TextWidth(t, kMeasuringFont));
    return widest;
}

Box PlanQuestionBox(const Box& designBox, const Box& questionBand, const Box& titleBand, std::optional<Box> picture,
                    std::optional<double> playerWidth, double s)
{
    Box box = designBox;
    // Top and height stay those of the design box. A picture at 240, 1215 wide, puts the left at
    // 1575 when s is 1.
    box.left = picture ? picture->right() + 120 * s : questionBand.left;
    const double right = playerWidth ? questionBand.right() - 120 * s - *playerWidth : titleBand.right();
    box.width = std::max(0.0, right - box.left);
    return box;
}

bool QuestionInLabel(double fittedSize, double s) { return !(fittedSize < 16 * s); }

TitleBandPlan PlanTitleBand(const Box& band, double titleLeft, std::optional<double> quizLabelLeft)
{
    TitleBandPlan p;
    p.titleWidth = band.width / 3;
    p.howToLeft = titleLeft + p.titleWidth + 120;
    const double end = quizLabelLeft ? *quizLabelLeft : band.right();
    p.howToWidth = std::max(0.0, end - p.howToLeft - 120);
    return p;
}

QString HeaderCaption(const QString& kindName, const QString& appTitle, bool courseBuild, int unitCount,
                      int currentUnit)
{
    if (courseBuild && unitCount >= 2)
        return QStringLiteral(" Unit ") + QString::number(currentUnit) + QStringLiteral(" - ") + appTitle + u' ';
    return kindName + QStringLiteral(" - ") + appTitle + u' ';
}

QString TitleCaption(const QString& title, const QString& fileName, const QString& untitled)
{
    if (!title.isEmpty())
        return u' ' + title + u' ';
    return u' ' + (fileName.isEmpty() ? untitled : fileName) + u' ';
}

ArrowPlaces PlaceCounterArrows(double counterLeft, double counterWidth, double lessWidth, double s)
{
    // The left arrow's own width is subtracted too, so both gaps are 120 s: a counter at 4920,
    // 1455 wide, with a 495 button gives 4305 and 6495.
    return {counterLeft - 120 * s - lessWidth, counterLeft + counterWidth + 120 * s};
}

double ShrinkToWidth(double start, double floor, double limit, const std::function<double(double)>& widthAt)
{
    double size = start;
    // A step is taken only if it stays at or above the floor: from 9.5 with floor 6 the smallest
    // result is 6.5, which may still be wider than the limit.
    while (size - 1 >= floor && widthAt(size) > limit)
        size -= 1;
    return size;
}

} // namespace qv::quiz
