// Tab through the answer rows of Write Gaps and Prompt Gaps on the test run's private X
// display with openbox: xdotool types each answer and presses Tab through the X server
// (XTEST), as the learner's keyboard would, and the window moves its focus along its own
// focus chain. With more than five gaps the rows scroll: Tab from the last row reaches
// the focus catcher, which moves the rows on by one gap and keeps the focus on that row;
// with five or fewer, Tab from the last row stays there. The test reads what the learner
// reads: the row numbers, the boxes, the score.
#include "mixgap/MixGapTestSupport.h"
#include "core/runtime/Random.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/gapfill/frmGapOutput.h"
#include "mixgap/passagegaps/PassageGapWindows.h"
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace taborder {

using namespace qv;
using namespace mixgaptest;

namespace {

constexpr int kWriteGapsTile = 19, kPromptGapsTile = 20;

// The gap words, one a sentence: "I saw a fox. I saw a cow. ..."
const QStringList kAnswers = {"fox", "cow", "hen", "pig", "owl", "bee", "ant", "elk"};

struct GapWindow {
    const char* name;
    int tile;
};
const GapWindow kWriteGaps{"frmAltGapOutput", kWriteGapsTile};
const GapWindow kPromptGaps{"frmPromptGapOutput", kPromptGapsTile};

class TabOrder : public MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on an X display";
        setTextMeasurer(nullptr);   // the real fonts, as the learner has them
        SetRandomSeed(95);
    }

    // xdotool on the display with these arguments, at most 20 seconds.
    static ::testing::AssertionResult Xdotool(const QStringList& args)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return ::testing::AssertionFailure() << "xdotool is installed by the set-up";
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(5000);
            return ::testing::AssertionFailure() << "xdotool did not end";
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return ::testing::AssertionFailure() << "xdotool " << args.join(u' ').toStdString() << ": "
                                                 << p.readAllStandardError().toStdString();
        return ::testing::AssertionSuccess();
    }
    static ::testing::AssertionResult TypeOnKeyboard(const QString& text)
    {
        return Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }
    static ::testing::AssertionResult PressKey(const char* key)
    {
        return Xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
    }

    // A passage of a sentence for each gap, with the gaps of both sections on its words
    // (Prompt Gaps' prompts name the kind of word).
    static void SetExercise(int gaps)
    {
        QStringList words;
        for (int g = 0; g < gaps; ++g) words << QStringLiteral("I") << QStringLiteral("saw") << QStringLiteral("a") << kAnswers[g] + u'.';
        SetPassage(words);
        const QString text = GapPassageText(words);
        std::vector<std::pair<QStringList, int>> written;
        std::vector<std::tuple<QStringList, int, QString>> prompted;
        for (int g = 0; g < gaps; ++g) {
            const int position = static_cast<int>(text.indexOf(kAnswers[g])) + 1;
            written.push_back({{kAnswers[g]}, position});
            prompted.push_back({{kAnswers[g]}, position, QStringLiteral("animal")});
        }
        WriteSection(written);
        PromptSection(prompted);
    }

    // The window opened from its tile, active, the focus in its first row.
    static mixgap::PassageGapsForm* FromTile(const GapWindow& window)
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        if (!page) return nullptr;
        Click(page->Image1(window.tile));
        pump();
        auto* f = dynamic_cast<mixgap::PassageGapsForm*>(Host().find(QString::fromLatin1(window.name)));
        if (!f) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f, 5000));
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f, 5000));
        return f;
    }

    // What has the focus, in the learner's words.
    static std::string Focused(mixgap::PassageGapsForm& f)
    {
        QWidget* w = QApplication::focusWidget();
        for (int r = 0; r < 5; ++r)
            if (w && w == f.txtAnswer(r).editor())
                return "row " + std::to_string(r + 1) + ", showing gap " + f.Label2(r).Caption().toStdString();
        if (w && w == f.Text1.editor()) return "the passage";
        if (w == f.Command1.widget()) return "the focus catcher";
        if (auto* button = dynamic_cast<VbCommandButton*>(w)) return "the button " + button->Caption().toStdString();
        return w ? w->metaObject()->className() : "nothing";
    }
    // The focus in row `row` (0 to 4), which shows gap `gap` (at most five seconds).
    static ::testing::AssertionResult FocusOnRow(mixgap::PassageGapsForm& f, int row, int gap)
    {
        const auto there = [&] {
            return QApplication::focusWidget() == f.txtAnswer(row).editor() && f.RowOffset() + row + 1 == gap &&
                   f.Label2(row).Caption() == QString::number(gap);
        };
        if (QTest::qWaitFor(there, 5000)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the focus is on " << Focused(f) << ", not on row " << row + 1
                                             << " showing gap " << gap;
    }
    // What the learner typed into gap g reads `typed` (at most five seconds).
    static ::testing::AssertionResult GapReads(mixgap::PassageGapsForm& f, int g, const QString& typed)
    {
        if (QTest::qWaitFor([&] { return f.written().gap(g).typed == typed; }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "gap " << g << " reads \"" << f.written().gap(g).typed.toStdString()
                                             << "\", not \"" << typed.toStdString() << "\"; the focus is on "
                                             << Focused(f);
    }
    // Enter checks; every gap is right and the score reads 100%.
    static void CheckAllRight(mixgap::PassageGapsForm& f, int gaps)
    {
        ASSERT_TRUE(PressKey("Return"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.scorelabel.Caption() == QStringLiteral("Score: 100%"); }, 5000))
            << f.scorelabel.Caption().toStdString();
        for (int g = 1; g <= gaps; ++g) {
            EXPECT_TRUE(f.written().done(g)) << "gap " << g;
            EXPECT_EQ(f.written().gap(g).state, mixgap::GapLook::Right) << "gap " << g;
        }
    }

    // For looking at by eye: QV_SHOT_DIR keeps a picture of the window.
    static void Shot(QWidget& w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
};

} // namespace

// The learner types each answer and presses Tab to go on to the next gap: from row to
// row, and from the last row on (the rows scroll by one gap at a time, or with five
// gaps or fewer the focus stays in the last row); every word lands in its own gap, and
// Enter scores them all right.
TEST_F(TabOrder, EachWordTypedWithTabBetweenLandsInItsOwnGap)
{
    struct Case {
        const GapWindow* window;
        int gaps;
    };
    const Case cases[] = {{&kWriteGaps, 6}, {&kWriteGaps, 8}, {&kPromptGaps, 6}, {&kPromptGaps, 8},
                          {&kWriteGaps, 5}, {&kPromptGaps, 3}};
    for (const Case& c : cases) {
        const QString name = QStringLiteral("%1 with %2 gaps").arg(QString::fromLatin1(c.window->name)).arg(c.gaps);
        SCOPED_TRACE(name.toStdString());
        SetExercise(c.gaps);
        mixgap::PassageGapsForm* f = FromTile(*c.window);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->written().count(), c.gaps);
        EXPECT_EQ(f->VScroll1.Visible(), c.gaps > 5);
        for (int g = 1; g <= c.gaps; ++g) {
            const int row = std::min(g, 5) - 1;
            ASSERT_TRUE(FocusOnRow(*f, row, g));
            if (g == 6) Shot(*f, name + QStringLiteral(" after Tab from row 5"));
            ASSERT_TRUE(TypeOnKeyboard(kAnswers[g - 1]));
            ASSERT_TRUE(GapReads(*f, g, kAnswers[g - 1]));
            ASSERT_TRUE(PressKey("Tab"));
        }
        // Tab from the last row, showing the last gap: the focus stays there, and the
        // next key lands in that gap.
        const int last = std::min(c.gaps, 5) - 1;
        ASSERT_TRUE(FocusOnRow(*f, last, c.gaps));
        ASSERT_TRUE(TypeOnKeyboard(QStringLiteral("s")));
        ASSERT_TRUE(GapReads(*f, c.gaps, kAnswers[c.gaps - 1] + u's'));
        ASSERT_TRUE(PressKey("BackSpace"));
        ASSERT_TRUE(GapReads(*f, c.gaps, kAnswers[c.gaps - 1]));
        for (int g = 1; g <= c.gaps; ++g) EXPECT_EQ(f->written().gap(g).typed, kAnswers[g - 1]) << "gap " << g;
        CheckAllRight(*f, c.gaps);
        Host().resetForTests();
        pump();
        messages->shown.clear();
    }
}

// Shift+Tab goes back a row and keeps every word: a word put right after going back
// replaces the one that gap held. Shift+Tab from the first row in view moves the rows
// back by one gap while gaps lie above them, and from gap 1 leaves the rows for the
// passage without moving them. A letter typed there goes into gap 1, the box the caret
// was last in, and the caret with it; Tab goes on from there through the rows.
TEST_F(TabOrder, ShiftTabGoesBackARowAndFromTheFirstRowToThePassage)
{
    for (const GapWindow* window : {&kWriteGaps, &kPromptGaps}) {
        SCOPED_TRACE(window->name);
        SetExercise(8);
        mixgap::PassageGapsForm* f = FromTile(*window);
        ASSERT_NE(f, nullptr);
        // Gaps 1 to 6, gap 5 wrong at first: the rows show gaps 2 to 6.
        for (int g = 1; g <= 6; ++g) {
            ASSERT_TRUE(FocusOnRow(*f, std::min(g, 5) - 1, g));
            const QString word = g == 5 ? QStringLiteral("cat") : kAnswers[g - 1];
            ASSERT_TRUE(TypeOnKeyboard(word));
            ASSERT_TRUE(GapReads(*f, g, word));
            if (g < 6) ASSERT_TRUE(PressKey("Tab"));
        }
        // Back to gap 5, whose word is taken whole, and put right.
        ASSERT_TRUE(PressKey("shift+Tab"));
        ASSERT_TRUE(FocusOnRow(*f, 3, 5));
        ASSERT_TRUE(TypeOnKeyboard(kAnswers[4]));
        ASSERT_TRUE(GapReads(*f, 5, kAnswers[4]));
        // Back through rows 3, 2 and 1 (gaps 4, 3, 2), the rows back by one to gap 1 in
        // row 1, then out of the rows.
        for (int row = 2; row >= 0; --row) {
            ASSERT_TRUE(PressKey("shift+Tab"));
            ASSERT_TRUE(FocusOnRow(*f, row, row + 2));
        }
        ASSERT_TRUE(PressKey("shift+Tab"));
        ASSERT_TRUE(FocusOnRow(*f, 0, 1));
        ASSERT_TRUE(PressKey("shift+Tab"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f->Text1.editor(); }, 5000))
            << "the focus is on " << Focused(*f);
        const QString passage = f->passageBox().Text();
        ASSERT_TRUE(TypeOnKeyboard(QStringLiteral("z")));
        pump();
        EXPECT_EQ(f->passageBox().Text(), passage) << "the passage is read only";
        EXPECT_EQ(f->RowOffset(), 0) << "the rows stay";
        ASSERT_TRUE(GapReads(*f, 1, kAnswers[0] + u'z'));
        ASSERT_TRUE(FocusOnRow(*f, 0, 1));
        for (int g = 2; g <= 6; ++g) EXPECT_EQ(f->written().gap(g).typed, kAnswers[g - 1]) << "gap " << g;
        ASSERT_TRUE(PressKey("BackSpace"));
        ASSERT_TRUE(GapReads(*f, 1, kAnswers[0]));
        // Tab goes on through the rows to gaps 7 and 8.
        for (int g = 2; g <= 6; ++g) {
            ASSERT_TRUE(PressKey("Tab"));
            ASSERT_TRUE(FocusOnRow(*f, std::min(g, 5) - 1, g));
        }
        for (int g = 7; g <= 8; ++g) {
            ASSERT_TRUE(PressKey("Tab"));
            ASSERT_TRUE(FocusOnRow(*f, 4, g));
            ASSERT_TRUE(TypeOnKeyboard(kAnswers[g - 1]));
            ASSERT_TRUE(GapReads(*f, g, kAnswers[g - 1]));
        }
        CheckAllRight(*f, 8);
        Host().resetForTests();
        pump();
        messages->shown.clear();
    }
}

// Every answer typed, the learner goes back with Shift+Tab to a button and presses
// Enter: Enter checks, and does nothing else. On Restart the answers are not wiped
// after the score shows; on Return the window stays. Once.
TEST_F(TabOrder, EnterOnAButtonTabbedToChecksAndDoesNothingElse)
{
    struct Case {
        const GapWindow* window;
        const char* button;
    };
    const Case cases[] = {{&kPromptGaps, "Restart"}, {&kWriteGaps, "Restart"}, {&kPromptGaps, "Return"}, {&kWriteGaps, "Return"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window->name) + ", " + c.button);
        SetExercise(3);
        mixgap::PassageGapsForm* f = FromTile(*c.window);
        ASSERT_NE(f, nullptr);
        for (int g = 1; g <= 3; ++g) {
            ASSERT_TRUE(FocusOnRow(*f, g - 1, g));
            ASSERT_TRUE(TypeOnKeyboard(kAnswers[g - 1]));
            ASSERT_TRUE(GapReads(*f, g, kAnswers[g - 1]));
            if (g < 3) ASSERT_TRUE(PressKey("Tab"));
        }
        // Back along the order to the button, its focus shown.
        VbCommandButton& button = QString::fromLatin1(c.button) == QStringLiteral("Restart") ? f->Command4 : f->Command3;
        ASSERT_EQ(button.Caption(), QString::fromLatin1(c.button));
        for (int presses = 0; presses < 16 && QApplication::focusWidget() != button.widget(); ++presses) {
            ASSERT_TRUE(PressKey("shift+Tab"));
            QTest::qWait(50);
        }
        ASSERT_EQ(QApplication::focusWidget(), button.widget()) << "the focus is on " << Focused(*f);
        EXPECT_TRUE(button.showsFocus());
        if (QString::fromLatin1(c.button) == QStringLiteral("Restart")) Shot(*f, QStringLiteral("%1 on Restart").arg(c.window->name));
        const QPointer<mixgap::PassageGapsForm> window(f);
        messages->shown.clear();
        ASSERT_TRUE(PressKey("Return"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->scorelabel.Caption() == QStringLiteral("Score: 100%"); }, 5000))
            << f->scorelabel.Caption().toStdString();
        QTest::qWait(300);
        pump();
        ASSERT_FALSE(window.isNull());
        EXPECT_FALSE(f->isUnloaded()) << "Enter on " << c.button << " also pressed it";
        EXPECT_EQ(Host().find(QString::fromLatin1(c.window->name)), f) << "the window was restarted";
        EXPECT_EQ(messages->shown.size(), 1u) << "one box: the score";
        for (int g = 1; g <= 3; ++g) EXPECT_EQ(f->written().gap(g).typed, kAnswers[g - 1]) << "gap " << g;
        EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 100%"));
        if (QString::fromLatin1(c.button) == QStringLiteral("Restart"))
            Shot(*f, QStringLiteral("%1 after Enter on Restart").arg(c.window->name));
        Host().resetForTests();
        pump();
        messages->shown.clear();
    }
}

// The resize picture clicked with the mouse: full screen and back keep the gap the
// learner is in, its row and the focus in it, whatever lies under the pointer as the
// window grows.
TEST_F(TabOrder, FullScreenAndBackKeepTheGapTheLearnerIsIn)
{
    for (const int gaps : {4, 8}) {
        SCOPED_TRACE(gaps);
        SetExercise(gaps);
        mixgap::PassageGapsForm* f = FromTile(kWriteGaps);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(FocusOnRow(*f, 0, 1));
        ASSERT_TRUE(TypeOnKeyboard(kAnswers[0]));
        ASSERT_TRUE(PressKey("Tab"));
        ASSERT_TRUE(FocusOnRow(*f, 1, 2));
        for (const int fullScreen : {1, 0}) {
            SCOPED_TRACE(fullScreen ? "full screen" : "back at design size");
            QWidget* picture = f->ResizePic.widget();
            ASSERT_NE(picture, nullptr);
            const QPoint at = picture->mapToGlobal(picture->rect().center());
            ASSERT_TRUE(Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                 QStringLiteral("click"), QStringLiteral("1")}));
            ASSERT_TRUE(QTest::qWaitFor([&] { return state().FullScreen == fullScreen; }, 5000));
            QTest::qWait(500);
            EXPECT_EQ(f->CurrentGap(), 2);
            EXPECT_TRUE(FocusOnRow(*f, 1, 2));
            Shot(*f, QStringLiteral("Write Gaps with %1 gaps, %2").arg(gaps).arg(fullScreen ? "full screen" : "design size"));
        }
        ASSERT_TRUE(TypeOnKeyboard(kAnswers[1]));
        EXPECT_TRUE(GapReads(*f, 2, kAnswers[1]));
        EXPECT_EQ(f->written().gap(1).typed, kAnswers[0]);
        Host().resetForTests();
        pump();
        messages->shown.clear();
    }
}

// Gap Fill's boxes stand in the passage's canvas: the box the learner types in keeps the
// focus through full screen and back, and the next letters land in it.
TEST_F(TabOrder, GapFillsBoxKeepsTheFocusThroughFullScreen)
{
    QStringList words;
    for (int g = 0; g < 4; ++g) words << QStringLiteral("I") << QStringLiteral("saw") << QStringLiteral("a") << kAnswers[g] + u'.';
    std::vector<mixgap::GapRecord> records;
    for (int g = 0; g < 4; ++g) records.push_back({kAnswers[g] + u'.', 4 * g + 4});
    SetGaps(words, records);
    EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    auto* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    Click(page->Image1(4));
    pump();
    auto* f = Host().find<frmGapOutput>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f, 5000));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    VbTextBox& box = f->box(2);
    box.SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box.editor(); }, 5000));
    ASSERT_TRUE(TypeOnKeyboard(QStringLiteral("co")));
    for (const int fullScreen : {1, 0}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "back at design size");
        QWidget* picture = f->ResizePic.widget();
        const QPoint at = picture->mapToGlobal(picture->rect().center());
        ASSERT_TRUE(Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                             QStringLiteral("click"), QStringLiteral("1")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return state().FullScreen == fullScreen; }, 5000));
        QTest::qWait(500);
        EXPECT_EQ(QApplication::focusWidget(), box.editor()) << "the box lost the focus";
    }
    ASSERT_TRUE(TypeOnKeyboard(QStringLiteral("w")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.Text() == QStringLiteral("cow"); }, 5000)) << box.Text().toStdString();
}

} // namespace taborder
