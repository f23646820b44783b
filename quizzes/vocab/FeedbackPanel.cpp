/*
 * Paints a judged answer into an image by trying font sizes from large to small. DrawVocabFeedback
 * builds a Pass for each size, and its constructor wipes the image and the result before anything
 * is drawn. The pattern comes first, then the plus paragraphs, then the minus ones, all moving one
 * pen position down the panel. A marked block that passes the bottom ends the attempt, and the
 * next starts a point smaller; at the floor size a block no longer fails, so the loop ends.
 */
#include "FeedbackPanel.h"
#include "core/runtime/Conversions.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <optional>

namespace qv::vocab {

namespace {

const QColor kPanelBack(0x80, 0xAF, 0x1D);   // &H1DAF80
// In twips, 15 to a pixel at scale 1: the right margin is 16 pixels, the indent 25 and a face
// about 21, so text at the indent clears the face.
constexpr double kRightMargin = 240, kIndent = 375, kBottomMargin = 30, kFace = 320, kFaceRaise = 30;
const QChar kHidden(VocabSession::kHiddenLetter);
const QChar kCR(13);

// One pass at one size: false when the marked paragraphs pass the bottom.
class Pass {
public:
    Pass(QImage& img, double size, double scale, bool lastChance, FeedbackDrawing& out)
        : m_img(img), m_scale(scale), m_last(lastChance), m_out(out)
    {
        m_img.fill(kPanelBack);
        m_font = QFont(QStringLiteral("Arial"));
        m_font.setPointSizeF(size);
        // The metrics depend on the image's resolution, which must therefore be set before a Pass
        // is built.
        m_fm.emplace(m_font, &m_img);
        m_lineStep = 1.2 * m_fm->height();
        m_out.smiles.clear();
        m_out.sads.clear();
        m_out.lines = 1;
        m_out.fontSize = size;
    }

    // A word is drawn when a space or CR closes it, so the text must end in one. A CR inside the
    // block does not break the line.
    void patternBlock(const QString& text)
    {
        if (text.isEmpty()) return;
        const QString s = TrimBlanks(text);
        QString word;
        for (QChar c : s) {
            if (c != QLatin1Char(' ') && c != kCR) {
                word += c;
                continue;
            }
            if (word.isEmpty()) continue;
            wrapTo(0, word);
            print(word);
            word.clear();
        }
        endLine();
    }

    // A marked block; false on overflow.
    bool markedBlock(const QString& text, const QString& facePath, std::vector<QRectF>& faces)
    {
        if (text.isEmpty()) return true;
        const QString s = TrimBlanks(text);
        qsizetype wordStart = -1;
        for (qsizetype p = 0; p < s.size(); ++p) {
            const QChar c = s[p];
            if (c != QLatin1Char(' ') && c != kCR) {
                if (wordStart < 0) wordStart = p;
                continue;
            }
            if (wordStart >= 0) {
                const QString word = s.mid(wordStart, p - wordStart);
                wordStart = -1;
                // A one-character word at the very start or right after a CR is the marker. In "+
                // good" it closes at p = 1, so the face is drawn and the text continues at the
                // indent.
                if (p == 1 || (p >= 2 && s[p - 2] == kCR)) {
                    drawFace(facePath, faces);
                    m_x = px(kIndent);
                } else {
                    wrapTo(px(kIndent), word);
                    print(word);
                }
            }
            // Checks the line just written to. On the last pass drawing goes on below the bottom,
            // where the image clips it.
            if (m_y + m_fm->height() > m_img.height() - px(kBottomMargin)) {
                if (!m_last) return false;
                m_out.cutOff = true;
            }
            if (c == kCR) {
                endLine();
                // Paragraphs end in two CRs. Skipping the second avoids a blank line.
                ++p;
            }
        }
        return true;
    }

private:
    double px(double twips) const { return twips * m_scale / 15.0; }

    // The width of a text as drawn, a hidden letter as wide as "X".
    double width(const QString& t) const
    {
        QString measured = t;
        measured.replace(kHidden, QLatin1Char('X'));
        return m_fm->horizontalAdvance(measured);
    }

    void wrapTo(double indent, const QString& word)
    {
        // The leading space is measured as in print(), so both agree on where a word ends. A word
        // wider than the line moves down once and then runs over the margin.
        if (m_x + width(QStringLiteral(" ") + word) > m_img.width() - px(kRightMargin)) {
            m_x = indent;
            m_y += m_lineStep;
            ++m_out.lines;
        }
    }

    void print(const QString& word)
    {
        QPainter p(&m_img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(m_font);
        p.setPen(Qt::white);
        double x = m_x + width(QStringLiteral(" "));
        const double base = m_y + m_fm->ascent();
        QString run;
        auto flush = [&] {
            p.drawText(QPointF(x, base), run);
            x += m_fm->horizontalAdvance(run);
            run.clear();
        };
        for (QChar c : word) {
            if (c != kHidden) {
                run += c;
                continue;
            }
            flush();
            // A hidden letter: an empty box as wide as "X".
            const double w = m_fm->horizontalAdvance(QLatin1Char('X'));
            p.drawRect(QRectF(x + w * 0.1, base - m_fm->capHeight(), w * 0.8, m_fm->capHeight()));
            x += w;
        }
        flush();
        m_x += width(QStringLiteral(" ") + word);
    }

    void endLine()
    {
        m_x = 0;
        m_y += m_fm->height();
        ++m_out.lines;
    }

    void drawFace(const QString& path, std::vector<QRectF>& faces)
    {
        const QRectF r(0, m_y - px(kFaceRaise), px(kFace), px(kFace));
        QPainter p(&m_img);
        p.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(path).render(&p, r);
        faces.push_back(r);
    }

    QImage& m_img;
    double m_scale;
    bool m_last;
    FeedbackDrawing& m_out;
    QFont m_font;
    // Optional because QFontMetricsF has no default constructor and the font gets its size first.
    std::optional<QFontMetricsF> m_fm;
    double m_lineStep = 0, m_x = 0, m_y = 0;
};

} // namespace

QString SmileFacePath() { return QStringLiteral(":/quizzes/vocab/pictures/smile.svg"); }
QString SadFacePath() { return QStringLiteral(":/quizzes/vocab/pictures/sad.svg"); }
QString NeutralFacePath() { return QStringLiteral(":/quizzes/vocab/pictures/neutral.svg"); }

FeedbackDrawing DrawVocabFeedback(QImage& panel, const Feedback& fb, double layoutScale)
{
    FeedbackDrawing out;
    // Text sizes in points are measured at 96 dots an inch, as everywhere in the program.
    panel.setDotsPerMeterX(3780);
    panel.setDotsPerMeterY(3780);
    double size = 12 * layoutScale;
    for (;;) {
        size = std::max(size, kFeedbackFloorPoints);
        const bool last = size <= kFeedbackFloorPoints;
        ++out.passes;
        Pass pass(panel, size, layoutScale, last, out);
        pass.patternBlock(fb.pattern);
        if (pass.markedBlock(fb.plus, SmileFacePath(), out.smiles) &&
            pass.markedBlock(fb.minus, SadFacePath(), out.sads))
            return out;
        // At scale 1 the sizes run 12, 11 and so on to 6, at most seven passes.
        size = out.fontSize - 1;
    }
}

} // namespace qv::vocab
