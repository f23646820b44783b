#pragma once
// Everything more than one window needs lives here, in one structure reached
// through state(). One thread reads and writes it from event handlers; nothing
// is locked and nothing signals a change: windows read what they need when
// they load.
//
// Conventions: whole-number variables are int; flags hold -1 for true and 0
// for false, options described as 0/1 hold 0 or 1. Fixed arrays get their
// bounds here, once, and are indexed from 0 even where their users start at 1.
// Resizable arrays start with no elements (ubound -1); whoever fills them
// sizes them. Everything starts at 0, "" or empty; the start-up code sets the
// values the program begins with.
#include "BuildConfig.h"
#include "core/runtime/Variant.h"
#include "core/runtime/VbArray.h"
#include <QString>

namespace qv {

struct ProgramState {
    // ---- Build settings and texts ---------------------------------------
    static int BuildLangBase();                         // the edition's UI language (Edition.cpp)
    bool CourseBuild = QV_COURSE_BUILD != 0;            // course edition; fixed by the build
    int LangBase = 0;                                   // 10000 en, 12000 de, 14000 es, 20000 pl, 22000 sk
    VbArray<QString> UIText{0, 30000};                  // every text of the program by id
    int FontCharset = 0;                                // 238 for Central European builds, else 0
    Variant ActivityLangBase;                           // base of the texts inside the activities
    QString ProductName;                                // "Quarvelin": settings name, message-box title word
    QString AppTitle;                                   // title word of window captions and worksheets

    // ---- Shared window frame and layout (twips) -------------------------
    int SavedTop = 0;
    int SavedLeft = 0;
    int SavedWidth = 0;
    int SavedHeight = 0;
    int FullScreen = 0;              // 0/1: every window opens full screen
    Variant LayoutScale;             // scale of the window being laid out
    double LayoutScaleValue = 0;     // that scale snapped to whole pixels
    int LayoutOffsetX = 0;           // centring offset added to every scaled left
    double SizeRatio = 0;            // used when a window is grown to its minimum size

    // ---- The program's own message and input boxes ----------------------
    QString MsgBoxPrompt;
    QString MsgBoxTitle;
    VbArray<QString> MsgBoxCaptions{0, 4};   // captions of buttons 1..4; " " hides one
    QString MsgBoxIcon;                      // "excl" or ""
    QString InputBoxDefault;
    int CallerTop = 0;                       // frame of the window that opened the box
    int CallerLeft = 0;
    int CallerWidth = 0;
    int CallerHeight = 0;

    // ---- Folders, paths and settings ------------------------------------
    QString DocumentsPath;           // "/////" when unusable
    QString TempFolder;              // temporary media folder
    QString TempEnvName;             // variable naming the system's temporary folder
    QString ExerciseFolderSetting;   // default exercise folder (kept in the settings store)
    QString HangmanStyle;            // "hang" or "flow"
    QString LearnerName;             // used by the vocabulary test
    QString MediaFolder;             // last folder written by the media extractor
    QString MediaPath;               // last media file written by the media extractor
    int OtherWindowOpen = 0;         // flag: another player is open, keep the media folders
    bool PlayMediaEmptyDue = false;  // the play folders are to be emptied before the next unpacking
    bool PlayMediaEmptied = false;   // they were emptied and nothing was unpacked into them since
    QString PlaceholderPicturePath;
    QString PlaceholderSoundPath;
    QString SoughtPageName;          // web page sought among the browser windows
    QString FoundPageUrl;            // its address, "" when none

    // ---- The open exercise ----------------------------------------------
    QString ExerciseFileName;        // name without folder, "" when none
    Variant ExerciseFolder;          // folder with a trailing separator; open dialog starts here
    Variant ExercisePath;            // full path of the exercise or of its web copy
    Variant ExerciseBaseName;        // name without its 4-character extension
    Variant ExerciseTitle;           // title line of a Text, Picture, Sound or Grid Match file
    QString ActivityList;            // 5-character activity codes (and Doz & Oro section words)
    QString SingleGameCode;          // activity of a single-game file, "" otherwise
    bool ExerciseIsPackage = false;  // the open exercise was read from a package (set by the loaders)
    VbArray<Variant> ExerciseLines;  // fields of a binary package, used from 1; sized by the reader

    // ---- Match data (Text, Picture, Sound, Pic-Sound) -------------------
    Variant ItemCount;                          // pairs N; rows x columns for a converted grid
    VbArray<Variant> LeftItems;                 // prompt side 0..N-1; sized by its writer
    VbArray<Variant> RightItems;                // answer side 0..N-1; sized by its writer
    VbArray<Variant> PictureNames{0, 10000};    // picture names as stored
    VbArray<Variant> PicturePaths{0, 10000};    // full picture paths
    VbArray<QString> SoundNames{0, 10000};
    VbArray<QString> SoundPaths{0, 10000};
    VbArray<QString> PSPictureNames{0, 10000};
    VbArray<QString> PSPicturePaths{0, 10000};  // answer side of Pic-Sound
    VbArray<QString> PSSoundNames{0, 10000};
    VbArray<QString> PSSoundPaths{0, 10000};    // question side of Pic-Sound
    QString PicSoundTitle;
    int TextGamesEnabled = 0;                   // 0/1
    int SoundMatchOption = 0;                   // Sound Match option of the exercise
    QString OptionsLine;                        // options line of a match text file; kept, read by nothing
    QString AttachedSoundName;                  // sound attached to a Text Match file
    QString AttachedSoundPath;                  // its local path

    // ---- Grid Match data -----------------------------------------------
    int GridRows = 0;                            // at most 13 (the game plays 12)
    int GridColumns = 0;                         // at most 6 (the game plays 5)
    VbArray<QString> GridRowHeadings{0, 12};
    VbArray<QString> GridColumnHeadings{0, 5};
    VbArray2<QString> GridCells{0, 12, 0, 5};    // by (row, column)
    QString GridRowShuffleText;                  // the file's lines for the two shuffle flags
    QString GridColumnShuffleText;
    int ShuffleGridRows = 0;                     // flag
    int ShuffleGridColumns = 0;                  // flag

    // ---- Doz & Oro: the passage, Gap Fill and Find it! -------------------
    int MagWordCount = 0;
    VbArray<QString> MagWords;                   // used from 1; sized by its writer
    VbArray<int> MagWordLengths;                 // used from 1; sized by its writer
    int GapCount = 0;                            // at most 60
    VbArray<QString> GapTexts{0, 61};            // 1..60
    VbArray<int> GapPositions{0, 61};            // word index of each gap, 1..60
    QString GapInstructions;
    int GapWordBank = 0;                         // 0/1: answers shown as words to drag
    QString TileInstructions;
    QString MixInstructions;
    QString MagSoundFile;
    QString MagSoundPath;
    int MagFindCount = 0;
    VbArray<QString> MagFindPrompts{0, 10000};   // used from 1
    VbArray<QString> MagFindAnswers{0, 10000};
    int MagFindKeepOrder = 0;                    // 0/1
    QString MagFindInstructions;

    // ---- Doz & Oro: the five gap sections (by (option/answer, gap)) ------
    int MultiGapCount = 0;
    VbArray2<QString> MultiGapOptions{0, 4, 0, 60};   // option 1 is correct
    VbArray2<int> MultiGapOptionOK{0, 4, 0, 60};      // 1 where an option is also correct
    VbArray<int> MultiGapPositions{0, 60};
    int MultiGapSound = 0;
    QString MultiGapInstructions;

    int WriteGapCount = 0;
    VbArray2<QString> WriteGapAnswers{0, 4, 0, 60};   // answer 1 is the text in the passage
    VbArray<int> WriteGapPositions{0, 60};
    QString WriteGapSound;                            // "1" when the sound is offered
    QString WriteGapInstructions;

    int PromptGapCount = 0;
    VbArray2<QString> PromptGapAnswers{0, 4, 0, 60};
    VbArray<int> PromptGapPositions{0, 60};
    VbArray<QString> PromptGapPrompts{0, 60};
    int PromptGapSound = 0;
    QString PromptGapInstructions;

    int LongGapCount = 0;
    VbArray<QString> LongGapTexts{0, 60};
    VbArray<int> LongGapPositions{0, 60};
    int LongGapSound = 0;
    QString LongGapInstructions;

    int CompCount = 0;
    VbArray<QString> CompQuestions{0, 60};
    VbArray2<QString> CompOptions{0, 4, 0, 60};       // option 1 is correct
    VbArray2<int> CompOptionOK{0, 4, 0, 60};
    int CompSound = 0;
    int CompSetting2 = 0;                             // kept with the section, read by no activity
    QString CompInstructions;

    // ---- Dialogue data ---------------------------------------------------
    int DialogueCountA = 0;                       // at most 7 each
    int DialogueCountB = 0;
    VbArray<QString> DialogueLinesA{0, 6};
    VbArray<QString> DialogueLinesB{0, 6};
    QString LineJumbleInstructions;
    QString HalfLinesInstructions;
    QString WordJumbleInstructions;
    QString GapDialogueInstructions;
    QString DialogueSoundName;
    QString DialogueSoundPath;
    int DialFindCount = 0;
    VbArray<QString> DialFindPrompts{0, 10000};   // used from 1
    VbArray<QString> DialFindAnswers{0, 10000};
    int DialFindKeepOrder = 0;                    // 0/1
    QString DialFindInstructions;                 // "" hides it

    // ---- Multi-Choice data -------------------------------------------------
    Variant MCTitle;
    QString MCInstructions;
    int MCQuestionCount = 0;                            // at most 100
    VbArray<QString> MCQuestionTexts{0, 100};           // from 0
    VbArray<int> MCAnswerCounts{0, 100};                // at most 10 each
    VbArray2<QString> MCAnswerTexts{0, 100, 0, 10};     // by (question, answer)
    VbArray2<QString> MCFeedbackTexts{0, 100, 0, 10};
    VbArray2<Variant> MCCorrectFlags{0, 100, 0, 10};    // "True" / "False"
    QString MCQuizSoundName;
    QString MCQuizSoundPath;
    VbArray<QString> MCQuestionSoundNames{0, 100};      // from 1
    VbArray<QString> MCQuestionSoundPaths{0, 100};
    VbArray<QString> MCQuestionPictureNames{0, 100};
    VbArray<QString> MCQuestionPicturePaths{0, 100};

    // ---- Launch parameters (front page -> activity) --------------------
    Variant ExerciseKindCode;        // 1001..1004, 99, 10/20/30, 1010; 0 for none
    int GameItemCount = 0;           // kept between activities
    int PelmanismPlayers = 0;        // 1 or 2
    Variant ThreeInRowSide;          // "left" or "right"
    int PicRevealCount = 0;          // in steps of 8
    int VocabTestMode = 0;           // 3 practice, 4 test
    QString GridGameMode;            // "3inrow", "5counters" or "0X"
    Variant SheetMode;               // "pupil" or "teacher"
    int ActivityIndex = 0;           // tile being started

    // ---- Course --------------------------------------------------------
    QString CourseTitle;
    int UnitCount = 0;
    VbArray<QString> UnitNames;                  // 0..UnitCount, used from 1
    VbArray<int> UnitExerciseCounts;             // 0..UnitCount, at most 50 each
    VbArray2<QString> UnitExerciseTitles;        // (0..50, 0..UnitCount) by (exercise, unit)
    VbArray2<QString> UnitExerciseDescriptions;
    VbArray2<QString> UnitExerciseFiles;
    int CurrentUnit = 0;

    // ---- State activities carry from one window to the next -------------
    Variant RightCount;                           // right pairs after Check
    VbArray<QString> MixPieces;                   // sized by its writer
    VbArray<int> MixPieceOrigin;                  // sized by its writer
    VbArray<int> MixPieceUsed;                    // sized by its writer
    VbArray<QString> TileTexts3{0, 8};            // the tile puzzles' pieces in reading order, from 1
    VbArray<QString> TileTexts4{0, 15};
    VbArray<QString> TileTexts5{0, 24};
    VbArray<QString> TileStartTexts3{0, 8};       // the pieces as dealt, square by square, from 1
    VbArray<QString> TileStartTexts4{0, 15};
    VbArray<QString> TileStartTexts5{0, 24};
    int ShownTextLength = 0;                      // passage characters revealed so far
    int GapReturnMode = 0;                        // only ever 0
    int FindReturnMode = 0;                       // only ever 0
    int DialogueGapLevel = 0;                     // 0..3
    int GapLevelZeroKept = 0;                     // flag
    VbArray<QString> JumpQuestions{0, 10000};
    VbArray<QString> JumpAnswers{0, 10000};
    VbArray2<QString> JumpCandidates{0, 6, 0, 10000};   // by (candidate, pair)
    VbArray<int> JumpOrder{0, 10000};
    int JumpOrderPos = 0;
    int JumpAnswered = 0;
    int JumpLives = 0;
    int JumpScore = 0;
    int JumpRestarted = 0;                        // flag
    VbArray<QString> VocabPrompts{0, 10000};      // from 1
    VbArray2<QString> VocabAnswers{0, 3, 0, 10000};             // by (slot 1..3, item)
    VbArray2<QString> VocabAnswerAlternatives{0, 3, 0, 10000};
    VbArray<int> CaseSensitive{0, 10000};                        // 0/1 per item
    VbArray2<int> WholeAnswerOnly{0, 3, 0, 10000};               // 0/1
    VbArray2<int> WholeWordsOnly{0, 3, 0, 10000};                // 0/1
    int VocabSessionItemCount = 0;
    int VocabTestItemCount = 0;

    // ---- Printing and worksheets ----------------------------------------
    double PrintScaleX = 0;          // printer width / 11518
    double PrintScaleY = 0;          // printer height / 16075
    double PrintScale = 0;
    int PrintLeft = 0;
    int PrintRight = 0;
    int PrintBottom = 0;
    int PrintAreaTop = 0;
    int PrintAreaWidth = 0;
    int PrintAreaHeight = 0;
    VbArray<QString> PrintLines{0, 500};
    int PrintLineCount = 0;
    VbArray<QString> PrintFooter{0, 2};   // element 0 is printed
    int PrintBoxesItemCount = 0;
    QString PrintBoxesKind;
    int DialogAnchorX = 0;
    int DialogAnchorY = 0;
    QString WorksheetHeader;
    QString WorksheetInstructions;
};

// The program's one state.
ProgramState& state();

// Puts every variable back to its first value (tests call it before each case).
void ResetState();

// Interface text n of the program's language.
QString UI(int n);
// Text n of the activities' language.
QString AT(int n);

// The interface text that tells the learner the disk is full.
inline constexpr int kDiskFullText = 968;
// The interface texts that tell the learner which folder could not be written in and
// why: the headline (the folder's path follows it), the causes (a read-only disk, no
// permission, a file in the folder's place) and what to do.
inline constexpr int kCannotWriteInFolderText = 975;
inline constexpr int kReadOnlyDiskText = 976;
inline constexpr int kNoWritePermissionText = 977;
inline constexpr int kFileInFolderPlaceText = 978;
inline constexpr int kMakeFolderWritableText = 979;
// Error 61 ("Disk full") described in the learner's words: a file could not be written
// whole for want of room. The boxes show the description alone.
[[noreturn]] void RaiseDiskFull();

} // namespace qv
