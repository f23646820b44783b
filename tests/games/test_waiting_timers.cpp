// What ticks while a window waits for the learner: a game with no clock of its own runs
// no timer at all; a timed game runs only its own clock; an animation's timer stops when
// what it moves stands. Each window is opened from the Food example's page as a learner
// opens it, and the timers' handlers are called by the test.
#include "quizzes/QuizTestSupport.h"
#include "activities/clock/frmTextClock.h"
#include "activities/truefalse/frmTextTorF.h"
#include "games/doors/frmDoors.h"
#include "games/mazechase/frmTextPacMan.h"
#include "games/spin/frmAsteroids.h"
#include "games/tower/frmTextMillion.h"

namespace waitingtimers {

using namespace qv;
using namespace quiztest;

namespace {

using Ticking = std::function<std::vector<const VbTimer*>(Form&)>;

template <class W>
Ticking Only(std::vector<const VbTimer*> (*pick)(W&))
{
    return [pick](Form& f) {
        auto* w = dynamic_cast<W*>(&f);
        EXPECT_NE(w, nullptr);
        return w ? pick(*w) : std::vector<const VbTimer*> {};
    };
}

const Ticking kNone = [](Form&) { return std::vector<const VbTimer*> {}; };

struct Case {
    const char* tile;
    const char* form;
    Ticking ticking;   // the timers that run while the window waits
};

class WaitingTimers : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    // The learner opens the Food example and clicks a tile of its page.
    Form* start(const char* tile, const char* form)
    {
        if (food.isEmpty()) food = copyExample(QStringLiteral("Food.PVL"));
        page = open(food);
        if (!page) return nullptr;
        const int i = page->tileIndex(QString::fromLatin1(tile));
        EXPECT_GE(i, 0);
        if (i < 0 || !page->tileVisible(i)) return nullptr;
        Click(page->Image1(i));
        pump();
        return Host().find(QString::fromLatin1(form));
    }
    QString food;
    // The timers that tick and should not, or should tick and stand, by their order in
    // the window; empty when all is as expected.
    static std::string Compare(const Form& f, const std::vector<const VbTimer*>& expected)
    {
        QStringList wrong;
        const std::vector<VbTimer*> all = f.timers();
        for (size_t k = 0; k < all.size(); ++k) {
            const bool wanted = std::find(expected.begin(), expected.end(), all[k]) != expected.end();
            if (all[k]->isTicking() != wanted)
                wrong << QStringLiteral("timer %1 (interval %2) %3").arg(k).arg(all[k]->Interval()).arg(wanted ? "stands" : "ticks");
        }
        return wrong.join(QStringLiteral("; ")).toStdString();
    }
};

TEST_F(WaitingTimers, AWindowWaitingForTheLearnerRunsOnlyItsOwnClock)
{
    const Case cases[] = {
        // Timed games: their clocks run from the load on.
        {"_ast_", "frmAsteroids", Only<frmAsteroids>([](frmAsteroids& f) { return std::vector<const VbTimer*> {&f.Timer4}; })},
        {"_maz_", "frmTextPacMan", Only<frmTextPacMan>([](frmTextPacMan& f) { return std::vector<const VbTimer*> {&f.Timer1, &f.Timer2}; })},
        {"_clo_", "frmTextClock", Only<frmTextClock>([](frmTextClock& f) { return std::vector<const VbTimer*> {&f.Timer1}; })},
        {"_tof_", "frmTextTorF", Only<frmTextTorF>([](frmTextTorF& f) { return std::vector<const VbTimer*> {&f.Timer1}; })},
        {"_dor_", "frmDoors", Only<frmDoors>([](frmDoors& f) { return std::vector<const VbTimer*> {&f.Timer2}; })},   // the skull
        // Games and activities with no clock: nothing runs until the learner acts.
        {"_tow_", "frmTextMillion", kNone},
        {"_3ir_", "frmText3inRow", kNone},
        {"_fla_", "frmTextPres", kNone},
        {"_mat_", "frmSoundMatchOut", kNone},
        {"_mul_", "frmMultiMatch", kNone},
        {"_typ_", "frmTextType", kNone},
        {"_jum_", "frmTMatchMix", kNone},
        {"_hng_", "frmOLDHangman", kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        Form* f = start(c.tile, c.form);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Compare(*f, c.ticking(*f)), "");
        Host().resetForTests();
        pump();
    }
}

// Ravid Odida: the drop and the cable run only while they move; after them the window
// waits for the next answer with no timer running, and after a fall, the collapse and
// the dusk the dark scene stands still.
TEST_F(WaitingTimers, RavidOdidaStandsStillBetweenItsAnimations)
{
    auto* f = dynamic_cast<frmTextMillion*>(start("_tow_", "frmTextMillion"));
    ASSERT_NE(f, nullptr);
    const auto run = [](VbTimer& t, const std::function<void()>& tick) {
        for (int n = 0; t.Enabled() && n < 1000; ++n) tick();
    };
    Click(f->coverlabel(f->game().rightChoice()));
    EXPECT_EQ(Compare(*f, {&f->Timer6}), "") << "the storey drops";
    run(f->Timer6, [&] { f->Timer6_Timer(); });
    EXPECT_EQ(Compare(*f, {&f->Timer8}), "") << "the cable goes up";
    run(f->Timer8, [&] { f->Timer8_Timer(); });
    EXPECT_EQ(Compare(*f, {}), "") << "the next question waits";

    int wrong = 0;
    while (wrong == f->game().rightChoice()) ++wrong;
    Click(f->coverlabel(wrong));
    run(f->Timer7, [&] { f->Timer7_Timer(); });
    run(f->Timer2, [&] { f->Timer2_Timer(); });
    EXPECT_EQ(Compare(*f, {&f->Timer5}), "") << "the dusk";
    run(f->Timer5, [&] { f->Timer5_Timer(); });
    EXPECT_EQ(Compare(*f, {}), "") << "the game is over";
}

// Ravid Odida won: after the last storey lands and the cable is up, the finale's own
// clock (the flashing windows, the laughing sun) runs until the window closes, and
// nothing else does.
TEST_F(WaitingTimers, RavidOdidasFinaleRunsOnlyItsOwnClock)
{
    auto* f = dynamic_cast<frmTextMillion*>(start("_tow_", "frmTextMillion"));
    ASSERT_NE(f, nullptr);
    const auto run = [](VbTimer& t, const std::function<void()>& tick) {
        for (int n = 0; t.Enabled() && n < 1000; ++n) tick();
    };
    for (int storey = 0; storey < 20 && f->game().phase() != tower::Phase::Won; ++storey) {
        Click(f->coverlabel(f->game().rightChoice()));
        run(f->Timer6, [&] { f->Timer6_Timer(); });
        run(f->Timer8, [&] { f->Timer8_Timer(); });
    }
    ASSERT_EQ(f->game().phase(), tower::Phase::Won);
    EXPECT_EQ(Compare(*f, {&f->Timer1}), "") << "the finale";
    for (int n = 0; n < 40; ++n) f->Timer1_Timer();
    EXPECT_EQ(Compare(*f, {&f->Timer1}), "") << "the finale goes on alone";
}

} // namespace
} // namespace waitingtimers
