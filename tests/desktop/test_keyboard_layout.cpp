// Polish, Slovak and Welsh words typed on a real keyboard layout: the test run's private
// X display is switched to the Polish, then the Slovak layout (setxkbmap), or given a
// Welsh keyboard (xkbcomp), and xdotool types through the X server (XTEST) as the
// learner's keyboard would, ł with AltGr, č on the digit row, a capital with Shift. The
// windows get the keys the platform makes of them; the test reads what the learner
// reads: the box, the score, the keys' colours. Type is played on the French, Czech and
// Polish layouts the same way. It also checks that the keys the X keyboard gives are
// those the other tests send (support/RealKeys.h). The layout goes back to "us" at the
// end.
#include "mixgap/MixGapTestSupport.h"
#include "activities/typing/frmTextType.h"
#include "dialogue/DialogueTestSupport.h"
#include "support/RealKeys.h"
#include "platform/LayoutKeys.h"
#include "core/runtime/Random.h"
#include "dialogue/front/DialogueFrontRules.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/gapfill/frmGapOutput.h"
#include "mixgap/passagegaps/PassageGapWindows.h"
#include "mixgap/textmix/frmTextMix.h"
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

constexpr int kGapFillTile = 4, kTextMixTile = 6, kWriteGapsTile = 19, kNextLetterTile = 7, kClickFillTile = 14;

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

// The text and the place of every key press the program gets that types something,
// seen before any window's own reading of its keys (the filter installed last is asked
// first), once: where the focus widget gets it, not again on the way to its parents.
class PressLog : public QObject {
public:
    PressLog() { qApp->installEventFilter(this); }
    ~PressLog() override { qApp->removeEventFilter(this); }
    QStringList texts;
    std::vector<quint32> places;   // the X key code of each

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Shift and AltGr held around a key type nothing of their own.
            if (k->text().isEmpty()) return false;
            texts << k->text();
            places.push_back(k->nativeScanCode());
        }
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
    // games); true once every key has reached the program (at most five seconds).
    static ::testing::AssertionResult TypeIntoWindow(QWidget& window, const QString& keys)
    {
        return KeyboardIntoWindow(window, {QStringLiteral("type"), keys}, keys.size());
    }
    // The same with the keys named as xdotool names them ("comma", "eacute", "ae"), one
    // character each; `places` gets where each key stands (its X key code).
    static ::testing::AssertionResult PressKeys(QWidget& window, const QStringList& keys,
                                                std::vector<quint32>* places = nullptr)
    {
        return KeyboardIntoWindow(window, QStringList{QStringLiteral("key")} + keys, keys.size(), places);
    }
    // xdotool's command (type or key, then what it types) run on the active window, a key
    // each 40 ms; true once `count` keys that type something have reached the program.
    static ::testing::AssertionResult KeyboardIntoWindow(QWidget& window, QStringList command, qsizetype count,
                                                         std::vector<quint32>* places = nullptr)
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window, 5000))
            return ::testing::AssertionFailure() << "the window never became active";
        PressLog log;
        command.insert(1, QStringLiteral("--delay"));
        command.insert(2, QStringLiteral("40"));
        const ::testing::AssertionResult typed = Run(QStringLiteral("xdotool"), command);
        if (!typed) return typed;
        if (!QTest::qWaitFor([&] { return log.texts.size() >= count; }, 5000))
            return ::testing::AssertionFailure() << log.texts.size() << " of " << count << " keys came";
        pump();
        if (places) *places = log.places;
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

// Text Mix: the passage typed into the answer box on the Polish and Slovak layouts; Tab
// moves the focus on along the window's order (the box of words, then Check) and types
// nothing into the answer, and Enter on Check judges the passage right. (Tab typed a
// tab character into the answer, which then read as wrong from its start.)
TEST_F(KeyboardLayout, TextMixTakesAPassageTypedOnItsLayoutAndTabMovesOn)
{
    for (const LayoutCase* c : {&Polish(), &Slovak()}) {
        SCOPED_TRACE(c->layout);
        ASSERT_TRUE(SetLayout(c->layout));
        SetPassage(c->passage);
        state().ActivityLangBase = c->language;
        auto* f = FromTile<frmTextMix>("frmExampPupStart", kTextMixTile);
        ASSERT_NE(f, nullptr);
        const QString passage = c->passage.join(u' ');
        ASSERT_TRUE(TypeOnKeyboard(f->Text2, passage, passage));
        ASSERT_TRUE(Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f->Text1.editor(); }, 5000))
            << "Tab from the answer goes to the box of words";
        EXPECT_EQ(f->Text2.Text(), passage) << "Tab typed into the answer";
        Shot(*f, QStringLiteral("Text Mix %1 after Tab").arg(QString::fromLatin1(c->layout)));
        ASSERT_TRUE(Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f->Command2.widget(); }, 5000))
            << "Tab from the box of words goes to Check";
        EXPECT_TRUE(f->Command2.showsFocus());
        EnterOnKeyboard();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown.empty(); }, 5000)) << "Enter on Check checks";
        EXPECT_EQ(messages->last().prompt, AT(140) + u' ' + AT(149)) << messages->last().prompt.toStdString();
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

// Type on the layouts of other countries: each key counts by what its own layout puts
// on it without Shift or AltGr. A letter a to z is that letter's key, wherever the
// layout has it (French a where a US keyboard has Q, m where it has ";", Czech z and y
// swapped) and with AltGr too (French æ on the a key, Polish ł on the l key); a key of
// the digit row is its digit (French &, é, ", Czech +, ě, š, č ... as typed without
// Shift); any other key counts nothing, though a US keyboard has a letter there (the
// French comma stands where its M does). The same on a keyboard with two layouts,
// switched to the second.
struct TypeOnLayout {
    const char* layout;
    int language;                // the exercise's language: its charset and alphabet
    QString answer;              // the one line's answer, every character hidden
    QStringList silent;          // keys that count nothing (xdotool's names)
    std::vector<quint32> places;  // where they stand (X key codes)
    QStringList typed;           // keys that reveal the answer, one character each
    bool secondGroup = false;    // the layout is the second of two, switched to
};

TEST_F(KeyboardLayout, TypeCountsEachKeyByWhatItsOwnLayoutPutsOnIt)
{
    const auto names = [](const char* list) { return QString::fromLatin1(list).split(u' '); };
    const TypeOnLayout cases[] = {
        {"fr", 0, QStringLiteral("azqma1234567890"), names("comma question semicolon colon exclam ugrave"),
         {58, 58, 59, 60, 61, 48},
         names("a z q m ae ampersand eacute quotedbl apostrophe parenleft minus egrave underscore ccedilla agrave")},
        // xdotool takes each key from the first key code that has it in any layout: these
        // are all the French one's.
        {"us,fr", 0, QStringLiteral("azma12"), names("comma question ugrave"), {58, 58, 48},
         names("a z m ae ampersand eacute"), true},
        {"cz", 1500, QStringLiteral("zy1234567890"), names("uring uacute parenright"), {47, 34, 35},
         names("z y plus ecaron scaron ccaron rcaron zcaron yacute aacute iacute eacute")},
        {"pl", 600, QStringLiteral("lzaL"), names("semicolon apostrophe"), {47, 48},
         names("lstroke zabovedot aogonek Lstroke")},
    };
    for (const TypeOnLayout& c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_EQ(c.answer.size(), c.typed.size());
        ASSERT_TRUE(SetLayout(c.layout));
        if (c.secondGroup) ASSERT_TRUE(Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ISO_Next_Group")}));
        ProgramState& s = state();
        s.ExerciseKindCode = 1001;
        s.ActivityLangBase = c.language;
        s.ItemCount = 1;
        s.GameItemCount = 1;
        s.LeftItems.redim(0, 1);
        s.RightItems.redim(0, 1);
        s.LeftItems[0] = QStringLiteral("1");
        s.RightItems[0] = c.answer;
        auto& f = Host().load<frmTextType>();
        pump();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 5000));
        ASSERT_EQ(f.game().totalHidden(), c.answer.size()) << "every character hidden";
        const QString progress = f.Label6.Caption(), score = f.Label7.Caption();

        // Keys with no letter or digit of their own layout: nothing shows, nothing counts,
        // no key turns red.
        std::vector<quint32> pressedAt;
        ASSERT_TRUE(PressKeys(f, c.silent, &pressedAt));
        EXPECT_EQ(pressedAt, c.places) << "xdotool pressed the keys where the layout has them";
        EXPECT_EQ(f.game().presses(), 0) << "nothing counted";
        EXPECT_EQ(f.game().item(0).found, 0);
        EXPECT_EQ(f.Label6.Caption().toStdString(), progress.toStdString());
        EXPECT_EQ(f.Label7.Caption().toStdString(), score.toStdString());
        for (const activity::KeyPlace& k : f.game().layout())
            EXPECT_FALSE(f.IsKeyWrong(k.key)) << k.caption.toStdString() << " is red";

        // The letters and the digit row, each the key of the answer's next character.
        ASSERT_TRUE(PressKeys(f, c.typed));
        Shot(f, QStringLiteral("Type played on the %1 layout").arg(QString::fromLatin1(c.layout)));
        EXPECT_EQ(f.game().item(0).masked.toStdString(), c.answer.toStdString()) << "every key right";
        EXPECT_EQ(f.game().presses(), c.answer.size());
        EXPECT_EQ(f.Label7.Caption().toStdString(), (AT(118) + QStringLiteral(": 100%")).toStdString());
        EXPECT_EQ(f.Label6.Caption().toStdString(), AT(144).toStdString()) << "Finished!";
        Host().resetForTests();
        pump();
    }
}

// What the layout puts on a key's first level, as the X keyboard map tells it: a letter,
// the comma, ù, ů, ł only with AltGr so the l; in the second of two layouts by the
// group the press carries; nothing known of a third group or of a key code the keyboard
// does not have.
TEST_F(KeyboardLayout, TheFirstLevelOfAKeyIsWhatItsLayoutPutsThere)
{
    constexpr quint32 kSecondGroup = 1 << 13, kThirdGroup = 2 << 13, kAltGr = 0x80, kShift = 1;
    struct Case {
        const char* layout;
        quint32 keyCode;
        quint32 nativeModifiers;
        quint32 keysym;
    } cases[] = {
        {"us", 58, 0, 'm'},           {"us", 59, 0, ','},           {"us", 10, kShift, '1'},
        {"fr", 58, 0, ','},           {"fr", 58, kShift, ','},      {"fr", 24, kAltGr, 'a'},
        {"fr", 47, 0, 'm'},           {"fr", 48, 0, 0xf9},          {"fr", 10, 0, '&'},
        {"cz", 47, 0, 0x1f9},         {"cz", 11, 0, 0x1ec},         {"cz", 29, 0, 'z'},
        {"pl", 46, kAltGr, 'l'},      {"pl", 46, kShift | kAltGr, 'l'},
        {"us,fr", 58, 0, 'm'},        {"us,fr", 58, kSecondGroup, ','}, {"us,fr", 24, kSecondGroup | kAltGr, 'a'},
        {"us,fr,cz", 47, kThirdGroup, 0},
        {"us", 0, 0, 0},              {"us", 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " key " + std::to_string(c.keyCode) + " state " + std::to_string(c.nativeModifiers));
        ASSERT_TRUE(SetLayout(c.layout));
        EXPECT_EQ(platform::firstLevelKeysym(c.keyCode, c.nativeModifiers), c.keysym);
    }
}

} // namespace keyboardlayout
