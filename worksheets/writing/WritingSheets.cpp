/*
 * Prints three writing exercises, each for a passage or for a dialogue: letters set apart, words
 * jumbled, and a text with questions to answer. A member record tells each print function which
 * text to read and which margin and labels to use. The text is gathered, and a dialogue refused if
 * need be, before StartSheet prepares the printer and prints the first frame. Letters and jumbled
 * words then go through a shared routine, one flowing a passage over pages, the other fitting a
 * dialogue on one page. The questions sheet searches for its own size and page plan. The table at
 * the end ties form and type to function and member.
 */
#include "WritingSheets.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "WritingSheetText.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "worksheets/dialogue/DialogueSheets.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PassageFlow.h"
#include "worksheets/frame/SheetLetters.h"
#include <algorithm>

namespace qv::sheets {

using platform::PagePrinter;

const WritingMember& PassageWritingMember()
{
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    // The 400 is the fit margin: it is multiplied by the print scale and taken off the print
    // area's width to give the limit for a line.
    static const WritingMember m{"frmMagWS", false, 400, {"", ""}, true,
                                 kPassageSpaceSheet, kPassageAnagramSheet, kPassageFindItSheet};
    return m;
}

const WritingMember& DialogueWritingMember()
{
    // The margin is twice the passage's, because a dialogue's words start further in, at 1200 s,
    // to leave room for the speaker labels.
    static const WritingMember m{"frmDialWS", true, 800, kGapLabels, false,
                                 kDialogueSpaceSheet, kDialogueAnagramSheet, kDialogueFindItSheet};
    return m;
}

namespace {

void DashedRule(PagePrinter& p, double x1, double x2, double y)
{
    p.Line(x1, y, x2, y, PagePrinter::Dashed);
}

// The standard printer settings and the first page's frame; the print scale.
double StartSheet(SheetPrint& sp)
{
    ApplyStandardPrinterSettings(sp.p, sp.sheet.SheetCopies);
    PrintPageFrame(sp.p, 1, QString());
    return state().PrintScale;
}

// ---- The passage members: lines over numbered pages ---------------------------------------

// The lines flowed at each size tried, 2.5 x TH each, over as many pages as they need;
// each page's lines spread down it, a dashed line under each.
int PrintPassageLines(SheetPrint& sp, const std::vector<FlowToken>& tokens, const QString& separator)
{
    const ProgramState& st = state();
    PagePrinter& p = sp.p;
    const double s = StartSheet(sp);
    const double limit = st.PrintAreaWidth - PassageWritingMember().fitMargin * s;
    PassageSearch search;
    search.startSize = 16 * s;
    search.smallestSize = 9 * s;
    search.lineFactor = 2.5;
    search.room = st.PrintAreaHeight - 400 * s;
    // The width limit stays the same at every size tried; only the measuring changes with the
    // printer's font. The lambda holds the tokens, limit and separator by reference, so the search
    // has to finish inside this function.
    search.flow = [&](PagePrinter& q) { return FlowLines(tokens, limit, separator, Measure(q)); };
    PassageLayout layout = SearchPassageLayout(p, search);
    PassagePageHooks hooks;
    hooks.afterLine = [s](PagePrinter& q, double y, double pitch) {
        const ProgramState& at = state();
        DashedRule(q, at.PrintLeft + 200 * s, at.PrintRight - 200 * s, y + 0.9 * pitch);
    };
    PrintPassagePages(p, layout, {100 * s, 0, 4, 1000 * s, 0}, hooks);
    p.EndDoc();
    return 0;
}

// ---- The dialogue members: one page, a turn from a line of its own ----------------------

// The printed lines of the turns at the printer's size, each turn from a line of its own.
int CountTurnLines(const PagePrinter& p, const std::vector<TurnPieces>& turns, double room)
{
    // Wraps with the same TurnLines call and room as the printing below, so at the same font size
    // the count agrees with the lines printed.
    int count = 0;
    for (const TurnPieces& t : turns) count += static_cast<int>(TurnLines(p, t, room).size());
    return count;
}

// The labels at 600 s, the pieces from 1200 s, a dashed line under every printed line;
// the largest size from 16 s at which the lines fit (never below the smallest print
// size), the pitch at most 6 x TH.
int PrintTurnLines(SheetPrint& sp, const std::vector<TurnPieces>& turns)
{
    const ProgramState& st = state();
    const WritingMember& m = DialogueWritingMember();
    PagePrinter& p = sp.p;
    const double s = StartSheet(sp);
    const double room = st.PrintAreaWidth - m.fitMargin * s;
    const double height = st.PrintAreaHeight - 400 * s;
    double size = 16 * s;
    int count = 0;
    while (true) {
        p.setFontSize(size);
        count = CountTurnLines(p, turns, room);
        // The lines fit when each can have a pitch of at least 2.5 x TH. With a height of 10000
        // and a TH of 200, 4000 / 200 allows 20 lines; a 21st makes the size drop by one point and
        // everything is wrapped and counted again. At the smallest size the loop ends even if the
        // lines do not fit, and the pitch below then shrinks under 2.5 x TH.
        if (count * HeightOfX(p) <= height / 2.5 || size <= kSmallestPrintSize) break;
        size = std::max(kSmallestPrintSize, size - 1);
    }
    const double th = HeightOfX(p);
    // The height is shared out evenly, but a short dialogue is not stretched over the whole page:
    // with a height of 10000 and a TH of 200, five lines would get 2000 each and are held to 1200.
    // The max keeps a count of 0 from dividing by zero.
    const double pitch = std::min(height / std::max(1, count), 6 * th);
    // Lines are numbered from 1. The 200 s above the first one is half of the 400 s taken off the
    // height, so the other half stays free at the foot.
    const auto lineTop = [&](int L) { return st.PrintAreaTop + 200 * s + pitch * (L - 1); };
    const auto rule = [&](int L) { DashedRule(p, 1200 * s, st.PrintRight - 100 * s, lineTop(L) + 0.8 * pitch); };

    int L = 0;
    for (int k = 0; k < static_cast<int>(turns.size()); ++k) {
        ++L;
        PrintTextAt(p, 600 * s, lineTop(L), Label(m.labels, k));
        // Only x is set for a turn's first line; its y is the one the label was just printed at. A
        // wrapped line has no label and must set both.
        p.setCurrentX(1200 * s);
        const std::vector<QStringList> lines = TurnLines(p, turns[static_cast<size_t>(k)], room);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                // The line just finished gets its rule before L moves on; the turn's last line
                // gets its rule after the loop.
                rule(L);
                ++L;
                p.setCurrentX(1200 * s);
                p.setCurrentY(lineTop(L));
            }
            for (const QString& piece : lines[i]) p.Print(piece, PagePrinter::Stay);
        }
        rule(L);
    }
    p.EndDoc();
    return 0;
}

std::vector<dialogue::Turn> DialogueText() { return SheetTurns(state()); }

// The Find it! slots of an exercise text file.
constexpr int kTextFileFindSlots = 16;

} // namespace

// ---- Space --------------------------------------------------------------------------------

int PrintSpaceSheet(SheetPrint& sp, const WritingMember& m)
{
    const QString letters = SheetLetterTable(ExerciseCharset());
    if (!m.dialogue) {
        std::vector<FlowToken> tokens;
        for (const QString& w : PassageWords()) {
            // The space that SpaceLetters puts after each letter is cut off here, because the flow
            // is given a space as its separator.
            for (const QString& l : SpaceLetters(SheetWord(w, BreakMarks::Removed), letters)) tokens.push_back({l.chopped(1)});
            // The word's line breaks travel on an empty token after its letters, so a word that
            // yields no letters, such as a lone dash, still ends its lines.
            tokens.push_back({QString(), LinesEnded(w), true});
        }
        return PrintPassageLines(sp, tokens, QStringLiteral(" "));
    }
    const std::vector<dialogue::Turn> turns = DialogueText();
    if (turns.empty()) return RefuseDialogueWithoutLines(sp);
    std::vector<TurnPieces> pieces;
    for (const dialogue::Turn& t : turns) {
        const QStringList l = SpaceLetters(t.text, letters);
        pieces.push_back({l, l});
    }
    return PrintTurnLines(sp, pieces);
}

// ---- Anagrams -----------------------------------------------------------------------------

int PrintAnagramSheet(SheetPrint& sp, const WritingMember& m)
{
    if (!m.dialogue) {
        Randomize();
        // Drawn once for the print, whatever sizes are tried.
        std::vector<FlowToken> tokens;
        // The breaks are counted on the stored word, since the text that is jumbled has had its
        // break marks removed.
        for (const QString& w : PassageWords()) tokens.push_back({JumbleWord(SheetWord(w, BreakMarks::Removed)), LinesEnded(w)});
        return PrintPassageLines(sp, tokens, QString(4, u' '));
    }
    const std::vector<dialogue::Turn> turns = DialogueText();
    if (turns.empty()) return RefuseDialogueWithoutLines(sp);
    std::vector<QStringList> tokens;
    for (const dialogue::Turn& t : turns) {
        std::optional<QStringList> line = AnagramTokens(t.text);
        // Every turn is checked before anything is drawn or printed, so a line of 21 tokens late
        // in the dialogue still stops the sheet before its first page.
        if (!line) return RefuseOverlongDialogueLine(sp, m.anagramType);
        tokens.push_back(std::move(*line));
    }
    Randomize();
    std::vector<TurnPieces> pieces;
    for (const QStringList& line : tokens) {
        TurnPieces t;
        for (const QString& token : line) {
            const QString jumbled = JumbleWord(token);
            // The measured text is one space longer than the printed one. For "end." the jumble
            // has 8 characters, its own last space included, so 13 are measured and 12 printed.
            t.measured << jumbled + QString(5, u' ');
            t.printed << jumbled + QString(4, u' ');
        }
        pieces.push_back(std::move(t));
    }
    return PrintTurnLines(sp, pieces);
}

// ---- Find It! -----------------------------------------------------------------------------

int PrintFindItSheet(SheetPrint& sp, const WritingMember& m)
{
    const ProgramState& st = state();
    std::vector<dialogue::Turn> turns;
    if (m.dialogue) {
        turns = DialogueText();
        if (turns.empty()) return RefuseDialogueWithoutLines(sp);
    }
    const QStringList words = m.dialogue ? QStringList() : PassageWords();
    const auto& stored = m.dialogue ? st.DialFindPrompts : st.MagFindPrompts;
    // A package counts its pairs; a text file has its 16 slots, up to the last prompt.
    int c = std::clamp(m.dialogue ? st.DialFindCount : st.MagFindCount, 0, stored.ubound());
    // With no count stored, the last slot that is not blank decides: prompts in slots 1, 2 and 5
    // give 5, and the blank slots between are taken along.
    if (c == 0)
        for (int i = 1; i <= kTextFileFindSlots; ++i)
            if (!TrimBlanks(stored(i)).isEmpty()) c = i;
    QStringList prompts;
    for (int i = 1; i <= c; ++i) prompts << stored(i);
    Randomize();
    // The order is settled once, before the search, so every size tried cuts the same questions
    // and the page plan's indexes keep their meaning.
    const QStringList questions = FindItQuestions(prompts, (m.dialogue ? st.DialFindKeepOrder : st.MagFindKeepOrder) == 1);

    PagePrinter& p = sp.p;
    const double s = StartSheet(sp);
    const double textLimit = st.PrintAreaWidth - m.fitMargin * s;
    const double questionLimit = st.PrintAreaWidth - 1000 * s;
    const double room = st.PrintAreaHeight - 400 * s;
    // This and cuts below measure at whatever font size the printer has at that moment, so the
    // size must be set before either is called.
    const auto textSlots = [&] {
        return m.dialogue ? DialogueSlots(turns, kHalfLinesLabels, textLimit, Measure(p))
                          : PassageSlots(words, textLimit, Measure(p));
    };
    const auto cuts = [&] {
        std::vector<QuestionLines> out;
        for (const QString& q : questions) out.push_back(CutQuestion(q, questionLimit, Measure(p)));
        return out;
    };

    FindItSearch search;
    search.startSize = 16 * s;
    search.smallestSize = 9 * s;
    search.room = room;
    search.count = [&](double size) {
        p.setFontSize(size);
        FindItCount count{static_cast<int>(textSlots().size()), {}};
        for (const QuestionLines& q : cuts()) count.questions.push_back(q.slotCount());
        return count;
    };
    search.textHeight = [&](double size) {
        p.setFontSize(size);
        return HeightOfX(p);
    };
    const FindItLayout layout = SearchFindItLayout(search);

    // The search need not end on the size it chose, so the size is set again and the slots and
    // lines are rebuilt to match the plan.
    p.setFontSize(layout.size);
    const std::vector<TextSlot> text = textSlots();
    const std::vector<QuestionLines> lines = cuts();
    const int pages = static_cast<int>(layout.pages.size());
    for (int i = 0; i < pages; ++i) {
        const FindItPage& page = layout.pages[static_cast<size_t>(i)];
        // The first page already has its frame from StartSheet; each later page is opened and
        // framed here.
        if (i > 0) {
            p.NewPage();
            PrintPageFrame(p, 1, QString());
        }
        PrintPageNumber(p, i + 1, pages);
        p.setFontSize(layout.size);
        // The slots spread over the whole room, so the spacing differs by page: with a room of
        // 12000, 30 slots stand 400 apart and 20 slots 600.
        const double f = room / std::max(1, page.used);
        const auto slotTop = [&](int L) { return st.PrintAreaTop + 200 * s + f * (L - 1); };
        int L = 1;
        if (i == 0) {
            for (const TextSlot& t : text) {
                if (!t.label.isEmpty()) PrintTextAt(p, 700 * s, slotTop(L), t.label);
                if (!t.text.isEmpty()) PrintTextAt(p, (m.dialogue ? 1200 : 700) * s, slotTop(L), t.text);
                // Empty slots move down too, as the plan counted them: they make the gaps between
                // paragraphs and after the text.
                ++L;
            }
        }
        for (int q = page.first; q < page.first + page.count; ++q) {
            PrintTextAt(p, 600 * s, slotTop(L), QString::number(q + 1) + u'.');
            // Each line uses two slots, itself and a ruled one to write on, as slotCount reckons:
            // a question cut once has two lines and takes 4 slots.
            for (const QString& line : lines[static_cast<size_t>(q)].lines) {
                PrintTextAt(p, 1200 * s, slotTop(L), line);
                ++L;
                DashedRule(p, 1200 * s, st.PrintRight - 200 * s, slotTop(L) + 0.8 * f);
                ++L;
            }
        }
    }
    p.EndDoc();
    return 0;
}

namespace {

SheetPrinter On(int (*print)(SheetPrint&, const WritingMember&), const WritingMember& (*member)())
{
    // The member is fetched when the sheet prints, not when the table is built.
    return [print, member](SheetPrint& sp) { return print(sp, member()); };
}

// The check of the Dialogue member's Anagrams before any dialog: a line of more than 20
// tokens refuses it as the sheet would.
bool CheckDialogueAnagramSheet(Form& form, SheetState& sheet)
{
    if (!CheckDialogueSheet(form, sheet)) return false;
    // Uses the same AnagramTokens test as the print function, so both refuse the same lines; the
    // first one too long ends the check.
    for (const dialogue::Turn& t : DialogueText())
        if (!AnagramTokens(t.text)) {
            RefuseOverlongDialogueLine(form, sheet, kDialogueAnagramSheet);
            return false;
        }
    return true;
}

} // namespace

// The passage rows name no check, while the dialogue rows do; the dialogue's Anagrams needs its
// own because of the token limit.
QV_SHEET_PRINTERS({
    {"frmMagWS", kPassageSpaceSheet, On(PrintSpaceSheet, PassageWritingMember), {}, ":/worksheets/writing/samples/space-passage.png"},
    {"frmMagWS", kPassageAnagramSheet, On(PrintAnagramSheet, PassageWritingMember), {}, ":/worksheets/writing/samples/anagrams-passage.png"},
    {"frmMagWS", kPassageFindItSheet, On(PrintFindItSheet, PassageWritingMember), {}, ":/worksheets/writing/samples/findit-passage.png"},
    {"frmDialWS", kDialogueSpaceSheet, On(PrintSpaceSheet, DialogueWritingMember), {}, ":/worksheets/writing/samples/space-dialogue.png", CheckDialogueSheet},
    {"frmDialWS", kDialogueAnagramSheet, On(PrintAnagramSheet, DialogueWritingMember), {}, ":/worksheets/writing/samples/anagrams-dialogue.png",
     CheckDialogueAnagramSheet},
    {"frmDialWS", kDialogueFindItSheet, On(PrintFindItSheet, DialogueWritingMember), {}, ":/worksheets/writing/samples/findit-dialogue.png", CheckDialogueSheet},
})

} // namespace qv::sheets
