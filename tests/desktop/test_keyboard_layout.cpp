// Polish, Slovak and Welsh words typed on a real keyboard layout: the test run's private
// X display is switched to the Polish, then the Slovak layout (setxkbmap), or given a
// Welsh keyboard (xkbcomp), and xdotool types through the X server (XTEST) as the
// learner's keyboard would, ł with AltGr, č on the digit row, a capital with Shift. The
// windows get the keys the platform makes of them; the test reads what the learner
// reads: the box, the score, the keys' colours. It also checks that the keys the X
// keyboard gives are those the other tests send (support/RealKeys.h). The layout goes
// back to "us" at the end.
#include "mixgap/MixGapTestSupport.h"
#include "dialogue/DialogueTestSupport.h"
#include "support/RealKeys.h"
#include "core/runtime/Random.h"
#include "dialogue/front/DialogueFrontRules.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/gapfill/frmGapOutput.h"
#include "mixgap/passagegaps/PassageGapWindows.h"
#include "wordgames/clickfill/frmOneWord.h"
#include "wordgames/nextletter/frmLetters.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace keyboardlayout {

using namespace qv;
using namespace mixgaptest;

namespace {

constexpr int kGapFillTile = 4, kWriteGapsTile = 19, kNextLetterTile = 7, kClickFillTile = 14;

// The key presses that type text, as a widget receives them.
class KeyLog : public QObject {
public:
    explicit KeyLog(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    ~KeyLog() override
    {
        if (m_w) m_w->removeEventFilter(this);
    }
    std::vector<qvtest::RealKey> keys;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->text().isEmpty()) keys.push_back({k->key(), k->modifiers() & Qt::ShiftModifier, k->text()});
        }
        return false;
    }

private:
    QPointer<QWidget> m_w;
};

// The text of every key press the program gets, seen before any window's own reading
// of its keys (the filter installed last is asked first).
class PressLog : public QObject {
public:
    PressLog() { qApp->installEventFilter(this); }
    ~PressLog() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) texts << static_cast<QKeyEvent*>(e)->text();
        return false;
    }
};

class KeyboardLayout : public MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on an X display";
        setTextMeasurer(nullptr);   // the real fonts, as the learner has them
        SetRandomSeed(91);
    }
    void TearDown() override
    {
        if (m_layoutSet) EXPECT_TRUE(Run(QStringLiteral("setxkbmap"), {QStringLiteral("us")}));
        MixGapTest::TearDown();
    }

    // Runs a program of the set-up on the display, at most 20 seconds.
    static ::testing::AssertionResult Run(const QString& program, const QStringList& args)
    {
        return qvtest::RunDesktopProgram(program, args);
    }
    ::testing::AssertionResult SetLayout(const char* layout)
    {
        m_layoutSet = true;
        return Run(QStringLiteral("setxkbmap"), {QString::fromLatin1(layout)});
    }
    // A Welsh keyboard: the UK layout with ŵ and ŷ on AltGr+w and AltGr+y (Ŵ and Ŷ with
    // Shift as well), loaded into the display's keyboard (xkbcomp).
    ::testing::AssertionResult SetWelshKeyboard()
    {
        m_layoutSet = true;
        QTemporaryFile keymap(QDir::temp().filePath(QStringLiteral("welsh-XXXXXX.xkb")));
        if (!keymap.open()) return ::testing::AssertionFailure() << "no temporary file";
        keymap.write(R"xkb(xkb_keymap {
    xkb_keycodes { include "evdev+aliases(qwerty)" };
    xkb_types { include "complete" };
    xkb_compat { include "complete" };
    xkb_symbols {
        include "pc+gb+inet(evdev)+level3(ralt_switch)"
        key <AD02> { type[Group1] = "FOUR_LEVEL_ALPHABETIC", [ w, W, wcircumflex, Wcircumflex ] };
        key <AD06> { type[Group1] = "FOUR_LEVEL_ALPHABETIC", [ y, Y, ycircumflex, Ycircumflex ] };
    };
    xkb_geometry { include "pc(pc105)" };
};
)xkb");
        keymap.close();
        return Run(QStringLiteral("xkbcomp"), {QStringLiteral("-w"), QStringLiteral("0"), keymap.fileName(),
                                               qEnvironmentVariable("DISPLAY")});
    }

    // The learner clicks into the box and types on the keyboard; true once the box reads
    // `expected` (at most five seconds). The keys the box got are those the other tests
    // send for the same characters.
    static ::testing::AssertionResult TypeOnKeyboard(VbTextBox& box, const QString& keys, const QString& expected)
    {
        QWidget* window = box.editor()->window();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 5000))
            return ::testing::AssertionFailure() << "the window never became active";
        box.SetFocus();
        box.setSelStart(box.Text().size());
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == box.editor(); }, 5000))
            return ::testing::AssertionFailure() << "the box never took the focus";
        KeyLog log(box.editor());
        const ::testing::AssertionResult typed =
            Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), keys});
        if (!typed) return typed;
        if (!QTest::qWaitFor([&] { return box.Text() == expected; }, 5000))
            return ::testing::AssertionFailure() << "the box reads \"" << box.Text().toStdString() << "\", not \""
                                                 << expected.toStdString() << "\"";
        if (log.keys.size() != static_cast<size_t>(keys.size()))
            return ::testing::AssertionFailure() << log.keys.size() << " key presses for " << keys.size() << " characters";
        for (int i = 0; i < keys.size(); ++i) {
            const qvtest::RealKey want = qvtest::RealKeyOf(keys[i]);
            const qvtest::RealKey& got = log.keys[static_cast<size_t>(i)];
            if (got.key != want.key || got.modifiers != want.modifiers || got.text != want.text)
                return ::testing::AssertionFailure()
                       << QString(keys[i]).toStdString() << " came as key 0x" << std::hex << got.key << " with text \""
                       << got.text.toStdString() << "\" and Shift " << bool(got.modifiers) << ", the tests send 0x"
                       << want.key << " with Shift " << bool(want.modifiers);
        }
        return ::testing::AssertionSuccess();
    }
    // The learner types keys into the active window, which reads them itself (the word
    // games); true once the last key has reached the program (at most five seconds).
    static ::testing::AssertionResult TypeIntoWindow(QWidget& window, const QString& keys)
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window, 5000))
            return ::testing::AssertionFailure() << "the window never became active";
        PressLog log;
        const ::testing::AssertionResult typed =
            Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), keys});
        if (!typed) return typed;
        if (!QTest::qWaitFor([&] { return log.texts.contains(keys.right(1)); }, 5000))
            return ::testing::AssertionFailure() << QString(keys.right(1)).toStdString() << " never came";
        pump();
        return ::testing::AssertionSuccess();
    }
    static void EnterOnKeyboard() { EXPECT_TRUE(Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")})); }

    // For looking at by eye: QV_SHOT_DIR keeps a picture of the window.
    static void Shot(QWidget& w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }

    template <class W> static W* FromTile(const char* pageName, int tile)
    {
        EXPECT_EQ(Open(QString::fromLatin1(pageName)), 0);
        QWidget* image = nullptr;
        if (auto* p = Host().find<frmExampPupStart>()) image = &p->Image1(tile);
        if (auto* p = Host().find<frmDialFront2>()) image = &p->Image1(tile);
        if (!image) return nullptr;
        Click(*image);
        pump();
        W* w = Host().find<W>();
        if (w) EXPECT_TRUE(QTest::qWaitForWindowExposed(w, 5000));
        return w;
    }

    bool m_layoutSet = false;
};

// One language's words, its layout, and what the learner types of each.
struct Typed {
    QString word;   // as the box reads it at the end
    QString keys;   // what the learner types (a gap of Gap Dialogue holds its first letter)
};
struct LayoutCase {
    const char* layout;
    int language;
    std::vector<QStringList> dialogue;   // A's lines, B's lines
    QStringList passage;                 // Gap Fill's and Write Gaps' passage
    std::vector<int> gaps;               // the gap words of the passage (from 1)
};

const LayoutCase& Polish()
{
    static const LayoutCase c{"pl", 600,
                              {{QStringLiteral(u"Dzień dobry."), QStringLiteral(u"Łódź jest daleko.")},
                               {QStringLiteral(u"Paweł śpi."), QStringLiteral(u"Żółw je.")}},
                              {QStringLiteral("Wczoraj"), QStringLiteral(u"poszłam"), QStringLiteral("na"),
                               QStringLiteral(u"łąkę"), QStringLiteral("z"), QStringLiteral(u"Pawłem.")},
                              {2, 4, 6}};
    return c;
}
const LayoutCase& Slovak()
{
    static const LayoutCase c{"sk", 1500,
                              {{QStringLiteral(u"Šťava je sladká."), QStringLiteral(u"Kôň beží.")},
                               {QStringLiteral(u"Čaj je horúci."), QStringLiteral(u"Žaba skáče.")}},
                              {QStringLiteral(u"Mačka"), QStringLiteral("pije"), QStringLiteral(u"šťavu"),
                               QStringLiteral("a"), QStringLiteral(u"kôň"), QStringLiteral(u"žerie.")},
                              {1, 3, 5}};
    return c;
}

} // namespace

// The first level of Gap Dialogue: the first word of every line a gap that holds its
// first letter; the learner types the rest and a space, which moves on to the next gap.
TEST_F(KeyboardLayout, GapDialogueTakesPolishAndSlovakWordsTypedOnTheirLayouts)
{
    for (const LayoutCase* c : {&Polish(), &Slovak()}) {
        SCOPED_TRACE(c->layout);
        ASSERT_TRUE(SetLayout(c->layout));
        state().FontCharset = 0;
        dialoguetest::SetDialogue(c->dialogue[0], c->dialogue[1]);
        state().ActivityLangBase = c->language;
        auto* f = FromTile<frmDialogueDDStart>("frmDialFront2", dialogue::kGapDialogueTile);
        ASSERT_NE(f, nullptr);
        // Lines in display order: A, B, A, B.
        QStringList firstWords;
        for (int k = 0; k < 4; ++k) firstWords << c->dialogue[k % 2][k / 2].section(u' ', 0, 0).remove(u'.');
        for (int row = 0; row < 4; ++row) {
            VbTextBox& box = f->GapBoxes(row)(1);
            ASSERT_TRUE(box.Visible());
            ASSERT_EQ(box.Text(), firstWords[row].left(1));
            EXPECT_TRUE(TypeOnKeyboard(box, firstWords[row].mid(1), firstWords[row])) << firstWords[row].toStdString();
        }
        Shot(*f, QStringLiteral("Gap Dialogue typed on the %1 layout").arg(QString::fromLatin1(c->layout)));
        Click(f->Command3);
        ASSERT_FALSE(messages->shown.empty());
        EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("100%  "))) << messages->last().prompt.toStdString();
        for (int row = 0; row < 4; ++row) EXPECT_FALSE(f->GapBoxes(row)(1).Visible()) << "line " << row + 1 << " right";
        Shot(*f, QStringLiteral("Gap Dialogue checked on the %1 layout").arg(QString::fromLatin1(c->layout)));
        Host().resetForTests();
        pump();
        messages->shown.clear();
    }
}

// Gap Fill: each gap clicked and its word typed, Enter checks.
TEST_F(KeyboardLayout, GapFillTakesPolishAndSlovakWordsTypedOnTheirLayouts)
{
    for (const LayoutCase* c : {&Polish(), &Slovak()}) {
        SCOPED_TRACE(c->layout);
        ASSERT_TRUE(SetLayout(c->layout));
        std::vector<mixgap::GapRecord> records;
        for (int w : c->gaps) records.push_back({c->passage[w - 1], w});
        SetGaps(c->passage, records);
        state().ActivityLangBase = c->language;
        auto* f = FromTile<frmGapOutput>("frmExampPupStart", kGapFillTile);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->game().gapCount(), static_cast<int>(c->gaps.size()));
        for (int g = 1; g <= f->game().gapCount(); ++g) {
            const QString answer = f->game().gap(g).answer;
            EXPECT_TRUE(TypeOnKeyboard(f->box(g), answer, answer)) << answer.toStdString();
        }
        EnterOnKeyboard();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown.empty(); }, 5000)) << "Enter checks";
        EXPECT_TRUE(messages->last().prompt.endsWith(QStringLiteral(" 100%"))) << messages->last().prompt.toStdString();
        for (int g = 1; g <= f->game().gapCount(); ++g) EXPECT_FALSE(f->box(g).Visible()) << "gap " << g << " right";
        Host().resetForTests();
        pump();
        messages->shown.clear();
    }
}

// A Welsh file in code page 1252 holds "d?r" and "s?n": the authoring program wrote '?'
// for the ŵ that code page lacks. Typed on the keyboard, dŵr and sŵn fill the gaps as
// typed, and Check takes them as the file holds them: both right.
TEST_F(KeyboardLayout, GapFillTakesAWelshWordTypedWithALetterItsFileLacks)
{
    ASSERT_TRUE(SetWelshKeyboard());
    const QStringList typed = {QStringLiteral(u"dŵr"), QStringLiteral(u"sŵn")};
    const QStringList held = {QStringLiteral("d?r"), QStringLiteral("s?n")};
    SetGaps({QStringLiteral("Mae"), held[0], QStringLiteral("a"), held[1]}, {{held[0], 2}, {held[1], 4}});
    state().ActivityLangBase = 300;
    auto* f = FromTile<frmGapOutput>("frmExampPupStart", kGapFillTile);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->game().gapCount(), 2);
    for (int g = 1; g <= 2; ++g) {
        const QString word = typed[held.indexOf(f->game().gap(g).answer)];
        EXPECT_TRUE(TypeOnKeyboard(f->box(g), word, word)) << word.toStdString();
    }
    EnterOnKeyboard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown.empty(); }, 5000)) << "Enter checks";
    EXPECT_TRUE(messages->last().prompt.endsWith(QStringLiteral(" 100%"))) << messages->last().prompt.toStdString();
}

// Write Gaps: the answers typed into their rows, Enter checks, the score label reads.
TEST_F(KeyboardLayout, WriteGapsTakesPolishAndSlovakWordsTypedOnTheirLayouts)
{
    for (const LayoutCase* c : {&Polish(), &Slovak()}) {
        SCOPED_TRACE(c->layout);
        ASSERT_TRUE(SetLayout(c->layout));
        SetPassage(c->passage);
        const QString text = GapPassageText(c->passage);
        std::vector<std::pair<QStringList, int>> gaps;
        QStringList answers;
        for (int w : c->gaps) {
            answers << QString(c->passage[w - 1]).remove(u'.');
            gaps.push_back({{answers.last()}, static_cast<int>(text.indexOf(answers.last())) + 1});
        }
        WriteSection(gaps);
        state().ActivityLangBase = c->language;
        auto* f = FromTile<frmAltGapOutput>("frmExampPupStart", kWriteGapsTile);
        ASSERT_NE(f, nullptr);
        for (int r = 0; r < answers.size(); ++r)
            EXPECT_TRUE(TypeOnKeyboard(f->txtAnswer(r), answers[r], answers[r])) << answers[r].toStdString();
        EnterOnKeyboard();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f->scorelabel.Caption().endsWith(QStringLiteral(" 100%")); }, 5000))
            << f->scorelabel.Caption().toStdString();
        for (int r = 0; r < answers.size(); ++r)
            EXPECT_EQ(f->txtAnswer(r).ForeColor(), f->lookColour(mixgap::GapLook::Right)) << answers[r].toStdString();
        Host().resetForTests();
        pump();
        messages->shown.clear();
    }
}

// Click + Fill and Next Letter take the keys A to Z and the digits by their own codes: a
// letter beyond A to Z typed on its layout (ł with AltGr on the Polish one, č on the
// Slovak digit row) is passed by, wherever its key stands. Nothing is shown, nothing
// counted, no key turns red; the plain letters typed before it fill as ever.
struct PassedLetter {
    const char* layout;
    int language;
    QStringList passage;
    QString plain;       // the passage's first letters, typed before
    QString letter;      // the letter typed next, hidden at the caret
    activity::KeyRef key;   // Click + Fill's pad key that stands where the letter's key does
};

TEST_F(KeyboardLayout, ClickFillAndNextLetterPassByALetterBeyondAToZ)
{
    const PassedLetter cases[] = {
        {"pl", 600, {QStringLiteral(u"Paweł"), QStringLiteral(u"śpi.")}, QStringLiteral("Pawe"), QStringLiteral(u"ł"),
         {activity::KeyGroup::Letter, 'l' - 'a'}},
        {"pl", 600, {QStringLiteral(u"Może"), QStringLiteral("tak.")}, QStringLiteral("Mo"), QStringLiteral(u"ż"),
         {activity::KeyGroup::Letter, 'z' - 'a'}},
        {"sk", 1500, {QStringLiteral(u"Mačka"), QStringLiteral("pije.")}, QStringLiteral("Ma"), QStringLiteral(u"č"),
         {activity::KeyGroup::Digit, 4}},
    };
    for (const PassedLetter& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.letter.toStdString());
        ASSERT_TRUE(SetLayout(c.layout));
        SetPassage(c.passage);
        state().ActivityLangBase = c.language;
        {
            SCOPED_TRACE("Click + Fill");
            auto* f = FromTile<frmOneWord>("frmExampPupStart", kClickFillTile);
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(TypeIntoWindow(*f, c.plain));
            const QString filled = f->textBox().masked();
            ASSERT_EQ(filled.left(c.plain.size()), c.plain) << "the plain letters fill";
            ASSERT_EQ(filled[c.plain.size()], QChar(wordgames::kMask)) << c.letter.toStdString() << " comes next, hidden";
            const QString attempts = f->Label15.Caption();
            const QColor face = f->faces(c.key.group)(c.key.index).FillColor();
            ASSERT_TRUE(TypeIntoWindow(*f, c.letter));
            Shot(*f, QStringLiteral("Click + Fill after %1 typed on the %2 layout").arg(c.letter, QString::fromLatin1(c.layout)));
            EXPECT_EQ(f->textBox().masked(), filled) << "nothing shown";
            EXPECT_EQ(f->Label15.Caption().toStdString(), attempts.toStdString()) << "nothing counted";
            EXPECT_EQ(f->game().attemptCount(), c.plain.size());
            EXPECT_EQ(f->faces(c.key.group)(c.key.index).FillColor(), face) << "the key where the letter stands is not red";
            Host().resetForTests();
            pump();
        }
        {
            SCOPED_TRACE("Next Letter 1");
            auto* f = FromTile<frmLetters>("frmExampPupStart", kNextLetterTile);
            ASSERT_NE(f, nullptr);
            const QString score = f->Label4.Caption();
            ASSERT_TRUE(TypeIntoWindow(*f, c.letter));
            EXPECT_EQ(f->Label4.Caption().toStdString(), score.toStdString()) << "nothing counted";
            EXPECT_EQ(f->game().presses(), 0);
            for (int k = 0; k < 26; ++k)
                EXPECT_EQ(f->L2ButtonTop(k).FillColor(), QColor(255, 255, 255)) << "key " << char('A' + k) << " not red";
            EXPECT_FALSE(f->Label13.Visible()) << "no aid offered";
            // The passage's first letter, typed on the same layout, is taken.
            ASSERT_TRUE(TypeIntoWindow(*f, c.plain.left(1)));
            EXPECT_EQ(f->Label4.Caption().toStdString(), "100%");
            Host().resetForTests();
            pump();
        }
        messages->shown.clear();
    }
}

} // namespace keyboardlayout
