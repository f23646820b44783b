// The keys a learner presses between the ones a game reads: every activity and game
// window the examples' pages start, and those of a teacher's own Polish files in this
// edition, on the test run's X display with openbox, played
// with the mouse as a learner plays it. At load, and again after a move of play by the
// mouse (a card, a tile, a key or an answer clicked where it stands on the screen), a
// Space and a Return pressed on the keyboard press no button the learner cannot see
// holds the focus: the window is the same one (not restarted, not closed), the count of
// items is as it was, and what the window shows (its score, its item, its board) is as
// it was. Before the move of play the learner has pressed Tab once or more (one to three
// times, by the window's place in the sweep, and on to the next button, option or check
// box where those land on none): the click ends the frame Tab gave, and the keys after
// it press nothing. Where the window's own design gives Space or Return a meaning (Return checks
// the answers typed, a space is typed into the answer box), those keys are left out or
// what they may change is left out of the look.
#include "activities/frame/ActivityForm.h"
#include "core/forms/Guard.h"
#include "dialogue/front/frmDialFront2.h"
#include "fronts/MatchFrontPage.h"
#include "mixgap/PassageSections.h"
#include "mixgap/front/frmExampPupStart.h"
#include "StrayKeys.h"
#include "support/FocusCycle.h"
#include "support/TeacherFiles.h"
#include <QFileInfo>
#include <QPointer>
#include <map>

namespace strayKeys {

using namespace qv;

namespace {

const char* const kExamples[] = {"Food.PVL",    "Nature.PVP", "Numbers.PVS", "Colours.PSS", "Verbs.PGR",
                                 "Breakfast.PTX", "Market.PVD", "Quiz.PVM",    "food.pvl3",  "breakfast.ptx3",
                                 "market.pvd3"};

// Windows whose design gives the learner's keys a meaning of their own.
struct OwnKeys {
    QStringList keys{QStringLiteral("space"), QStringLiteral("Return")};   // the stray keys pressed
    bool typedTextIsWork = true;   // a space typed into the focused box is the learner's own
};

const std::map<QString, OwnKeys>& WindowsWithOwnKeys()
{
    static const std::map<QString, OwnKeys> own = {
        // Return checks the answers in these (and may end them): only the space is stray.
        {QStringLiteral("frmGapOutput"), {{QStringLiteral("space")}}},
        {QStringLiteral("frmAltGapOutput"), {{QStringLiteral("space")}}},
        {QStringLiteral("frmPromptGapOutput"), {{QStringLiteral("space")}}},
        {QStringLiteral("frmFindIt"), {{QStringLiteral("space")}}},
        {QStringLiteral("frmDialFindIt"), {{QStringLiteral("space")}}},
        {QStringLiteral("frmWordGuess"), {{QStringLiteral("space")}}},
        {QStringLiteral("frmDialWordGuess"), {{QStringLiteral("space")}}},
        {QStringLiteral("frmVocabTest"), {{QStringLiteral("space")}}},
        {QStringLiteral("frmVerbGridOut"), {{QStringLiteral("space")}}},
        // Enter and the space move the flashcards and the typing on (their focus holder).
        {QStringLiteral("frmTextPres"), {{}}},
        {QStringLiteral("frmTextType"), {{}}},
        {QStringLiteral("frmPicType"), {{}}},
    };
    return own;
}

class StrayKeySweep : public KeysOnTheDisplay {
protected:
    // The controls the learner plays by clicking them: the pictures, labels and drawn
    // words with a handler of their own (not the frame's help, full screen and answer
    // list), or the buttons; none that reads as a frame button (Restart, Return, "+").
    static std::vector<VbControl*> PlayedByMouse(Form& window, bool buttons)
    {
        std::vector<VbControl*> found;
        auto* frame = dynamic_cast<activity::ActivityForm*>(&window);
        // (In the interface's words and in those of the exercise's language.)
        QSet<QString> frameWords = {QStringLiteral("Restart"), QStringLiteral("Return"), QStringLiteral("Close"),
                                    QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("Help"),
                                    QStringLiteral("Accents"), QStringLiteral("Worksheets")};
        for (const int id : {102, 106, 268, 221, 275}) frameWords.insert(AT(id).trimmed());
        for (VbControl* c : window.controls()) {
            if (c->kind() == ControlKind::TextBox) continue;
            if ((c->kind() == ControlKind::CommandButton) != buttons) continue;
            if (!c->Click && !c->MouseDown && !c->MouseUp) continue;
            if (frame && (c == &frame->HelpPic || c == &frame->ResizePic)) continue;
            if (!qvtest::Seen(*c, window) || !c->Enabled()) continue;
            if (frameWords.contains(qvtest::ShownText(*c).trimmed())) continue;
            const QRect r = c->pixelPlace();
            if (r.width() < 4 || r.height() < 4) continue;
            // What lies at its centre takes the click: a control under another is not played.
            QWidget* place = c->placeWidget();
            const QPoint at = place ? place->mapTo(&window, r.center()) : r.center();
            QWidget* top = window.childAt(at);
            if (c->widget() && top != c->widget() && !c->widget()->isAncestorOf(top)) continue;
            found.push_back(c);
        }
        return found;
    }

    // The centre of a control on its window.
    static QPoint Centre(Form& window, VbControl& c)
    {
        QWidget* place = c.placeWidget();
        const QPoint centre = c.pixelPlace().center();
        return place ? place->mapTo(&window, centre) : centre;
    }

    // Space and Return (or those of them that are stray here) leave the window as it was.
    void StrayKeysChangeNothing(Form& window, const QString& when)
    {
        const QString name = window.formName();
        const auto own = WindowsWithOwnKeys().find(name);
        const OwnKeys keys = own == WindowsWithOwnKeys().end() ? OwnKeys{} : own->second;
        if (keys.keys.isEmpty()) return;
        const QPointer<Form> before(&window);
        const int count = int(state().GameItemCount);
        const QStringList look = Look(window, !keys.typedTextIsWork, int(messages->shown.size()));
        ASSERT_TRUE(Press(keys.keys));
        Form* now = Host().find(name);
        EXPECT_TRUE(before && !before->isUnloaded() && now == before.data())
            << name.toStdString() << " " << when.toStdString() << ": " << keys.keys.join(u'+').toStdString()
            << (before && !before->isUnloaded() ? " restarted the window" : " closed or restarted the window");
        EXPECT_EQ(int(state().GameItemCount), count) << name.toStdString() << " " << when.toStdString();
        if (before && !before->isUnloaded() && now == before.data()) {
            const QStringList after = Look(window, !keys.typedTextIsWork, int(messages->shown.size()));
            EXPECT_TRUE(after == look) << name.toStdString() << " " << when.toStdString() << ": " << keys.keys.join(u'+').toStdString()
                                   << " changed what it shows\n" << Changes(look, after).toStdString();
        }
    }

    // Tab pressed on the keyboard `count` times, then on until a button, an option or a
    // check box shows its focus frame (a handful of presses at most): what shows its
    // frame then (empty: none), by its name and caption.
    static QString TabToAButton(Form& window, int count)
    {
        for (int press = 1; press <= 6; ++press) {
            QWidget* focus = qvtest::PressOnDesktop(window, "Tab");
            if (!focus) return {};
            if (press < count) continue;
            for (VbControl* c : window.controls()) {
                const bool button = c->kind() == ControlKind::CommandButton || c->kind() == ControlKind::OptionButton
                                    || c->kind() == ControlKind::CheckBox;
                if (button && c != window.focusHolder() && c->showsFocus())
                    return qvtest::FocusName(window, c->widget());
            }
        }
        return {};
    }

    // The window at load, then after Tab and one move of play by the mouse.
    void PlayAndPress(Form& window, const QString& how)
    {
        const QString name = window.formName();
        SCOPED_TRACE((name + QStringLiteral(", ") + how).toStdString());
        played.insert(name);
        // One to three Tabs before the move of play, by the window's place in the sweep.
        const int tabs = 1 + visits++ % 3;
        std::cerr << "[ window ] " << name.toStdString() << ", " << how.toStdString() << std::endl;
        ASSERT_TRUE(Ready(window)) << "the window did not become active";
        StrayKeysChangeNothing(window, QStringLiteral("at load"));
        Form* current = Host().find(name);
        if (!current || !current->Visible()) return;
        // A move of play: the first control played by the mouse that leaves the window
        // in place (a click on one that restarts or closes it is the window's own); a
        // picture or a word, then a button.
        for (const bool buttons : {false, true}) {
            for (size_t k = 0; k < 4; ++k) {
                if (!current || !current->Visible()) return;
                const std::vector<VbControl*> candidates = PlayedByMouse(*current, buttons);
                if (k >= candidates.size()) break;
                VbControl* c = candidates[k];
                const QString clicked = qvtest::ControlName(*c) + u' ' + qvtest::ShownText(*c).left(20);
                const QPointer<Form> before(current);
                if (!Ready(*current)) return;
                // Where the window's design gives Space and Return a meaning of their
                // own throughout, the Tab is left out too.
                const auto own = WindowsWithOwnKeys().find(name);
                const bool tabbed = own == WindowsWithOwnKeys().end() || !own->second.keys.isEmpty();
                const QString framed = tabbed ? TabToAButton(*current, tabs) : QString();
                if (HasFatalFailure() || !before || before->isUnloaded()) return;
                ASSERT_TRUE(ClickAt(*current, Centre(*current, *c)));
                if (before && !before->isUnloaded() && Host().find(name) == before.data() && before->isActiveWindow()) {
                    const QString after = tabbed ? QStringLiteral("%1 Tab%2 (%3 framed), then a click on ")
                                                       .arg(tabs)
                                                       .arg(tabs > 1 ? "s" : "")
                                                       .arg(framed.isEmpty() ? QStringLiteral("nothing") : framed)
                                                 : QStringLiteral("a click on ");
                    std::cerr << "[ played ] " << (after + clicked).toStdString() << std::endl;
                    StrayKeysChangeNothing(*current, QStringLiteral("after ") + after + clicked);
                    break;
                }
                current = Host().find(name);
            }
            current = Host().find(name);
        }
    }

    // Every tile of the page shown, started in turn.
    template <class Page>
    void EveryTile(Page& page, const QString& file)
    {
        for (int i = page.Image1.LBound(); i <= page.Image1.UBound(); ++i) {
            if (!page.Image1.exists(i) || !page.tileVisible(i) || !page.Visible()) continue;
            page.Image1_Click(i);
            pump();
            for (Form* f : Host().forms()) {
                if (f == &page || !f->isLoaded() || !f->Visible()) continue;
                PlayAndPress(*f, QStringLiteral("%1, tile %2").arg(file).arg(i));
                break;
            }
            for (Form* f : Host().forms())
                if (f != &page && f->formName() != QStringLiteral("frmQVPlayStart")) Host().unload(*f);
            pump();
            messages->answers.clear();
            if (Host().programEnded()) return;
            if (!page.Visible()) Host().show(page);
            pump();
        }
    }

    void EveryTileOfTheShownPage(const QString& file)
    {
        for (Form* f : Host().forms()) {
            if (!f->isLoaded() || !f->Visible()) continue;
            if (auto* match = dynamic_cast<MatchFrontPage*>(f)) return EveryTile(*match, file);
            if (auto* passage = dynamic_cast<frmExampPupStart*>(f)) return EveryTile(*passage, file);
            if (auto* dialogue = dynamic_cast<frmDialFront2*>(f)) return EveryTile(*dialogue, file);
        }
        // A file that opens on its activity (the Multi-Choice quiz).
        for (Form* f : Host().forms())
            if (f->isLoaded() && f->Visible() && f->formName() != QStringLiteral("frmQVPlayStart"))
                return PlayAndPress(*f, file);
    }

    // Every tile of the file's page (the passage's once more with every section).
    void SweepFile(const QString& path, const QString& name)
    {
        Start(path);
        pump();
        EveryTileOfTheShownPage(name);
        if (dynamic_cast<frmExampPupStart*>(Host().find(QStringLiteral("frmExampPupStart"))) && state().MultiGapCount == 0) {
            // The passage once more with every section, on a page that offers every tile.
            mixgaptest::AddPassageSections();
            Host().resetForTests();
            Guarded(nullptr, [] { Host().showByName(QStringLiteral("frmExampPupStart")); });
            pump();
            EveryTileOfTheShownPage(name + QStringLiteral(" with every section"));
        }
        EXPECT_FALSE(played.empty());
    }

    std::set<QString> played;
    int visits = 0;   // the windows played so far
};

class StrayKeys : public StrayKeySweep, public ::testing::WithParamInterface<const char*> {};

// A teacher's own files in Polish, opened in this (English) edition: the frame's buttons
// in the exercise's language, long words, a long pair.
class StrayKeysOverTeachersFiles : public StrayKeySweep, public ::testing::WithParamInterface<int> {};

} // namespace

// (An example file a test: each plays a page of windows.)
TEST_P(StrayKeys, SpaceAndReturnPressNoUnseenButtonInAnyWindowPlayedWithTheMouse)
{
    SweepFile(qvtest::ExampleFile(GetParam()), QString::fromLatin1(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Examples, StrayKeys, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// (A file of the eight kinds a test.)
TEST_P(StrayKeysOverTeachersFiles, SpaceAndReturnPressNoUnseenButtonInAnyWindowPlayedWithTheMouse)
{
    const qvtest::TeacherLanguage& polish = qvtest::kTeacherLanguages[2];
    ASSERT_EQ(polish.activityLangBase, 600);
    const QStringList files = qvtest::WriteTeacherFiles(tempPath(QStringLiteral("Polish")), polish);
    ASSERT_GT(files.size(), GetParam());
    const QString file = files[GetParam()];
    SweepFile(file, QStringLiteral("Polish ") + QFileInfo(file).fileName());
}

INSTANTIATE_TEST_SUITE_P(Polish, StrayKeysOverTeachersFiles, ::testing::Range(0, 8));

} // namespace strayKeys
