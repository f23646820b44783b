// Write Gaps, Prompt Gaps and Long Gaps played as a learner plays them: opened from
// the Mix and Gap page, gaps chosen in the passage and in the rows, answers typed and
// checked, long answers clicked, the panel scrolled, full screen, Restart and refusal.
#include "MixGapTestSupport.h"
#include "core/runtime/Random.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/passagegaps/PassageGapWindows.h"
#include "support/RealKeys.h"
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

namespace passagegapswindow {

using namespace qv;
using namespace qv::mixgap;
using namespace mixgaptest;

namespace {

const QStringList kStory = {"The",  "cat",   "sat",   "on",  "the", "mat.|vbCrLf|", "Then", "the",
                            "dog",  "came",  "and",   "the", "cat", "ran",          "up",   "the",
                            "tree", "while", "birds", "sang."};
// "The cat sat on the mat. \r\nThen the dog came and the cat ran up the tree while birds sang. "

constexpr int kWriteTile = 19, kPromptTile = 20, kLongTile = 21;

class PassageGapsTest : public MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        SetRandomSeed(11);
    }
    static void LongSection(const std::vector<std::pair<QString, int>>& gaps)
    {
        ProgramState& s = state();
        s.LongGapCount = static_cast<int>(gaps.size());
        for (int g = 1; g <= s.LongGapCount; ++g) {
            s.LongGapTexts[g] = gaps[g - 1].first;
            s.LongGapPositions[g] = gaps[g - 1].second;
        }
    }
    template <class W>
    W* Start(int tile)
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(tile));
        Click(page->Image1(tile));
        W* f = Host().find<W>();
        if (f) pump();
        return f;
    }
    static void Type(VbTextBox& box, const QString& text)
    {
        box.SetFocus();
        auto* edit = qobject_cast<QLineEdit*>(box.editor());
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void ClickPassage(PassageGapsForm& f, int position)
    {
        QTest::mouseClick(f.passageBox().viewport(), Qt::LeftButton, {}, f.passageBox().PointAt(position));
    }
    static QString Highlighted(const PassageGapsForm& f) { return f.passageBox().SelText(); }
};

} // namespace

TEST_F(PassageGapsTest, WriteGapsPlaysToTheEnd)
{
    SetPassage(kStory);
    WriteSection({{{"sat", "was sitting"}, 9}, {{"dog"}, 36}, {{"tree", "a tree"}, 70}});
    auto* f = Start<frmAltGapOutput>(kWriteTile);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Write Gaps - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The cat [01......] on the mat. \r\nThen the [02......] came and the "
                                                     "cat ran up the [03......] while birds sang. "));
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("1 - 3 of 3"));
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 0%"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 0/0 = 0%"));
    EXPECT_EQ(f->cmdCheck.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f->cmdAccents.Caption(), QStringLiteral("Accents"));
    EXPECT_FALSE(f->VScroll1.Visible());
    EXPECT_FALSE(f->cmdPrevious.Visible());
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(f->txtAnswer(r).Visible(), r < 3) << r;
    // Gap 1 is current: its digits and dots highlighted, its row in the current colour.
    EXPECT_EQ(Highlighted(*f), QStringLiteral("01......"));
    EXPECT_EQ(f->txtAnswer(0).BackColor(), f->currentRowColour());
    EXPECT_EQ(f->txtAnswer(1).BackColor(), QColor(Qt::white));

    // A click in the third mark makes it current.
    const int third = f->passageBox().Text().indexOf(QStringLiteral("[03"));
    ClickPassage(*f, third + 4);
    EXPECT_EQ(f->CurrentGap(), 3);
    EXPECT_EQ(Highlighted(*f), QStringLiteral("03......"));
    EXPECT_EQ(f->txtAnswer(2).BackColor(), f->currentRowColour());
    EXPECT_EQ(f->txtAnswer(0).BackColor(), QColor(Qt::white));

    // Typing in rows 1 and 2; Enter checks.
    Type(f->txtAnswer(0), QStringLiteral("  Was sitting!"));
    Type(f->txtAnswer(1), QStringLiteral("cow"));
    QTest::keyClick(f->txtAnswer(1).editor(), Qt::Key_Return);
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The cat [01] was sitting on the mat. \r\nThen the [02......] came and "
                                                     "the cat ran up the [03......] while birds sang. "));
    EXPECT_EQ(f->txtAnswer(0).Text(), QStringLiteral("was sitting"));
    EXPECT_EQ(f->txtAnswer(0).ForeColor(), f->lookColour(GapLook::Right));
    EXPECT_TRUE(f->txtAnswer(0).Locked());
    EXPECT_EQ(f->Label3(0).Caption(), QStringLiteral("1/1 "));
    EXPECT_EQ(f->txtAnswer(1).ForeColor(), f->lookColour(GapLook::Wrong));
    EXPECT_EQ(f->CurrentGap(), 2) << "the wrong gap is selected next";
    EXPECT_EQ(f->txtAnswer(1).BackColor(), f->currentRowColour());
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 50%"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 1/2 = 50%"));

    // Check again unchanged: nothing counted.
    Click(f->cmdCheck);
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 50%"));
    // Typing makes the text normal again; two more wrong tries give the answer away.
    Type(f->txtAnswer(1), QStringLiteral("cows"));
    EXPECT_EQ(f->txtAnswer(1).ForeColor(), f->lookColour(GapLook::Normal));
    Click(f->cmdCheck);
    Type(f->txtAnswer(1), QStringLiteral("horse"));
    Click(f->cmdCheck);
    EXPECT_EQ(f->txtAnswer(1).Text(), QStringLiteral("dog"));
    EXPECT_EQ(f->txtAnswer(1).ForeColor(), f->lookColour(GapLook::Revealed));
    EXPECT_EQ(f->Label3(1).Caption(), QStringLiteral("0/3 "));
    EXPECT_EQ(f->CurrentGap(), 3) << "then the first empty gap";
    EXPECT_TRUE(messages->shown.empty());

    // The last gap: the end message once, the counter "Finished!".
    Type(f->txtAnswer(2), QStringLiteral("A TREE"));
    Click(f->cmdCheck);
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The cat [01] was sitting on the mat. \r\nThen the [02] dog came and "
                                                     "the cat ran up the [03] a tree while birds sang. "));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished!\rScore = 40%"));
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("Finished!"));
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 40%"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 2/3 = 67%"));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(f->txtAnswer(r).BackColor(), QColor(Qt::white)) << r;
    Click(f->cmdCheck);
    EXPECT_EQ(messages->shown.size(), 1u);
    // A filled gap's highlight is its answer.
    ClickPassage(*f, 10);
    EXPECT_EQ(f->CurrentGap(), 1);
    EXPECT_EQ(Highlighted(*f), QStringLiteral("was sitting"));

    Click(f->Command3);
    EXPECT_EQ(Host().find<frmAltGapOutput>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmExampPupStart")));
}

// After Check, a row judged right is done: its box locked, yet still a stop of the Tab
// round. Letters typed there, accents with a dead key among them, go nowhere: no row and
// no gap changes. Tab on to an open row and they land there, and the next Check judges
// them where they were typed. Alike in Write Gaps and Prompt Gaps.
TEST_F(PassageGapsTest, LettersTypedOnADoneRowGoNowhere)
{
    for (const bool prompts : {false, true}) {
        SCOPED_TRACE(prompts ? "Prompt Gaps" : "Write Gaps");
        SetPassage(kStory);
        if (prompts) PromptSection({{{"sat"}, 9, "sit"}, {{"dog"}, 36, ""}, {{"tree"}, 70, "plant"}});
        else WriteSection({{{"sat"}, 9}, {{"dog"}, 36}, {{"tree"}, 70}});
        PassageGapsForm* f = prompts ? static_cast<PassageGapsForm*>(Start<frmPromptGapOutput>(kPromptTile))
                                     : static_cast<PassageGapsForm*>(Start<frmAltGapOutput>(kWriteTile));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
        const auto typed = [f] {
            QStringList gaps;
            for (int g = 1; g <= f->written().count(); ++g) gaps << f->written().gap(g).typed;
            return gaps.join(u'|');
        };
        const auto holds = [](const VbTextBox& box) { return QApplication::focusWidget() == box.editor(); };
        ASSERT_TRUE(holds(f->txtAnswer(0)));
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("sat")));
        QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("cat")));
        QTest::keyClick(f->windowHandle(), Qt::Key_Return);
        ASSERT_TRUE(f->txtAnswer(0).Locked()) << "the right row is done";
        ASSERT_EQ(typed(), QStringLiteral("sat|cat|"));
        ASSERT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 50%"));

        QTest::keyClick(f->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(holds(f->txtAnswer(0))) << "Shift+Tab goes back to the done row";
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8("tree\u00b4e")));
        EXPECT_EQ(typed(), QStringLiteral("sat|cat|"));
        EXPECT_EQ(f->txtAnswer(0).Text(), QStringLiteral("sat"));
        EXPECT_EQ(f->txtAnswer(1).Text(), QStringLiteral("cat"));
        EXPECT_EQ(f->txtAnswer(2).Text(), QString());
        EXPECT_TRUE(holds(f->txtAnswer(0)));

        QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(holds(f->txtAnswer(2)));
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("tree")));
        EXPECT_EQ(typed(), QStringLiteral("sat|cat|tree"));
        Click(f->cmdCheck);
        EXPECT_TRUE(f->txtAnswer(2).Locked()) << "judged where it was typed";
        EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 67%"));
        Host().resetForTests();
        pump();
    }
}

TEST_F(PassageGapsTest, SixGapsOrMoreScrollThePanel)
{
    QStringList words;
    std::vector<std::pair<QStringList, int>> gaps;
    for (int i = 1; i <= 12; ++i) {
        words << QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0'));
        gaps.push_back({{words.last()}, 1 + 4 * (i - 1)});
    }
    SetPassage(words);
    WriteSection(gaps);
    auto* f = Start<frmAltGapOutput>(kWriteTile);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->VScroll1.Visible());
    EXPECT_EQ(f->VScroll1.Min(), 5);
    EXPECT_EQ(f->VScroll1.Max(), 12);
    EXPECT_EQ(f->VScroll1.LargeChange(), 5);
    EXPECT_DOUBLE_EQ(f->VScroll1.Left() + f->VScroll1.Width(), f->Command3.Left() + f->Command3.Width());
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("1 - 5 of 12"));
    EXPECT_LE(f->Label3(0).Left() + f->Label3(0).Width(), f->VScroll1.Left());

    Type(f->txtAnswer(0), QStringLiteral("typed one"));
    // A click on mark 9 brings its row into view as the last row.
    ClickPassage(*f, f->passageBox().Text().indexOf(QStringLiteral("[09")) + 2);
    EXPECT_EQ(f->CurrentGap(), 9);
    EXPECT_EQ(f->RowOffset(), 4);
    EXPECT_EQ(f->SelectedRow(), 4);
    EXPECT_EQ(f->Label2(4).Caption(), QStringLiteral("9"));
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("5 - 9 of 12"));
    EXPECT_EQ(Highlighted(*f), QStringLiteral("09......"));
    Type(f->txtAnswer(4), QStringLiteral("w09"));
    // Back up: the typed answer of gap 1 is kept.
    f->VScroll1.setValue(5);
    EXPECT_EQ(f->RowOffset(), 0);
    EXPECT_EQ(f->txtAnswer(0).Text(), QStringLiteral("typed one"));
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("1 - 5 of 12"));
    EXPECT_EQ(f->CurrentGap(), 5) << "the selected row stays, showing another gap";
    Click(f->cmdCheck);
    EXPECT_EQ(f->CurrentGap(), 1) << "the wrong gap 1 is next";
    EXPECT_EQ(f->written().gap(9).typed, QStringLiteral("w09"));
    EXPECT_TRUE(f->written().done(9));

    // Six gaps: a large change of one.
    Host().resetForTests();
    SetPassage(words);
    gaps.resize(6);
    WriteSection(gaps);
    f = Start<frmAltGapOutput>(kWriteTile);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->VScroll1.Max(), 6);
    EXPECT_EQ(f->VScroll1.LargeChange(), 1);
}

// The keyboard alone reaches every gap both ways. A passage of a sentence a gap ("I saw a
// fox. I saw a cow. ..."), a word typed into each gap on the way down: Tab goes from row to
// row, and from the last row in view moves the rows on by one gap, the caret staying in
// that row. Shift+Tab goes back up from row to row, and from the first row in view moves
// the rows back by one gap the same way, so that it comes back to gap 1 through every
// gap, each with its word, its row in the current colour and its mark highlighted in the
// passage, the scroll bar and the counter following as when the learner scrolls. From
// gap 1 Shift+Tab goes on to the passage and the buttons; at Check, "ab" typed lands
// whole in the box the caret was last in (gap 1's, after its word), and no other gap
// changes. From the buttons Shift+Tab comes back into the rows at the last row in view.
// With five gaps or fewer the rows do not move.
TEST_F(PassageGapsTest, TabAndShiftTabReachEveryGapThroughTheRowsBothWays)
{
    const QStringList animals = {"fox", "cow", "hen", "pig", "owl", "bee", "ant", "elk"};
    struct Case {
        const char* window;
        int tile, gaps;
    };
    const Case cases[] = {{"frmAltGapOutput", kWriteTile, 8},
                          {"frmPromptGapOutput", kPromptTile, 8},
                          {"frmAltGapOutput", kWriteTile, 3},
                          {"frmPromptGapOutput", kPromptTile, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2 gaps").arg(QString::fromLatin1(c.window)).arg(c.gaps).toStdString());
        Host().resetForTests();
        QStringList words;
        for (int g = 0; g < c.gaps; ++g)
            words << QStringLiteral("I") << QStringLiteral("saw") << QStringLiteral("a") << animals[g] + u'.';
        SetPassage(words);
        const QString text = GapPassageText(words);
        std::vector<std::pair<QStringList, int>> written;
        std::vector<std::tuple<QStringList, int, QString>> prompted;
        for (int g = 0; g < c.gaps; ++g) {
            const int position = static_cast<int>(text.indexOf(animals[g])) + 1;
            written.push_back({{animals[g]}, position});
            prompted.push_back({{animals[g]}, position, QStringLiteral("animal")});
        }
        WriteSection(written);
        PromptSection(prompted);
        PassageGapsForm* f = c.tile == kWriteTile ? static_cast<PassageGapsForm*>(Start<frmAltGapOutput>(c.tile))
                                                  : Start<frmPromptGapOutput>(c.tile);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->written().count(), c.gaps);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
        const int shown = std::min(c.gaps, 5);
        const auto typedFor = [&](int g) { return animals[g - 1]; };

        // What has the focus, in the learner's words.
        const auto focused = [f]() -> std::string {
            QWidget* w = QApplication::focusWidget();
            for (int r = 0; r < 5; ++r)
                if (w && w == f->txtAnswer(r).editor())
                    return "row " + std::to_string(r + 1) + ", showing gap " + f->Label2(r).Caption().toStdString();
            if (w && w == f->Text1.editor()) return "the passage";
            if (auto* button = dynamic_cast<VbCommandButton*>(w)) return "the button " + button->Caption().toStdString();
            return w ? w->metaObject()->className() : "nothing";
        };
        // The caret in row `row` (0 to 4), which shows gap g as the current gap, with the
        // word typed into it so far; the rows, the bar and the counter as scrolled there.
        const auto onGap = [&](int row, int g, const QString& typed) -> ::testing::AssertionResult {
            if (QApplication::focusWidget() != f->txtAnswer(row).editor() || f->RowOffset() + row + 1 != g)
                return ::testing::AssertionFailure() << "the caret is in " << focused() << ", not in row " << row + 1
                                                     << " showing gap " << g;
            std::string wrong;
            const auto expect = [&wrong](bool holds, const std::string& what) {
                if (!holds) wrong += "; " + what;
            };
            expect(f->Label2(row).Caption() == QString::number(g),
                   "the row's label reads " + f->Label2(row).Caption().toStdString());
            expect(f->CurrentGap() == g, "the current gap is " + std::to_string(f->CurrentGap()));
            expect(f->SelectedRow() == row, "the selected row is " + std::to_string(f->SelectedRow() + 1));
            expect(Highlighted(*f) == QStringLiteral("%1......").arg(g, 2, 10, QLatin1Char('0')),
                   "the passage highlights \"" + Highlighted(*f).toStdString() + "\"");
            for (int r = 0; r < shown; ++r) {
                const QColor back = r == row ? f->currentRowColour() : QColor(Qt::white);
                expect(f->txtAnswer(r).BackColor() == back && f->Label3(r).BackColor() == back,
                       "row " + std::to_string(r + 1) + " is coloured " + f->txtAnswer(r).BackColor().name().toStdString());
                expect(f->txtAnswer(r).Text() == f->written().gap(f->RowOffset() + r + 1).typed,
                       "row " + std::to_string(r + 1) + " shows \"" + f->txtAnswer(r).Text().toStdString() + "\"");
            }
            expect(f->txtAnswer(row).Text() == typed,
                   "its box reads \"" + f->txtAnswer(row).Text().toStdString() + "\"");
            expect(f->written().gap(g).typed == typed,
                   "the gap holds \"" + f->written().gap(g).typed.toStdString() + "\"");
            if (c.gaps > 5)
                expect(f->VScroll1.Value() == f->RowOffset() + 5, "the bar stands at " + std::to_string(f->VScroll1.Value()));
            const QString counter = QStringLiteral("%1 - %2 of %3").arg(f->RowOffset() + 1).arg(f->RowOffset() + shown).arg(c.gaps);
            expect(f->Label1.Caption() == counter, "the counter reads \"" + f->Label1.Caption().toStdString() + "\"");
            if (wrong.empty()) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "on gap " << g << wrong;
        };
        const auto press = [f](Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(f->windowHandle(), Qt::Key_Tab, modifiers);
        };
        // For looking at by eye: QV_SHOT_DIR keeps a picture of the window.
        const auto shot = [&](const QString& when) {
            if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty() && QDir().mkpath(dir))
                f->grab().save(QDir(dir).filePath(
                    QStringLiteral("%1 %2 gaps %3.png").arg(QString::fromLatin1(c.window)).arg(c.gaps).arg(when)));
        };

        // Down: a word in each gap, Tab between.
        ASSERT_TRUE(onGap(0, 1, QString()));
        for (int g = 1; g <= c.gaps; ++g) {
            ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(typedFor(g)));
            ASSERT_TRUE(onGap(std::min(g, shown) - 1, g, typedFor(g)));
            if (g < c.gaps) press(Qt::NoModifier);
        }
        // Tab at the last gap stays there.
        press(Qt::NoModifier);
        ASSERT_TRUE(onGap(shown - 1, c.gaps, typedFor(c.gaps)));

        // Up: every gap in turn, back to gap 1 in row 1.
        for (int g = c.gaps - 1; g >= 1; --g) {
            press(Qt::ShiftModifier);
            const int row = std::max(0, g - std::max(0, c.gaps - shown) - 1);
            ASSERT_TRUE(onGap(row, g, typedFor(g))) << "Shift+Tab back to gap " << g;
            if (g == 3) shot(QStringLiteral("after Shift+Tab back to gap 3"));
        }
        if (c.gaps > 5) EXPECT_EQ(f->VScroll1.Value(), f->VScroll1.Min());

        // From gap 1 the focus leaves the rows, to the passage and on to the buttons; the
        // rows stay as they are, and Shift+Tab reaches Check.
        press(Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), f->Text1.editor()) << focused();
        bool atCheck = false;
        for (int i = 0; i < 12 && !atCheck; ++i) {
            ASSERT_EQ(f->RowOffset(), 0) << "Shift+Tab went on from " << focused();
            ASSERT_EQ(f->CurrentGap(), 1) << "Shift+Tab went on from " << focused();
            press(Qt::ShiftModifier);
            atCheck = QApplication::focusWidget() == &f->cmdCheck;
        }
        ASSERT_TRUE(atCheck) << "Shift+Tab never reached Check; the focus is on " << focused();
        EXPECT_TRUE(f->cmdCheck.showsFocus());

        // "ab" at Check: into gap 1's box, after its word.
        ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("ab")));
        EXPECT_TRUE(onGap(0, 1, typedFor(1) + QStringLiteral("ab")));
        for (int g = 2; g <= c.gaps; ++g) EXPECT_EQ(f->written().gap(g).typed, typedFor(g)) << "gap " << g;
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 0%")) << "nothing was checked";
        shot(QStringLiteral("after Shift+Tab to Check and ab"));

        // Round again by Shift+Tab: out of the rows, through the passage and the buttons,
        // and back into the rows at the last row in view, the rows where they were; up
        // through them to gap 1.
        const auto inRows = [f] {
            for (int r = 0; r < 5; ++r)
                if (QApplication::focusWidget() == f->txtAnswer(r).editor()) return true;
            return false;
        };
        press(Qt::ShiftModifier);
        ASSERT_FALSE(inRows());
        for (int i = 0; i < 12 && !inRows(); ++i) press(Qt::ShiftModifier);
        ASSERT_TRUE(onGap(shown - 1, shown, typedFor(shown))) << "Shift+Tab from the buttons into the rows";
        for (int g = shown - 1; g >= 1; --g) {
            press(Qt::ShiftModifier);
            ASSERT_TRUE(onGap(g - 1, g, g == 1 ? typedFor(1) + QStringLiteral("ab") : typedFor(g)));
        }
    }
}

TEST_F(PassageGapsTest, NoPlaceableGapTurnsTheTileIntoItsReason)
{
    SetPassage(kStory);
    WriteSection({{{"category"}, 5}, {{"  "}, 9}});
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    auto* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tileVisible(kWriteTile));
    Click(page->Image1(kWriteTile));
    EXPECT_EQ(Host().find<frmAltGapOutput>(), nullptr);
    EXPECT_TRUE(page->tileRefused(kWriteTile));
    EXPECT_EQ(page->Label100(kWriteTile).Caption(), QStringLiteral("Not Available. There are no valid gaps."));
}

TEST_F(PassageGapsTest, PromptGapsShowTheirPromptsAndColourThem)
{
    SetPassage(kStory);
    PromptSection({{{"sat"}, 9, "sit"},
                   {{"dog"}, 36, ""},
                   {{"tree"}, 70, "a tall plant with a trunk and branches that birds like to sit in and sing"}});
    auto* f = Start<frmPromptGapOutput>(kPromptTile);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Prompt Gaps - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->promptlabel(0).Caption(), QStringLiteral("(sit)"));
    EXPECT_EQ(f->promptlabel(1).Caption(), QString());
    EXPECT_LT(f->txtAnswer(1).Left(), f->txtAnswer(0).Left()) << "no prompt: the box starts near the bar's edge";
    // The long prompt wraps at 5000 twips, centred on its row.
    EXPECT_TRUE(f->promptlabel(2).WordWrap());
    EXPECT_DOUBLE_EQ(f->promptlabel(2).Width(), 5000);
    EXPECT_NEAR(f->promptlabel(2).Top() + f->promptlabel(2).Height() / 2, f->txtAnswer(2).Top() + 255, 1);
    EXPECT_DOUBLE_EQ(f->txtAnswer(2).Left(), f->promptlabel(2).Left() + 5000 + 120);
    // A click on a prompt selects its gap.
    Click(f->promptlabel(2));
    EXPECT_EQ(f->CurrentGap(), 3);
    Type(f->txtAnswer(0), QStringLiteral("sat"));
    Type(f->txtAnswer(1), QStringLiteral("cat"));
    Click(f->cmdCheck);
    EXPECT_EQ(f->promptlabel(0).ForeColor(), f->lookColour(GapLook::Right));
    EXPECT_EQ(f->promptlabel(1).ForeColor(), f->lookColour(GapLook::Wrong));
    EXPECT_FALSE(f->passageBox().Text().contains(QStringLiteral("(sit)")));
    Type(f->txtAnswer(1), QStringLiteral("do"));
    EXPECT_EQ(f->promptlabel(1).ForeColor(), f->lookColour(GapLook::Normal));

    // Full screen and back keeps the typed answers and the prompts.
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_EQ(f->txtAnswer(1).Text(), QStringLiteral("do"));
    EXPECT_EQ(f->promptlabel(0).Caption(), QStringLiteral("(sit)"));
    Click(f->ResizePic);
    EXPECT_EQ(f->txtAnswer(1).Text(), QStringLiteral("do"));
    EXPECT_EQ(f->txtAnswer(0).Text(), QStringLiteral("sat"));
    EXPECT_DOUBLE_EQ(f->promptlabel(2).Width(), 5000);
}

TEST_F(PassageGapsTest, LongGapsJudgeAClickOnAnyPartOfARowOnce)
{
    SetPassage(kStory);
    LongSection({{"the mat", 16}, {"  the dog came ", 34}, {"up the tree", 60}});
    auto* f = Start<frmLongGapOutput>(kLongTile);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Long Gaps - Quarvelin Play - story.PTX"));
    EXPECT_FALSE(f->cmdCheck.Visible());
    EXPECT_FALSE(f->cmdAccents.Visible());
    EXPECT_TRUE(f->cmdPrevious.Visible());
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The cat sat on [01......]. \r\nThen [02......] and the cat ran "
                                                     "[03......] while birds sang. "));
    EXPECT_EQ(f->Label2(0).Caption(), QStringLiteral("A"));
    EXPECT_EQ(f->Label2(2).Caption(), QStringLiteral("C"));
    auto rowOf = [&](const QString& text) {
        for (int r = 0; r < 3; ++r)
            if (f->promptlabel(r).Caption() == text) return r;
        return -1;
    };
    const int dogRow = rowOf(QStringLiteral("the dog came"));
    const int matRow = rowOf(QStringLiteral("the mat"));
    ASSERT_GE(dogRow, 0);
    ASSERT_GE(matRow, 0);

    // A wrong choice for gap 1, clicked on its bar.
    Click(f->Label3(dogRow));
    EXPECT_EQ(f->txtAnswer(dogRow).Text(), QStringLiteral("01"));
    EXPECT_EQ(f->txtAnswer(dogRow).ForeColor(), f->lookColour(GapLook::Wrong));
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 0%"));
    // The right one, clicked on its text.
    Click(f->promptlabel(matRow));
    const QString letter = ChoiceLetter(matRow + 1);
    EXPECT_TRUE(f->passageBox().Text().startsWith(QStringLiteral("The cat sat on [01=") + letter + QStringLiteral("] the mat.")));
    EXPECT_EQ(Highlighted(*f), QStringLiteral("the mat"));
    EXPECT_EQ(f->CurrentGap(), 1) << "the current gap does not move on";
    // Further clicks are ignored until an open gap is chosen.
    Click(*f->txtAnswer(dogRow).editor());
    EXPECT_EQ(f->choices().clicks(), 2);
    Click(f->cmdNext);
    EXPECT_EQ(f->CurrentGap(), 2);
    EXPECT_EQ(Highlighted(*f), QStringLiteral("02......"));
    Click(*f->txtAnswer(dogRow).editor());
    EXPECT_EQ(f->txtAnswer(dogRow).Text(), QStringLiteral("02"));
    EXPECT_EQ(f->txtAnswer(dogRow).ForeColor(), f->lookColour(GapLook::Right));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 1/2 = 50%"));
    // The last gap chosen in the passage.
    ClickPassage(*f, f->passageBox().Text().indexOf(QStringLiteral("[03")) + 1);
    EXPECT_EQ(f->CurrentGap(), 3);
    Click(f->Label3(rowOf(QStringLiteral("up the tree"))));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished!\rScore = 75%"));
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("Finished!"));
    // The focus goes back to the passage by the timer.
    f->Timer2.setEnabled(true);
    f->Timer2.fireNow();
    EXPECT_FALSE(f->Timer2.Enabled());
}

TEST_F(PassageGapsTest, SingleGameFilesOpenTheWindowsDirectly)
{
    const struct { const char* code; const char* form; } games[] = {
        {"_wgp_", "frmAltGapOutput"}, {"_pgp_", "frmPromptGapOutput"}, {"_lgp_", "frmLongGapOutput"}};
    for (const auto& g : games) {
        Host().resetForTests();
        SetPassage(kStory, QString::fromLatin1(g.code) + QStringLiteral("story._TX"));
        WriteSection({{{"sat"}, 9}});
        PromptSection({{{"sat"}, 9, "sit"}});
        LongSection({{"the mat", 16}});
        state().SingleGameCode = QString::fromLatin1(g.code);
        ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0) << g.code;
        Form* f = Window(QString::fromLatin1(g.form));
        ASSERT_NE(f, nullptr) << g.code;
        EXPECT_TRUE(f->Visible());
        auto* w = dynamic_cast<PassageGapsForm*>(f);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Command3.Caption(), QStringLiteral("Close"));
    }
}

TEST_F(PassageGapsTest, RestartPlacesTheGapsAfresh)
{
    SetPassage(kStory);
    WriteSection({{{"sat"}, 9}, {{"dog"}, 36}});
    auto* f = Start<frmAltGapOutput>(kWriteTile);
    ASSERT_NE(f, nullptr);
    Type(f->txtAnswer(0), QStringLiteral("sat"));
    Click(f->cmdCheck);
    Click(f->Command4);
    pump();
    auto* fresh = Host().find<frmAltGapOutput>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible());
    EXPECT_EQ(fresh->passageBox().Text().count(QStringLiteral("......]")), 2);
    EXPECT_EQ(fresh->txtAnswer(0).Text(), QString());
    EXPECT_EQ(fresh->scorelabel.Caption(), QStringLiteral("Score: 0%"));
}

TEST_F(PassageGapsTest, InstructionsSoundAndHelp)
{
    SetPassage(kStory);
    WriteSection({{{"sat"}, 9}});
    state().WriteGapInstructions = QStringLiteral("Fill in the gaps.");
    state().WriteGapSound = QStringLiteral("1");
    const QString sound = tempPath(QStringLiteral("story.wav"));
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();
    state().MagSoundFile = QStringLiteral("story.wav");
    state().MagSoundPath = sound;
    auto* f = Start<frmAltGapOutput>(kWriteTile);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->instructlabel.Visible());
    EXPECT_EQ(f->instructlabel.Caption(), QStringLiteral("Fill in the gaps."));
    EXPECT_DOUBLE_EQ(f->instructlabel.Top(), 3600);
    EXPECT_DOUBLE_EQ(f->Text1.Height(), 2775 - 360);
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_EQ(media->file, sound);
    EXPECT_TRUE(media->playing);
    Click(f->HelpPic);
    EXPECT_FALSE(media->playing);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Read the text and type the correct word")));
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));

    // Prompt Gaps without its sound flag: no player; no instructions: no line.
    Host().resetForTests();
    SetPassage(kStory);
    PromptSection({{{"sat"}, 9, "sit"}});
    state().MagSoundFile = QStringLiteral("story.wav");
    state().MagSoundPath = sound;
    auto* p = Start<frmPromptGapOutput>(kPromptTile);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->MediaPlayer1.Visible());
    EXPECT_FALSE(p->instructlabel.Visible());
}

TEST_F(PassageGapsTest, WriteGapsOffersTheSoundWhenItsFlagReadsAsOne)
{
    const QString sound = tempPath(QStringLiteral("story.wav"));
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();
    struct Case {
        const char* flag;
        bool offered;
    };
    const std::vector<Case> cases = {
        {"1", true},  {"1.0", true}, {"01", true}, {" 1", true}, {"1 ", true},
        {"0", false}, {"", false},   {"2", false}, {"0.5", false}, {"-1", false}, {"yes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        Host().resetForTests();
        SetPassage(kStory);
        WriteSection({{{"sat"}, 9}});
        state().WriteGapSound = QString::fromLatin1(c.flag);
        state().MagSoundFile = QStringLiteral("story.wav");
        state().MagSoundPath = sound;
        media->playing = false;
        auto* f = Start<frmAltGapOutput>(kWriteTile);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->MediaPlayer1.Visible(), c.offered);
        EXPECT_EQ(media->playing, c.offered);
    }
}

// The passage box of each window shows whole lines at design size and in full screen, on
// a screen of 1024 x 768 and of 1920 x 1080, at every step of its scroll, over a
// teacher's passage in each language: in full screen on 1920 x 1080 the top of a further
// line showed under the last whole one (German, Polish and the others), and scrolled at
// design size the tops of a line's capitals showed at the bottom.
using TeacherPassageGapsTest = TeacherScreensTest;

TEST_F(TeacherPassageGapsTest, ThePassageShowsWholeLinesAtEverySizeAndScroll)
{
    struct Window {
        const char* name;
        int tile;
    };
    for (const Window w : {Window{"frmAltGapOutput", kWriteTile}, Window{"frmPromptGapOutput", kPromptTile},
                           Window{"frmLongGapOutput", kLongTile}}) {
        for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
            for (const QSize screen : kScreens) {
                SCOPED_TRACE(std::string(w.name) + " over " + Named(&language, screen).toStdString());
                auto* f = StartOn<PassageGapsForm, frmExampPupStart>(screen, &language, nullptr, "ptx3", w.tile);
                ASSERT_NE(f, nullptr);
                ASSERT_EQ(f->formName(), QLatin1String(w.name));
                for (const char* size : {"design size", "full screen"}) {
                    SCOPED_TRACE(size);
                    if (QByteArray(size) == "full screen") f->ResizePic_Click();
                    pump();
                    EXPECT_EQ(CutLineAtAnyScroll(f->Text1).toStdString(), "");
                }
                if (screen.width() == 1920 && QByteArray(w.name) == "frmAltGapOutput") {
                    if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty() && QDir().mkpath(dir))
                        f->grab().save(QDir(dir).filePath(QStringLiteral("%1 %2.png").arg(w.name, Named(&language, screen))));
                }
            }
        }
    }
}

} // namespace passagegapswindow
