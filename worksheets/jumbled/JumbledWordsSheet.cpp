#include "JumbledWordsSheet.h"
#include "core/forms/Form.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "dialogue/jumble/WordRows.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/JumbledRows.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PagePlan.h"
#include "worksheets/frame/SheetTypeSwitch.h"

namespace qv::sheets {

namespace {
constexpr int kMatchingType = 0, kJumbledWordsType = 3;
} // namespace

std::optional<QStringList> MixJumbledSentences(const QStringList& sentences, int* overlong)
{
    for (int i = 0; i < sentences.size(); ++i) {
        if (dialogue::CountRowWords(sentences[i]) > dialogue::kMaxRowWords) {
            if (overlong) *overlong = i;
            return std::nullopt;
        }
    }
    QStringList mixed;
    for (const QString& sentence : sentences) {
        QStringList words = dialogue::CutRowWords(sentence).value_or(QStringList());
        // The row's words carry the two spaces that part them on screen.
        for (QString& w : words) w.chop(2);
        QStringList placed;
        for (int j : dialogue::ShuffleRowOrder(static_cast<int>(words.size()))) placed << words[j - 1];
        mixed << placed.join(QStringLiteral("   "));
    }
    return mixed;
}

namespace {

// The drawn pairs as the lines the sheet mixes.
QStringList SheetSentences(const SheetState& sheet)
{
    QStringList sentences;
    for (int i = 0; i < sheet.SheetItemCount; ++i)
        sentences << dialogue::PairRowText(sheet.SheetLeftItems.value(i), sheet.SheetRightItems.value(i), false);
    return sentences;
}

// A line of more than 20 words: the teacher is told, and the type is off from then on.
void RefuseJumbledWords(Form& form)
{
    MsgBox2(&form, UI(551), UI(69), QStringLiteral("Okay"));
    SwitchSheetTypeOff(form, kJumbledWordsType, kMatchingType);
}

// Decided by the drawn pairs alone, before the teacher is asked anything.
bool CheckJumbledWordsSheet(Form& form, SheetState& sheet)
{
    for (const QString& sentence : SheetSentences(sheet)) {
        if (dialogue::CountRowWords(sentence) > dialogue::kMaxRowWords) {
            RefuseJumbledWords(form);
            return false;
        }
    }
    return true;
}

} // namespace

int PrintJumbledWordsSheet(SheetPrint& sp)
{
    const std::optional<QStringList> mixed = MixJumbledSentences(SheetSentences(sp.sheet));
    if (!mixed) {
        RefuseJumbledWords(sp.form);
        return -1;
    }

    platform::PagePrinter& p = sp.p;
    ApplyStandardPrinterSettings(p, sp.sheet.SheetCopies);
    const std::vector<SheetPage> plan = MakePagePlan(static_cast<int>(mixed->size()));
    if (plan.empty()) return -1;   // no pairs: nothing to print
    PrintSheetPages(p, plan, 0, QString(), [&](const SheetPage& page) {
        QStringList labels;
        for (int k = 0; k < page.count; ++k) labels << QString::number(page.start + k + 1) + QStringLiteral(".  ");
        PrintJumbledRows(p, labels, mixed->mid(page.start, page.count));
    });
    p.EndDoc();
    return 0;
}

QV_SHEET_PRINTERS({
    {"frmTextWS", kJumbledWordsType, PrintJumbledWordsSheet, {}, ":/worksheets/jumbled/samples/jumbled.png",
     CheckJumbledWordsSheet},
})

} // namespace qv::sheets
