// The windows that keep an empty button (it takes the focus, or stands in for a key)
// behind one the learner uses: opened from their pages as a learner opens them, the
// button in front takes a click at its centre, at load and after the window has made
// and raised labels (which restack its buttons).
#include "quizzes/QuizTestSupport.h"
#include "activities/flashcards/frmTextPres.h"
#include "mixgap/front/PassageFrontRules.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/gapfill/frmGapOutput.h"
#include "mixgap/passagegaps/PassageGapWindows.h"

namespace test_focus_catchers {

using namespace qv;

namespace {

class FocusCatchers : public quiztest::QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    // Opens the example on its page and clicks the tile; the activity, or nullptr.
    Form* startFrom(const char* file, const char* media, const char* tile, const char* window)
    {
        const QString name = QString::fromLatin1(file);
        const QString path = QFile::exists(tempPath(name)) ? tempPath(name) : copyExample(name, QString::fromLatin1(media));
        MatchFrontPage* match = open(path);
        const QString code = QString::fromLatin1(tile);
        if (match) {
            const int i = match->tileIndex(code);
            if (i < 0 || !match->tileVisible(i)) return nullptr;
            Click(match->Image1(i));
        } else if (auto* passage = Host().find<frmExampPupStart>()) {
            const int i = mixgap::PassageTileIndex(code);
            if (i < 0) return nullptr;
            if (!passage->tileVisible(i)) {
                // The example has no section for the tile: the window opens on the
                // passage with one gap of its own, as the page would start it.
                ProgramState& s = state();
                s.WriteGapCount = 1;
                QString first = s.MagWords[1];
                while (!first.isEmpty() && !first.back().isLetter()) first.chop(1);
                s.WriteGapAnswers(1, 1) = first;
                s.WriteGapPositions[1] = 1;
                Host().show(Host().loadByName(QString::fromLatin1(window)));
            } else {
                Click(passage->Image1(i));
            }
        }
        pump();
        return Host().find(QString::fromLatin1(window));
    }
};

// Whether the control takes a click at its centre on the window.
bool TakesTheClickAtItsCentre(Form& f, QWidget& w)
{
    QWidget* top = f.childAt(w.mapTo(&f, w.rect().center()));
    return top == &w || w.isAncestorOf(top);
}

TEST_F(FocusCatchers, TheButtonInFrontTakesTheClickAtLoadAndAfterLabelsAreMade)
{
    struct Case {
        const char* file;
        const char* media;
        const char* tile;
        const char* window;
        std::function<QWidget*(Form&)> front;   // the button the learner sees
        std::function<QWidget*(Form&)> behind;  // the empty one behind it
    };
    const Case cases[] = {
        {"Breakfast.PTX", "Breakfast_sounds", "_gap_", "frmGapOutput",
         [](Form& f) -> QWidget* { return &static_cast<frmGapOutput&>(f).Command3; },
         [](Form& f) -> QWidget* { return &static_cast<frmGapOutput&>(f).blankbutton; }},
        {"Breakfast.PTX", "Breakfast_sounds", "_wgp_", "frmAltGapOutput",
         [](Form& f) -> QWidget* { return &static_cast<mixgap::PassageGapsForm&>(f).Command4; },
         [](Form& f) -> QWidget* { return &static_cast<mixgap::PassageGapsForm&>(f).Command1; }},
        {"Food.PVL", "", "_fla_", "frmTextPres",
         [](Form& f) -> QWidget* { return &static_cast<frmTextPres&>(f).Command5; },
         [](Form& f) -> QWidget* { return &static_cast<frmTextPres&>(f).Command10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Form* f = startFrom(c.file, c.media, c.tile, c.window);
        ASSERT_NE(f, nullptr);
        QWidget* front = c.front(*f);
        QWidget* behind = c.behind(*f);
        ASSERT_TRUE(front->isVisible());
        ASSERT_TRUE(front->geometry().intersects(behind->geometry())) << "the two share a place";
        EXPECT_TRUE(TakesTheClickAtItsCentre(*f, *front)) << "at load";
        // Labels made and raised later (a window's tiles, a question's lines).
        for (int i = 0; i < 3; ++i) {
            auto* label = new VbLabel(f);
            label->Move(0, 0, 600, 300);
            label->ZOrder(0);
        }
        EXPECT_TRUE(TakesTheClickAtItsCentre(*f, *front)) << "after labels were made and raised";
        Host().resetForTests();
        pump();
    }
}

} // namespace

} // namespace test_focus_catchers
