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
#include "activities/frame/ActivityForm.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/texts/TextTables.h"
#include "core/services/layout/ScalableForm.h"
#include "core/windows/frmMsgBox.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "fronts/MatchFrontPage.h"
#include "games/grid/frmVerbGridOut.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/PassageSections.h"
#include "platform/PagePrinter.h"
#include "quizzes/multichoice/frmMultiOutput.h"
#include "quizzes/vocab/frmVocabTest.h"
#include "support/ProgramStart.h"
#include "support/RealKeys.h"
#include "support/RecordingPrinter.h"
#include "support/TeacherFiles.h"
#include "support/WindowFit.h"
#include "test_course_support.h"
#include "worksheets/cards/frmPrintBoxes.h"
#include "worksheets/forms/WorksheetForm.h"
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>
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
                if (auto* dialogue = dynamic_cast<frmDialogueDDStart*>(f); dialogue && !f->isUnloaded()) {
                    SolveEveryGap(*dialogue);
                    Look(*f, QStringLiteral("%1, tile %2, every gap solved").arg(file).arg(i));
                }
                if (!f->isUnloaded()) Host().unload(*f);
                pump();
            }
            if (Host().programEnded()) return;
            if (!page.Visible()) Host().show(page);
            pump();
        }
    }

    // Gap Dialogue as the learner ends it: each gap's word typed into its box, and Check,
    // so that every word shows as accepted, underlined.
    void SolveEveryGap(frmDialogueDDStart& window)
    {
        const dialogue::GapDialogueGame& game = window.game();
        for (int k = 0; k < game.lineCount(); ++k)
            for (int w = 1; w <= game.wordCount(k); ++w) {
                if (!game.isOpen(k, w) || !window.GapBoxes(k).exists(w)) continue;
                VbTextBox& box = window.GapBoxes(k)(w);
                box.SetFocus();
                box.setSelStart(box.Text().size());
                const QString word = game.word(k, w);
                if (word.startsWith(box.Text())) qvtest::TypeRealKeys(box.editor(), word.mid(box.Text().size()));
            }
        window.Command3_Click();
        pump();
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
// words in banks, tiles and pairs, a long pair, a long dialogue, passage and quiz. (A
// language a test: each takes half a minute and more.)
} // namespace windowfit
namespace qvtest {
// (A language named in the test's output by its name.)
void PrintTo(const TeacherLanguage& language, std::ostream* os) { *os << language.name; }
} // namespace qvtest
namespace windowfit {
using namespace qv;

class WindowFitOverTeachersFiles : public WindowFit, public ::testing::WithParamInterface<qvtest::TeacherLanguage> {};

TEST_P(WindowFitOverTeachersFiles, EveryWindowFitsThem)
{
    const qvtest::TeacherLanguage& language = GetParam();
    const QString name = QString::fromLatin1(language.name);
    const QStringList files = qvtest::WriteTeacherFiles(tempPath(name), language);
    for (const QString& file : files) OpenFile(file, name + u' ' + QFileInfo(file).fileName());
    OpenCourse(files.first(), name + QStringLiteral(", a course of one unit"));
    // What no page of these files reached: by name, over the Text Match file.
    const QStringList unopened = OpenTheRestByName(files.first(), name + QStringLiteral(", by name"));
    EXPECT_TRUE(report.isEmpty()) << report.size() << " faults:\n" << report.join(u'\n').toStdString();
    EXPECT_TRUE(unopened.isEmpty()) << "not opened: " << unopened.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, WindowFitOverTeachersFiles, ::testing::ValuesIn(qvtest::kTeacherLanguages),
                         [](const ::testing::TestParamInfo<qvtest::TeacherLanguage>& info) {
                             return std::string(info.param.name);
                         });

// ---- The program's own dialogs ---------------------------------------------------------

// Each modal window of the program, as it comes on view while a call waits for it, is
// handed once to `take`, which looks at it and answers it (from a timer of its own, so
// that the windows the answer opens are taken in their turn). One still on view five
// seconds after its answer, or a modal window that is none of the program's, fails the
// test and is closed: no call waits for ever.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(Form&)> take) : m_take(std::move(take))
    {
        m_clock.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        auto* form = dynamic_cast<Form*>(modal);
        if (form && !form->property("qvTaken").toBool()) {
            form->setProperty("qvTaken", true);
            const QPointer<Form> taken(form);
            QTimer::singleShot(0, form, [this, taken] {
                m_take(*taken);
                if (taken) taken->setProperty("qvAnswered", m_clock.elapsed());
            });
            return;
        }
        const QVariant answered = modal->property("qvAnswered");
        if (!answered.isValid()) {
            if (!form) modal->setProperty("qvAnswered", m_clock.elapsed());
            return;   // (a window of the program being answered)
        }
        if (m_clock.elapsed() - answered.toLongLong() < 5000) return;
        ADD_FAILURE() << "a window stayed on view after its answer: " << modal->metaObject()->className() << " "
                      << modal->windowTitle().toStdString();
        modal->setProperty("qvAnswered", m_clock.elapsed());
        modal->close();
        if (modal->isVisible()) modal->hide();
    }

    std::function<void(Form&)> m_take;
    QElapsedTimer m_clock;
    QTimer m_timer;   // stops with the watch
};

// The save dialog as a teacher answers it: the name it offers, in a folder that a file of
// the same name has taken the place of since the dialog listed it.
class SaveWhereAFileTookTheFolder : public platform::SaveDialog {
public:
    QString folder;
    QString choose(const platform::SaveRequest& r) override
    {
        return QDir(folder).filePath(QFileInfo(r.fileName).fileName());
    }
};

// A click where the control shows on its window: whatever lies there takes it.
void ClickWhereItShows(Form& window, VbControl& control)
{
    QWidget* w = control.widget();
    const QPoint at = w->mapTo(&window, w->rect().center());
    QWidget* target = window.childAt(at);
    if (!target) target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
}

// A dialog's controls stand clear of its frame, as its design leaves them (an edge of
// 120 twips or more all round): a button that runs to the window's edge meets the frame
// there, and is cut by a frame drawn a pixel into the window or by a scaled size that
// rounds down.
QStringList FrameProblems(const Form& dialog)
{
    QStringList problems;
    const QRect clear = dialog.rect().adjusted(2, 2, -2, -2);
    for (const VbControl* c : dialog.controls()) {
        const QWidget* w = c->widget();
        if (!c->Visible() || !w || !w->isVisibleTo(&dialog) || w->width() == 0 || w->height() == 0) continue;
        const QRect r(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        if (!clear.contains(r))
            problems << QStringLiteral("%1: at (%2,%3) %4x%5 px, at the edge of the window's %6x%7 (no room for its frame)")
                            .arg(qvtest::ControlName(*c))
                            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                            .arg(dialog.width()).arg(dialog.height());
    }
    return problems;
}

// The Worksheets button of a kind's page (the Multi-Choice player's shows its worksheet
// modally); none on the other pages.
VbCommandButton* WorksheetsButton(Form* page)
{
    if (auto* match = dynamic_cast<MatchFrontPage*>(page)) return &match->Command4;
    if (auto* passage = dynamic_cast<frmExampPupStart*>(page)) return &passage->Command4;
    if (auto* dialogue = dynamic_cast<frmDialFront2*>(page)) return &dialogue->Command4;
    if (auto* quiz = dynamic_cast<frmMultiOutput*>(page)) return &quiz->Command7;
    return nullptr;
}

// The program's own dialogs as it shows them, modal and answered as a learner would:
// each kind's worksheet form from its page's Worksheets button, over the examples and a
// teacher's own files in each language; from its Print button, for every type, the
// cards and dominoes dialog, the copies dialog (with the desktop's printers, and without
// any, where it narrows and Return prints) and the message boxes of the road (no type
// chosen, the 16 pairs of Snake, its solution question, printing cancelled, print aborted
// and its error, the PDF file that could not be written, with its name and folder); the
// box that a teacher's file the program cannot open gets, with the file's name; the help
// box of every window the examples' pages start; the vocabulary test's name box; the
// question on leaving. Each shows its texts whole and keeps its controls clear of its
// frame.
TEST_F(WindowFit, TheProgramsOwnDialogsShowTheirTextsWholeAndStandClearOfTheirFrames)
{
    BoxWindowHost boxes;
    setMessageHost(&boxes);
    platform::ForgetChosenPrinter();
    auto owned = std::make_unique<qvtest::RecordingPrinter>();
    qvtest::RecordingPrinter& printer = *owned;
    printer.fails = true;   // a print that goes through ends in the abort boxes: the form stays
    platform::setPrinter(std::move(owned));
    const QStringList printers = printer.names;

    auto gone = std::make_unique<SaveWhereAFileTookTheFolder>();
    SaveWhereAFileTookTheFolder& saveDialog = *gone;
    platform::setSaveDialog(std::move(gone));

    QString where;                 // the file and the step, for the report
    std::set<QString> looked;      // the dialogs and worksheet forms looked at
    bool printOnReturn = false;    // the copies dialog answered with Return, else Cancel
    std::function<void(WorksheetForm&)> road;

    const auto lookAtDialog = [&](Form& d) {
        looked.insert(d.formName());
        Note(d, where);
        for (const QString& p : FrameProblems(d)) {
            const QString fault = d.formName() + QStringLiteral(": ") + p;
            if (faults.insert(fault).second) report << fault + QStringLiteral("   [") + where + u']';
        }
    };
    ModalWatch watch([&](Form& modal) {
        if (auto* sheetForm = dynamic_cast<WorksheetForm*>(&modal)) {
            const QPointer<WorksheetForm> form(sheetForm);
            road(*sheetForm);
            if (form && !form->isUnloaded()) ClickWhereItShows(*form, form->Command4);
            return;
        }
        if (auto* cards = dynamic_cast<frmPrintBoxes*>(&modal)) cards->Timer1_Timer();   // its first drawing
        lookAtDialog(modal);
        if (auto* box = dynamic_cast<BoxForm*>(&modal)) {
            // The last button: No, Cancel, or the one OK.
            ClickWhereItShows(*box, box->Command1(box->ShownButtons().back()));
        } else if (auto* cards = dynamic_cast<frmPrintBoxes*>(&modal)) {
            ClickWhereItShows(*cards, cards->Command1);
        } else if (auto* copies = dynamic_cast<CustomPrintDialog*>(&modal)) {
            if (printOnReturn) QTest::keyClick(copies->windowHandle(), Qt::Key_Return);
            else ClickWhereItShows(*copies, copies->Command2);
        } else {
            modal.close();
        }
    });

    road = [&](WorksheetForm& ws) {
        const QPointer<WorksheetForm> form(&ws);
        looked.insert(ws.formName());
        // At its design size and in full screen, where its resize picture takes it (the
        // Multi-Choice worksheet has none: it opens in full screen when its player is).
        if (ws.ResizePic.Visible()) Look(ws, where + QStringLiteral(", worksheet form"));
        else Note(ws, where + QStringLiteral(", worksheet form"));
        const bool oneSheet = ws.record().rows == sheets::RowRule::OneSheet;
        // Print before a type is chosen: the box asks for one.
        if (!oneSheet && form && !form->isUnloaded()) ClickWhereItShows(ws, ws.Command1);
        // Each type the form offers, printed as far as the copies dialog and cancelled there.
        for (int t = 0; t < (oneSheet ? 1 : ws.typeCount()) && form && !form->isUnloaded(); ++t) {
            if (!oneSheet) {
                if (!ws.typeOffered(t) || ws.typeSwitchedOff(t)) continue;
                ClickWhereItShows(ws, ws.Option1Label(t));
                // Snake over more than 16 pairs: ">" says the sheet takes 16.
                if (t == ws.record().snakeType && ws.record().countControls && state().ItemCount.toInt() > 16)
                    ClickWhereItShows(ws, ws.Command3);
            }
            ClickWhereItShows(ws, ws.Command1);
            pump();
        }
        // Return in the copies dialog prints. On a desktop without printers the dialog
        // narrows, and the print goes to a PDF file that the folder chosen cannot take:
        // the box names the file. With the printers, the printer's failure is told.
        printOnReturn = true;
        printer.names.clear();
        if (form && !form->isUnloaded()) ClickWhereItShows(ws, ws.Command1);
        pump();
        printer.names = printers;
        if (form && !form->isUnloaded()) ClickWhereItShows(ws, ws.Command1);
        pump();
        printOnReturn = false;
    };

    // Each kind's worksheet form, from its page, and its print road.
    const auto worksheetsOf = [&](const QString& path, const QString& name) {
        Host().resetForTests();
        Start(path);
        pump();
        Form* page = ShownPage();
        VbCommandButton* button = WorksheetsButton(page);
        if (!button || !button->Visible()) return;
        where = name;
        ClickWhereItShows(*page, *button);
        pump();
        if (dynamic_cast<frmMultiOutput*>(page) && page->Visible()) {
            where = name + QStringLiteral(", full screen");
            state().FullScreen = 1;
            ClickWhereItShows(*page, *button);
            pump();
            state().FullScreen = 0;
        }
        std::vector<QPointer<WorksheetForm>> shown;
        for (Form* f : Host().forms())
            if (auto* ws = dynamic_cast<WorksheetForm*>(f); ws && ws->Visible() && !ws->isUnloaded()) shown.emplace_back(ws);
        for (const QPointer<WorksheetForm>& ws : shown) {
            if (ws && !ws->isUnloaded()) road(*ws);
            if (ws && !ws->isUnloaded()) ClickWhereItShows(*ws, ws->Command4);
            pump();
        }
    };
    const auto folderTaken = [&](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        saveDialog.folder = path;
    };
    folderTaken(tempPath(QStringLiteral("Worksheets")));
    for (const char* file : kExamples) worksheetsOf(qvtest::ExampleFile(file), QString::fromLatin1(file));
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
        const QString name = QString::fromLatin1(language.name);
        const QString folder = tempPath(name);
        const QStringList files = qvtest::WriteTeacherFiles(folder, language);
        folderTaken(QDir(folder).filePath(qvtest::TeacherWords(language).value(2)));
        for (const QString& file : files) worksheetsOf(file, name + u' ' + QFileInfo(file).fileName());
        // A file of the teacher's that cannot be opened: missing, and empty; the box names it.
        const QString named = QDir(folder).filePath(qvtest::TeacherWords(language).mid(0, 2).join(u' ') + QStringLiteral(".PVL"));
        where = name + QStringLiteral(", a file that is not there");
        Host().resetForTests();
        Start(QStringLiteral("\"%1\"").arg(named));
        pump();
        {
            QFile empty(named);
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        }
        where = name + QStringLiteral(", an empty file");
        Host().resetForTests();
        Start(QStringLiteral("\"%1\"").arg(named));
        pump();
    }

    // The help box of every window the examples' pages start (and of a page that has
    // one); the vocabulary test's name box for its print-out.
    const auto askForHelp = [&](Form& window) {
        const QPointer<Form> w(&window);
        VbImage* help = nullptr;
        if (auto* activity = dynamic_cast<activity::ActivityForm*>(&window)) help = &activity->HelpPic;
        else if (auto* quiz = dynamic_cast<frmMultiOutput*>(&window)) help = &quiz->HelpPic;
        else if (auto* grid = dynamic_cast<frmVerbGridOut*>(&window)) help = &grid->HelpPic;
        if (help && help->Visible()) {
            ClickWhereItShows(window, *help);
            pump();
        }
        if (auto* vocab = dynamic_cast<frmVocabTest*>(w.data())) {
            if (vocab->ShowScoresButton.Visible()) ClickWhereItShows(*vocab, vocab->ShowScoresButton);
            if (vocab->Command9.Visible()) ClickWhereItShows(*vocab, vocab->Command9);
            pump();
        }
    };
    const auto everyTile = [&](auto& page) {
        for (int i = page.Image1.LBound(); i <= page.Image1.UBound(); ++i) {
            if (!page.Image1.exists(i) || !page.tileVisible(i) || !page.Visible()) continue;
            page.Image1_Click(i);
            pump();
            std::vector<QPointer<Form>> started;
            for (Form* f : Others(&page)) started.emplace_back(f);
            for (const QPointer<Form>& f : started)
                if (f && !f->isUnloaded()) askForHelp(*f);
            pump();
            // (A timed game starts again after its help: the new window goes too.)
            for (Form* f : Others(&page))
                if (!f->isUnloaded()) Host().unload(*f);
            pump();
            if (Host().programEnded()) return;
            if (!page.Visible()) Host().show(page);
            pump();
        }
    };
    for (const char* file : kExamples) {
        Host().resetForTests();
        Start(qvtest::ExampleFile(file));
        pump();
        where = QString::fromLatin1(file) + QStringLiteral(", help");
        Form* page = ShownPage();
        if (!page) continue;
        askForHelp(*page);
        if (auto* match = dynamic_cast<MatchFrontPage*>(ShownPage())) everyTile(*match);
        else if (auto* passage = dynamic_cast<frmExampPupStart*>(ShownPage())) everyTile(*passage);
        else if (auto* dialogue = dynamic_cast<frmDialFront2*>(ShownPage())) everyTile(*dialogue);
    }

    // Leaving the program: the question (answered No).
    Host().resetForTests();
    where = QStringLiteral("leaving");
    if (frmQVPlayStart* front = Start(QString())) {
        pump();
        ClickWhereItShows(*front, front->Command1);
        pump();
    }

    EXPECT_TRUE(report.isEmpty()) << report.size() << " faults:\n" << report.join(u'\n').toStdString();
    for (const char* name : {"CustomPrintDialog", "frmPrintBoxes", "frmMsgBox2", "frmInputBox2", "frmTextWS", "frmPicWS",
                             "frmMagWS", "frmDialWS", "frmMChWS"})
        EXPECT_TRUE(looked.count(QString::fromLatin1(name))) << name << " was not looked at";
    Host().resetForTests();
    setMessageHost(messages);
    platform::ForgetChosenPrinter();
}

} // namespace windowfit
