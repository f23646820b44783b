// The words of a drawing the program carries are drawn as text over its shapes: the
// drawing looks as the SVG renderer draws it whole, at the sizes the windows show it;
// a word the text drawing would not draw the same way leaves the drawing whole.
#include "support/QvTest.h"
#include "core/forms/PictureControls.h"
#include "core/forms/SvgWords.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace test_svgwords {

// Every SVG in the program's resources that has words.
QStringList CarriedPicturesWithWords()
{
    // A path is kept if the file's bytes hold the start of a text tag. This is a plain byte
    // search, so one inside a comment counts too, and such a drawing is merely compared like the
    // rest. Qt's own resources share the same root and are left out. Sorting makes the order of
    // the checks independent of the iterator's.
    QStringList paths;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(QStringLiteral(":/qt-project.org"))) continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("<text")) paths << path;
    }
    paths.sort();
    return paths;
}

QImage White(QSize size)
{
    // A new QImage has undefined pixels. The white fill gives both pictures the same opaque
    // ground, so places that neither drawing touches compare as equal.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

struct Difference {
    // For each pixel the largest of its three channel differences counts, so a fault in a single
    // colour is not thinned out by the other two.
    double meanPerChannel = 0;   // of 255
    // A share from 0 to 1, for small spots that are badly wrong but hardly move the mean.
    double strongShare = 0;      // pixels differing by more than half the range
};

// Both images must have the same size and at least one pixel: the loops follow the size of a for
// both, and the sums are divided by its area. With 100 pixels, one of them black in a and white in
// b, the mean is 255 / 100 = 2.55 and the strong share 1 / 100 = 0.01.
Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    double sum = 0;
    qint64 strong = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int m = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            sum += m;
            if (m > 128) ++strong;
        }
    }
    const double n = double(a.width()) * a.height();
    d.meanPerChannel = sum / n;
    d.strongShare = strong / n;
    return d;
}

} // namespace test_svgwords

using namespace test_svgwords;

TEST(SvgWords, CarriedDrawingsWithWordsLookAsTheRendererDrawsThemWhole)
{
    const QStringList paths = CarriedPicturesWithWords();
    // An empty list would let the loop below pass without a single comparison, so two known
    // drawings must be found first.
    ASSERT_TRUE(paths.contains(QStringLiteral(":/pictures/front/frontpage.svg")));
    ASSERT_TRUE(paths.contains(QStringLiteral(":/pictures/common/logo.svg")));
    for (const QString& path : paths) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        qv::PictureData picture;
        ASSERT_TRUE(picture.load(path)) << path.toStdString();
        // The reference is built from the file's untouched bytes, so it draws words and shapes
        // together.
        QSvgRenderer whole(bytes);
        // As shown: at its own size, doubled (the splash's logo), and shrunk (a page
        // made smaller to fit a small screen).
        for (double scale : {1.0, 2.0, 0.8}) {
            // The size is rounded to whole pixels first and both drawings get that same rectangle;
            // a width of 101 at 0.8 becomes 80.8 and then 81.
            const QSize size = (QSizeF(whole.defaultSize()) * scale).toSize();
            const QRectF target(QPointF(0, 0), QSizeF(size));
            QImage expected = White(size), drawn = White(size);
            {
                // The inner block ends the painter before the image is read.
                QPainter p(&expected);
                p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                whole.render(&p, target);
            }
            {
                QPainter p(&drawn);
                // The hints match those of the reference, since different smoothing alone would
                // show up as a difference.
                p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                picture.paint(p, target);
            }
            const Difference d = Compare(expected, drawn);
            EXPECT_LT(d.meanPerChannel, 8.0) << path.toStdString() << " x" << scale;
            // One strong pixel in a hundred already fails, as 0.01 is not below 0.01.
            EXPECT_LT(d.strongShare, 0.01) << path.toStdString() << " x" << scale;
        }
    }
    // The start's pictures have their words drawn as text.
    for (const char* path : {":/pictures/front/frontpage.svg", ":/pictures/common/logo.svg"}) {
        QFile f(QString::fromLatin1(path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The comparison above would also pass for a drawing left whole, so this asks the splitter
        // itself for a result.
        EXPECT_TRUE(qv::TakeSvgWords(f.readAll())) << path;
    }
}

TEST(SvgWords, WordsTakenWithWhatTheirGroupsHandDown)
{
    // The sample nests two moved groups, one written with a blank and one with a comma between its
    // numbers, and mixes settings handed down with ones a word has of its own.
    const QByteArray svg =
        "<?xml version=\"1.0\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" viewBox=\"0 0 200 100\">\n"
        "<!-- a <text> in a comment stays -->\n"
        "<rect width=\"200\" height=\"100\" fill=\"#FFFFFF\"/>\n"
        "<g transform=\"translate(10 20)\" font-family=\"Arial\" font-size=\"20\" font-weight=\"bold\" fill=\"#112233\">\n"
        "<g transform=\"translate(5,5)\" text-anchor=\"middle\"><text x=\"50\" y=\"10\">Two\n   words</text></g>\n"
        "<text x=\"1\" y=\"2\" font-size=\"12px\" font-weight=\"normal\" font-style=\"italic\" fill=\"#ABC\" text-anchor=\"end\">end</text>\n"
        "<text x=\"0\" y=\"0\" fill=\"none\">unseen</text>\n"
        "</g>\n"
        "<circle cx=\"5\" cy=\"5\" r=\"3\"/>\n"
        "</svg>\n";
    const std::optional<qv::SvgWithoutWords> split = qv::TakeSvgWords(svg);
    // Stops the test if nothing was split off, because the lines below read through the optional.
    ASSERT_TRUE(split);
    ASSERT_EQ(split->words.size(), 2u);   // the unfilled word is taken out, not drawn

    const qv::SvgWord& first = split->words[0];
    // The line break and the blanks after it shrink to one blank.
    EXPECT_EQ(first.text, QStringLiteral("Two words"));
    // The moves of both groups add to the word's own place: 10 + 5 + 50 = 65 and 20 + 5 + 10 = 35.
    EXPECT_EQ(first.at, QPointF(65, 35));
    EXPECT_EQ(first.family, QStringLiteral("Arial"));
    // Size, weight and colour come from the outer group, the anchor from the inner one.
    EXPECT_EQ(first.pixelSize, 20);
    EXPECT_EQ(first.weight, int(QFont::Bold));
    EXPECT_FALSE(first.italic);
    EXPECT_EQ(first.color, QColor(0x11, 0x22, 0x33));
    // The anchor is a number: 1 for middle and, for the second word, 2 for end.
    EXPECT_EQ(first.anchor, 1);

    const qv::SvgWord& second = split->words[1];
    EXPECT_EQ(second.text, QStringLiteral("end"));
    // The inner group is closed by now, so only the outer move applies: 10 + 1 = 11 and 20 + 2 =
    // 22.
    EXPECT_EQ(second.at, QPointF(11, 22));
    // The word's own settings win over the group's: 12 instead of 20, with the px unit accepted,
    // and normal instead of bold.
    EXPECT_EQ(second.pixelSize, 12);
    EXPECT_EQ(second.weight, int(QFont::Normal));
    EXPECT_EQ(second.italic, true);
    // In the short colour form each digit is doubled, so #ABC is AA, BB, CC.
    EXPECT_EQ(second.color, QColor(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(second.anchor, 2);

    // The shapes stay as they were, in order; only the words' elements are gone.
    EXPECT_FALSE(split->shapes.contains("<text x"));
    // The comment that stays holds an opening text tag but no closing one, so no closing tag at
    // all may be left.
    EXPECT_FALSE(split->shapes.contains("</text>"));
    EXPECT_TRUE(split->shapes.contains("<!-- a <text> in a comment stays -->"));
    EXPECT_TRUE(split->shapes.contains("<rect width=\"200\" height=\"100\" fill=\"#FFFFFF\"/>"));
    // The group keeps its tags and attributes though it is now empty, so the markup around it
    // still nests.
    EXPECT_TRUE(split->shapes.contains("<g transform=\"translate(5,5)\" text-anchor=\"middle\"></g>"));
    EXPECT_TRUE(split->shapes.contains("<circle cx=\"5\" cy=\"5\" r=\"3\"/>"));
    EXPECT_TRUE(QSvgRenderer(split->shapes).isValid());
}

TEST(SvgWords, AWordOnlyTheRendererDrawsRightLeavesTheDrawingWhole)
{
    // The wrapper has only a size and a namespace, so what decides the outcome is the inner part.
    const auto drawing = [](const char* inner) {
        return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\">") + inner + "</svg>";
    };
    struct Case { const char* why; const char* inner; };
    // One such word is enough to refuse the whole drawing. Most rows take a simple word at (1, 20)
    // of size 10 and change one thing about it. The first row has no word to take, which gives the
    // same empty result.
    const Case cases[] = {
        {"no words", "<rect width=\"10\" height=\"10\"/>"},
        {"a word in parts", "<text x=\"1\" y=\"20\" font-size=\"10\">a<tspan>b</tspan></text>"},
        {"turned", "<text x=\"1\" y=\"20\" font-size=\"10\" transform=\"rotate(10)\">a</text>"},
        {"in a scaled group", "<g transform=\"scale(2)\"><text x=\"1\" y=\"20\" font-size=\"10\">a</text></g>"},
        {"styled", "<text x=\"1\" y=\"20\" style=\"font-size:10px\">a</text>"},
        {"a style sheet", "<style>text{fill:red}</style><text x=\"1\" y=\"20\" font-size=\"10\">a</text>"},
        {"spaced", "<text x=\"1\" y=\"20\" font-size=\"10\" letter-spacing=\"2\">a</text>"},
        {"see-through", "<g opacity=\"0.5\"><text x=\"1\" y=\"20\" font-size=\"10\">a</text></g>"},
        {"outlined", "<text x=\"1\" y=\"20\" font-size=\"10\" stroke=\"#000000\">a</text>"},
        {"a size in points", "<text x=\"1\" y=\"20\" font-size=\"10pt\">a</text>"},
        {"a part of a pixel", "<text x=\"1\" y=\"20\" font-size=\"10.5\">a</text>"},
        {"no size", "<text x=\"1\" y=\"20\">a</text>"},
        {"several places", "<text x=\"1 5\" y=\"20\" font-size=\"10\">ab</text>"},
        {"a definition", "<defs><text id=\"t\" x=\"1\" y=\"20\" font-size=\"10\">a</text></defs>"},
        {"shown again", "<text id=\"t\" x=\"1\" y=\"20\" font-size=\"10\">a</text><use href=\"#t\"/>"},
        {"spaces kept", "<text x=\"1\" y=\"20\" font-size=\"10\" xml:space=\"preserve\">a  b</text>"},
        {"an entity", "<text x=\"1\" y=\"20\" font-size=\"10\">a &amp; b</text>"},
        {"a colour by name", "<text x=\"1\" y=\"20\" font-size=\"10\" fill=\"red\">a</text>"},
        {"a gradient", "<text x=\"1\" y=\"20\" font-size=\"10\" fill=\"url(#g)\">a</text>"},
        {"unclosed", "<text x=\"1\" y=\"20\" font-size=\"10\">a"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(qv::TakeSvgWords(drawing(c.inner))) << c.why;
}
