// Space played as a learner plays it: the example passage opened from the Mix and Gap
// page and the example dialogue from the Dialogue page, gaps put back by clicks at
// their places only, every click counted, to "Finished!".
#include "support/LessonEditions.h"
#include "WordGameTestSupport.h"
#include "WindowShot.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/loaders/Loaders.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/kit/WordGameText.h"
#include "wordgames/space/frmDialSpace.h"
#include "wordgames/space/frmSpacedOut.h"
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace spacewindow {

using namespace qv;
using namespace qv::wordgames;
using namespace mixgaptest;

namespace {

constexpr int kSpaceTile = 10;
constexpr int kDialogueSpaceTile = 4;

// The first gap still open, by its place in the shown text; -1 when none.
int FirstOpenGap(const SpacePassageGame& g)
{
    int best = -1;
    for (const auto* list : {&g.spaceGaps(), &g.punctGaps()})
        for (const auto& gap : *list)
            if (gap.open && (best < 0 || gap.position < best)) best = gap.position;
    return best;
}

class SpaceWindowTest : public MixGapTest {
protected:
    static void ClickAtCaret(frmSpacedOut& f, int position)
    {
        f.text().Highlight(position, 0);
        QTest::mouseClick(f.text().viewport(), Qt::LeftButton, {}, f.text().PointAt(position));
    }
};

// The lines of every paragraph of a box: where each starts and how long it is, as the
// box laid them out, and as wrapping at words lays them out at the same width and font.
struct BoxLines {
    QList<int> laidOut, atWords;
};
BoxLines LinesOf(QPlainTextEdit& box)
{
    BoxLines out;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout* shown = b.layout();
        for (int i = 0; i < shown->lineCount(); ++i)
            out.laidOut << shown->lineAt(i).textStart() << shown->lineAt(i).textLength();
        if (shown->lineCount() == 0) continue;
        QTextLayout words(b.text(), box.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        words.setTextOption(option);
        words.beginLayout();
        for (QTextLine l = words.createLine(); l.isValid(); l = words.createLine()) {
            l.setLineWidth(shown->lineAt(0).width());
            out.atWords << l.textStart() << l.textLength();
        }
        words.endLayout();
    }
    return out;
}

// A passage of `count` words taken in turn from `words`, a line mark after every
// `lineEvery`-th (none when 0).
QStringList Passage(int count, const QStringList& words, int lineEvery = 0)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << words[i % words.size()] + (lineEvery && i % lineEvery == lineEvery - 1 ? QStringLiteral("|vbCrLf|") : QString());
    return out;
}

} // namespace

// Passages short and long: the text box stands where the passage measured whole in the
// measuring label puts it (lower for a passage that fills less than 80 % of it), and its
// lines break where wrapping at words breaks them, letters run together or not.
TEST_F(SpaceWindowTest, PassagesOfEveryLengthStandAndBreakAsMeasuredWhole)
{
    qv::setTextMeasurer(nullptr);
    const QStringList spanish = {"Todas", "las", "ma\u00F1anas", "me", "levanto", "a", "las", "siete.", "\u00A1Desayuno",
                                 "en", "la", "cocina,", "con", "mi", "hermana!", "Ella", "bebe", "caf\u00E9", "con", "leche."};
    const struct Case {
        const char* name;
        QStringList words;
        bool lower;   // the box made lower
    } cases[] = {
        {"three words", {"Hola", "mi", "amigo."}, true},
        {"forty words with line marks", Passage(40, spanish, 7), true},
        {"ninety words (just over 80 %)", Passage(90, spanish), false},
        {"one hundred and fifty words", Passage(150, spanish, 30), false},
        {"two hundred one-letter words", Passage(200, {"a"}), true},
        {"two hundred and fifty short words", Passage(250, {"ab", "c", "de."}), false},
        {"two hundred and ten words of three letters", Passage(210, {"abc", "def", "ghi"}, 50), false},
        {"three hundred words", Passage(300, spanish, 40), false},
        {"five hundred words", Passage(500, spanish, 25), false},
        {"a word longer than the box among short ones", QStringList{QString(300, u'x')} + Passage(220, {"a", "b"}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mixgaptest::SetPassage(c.words);
        frmSpacedOut* f = StartFromTile<frmSpacedOut>(kSpaceTile);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(CurrentLayoutScale(), 1.0);

        // The label's measure: the passage as stored, wrapped at words in its width.
        QString measured = u' ' + c.words.join(u' ') + u' ';
        measured.replace(QStringLiteral("|vbCrLf|"), QStringLiteral("\n"));
        QFont font = f->invislabel.font();
        font.setPixelSize(FontPixelSize(f->Text1.FontSize()));
        font.setBold(false);
        const double label = QFontMetrics(font).boundingRect(QRect(0, 0, TwipsToPixels(9135), 100000),
                                                              Qt::TextWordWrap | Qt::AlignLeft, measured).height() * 15.0;
        double top = 1920, height = 4695;
        if (0.8 * height > label) {
            const double difference = height - label;
            top += difference / 3;
            height -= difference / 2;
        }
        EXPECT_EQ(top > 1920, c.lower);
        EXPECT_DOUBLE_EQ(f->Text1.Top(), top);
        EXPECT_DOUBLE_EQ(f->Text1.Height(), height);

        auto& box = *f->text().editor();
        BoxLines lines = LinesOf(box);
        EXPECT_FALSE(lines.laidOut.isEmpty());
        EXPECT_EQ(lines.laidOut, lines.atWords);
        // The first gap put back: a space or a mark in the letters.
        const int gap = FirstOpenGap(f->game());
        ASSERT_GE(gap, 0);
        f->Text1_MouseDown(gap);
        ASSERT_EQ(f->game().score().right, 1);
        lines = LinesOf(box);
        EXPECT_EQ(lines.laidOut, lines.atWords);
        Host().resetForTests();
    }
}

TEST_F(SpaceWindowTest, TheExamplePassagePlayedToTheEnd)
{
    wordgametest::RealFontsForShots();
    const QString path = tempPath(QStringLiteral("Breakfast.PTX"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/examples/Breakfast.PTX"), path));
    ASSERT_EQ(OpenMixGapFile(path), 0);
    auto* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tileVisible(kSpaceTile));
    Click(page->Image1(kSpaceTile));
    pump();
    frmSpacedOut* f = Host().find<frmSpacedOut>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Space - Quarvelin Play - Breakfast.PTX"));
    EXPECT_TRUE(f->text().Text().startsWith(QStringLiteral("Todaslasma\u00F1anas")));
    const int total = f->game().score().total;
    EXPECT_GT(total, 40);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("0 out of %1").arg(total));
    EXPECT_EQ(f->Label2.Caption(), QStringLiteral("0%"));
    EXPECT_EQ(f->Label3.Caption(), QString(QChar(kMask)) + QStringLiteral(" Space ") + QChar(kMask));

    // A click inside "Todas": a try only.
    ClickAtCaret(*f, 2);
    EXPECT_EQ(f->game().score().clicks, 1);
    EXPECT_EQ(f->game().score().right, 0);
    EXPECT_TRUE(f->text().Text().startsWith(QStringLiteral("Todaslas")));
    // Between "Todas" and "las": the space comes back, the caret after it.
    ClickAtCaret(*f, 5);
    EXPECT_TRUE(f->text().Text().startsWith(QStringLiteral("Todas las")));
    EXPECT_EQ(f->text().SelStart(), 6);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("1 out of %1").arg(total));
    EXPECT_EQ(f->Label2.Caption(), QStringLiteral("50%"));

    int clicks = 2;
    for (int gap = FirstOpenGap(f->game()); gap >= 0; gap = FirstOpenGap(f->game())) {
        ClickAtCaret(*f, gap);
        ++clicks;
        if (clicks == 25) wordgametest::SaveShot(*f, QStringLiteral("space-passage"));
        ASSERT_EQ(f->game().score().clicks, clicks) << "every click counts";
    }
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Finished!"));
    EXPECT_EQ(f->Label2.Caption(), QStringLiteral("%1%").arg(total * 100 / clicks));
    EXPECT_TRUE(f->text().Text().startsWith(QStringLiteral("Todas las ma\u00F1anas me levanto a las siete. Desayuno")));
    EXPECT_TRUE(f->text().Text().contains(QStringLiteral("hermana. \r\nElla")));
    EXPECT_TRUE(f->text().Text().endsWith(QStringLiteral("el desayuno!")));
    ClickAtCaret(*f, 3);
    EXPECT_EQ(f->game().score().clicks, clicks) << "after the end clicks are ignored";

    // Restart: the same text starts again.
    Click(f->Command2);
    pump();
    frmSpacedOut* again = Host().find<frmSpacedOut>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Visible());
    EXPECT_TRUE(again->text().Text().startsWith(QStringLiteral("Todaslasma\u00F1anas")));
    Click(again->Command1);
    pump();
    EXPECT_EQ(Host().find<frmSpacedOut>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

// A Polish passage runs together with every letter kept in the Polish edition and in
// the English one, and plays back to its words and marks.
TEST_F(SpaceWindowTest, APolishPassageKeepsEveryLetterInEveryEdition)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        state().FontCharset = e.fontCharset;
        state().ActivityLangBase = e.language;
        SetPassage(Passage(30, {QStringLiteral(u"Żółte"), QStringLiteral(u"łąkę,"), QStringLiteral(u"poszłam.")}));
        ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->tileVisible(kSpaceTile));
        Click(page->Image1(kSpaceTile));
        pump();
        frmSpacedOut* f = Host().find<frmSpacedOut>();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->text().Text().startsWith(QStringLiteral(u"Żółtełąkęposzłam"))) << f->text().Text().toStdString();
        int clicks = 0;
        for (int gap = FirstOpenGap(f->game()); gap >= 0 && clicks < 200; gap = FirstOpenGap(f->game()), ++clicks)
            ClickAtCaret(*f, gap);
        EXPECT_EQ(f->game().score().right, f->game().score().total);
        EXPECT_TRUE(f->text().Text().startsWith(QStringLiteral(u"Żółte łąkę, poszłam. Żółte"))) << f->text().Text().toStdString();
        Host().resetForTests();
    }
}

TEST_F(SpaceWindowTest, TheExampleDialoguePlayedToTheEnd)
{
    wordgametest::RealFontsForShots();
    dialoguetest::SetDialogue(dialoguetest::kMarketA, dialoguetest::kMarketB);
    ASSERT_EQ(Open(QStringLiteral("frmDialFront2")), 0);
    auto* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tileVisible(kDialogueSpaceTile));
    Click(page->Image1(kDialogueSpaceTile));
    pump();
    frmDialSpace* f = Host().find<frmDialSpace>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Text1(0).Text(), QStringLiteral("Buenosd\u00EDasQu\u00E9desea"));
    EXPECT_TRUE(f->Text2(3).Visible());
    EXPECT_FALSE(f->Text1(4).Visible());
    EXPECT_FALSE(f->Label7(4).Visible());
    // The lines stand A, B, A, B from the top, inside the area.
    EXPECT_LT(f->Label6(0).Top(), f->Label7(0).Top());
    EXPECT_LT(f->Label7(0).Top(), f->Label6(1).Top());
    EXPECT_GE(f->Label6(0).Top(), f->Label8.Top());
    EXPECT_LE(f->Label7(3).Top() + f->Label7(3).Height(), f->Label8.Top() + f->Label8.Height() + 1);
    const int total = f->game().score().total;
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("0 out of %1").arg(total));

    // A click at the end of the first line (past its text) puts back its final mark.
    QLineEdit* first = static_cast<QLineEdit*>(f->Text1(0).editor());
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() - 4, first->height() / 2));
    EXPECT_EQ(f->Text1(0).Text(), QStringLiteral("Buenosd\u00EDasQu\u00E9desea?"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("1 out of %1").arg(total));
    // A wrong place counts as a try.
    f->Text1_MouseDown(0, 2);
    EXPECT_EQ(f->Label2.Caption(), QStringLiteral("50%"));

    int clicks = 2;
    for (bool speakerA : {true, false})
        for (int i = 0; i < f->game().lineCount(speakerA); ++i) {
            while (!f->game().line(speakerA, i).done()) {
                const SpaceLine& line = f->game().line(speakerA, i);
                int caret = static_cast<int>(line.shown().size());   // the final gap
                for (int k = 0; k < line.runCount(); ++k)
                    if (line.runs()[k].start > 1 && !line.runs()[k].gapDone) {
                        caret = line.runs()[k].position - 1;
                        break;
                    }
                if (speakerA) f->Text1_MouseDown(i, caret);
                else f->Text2_MouseDown(i, caret);
                ++clicks;
                if (clicks == 30) wordgametest::SaveShot(*f, QStringLiteral("space-dialogue"));
                ASSERT_LE(clicks, 200);
            }
        }
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Finished!"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f->Text1(i).Text(), dialoguetest::kMarketA[i]);
        EXPECT_EQ(f->Text2(i).Text(), dialoguetest::kMarketB[i]);
        EXPECT_LE(f->Text2(i).FontSize(), 24);
    }
    EXPECT_EQ(f->Label2.Caption(), QStringLiteral("%1%").arg(total * 100 / clicks));
    f->ResizePic_Click();
    EXPECT_EQ(f->Text2(0).Text(), dialoguetest::kMarketB[0]);
    f->ResizePic_Click();
    Click(f->Command1);
    pump();
    EXPECT_EQ(Host().find<frmDialSpace>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

} // namespace spacewindow

namespace spacewindow {

using TeacherSpaceTest = mixgaptest::TeacherScreensTest;

// The passage shows whole lines at design size and in full screen, on both screens, at
// every step of its box's scroll: in full screen on 1920 x 1080 the top of a further
// line showed under the last whole one (the German and Polish passages and the others),
// and at design size, scrolled, the tops of a line's capitals showed at the bottom.
TEST_F(TeacherSpaceTest, ThePassageShowsWholeLinesAtEverySizeAndScroll)
{
    for (const qvtest::TeacherLanguage* language : Sources()) {
        for (const QSize screen : kScreens) {
            SCOPED_TRACE(Named(language, screen).toStdString());
            auto* f = StartOn<frmSpacedOut, frmExampPupStart>(screen, language, "Breakfast.PTX", "ptx3", kSpaceTile);
            ASSERT_NE(f, nullptr);
            for (const char* size : {"design size", "full screen"}) {
                SCOPED_TRACE(size);
                if (QByteArray(size) == "full screen") f->ResizePic_Click();
                pump();
                EXPECT_EQ(CutLineAtAnyScroll(f->Text1).toStdString(), "");
            }
            if (screen.width() == 1920) wordgametest::SaveShot(*f, QStringLiteral("space ") + Named(language, screen));
            // A gap put back lays the text out again: still whole lines.
            const int gap = FirstOpenGap(f->game());
            ASSERT_GE(gap, 0);
            f->Text1_MouseDown(gap);
            EXPECT_EQ(CutLineAtAnyScroll(f->Text1).toStdString(), "") << "after a gap put back";
        }
    }
}

// The dialogue's lines, one box each, show whole at both sizes on both screens.
TEST_F(TeacherSpaceTest, TheDialogueLinesShowWholeAtEverySize)
{
    for (const qvtest::TeacherLanguage* language : Sources()) {
        for (const QSize screen : kScreens) {
            SCOPED_TRACE(Named(language, screen).toStdString());
            auto* f = StartOn<frmDialSpace, frmDialFront2>(screen, language, "Market.PVD", "pvd3", kDialogueSpaceTile);
            ASSERT_NE(f, nullptr);
            for (const char* size : {"design size", "full screen"}) {
                SCOPED_TRACE(size);
                if (QByteArray(size) == "full screen") f->ResizePic_Click();
                pump();
                for (bool speakerA : {true, false})
                    for (int i = 0; i < f->game().lineCount(speakerA); ++i)
                        EXPECT_EQ(qvtest::FitProblem(speakerA ? f->Text1(i) : f->Text2(i)).toStdString(), "") << i;
            }
        }
    }
}

} // namespace spacewindow
