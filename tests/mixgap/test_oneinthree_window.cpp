// 1 in 3 played as a learner plays it: opened from the Mix and Gap page, a choice
// clicked part by part to the end, refused for a passage of too few different parts,
// restarted, switched to full screen and left.
#include "MixGapTestSupport.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/oneinthree/frmMaG1in3.h"
#include <QPlainTextEdit>

namespace oneinthreewindow {

using namespace qv;
using namespace mixgaptest;

namespace {

// Twenty words: the fixed-width measurer cuts them into twelve parts (at a limit of 3400).
const QStringList kStory = {"Todas", "las", "mañanas", "me", "levanto", "a", "las", "siete.|vbCrLf|",
                            "Desayuno", "en", "la", "cocina", "con", "mi", "hermana.", "Ella", "bebe",
                            "café", "con", "leche."};

// The helpers look windows up through the host at the time of the call, so after a window has
// closed or been replaced they give nullptr or the new window instead of a stale pointer. The
// tests click real controls and read the results from captions, from game() and from the shared
// state().
class OneInThreeTest : public MixGapTest {
protected:
    frmExampPupStart* OpenPage()
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a pointer. The caller checks the pointer instead.
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        return Host().find<frmExampPupStart>();
    }
    frmMaG1in3* Game() { return Host().find<frmMaG1in3>(); }
    // Opens the page and starts 1 in 3 from its tile.
    frmMaG1in3* Start()
    {
        // Gives nullptr both when the page did not open and when the page refused the game, so
        // callers assert the result before they use it.
        frmExampPupStart* page = OpenPage();
        if (!page) return nullptr;
        Click(page->Image1(3));
        return Game();
    }
    // The slot of the right choice, as the learner reads it off the labels.
    static int RightSlot(const frmMaG1in3& f)
    {
        // currentPart() counts from 1 and shown from 0, hence the - 1 below. The result is -1 when
        // no label carries the part. The loops that play to the end test finished() before asking
        // for a slot, because the labels are empty by then.
        const mixgap::OneInThreeGame& g = f.game();
        for (int k = 0; k < 3; ++k)
            if (f.Label1(k).Caption() == g.parts().shown[static_cast<size_t>(g.currentPart() - 1)]) return k;
        return -1;
    }
    static QString Rebuilt(frmMaG1in3& f) { return f.Text1.Text(); }
};

} // namespace

TEST_F(OneInThreeTest, PlaysToTheEndWithItsFinalScore)
{
    // The passage must be in place before Start(), since the parts are cut from it when the game
    // opens.
    SetPassage(kStory);
    frmMaG1in3* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("1 in 3 - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->Label6.Caption(),
              QStringLiteral("Rebuild the text by choosing the next part from the 3 alternatives. If you get it right, "
                             "you will move on to the next part. If you get it wrong, keep trying until you get it right!"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("1/3"));
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Restart"));
    // The later figures rest on this count: the "of 12" captions and the 12 right picks in the
    // final score.
    ASSERT_EQ(f->game().partCount(), 12);
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Part 1 of 12"));
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Your score so far is 0%"));
    // A part keeps the blank after its last word, so the parts can be joined as they are.
    EXPECT_EQ(f->Label1(RightSlot(*f)).Caption(), QStringLiteral("Todas las "));

    // A wrong pick on the first part switches its button off and costs the score.
    const int wrong = (RightSlot(*f) + 1) % 3;
    // Adding 1 modulo 3 gives a slot other than the right one whatever the draw was: a right slot
    // of 2 gives 0.
    Click(f->Command2(wrong));
    EXPECT_FALSE(f->Command2(wrong).Enabled());
    // No right pick out of one click is still 0%, and nothing is added to the rebuilt text.
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Your score so far is 0%"));
    EXPECT_EQ(Rebuilt(*f), QString());

    Click(f->Command2(RightSlot(*f)));
    EXPECT_EQ(Rebuilt(*f), QStringLiteral("Todas las "));
    // One right pick out of two clicks: 1 / 2 x 100 = 50.
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Your score so far is 50%"));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Part 2 of 12"));
    // The next part opens with three fresh choices, so the button switched off by the wrong pick
    // must be back on.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(f->Command2(k).Enabled());

    // The slot is read again on each turn because a right pick puts new choices on the labels. Two
    // clicks are already counted and eleven parts remain, which makes 13 clicks for 12 parts.
    while (!f->game().finished())
        Click(f->Command2(RightSlot(*f)));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Finished!"));
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Your final score is 92%"));   // Int(12 / 13 x 100)
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(f->Command2(k).Enabled());
        EXPECT_EQ(f->Label1(k).Caption(), QString());
    }
    // The mark after "siete." has become a line break, and the blank that followed it is gone, so
    // "Desayuno" starts its line. The blank after the last word stays.
    EXPECT_EQ(Rebuilt(*f), QStringLiteral("Todas las mañanas me levanto a las siete.\r\nDesayuno en la cocina con mi "
                                          "hermana. Ella bebe café con leche. "));
    // The caret is at the end, so that the end is in view.
    auto* box = qobject_cast<QPlainTextEdit*>(f->Text1.editor());
    // The caret belongs to the Qt editor inside Text1, and qobject_cast gives nullptr if that
    // editor is of another class.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->textCursor().atEnd());

    // Return shows the page again, as it was.
    Click(f->Command1);
    // The host has let go of the game, so f must not be used from here on.
    EXPECT_EQ(Game(), nullptr);
    frmExampPupStart* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileVisible(3));
}

TEST_F(OneInThreeTest, APassageOfTooFewDifferentPartsWithdrawsTheTile)
{
    // With equal words, parts of the same number of words read alike and just the last one can be
    // shorter. That leaves fewer than the three different texts a set of choices needs.
    SetPassage(QStringList(12, QStringLiteral("la")));
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The tile is still offered at first: the refusal comes from the click, not from opening the
    // page.
    ASSERT_TRUE(page->tileVisible(3));
    Click(page->Image1(3));
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileRefused(3));
    EXPECT_EQ(page->Label100(3).Caption(), QStringLiteral("Not Available. There are too few different pieces of text."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass comes back";
    // The learner is told on the tile's label, without a message box.
    EXPECT_TRUE(messages->shown.empty());

    // As a single game the refusal closes the page and the exercise.
    Host().resetForTests();
    // With the single game code set, opening the page starts the game by itself, so no tile is
    // clicked below.
    SetPassage(QStringList(12, QStringLiteral("la")), QStringLiteral("_in3_story._TX"));
    state().SingleGameCode = QStringLiteral("_in3_");
    // The page closes while it is still being opened, so Open gives 364 here instead of the 0 of a
    // page that stays.
    EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 364);
    EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
    // The word count falls to 0 because the exercise is closed along with the page.
    EXPECT_EQ(state().MagWordCount, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OneInThreeTest, RestartKeepsThePartsAndDrawsNewChoices)
{
    SetPassage(kStory);
    frmMaG1in3* f = Start();
    ASSERT_NE(f, nullptr);
    Click(f->Command2(RightSlot(*f)));
    // The parts and choices are copied by value, because Restart replaces the window and the game
    // that holds them.
    const std::vector<QString> parts = f->game().parts().shown;
    std::vector<std::array<QString, 3>> before;
    for (int v = 1; v <= f->game().partCount(); ++v)
        before.push_back(f->game().choices(v));

    Click(f->Command3);
    // Pending events run before the lookup, so that Game() finds the window loaded by Restart and
    // not the old one.
    pump();
    frmMaG1in3* fresh = Game();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible()) << "the load shows the window";
    EXPECT_EQ(fresh->game().parts().shown, parts);
    // One differing part is enough. A single part may by chance draw the same three choices in the
    // same order again, so asking for a difference in each of them would fail at random.
    bool differs = false;
    for (int v = 1; v <= fresh->game().partCount(); ++v)
        differs = differs || fresh->game().choices(v) != before[static_cast<size_t>(v - 1)];
    EXPECT_TRUE(differs);
    EXPECT_EQ(fresh->Label4.Caption(), QStringLiteral("Part 1 of 12"));
    EXPECT_EQ(fresh->Label3.Caption(), QStringLiteral("Your score so far is 0%"));
    EXPECT_EQ(Rebuilt(*fresh), QString());
}

TEST_F(OneInThreeTest, FullScreenCarriesOverToThePage)
{
    SetPassage(kStory);
    frmMaG1in3* f = Start();
    ASSERT_NE(f, nullptr);
    // Measured before the switch, as the figure to compare the scaled label with.
    const double choiceWidth = f->Label1(0).Width();
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_DOUBLE_EQ(f->Width(), display->w);
    EXPECT_GT(f->Label1(0).Width(), choiceWidth) << "the choices scale with the window";
    EXPECT_TRUE(f->Visible());
    Click(f->Command1);
    // The page was hidden during the switch, so its new size shows that it follows the shared
    // FullScreen state when it comes back.
    frmExampPupStart* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_DOUBLE_EQ(page->Width(), display->w);
    EXPECT_DOUBLE_EQ(page->Height(), display->h);

    // Back to a window from the page: the next 1 in 3 opens at its design size.
    Click(page->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    Click(page->Image1(3));
    ASSERT_NE(Game(), nullptr);
    EXPECT_DOUBLE_EQ(Game()->Width(), Game()->DesignWidth);
}

TEST_F(OneInThreeTest, TheExercisesSoundPlaysAndHelpStopsIt)
{
    SetPassage(kStory);
    const QString sound = tempPath(QStringLiteral("story_sounds/story.wav"));
    // Opening a file for writing does not create its folder, so the folder has to be made first.
    QDir().mkpath(QFileInfo(sound).absolutePath());
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four bytes are enough: the test looks at the path given to the player and at its playing
    // state, not at the content.
    file.write("RIFF");
    file.close();
    state().MagSoundFile = QStringLiteral("story.wav");
    state().MagSoundPath = sound;
    frmMaG1in3* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_EQ(media->file, sound);
    EXPECT_TRUE(media->playing);
    Click(f->HelpPic);
    EXPECT_FALSE(media->playing);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, state().UIText[9810]);
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));

    // A sound that is not there leaves the player silent.
    Host().resetForTests();
    // media still holds the path from the first half. Clearing it makes the empty name at the end
    // prove that no file was handed over.
    media->file.clear();
    SetPassage(kStory);
    state().MagSoundFile = QStringLiteral("gone.wav");
    state().MagSoundPath = tempPath(QStringLiteral("gone.wav"));
    f = Start();
    ASSERT_NE(f, nullptr);
    // The player is shown because the exercise names a sound, even though the file cannot be
    // found.
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_EQ(media->file, QString());
}

TEST_F(OneInThreeTest, ASingleGameFileOpensItDirectlyAndReturnClosesBoth)
{
    for (bool commandLine : {false, true}) {
        Host().resetForTests();
        SetPassage(kStory, QStringLiteral("_in3_story._TX"));
        state().SingleGameCode = QStringLiteral("_in3_");
        // Set on both rounds, with an empty text for the first, so that each round states for
        // itself how the program was started.
        SetProgramCommandLineForTests(commandLine ? QStringLiteral("/home/learner/lessons/_in3_story._TX") : QString());
        ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        frmMaG1in3* f = Game();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        EXPECT_FALSE(Shown(QStringLiteral("frmExampPupStart")));
        EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Close"));
        Click(f->Command1);
        EXPECT_EQ(Game(), nullptr);
        EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
        // Close ends the program when the lesson came from the command line. Otherwise the learner
        // is taken back to the start window.
        EXPECT_EQ(Host().programEnded(), commandLine);
        // The folder of the lesson is stored with its closing slash and without the file name.
        if (commandLine)
            EXPECT_EQ(settings->get(QStringLiteral("Quarvelin"), QStringLiteral("Run"), QStringLiteral("Third"), {}),
                      QStringLiteral("/home/learner/lessons/"));
        else
            EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
    }
}

} // namespace oneinthreewindow
