// Text positions over a multi-line box: CR LF counts two in the text the activities
// build, one in the box's document. Mapping both ways, highlights, the selection a
// click leaves and replacing a piece of the text.
#include "support/QvTest.h"
#include "activities/frame/TextBoxAdapter.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

namespace textboxadapter {

using namespace qv;
using qv::activity::TextBoxAdapter;

namespace {

// The smallest window that can hold a text box. The box is locked like those the learner reads
// from, so the tests also show that the adapter can write where typing is not allowed.
class frmAdapterProbe : public Form {
    QV_FORM(frmAdapterProbe)
public:
    VbTextBox Text1{this, nullptr, true};
    frmAdapterProbe()
    {
        setScaleSize(9000, 6000);
        Text1.Move(120, 120, 8000, 4000);
        Text1.setFontSize(12);
        Text1.setLocked(true);
    }
};

class TextBoxAdapterTest : public qvtest::QvTest {};

// The text has 24 characters and three CR LF pairs, so the box's document has 21 positions. The
// pairs at 16 and 18 stand next to each other and make an empty line.
const QString kText = QStringLiteral("one two \r\nthree \r\n\r\nfour");
// text:      o n e _ t w o _ CR LF t  h  r  e  e  _  CR LF CR LF f  o  u  r
// position:  0 1 2 3 4 5 6 7 8  9  10 11 12 13 14 15 16 17 18 19 20 21 22 23
// document:  0 1 2 3 4 5 6 7 8     9  10 11 12 13 14 15    16    17 18 19 20

} // namespace

// The document position is the text position less the number of pairs that end at or before it.
// For 20 these are three, which gives 17; for 9, between CR and LF, there are none, which gives 9.
// Positions outside the text are brought to its nearest end.
TEST(TextBoxAdapterMapping, TextToDocument)
{
    struct Case { QString text; int position; int document; const char* why; };
    const Case cases[] = {
        {kText, 0, 0, "the start"},
        {kText, 7, 7, "before the first break"},
        {kText, 8, 8, "on the CR: the break itself"},
        {kText, 9, 9, "between CR and LF: past the break"},
        {kText, 10, 9, "the first letter of the next line"},
        {kText, 16, 15, "the first break of an empty line"},
        {kText, 18, 16, "the second break"},
        {kText, 20, 17, "after two breaks"},
        {kText, 24, 21, "the end"},
        {kText, 99, 21, "past the end: the end"},
        {kText, -3, 0, "before the start: the start"},
        {QString(), 5, 0, "an empty text"},
        {QStringLiteral("a\rb"), 2, 2, "a CR alone is one character"},
        {QStringLiteral("a\nb"), 2, 2, "an LF alone is one character"},
        {QStringLiteral("\r\n\r\n"), 4, 2, "breaks only"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBoxAdapter::DocumentPosition(c.text, c.position), c.document) << c.why;
}

// The way back adds one for each break passed: document position 17 has three before it and
// becomes 20. A result never falls between a CR and its LF.
TEST(TextBoxAdapterMapping, DocumentToText)
{
    struct Case { QString text; int document; int position; const char* why; };
    const Case cases[] = {
        {kText, 0, 0, "the start"},
        {kText, 8, 8, "the first break"},
        {kText, 9, 10, "after the first break"},
        {kText, 15, 16, "the first of two breaks"},
        {kText, 16, 18, "the second of two breaks"},
        {kText, 17, 20, "after two breaks"},
        {kText, 21, 24, "the end"},
        {kText, 50, 24, "past the end: the end"},
        {kText, -1, 0, "before the start: the start"},
        {QStringLiteral("\r\n\r\n"), 1, 2, "breaks only"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBoxAdapter::TextPosition(c.text, c.document), c.position) << c.why;
    // Both ways agree on every place that is not inside a break.
    for (int p = 0; p <= kText.size(); ++p) {
        // Text positions 9 and 10 share document position 9, which maps back to 10, so a place
        // inside a break cannot return to itself and is left out. The two bounds keep the indexes
        // inside the text at its start and its end.
        const bool insideBreak = p > 0 && p < kText.size() && kText[p - 1] == u'\r' && kText[p] == u'\n';
        if (!insideBreak)
            EXPECT_EQ(TextBoxAdapter::TextPosition(kText, TextBoxAdapter::DocumentPosition(kText, p)), p) << p;
    }
}

TEST_F(TextBoxAdapterTest, HighlightSelectsTheTextPositionsGiven)
{
    frmAdapterProbe f;
    TextBoxAdapter box(f.Text1);
    box.setText(kText);
    EXPECT_EQ(box.Text(), kText);
    EXPECT_EQ(box.Length(), 24);

    // What is read back can differ from what was asked for: a length of 10 at 22 is cut to the 2
    // characters left, and a start of 40 becomes a caret at 24.
    struct Case { int start, length; QString selected; int selStart, selLength; };
    const Case cases[] = {
        {4, 3, QStringLiteral("two"), 4, 3},
        {10, 5, QStringLiteral("three"), 10, 5},
        {20, 4, QStringLiteral("four"), 20, 4},
        {7, 5, QStringLiteral(" \r\nth"), 7, 5},              // across a break
        {14, 7, QStringLiteral("e \r\n\r\nf"), 14, 7},        // across an empty line
        {22, 10, QStringLiteral("ur"), 22, 2},                // cut at the end
        {40, 3, QString(), 24, 0},                            // past the end: the caret at the end
        {3, 0, QString(), 3, 0},                              // a caret only
    };
    for (const Case& c : cases) {
        box.Highlight(c.start, c.length);
        EXPECT_EQ(box.SelText(), c.selected) << c.start;
        EXPECT_EQ(box.SelStart(), c.selStart) << c.start;
        EXPECT_EQ(box.SelLength(), c.selLength) << c.start;
        QString shown = box.editor()->textCursor().selectedText();
        // Qt marks a break between paragraphs in selected text with one special character, so it
        // is turned into CR LF before the comparison.
        shown.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        EXPECT_EQ(shown, c.selected) << "the box shows the same characters selected";
    }
}

TEST_F(TextBoxAdapterTest, ReadsASelectionMadeInTheBox)
{
    frmAdapterProbe f;
    TextBoxAdapter box(f.Text1);
    box.setText(kText);
    QTextCursor c = box.editor()->textCursor();
    c.setPosition(15);   // the first break of the empty line
    // Keeping the anchor at 15 while the position moves to 19 selects four document characters.
    // Two of them are breaks, so the length in the text is 6.
    c.setPosition(19, QTextCursor::KeepAnchor);
    // The cursor is a copy, and moving it changes nothing in the box until it is set back.
    box.editor()->setTextCursor(c);
    EXPECT_EQ(box.SelStart(), 16);
    EXPECT_EQ(box.SelLength(), 6);
    EXPECT_EQ(box.SelText(), QStringLiteral("\r\n\r\nfo"));
    EXPECT_EQ(box.toText(19), 22);
    EXPECT_EQ(box.toDocument(22), 19);
}

TEST_F(TextBoxAdapterTest, ReplaceWritesIntoTheTextAtTextPositions)
{
    frmAdapterProbe f;
    TextBoxAdapter box(f.Text1);
    box.setText(kText);
    // Nine characters take the place of five, so what follows moves by four. The later positions
    // refer to the text as it is after this change.
    box.Replace(10, 5, QStringLiteral("[01] drei"));
    EXPECT_EQ(box.Text(), QStringLiteral("one two \r\n[01] drei \r\n\r\nfour"));
    box.Replace(0, 3, QStringLiteral("a\r\nb"));
    EXPECT_EQ(box.Text(), QStringLiteral("a\r\nb two \r\n[01] drei \r\n\r\nfour"));
    // The text is 29 characters long by now, so a start of 31 is past its end. It is brought back
    // to 29, nothing is removed and the mark is added.
    box.Replace(31, 5, QStringLiteral("!"));   // from the end: added
    EXPECT_EQ(box.Text(), QStringLiteral("a\r\nb two \r\n[01] drei \r\n\r\nfour!"));
    EXPECT_TRUE(box.editor()->isReadOnly()) << "the learner still cannot type into it";
}

TEST_F(TextBoxAdapterTest, AClickReportsTheCaretItLeftInTextPositions)
{
    frmAdapterProbe f;
    // The window is shown first, since a character must have its place on the screen before it can
    // be clicked.
    f.show();
    TextBoxAdapter box(f.Text1);
    box.setText(kText);
    std::vector<std::pair<int, int>> ups;
    box.MouseUp = [&](int start, int length) { ups.emplace_back(start, length); };

    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.PointAt(12));
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups.back(), std::make_pair(12, 0));
    // Position 21 is the second letter of "four", with three breaks before it. A handler given the
    // document's own number would report 18.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.PointAt(21));
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups.back(), std::make_pair(21, 0)) << "after an empty line";
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.PointAt(1));
    EXPECT_EQ(ups.back(), std::make_pair(1, 0));
}

// A press inside a selection may be the start of a drag, so the text widget keeps the selection
// until the button is released. The handler must therefore be called after that, or it would get
// 10 and 5 instead of the caret at 12.
TEST_F(TextBoxAdapterTest, AClickInsideTheHighlightMovesTheCaretBeforeTheHandlerReadsIt)
{
    frmAdapterProbe f;
    f.show();
    TextBoxAdapter box(f.Text1);
    box.setText(kText);
    std::vector<std::pair<int, int>> ups;
    // The handler sets a highlight of its own, as the gap activities do; it stays.
    box.MouseUp = [&](int start, int length) {
        ups.emplace_back(start, length);
        // The highlight is set while the release is still being handled, so nothing done after the
        // handler may clear it or put the caret back.
        box.Highlight(20, 4);
    };
    box.Highlight(10, 5);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.PointAt(12));
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups.back(), std::make_pair(12, 0));
    EXPECT_EQ(box.SelText(), QStringLiteral("four"));
    // The second click falls inside the highlight the handler has just made, at 20 to 23, so the
    // same order has to hold again.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.PointAt(22));
    EXPECT_EQ(ups.back(), std::make_pair(22, 0));
    EXPECT_EQ(box.SelText(), QStringLiteral("four"));
}

TEST_F(TextBoxAdapterTest, ADragReportsTheSelectionInTextPositions)
{
    frmAdapterProbe f;
    f.show();
    TextBoxAdapter box(f.Text1);
    box.setText(kText);
    std::vector<std::pair<int, int>> ups;
    box.MouseUp = [&](int start, int length) { ups.emplace_back(start, length); };
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, box.PointAt(5));
    // The event is built by hand so that it says the left button is held down, which is what makes
    // the box extend the selection. A move has no button of its own, hence NoButton before it.
    QMouseEvent move(QEvent::MouseMove, box.PointAt(12), box.viewport()->mapToGlobal(box.PointAt(12)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &move);
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, box.PointAt(12));
    ASSERT_EQ(ups.size(), 1u);
    // From 5 to 12 there are seven characters in the text but six in the document, as the drag
    // crosses one break.
    EXPECT_EQ(ups.back(), std::make_pair(5, 7));
    EXPECT_EQ(box.SelText(), QStringLiteral("wo \r\nth"));
}

TEST_F(TextBoxAdapterTest, AnErrorInTheHandlerBecomesTheRunTimeMessage)
{
    frmAdapterProbe f;
    f.show();
    TextBoxAdapter box(f.Text1);
    box.setText(kText);
    // The error is raised inside a mouse event and must not travel on through Qt's event handling,
    // which is not made to pass exceptions. The adapter has to catch it and show it as a message.
    box.MouseUp = [](int, int) { Raise(9); };
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.PointAt(3));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.contains(QStringLiteral("Subscript out of range")));
}

TEST_F(TextBoxAdapterTest, AWindowWithAnAdapterOwnedByItsBoxClosesCleanly)
{
    // As the windows keep it: the adapter belongs to the box and goes with it. The box's
    // parts are destroyed before it, and their last events must not reach a half-gone box.
    auto f = std::make_unique<frmAdapterProbe>();
    f->show();
    // There is no delete to match this, because the box owns the adapter. The others in these
    // tests stand on the stack and go before their window does.
    auto* box = new TextBoxAdapter(f->Text1);
    box->setText(kText);
    int ups = 0;
    box->MouseUp = [&](int, int) { ++ups; };
    // Both handlers are set, so a late event of either kind would have something to call during
    // the closing.
    box->MouseDown = [] {};
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->PointAt(4));
    EXPECT_EQ(ups, 1);
    // Destroys the window at a known point while the counter is still alive. An unchanged count
    // shows that closing did not call the handler.
    f.reset();
    EXPECT_EQ(ups, 1);
}

} // namespace textboxadapter
