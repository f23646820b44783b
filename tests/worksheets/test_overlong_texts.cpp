// Texts longer than any line, printed by every sheet that takes them: a 150-character
// answer, a 100-letter word and a 400-character header. On the recording printer every
// text stands on the paper (and the sheets' texts inside the frame, the header right of
// the logo box) and reads back whole; the same into real PDF files, read back with
// pdftotext -bbox.
#include "SheetTestSupport.h"
#include "WorksheetTestSupport.h"
#include "core/runtime/Random.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "worksheets/dialogue/DialogueSheets.h"
#include "worksheets/forms/frmDialWS.h"
#include "worksheets/forms/frmMChWS.h"
#include "worksheets/forms/frmMagWS.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/WorksheetJob.h"
#include "worksheets/gaps/GapSheets.h"
#include "worksheets/passage/PassageSheets.h"
#include "worksheets/writing/WritingSheets.h"
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <functional>
#include <map>

namespace test_overlong_texts {

using namespace qv;
using namespace qv::sheets;
using platform::PrintedPage;
using platform::PrintedText;

// A word of 100 letters, all from a to j; the other texts of the sheets keep clear of
// those letters where a sheet jumbles them.
const QString kWord = QStringLiteral("abcdefghij").repeated(10);

// An answer of 150 characters, with spaces.
QString LongAnswer()
{
    QString t;
    for (int i = 0; t.size() < 150; ++i) t += QStringLiteral("sunny%1 ").arg(i);
    return t.left(150);
}

// A header of 400 characters, with spaces.
QString LongHeader()
{
    QString t;
    for (int i = 1; t.size() < 400; ++i) t += QStringLiteral("Year %1 Spanish - ").arg(i);
    return t.left(400).trimmed();
}

QString WithoutBlanks(QString t)
{
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t;
}

// The passage of a Doz & Oro exercise, the long word in its middle.
QStringList Passage()
{
    return {"Our", "sun", "runs", "low,", "now", kWord, "moon", "stops|vbCrLf|", "our", "town", "rows."};
}

// A quiz of 100 questions; question 50 has the 150-character answer, 51 the long word.
void WriteQuiz()
{
    ProgramState& s = state();
    s.MCTitle = QString();
    s.MCQuestionCount = 100;
    for (int q = 0; q < 100; ++q) {
        QStringList answers{QStringLiteral("q%1 one").arg(q + 1), QStringLiteral("q%1 two").arg(q + 1)};
        if (q == 49) answers = {LongAnswer(), QStringLiteral("short")};
        if (q == 50) answers = {kWord, QStringLiteral("two"), QStringLiteral("three")};
        s.MCQuestionTexts[q] = QStringLiteral("Question number %1?").arg(q + 1);
        s.MCAnswerCounts[q] = static_cast<int>(answers.size());
        for (int a = 0; a < answers.size(); ++a) {
            s.MCAnswerTexts(q, a) = answers[a];
            s.MCFeedbackTexts(q, a) = QString();
            s.MCCorrectFlags(q, a) = a == 0 ? QStringLiteral("True") : QStringLiteral("False");
        }
        s.MCQuestionPictureNames[q + 1] = QString();
        s.MCQuestionPicturePaths[q + 1] = QString();
    }
}

void SetFind(bool dialogue, const QStringList& prompts) { qvtest::SetFindPrompts(dialogue, prompts, 1); }

void SetGapFill(const QString& gap, int position)
{
    ProgramState& s = state();
    for (int g = 1; g <= 60; ++g) {
        s.GapTexts[g].clear();
        s.GapPositions[g] = 0;
    }
    s.GapTexts[1] = gap;
    s.GapPositions[1] = position;
    s.GapCount = 1;
    s.GapWordBank = 1;
}

// One Multi Gaps gap on "moon", its second option the long answer.
void SetMultiGap()
{
    ProgramState& s = state();
    for (int g = 1; g <= 60; ++g)
        for (int k = 1; k <= 4; ++k) s.MultiGapOptions(k, g) = QString();
    s.MultiGapOptions(1, 1) = QStringLiteral("moon");
    s.MultiGapOptions(2, 1) = LongAnswer();
    s.MultiGapOptions(3, 1) = kWord;
    s.MultiGapPositions[1] = 40;
    s.MultiGapCount = 1;
}

// The dialogue of the Gap Dialogue sheets: the long word is the third word of its turn,
// printed whole at levels 0 to 2 and gapped at level 3.
void SetGapDialogue()
{
    qvtest::SetDialogueLines({"Worm: our sun runs low.", QStringLiteral("So now ") + kWord + QStringLiteral(" ends.")},
                             {"Your town rows on.", "Mostly."});
}

// The long word as Gap Dialogue 3/3 prints it: its first letter and an underscore for
// each of its letters.
QString GappedWord() { return kWord.left(1) + QString(kWord.size(), u'_'); }

// How a sheet must read back: its long text whole in the reading order, or (a jumbled
// sheet) the long word's letters all there.
enum class Whole { InOrder, Letters };

struct Case {
    const char* name;
    std::function<void()> data;
    const char* form;   // frmMagWS, frmDialWS or frmMChWS
    int type;
    QString header;
    QStringList whole;   // each read back whole
    Whole how = Whole::InOrder;
};

class OverlongTexts : public qvtest::SheetPrintTest {
protected:
    void SetUp() override
    {
        SheetPrintTest::SetUp();
        SetRandomSeed(86);
        state().ExerciseFileName = QStringLiteral("Weather.PTX");
    }

    WorksheetEnd print(const Case& c)
    {
        Host().resetForTests();
        WorksheetForm* f = nullptr;
        const QString form = QString::fromLatin1(c.form);
        if (form == QStringLiteral("frmMagWS")) f = &wstest::OpenForm<frmMagWS>();
        else if (form == QStringLiteral("frmDialWS")) f = &wstest::OpenForm<frmDialWS>();
        else f = &wstest::OpenForm<frmMChWS>();
        f->sheet.SheetType = c.type;
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        const WorksheetEnd end = RunWorksheetPrint(*f, f->sheet, c.header);
        pump();
        return end;
    }

    // The width and height of a printed text at its font.
    std::pair<double, double> sizeOf(const PrintedText& t) const
    {
        platform::PagePrinter m(*printer, QString(), QString());
        m.setFontSize(t.font.size);
        m.setFontBold(t.font.bold);
        m.setFontItalic(t.font.italic);
        return {m.TextWidth(t.text), m.TextHeight(t.text)};
    }

    // Every text on the paper; the texts between the frame's top and bottom inside its
    // sides; the header right of the logo box. The texts of the sheet (below the
    // instruction), page after page, for the read-back.
    QStringList expectOnThePaper()
    {
        const ProgramState& st = state();
        const double s = st.PrintScale;
        const platform::PaperGeometry paper = printer->sheet;
        platform::PagePrinter m(*printer, QString(), QString());
        m.setFontSize(24 * s);
        const double logoRight = 400 * s + RoundHalfEven(m.TextWidth(kLogoText) + 200 * s);
        const double frameTop = 400 * s + RoundHalfEven(m.TextHeight(kLogoText) + 200 * s);
        QStringList content;
        for (const PrintedPage& page : printer->jobs.back().pages) {
            for (const PrintedText& t : page.texts) {
                if (t.text.trimmed().isEmpty()) continue;
                SCOPED_TRACE(t.text.toStdString());
                const auto [w, h] = sizeOf(t);
                EXPECT_GE(t.x, 0);
                EXPECT_LE(t.x + w, paper.printableWidth);
                EXPECT_GE(t.y, 0);
                EXPECT_LE(t.y + h, paper.printableHeight);
                EXPECT_GE(t.font.size, kSmallestPrintSize);
                if (t.y >= frameTop && t.y < st.PrintBottom) {
                    EXPECT_GE(t.x, st.PrintLeft);
                    EXPECT_LE(t.x + w, st.PrintRight);
                    // Below the instruction's band.
                    if (t.y >= st.PrintAreaTop - 100 * s - 1) content << t.text;
                } else if (t.y < frameTop && t.text != kLogoText + u' ') {
                    EXPECT_GE(t.x, logoRight) << "the header right of the logo box";
                }
            }
        }
        return content;
    }
    // The header's lines as printed on the first page, top to bottom.
    QStringList headerLines()
    {
        QStringList lines;
        for (const PrintedText& t : printer->jobs.back().pages.front().texts)
            if (t.y < state().PrintAreaTop && t.x > 1000 * state().PrintScale && !t.font.italic && t.text != kLogoText + u' ')
                lines << t.text;
        return lines;
    }
};

TEST_F(OverlongTexts, EverySheetKeepsItsTextsOnThePaperAndWhole)
{
    const QString answer = LongAnswer();
    const QString header = LongHeader();
    const auto passage = [] { qvtest::SetPassageWords(Passage()); };
    const auto dialogue = [] {
        qvtest::SetDialogueLines({"Worm: our sun runs low.", QStringLiteral("So ") + kWord + QStringLiteral(" now.")},
                                 {"Your town rows on.", "Mostly."});
    };
    const Case cases[] = {
        {"Multi-Choice, a 150-character answer and a 100-letter one", WriteQuiz, "frmMChWS", 0, QString(), {answer, kWord}},
        {"Gap Fill, the word in the passage", [&] { passage(); SetGapFill("town", 10); }, "frmMagWS", kGapFillSheet,
         QString(), {kWord}},
        {"Gap Fill, the word a gap in the bank", [&] { passage(); SetGapFill(kWord, 6); }, "frmMagWS", kGapFillSheet,
         QString(), {kWord}},
        {"Space of a passage", passage, "frmMagWS", kPassageSpaceSheet, QString(), {kWord}},
        {"Anagrams of a passage", passage, "frmMagWS", kPassageAnagramSheet, QString(), {kWord}, Whole::Letters},
        {"Find It! of a passage", [&] { passage(); SetFind(false, {"Your sun?"}); }, "frmMagWS", kPassageFindItSheet,
         QString(), {kWord}},
        {"Multi Gaps, a long option and a long word", [&] { passage(); SetMultiGap(); }, "frmMagWS", kMultiGapsSheet,
         QString(), {kWord, answer}},
        {"Anagrams of a dialogue", dialogue, "frmDialWS", kDialogueAnagramSheet, QString(), {kWord}, Whole::Letters},
        {"Find It! of a dialogue", [&] { dialogue(); SetFind(true, {"Your sun?"}); }, "frmDialWS", kDialogueFindItSheet,
         QString(), {kWord}},
        {"Gap Dialogue 0", SetGapDialogue, "frmDialWS", kGapDialogueSheet, QString(), {kWord}},
        {"Gap Dialogue 1/3", SetGapDialogue, "frmDialWS", kGapDialogueSheet + 1, QString(), {kWord}},
        {"Gap Dialogue 2/3", SetGapDialogue, "frmDialWS", kGapDialogueSheet + 2, QString(), {kWord}},
        {"Gap Dialogue 3/3", SetGapDialogue, "frmDialWS", kGapDialogueSheet + 3, QString(), {GappedWord()}},
        {"a 400-character header on Gap Fill", [&] { passage(); SetGapFill("town", 10); }, "frmMagWS", kGapFillSheet,
         header, {kWord}},
        {"a 400-character header on Multi-Choice", WriteQuiz, "frmMChWS", 0, header, {answer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer->jobs.clear();
        c.data();
        ASSERT_EQ(print(c), WorksheetEnd::Printed);
        ASSERT_EQ(printer->jobs.size(), 1u);
        const QStringList content = expectOnThePaper();
        const QString read = WithoutBlanks(content.join(QString()));
        for (const QString& t : c.whole) {
            if (c.how == Whole::InOrder) {
                EXPECT_TRUE(read.contains(WithoutBlanks(t))) << t.toStdString() << "\n" << read.toStdString();
                continue;
            }
            std::map<QChar, int> want, got;
            for (QChar ch : t) ++want[ch];
            for (QChar ch : read)
                if (want.count(ch)) ++got[ch];
            EXPECT_EQ(got, want) << read.toStdString();
        }
        if (!c.header.isEmpty()) {
            const QStringList lines = headerLines();
            EXPECT_GT(lines.size(), 1) << "wrapped";
            EXPECT_EQ(WithoutBlanks(lines.join(QString())), WithoutBlanks(c.header)) << "whole";
        }
    }
}

// A header that no lines beside the logo box can hold, even at the smallest size: as
// many lines as stand beside the box, the last one cut with "…".
TEST_F(OverlongTexts, AHeaderTooLongForItsRoomIsCut)
{
    qvtest::SetPassageWords(Passage());
    SetGapFill(QStringLiteral("town"), 10);
    QString header;
    for (int i = 0; header.size() < 3000; ++i) header += QStringLiteral("word%1 ").arg(i);
    const Case c{"3000 characters", {}, "frmMagWS", kGapFillSheet, header.trimmed(), {}};
    ASSERT_EQ(print(c), WorksheetEnd::Printed);
    expectOnThePaper();
    const QStringList lines = headerLines();
    ASSERT_GT(lines.size(), 1);
    EXPECT_TRUE(lines.back().endsWith(QChar(0x2026))) << lines.back().toStdString();
    EXPECT_TRUE(header.startsWith(WithoutBlanks(lines.first()).left(5)));
    // The lines stand beside the box, above the frame.
    for (const PrintedText& t : printer->jobs.back().pages.front().texts)
        if (lines.contains(t.text)) EXPECT_LT(t.y + sizeOf(t).second, state().PrintAreaTop);
}

// ---- Into PDF files --------------------------------------------------------------------------

// The words of a PDF with their boxes (points), as pdftotext -bbox gives them, page by page.
struct PdfWord {
    double xMin, yMin, xMax, yMax;
    QString text;
};
struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};
std::vector<PdfPage> PdfWords(const QString& pdf, const QString& html)
{
    qvtest::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, html});
    QFile file(html);
    std::vector<PdfPage> pages;
    if (!file.open(QIODevice::ReadOnly)) return pages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        if (xml.name() == QStringLiteral("page")) {
            pages.push_back({a.value(QStringLiteral("width")).toDouble(), a.value(QStringLiteral("height")).toDouble(), {}});
        } else if (xml.name() == QStringLiteral("word") && !pages.empty()) {
            PdfWord w{a.value(QStringLiteral("xMin")).toDouble(), a.value(QStringLiteral("yMin")).toDouble(),
                      a.value(QStringLiteral("xMax")).toDouble(), a.value(QStringLiteral("yMax")).toDouble(), {}};
            w.text = xml.readElementText();
            pages.back().words.push_back(w);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return pages;
}

TEST_F(OverlongTexts, InPdfFilesNothingLeavesThePaper)
{
    const QString answer = LongAnswer();
    const Case cases[] = {
        {"multichoice-long-answer", WriteQuiz, "frmMChWS", 0, QString(), {answer, kWord}},
        {"gapfill-long-word", [] { qvtest::SetPassageWords(Passage()); SetGapFill("town", 10); }, "frmMagWS", kGapFillSheet,
         QString(), {kWord}},
        {"gapfill-long-header", [] { qvtest::SetPassageWords(Passage()); SetGapFill("town", 10); }, "frmMagWS",
         kGapFillSheet, LongHeader(), {kWord, LongHeader()}},
        {"gapdialogue0-long-word", SetGapDialogue, "frmDialWS", kGapDialogueSheet, QString(), {kWord}},
        {"gapdialogue1-long-word", SetGapDialogue, "frmDialWS", kGapDialogueSheet + 1, QString(), {kWord}},
        {"gapdialogue2-long-word", SetGapDialogue, "frmDialWS", kGapDialogueSheet + 2, QString(), {kWord}},
        {"gapdialogue3-long-word", SetGapDialogue, "frmDialWS", kGapDialogueSheet + 3, QString(), {GappedWord()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = tempPath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        platform::setPrinter(std::make_unique<platform::PdfPrinter>(pdf));
        c.data();
        ASSERT_EQ(print(c), WorksheetEnd::Printed);
        // Kept for a look where asked, with the pictures of its pages.
        if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty())
            QFile::copy(pdf, QDir(dir).filePath(QFileInfo(pdf).fileName()));
        const std::vector<PdfPage> pages = PdfWords(pdf, tempPath(QString::fromLatin1(c.name) + QStringLiteral(".html")));
        ASSERT_FALSE(pages.empty());
        QString read;
        for (size_t p = 0; p < pages.size(); ++p) {
            const PdfPage& page = pages[p];
            for (const PdfWord& w : page.words) {
                SCOPED_TRACE(w.text.toStdString());
                EXPECT_GE(w.xMin, 0);
                EXPECT_LE(w.xMax, page.width);
                EXPECT_GE(w.yMin, 0);
                EXPECT_LE(w.yMax, page.height);
                read += w.text;
            }
            qvtest::PdfPageImage(pdf, static_cast<int>(p) + 1, tempPath(QStringLiteral("%1-%2").arg(QString::fromLatin1(c.name)).arg(p + 1)));
        }
        for (const QString& t : c.whole) EXPECT_TRUE(read.contains(WithoutBlanks(t))) << t.toStdString();
    }
}

} // namespace test_overlong_texts
