// Opening packages: the loaders take each kind's data out of the package reader's
// lines. Packages are written here from the shared data by the package writer, then
// opened on a fresh state, so every field must come back where it was.
#include "test_loaders_support.h"
#include "core/services/packages/Package.h"
#include <functional>

using namespace qv;
using namespace loadertest;

namespace {

// Round-trips each kind of exercise through a package: writePackage fills a fresh state, lets
// WriteBinaryExercise write it out and resets the state, so what a loader brings back has come
// from the package. The tests then open the returned path and compare the fields. What an earlier
// exercise would have left has to be put into the state after writePackage, since its reset would
// wipe it. Media start in src/ and are expected under media/play/ after loading, which shows that
// they were unpacked and not found at their old place.
class LoaderPackages : public LoaderTest {
protected:
    // A small media file in the test's folder.
    QString mediaFile(const QString& name, const QByteArray& bytes = QByteArray("media bytes"))
    {
        return writeFile(QStringLiteral("src/") + name, bytes);
    }

    // Writes a package of the kind from what `fill` puts in a fresh state, then starts
    // the next state with `before` (what an earlier exercise left) and returns the path.
    QString writePackage(ExerciseKind kind, const QString& name, const std::function<void(ProgramState&)>& fill)
    {
        ResetState();
        state().TempFolder = tempPath(QStringLiteral("media"));
        // fill works on the state the writer reads next; WriteBinaryExercise is handed no data,
        // just the path and the kind.
        fill(state());
        const QString path = WriteBinaryExercise(tempPath(name), kind);
        ResetState();
        state().TempFolder = tempPath(QStringLiteral("media"));
        return path;
    }

    // Where unpacked media are expected, with a closing slash: playFolder("audio") ends in
    // media/play/audio/ below the test's folder.
    std::string playFolder(const char* sub) const { return str(tempPath(QStringLiteral("media/play/"))) + sub + "/"; }
};

// Two word pairs and no sound, shared by several tests: by itself it makes a package without
// media, and the first test adds a sound on top. The redim to 0..2 leaves one slot more than the
// two items, and the load is expected to give the same upper bound. The accented letters and the
// dash show whether characters beyond ASCII survive the trip.
void fillTextMatch(ProgramState& s)
{
    s.ItemCount = 2;
    s.ExerciseTitle = QStringLiteral("Food – two");
    s.LeftItems.redim(0, 2);
    s.RightItems.redim(0, 2);
    s.LeftItems[0] = QStringLiteral("coffee");
    s.LeftItems[1] = QStringLiteral("tea");
    s.RightItems[0] = QStringLiteral("café");
    s.RightItems[1] = QStringLiteral("el té");
    s.ActivityList = QStringLiteral("_mat__3ir_");
    s.TextGamesEnabled = 1;
    s.ActivityLangBase = 900;
}

TEST_F(LoaderPackages, TextMatch)
{
    const QString sound = mediaFile(QStringLiteral("hi.wav"));
    const QString path = writePackage(ExerciseKind::TextMatch, QStringLiteral("Food.pvl3"), [&](ProgramState& s) {
        fillTextMatch(s);
        s.AttachedSoundName = QStringLiteral("hi.wav");
        s.AttachedSoundPath = sound;
    });
    state().ExerciseBaseName = QStringLiteral("earlier");
    ASSERT_EQ(OpenTextMatchFile(path), 0);
    const ProgramState& s = state();
    // The package gives the count as a number, where the tests of the text files compare it as a
    // string.
    EXPECT_TRUE(s.ItemCount.isNumber());
    EXPECT_EQ(num(s.ItemCount), 2);
    EXPECT_EQ(str(s.ExerciseTitle), "Food – two");
    ASSERT_EQ(s.LeftItems.ubound(), 2);
    EXPECT_EQ(str(s.LeftItems[1]), "tea");
    EXPECT_EQ(str(s.RightItems[0]), "café");
    EXPECT_EQ(str(s.ActivityList), "_mat__3ir_");
    EXPECT_EQ(s.TextGamesEnabled, 1);
    EXPECT_EQ(str(s.AttachedSoundName), "hi.wav");
    // The path leads to the unpacked copy in the play folder and not to the original that
    // AttachedSoundPath named when the package was written.
    EXPECT_EQ(str(s.AttachedSoundPath), playFolder("audio") + "hi.wav");
    EXPECT_EQ(num(s.ActivityLangBase), 900);
    EXPECT_EQ(str(s.SingleGameCode), "");
    EXPECT_EQ(str(s.ExerciseFileName), "food.pvl3");
    EXPECT_EQ(str(s.ExercisePath), str(path));
    EXPECT_EQ(str(s.ExerciseBaseName), "earlier");   // a package leaves it as it was
    EXPECT_EQ(str(LastRequestedFrontPage()), "frmTextFront");

    // Without a sound the path of an earlier sound goes.
    const QString silent = writePackage(ExerciseKind::TextMatch, QStringLiteral("Silent.pvl3"), fillTextMatch);
    // Planted after writePackage has reset the state: a loader that wrote the path just when a
    // sound is present would leave this one standing.
    state().AttachedSoundPath = QStringLiteral("/old/sound.wav");
    ASSERT_EQ(OpenTextMatchFile(silent), 0);
    EXPECT_EQ(str(state().AttachedSoundName), "");
    EXPECT_EQ(str(state().AttachedSoundPath), "");
}

TEST_F(LoaderPackages, PackageNamesAndTheThreeOfTheirPath)
{
    const QString path = writePackage(ExerciseKind::TextMatch, QStringLiteral("_3ir_lesson._vl3"), fillTextMatch);
    ASSERT_EQ(OpenTextMatchFile(path), 0);
    // The code is read from the first five characters of a package name as well, but the name
    // itself is kept whole, unlike that of the text file _3ir_lesson._VL, which becomes
    // lesson.PVL.
    EXPECT_EQ(str(state().SingleGameCode), "_3ir_");
    EXPECT_EQ(str(state().ExerciseFileName), "_3ir_lesson._vl3");   // no display name for a package

    // A Text Match package under a text extension is read under its own name.
    const QString asText = tempPath(QStringLiteral("Food.PVL"));
    ASSERT_TRUE(QFile::copy(writePackage(ExerciseKind::TextMatch, QStringLiteral("f.pvl3"), fillTextMatch), asText));
    // The content decides here, not the extension: the .PVL name would mean a text file, yet the
    // package is read.
    ASSERT_EQ(OpenTextMatchFile(asText), 0);
    EXPECT_EQ(str(state().ExercisePath), str(asText));
    EXPECT_EQ(str(state().RightItems[1]), "el té");

    // The other kinds read it from the path with "3" appended.
    auto fillGrid = [](ProgramState& s) {
        s.GridRows = 1;
        s.GridColumns = 1;
        s.ExerciseTitle = QStringLiteral("One cell");
        s.GridCells(0, 0) = QStringLiteral("cell");
    };
    const QString grid = writePackage(ExerciseKind::GridMatch, QStringLiteral("grid.pgr3"), fillGrid);
    const QString gridAsText = tempPath(QStringLiteral("Grid.PGR"));
    ASSERT_TRUE(QFile::copy(grid, gridAsText));
    // Grid.PGR plus "3" gives Grid.PGR3, while the file on disk is grid.pgr3, so the lookup has to
    // ignore letter case. ExercisePath then names the twin that was read, not the path passed in.
    EXPECT_EQ(OpenGridMatchFile(gridAsText), 0);   // the "3" twin in any letter case
    EXPECT_EQ(str(state().ExercisePath), str(grid));
    EXPECT_EQ(str(state().GridCells(0, 0)), "cell");
    // With the twin gone, the copy under .PGR still holds the same package, but Grid Match does
    // not read it there and reports 53.
    ASSERT_TRUE(QFile::remove(grid));
    EXPECT_EQ(OpenGridMatchFile(gridAsText), 53);   // no "3" twin at all
    writeFile(QStringLiteral("grid.pgr3"), "1\r\n1\r\n");
    // Earlier loads in this test have already recorded pages, so the number is compared with this
    // one and not with 0.
    const size_t handedOver = pages.size();
    EXPECT_EQ(OpenGridMatchFile(gridAsText), 5);    // a twin that is no package
    EXPECT_EQ(pages.size(), handedOver);
}

TEST_F(LoaderPackages, AMagicInAnyLetterCaseMakesAPackage)
{
    const QString path = writePackage(ExerciseKind::TextMatch, QStringLiteral("caps.pvl3"), fillTextMatch);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Overwrites the first 16 bytes in place and leaves the rest of the package as it was. That
    // needs ReadWrite above, since WriteOnly alone would empty the file on opening.
    f.write("QUARVELIN BINARY");
    f.close();
    ASSERT_EQ(OpenTextMatchFile(path), 0);
    EXPECT_EQ(str(state().ActivityList), "_mat__3ir_");
}

TEST_F(LoaderPackages, PictureAndSoundMatchReadPlaceholdersAsNoMedia)
{
    const QString sun = mediaFile(QStringLiteral("sun.png"));
    // The name temppic.ico stands for an item without a picture. The file is made all the same, so
    // that the path given to the writer exists.
    const QString placeholderPic = mediaFile(QStringLiteral("temppic.ico"));
    const QString pics = writePackage(ExerciseKind::PictureMatch, QStringLiteral("pics.pvp3"), [&](ProgramState& s) {
        s.ItemCount = 2;
        s.ExerciseTitle = QStringLiteral("Pictures");
        s.RightItems.redim(0, 2);
        s.PictureNames[0] = QStringLiteral("sun.png");
        s.PicturePaths[0] = sun;
        s.PictureNames[1] = QStringLiteral("temppic.ico");
        s.PicturePaths[1] = placeholderPic;
        s.RightItems[0] = QStringLiteral("el sol");
        s.RightItems[1] = QStringLiteral("nada");
        s.ActivityList = QStringLiteral("_mat_");
        s.ActivityLangBase = 1200;
    });
    ASSERT_EQ(OpenPictureMatchFile(pics), 0);
    {
        // A scope of its own, so that s can be declared again for the sound half.
        const ProgramState& s = state();
        EXPECT_EQ(num(s.ItemCount), 2);
        EXPECT_EQ(str(s.PictureNames[0]), "sun.png");
        EXPECT_EQ(str(s.PicturePaths[0]), playFolder("images") + "sun.png");
        // The placeholder's name is turned into no name, and the path is emptied with it; the word
        // at the same index stays.
        EXPECT_EQ(str(s.PictureNames[1]), "");
        EXPECT_EQ(str(s.PicturePaths[1]), "");
        EXPECT_EQ(str(s.RightItems[1]), "nada");
        EXPECT_EQ(str(s.ActivityList), "_mat_");
        EXPECT_EQ(num(s.ActivityLangBase), 1200);
        EXPECT_EQ(str(LastRequestedFrontPage()), "frmPicFront");
    }

    const QString uno = mediaFile(QStringLiteral("uno.wav"));
    const QString placeholderSound = mediaFile(QStringLiteral("tempsound.wav"));
    const QString sounds = writePackage(ExerciseKind::SoundMatch, QStringLiteral("sounds.pvs3"), [&](ProgramState& s) {
        s.ItemCount = 2;
        s.ExerciseTitle = QStringLiteral("Sounds");
        s.RightItems.redim(0, 2);
        // The placeholder comes first here, where the pictures had it last: the real sound must
        // stay at index 1, next to its word, and not move up into the empty slot.
        s.SoundNames[0] = QStringLiteral("tempsound.wav");
        s.SoundPaths[0] = placeholderSound;
        s.SoundNames[1] = QStringLiteral("uno.wav");
        s.SoundPaths[1] = uno;
        s.RightItems[0] = QStringLiteral("silencio");
        s.RightItems[1] = QStringLiteral("uno");
        s.TextGamesEnabled = 1;
        s.SoundMatchOption = 1;
        s.ActivityLangBase = 600;
    });
    ASSERT_EQ(OpenSoundMatchFile(sounds), 0);
    const ProgramState& s = state();
    EXPECT_EQ(str(s.SoundNames[0]), "");
    EXPECT_EQ(str(s.SoundPaths[0]), "");
    EXPECT_EQ(str(s.SoundNames[1]), "uno.wav");
    EXPECT_EQ(str(s.SoundPaths[1]), playFolder("audio") + "uno.wav");
    EXPECT_EQ(str(s.RightItems[1]), "uno");
    EXPECT_EQ(s.TextGamesEnabled, 1);
    EXPECT_EQ(s.SoundMatchOption, 1);
    EXPECT_EQ(num(s.ActivityLangBase), 600);
}

TEST_F(LoaderPackages, PicSoundKeepsTheOptionOfTheExerciseBeforeIt)
{
    const QString s0 = mediaFile(QStringLiteral("s0.wav"));
    const QString p0 = mediaFile(QStringLiteral("p0.png"));
    const QString noPic = mediaFile(QStringLiteral("temppic.ico"));
    const QString s1 = mediaFile(QStringLiteral("s1.wav"));
    const QString path = writePackage(ExerciseKind::PicSound, QStringLiteral("ps.pss3"), [&](ProgramState& s) {
        s.ItemCount = 2;
        s.PicSoundTitle = QStringLiteral("Colours");
        s.PSSoundNames[0] = QStringLiteral("s0.wav");
        s.PSSoundPaths[0] = s0;
        s.PSPictureNames[0] = QStringLiteral("p0.png");
        s.PSPicturePaths[0] = p0;
        s.PSSoundNames[1] = QStringLiteral("s1.wav");
        s.PSSoundPaths[1] = s1;
        // Half of a pair can be missing: the second item has a sound but a placeholder for its
        // picture, and the loader has to empty the picture alone.
        s.PSPictureNames[1] = QStringLiteral("temppic.ico");
        s.PSPicturePaths[1] = noPic;
        s.ActivityLangBase = 300;
    });
    // Left by an exercise before this one. The loader does not touch the option, so the 1 is still
    // there after the load; clearing it in the loader would break the check below.
    state().SoundMatchOption = 1;
    ASSERT_EQ(OpenPicSoundFile(path), 0);
    const ProgramState& s = state();
    EXPECT_EQ(num(s.ItemCount), 2);   // the package's count
    EXPECT_EQ(str(s.PicSoundTitle), "Colours");
    EXPECT_EQ(str(s.PSSoundPaths[0]), playFolder("audio") + "s0.wav");
    EXPECT_EQ(str(s.PSPicturePaths[0]), playFolder("images") + "p0.png");
    EXPECT_EQ(str(s.PSSoundPaths[1]), playFolder("audio") + "s1.wav");
    EXPECT_EQ(str(s.PSPictureNames[1]), "");
    EXPECT_EQ(str(s.PSPicturePaths[1]), "");
    EXPECT_EQ(s.SoundMatchOption, 1);
    EXPECT_EQ(num(s.ActivityLangBase), 300);
}

TEST_F(LoaderPackages, GridMatch)
{
    const QString path = writePackage(ExerciseKind::GridMatch, QStringLiteral("verbs.pgr3"), [](ProgramState& s) {
        s.GridRows = 2;
        s.GridColumns = 3;
        s.ExerciseTitle = QStringLiteral("Verbs");
        s.GridRowHeadings[0] = QStringLiteral("yo");
        s.GridRowHeadings[1] = QStringLiteral("tú");
        for (int c = 0; c < 3; ++c) {
            s.GridColumnHeadings[c] = QStringLiteral("c%1").arg(c);
            // The text of a cell is its own row and column, so GridCells(1, 2) must read "1.2" and
            // swapped indexes show at once.
            for (int r = 0; r < 2; ++r)
                s.GridCells(r, c) = QStringLiteral("%1.%2").arg(r).arg(c);
        }
        s.ActivityList = QStringLiteral("_3ir_");
        s.GridRowShuffleText = QStringLiteral("True");
        // The comparison minds letter case: "True" in the row setting gives -1, the Visual Basic
        // true, while "true" here gives 0.
        s.GridColumnShuffleText = QStringLiteral("true");
        s.ActivityLangBase = 900;
    });
    ASSERT_EQ(OpenGridMatchFile(path), 0);
    const ProgramState& s = state();
    EXPECT_EQ(s.GridRows, 2);
    EXPECT_EQ(s.GridColumns, 3);
    EXPECT_EQ(str(s.ExerciseTitle), "Verbs");
    EXPECT_EQ(str(s.GridRowHeadings[1]), "tú");
    EXPECT_EQ(str(s.GridColumnHeadings[2]), "c2");
    EXPECT_EQ(str(s.GridCells(1, 2)), "1.2");
    EXPECT_EQ(str(s.GridCells(0, 1)), "0.1");
    EXPECT_EQ(str(s.ActivityList), "_3ir_");
    EXPECT_EQ(s.ShuffleGridRows, -1);
    EXPECT_EQ(s.ShuffleGridColumns, 0);
    EXPECT_EQ(num(s.ActivityLangBase), 900);
    EXPECT_EQ(str(LastRequestedFrontPage()), "frmVGFront");
}

// A passage of three words with one gap and two prompts to find, shared by both MixGap tests.
// These arrays count from 1, so a gap position of 2 points at MagWords[2], "buen", the very word
// in GapTexts[1]. No sound is set; the first of the two tests adds one.
void fillPassage(ProgramState& s)
{
    s.MagWordCount = 3;
    s.MagWords.redim(0, 3);
    s.MagWords[1] = QStringLiteral("Hace");
    s.MagWords[2] = QStringLiteral("buen");
    s.MagWords[3] = QStringLiteral("tiempo.|vbCrLf|");
    s.TileInstructions = QStringLiteral("Tiles");
    s.MixInstructions = QStringLiteral("Mix");
    s.GapCount = 1;
    s.GapTexts[1] = QStringLiteral("buen");
    s.GapPositions[1] = 2;
    s.GapWordBank = 0;
    s.GapInstructions = QStringLiteral("Fill the gap.");
    s.ActivityLangBase = 1200;
    s.MagFindCount = 2;
    s.MagFindPrompts[1] = QStringLiteral("good");
    s.MagFindAnswers[1] = QStringLiteral("buen");
    s.MagFindPrompts[2] = QStringLiteral("weather");
    s.MagFindAnswers[2] = QStringLiteral("tiempo");
    s.MagFindKeepOrder = 1;
    s.MagFindInstructions = QStringLiteral("Find.");
    s.ActivityList = QStringLiteral("_mat_");
}

TEST_F(LoaderPackages, MixGapWithASoundAndOneSection)
{
    const QString sound = mediaFile(QStringLiteral("passage.wav"));
    const QString path = writePackage(ExerciseKind::MixGap, QStringLiteral("_clo_story.ptx3"), [&](ProgramState& s) {
        fillPassage(s);
        s.MagSoundFile = QStringLiteral("passage.wav");
        s.MagSoundPath = sound;
        // Two prompted gaps with four answers each. An answer carries its own indexes, answer
        // first and gap second, so a4.2 is the fourth answer to the second gap.
        s.PromptGapCount = 2;
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 4; ++j)
                s.PromptGapAnswers(j, i) = QStringLiteral("a%1.%2").arg(j).arg(i);
            s.PromptGapPositions[i] = i + 1;
            s.PromptGapPrompts[i] = QStringLiteral("prompt %1").arg(i);
        }
        s.PromptGapSound = 1;
        s.PromptGapInstructions = QStringLiteral("Prompted gaps.");
    });
    // An earlier package's sections must not show with this one.
    state().MultiGapCount = 4;
    state().CompCount = 2;
    ASSERT_EQ(OpenMixGapFile(path), 0);
    const ProgramState& s = state();
    EXPECT_EQ(str(s.SingleGameCode), "_clo_");
    EXPECT_EQ(s.MagWordCount, 3);
    EXPECT_EQ(str(s.MagWords[3]), "tiempo.|vbCrLf|");
    // The line-break mark counts as part of the word: 7 characters for "tiempo." and 8 for
    // "|vbCrLf|" make 15.
    EXPECT_EQ(s.MagWordLengths[3], 15);
    EXPECT_EQ(str(s.TileInstructions), "Tiles");
    EXPECT_EQ(str(s.MixInstructions), "Mix");
    EXPECT_EQ(str(s.MagSoundFile), "passage.wav");
    EXPECT_EQ(str(s.MagSoundPath), playFolder("audio") + "passage.wav");
    EXPECT_EQ(s.GapCount, 1);
    EXPECT_EQ(str(s.GapTexts[1]), "buen");
    EXPECT_EQ(s.GapPositions[1], 2);
    EXPECT_EQ(s.GapWordBank, 0);
    EXPECT_EQ(str(s.GapInstructions), "Fill the gap.");
    EXPECT_EQ(num(s.ActivityLangBase), 1200);
    EXPECT_EQ(s.MagFindCount, 2);
    EXPECT_EQ(str(s.MagFindAnswers[2]), "tiempo");
    EXPECT_EQ(s.MagFindKeepOrder, 1);
    EXPECT_EQ(str(s.MagFindInstructions), "Find.");
    // Written as _mat_; the round trip adds the name of the prompted-gap section found in the
    // package.
    EXPECT_EQ(str(s.ActivityList), "_mat_ promptgap");
    // The section starts one line later because of the sound's path line.
    EXPECT_EQ(s.PromptGapCount, 2);
    EXPECT_EQ(str(s.PromptGapAnswers(1, 1)), "a1.1");
    // With the line before, the two corners of the answer table, which a wrong starting line would
    // shift.
    EXPECT_EQ(str(s.PromptGapAnswers(4, 2)), "a4.2");
    EXPECT_EQ(s.PromptGapPositions[2], 3);
    EXPECT_EQ(str(s.PromptGapPrompts[2]), "prompt 2");
    EXPECT_EQ(s.PromptGapSound, 1);
    EXPECT_EQ(str(s.PromptGapInstructions), "Prompted gaps.");
    EXPECT_EQ(s.MultiGapCount, 0);
    EXPECT_EQ(s.CompCount, 0);
    EXPECT_EQ(str(LastRequestedFrontPage()), "frmExampPupStart");
}

TEST_F(LoaderPackages, MixGapWithoutASoundAndSeveralSections)
{
    const QString path = writePackage(ExerciseKind::MixGap, QStringLiteral("story.ptx3"), [](ProgramState& s) {
        fillPassage(s);
        s.MultiGapCount = 1;
        // Fills the tables of three sections in one loop, each with its own letter. The right
        // options are 3 for the gaps and 2 for the questions, so flags taken from the wrong
        // section would not match.
        for (int j = 1; j <= 4; ++j) {
            s.MultiGapOptions(j, 1) = QStringLiteral("m%1").arg(j);
            s.MultiGapOptionOK(j, 1) = j == 3 ? 1 : 0;
            s.WriteGapAnswers(j, 1) = QStringLiteral("w%1").arg(j);
            s.CompOptions(j, 1) = QStringLiteral("c%1").arg(j);
            s.CompOptionOK(j, 1) = j == 2 ? 1 : 0;
        }
        s.MultiGapPositions[1] = 3;
        s.MultiGapSound = 1;
        s.MultiGapInstructions = QStringLiteral("Multi.");
        s.WriteGapCount = 1;
        s.WriteGapPositions[1] = 1;
        // A string here, where the sound settings of the multiple-choice gaps and the questions
        // are numbers.
        s.WriteGapSound = QStringLiteral("1");
        s.WriteGapInstructions = QStringLiteral("Write.");
        s.LongGapCount = 1;
        s.LongGapTexts[1] = QStringLiteral("buen tiempo");
        s.LongGapPositions[1] = 2;
        s.LongGapInstructions = QStringLiteral("Long.");
        s.CompCount = 1;
        s.CompQuestions[1] = QStringLiteral("¿Qué tiempo hace?");
        s.CompSound = 1;
        s.CompSetting2 = 1;
        s.CompInstructions = QStringLiteral("Read.");
    });
    // Left by an earlier passage. This package has no sound, so file name and path must both come
    // back empty; the sections then start one line earlier than in the test before.
    state().MagSoundPath = QStringLiteral("/old/sound.wav");
    ASSERT_EQ(OpenMixGapFile(path), 0);
    const ProgramState& s = state();
    EXPECT_EQ(str(s.MagSoundFile), "");
    EXPECT_EQ(str(s.MagSoundPath), "");
    EXPECT_EQ(s.MultiGapCount, 1);
    EXPECT_EQ(str(s.MultiGapOptions(4, 1)), "m4");
    EXPECT_EQ(s.MultiGapOptionOK(3, 1), 1);
    EXPECT_EQ(s.MultiGapOptionOK(2, 1), 0);
    EXPECT_EQ(s.MultiGapPositions[1], 3);
    EXPECT_EQ(s.MultiGapSound, 1);
    EXPECT_EQ(str(s.MultiGapInstructions), "Multi.");
    EXPECT_EQ(s.WriteGapCount, 1);
    EXPECT_EQ(str(s.WriteGapAnswers(2, 1)), "w2");
    EXPECT_EQ(s.WriteGapPositions[1], 1);
    EXPECT_EQ(str(s.WriteGapSound), "1");
    EXPECT_EQ(str(s.WriteGapInstructions), "Write.");
    // The one section that was not written reads as 0 while the other four are filled, so its
    // absence must not shift their data.
    EXPECT_EQ(s.PromptGapCount, 0);
    EXPECT_EQ(s.LongGapCount, 1);
    EXPECT_EQ(str(s.LongGapTexts[1]), "buen tiempo");
    EXPECT_EQ(s.LongGapPositions[1], 2);
    EXPECT_EQ(str(s.LongGapInstructions), "Long.");
    EXPECT_EQ(s.CompCount, 1);
    EXPECT_EQ(str(s.CompOptions(1, 1)), "c1");
    EXPECT_EQ(s.CompOptionOK(2, 1), 1);
    EXPECT_EQ(str(s.CompQuestions[1]), "¿Qué tiempo hace?");
    EXPECT_EQ(s.CompSound, 1);
    EXPECT_EQ(s.CompSetting2, 1);
    EXPECT_EQ(str(s.CompInstructions), "Read.");
}

TEST_F(LoaderPackages, Dialogue)
{
    const QString sound = mediaFile(QStringLiteral("dialogue.wav"));
    const QString path = writePackage(ExerciseKind::Dialogue, QStringLiteral("market.pvd3"), [&](ProgramState& s) {
        // The two counts differ, so a loader that swapped the speakers would fail.
        s.DialogueCountA = 2;
        s.DialogueCountB = 3;
        s.LineJumbleInstructions = QStringLiteral("LJ");
        s.HalfLinesInstructions = QStringLiteral("HL");
        s.WordJumbleInstructions = QStringLiteral("WJ");
        s.GapDialogueInstructions = QStringLiteral("GD");
        s.DialogueLinesA[0] = QStringLiteral("A1");
        s.DialogueLinesA[1] = QStringLiteral("A2");
        for (int i = 0; i < 3; ++i)
            s.DialogueLinesB[i] = QStringLiteral("B%1").arg(i + 1);
        s.DialogueSoundName = QStringLiteral("dialogue.wav");
        s.DialogueSoundPath = sound;
        s.ActivityLangBase = 1200;
        s.DialFindCount = 2;
        // The lines of the speakers count from 0, but the prompts and answers to find count from
        // 1.
        s.DialFindPrompts[1] = QStringLiteral("Hello");
        s.DialFindAnswers[1] = QStringLiteral("Hola");
        s.DialFindPrompts[2] = QStringLiteral("Bye");
        s.DialFindAnswers[2] = QStringLiteral("Adiós");
        s.DialFindKeepOrder = 1;
        s.DialFindInstructions = QStringLiteral("Find.");
        s.ActivityList = QStringLiteral("_lju_");
    });
    ASSERT_EQ(OpenDialogueFile(path), 0);
    const ProgramState& s = state();
    EXPECT_EQ(s.DialogueCountA, 2);
    EXPECT_EQ(s.DialogueCountB, 3);
    EXPECT_EQ(str(s.LineJumbleInstructions), "LJ");
    EXPECT_EQ(str(s.GapDialogueInstructions), "GD");
    EXPECT_EQ(str(s.DialogueLinesA[1]), "A2");
    EXPECT_EQ(str(s.DialogueLinesB[2]), "B3");
    EXPECT_EQ(str(s.DialogueSoundName), "dialogue.wav");
    EXPECT_EQ(str(s.DialogueSoundPath), playFolder("audio") + "dialogue.wav");
    EXPECT_EQ(num(s.ActivityLangBase), 1200);
    EXPECT_EQ(s.DialFindCount, 2);
    EXPECT_EQ(str(s.DialFindPrompts[2]), "Bye");
    EXPECT_EQ(str(s.DialFindAnswers[2]), "Adiós");
    EXPECT_EQ(s.DialFindKeepOrder, 1);
    EXPECT_EQ(str(s.DialFindInstructions), "Find.");
    EXPECT_EQ(str(s.ActivityList), "_lju_");
    EXPECT_EQ(str(LastRequestedFrontPage()), "frmDialFront2");
}

TEST_F(LoaderPackages, MultiChoiceLeavesNothingOfAnEarlierQuiz)
{
    const QString q2 = mediaFile(QStringLiteral("q2.wav"));
    const QString path = writePackage(ExerciseKind::MultiChoice, QStringLiteral("quiz.pvm3"), [&](ProgramState& s) {
        s.MCTitle = QStringLiteral("Quiz");
        s.MCInstructions = QStringLiteral("Choose.");
        s.MCQuestionCount = 2;
        // Questions, answers and feedback count from 0, while the media arrays further down count
        // from 1: MCQuestionSoundNames[2] belongs to MCQuestionTexts[1], the question Q2.
        for (int i = 0; i < 2; ++i) {
            s.MCQuestionTexts[i] = QStringLiteral("Q%1").arg(i + 1);
            s.MCAnswerCounts[i] = 3;
            for (int j = 0; j < 3; ++j) {
                s.MCAnswerTexts(i, j) = QStringLiteral("a%1.%2").arg(i).arg(j);
                s.MCFeedbackTexts(i, j) = QStringLiteral("f%1.%2").arg(i).arg(j);
                s.MCCorrectFlags(i, j) = j == 0 ? QStringLiteral("True") : QStringLiteral("False");
            }
        }
        s.MCQuestionSoundNames[2] = QStringLiteral("q2.wav");
        s.MCQuestionSoundPaths[2] = q2;
        s.ActivityLangBase = 900;
    });
    // An earlier quiz of five questions with media everywhere.
    ProgramState& e = state();
    // Answer slot 5 lies beyond the three answers of the new quiz, and question indexes 2 to 5
    // beyond its two questions, so both kinds of remains are there to be cleared. The media paths
    // are set from 1 to 6.
    for (int i = 0; i <= 5; ++i) {
        e.MCQuestionTexts[i] = QStringLiteral("old");
        e.MCAnswerCounts[i] = 10;
        e.MCAnswerTexts(i, 5) = QStringLiteral("old");
        e.MCQuestionSoundPaths[i + 1] = e.MCQuestionPicturePaths[i + 1] = QStringLiteral("/old");
    }
    e.MCQuizSoundPath = QStringLiteral("/old/quiz.wav");
    ASSERT_EQ(OpenMultiChoiceFile(path), 0);
    const ProgramState& s = state();
    EXPECT_EQ(str(s.MCTitle), "Quiz");
    EXPECT_EQ(str(s.MCInstructions), "Choose.");
    EXPECT_EQ(s.MCQuestionCount, 2);
    EXPECT_EQ(str(s.MCQuestionTexts[1]), "Q2");
    EXPECT_EQ(s.MCAnswerCounts[1], 3);
    EXPECT_EQ(str(s.MCAnswerTexts(1, 2)), "a1.2");
    EXPECT_EQ(str(s.MCFeedbackTexts(0, 1)), "f0.1");
    EXPECT_EQ(str(s.MCCorrectFlags(1, 0)), "True");
    EXPECT_EQ(str(s.MCCorrectFlags(1, 2)), "False");
    // The new quiz does use this question, yet slot 5 still has to lose the old text; overwriting
    // the first three answers would not be enough.
    EXPECT_EQ(str(s.MCAnswerTexts(1, 5)), "");
    EXPECT_EQ(str(s.MCQuizSoundName), "");
    EXPECT_EQ(str(s.MCQuizSoundPath), "");
    EXPECT_EQ(str(s.MCQuestionSoundNames[1]), "");
    // The first question has no sound although the second has one: the old path goes, and q2.wav
    // stays at index 2.
    EXPECT_EQ(str(s.MCQuestionSoundPaths[1]), "");
    EXPECT_EQ(str(s.MCQuestionSoundNames[2]), "q2.wav");
    EXPECT_EQ(str(s.MCQuestionSoundPaths[2]), playFolder("audio") + "q2.wav");
    EXPECT_EQ(str(s.MCQuestionPicturePaths[2]), "");
    EXPECT_EQ(str(s.MCQuestionSoundPaths[3]), "");
    EXPECT_EQ(num(s.ActivityLangBase), 900);
    // The old texts reached index 5; looking on to 99 also finds anything the load itself wrote
    // too far.
    for (int i = 2; i <= 99; ++i) {
        EXPECT_EQ(str(s.MCQuestionTexts[i]), "") << i;
        EXPECT_EQ(s.MCAnswerCounts[i], 0) << i;
    }
}

TEST_F(LoaderPackages, ABrokenPackageFailsWithTheReadersError)
{
    const QString path = writePackage(ExerciseKind::Dialogue, QStringLiteral("short.pvd3"), [](ProgramState& s) {
        s.DialogueCountA = 2;
        s.DialogueLinesA[0] = QStringLiteral("A1");
        s.DialogueLinesA[1] = QStringLiteral("A2");
    });
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The start of the file still stands, so the load fails part way through the data, when some
    // fields may already have been filled.
    f.resize(900);   // ends inside the lines of A
    f.close();
    // Which error comes back is left open; what counts is that it is not 0 and that no page is
    // asked for with half the data loaded.
    EXPECT_NE(OpenDialogueFile(path), 0);
    EXPECT_TRUE(pages.empty());
}

} // namespace
