// Every picture the program carries draws as it was drawn, in the renderer the windows
// use: no renderer warning, nothing blank or of one flat colour, and gradients that
// really shade (the renderer ignores gradient geometry given in percentages).
#include "support/QvTest.h"
#include "core/forms/ButtonControls.h"
#include "core/forms/Form.h"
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
