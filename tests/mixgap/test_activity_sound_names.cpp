// The exercise's own sound keeps its name to itself in the activities: its file may be
// named for one of the words they hide ("desayuno.wav" beside a passage whose last word
// is "desayuno", shown as "□□□□□□□□!"). The example passage (its package) opened as a
// learner opens it, with every section a passage can have, each offering the sound;
// every tile of the Mix and Gap page started, and each window run on by its timers with
// its sound heard to its end. No text the learner can see on an activity - the caption,
// a label, a button, a text box, a drawn text, the sound bar - holds the sound's file
// name. The same for the Dialogue page over the market dialogue given a sound named for
// one of its words. (The pages themselves show the whole text and may name the file.)
#include "PassageSections.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include "dialogue/front/frmDialFront2.h"
#include "mixgap/front/frmExampPupStart.h"
#include "support/ProgramStart.h"
#include "support/SeenTexts.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

namespace activitysoundnames {

using namespace qv;

class ActivitySoundNames : public qvtest::ProgramStartTest {
protected:
    // The window run on as time passes: each running timer ticks in turn, and a sound
    // that plays is heard to its end; looked at after every round (bounded). The sounds
    // played since `heard` tell whether it played the exercise's sound.
    void RunAndLook(Form& window, const QString& how, const QString& sound, size_t heard)
    {
        const QStringList names{QFileInfo(sound).fileName().toLower()};
        for (int round = 0; round < 12 && !window.isUnloaded() && window.Visible(); ++round) {
            for (const QString& f : qvtest::SeenTextsHolding(window, names))
                faults.insert(window.formName() + u' ' + how + QStringLiteral(": ") + f);
            for (; heard < media->played.size(); ++heard)
                if (QFileInfo(media->played[heard]).fileName() == QFileInfo(sound).fileName()) played.insert(window.formName());
            for (VbTimer* t : window.timers()) {
                if (window.isUnloaded()) break;
                if (t->Enabled()) Guarded(&window, [t] { t->fireNow(); });
            }
            if (media->playing && !window.isUnloaded()) Guarded(&window, [this] { media->finish(); });
            pump(1);
        }
    }

    // Starts every tile the page offers, one after the other, and looks at the windows
    // each one shows.
    template <class Page> void StartEveryTile(Page& page, const QString& sound)
    {
        for (int i = page.Image1.LBound(); i <= page.Image1.UBound(); ++i) {
            if (!page.Image1.exists(i) || !page.tileVisible(i)) continue;
            const size_t heard = media->played.size();
            Guarded(nullptr, [&] { page.Image1_Click(i); });
            pump();
            for (Form* f : Host().forms()) {
                if (f == &page || !f->isLoaded() || !f->Visible()) continue;
                RunAndLook(*f, QStringLiteral("(tile %1)").arg(i), sound, heard);
                if (!f->isUnloaded()) Host().unload(*f);
                pump();
            }
            if (Host().programEnded()) return;
            if (!page.Visible()) Host().show(page);
            pump();
        }
    }

    // The page shown afresh over the exercise's data as it stands now.
    template <class Page> Page* ShowPageAfresh()
    {
        Host().resetForTests();
        pump();
        Guarded(nullptr, [] { Host().showByName(QString::fromLatin1(Page::FormName)); });
        pump();
        return Host().find<Page>();
    }

    std::set<QString> played, faults;
};

TEST_F(ActivitySoundNames, NoActivityShowsTheFileNameOfTheSoundItPlays)
{
    // The passage with every section, each playing the sound.
    Start(qvtest::ExampleFile("breakfast.ptx3"));
    pump();
    const QString passageSound = state().MagSoundPath;
    ASSERT_EQ(QFileInfo(passageSound).fileName(), QStringLiteral("desayuno.wav"));
    ASSERT_TRUE(state().MagWords[state().MagWordCount].startsWith(QStringLiteral("desayuno")))
        << "the sound is named for a word of the passage";
    mixgaptest::AddPassageSections();
    ProgramState& s = state();
    s.MultiGapSound = s.PromptGapSound = s.LongGapSound = s.CompSound = 1;
    s.WriteGapSound = QStringLiteral("1");
    auto* passagePage = ShowPageAfresh<frmExampPupStart>();
    ASSERT_NE(passagePage, nullptr);
    StartEveryTile(*passagePage, passageSound);

    // The dialogue, its sound named for one of its words.
    Host().resetForTests();
    Start(qvtest::ExampleFile("Market.PVD"));
    pump();
    const QString dialogueSound = tempPath(QStringLiteral("Market_dialsound/tomates.wav"));
    QDir().mkpath(QFileInfo(dialogueSound).absolutePath());
    ASSERT_TRUE(QFile::copy(passageSound, dialogueSound));
    state().DialogueSoundName = QStringLiteral("tomates.wav");
    state().DialogueSoundPath = dialogueSound;
    auto* dialoguePage = ShowPageAfresh<frmDialFront2>();
    ASSERT_NE(dialoguePage, nullptr);
    StartEveryTile(*dialoguePage, dialogueSound);

    // The windows found playing the sound include those that hide every word of it.
    for (const char* name : {"frmOneWord", "frmOneWordAnag", "frmLetters", "frmLetters2", "frmClicker", "frmGapOutput",
                             "frmDialClickFill", "frmDialAnag", "frmDialogueDDStart"})
        EXPECT_TRUE(played.count(QString::fromLatin1(name))) << name << " was not seen playing the sound";
    const QStringList seen(played.begin(), played.end());
    const QStringList shown(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << "windows playing the sound: " << seen.join(u' ').toStdString() << "\n"
                                << shown.join(u'\n').toStdString();
}

} // namespace activitysoundnames
