// The Pic-Sound front page: its tiles and their own vertical gap, the strip of five
// pictures with its red frame and scroll bar, the launch with the Pic-Sound kind, and
// the close that forgets the pairs.
#include "test_sound_support.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "fronts/frmPSFront.h"
#include <QDir>
#include <QFile>
#include <QImage>

using namespace qv;
using qvtest::Stubs;
using qvtest::VisibleCodes;

namespace {

// The sixteen tile codes in the order the page is expected to list them. The tests compare whole
// QStringLists, so order counts as well as content.
const QStringList kPicSoundPageCodes = {"_fla_", "_mat_", "_3ir_", "_clo_", "_pl1_", "_pl2_", "_tof_", "_mul_", "_tow_",
                                        "_poo_", "_foo_", "_maz_", "_ast_", "_inv_", "_dor_", "_jmp_"};

class PSFrontTest : public qvtest::SoundPagesTest {
protected:
    // n pairs, each a small picture of its own colour and the sound "s<i>.wav".
    void pairs(int n, const QString& fileName = QStringLiteral("animals.PSS"))
    {
        ProgramState& s = state();
        // The count goes into the state along with one picture and one sound path per pair; tests
        // that want a damaged or missing entry change it after this call and before the page
        // opens.
        s.ItemCount = n;
        QDir().mkpath(tempPath(QStringLiteral("ps")));
        for (int i = 0; i < n; ++i) {
            const QString path = tempPath(QStringLiteral("ps/p%1.png").arg(i));
            QImage img(pictureSize, QImage::Format_RGB32);
            // The modulo keeps the hue below 360, as QColor requires: pair 0 gets 0, pair 1 gets
            // 37, pair 9 gets 333 and pair 10 wraps to 10. Since 37 and 360 share no factor, no
            // hue repeats among the few pairs used here.
            img.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
            img.save(path);
            s.PSPicturePaths(i) = path;
            s.PSSoundPaths(i) = QStringLiteral("/media/s%1.wav").arg(i);
        }
        s.ExerciseFileName = fileName;
        // Only the last character counts, so "animals.PSS" is not a package.
        s.ExerciseIsPackage = fileName.endsWith(u'3');   // as the loader finds it
        s.ActivityList = QString();
        // Clearing the code here means that a test for a single game must set it after calling
        // pairs().
        s.SingleGameCode = QString();
    }
    // Size in pixels of the generated files. pairs() reads it, so a test that wants large pictures
    // sets it first.
    QSize pictureSize{8, 8};
    frmPSFront& open() { return openPage<frmPSFront>(QStringLiteral("frmPSFront")); }
    static QStringList codesExcept(const QStringList& hidden) { return CodesExcept(kPicSoundPageCodes, hidden); }
    // Right edge in the same units as Left and Width, used to compare controls that should line
    // up.
    static double right(const VbControl& c) { return c.Left() + c.Width(); }
};

TEST_F(PSFrontTest, TheTilesFollowTheNumberOfPairs)
{
    // The hidden lists shrink as pairs are added: of sixteen tiles, 2 pairs leave nine, 3 leave
    // eleven, 8 leave fourteen and 9 leave them all. The counts sit on the steps where tiles
    // appear.
    struct Case {
        int n;
        QStringList hidden;
    } cases[] = {
        {2, {"_3ir_", "_mul_", "_tow_", "_poo_", "_maz_", "_dor_", "_jmp_"}},
        {3, {"_3ir_", "_tow_", "_poo_", "_dor_", "_jmp_"}},
        {8, {"_3ir_", "_dor_"}},
        {9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Host().resetForTests();
        pairs(c.n);
        EXPECT_EQ(VisibleCodes(open()), codesExcept(c.hidden));
    }
}

TEST_F(PSFrontTest, TextsOfThePage)
{
    pairs(12);
    auto& f = open();
    EXPECT_EQ(f.Caption(), QStringLiteral("Pic-Sound - Quarvelin Play - animals.PSS"));
    EXPECT_TRUE(f.Text2.Text().startsWith(QStringLiteral("Pic-Sound: A series of exercises")));
    EXPECT_EQ(f.Label10(1).Caption(), QStringLiteral("Click and Match"));
    EXPECT_EQ(f.Image2(3).ToolTipText(), QStringLiteral("12 matching items"));
    // The qualified name reaches the base class's member, since a plain f.Command4 would be looked
    // up in frmPSFront first.
    EXPECT_FALSE(f.MatchFrontPage::Command4.Visible()) << "no Worksheets button";
}

TEST_F(PSFrontTest, TheTilesFallShortOfTheirRowsByTheirOwnGap)
{
    // The first number is the top of the area, as the check of Image1(0).Top() at the end of this
    // test uses it.
    const match::TileArea area{2175, 240, 11655, 7320};
    // 9 to 15 tiles: the match pages' gap; any other count a third of it.
    for (int c : {9, 12, 15})
        EXPECT_EQ(PicSoundTileGrid(c, area).height, match::ComputeTileGrid(c, area).height) << c;
    struct Case {
        int c, rows;
    } cases[] = {{16, 3}, {8, 2}, {4, 1}};
    for (const Case k : cases) {
        const match::TileGrid own = PicSoundTileGrid(k.c, area), frame = match::ComputeTileGrid(k.c, area);
        // A smaller gap leaves more height for the tile, so the difference is added to the match
        // pages' height. For 3 rows it is 120 - 40 = 80, for 2 rows 180 - 60 = 120 and for 1 row
        // 360 - 120 = 240.
        const int gapDifference = qv::CLng(4.0 / k.rows * 90) - qv::CLng(4.0 / k.rows * 30);
        EXPECT_EQ(own.height, frame.height + gapDifference) << k.c;
        EXPECT_EQ(own.width, frame.width) << k.c;
        // The tile is centred in its row's pitch: half of what the tile leaves free goes above it.
        EXPECT_EQ(own.offsetY, qv::CLng((own.pitchY - own.height) / 2.0)) << k.c;
    }
    // Tiles at the largest size keep it, whatever the gap (five tiles of 2 x 3 here).
    for (int c : {2, 5})
        EXPECT_EQ(PicSoundTileGrid(c, area).height, 2250) << c;

    pairs(9);   // all sixteen tiles: 3 rows of 6
    auto& f = open();
    const match::TileGrid grid = PicSoundTileGrid(16, area);
    // The picture takes 95 percent of the tile's height. The tolerance of 1 here and in the tests
    // below absorbs rounding when positions are converted.
    EXPECT_NEAR(f.Image1(0).Height(), 0.95 * grid.height, 1);
    EXPECT_NEAR(f.Image1(0).Top(), 2175 + grid.offsetY, 1);
}

TEST_F(PSFrontTest, ThreePairsShowThreePicturesRightAlignedAndNoScrollBar)
{
    pairs(3);
    auto& f = open();
    for (int p = 0; p < 5; ++p) {
        // With three pairs, boxes 0 to 2 show and boxes 3 and 4 hide together with their frames.
        EXPECT_EQ(f.Image2(p).Visible(), p < 3) << p;
        EXPECT_EQ(f.Label3(p).Visible(), p < 3) << p;
    }
    EXPECT_FALSE(f.VScroll1.Visible());
    EXPECT_NEAR(right(f.Label8), right(f.Shape4(0)), 1) << "the strip ends on the band's right edge";
    // Three frames need four gaps of 60: one before each frame and one after the last.
    EXPECT_NEAR(f.Label8.Width(), 4 * 60 + 3 * f.Label3(0).Width(), 1);
    EXPECT_NEAR(f.Label3(0).Left(), f.Label8.Left() + 60, 1);
    // The third frame starts after the first gap plus two steps of a frame and its gap.
    EXPECT_NEAR(f.Label3(2).Left(), f.Label8.Left() + 60 + 2 * (f.Label3(0).Width() + 60), 1);
    // The picture lies 30 twips inside its frame.
    EXPECT_NEAR(f.Image2(1).Left(), f.Label3(1).Left() + 30, 1);
    // An inset of 30 on both sides makes the picture 60 lower than its frame.
    EXPECT_NEAR(f.Image2(1).Height(), f.Label3(1).Height() - 60, 1);
    // The file name and description grow into the room the strip leaves.
    EXPECT_NEAR(right(f.Shape3), f.Label8.Left() - 120, 1);
    // The label is 240 narrower than the box around it, and the description below follows the
    // label, so all three widths have to move together when the strip changes.
    EXPECT_NEAR(f.Label6.Width(), f.Shape3.Width() - 240, 1);
    EXPECT_NEAR(f.Text2.Width(), f.Label6.Width(), 1);
    EXPECT_GT(f.Shape3.Width(), 4335);
    EXPECT_EQ(f.Image2(2).Picture(), state().PSPicturePaths(2));
}

TEST_F(PSFrontTest, SixPairsShowFivePicturesAndAScrollBar)
{
    // Five pairs are the limit: they fill the strip exactly, and one more brings the scroll bar.
    pairs(5);
    auto& five = open();
    for (int p = 0; p < 5; ++p)
        EXPECT_TRUE(five.Image2(p).Visible()) << p;
    EXPECT_FALSE(five.VScroll1.Visible());
    Host().resetForTests();

    pairs(6);
    auto& f = open();
    for (int p = 0; p < 5; ++p)
        EXPECT_TRUE(f.Image2(p).Visible()) << p;
    ASSERT_TRUE(f.VScroll1.Visible());
    // The bar's value is the number of the last pair in view, counted from 1. It therefore runs
    // from 5 to the pair count, and the offset of the first box is the value less 5.
    EXPECT_EQ(f.VScroll1.Min(), 5);
    EXPECT_EQ(f.VScroll1.Max(), 6);
    EXPECT_EQ(f.VScroll1.LargeChange(), 5);
    EXPECT_EQ(f.VScroll1.Value(), 5);
    EXPECT_NEAR(right(f.Label8), f.VScroll1.Left(), 1) << "the strip stands left of the scroll bar";
    EXPECT_NEAR(f.Label8.Width(), 5 * f.Label3(0).Width() + 6 * 60, 1);

    f.VScroll1.setValue(6);
    // Value 6 gives offset 1, so box p shows pair p + 1, counted from 0.
    EXPECT_EQ(f.PreviewOffset, 1);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(f.Image2(p).Picture(), state().PSPicturePaths(p + 1)) << p;
    // A click has to add the offset as well: box 0 now stands for pair 1 and plays s1.wav, not
    // s0.wav.
    Click(f.Image2(0));
    EXPECT_EQ(media->played.back(), QStringLiteral("/media/s1.wav"));
}

TEST_F(PSFrontTest, NoPictureIsDecodedLargerThanItsBox)
{
    // Photographs far larger than the strip's boxes, opened, drawn, scrolled and shown
    // full screen.
    pictureSize = QSize(1200, 900);
    pairs(16);
    auto& f = open();
    // Compares each decoded picture with its box. Before the first drawing a picture may still be
    // undecoded, so an empty size is accepted unless drawn is true.
    const auto expectFitted = [&f](const char* when, bool drawn) {
        for (int p = 0; p < 5; ++p) {
            const VbImage& image = f.Image2(p);
            // The widget's size is in logical pixels; multiplying by the device pixel ratio gives
            // the physical pixels that a decoded image is measured in.
            const QSize box = image.size() * image.devicePixelRatioF();
            const QSize decoded = image.pictureData().decodedSize();
            EXPECT_TRUE(decoded.width() <= box.width() && decoded.height() <= box.height())
                << when << ", picture " << p << ": decoded " << decoded.width() << " x " << decoded.height()
                << " in a box of " << box.width() << " x " << box.height();
            if (drawn) EXPECT_FALSE(decoded.isEmpty()) << when << ", picture " << p;
        }
    };
    expectFitted("opened", false);
    // Grabbing renders the page, which makes the pictures decode; without it the drawn checks
    // could meet empty sizes.
    f.grab();
    expectFitted("drawn", true);
    const QColor first = f.Image2(0).grab().toImage().pixelColor(f.Image2(0).rect().center());
    EXPECT_EQ(first.hue(), QColor::fromHsv(0, 200, 220).hue()) << "the first pair's picture shows";
    // Value 12 is offset 7, so pairs 7 to 11 replace the first five and the boxes must fit new
    // files.
    f.VScroll1.setValue(12);
    f.grab();
    expectFitted("scrolled", true);
    // The same click handler enters and leaves full screen. The boxes grow and shrink again, and
    // the decoded size has to follow both ways.
    Act([&f] { f.ResizePic_Click(); });
    f.grab();
    expectFitted("full screen", true);
    Act([&f] { f.ResizePic_Click(); });
    f.grab();
    expectFitted("full screen left", true);
}

TEST_F(PSFrontTest, FullScreenLaysFivePicturesBesideTheScrollBarAndKeepsFewerOnTheBandsEdge)
{
    // Six pairs take the layout with a scroll bar, three the one without.
    for (int n : {6, 3}) {
        SCOPED_TRACE(n);
        Host().resetForTests();
        pairs(n);
        auto& f = open();
        Act([&f] { f.ResizePic_Click(); });
        ASSERT_EQ(state().FullScreen, 1);
        const double s = CurrentLayoutScale();
        // The scale must be clearly above 1, or the scaled distances below could also match a page
        // that was not enlarged. At 1.2 a gap of 60 becomes 72, well outside the tolerance of 2.4.
        ASSERT_GT(s, 1.2);
        if (n > 5)
            EXPECT_NEAR(right(f.Label8), f.VScroll1.Left(), 1) << "the strip stands left of the scroll bar";
        else
            EXPECT_NEAR(right(f.Label8), right(f.Shape4(0)), 2 * s) << "the strip stays on the band's right edge";
        // The bar's edge is checked for three pairs too, so it must be laid out even when the
        // strip does not need it.
        EXPECT_NEAR(right(f.VScroll1), right(f.Shape4(0)), 2 * s);
        EXPECT_NEAR(f.Label3(1).Left() - right(f.Label3(0)), 60 * s, 2 * s);
        EXPECT_NEAR(f.Image2(0).Left(), f.Label3(0).Left() + 30 * s, 2 * s);
        EXPECT_NEAR(right(f.Shape3), f.Label8.Left() - 120 * s, 2 * s);
        EXPECT_NEAR(f.Text2.Width(), f.Label6.Width(), 1);
        // Full screen lives in the shared state, so it is left again before the next count opens
        // its page.
        Act([&f] { f.ResizePic_Click(); });
        EXPECT_EQ(state().FullScreen, 0);
    }
}

TEST_F(PSFrontTest, TheRedFrameFollowsTheClickedPictureAndAScrollWhitensThemAll)
{
    pairs(8);
    auto& f = open();
    // -1 stands for no chosen picture, which is the state on opening and after a scroll.
    EXPECT_EQ(f.chosenPicture(), -1);
    Click(f.Image2(2));
    EXPECT_EQ(f.chosenPicture(), 2);
    EXPECT_EQ(f.Label3(2).BackColor(), QColor(Qt::red));
    EXPECT_EQ(media->played.back(), QStringLiteral("/media/s2.wav"));
    Click(f.Image2(4));
    EXPECT_EQ(f.chosenPicture(), 4);
    // The frame moves rather than adds: the picture chosen before turns white again.
    EXPECT_EQ(f.Label3(2).BackColor(), QColor(Qt::white));
    EXPECT_EQ(media->played.back(), QStringLiteral("/media/s4.wav"));
    EXPECT_TRUE(media->playing);

    f.VScroll1.setValue(7);
    // The frame marks a box, not a pair. After a scroll box 4 holds another pair, so keeping it
    // red would mark the wrong picture.
    EXPECT_EQ(f.chosenPicture(), -1);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(f.Label3(p).BackColor(), QColor(Qt::white)) << p;
    EXPECT_TRUE(media->playing) << "scrolling leaves the sound playing";
}

TEST_F(PSFrontTest, APictureThatCannotBeReadShowsThePlaceholderAndAPairWithoutASoundPlaysNothing)
{
    pairs(7);
    QFile bad(tempPath(QStringLiteral("ps/bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    // Three different failures are prepared before opening: a file that is no picture, a path with
    // no file, and below them a file damaged past its header.
    state().PSPicturePaths(1) = bad.fileName();
    state().PSPicturePaths(6) = tempPath(QStringLiteral("ps/missing.png"));
    state().PSSoundPaths(0) = QString();
    // A picture whose header reads but whose body is damaged.
    damageFrom(state().PSPicturePaths(3), 2);
    auto& f = open();
    EXPECT_EQ(f.Image2(1).Picture(), PlaceholderPictureResource());
    EXPECT_TRUE(f.Image2(1).hasPicture());
    EXPECT_EQ(f.Image2(3).Picture(), PlaceholderPictureResource()) << "a damaged body is no picture";
    // The path check alone would pass if nothing were painted, so the centre pixel is tested as
    // well.
    const QImage shown = f.Image2(3).grab().toImage();
    EXPECT_NE(shown.pixelColor(shown.rect().center()), QColor(Qt::white)) << "the placeholder is drawn, not a blank";
    f.VScroll1.setValue(7);   // pairs 2 to 6: the last one is missing
    EXPECT_EQ(f.Image2(4).Picture(), PlaceholderPictureResource()) << "not the picture shown there before";
    // Back to offset 0, so that box 0 stands for pair 0, whose sound was removed above.
    f.VScroll1.setValue(5);
    Click(f.Image2(0));
    EXPECT_EQ(media->played.back(), QString());
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(PSFrontTest, EveryStartWritesThePicSoundKind)
{
    pairs(12);
    auto& f = open();
    struct Case {
        const char* code;
        const char* form;
        int items;
        // Zero means that the number of players is not checked for that game.
        int players;
    } cases[] = {
        {"_mat_", "frmPicSoundOut", 12, 0}, {"_pl2_", "frmPSPel1", 12, 2}, {"_tof_", "frmTextTorF", 12, 0},
        {"_foo_", "frmSoccer", 12, 0},      {"_ast_", "frmPSAsteroids", 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Starts a sound first, so that the check after the launch has something to find stopped.
        Click(f.Image2(0));
        // Cleared on each pass, so that the count of 1 covers this click alone.
        Stubs().launches.clear();
        Click(f.Image1(f.tileIndex(QString::fromLatin1(c.code))));
        ASSERT_EQ(Stubs().launches.size(), 1u);
        EXPECT_EQ(Stubs().launches[0].form, QString::fromLatin1(c.form));
        EXPECT_EQ(Stubs().launches[0].kindCode, QStringLiteral("1004"));
        EXPECT_EQ(Stubs().launches[0].gameItemCount, c.items);
        if (c.players) EXPECT_EQ(Stubs().launches[0].pelmanismPlayers, c.players);
        EXPECT_FALSE(media->playing) << "a launch stops the sound";
        EXPECT_FALSE(f.Visible());
        // Plays the part of the game window closing. The page has to be visible again before the
        // next tile can be clicked.
        Return(QString::fromLatin1(c.form));
        EXPECT_TRUE(f.Visible());
    }
}

TEST_F(PSFrontTest, SingleGamesSpinStartsUncheckedAndAHiddenMultiMatchClosesThePage)
{
    pairs(2);
    state().SingleGameCode = QStringLiteral("_ast_");
    ASSERT_EQ(Open(QStringLiteral("frmPSFront")), 0);
    ASSERT_EQ(Stubs().launches.size(), 1u);
    EXPECT_EQ(Stubs().launches[0].form, QStringLiteral("frmPSAsteroids"));
    Host().resetForTests();
    pump();

    pairs(2);
    state().SingleGameCode = QStringLiteral("_mul_");
    // The launch of the first half is dropped, so that an empty list proves that nothing started
    // here.
    Stubs().launches.clear();
    // With two pairs the _mul_ tile is hidden, as in the tile test above. Here Open reports a
    // failure and no page is left, since there would be no game to show.
    EXPECT_NE(Open(QStringLiteral("frmPSFront")), 0);
    EXPECT_TRUE(Stubs().launches.empty());
    EXPECT_EQ(Page<frmPSFront>(), nullptr);
}

TEST_F(PSFrontTest, ClosingThePageForgetsThePairs)
{
    pairs(6);
    auto& f = open();
    Click(f.Command1);
    pump();
    EXPECT_EQ(Page<frmPSFront>(), nullptr);
    // The close resets the shared pair count, so whatever runs next starts with no pairs.
    EXPECT_EQ(state().ItemCount.toInt(), 0);
    EXPECT_TRUE(Shown("frmQVPlayStart"));
}

TEST_F(PSFrontTest, TheRecorderStatusKeepsItsPlaceThroughALayout)
{
    pairs(6);
    auto& f = open();
    VoiceRecorder& r = f.Recorder;
    r.recbuttonimage_MouseDown(0);
    ASSERT_TRUE(r.statuslabel.Visible());
    // Measured after the press, while the status is visible. The new layout runs in the middle of
    // a recording and must put the label back where it was.
    const double left = r.statuslabel.Left(), top = r.statuslabel.Top();
    EXPECT_NEAR(left + r.statuslabel.Width(), right(r.recbuttonimage(0)), 1);
    f.LayoutFrontPage();
    EXPECT_NEAR(r.statuslabel.Left(), left, 1);
    EXPECT_NEAR(r.statuslabel.Top(), top, 1);
    r.recbuttonimage_MouseUp(0);
    // The greyed play picture goes away on release, which shows that the recording survived the
    // layout and left a take.
    EXPECT_FALSE(r.playbuttoninactive.Visible());
}

} // namespace
