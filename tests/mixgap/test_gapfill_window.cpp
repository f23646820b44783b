// Gap Fill played as a learner plays it: opened from the Mix and Gap page on the example
// exercise, boxes filled by typing and by dropping bank words, checked with Enter and
// with Check, a wrong answer cleared with "X", restarted, scrolled, switched to full
// screen, refused, and opened from a single-game file.
#include "support/LessonEditions.h"
#include "support/RealKeys.h"
#include "support/TeacherFiles.h"
#include "MixGapTestSupport.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/loaders/Loaders.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/gapfill/frmGapOutput.h"
#include "support/WindowFit.h"
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <algorithm>
#include <cmath>

namespace gapfillwindow {

using namespace qv;
using namespace mixgaptest;

namespace {

constexpr int kGapTile = 4;
const QColor kInk(64, 64, 64);
const QColor kPage(220, 58, 12);

class GapFillTest : public MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        SetRandomSeed(2026);
    }
    // The example exercise with its sound folder, copied into the test's folder and opened.
    frmExampPupStart* OpenBreakfast()
    {
        const QString from = QStringLiteral(QV_SOURCE_DIR "/examples/");
        const QString path = tempPath(QStringLiteral("Breakfast.PTX"));
        EXPECT_TRUE(QFile::copy(from + QStringLiteral("Breakfast.PTX"), path));
        QDir().mkpath(tempPath(QStringLiteral("Breakfast_sounds")));
        QFile::copy(from + QStringLiteral("Breakfast_sounds/desayuno.wav"),
                    tempPath(QStringLiteral("Breakfast_sounds/desayuno.wav")));
        state().AppTitle = QStringLiteral("Quarvelin Play");
        EXPECT_EQ(OpenMixGapFile(path), 0);
        return Host().find<frmExampPupStart>();
    }
    frmExampPupStart* OpenPage()
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        return Host().find<frmExampPupStart>();
    }
    // A passage of 300 words whose two gaps stand a screen apart: "charlie", the 3rd word,
    // and "kilo", the 250th. (Set before the page opens.)
    static void SetScrollingPassage()
    {
        QStringList words;
        for (int i = 1; i <= 300; ++i) words << QStringLiteral("palabra%1").arg(i);
        words[2] = QStringLiteral("charlie");
        words[249] = QStringLiteral("kilo");
        SetGaps(words, {{"charlie", 3}, {"kilo", 250}});
    }
    static frmGapOutput* Game() { return Host().find<frmGapOutput>(); }
    frmGapOutput* StartFrom(frmExampPupStart* page)
    {
        if (!page || !page->tileVisible(kGapTile)) return nullptr;
        Click(page->Image1(kGapTile));
        pump();
        return Game();
    }
    static QStringList BankWords(const frmGapOutput& f)
    {
        QStringList words;
        for (int g = 1; g <= f.game().gapCount(); ++g) words << f.pbLabel2(g).Caption();
        return words;
    }
    static int BankSlotOf(const frmGapOutput& f, const QString& word)
    {
        for (int g = 1; g <= f.game().gapCount(); ++g)
            if (f.pbLabel2(g).Caption() == word) return g;
        return 0;
    }
    // A bank word dragged and let go over box g: whether the box would take it, and
    // whether the drop was taken.
    static std::pair<bool, bool> DragOnto(frmGapOutput& f, int slot, int g)
    {
        QWidget* target = f.box(g).editor();
        const QPoint at = target->rect().center();
        std::unique_ptr<QMimeData> data(f.BankDragData(slot));
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return {enter.isAccepted(), drop.isAccepted()};
    }
    static void Type(frmGapOutput& f, int g, const QString& text)
    {
        QWidget* editor = f.box(g).editor();
        editor->setFocus();
        qvtest::TypeRealKeys(editor, text);
    }
    static void MouseOver(frmGapOutput& f, int g)
    {
        QWidget* w = f.box(g).editor();
        QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()), w->mapToGlobal(QPointF(w->rect().center())),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    static QColor TextColour(const VbTextBox& b) { return b.ForeColor(); }
    // Whether the learner sees the rows of the canvas from `top` to `bottom` (twips from
    // its top) whole: inside the viewport, and inside the band of whole lines the canvas
    // shows.
    static bool CanvasRowsShow(const frmGapOutput& f, double top, double bottom)
    {
        const QRegion shown = f.Picture2.mask().isEmpty() ? QRegion(f.Picture2.rect()) : f.Picture2.mask();
        const int from = static_cast<int>(top / 15);
        const int to = static_cast<int>(std::ceil(bottom / 15));
        const QRect view(f.Picture2.mapFrom(&f.Picture1, QPoint(0, 0)), f.Picture1.size());
        const QRect band = shown.boundingRect() & view;
        return band.top() <= from && to <= band.bottom() + 1;
    }
    // Whether the passage's first line, and gap (1) with its number, show whole.
    static bool FirstLineAndGapOneShow(const frmGapOutput& f)
    {
        const mixgap::PassageDrawing& d = f.drawing();
        double first = f.Picture2.Height();
        for (const mixgap::DrawnText& t : d.texts) first = std::min(first, t.y);
        const VbTextBox& one = f.box(1);
        const VbLabel& number = f.gapnolabel(1);
        return CanvasRowsShow(f, first, first + d.lineHeight) && one.Visible()
               && CanvasRowsShow(f, one.Top(), one.Top() + one.Height())
               && CanvasRowsShow(f, number.Top(), number.Top() + number.Height());
    }
};

} // namespace

TEST_F(GapFillTest, TheExampleIsPlayedToItsEnd)
{
    frmExampPupStart* page = OpenBreakfast();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tileVisible(kGapTile)) << "the tile is offered";
    frmGapOutput* f = StartFrom(page);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gap Fill - Quarvelin Play - Breakfast.PTX"));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Check"));
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Accents"));
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Drag the words into the gaps."));
    EXPECT_TRUE(f->MediaPlayer1.Visible()) << "the passage is read aloud";

    const mixgap::GapFillGame& game = f->game();
    ASSERT_EQ(game.gapCount(), 6);
    QStringList answers;
    for (int g = 1; g <= 6; ++g) answers << game.gap(g).answer;
    EXPECT_EQ(answers, QStringList({"cocina", "café", "leche", "zumo", "pan", "colegio"}));
    QStringList bank = BankWords(*f);
    std::sort(bank.begin(), bank.end());
    QStringList sorted = answers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(bank, sorted) << "the bank holds every answer";
    EXPECT_TRUE(f->Shape1.Visible());
    for (int g = 1; g <= 6; ++g) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(f->box(g).Visible());
        EXPECT_DOUBLE_EQ(f->box(g).Width(), f->box(1).Width()) << "every box as wide as the widest answer";
        EXPECT_TRUE(f->gapnolabel(g).Visible());
        EXPECT_EQ(f->gapnolabel(g).Caption(), QStringLiteral("(%1)").arg(g));
        EXPECT_TRUE(f->pbLabel2(g).Visible());
        EXPECT_LT(f->pbLabel2(g).Top(), 7095) << "the bank stands above the band's bottom";
        EXPECT_GE(f->pbLabel2(g).Top(), f->Shape1.Top());
    }
    EXPECT_LE(f->Picture1.Top() + f->Picture1.Height(), f->Shape1.Top() - 240 + 1);

    // Typing fills box 1; a bank word dropped fills box 2 and the focus goes to Check.
    Type(*f, 1, QStringLiteral("Cocina "));
    EXPECT_EQ(game.entry(1), QStringLiteral("Cocina "));
    const auto [entered, dropped] = DragOnto(*f, BankSlotOf(*f, QStringLiteral("café")), 2);
    EXPECT_TRUE(entered);
    EXPECT_TRUE(dropped);
    EXPECT_EQ(f->box(2).Text(), QStringLiteral("café"));
    EXPECT_EQ(f->focusWidget(), &f->Command2);
    EXPECT_TRUE(f->pbLabel2(BankSlotOf(*f, QStringLiteral("café"))).Visible()) << "the word stays in the bank";
    // A box that holds text takes nothing.
    const auto [enteredFull, droppedFull] = DragOnto(*f, BankSlotOf(*f, QStringLiteral("leche")), 2);
    EXPECT_FALSE(enteredFull);
    EXPECT_FALSE(droppedFull);
    EXPECT_EQ(f->box(2).Text(), QStringLiteral("café"));
    // Text from elsewhere is no bank word.
    {
        QMimeData other;
        other.setText(QStringLiteral("leche"));
        QWidget* target = f->box(3).editor();
        QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_EQ(f->box(3).Text(), QString());
    }

    // A wrong answer in box 3; Enter checks.
    Type(*f, 3, QStringLiteral("milk"));
    QTest::keyClick(f->box(3).editor(), Qt::Key_Return);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 29%")) << "2 / (6 + 1)";
    EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
    EXPECT_FALSE(f->box(1).Visible());
    EXPECT_FALSE(f->box(2).Visible());
    EXPECT_TRUE(f->box(3).Visible());
    EXPECT_EQ(TextColour(f->box(3)), kPage) << "a wrong answer shows in the page's colour";
    EXPECT_EQ(f->box(3).Text(), QStringLiteral("milk"));
    EXPECT_TRUE(f->gapnolabel(1).Visible()) << "a solved gap keeps its number";
    QStringList green;
    for (const mixgap::DrawnText& t : f->drawing().texts)
        if (t.solved) green << t.text;
    EXPECT_EQ(green, QStringList({"cocina ", "café "}));
    EXPECT_EQ(f->focusWidget(), f->box(3).editor()) << "the first open box takes the focus";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // "X" over the wrong answer: shown at the box, hidden by its timer, and clearing it.
    MouseOver(*f, 4);
    EXPECT_FALSE(f->cmdDelete.Visible()) << "only over a wrong answer";
    MouseOver(*f, 3);
    EXPECT_TRUE(f->cmdDelete.Visible());
    EXPECT_DOUBLE_EQ(f->cmdDelete.Left(), f->box(3).Left());
    EXPECT_DOUBLE_EQ(f->cmdDelete.Top(), f->box(3).Top());
    EXPECT_EQ(f->DeleteBoxIndex(), game.gap(3).word);
    EXPECT_TRUE(f->DeleteTimer.Enabled());
    f->DeleteTimer.fireNow();
    EXPECT_FALSE(f->cmdDelete.Visible());
    EXPECT_FALSE(f->DeleteTimer.Enabled());
    MouseOver(*f, 3);
    Click(f->cmdDelete);
    EXPECT_EQ(f->box(3).Text(), QString());
    EXPECT_EQ(TextColour(f->box(3)), kInk);
    EXPECT_FALSE(f->cmdDelete.Visible());

    // Typing over a wrong answer makes it normal again.
    Type(*f, 4, QStringLiteral("agua"));
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 25%")) << "2 / (6 + 2)";
    EXPECT_EQ(TextColour(f->box(4)), kPage);
    Type(*f, 4, QStringLiteral("x"));
    EXPECT_EQ(TextColour(f->box(4)), kInk);

    // Everything right: the final message.
    f->box(4).setText(QString());
    for (int g = 3; g <= 6; ++g) Type(*f, g, game.gap(g).answer);
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished!\r\rYour final score is 75%")) << "6 / (6 + 2)";
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
    for (int g = 1; g <= 6; ++g) EXPECT_FALSE(f->box(g).Visible());
    // Check after the end reports the same.
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished!\r\rYour final score is 75%"));

    // Return shows the page with its tiles as they were.
    Click(f->Command3);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileVisible(kGapTile));
}

// A Polish spelling exercise, whose gaps are single Polish letters inside their words,
// plays alike in the Polish edition and in the English one: both gaps stand, and ż and ł
// typed into them finish it.
TEST_F(GapFillTest, APolishLetterIsAGapInEveryEdition)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        state().FontCharset = e.fontCharset;
        state().ActivityLangBase = e.language;
        SetGaps({QStringLiteral("Ta"), QStringLiteral(u"żaba"), QStringLiteral("jest"), QStringLiteral(u"mała.")},
                {{QStringLiteral(u"|gapleft|ż|gapright|aba"), 2}, {QStringLiteral(u"ma|gapleft|ł|gapright|a."), 4}});
        frmGapOutput* f = StartFrom(OpenPage());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->game().gapCount(), 2);
        EXPECT_EQ(f->game().gap(1).answer, QStringLiteral(u"ż"));
        EXPECT_EQ(f->game().gap(2).answer, QStringLiteral(u"ł"));
        Type(*f, 1, QStringLiteral(u"ż"));
        Type(*f, 2, QStringLiteral(u"ł"));
        Click(f->Command2);
        // The message speaks the exercise's language; the score ends it.
        EXPECT_TRUE(messages->last().prompt.endsWith(QStringLiteral(" 100%"))) << messages->last().prompt.toStdString();
        for (int g : {1, 2}) EXPECT_FALSE(f->box(g).Visible()) << g;
        Host().resetForTests();
    }
}

TEST_F(GapFillTest, NothingTypedScoresZero)
{
    SetGaps({"The", "cat", "sat", "on", "the", "mat."}, {{"cat", 2}, {"mat.", 6}});
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    // Both boxes as wide as "mat." in the passage font; the full stop after the box.
    EXPECT_EQ(f->game().gap(2).answer, QStringLiteral("mat"));
    EXPECT_EQ(f->game().gap(2).suffix, QStringLiteral("."));
    Click(f->Command2);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 0%"));
    EXPECT_EQ(f->game().wrongAnswerTotal(), 0);
    // "mat." typed with its full stop is wrong.
    Type(*f, 2, QStringLiteral("mat."));
    Click(f->Command2);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 0%"));
    EXPECT_EQ(f->game().wrongAnswerTotal(), 1);
}

TEST_F(GapFillTest, RestartStartsAfreshWithANewBankOrder)
{
    SetGaps(NumberedWords(12), {{"w2", 2}, {"w4", 4}, {"w6", 6}, {"w8", 8}, {"w10", 10}, {"w12", 12}});
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    Type(*f, 1, QStringLiteral("w2"));
    Type(*f, 2, QStringLiteral("no"));
    Click(f->Command2);
    ASSERT_TRUE(f->game().solved(1));
    const QStringList before = BankWords(*f);
    bool differs = false;
    for (int k = 0; k < 5 && !differs; ++k) {
        Click(Game()->Command4);
        pump();
        frmGapOutput* fresh = Game();
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->Visible()) << "Restart shows the new window";
        EXPECT_FALSE(fresh->game().solved(1));
        EXPECT_EQ(fresh->game().wrongAnswerTotal(), 0);
        EXPECT_TRUE(fresh->box(1).Visible());
        EXPECT_EQ(fresh->box(1).Text(), QString());
        EXPECT_EQ(fresh->game().gapCount(), 6) << "the same gaps";
        differs = BankWords(*fresh) != before;
    }
    EXPECT_TRUE(differs) << "a new bank order";
}

TEST_F(GapFillTest, TheExercisesRecordsStayAsLoaded)
{
    SetGaps({"I", "live", "in", "New", "York", "today"}, {{"New++", 4}, {"++York", 5}, {"today", 6}});
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->game().gapCount(), 2);
    EXPECT_EQ(f->game().gap(1).answer, QStringLiteral("New York"));
    EXPECT_EQ(state().GapCount, 3);
    EXPECT_EQ(state().GapTexts[1], QStringLiteral("New++"));
    EXPECT_EQ(state().GapTexts[2], QStringLiteral("++York"));
    EXPECT_EQ(state().GapPositions[3], 6);
    EXPECT_EQ(state().MagWordCount, 6);

    // Solved, the joined gap reads New York in green.
    Type(*f, 1, QStringLiteral("new york"));
    Click(f->Command2);
    const auto it = std::find_if(f->drawing().texts.begin(), f->drawing().texts.end(),
                                 [](const mixgap::DrawnText& t) { return t.solved; });
    ASSERT_NE(it, f->drawing().texts.end());
    EXPECT_EQ(it->text, QStringLiteral("New York "));
}

TEST_F(GapFillTest, NoUsableGapWithdrawsTheTile)
{
    SetGaps({"Hola", "?!", "amigo"}, {{"?!", 2}});
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tileVisible(kGapTile));
    Click(page->Image1(kGapTile));
    pump();
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileRefused(kGapTile));
    EXPECT_EQ(page->Label100(kGapTile).Caption(), QStringLiteral("Not Available. There are no valid gaps."));
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A left mark without its right mark is no usable gap either; nothing raises.
    Host().resetForTests();
    SetGaps({"I", "walked"}, {{"|gapleft|walk", 2}});
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    Click(page->Image1(kGapTile));
    pump();
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(page->tileRefused(kGapTile));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(GapFillTest, ASingleGameFileOpensItAndCloseClosesBoth)
{
    SetGaps({"The", "cat", "sat"}, {{"cat", 2}});
    state().ExerciseFileName = QStringLiteral("_gap_story._TX");
    state().SingleGameCode = QStringLiteral("_gap_");
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    pump();
    frmGapOutput* f = Game();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Close"));
    Click(f->Command3);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));

    // Refused as a single game: the page closes too.
    Host().resetForTests();
    SetGaps({"The", "cat", "sat"}, {{"dog", 2}});
    state().SingleGameCode = QStringLiteral("_gap_");
    EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 364);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
}

TEST_F(GapFillTest, ALongPassageScrollsAndCheckBringsTheFirstOpenBoxIntoView)
{
    QStringList words;
    for (int i = 1; i <= 300; ++i) words << QStringLiteral("palabra%1").arg(i);
    SetGaps(words, {{"palabra2", 2}, {"palabra290", 290}, {"palabra299", 299}});
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->VScroll1.Visible());
    EXPECT_GT(f->Picture2.Height(), f->Picture1.Height());
    EXPECT_EQ(f->VScroll1.Max(), qv::CLng(f->Picture2.Height() / 2));
    EXPECT_EQ(f->VScroll1.Min(), qv::CLng(f->Picture1.Height() / 2));
    EXPECT_DOUBLE_EQ(f->Picture2.Top(), 0);

    // Moving the bar moves the canvas (in half-twips) and gives the focus away.
    f->VScroll1.setValue(f->VScroll1.Min() + 500);
    EXPECT_DOUBLE_EQ(f->Picture2.Top(), f->Picture1.Height() - 2 * f->VScroll1.Value());
    EXPECT_EQ(f->focusWidget(), &f->blankbutton);
    f->VScroll1.setValue(f->VScroll1.Min());

    // Box 1 answered right: after Check the first open box (far down) is in view.
    Type(*f, 1, QStringLiteral("palabra2"));
    Click(f->Command2);
    const VbTextBox& open = f->box(2);
    EXPECT_LE(open.Top() + open.Height() + f->Picture2.Top(), f->Picture1.Height());
    EXPECT_GE(open.Top() + f->Picture2.Top(), 0);
    EXPECT_EQ(f->focusWidget(), open.editor());
}

// A passage that scrolls, its two gaps a screen apart (the 3rd and the 250th of 300
// words): the window opens with the caret in gap (1), and the letters typed at once land
// there. Tab takes the caret to gap (2), which the passage brings into view as Check
// does, the bar moving in its steps and the canvas with it; what is typed next, a space
// among it, lands in gap (2) and presses no Check. Shift+Tab goes back to gap (1),
// scrolled back into view.
TEST_F(GapFillTest, TabGoesFromGapToGapThroughAPassageThatScrolls)
{
    SetScrollingPassage();
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    ASSERT_TRUE(f->VScroll1.Visible()) << "the passage scrolls";
    const auto shows = [f](int g) {
        const VbTextBox& b = f->box(g);
        return CanvasRowsShow(*f, b.Top(), b.Top() + b.Height());
    };
    const auto holds = [f](int g) { return QApplication::focusWidget() == f->box(g).editor(); };
    ASSERT_FALSE(shows(2)) << "gap (2) lies a screen below gap (1)";
    // Each move of the bar is one step (or to its end), and the canvas follows it.
    const int step = std::max(1, static_cast<int>(CInt(60 * CurrentLayoutScale())));
    std::vector<int> values{f->VScroll1.Value()};
    QObject::connect(&f->VScroll1, &QScrollBar::valueChanged, f, [&values](int v) { values.push_back(v); });
    const auto movedInSteps = [&] {
        for (size_t i = 1; i < values.size(); ++i) {
            const int by = std::abs(values[i] - values[i - 1]);
            const bool atEnd = values[i] == f->VScroll1.Min() || values[i] == f->VScroll1.Max();
            if (by != step && !(atEnd && by < step)) return false;
        }
        return f->Picture2.Top() == mixgap::CanvasTopFor(f->VScroll1.Value(), f->Picture1.Height());
    };

    EXPECT_TRUE(holds(1)) << "the caret opens in gap (1)";
    EXPECT_TRUE(shows(1));
    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("charlie")));
    EXPECT_EQ(f->box(1).Text(), QStringLiteral("charlie"));

    QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(holds(2)) << "Tab goes to gap (2)";
    EXPECT_TRUE(shows(2)) << "and brings it into view";
    EXPECT_GT(f->VScroll1.Value(), f->VScroll1.Min());
    EXPECT_TRUE(movedInSteps());
    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("ki lo")));
    EXPECT_EQ(f->box(2).Text(), QStringLiteral("ki lo"));
    EXPECT_TRUE(messages->shown.empty()) << "Check was pressed";
    EXPECT_FALSE(f->game().markedWrong(2));
    if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty() && QDir().mkpath(dir))
        f->grab().save(QDir(dir).filePath(QStringLiteral("gapfill-tab-to-gap-2.png")));

    values.assign(1, f->VScroll1.Value());
    QTest::keyClick(f->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(holds(1)) << "Shift+Tab goes back to gap (1)";
    EXPECT_TRUE(shows(1)) << "scrolled back into view";
    EXPECT_TRUE(movedInSteps());
    EXPECT_EQ(f->box(1).Text(), QStringLiteral("charlie"));
    EXPECT_TRUE(messages->shown.empty());
}

// Every letter lands in the gap the learner is on, whatever holds the focus when it
// comes: after Tab to Check, after a click on the orange ground that ends Check's frame,
// and after a word dropped from the bank (the drop frames Check; the letters go on in the
// gap the learner is on). The gap takes them whole, brought into view; no other gap
// changes, and Check then scores what the learner typed.
TEST_F(GapFillTest, EveryLetterLandsInTheGapTheLearnerIsOn)
{
    SetScrollingPassage();
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    const auto holds = [f](int g) { return QApplication::focusWidget() == f->box(g).editor(); };
    const auto shows = [f](int g) {
        const VbTextBox& b = f->box(g);
        return CanvasRowsShow(*f, b.Top(), b.Top() + b.Height());
    };
    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("charlie")));
    QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("kil")));
    QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(f->Command2.showsFocus()) << "Tab frames Check";
    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("o")));
    EXPECT_FALSE(f->Command2.showsFocus());
    EXPECT_TRUE(holds(2));
    EXPECT_TRUE(shows(2));
    EXPECT_EQ(f->box(2).Text(), QStringLiteral("kilo"));
    EXPECT_EQ(f->box(1).Text(), QStringLiteral("charlie"));

    // Tab to Check, a click on the orange ground: the caret is back in gap (2).
    QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(f->Command2.showsFocus());
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(20, f->height() - 20));
    EXPECT_FALSE(f->Command2.showsFocus());
    EXPECT_TRUE(holds(2));
    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("s")));
    QTest::keyClick(f->windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(f->box(2).Text(), QStringLiteral("kilo"));
    EXPECT_EQ(f->box(1).Text(), QStringLiteral("charlie"));
    EXPECT_TRUE(messages->shown.empty()) << "Check was pressed";

    QTest::keyClick(f->windowHandle(), Qt::Key_Return);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.contains(QStringLiteral("100%"))) << messages->last().prompt.toStdString();
}

// A word dropped from the bank frames Check. Dropped onto another gap than the one the
// learner is typing in, it leaves them there: "szk" in gap (3), "kawę" dropped onto gap
// (2), "oły" goes on in gap (3). Dropped onto the gap the learner is in, it hands them on
// to the next empty gap, past filled ones and round to the first; where none is left
// empty, the letters go into no gap and the frame ends. Check then scores what is there.
TEST_F(GapFillTest, TheLettersAfterADropGoOnWhereTheLearnerIsTyping)
{
    state().ActivityLangBase = 600;
    SetGaps({"Rano", "jem", "śniadanie,", "piję", "kawę", "i", "idę", "do", "szkoły", "z", "bratem."},
            {{"śniadanie,", 3}, {"kawę", 5}, {"szkoły", 9}, {"bratem.", 11}});
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    const auto gaps = [f] {
        QStringList texts;
        for (int g = 1; g <= f->game().gapCount(); ++g) texts << f->box(g).Text();
        return texts.join(QStringLiteral(" | "));
    };
    const auto clickInto = [f](int g) {
        QTest::mouseClick(f->box(g).editor(), Qt::LeftButton, {}, QPoint(4, f->box(g).editor()->height() / 2));
    };
    const auto drop = [f](const char* word, int g) {
        const int slot = BankSlotOf(*f, QString::fromUtf8(word));
        ASSERT_GT(slot, 0);
        EXPECT_EQ(DragOnto(*f, slot, g), std::make_pair(true, true));
        EXPECT_TRUE(f->Command2.showsFocus()) << "the drop frames Check";
    };
    ASSERT_EQ(f->game().gapCount(), 4);
    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("śniadanie")));
    clickInto(3);
    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("szk")));
    {
        SCOPED_TRACE("a drop onto another gap");
        drop("kawę", 2);
        ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("oły")));
        EXPECT_EQ(gaps(), QStringLiteral("śniadanie | kawę | szkoły | "));
        EXPECT_EQ(QApplication::focusWidget(), f->box(3).editor());
    }
    {
        SCOPED_TRACE("a drop onto the gap the learner is in, the last one: round to the next empty gap");
        f->box(1).setText(QString());
        clickInto(4);
        drop("bratem", 4);
        ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("śniadanie")));
        EXPECT_EQ(gaps(), QStringLiteral("śniadanie | kawę | szkoły | bratem"));
        EXPECT_EQ(QApplication::focusWidget(), f->box(1).editor());
    }
    {
        SCOPED_TRACE("a drop onto the gap the learner is in, the last empty one: no gap takes the letters");
        f->box(2).setText(QString());
        clickInto(2);
        drop("kawę", 2);
        ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("xy")));
        EXPECT_EQ(gaps(), QStringLiteral("śniadanie | kawę | szkoły | bratem"));
        EXPECT_FALSE(f->Command2.showsFocus()) << "the letters end the frame";
        EXPECT_TRUE(messages->shown.empty()) << "Check was pressed";
    }
    QTest::keyClick(f->windowHandle(), Qt::Key_Return);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.contains(QStringLiteral("100%"))) << messages->last().prompt.toStdString();
}

// The full-screen picture, on and off, leaves the caret in its gap (in view, the passage
// scrolled to it or not), and what is typed next lands there.
TEST_F(GapFillTest, FullScreenOnAndOffLeavesTheCaretInItsGap)
{
    QStringList words;
    for (int i = 1; i <= 300; ++i) words << QStringLiteral("palabra%1").arg(i);
    SetGaps(words, {{"palabra3", 3}, {"palabra250", 250}});
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    const auto shows = [f](int g) {
        const VbTextBox& b = f->box(g);
        return CanvasRowsShow(*f, b.Top(), b.Top() + b.Height());
    };
    for (const int g : {1, 2}) {
        SCOPED_TRACE(g == 1 ? "gap (1), nothing scrolled" : "gap (2), the passage scrolled");
        if (g == 2) QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f->box(g).editor());
        ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("ab")));
        for (const int fullScreen : {1, 0}) {
            Click(f->ResizePic);
            ASSERT_EQ(state().FullScreen, fullScreen);
            EXPECT_EQ(QApplication::focusWidget(), f->box(g).editor()) << "the gap keeps the caret";
            EXPECT_TRUE(shows(g)) << "in view";
        }
        ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("cd")));
        EXPECT_EQ(f->box(g).Text(), QStringLiteral("abcd"));
    }
    EXPECT_EQ(f->box(1).Text(), QStringLiteral("abcd"));
}

TEST_F(GapFillTest, FullScreenRedrawsThePassageAndKeepsTheBank)
{
    SetGaps(NumberedWords(30), {{"w3", 3}, {"w7", 7}, {"w19", 19}, {"w25", 25}});
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    Type(*f, 1, QStringLiteral("w3"));
    Click(f->Command2);
    const QStringList bank = BankWords(*f);
    std::vector<double> lefts;
    for (int g = 1; g <= 4; ++g) lefts.push_back(f->pbLabel2(g).Left());
    const double boxWidth = f->box(2).Width();

    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_DOUBLE_EQ(f->Width(), display->w);
    EXPECT_TRUE(f->Visible());
    const double s = CurrentLayoutScale();
    ASSERT_GT(s, 1);
    EXPECT_EQ(BankWords(*f), bank) << "the bank is not shuffled again";
    for (int g = 1; g <= 4; ++g) {
        EXPECT_TRUE(f->pbLabel2(g).Visible());
        EXPECT_NEAR(f->pbLabel2(g).Left(), CurrentLayoutOffsetX() + lefts[static_cast<size_t>(g - 1)] * s, 1);
    }
    EXPECT_FALSE(f->box(1).Visible()) << "a solved gap stays solved";
    EXPECT_TRUE(f->box(2).Visible());
    EXPECT_DOUBLE_EQ(f->Picture2.Left(), 240 * s);
    EXPECT_DOUBLE_EQ(f->Shape2.Left(), 0);
    EXPECT_DOUBLE_EQ(f->Shape2.Width(), f->ScaleWidth());
    EXPECT_DOUBLE_EQ(f->MediaPlayer1.Top(), f->Command4.Top());
    EXPECT_EQ(f->drawing().canvasPoints, f->PassageFontSize() * s);

    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_DOUBLE_EQ(f->Width(), f->DesignWidth);
    for (int g = 1; g <= 4; ++g) EXPECT_NEAR(f->pbLabel2(g).Left(), lefts[static_cast<size_t>(g - 1)], 1);
    EXPECT_DOUBLE_EQ(f->box(2).Width(), boxWidth);
    EXPECT_FALSE(f->box(1).Visible());
}

TEST_F(GapFillTest, WithoutTheBankThePassageTakesItsPlace)
{
    SetGaps({"The", "cat", "sat"}, {{"cat", 2}}, 0);
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Shape1.Visible());
    EXPECT_FALSE(f->pbLabel2(1).Visible());
    EXPECT_DOUBLE_EQ(f->Picture1.Top() + f->Picture1.Height(), 7095);
}

TEST_F(GapFillTest, HelpShowsItsInstructions)
{
    SetGaps({"The", "cat", "sat"}, {{"cat", 2}});
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    Click(f->HelpPic);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, state().UIText[9807]);
    EXPECT_FALSE(messages->last().prompt.isEmpty());
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
}

TEST_F(GapFillTest, ABankWordPressedStartsADragOfItsWord)
{
    SetGaps({"The", "cat", "sat"}, {{"cat", 2}, {"sat", 3}});
    frmGapOutput* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    std::vector<int> dragged;
    f->startBankDrag = [&dragged](int slot) { dragged.push_back(slot); };
    QTest::mousePress(&f->pbLabel2(2), Qt::LeftButton);
    QTest::mouseRelease(&f->pbLabel2(2), Qt::LeftButton);
    ASSERT_EQ(dragged, std::vector<int>({2}));
    std::unique_ptr<QMimeData> data(f->BankDragData(2));
    EXPECT_EQ(data->text(), f->pbLabel2(2).Caption());
    QTest::mousePress(&f->pbLabel2(1), Qt::RightButton);
    QTest::mouseRelease(&f->pbLabel2(1), Qt::RightButton);
    EXPECT_EQ(dragged.size(), 1u) << "only the left button drags";
}

TEST_F(GapFillTest, ThePassageShowsWholeLinesAtEveryScrollAndSize)
{
    // The example in the learner's fonts scrolls by its last line ("desayuno!"): at the
    // top that line stays blank rather than cut, and the bar brings it in whole.
    setTextMeasurer(nullptr);
    frmGapOutput* f = StartFrom(OpenBreakfast());
    ASSERT_NE(f, nullptr);
    for (const char* size : {"design size", "full screen"}) {
        SCOPED_TRACE(size);
        if (QByteArray(size) == "full screen") {
            Click(f->ResizePic);
            ASSERT_EQ(state().FullScreen, 1);
        }
        ASSERT_TRUE(f->VScroll1.Visible());
        // Where the last line stands on the canvas.
        const auto last = std::max_element(f->drawing().texts.begin(), f->drawing().texts.end(),
                                           [](const auto& a, const auto& b) { return a.y < b.y; });
        ASSERT_NE(last, f->drawing().texts.end());
        EXPECT_TRUE(last->text.startsWith(QStringLiteral("desayuno!")));
        auto lastLineShows = [&] { return CanvasRowsShow(*f, last->y, last->y + f->drawing().lineHeight); };
        for (int v = f->VScroll1.Min(); v <= f->VScroll1.Max(); v += f->VScroll1.SmallChange()) {
            f->VScroll1.setValue(v);
            EXPECT_EQ(qvtest::FitProblem(f->Picture2).toStdString(), "") << "scrolled to " << v;
            if (v == f->VScroll1.Min()) EXPECT_FALSE(lastLineShows());
        }
        f->VScroll1.setValue(f->VScroll1.Max());
        EXPECT_EQ(qvtest::FitProblem(f->Picture2).toStdString(), "");
        EXPECT_TRUE(lastLineShows());
        f->VScroll1.setValue(f->VScroll1.Min());
    }
}

TEST_F(GapFillTest, MidGameWithRealFonts)
{
    // The fonts the learner sees: solved, wrong and empty gaps over the bank.
    setTextMeasurer(nullptr);
    frmGapOutput* f = StartFrom(OpenBreakfast());
    ASSERT_NE(f, nullptr);
    Type(*f, 1, QStringLiteral("cocina"));
    Type(*f, 2, QStringLiteral("café"));
    Type(*f, 4, QStringLiteral("agua"));
    Click(f->Command2);
    EXPECT_TRUE(f->game().solved(1));
    EXPECT_TRUE(f->game().markedWrong(3) || f->game().markedWrong(4));
    const int leche = BankSlotOf(*f, QStringLiteral("leche"));
    DragOnto(*f, leche, 3);
    EXPECT_EQ(f->box(3).Text(), QStringLiteral("leche"));
    // Nothing overlaps: every open box lies inside the canvas and the passage ends above
    // the bank.
    for (int g = 3; g <= 6; ++g) {
        EXPECT_LE(f->box(g).Left() + f->box(g).Width(), f->Picture2.Width());
        EXPECT_LE(f->box(g).Top() + f->box(g).Height(), f->Picture2.Height());
    }
    EXPECT_GE(f->PassageFontSize(), 6);
    EXPECT_LE(f->PassageFontSize(), 24);
    const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
    if (!dir.isEmpty()) f->grab().toImage().save(QDir(dir).filePath(QStringLiteral("gapfill.png")));
    const int ms = qEnvironmentVariableIntValue("QV_SHOW_BOARD_MS");
    if (ms > 0) QTest::qWait(ms);
}

// Bank words of a teacher's own passage, long compounds and short words alike, are seen
// whole at design size and in full screen: each bank label is as wide and as high as its
// word in the font it is drawn in (full screen draws a larger one, whose whole pixels
// grow more than the label's scaled size).
TEST_F(GapFillTest, ABankOfLongWordsShowsWholeAtEverySize)
{
    setTextMeasurer(nullptr);
    struct Case {
        const char* what;
        int language;
        const char* talk;   // the passage around the gaps
        std::vector<const char*> bank;
    };
    const Case cases[] = {
        {"German compounds", 900, "Die Kinder spielen heute lange im großen Garten mit",
         {"Geburtstagsfeier", "Fahrradschlüssel", "Straßenbahnhof", "Kühlschränke", "Apfelschorle", "Schmetterlinge",
          "Sonnenblumen", "Handschuhfach"}},
        {"Spanish words", 1200, "Los montañeros vieron muchas cosas bonitas en las grandes",
         {"novelas", "girasoles", "montañas", "bibliotecas", "independencia", "agradecimiento", "conversaciones",
          "supermercados"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The talk, then a gap, for every bank word.
        QStringList words;
        std::vector<mixgap::GapRecord> records;
        for (const char* w : c.bank) {
            words += QString::fromUtf8(c.talk).split(u' ');
            words << QString::fromUtf8(w) + u'.';
            records.push_back({words.last(), static_cast<int>(words.size())});
        }
        SetGaps(words, records);
        state().ActivityLangBase = c.language;
        frmGapOutput* f = StartFrom(OpenPage());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->PassageFontSize(), 16) << "the size whose full screen rounds up";
        std::vector<QRectF> design;
        for (int g = 1; g <= f->game().gapCount(); ++g) {
            const VbLabel& l = f->pbLabel2(g);
            design.emplace_back(l.Left(), l.Top(), l.Width(), l.Height());
        }
        for (const char* size : {"design size", "full screen"}) {
            SCOPED_TRACE(size);
            const QRect panel = f->Shape1.widget()->geometry();
            for (int g = 1; g <= f->game().gapCount(); ++g) {
                const VbLabel& l = f->pbLabel2(g);
                EXPECT_TRUE(l.Visible()) << g;
                EXPECT_EQ(qvtest::FitProblem(l).toStdString(), "") << g;
                EXPECT_TRUE(panel.contains(l.geometry())) << l.Caption().toStdString();
            }
            Click(f->ResizePic);
        }
        // Back at design size, the bank is as it was.
        for (int g = 1; g <= f->game().gapCount(); ++g) {
            const VbLabel& l = f->pbLabel2(g);
            EXPECT_EQ(QRectF(l.Left(), l.Top(), l.Width(), l.Height()), design[static_cast<size_t>(g - 1)]) << g;
        }
        Host().resetForTests();
    }
}

// On a screen of 1920 x 1080 at a scale factor of 2 the window's pixels make a screen of
// 960 x 540, lower than the window's design size: it opens smaller, laid out anew, with
// its passage at the top, the first line and gap (1) in view (the passage stood scrolled
// down by what the viewport lost, an empty band over its third line). Over the example
// and a teacher's passage in each language, in the set-up's fonts; full screen and back
// keep the passage at its top. (The entry mixgap_scaled runs it at that scale factor.)
class GapFillOnAScaledScreen : public GapFillTest {
protected:
    void SetUp() override
    {
        GapFillTest::SetUp();
        display->w = 960 * 15.0;
        display->h = 540 * 15.0;
        setTextMeasurer(nullptr);
        state().TempFolder = tempPath(QStringLiteral("media"));   // a teacher's package unpacks its media there
    }
};

TEST_F(GapFillOnAScaledScreen, OpensWithTheFirstLineAndGapOneInView)
{
    std::vector<std::pair<QString, QString>> passages = {{QStringLiteral("the example"), QString()}};
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages)
        for (const QString& file : qvtest::WriteTeacherFiles(tempPath(QString::fromLatin1(language.name)), language))
            if (file.endsWith(QStringLiteral(".ptx3"))) passages.emplace_back(QString::fromLatin1(language.name), file);
    for (const auto& [what, path] : passages) {
        SCOPED_TRACE(what.toStdString());
        Host().resetForTests();
        state().FullScreen = 0;
        frmExampPupStart* page = nullptr;
        if (path.isEmpty()) {
            page = OpenBreakfast();
        } else {
            EXPECT_EQ(OpenMixGapFile(path), 0);
            page = Host().find<frmExampPupStart>();
        }
        frmGapOutput* f = StartFrom(page);
        ASSERT_NE(f, nullptr);
        ASSERT_LT(CurrentLayoutScale(), 1) << "the window opened smaller than its design";
        ASSERT_TRUE(f->VScroll1.Visible()) << "the passage scrolls";
        EXPECT_EQ(f->VScroll1.Value(), f->VScroll1.Min());
        EXPECT_TRUE(FirstLineAndGapOneShow(*f));
        if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty() && QDir().mkpath(dir))
            f->grab().save(QDir(dir).filePath(QStringLiteral("gapfill-scaled-%1.png").arg(what).replace(u' ', u'-')));
        for (const char* size : {"full screen", "back"}) {
            SCOPED_TRACE(size);
            Click(f->ResizePic);
            pump();
            EXPECT_EQ(f->VScroll1.Value(), f->VScroll1.Min());
            EXPECT_TRUE(FirstLineAndGapOneShow(*f));
        }
        // Scrolled to its end and back to full screen: the end still shows.
        f->VScroll1.setValue(f->VScroll1.Max());
        Click(f->ResizePic);
        pump();
        if (f->VScroll1.Visible()) EXPECT_EQ(f->VScroll1.Value(), f->VScroll1.Max());
        Click(f->ResizePic);
        pump();
    }
}

} // namespace gapfillwindow
