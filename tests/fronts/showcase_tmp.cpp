// Temporary: shows a page with every activity standing in, for screenshots.
#include "FrontTestSupport.h"
#include "fronts/frmPicFront.h"
#include "fronts/frmTextFront.h"
#include "fronts/frmVGFront.h"
using namespace qv;
using namespace qvtest;
class ShowcaseTest : public FrontTest {};
// GoogleTest skips names starting with DISABLED_ unless told to run them, so ordinary runs do not
// wait here. QV_SHOWCASE picks the page; unset or unknown values fall through to the grid.
TEST_F(ShowcaseTest, DISABLED_Show)
{
    const QByteArray which = qgetenv("QV_SHOWCASE");
    if (which == "text" || which == "textsound" || which == "refused" || which == "full") {
        TextExercise(12);
        const char* l[] = {"bread","water","milk","cheese","apple","orange juice","coffee","tea","egg","rice","fish","chicken"};
        const char* r[] = {"el pan","el agua","la leche","el queso","la manzana","el zumo de naranja","el café","el té","el huevo","el arroz","el pescado","el pollo"};
        // Overwrites the 12 generated pairs, which must happen before Open. The strings are
        // decoded as UTF-8 for their accents.
        for (int i = 0; i < 12; ++i) { state().LeftItems(i) = QString::fromUtf8(l[i]); state().RightItems(i) = QString::fromUtf8(r[i]); }
        state().ExerciseFileName = "Food.PVL";
        if (which == "textsound") { state().AttachedSoundPath = tempPath("s.wav"); QFile f(state().AttachedSoundPath); f.open(QIODevice::WriteOnly); f.write("x"); }
        // Stubs look in this set while they load, so it is filled before the clicks that start
        // them.
        if (which == "refused") Stubs().refuse = {"frmTextTorF", "frmTMatchMix"};
        Open("frmTextFront");
        auto* p = Page<frmTextFront>();
        if (which == "refused") { Click(p->Image1(6)); Click(p->Image1(20)); }
        if (which == "full") Click(p->ResizePic);
    } else if (which == "pic") {
        PictureExercise(12);
        state().PicturePaths(0) = QString(QV_SOURCE_DIR) + "/examples/Nature_pics/flower.png";
        state().RightItems(0) = QString::fromUtf8("la flor");
        state().ExerciseFileName = "Nature.PVP";
        Open("frmPicFront");
    } else {
        GridExercise(6, 3);
        Open("frmVGFront");
    }
    // qWait keeps processing events, so the page stays painted and usable for 30 seconds.
    QTest::qWait(30000);
}
