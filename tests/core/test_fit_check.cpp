// The fit check's own rules, each on a small window made to show the fault and its
// twin without it: what the learner loses of a label's letters (cut at its edge, hidden
// under a border drawn over it, run into the frame of the box it stands in), an
// underline that runs on past its word, a box of lines or a passage canvas opened below
// its first line, a box that shows part of a line. What is put out of sight on purpose
// (a label under a control that hides it whole, a picture over a text, a box scrolled to
// its selection) is not a fault.
#include "support/QvTest.h"
#include "support/WindowFit.h"
#include "core/forms/Controls.h"
#include "core/forms/FormHost.h"
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace qv;

namespace fitcheck {

namespace {

class frmFitCheck : public Form {
    QV_FORM(frmFitCheck)
public:
    VbShape Shape1{this};     // a box with a frame, beneath Label1
    VbLabel Label1{this};
    VbShape Shape2{this};     // drawn over Label1
    VbImage Image1{this};     // drawn over Label1
    VbTextBox Text1{this, nullptr, true};
    VbPictureBox Picture1{this};              // a viewport
    VbPictureBox Picture2{this, &Picture1};   // the passage canvas in it
    frmFitCheck()
    {
        setScaleSize(9000, 7500);
        setBackColor(Qt::white);
        for (VbControl* c : std::initializer_list<VbControl*>{&Shape1, &Shape2, &Image1, &Text1, &Picture1})
            c->setVisible(false);
        Label1.Move(600, 600, 4500, 600);
        Label1.setBackStyle(0);
        Label1.setFontSize(12);
        Picture1.setBorderStyle(0);
        Picture2.setBorderStyle(0);
        Picture1.setBackColor(Qt::white);
        Picture2.setBackColor(Qt::white);
        Picture2.Paint = [](QPainter& p) {
            p.setPen(Qt::black);
            for (int line = 0; line < 12; ++line) p.drawText(QPointF(4, 20 + 24 * line), QStringLiteral("Line %1 of the passage").arg(line + 1));
        };
    }
    // The label's height to the pixel.
    void setLabelPixels(int top, int height)
    {
        Label1.setAutoSize(false);
        Label1.setTop(top * 15.0);
        Label1.setHeight(height * 15.0);
    }
};

class FitCheck : public qvtest::QvTest {
protected:
    frmFitCheck& show()
    {
        auto& f = Host().show<frmFitCheck>();
        QCoreApplication::processEvents();
        return f;
    }
    static QString problems(const frmFitCheck& f)
    {
        QStringList all = qvtest::FitProblems(f);
        all += qvtest::FirstLineProblems(f);
        return all.join(u'\n');
    }
    static int lineHeight(const VbLabel& label) { return QFontMetrics(label.font()).height(); }
};

} // namespace

// A row of ink beyond the label's rectangle is a row the learner loses: the tails of a
// label a pixel lower than its line, the caron of a capital at the top of a label as high
// as its line. (Arial at 12 points bold: the caron rises a pixel above the font's ascent;
// with both, the label has no room to move its text in.)
TEST_F(FitCheck, ALabelLosesTheLettersBeyondItsRectangle)
{
    auto& f = show();
    f.Label1.setFontBold(true);
    f.Label1.setCaption(QStringLiteral(u"Lebensmittelgeschäft gpj"));
    const int line = lineHeight(f.Label1);
    f.setLabelPixels(40, line);
    EXPECT_EQ(problems(f).toStdString(), "");
    f.Label1.setCaption(QStringLiteral(u"Ďalšie gpj"));
    EXPECT_NE(problems(f).indexOf(QStringLiteral("px above its box")), -1) << problems(f).toStdString();
    f.setLabelPixels(40, line - 1);
    EXPECT_NE(problems(f).indexOf(QStringLiteral("px below")), -1) << problems(f).toStdString();
    f.Label1.setCaption(QStringLiteral(u"Dalsie gpj"));
    f.setLabelPixels(40, line);
    EXPECT_EQ(problems(f).toStdString(), "");
}

// A control drawn over a label hides the letters it lies on, pixel by pixel: the border of
// the next row over the tails of the last line is found; a label hidden whole, or a
// picture over it (a sprite passing), is not a fault.
TEST_F(FitCheck, AControlDrawnOverALabelHidesTheLettersItLiesOn)
{
    auto& f = show();
    f.Label1.setCaption(QStringLiteral(u"Lebensmittelgeschäft gpj"));
    f.setLabelPixels(40, lineHeight(f.Label1));
    // The next row: a white cell with a black border, its top two pixels above the
    // label's bottom.
    f.Shape2.setBorderStyle(1);
    f.Shape2.setBorderColor(Qt::black);
    f.Shape2.setFillStyle(0);
    f.Shape2.setFillColor(Qt::white);
    f.Shape2.Move(600, (40 + lineHeight(f.Label1) - 2) * 15.0, 4500, 600);
    f.Shape2.setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_NE(problems(f).indexOf(QStringLiteral("is covered by Shape")), -1) << problems(f).toStdString();
    // The same cell clear of it.
    f.Shape2.setTop((40 + lineHeight(f.Label1)) * 15.0);
    EXPECT_EQ(problems(f).toStdString(), "");
    // A cell over the whole label: put out of sight.
    f.Shape2.Move(300, 300, 5100, 1200);
    EXPECT_EQ(problems(f).toStdString(), "");
    f.Shape2.setVisible(false);
    // A picture over half of it.
    f.Image1.setPicture(QStringLiteral(":/pictures/common/resize.svg"));
    f.Image1.setStretch(true);
    f.Image1.Move(600, 600, 900, 600);
    f.Image1.setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(problems(f).toStdString(), "");
}

// Letters on the frame of the box they stand in run into it; a shape's outline in the
// colour of its inside is no frame to see, and a text standing across the edge of a
// picture's shape does not stand in it.
TEST_F(FitCheck, ALabelsLettersStayOffTheFrameOfTheBoxTheyStandIn)
{
    auto& f = show();
    f.Label1.setCaption(QStringLiteral(u"Ďalšie písmeno"));
    f.Label1.setFontBold(true);
    // (Room above and below its line: set in the middle of its height.)
    f.Label1.setMiddle(true);
    f.setLabelPixels(36, lineHeight(f.Label1) + 8);
    f.Shape1.setBorderStyle(1);
    f.Shape1.setBorderColor(Qt::black);
    f.Shape1.setFillStyle(0);
    f.Shape1.setFillColor(QColor(0xFF, 0xFF, 0xC0));
    f.Shape1.setVisible(true);
    const int line = lineHeight(f.Label1);
    // The frame's top line through the capitals.
    f.Shape1.Move(450, (40 + line / 3) * 15.0, 4800, line * 15.0);
    QCoreApplication::processEvents();
    EXPECT_NE(problems(f).indexOf(QStringLiteral("runs into the frame of Shape")), -1) << problems(f).toStdString();
    // The frame around the whole line.
    f.Shape1.Move(450, (40 - 2) * 15.0, 4800, (line + 4) * 15.0);
    EXPECT_EQ(problems(f).toStdString(), "");
    // The same place, its outline in the colour of its inside.
    f.Shape1.Move(450, (40 + line / 3) * 15.0, 4800, line * 15.0);
    f.Shape1.setBorderColor(f.Shape1.FillColor());
    EXPECT_EQ(problems(f).toStdString(), "");
    // A framed shape whose edge the text stands across, its middle outside it.
    f.Shape1.setBorderColor(Qt::black);
    f.Shape1.Move(450, (40 + line * 2 / 3) * 15.0, 4800, 1500);
    EXPECT_EQ(problems(f).toStdString(), "");
}

// An underline marks a word: one that runs on under the blank or the mark after it is a
// fault.
TEST_F(FitCheck, AnUnderlineRunsUnderItsWordOnly)
{
    auto& f = show();
    f.Label1.setFontUnderline(true);
    f.Label1.setAutoSize(true);
    for (const char16_t* text : {u"Hello ", u"Żółw? ", u"Genau!"}) {
        f.Label1.setCaption(QString::fromUtf16(text));
        EXPECT_NE(problems(f).indexOf(QStringLiteral("is underlined")), -1) << QString::fromUtf16(text).toStdString();
    }
    for (const char16_t* text : {u"Hello", u"Żółw", u"two words"}) {
        f.Label1.setCaption(QString::fromUtf16(text));
        EXPECT_EQ(problems(f).toStdString(), "") << QString::fromUtf16(text).toStdString();
    }
}

// A box of lines opens at its first line; one scrolled to show its selection shows what it
// should.
TEST_F(FitCheck, ABoxOfLinesOpensAtItsFirstLine)
{
    auto& f = show();
    f.Label1.setVisible(false);
    f.Text1.setLocked(true);
    f.Text1.setFontSize(12);
    f.Text1.Move(600, 600, 4500, 1800);
    f.Text1.setVisible(true);
    QStringList lines;
    for (int i = 1; i <= 30; ++i) lines << QStringLiteral("Line %1 of the passage.").arg(i);
    f.Text1.setText(lines.join(QStringLiteral("\r\n")));
    f.Text1.KeepWholeLines();
    QCoreApplication::processEvents();
    auto* edit = static_cast<QPlainTextEdit*>(f.Text1.editor());
    EXPECT_EQ(problems(f).toStdString(), "");
    edit->verticalScrollBar()->setValue(3);
    EXPECT_NE(problems(f).indexOf(QStringLiteral("its first line is above its top")), -1) << problems(f).toStdString();
    // Its selection far down, in view.
    f.Text1.setSelStart(f.Text1.Text().size() - 5);
    f.Text1.setSelLength(4);
    edit->ensureCursorVisible();
    QCoreApplication::processEvents();
    ASSERT_GT(edit->verticalScrollBar()->value(), 0);
    EXPECT_EQ(problems(f).toStdString(), "");
}

// A passage canvas opens at its first line: one scrolled up inside its viewport, the top
// of its drawing out of sight, is a fault; at the top it is whole.
TEST_F(FitCheck, APassageCanvasOpensAtItsFirstLine)
{
    auto& f = show();
    f.Label1.setVisible(false);
    f.Picture1.Move(600, 600, 4500, 24 * 5 * 15.0);
    f.Picture2.Move(0, 0, 4500, 24 * 12 * 15.0);
    f.Picture1.setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(problems(f).toStdString(), "");
    f.Picture2.setTop(-24 * 2 * 15.0);
    QCoreApplication::processEvents();
    EXPECT_NE(problems(f).indexOf(QStringLiteral("its first line")), -1) << problems(f).toStdString();
}

// A box that shows part of a further line under its last whole one shows the tops of its
// letters: a fault however little of the line's height it is; kept to whole lines it is
// whole.
TEST_F(FitCheck, ABoxShowsNoPartOfALine)
{
    auto& f = show();
    f.Label1.setVisible(false);
    f.Text1.setLocked(true);
    f.Text1.setFontSize(24);
    f.Text1.setBorderStyle(0);
    f.Text1.setVisible(true);
    QStringList lines;
    for (int i = 1; i <= 10; ++i) lines << QStringLiteral("Line %1 of the passage.").arg(i);
    f.Text1.setText(lines.join(QStringLiteral("\r\n")));
    auto* edit = static_cast<QPlainTextEdit*>(f.Text1.editor());
    const int line = QFontMetrics(edit->font()).lineSpacing();
    // Two whole lines and a third of the next, its blank top and the tops of its capitals.
    f.Text1.Move(600, 600, 4500, (2 * line + line / 3 + 2 * int(edit->document()->documentMargin())) * 15.0);
    QCoreApplication::processEvents();
    EXPECT_NE(problems(f).indexOf(QStringLiteral("cuts a line")), -1) << problems(f).toStdString();
    f.Text1.KeepWholeLines();
    QCoreApplication::processEvents();
    EXPECT_EQ(problems(f).toStdString(), "");
}

} // namespace fitcheck
