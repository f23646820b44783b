// Pelmanism over pictures and sounds: picture cards squared in their cards and known as
// matched by their disabled picture, sound cards that play when turned up and must be
// turned first, the sound that stops on a right pair and on the next sound card after a
// wrong one, the partners a press shows and plays, and the boards of the three windows.
#include "PelmanismTestSupport.h"
#include "activities/pelmanism/frmPSPel1.h"
#include "activities/pelmanism/frmPicPel1.h"
#include "activities/pelmanism/frmSoundPel1.h"
#include "core/runtime/Random.h"
#include "platform/QtMediaPlayer.h"
#include "platform/TestAudio.h"
#include "support/TeacherActivity.h"
#include <QDir>

namespace pelmanismmedia {

using namespace peltest;
using qv::frmPicPel1;
using qv::frmPSPel1;
using qv::frmSoundPel1;
using qv::Host;
using qv::state;
using qv::activity::CardRect;
using qv::activity::MediaBoard;
using qv::activity::MediaBoardLayout;
using qv::activity::SquareInCard;

namespace {

class MediaPelmanism : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        clocktest::LoadEnglishTexts();
        state().PelmanismPlayers = 1;
        folder = m_dir.path();
    }
    // The board, started from its page (a stand-in, loaded and hidden).
    template <typename Board, typename Page>
    Board& start()
    {
        if (!Host().find(QString::fromLatin1(Page::FormName))) clocktest::LoadStandIn<Page>();
        Board& f = Host().load<Board>();
        Host().show(f);
        return f;
    }
    frmPicPel1& startPicture() { return start<frmPicPel1, PicFrontStandIn>(); }
    frmSoundPel1& startSound() { return start<frmSoundPel1, SoundFrontStandIn>(); }
    frmPSPel1& startPicSound() { return start<frmPSPel1, PSFrontStandIn>(); }

    QString soundOf(const PelmanismForm& f, int left) const { return f.game().board().prompt(left).sound; }

public:
    // For the checks shared by the three boards.
    void pumpEvents() { pump(); }
    QString lastPrompt() const { return messages->shown.empty() ? QString() : messages->last().prompt; }
    bool soundPlaying() const { return media->playing; }

protected:

    QString folder;
};

// ---- Pictures

TEST_F(MediaPelmanism, PictureCardsAreSquaredAndTurnUpTheirPictures)
{
    SetPictureExercise(3, folder, [](int i) { return i == 1; });
    frmPicPel1& f = startPicture();
    EXPECT_EQ(f.Caption(), QStringLiteral("Pelmanism - One Player - Quarvelin Play - nature.PVP"));
    ASSERT_EQ(f.PairCount, 3);

    // Three pairs: picture cards 3630 x 3600, each picture a square of 3480.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RectOf(f.ShapeLabel1(i)), (CardRect{240 + i * 3615, 240, 3630, 3600}));
        EXPECT_EQ(RectOf(f.Image1(i)), (CardRect{240 + i * 3615 + 75, 300, 3480, 3480}));
        EXPECT_FALSE(f.Image1(i).Visible());
        EXPECT_TRUE(f.Label1(i).Visible());
        EXPECT_TRUE(f.Image1(i).hasPicture()) << "a picture, or the placeholder for one that cannot be read";
        EXPECT_TRUE(f.Label6(i).FontBold());
    }
    for (int i = 3; i < 16; ++i) {
        EXPECT_FALSE(f.Image1(i).Visible());
        EXPECT_FALSE(f.Label1(i).Visible());
    }

    // Either side first: a text card, then a picture card.
    const int right = Partner(f, 0);
    Click(f.CoverLabel2(right));
    EXPECT_TRUE(f.Label6(right).Visible());
    Click(f.CoverLabel1(0));
    EXPECT_TRUE(f.Image1(0).Visible());
    EXPECT_FALSE(f.Label1(0).Visible());
    EXPECT_FALSE(f.Image1(0).Enabled()) << "a matched picture is disabled";
    EXPECT_EQ(f.ShapeLabel1(0).BackColor(), kWhite);

    // A wrong pair: the picture stays up until the next pair starts, and is not disabled.
    Click(f.CoverLabel1(1));
    Click(f.CoverLabel2(NotPartner(f, 1)));
    EXPECT_TRUE(f.Image1(1).Visible());
    EXPECT_TRUE(f.Image1(1).Enabled());
    Click(f.CoverLabel1(2));
    EXPECT_FALSE(f.Image1(1).Visible());
    EXPECT_TRUE(f.Label1(1).Visible());
    EXPECT_EQ(f.ShapeLabel1(1).BackColor(), kLeftDown);

    // The rest, to the end; Image1's own click turns its card too.
    f.Image1.Click(2);
    EXPECT_EQ(f.game().leftSelection(), 2);
    Click(f.CoverLabel2(Partner(f, 2)));
    MatchPair(f, 1);
    EXPECT_EQ(f.Label4(1).Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.Label5(1).Caption(), QStringLiteral("4"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.Image1(i).Enabled());
}

TEST_F(MediaPelmanism, HoldingAMatchedPictureCardShowsItInRed)
{
    SetPictureExercise(4, folder);
    frmPicPel1& f = startPicture();
    const int j = MatchPair(f, 0);
    Click(f.CoverLabel1(1));
    const int wrong = NotPartner(f, 1);
    Click(f.CoverLabel2(wrong));

    Press(f.CoverLabel1(0));
    EXPECT_EQ(f.ShapeLabel1(0).BackColor(), kRed);
    EXPECT_EQ(f.Label6(j).ForeColor(), kRed);
    Release(f.CoverLabel1(0));
    EXPECT_EQ(f.ShapeLabel1(0).BackColor(), kWhite);
    EXPECT_EQ(f.Label6(j).ForeColor(), kBlack);

    Press(f.CoverLabel2(j));
    EXPECT_EQ(f.Label6(j).ForeColor(), kRed);
    EXPECT_EQ(f.ShapeLabel1(0).BackColor(), kRed);
    Release(f.CoverLabel2(j));
    EXPECT_EQ(f.ShapeLabel1(0).BackColor(), kWhite);

    // A card of the wrong pair, or one face down: nothing.
    Press(f.CoverLabel1(1));
    EXPECT_EQ(f.ShapeLabel1(1).BackColor(), kYellow);
    EXPECT_EQ(f.Label6(wrong).ForeColor(), kBlack);
    QTest::mouseRelease(&f.CoverLabel1(1), Qt::LeftButton, {}, QPoint(-5, -5));   // let go outside: no click
    EXPECT_EQ(f.ShapeLabel1(1).BackColor(), kYellow);
}

TEST_F(MediaPelmanism, PictureBoardsAtDesignScale)
{
    SetPictureExercise(20, folder, [](int) { return true; });
    struct Case {
        int pairs, players;
        CardRect firstPicture, firstText;
        int lineY;
    };
    const Case cases[] = {
        {16, 1, {2040, 240, 1815, 1290}, {240, 4380, 2730, 765}, 4260},
        {9, 1, {240, 240, 2175, 1800}, {240, 4080, 3630, 1110}, 3960},
        {2, 1, {240, 240, 5460, 3600}, {240, 4080, 5460, 3360}, 3960},
        {8, 2, {240, 240, 2490, 1800}, {240, 4080, 4980, 840}, 3960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pairs << " pairs, " << c.players << " players");
        state().GameItemCount = c.pairs;
        state().PelmanismPlayers = c.players;
        frmPicPel1& f = startPicture();
        const auto board = MediaBoardLayout(MediaBoard::Picture, c.pairs, c.players == 1 ? 10920 : 9960, 7440);
        EXPECT_EQ(RectOf(f.ShapeLabel1(0)), c.firstPicture);
        EXPECT_EQ(RectOf(f.ShapeLabel2(0)), c.firstText);
        for (int i = 0; i < c.pairs; ++i) {
            EXPECT_EQ(RectOf(f.ShapeLabel1(i)), board.left[i]);
            EXPECT_EQ(RectOf(f.CoverLabel2(i)), board.right[i]);
            EXPECT_EQ(RectOf(f.Image1(i)), SquareInCard(board.left[i]));
        }
        EXPECT_EQ(f.Line1.Y1(), c.lineY);
        EXPECT_EQ(f.Line1.X2(), (c.players == 1 ? 10920 : 9960) + 240);
        EXPECT_EQ(f.ResizePic.Left(), 11400);
        EXPECT_EQ(f.BigXOLabel(0).Left(), 10440);
        Host().unload(f);
        pump();
    }
}

// ---- Sounds

TEST_F(MediaPelmanism, ASoundCardFirstAndItsSound)
{
    SetSoundExercise(6, folder);
    frmSoundPel1& f = startSound();
    EXPECT_EQ(f.Caption(), QStringLiteral("Pelmanism - One Player - Quarvelin Play - numbers.PVS"));
    EXPECT_FALSE(f.Label6(0).FontBold());
    EXPECT_TRUE(f.Label2(0).FontBold());

    // A text card first does nothing.
    Click(f.CoverLabel2(0));
    EXPECT_FALSE(f.Label6(0).Visible());
    EXPECT_TRUE(media->played.empty());

    // Sound card 3, then 5: 3 plays and waits, 5 stays down; 3 again plays again.
    Click(f.CoverLabel1(2));
    EXPECT_EQ(f.ShapeLabel1(2).BackColor(), kYellow);
    EXPECT_TRUE(f.Label1(2).Visible()) << "a sound card keeps its number";
    Click(f.CoverLabel1(4));
    EXPECT_EQ(f.ShapeLabel1(4).BackColor(), kLeftDown);
    Click(f.CoverLabel1(2));
    EXPECT_EQ(media->played, (std::vector<QString>{soundOf(f, 2), soundOf(f, 2)}));

    // A wrong pair: the sound plays on; text cards are inert until the next sound card.
    const int wrong = NotPartner(f, 2);
    Click(f.CoverLabel2(wrong));
    EXPECT_EQ(f.ShapeLabel2(wrong).BackColor(), kYellow);
    EXPECT_TRUE(f.Label6(wrong).Visible());
    EXPECT_TRUE(media->playing);
    Click(f.CoverLabel2(Partner(f, 2)));
    EXPECT_TRUE(media->playing);
    EXPECT_EQ(f.Label5(1).Caption(), QStringLiteral("1"));

    // The next sound card stops it, turns the pair back and plays its own.
    const quint64 before = media->id;
    Click(f.CoverLabel1(0));
    EXPECT_EQ(media->id, before + 2) << "a stop, then the new sound";
    EXPECT_EQ(media->file, soundOf(f, 0));
    EXPECT_EQ(f.ShapeLabel1(2).BackColor(), kLeftDown);
    EXPECT_FALSE(f.Label6(wrong).Visible());

    // A right pair stops the sound.
    Click(f.CoverLabel2(Partner(f, 0)));
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(f.ShapeLabel1(0).BackColor(), kWhite);

    // Help and Return stop it too.
    Click(f.CoverLabel1(1));
    EXPECT_TRUE(media->playing);
    Click(f.HelpPic);
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(messages->last().prompt, qv::UI(-153));
    Click(f.CoverLabel1(1));
    EXPECT_TRUE(media->playing);
    Click(f.Command3);
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(Host().find<frmSoundPel1>(), nullptr);
    EXPECT_TRUE(Host().find(QStringLiteral("frmSoundFront"))->Visible());
}

TEST_F(MediaPelmanism, HoldingAMatchedSoundOrTextCardPlaysAndMarks)
{
    SetSoundExercise(4, folder);
    frmSoundPel1& f = startSound();
    const int j = MatchPair(f, 1);
    media->played.clear();

    Press(f.CoverLabel1(1));
    EXPECT_EQ(f.Label1(1).ForeColor(), kRed);
    EXPECT_EQ(f.Label6(j).ForeColor(), kRed);
    EXPECT_EQ(media->played, (std::vector<QString>{soundOf(f, 1)}));
    Release(f.CoverLabel1(1));
    EXPECT_EQ(f.Label1(1).ForeColor(), kBlack);
    EXPECT_EQ(f.Label6(j).ForeColor(), kBlack);

    Press(f.CoverLabel2(j));
    EXPECT_EQ(f.Label1(1).ForeColor(), kRed);
    EXPECT_EQ(media->played.size(), 2u) << "its one partner plays";
    Release(f.CoverLabel2(j));
    EXPECT_EQ(f.Label1(1).ForeColor(), kBlack);

    // A card not matched: nothing plays.
    Press(f.CoverLabel2(Partner(f, 0)));
    EXPECT_EQ(media->played.size(), 2u);
}

// Plays on the test run's sound server: one of the audio entry's suites, which never
// share the server with another.
class MediaPelmanismRealAudio : public MediaPelmanism {};

TEST_F(MediaPelmanismRealAudio, ASoundThatCannotPlayNeverBlocksATurn)
{
    SetSoundExercise(3, folder);
    state().SoundPaths(0) = QString();
    state().SoundPaths(1) = folder + QStringLiteral("/missing.wav");
    qv::platform::setMediaPlayer(std::make_unique<qv::platform::QtMediaPlayer>());
    frmSoundPel1& f = startSound();
    for (int i = 0; i < 3; ++i) MatchPair(f, i);
    EXPECT_TRUE(f.game().finished());
    EXPECT_EQ(f.Label4(1).Caption(), QStringLiteral("0"));
    EXPECT_TRUE(messages->shown.empty());
}

// The sound of a sound card on the test run's private sound server.
TEST_F(MediaPelmanismRealAudio, SoundCardsPlayForReal)
{
    if (!qvtest::TestAudioOn() && QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no sound output (test.sh starts a private sound server)";
    const QDir sounds(QStringLiteral(QV_SOURCE_DIR "/examples/Numbers_sounds"));
    const QStringList words = {"uno", "dos", "tres", "cuatro"};
    SetSoundExercise(4, folder);
    for (int i = 0; i < 4; ++i) {
        state().SoundPaths(i) = sounds.filePath(words[i] + QStringLiteral(".wav"));
        state().RightItems[i] = words[i];
    }
    qv::platform::setMediaPlayer(std::make_unique<qv::platform::QtMediaPlayer>());
    auto& player = qv::platform::mediaPlayer();
    frmSoundPel1& f = startSound();

    Click(f.CoverLabel1(0));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.currentFile(), soundOf(f, 0));
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 2);
    EXPECT_TRUE(qvtest::WaitFor([&] { return player.position() > 0; }, 8000)) << "the sound is heard";

    // A wrong pair leaves it playing; the next sound card replaces it.
    Click(f.CoverLabel2(NotPartner(f, 0)));
    EXPECT_EQ(player.currentFile(), soundOf(f, 0));
    EXPECT_TRUE(player.isPlaying());
    Click(f.CoverLabel1(1));
    EXPECT_EQ(player.currentFile(), soundOf(f, 1));
    EXPECT_TRUE(player.isPlaying());
    Click(f.CoverLabel2(Partner(f, 1)));
    EXPECT_FALSE(player.isPlaying()) << "a right pair stops it";
}

TEST_F(MediaPelmanism, SoundBoardsAtDesignScale)
{
    SetSoundExercise(16, folder);
    frmSoundPel1& f = startSound();
    EXPECT_EQ(RectOf(f.ShapeLabel1(0)), (CardRect{2040, 240, 1815, 1065}));
    EXPECT_EQ(RectOf(f.ShapeLabel2(0)), (CardRect{240, 3680, 2730, 930}));
    EXPECT_EQ(f.Label1(0).FontSize(), 15);
    for (int i = 0; i < 16; ++i) EXPECT_LE(f.Label6(i).FontSize(), 15);
}

// ---- Pic-Sound

TEST_F(MediaPelmanism, PicSoundPairsByThePictureFile)
{
    SetPicSoundExercise(4, folder);
    // Pairs 2 and 3 show the same picture.
    state().PSPicturePaths(3) = state().PSPicturePaths(2);
    frmPSPel1& f = startPicSound();
    EXPECT_EQ(f.Caption(), QStringLiteral("Pelmanism - One Player - Quarvelin Play - colours.PSS"));
    for (int j = 0; j < 4; ++j) {
        EXPECT_FALSE(f.Image1(j).Visible());
        EXPECT_TRUE(f.Label2(j).Visible());
        EXPECT_EQ(f.Label1(j).ForeColor(), kBlack);
        EXPECT_EQ(f.Image1(j).Picture(), f.game().board().answer(j).picture);
    }
    // The left cards of the two pairs with one picture, and the two picture cards.
    std::vector<int> sounds, cards;
    for (int i = 0; i < 4; ++i)
        if (f.game().board().prompt(i).picture == state().PSPicturePaths(2)) sounds.push_back(i);
    for (int j = 0; j < 4; ++j)
        if (f.game().board().answer(j).picture == state().PSPicturePaths(2)) cards.push_back(j);
    ASSERT_EQ(sounds.size(), 2u);
    ASSERT_EQ(cards.size(), 2u);

    // A picture card first does nothing; either picture card matches either sound.
    Click(f.CoverLabel2(cards[0]));
    EXPECT_FALSE(f.Image1(cards[0]).Visible());
    Click(f.CoverLabel1(sounds[0]));
    Click(f.CoverLabel2(cards[1]));
    EXPECT_EQ(f.ShapeLabel2(cards[1]).BackColor(), kWhite);
    EXPECT_TRUE(f.Image1(cards[1]).Visible());
    EXPECT_TRUE(f.Label2(cards[1]).Visible()) << "the letter stays under the picture";
    Click(f.CoverLabel1(sounds[1]));
    Click(f.CoverLabel2(cards[0]));
    EXPECT_EQ(f.Label4(0).Caption(), QStringLiteral("2"));

    // A press on a picture card whose picture belongs to two matched sound cards marks
    // both numbers and plays nothing.
    media->played.clear();
    Press(f.CoverLabel2(cards[0]));
    EXPECT_EQ(f.ShapeLabel2(cards[0]).BackColor(), kRed);
    EXPECT_EQ(f.Label1(sounds[0]).ForeColor(), kRed);
    EXPECT_EQ(f.Label1(sounds[1]).ForeColor(), kRed);
    EXPECT_TRUE(media->played.empty());
    Release(f.CoverLabel2(cards[0]));
    EXPECT_EQ(f.ShapeLabel2(cards[0]).BackColor(), kWhite);
    EXPECT_EQ(f.Label1(sounds[0]).ForeColor(), kBlack);

    // A press on a matched sound card plays it and marks its picture cards.
    Press(f.CoverLabel1(sounds[1]));
    EXPECT_EQ(media->played, (std::vector<QString>{soundOf(f, sounds[1])}));
    EXPECT_EQ(f.ShapeLabel2(cards[0]).BackColor(), kRed);
    EXPECT_EQ(f.ShapeLabel2(cards[1]).BackColor(), kRed);
    Release(f.CoverLabel1(sounds[1]));

    // The picture card of a wrong pair still up stays yellow through a press.
    int other = 0;
    while (other == sounds[0] || other == sounds[1]) ++other;
    Click(f.CoverLabel1(other));
    const int wrong = NotPartner(f, other);
    Click(f.CoverLabel2(wrong));
    Press(f.CoverLabel2(wrong));
    Release(f.CoverLabel2(wrong));
    EXPECT_EQ(f.ShapeLabel2(wrong).BackColor(), kYellow);
    EXPECT_TRUE(f.Image1(wrong).Visible());
}

TEST_F(MediaPelmanism, PicSoundBoardsAtDesignScale)
{
    SetPicSoundExercise(12, folder);
    struct Case {
        int pairs;
        CardRect firstSound, firstPicture, squared;
    };
    const Case cases[] = {
        {7, {240, 240, 2730, 1590}, {240, 3680, 2730, 1875}, {}},
        {5, {240, 240, 2175, 2175}, {240, 2655, 2175, 4545}, {300, 2655 + 1245, 2055, 2055}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        state().GameItemCount = c.pairs;
        frmPSPel1& f = startPicSound();
        EXPECT_EQ(RectOf(f.ShapeLabel1(0)), c.firstSound);
        EXPECT_EQ(RectOf(f.ShapeLabel2(0)), c.firstPicture);
        EXPECT_EQ(RectOf(f.Image1(0)), SquareInCard(c.firstPicture));
        if (c.pairs == 5) EXPECT_EQ(RectOf(f.Image1(0)), c.squared);
        const auto board = MediaBoardLayout(MediaBoard::PicSound, c.pairs, 10920, 7440);
        for (int j = 0; j < c.pairs; ++j) EXPECT_EQ(RectOf(f.ShapeLabel2(j)), board.right[j]);
        Host().unload(f);
        pump();
    }
}

// One pair on the picture and sound boards: one row of one card, the text block as for
// two pairs.
TEST_F(MediaPelmanism, OnePairOnThePictureAndSoundBoards)
{
    SetPictureExercise(1, folder);
    frmPicPel1& p = startPicture();
    EXPECT_EQ(RectOf(p.ShapeLabel1(0)), (CardRect{240, 240, 10920, 3600}));
    EXPECT_EQ(RectOf(p.ShapeLabel2(0)), (CardRect{240, 4080, 5460, 3360}));
    EXPECT_GT(p.Label6(0).FontSize(), 1);
    MatchPair(p, 0);
    EXPECT_TRUE(p.game().finished());

    SetPicSoundExercise(1, folder);
    frmPSPel1& ps = startPicSound();
    EXPECT_EQ(RectOf(ps.ShapeLabel1(0)), (CardRect{240, 240, 10920, 3200}));
    EXPECT_EQ(RectOf(ps.ShapeLabel2(0)), (CardRect{240, 3680, 10920, 3510}));
    MatchPair(ps, 0);
    EXPECT_TRUE(ps.game().finished());
}

// The frame on each media board: full screen and back keep every card as it was and
// scale the pictures without squaring them again; Help shows the board's text and
// leaves the game; "+" and Restart deal a new board; Return goes back to the page and
// ends the sound.
struct FrameCase {
    const char* name;
    int help;            // the help text (one player)
    bool pictureLeft;    // which side's cards carry pictures (none on the Sound board)
    bool pictureRight;
    const char* page;
};

template <typename Board>
void CheckFrameOn(MediaPelmanism& t, const FrameCase& c, std::function<Board&()> start)
{
    SCOPED_TRACE(c.name);
    Board* f = &start();
    ASSERT_EQ(f->PairCount, 9);
    ASSERT_TRUE(f->cmdmore.Visible());
    const int right = MatchPair(*f, 0);
    Click(f->CoverLabel1(1));
    const int wrong = NotPartner(*f, 1);
    Click(f->CoverLabel2(wrong));
    const CardRect designCard = RectOf(f->ShapeLabel1(3));
    qv::VbControl* picture = nullptr;
    if constexpr (requires { f->Image1(0); })
        picture = c.pictureLeft ? &f->Image1(0) : c.pictureRight ? &f->Image1(right) : nullptr;
    const CardRect designPicture = picture ? RectOf(*picture) : CardRect{};

    const auto expectAsPlayed = [&] {
        EXPECT_EQ(f->ShapeLabel1(0).BackColor(), kWhite);
        EXPECT_EQ(f->ShapeLabel2(right).BackColor(), kWhite);
        EXPECT_EQ(f->ShapeLabel1(1).BackColor(), kYellow);
        EXPECT_EQ(f->ShapeLabel2(wrong).BackColor(), kYellow);
        EXPECT_EQ(f->ShapeLabel1(3).BackColor(), kLeftDown);
        if (picture) EXPECT_TRUE(picture->Visible());
        EXPECT_EQ(f->Label5(1).Caption(), QStringLiteral("2"));
    };

    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double scale = qv::CurrentLayoutScale();
    EXPECT_GT(scale, 1.0);
    expectAsPlayed();
    EXPECT_GT(f->ShapeLabel1(3).Width(), designCard.width);
    if (picture) EXPECT_NEAR(picture->Width(), scale * designPicture.width, 2) << "scaled, not squared again";
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_EQ(RectOf(f->ShapeLabel1(3)), designCard);
    if (picture) EXPECT_EQ(RectOf(*picture), designPicture);
    expectAsPlayed();

    Click(f->HelpPic);
    t.pumpEvents();
    EXPECT_EQ(t.lastPrompt(), qv::UI(c.help));
    EXPECT_EQ(Host().find<Board>(), f);
    expectAsPlayed();

    Click(f->cmdmore);
    t.pumpEvents();
    f = Host().find<Board>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PairCount, 10);
    EXPECT_EQ(f->Label5(1).Caption(), QStringLiteral("0"));
    EXPECT_EQ(f->ShapeLabel1(0).BackColor(), kLeftDown);

    Click(f->Command2);
    t.pumpEvents();
    f = Host().find<Board>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PairCount, 10) << "the new count holds for Restart";
    EXPECT_TRUE(f->Visible());

    Click(f->CoverLabel1(0));
    Click(f->Command3);
    EXPECT_EQ(Host().find<Board>(), nullptr);
    EXPECT_TRUE(Host().find(QString::fromLatin1(c.page))->Visible());
    EXPECT_FALSE(t.soundPlaying());
}

TEST_F(MediaPelmanism, TheFrameOnEveryBoard)
{
    SetPictureExercise(12, folder);
    state().GameItemCount = 9;
    CheckFrameOn<frmPicPel1>(*this, {"pictures", -176, true, false, kPicFront},
                                             [this]() -> frmPicPel1& { return startPicture(); });
    SetSoundExercise(12, folder);
    state().GameItemCount = 9;
    CheckFrameOn<frmSoundPel1>(*this, {"sounds", -153, false, false, kSoundFront},
                                                 [this]() -> frmSoundPel1& { return startSound(); });
    SetPicSoundExercise(12, folder);
    state().GameItemCount = 9;
    CheckFrameOn<frmPSPel1>(*this, {"pictures and sounds", -165, false, true, kPSFront},
                                           [this]() -> frmPSPel1& { return startPicSound(); });
}

// A one-player picture game in progress, as the learner sees it.
TEST_F(MediaPelmanism, AOnePlayerPictureGameInProgressIsDrawn)
{
    qv::SetRandomSeed(12);
    const QDir pics(QStringLiteral(QV_SOURCE_DIR "/examples/Nature_pics"));
    const QStringList names = {"sun", "moon", "star", "cloud", "rain", "tree", "flower", "mountain", "sea"};
    const QStringList words = {"el sol", "la luna", "la estrella", "la nube", "la lluvia", "el árbol", "la flor",
                               "la montaña", "el mar"};
    SetPictureExercise(9, folder);
    for (int i = 0; i < 9; ++i) {
        state().PicturePaths(i) = pics.filePath(names[i] + QStringLiteral(".png"));
        state().RightItems[i] = words[i];
    }
    frmPicPel1& f = startPicture();
    MatchPair(f, 0);
    MatchPair(f, 4);
    Click(f.CoverLabel1(2));
    Click(f.CoverLabel2(NotPartner(f, 2)));
    pump();

    const QImage img = f.grab().toImage();
    ASSERT_FALSE(img.isNull());
    auto at = [&](const qv::VbControl& c) {
        return img.pixelColor(qv::TwipsToPixels(c.Left() + 30), qv::TwipsToPixels(c.Top() + 30));
    };
    EXPECT_EQ(at(f.ShapeLabel1(1)), kLeftDown);
    EXPECT_EQ(at(f.ShapeLabel1(0)), kWhite);
    EXPECT_TRUE(f.Image1(0).Visible());
    EXPECT_TRUE(f.Image1(2).Visible());
    EXPECT_EQ(f.Label5(1).Caption(), QStringLiteral("3"));
}


// ---- A teacher's texts in every language

class PelmanismInEveryLanguage : public qvtest::TeacherActivityTest {};

// The one-player board of each kind over a teacher's file in each of the six languages,
// at design size and in full screen: Restart and Return show their captions whole (Welsh
// "Ailddechrau" and "Dychwelyd", German "Schließen" in a single game), and the count of
// pairs remaining stands clear of Restart (German "Verbleibende Paare : 12").
TEST_F(PelmanismInEveryLanguage, TheFrameButtonsAndTheCountersRowFit)
{
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
        for (const char* kind : {"pvl3", "pvp3", "pvs3", "pss3"}) {
            for (const bool single : {false, true}) {
                SCOPED_TRACE(std::string(language.name) + " " + kind + (single ? ", a single game" : ""));
                qv::MatchFrontPage* page = OpenTeacherFile(language, QString::fromLatin1(kind));
                ASSERT_NE(page, nullptr);
                state().SingleGameCode = single ? QStringLiteral("_pl1_") : QString();
                auto* board = dynamic_cast<PelmanismForm*>(StartTile(*page, QStringLiteral("_pl1_")));
                ASSERT_NE(board, nullptr);
                EXPECT_EQ(board->Command3.Caption(), single ? qv::AT(268) : qv::AT(106));
                EXPECT_LE(board->Label4(1).Left() + board->Label4(1).Width(), board->Command2.Left() - 120);
                EXPECT_LE(board->Command2.Left() + board->Command2.Width(), board->Command3.Left());
                EXPECT_LE(board->Command3.Left() + board->Command3.Width(), board->ResizePic.Left());
                EXPECT_EQ(FaultsAtBothSizes(*board, QString::fromLatin1(language.name) + u' ' + QLatin1String(kind) + (single ? QStringLiteral(" single") : QString())).join(u'\n').toStdString(), "");
                state().SingleGameCode.clear();
            }
        }
    }
}

} // namespace

} // namespace pelmanismmedia
