// The reference of the benchmark: an empty Qt Widgets window, built like the player.
//
//   qv-bench-empty            the empty window
//   qv-bench-empty --drawn    the same window holding what nearly every window of the
//                             player holds: a push button in the style's look and a large
//                             antialiased filled rectangle. Qt keeps the style's button
//                             drawing in its pixmap cache and fills large shapes with
//                             helper threads; the idle rows measure it to tell Qt's own
//                             housekeeping (the cache's, the helpers' ending) from the
//                             player's.
//   qv-bench-empty --word     the same window holding one label of one word, measured
//                             before the window shows (as any window sized to its words
//                             is): the least a window with text costs, Qt's font list
//                             and the system's font configuration read once, one font
//                             set up. The start rows set it beside the player, whose
//                             windows show words from the splash on.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

// A shape as the player's windows hold them: a child widget, partly under a sibling.
class Shape : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0x80, 0xC0, 0xFF));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool drawn = mode == QLatin1String("--drawn");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(800, 600);
    if (drawn) {
        (new Shape(&window))->setGeometry(40, 40, 600, 500);
        (new QPushButton(QStringLiteral("Return"), &window))->setGeometry(560, 480, 160, 60);
    }
    if (mode == QLatin1String("--word")) {
        auto* word = new QLabel(QStringLiteral("Return"), &window);
        word->setGeometry(QRect(QPoint(40, 40), word->sizeHint()));
    }
    window.show();
    return app.exec();
}
