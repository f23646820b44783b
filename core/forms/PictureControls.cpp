#include "PictureControls.h"
#include "PictureBatch.h"
#include "Form.h"
#include "SvgWords.h"
#include "core/runtime/VbError.h"
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <algorithm>
#include <system_error>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv {

// ---------------------------------------------------------------- pictures

namespace {

// Whether a paint covers all that shows of `target` on its device, or only a part of it.
bool PaintsWhole(QPainter& p, const QRectF& target)
{
    const QPaintEngine* engine = p.paintEngine();
    const QRegion clip = engine ? engine->systemClip() : QRegion();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (clip.isEmpty() || !device)
        return true;
    const qreal ratio = device->devicePixelRatioF();
    const QRect deviceRect(0, 0, qRound(device->width() * ratio), qRound(device->height() * ratio));
    const QRect shown = p.deviceTransform().mapRect(target).toAlignedRect() & deviceRect;
    return clip.boundingRect().contains(shown);
}

// The file decoded at `size` where that is smaller than the picture's own (`natural`),
// else at its own. A picture of one bit a pixel (a 1-bit PNG or BMP) is decoded whole and
// made smaller after: the reader's smaller read of it keeps black and white dots in place
// of its own two colours.
QImage DecodeAt(const QString& path, QSize size, QSize natural)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!size.isValid() || size.isEmpty() || !natural.isValid()
        || (size.width() >= natural.width() && size.height() >= natural.height()))
        return reader.read();
    size = size.boundedTo(natural);
    const QImage::Format format = reader.imageFormat();
    if (format != QImage::Format_Mono && format != QImage::Format_MonoLSB) {
        reader.setScaledSize(size);
        return reader.read();
    }
    const QImage whole = reader.read();
    if (whole.isNull()) return whole;
    return whole.convertToFormat(whole.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureBatch*& OpenBatch()
{
    static PictureBatch* open = nullptr;
    return open;
}

// A drawing the program carries: its renderer, and its words where they are drawn as
// text over its shapes (SvgWords.h).
struct CarriedDrawing {
    std::shared_ptr<QSvgRenderer> svg;
    std::shared_ptr<const std::vector<SvgWord>> words;
};

// The drawings the program carries (":/" paths) never change while it runs: each is
// parsed once and its renderer shared by every picture that shows it, at any size. A
// window opened again draws its pictures without reading them again. The renderers go
// with the application object.
CarriedDrawing ProgramDrawing(const QString& path)
{
    static QHash<QString, CarriedDrawing>* drawings = nullptr;
    if (!drawings) {
        drawings = new QHash<QString, CarriedDrawing>();
        qAddPostRoutine([] {
            delete drawings;
            drawings = nullptr;
        });
    }
    if (auto found = drawings->constFind(path); found != drawings->constEnd()) return *found;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    CarriedDrawing d;
    if (std::optional<SvgWithoutWords> split = TakeSvgWords(bytes)) {
        d.svg = std::make_shared<QSvgRenderer>(split->shapes);
        d.words = std::make_shared<const std::vector<SvgWord>>(std::move(split->words));
    } else {
        d.svg = std::make_shared<QSvgRenderer>(bytes);
    }
    if (!d.svg->isValid()) return {};
    drawings->insert(path, d);
    return d;
}

} // namespace

// ---------------------------------------------------------------- decoding at once

PictureBatch::PictureBatch(const std::vector<std::pair<const VbImage*, QString>>& pictures)
{
    for (const auto& [image, path] : pictures) {
        if (!image || path.isEmpty() || !image->Stretch()) continue;
        const QSize box = image->size() * image->devicePixelRatioF();
        if (box.isEmpty()) continue;   // nothing to decode at yet
        m_items.push_back(Item{path, box, QSize(), QImage(), false});
    }
    m_outer = OpenBatch();
    OpenBatch() = this;
    // The window's thread decodes too, once it asks for the first picture.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = std::min(m_items.size(), cores) - (m_items.empty() ? 0 : 1);
    for (size_t i = 0; i < helpers; ++i) {
        try {
            m_threads.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break;   // no more threads to be had: the window's thread decodes the rest
        }
    }
}

PictureBatch::~PictureBatch()
{
    finish();
    OpenBatch() = m_outer;
}

void PictureBatch::work()
{
    for (size_t i = m_next++; i < m_items.size(); i = m_next++) {
        Item& item = m_items[i];
        QImageReader header(item.path);
        header.setDecideFormatFromContent(true);
        if (!header.canRead()) continue;   // the image finds it so again and says so
        item.natural = header.size();
        if (!item.natural.isValid() || item.natural.isEmpty()) continue;
        item.image = DecodeAt(item.path, item.box, item.natural);
    }
}

void PictureBatch::finish()
{
    if (m_finished) return;
    m_finished = true;
    work();
    for (std::thread& t : m_threads) t.join();
#if defined(__GLIBC__)
    // Each thread freed what its decoder used into an arena of its own, which the
    // allocator would keep: given back now.
    if (!m_threads.empty()) malloc_trim(0);
#endif
    m_threads.clear();
}

bool PictureBatch::take(const QString& path, QSize size, QSize natural, QImage& out)
{
    PictureBatch* batch = OpenBatch();
    if (!batch) return false;
    batch->finish();
    for (Item& item : batch->m_items) {
        if (item.taken || item.path != path || item.box != size || item.natural != natural || item.image.isNull())
            continue;
        item.taken = true;
        out = std::move(item.image);
        item.image = QImage();
        return true;
    }
    return false;
}

bool PictureData::load(const QString& path) { return load(path, std::optional<QSize>()); }
bool PictureData::load(const QString& path, QSize box) { return load(path, std::optional<QSize>(box)); }

bool PictureData::load(const QString& path, std::optional<QSize> box)
{
    clear();
    if (path.isEmpty())
        return true;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        if (path.startsWith(QStringLiteral(":/"))) {
            const CarriedDrawing d = ProgramDrawing(path);
            if (!d.svg)
                return false;
            m_svg = d.svg;
            m_svgWords = d.words;
        } else {
            auto r = std::make_shared<QSvgRenderer>(path);
            if (!r->isValid())
                return false;
            m_svg = r;
        }
    } else {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead())
            return false;
        m_natural = reader.size();
        m_path = path;
        // A box with no size yet waits for the first drawing, when it has one; a
        // picture whose own size its header does not tell is decoded to learn it.
        const bool waits = box && box->isEmpty() && m_natural.isValid() && !m_natural.isEmpty();
        // A waiting picture's body is still read now, at a thumbnail's size and let go,
        // so that a file whose header reads but whose body does not is refused here (its
        // caller shows the placeholder) rather than drawn blank later.
        const QSize size = waits ? m_natural.scaled(QSize(16, 16), Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                                 : box ? *box : m_natural;
        if (!decode(size)) {
            clear();
            return false;
        }
        if (waits) m_pixmap = QPixmap();
        if (!m_natural.isValid()) m_natural = m_pixmap.size();
    }
    m_path = path;
    return true;
}

// Decodes the file at `size` where that is smaller than the picture's own, else at its own.
bool PictureData::decode(QSize size) const
{
    QImage img;
    if (!PictureBatch::take(m_path, size, m_natural, img)) img = DecodeAt(m_path, size, m_natural);
    if (img.isNull())
        return false;
    m_pixmap = QPixmap::fromImage(img);
    return true;
}

void PictureData::fitInto(QSize box)
{
    if (!m_svg && (m_pixmap.width() > box.width() || m_pixmap.height() > box.height()))
        m_pixmap = QPixmap();
}

void PictureData::clear()
{
    m_pixmap = QPixmap();
    m_svgDrawn = QPixmap();
    m_svgWholeAt = QSize();
    m_natural = QSize();
    m_svg.reset();
    m_svgWords.reset();
    m_path.clear();
}

void PictureData::renderSvg(QPainter& p, const QRectF& target) const
{
    m_svg->render(&p, target);
    if (m_svgWords) DrawSvgWords(p, *m_svgWords, m_svg->viewBoxF(), target);
}

bool PictureData::isNull() const { return m_path.isEmpty(); }

QSizeF PictureData::naturalTwips() const
{
    if (m_svg) return QSizeF(m_svg->defaultSize()) * 15.0;
    return QSizeF(m_natural) * 15.0;
}

void PictureData::paint(QPainter& p, const QRectF& target) const
{
    if (m_svg) {
        // On screen a drawing drawn whole again at the size it is shown (an animation's
        // next tick, a window shown again) is rendered once more, into a copy kept while
        // that size stays: Qt fills its shaded and see-through parts on a pool of
        // threads, which every tick would wake again. Its first showing, and a part of it
        // drawn again (under a button taking the focus), are drawn straight: a page's
        // picture shown once holds no second copy of its pixels. A page being printed, or
        // a scaled painter, gets the drawing itself.
        const bool onScreen = p.device() && p.device()->devType() == QInternal::Widget
                              && p.worldTransform().type() <= QTransform::TxTranslate;
        if (!onScreen) {
            renderSvg(p, target);
            return;
        }
        const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const QSize pixels = (target.size() * ratio).toSize();
        if (pixels.isEmpty()) return;
        if (m_svgDrawn.size() != pixels) {
            m_svgDrawn = QPixmap();
            const bool whole = PaintsWhole(p, target);
            if (!whole || m_svgWholeAt != pixels) {
                if (whole) m_svgWholeAt = pixels;
                renderSvg(p, target);
                return;
            }
            QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter into(&drawn);
            into.setRenderHints(p.renderHints());
            into.setFont(p.font());
            renderSvg(into, QRectF(QPointF(0, 0), QSizeF(pixels)));
            into.end();
            // Handed over, not copied: the drawing is held once.
            m_svgDrawn = QPixmap::fromImage(std::move(drawn));
        }
        m_svgDrawn.setDevicePixelRatio(ratio);
        p.drawPixmap(target, m_svgDrawn, QRectF(m_svgDrawn.rect()));
        return;
    }
    if (m_path.isEmpty()) return;
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QSize wanted = (target.size() * ratio).toSize().boundedTo(m_natural);
    if (wanted.isEmpty()) return;
    if (wanted.width() > m_pixmap.width() || wanted.height() > m_pixmap.height()) {
        const QPixmap before = m_pixmap;
        if (!decode(wanted)) m_pixmap = before;   // shown larger than decoded: decode again
    }
    if (m_pixmap.isNull()) return;
    p.drawPixmap(target, m_pixmap, QRectF(m_pixmap.rect()));
}

static void loadPictureOrRaise(PictureData& pic, const QString& path, std::optional<QSize> box = {})
{
    if (path.isEmpty()) { pic.clear(); return; }
    if (!path.startsWith(u':') && !QFileInfo::exists(path))
        Raise(53);
    if (!(box ? pic.load(path, *box) : pic.load(path)))
        Raise(481);
}

// ---------------------------------------------------------------- Image

VbImage::VbImage(Form* form, QWidget* container) : QWidget(nullptr), VbControl(form, ControlKind::Image, this, container)
{
    setMouseTracking(true);
}

void VbImage::setPicture(const QString& path)
{
    // A stretched picture is decoded at most at the size the image shows it.
    std::optional<QSize> box;
    if (m_stretch) box = size() * devicePixelRatioF();
    loadPictureOrRaise(m_picture, path, box);
    fitToPicture();
    update();
}

bool VbImage::trySetPicture(const QString& path)
{
    try { setPicture(path); return true; } catch (const VbError&) { m_picture.clear(); update(); return false; }
}

void VbImage::setStretch(bool s)
{
    m_stretch = s;
    if (s) m_picture.fitInto(size() * devicePixelRatioF());
    fitToPicture();
    update();
}

void VbImage::resizeEvent(QResizeEvent*)
{
    // Made smaller (leaving full screen, say): a stretched picture lets go of its larger
    // pixels and is decoded again when next drawn, at the new size.
    if (m_stretch) m_picture.fitInto(size() * devicePixelRatioF());
}

void VbImage::fitToPicture()
{
    if (m_stretch || m_picture.isNull()) return;
    const QSizeF n = m_picture.naturalTwips();
    m_width = n.width();
    m_height = n.height();
    applyGeometry();
}

void VbImage::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbImage*>(&other)) {
        m_stretch = o->m_stretch;
        m_border = o->m_border;
        m_picture = o->m_picture;
        update();
    }
}

void VbImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_picture.isNull()) {
        if (m_stretch) m_picture.paint(p, QRectF(rect()));
        else {
            const QSizeF n = m_picture.naturalTwips() / 15.0;
            m_picture.paint(p, QRectF(QPointF(0, 0), n));
        }
    }
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void VbImage::mousePressEvent(QMouseEvent* e) { m_pressed = true; fireMouse(MouseDown, e); }
void VbImage::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QPointer<QWidget> self(this);
    fireMouse(MouseUp, e);
    if (self && wasPressed && rect().contains(e->position().toPoint())) fire(Click);
}
void VbImage::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }
void VbImage::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

// ---------------------------------------------------------------- PictureBox

VbPictureBox::VbPictureBox(Form* form, QWidget* container)
    : QWidget(nullptr), VbControl(form, ControlKind::PictureBox, this, container)
{
    m_back = QColor(0xF0, 0xF0, 0xF0);
    setMouseTracking(true);
}

void VbPictureBox::setPicture(const QString& path)
{
    loadPictureOrRaise(m_picture, path);
    update();
}

bool VbPictureBox::trySetPicture(const QString& path)
{
    try { setPicture(path); return true; } catch (const VbError&) { m_picture.clear(); update(); return false; }
}

void VbPictureBox::setBackColor(const QColor& c)
{
    if (c == m_back) return;
    m_back = c;
    update();
}

void VbPictureBox::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbPictureBox*>(&other)) {
        m_picture = o->m_picture;
        m_border = o->m_border;
        update();
    }
}

void VbPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull()) m_picture.paint(p, QRectF(QPointF(0, 0), m_picture.naturalTwips() / 15.0));
    if (Paint) {
        p.setRenderHint(QPainter::Antialiasing);
        Paint(p);
    }
    if (m_border) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void VbPictureBox::mousePressEvent(QMouseEvent* e) { m_pressed = true; fireMouse(MouseDown, e); }
void VbPictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QPointer<QWidget> self(this);
    fireMouse(MouseUp, e);
    if (self && wasPressed && rect().contains(e->position().toPoint())) fire(Click);
}
void VbPictureBox::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }

// ---------------------------------------------------------------- drawings as icons

namespace {

// The size a drawing is drawn at in box: its own size fitted, proportions kept.
QSize FittedDrawingSize(const PictureData& drawing, QSize box)
{
    QSize size = drawing.drawing() ? drawing.drawing()->defaultSize() : QSize();
    if (!size.isNull()) size.scale(box, Qt::KeepAspectRatio);
    return size;
}

QPixmap DrawnAt(const PictureData& drawing, QSize size)
{
    if (size.isEmpty()) return QPixmap();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawing.paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return QPixmap::fromImage(std::move(image));
}

class DrawingIconEngine : public QIconEngine {
public:
    explicit DrawingIconEngine(const QString& path) : m_path(path) { m_drawing.load(path); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize pixels = rect.size();
        if (painter->device()) pixels *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return FittedDrawingSize(m_drawing, size);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize fitted = FittedDrawingSize(m_drawing, size);
        if (fitted.isEmpty()) return QPixmap();
        const QString key = QStringLiteral("qv-drawing-icon:%1:%2x%3:%4:%5")
                                .arg(m_path).arg(fitted.width()).arg(fitted.height()).arg(int(mode)).arg(int(state));
        QPixmap pm;
        if (QPixmapCache::find(key, &pm)) return pm;
        pm = DrawnAt(m_drawing, fitted);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption opt(0);
            opt.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!generated.isNull()) pm = generated;
        }
        if (!pm.isNull()) QPixmapCache::insert(key, pm);
        return pm;
    }
    QString key() const override { return QStringLiteral("qv-drawing"); }
    QIconEngine* clone() const override { return new DrawingIconEngine(m_path); }
    bool isNull() override { return !m_drawing.drawing(); }

private:
    QString m_path;
    PictureData m_drawing;
};

bool IsDrawing(const QString& path) { return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

} // namespace

QIcon DrawingIcon(const QString& path)
{
    if (!IsDrawing(path)) return QIcon(path);
    return QIcon(new DrawingIconEngine(path));
}

QPixmap DrawingPixmap(const QString& path, QSize box)
{
    if (!IsDrawing(path)) return QIcon(path).pixmap(box);
    PictureData drawing;
    if (!drawing.load(path)) return QPixmap();
    return DrawnAt(drawing, FittedDrawingSize(drawing, box));
}

} // namespace qv
