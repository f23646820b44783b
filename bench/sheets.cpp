// qv-bench-sheets: the processor time of printing the Find It! and Gap Fill worksheets of
// a 500-word passage into a PDF file, beside a plain Qt program's drawing of the same
// text into a PDF file.
//
//   qv-bench-sheets [--runs N] FOLDER
//
// The sheet: its printer called as the worksheet form's print job calls it (the print
// scale, the footer and the instruction set first), onto the PDF printer, the file
// written. The reference: a QPdfWriter and a QPainter drawing the same words, the
// questions and the bank word-wrapped in Arial at 12 points on A4, the file written.
// Each is run once unmeasured, then N times in turn; the time is the process's CPU time.
// Prints one line of key=value pairs (medians, in ms):
//   findit_ms=... findit_ref_ms=... gapfill_ms=... gapfill_ref_ms=...
// The PDF files stay in FOLDER. Not part of the program.
#include "core/forms/Form.h"
#include "core/state/ProgramState.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "worksheets/frame/SheetRegistry.h"
#include "worksheets/frame/WorksheetJob.h"
#include "worksheets/passage/PassageSheets.h"
#include "worksheets/writing/WritingSheets.h"
#include <QApplication>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// The worksheet form as the sheets see it: its name.
class DozForm : public qv::Form {
public:
    QString formName() const override { return QStringLiteral("frmMagWS"); }
};

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v)
{
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A passage of 500 words in sentences and paragraphs, a line break now and then.
QStringList PassageWords()
{
    const QStringList vocabulary = {"the", "morning", "market", "opens", "early", "and", "the", "farmers", "bring",
                                    "apples,", "bread", "cheese", "from", "villages", "around", "our", "town."};
    QStringList words;
    for (int i = 0; i < 500; ++i) {
        QString w = vocabulary[(i * 7 + i / 17) % vocabulary.size()] + (i % 11 == 0 ? QStringLiteral("%1").arg(i) : QString());
        if (i % 60 == 59) w += QStringLiteral("|vbCrLf||vbCrLf|");
        else if (i % 25 == 24) w += QStringLiteral("|vbCrLf|");
        words << w;
    }
    return words;
}

const QStringList kQuestions = {"Which day does the market open early?", "What do the farmers bring to town?",
                                "Where does the cheese come from?", "Who sells the bread?",
                                "When do the villages come to market?", "How many apples are there?"};

void SetExercise()
{
    qv::ProgramState& st = qv::state();
    st.AppTitle = QStringLiteral("Quarvelin Play");
    st.ExerciseFileName = QStringLiteral("Market.PTX");
    st.WorksheetHeader = QStringLiteral("Year 8 - At the market");
    const QStringList words = PassageWords();
    st.MagWordCount = static_cast<int>(words.size());
    st.MagWords.redim(0, st.MagWordCount);
    for (int i = 0; i < words.size(); ++i) st.MagWords[i + 1] = words[i];
    for (int i = 0; i < kQuestions.size(); ++i) {
        st.MagFindPrompts[i + 1] = kQuestions[i];
        st.MagFindAnswers[i + 1] = QStringLiteral("market");
    }
    st.MagFindCount = static_cast<int>(kQuestions.size());
    st.MagFindKeepOrder = 1;
    // Twenty gaps spread over the passage, with the word bank.
    st.GapCount = 20;
    for (int g = 1; g <= 20; ++g) {
        const int at = g * 24;
        QString word = words[at - 1];
        word.remove(QStringLiteral("|vbCrLf|"));
        while (!word.isEmpty() && !word.back().isLetterOrNumber()) word.chop(1);
        st.GapTexts[g] = word;
        st.GapPositions[g] = at;
    }
    st.GapWordBank = 1;
}

// The sheet printed into `pdf` as the form's print job prints it.
bool PrintSheet(int type, const QString& pdf)
{
    qv::platform::PdfPrinter printer(pdf);
    qv::platform::PagePrinter p(printer, QStringLiteral("PDF"), QStringLiteral("Worksheet"));
    DozForm form;
    qv::sheets::SheetState sheet;
    sheet.SheetType = type;
    return qv::sheets::PrintSheetType(p, form, sheet, type) == 0;
}

// The reference: the passage, then the questions or the bank, word-wrapped on A4 pages.
bool DrawPlain(const QString& pdf, const QString& after)
{
    QString text;
    for (const QString& w : PassageWords()) {
        QString word = w;
        const bool paragraph = word.contains(QStringLiteral("|vbCrLf||vbCrLf|"));
        const bool line = word.contains(QStringLiteral("|vbCrLf|"));
        word.remove(QStringLiteral("|vbCrLf|"));
        text += word + (paragraph ? QStringLiteral("\n\n") : line ? QStringLiteral("\n") : QStringLiteral(" "));
    }
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(1200);
    QPainter painter(&writer);
    if (!painter.isActive()) return false;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    painter.setFont(font);
    const QRect page = painter.viewport().adjusted(600, 600, -600, -600);
    QRect used;
    painter.drawText(page, Qt::TextWordWrap, text, &used);
    // What follows the passage on a page of its own when it does not fit below it.
    QRect rest = page.adjusted(0, used.height() + 300, 0, 0);
    if (painter.boundingRect(rest, Qt::TextWordWrap, after).height() > rest.height()) {
        writer.newPage();
        rest = page;
    }
    painter.drawText(rest, Qt::TextWordWrap, after);
    return painter.end();
}

int Fail(const char* what)
{
    std::fprintf(stderr, "qv-bench-sheets: %s\n", what);
    std::printf("failed=1\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    int runs = 9;
    if (args.size() >= 2 && args[0] == QLatin1String("--runs")) {
        runs = std::max(1, args[1].toInt());
        args = args.mid(2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: qv-bench-sheets [--runs N] FOLDER\n");
        return 2;
    }
    const QDir folder(args[0]);
    if (!folder.exists() && !QDir().mkpath(folder.path())) return Fail("the folder cannot be made");
    SetExercise();

    QString bank;
    for (int g = 1; g <= qv::state().GapCount; ++g) bank += qv::state().GapTexts[g] + QString(10, u' ');
    struct Row {
        const char* name;
        std::function<bool()> sheet, reference;
        std::vector<double> sheetTimes, referenceTimes;
    } rows[] = {
        {"findit", [&] { return PrintSheet(qv::sheets::kPassageFindItSheet, folder.filePath(QStringLiteral("findit.pdf"))); },
         [&] { return DrawPlain(folder.filePath(QStringLiteral("findit-plain.pdf")), kQuestions.join(QStringLiteral("\n\n\n"))); },
         {}, {}},
        {"gapfill", [&] { return PrintSheet(qv::sheets::kGapFillSheet, folder.filePath(QStringLiteral("gapfill.pdf"))); },
         [&] { return DrawPlain(folder.filePath(QStringLiteral("gapfill-plain.pdf")), bank); }, {}, {}},
    };
    for (int run = -1; run < runs; ++run) {
        for (Row& row : rows) {
            for (const bool reference : {false, true}) {
                const double t0 = CpuMs();
                const bool ok = reference ? row.reference() : row.sheet();
                const double t = CpuMs() - t0;
                if (!ok) return Fail(reference ? "the plain drawing failed" : "the sheet did not print");
                if (run >= 0) (reference ? row.referenceTimes : row.sheetTimes).push_back(t);
            }
        }
    }
    for (const Row& row : rows)
        std::printf("%s_ms=%.1f %s_ref_ms=%.1f ", row.name, Median(row.sheetTimes), row.name, Median(row.referenceTimes));
    std::printf("\n");
    return 0;
}
