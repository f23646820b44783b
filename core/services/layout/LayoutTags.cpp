/*
 * Builds, reads and rewrites the strings that carry a control's design geometry. Readers cut out
 * the text between two keywords, take its leading number and, except for the font, round it to
 * whole twips. Geometry and font rewriters first undo the current scale and offset, then splice
 * the new text in through Rewrite. Fields are found by searching for keywords, so the writers,
 * readers and rewriters must all agree on the same keyword order.
 */
#include "LayoutTags.h"
#include "core/runtime/Conversions.h"
#include <QStringView>
#include <cmath>
#include <limits>

namespace qv {

namespace {

// Searches start at the front of the tag, so an own tag must not contain any of the keywords that
// follow it.
const QLatin1StringView kGen("gen");
const QLatin1StringView kVis("vis");
const QLatin1StringView kLeft("left");
const QLatin1StringView kTop("top");
const QLatin1StringView kWidth("width");
const QLatin1StringView kHeight("height");
const QLatin1StringView kFont("font");
const QLatin1StringView kX1("X1");
const QLatin1StringView kX2("X2");
const QLatin1StringView kY1("Y1");
const QLatin1StringView kY2("Y2");

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The longest decimal number at the start of the text: optional sign, digits, optional
// point and digits, optional exponent. No digits at all reads as 0.
double LeadingNumber(QStringView s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    // Tracks whether a digit was seen on either side of the point, so ".5" is a number while "-"
    // or "." alone reads as 0.
    bool digits = false;
    while (i < n && IsAsciiDigit(s[i])) { ++i; digits = true; }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && IsAsciiDigit(s[i])) { ++i; digits = true; }
    }
    if (!digits)
        return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        // Looks ahead with a second index, so an exponent without digits is left out: "12e+" reads
        // as 12.
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && IsAsciiDigit(s[j]))
            ++j;
        if (j > expStart)
            i = j;
    }
    bool ok = false;
    // QString::toDouble always reads with a point, whatever the default locale.
    const double v = s.left(i).toString().toDouble(&ok);
    // A number too large for a double, such as "1e999", also reads as 0, so callers never receive
    // infinity or NaN.
    return ok && std::isfinite(v) ? v : 0.0;
}

// Design geometry is kept as a real number; it becomes whole twips when read.
int WholeTwips(double v)
{
    const double r = RoundHalfEven(v);
    // Limits are checked before the cast, which is undefined for values outside int. NaN needs no
    // case here because LeadingNumber does not return it.
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

// The text of a keyword's value: from after the keyword up to the next keyword (or the end
// when there is none after it). Empty when the keyword is missing.
QStringView FieldText(const QString& tag, QLatin1StringView keyword, QLatin1StringView next = {})
{
    const qsizetype p = tag.indexOf(keyword);
    if (p < 0)
        return {};
    const qsizetype start = p + keyword.size();
    qsizetype end = tag.size();
    if (!next.isEmpty()) {
        const qsizetype q = tag.indexOf(next);
        // A next keyword that is missing (-1) or stands before the value is ignored, and the text
        // then runs to the end. For "left100top200", start is 4 and end is 7, which leaves "100".
        if (q >= start)
            end = q;
    }
    return QStringView(tag).mid(start, end - start);
}

// A missing keyword gives empty text and so 0, which a caller can't tell from a stored 0.
double FieldValue(const QString& tag, QLatin1StringView keyword, QLatin1StringView next = {})
{
    return LeadingNumber(FieldText(tag, keyword, next));
}

// Rewriters test this before calling DesignX or DesignY, which divide by the scale.
bool UsableScale(double scale) { return std::isfinite(scale) && scale > 0; }

// Required suits fields in the middle of a tag, WhenPresent those followed by the optional font,
// and None those that end the tag.
enum class Tail { Required, WhenPresent, None };

// The tag up to and including `keyword`, then `values`, then the tag from `keepFrom` on.
// With Tail::Required a missing `keepFrom` leaves the tag unchanged; with Tail::WhenPresent
// nothing follows the values then.
QString Rewrite(const QString& tag, QLatin1StringView keyword, const QString& values,
                QLatin1StringView keepFrom, Tail tail)
{
    const qsizetype p = tag.indexOf(keyword);
    if (p < 0)
        return tag;
    const qsizetype headEnd = p + keyword.size();
    // Everything between the keyword and the kept tail is replaced. Putting "150" after "left" and
    // keeping from "top" turns "left100top200" into "left150top200".
    QString result = tag.left(headEnd) + values;
    if (tail == Tail::None)
        return result;
    const qsizetype q = tag.indexOf(keepFrom);
    // The tail must begin after the keyword; an earlier match would repeat part of the head.
    if (q >= headEnd)
        result += QStringView(tag).mid(q);
    else if (tail == Tail::Required)
        return tag;
    return result;
}

// Undoes the placing formula, offset + design x scale: 1300 with offset 300 at scale 1.25 gives
// 800. The result isn't rounded, so fractions stay in the tag until it is read. Converting to
// double first keeps the subtraction from overflowing int.
QString DesignX(int current, double scale, int offsetX)
{
    return NumberText((static_cast<double>(current) - offsetX) / scale);
}

// Also used for widths, heights and font sizes, none of which are shifted by the offset.
QString DesignY(double current, double scale) { return NumberText(current / scale); }

QString OwnOrDefault(const QString& ownTag) { return ownTag.isEmpty() ? QStringLiteral("-1") : ownTag; }

} // namespace

QString MakeBoxTag(const QString& ownTag, double left, double top, double width, double height,
                   std::optional<double> font)
{
    // Built in one string: a window's load makes a tag for each of its controls.
    QString t;
    t.reserve(64 + ownTag.size());
    t.append(kGen).append(OwnOrDefault(ownTag)).append(kVis).append(u'1');
    t.append(kLeft);
    AppendNumberText(t, left);
    t.append(kTop);
    AppendNumberText(t, top);
    t.append(kWidth);
    AppendNumberText(t, width);
    t.append(kHeight);
    AppendNumberText(t, height);
    // With no font the tag ends after the height, which is why ReadBoxTag and the height rewriters
    // accept a missing "font".
    if (font) {
        t.append(kFont);
        AppendNumberText(t, *font);
    }
    return t;
}

QString MakeLineTag(const QString& ownTag, double x1, double x2, double y1, double y2)
{
    return kGen + OwnOrDefault(ownTag) + kVis + u'1' + kX1 + NumberText(x1) + kX2 + NumberText(x2) + kY1
           + NumberText(y1) + kY2 + NumberText(y2);
}

QString GetOwnTag(const QString& tag)
{
    const qsizetype v = tag.indexOf(kVis);
    // The 3 skips the length of "gen" without checking that the tag starts with it. With no "vis",
    // everything after those characters counts as the own tag.
    if (v < 0)
        return tag.mid(3);
    // Without the test, a "vis" at index 2 would pass a length of -1, which mid takes as "to the
    // end".
    return v > 3 ? tag.mid(3, v - 3) : QString();
}

QString SetOwnTag(const QString& tag, const QString& ownTag)
{
    const qsizetype v = tag.indexOf(kVis);
    // Visibility and geometry survive because the text from "vis" on is copied as it stands. When
    // there is no "vis", the old text after the third character is dropped.
    return tag.left(3) + ownTag + (v < 0 ? QString() : tag.mid(v));
}

bool IsTagVisibleText(const QString& tag)
{
    const qsizetype v = tag.indexOf(kVis);
    if (v < 0)
        return false;
    // Only one character is read, so digits of whatever follows can't join the number. A tag
    // ending in "vis" gives empty text and so false.
    return LeadingNumber(QStringView(tag).mid(v + kVis.size(), 1)) == 1.0;
}

QString SetTagVisibleDigit(const QString& tag, bool visible)
{
    const qsizetype v = tag.indexOf(kVis);
    if (v < 0)
        return tag;
    const qsizetype d = v + kVis.size();
    QString t = tag;
    const QChar digit = visible ? u'1' : u'0';
    // Overwrites exactly one character, so the fields after it keep their positions. A tag that
    // ends in "vis" gets the digit appended instead.
    if (d < t.size())
        t[d] = digit;
    else
        t.append(digit);
    return t;
}

TagBox ReadBoxTag(const QString& tag)
{
    TagBox b;
    b.left = WholeTwips(FieldValue(tag, kLeft, kTop));
    b.top = WholeTwips(FieldValue(tag, kTop, kWidth));
    b.width = WholeTwips(FieldValue(tag, kWidth, kHeight));
    b.height = WholeTwips(FieldValue(tag, kHeight, kFont));
    // Kept apart from the value, so a tag without a font can be told from one that stores 0. The
    // font isn't rounded, since point sizes may be fractional.
    b.hasFont = tag.contains(kFont);
    b.font = b.hasFont ? FieldValue(tag, kFont) : 0.0;
    return b;
}

// Each end is bounded by the next keyword in the order MakeLineTag writes: both x values, then
// both y values.
struct TagLine ReadLineTag(const QString& tag)
{
    struct TagLine l;
    l.x1 = WholeTwips(FieldValue(tag, kX1, kX2));
    l.x2 = WholeTwips(FieldValue(tag, kX2, kY1));
    l.y1 = WholeTwips(FieldValue(tag, kY1, kY2));
    l.y2 = WholeTwips(FieldValue(tag, kY2));
    return l;
}

// These two must use the same keyword pairs as ReadBoxTag, or they would disagree with it.
int GetTagLeft(const QString& tag) { return WholeTwips(FieldValue(tag, kLeft, kTop)); }
int GetTagTop(const QString& tag) { return WholeTwips(FieldValue(tag, kTop, kWidth)); }

QString SetTagLeft(const QString& tag, int left, double scale, int offsetX)
{
    if (!UsableScale(scale))
        return tag;
    return Rewrite(tag, kLeft, DesignX(left, scale, offsetX), kTop, Tail::Required);
}

QString SetTagTop(const QString& tag, int top, double scale)
{
    if (!UsableScale(scale))
        return tag;
    return Rewrite(tag, kTop, DesignY(top, scale), kWidth, Tail::Required);
}

QString SetTagWidth(const QString& tag, int width, double scale)
{
    if (!UsableScale(scale))
        return tag;
    return Rewrite(tag, kWidth, DesignY(width, scale), kHeight, Tail::Required);
}

// "font" may be missing here; the new tag then ends after the height.
QString SetTagHeight(const QString& tag, int height, double scale)
{
    if (!UsableScale(scale))
        return tag;
    return Rewrite(tag, kHeight, DesignY(height, scale), kFont, Tail::WhenPresent);
}

// The old text from "left" to "width" is replaced in one go, so "top" is written anew with its
// value.
QString SetTagLeftTop(const QString& tag, int left, int top, double scale, int offsetX)
{
    if (!UsableScale(scale))
        return tag;
    return Rewrite(tag, kLeft, DesignX(left, scale, offsetX) + kTop + DesignY(top, scale), kWidth,
                   Tail::Required);
}

QString SetTagSize(const QString& tag, int width, int height, double scale)
{
    if (!UsableScale(scale))
        return tag;
    return Rewrite(tag, kWidth, DesignY(width, scale) + kHeight + DesignY(height, scale), kFont,
                   Tail::WhenPresent);
}

// The four values run to the end of the tag, so everything after the first "X1" is written anew.
QString SetTagLine(const QString& tag, int x1, int x2, int y1, int y2, double scale, int offsetX)
{
    if (!UsableScale(scale))
        return tag;
    return Rewrite(tag, kX1,
                   DesignX(x1, scale, offsetX) + kX2 + DesignX(x2, scale, offsetX) + kY1 + DesignY(y1, scale)
                       + kY2 + DesignY(y2, scale),
                   {}, Tail::None);
}

// A tag without "font" comes back unchanged, so a control never gains a font this way. A size of
// 10 at scale 1.25 is stored as 8.
QString SetTagFontSize(const QString& tag, double fontSize, double scale)
{
    if (!UsableScale(scale))
        return tag;
    return Rewrite(tag, kFont, DesignY(fontSize, scale), {}, Tail::None);
}

} // namespace qv
