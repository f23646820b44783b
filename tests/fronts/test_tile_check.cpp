// Every tile of every kind page as a learner meets it: each page opened on an example
// exercise that offers all the tiles the program has, and every offered tile looked at
// and clicked through the window (where the learner's mouse lands, whatever widget lies
// there), at design size and in full screen. A game added to the program later is
// checked here as soon as its window is registered. (The program's front page and the
// course page's rows are checked the same way beside their other tests.)
#include "FrontTestSupport.h"
#include "core/services/loaders/Loaders.h"
#include "dialogue/front/DialogueFrontRules.h"
#include "dialogue/front/frmDialFront2.h"
#include "fronts/frmPSFront.h"
#include "fronts/frmPicFront.h"
#include "fronts/frmSoundFront.h"
#include "fronts/frmTextFront.h"
#include "fronts/frmVGFront.h"
#include "mixgap/front/PassageFrontRules.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/WindowShot.h"
#include <QFile>

using namespace qv;
using namespace qvtest;

namespace test_tile_check {

using wordgametest::SaveShot;   // a picture of the page for looking at by eye

QString Example(const QString& name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + name; }

// One page's tiles as the check sees them.
struct TileSet {
    Form* page = nullptr;
    int count = 0;
    std::function<VbImage&(int)> picture;
    std::function<VbLabel&(int)> caption;
    std::function<QString(int)> form;   // the activity window tile i opens
    std::function<QString(int)> code;
    VbImage* resize = nullptr;
};

template <class Page>
TileSet TilesOf(Page& p, std::function<QString(int)> form, std::function<QString(int)> code)
{
    return {&p, p.tileCount(), [&p](int i) -> VbImage& { return p.Image1(i); },
            [&p](int i) -> VbLabel& { return p.Label10(i); }, std::move(form), std::move(code), &p.ResizePic};
}

TileSet TilesOfMatchPage(MatchFrontPage& p)
{
    const bool hang = state().HangmanStyle == QStringLiteral("hang");
    return TilesOf(p, [&p, hang](int i) { return match::TileForm(p.tiles()[static_cast<size_t>(i)], hang); },
                   [&p](int i) { return p.tiles()[static_cast<size_t>(i)].code; });
}

// The window rectangle of a control, in the page's coordinates.
QRect PlaceOnPage(const Form& page, const QWidget& w) { return QRect(w.mapTo(&page, QPoint(0, 0)), w.size()); }

// The points a learner aims at on a picture: its centre and a little in from each corner.
std::vector<QPoint> AimPoints(const QRect& r)
{
    const int in = std::max(3, std::min(r.width(), r.height()) / 12);
    return {r.center(), {r.left() + in, r.top() + in}, {r.right() - in, r.top() + in},
            {r.left() + in, r.bottom() - in}, {r.right() - in, r.bottom() - in}};
}

// The names of every activity window the kind pages start, with how each shows itself.
std::map<QString, bool> PageActivities()
{
    std::map<QString, bool> all;
    for (const auto& table : {match::TextMatchTiles(), match::PictureMatchTiles(), match::GridMatchTiles(),
                              match::SoundMatchTiles(), match::PicSoundTiles()})
        for (const auto& row : table)
            for (bool hang : {false, true})
                all.emplace(match::TileForm(row, hang), row.shows == match::Shows::Self);
    for (const auto& row : mixgap::PassageTiles())
        all.emplace(row.form, row.shows == frontpage::Shows::Self);
    for (const auto& row : dialogue::DialogueTiles())
        all.emplace(row.form, row.shows == frontpage::Shows::Self);
    return all;
}

class TileCheck : public FrontTest {
protected:
    void SetUp() override
    {
        // The activities that are part of the program; stand-ins take their names, and
        // those the program does not have yet stay away (their tiles are not offered).
        const std::map<QString, bool> activities = PageActivities();
        std::set<QString> registered;
        for (const auto& [name, self] : activities)
            if (Host().hasFactory(name)) registered.insert(name);
        FrontTest::SetUp();
        for (const auto& [name, self] : activities) {
            if (registered.count(name))
                Replace(name, [n = name, s = self] { return new StubActivity(n, s); });
            else
                Remove(name);
        }
        m_registered = registered;
        SetFrontPageOpener({});
        state().TempFolder = folders->temp;
    }
    void TearDown() override
    {
        SetFrontPageOpener({});
        FrontTest::TearDown();
    }

    // Looks at every tile of the page and clicks each one; returns the codes offered.
    std::set<QString> CheckTiles(const TileSet& t, const QString& where)
    {
        std::set<QString> offered;
        Form& page = *t.page;
        EXPECT_TRUE(page.Visible()) << where.toStdString();
        for (int i = 0; i < t.count; ++i) {
            VbImage& picture = t.picture(i);
            if (!picture.Visible())
                continue;
            const QString code = t.code(i);
            const std::string what = (where + u' ' + code).toStdString();
            offered.insert(code);
            EXPECT_TRUE(m_registered.count(t.form(i))) << what << ": offered without its window";

            // A picture of its own, drawn from the program's resources.
            EXPECT_TRUE(picture.hasPicture() && QFile::exists(picture.Picture()))
                << what << ": no picture (" << picture.Picture().toStdString() << ')';

            // Wherever the learner aims on the picture, the picture or its caption is
            // there, and the click starts the tile's activity.
            // The caption band along the tile's foot counts too, from end to end.
            const QRect drawn = PlaceOnPage(page, picture);
            const QRect caption = PlaceOnPage(page, *t.caption(i).widget());
            std::vector<QPoint> aims = AimPoints(drawn);
            aims.push_back({drawn.left() + 3, caption.center().y()});
            aims.push_back({drawn.right() - 3, caption.center().y()});
            for (const QPoint& at : aims) {
                QWidget* top = page.childAt(at);
                const bool tile = top == &picture || top == t.caption(i).widget();
                EXPECT_TRUE(tile) << what << " at (" << at.x() - drawn.left() << ", " << at.y() - drawn.top()
                                  << ") of " << drawn.width() << " x " << drawn.height() << ": "
                                  << (top ? top->metaObject()->className() : "nothing") << ' '
                                  << (top ? top->objectName().toStdString() : std::string());
                if (!tile || !top)
                    continue;
                const size_t before = Stubs().launches.size();
                Act([&] { QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(&page, at)); });
                EXPECT_EQ(Stubs().launches.size(), before + 1) << what << ": the click opened nothing";
                if (Stubs().launches.size() > before)
                    EXPECT_EQ(Stubs().launches.back().form, t.form(i)) << what;
                ComeBack(page, t.form(i));
            }
        }
        CheckNothingEmptyOverTheTiles(t, where);
        return offered;
    }

    // The activity goes away and the page shows again, as after its Return.
    void ComeBack(Form& page, const QString& activity)
    {
        if (Form* f = Window(activity))
            Act([&] { Host().unload(*f); });
        if (!page.Visible())
            Act([&] { Host().show(page); });
        ASSERT_TRUE(page.Visible());
    }

    // No opaque label without a text lies on a tile or in the gaps around it.
    static void CheckNothingEmptyOverTheTiles(const TileSet& t, const QString& where)
    {
        Form& page = *t.page;
        std::vector<QRect> tiles;
        for (int i = 0; i < t.count; ++i)
            if (t.picture(i).Visible())
                tiles.push_back(PlaceOnPage(page, t.picture(i)).adjusted(-6, -6, 6, 6));
        for (VbControl* c : page.controls()) {
            auto* label = dynamic_cast<VbLabel*>(c);
            if (!label || !c->widget()->isVisible() || label->BackStyle() != 1 || !label->Caption().isEmpty())
                continue;
            const QRect r = PlaceOnPage(page, *c->widget());
            for (const QRect& tile : tiles)
                EXPECT_FALSE(r.intersects(tile))
                    << where.toStdString() << ": an empty opaque label " << c->Name().toStdString() << '('
                    << c->Index() << ") at " << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
        }
    }

    // The page at design size, then in full screen.
    std::set<QString> CheckBothSizes(const TileSet& t, const QString& where)
    {
        std::set<QString> offered = CheckTiles(t, where);
        Act([&] { QTest::mouseClick(t.resize, Qt::LeftButton); });
        EXPECT_EQ(state().FullScreen, 1);
        CheckTiles(t, where + QStringLiteral(" (full screen)"));
        Act([&] { QTest::mouseClick(t.resize, Qt::LeftButton); });
        return offered;
    }

    // Every tile whose window the program has is offered by the example.
    void ExpectEveryTileOffered(const TileSet& t, const std::set<QString>& offered, const QString& where)
    {
        for (int i = 0; i < t.count; ++i)
            if (m_registered.count(t.form(i)))
                EXPECT_TRUE(offered.count(t.code(i)))
                    << where.toStdString() << ": the example does not offer " << t.code(i).toStdString();
    }

    // One match page: each of its examples at both sizes, then every tile of its table whose
    // window the program has is offered by one of them.
    struct MatchExample {
        const char* file;
        std::function<int(const QString&)> open;
    };

    template <typename Page>
    void CheckMatchPage(std::initializer_list<MatchExample> examples, const match::TileTable& table)
    {
        std::set<QString> offered;
        for (const MatchExample& c : examples) {
            const QString file = QString::fromLatin1(c.file);
            ASSERT_EQ(c.open(Example(file)), 0) << c.file;
            Page* page = Host().find<Page>();
            ASSERT_NE(page, nullptr) << c.file;
            const TileSet t = TilesOfMatchPage(*page);
            const std::set<QString> seen = CheckBothSizes(t, file);
            offered.insert(seen.begin(), seen.end());
            SaveShot(*page, QStringLiteral("tiles-") + file);
            Act([&] { Host().unload(*page); });
        }
        for (const auto& row : table)
            if (m_registered.count(match::TileForm(row, false)))
                EXPECT_TRUE(offered.count(row.code)) << "no example offers " << row.code.toStdString();
    }

    std::set<QString> m_registered;
};

} // namespace test_tile_check

using namespace test_tile_check;

// One test a page, so that each stays well inside the per-test limit on a busy machine.
TEST_F(TileCheck, TextMatchPage)
{
    CheckMatchPage<frmTextFront>({{"Food.PVL", OpenTextMatchFile}, {"food.pvl3", OpenTextMatchFile}},
                                 match::TextMatchTiles());
}

TEST_F(TileCheck, PictureMatchPage)
{
    CheckMatchPage<frmPicFront>({{"Nature.PVP", OpenPictureMatchFile}, {"nature.pvp3", OpenPictureMatchFile}},
                                match::PictureMatchTiles());
}

TEST_F(TileCheck, SoundMatchPage)
{
    CheckMatchPage<frmSoundFront>({{"Numbers.PVS", OpenSoundMatchFile}, {"numbers.pvs3", OpenSoundMatchFile}},
                                  match::SoundMatchTiles());
}

TEST_F(TileCheck, PicSoundPage)
{
    CheckMatchPage<frmPSFront>({{"Colours.PSS", OpenPicSoundFile}}, match::PicSoundTiles());
}

TEST_F(TileCheck, GridMatchPage)
{
    CheckMatchPage<frmVGFront>({{"Verbs.PGR", OpenGridMatchFile}, {"verbs.pgr3", OpenGridMatchFile}},
                               match::GridMatchTiles());
}

TEST_F(TileCheck, MixAndGapPage)
{
    // The example passage with one of each gap kind and a question the text file cannot
    // carry (a package can), so that every tile is offered.
    SetFrontPageOpener([](const QString& page) {
        ProgramState& s = state();
        s.MultiGapCount = 1;
        s.WriteGapCount = 1;
        s.PromptGapCount = 1;
        s.LongGapCount = 1;
        s.CompCount = 1;
        Host().loadByName(page);
    });
    const QString file = QStringLiteral("Breakfast.PTX");
    ASSERT_EQ(OpenMixGapFile(Example(file)), 0);
    frmExampPupStart* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    const TileSet t = TilesOf(*page, [](int i) { return mixgap::PassageTiles()[static_cast<size_t>(i)].form; },
                              [](int i) { return mixgap::PassageTiles()[static_cast<size_t>(i)].code; });
    ExpectEveryTileOffered(t, CheckBothSizes(t, file), file);
    SaveShot(*page, QStringLiteral("mixgap-every-tile"));
}

TEST_F(TileCheck, DialoguePage)
{
    ASSERT_EQ(OpenDialogueFile(Example(QStringLiteral("Market.PVD"))), 0);
    frmDialFront2* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    const TileSet t = TilesOf(*page, [](int i) { return dialogue::DialogueTiles()[static_cast<size_t>(i)].form; },
                              [](int i) { return dialogue::DialogueTiles()[static_cast<size_t>(i)].code; });
    ExpectEveryTileOffered(t, CheckBothSizes(t, QStringLiteral("Market.PVD")), QStringLiteral("Market.PVD"));
}
