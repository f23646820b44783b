/*
 * Works out the places of Gap Fill's texts, numbers, boxes and bank labels without painting any of
 * them. The load's layout sets the word bank first, since the bank decides how much height the
 * passage gets, then draws the passage and starts over at another font size while the result fits
 * badly. The drawing itself can also lower the font, and its caller must take over the size it
 * reports. The remaining functions serve scrolling and scaling of a finished drawing.
 */
#include "GapPassageLayout.h"
#include "activities/typing/TypingKeys.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/TextMeasurer.h"
#include <algorithm>
#include <cmath>

namespace qv::mixgap {

namespace {

MeasureFont Plain(double points) { return MeasureFont{points, false, false}; }
double Width(const QString& text, double points) { return textMeasurer().TextWidth(text, Plain(points)); }
double LineHeight(double points) { return textMeasurer().TextHeight(QStringLiteral("X"), Plain(points)); }

// Give up on a pathological passage rather than loop: far more passes than the font's
// range and the bank's reductions need.
constexpr int kPassLimit = 200;

} // namespace

// The text leans towards the side where a letter touches the box, so that word part and answer
// read as one: a prefix ending in a letter with no suffix gives Left. Letters on both sides, or on
// neither, give Centre.
BoxAlign GapBoxAlign(const QString& prefix, const QString& suffix, const QString& alphabet)
{
    const bool before = !prefix.isEmpty() && alphabet.contains(prefix.back());
    const bool after = !suffix.isEmpty() && alphabet.contains(suffix.front());
    if (before && !after) return BoxAlign::Left;
    if (after && !before) return BoxAlign::Right;
    return BoxAlign::Centre;
}

// Each pass halves every run of marks and counts one break, and the last single mark counts one
// more. One mark gives 1 break, two give 2 and four in a row give 3. The word is changed in place.
int CountLineBreaks(QString& word)
{
    static const QString pair = kLineBreakMark + kLineBreakMark;
    int breaks = 0;
    while (word.contains(pair)) {
        word.replace(pair, kLineBreakMark);
        ++breaks;
    }
    if (word.contains(kLineBreakMark)) {
        word.remove(kLineBreakMark);
        ++breaks;
    }
    return breaks;
}

PassageDrawing DrawGapPassage(const GapFillGame& game, const PassageDrawInput& in)
{
    const double s = in.scale;
    const QString alphabet = activity::AlphabetTable(in.fontCharset);
    PassageDrawing d;
    d.fontPoints = in.fontPoints;
    // Each turn draws the whole passage at one font size. A lowered font changes every width, so
    // the lists are emptied and the drawing starts again; the font floor bounds the number of
    // turns.
    for (;;) {
        bool again = false;
        d.texts.clear();
        d.numbers.clear();
        d.boxes.clear();
        d.grew = false;
        d.canvasHeight = in.viewportHeight;
        d.canvasPoints = d.fontPoints * s;
        const double pts = d.canvasPoints;
        const double lineHeight = LineHeight(pts);
        // About half the passage's size, but at least 6: 16 points give 9, while 8 points would
        // give 5 and are raised to 6.
        const double numberPoints = std::max(6.0, IntPart(pts / 2) + 1);
        const double right = in.canvasWidth - 360 * s;
        double x = 120 * s, y = 120 * s;

        // Returns false after lowering the font, and the caller must then abandon this turn.
        // Otherwise the canvas grows in small steps until the new line fits. With a full-screen
        // factor of 2 the font drops once the canvas is taller than 32630 twips; at the font floor
        // the canvas grows on regardless.
        auto newLine = [&]() -> bool {
            y += 1.3 * lineHeight;
            while (y + lineHeight > d.canvasHeight) {
                if ((d.canvasHeight + 120) * in.fullScreenFactor > 65500 && d.fontPoints > kPassageFontFloor) {
                    --d.fontPoints;
                    return false;
                }
                d.canvasHeight += 120 * s;
                d.grew = true;
            }
            x = 120 * s;
            return true;
        };
        auto number = [&](int g) {
            DrawnNumber n;
            n.gap = g;
            n.caption = u'(' + QString::number(g) + u')';
            n.points = numberPoints;
            n.width = Width(n.caption, numberPoints);
            n.height = LineHeight(numberPoints);
            return n;
        };
        auto draw = [&](const QString& text, bool solved) {
            if (!text.isEmpty()) d.texts.push_back({x, y, text, solved});
            x += Width(text, pts);
        };

        for (int i = 1; i <= game.passage().wordCount() && !again; ++i) {
            QString word = game.passage().words[i - 1];
            // Counted before the branches, because a solved gap replaces the word with its own
            // parts and the marks would be lost.
            const int breaks = CountLineBreaks(word);
            const int g = game.gapAt(i);
            if (g == 0 || game.solved(g)) {
                std::optional<DrawnNumber> n;
                double reserved = 0;
                if (g != 0) {
                    const PreparedGap& gap = game.gap(g);
                    word = gap.prefix + gap.answer + gap.suffix;
                    n = number(g);
                    reserved = n->width + 60 * s;
                }
                // The number's room is part of the test, so number and word stay on one line; the
                // trailing blank is not. The test is made once, so a word wider than a whole line
                // is still drawn after a single break.
                if (x + reserved + Width(word, pts) >= right && !newLine()) {
                    again = true;
                    break;
                }
                if (n) {
                    n->x = x + 30 * s;
                    n->y = y;
                    d.numbers.push_back(*n);
                    x += n->width + 60 * s;
                }
                draw(word + u' ', g != 0);
            } else {
                const PreparedGap& gap = game.gap(g);
                DrawnNumber n = number(g);
                // All boxes take the width of the widest shown text, so a box does not betray the
                // length of its own answer. It is measured again here because the canvas font may
                // differ from the one that chose the text.
                const double boxWidth = Width(in.widest, pts);
                // Prefix, number, box and suffix are tested together, so that a line break cannot
                // part a box from its word.
                if (x + n.width + 60 * s + Width(gap.prefix, pts) + boxWidth + Width(gap.suffix, pts) >= right
                    && !newLine()) {
                    again = true;
                    break;
                }
                draw(gap.prefix, false);
                n.x = x + 30 * s;
                n.y = y;
                d.numbers.push_back(n);
                x += n.width + 60 * s;
                d.boxes.push_back({g, x, y, boxWidth, lineHeight, pts, GapBoxAlign(gap.prefix, gap.suffix, alphabet)});
                x += boxWidth;
                draw(gap.suffix + u' ', false);
            }
            // These breaks follow the word and can lower the font too, even after the last word,
            // which is why the flag is looked at again after the loop.
            for (int b = 0; b < breaks; ++b) {
                if (!newLine()) {
                    again = true;
                    break;
                }
            }
        }
        if (!again) {
            d.endX = x;
            d.endY = y;
            d.lineHeight = lineHeight;
            return d;
        }
    }
}

CanvasBand WholeLinesBand(const PassageDrawing& drawing, double viewTop, double viewBottom)
{
    CanvasBand band{viewTop, viewBottom};
    const double h = drawing.lineHeight;
    auto leaveOut = [&](double lineTop) {
        if (lineTop < viewBottom && lineTop + h > viewBottom) band.bottom = std::min(band.bottom, lineTop);
        if (lineTop < viewTop && lineTop + h > viewTop) band.top = std::max(band.top, lineTop + h);
    };
    // Numbers and boxes stand on the lines of the texts; a line may hold only a box.
    for (const DrawnText& t : drawing.texts) leaveOut(t.y);
    for (const DrawnBox& b : drawing.boxes) leaveOut(b.top);
    for (const DrawnNumber& n : drawing.numbers) leaveOut(n.y);
    // A view lower than one line shows what falls in it rather than nothing.
    if (band.bottom <= band.top) return {viewTop, viewBottom};
    return band;
}

// The values fit CanvasTopFor: min puts the canvas's top at 0 and max puts its bottom on the
// viewport's. A canvas of 8000 in a viewport of 5000 gives 2500 to 4000, a large change of 300 and
// a top of -3000 at max.
PassageScroll SetupPassageScroll(double canvasHeight, double viewportHeight, double scale)
{
    PassageScroll p;
    p.max = static_cast<int>(RoundHalfEven(canvasHeight / 2));
    p.min = static_cast<int>(RoundHalfEven(viewportHeight / 2));
    p.smallChange = static_cast<int>(RoundHalfEven(120 * scale));
    p.largeChange = static_cast<int>(RoundHalfEven((p.max - p.min) / 5.0));
    return p;
}

BankLabelSize SizeOfBankLabel(const QString& word, double points)
{
    return {Width(word, points) + 15, LineHeight(points)};
}

// Takes the smaller of the two ratios, so the window fits both ways, with 390 twips of the height
// set aside. A screen of 20000 by 11640 and a window of 10000 by 7500 give 11250 / 7500 = 1.5, not
// 2. Sizes of zero or less give 1.
double FullScreenFactorFor(double screenWidth, double screenHeight, double scaleWidth, double scaleHeight)
{
    const double usable = screenHeight - 390;
    if (scaleWidth <= 0 || scaleHeight <= 0 || screenWidth <= 0) return 1;
    if (usable / screenWidth > scaleHeight / scaleWidth) return screenWidth / scaleWidth;
    return usable / scaleHeight;
}

GapFillLayout LayoutGapFill(const GapFillGame& game, const GapFillLayoutInput& in)
{
    GapFillLayout l;
    l.fontPoints = kPassageFontStart;
    for (int pass = 0; pass < kPassLimit; ++pass) {
        const double pts = l.fontPoints;
        // A fresh bank order at every pass.
        const std::vector<QString> words = game.shuffledBank();
        l.bank.clear();
        if (in.wordBank) {
            const double rowStep = RoundHalfEven(LineHeight(pts) * 1.3);
            double x = 1000, top = 6600;
            for (const QString& w : words) {
                BankLabel b;
                b.word = w;
                const BankLabelSize size = SizeOfBankLabel(w, pts);
                b.width = size.width;
                b.height = size.height;
                // A label that would reach 10200 opens a new row.
                if (!(x + b.width < 10200)) {
                    x = 1000;
                    top += rowStep;
                }
                b.left = x;
                b.top = top;
                l.bank.push_back(b);
                x += RoundHalfEven(480 + b.width);
            }
            if (!l.bank.empty()) {
                const double lastBottom = l.bank.back().top + l.bank.back().height;
                // Moves of 60 twips until the last row stands clear of the limit.
                const double lift = std::max(0.0, std::ceil((lastBottom + 120 - kBankBottomLimit) / 60)) * 60;
                // The whole bank moves up together and never down. A last bottom of 7300 is 325
                // too low, which makes 6 moves, or 360 twips.
                for (BankLabel& b : l.bank) b.top -= lift;
                l.bankTop = RoundHalfEven(l.bank.front().top - 120);
            } else {
                l.bankTop = kBankBottomLimit;
            }
            // Bank and passage share one font, so a bank that rises too high restarts the pass a
            // point smaller. The count lasts over all passes: a short passage may raise the font
            // again below, and the limit keeps the two from swapping for ever.
            if (l.bankTop < 5000 && l.bankReductions < kBankReductionLimit && l.fontPoints > kPassageFontFloor) {
                ++l.bankReductions;
                --l.fontPoints;
                continue;
            }
            // A single row left at 6600 puts the bank's top at 6480 and leaves 6480 - 240 - 840 =
            // 5400 for the passage.
            l.viewportHeight = l.bankTop - 240 - kViewportTop;
        } else {
            l.bankTop = kBankBottomLimit;
            l.viewportHeight = kBankBottomLimit - kViewportTop;
        }
        l.viewportHeight = std::max(l.viewportHeight, 600.0);

        l.widest = game.widestShown([pts](const QString& t) { return Width(t, pts); });
        PassageDrawInput d;
        d.fontPoints = l.fontPoints;
        d.scale = 1;
        d.canvasWidth = kCanvasWidth;
        d.viewportHeight = l.viewportHeight;
        d.fullScreenFactor = in.fullScreenFactor;
        d.fontCharset = in.fontCharset;
        d.widest = l.widest;
        l.drawing = DrawGapPassage(game, d);
        // The bank and the widest text were measured at the old size, so a font lowered while
        // drawing needs a full new pass.
        if (l.drawing.fontPoints != l.fontPoints) {
            l.fontPoints = l.drawing.fontPoints;
            continue;
        }
        // Limits how far the passage scrolls, measured in full screen: with a factor of 2 the
        // canvas may exceed the viewport by 12000 twips.
        if ((l.drawing.canvasHeight - l.viewportHeight) * in.fullScreenFactor > 24000
            && l.fontPoints > kPassageFontFloor) {
            --l.fontPoints;
            continue;
        }
        // The end is the top of the last line. In the 6255 twips left without a bank, a passage
        // ending above about 4691 gets a larger font.
        if (l.drawing.endY < 0.75 * l.viewportHeight && l.fontPoints < kPassageFontCeiling) {
            ++l.fontPoints;
            continue;
        }
        break;
    }
    return l;
}

} // namespace qv::mixgap
