#pragma once
// The words of a drawing the program carries, drawn as the program's own text. The SVG
// renderer draws every letter as an outline at a hundred pixels and shrinks it, for
// each word at every drawing (the front page's words were most of its start); drawn as
// text, a letter is rendered once and copied. The words look the same: the same font,
// size, place and colour, the letters smoothed the same way.
#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace qv {

struct SvgWord {
    QString text;
    QPointF at;         // the start of its baseline, in the drawing's units
    // What the drawing sets of the font; the rest is the painter's font.
    std::optional<QString> family;
    std::optional<int> weight;
    std::optional<bool> italic;
    int pixelSize = 0;  // in the drawing's units
    QColor color;
    int anchor = 0;     // 0 start, 1 middle, 2 end
};

struct SvgWithoutWords {
    QByteArray shapes;              // the drawing with its words taken out
    std::vector<SvgWord> words;     // drawn over the shapes, in document order
};

// The words of `svg` and the drawing without them, or nothing when the drawing has no
// words or a word that only the renderer draws right (a word inside a definition, a
// pattern or a clip; one moved otherwise than shifted; one outlined, see-through,
// styled, spaced or in parts; a size in other units than pixels; a style sheet).
std::optional<SvgWithoutWords> TakeSvgWords(const QByteArray& svg);

// Draws the words of a drawing whose view box is `viewBox` shown stretched into
// `target` (as QSvgRenderer::render(painter, target) shows it).
void DrawSvgWords(QPainter& p, const std::vector<SvgWord>& words, const QRectF& viewBox, const QRectF& target);

} // namespace qv
