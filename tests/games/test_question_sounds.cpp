// A question's sound keeps its name to itself: the sound examples opened as a learner
// opens them, every tile of their pages started, and each window run on by its timers
// with its sounds heard to their end (the quiz example too). No text the learner can see
// on any of them - the caption, a label, a button, a text box, a drawn text, the sound
// bar - holds the file name of a question's sound (a pair's, a quiz question's), which
// names the answer.
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include "fronts/MatchFrontPage.h"
#include "support/ProgramStart.h"
#include "support/SeenTexts.h"
#include <QFileInfo>
#include <QTest>
#include <set>

namespace questionsounds {

using namespace qv;

class QuestionSounds : public qvtest::ProgramStartTest {
protected:
    // The file names of the questions' sounds of the open exercise, in lower case.
    static QStringList QuestionSoundNames()
    {
        const ProgramState& s = state();
        QStringList names;
        const auto add = [&](const QString& path) {
            const QString name = QFileInfo(path).fileName().toLower();
            if (!name.isEmpty() && !names.contains(name)) names << name;
        };
        for (int i = 0; i < s.ItemCount.toInt() && i <= 10000; ++i) {
            add(s.SoundPaths(i));
            add(s.PSSoundPaths(i));
        }
        for (int i = 0; i <= 100; ++i) add(s.MCQuestionSoundPaths(i));
        return names;
    }

    // The window run on as time passes: each running timer ticks in turn, and a sound
    // that plays is heard to its end. Looked at after every round (bounded). The sounds
    // it has played since `heard` tell whether it played a question.
    void RunAndLook(Form& window, const QString& how, const QStringList& names, size_t heard)
    {
        // A window that waits for Start (the flashcards) is started.
        for (VbControl* c : window.controls())
            if (auto* b = dynamic_cast<VbCommandButton*>(c); b && qvtest::Seen(*b, window) && b->Caption() == AT(122)) {
                Guarded(&window, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                break;
            }
        for (int round = 0; round < 40 && !window.isUnloaded() && window.Visible(); ++round) {
            for (VbTimer* t : window.timers()) {
                if (window.isUnloaded()) break;
                if (t->Enabled()) Guarded(&window, [t] { t->fireNow(); });
            }
            if (media->playing && !window.isUnloaded()) Guarded(&window, [this] { media->finish(); });
            pump(1);
            if (window.isUnloaded()) break;
            for (; heard < media->played.size(); ++heard)
                if (names.contains(QFileInfo(media->played[heard]).fileName().toLower())) playedQuestion.insert(window.formName());
            for (const QString& f : qvtest::SeenTextsHolding(window, names)) faults.insert(window.formName() + u' ' + how + QStringLiteral(": ") + f);
        }
    }

    void StartEveryTile(const char* file)
    {
        Host().resetForTests();
        media->played.clear();
        Start(qvtest::ExampleFile(file));
        pump();
        const QStringList names = QuestionSoundNames();
        ASSERT_FALSE(names.isEmpty()) << file;
        MatchFrontPage* page = nullptr;
        for (Form* f : Host().forms())
            if (auto* p = dynamic_cast<MatchFrontPage*>(f); p && p->isLoaded() && p->Visible()) page = p;
        ASSERT_NE(page, nullptr) << file;
        for (int i = page->Image1.LBound(); i <= page->Image1.UBound(); ++i) {
            if (!page->Image1.exists(i) || !page->tileVisible(i) || !page->Visible()) continue;
            const size_t heard = media->played.size();
            Guarded(nullptr, [&] { page->Image1_Click(i); });
            pump();
            for (Form* f : Host().forms()) {
                if (f == page || !f->isLoaded() || !f->Visible()) continue;
                RunAndLook(*f, QStringLiteral("(%1, tile %2)").arg(QString::fromLatin1(file)).arg(i), names, heard);
                if (!f->isUnloaded()) Host().unload(*f);
                pump();
            }
            if (Host().programEnded()) return;
            if (!page->Visible()) Host().show(*page);
            pump();
        }
    }

    std::set<QString> playedQuestion, faults;
};

TEST_F(QuestionSounds, NoWindowShowsTheNameOfTheSoundItAsksAbout)
{
    for (const char* file : {"Numbers.PVS", "numbers.pvs3", "Colours.PSS", "colours.pss3"}) {
        SCOPED_TRACE(file);
        StartEveryTile(file);
    }
    // The quiz's questions with a sound.
    Host().resetForTests();
    const size_t heard = media->played.size();
    Start(qvtest::ExampleFile("Quiz.PVM"));
    pump();
    const QStringList quizNames = QuestionSoundNames();
    for (Form* f : Host().forms())
        if (f->isLoaded() && f->Visible() && f->formName() != QStringLiteral("frmQVPlayStart"))
            RunAndLook(*f, QStringLiteral("(Quiz.PVM)"), quizNames, heard);

    // The windows found playing a question's sound include the games that show their
    // sound bar over a Sound Match (Doors asks only at a door; its own tests walk there).
    for (const char* name : {"frmSnake", "frmTetris", "frmMaze2", "frmJumping", "frmTextPres"})
        EXPECT_TRUE(playedQuestion.count(QString::fromLatin1(name))) << name << " was not seen playing a question";
    QStringList seen(playedQuestion.begin(), playedQuestion.end());
    QStringList shown(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << "windows playing a question's sound: " << seen.join(u' ').toStdString() << "\n"
                                << shown.join(u'\n').toStdString();
}

} // namespace questionsounds
