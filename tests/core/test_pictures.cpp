// Every picture the program carries draws as it was drawn, in the renderer the windows
// use: no renderer warning, nothing blank or of one flat colour, and gradients that
// really shade (the renderer ignores gradient geometry given in percentages).
#include "support/QvTest.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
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
