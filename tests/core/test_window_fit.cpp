// Every window the program knows by name, as a learner sees it in the set-up's fonts:
// opened with the examples (each example file on its front page, every tile offered
// there started in turn), at design size and in full screen on a 1024 x 768 screen, and
// on a 1920 x 1080 screen (in full screen what scrolls; at a scale factor of 2, where
// that screen is lower than the design, at the size each window takes there), shows its
// texts whole, the first line of what scrolls in view, and keeps its controls inside. A
// window that none of the examples' pages reaches is opened by name over an example's
// data; the few that need more get the data their own tests give them, from beside their
// family: the passage sections the example passage lacks (mixgap/PassageSections.h), the
// course page (here).
// The German edition's test program runs the same look in German, where a window that
// still shows an English interface text is a fault too.
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/texts/TextTables.h"
#include "core/services/layout/ScalableForm.h"
#include "dialogue/front/frmDialFront2.h"
#include "fronts/MatchFrontPage.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/PassageSections.h"
#include "support/ProgramStart.h"
#include "support/TeacherFiles.h"
#include "support/WindowFit.h"
#include "test_course_support.h"
#include <QSet>
#include <set>

namespace windowfit {

using namespace qv;

// The example exercises: each kind in its text form, then in its binary form (whose
// pages offer what the text form does not, such as the trainer).
const char* const kExamples[] = {"Food.PVL",    "Nature.PVP",  "Numbers.PVS", "Colours.PSS", "Verbs.PGR",
                                 "Breakfast.PTX", "Market.PVD", "Quiz.PVM",    "food.pvl3",   "nature.pvp3",
                                 "numbers.pvs3", "colours.pss3", "verbs.pgr3", "breakfast.ptx3", "market.pvd3",
                                 "quiz.pvm3"};

class WindowFit : public qvtest::ProgramStartTest {
protected:
    void SetUp() override
    {
        ProgramStartTest::SetUp();
        setTextMeasurer(nullptr);   // the real fonts, as the learner has them
    }

    // Looks at a window at its design size, in full screen, and at its design size again
    // (as the learner has it back). At a scale factor of 2 it comes back on a 1920 x 1080
    // screen, in the pixels a program has on it there (960 x 540, lower than most windows'
    // design): smaller, laid out anew, as it opens there too. What scrolls (a box of lines,
    // a passage) is looked at in full screen on that screen too, at a scale factor of 1,
    // where it lays out anew in more room than on 1024 x 768.
    void Look(Form& window, const QString& how)
    {
        seen.insert(window.formName());
        Note(window, how + QStringLiteral(", design size"));
        auto* scalable = dynamic_cast<ScalableForm*>(&window);
        if (!scalable || state().FullScreen != 0) return;
        const qreal ratio = window.devicePixelRatioF();
        const bool lower = ratio >= 2;
        scalable->ResizePic_Click();
        pump();
        if (!window.isUnloaded()) Note(window, how + QStringLiteral(", full screen"));
        if (state().FullScreen != 0 && !window.isUnloaded()) {
            if (lower) OnScreen(1920, 1080, ratio);
            scalable->ResizePic_Click();
            pump();
            if (!window.isUnloaded())
                Note(window, how + (lower ? QStringLiteral(", design size on 1920 x 1080") : QStringLiteral(", design size again")));
        }
        state().FullScreen = 0;
        OnScreen(1024, 768, 1);
        if (lower || window.isUnloaded() || !qvtest::ScrollsText(window)) return;
        OnScreen(1920, 1080, ratio);
        scalable->ResizePic_Click();
        pump();
        if (!window.isUnloaded()) Note(window, how + QStringLiteral(", full screen on 1920 x 1080"));
        if (state().FullScreen != 0 && !window.isUnloaded()) {
            scalable->ResizePic_Click();
            pump();
        }
        state().FullScreen = 0;
        OnScreen(1024, 768, 1);
    }

    // The screen the program has: of these pixels, at this scale factor.
    void OnScreen(int width, int height, qreal ratio)
    {
        display->w = std::round(width / ratio) * 15.0;
        display->h = std::round(height / ratio) * 15.0;
    }

    void Note(const Form& window, const QString& how)
    {
        // For looking at by eye: QV_SHOT_DIR keeps a picture of each window as checked.
        if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            QString file = window.formName() + u' ' + how;
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
            const_cast<Form&>(window).grab().save(QDir(dir).filePath(file + QStringLiteral(".png")));
        }
        QStringList problems = qvtest::FitProblems(window);
        problems += qvtest::FirstLineProblems(window);
        problems += EnglishLeft(window);
        for (const QString& p : problems) {
            const QString fault = window.formName() + QStringLiteral(": ") + p;
            if (faults.insert(fault).second) report << fault + QStringLiteral("   [") + how + u']';
        }
    }

    // In an edition other than English, a text of the English interface or help tables
    // that a window still shows (its caption or a visible control's): a window that took
    // it from the English ids instead of its edition's. Texts of one word are left out,
    // and so is any wording the English activity texts or the edition's own tables share.
    QStringList EnglishLeft(const Form& window)
    {
        const QSet<QString>& english = EnglishOnlyTexts();
        if (english.isEmpty()) return {};
        QStringList left;
        auto check = [&](const QString& where, const QString& text) {
            if (english.contains(text.trimmed())) left << QStringLiteral("%1: English \"%2\"").arg(where, text.trimmed());
        };
        check(QStringLiteral("caption"), window.Caption());
        for (const VbControl* c : window.controls()) {
            if (!c->Visible()) continue;
            QString text;
            if (auto* l = dynamic_cast<const VbLabel*>(c)) text = l->text();
            else if (auto* b = dynamic_cast<const VbCommandButton*>(c)) text = b->text();
            else if (auto* o = dynamic_cast<const VbOptionButton*>(c)) text = o->text();
            else if (auto* k = dynamic_cast<const VbCheckBox*>(c)) text = k->text();
            if (!text.isEmpty()) check(qvtest::ControlName(*c), text);
        }
        return left;
    }

    static const QSet<QString>& EnglishOnlyTexts()
    {
        static const QSet<QString> texts = [] {
            QSet<QString> english, shared;
            const int edition = ProgramState::BuildLangBase();
            if (edition == 10000) return english;
            auto read = [](int table, auto&& take) {
                ParseTextTable(TextTableResource(table), table,
                               {[&](int id, const QString& t) { take(id, t.trimmed()); }, [](const VbError&) {}});
            };
            for (int table : {402, 403})
                read(table, [&](int, const QString& t) { if (t.contains(u' ')) english.insert(t); });
            for (int table : TextTablesForLangBase(edition))
                read(table, [&](int, const QString& t) { shared.insert(t); });
            read(400, [&](int id, const QString& t) { if (id <= 365) shared.insert(t); });
            return english - shared;
        }();
        return texts;
    }

    // The shown windows other than the page, after a tile's start.
    std::vector<Form*> Others(const Form* page) const
    {
        std::vector<Form*> found;
        for (Form* f : Host().forms())
            if (f != page && f->isLoaded() && f->Visible()) found.push_back(f);
        return found;
    }

    // Every tile the page offers, started in turn; the page is shown again after each.
    template <class Page>
    void StartEveryTile(Page& page, const QString& file)
    {
        const int last = page.Image1.UBound();
        for (int i = page.Image1.LBound(); i <= last; ++i) {
            if (!page.Image1.exists(i) || !page.tileVisible(i) || !page.Visible()) continue;
            page.Image1_Click(i);
            pump();
            for (Form* f : Others(&page)) {
                Look(*f, QStringLiteral("%1, tile %2").arg(file).arg(i));
                if (!f->isUnloaded()) Host().unload(*f);
                pump();
            }
            if (Host().programEnded()) return;
            if (!page.Visible()) Host().show(page);
            pump();
        }
    }

    void OpenExample(const char* file) { OpenFile(qvtest::ExampleFile(file), QString::fromLatin1(file)); }

    void OpenFile(const QString& path, const QString& name)
    {
        Host().resetForTests();
        Start(path);
        pump();
        for (Form* f : Host().forms())
            if (f->isLoaded() && f->Visible()) Look(*f, name);
        StartEveryTile(name);
        // The passage once more with every section, on a page that offers every tile.
        if (dynamic_cast<frmExampPupStart*>(ShownPage()) && state().MultiGapCount == 0) {
            mixgaptest::AddPassageSections();
            Host().resetForTests();
            Guarded(nullptr, [] { Host().showByName(QStringLiteral("frmExampPupStart")); });
            pump();
            StartEveryTile(name + QStringLiteral(" with every section"));
        }
    }

    void StartEveryTile(const QString& name)
    {
        if (auto* match = dynamic_cast<MatchFrontPage*>(ShownPage())) StartEveryTile(*match, name);
        else if (auto* passage = dynamic_cast<frmExampPupStart*>(ShownPage())) StartEveryTile(*passage, name);
        else if (auto* dialogue = dynamic_cast<frmDialFront2*>(ShownPage())) StartEveryTile(*dialogue, name);
    }

    // The course page: a course edition with one unit of a package (the example's).
    void OpenCourse(const QString& package = qvtest::ExampleFile("food.pvl3"), const QString& how = QStringLiteral("a course of one unit"))
    {
        Host().resetForTests();
        const QString folder = tempPath(QStringLiteral("course"));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QFile::copy(package, QDir(folder).filePath(QStringLiteral("food.pvl3")));
        SetCourseFolderForTests(folder);
        ReadCourseContentList(coursetest::ContentList(
            QStringLiteral("Spanish"), {{QStringLiteral("Unit 1"), coursetest::Exercises(3)}}));
        state().CourseBuild = true;
        state().CurrentUnit = 1;
        Guarded(nullptr, [] { Host().showByName(QStringLiteral("frmSpecialFront")); });
        pump();
        if (Form* page = Host().find(QStringLiteral("frmSpecialFront")); page && page->Visible())
            Look(*page, how);
        state().CourseBuild = false;
        SetCourseFolderForTests(std::nullopt);
    }

    // Every window not seen yet, opened by name over the data of a file; those that
    // would not open.
    QStringList OpenTheRestByName(const QString& file, const QString& how)
    {
        QStringList unopened;
        for (const QString& name : Host().factoryNames()) {
            if (seen.count(name)) continue;
            Host().resetForTests();
            Start(file);
            pump();
            Form* window = nullptr;
            Guarded(nullptr, [&] { window = &Host().showByName(name); });
            pump();
            if (window && Host().find(name) == window && window->Visible()) Look(*window, how);
            else unopened << name;
        }
        return unopened;
    }

    static Form* ShownPage()
    {
        for (Form* f : Host().forms())
            if (f->isLoaded() && f->Visible() && f->formName() != QStringLiteral("frmQVPlayStart")) return f;
        return nullptr;
    }

    std::set<QString> seen, faults;
    QStringList report;
};

TEST_F(WindowFit, EveryWindowShowsItsTextsWholeAndItsControlsInside)
{
    // The program's own front page.
    Start(QString());
    pump();
    for (Form* f : Host().forms())
        if (f->isLoaded() && f->Visible()) Look(*f, QStringLiteral("no file"));

    for (const char* file : kExamples) {
        SCOPED_TRACE(file);
        OpenExample(file);
    }

    OpenCourse();

    // Windows no page reached: by name, over the first example's data.
    const QStringList unopened = OpenTheRestByName(qvtest::ExampleFile(kExamples[0]), QStringLiteral("by name"));

    EXPECT_TRUE(report.isEmpty()) << report.size() << " faults:\n" << report.join(u'\n').toStdString();
    EXPECT_TRUE(unopened.isEmpty()) << "not opened: " << unopened.join(u' ').toStdString();
}

// The same look over a teacher's own files in each of the six activity languages: long
// words in banks, tiles and pairs, a long pair, a long dialogue, passage and quiz.
TEST_F(WindowFit, EveryWindowFitsATeachersOwnFilesInEveryLanguage)
{
    QStringList unopened;
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
        SCOPED_TRACE(language.name);
        const QString name = QString::fromLatin1(language.name);
        const QStringList files = qvtest::WriteTeacherFiles(tempPath(name), language);
        seen.clear();
        for (const QString& file : files) OpenFile(file, name + u' ' + QFileInfo(file).fileName());
        OpenCourse(files.first(), name + QStringLiteral(", a course of one unit"));
        // What no page of these files reached: by name, over the Text Match file.
        unopened += OpenTheRestByName(files.first(), name + QStringLiteral(", by name"));
    }
    EXPECT_TRUE(report.isEmpty()) << report.size() << " faults:\n" << report.join(u'\n').toStdString();
    EXPECT_TRUE(unopened.isEmpty()) << "not opened: " << unopened.join(u' ').toStdString();
}

} // namespace windowfit
