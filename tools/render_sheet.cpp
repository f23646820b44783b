// Renders a worksheet of one of our example exercises into a picture: the sample a
// worksheet form shows beside the type. The exercise is opened with its kind's loader,
// the pairs are drawn as the print job draws them (from a fixed seed), and the page is
// printed by the type's sheet printer onto a page printer whose job is painted into an
// image (white paper, the printable area).
//
//   qv-render-sheet <exercise> <form> <type> <picture.png> [width in pixels]
//   qv-render-sheet examples/Food.PVL frmTextWS 0 worksheets/matching/samples/text.png
//   qv-render-sheet worksheets/gaps/samples/breakfast-gaps.ptx3 frmMagWS 8 worksheets/gaps/samples/multigaps.png
#include "core/forms/FormHost.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "core/services/texts/TextTables.h"
#include "core/state/ProgramState.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/WorksheetJob.h"
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace qv;

// The form the sheet printer is handed: only its name counts.
class SampleForm : public Form {
public:
    explicit SampleForm(QString name) : m_name(std::move(name)) {}
    QString formName() const override { return m_name; }

private:
    QString m_name;
};

// An A4 printer that keeps the job the page printer hands it.
class KeepingPrinter : public platform::Printer, public platform::JobPrinter {
public:
    platform::PrintJob job;
    QStringList printerNames() const override { return {QStringLiteral("Sample")}; }
    QString defaultPrinter() const override { return QStringLiteral("Sample"); }
    bool print(const QString&, const QString&, const std::function<bool(QPainter&, int)>&) override { return true; }
    platform::PaperGeometry paper(const QString&) const override { return {}; }
    bool acceptsCopies(const QString&, int copies) const override { return copies == 1; }
    bool printJob(const platform::PrintJob& j) override
    {
        job = j;
        return true;
    }
};

std::optional<ExerciseKind> KindOf(const QString& path)
{
    // A package ("ptx3") is the kind of its text file.
    QString ext = QFileInfo(path).suffix().toUpper();
    if (ext.size() == 4 && ext.endsWith(u'3')) ext.chop(1);
    const std::pair<const char*, ExerciseKind> kinds[] = {
        {"PVL", ExerciseKind::TextMatch}, {"PVP", ExerciseKind::PictureMatch}, {"PGR", ExerciseKind::GridMatch},
        {"PTX", ExerciseKind::MixGap},    {"PVD", ExerciseKind::Dialogue},     {"PVM", ExerciseKind::MultiChoice},
    };
    for (const auto& [e, kind] : kinds)
        if (ext == QLatin1String(e)) return kind;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: qv-render-sheet <exercise> <form> <type> <picture.png> [width]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]), formName = QString::fromLatin1(argv[2]);
    const int type = std::atoi(argv[3]);
    const QString out = QString::fromLocal8Bit(argv[4]);
    const int width = argc > 5 ? std::atoi(argv[5]) : 600;
    const auto kind = KindOf(path);
    if (!kind) {
        std::fprintf(stderr, "%s: not an exercise that prints worksheets\n", argv[1]);
        return 2;
    }

    ResetState();
    ProgramState& st = state();
    st.LangBase = 10000;
    st.ActivityLangBase = 0;
    for (int table : TextTablesForLangBase(10000))
        ParseTextTable(TextTableResource(table), table, {[&st](int id, const QString& t) { st.UIText[id] = t; }, [](const VbError&) {}});
    st.ProductName = QStringLiteral("Quarvelin");
    st.AppTitle = QStringLiteral("Quarvelin Play");
    SetFrontPageOpener([](const QString&) {});
    // A package unpacks its media into a folder of its own.
    const QTemporaryDir media;
    st.TempFolder = media.path() + u'/';
    if (const int error = OpenExercise(*kind, path); error != 0) {
        std::fprintf(stderr, "%s: the loader failed with error %d\n", argv[1], error);
        return 1;
    }
    st.ExerciseFileName = QFileInfo(path).fileName();
    if (*kind == ExerciseKind::GridMatch) st.ExerciseKindCode = 99;

    auto keeping = std::make_unique<KeepingPrinter>();
    KeepingPrinter& printer = *keeping;
    platform::setPrinter(std::move(keeping));
    SampleForm form(formName);
    sheets::SheetState sheet;
    sheet.SheetType = type;
    sheet.SheetItemCount = std::min(st.ItemCount.toInt(), 16);
    SetRandomSeed(7);
    try {
        const sheets::WorksheetRow& row = sheets::WorksheetRowOf(formName);
        if (row.draw != sheets::PairDraw::None) sheets::DrawSheetPairs(sheet, row.draw);
        platform::PagePrinter p(printer, QStringLiteral("Sample"), st.AppTitle);
        const int result = sheets::PrintSheetType(p, form, sheet, type);
        if (result != 0) {
            std::fprintf(stderr, "%s type %d: nothing printed (%d)\n", argv[2], type, result);
            return 1;
        }
        if (!p.ended()) p.EndDoc();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s type %d: %s\n", argv[2], type, e.what());
        return 1;
    }
    if (printer.job.pages.empty()) {
        std::fprintf(stderr, "%s type %d: no page\n", argv[2], type);
        return 1;
    }

    // Painted at twice the size and scaled down, so that thin rules and small type stay legible.
    const platform::PaperGeometry paper;
    const double dpi = 2.0 * width / (paper.printableWidth / 1440.0);
    QImage page(QSize(2 * width, static_cast<int>(std::lround(paper.printableHeight / 1440.0 * dpi))), QImage::Format_RGB32);
    page.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    page.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        platform::PaintPrintedPage(painter, printer.job.pages.front());
    }
    const QImage sample = page.scaledToWidth(width, Qt::SmoothTransformation);
    if (!sample.save(out)) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[4]);
        return 1;
    }
    std::printf("%s: %dx%d\n", argv[4], sample.width(), sample.height());
    return 0;
}
