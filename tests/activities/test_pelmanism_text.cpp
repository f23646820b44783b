// Pelmanism over a Text Match exercise, played as learners play it: the face-down
// board, a game of one player to its end, two players taking turns, the partner of a
// matched card held under the mouse, the boards of 1 to 16 pairs, "+" and "-", Help,
// the full screen and the way back to the page.
#include "PelmanismTestSupport.h"
#include "activities/pelmanism/frmTextPel1.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <QPointer>
#include <set>

namespace pelmanismtext {

using namespace peltest;
using qv::frmTextPel1;
using qv::Host;
using qv::state;

namespace {

// Fixture for the tests below. Each test begins with twelve pairs, one player and a saved window
// place of 1200, 900; a test that needs another setup changes state() or the exercise before it
// calls start(), because the board takes its pair count, players and place when it opens.
class TextPelmanism : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        clocktest::LoadEnglishTexts();
        // The first number is the pairs in the exercise, the second the pairs on the board; other
        // tests pass 20 and 16 to leave pairs over.
        clocktest::SetTextMatchExercise(12, 12);
        state().PelmanismPlayers = 1;
        // The board must open at this place, and the first test and the full screen test check it.
        state().SavedLeft = 1200;
        state().SavedTop = 900;
    }
    // The Text Match page starts the board and stays loaded and hidden.
    frmTextPel1& start()
    {
        // Loaded once: a test may call start() several times, and a page that is still loaded is
        // kept, so front goes on pointing to it.
        if (!Host().find(QStringLiteral("frmTextFront"))) front = &clocktest::LoadStandIn<clocktest::TextFrontStandIn>();
        frmTextPel1& f = Host().load<frmTextPel1>();
        Host().show(f);
        return f;
    }
    // Restart, "+" and "-" put a new form in place of the old one while events are handled, so
    // this pumps first and then asks the host. The result is null when no board is loaded, and
    // callers overwrite their old pointer with it.
    frmTextPel1* reloaded()
    {
        pump();
        return Host().find<frmTextPel1>();
    }
    // The prompts in card order, for the pairs in play. Comparing two such lists shows whether the
    // cards were dealt again.
    static QStringList prompts(const frmTextPel1& f)
    {
        QStringList l;
        for (int i = 0; i < f.PairCount; ++i) l << f.Label7(i).Caption();
        return l;
    }
    // What the counters row shows.
    static QStringList counters(const frmTextPel1& f)
    {
        // Caption and number alternate: attempts, pairs matched, pairs remaining. Tests that look
        // at the numbers drop the first caption with mid(1), so the list then begins with the
        // attempt count.
        return {f.Label5(0).Caption(), f.Label5(1).Caption(), f.Label3(0).Caption(), f.Label4(0).Caption(),
                f.Label3(1).Caption(), f.Label4(1).Caption()};
    }
    // A card as the learner sees it: its body colour, and its number (or letter) or face.
    static void expectDown(frmTextPel1& f, CardSide side, int i)
    {
        // The side picks the control array and the index then picks the card: a left card is
        // ShapeLabel1, Label1 and Label7, a right card ShapeLabel2, Label2 and Label6.
        const bool left = side == CardSide::Left;
        EXPECT_EQ((left ? f.ShapeLabel1 : f.ShapeLabel2)(i).BackColor(), left ? kLeftDown : kRightDown);
        EXPECT_TRUE((left ? f.Label1 : f.Label2)(i).Visible());
        EXPECT_FALSE((left ? f.Label7 : f.Label6)(i).Visible());
    }
    // The body colour is a parameter because a card that is up can be yellow while unmatched, or
    // white or the first player's colour once matched.
    static void expectUp(frmTextPel1& f, CardSide side, int i, const QColor& body)
    {
        const bool left = side == CardSide::Left;
        EXPECT_EQ((left ? f.ShapeLabel1 : f.ShapeLabel2)(i).BackColor(), body);
        EXPECT_FALSE((left ? f.Label1 : f.Label2)(i).Visible());
        EXPECT_TRUE((left ? f.Label7 : f.Label6)(i).Visible());
    }

    // Null until start() has loaded the page.
    clocktest::TextFrontStandIn* front = nullptr;
};

TEST_F(TextPelmanism, OpensWithEveryCardFaceDown)
{
    frmTextPel1& f = start();
    EXPECT_EQ(f.Caption(), QStringLiteral("Pelmanism - One Player - Quarvelin Play - lesson.PVL"));
    ASSERT_EQ(f.PairCount, 12);

    // Sets, because the deal shuffles the cards: what counts is which texts are on the board, not
    // where they lie.
    std::set<QString> shownAnswers, drawnAnswers, shownPrompts;
    // Runs past the twelve pairs to all sixteen cards a side, so that cards 12 to 15 are checked
    // to be hidden.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const bool inPlay = i < 12;
        EXPECT_EQ(f.Label1(i).Visible(), inPlay);
        EXPECT_EQ(f.Label2(i).Visible(), inPlay);
        EXPECT_FALSE(f.Label7(i).Visible());
        EXPECT_FALSE(f.Label6(i).Visible());
        if (!inPlay) continue;
        EXPECT_EQ(f.Label1(i).Caption(), QString::number(i + 1));
        // Right cards carry letters: index 0 is A and index 11 is L.
        EXPECT_EQ(f.Label2(i).Caption(), QString(QChar('A' + i)));
        EXPECT_TRUE(f.ShapeLabel1(i).Visible());
        EXPECT_TRUE(f.CoverLabel2(i).Visible());
        expectDown(f, CardSide::Left, i);
        expectDown(f, CardSide::Right, i);
        EXPECT_FALSE(clocktest::AnswerOf(f.Label7(i).Caption()).isEmpty()) << "a prompt of the exercise";
        EXPECT_TRUE(f.Label7(i).FontBold());
        EXPECT_TRUE(f.Label6(i).FontBold());
        shownPrompts.insert(f.Label7(i).Caption());
        shownAnswers.insert(f.Label6(i).Caption());
        drawnAnswers.insert(clocktest::AnswerOf(f.Label7(i).Caption()));
    }
    // Twelve different prompts, so no pair was dealt twice.
    EXPECT_EQ(shownPrompts.size(), 12u);
    EXPECT_EQ(shownAnswers, drawnAnswers) << "the answers of the drawn pairs";

    // Twelve pairs: two blocks of three columns, numbers at 31 - 12 points.
    EXPECT_EQ(RectOf(f.ShapeLabel1(0)), (qv::activity::CardRect{240, 300, 3600, 855}));
    EXPECT_EQ(RectOf(f.CoverLabel2(4)), RectOf(f.ShapeLabel2(4)));
    // The right block begins 120 below the dividing line at 3780.
    EXPECT_EQ(f.ShapeLabel2(0).Top(), 3900);
    EXPECT_EQ(f.Line1.Y1(), 3780);
    // 31 - 12 = 19.
    EXPECT_EQ(f.Label1(0).FontSize(), 19);
    // A face may be smaller than the card's number so that its text fits, but not larger.
    for (int i = 0; i < 12; ++i) EXPECT_LE(f.Label7(i).FontSize(), 19);

    // One player: the counters row after "+", no letters or scores.
    EXPECT_EQ(counters(f), (QStringList{"Attempts :", "0", "Pairs Matched :", "0", "Pairs Remaining :", "12"}));
    // The left edge of "+", its width and a gap of 120, which makes 1095. The full screen test
    // checks the same sum from the button itself.
    EXPECT_EQ(f.Label5(0).Left(), 600 + 375 + 120);
    EXPECT_EQ(f.Label4(1).Left(), f.Label3(1).Left() + f.Label3(1).Width() + 100);
    EXPECT_TRUE(f.Label3(1).Visible());
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(f.BigXOLabel(k).Visible());
        EXPECT_FALSE(f.ScoreLabel(k).Visible());
    }
    EXPECT_FALSE(f.ScoreBackLabel.Visible());
    EXPECT_EQ(f.Command2.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f.Left(), 1200);
    EXPECT_EQ(f.Top(), 900);
    EXPECT_EQ(f.ScaleWidth(), 11910);
    EXPECT_EQ(f.ScaleHeight(), 8235);
}

TEST_F(TextPelmanism, OnePlayerPlaysTheWholeBoard)
{
    // A fixed seed makes the deal the same on each run.
    qv::SetRandomSeed(21);
    frmTextPel1& f = start();

    // A left card turns up; a second left card does nothing.
    Click(f.CoverLabel1(0));
    expectUp(f, CardSide::Left, 0, kYellow);
    Click(f.CoverLabel1(1));
    expectDown(f, CardSide::Left, 1);

    // A wrong pair stays up; the row counts the attempt.
    const int wrong = NotPartner(f, 0);
    Click(f.CoverLabel2(wrong));
    expectUp(f, CardSide::Left, 0, kYellow);
    expectUp(f, CardSide::Right, wrong, kYellow);
    EXPECT_EQ(counters(f).mid(1), (QStringList{"1", "Pairs Matched :", "0", "Pairs Remaining :", "12"}));

    // The next pair's first card turns it back.
    Click(f.CoverLabel1(2));
    expectDown(f, CardSide::Left, 0);
    expectDown(f, CardSide::Right, wrong);
    expectUp(f, CardSide::Left, 2, kYellow);
    const int right = Partner(f, 2);
    Click(f.CoverLabel2(right));
    expectUp(f, CardSide::Left, 2, kWhite);
    expectUp(f, CardSide::Right, right, kWhite);
    // One wrong and one right pair make two attempts, and 12 - 1 = 11 pairs remain.
    EXPECT_EQ(f.Label5(1).Caption(), QStringLiteral("2"));
    EXPECT_EQ(f.Label4(0).Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.Label4(1).Caption(), QStringLiteral("11"));

    // Every other pair, the answer first now and then.
    for (int i = 0; i < 12; ++i) {
        // Pair 2 was matched above, and clicking it again would do nothing.
        if (i == 2) continue;
        SCOPED_TRACE(i);
        // Pairs 0, 3, 6 and 9 begin with the right card, so both orders of clicking are played.
        if (i % 3 == 0) {
            const int j = Partner(f, i);
            Click(f.CoverLabel2(j));
            Click(f.CoverLabel1(i));
        } else {
            MatchPair(f, i);
        }
        EXPECT_EQ(f.ShapeLabel1(i).BackColor(), kWhite);
    }
    // One wrong attempt and twelve right ones make 13.
    EXPECT_EQ(counters(f).mid(1), (QStringList{"13", "Pairs Matched :", "12", "Pairs Remaining :", "0"}));
    EXPECT_TRUE(f.game().finished());
    EXPECT_TRUE(messages->shown.empty()) << "nothing is announced";

    // Every further click is ignored.
    Click(f.CoverLabel1(0));
    Click(f.CoverLabel2(0));
    EXPECT_EQ(f.Label5(1).Caption(), QStringLiteral("13"));
    expectUp(f, CardSide::Left, 0, kWhite);
}

TEST_F(TextPelmanism, TwoPlayersTakeTurnsAndKeepTheirColours)
{
    qv::SetRandomSeed(8);
    state().PelmanismPlayers = 2;
    frmTextPel1& f = start();
    EXPECT_EQ(f.Caption(), QStringLiteral("Pelmanism - Two Players - Quarvelin Play - lesson.PVL"));
    // With two players the counters row gives way to the turn and score labels, the reverse of the
    // one-player board.
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(f.Label3(k).Visible());
        EXPECT_FALSE(f.Label4(k).Visible());
        EXPECT_FALSE(f.Label5(k).Visible());
        EXPECT_TRUE(f.BigXOLabel(k).Visible());
        EXPECT_TRUE(f.LittleXOLabel(k).Visible());
        EXPECT_TRUE(f.ScoreLabel(k).Visible());
    }
    EXPECT_TRUE(f.ScoreBackLabel.Visible());
    EXPECT_EQ(f.Shape1(0).Width(), 9855 - 840);
    // A card in this three-column board is 3600 wide with one player.
    EXPECT_EQ(f.ShapeLabel1(0).Width(), 3270) << "the board narrows to 9840";
    // Gives the player to move, 0 or 1, from the label whose background is opaque (BackStyle 1).
    // The two styles must differ, or the board would mark both players or neither.
    const auto turn = [&] {
        EXPECT_NE(f.BigXOLabel(0).BackStyle(), f.BigXOLabel(1).BackStyle());
        return f.BigXOLabel(0).BackStyle() == 1 ? 0 : 1;
    };
    const auto scores = [&] { return f.ScoreLabel(0).Caption() + u'-' + f.ScoreLabel(1).Caption(); };
    EXPECT_EQ(turn(), 0);

    MatchPair(f, 0);   // A
    EXPECT_EQ(f.ShapeLabel1(0).BackColor(), kPlayerA);
    EXPECT_EQ(turn(), 1) << "the turn passes after a right pair";
    EXPECT_EQ(scores(), QStringLiteral("1-0"));

    // B's wrong pair passes the turn without changing the score, and its cards stay up until A's
    // next click.
    Click(f.CoverLabel1(1));   // B, wrong
    Click(f.CoverLabel2(NotPartner(f, 1)));
    EXPECT_EQ(turn(), 0);
    EXPECT_EQ(scores(), QStringLiteral("1-0"));

    Click(f.CoverLabel1(3));   // A, wrong: turns B's pair back first
    Click(f.CoverLabel2(NotPartner(f, 3)));
    EXPECT_EQ(turn(), 1);

    const int j = MatchPair(f, 4);   // B
    // The second player's pairs turn white, the colour a one-player match has too.
    EXPECT_EQ(f.ShapeLabel1(4).BackColor(), kWhite);
    EXPECT_EQ(f.ShapeLabel2(j).BackColor(), kWhite);
    EXPECT_EQ(scores(), QStringLiteral("1-1"));
    EXPECT_EQ(turn(), 0);

    // Pairs 0 and 4 are matched already, so ten are left. The total of 12 is fixed here, while the
    // split between the players is read from the game and compared with the labels.
    for (int i = 0; i < 12; ++i)
        if (!f.game().matched(CardSide::Left, i)) MatchPair(f, i);
    EXPECT_TRUE(f.game().finished());
    EXPECT_EQ(f.game().score(0) + f.game().score(1), 12);
    EXPECT_EQ(scores(), QStringLiteral("%1-%2").arg(f.game().score(0)).arg(f.game().score(1)));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(f.ShapeLabel1(i).BackColor(), f.game().matchedBy(CardSide::Left, i) == 0 ? kPlayerA : kWhite);
}

TEST_F(TextPelmanism, HoldingAMatchedCardShowsItsPartnersInRed)
{
    auto& s = state();
    clocktest::SetTextMatchExercise(4, 4);
    // Set after the exercise is filled and before start(), so that the deal draws two pairs with
    // the same answer.
    s.RightItems[0] = QStringLiteral("lo mismo");
    s.RightItems[1] = QStringLiteral("lo mismo");
    frmTextPel1& f = start();
    // The left cards of the two pairs with one answer.
    std::vector<int> same;
    // The deal decides where those two pairs lie, so they are looked up by their answer.
    for (int i = 0; i < 4; ++i)
        if (f.game().board().prompt(i).right == QStringLiteral("lo mismo")) same.push_back(i);
    // Stops the test here, because same[0] and same[1] are read below.
    ASSERT_EQ(same.size(), 2u);
    // MatchPair gives back the index of the right card, which a and b keep for the colour checks.
    const int a = MatchPair(f, same[0]);
    const int b = MatchPair(f, same[1]);

    // Pressed and not yet released: the red lasts only while the button is held, so it must be
    // checked between Press and Release.
    Press(f.CoverLabel1(same[0]));
    EXPECT_EQ(f.Label7(same[0]).ForeColor(), kRed);
    EXPECT_EQ(f.Label6(a).ForeColor(), kRed);
    EXPECT_EQ(f.Label6(b).ForeColor(), kRed) << "both matched answers with its text";
    Release(f.CoverLabel1(same[0]));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.Label7(k).ForeColor(), kBlack);
        EXPECT_EQ(f.Label6(k).ForeColor(), kBlack);
    }
    // Two matched pairs made two attempts, and the release on a matched card must not add a third.
    EXPECT_EQ(f.Label5(1).Caption(), QStringLiteral("2")) << "the click that follows is ignored";

    // The same from the other side: one answer reddens both prompts that share it.
    Press(f.CoverLabel2(b));
    EXPECT_EQ(f.Label6(b).ForeColor(), kRed);
    EXPECT_EQ(f.Label7(same[0]).ForeColor(), kRed);
    EXPECT_EQ(f.Label7(same[1]).ForeColor(), kRed);
    Release(f.CoverLabel2(b));
    EXPECT_EQ(f.Label7(same[1]).ForeColor(), kBlack);

    // A press on a card that is not matched does nothing.
    int other = 0;
    while (other == same[0] || other == same[1]) ++other;
    Press(f.CoverLabel1(other));
    EXPECT_EQ(f.Label7(other).ForeColor(), kBlack);
    EXPECT_FALSE(f.Label7(other).Visible());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f.Label6(k).ForeColor(), kBlack);
    Release(f.CoverLabel1(other));
    expectUp(f, CardSide::Left, other, kYellow);   // the release clicked it
}

// The boards of the edge cases at the design scale, with one and two players.
TEST_F(TextPelmanism, BoardsOfEveryShapeAtDesignScale)
{
    // Twenty pairs in the exercise, so that each count in the table can be put on a board.
    clocktest::SetTextMatchExercise(20, 16);
    // One board: its pair count and players, the rectangles of the first left card and the last
    // right card, and the ends of the dividing line.
    struct Case {
        int pairs, players;
        qv::activity::CardRect firstLeft, lastRight;
        int lineX1, lineY1, lineX2, lineY2;
    };
    // Equal Y values mean a level line between an upper and a lower block, equal X values an
    // upright line between two columns. With 5 pairs the last card starts at 240 + 4 * 1395 = 5820
    // and ends at 5820 + 1410 = 7230, where the line ends. The step of 1395 is 15 less than the
    // height, so neighbours share an edge. With 16 pairs the last card ends at 8295 + 2700 =
    // 10995, again the end of the line.
    const Case cases[] = {
        {8, 1, {240, 300, 5400, 855}, {5625, 6420, 5400, 855}, 240, 3780, 11025, 3780},
        {8, 2, {240, 300, 4920, 855}, {5145, 6420, 4920, 855}, 240, 3780, 10065, 3780},
        {5, 1, {240, 240, 5280, 1410}, {5760, 240 + 4 * 1395, 5280, 1410}, 5640, 240, 5640, 7230},
        {16, 1, {240, 300, 2700, 855}, {240 + 3 * 2685, 3900 + 3 * 840, 2700, 855}, 240, 3780, 10995, 3780},
        {13, 1, {240, 240, 5280, 540}, {5760, 6540, 5280, 540}, 5640, 240, 5640, 7080},
        {13, 2, {240, 240, 4800, 540}, {5280, 6540, 4800, 540}, 5160, 240, 5160, 7080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pairs << " pairs, " << c.players << " players");
        // Replaces the 16 set above; the board takes its pair count from here.
        state().GameItemCount = c.pairs;
        state().PelmanismPlayers = c.players;
        frmTextPel1& f = start();
        ASSERT_EQ(f.PairCount, c.pairs);
        EXPECT_EQ(RectOf(f.ShapeLabel1(0)), c.firstLeft);
        EXPECT_EQ(RectOf(f.ShapeLabel2(c.pairs - 1)), c.lastRight);
        EXPECT_EQ(RectOf(f.CoverLabel1(c.pairs - 1)), RectOf(f.ShapeLabel1(c.pairs - 1)));
        EXPECT_EQ((std::array{f.Line1.X1(), f.Line1.Y1(), f.Line1.X2(), f.Line1.Y2()}),
                  (std::array<double, 4>{double(c.lineX1), double(c.lineY1), double(c.lineX2), double(c.lineY2)}));
        // Fewer pairs give larger numbers: 31 - 5 = 26 points, 31 - 16 = 15.
        EXPECT_EQ(f.Label1(0).FontSize(), 31 - c.pairs);
        EXPECT_EQ(f.Label2(c.pairs - 1).FontSize(), 31 - c.pairs);
        for (int i = 0; i < c.pairs; ++i) {
            // The face is fitted to its card: at least 1 point, at most the size of the card's
            // letter, and no wider than the card.
            EXPECT_LE(f.Label6(i).FontSize(), 31 - c.pairs);
            EXPECT_GE(f.Label6(i).FontSize(), 1);
            EXPECT_LE(f.Label6(i).Width(), f.ShapeLabel2(i).Width());
        }
        // The board must be gone before the next start(), so that the next case gets a new one
        // with its own counts.
        Host().unload(f);
        pump();
    }
}

// An exercise of one pair: a card a side, side by side, played to its end.
TEST_F(TextPelmanism, OnePairIsABoardOfTwoCards)
{
    clocktest::SetTextMatchExercise(1, 1);
    frmTextPel1& f = start();
    ASSERT_EQ(f.PairCount, 1);
    // A single card takes the full height of its column.
    EXPECT_EQ(RectOf(f.ShapeLabel1(0)), (qv::activity::CardRect{240, 240, 5280, 7080}));
    EXPECT_EQ(RectOf(f.ShapeLabel2(0)), (qv::activity::CardRect{5760, 240, 5280, 7080}));
    // 31 - 1 = 30.
    EXPECT_EQ(f.Label1(0).FontSize(), 30);
    EXPECT_GT(f.Label7(0).FontSize(), 1);
    EXPECT_FALSE(f.Label2(1).Visible());
    EXPECT_FALSE(f.cmdmore.Visible());
    MatchPair(f, 0);
    EXPECT_EQ(counters(f).mid(1), (QStringList{"1", "Pairs Matched :", "1", "Pairs Remaining :", "0"}));
}

TEST_F(TextPelmanism, PlusAndMinusChangeThePairsAndDealAgain)
{
    // Eight pairs: no "+" or "-", and the counters row starts at the left edge.
    clocktest::SetTextMatchExercise(8, 8);
    // A pointer, because "+" and "-" replace the form and the test must follow the new one.
    frmTextPel1* f = &start();
    EXPECT_FALSE(f->cmdmore.Visible());
    EXPECT_FALSE(f->cmdless.Visible());
    // Without the buttons the row starts at 240 instead of 1095.
    EXPECT_EQ(f->Label5(0).Left(), 240);
    Host().unload(*f);
    pump();

    // Twenty pairs, sixteen on the board: "+" does nothing, "-" goes down to 8.
    clocktest::SetTextMatchExercise(20, 16);
    f = &start();
    Click(f->cmdmore);
    pump();
    // The same form after pumping shows that no new board was dealt: sixteen is the most a board
    // holds, even with twenty pairs in the exercise.
    EXPECT_EQ(Host().find<frmTextPel1>(), f);
    // Eight clicks, each dealing a new board with one pair fewer, from 15 down to 8.
    for (int expected = 15; expected >= 8; --expected) {
        Click(f->cmdless);
        f = reloaded();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PairCount, expected);
        EXPECT_EQ(f->Label4(1).Caption(), QString::number(expected));
        EXPECT_TRUE(f->Visible());
    }
    // Eight is the lower limit for "-", so the form and the count stay.
    Click(f->cmdless);
    pump();
    EXPECT_EQ(Host().find<frmTextPel1>(), f);
    EXPECT_EQ(state().GameItemCount, 8);
    Click(f->cmdmore);
    f = reloaded();
    EXPECT_EQ(f->PairCount, 9);

    // Twelve of twelve: "+" does nothing.
    Host().unload(*f);
    pump();
    // Here the exercise itself sets the limit: all twelve pairs are on the board already.
    clocktest::SetTextMatchExercise(12, 12);
    f = &start();
    Click(f->cmdmore);
    pump();
    EXPECT_EQ(Host().find<frmTextPel1>(), f);
}

TEST_F(TextPelmanism, HelpLeavesTheGameAsItWas)
{
    frmTextPel1& f = start();
    // A wrong pair is left up, so that a board dealt again or cards turned back would show.
    Click(f.CoverLabel1(0));
    Click(f.CoverLabel2(NotPartner(f, 0)));
    // A QPointer turns null when its object is deleted, so it tells whether the form outlived
    // Help.
    const QPointer<frmTextPel1> same(&f);
    Click(f.HelpPic);
    pump();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, qv::UI(-139));
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("All of the cards are face down.")));
    EXPECT_EQ(messages->last().title, qv::UI(284));
    ASSERT_FALSE(same.isNull());
    EXPECT_EQ(Host().find<frmTextPel1>(), &f);
    expectUp(f, CardSide::Left, 0, kYellow);
    EXPECT_EQ(f.Label5(1).Caption(), QStringLiteral("1"));

    Host().unload(f);
    pump();
    // The help text depends on the number of players: -139 for one, -138 for two.
    state().PelmanismPlayers = 2;
    frmTextPel1& g = start();
    Click(g.HelpPic);
    EXPECT_EQ(messages->last().prompt, qv::UI(-138));
}

TEST_F(TextPelmanism, FullScreenKeepsEveryCardUpOrDown)
{
    frmTextPel1& f = start();
    // The steps up to the resize leave a matched pair, two cards that were up and are down again,
    // and one open card, so each state goes through the change of layout.
    const int matched = MatchPair(f, 0);
    Click(f.CoverLabel1(1));
    const int wrong = NotPartner(f, 1);
    Click(f.CoverLabel2(wrong));
    int up = 5;
    while (up == wrong || up == matched) ++up;
    Click(f.CoverLabel2(up));   // turns the wrong pair back, and this one up
    // Kept from the design scale, to compare with the size in full screen.
    const double designFace = f.Label6(up).FontSize();

    Click(f.ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double scale = qv::CurrentLayoutScale();
    EXPECT_GT(scale, 1.0);
    EXPECT_TRUE(f.Visible());
    expectUp(f, CardSide::Left, 0, kWhite);
    expectUp(f, CardSide::Right, matched, kWhite);
    expectUp(f, CardSide::Right, up, kYellow);
    expectDown(f, CardSide::Left, 1);
    expectDown(f, CardSide::Right, wrong);
    // Card 12 is out of play on a board of twelve pairs, and laying out again must not bring it
    // back.
    EXPECT_FALSE(f.Label1(12).Visible());
    EXPECT_GT(f.ShapeLabel1(3).Height(), 855);
    EXPECT_GE(f.Label6(up).FontSize(), designFace);
    // The size follows the scale from the design value of 19; half a point is allowed for
    // rounding.
    EXPECT_NEAR(f.Label1(3).FontSize(), scale * 19, 0.5);
    EXPECT_NEAR(f.Label5(0).Left(), f.cmdmore.Left() + f.cmdmore.Width() + scale * 120, 1);

    // The game goes on in full screen.
    Click(f.CoverLabel1(4));
    // The matched pair, the wrong pair and this one make three. It also shows that the card opened
    // before the resize still counted as the first of its pair.
    EXPECT_EQ(f.Label5(1).Caption(), QStringLiteral("3"));

    Click(f.ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_EQ(f.Left(), 1200);
    EXPECT_EQ(f.ShapeLabel1(3).Height(), 855);
    EXPECT_EQ(f.Label1(3).FontSize(), 19);
    // Left card 4 may happen to be the partner of the open right card, so the expected colour is
    // asked of the game.
    expectUp(f, CardSide::Left, 4, f.game().matched(CardSide::Left, 4) ? kWhite : kYellow);
}

TEST_F(TextPelmanism, ReturnRestartAndTheCloseBox)
{
    // Loaded so that the test can see Return close it as well.
    clocktest::LoadStandIn<clocktest::DragPageStandIn>();
    frmTextPel1* f = &start();
    MatchPair(*f, 0);
    // Copied before Restart, because the form it comes from is replaced.
    const QStringList before = prompts(*f);
    Click(f->Command2);
    f = reloaded();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Label5(1).Caption(), QStringLiteral("0"));
    EXPECT_NE(prompts(*f), before);
    expectDown(*f, CardSide::Left, 0);

    // The window is moved first, so that the saved place can be told from the 1200 set at the
    // start.
    f->setLeft(2400);
    Click(f->Command3);
    EXPECT_TRUE(front->Visible());
    EXPECT_EQ(Host().find<frmTextPel1>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmSoundMatchOut")), nullptr) << "the drag page closes with it";
    EXPECT_EQ(state().SavedLeft, 2400);

    // A Grid Match exercise goes back to its own page; the close box is Return.
    state().ExerciseKindCode = 99;
    auto& grid = clocktest::LoadStandIn<clocktest::GridFrontStandIn>();
    // The text page is still loaded, so start() does not load it again. It is hidden here as it is
    // while a board is open.
    front->hide();
    frmTextPel1& g = start();
    g.close();
    pump();
    EXPECT_TRUE(grid.Visible());
    EXPECT_EQ(Host().find<frmTextPel1>(), nullptr);
}

TEST_F(TextPelmanism, ASingleGameClosesWithItsPage)
{
    // Set before start(), since it decides whether the button reads "Close" or "Return". Closing
    // then unloads the page too, where Return would show it again.
    state().SingleGameCode = QStringLiteral("_pl2_");
    state().PelmanismPlayers = 2;
    frmTextPel1& f = start();
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("Close"));
    Click(f.Command3);
    EXPECT_EQ(Host().find<frmTextPel1>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
}

// A two-player game in progress as the learners see it.
TEST_F(TextPelmanism, ATwoPlayerGameInProgressIsDrawn)
{
    qv::SetRandomSeed(5);
    state().PelmanismPlayers = 2;
    frmTextPel1& f = start();
    // The turn passes after each pair, so pairs 2 and 5 go to A and pair 7 to B, and B's wrong
    // attempt leaves A to move.
    MatchPair(f, 2);   // A
    MatchPair(f, 7);   // B
    MatchPair(f, 5);   // A
    Click(f.CoverLabel1(9));   // B, wrong
    Click(f.CoverLabel2(NotPartner(f, 9)));
    pump();

    // The form is drawn into an image, so the colours below are those on the screen and not just
    // the properties of the controls.
    const QImage img = f.grab().toImage();
    ASSERT_FALSE(img.isNull());
    // Reads a point 45 twips in from the control's top left corner, clear of its edge. The
    // control's place is in twips and the image is in pixels, hence the conversion.
    auto at = [&](const qv::VbControl& c) {
        return img.pixelColor(qv::TwipsToPixels(c.Left() + 45), qv::TwipsToPixels(c.Top() + 45));
    };
    EXPECT_EQ(at(f.ShapeLabel1(0)), kLeftDown);
    EXPECT_EQ(at(f.ShapeLabel1(2)), kPlayerA);
    EXPECT_EQ(at(f.ShapeLabel1(7)), kWhite);
    EXPECT_EQ(at(f.ShapeLabel1(9)), kYellow);
    EXPECT_EQ(at(f.BigXOLabel(0)), kRed) << "A to move";
    // Pairs 2 and 5.
    EXPECT_EQ(f.ScoreLabel(0).Caption(), QStringLiteral("2"));
}

} // namespace

} // namespace pelmanismtext
