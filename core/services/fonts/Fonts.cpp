#include "Fonts.h"
#include "SizeSearch.h"
#include "core/forms/Form.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/Conversions.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/state/ProgramState.h"
#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {
namespace {

bool TakesFormFont(ControlKind k)
{
    switch (k) {
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::DriveListBox:
    case ControlKind::DirListBox:
    case ControlKind::FileListBox:
    case ControlKind::ListBox:
    case ControlKind::PictureBox:
        return true;
    default:
        return false;
    }
}

// The text as the fitting measures it: hidden letters count as X.
QString Measured(const QString& text)
{
    QString t = text;
    t.replace(QChar(kMaskCharacter), u'X');
    return t;
}

// A size in points as the fitting procedures take it (a whole number, never below the floor).
double StartSize(double startSize)
{
    return std::max(kSmallestFontSize, RoundHalfEven(startSize));
}

int ResultSize(double size)
{
    return static_cast<int>(RoundHalfEven(size));
}

// Line counting at one size, shared by both procedures; `t` is 1-based through ch().
//
// A line is measured whole, as the breaking rules ask, but only where its end is in
// doubt: every stretch between spaces is measured once per size (a word met again is
// not measured again), and the sums of those widths point at the space where a line
// most likely ends. The exact width then decides there and at the spaces beside it.
// Since a text never grows narrower when it goes on, the space found is the one a
// scan from the far end would find, and a rest that is too wide already within its
// first line's worth is too wide as a whole.
class Fitter {
public:
    Fitter(const QString& t, const TextMeasurer& m, bool bold, float wmax)
        : t(t), m(m), font{0, bold, false}, wmax(wmax)
    {
        for (int i = 1; i <= len(); ++i)
            if (ch(i) == u' ') spaces.push_back(i);
    }

    QChar ch(int i) const { return t[i - 1]; }
    int len() const { return static_cast<int>(t.size()); }
    bool fits(const QString& s) const { return static_cast<float>(m.TextWidth(s, font)) < wmax; }
    double lineHeight() const { return m.TextHeight(t, font); }

    void setSize(double points)
    {
        font.points = points;
        // before[p]: the summed widths of the words and spaces before character p, exact
        // at every place where a word starts or ends.
        before.assign(static_cast<size_t>(len()) + 2, 0.0);
        words.clear();
        spaceWidth = m.TextWidth(QStringLiteral(" "), font);
        double sum = 0;
        int wordStart = 0;
        for (int p = 1; p <= len(); ++p) {
            before[static_cast<size_t>(p)] = sum;
            if (ch(p) == u' ') {
                sum += spaceWidth;
                continue;
            }
            if (wordStart == 0) wordStart = p;
            if (p == len() || ch(p + 1) == u' ') {
                const QString word = t.mid(wordStart - 1, p - wordStart + 1);
                auto it = words.constFind(word);
                if (it == words.constEnd()) it = words.insert(word, m.TextWidth(word, font));
                sum += *it;
                wordStart = 0;
            }
        }
        before[static_cast<size_t>(len()) + 1] = sum;
    }

    // The last space at or before `from` (not before `start`) whose line before it fits,
    // with one space after it; 0 when none.
    int breakAt(int from, int start) const
    {
        const auto first = std::lower_bound(spaces.begin(), spaces.end(), start);
        const auto last = std::upper_bound(spaces.begin(), spaces.end(), from);
        if (first == last) return 0;
        const int lo = static_cast<int>(first - spaces.begin());
        const int hi = static_cast<int>(last - spaces.begin()) - 1;
        const auto lineFits = [&](int k) { return fits(t.mid(start - 1, spaces[k] - start) + u' '); };
        // The last space whose summed line is within the width.
        int k = lo - 1;
        for (int a = lo, b = hi; a <= b;) {
            const int mid = (a + b) / 2;
            if (static_cast<float>(summed(start, spaces[mid]) + spaceWidth) < wmax) {
                k = mid;
                a = mid + 1;
            } else {
                b = mid - 1;
            }
        }
        if (k >= lo && !lineFits(k)) {
            do --k;
            while (k >= lo && !lineFits(k));
        } else {
            while (k < hi && lineFits(k + 1)) ++k;
        }
        return k >= lo ? spaces[k] : 0;
    }

    // Whether the rest of the text from `start` (after a space, or 1) fits on one line.
    bool restFits(int start) const
    {
        // A first part of the rest already as wide as the line settles it.
        const auto next = std::lower_bound(spaces.begin(), spaces.end(), start);
        for (auto it = next; it != spaces.end(); ++it) {
            if (static_cast<float>(summed(start, *it)) < wmax) continue;
            if (!fits(t.mid(start - 1, *it - start))) return false;
            break;
        }
        return fits(t.mid(start - 1));
    }

private:
    // The summed widths of characters start to end - 1 (both at word edges).
    double summed(int start, int end) const { return before[static_cast<size_t>(end)] - before[static_cast<size_t>(start)]; }

    const QString& t;
    const TextMeasurer& m;
    MeasureFont font;
    float wmax;
    std::vector<int> spaces;
    std::vector<double> before;
    double spaceWidth = 0;
    QHash<QString, double> words;
};

// The first size from `start` down by half points at which `fitsAt` holds, else
// `floor`, searched by halving.
template <typename FitsAt>
double SearchSize(double start, double floor, FitsAt fitsAt)
{
    // Candidates start - 0.5 x k for k = 0 .. n; the last one is the floor or just above it.
    const int n = static_cast<int>(std::ceil((start - floor) * 2));
    const int k = FirstFitting(n + 1, [&](int i) { return fitsAt(start - 0.5 * i); });
    return k >= 0 ? start - 0.5 * k : floor;
}

} // namespace

void SetFormFonts(Form& f)
{
    const int charset = state().FontCharset;
    for (VbControl* c : f.controls()) {
        if (!TakesFormFont(c->kind()))
            continue;
        c->setFontName(QStringLiteral("Arial"));
        c->setFontCharset(charset);
        if (auto* tb = dynamic_cast<VbTextBox*>(c))
            tb->syncEditorFont();
    }
}

int FitFontSize(const QString& text, double boxWidth, double boxHeight, double startSize, int bold)
{
    const QString t = Measured(text);
    Fitter fit(t, textMeasurer(), bold != 0, static_cast<float>(0.9 * RoundHalfEven(boxWidth)));
    const float hmax = static_cast<float>(0.9 * RoundHalfEven(boxHeight));

    const auto fitsAt = [&](double size) {
        fit.setSize(size);
        if (fit.restFits(1))
            return true;   // one line: the box's height plays no part
        int start = 1, lines = 0;
        for (;;) {
            const int i = fit.breakAt(fit.len(), start);
            if (i == 0) {
                if (lines == 0 || !fit.restFits(start)) return false;
                ++lines;
                break;
            }
            ++lines;
            start = i + 1;
            if (fit.restFits(start)) {
                ++lines;
                break;
            }
        }
        return !(static_cast<float>(fit.lineHeight()) * static_cast<float>(lines) > hmax);
    };
    // Nothing smaller than the floor helps: a text that fits at no size takes it.
    return ResultSize(SearchSize(StartSize(startSize), kSmallestFontSize, fitsAt));
}

int FitFontSizeLong(const QString& text, double boxWidth, double boxHeight, double startSize, int bold)
{
    const QString t = Measured(text);
    Fitter fit(t, textMeasurer(), bold != 0, static_cast<float>(0.95 * RoundHalfEven(boxWidth)));
    const float hmax = static_cast<float>(0.9 * RoundHalfEven(boxHeight));
    const int len = fit.len();

    // Whether the text fits at a size above the floor; at the floor the layout stands
    // as it is.
    const auto fitsAt = [&](double size) {
        fit.setSize(size);
        int start = 1, lines = 0;
        for (;;) {
            // The line's end is looked for at most 150 characters ahead, never before its start.
            int d = std::min(len, start + 150);
            while (d >= start && fit.ch(d) != u' ')
                --d;
            while (d >= start && fit.ch(d) == u' ')
                --d;
            const int i = d >= start ? fit.breakAt(d, start) : 0;
            if (i != 0) {
                ++lines;
                start = i + 1;
                if (len - start + 1 < 100 && fit.restFits(start)) {
                    ++lines;
                    break;
                }
                continue;
            }
            // No break: the rest is the last line when it fits (so a text of one or two
            // words that fits on one line keeps its size); otherwise a smaller size is
            // tried.
            if (!fit.restFits(start)) return false;
            ++lines;
            break;
        }
        return !(static_cast<float>(fit.lineHeight()) * static_cast<float>(lines) > hmax);
    };
    const double start = StartSize(startSize);
    if (start <= kSmallestLongFontSize)
        return ResultSize(start);
    return ResultSize(SearchSize(start, kSmallestLongFontSize, fitsAt));
}

double FitFontSizeLongAtLeast(const QString& text, double boxWidth, double boxHeight, double startSize, int bold,
                              double floor)
{
    // The fitted size is never above the start: from a start on or below the floor the
    // fit could only end where the floor takes over.
    if (StartSize(startSize) <= floor) return floor;
    const double size = FitFontSizeLong(text, boxWidth, boxHeight, startSize, bold);
    return size < floor ? floor : size;
}

namespace {

// The capitals and small letters of code page 1250 whose case the Central European
// builds set by table (the system's mapping may not know them).
struct CasePair {
    char16_t upper, lower;
};
constexpr CasePair kCentralEuropeanCases[] = {
    {u'\u0104', u'\u0105'},   // 165, 185
    {u'\u0141', u'\u0142'},   // 163, 179
    {u'\u0179', u'\u017A'},   // 143, 159
    {u'\u017B', u'\u017C'},   // 175, 191
    {u'\u0164', u'\u0165'},   // 141, 157
    {u'\u013D', u'\u013E'},   // 188, 190
};

} // namespace

QString LowerCaseText(const QString& text)
{
    if (ExerciseCharset() != 238)
        return text.toLower();
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        QChar lower = c.toLower();
        for (const CasePair& p : kCentralEuropeanCases)
            if (c.unicode() == p.upper) lower = QChar(p.lower);
        out.append(lower);
    }
    return out;
}

QChar BoardCapital(QChar c)
{
    for (const CasePair& p : kCentralEuropeanCases)
        if (c.unicode() == p.lower) return QChar(p.upper);
    if (c == QChar(u'\u00DF') || c == QChar(u'\u00F7')) return c;
    const QChar upper = c.toUpper();
    // A capital outside the Latin letters (the micro sign's Greek capital) is none the
    // boards could show: the character stays.
    return upper.unicode() < 0x0250 ? upper : c;
}

QString BoardCapitals(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) out.append(BoardCapital(c));
    return out;
}

} // namespace qv
