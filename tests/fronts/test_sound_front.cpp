// The Sound Match front page as the learner meets it: which tiles it offers for the
// pairs, the three preview rows with their Play buttons, the launch of a tile, the
// silent placeholder of a pair without a sound, and the recorder kept across an
// activity.
#include "test_sound_support.h"
#include "fronts/frmSoundFront.h"
#include <QDir>
#include <QFile>
#include <QTest>

using namespace qv;
using qvtest::Stubs;
using qvtest::VisibleCodes;

namespace {

// The order is the page's tile order: a code's position here is the index passed to Image1,
// Label10 and tileVisible, such as 2 for _3ir_, 12 for _typ_ and 19 for _tra_. Comparisons with
// VisibleCodes depend on the order too.
const QStringList kSoundPageCodes = {"_fla_", "_mat_", "_3ir_", "_clo_", "_pl1_", "_pl2_", "_tof_", "_mul_", "_tow_",
                                     "_poo_", "_foo_", "_dor_", "_typ_", "_jum_", "_hng_", "_mz2_", "_tet_", "_sna_",
                                     "_jmp_", "_tra_"};

class SoundFrontTest : public qvtest::SoundPagesTest {
protected:
    // n pairs "text i" with the sound "sound i.wav"; a package file unless told.
    void pairs(int n, int textGames = 1, const QString& fileName = QStringLiteral("lesson.pvs3"))
    {
        ProgramState& s = state();
        s.ItemCount = n;
        // For n = 0 the upper bound stays at 0, so the array never gets a bound of -1.
        s.RightItems.redim(0, std::max(0, n - 1));
        for (int i = 0; i < n; ++i) {
            s.RightItems(i) = QStringLiteral("text %1").arg(i);
            s.SoundPaths(i) = QStringLiteral("/media/sound %1.wav").arg(i);
            s.SoundNames(i) = QStringLiteral("sound %1.wav").arg(i);
        }
        s.TextGamesEnabled = textGames;
        s.ExerciseFileName = fileName;
        // Judged by the last character alone: "lesson.pvs3" is a package, while "a.PVS" and an
        // empty name are not.
        s.ExerciseIsPackage = fileName.endsWith(u'3');   // as the loader finds it
        // Both restrictions are cleared here, so a test that wants an activity list or a single
        // game has to set it after calling pairs().
        s.ActivityList = QString();
        s.SingleGameCode = QString();
    }
    frmSoundFront& open() { return openPage<frmSoundFront>(QStringLiteral("frmSoundFront")); }
    static QStringList codesExcept(const QStringList& hidden) { return CodesExcept(kSoundPageCodes, hidden); }
    // Needs at least one recorded launch, since back() on an empty container is undefined.
    const qvtest::Launch& lastLaunch() const { return Stubs().launches.back(); }
};

// ---- Tiles ------------------------------------------------------------------------------

TEST_F(SoundFrontTest, TheTilesFollowTheNumberOfPairsTheTextGamesAndTheTrainerRule)
{
    struct Case {
        const char* name;
        int n;
        int textGames;
        const char* file;
        QStringList hidden;
    };
    // These seven go whenever text games are off. Doors is kept out of the list because its tile
    // also depends on the number of pairs.
    const QStringList textGames = {"_typ_", "_jum_", "_hng_", "_mz2_", "_tet_", "_sna_", "_tra_"};
    // The rows stand on both sides of the limits: 3 in a row is hidden at 8 pairs and shown at 9,
    // Jump! is hidden at 3 and shown at 4, and Doors without text games is hidden at 9 and shown
    // at 10. The row with four pairs also shows that Jump! does not depend on the text games.
    const Case cases[] = {
        {"one pair", 1, 1, "a.pvs3", {"_3ir_", "_mul_", "_tow_", "_poo_", "_jmp_"}},
        {"one pair, no text games", 1, 0, "a.pvs3",
         QStringList{"_3ir_", "_mul_", "_tow_", "_poo_", "_jmp_", "_dor_"} + textGames},
        {"eight pairs", 8, 1, "a.pvs3", {"_3ir_"}},
        {"nine pairs", 9, 1, "a.pvs3", {}},
        {"nine pairs, no text games: Doors goes", 9, 0, "a.pvs3", QStringList{"_dor_"} + textGames},
        {"ten pairs, no text games: Doors stays", 10, 0, "a.pvs3", textGames},
        {"four pairs, no text games: Jump! stays", 4, 0, "a.pvs3",
         QStringList{"_3ir_", "_tow_", "_poo_", "_dor_"} + textGames},
        {"three pairs: Jump! goes", 3, 1, "a.pvs3", {"_3ir_", "_tow_", "_poo_", "_jmp_"}},
        {"a text file never shows the Trainer", 12, 1, "a.PVS", {"_tra_"}},
        {"untitled (no file name) shows the Trainer", 12, 1, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pairs(c.n, c.textGames, QString::fromLatin1(c.file));
        auto& f = open();
        EXPECT_EQ(qvtest::VisibleCodes(f), codesExcept(c.hidden));
        // Hidden tiles show no reason and take no place.
        for (int i = 0; i < f.tileCount(); ++i)
            if (!f.tileVisible(i)) EXPECT_FALSE(f.tileRefused(i)) << kSoundPageCodes[i].toStdString();
        // The next case needs a page that loads afresh, as the tiles are chosen from the state at
        // loading.
        Host().unload(f);
        pump();
    }
}

TEST_F(SoundFrontTest, TheActivityListOfAPackageLimitsTheTiles)
{
    // Twelve pairs with text games in a package hide no tile by themselves, so what is missing
    // below is missing because of the list.
    pairs(12);
    state().ActivityList = QStringLiteral("_fla__mat__tra_");
    auto& f = open();
    EXPECT_EQ(qvtest::VisibleCodes(f), (QStringList{"_fla_", "_mat_", "_tra_"}));

    Host().unload(f);
    pump();
    pairs(12);
    // The _notrainer_ entry matches no tile code, so Flashcards is all that remains.
    state().ActivityList = QStringLiteral("_fla__notrainer_");
    EXPECT_EQ(qvtest::VisibleCodes(open()), QStringList{"_fla_"});
}

TEST_F(SoundFrontTest, CaptionsHeaderAndDescription)
{
    pairs(12);
    auto& f = open();
    EXPECT_EQ(f.Label10(0).Caption(), QStringLiteral("Flashcards"));
    EXPECT_EQ(f.Label10(14).Caption(), QStringLiteral("Flower"));
    EXPECT_EQ(f.Label10(19).Caption(), QStringLiteral("Trainer"));
    EXPECT_EQ(f.Label5(0).Caption(), QStringLiteral("Sound Match - Quarvelin Play "));
    EXPECT_EQ(f.Caption(), QStringLiteral("Sound Match - Quarvelin Play - lesson.pvs3"));
    EXPECT_TRUE(f.Text2.Text().startsWith(QStringLiteral("Sound Match: A series of exercises")));
    // The Sound page's own Command4, the row of Play buttons, hides the base member of the same
    // name, so the base one has to be reached by its qualified name.
    EXPECT_FALSE(f.MatchFrontPage::Command4.Visible()) << "no Worksheets button";
    EXPECT_EQ(f.Command4(0).Caption(), QStringLiteral("Play"));
    EXPECT_EQ(f.Command4(1).ToolTipText(), QStringLiteral("12 matching items"));
    EXPECT_EQ(f.Label4(2).ToolTipText(), QStringLiteral("12 matching items"));
    EXPECT_EQ(f.Label6.ToolTipText(), QStringLiteral("12 matching items"));

    Host().unload(f);
    pump();
    pairs(12);
    // The style has to be set before the page is opened again; the same tile 14 read Flower under
    // the default style.
    state().HangmanStyle = QStringLiteral("hang");
    EXPECT_EQ(open().Label10(14).Caption(), QStringLiteral("Hangman"));
}

// ---- Launch -------------------------------------------------------------------------------

TEST_F(SoundFrontTest, ATileStartsItsActivityWithTheSoundKindAndFootballWithThirty)
{
    // Twenty is more than the 16 items expected in the launches of 3 in a row and the Trainer, so
    // a count passed on unchanged would fail.
    pairs(20);
    auto& f = open();
    // A preview has to be playing first, or the check that the launch stops it would pass without
    // proving anything.
    f.Command4_Click(0);
    ASSERT_TRUE(media->playing);
    Click(f.Image1(2));   // 3 in a row
    EXPECT_FALSE(media->playing) << "the preview's sound stops at the launch";
    EXPECT_EQ(lastLaunch().form, QStringLiteral("frmSound3inRow"));
    EXPECT_EQ(lastLaunch().kindCode, QStringLiteral("1003"));
    EXPECT_EQ(lastLaunch().threeInRowSide, QStringLiteral("right"));
    EXPECT_EQ(lastLaunch().gameItemCount, 16);
    EXPECT_EQ(state().ActivityIndex, 2);
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(Shown("frmSound3inRow"));
    // The launch hid the page, so each activity is closed by its Return before the next tile is
    // clicked.
    Return("frmSound3inRow");
    EXPECT_TRUE(f.Visible()) << "Return shows the page again";

    Click(f.Image1(10));   // Football
    EXPECT_EQ(lastLaunch().form, QStringLiteral("frmSoccer"));
    // Football's kind code differs from the one 3 in a row received, yet its Return must lead to
    // the same page.
    EXPECT_EQ(lastLaunch().kindCode, QStringLiteral("30"));
    Return("frmSoccer");
    EXPECT_TRUE(f.Visible()) << "Football's 30 brings it back to this page";

    Click(f.Image1(5));   // Pelmanism, two players
    EXPECT_EQ(lastLaunch().form, QStringLiteral("frmSoundPel1"));
    EXPECT_EQ(lastLaunch().pelmanismPlayers, 2);
    Return("frmSoundPel1");

    Click(f.Image1(19));   // Trainer
    EXPECT_EQ(lastLaunch().form, QStringLiteral("frmVocabTest"));
    EXPECT_EQ(lastLaunch().vocabTestMode, 3);
    EXPECT_EQ(lastLaunch().gameItemCount, 16);
}

TEST_F(SoundFrontTest, ARefusingActivityLeavesItsReasonOnTheTile)
{
    pairs(12);
    // The refusal comes from the activity when it is started. With 12 pairs the tile is on offer,
    // so the click does reach the launch.
    Stubs().refuse.insert(QStringLiteral("frmTextTorF"));
    auto& f = open();
    Click(f.Image1(6));
    pump();
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.tileRefused(6));
    EXPECT_EQ(f.Label100(6).Caption(), QStringLiteral("Not Available. All of the text items are the same."));
    EXPECT_TRUE(f.Label100(6).Visible());
}

TEST_F(SoundFrontTest, SingleGamesTypeStartsUncheckedAndAHiddenSnakeClosesThePage)
{
    // With text games off, the tiles of both Type and Snake are hidden; the two halves of the test
    // differ in the single game's code alone.
    pairs(12, 0);
    state().SingleGameCode = QStringLiteral("_typ_");
    // Open is called directly because openPage expects a successful load and throws when there is
    // no page, which is the very outcome wanted in the second half.
    ASSERT_EQ(Open(QStringLiteral("frmSoundFront")), 0);
    ASSERT_EQ(Stubs().launches.size(), 1u);
    EXPECT_EQ(lastLaunch().form, QStringLiteral("frmPicType")) << "Type starts though its tile is hidden";
    frmSoundFront* f = Page<frmSoundFront>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->tileVisible(12));
    EXPECT_FALSE(f->Visible());
    // Clears away the hidden page and the running activity, so that the second half starts with no
    // windows of the first.
    Host().resetForTests();
    pump();

    pairs(12, 0);
    state().SingleGameCode = QStringLiteral("_sna_");
    // Type's launch is still on record and would spoil the check that Snake started nothing.
    Stubs().launches.clear();
    EXPECT_NE(Open(QStringLiteral("frmSoundFront")), 0) << "the page closes during its load";
    pump();
    EXPECT_EQ(Page<frmSoundFront>(), nullptr);
    EXPECT_TRUE(Stubs().launches.empty());
    EXPECT_TRUE(Shown("frmQVPlayStart")) << "the program's front page comes back";
}

// ---- Preview --------------------------------------------------------------------------------

TEST_F(SoundFrontTest, PreviewRowsByTheNumberOfPairs)
{
    struct Case {
        int n;
        int rows;
        bool scroll;
    };
    // The number of rows is the smaller of n and 3, and the scroll bar appears from the fourth
    // pair on.
    for (const Case c : {Case{1, 1, false}, Case{2, 2, false}, Case{3, 3, false}, Case{4, 3, true}, Case{9, 3, true}}) {
        SCOPED_TRACE(c.n);
        pairs(c.n);
        auto& f = open();
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(f.Label4(r).Visible(), r < c.rows) << r;
            EXPECT_EQ(f.Label4Shape(r).Visible(), r < c.rows) << r;
            EXPECT_EQ(f.Command4(r).Visible(), r < c.rows) << r;
        }
        EXPECT_EQ(f.VScroll1.Visible(), c.scroll);
        if (c.scroll) {
            // The bar's value is the number of the last pair in view, not an offset: with 9 pairs
            // it runs from 3, showing pairs 1 to 3, up to 9, showing pairs 7 to 9.
            EXPECT_EQ(f.VScroll1.Min(), 3);
            EXPECT_EQ(f.VScroll1.Max(), c.n);
            EXPECT_EQ(f.VScroll1.LargeChange(), 3);
            EXPECT_EQ(f.VScroll1.Value(), 3);
            // The frames stop short of the scroll bar.
            EXPECT_LT(f.Label4Shape(0).Left() + f.Label4Shape(0).Width(), f.VScroll1.Left());
        }
        for (int r = 0; r < c.rows; ++r)
            EXPECT_EQ(f.Label4(r).Caption(), QStringLiteral("text %1").arg(r));
        if (c.n == 2) {
            // Two rows, each one and a half rows high, filling the space of three.
            EXPECT_NEAR(f.Label4Shape(0).Height(), 1.5 * 345, 16);
            EXPECT_NEAR(f.Label4Shape(1).Height(), 1.5 * 345, 16);
            // Each frame is 517.5 high and the second starts 375 + 172.5 = 547.5 below the first,
            // which leaves a gap of 30. The tolerance of 16 absorbs rounding of positions.
            EXPECT_NEAR(f.Label4Shape(1).Top() - f.Label4Shape(0).Top(), 375 + 345 / 2.0, 16);
        }
        Host().unload(f);
        pump();
    }
}

TEST_F(SoundFrontTest, PlayHighlightsItsRowAndTheScrollClearsTheHighlightWhileTheSoundGoesOn)
{
    // Four pairs are the fewest that give a scroll bar, and they leave it exactly one step to
    // move.
    pairs(4);
    auto& f = open();
    // Taken before anything plays, so these are the rows' own colours to which the highlight must
    // return.
    const QColor own0 = f.Label4Shape(0).BackColor(), own1 = f.Label4Shape(1).BackColor();
    const QColor yellow(0xFF, 0xFF, 0x00);

    QTest::mouseClick(&f.Command4(0), Qt::LeftButton);
    EXPECT_EQ(f.Label4Shape(0).BackColor(), yellow);
    EXPECT_EQ(media->played.back(), QStringLiteral("/media/sound 0.wav"));
    EXPECT_TRUE(media->playing);

    QTest::mouseClick(&f.Command4(1), Qt::LeftButton);
    EXPECT_EQ(f.Label4Shape(0).BackColor(), own0);
    EXPECT_EQ(f.Label4Shape(1).BackColor(), yellow);
    EXPECT_EQ(media->played.back(), QStringLiteral("/media/sound 1.wav"));

    f.VScroll1.setValue(4);
    // The offset is the bar's value less 3, so value 4 gives 1 and row r shows pair r + 1.
    EXPECT_EQ(f.PreviewOffset, 1);
    EXPECT_EQ(f.Label4Shape(1).BackColor(), own1);
    for (int r = 0; r < 3; ++r) {
        EXPECT_NE(f.Label4Shape(r).BackColor(), yellow);
        EXPECT_EQ(f.Label4(r).Caption(), QStringLiteral("text %1").arg(r + 1));
    }
    EXPECT_TRUE(media->playing) << "scrolling leaves the sound playing";
    // Still the two sounds of the two clicks: scrolling neither restarts a sound nor starts
    // another.
    EXPECT_EQ(media->played.size(), 2u);

    QTest::mouseClick(&f.Command4(0), Qt::LeftButton);
    EXPECT_EQ(media->played.back(), QStringLiteral("/media/sound 1.wav")) << "row 0 now holds pair 1";
}

TEST_F(SoundFrontTest, EmptyTextsShowThreeBlanksAndLongRunsOfBlanksShrink)
{
    pairs(3);
    state().RightItems(0) = QString();
    state().RightItems(1) = QStringLiteral("a       b");
    auto& f = open();
    EXPECT_EQ(f.Label4(0).Caption(), QStringLiteral("   "));
    // The shortening is written back into the exercise data itself, so code that reads the item
    // later gets the short text as well.
    EXPECT_EQ(state().RightItems(1).toString(), QStringLiteral("a   b"));
}

// ---- The placeholder sound ------------------------------------------------------------------

TEST_F(SoundFrontTest, APairWithoutASoundPlaysThePlaceholderWrittenOnceIntoThePrivateTempFolder)
{
    pairs(3);
    // Path and name are both emptied, and the load is expected to fill in both.
    state().SoundPaths(1) = QString();
    state().SoundNames(1) = QString();
    auto& f = open();
    const QString expected = QDir(folders->temp).filePath(QStringLiteral("tempsound.wav"));
    EXPECT_EQ(state().PlaceholderSoundPath, expected);
    EXPECT_EQ(state().SoundPaths(1), expected);
    EXPECT_EQ(state().SoundNames(1), QStringLiteral("tempsound.wav"));
    EXPECT_EQ(state().SoundPaths(0), QStringLiteral("/media/sound 0.wav")) << "pairs with a sound keep it";
    QFile wav(expected);
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    // The exact size together with the RIFF start shows that the whole sound was written, not just
    // an empty or broken-off file.
    EXPECT_EQ(bytes.size(), 32986);
    EXPECT_TRUE(bytes.startsWith("RIFF"));
    wav.close();
    f.Command4_Click(1);
    EXPECT_EQ(media->played.back(), expected);
    Host().unload(f);
    pump();

    // A placeholder already there is kept as it is.
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Four bytes that are no sound: if the page wrote the placeholder again, the content would
    // differ.
    wav.write("kept");
    wav.close();
    pairs(2);
    state().SoundPaths(0) = QString();
    open();
    EXPECT_EQ(state().SoundPaths(0), expected);
    // The same QFile object is used for reading and writing in turn, which works because it is
    // closed before each new open.
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    EXPECT_EQ(wav.readAll(), QByteArray("kept"));
}

TEST_F(SoundFrontTest, NoPlaceholderIsWrittenThroughALinkOrWithoutATempFolder)
{
    const QString target = tempPath(QStringLiteral("elsewhere.wav"));
    // The link points at a file that does not exist, so a test for existence that follows the link
    // reports nothing there. The page has to notice the link itself before it writes.
    ASSERT_TRUE(QFile::link(target, QDir(folders->temp).filePath(QStringLiteral("tempsound.wav"))));
    pairs(2);
    state().SoundPaths(0) = QString();
    auto& f = open();
    // QFile::exists follows links and target was never created here, so the file could appear only
    // through a write by the page.
    EXPECT_FALSE(QFile::exists(target)) << "written through the link";
    EXPECT_EQ(state().SoundPaths(0), QString()) << "the pair stays without a sound";
    f.Command4_Click(0);   // plays silence, no message
    EXPECT_TRUE(messages->shown.empty());
    Host().unload(f);
    pump();

    // The second half covers a program with no temp folder at all; the page must still load and
    // the pair keeps its empty path.
    folders->temp = QString();
    pairs(2);
    state().SoundPaths(1) = QString();
    open();
    EXPECT_NE(Host().find("frmSoundFront"), nullptr);
    EXPECT_EQ(state().SoundPaths(1), QString());
    EXPECT_TRUE(messages->shown.empty());
}

// ---- The recorder on the page -----------------------------------------------------------------

TEST_F(SoundFrontTest, TheRecorderKeepsItsTakeAcrossAnActivityAndANewPageStartsWithNothing)
{
    pairs(12);
    auto& f = open();
    ASSERT_TRUE(f.Visible());
    VoiceRecorder& r = f.Recorder;
    EXPECT_TRUE(r.playbuttoninactive.Visible());
    r.recbuttonimage_MouseDown(0);
    EXPECT_TRUE(r.statuslabel.Visible());
    // The status stands above the record picture, its right edge on the picture's.
    EXPECT_DOUBLE_EQ(r.statuslabel.Left() + r.statuslabel.Width(), r.recbuttonimage(0).Left() + r.recbuttonimage(0).Width());
    // The take is what lies between pressing and releasing the button; once it exists, the picture
    // of the inactive play button goes.
    r.recbuttonimage_MouseUp(0);
    EXPECT_FALSE(r.playbuttoninactive.Visible());

    Click(f.Image1(0));   // Flashcards
    ASSERT_FALSE(f.Visible());
    Return("frmTextPres");
    ASSERT_TRUE(f.Visible());
    EXPECT_FALSE(r.playbuttoninactive.Visible()) << "the play button is still active";
    r.playbuttonimage_MouseDown(0);
    r.playbuttonimage_MouseUp(0);
    // The scripted capture counts its plays, so one press and release must start exactly one
    // playback.
    EXPECT_EQ(capture->plays, 1);

    Click(f.Command1);   // Return closes the page
    pump();
    ASSERT_EQ(Page<frmSoundFront>(), nullptr);
    pairs(12);
    auto& again = open();
    // The capture service outlives the page and still holds the take. The new page's recorder must
    // therefore go by what was recorded on that page, not by whether the service has a take.
    EXPECT_TRUE(capture->hasTake());
    EXPECT_TRUE(again.Recorder.playbuttoninactive.Visible()) << "a page loaded anew has nothing recorded";
}

} // namespace
