// The Flashcards and True or False tiles on the five match pages, with the real
// windows behind them: both tiles show, an exercise True or False cannot play turns its
// tile into the reason of its kind, and single-game files open the windows directly.
#include "test_sound_support.h"
#include "activities/flashcards/frmTextPres.h"
#include "activities/truefalse/frmTextTorF.h"
#include "fronts/frmPicFront.h"
#include "fronts/frmTextFront.h"
#include "fronts/frmVGFront.h"
#include <QDir>
#include <QImage>

using namespace qv;
using qvtest::VisibleCodes;

namespace {

// The exercise kinds, one per front page. Text, Sound and PicSound fall into the same default
// branch of the first switch in exercise(), so what tells them apart is the page name returned
// and, for PicSound, which field sameAnswers makes equal.
enum class Kind { Text, Grid, Picture, Sound, PicSound };

class PresentationTiles : public qvtest::SoundPagesTest {
protected:
    void SetUp() override
    {
        // The base fixture sets up first; the two calls after it then put the real windows under
        // these names, so that a tile click builds a window whose deck, game and buttons the tests
        // can inspect.
        SoundPagesTest::SetUp();
        Replace(QStringLiteral("frmTextPres"), [] { return new frmTextPres(); });
        Replace(QStringLiteral("frmTextTorF"), [] { return new frmTextTorF(); });
    }

    // Four pairs of the kind; with sameAnswers every pair has the same answer (the
    // same right item, or for Pic-Sound the same picture).
    QString exercise(Kind kind, bool sameAnswers)
    {
        ProgramState& s = state();
        const QString picture = tempPath(QStringLiteral("p.png"));
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.save(picture);
        switch (kind) {
        case Kind::Grid:
            // A grid keeps its answers in GridCells, so this branch returns before the loop that
            // fills RightItems and the path arrays. Two rows of two cells give the same four
            // answers as the other kinds.
            GridExercise(2, 2);
            if (sameAnswers)
                for (int r = 0; r < 2; ++r)
                    for (int c = 0; c < 2; ++c) s.GridCells(r, c) = QStringLiteral("same");
            return QStringLiteral("frmVGFront");
        case Kind::Picture:
            PictureExercise(4);
            break;
        default:
            TextExercise(4);
            break;
        }
        for (int i = 0; i < 4; ++i) {
            // For Pic-Sound the answer is the picture, so its right items are left alone and only
            // the picture paths become equal. A check that looked at the right items would then
            // miss the case.
            if (sameAnswers && kind != Kind::PicSound) s.RightItems(i) = QStringLiteral("same");
            s.SoundPaths(i) = QStringLiteral("/media/s%1.wav").arg(i);
            s.PSSoundPaths(i) = QStringLiteral("/media/s%1.wav").arg(i);
            // q0.png to q3.png hold the same pixels and differ by path alone. The pairs with
            // distinct answers rely on that: the pictures have to be told apart by path, not by
            // content.
            const QString own = tempPath(QStringLiteral("q%1.png").arg(i));
            img.save(own);
            s.PSPicturePaths(i) = sameAnswers ? picture : own;
        }
        switch (kind) {
        case Kind::Text: return QStringLiteral("frmTextFront");
        case Kind::Picture: return QStringLiteral("frmPicFront");
        case Kind::Sound: return QStringLiteral("frmSoundFront");
        default: return QStringLiteral("frmPSFront");
        }
    }
    MatchFrontPage* openPage(const QString& name)
    {
        // ASSERT macros need a function that returns void, so a failed open is just recorded here.
        // The cast yields null for a missing window or one of another type, and the caller's
        // ASSERT_NE then stops the test.
        EXPECT_EQ(Open(name), 0) << name.toStdString();
        pump();
        return dynamic_cast<MatchFrontPage*>(Window(name));
    }
};

// One row per kind: the exercise to build, the name shown in a failure trace, and the exact
// caption the refused tile must carry.
struct KindCase {
    Kind kind;
    const char* name;
    const char* reason;
};
const KindCase kKinds[] = {
    {Kind::Text, "Text", "Not Available. All of the right matches are the same."},
    {Kind::Grid, "Grid", "Not Available. All of the right matches are the same."},
    {Kind::Picture, "Picture", "Not Available. All of the text items are the same."},
    {Kind::Sound, "Sound", "Not Available. All of the text items are the same."},
    {Kind::PicSound, "Pic-Sound", "Not Available. All of the images are the same."},
};

TEST_F(PresentationTiles, BothTilesShowAndOpenTheirWindows)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole loop, so the windows of the kind before must go before the
        // next exercise is built.
        Host().resetForTests();
        MatchFrontPage* page = openPage(exercise(c.kind, false));
        ASSERT_NE(page, nullptr);
        const QStringList codes = VisibleCodes(*page);
        EXPECT_TRUE(codes.contains(QStringLiteral("_fla_")));
        EXPECT_TRUE(codes.contains(QStringLiteral("_tof_")));

        // Tiles are looked up by code because their index is not fixed here.
        Click(page->Image1(page->tileIndex("_fla_")));
        auto* cards = Host().find<frmTextPres>();
        ASSERT_NE(cards, nullptr);
        EXPECT_TRUE(cards->Visible());
        // The page hides while the activity is up; closing the activity must bring the same page
        // back, which is why the pointer is used again below.
        EXPECT_FALSE(page->Visible());
        EXPECT_EQ(cards->deck().count(), 4);
        Click(cards->Command5);
        pump();
        EXPECT_TRUE(page->Visible());

        Click(page->Image1(page->tileIndex("_tof_")));
        auto* tof = Host().find<frmTextTorF>();
        ASSERT_NE(tof, nullptr);
        EXPECT_TRUE(tof->Visible());
        EXPECT_TRUE(tof->Timer1.Enabled());
        EXPECT_EQ(tof->game().playCount(), 4);
        Click(tof->Command3);
        pump();
        EXPECT_TRUE(page->Visible());
        // Finding nothing shows that the window was unloaded, not merely hidden.
        EXPECT_EQ(Host().find<frmTextTorF>(), nullptr);
    }
}

TEST_F(PresentationTiles, AnExerciseWithOneAnswerRefusesTrueOrFalseWithTheReasonOfItsKind)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        Host().resetForTests();
        MatchFrontPage* page = openPage(exercise(c.kind, true));
        ASSERT_NE(page, nullptr);
        const int tile = page->tileIndex("_tof_");
        Click(page->Image1(tile));
        pump();
        // A refused click must build no window, so the lookup finds nothing and the page stays in
        // front.
        EXPECT_EQ(Host().find<frmTextTorF>(), nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_TRUE(page->tileRefused(tile));
        EXPECT_EQ(page->Label100(tile).Caption(), QString::fromUtf8(c.reason));
        // Flashcards checks nothing: every pair is a card.
        Click(page->Image1(page->tileIndex("_fla_")));
        // The refusal belongs to the one tile: the page still launches Flashcards afterwards, with
        // a card for each of the four pairs despite their equal answers.
        ASSERT_NE(Host().find<frmTextPres>(), nullptr);
        EXPECT_EQ(Host().find<frmTextPres>()->deck().count(), 4);
    }
}

TEST_F(PresentationTiles, SingleGamesOpenTheWindowsAndCloseBoth)
{
    for (const char* code : {"_fla_", "_tof_"}) {
        SCOPED_TRACE(code);
        Host().resetForTests();
        const QString pageName = exercise(Kind::Text, false);
        // The code has to be in the state before Open, because the page acts on it while it opens
        // and the learner sees the game instead of the tiles.
        state().SingleGameCode = QString::fromLatin1(code);
        ASSERT_EQ(Open(pageName), 0);
        pump();
        // The QByteArrayView compares the characters; comparing two const char pointers would
        // compare addresses.
        Form* activity = Window(QString::fromLatin1(QByteArrayView(code) == "_fla_" ? "frmTextPres" : "frmTextTorF"));
        ASSERT_NE(activity, nullptr);
        EXPECT_TRUE(activity->Visible());
        EXPECT_FALSE(Shown(pageName));
        // These casts are unchecked. They hold because the same code chose the window name above,
        // so a new entry in the loop needs its own branch in both places.
        auto* frame = static_cast<activity::ActivityForm*>(activity);
        VbCommandButton& close = QByteArrayView(code) == "_fla_" ? static_cast<frmTextPres*>(frame)->Command5
                                                                 : static_cast<frmTextTorF*>(frame)->Command3;
        EXPECT_EQ(close.Caption(), QStringLiteral("Close"));
        Click(close);
        pump();
        // Unlike a game started from a tile, closing a single game does not return to the page.
        EXPECT_EQ(Window(pageName), nullptr) << "the page closes too";
    }

    // A single game of an exercise True or False cannot play leaves the page with the reason.
    Host().resetForTests();
    const QString pageName = exercise(Kind::Text, true);
    state().SingleGameCode = QStringLiteral("_tof_");
    // Open still reports 0 when the single game is refused: the page itself opened and stays
    // usable.
    ASSERT_EQ(Open(pageName), 0);
    pump();
    auto* page = dynamic_cast<MatchFrontPage*>(Window(pageName));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileRefused(page->tileIndex("_tof_")));
}

} // namespace
