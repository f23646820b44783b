// Opening text exercise files of all eight kinds: the shared data each file gives.
#include "test_loaders_support.h"
#include <functional>

using namespace qv;
using namespace loadertest;

namespace {

// Checks what each exercise loader writes into the one shared ProgramState, a table of fixture
// files at a time. A row pairs a file name with a check; runTable resets the state, optionally
// seeds it with leftovers, opens the file and hands the filled state to the check. The seeds come
// after the reset and before the open, so a field the loader fails to overwrite or empty shows up
// as an old value. Expected media paths are built from the fixture folder, the file's base name
// and a folder suffix that depends on the kind.
struct FileCase {
    const char* file;
    // Takes plain functions as well as lambdas. The lambdas that capture the folder string by
    // reference rely on runTable calling them before it returns, while the test's local string
    // still exists.
    std::function<void(const ProgramState&)> check;
};

// Gives the tests below their common driver. A row can't depend on the one before it, because the
// state is reset for every row; leftovers that matter have to be seeded in the `before` hook.
class LoaderFiles : public LoaderTest {
protected:
    // Opens each fixture with the kind's loader on a fresh state (after `before`),
    // expects success and the kind's page, then runs the row's checks.
    void runTable(int (*open)(const QString&), const char* page, const std::vector<FileCase>& cases,
                  const std::function<void()>& before = {}, bool own = false)
    {
        for (const FileCase& c : cases) {
            // Checks run inside shared helpers, where a failure's own line doesn't tell the row;
            // the trace adds the file name to each message.
            SCOPED_TRACE(c.file);
            // Must come before the folder assignment and the hook, since a reset after them could
            // undo what they set up.
            ResetState();
            state().TempFolder = tempPath(QStringLiteral("media"));
            // The default argument is an empty std::function, and calling one throws, so tables
            // without leftovers skip the call here.
            if (before)
                before();
            const QString name = QString::fromUtf8(c.file);
            // A failed ASSERT returns from runTable, so the rows after a file that doesn't open
            // are not run. An ASSERT inside a row's check ends only that check, and the loop goes
            // on.
            ASSERT_EQ(open(own ? ownFixture(name) : textFixture(name)), 0);
            EXPECT_EQ(str(LastRequestedFrontPage()), page);
            EXPECT_EQ(str(state().ActivityList), "");
            c.check(state());
        }
    }
};

// Parallel to kFoodRight: index i in both lists is one pair, so an entry added, removed or moved
// here needs the same change there.
const std::vector<std::string> kFoodLeft{"coffee", "tea", "water", "milk", "bread", "cheese",
                                         "apple", "orange", "rice", "fish", "egg", "sugar"};
const std::vector<std::string> kFoodRight{"café", "el té", "el agua", "la leche", "el pan", "el queso",
                                          "la manzana", "la naranja", "el arroz", "el pescado", "el huevo", "el azúcar"};

// Holds for n from 0 to 12, the length of the food lists; a larger n would index past the end of
// the vectors.
void expectFoodPairs(const ProgramState& s, int n)
{
    // The upper bound is n, not n - 1, so the arrays have one slot more than there are pairs.
    // ASSERT is used because the reads below depend on that size; on failure only this helper
    // returns, and the caller's remaining checks still run.
    ASSERT_EQ(s.LeftItems.ubound(), n);
    ASSERT_EQ(s.RightItems.ubound(), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(str(s.LeftItems[i]), kFoodLeft[size_t(i)]) << i;
        EXPECT_EQ(str(s.RightItems[i]), kFoodRight[size_t(i)]) << i;
    }
    // With 12 pairs, slots 0 to 11 hold text and slot 12 is the spare one. With 0 pairs the loop
    // doesn't run and slot 0 is the spare one.
    EXPECT_TRUE(s.LeftItems[n].isEmpty());
    EXPECT_TRUE(s.RightItems[n].isEmpty());
}

TEST_F(LoaderFiles, TextMatch)
{
    const std::string F = textDir();
    runTable(OpenTextMatchFile, "frmTextFront", {
        {"tm12_sound.PVL", [&](const ProgramState& s) {
             EXPECT_TRUE(s.ItemCount.isString());   // the count line's text
             EXPECT_EQ(str(s.ItemCount), "12");
             EXPECT_EQ(str(s.ExerciseTitle), "Food – 12 pairs (5 €)");
             expectFoodPairs(s, 12);
             EXPECT_EQ(str(s.OptionsLine), "opts-1");
             EXPECT_EQ(s.TextGamesEnabled, 1);
             EXPECT_EQ(str(s.AttachedSoundName), "hello.wav");
             // The path rule for this kind is folder, base name, "_sounds/", then the sound's
             // name, so tm12_sound.PVL looks in tm12_sound_sounds. The folder string already ends
             // in a separator, which is why nothing is put between it and the base name.
             EXPECT_EQ(str(s.AttachedSoundPath), F + "tm12_sound_sounds/hello.wav");
             EXPECT_EQ(num(s.ActivityLangBase), 900);
             EXPECT_EQ(str(s.ExerciseFolder), F);
             EXPECT_EQ(str(s.ExerciseFileName), "tm12_sound.PVL");
             EXPECT_EQ(str(s.ExercisePath), F + "tm12_sound.PVL");
             EXPECT_EQ(str(s.ExerciseBaseName), "tm12_sound");
             EXPECT_EQ(str(s.SingleGameCode), "");
         }},
        {"tm12_plain.PVL", [](const ProgramState& s) {
             EXPECT_EQ(str(s.ItemCount), "12");
             EXPECT_EQ(str(s.ExerciseTitle), "Food – 12 pairs");
             expectFoodPairs(s, 12);
             EXPECT_EQ(str(s.OptionsLine), "");
             // An empty options line goes with 0 here, while the rows with some text in it expect
             // 1.
             EXPECT_EQ(s.TextGamesEnabled, 0);
             EXPECT_EQ(str(s.AttachedSoundName), "");
             // No sound name must give an empty path, not the bare path of the sounds folder.
             EXPECT_EQ(str(s.AttachedSoundPath), "");
             EXPECT_EQ(num(s.ActivityLangBase), 0);   // no language line
         }},
        {"tm_zero.PVL", [](const ProgramState& s) {
             EXPECT_EQ(str(s.ItemCount), "0");
             EXPECT_EQ(str(s.ExerciseTitle), "No pairs");
             // Zero pairs still leave both arrays dimensioned, with the upper bound 0 and one
             // blank slot, so code reading slot 0 finds an empty string.
             expectFoodPairs(s, 0);
             EXPECT_EQ(s.TextGamesEnabled, 1);
             EXPECT_EQ(str(s.AttachedSoundPath), "");
             EXPECT_EQ(num(s.ActivityLangBase), 0);
         }},
        {"tm_breaks.PVL", [](const ProgramState& s) {
             EXPECT_EQ(str(s.ItemCount), "2");
             EXPECT_EQ(str(s.ExerciseTitle), "Breaks");
             EXPECT_EQ(str(s.LeftItems[0]), "a");
             EXPECT_EQ(str(s.LeftItems[1]), "b\nc");   // a lone LF stays inside its field
             EXPECT_EQ(str(s.RightItems[0]), "x");
             EXPECT_EQ(str(s.RightItems[1]), "y");     // a lone CR ends a line
             EXPECT_EQ(str(s.OptionsLine), "none");
             // The word "none" has no special meaning: like "opts-1" it is a non-empty options
             // line, and the flag is 1.
             EXPECT_EQ(s.TextGamesEnabled, 1);
             EXPECT_EQ(str(s.AttachedSoundName), "");
             EXPECT_EQ(num(s.ActivityLangBase), 0);
         }},
        {"tm_badmedia.PVL", [&](const ProgramState& s) {
             EXPECT_EQ(str(s.AttachedSoundName), "..\\..\\escape.wav");   // kept as read
             // Only the last part of the name reaches the path. The two parent steps in
             // ..\..\escape.wav are dropped, so the result stays in the exercise's own sounds
             // folder although the name field keeps the full text.
             EXPECT_EQ(str(s.AttachedSoundPath), F + "tm_badmedia_sounds/escape.wav");
         }},
    });
}

TEST_F(LoaderFiles, PictureMatch)
{
    const std::string F = textDir();
    // Paths of an earlier exercise beyond the new pairs must not survive.
    auto earlier = [] {
        // Seeds past slot 15 on purpose, so that the pm4 row can tell where the loader's clearing
        // stops: slot 15 must be empty and slot 16 must still be old.
        for (int i = 0; i <= 20; ++i)
            state().PicturePaths[i] = QStringLiteral("old.png");
    };
    runTable(OpenPictureMatchFile, "frmPicFront", {
        {"pm4.PVP", [&](const ProgramState& s) {
             EXPECT_EQ(str(s.ItemCount), "4");
             EXPECT_EQ(str(s.ExerciseTitle), "Pictures – four");
             const char* names[] = {"cat.png", "dog.png", "sun.png", "tree.png"};
             const char* texts[] = {"el gato", "el perro", "el sol", "el árbol"};
             for (int i = 0; i < 4; ++i) {
                 EXPECT_EQ(str(s.PictureNames[i]), names[i]);
                 EXPECT_EQ(str(s.PicturePaths[i]), F + "pm4_pics/" + names[i]);
                 EXPECT_EQ(str(s.RightItems[i]), texts[i]);
             }
             // The same spare slot as in a text match: four pairs in slots 0 to 3, and the upper
             // bound 4.
             EXPECT_EQ(s.RightItems.ubound(), 4);
             for (int i = 4; i <= 15; ++i)
                 EXPECT_EQ(str(s.PicturePaths[i]), "") << i;
             EXPECT_EQ(str(s.PicturePaths[16]), "old.png");   // only items N..15 are emptied
             EXPECT_EQ(str(s.OptionsLine), "opts-p");
             EXPECT_EQ(num(s.ActivityLangBase), 1200);
         }},
        {"pm3_noname.PVP", [&](const ProgramState& s) {
             EXPECT_EQ(str(s.ItemCount), "3");
             // A blank name keeps its place in the list. Slot 1 is empty, and c.png stays in slot
             // 2 beside its text "tres" instead of moving up.
             EXPECT_EQ(str(s.PictureNames[1]), "");
             EXPECT_EQ(str(s.PicturePaths[0]), F + "pm3_noname_pics/a.png");
             EXPECT_EQ(str(s.PicturePaths[1]), "");   // an empty name names no file
             EXPECT_EQ(str(s.PicturePaths[2]), F + "pm3_noname_pics/c.png");
             // The first slot after three pairs; it held old.png before the open, so the blank
             // proves it was cleared.
             EXPECT_EQ(str(s.PicturePaths[3]), "");
             EXPECT_EQ(str(s.RightItems[0]), "uno");
             EXPECT_EQ(str(s.RightItems[2]), "tres");
             EXPECT_EQ(num(s.ActivityLangBase), 0);
         }},
    }, earlier);
}

TEST_F(LoaderFiles, SoundMatch)
{
    const std::string F = textDir();
    auto earlier = [] {
        // Names and paths are seeded separately because the loader has to empty both; a cleared
        // name with an old path would still point at the earlier exercise's sound.
        for (int i = 0; i <= 15; ++i) {
            state().SoundNames[i] = QStringLiteral("old.wav");
            state().SoundPaths[i] = QStringLiteral("/old/old.wav");
        }
    };
    runTable(OpenSoundMatchFile, "frmSoundFront", {
        {"sm5.PVS", [&](const ProgramState& s) {
             EXPECT_EQ(str(s.ItemCount), "5");
             EXPECT_EQ(str(s.ExerciseTitle), "Sounds – five");
             const char* names[] = {"uno", "dos", "tres", "cuatro", "cinco"};
             for (int i = 0; i < 5; ++i) {
                 // The std::string wrapper is needed, since a char pointer and a literal can't be
                 // joined with +. In the path below, the leading F already makes the whole chain a
                 // std::string.
                 EXPECT_EQ(str(s.SoundNames[i]), std::string(names[i]) + ".wav");
                 EXPECT_EQ(str(s.SoundPaths[i]), F + "sm5_sounds/" + names[i] + ".wav");
                 EXPECT_EQ(str(s.RightItems[i]), names[i]);
             }
             // Five sounds fill slots 0 to 4, so the other eleven seeded slots, 5 to 15, must be
             // blank in both arrays.
             for (int i = 5; i <= 15; ++i) {
                 EXPECT_EQ(str(s.SoundNames[i]), "") << i;
                 EXPECT_EQ(str(s.SoundPaths[i]), "") << i;
             }
             EXPECT_EQ(s.TextGamesEnabled, 1);
             EXPECT_EQ(s.SoundMatchOption, 1);
             EXPECT_EQ(num(s.ActivityLangBase), 0);
         }},
    }, earlier);
}

TEST_F(LoaderFiles, PicSoundCountsTheShorterRunOfPairsWithBothMedia)
{
    const std::string F = textDir();
    // The hook at the end of the table sets SoundMatchOption to 1, so the two rows that expect 0
    // pass only if the loader writes the field itself.
    runTable(OpenPicSoundFile, "frmPSFront", {
        {"ps6.PSS", [&](const ProgramState& s) {
             EXPECT_EQ(str(s.PicSoundTitle), "Six pairs – seis");
             for (int i = 0; i < 6; ++i) {
                 const std::string n = std::to_string(i);
                 EXPECT_EQ(str(s.PSSoundNames[i]), "s" + n + ".wav");
                 EXPECT_EQ(str(s.PSPictureNames[i]), "p" + n + ".png");
                 EXPECT_EQ(str(s.PSSoundPaths[i]), F + "ps6_files/s" + n + ".wav");
                 EXPECT_EQ(str(s.PSPicturePaths[i]), F + "ps6_files/p" + n + ".png");
             }
             for (int i = 6; i < 16; ++i) {
                 EXPECT_EQ(str(s.PSSoundPaths[i]), "");
                 EXPECT_EQ(str(s.PSPicturePaths[i]), "");
             }
             // The count is the smaller of two runs, each counted from slot 0 up to the first
             // empty path. Here both runs are 6. It is compared as a number, whereas the text
             // match rows compare the count line's text.
             EXPECT_EQ(num(s.ItemCount), 6);
             EXPECT_EQ(s.SoundMatchOption, 1);
             EXPECT_EQ(num(s.ActivityLangBase), 600);
         }},
        {"ps_pair0.PSS", [&](const ProgramState& s) {
             EXPECT_EQ(str(s.PSPicturePaths[0]), "");
             EXPECT_EQ(str(s.PSSoundPaths[0]), F + "ps_pair0_files/s0.wav");
             // A picture after the gap still gets its path, but can't add to the run: slot 0 has
             // no picture, so the picture run is 0 and so is the count.
             EXPECT_EQ(str(s.PSPicturePaths[4]), F + "ps_pair0_files/p4.png");
             EXPECT_EQ(num(s.ItemCount), 0);   // no picture run at all
             EXPECT_EQ(s.SoundMatchOption, 0);
         }},
        {"ps_runs.PSS", [&](const ProgramState& s) {
             EXPECT_EQ(str(s.PicSoundTitle), "Runs of names");
             EXPECT_EQ(str(s.PSSoundPaths[3]), "");
             EXPECT_EQ(str(s.PSPicturePaths[3]), F + "ps_runs_files/p3.png");
             // Sounds fill slots 0 to 2, slot 3 is empty, and this one at slot 8 lies beyond the
             // gap. It keeps its path without lengthening the sound run of 3.
             EXPECT_EQ(str(s.PSSoundPaths[8]), F + "ps_runs_files/s8.wav");
             EXPECT_EQ(num(s.ItemCount), 3);   // sound run 3, picture run 6
             EXPECT_EQ(s.SoundMatchOption, 0);
         }},
    }, [] { state().SoundMatchOption = 1; });
}

// Shared by grid6x3.PGR and grid6x3_lf.PGR, which must therefore load to exactly the same state.
// It also needs the seeds of the GridMatch hook for its last two checks.
void expectGrid6x3(const ProgramState& s)
{
    EXPECT_EQ(s.GridRows, 6);
    EXPECT_EQ(s.GridColumns, 3);
    EXPECT_EQ(str(s.ExerciseTitle), "Verbs – present tense");
    const char* rows[] = {"yo", "tú", "", "nosotros", "vosotros", "ellos"};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(str(s.GridRowHeadings[r]), rows[r]);
    EXPECT_EQ(str(s.GridColumnHeadings[0]), "hablar");
    EXPECT_EQ(str(s.GridColumnHeadings[1]), "");   // empty stays empty; the page shows "-"
    EXPECT_EQ(str(s.GridColumnHeadings[2]), "vivir");
    // Cells are addressed row first, column second. The blanks at (2,1) and (5,2) must hold their
    // places; if an empty cell were skipped, every later cell would shift by one.
    const char* cells[6][3] = {{"hablo", "como", "vivo"},       {"hablas", "comes", "vives"},
                               {"habla", "", "vive"},           {"hablamos", "comemos", "vivimos"},
                               {"habláis", "coméis", "vivís"}, {"hablan", "comen", ""}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(str(s.GridCells(r, c)), cells[r][c]) << r << "," << c;
    EXPECT_EQ(num(s.ActivityLangBase), 1200);
    EXPECT_EQ(str(s.GridRowShuffleText), "True");
    // The flag for on is -1, not 1, so code that compares it with 1 would take a shuffled grid for
    // an unshuffled one.
    EXPECT_EQ(s.ShuffleGridRows, -1);
    EXPECT_EQ(str(s.GridColumnShuffleText), "true");   // only "True" turns it on
    EXPECT_EQ(s.ShuffleGridColumns, 0);
    // This and the bound below are the hook's seeds, read back to show that opening a grid writes
    // neither the pair count nor the left items.
    EXPECT_EQ(str(s.ItemCount), "untouched");
    EXPECT_EQ(s.LeftItems.ubound(), 1);
}

TEST_F(LoaderFiles, GridMatch)
{
    runTable(OpenGridMatchFile, "frmVGFront", {
        {"grid6x3.PGR", expectGrid6x3},
        {"grid6x3_lf.PGR", expectGrid6x3},
        {"grid_rows_abc.PGR", [](const ProgramState& s) {
             EXPECT_EQ(s.GridRows, 0);   // a row count that is not a number is 0 rows
             EXPECT_EQ(s.GridColumns, 2);
             EXPECT_EQ(str(s.ExerciseTitle), "No rows");
             // Zero rows don't end the reading: the column count, the title and both column
             // headings still arrive in their fields.
             EXPECT_EQ(str(s.GridColumnHeadings[0]), "col A");
             EXPECT_EQ(str(s.GridColumnHeadings[1]), "col B");
             EXPECT_EQ(num(s.ActivityLangBase), 0);
             EXPECT_EQ(s.ShuffleGridRows, 0);
             EXPECT_EQ(s.ShuffleGridColumns, 0);
         }},
        // As many rows as the grid arrays hold.
        {"grid13x5.PGR", [](const ProgramState& s) {
             EXPECT_EQ(s.GridRows, 13);
             EXPECT_EQ(s.GridColumns, 5);
             EXPECT_EQ(str(s.GridRowHeadings[12]), "r12");
             EXPECT_EQ(str(s.GridColumnHeadings[4]), "c4");
             EXPECT_EQ(str(s.GridCells(0, 0)), "0.0");
             // Indexes start at 0, so (12, 4) is the far corner of a 13 by 5 grid, and each cell's
             // text spells its own row and column.
             EXPECT_EQ(str(s.GridCells(12, 4)), "12.4");
             EXPECT_EQ(num(s.ActivityLangBase), 0);
         }},
    }, [] {
        // The grid loader leaves the match pairs alone.
        state().ItemCount = QStringLiteral("untouched");
        state().LeftItems.redim(0, 1);
    });
}

// Find it! entries start at 1, and `from` is the first unused one: after three entries the call
// passes 4 and slots 4 to 16 must be blank. Slot 0 is not looked at.
void expectEmptyFindIt(const VbArray<QString>& prompts, const VbArray<QString>& answers, int from)
{
    for (int i = from; i <= 16; ++i) {
        EXPECT_EQ(str(prompts[i]), "") << i;
        EXPECT_EQ(str(answers[i]), "") << i;
    }
}

// Gap slots run from 1 to 60, and the text and position must be cleared together; the MixGap hook
// fills all of them with "old" and 9.
void expectNoGapsFrom(const ProgramState& s, int from)
{
    for (int i = from; i <= 60; ++i) {
        EXPECT_EQ(str(s.GapTexts[i]), "") << i;
        EXPECT_EQ(s.GapPositions[i], 0) << i;
    }
}

void expectOpenQuote(const ProgramState& s)
{
    EXPECT_EQ(s.MagWordCount, 4);
    EXPECT_EQ(s.GapCount, 2);
    EXPECT_EQ(str(s.GapTexts[1]), "sol");
    EXPECT_EQ(s.GapPositions[1], 2);
    EXPECT_EQ(str(s.GapTexts[2]), "en,3");   // no closing quote: the rest of the field
    // The open quote swallowed the comma and the 3 into the gap's text, which leaves no number for
    // the position, hence 0. The gap still counts, so a position of 0 alone doesn't mark an unused
    // slot; GapCount does.
    EXPECT_EQ(s.GapPositions[2], 0);
    EXPECT_EQ(str(s.GapInstructions), "Fill the gaps.");   // and the reading moves on
    EXPECT_EQ(num(s.ActivityLangBase), 900);
    EXPECT_EQ(s.GapWordBank, 1);
    expectEmptyFindIt(s.MagFindPrompts, s.MagFindAnswers, 1);
}

TEST_F(LoaderFiles, MixGap)
{
    const std::string F = textDir();
    // What an earlier exercise left behind.
    auto earlier = [] {
        ProgramState& s = state();
        for (int i = 1; i <= 60; ++i) {
            s.GapTexts[i] = QStringLiteral("old");
            s.GapPositions[i] = 9;
        }
        for (int i = 1; i <= 16; ++i)
            s.MagFindPrompts[i] = s.MagFindAnswers[i] = QStringLiteral("old");
        s.MagFindKeepOrder = 1;
        s.MagFindInstructions = QStringLiteral("old");
        // Set to 0 because four of the five rows expect 1; a value merely left over would fail
        // them.
        s.GapWordBank = 0;
        s.MagFindCount = 7;
        s.MultiGapCount = s.WriteGapCount = s.PromptGapCount = s.LongGapCount = s.CompCount = 3;
    };
    runTable(OpenMixGapFile, "frmExampPupStart", {
        {"doz_full.PTX", [&](const ProgramState& s) {
             ASSERT_EQ(s.MagWordCount, 12);
             // Words are stored from index 1, so the comparison below uses words[i - 1]. A line
             // break stays attached to the word before it as the marker |vbCrLf|.
             const char* words[] = {"Mi", "gato", "bebe", "leche.|vbCrLf|", "Mi", "hermana",
                                    "come", "pan", "con", "queso", "y", "café."};
             // Lengths count characters and include the marker: "leche." is 6 and |vbCrLf| is 8,
             // which makes 14. "café." is 5, though its UTF-8 form takes 6 bytes.
             const int lengths[] = {2, 4, 4, 14, 2, 7, 4, 3, 3, 5, 1, 5};
             ASSERT_EQ(s.MagWords.ubound(), 12);
             EXPECT_EQ(str(s.MagWords[0]), "");
             for (int i = 1; i <= 12; ++i) {
                 EXPECT_EQ(str(s.MagWords[i]), words[i - 1]);
                 EXPECT_EQ(s.MagWordLengths[i], lengths[i - 1]);
             }
             EXPECT_EQ(str(s.TileInstructions), "Tile instructions");
             EXPECT_EQ(str(s.MixInstructions), "Mix instructions");
             EXPECT_EQ(str(s.MagSoundFile), "passage.wav");
             EXPECT_EQ(str(s.MagSoundPath), F + "doz_full_sounds/passage.wav");
             EXPECT_EQ(s.GapCount, 3);
             EXPECT_EQ(str(s.GapTexts[1]), "gato");
             EXPECT_EQ(str(s.GapTexts[3]), "queso");
             // A position is the index of the gapped word in MagWords: 2 is "gato", 6 is "hermana"
             // and 10 is "queso". If the words were stored from 0, every gap would fall on the
             // wrong word.
             EXPECT_EQ(s.GapPositions[1], 2);
             EXPECT_EQ(s.GapPositions[2], 6);
             EXPECT_EQ(s.GapPositions[3], 10);
             expectNoGapsFrom(s, 4);
             EXPECT_EQ(str(s.GapInstructions), "Fill the gaps.");
             EXPECT_EQ(num(s.ActivityLangBase), 1200);
             EXPECT_EQ(str(s.MagFindPrompts[1]), "cat");
             EXPECT_EQ(str(s.MagFindAnswers[3]), "pan");
             expectEmptyFindIt(s.MagFindPrompts, s.MagFindAnswers, 4);
             EXPECT_EQ(s.MagFindKeepOrder, 1);
             EXPECT_EQ(str(s.MagFindInstructions), "Find the words.");
             EXPECT_EQ(s.GapWordBank, 0);
             // A text file has no Find it! count and no package sections.
             EXPECT_EQ(s.MagFindCount, 0);
             // Each of the five counts was seeded with 3, so a single one left alone would already
             // make the sum 3.
             EXPECT_EQ(s.MultiGapCount + s.WriteGapCount + s.PromptGapCount + s.LongGapCount + s.CompCount, 0);
         }},
        {"doz_nogaps.PTX", [](const ProgramState& s) {
             EXPECT_EQ(s.MagWordCount, 3);
             EXPECT_EQ(str(s.MagWords[3]), "tiempo.");
             EXPECT_EQ(str(s.MagSoundFile), "");
             EXPECT_EQ(str(s.MagSoundPath), "");
             EXPECT_EQ(s.GapCount, 0);
             expectNoGapsFrom(s, 1);
             EXPECT_EQ(num(s.ActivityLangBase), 900);   // the line after G = 0 is the language
             expectEmptyFindIt(s.MagFindPrompts, s.MagFindAnswers, 1);
             EXPECT_EQ(s.MagFindKeepOrder, 0);
             EXPECT_EQ(str(s.MagFindInstructions), "");
             EXPECT_EQ(s.GapWordBank, 1);
         }},
        {"doz_short.PTX", [](const ProgramState& s) {
             EXPECT_EQ(s.MagWordCount, 4);
             EXPECT_EQ(s.GapCount, 1);
             EXPECT_EQ(str(s.GapTexts[1]), "sol");
             EXPECT_EQ(s.GapPositions[1], 2);
             expectNoGapsFrom(s, 2);
             EXPECT_EQ(str(s.GapInstructions), "Fill the gap.");
             EXPECT_EQ(num(s.ActivityLangBase), 0);
             expectEmptyFindIt(s.MagFindPrompts, s.MagFindAnswers, 1);
             EXPECT_EQ(s.MagFindKeepOrder, 0);
             EXPECT_EQ(str(s.MagFindInstructions), "");
             EXPECT_EQ(s.GapWordBank, 1);
             EXPECT_EQ(s.MagFindCount, 0);
         }},
        {"doz_openquote.PTX", expectOpenQuote},
        {"doz_openquote_lf.PTX", expectOpenQuote},
    }, earlier);
}

// Shared by dial_full and dial_short, which must yield the same lines whatever follows them in the
// file. Dialogue lines start at index 0, unlike the Find it! entries, which start at 1.
void expectDialogueLines(const ProgramState& s)
{
    EXPECT_EQ(s.DialogueCountA, 3);
    EXPECT_EQ(s.DialogueCountB, 3);
    EXPECT_EQ(str(s.LineJumbleInstructions), "Line Jumble instructions");
    EXPECT_EQ(str(s.HalfLinesInstructions), "Half Lines instructions");
    EXPECT_EQ(str(s.WordJumbleInstructions), "Word Jumble instructions");
    EXPECT_EQ(str(s.GapDialogueInstructions), "Gap Dialogue instructions");
    EXPECT_EQ(str(s.DialogueLinesA[0]), "Hola, ¿qué tal?");
    EXPECT_EQ(str(s.DialogueLinesA[1]), "Me llamo Ana.");
    EXPECT_EQ(str(s.DialogueLinesA[2]), "Adiós.");
    EXPECT_EQ(str(s.DialogueLinesB[0]), "Muy bien, gracias.");
    EXPECT_EQ(str(s.DialogueLinesB[1]), "Yo soy Luis.");
    EXPECT_EQ(str(s.DialogueLinesB[2]), "Hasta mañana.");
}

TEST_F(LoaderFiles, Dialogue)
{
    const std::string F = textDir();
    auto earlier = [] {
        ProgramState& s = state();
        for (int i = 1; i <= 16; ++i)
            s.DialFindPrompts[i] = s.DialFindAnswers[i] = QStringLiteral("old");
        s.DialFindKeepOrder = 1;
        s.DialFindInstructions = QStringLiteral("old");
        s.DialFindCount = 5;
        s.DialogueSoundName = QStringLiteral("old.wav");
        // A language base from an earlier exercise; dial_short expects 0, so the loader has to
        // replace this value when it reads none.
        s.ActivityLangBase = 300;
    };
    runTable(OpenDialogueFile, "frmDialFront2", {
        {"dial_full.PVD", [&](const ProgramState& s) {
             expectDialogueLines(s);
             EXPECT_EQ(num(s.ActivityLangBase), 1200);
             EXPECT_EQ(str(s.DialogueSoundName), "dialogue.wav");
             // Dialogues have a folder suffix of their own, "_dialsound", where the other kinds
             // here use "_sounds", "_pics" or "_files".
             EXPECT_EQ(str(s.DialogueSoundPath), F + "dial_full_dialsound/dialogue.wav");
             EXPECT_EQ(str(s.DialFindPrompts[1]), "Hello");
             EXPECT_EQ(str(s.DialFindPrompts[2]), "See you tomorrow");
             EXPECT_EQ(str(s.DialFindAnswers[1]), "Hola");
             EXPECT_EQ(str(s.DialFindAnswers[2]), "Hasta mañana");
             expectEmptyFindIt(s.DialFindPrompts, s.DialFindAnswers, 3);
             EXPECT_EQ(s.DialFindKeepOrder, 1);
             EXPECT_EQ(str(s.DialFindInstructions), "Find the words.");
             EXPECT_EQ(s.DialFindCount, 0);   // a text file has no Find it! count
         }},
        {"dial_short.PVD", [](const ProgramState& s) {
             expectDialogueLines(s);
             EXPECT_EQ(num(s.ActivityLangBase), 0);
             EXPECT_EQ(str(s.DialogueSoundName), "");
             EXPECT_EQ(str(s.DialogueSoundPath), "");
             expectEmptyFindIt(s.DialFindPrompts, s.DialFindAnswers, 1);
             EXPECT_EQ(s.DialFindKeepOrder, 0);
             EXPECT_EQ(str(s.DialFindInstructions), "");
         }},
        {"dial_langonly.PVD", [](const ProgramState& s) {
             EXPECT_EQ(s.DialogueCountA, 2);
             // The two sides are counted separately and may differ; here A has two lines and B has
             // one.
             EXPECT_EQ(s.DialogueCountB, 1);
             EXPECT_EQ(str(s.DialogueLinesB[0]), "Muy bien, gracias.");
             EXPECT_EQ(num(s.ActivityLangBase), 900);
             EXPECT_EQ(str(s.DialogueSoundName), "");
             EXPECT_EQ(str(s.DialogueSoundPath), "");
         }},
    }, earlier);
}

// Questions from `from` to 99 hold nothing.
void expectNoQuestionsFrom(const ProgramState& s, int from)
{
    // Questions are checked up to index 99 and answers up to 9, while the MultiChoice hook seeds
    // one further in each direction; those end slots carry no expectation here.
    for (int i = from; i <= 99; ++i) {
        EXPECT_EQ(str(s.MCQuestionTexts[i]), "") << i;
        EXPECT_EQ(s.MCAnswerCounts[i], 0) << i;
        for (int j = 0; j <= 9; ++j) {
            EXPECT_EQ(str(s.MCAnswerTexts(i, j)), "") << i << "," << j;
            EXPECT_EQ(str(s.MCFeedbackTexts(i, j)), "");
            EXPECT_EQ(str(s.MCCorrectFlags(i, j)), "");
        }
    }
}

// Media slots are numbered from 1, question texts from 0: question n has its text at n - 1 and its
// media at n. The first unused index therefore differs between this helper and
// expectNoQuestionsFrom.
void expectNoQuestionMediaFrom(const ProgramState& s, int from)
{
    for (int i = from; i <= 100; ++i) {
        EXPECT_EQ(str(s.MCQuestionSoundNames[i]), "") << i;
        EXPECT_EQ(str(s.MCQuestionSoundPaths[i]), "") << i;
        EXPECT_EQ(str(s.MCQuestionPictureNames[i]), "") << i;
        EXPECT_EQ(str(s.MCQuestionPicturePaths[i]), "") << i;
    }
}

TEST_F(LoaderFiles, MultiChoice)
{
    const std::string F = textDir();
    // An earlier quiz filled every question, answer and media slot.
    auto earlier = [] {
        ProgramState& s = state();
        for (int i = 0; i <= 100; ++i) {
            s.MCQuestionTexts[i] = QStringLiteral("old?");
            // Ten answers per question is more than any row loads, so an uncleared count or answer
            // slot can't pass for a loaded one.
            s.MCAnswerCounts[i] = 10;
            for (int j = 0; j <= 10; ++j) {
                s.MCAnswerTexts(i, j) = s.MCFeedbackTexts(i, j) = QStringLiteral("old");
                s.MCCorrectFlags(i, j) = QStringLiteral("True");
            }
            s.MCQuestionSoundNames[i] = s.MCQuestionSoundPaths[i] = QStringLiteral("old.wav");
            s.MCQuestionPictureNames[i] = s.MCQuestionPicturePaths[i] = QStringLiteral("old.png");
        }
        s.MCQuizSoundName = s.MCQuizSoundPath = QStringLiteral("old.wav");
    };
    runTable(OpenMultiChoiceFile, "frmMultiOutput", {
        {"mc5.PVM", [&](const ProgramState& s) {
             EXPECT_EQ(str(s.MCTitle), "Quiz – five");
             EXPECT_EQ(str(s.MCInstructions), "Choose the right answer.");
             ASSERT_EQ(s.MCQuestionCount, 5);
             EXPECT_EQ(str(s.MCQuestionTexts[0]), "Question 1: el sol?");
             EXPECT_EQ(str(s.MCQuestionTexts[4]), "Question 5: ¿Qué tiempo hace?");
             const int counts[] = {3, 2, 4, 3, 2};
             for (int i = 0; i < 5; ++i) {
                 EXPECT_EQ(s.MCAnswerCounts[i], counts[i]);
                 // Answers past a question's own count must be blank too. The second question has
                 // two answers, so its slots 2 to 9 are checked in all three arrays.
                 for (int j = counts[i]; j <= 9; ++j) {
                     EXPECT_EQ(str(s.MCAnswerTexts(i, j)), "") << i << "," << j;
                     EXPECT_EQ(str(s.MCFeedbackTexts(i, j)), "");
                     EXPECT_EQ(str(s.MCCorrectFlags(i, j)), "");
                 }
             }
             EXPECT_EQ(str(s.MCAnswerTexts(0, 0)), "the sun");
             EXPECT_EQ(str(s.MCAnswerTexts(0, 2)), "the star");
             EXPECT_EQ(str(s.MCFeedbackTexts(0, 0)), "Right!");
             EXPECT_EQ(str(s.MCCorrectFlags(0, 0)), "True");
             // Flags are kept as text with three values: "True", "False", and an empty string for
             // a slot without an answer.
             EXPECT_EQ(str(s.MCCorrectFlags(0, 1)), "False");
             EXPECT_EQ(str(s.MCAnswerTexts(4, 1)), "Hace luna.");
             EXPECT_EQ(str(s.MCFeedbackTexts(4, 0)), "¡Bien!");
             expectNoQuestionsFrom(s, 5);
             EXPECT_EQ(str(s.MCQuizSoundName), "quiz.wav");
             EXPECT_EQ(str(s.MCQuizSoundPath), F + "mc5_files/quiz.wav");
             EXPECT_EQ(str(s.MCQuestionSoundNames[1]), "q1.wav");
             EXPECT_EQ(str(s.MCQuestionSoundPaths[1]), F + "mc5_files/q1.wav");
             EXPECT_EQ(str(s.MCQuestionPictureNames[1]), "q1.png");
             EXPECT_EQ(str(s.MCQuestionPicturePaths[1]), F + "mc5_files/q1.png");
             // Only the first question has media in this file, at index 1, so everything from 2 on
             // must be empty although there are five questions.
             expectNoQuestionMediaFrom(s, 2);
             EXPECT_EQ(num(s.ActivityLangBase), 1200);
         }},
        {"mc2_lang.PVM", [](const ProgramState& s) {
             EXPECT_EQ(str(s.MCTitle), "Quiz – two");
             EXPECT_EQ(s.MCQuestionCount, 2);
             EXPECT_EQ(str(s.MCQuestionTexts[1]), "Question 2: la luna?");
             EXPECT_EQ(s.MCAnswerCounts[0], 3);
             EXPECT_EQ(s.MCAnswerCounts[1], 2);
             EXPECT_EQ(num(s.ActivityLangBase), 900);   // the one line after the questions
             EXPECT_EQ(str(s.MCQuizSoundName), "");
             EXPECT_EQ(str(s.MCQuizSoundPath), "");
             expectNoQuestionMediaFrom(s, 1);
             expectNoQuestionsFrom(s, 2);
         }},
    }, earlier);
}

TEST_F(LoaderFiles, LoneLfFilesFromOurOwnFixtures)
{
    const std::string F = ownDir();
    // The last argument takes the files from ownFixture, which is why F is ownDir here, and the
    // empty braces before it mean that nothing is seeded. The second table below works the same
    // way.
    runTable(OpenDialogueFile, "frmDialFront2", {
        {"dial_find_lf.PVD", [&](const ProgramState& s) {
             EXPECT_EQ(s.DialogueCountA, 2);
             EXPECT_EQ(s.DialogueCountB, 1);
             EXPECT_EQ(str(s.GapDialogueInstructions), "GD");
             EXPECT_EQ(str(s.DialogueLinesA[0]), "Buenos días.");
             EXPECT_EQ(str(s.DialogueLinesB[0]), "Hola.");
             EXPECT_EQ(num(s.ActivityLangBase), 900);
             EXPECT_EQ(str(s.DialogueSoundName), "snd.wav");
             EXPECT_EQ(str(s.DialogueSoundPath), F + "dial_find_lf_dialsound/snd.wav");
             EXPECT_EQ(str(s.DialFindPrompts[2]), "P2");
             EXPECT_EQ(str(s.DialFindAnswers[2]), "A2");
             EXPECT_EQ(str(s.DialFindPrompts[3]), "");
             EXPECT_EQ(s.DialFindKeepOrder, 1);
             EXPECT_EQ(str(s.DialFindInstructions), "Find them.");
         }},
    }, {}, true);
    runTable(OpenMultiChoiceFile, "frmMultiOutput", {
        {"mc_media_lf.PVM", [&](const ProgramState& s) {
             EXPECT_EQ(s.MCQuestionCount, 2);
             EXPECT_EQ(str(s.MCQuestionTexts[0]), "¿Sol?");
             EXPECT_EQ(str(s.MCFeedbackTexts(1, 0)), "Sí.");
             EXPECT_EQ(str(s.MCQuizSoundPath), F + "mc_media_lf_files/quiz.wav");
             EXPECT_EQ(str(s.MCQuestionSoundPaths[1]), F + "mc_media_lf_files/q1.wav");
             EXPECT_EQ(str(s.MCQuestionSoundPaths[2]), "");
             EXPECT_EQ(str(s.MCQuestionPicturePaths[1]), "");
             // With two questions, index 2 is the second one, which has a picture and no sound,
             // while the first has a sound and no picture. Each blank has to stay in its own slot
             // for the media to match the questions.
             EXPECT_EQ(str(s.MCQuestionPicturePaths[2]), F + "mc_media_lf_files/q2.png");
             EXPECT_EQ(num(s.ActivityLangBase), 1200);
         }},
    }, {}, true);
}

} // namespace
