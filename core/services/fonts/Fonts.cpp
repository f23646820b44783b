#include "Fonts.h"
#include "core/forms/Form.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"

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

// Line counting shared by both procedures. `t` is 1-based through ch().
struct Fitter {
    const QString& t;
    const TextMeasurer& m;
    MeasureFont font;
    float wmax;

    QChar ch(int i) const { return t[i - 1]; }
    int len() const { return static_cast<int>(t.size()); }
    QString rest(int start) const { return t.mid(start - 1); }
    bool fits(const QString& s) const { return static_cast<float>(m.TextWidth(s, font)) < wmax; }

    // The last space at or before `from` (not before `start`) whose line before it fits; 0 when none.
    int breakAt(int from, int start) const
    {
        for (int i = from; i >= start; --i)
            if (ch(i) == u' ' && fits(t.mid(start - 1, i - start) + u' '))
                return i;
        return 0;
    }
};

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
            tb->editor()->setFont(tb->font());
    }
}

int FitFontSize(const QString& text, double boxWidth, double boxHeight, double startSize, int bold)
{
    const QString t = Measured(text);
    Fitter fit{t, textMeasurer(), MeasureFont{0, bold != 0, false},
               static_cast<float>(0.9 * RoundHalfEven(boxWidth))};
    const float hmax = static_cast<float>(0.9 * RoundHalfEven(boxHeight));

    for (double size = StartSize(startSize);; size -= 0.5) {
        fit.font.points = size;
        if (fit.fits(t))
            return ResultSize(size);   // one line: the box's height plays no part

        int start = 1, lines = 0;
        bool fitsWidth = false;
        for (;;) {
            const int i = fit.breakAt(fit.len(), start);
            if (i == 0) {
                if (lines > 0 && fit.fits(fit.rest(start))) {
                    ++lines;
                    fitsWidth = true;
                }
                break;
            }
            ++lines;
            start = i + 1;
            if (fit.fits(fit.rest(start))) {
                ++lines;
                fitsWidth = true;
                break;
            }
        }
        if (fitsWidth) {
            const float lineHeight = static_cast<float>(fit.m.TextHeight(t, fit.font));
            if (!(lineHeight * static_cast<float>(lines) > hmax))
                return ResultSize(size);
        }
        if (size <= kSmallestFontSize)
            return ResultSize(kSmallestFontSize);   // nothing smaller helps: take the floor
    }
}

int FitFontSizeLong(const QString& text, double boxWidth, double boxHeight, double startSize, int bold)
{
    const QString t = Measured(text);
    Fitter fit{t, textMeasurer(), MeasureFont{0, bold != 0, false},
               static_cast<float>(0.95 * RoundHalfEven(boxWidth))};
    const float hmax = static_cast<float>(0.9 * RoundHalfEven(boxHeight));
    const int len = fit.len();

    for (double size = StartSize(startSize);; size -= 0.5) {
        const bool canShrink = size > kSmallestLongFontSize;
        fit.font.points = size;
        int start = 1, lines = 0;
        bool shrink = false;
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
                if (len - start + 1 < 100 && fit.fits(fit.rest(start))) {
                    ++lines;
                    break;
                }
                continue;
            }
            // No break: the rest is the last line when it fits (so a text of one or two
            // words that fits on one line keeps its size); otherwise a smaller size is
            // tried, and at the smallest one the layout stands as it is.
            if (fit.fits(fit.rest(start)))
                ++lines;
            else if (canShrink)
                shrink = true;
            break;
        }
        if (!shrink) {
            const float lineHeight = static_cast<float>(fit.m.TextHeight(t, fit.font));
            if (!(lineHeight * static_cast<float>(lines) > hmax) || !canShrink)
                return ResultSize(size);
        }
    }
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
    if (state().FontCharset != 238)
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
