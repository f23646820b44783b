/*
 * Walks the running program from window to window and hands each one it can show and activate to
 * the caller's visitor. The walk is driven by one shared set of names, filled from the host's
 * factories: a visited window leaves the set, and what remains at the end is the result. Example
 * exercises and their tiles come first, then the course page, then a direct call by name for the
 * rest. Events are pumped after each step so that windows have opened or gone before the next
 * look.
 */
#include "EveryWindow.h"
#include "ProgramStart.h"
#include "core/test_course_support.h"
#include "dialogue/front/frmDialFront2.h"
#include "fronts/MatchFrontPage.h"
#include "mixgap/PassageSections.h"
#include "mixgap/front/frmExampPupStart.h"
#include <QDir>
#include <QTest>
#include <set>

namespace qvtest {

namespace {

// The example exercises: each kind in its text form, then in its binary form (whose pages
// offer what the text forms do not, such as the trainer).
const char* const kEveryExample[] = {"Food.PVL",      "Nature.PVP",   "Numbers.PVS", "Colours.PSS",    "Verbs.PGR",
                                     "Breakfast.PTX", "Market.PVD",   "Quiz.PVM",    "food.pvl3",      "nature.pvp3",
                                     "numbers.pvs3",  "colours.pss3", "verbs.pgr3",  "breakfast.ptx3", "market.pvd3",
                                     "quiz.pvm3"};

using namespace qv;

void Pump()
{
    // One round can post further events or deletions, so three are run. processEvents alone may
    // leave deleteLater objects waiting, hence the explicit DeferredDelete pass.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class Walk {
public:
    Walk(const QString& folder, const std::function<void(Form&)>& visit) : m_folder(folder), m_visit(visit)
    {
        for (const QString& name : Host().factoryNames()) m_left.insert(name);
    }

    QStringList run()
    {
        for (const char* file : kEveryExample) {
            if (m_left.empty()) break;
            StartProgram(ExampleFile(file));
            lookAtShown();
            startEveryTile();
            // The passage once more with every section, on a page that offers every tile.
            if (dynamic_cast<frmExampPupStart*>(shownPage()) && state().MultiGapCount == 0) {
                // The sections go in before the page is opened again by name; StartProgram would
                // begin afresh from the command line instead.
                mixgaptest::AddPassageSections();
                Host().resetForTests();
                Guarded(nullptr, [] { Host().showByName(QStringLiteral("frmExampPupStart")); });
                Pump();
                startEveryTile();
            }
        }
        if (m_left.count(QStringLiteral("frmSpecialFront"))) openCourse();
        // By name, over the first example the window opens over.
        for (const QString& name : std::vector<QString>(m_left.begin(), m_left.end()))
            for (const char* file : kEveryExample) {
                StartProgram(ExampleFile(file));
                // Alone on the screen, as a page hides itself for the window it starts: no
                // window shown before it takes the keyboard back from it.
                for (Form* f : Host().forms())
                    if (f->Visible()) Host().hide(*f);
                Guarded(nullptr, [&] { Host().showByName(name); });
                Pump();
                // The first example over which the window shows settles it. If it shows but does
                // not become active, no other example is tried and its name stays among the
                // unopened.
                if (Form* window = Host().find(name); window && window->Visible()) {
                    look(*window);
                    break;
                }
            }
        Host().resetForTests();
        Pump();
        QStringList unopened;
        for (const QString& name : m_left) unopened << name;
        return unopened;
    }

private:
    void look(Form& window)
    {
        if (!m_left.count(window.formName()) || window.isUnloaded() || !window.Visible()) return;
        window.activateWindow();
        // A window that does not get the keyboard in five seconds keeps its name in the set, so a
        // later route can still visit it.
        if (!QTest::qWaitForWindowActive(&window, 5000)) return;
        // Erased before the visit, since the visitor may unload the window. This erase is also why
        // run() goes over a copy of the set in its by-name loop.
        m_left.erase(window.formName());
        m_visit(window);
    }

    void lookAtShown()
    {
        for (Form* f : Host().forms())
            if (f->isLoaded() && f->Visible()) look(*f);
    }

    static Form* shownPage()
    {
        for (Form* f : Host().forms())
            if (f->isLoaded() && f->Visible() && f->formName() != QStringLiteral("frmQVPlayStart")) return f;
        return nullptr;
    }

    void startEveryTile()
    {
        if (auto* match = dynamic_cast<MatchFrontPage*>(shownPage())) startEveryTile(*match);
        else if (auto* passage = dynamic_cast<frmExampPupStart*>(shownPage())) startEveryTile(*passage);
        else if (auto* dialogue = dynamic_cast<frmDialFront2*>(shownPage())) startEveryTile(*dialogue);
    }

    // Every tile the page offers, started in turn; the page is shown again after each.
    template <class Page>
    void startEveryTile(Page& page)
    {
        lookAtShown();
        const int last = page.Image1.UBound();
        for (int i = page.Image1.LBound(); i <= last && !m_left.empty(); ++i) {
            // The control array may have holes: with bounds 0 to 4 and no element 2, i = 2 is
            // passed over and 3 comes next.
            if (!page.Image1.exists(i) || !page.tileVisible(i) || !page.Visible()) continue;
            Guarded(&page, [&] { page.Image1_Click(i); });
            Pump();
            for (Form* f : Host().forms()) {
                if (f == &page || !f->isLoaded() || !f->Visible()) continue;
                look(*f);
                // Unloading what the tile opened leaves the page clear for the next tile; the
                // visitor may have unloaded it already.
                if (!f->isUnloaded()) Host().unload(*f);
                Pump();
            }
            if (Host().programEnded()) return;
            if (!page.Visible()) Host().show(page);
            Pump();
        }
    }

    // The course page: a course edition with one unit of a package (the example's).
    void openCourse()
    {
        Host().resetForTests();
        const QString course = QDir(m_folder).filePath(QStringLiteral("course"));
        // QFile::copy does not overwrite, so a folder left from an earlier call has to go first.
        QDir(course).removeRecursively();
        QDir().mkpath(course);
        QFile::copy(ExampleFile("food.pvl3"), QDir(course).filePath(QStringLiteral("food.pvl3")));
        SetCourseFolderForTests(course);
        ReadCourseContentList(coursetest::ContentList(QStringLiteral("Spanish"), {{QStringLiteral("Unit 1"), coursetest::Exercises(3)}}));
        state().CourseBuild = true;
        state().CurrentUnit = 1;
        Guarded(nullptr, [] { Host().showByName(QStringLiteral("frmSpecialFront")); });
        Pump();
        if (Form* page = Host().find(QStringLiteral("frmSpecialFront")); page && page->Visible()) look(*page);
        Host().resetForTests();
        // The by-name loop runs after this, and must not find the course edition still switched
        // on.
        state().CourseBuild = false;
        SetCourseFolderForTests(std::nullopt);
    }

    QString m_folder;
    std::function<void(Form&)> m_visit;
    std::set<QString> m_left;
};

} // namespace

void StartProgram(const QString& commandLine)
{
    qv::Host().resetForTests();
    Pump();
    // Set before frmQVPlayStart loads, and after the old windows are pumped away.
    qv::SetProgramCommandLineForTests(commandLine);
    qv::Guarded(nullptr, [] { qv::Host().load<qv::frmQVPlayStart>(); });
    Pump();
}

QStringList VisitEveryWindow(const QString& folder, const std::function<void(qv::Form&)>& visit)
{
    return Walk(folder, visit).run();
}

} // namespace qvtest
