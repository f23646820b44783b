// The 50:50 of Click + Fill and Word Guess over long texts, as a learner meets them: a
// 500-word passage and a dialogue line of 10,000 characters. The letters it uncovers
// show in the box, the box lays its text out as often as over a short text (it does
// not go through the text again for every letter shown), and the caret and the box's
// scroll stay where the learner left them. The long texts are read at a legible size,
// in whole lines that scroll, before and after the 50:50, in a window and full screen.
#include "WordGameTestSupport.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/clickfill/ClickFillForm.h"
#include "wordgames/wordguess/WordGuessForm.h"
#include <QScrollBar>
#include <QTextDocument>

namespace longtextswindow {

using namespace qv;
using namespace qv::wordgames;
using namespace wordgametest;

namespace {

const QChar M(kMask);

enum class Game { ClickFill, WordGuess };
enum class Source { Passage, Dialogue };

// Each game over each source.
struct Case {
    const char* what;
    Game game;
    Source source;
};
const Case kCases[] = {
    {"Click + Fill, passage", Game::ClickFill, Source::Passage},
    {"Click + Fill, dialogue", Game::ClickFill, Source::Dialogue},
    {"Word Guess, passage", Game::WordGuess, Source::Passage},
    {"Word Guess, dialogue", Game::WordGuess, Source::Dialogue},
};

// Words of five letters, different enough that Word Guess's aid has many to pick from.
QStringList Words(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i) {
        QString w;
        for (int k = 0, n = i; k < 5; ++k, n /= 7) w += QChar(u'a' + (n + 3 * k) % 26);
        words << w;
    }
    return words;
}

// A line of about `characters` characters: words of five letters and a space.
QString Line(int characters) { return Words(characters / 6).join(u' '); }

struct Outcome {
    int layouts = -1;          // the box's layout passes the 50:50 caused
    int hiddenBefore = 0, hiddenAfter = 0;
    bool boxShowsText = false; // the box shows the game's text, hidden letters as boxes
    int caretBefore = -1, caretAfter = -1;
    int scrollBefore = -1;
    int caretTopBefore = -1, caretTopAfter = -1;   // the caret's height in the box
    int line = 0;                                  // the box's line spacing
    bool caretInView = false;
};

class LongTextsWindowTest : public mixgaptest::MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        SetRandomSeed(85);
    }

    WordGameForm* Start(Game game, Source source)
    {
        // The tiles of Click + Fill and Word Guess on the Mix and Gap page and the
        // Dialogue page.
        const bool passage = source == Source::Passage;
        const QString page = passage ? QStringLiteral("frmExampPupStart") : QStringLiteral("frmDialFront2");
        const int tile = game == Game::ClickFill ? (passage ? 14 : 5) : (passage ? 12 : 7);
        EXPECT_EQ(Open(page), 0);
        Form* front = Host().find(page);
        if (!front) return nullptr;
        if (passage) Click(static_cast<frmExampPupStart*>(front)->Image1(tile));
        else Click(static_cast<frmDialFront2*>(front)->Image1(tile));
        for (Form* f : Host().forms())
            if (auto* w = dynamic_cast<WordGameForm*>(f); w && w->Visible()) return w;
        return nullptr;
    }

    static VbTextBox& TextBox(WordGameForm& f)
    {
        if (auto* c = dynamic_cast<ClickFillForm*>(&f)) return c->Text1;
        return static_cast<WordGuessForm&>(f).Text1;
    }

    static VbImage& FiftyFifty(WordGameForm& f)
    {
        if (auto* c = dynamic_cast<ClickFillForm*>(&f)) return c->Image3;
        return static_cast<WordGuessForm&>(f).Image3;
    }

    // The learner puts the caret at `caret` (which scrolls the box to it), then clicks
    // the 50:50.
    Outcome FiftyFifty(Game game, Source source, int caret)
    {
        Outcome o;
        WordGameForm* f = Start(game, source);
        EXPECT_NE(f, nullptr);
        if (!f) return o;
        MaskedTextBox& text = f->textBox();
        auto* edit = text.adapter().editor();
        text.setCaret(caret);
        o.caretBefore = text.caret();
        o.scrollBefore = edit->verticalScrollBar()->value();
        o.caretTopBefore = edit->cursorRect().top();
        o.hiddenBefore = static_cast<int>(text.masked().count(M));
        // Each change the document reports is followed by a layout of what it changed.
        int layouts = 0;
        const auto counting = QObject::connect(edit->document(), &QTextDocument::contentsChange,
                                               [&](int, int, int) { ++layouts; });
        Click(FiftyFifty(*f));
        QObject::disconnect(counting);
        o.layouts = layouts;
        o.hiddenAfter = static_cast<int>(text.masked().count(M));
        o.boxShowsText = edit->toPlainText() == MaskedTextBox::Displayed(text.masked()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        o.caretAfter = text.caret();
        o.caretTopAfter = edit->cursorRect().top();
        o.line = edit->fontMetrics().lineSpacing();
        o.caretInView = edit->viewport()->rect().contains(edit->cursorRect().center());
        return o;
    }
};

} // namespace

TEST_F(LongTextsWindowTest, FiftyFiftyShowsItsLettersInOneLayoutOverLongTexts)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A short text first, for the count of layouts that does not depend on the length.
        if (c.source == Source::Passage) mixgaptest::SetPassage(Words(4));
        else dialoguetest::SetDialogue({Line(24)}, {QStringLiteral("Hi.")});
        const Outcome shortText = FiftyFifty(c.game, c.source, 0);
        Host().resetForTests();

        if (c.source == Source::Passage) mixgaptest::SetPassage(Words(500));
        else dialoguetest::SetDialogue({Line(10000)}, {QStringLiteral("Hi.")});
        // The caret far down the text.
        const int caret = c.source == Source::Passage ? 1800 : 6000;
        const Outcome longText = FiftyFifty(c.game, c.source, caret);
        Host().resetForTests();

        EXPECT_GT(shortText.hiddenBefore, shortText.hiddenAfter);
        // More than half of the letters show, and the box shows them.
        EXPECT_GT(longText.hiddenBefore, 2000);
        EXPECT_LT(longText.hiddenAfter, longText.hiddenBefore / 2 + 1);
        EXPECT_TRUE(longText.boxShowsText);
        // However many letters show, the box lays its text out as often as for a few.
        EXPECT_GE(shortText.layouts, 1);
        EXPECT_EQ(longText.layouts, shortText.layouts);
        // The caret stays where it was and in view. The passage's box, scrolled to it,
        // keeps the caret's line where the learner saw it, though the narrower shown
        // letters pull the text up (lines holding hidden boxes stand a pixel taller).
        EXPECT_EQ(longText.caretBefore, caret);
        EXPECT_EQ(longText.caretAfter, caret);
        EXPECT_TRUE(longText.caretInView);
        if (c.source == Source::Passage) {
            EXPECT_GT(longText.scrollBefore, 0);
            EXPECT_LE(std::abs(longText.caretTopAfter - longText.caretTopBefore), longText.line / 4);
        }
    }
}

TEST_F(LongTextsWindowTest, ALongTextIsReadLegiblyInWholeLinesThatScroll)
{
    // In the set-up's fonts, as the learner reads them.
    setTextMeasurer(nullptr);
    for (const Case& c : kCases) {
        for (const bool fullScreen : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (fullScreen ? ", full screen" : ", in a window"));
            state().FullScreen = fullScreen ? 1 : 0;
            if (c.source == Source::Passage) mixgaptest::SetPassage(Words(500));
            else dialoguetest::SetDialogue({QStringLiteral("Hello."), Line(10000)}, {QStringLiteral("Hi.")});
            WordGameForm* f = Start(c.game, c.source);
            ASSERT_NE(f, nullptr);
            const VbTextBox& box = TextBox(*f);
            auto* edit = f->textBox().adapter().editor();
            // Not a font of a pixel or two: a legible one, and the rest of the text below.
            EXPECT_GE(edit->font().pixelSize(), 11);
            EXPECT_GT(edit->verticalScrollBar()->maximum(), 0) << "the text scrolls";
            EXPECT_EQ(qvtest::FitProblem(box).toStdString(), "");
            // Far down the text, then after the 50:50 (there and at every step of the
            // scroll): still whole lines.
            f->textBox().setCaret(c.source == Source::Passage ? 1800 : 6000);
            EXPECT_EQ(qvtest::FitProblem(box).toStdString(), "");
            Click(FiftyFifty(*f));
            EXPECT_EQ(qvtest::FitProblem(box).toStdString(), "") << "after the 50:50";
            EXPECT_EQ(mixgaptest::CutAtAnyScroll(box).toStdString(), "") << "after the 50:50";
            Host().resetForTests();
        }
    }
    state().FullScreen = 0;
}

} // namespace longtextswindow
