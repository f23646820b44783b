/*
 * Builds the constant tables the worksheet forms are driven by, and works out from the shared
 * program state which sheet types the loaded exercise can fill. A record never changes after its
 * first use; whatever depends on the exercise is read again at each call, through TypeSwitchedOff
 * and the small count functions the passage rows point to. CountAfter stands apart from the state:
 * it gets the count and its bounds as arguments and hands back the new count for the caller to
 * store.
 */
#include "WorksheetTypes.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include <algorithm>

namespace qv::sheets {
namespace {

using O = SwitchOff;

// These are plain functions so that a constant row can hold a pointer to one. The row keeps the
// function, not a number, so the count is the one in the state at the time of asking.
int MultiGaps() { return state().MultiGapCount; }
int WriteGaps() { return state().WriteGapCount; }
int PromptGaps() { return state().PromptGapCount; }
int LongGaps() { return state().LongGapCount; }
int Comprehension() { return state().CompCount; }

} // namespace

const WorksheetFormRecord& TextWorksheetRecord()
{
    // Built on the first call and kept until the program ends, which matters because WorksheetForm
    // holds only a reference to it. A type's number is its position in the list: snakeType 5,
    // gridType 7 and gridReplaces 3 count from 0, so a row inserted or moved means changing them
    // too.
    static const WorksheetFormRecord r{
        .form = "frmTextWS",
        .caption = 539,   // "Text Match Worksheets"
        .types = {
            //  caption  description  switched off
            {312, 310},                           // Matching
            {716, 473, O::PairsBelow, 3},         // Multi-Match
            {367, 40},                            // Pelmanism
            {729, 421, O::JumbledWordsOff},       // Jumbled Words
            {721, 689},                           // Type
            {711, 224},                           // Snake
            {171, 415},                           // Dominoes
            {51, 29},                             // Blank Grid (Grid Match only)
        },
        .countControls = true,
        .snakeType = 5,
        .rows = RowRule::Tiles,
        .blanks = BlankTexts::Pairs,
        .gridCaption = 239,   // "Grid Match Worksheets"
        .gridType = 7,
        .gridReplaces = 3,
        .smallDescription = 2,
        .frontPage = "frmTextFront",
        .gridFrontPage = "frmVGFront",
    };
    return r;
}

const WorksheetFormRecord& PictureWorksheetRecord()
{
    // There is no Jumbled Words row here, so Snake sits at 4, not at 5 as in the text record.
    static const WorksheetFormRecord r{
        .form = "frmPicWS",
        .caption = 383,   // "Picture Match Worksheets"
        .types = {
            {312, 309},                      // Matching
            {716, 473, O::PairsBelow, 3},    // Multi-Match
            {367, 39},                       // Pelmanism
            {721, 689},                      // Type
            {711, 224},                      // Snake
            {171, 415},                      // Dominoes
        },
        .countControls = true,
        .snakeType = 4,
        .rows = RowRule::EvenBands,
        .frontPage = "frmPicFront",
    };
    return r;
}

const WorksheetFormRecord& DialogueWorksheetRecord()
{
    // With countControls and snakeType left at their defaults, no type here has a capped count.
    // Find It! is the one row the exercise can switch off.
    static const WorksheetFormRecord r{
        .form = "frmDialWS",
        .caption = 165,   // "Dialogue Worksheets"
        .types = {
            {692, 360},                          // Line Jumble
            {241, 307},                          // Half Lines
            {693, 422},                          // Word Jumble
            {231, 416},                          // Gap Dialogue 0
            {232, 193},                          // Gap Dialogue 1/3
            {233, 28},                           // Gap Dialogue 2/3
            {234, 194},                          // Gap Dialogue 3/3
            {694, 454},                          // Space
            {696, 453},                          // Anagrams
            {698, 429, O::DialFindIncomplete},   // Find It!
        },
        .rows = RowRule::Rows720,
        .blanks = BlankTexts::DialogueLines,
        .frontPage = "frmDialFront2",
    };
    return r;
}

const WorksheetFormRecord& PassageWorksheetRecord()
{
    // Each tile limit is one less than the cells of its square: 8 for 3 x 3, 15 for 4 x 4, 24 for
    // 5 x 5. Rows that carry a count function leave limit at 0, as their rule doesn't read it.
    // ownTopType 12 is the position of Comprehension, the last row.
    static const WorksheetFormRecord r{
        .form = "frmMagWS",
        .caption = 320,   // "Doz & Oro Worksheets"
        .types = {
            {699, 433, O::WordsBelow, 8},                      // Tile 3 x 3
            {700, 431, O::WordsBelow, 15},                     // Tile 4 x 4
            {701, 432, O::WordsBelow, 24},                     // Tile 5 x 5
            {703, 219, O::GapFillMissing},                     // Gap Fill
            {702, 434, O::WordsBelow, 10},                     // 1 in 3
            {694, 454},                                        // Space
            {696, 453},                                        // Anagrams
            {698, 429, O::MagFindIncomplete},                  // Find It!
            {958, 963, O::CountBelowOne, 0, MultiGaps},        // Multi Gaps
            {959, 964, O::CountBelowOne, 0, WriteGaps},        // Write Gaps
            {960, 965, O::CountBelowOne, 0, PromptGaps},       // Prompt Gaps
            {961, 966, O::CountBelowOne, 0, LongGaps},         // Long Gaps
            {948, 967, O::CountBelowOne, 0, Comprehension},    // Comprehension
        },
        .captionFit = 0.85,
        .rows = RowRule::Rows600,
        .holdToEnlarge = true,
        .ownTopType = 12,
        .frontPage = "frmExampPupStart",
    };
    return r;
}

const WorksheetFormRecord& MultiChoiceWorksheetRecord()
{
    // An empty type list makes typeCount() 0, so there are no option captions to fit either.
    static const WorksheetFormRecord r{
        .form = "frmMChWS",
        .caption = 332,   // "Multi-Choice Worksheet"
        .types = {},
        .captionFit = 0,
        .rows = RowRule::OneSheet,
        .frontPage = "",
    };
    return r;
}

std::vector<const WorksheetFormRecord*> WorksheetFormRecords()
{
    return {&TextWorksheetRecord(), &PictureWorksheetRecord(), &DialogueWorksheetRecord(), &PassageWorksheetRecord(),
            &MultiChoiceWorksheetRecord()};
}

int CompleteFindPairs(bool dialogue)
{
    const ProgramState& st = state();
    const auto& prompts = dialogue ? st.DialFindPrompts : st.MagFindPrompts;
    const auto& answers = dialogue ? st.DialFindAnswers : st.MagFindAnswers;
    // The texts are numbered from 1, so the pairs before the failing one number i - 1. If pairs 1
    // to 3 are complete and 4 lacks its answer the result is 3, even when 5 is complete; a gap in
    // pair 1 gives 0.
    for (int i = 1; i <= 16; ++i)
        if (TrimBlanks(answers(i)).isEmpty() || TrimBlanks(prompts(i)).isEmpty()) return i - 1;
    return 16;
}

bool TypeSwitchedOff(const WorksheetTypeRow& row)
{
    const ProgramState& st = state();
    switch (row.off) {
    case O::Never:
        return false;
    case O::PairsBelow:
        return st.ItemCount.toInt() < row.limit;
    case O::JumbledWordsOff:
        return st.TextGamesEnabled == 0;
    case O::WordsBelow:
        // The limit itself is enough: with limit 8, 7 words switch the type off and 8 leave it on.
        return st.MagWordCount < row.limit;
    case O::GapFillMissing:
        // 500 words still pass; 501 switch Gap Fill off however many gaps there are.
        return st.GapCount == 0 || st.MagWordCount > 500;
    case O::CountBelowOne:
        // The pointer is tested before the call, so a row without a count function is switched off
        // instead of calling through null.
        return !row.count || row.count() < 1;
    case O::DialFindIncomplete:
        return CompleteFindPairs(true) < 1;
    case O::MagFindIncomplete:
        return CompleteFindPairs(false) < 1;
    }
    return false;
}

int CountAfter(CountButton button, int k, int n, bool snake, bool& limited)
{
    // Cleared first, so a true left from an earlier press cannot survive.
    limited = false;
    switch (button) {
    case CountButton::Less:
        // Stops at 2: 3 becomes 2, and 2 stays.
        return k >= 3 ? k - 1 : k;
    case CountButton::MuchLess:
        // Steps by 8 but lands on 2 at the lowest: 11 gives 3, while 10 and 9 both give 2.
        return k < 10 ? 2 : k - 8;
    case CountButton::More:
        // At 16 the count stays put, and limited tells why: with n = 20 the Snake's cap is the
        // reason, with n = 16 the pairs have simply run out.
        if (snake && k >= 16) {
            limited = n > 16;
            return k;
        }
        return k < n ? k + 1 : k;
    case CountButton::MuchMore:
        if (snake) {
            // From 12 with n = 20 the count goes to 16 and limited stays false, because the press
            // still moved it; the next press finds k at 16 and sets limited. With n = 11 the
            // smaller bound wins, so 6 goes to 11.
            const int limit = std::min(16, n);
            limited = n > 16 && k == 16;
            return std::min(limit, k + 8);
        }
        return std::min(n, k + 8);
    }
    return k;
}

} // namespace qv::sheets
