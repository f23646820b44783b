#pragma once
// A Doors game played by the desktop tests: to a level, keys and bags collected, and on
// to the door whose question a test wants, through the window's handlers (the timers
// called by the test, the clicks sent to the controls); and what the game shows of its
// play (level, score, room, the panels up).
#include "core/services/fonts/Fonts.h"
#include "games/DoorsTestWays.h"
#include "games/doors/frmDoors.h"
#include "support/QvTest.h"
#include <QTest>
#include <functional>

namespace doorsplay {

using namespace qv;

// A Text Match lesson of nine pairs: every door of level 1 asks the anagram.
inline QByteArray NinePairs()
{
    const char* pairs[][2] = {{"bread", "el pan"},    {"water", "el agua"},     {"milk", "la leche"},
                              {"coffee", "el cafe"},  {"cheese", "el queso"},   {"apple", "la manzana"},
                              {"orange", "la naranja"}, {"rice", "el arroz"},   {"egg", "el huevo"}};
    QByteArray b = QByteArray::number(int(std::size(pairs))) + "\r\nNine\r\n";
    for (const auto& p : pairs) b += QByteArray(p[0]) + "\r\n";
    for (const auto& p : pairs) b += QByteArray(p[1]) + "\r\n";
    return b + "\r\n1\r\n\r\n0\r\n";
}

inline QStringList Doors(const frmDoors& f)
{
    const auto& g = f.game();
    return {QStringLiteral("level %1, score \"%2\", %3 lives, room %4 facing %5, %6 keys, %7 bags")
                .arg(g.level())
                .arg(f.Label1.Caption())
                .arg(g.lives())
                .arg(g.room())
                .arg(g.facing())
                .arg(g.keysCollected())
                .arg(g.swagsCollected()),
            QStringLiteral("panels: ten answers %1, anagram %2, typing %3")
                .arg(f.pbqt.Visible() ? "up" : "down", f.pbqt3.Visible() ? "up" : "down", f.pbqt2.Visible() ? "up" : "down"),
            QStringLiteral("anagram line \"%1\", typing line \"%2\"").arg(f.pbqt3Label2.Caption(), f.pbqt1Label5.Caption())};
}

// The play that brings a panel up runs through the window's handlers (the timers
// called by the test, the clicks sent to the controls): only the last walk to the door
// is the learner's, on the screen.
inline void Tick(VbTimer& timer, const std::function<void()>& handler, int most = 200)
{
    for (int n = 0; timer.Enabled() && n < most; ++n) handler();
}

inline void Click(Form& f, VbControl& c)
{
    QWidget* w = c.widget();
    const QPoint at = w->mapTo(&f, w->rect().center());
    QWidget* target = f.childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&f, at));
}

inline void Face(frmDoors& f, int direction)
{
    for (int n = 0; n < 4 && f.game().facing() != direction; ++n) {
        const int style = doors::RoomStyleOf(f.game().room());
        Click(f, (f.game().facing() + 1) % 4 == direction ? f.Image2(style) : f.Image1(style));
        for (int k = 0; k < 3; ++k) {
            if (f.pbpreturnTimer1.Enabled()) f.pbpreturnTimer1_Timer();
            else if (f.pbturnTimer1.Enabled()) f.pbturnTimer1_Timer();
            else if (f.postturnTimer1.Enabled()) f.postturnTimer1_Timer();
        }
    }
}

inline void WalkIn(frmDoors& f)
{
    Click(f, f.Image3(doors::RoomStyleOf(f.game().room())));
    Tick(f.Timer6, [&] { f.Timer6_Timer(); });
}

// Whatever door is asked, answered right, letter by letter for the spelling doors; the
// door opens and the player goes through.
inline void AnswerAndGoThrough(frmDoors& f)
{
    if (f.pbqt.Visible()) {
        Click(f, f.pbqtLabel2(f.choice().question().rightRow()));
    } else if (f.pbqt3.Visible()) {
        for (int guard = 0; f.anagram().nextGap() >= 0 && guard < 20; ++guard) {
            const QString next = LowerCaseText(f.anagram().answer().mid(f.anagram().nextGap(), 1));
            int slot = -1;
            for (int s = 1; s <= doors::AnagramDoor::kSlots && slot < 0; ++s)
                if (f.anagram().tileShown(s) && f.anagram().tileText(s).mid(1, 1) == next) slot = s;
            ASSERT_GT(slot, 0);
            Click(f, f.pbqt3Label6(slot));
            Tick(f.pbqt3Timer4, [&] { f.pbqt3Timer4_Timer(); });
        }
        if (f.pbqt3Timer3.Enabled()) f.pbqt3Timer3_Timer();
    } else if (f.pbqt2.Visible()) {
        for (int guard = 0; f.typing().nextGap() >= 0 && guard < 20; ++guard) {
            const QChar c = f.typing().answer()[f.typing().nextGap()];
            const activity::KeyPlace* key = nullptr;
            for (const activity::KeyPlace& k : f.keys.layout())
                if (k.shown && activity::KeyCharacters(k).contains(c)) key = &k;
            ASSERT_NE(key, nullptr) << "no key types " << QString(c).toStdString();
            Click(f, f.keys.KeyCaption(key->key));
        }
        if (f.pbqt1Timer3.Enabled()) f.pbqt1Timer3_Timer();
    }
    Tick(f.Timer1, [&] { f.Timer1_Timer(); });
    if (f.pbthroughTimer1.Enabled()) f.pbthroughTimer1_Timer();
    if (f.pbthroughTimer2.Enabled()) f.pbthroughTimer2_Timer();
}

// Plays on, keys and bags collected, until the level is reached.
inline void PlayToLevel(frmDoors& f, int level)
{
    for (int guard = 0; f.game().level() < level && guard < 300; ++guard) {
        const auto& keys = f.game().keyRooms();
        const int target = keys[0] != -1 ? keys[0] : f.game().swagRooms()[0];
        const int d = doorstest::FirstStep(f.game().room(), target, f.game().skullRoom(), &f.game().doors());
        ASSERT_GE(d, 0);
        Face(f, d);
        WalkIn(f);
        AnswerAndGoThrough(f);
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(f.game().level(), level);
}

// Faces a door ahead whose room the skull is not in.
inline void FaceAnOpenDoor(frmDoors& f)
{
    const auto open = [&](int d) {
        return f.game().doors().has(d, f.game().room()) && doors::Neighbour(f.game().room(), d) != f.game().skullRoom();
    };
    int d = f.game().facing();
    for (int turn = 0; turn < 4 && !open(d); ++turn) d = (d + 1) % 4;
    Face(f, d);
}

// Walks to the doors ahead with `walk` until one asks the question of `panel` (the doors
// that ask another are answered and gone through); thirty doors at most.
inline void WalkUntilItAsks(frmDoors& f, VbPictureBox& panel, const std::function<void()>& walk)
{
    for (int door = 0; door < 30 && !panel.Visible(); ++door) {
        FaceAnOpenDoor(f);
        ASSERT_TRUE(f.game().doorAhead());
        walk();
        if (::testing::Test::HasFatalFailure()) return;
        if (!panel.Visible()) AnswerAndGoThrough(f);
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(panel.Visible()) << "no door asked that question";
}

} // namespace doorsplay
