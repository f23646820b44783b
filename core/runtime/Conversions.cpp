/*
 * Converts between numbers and text, and rounds numbers into narrower whole types. CLng, CInt and
 * TwipsToPixels all round through RoundHalfEven, so ties fall alike in each. Text is read either
 * leniently by Val, which gives 0 when it finds no number, or strictly by CDblStrict, which raises
 * error 13. NumberText and AppendNumberText share AppendWhole for whole numbers, so both write the
 * same text.
 */
#include "Conversions.h"
#include "VbError.h"
#include <cfenv>
#include <cmath>
#include <limits>

namespace qv {

double RoundHalfEven(double x)
{
    // std::nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; make sure of that locally.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    // The caller's rounding mode is put back, so the change stays local to this call.
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return r;
}

int32_t CLng(double x)
{
    const double r = RoundHalfEven(x);
    // The range is tested after rounding: 2147483647.4 fits, 2147483647.5 rounds up and raises.
    // Written as a negation so that NaN, which fails both comparisons, raises too.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        Raise(6);
    return static_cast<int32_t>(r);
}

int16_t CInt(double x)
{
    const double r = RoundHalfEven(x);
    // Ties at the limits differ: 32767.5 goes to the even 32768 and raises, while -32768.5 goes to
    // -32768 and fits.
    if (!(r >= -32768.0 && r <= 32767.0))
        Raise(6);
    return static_cast<int16_t>(r);
}

double IntPart(double x) { return std::floor(x); }
double FixPart(double x) { return std::trunc(x); }

QString LTrimBlanks(const QString& s)
{
    qsizetype a = 0;
    while (a < s.size() && s[a] == u' ')
        ++a;
    return s.mid(a);
}

QString TrimBlanks(const QString& s)
{
    QString t = LTrimBlanks(s);
    qsizetype b = t.size();
    while (b > 0 && t[b - 1] == u' ')
        --b;
    t.truncate(b);
    return t;
}

double Val(const QString& text)
{
    // Gather the characters that may form the number, dropping blanks, TABs and LFs.
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        s.append(c);
    }
    int i = 0;
    const int n = s.size();
    if (n >= 2 && s[0] == u'&') {
        const QChar k = s[1].toUpper();
        int base = 0;
        if (k == u'H') base = 16;
        else if (k == u'O') base = 8;
        if (base) {
            double v = 0;
            bool any = false;
            // "&H1F" builds up as 1, then 1 * 16 + 15 = 31; the first character that is no digit
            // of the base ends it.
            for (i = 2; i < n; ++i) {
                bool ok = false;
                const int d = QString(s[i]).toInt(&ok, base);
                if (!ok) break;
                v = v * base + d;
                any = true;
            }
            return any ? v : 0.0;
        }
    }
    QString num;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        num.append(s[i++]);
    bool digits = false;
    // isDigit also accepts the digits of other scripts, so the test below 128 keeps this to 0-9.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) { num.append(s[i++]); digits = true; }
    if (i < n && s[i] == u'.') {
        num.append(s[i++]);
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) { num.append(s[i++]); digits = true; }
    }
    if (!digits)
        return 0.0;
    // A "d" marks an exponent as "e" does: "1D3" becomes "1e3", which is 1000. The exponent is
    // gathered apart and joined only if it has digits, so "2e+" still reads as 2.
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            exp.append(s[j++]);
        bool expDigits = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) { exp.append(s[j++]); expDigits = true; }
        if (expDigits)
            num.append(exp);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

double CDblStrict(const QString& text)
{
    // The whole trimmed text must parse: "12abc" raises here, where Val gives 12.
    const QString t = text.trimmed();
    if (t.isEmpty())
        Raise(13);
    bool ok = false;
    const double v = t.toDouble(&ok); // QString::toDouble is locale-free ("C")
    if (!ok)
        Raise(13);
    return v;
}

namespace {

// A whole number small enough to be written with all its digits.
bool WrittenWhole(double x) { return x == std::trunc(x) && std::fabs(x) < 1e15; }

void AppendWhole(QString& out, double x)
{
    // The digits written from the back into a buffer, the sign in front.
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    unsigned long long v = static_cast<unsigned long long>(std::fabs(x));
    // The body runs once even for 0, which so gets its one digit. Callers pass only values that
    // WrittenWhole accepts, at most 15 digits and a sign, so the buffer suffices.
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (x < 0)
        *--p = '-';
    out.append(QLatin1StringView(p, end - p));
}

} // namespace

QString NumberText(double x)
{
    if (std::isnan(x) || std::isinf(x))
        return QStringLiteral("0");
    if (WrittenWhole(x)) {
        QString s;
        AppendWhole(s, x);
        return s;
    }
    // Fifteen digits hide binary residue: 0.1 + 0.2 gives "0.3", then ".3" below.
    QString s = QString::number(x, 'g', 15);
    // Exponent forms, such as "1e+15", are returned as they are.
    if (s.contains(u'e'))
        return s;
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    return s;
}

void AppendNumberText(QString& out, double x)
{
    if (WrittenWhole(x))
        AppendWhole(out, x);
    else
        out.append(NumberText(x));
}

// Ties go to the even pixel: 22.5 twips is 1.5 and gives 2, 37.5 is 2.5 and also gives 2.
int TwipsToPixels(double twips) { return static_cast<int>(RoundHalfEven(twips / 15.0)); }

} // namespace qv
