#pragma once
// The five worksheet forms as data: each form's record (caption, type rows, count
// controls, caption fitting, how its rows are laid out, its variants) and the rules that
// switch a type off when the exercise cannot fill it. The windows (WorksheetForm and its
// five thin variants) read nothing else.
#include <vector>

namespace qv::sheets {

// When a type is switched off: greyed, deaf to the mouse, no reason given.
enum class SwitchOff {
    Never,
    PairsBelow,         // ItemCount < limit
    JumbledWordsOff,    // TextGamesEnabled = 0
    WordsBelow,         // MagWordCount < limit
    GapFillMissing,     // GapCount = 0, or MagWordCount > 500
    CountBelowOne,      // the exercise's count of that section (count()) < 1
    DialFindIncomplete, // the first Find It! pair of the dialogue is not complete
    MagFindIncomplete,  // the first Find It! pair of the passage is not complete
};

struct WorksheetTypeRow {
    int caption;       // UI text of the option's caption
    int description;   // UI text of the description
    SwitchOff off = SwitchOff::Never;
    int limit = 0;
    int (*count)() = nullptr;
};

// How a form places its options and descriptions.
enum class RowRule {
    Tiles,       // as designed, a tile per type (Text)
    EvenBands,   // options spaced evenly between two divider lines (Picture)
    Rows720,     // rows of 720 twips (Dialogue)
    Rows600,     // rows of 600 twips (Doz & Oro)
    OneSheet,    // no types: one sheet and its text (Multi-Choice)
};

// What the form makes of blank texts at load: three spaces in the shared data.
enum class BlankTexts { None, Pairs, DialogueLines };

struct WorksheetFormRecord {
    const char* form;
    int caption;                     // UI text of the window caption
    std::vector<WorksheetTypeRow> types;
    bool countControls = false;      // "No. of matching items to print:" and its buttons
    int snakeType = -1;              // the type whose count is capped to 16
    double captionFit = 0.9;         // captions fitted to this share of their label's width
    RowRule rows = RowRule::Tiles;
    BlankTexts blanks = BlankTexts::None;
    // Grid Match (ExerciseKindCode 99): gridType takes gridReplaces' place and the caption.
    int gridCaption = 0, gridType = -1, gridReplaces = -1;
    int smallDescription = -1;       // a description at 8 points in Polish and German
    bool holdToEnlarge = false;      // the samples enlarge while held
    int ownTopType = -1;             // ... and this one at its own top
    const char* frontPage = nullptr; // shown when the form unloads ("" for none)
    const char* gridFrontPage = nullptr;
};

// The records of the five forms.
const WorksheetFormRecord& TextWorksheetRecord();
const WorksheetFormRecord& PictureWorksheetRecord();
const WorksheetFormRecord& DialogueWorksheetRecord();
const WorksheetFormRecord& PassageWorksheetRecord();
const WorksheetFormRecord& MultiChoiceWorksheetRecord();
std::vector<const WorksheetFormRecord*> WorksheetFormRecords();

// Whether the exercise in the shared data switches the type off.
bool TypeSwitchedOff(const WorksheetTypeRow& row);

// The complete Find It! pairs among the first 16 (prompt and answer not blank), counted
// up to the first that is not complete.
int CompleteFindPairs(bool dialogue);

// The count a count button leaves: k the count now, n the exercise's pairs, snake whether
// the Snake type (at most 16) is chosen. limited: the count stayed at 16 because of the
// Snake's limit while the exercise has more (the form says so).
enum class CountButton { Less, More, MuchLess, MuchMore };
int CountAfter(CountButton button, int k, int n, bool snake, bool& limited);

} // namespace qv::sheets
