/*
 * Lays out the trainer's report on the page printer, from the name line down to the item records.
 * Long lines are broken by measuring them in the printer's current font, so the font size has to
 * be set before a text is wrapped. Sizes and margins follow the print scale in the program state,
 * which is why the scale is set before anything else. The wrapped lines of one item are gathered
 * into a block, and the page is changed between blocks, not inside them.
 */
#include "VocabPrint.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintErrors.h"
#include "core/windows/print/PrintSetup.h"
#include <QLocale>
#include <cmath>

namespace qv::vocab {

using platform::PagePrinter;

// Without a backslash lastIndexOf gives -1, so the cut starts at 0 and the whole name stays;
// "C:\quiz\a.dat" gives "a.dat".
QString ReportFileName(const QString& exerciseFileName)
{
    return exerciseFileName.mid(exerciseFileName.lastIndexOf(u'\\') + 1);
}

namespace {

const QString kContinuation = QStringLiteral("    ");

// The longest start of the text that fits the room, but more than the four blanks a
// continuation adds, so that every break shortens what is left.
qsizetype FittingStart(const PagePrinter& p, const QString& text, double room)
{
    // Binary search for the longest start that fits, taking for granted that a longer start is not
    // narrower. A single character is accepted unmeasured. The middle is rounded up because with
    // lo 4 and hi 5 a middle of 4 could set lo to 4 again and never end.
    qsizetype lo = 1, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (p.TextWidth(text.left(mid)) <= room) lo = mid;
        else hi = mid - 1;
    }
    // At least five characters go: a text of 20 leaves 15, and with the four blanks 19. Taking
    // four would leave 20 again.
    return std::min(text.size(), std::max<qsizetype>(lo, kContinuation.size() + 1));
}

} // namespace

QStringList WrapForPrinter(const PagePrinter& p, QString text, double fraction, double room)
{
    QStringList lines;
    // The second condition ends the loop when only blanks are left, for instance the bare
    // continuation after the whole text was taken.
    while (p.TextWidth(text) > room && !TrimBlanks(text).isEmpty()) {
        // The last blank whose left part fits, but none in the first part of the text.
        const double limit = IntPart(static_cast<double>(text.size()) * fraction);
        qsizetype cut = -1;
        // Goes from right to left, so the first blank that fits gives the longest line. With 80
        // characters and a fraction of 0.25 the limit is 20, and the leftmost blank allowed is at
        // index 20. At index 0 the search must stop by hand, since lastIndexOf takes a start of -1
        // as the last character.
        for (qsizetype pos = text.lastIndexOf(u' '); pos >= 0 && static_cast<double>(pos + 1) > limit;
             pos = pos > 0 ? text.lastIndexOf(u' ', pos - 1) : -1) {
            if (p.TextWidth(text.left(pos)) <= room) {
                cut = pos;
                break;
            }
        }
        QString rest;
        if (cut >= 0) {
            lines << text.left(cut);
            // The blank at the break is dropped; a break inside a word drops nothing.
            rest = text.mid(cut + 1);
        } else {
            // No blank to break at: the line breaks inside its word.
            const qsizetype k = FittingStart(p, text, room);
            lines << text.left(k);
            rest = text.mid(k);
        }
        // The four blanks become part of the text, so the next round counts them in both the width
        // and the limit.
        text = kContinuation + rest;
    }
    lines << text;
    return lines;
}

namespace {

// Prints one report in a single run. It keeps references only, so the printer and the report must
// outlive it, and its steps rely on the font and position the step before left behind.
class ReportPrinter {
public:
    ReportPrinter(PagePrinter& p, PrintedReport& r) : p(p), r(r) {}

    void run()
    {
        // Must come first: s() reads the scale from the state, and all margins and font sizes
        // below are multiplied by it.
        SetPrintScale(p);
        setUp();
        nameAndDate();
        heading();
        fileAndTimes();
        if (r.test) testItems();
        else practiceItems();
        p.EndDoc();
    }

private:
    double s() const { return state().PrintScale; }
    double margin() const { return 1000 * s(); }
    void size(double points) { p.setFontSize(points * s()); }
    void atMargin() { p.setCurrentX(margin()); }
    // Prints a text so that it ends at the right margin of the sheet.
    void printRight(const QString& text, const QString& after = QString())
    {
        // Only the text is measured. What comes in `after`, such as a line end, is printed with it
        // but does not shift it to the left.
        p.setCurrentX(p.Width() - margin() - p.TextWidth(text));
        p.Print(text + after);
    }

    void setUp()
    {
        // Copies the printer does not make print once.
        SetPrintCopies(p, r.copies);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontBold(true);
        p.setFontItalic(false);
        p.setFontStrikethru(false);
        size(12);
        p.setCurrentX(margin());
        p.setCurrentY(margin());
    }

    void nameAndDate()
    {
        // Stay keeps the printer on this line, so that the date can be set at its right end.
        p.Print(UI(333) + QStringLiteral(": ") + r.typedName, PagePrinter::Stay);
        const QLocale locale = QLocale::system();
        printRight(locale.toString(r.printedAt.date(), QLocale::ShortFormat) + u' ' +
                   r.printedAt.time().toString(QStringLiteral("HH:mm:ss")));
        p.Print(QString());
        atMargin();
        // The name of the first print is noted in small type only when another name was typed this
        // time; size and bold are then put back for the heading.
        if (r.typedName != r.reportName) {
            size(8);
            p.setFontBold(false);
            p.Print(UI(921) + u' ' + r.reportName);
            p.setFontBold(true);
            size(12);
            p.Print(QString());
            atMargin();
        }
    }

    void heading()
    {
        size(20);
        if (r.test)
            p.Print(r.reportTitle + QStringLiteral(" - ") + UI(918) + u' ' + QString::number(TestTotalScore(r.data)) +
                    QStringLiteral(" %"));
        else
            p.Print(r.reportTitle + QStringLiteral(" - ") + UI(917));
        size(12);
        p.Print(QString());
        atMargin();
    }

    void fileAndTimes()
    {
        const QString name = r.fileName.isEmpty() ? UI(616) : ReportFileName(r.fileName);
        p.Print(UI(204) + name + kCrLf);
        atMargin();
        p.Print(UI(919) + u' ' + r.sessionStart.time().toString(QStringLiteral("HH:mm:ss")), PagePrinter::Stay);
        printRight(UI(907) + u' ' + r.timeTaken, kCrLf);
    }

    void smallPrint()
    {
        atMargin();
        size(8);
        p.setFontBold(false);
    }

    void testItems()
    {
        for (const QString& note : r.testNotes) {
            atMargin();
            p.Print(note + kCrLf);
        }
        // Comes after the notes, which keep the larger bold type, and before the first wrap, which
        // measures in the font now set.
        smallPrint();
        for (int i = 1; i <= r.data.total(); ++i) {
            const ReportItem& it = r.data.item(i);
            // Head line and answer line form one block, so a page change cannot part an item from
            // its answer.
            QStringList block = wrap(TestItemHeadLine(it, i), 0.25);
            block += wrap(TestItemAnswerLine(it, QStringLiteral("    ")), 0.25);
            printBlock(block);
        }
    }

    void practiceItems()
    {
        const QString n = QString::number(r.data.total());
        atMargin();
        p.Print(QString::number(r.data.doneCount) + QStringLiteral(" / ") + n + UI(904) + kCrLf);
        atMargin();
        p.Print(UI(905) + u' ' + QString::number(r.data.attempted()) + QStringLiteral(" / ") + n, PagePrinter::Stay);
        printRight(UI(906) + u' ' + QString::number(r.data.totalAttempts()), kCrLf);
        smallPrint();
        p.Print(QString());
        for (int i = 1; i <= r.data.total(); ++i) {
            const ReportItem& it = r.data.item(i);
            // Items without a counted showing are left out but keep their numbers, so the printed
            // numbers may have gaps.
            if (it.shown < 1) continue;
            QStringList block = wrap(RecordHeadLine(it, i, UI(903)), 0.25);
            for (const QString& line : RecordAttemptLines(it)) block += wrap(line, 0.5);
            printBlock(block);
        }
    }

    QStringList wrap(const QString& text, double fraction) const
    {
        return WrapForPrinter(p, text, fraction, p.Width() - 2 * margin());
    }

    // A block that does not fit below goes whole to the next page.
    void printBlock(const QStringList& lines)
    {
        // Allows one and a half text heights a line: four lines of height 200 need 1200. The
        // height is that of the current font, so the small print must already be set.
        const double needed = p.TextHeight(QStringLiteral("X")) * 1.5 * static_cast<double>(lines.size());
        if (p.CurrentY() + needed > p.ScaleHeight() - margin()) {
            p.NewPage();
            p.setCurrentY(margin());
        }
        for (const QString& line : lines) {
            atMargin();
            p.Print(line);
        }
    }

    PagePrinter& p;
    PrintedReport& r;
};

} // namespace

void PrintVocabReport(PagePrinter& p, PrintedReport& r)
{
    // The whole run is inside the wrapper, so a failure in any step, from the scale to EndDoc,
    // passes through it.
    RaisingPrintErrors([&] { ReportPrinter(p, r).run(); });
}

} // namespace qv::vocab
