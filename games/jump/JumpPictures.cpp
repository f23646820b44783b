// The pictures of Jump! as the probes read them: each drawn at the size it shows at the
// design scale (15 twips a pixel); a pixel the picture covers wholly shows its colour,
// an edge it only partly covers (antialiased) lets the level below show through.
#include "JumpEngine.h"
#include "JumpPictures.h"
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <tuple>

namespace qv::jump {

QString PicturePath(Picture p)
{
    switch (p) {
    case Picture::Monster1: return QStringLiteral(":/games/jump/pictures/monster1.svg");
    case Picture::Monster2: return QStringLiteral(":/games/jump/pictures/monster2.svg");
    case Picture::HangingSpike: return QStringLiteral(":/games/jump/pictures/spike-down.svg");
    case Picture::StandingSpike: return QStringLiteral(":/games/jump/pictures/spike-up.svg");
    }
    return {};
}

QString FacePicture(Face f)
{
    switch (f) {
    case Face::Standing: return QStringLiteral(":/games/jump/pictures/standing.svg");
    case Face::LeftTick: return QStringLiteral(":/games/jump/pictures/left1.svg");
    case Face::LeftTock: return QStringLiteral(":/games/jump/pictures/left2.svg");
    case Face::RightTick: return QStringLiteral(":/games/jump/pictures/right1.svg");
    case Face::RightTock: return QStringLiteral(":/games/jump/pictures/right2.svg");
    }
    return {};
}

PictureReader DrawnPictures()
{
    return [](Picture p, double fx, double fy, int width, int height) -> std::optional<long> {
        static std::map<std::tuple<int, int, int>, QImage> drawn;
        const int w = std::max(1, width / 15), h = std::max(1, height / 15);
        QImage& image = drawn[{static_cast<int>(p), w, h}];
        if (image.isNull()) {
            image = QImage(w, h, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QSvgRenderer svg(PicturePath(p));
            QPainter painter(&image);
            svg.render(&painter, QRectF(0, 0, w, h));
        }
        const int x = std::clamp(static_cast<int>(fx * w), 0, w - 1), y = std::clamp(static_cast<int>(fy * h), 0, h - 1);
        const QRgb c = image.pixel(x, y);
        if (qAlpha(c) != 255) return std::nullopt;
        return static_cast<long>(qRed(c)) | (static_cast<long>(qGreen(c)) << 8) | (static_cast<long>(qBlue(c)) << 16);
    };
}

} // namespace qv::jump
