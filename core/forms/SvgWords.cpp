/*
 * Takes the text elements out of an SVG drawing so that they can be drawn with the painter's own
 * text calls instead of by the SVG renderer. TakeSvgWords walks the XML once, tag by tag, with a
 * stack of inherited settings, and yields the words plus the drawing's bytes without them. It is
 * all or nothing: one word it cannot reproduce, or XML it does not read, gives nothing, and the
 * whole drawing is left to the renderer. DrawSvgWords maps the words from the view box to a
 * target, which must be the one the shapes are drawn in.
 */
#include "SvgWords.h"
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace qv {

namespace {

// What an element hands down to the words inside it.
struct WordsContext {
    bool drawnAsText = true;   // false: a word here is left to the renderer
    QPointF shift;
    // Unset until an element names it. DrawSvgWords then keeps the painter's own family, weight or
    // slant, while a word without a size is refused.
    std::optional<QString> family;
    std::optional<int> size;
    std::optional<int> weight;
    std::optional<bool> italic;
    QColor fill = Qt::black;
    bool unfilled = false;
    bool outlined = false;
    int anchor = 0;
};

// Attributes that do not change how a word inside is drawn.
bool IgnoredForWords(QByteArrayView name)
{
    // Stroke details can be passed over because a word with a stroke is refused anyway, and the x
    // and y of a text element are read before this list is asked.
    static const char* const kNames[] = {"id", "stroke-width", "stroke-linejoin", "stroke-linecap",
                                         "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset",
                                         "stroke-opacity", "width", "height", "viewBox", "version",
                                         "preserveAspectRatio", "baseProfile", "x", "y", "d", "cx",
                                         "cy", "r", "rx", "ry", "x1", "y1", "x2", "y2", "points"};
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

std::optional<double> Number(QByteArrayView value)
{
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// "translate(x y)", "translate(x, y)" or "translate(x)"; nothing for any other move.
std::optional<QPointF> Shift(QByteArrayView value)
{
    // "translate(4, 7)" leaves "4, 7": x is 4 and, past the comma, y is 7. A chain such as
    // "translate(1 2) rotate(3)" also passes the two end checks but is refused below, since "2)
    // rotate(3" is not a number.
    QByteArrayView v = value.trimmed();
    if (!v.startsWith("translate(") || !v.endsWith(")")) return std::nullopt;
    v = v.sliced(10).chopped(1).trimmed();
    qsizetype split = 0;
    while (split < v.size() && v[split] != ',' && v[split] != ' ') ++split;
    const std::optional<double> x = Number(v.first(split));
    QByteArrayView rest = v.sliced(split).trimmed();
    if (rest.startsWith(",")) rest = rest.sliced(1);
    const std::optional<double> y = rest.trimmed().isEmpty() ? std::optional<double>(0.0) : Number(rest);
    if (!x || !y) return std::nullopt;
    return QPointF(*x, *y);
}

// Whole sizes only, since QFont::setPixelSize takes an int above zero: "12px" and "12" give 12,
// while "12.5", "1em" and "0" give nothing.
std::optional<int> WholePixels(QByteArrayView value)
{
    QByteArrayView v = value.trimmed();
    if (v.endsWith("px")) v.chop(2);
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok || n <= 0) return std::nullopt;
    return n;
}

std::optional<int> Weight(QByteArrayView value)
{
    if (value == "normal") return int(QFont::Normal);
    if (value == "bold") return int(QFont::Bold);
    // Relative weights such as "bolder" end up here too and are refused, as they depend on the
    // parent's weight.
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < 100 || n > 900 || n % 100) return std::nullopt;
    return n;
}

// Applies one attribute of an element to what it hands down; false when a word under
// it must be left to the renderer.
bool Apply(WordsContext& c, QByteArrayView name, QByteArrayView value)
{
    if (IgnoredForWords(name)) return true;
    value = value.trimmed();
    if (name == "transform") {
        const std::optional<QPointF> s = Shift(value);
        if (!s) return false;
        // Moves of nested elements add up, which holds only because any scale or rotation is
        // refused: a group moved by (10, 0) holding one moved by (0, 5) puts a word at (2, 3) on
        // (12, 8).
        c.shift += *s;
    } else if (name == "font-family") {
        QString family = QString::fromUtf8(value);
        if (family.size() >= 2 && (family.front() == u'\'' || family.front() == u'"'))
            family = family.mid(1, family.size() - 2);
        if (family.isEmpty() || family == u"inherit") return false;
        c.family = family;
    } else if (name == "font-size") {
        c.size = WholePixels(value);
        if (!c.size) return false;
    } else if (name == "font-weight") {
        c.weight = Weight(value);
        if (!c.weight) return false;
    } else if (name == "font-style") {
        if (value == "normal") c.italic = false;
        else if (value == "italic") c.italic = true;
        else return false;
    } else if (name == "fill") {
        if (value == "none") {
            c.unfilled = true;
        } else {
            if (!value.startsWith("#")) return false;
            const QColor color = QColor::fromString(value);
            if (!color.isValid()) return false;
            c.fill = color;
            c.unfilled = false;
        }
    } else if (name == "stroke") {
        c.outlined = value != "none";
    } else if (name == "text-anchor") {
        if (value == "start") c.anchor = 0;
        else if (value == "middle") c.anchor = 1;
        else if (value == "end") c.anchor = 2;
        else return false;
    } else {
        return false;   // opacity, style, class, clip, filter, spacing, ... : the renderer's
    }
    return true;
}

} // namespace

namespace {

// One tag of the drawing's XML, read from its bytes.
struct SvgTag {
    enum Kind { Start, End, Other } kind = Other;
    QByteArrayView name;
    std::vector<std::pair<QByteArrayView, QByteArrayView>> attributes;
    bool closed = false;   // <name ... />
    qsizetype end = 0;     // just after its '>'
};

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }
bool IsNameChar(char ch) { return ch > ' ' && ch != '=' && ch != '>' && ch != '/' && ch != '<' && ch != '"' && ch != '\''; }

// The tag starting at `at` ('<'); nothing for what this reader does not read (a
// declaration of its own entities, a CDATA section, a malformed tag).
std::optional<SvgTag> ReadTag(QByteArrayView s, qsizetype at)
{
    SvgTag tag;
    if (s.sliced(at).startsWith("<!--")) {
        const qsizetype close = s.indexOf("-->", at + 4);
        if (close < 0) return std::nullopt;
        tag.end = close + 3;
        return tag;
    }
    if (s.sliced(at).startsWith("<?")) {
        const qsizetype close = s.indexOf("?>", at + 2);
        if (close < 0) return std::nullopt;
        tag.end = close + 2;
        return tag;
    }
    if (at + 1 >= s.size() || s[at + 1] == '!') return std::nullopt;
    qsizetype i = at + 1;
    if (s[i] == '/') {
        tag.kind = SvgTag::End;
        ++i;
    } else {
        tag.kind = SvgTag::Start;
    }
    const qsizetype nameStart = i;
    while (i < s.size() && IsNameChar(s[i])) ++i;
    tag.name = s.sliced(nameStart, i - nameStart);
    if (tag.name.isEmpty()) return std::nullopt;
    for (;;) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        if (i >= s.size()) return std::nullopt;
        if (s[i] == '>') break;
        if (s[i] == '/' && tag.kind == SvgTag::Start && i + 1 < s.size() && s[i + 1] == '>') {
            tag.closed = true;
            ++i;
            break;
        }
        if (tag.kind == SvgTag::End) return std::nullopt;
        const qsizetype keyStart = i;
        while (i < s.size() && IsNameChar(s[i])) ++i;
        const QByteArrayView key = s.sliced(keyStart, i - keyStart);
        while (i < s.size() && IsSpace(s[i])) ++i;
        if (key.isEmpty() || i >= s.size() || s[i] != '=') return std::nullopt;
        ++i;
        while (i < s.size() && IsSpace(s[i])) ++i;
        if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return std::nullopt;
        const char quote = s[i];
        // Looking for the same quote lets the value hold a '>' or the other quote without ending
        // the tag.
        const qsizetype close = s.indexOf(quote, i + 1);
        if (close < 0) return std::nullopt;
        const QByteArrayView value = s.sliced(i + 1, close - i - 1);
        if (value.contains('&') || value.contains('<')) return std::nullopt;   // entities: the renderer's
        tag.attributes.emplace_back(key, value);
        i = close + 1;
    }
    tag.end = i + 1;
    return tag;
}

} // namespace

std::optional<SvgWithoutWords> TakeSvgWords(const QByteArray& svg)
{
    const QByteArrayView s(svg);
    SvgWithoutWords out;
    QByteArray shapes;
    // Bytes before this offset are already in shapes or were cut out as words. Still 0 at the end
    // means that no text element was found.
    qsizetype copiedUpTo = 0;
    std::vector<WordsContext> stack;
    // A bottom entry with the defaults, never popped: an end tag without a start finds fewer than
    // two entries and stops the reading.
    stack.push_back(WordsContext{});

    bool inWord = false;
    bool wordShown = false;
    qsizetype wordStart = 0;
    QByteArray wordText;
    SvgWord word;

    qsizetype at = 0;
    for (;;) {
        const qsizetype open = s.indexOf('<', at);
        if (open < 0) break;
        if (inWord) wordText += s.sliced(at, open - at);
        const std::optional<SvgTag> tag = ReadTag(s, open);
        if (!tag) return std::nullopt;
        at = tag->end;
        if (tag->kind == SvgTag::Other) continue;
        if (tag->kind == SvgTag::End) {
            if (stack.size() < 2) return std::nullopt;
            stack.pop_back();
            if (inWord) {
                if (tag->name != "text") return std::nullopt;
                inWord = false;
                if (wordText.contains('&') || wordText.contains(']')) return std::nullopt;
                // Spaces as the renderer keeps them: line ends and runs of spaces as one.
                word.text = QString::fromUtf8(wordText).simplified();
                // The bytes between the last cut and this word go over unchanged. The word's own
                // element is left out even when it has no fill or no text, as it would show
                // nothing.
                shapes += s.sliced(copiedUpTo, wordStart - copiedUpTo);
                copiedUpTo = tag->end;
                if (wordShown && !word.text.isEmpty()) out.words.push_back(word);
            }
            continue;
        }
        if (inWord) return std::nullopt;   // a word in parts (tspan, textPath, ...)
        const QByteArrayView name = tag->name;
        // A style sheet may style any word; a use may show a word again.
        if (name == "style" || name == "use") return std::nullopt;
        WordsContext c = stack.back();
        bool fits = name == "svg" || name == "g" || name == "text";
        const bool isText = name == "text";
        QByteArrayView x, y;
        for (const auto& [key, value] : tag->attributes) {
            if (key.startsWith("xmlns")) continue;
            if (isText && key == "x") { x = value; continue; }
            if (isText && key == "y") { y = value; continue; }
            if (key.contains(':') || !Apply(c, key, value)) fits = false;
        }
        // Not yet a refusal: a rotated group or a gradient matters only if a word lies inside it,
        // and the flag reaches that word through the copies on the stack.
        if (!fits) c.drawnAsText = false;
        if (isText) {
            if (!c.drawnAsText || tag->closed) return std::nullopt;
            const std::optional<double> px = Number(x);
            const std::optional<double> py = Number(y);
            // x and y must each be one plain number: a missing one or a list of positions gives
            // nothing.
            if (!px || !py || !c.size || c.outlined) return std::nullopt;
            inWord = true;
            wordStart = open;
            wordText.clear();
            word = SvgWord{};
            word.at = QPointF(*px, *py) + c.shift;
            word.family = c.family;
            word.weight = c.weight;
            word.italic = c.italic;
            word.pixelSize = *c.size;
            word.color = c.fill;
            word.anchor = c.anchor;
            wordShown = !c.unfilled;
        }
        if (!tag->closed) stack.push_back(c);
    }
    // Refused as well: a word or element left open, and a drawing with no words, which has nothing
    // to take out.
    if (inWord || stack.size() != 1 || copiedUpTo == 0) return std::nullopt;
    shapes += s.sliced(copiedUpTo);
    out.shapes = shapes;
    return out;
}

void DrawSvgWords(QPainter& p, const std::vector<SvgWord>& words, const QRectF& viewBox, const QRectF& target)
{
    // An empty view box would make the divisions below divide by zero.
    if (words.empty() || viewBox.isEmpty()) return;
    const double sx = target.width() / viewBox.width();
    const double sy = target.height() / viewBox.height();
    // Each word starts from this font, so a family or weight set for one does not carry over to
    // the next.
    const QFont base = p.font();
    p.save();
    for (const SvgWord& w : words) {
        QFont f = base;
        if (w.family) f.setFamily(*w.family);
        if (w.weight) f.setWeight(QFont::Weight(*w.weight));
        if (w.italic) f.setItalic(*w.italic);
        // With a view box of 0 0 100 50 and a target of 200 by 100 at (0, 0), both factors are 2
        // and a word at (10, 20) lands on (20, 40).
        const QPointF at(target.left() + (w.at.x() - viewBox.left()) * sx,
                         target.top() + (w.at.y() - viewBox.top()) * sy);
        const double shown = w.pixelSize * sy;
        p.setPen(w.color);
        // The tolerance absorbs rounding in the factors. Size 12 at factor 1.5 is 18 and drawn as
        // such; size 11 would be 16.5, which setPixelSize cannot take, so it goes the scaled way,
        // as do words with unequal factors.
        if (qFuzzyCompare(sx, sy) && std::abs(shown - std::round(shown)) < 1e-6 && shown >= 1) {
            // Shown at a whole pixel size: drawn at that size, unscaled.
            f.setPixelSize(int(std::lround(shown)));
            p.setFont(f);
            const double width = QFontMetricsF(f, p.device()).horizontalAdvance(w.text);
            // Text is placed by its left end on the baseline: a word 40 wide starts 20 further
            // left for middle and 40 for end.
            p.drawText(QPointF(at.x() - width * w.anchor / 2.0, at.y()), w.text);
        } else {
            f.setPixelSize(w.pixelSize);
            p.setFont(f);
            // Measured in the unscaled font, as the painter's scale applies to the offset too.
            const double width = QFontMetricsF(f, p.device()).horizontalAdvance(w.text);
            p.save();
            p.translate(at);
            p.scale(sx, sy);
            p.drawText(QPointF(-width * w.anchor / 2.0, 0), w.text);
            p.restore();
        }
    }
    p.restore();
}

} // namespace qv
