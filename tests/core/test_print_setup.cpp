// What every print shares: the print scale of a printable area, the copies taken from
// the print dialog's answer, the standard printer settings (a printer left in landscape,
// a printer that makes one copy) and the page number line, on a recording printer.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"

namespace test_print_setup {

using namespace qv;
using platform::PagePrinter;

namespace {

class PrintSetup : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qvtest::LoadEnglishUITexts();
    }
    qvtest::RecordingPrinter printer;
};

TEST_F(PrintSetup, ThePrintScaleOfAPrintableArea)
{
    struct Case {
        const char* name;
        double w, h, scale;
    } cases[] = {
        {"the design page", 11518, 16075, 1.0},
        {"half of it", 5759, 8037.5, 0.5},
        {"A4 without margins (1.41): by the width", 11906, 16838, 1.033},
        {"A4 with a desktop printer's margins", 11338, 16271, 0.984},
        {"US Letter without margins (1.29): by the height", 12240, 15840, 0.985},
        {"US Letter with quarter-inch margins", 11520, 15120, 0.940},
        {"tall and narrow: by the width", 10000, 16075, 0.868},
        {"just under 1.39 as tall as wide: by the height", 11518, 16010, 0.995},
        {"landscape A4: by the height", 16838, 11906, 0.740},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(PrintScaleFor(c.w, c.h), c.scale) << c.name;

    // Set from the area as the printer reports it.
    printer.sheet.printableWidth = 11906;
    printer.sheet.printableHeight = 16838;
    PagePrinter p(printer, QString(), QString());
    SetPrintScale(p);
    EXPECT_DOUBLE_EQ(state().PrintScaleX, 11906.0 / 11518);
    EXPECT_DOUBLE_EQ(state().PrintScaleY, 16838.0 / 16075);
    EXPECT_DOUBLE_EQ(state().PrintScale, 1.033);
}

TEST_F(PrintSetup, CopiesFromTheDialogsAnswer)
{
    const std::pair<const char*, int> cases[] = {
        {"1", 1}, {"2", 2}, {"99", 99}, {"0", 1}, {"100", 99}, {"250", 99}, {"99999", 99}, {"99999999999", 99},
        {"007", 7}, {"", 1},
    };
    for (const auto& [answer, copies] : cases) EXPECT_EQ(CopiesFromAnswer(QString::fromLatin1(answer)), copies) << answer;
}

TEST_F(PrintSetup, TheStandardSettings)
{
    // A printer left in landscape: the scale is measured as it lies, the sheet then
    // prints in portrait at that scale.
    printer.sheet = {16838, 11906, 381, 194, 16075, 11518};
    printer.mostCopies = 1;
    PagePrinter p(printer, QString(), QString());
    EXPECT_EQ(p.Orientation(), PagePrinter::Landscape);
    SetPrintScale(p);
    EXPECT_DOUBLE_EQ(state().PrintScale, 0.716);
    p.setFontBold(true);
    p.setFontItalic(true);
    p.setFontStrikethru(true);
    p.setFontName(QStringLiteral("Courier"));
    int copies = 3;
    ApplyStandardPrinterSettings(p, copies);
    EXPECT_EQ(copies, 1) << "a printer that makes one copy prints one";
    EXPECT_EQ(p.Copies(), 1);
    EXPECT_EQ(p.Orientation(), PagePrinter::Portrait);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 11518);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 16075);
    EXPECT_EQ(p.font(), (platform::PrintFont{"Arial", 12 * 0.716, false, false, false}));
}

TEST_F(PrintSetup, ThePageNumberLine)
{
    ProgramState& st = state();
    st.PrintScale = 0.5;
    st.PrintRight = 5500;
    PagePrinter p(printer, QString(), QString());
    PrintPageNumber(p, 1, 1);
    PrintPageNumber(p, 2, 3);
    p.EndDoc();
    ASSERT_EQ(printer.texts(), QStringList({"Page 2 / 3"})) << "nothing on a sheet of one page";
    const auto& t = printer.page(0).texts[0];
    EXPECT_DOUBLE_EQ(t.font.size, 4);
    EXPECT_DOUBLE_EQ(t.y, 15550 * 0.5);
    PagePrinter probe(printer, QString(), QString());
    probe.setFontSize(4);
    EXPECT_NEAR(t.x + probe.TextWidth(t.text), 5500, 0.01);
}

} // namespace
} // namespace test_print_setup
