// Every picture the program carries draws as it was drawn, in the renderer the windows
// use: no renderer warning, nothing blank or of one flat colour, and gradients that
// really shade (the renderer ignores gradient geometry given in percentages).
#include "support/QvTest.h"
#include "core/forms/ButtonControls.h"
#include "core/forms/Form.h"
#include "core/forms/PictureBatch.h"
#include "core/forms/PictureControls.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_pictures {

QStringList g_warnings;
void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

// Every SVG in the program's resources (Qt's own resources aside).
QStringList CarriedPictures()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(QStringLiteral(":/qt-project.org")))
            paths << path;
    }
    paths.sort();
    return paths;
}

QImage Pixels(const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

class frmIconHolder : public qv::Form {
    QV_FORM(frmIconHolder)
public:
    qv::VbCommandButton Command1{this};
};

class frmPictureHolder : public qv::Form {
    QV_FORM(frmPictureHolder)
public:
    qv::VbImage Image1{this};
    frmPictureHolder() { Image1.setStretch(true); }
};

// The average colour of each of a grid of `columns` x `rows` regions of the picture.
std::vector<QColor> RegionColours(const QImage& picture, int columns, int rows)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<QColor> averages;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QPoint from(image.width() * column / columns, image.height() * row / rows);
            const QPoint to(image.width() * (column + 1) / columns, image.height() * (row + 1) / rows);
            const QRect region(from, to - QPoint(1, 1));
            long red = 0, green = 0, blue = 0;
            for (int y = region.top(); y <= region.bottom(); ++y)
                for (int x = region.left(); x <= region.right(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                }
            const long count = long(region.width()) * region.height();
            averages.emplace_back(int(red / count), int(green / count), int(blue / count));
        }
    return averages;
}

// The share of the picture's pixels within a small distance of `colour`.
double ShareOf(const QImage& picture, QColor colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    long alike = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            alike += std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
                        std::abs(qBlue(pixel) - colour.blue()) <= 60;
        }
    return double(alike) / (double(image.width()) * image.height());
}

} // namespace test_pictures

using namespace test_pictures;

TEST(CarriedPictures, EveryPictureDrawsWithoutWarningAndNeitherBlankNorFlat)
{
    const QStringList paths = CarriedPictures();
    ASSERT_FALSE(paths.isEmpty());
    ASSERT_TRUE(paths.contains(QStringLiteral(":/pictures/tiles/gap.svg")));
    const QRegularExpression percentGeometry(QStringLiteral("<(linear|radial)Gradient[^>]*\"[^\"]*%\""));
    for (const QString& path : paths) {
        const std::string name = path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QString source = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(percentGeometry.match(source).hasMatch()) << name << ": gradient geometry in percent";

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        QSvgRenderer svg(path);
        QImage image;
        if (svg.isValid()) {
            QSize size = svg.defaultSize();
            if (size.isEmpty())
                size = QSize(128, 128);
            size.scale(std::max(128, size.width()), std::max(128, size.height()), Qt::KeepAspectRatioByExpanding);
            image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            svg.render(&painter);
        }
        qInstallMessageHandler(previous);
        EXPECT_TRUE(svg.isValid()) << name;
        EXPECT_TRUE(g_warnings.isEmpty()) << name << ": " << g_warnings.join(u'\n').toStdString();
        if (image.isNull())
            continue;
        // For looking at by eye: every picture as drawn, when QV_SHOT_DIR names a folder.
        if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir + QStringLiteral("/pictures"));
            image.save(dir + QStringLiteral("/pictures/") + QString(path).mid(2).replace(u'/', u'_') +
                       QStringLiteral(".png"));
        }

        QSet<QRgb> colours;
        bool drawn = false;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(line[x]);
                drawn = drawn || qAlpha(line[x]) > 0;
            }
        }
        EXPECT_TRUE(drawn) << name << ": blank";
        EXPECT_GT(colours.size(), 1) << name << ": one flat colour";
        // A gradient shades through many colours; one the renderer ignored leaves few.
        if (source.contains(QStringLiteral("Gradient")))
            EXPECT_GE(colours.size(), 16) << name << ": the gradient does not shade";
    }
}

// The program draws a drawing as a pointer or a button's icon itself: pixel for pixel as
// Qt's SVG icons draw it, at every mode a button shows (a disabled button's greyed
// icon), fitted with its proportions kept into square, flat and tall boxes. (A drawing
// with words gets them in the program's own lettering, as its pictures do.)
TEST(DrawingIcons, DrawAsQtsOwnSvgIconsPixelForPixel)
{
    const QString drawings[] = {
        QStringLiteral(":/pictures/common/smiley.svg"),   // the front page's tile pointer
        QStringLiteral(":/pictures/front/exit.svg"),      // the front page's Exit button
        QStringLiteral(":/wordgames/kit/pictures/face.svg"),
        QStringLiteral(":/games/tower/pictures/face.svg"),
        QStringLiteral(":/games/tower/pictures/smile.svg"),   // not square
    };
    const QSize boxes[] = {QSize(32, 32), QSize(60, 24), QSize(17, 90)};
    for (const QString& path : drawings) {
        const QIcon qts(path);
        const QIcon ours = qv::DrawingIcon(path);
        ASSERT_FALSE(ours.isNull()) << path.toStdString();
        for (const QSize box : boxes) {
            const std::string name = path.toStdString() + " in " + std::to_string(box.width()) + "x" +
                                     std::to_string(box.height());
            const QImage expected = Pixels(qts.pixmap(box));
            ASSERT_FALSE(expected.isNull()) << name;
            EXPECT_EQ(Pixels(qv::DrawingPixmap(path, box)), expected) << name;
            EXPECT_EQ(ours.actualSize(box), expected.size()) << name;
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                EXPECT_EQ(Pixels(ours.pixmap(box, mode)), Pixels(qts.pixmap(box, mode))) << name << " mode " << mode;
        }
    }
}

// A button's picture shows through the program's drawing; one that cannot be read leaves
// the button without an icon (as before), and a bitmap goes to Qt as it is.
TEST(DrawingIcons, ButtonPictureMissingDrawingAndBitmap)
{
    frmIconHolder form;
    form.Command1.Move(0, 0, 600, 600);
    form.Command1.setPicture(QStringLiteral(":/pictures/front/exit.svg"));
    EXPECT_FALSE(form.Command1.icon().isNull());
    EXPECT_EQ(form.Command1.icon().actualSize(QSize(32, 32)), QIcon(QStringLiteral(":/pictures/front/exit.svg")).actualSize(QSize(32, 32)));
    form.Command1.setPicture(QStringLiteral(":/pictures/no-such-drawing.svg"));
    EXPECT_TRUE(form.Command1.icon().isNull());
    EXPECT_TRUE(qv::DrawingPixmap(QStringLiteral(":/pictures/no-such-drawing.svg"), QSize(32, 32)).isNull());
    form.Command1.setPicture(QString());
    EXPECT_TRUE(form.Command1.icon().isNull());

    QImage bitmap(8, 4, QImage::Format_ARGB32);
    bitmap.fill(Qt::red);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(bitmap.save(file));
    EXPECT_EQ(Pixels(qv::DrawingIcon(file).pixmap(QSize(16, 16))), Pixels(QIcon(file).pixmap(QSize(16, 16))));
    EXPECT_EQ(Pixels(qv::DrawingPixmap(file, QSize(16, 16))), Pixels(QIcon(file).pixmap(QSize(16, 16))));
}

// A picture of two colours other than black and white (one bit a pixel) shown smaller
// than its file, by a picture and by an image decoded with its window's others, shows in
// its own colours: its regions as coloured and its ink as much of it as at its own size.
TEST(TwoColourPictures, ShowTheirOwnColoursWhenShownSmallerThanTheirFiles)
{
    struct Case {
        const char* name;
        const char* format;
        QColor paper, ink;
        bool round;   // a circle in the middle, else a square off to one side
    };
    const Case cases[] = {
        {"red square on white", "PNG", QColor(255, 255, 255), QColor(220, 0, 0), false},
        {"red square on white", "BMP", QColor(255, 255, 255), QColor(220, 0, 0), false},
        {"blue circle on yellow", "PNG", QColor(255, 220, 0), QColor(0, 60, 200), true},
        {"blue circle on yellow", "BMP", QColor(255, 220, 0), QColor(0, 60, 200), true},
    };
    const QSize natural(304, 228), shown = natural / 4;
    QTemporaryDir dir;
    frmPictureHolder form;
    form.Image1.Move(0, 0, shown.width() * 15.0, shown.height() * 15.0);
    ASSERT_EQ(form.Image1.size() * form.Image1.devicePixelRatioF(), shown);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.format);
        QImage bits(natural, QImage::Format_Mono);
        bits.setColorTable({c.paper.rgb(), c.ink.rgb()});
        for (int y = 0; y < natural.height(); ++y)
            for (int x = 0; x < natural.width(); ++x) {
                const int dx = x - natural.width() / 2, dy = y - natural.height() / 2;
                const bool ink = c.round ? dx * dx + dy * dy < 70 * 70 : x >= 40 && x < 160 && y >= 60 && y < 180;
                bits.setPixel(x, y, ink ? 1 : 0);
            }
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(u' ', u'-') + u'.' +
                                          QString::fromLatin1(c.format).toLower());
        ASSERT_TRUE(bits.save(path, c.format));
        qv::PictureData whole;
        ASSERT_TRUE(whole.load(path));
        QImage full(natural, QImage::Format_RGB32);
        {
            QPainter p(&full);
            whole.paint(p, QRectF(QPointF(0, 0), QSizeF(natural)));
        }
        const double inkShare = ShareOf(full, c.ink);
        ASSERT_GT(inkShare, 0.2);

        qv::PictureData small;
        ASSERT_TRUE(small.load(path, shown));
        EXPECT_EQ(small.decodedSize(), shown);
        QImage drawn(shown, QImage::Format_RGB32);
        {
            QPainter p(&drawn);
            small.paint(p, QRectF(QPointF(0, 0), QSizeF(shown)));
        }
        form.Image1.setPicture(QString());
        {
            const qv::PictureBatch decoding({{&form.Image1, path}});
            form.Image1.setPicture(path);
        }
        EXPECT_EQ(form.Image1.pictureData().decodedSize(), shown);
        const QImage inImage = form.Image1.grab().toImage();

        const std::vector<QColor> expected = RegionColours(full, 4, 3);
        for (const auto& [what, image] : {std::pair{"picture", drawn}, std::pair{"image", inImage}}) {
            SCOPED_TRACE(what);
            EXPECT_NEAR(ShareOf(image, c.ink), inkShare, 0.05);
            const std::vector<QColor> regions = RegionColours(image, 4, 3);
            for (size_t i = 0; i < regions.size(); ++i) {
                const int apart = std::max({std::abs(regions[i].red() - expected[i].red()),
                                            std::abs(regions[i].green() - expected[i].green()),
                                            std::abs(regions[i].blue() - expected[i].blue())});
                EXPECT_LE(apart, 12) << "region " << i << ": " << regions[i].name().toStdString() << " for "
                                     << expected[i].name().toStdString();
            }
        }
    }
}
