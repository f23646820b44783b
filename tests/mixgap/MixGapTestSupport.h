#pragma once
// What the Mix and Gap tests share: English texts, a passage exercise in the state as
// the loader leaves it, a fixed-width measurer, stand-ins for the activities the page
// starts and for the windows it goes to, and helpers to drive windows as a learner.
#include "activities/ClockTestSupport.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/FrameRecords.h"
#include "core/forms/FormHost.h"
#include "core/forms/Guard.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/state/ProgramState.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/gapfill/GapPreparation.h"
#include "mixgap/passagegaps/GapPlacement.h"
#include "support/QvTest.h"
#include "support/TeacherActivity.h"
#include "support/WindowFit.h"
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace mixgaptest {

// Every character 100 twips wide and a line 240 high, whatever the font.
class FixedWidthMeasurer : public qv::TextMeasurer {
public:
    double TextWidth(const QString& text, const qv::MeasureFont&) const override
    {
        qsizetype widest = 0;
        for (const QString& line : qv::TextLines(text))
            widest = std::max(widest, line.size());
        return 100.0 * static_cast<double>(widest);
    }
    double TextHeight(const QString& text, const qv::MeasureFont&) const override
    {
        return 240.0 * std::max<qsizetype>(1, qv::TextLines(text).size());
    }
};

// The words of a passage, as the Mix and Gap loader stores them (from 1).
inline void SetPassage(const QStringList& words, const QString& fileName = QStringLiteral("story.PTX"))
{
    qv::ProgramState& s = qv::state();
    s.AppTitle = QStringLiteral("Quarvelin Play");
    s.ExerciseFileName = fileName;
    s.ExerciseFolder = QStringLiteral("/home/learner/lessons/");
    s.MagWordCount = static_cast<int>(words.size());
    s.MagWords.redim(0, std::max<int>(1, static_cast<int>(words.size())));
    s.MagWordLengths.redim(0, std::max<int>(1, static_cast<int>(words.size())));
    for (int i = 0; i < words.size(); ++i) {
        s.MagWords[i + 1] = words[i];
        s.MagWordLengths[i + 1] = static_cast<int>(words[i].size());
    }
    s.ActivityList.clear();
    s.SingleGameCode.clear();
}

// A passage and Gap Fill's gap records, as the loader leaves them.
inline void SetGaps(const QStringList& words, const std::vector<qv::mixgap::GapRecord>& records, int bank = 1)
{
    SetPassage(words);
    qv::ProgramState& s = qv::state();
    for (int i = 1; i <= 60; ++i) {
        s.GapTexts[i].clear();
        s.GapPositions[i] = 0;
    }
    for (size_t i = 0; i < records.size(); ++i) {
        s.GapTexts[static_cast<int>(i) + 1] = records[i].text;
        s.GapPositions[static_cast<int>(i) + 1] = records[i].position;
    }
    s.GapCount = static_cast<int>(records.size());
    s.GapInstructions = QStringLiteral("Fill in the gaps.");
    s.GapWordBank = bank;
}

// Write Gaps' section: each gap's answers and stored place.
inline void WriteSection(const std::vector<std::pair<QStringList, int>>& gaps)
{
    qv::ProgramState& s = qv::state();
    s.WriteGapCount = static_cast<int>(gaps.size());
    for (int g = 1; g <= s.WriteGapCount; ++g) {
        for (int a = 1; a <= 4; ++a)
            s.WriteGapAnswers(a, g) = gaps[g - 1].first.value(a - 1);
        s.WriteGapPositions[g] = gaps[g - 1].second;
    }
}

// Prompt Gaps' section: each gap's answers, stored place and prompt.
inline void PromptSection(const std::vector<std::tuple<QStringList, int, QString>>& gaps)
{
    qv::ProgramState& s = qv::state();
    s.PromptGapCount = static_cast<int>(gaps.size());
    for (int g = 1; g <= s.PromptGapCount; ++g) {
        for (int a = 1; a <= 4; ++a)
            s.PromptGapAnswers(a, g) = std::get<0>(gaps[g - 1]).value(a - 1);
        s.PromptGapPositions[g] = std::get<1>(gaps[g - 1]);
        s.PromptGapPrompts[g] = std::get<2>(gaps[g - 1]);
    }
}

// The first fault `problem` finds in a text box of lines at any step of its scroll, from
// its top to its end ("scrolled to 3 of 9: ..."); empty when every step shows whole
// lines. The box is left where it was.
inline QString AtAnyScroll(const qv::VbTextBox& box, const std::function<QString(QPlainTextEdit&)>& problem)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(box.editor());
    if (!edit) return QStringLiteral("not a box of lines");
    // Every line laid out, as the box lays out what it shows when it draws.
    QTextDocument* document = edit->document();
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) document->documentLayout()->blockBoundingRect(b);
    QScrollBar* bar = edit->verticalScrollBar();
    const int kept = bar->value();
    QString cut;
    for (int v = bar->minimum(); v <= bar->maximum() && cut.isEmpty(); ++v) {
        bar->setValue(v);
        if (const QString p = problem(*edit); !p.isEmpty())
            cut = QStringLiteral("scrolled to %1 of %2: %3").arg(v).arg(bar->maximum()).arg(p);
    }
    bar->setValue(kept);
    return cut;
}

// What a text box shows cut at any step of its scroll, as the window fit check finds it.
inline QString CutAtAnyScroll(const qv::VbTextBox& box)
{
    if (!box.MultiLine()) return qvtest::FitProblem(box);
    return AtAnyScroll(box, [&box](QPlainTextEdit&) { return qvtest::FitProblem(box); });
}

// A line that the edge of a text box cuts at any step of its scroll: more than a pixel of
// a line shows above the box's bottom (the tops of its capitals and accents) but not all
// of its letters, or the same below its top ("scrolled to 3 of 9: 11 px of a 53 px line
// show at the bottom").
inline QString CutLineAtAnyScroll(const qv::VbTextBox& box)
{
    return AtAnyScroll(box, [&box](QPlainTextEdit& edit) {
        // What the learner sees of the text area: the viewport, within the box.
        const QWidget* viewport = edit.viewport();
        const int bottom = std::min(viewport->height(), box.height() - viewport->mapTo(&box, QPoint(0, 0)).y());
        // (A line's letters take its ascent and descent; a pixel below them is its leading.)
        const QFontMetrics fm(edit.font());
        const int ink = fm.ascent() + fm.descent();
        for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                QTextCursor at(block);
                at.setPosition(block.position() + layout->lineAt(i).textStart());
                const QRect r = edit.cursorRect(at);
                const int shown = bottom - r.top();
                if (r.top() < bottom && r.top() + r.height() > bottom && shown > 1 && shown < ink)
                    return QStringLiteral("%1 px of a %2 px line show at the bottom").arg(shown).arg(r.height());
                if (r.top() < -1 && r.top() + ink > 1)
                    return QStringLiteral("%1 px of a %2 px line show at the top").arg(r.top() + r.height()).arg(r.height());
            }
        }
        return QString();
    });
}

// A teacher's own files and the examples, opened as a learner opens them, in the set-up's
// fonts, on a screen of each size that full screen reaches.
class TeacherScreensTest : public qvtest::TeacherActivityTest {
protected:
    void SetUp() override
    {
        TeacherActivityTest::SetUp();
        qv::setTextMeasurer(nullptr);
    }
    static constexpr QSize kScreens[] = {{1024, 768}, {1920, 1080}};
    // On a screen of that size, the example's page (language nullptr) or the teacher's
    // file of the extension in the language, and the page's tile started: its window, as
    // the window it should be.
    template <class Window, class Page>
    Window* StartOn(QSize screen, const qvtest::TeacherLanguage* language, const char* example, const char* extension, int tile)
    {
        display->w = screen.width() * 15.0;
        display->h = screen.height() * 15.0;
        qv::state().FullScreen = 0;
        Page* page = nullptr;
        if (language) {
            page = dynamic_cast<Page*>(OpenTeacherWindow(*language, QString::fromLatin1(extension)));
        } else {
            qv::Host().resetForTests();
            Start(u'"' + qvtest::ExampleFile(example) + u'"');
            pump();
            page = qv::Host().find<Page>();
        }
        if (!page) return nullptr;
        page->Image1_Click(tile);
        pump();
        for (qv::Form* f : qv::Host().forms())
            if (f != page && f->isLoaded() && f->Visible() && f->formName() != QLatin1String("frmQVPlayStart"))
                return dynamic_cast<Window*>(f);
        return nullptr;
    }
    // The example, then the teacher's six languages.
    static std::vector<const qvtest::TeacherLanguage*> Sources()
    {
        std::vector<const qvtest::TeacherLanguage*> out = {nullptr};
        for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) out.push_back(&language);
        return out;
    }
    static QString Named(const qvtest::TeacherLanguage* language, QSize screen)
    {
        return QStringLiteral("%1 on %2 x %3")
            .arg(language ? QString::fromLatin1(language->name) : QStringLiteral("the example"))
            .arg(screen.width())
            .arg(screen.height());
    }
};

// "w1 w2 ... wn".
inline QStringList NumberedWords(int n, const QString& stem = QStringLiteral("w"))
{
    QStringList words;
    for (int i = 1; i <= n; ++i)
        words << stem + QString::number(i);
    return words;
}

// The passage text the gap games place their gaps in, for words 1 to n.
inline QString GapPassageText(const QStringList& words)
{
    return qv::mixgap::BuildGapPassage([&](int w) { return words[w - 1]; }, static_cast<int>(words.size()));
}

// How the stand-in activities behave, by window name.
struct StubScript {
    std::set<QString> refuse;   // refuse the passage during the load (by their Return)
    std::vector<QString> loads;
};
inline StubScript& Stubs()
{
    static StubScript s;
    return s;
}

// A stand-in activity over the passage, on the frame with the passage activities'
// Return: it refuses when told (by its Return, as they do) and shows itself when its
// tile says so.
class StubPassageActivity : public qv::activity::ActivityForm {
public:
    StubPassageActivity(QString name, bool showsItself) : StubPassageActivity(std::move(name), Record(showsItself)) {}
    // On another record (the Dialogue page's activities).
    StubPassageActivity(QString name, const qv::activity::FrameConfig& record)
        : ActivityForm(record), m_name(std::move(name))
    {
        setScaleSize(6000, 4000);
        Command1.Move(240, 240, 1500, 450);
        bindFrame(nullptr, &Command1);
    }
    QString formName() const override { return m_name; }
    std::function<qv::Form*()> freshMaker() const override
    {
        return [n = m_name, c = frameConfig()] { return new StubPassageActivity(n, c); };
    }
    qv::VbCommandButton Command1{this};

    void Form_Load() override
    {
        Stubs().loads.push_back(m_name);
        FrameHead();
        if (Stubs().refuse.count(m_name)) {
            Refuse();
            return;
        }
        FrameTail();
    }

    static qv::activity::FrameConfig Record(bool showsItself)
    {
        qv::activity::FrameConfig c;
        c.caption = {229};
        c.returning = qv::activity::records::PassageReturn();
        c.refusesByReturn = true;
        c.showsItselfAtLoad = showsItself;
        return c;
    }

private:
    QString m_name;
};

// A plain window standing in for the program's front page, a worksheet and the like.
class StubWindow : public qv::Form {
public:
    explicit StubWindow(QString name) : m_name(std::move(name)) { setScaleSize(4000, 3000); }
    QString formName() const override { return m_name; }
    std::function<void(StubWindow&)> onUnload;
    void Form_Unload(int&) override
    {
        if (onUnload) onUnload(*this);
    }

private:
    QString m_name;
};

// The fixture: English texts, no command line, a fixed-width measurer, and window
// factories that tests may stand in for (the real ones come back afterwards).
class MixGapTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        clocktest::LoadEnglishTexts();
        qv::ResetFrontPageSession();
        qv::SetProgramCommandLineForTests(QString());
        qv::ProgramState& s = qv::state();
        s.ProductName = QStringLiteral("Quarvelin");
        s.AppTitle = QStringLiteral("Quarvelin Play");
        s.SavedLeft = 1680;
        s.SavedTop = 1403;
        s.ExerciseFolderSetting = QStringLiteral("/home/learner/Quarvelin/");
        Stubs() = StubScript{};
        qv::setTextMeasurer(std::make_unique<FixedWidthMeasurer>());
        Replace(QStringLiteral("frmQVPlayStart"), [] { return new StubWindow(QStringLiteral("frmQVPlayStart")); });
    }
    void TearDown() override
    {
        qv::Host().resetForTests();
        for (auto& [name, make] : m_saved) {
            if (make)
                qv::Host().registerFactory(name, make);
            else
                qv::Host().unregisterFactory(name);
        }
        m_saved.clear();
        qv::setTextMeasurer(nullptr);
        qv::ResetFrontPageSession();
        QvTest::TearDown();
    }

    // Stands a window factory in for name.
    void Replace(const QString& name, std::function<qv::Form*()> make)
    {
        if (!m_saved.count(name))
            m_saved[name] = qv::Host().factory(name);
        qv::Host().registerFactory(name, std::move(make));
    }
    // A stand-in activity under a tile's window name.
    void Stub(const QString& name, bool showsItself = false)
    {
        Replace(name, [name, showsItself] { return new StubPassageActivity(name, showsItself); });
    }

    // Loads a window as a loader or a tile does; returns the error number (0 on success,
    // -1 when the program ended).
    static int Open(const QString& formName)
    {
        try {
            qv::Host().loadByName(formName);
        } catch (const qv::VbError& e) {
            return e.number();
        } catch (const qv::EndProgramUnwind&) {
            return -1;
        }
        return 0;
    }
    static qv::Form* Window(const QString& name) { return qv::Host().find(name); }
    // Opens the Mix and Gap page and starts the activity of a tile (offered), as a
    // learner's click does; the activity's window, or null.
    template <class W>
    static W* StartFromTile(int tile)
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = qv::Host().find<qv::frmExampPupStart>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(tile));
        Click(page->Image1(tile));
        W* f = qv::Host().find<W>();
        if (f) pump();
        return f;
    }
    static bool Shown(const QString& name)
    {
        qv::Form* f = Window(name);
        return f && f->Visible();
    }
    // A learner's click, through the program's guard as the event loop would run it.
    static void Click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, w.rect().center()); }
    // What the preview box of a front page (the Mix and Gap or the Dialogue page) shows
    // cut in a window and in full screen, as designed and grown with "+", at any step of
    // its scroll ("full screen, grown: scrolled to ..."); empty when every step shows
    // whole lines. The page ends in its window with its preview as designed.
    template <class Page>
    static QStringList PreviewCutAtEverySize(Page& page)
    {
        QStringList cuts;
        for (const char* step : {"design size", "grown", "full screen, grown", "full screen", "design size again"}) {
            const QString how = QString::fromLatin1(step);
            if (how.startsWith(QStringLiteral("full screen")) != (qv::state().FullScreen == 1) || how.endsWith(QStringLiteral("again")))
                Click(page.ResizePic);
            if (how.endsWith(QStringLiteral("grown")) != (page.Command2.Caption() == QStringLiteral("-")))
                Click(page.Command2);
            pump();
            if (const QString cut = CutAtAnyScroll(page.Text1); !cut.isEmpty()) cuts << how + QStringLiteral(": ") + cut;
            if (page.Text1.VisibleLineCount() < 2) cuts << how + QStringLiteral(": fewer than two lines show");
        }
        return cuts;
    }
    static void Act(const std::function<void()>& action) { qv::Guarded(nullptr, action); }

private:
    std::map<QString, std::function<qv::Form*()>> m_saved;
};

} // namespace mixgaptest
