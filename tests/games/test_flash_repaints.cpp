// A game that flashes its window's colour draws again only what changes colour: on each
// tick of the flashing, the window's own ground (where no opaque control covers it) and
// the see-through controls on it are painted; the cells, boxes and bars that cover the
// ground with colours of their own are not. Counted with the paint events of one tick.
#include "GamesTestSupport.h"
#include "quizzes/QuizTestSupport.h"
#include "support/WindowFit.h"
#include "core/runtime/Random.h"
#include "games/maze2/frmMaze2.h"
#include <QApplication>
#include <QPaintEvent>
#include <map>

namespace flashrepaints {

using namespace qv;
using namespace quiztest;

namespace {

// The paint events of a window and its controls while it lives.
struct PaintWatch : QObject {
    explicit PaintWatch(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || (w != &m_window && !m_window.isAncestorOf(w))) return false;
        painted[w] += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    // The painted area of a widget, in its pixels.
    qint64 area(QWidget* w) const
    {
        const auto it = painted.find(w);
        if (it == painted.end()) return 0;
        qint64 a = 0;
        for (const QRect& r : it->second) a += qint64(r.width()) * r.height();
        return a;
    }
    std::map<QWidget*, QRegion> painted;
    QWidget& m_window;
};

// Runs the window system's painting of what is due (bounded).
void Paint(QWidget& window)
{
    for (int i = 0; i < 5; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QApplication::processEvents();
    }
    (void)window;
}

} // namespace

class FlashRepaints : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
        SetRandomSeed(3);
    }
    Form* startTile(const char* code)
    {
        page = open(copyExample(QStringLiteral("Food.PVL")));
        if (!page) return nullptr;
        Click(page->Image1(page->tileIndex(QString::fromLatin1(code))));
        pump();
        for (Form* f : Host().forms())
            if (f != page && f->isLoaded() && f->Visible()) return f;
        return nullptr;
    }

    // One tick of the flashing, watched: what was painted, and the window's ground at
    // its new colour.
    template <class Tick>
    void ExpectOnlyTheGroundPainted(Form& f, const std::vector<VbControl*>& covering, Tick tick)
    {
        f.show();
        f.activateWindow();
        Paint(f);
        const QColor before = f.BackColor();
        PaintWatch watch(f);
        // (A flash may draw the colour it shows already, which paints nothing.)
        for (int i = 0; i < 20 && f.BackColor() == before; ++i) tick();
        ASSERT_NE(f.BackColor(), before) << "the tick flashed no new colour";
        Paint(f);
        // The ground is painted, and far less than the whole window.
        const qint64 whole = qint64(f.width()) * f.height();
        EXPECT_GT(watch.area(&f), 0);
        EXPECT_LT(watch.area(&f), whole);
        int coveringPainted = 0;
        for (VbControl* c : covering) {
            if (!c->Visible() || !c->widget()) continue;
            // (A rim pixel where the ground may show through is no repaint of the control.)
            QWidget* w = c->widget();
            coveringPainted += watch.painted[w].intersects(w->rect().adjusted(1, 1, -1, -1));
            EXPECT_FALSE(watch.painted[&f].intersects(c->widget()->geometry().adjusted(1, 1, -1, -1)))
                << "the window's paint reached " << qvtest::ControlName(*c).toStdString();
        }
        EXPECT_EQ(coveringPainted, 0) << "controls of their own colour painted again on a flash";
    }
};

TEST_F(FlashRepaints, MazeTwoCaughtFlashPaintsOnlyTheGroundAroundTheMaze)
{
    auto* f = dynamic_cast<frmMaze2*>(startTile("_mz2_"));
    ASSERT_NE(f, nullptr);
    // The time bar runs out: the window flashes.
    for (int i = 0; i < 400 && !f->Timer6.Enabled(); ++i) f->Timer7_Timer();
    ASSERT_TRUE(f->Timer6.Enabled());
    // The cells, the maze's ground and the walls that lie on it, and the keys' ground:
    // all of their own colours.
    std::vector<VbControl*> covering;
    for (int c = f->Label1.LBound(); c <= f->Label1.UBound(); ++c)
        if (f->Label1.exists(c)) covering.push_back(&f->Label1(c));
    covering.push_back(&f->Label10);
    covering.push_back(&f->Shape1);
    const QRect ground = f->Shape1.widget()->geometry().adjusted(1, 1, -1, -1);
    int walls = 0;
    for (ControlArray<VbShape>* side : {&f->vertline, &f->horline})
        for (int w = side->LBound(); w <= side->UBound(); ++w)
            if (side->exists(w) && (*side)(w).Visible() && ground.contains((*side)(w).widget()->geometry())) {
                covering.push_back(&(*side)(w));
                ++walls;
            }
    ASSERT_GT(walls, 20);
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        ExpectOnlyTheGroundPainted(*f, covering, [&] { f->Timer6_Timer(); });
    }
}

} // namespace flashrepaints
