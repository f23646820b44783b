// The boxes of the arcade and adventure games, each as the learner meets it: the help
// picture clicked on a game just started (the instructions, and for a timed game the
// notice that it starts again), and the game played on to its end by its timers and a
// learner who presses on ("Game Over!"). One table holds each box's text and title.
#include "quizzes/QuizTestSupport.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Guard.h"
#include "core/runtime/Random.h"
#include "fronts/MatchFrontPage.h"
#include "mixgap/front/PassageFrontRules.h"
#include "mixgap/front/frmExampPupStart.h"
#include "GamesTestSupport.h"
#include <QTest>

namespace gameboxes {

using namespace qv;
using namespace quiztest;
using gamestest::ClickThrough;

namespace {

struct Box {
    int text;            // interface text (help texts below 0), or activity text 157
    const char* title;   // as the game gives it ("Quarvelin" is the product's name)
};

// Activity text 157, titled with the product's name.
const Box kGameOver{157, "Quarvelin"};
const Box kRestartNotice{477, "Restarting Game."};

struct Game {
    const char* window;
    const char* example;       // opened as a learner opens it
    const char* tile;          // the tile that starts it
    std::vector<Box> help;     // the boxes of the help picture, in order
    bool ends;                 // it has a "Game Over!" box
};

// Plays the window on: every running timer ticks in turn, a sound is heard to its end,
// and the learner presses on (Next when it shows, else the next letter key). Until a
// "Game Over!" box shows or the window leaves (bounded).
bool PlayToTheEnd(Form& f, const qvtest::ScriptedMessages& seen, qvtest::FakeMediaPlayer& media)
{
    static const QString gameOver = QStringLiteral("Game Over!");
    int key = 0;
    for (int round = 0; round < 30000; ++round) {
        for (VbTimer* t : f.timers()) {
            if (f.isUnloaded()) return false;
            if (t->Enabled()) Guarded(&f, [t] { t->fireNow(); });
            if (seen.anyPromptContains(gameOver)) return true;
        }
        if (media.playing) Guarded(&f, [&] { media.finish(); });
        // Next, where a game shows it between words.
        bool next = false;
        for (VbControl* c : f.controls())
            if (auto* b = dynamic_cast<VbCommandButton*>(c); b && b->Visible() && b->Enabled() && b->Caption() == AT(167)) {
                ClickThrough(f, *b);
                next = true;
                break;
            }
        if (!next && !f.isUnloaded()) QTest::keyClick(&f, static_cast<Qt::Key>(Qt::Key_A + (key++ % 26)));
        if (seen.anyPromptContains(gameOver)) return true;
    }
    return false;
}

} // namespace

class GameBoxes : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
        state().ProductName = QStringLiteral("Quarvelin");
    }
    // The example in the test's folder (copied once).
    QString example(const QString& name, const QString& media)
    {
        return QFile::exists(tempPath(name)) ? tempPath(name) : copyExample(name, media);
    }
};

TEST_F(GameBoxes, HelpAndGameOverBoxesCarryTheirTextsAndTitles)
{
    const std::vector<Game> games = {
        {"frmDoors", "Food.PVL", "_dor_", {{-128, "Instructions"}, kRestartNotice}, true},
        {"frmJumping", "Food.PVL", "_jmp_", {{-109, "Quarvelin"}, kRestartNotice}, true},
        {"frmOLDHangman", "Food.PVL", "_hng_", {{-127, "Instructions"}}, true},
        {"frmHangman", "Food.PVL", "_hng_", {{-110, "Instructions"}}, true},
        {"frmMaze2", "Food.PVL", "_mz2_", {{-126, "Instructions"}, kRestartNotice}, true},
        {"frmSnake", "Food.PVL", "_sna_", {{-124, "Instructions"}, kRestartNotice}, true},
        {"frmTetris", "Food.PVL", "_tet_", {{-125, "Instructions"}, kRestartNotice}, true},
        {"frmMagSnake", "Breakfast.PTX", "_sna_", {{-124, "Instructions"}, kRestartNotice}, true},
        {"frmMagTetris", "Breakfast.PTX", "_tet_", {{-125, "Instructions"}, kRestartNotice}, true},
        // The options screen: the instructions only; a match has no end box.
        {"frmSoccer", "Food.PVL", "_foo_", {{-158, "Instructions"}}, false},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.window);
        Host().resetForTests();
        SetRandomSeed(5);
        const QString name = QString::fromLatin1(g.window);
        const auto start = [&]() -> activity::ActivityForm* {
            const QString example = QString::fromLatin1(g.example);
            const bool passage = example.endsWith(QStringLiteral(".PTX"));
            MatchFrontPage* page = open(this->example(example, passage ? QStringLiteral("Breakfast_sounds") : QString()));
            // The start-up has chosen the hangman style from the settings: the game's own.
            state().HangmanStyle = name == QStringLiteral("frmOLDHangman") ? QStringLiteral("hang") : QStringLiteral("flower");
            const QString code = QString::fromLatin1(g.tile);
            if (passage) {
                auto* passagePage = Host().find<frmExampPupStart>();
                if (!passagePage) return nullptr;
                Click(passagePage->Image1(mixgap::PassageTileIndex(code)));
            } else {
                if (!page) return nullptr;
                Click(page->Image1(page->tileIndex(code)));
            }
            pump();
            return dynamic_cast<activity::ActivityForm*>(Host().find(name));
        };

        // Help on a game just started.
        activity::ActivityForm* f = start();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->Visible());
        messages->shown.clear();
        ClickThrough(*f, f->HelpPic);
        pump();
        ASSERT_EQ(messages->shown.size(), g.help.size());
        for (size_t i = 0; i < g.help.size(); ++i) {
            EXPECT_EQ(messages->shown[i].prompt, UI(g.help[i].text)) << "help box " << i;
            EXPECT_EQ(messages->shown[i].title, QString::fromLatin1(g.help[i].title)) << "help box " << i;
            EXPECT_EQ(messages->shown[i].captions.value(0), QStringLiteral("Okay"));
        }
        if (!g.ends) continue;

        // Played to its end.
        f = dynamic_cast<activity::ActivityForm*>(Host().find(name));
        ASSERT_NE(f, nullptr);
        messages->shown.clear();
        ASSERT_TRUE(PlayToTheEnd(*f, *messages, *media));
        const MessageRequest& end = messages->last();
        EXPECT_EQ(end.prompt, AT(kGameOver.text));
        EXPECT_EQ(end.title, QString::fromLatin1(kGameOver.title));
        EXPECT_EQ(end.captions.value(0), QStringLiteral("Okay"));
        for (const MessageRequest& r : messages->shown) EXPECT_FALSE(r.title.isEmpty()) << r.prompt.toStdString();
    }
}

} // namespace gameboxes
