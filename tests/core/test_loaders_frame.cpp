// The frame around every loader: the hand-over, single-game names, quoted paths,
// lone-LF files and web copies, media paths, what each loader clears, and bad input.
#include "test_loaders_support.h"
#include "core/runtime/VbError.h"
#include "core/services/packages/Package.h"
#include "core/windows/frmWebLoad.h"
#include <QFileInfo>

using namespace qv;
using namespace loadertest;

namespace {

// Opens exercises through the loader of each kind and checks the returned error number, the fields
// left in the shared ProgramState and the request for a front page. kKindCases ties each kind to
// its loader, a fixture and its page, so one test body can run over the whole table. The loaders
// write into one state, so a loop calls ResetState where leftovers could blur a result, and sets
// TempFolder after it. The second half feeds in broken files and compares the data arrays before
// and after, to bound what a failed load may allocate.
struct KindCase {
    ExerciseKind kind;
    int (*open)(const QString&);
    const char* fixture;
    const char* page;
    // True when the page is requested first and the start page hidden after; the hand-over test
    // expects startHiddenAtHandOver to be the opposite of this.
    bool pageBeforeHiding;
};

// Each fixture must open with 0, because several tests assert that before they look at the state.
// A new kind needs a row here to be covered by the loops below.
const KindCase kKindCases[] = {
    {ExerciseKind::TextMatch, OpenTextMatchFile, "tm12_plain.PVL", "frmTextFront", false},
    {ExerciseKind::PictureMatch, OpenPictureMatchFile, "pm4.PVP", "frmPicFront", false},
    {ExerciseKind::SoundMatch, OpenSoundMatchFile, "sm5.PVS", "frmSoundFront", false},
    {ExerciseKind::PicSound, OpenPicSoundFile, "ps6.PSS", "frmPSFront", false},
    {ExerciseKind::GridMatch, OpenGridMatchFile, "grid6x3.PGR", "frmVGFront", false},
    {ExerciseKind::MixGap, OpenMixGapFile, "doz_full.PTX", "frmExampPupStart", false},
    {ExerciseKind::Dialogue, OpenDialogueFile, "dial_full.PVD", "frmDialFront2", true},
    {ExerciseKind::MultiChoice, OpenMultiChoiceFile, "mc5.PVM", "frmMultiOutput", false},
};

using LoaderFrame = LoaderTest;

TEST_F(LoaderFrame, EachKindHandsOverToItsFrontPageAndHidesTheProgramsFrontPage)
{
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.page);
        Host().resetForTests();
        // The recorder adds to these lists at a hand-over, so without clearing them the size check
        // below would fail from the second kind on.
        pages.clear();
        startHiddenAtHandOver.clear();
        Form& start = showStandInStartPage();
        ASSERT_EQ(c.open(textFixture(QString::fromLatin1(c.fixture))), 0);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(str(pages[0]), c.page);
        // Ties the table above to the program's own KindInfo, so the two cannot drift apart
        // unnoticed.
        EXPECT_STREQ(KindInfo(c.kind).frontPage, c.page);
        // Dialogue loads its page while the program's front page still shows.
        EXPECT_EQ(startHiddenAtHandOver[0], !c.pageBeforeHiding);
        EXPECT_TRUE(start.isHidden());
    }
}

TEST_F(LoaderFrame, AKindWhosePageIsNotBuiltFillsItsDataAndFailsWith5)
{
    // An empty opener takes the fixture's recorder away, so the request goes to the window host,
    // which has no factory for an unbuilt page and gives error 5.
    SetFrontPageOpener({});   // the window host itself
    int checked = 0;
    for (const KindCase& c : kKindCases) {
        if (Host().hasFactory(QString::fromLatin1(c.page)))
            continue;   // that page exists by now
        SCOPED_TRACE(c.page);
        ResetState();
        state().TempFolder = tempPath(QStringLiteral("media"));
        EXPECT_EQ(c.open(textFixture(QString::fromLatin1(c.fixture))), 5);
        EXPECT_EQ(str(LastRequestedFrontPage()), c.page);
        EXPECT_EQ(str(state().ExerciseFileName), c.fixture);   // the data was read
        ++checked;
    }
    // Without this the test would pass while having checked no kind.
    if (!checked)
        GTEST_SKIP() << "every front page is built";
}

TEST_F(LoaderFrame, SingleGameFileNames)
{
    const std::string F = textDir();

    ASSERT_EQ(OpenTextMatchFile(textFixture(QStringLiteral("_3ir_lesson._VL"))), 0);
    ProgramState& s = state();
    // From _3ir_lesson._VL the first five characters are taken off as the code, and ._VL becomes
    // .PVL. The side folder is then sought under the shortened name, as lesson_sounds.
    EXPECT_EQ(str(s.SingleGameCode), "_3ir_");
    EXPECT_EQ(str(s.ExerciseFileName), "lesson.PVL");
    EXPECT_EQ(str(s.ExercisePath), F + "lesson.PVL");
    EXPECT_EQ(str(s.ExerciseBaseName), "lesson");
    EXPECT_EQ(str(s.AttachedSoundPath), F + "lesson_sounds/click.wav");
    EXPECT_EQ(str(s.ItemCount), "4");
    EXPECT_EQ(str(s.RightItems[3]), "la leche");

    // The 1st and 5th characters alone do not make a single-game text file.
    ASSERT_EQ(OpenTextMatchFile(textFixture(QStringLiteral("_3ir_plain.PVL"))), 0);
    // Here the extension is the ordinary .PVL, so the name is kept whole and the code of the load
    // before is emptied.
    EXPECT_EQ(str(s.SingleGameCode), "");
    EXPECT_EQ(str(s.ExerciseFileName), "_3ir_plain.PVL");
    EXPECT_EQ(str(s.ExerciseBaseName), "_3ir_plain");

    // Multi-Choice keeps the code in its names, and so in its side folder's name.
    ASSERT_EQ(OpenMultiChoiceFile(textFixture(QStringLiteral("_mcq_quiz._VM"))), 0);
    EXPECT_EQ(str(s.SingleGameCode), "_mcq_");
    EXPECT_EQ(str(s.ExerciseFileName), "_mcq_quiz._VM");
    EXPECT_EQ(str(s.ExercisePath), F + "_mcq_quiz._VM");
    EXPECT_EQ(str(s.ExerciseBaseName), "_mcq_quiz");
    // Question media are counted from 1, so index 1 below belongs to the one question of this
    // quiz.
    EXPECT_EQ(s.MCQuestionCount, 1);
    EXPECT_EQ(str(s.MCQuestionSoundNames[1]), "");
    EXPECT_EQ(str(s.MCQuestionPicturePaths[1]), F + "_mcq_quiz_files/q1.png");
    EXPECT_EQ(num(s.ActivityLangBase), 0);
}

TEST_F(LoaderFrame, AQuotedPathOpensAsIfUnquoted)
{
    const QString path = textFixture(QStringLiteral("tm12_sound.PVL"));
    ASSERT_EQ(OpenTextMatchFile(u'"' + path + u'"'), 0);
    EXPECT_EQ(str(state().ExercisePath), str(path));
    EXPECT_EQ(str(state().AttachedSoundPath), textDir() + "tm12_sound_sounds/hello.wav");
}

TEST_F(LoaderFrame, ALoneLfFileGivesTheFieldsOfItsCrLfTwin)
{
    ASSERT_EQ(OpenTextMatchFile(textFixture(QStringLiteral("tm12_plain.PVL"))), 0);
    // A copy by value: ResetState and the second load overwrite the shared state, and a reference
    // would compare the second load with itself.
    const ProgramState crlf = state();
    ResetState();
    ASSERT_EQ(OpenTextMatchFile(textFixture(QStringLiteral("tm12_plain_lf.PVL"))), 0);
    const ProgramState& lf = state();
    EXPECT_EQ(str(lf.ItemCount), str(crlf.ItemCount));
    EXPECT_EQ(str(lf.ExerciseTitle), str(crlf.ExerciseTitle));
    // Stops the test on different sizes, so that the loop, which runs up to and including ubound,
    // does not read past the shorter array.
    ASSERT_EQ(lf.LeftItems.ubound(), crlf.LeftItems.ubound());
    for (int i = 0; i <= lf.LeftItems.ubound(); ++i) {
        EXPECT_EQ(str(lf.LeftItems[i]), str(crlf.LeftItems[i]));
        EXPECT_EQ(str(lf.RightItems[i]), str(crlf.RightItems[i]));
    }
    EXPECT_EQ(str(lf.OptionsLine), str(crlf.OptionsLine));
    EXPECT_EQ(lf.TextGamesEnabled, crlf.TextGamesEnabled);
    EXPECT_EQ(num(lf.ActivityLangBase), 0);   // k = 2N+5: no language field
    EXPECT_TRUE(locator->asked.empty());     // names no sound: no web copy
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(LoaderFrame, ALoneLfFileNamingMediaOpensLocallyBesideItsMediaFolder)
{
    ASSERT_EQ(OpenDialogueFile(ownFixture(QStringLiteral("dial_find_lf.PVD"))), 0);
    EXPECT_TRUE(locator->asked.empty());   // its media folder is there: no page is sought
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(str(state().DialogueSoundPath), ownDir() + "dial_find_lf_dialsound/snd.wav");
    EXPECT_EQ(str(state().ExercisePath), ownDir() + "dial_find_lf.PVD");
}

TEST_F(LoaderFrame, ADialogueReadFieldByFieldTriesItsFindItPartOnlyWithTwoFieldsLeft)
{
    // One field after the sound: content read field by field skips the part ...
    const QByteArray head("1\n1\nLJ\nHL\nWJ\nGD\nA\nB\n900\nsnd.wav\n");
    // head holds ten fields, from the two line counts to the sound name, so P1 is the eleventh and
    // the one field left when the Find it! part is considered. It is dropped without an error.
    ASSERT_EQ(OpenDialogueFile(writeFile(QStringLiteral("one.PVD"), head + "P1\n")), 0);
    EXPECT_EQ(str(state().DialogueSoundName), "snd.wav");
    EXPECT_EQ(str(state().DialFindPrompts[1]), "");
    // ... two fields start it, and it is then read whole.
    EXPECT_EQ(OpenDialogueFile(writeFile(QStringLiteral("two.PVD"), head + "P1\nA1\n")), 62);
    // Read line by line, any line after the sound starts it.
    QByteArray crlfHead = head;
    // The same eleven fields with CR LF fail where the LF version opened: one remaining line
    // starts the part, which then runs out of fields and raises 62.
    crlfHead.replace("\n", "\r\n");
    EXPECT_EQ(OpenDialogueFile(writeFile(QStringLiteral("one_crlf.PVD"), crlfHead + "P1\r\n")), 62);
}

TEST_F(LoaderFrame, ABrowserCacheCopyWithoutItsPageOpensWithoutItsSound)
{
    if (!Host().hasFactory(QStringLiteral("frmWebLoad")))
        Host().registerFactory(QStringLiteral("frmWebLoad"), [] { return new frmWebLoad(); });
    state().LangBase = 10000;
    // The message is looked up at the language base plus 735, here 10000 + 735, so both entries
    // must be set before the load.
    state().UIText[10735] = QStringLiteral("Quarvelin was unable to open the sound file attached to this Text Match exercise.");
    ASSERT_EQ(OpenTextMatchFile(textFixture(QStringLiteral("web[1].PVL"))), 0);
    ASSERT_FALSE(locator->asked.empty());
    // The [1] that a browser cache adds to a name is dropped and the extension replaced, so
    // web[1].PVL leads to web.htm.
    EXPECT_EQ(str(locator->asked.back()), "web.htm");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(str(messages->last().prompt),
              "Quarvelin was unable to open the sound file attached to this Text Match exercise.");
    // Name and path are emptied together, so the state does not name a sound that has no file; the
    // rest of the exercise still opens.
    EXPECT_EQ(str(state().AttachedSoundName), "");
    EXPECT_EQ(str(state().AttachedSoundPath), "");
    EXPECT_EQ(str(state().RightItems[1]), "el té");
    EXPECT_EQ(str(LastRequestedFrontPage()), "frmTextFront");
}

TEST_F(LoaderFrame, MediaNamesAreNamesInsideTheSideFolder)
{
    const QString side = tempPath(QStringLiteral("x_sounds"));
    // The folder exists but stays empty: a name is turned into a path without the file having to
    // be there.
    QDir().mkpath(side);
    const std::string S = str(side);
    struct Case {
        const char* stored;
        std::string path;
    };
    // Both slashes count as separators and the last part alone is kept: ..\..\a.wav gives a.wav
    // inside the side folder. Where that last part is empty, a dot or two dots, it cannot name a
    // file there and the result is empty, as dir\.. shows.
    const Case cases[] = {
        {"a.wav", S + "/a.wav"},
        {"..\\..\\a.wav", S + "/a.wav"},
        {"../../etc/a.wav", S + "/a.wav"},
        {"sub\\b.wav", S + "/b.wav"},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"dir\\..", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(str(SideFolderMediaPath(side, QString::fromLatin1(c.stored))), c.path);
    }
}

TEST_F(LoaderFrame, AMissingMediaNameFallsBackToAnyLetterCase)
{
    ASSERT_EQ(OpenTextMatchFile(ownFixture(QStringLiteral("Case_Media.PVL"))), 0);
    // The name stays as the exercise spells it, while the path takes the spelling found on disk
    // for both folder and file; on a file system that minds letter case the stored spelling would
    // not open.
    EXPECT_EQ(str(state().AttachedSoundName), "Hello.wav");
    EXPECT_EQ(str(state().AttachedSoundPath), ownDir() + "case_media_SOUNDS/hello.WAV");
    // An exact match wins over the fallback, and a file that is nowhere keeps its name.
    const QString side = tempPath(QStringLiteral("s_sounds"));
    QDir().mkpath(side);
    for (const char* f : {"a.wav", "A.WAV"}) {
        QFile file(side + u'/' + QLatin1String(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(str(SideFolderMediaPath(side, QStringLiteral("A.WAV"))), str(side) + "/A.WAV");
    EXPECT_EQ(str(SideFolderMediaPath(side, QStringLiteral("gone.wav"))), str(side) + "/gone.wav");
}

TEST_F(LoaderFrame, EachFolderIsListedOnceForAllTheNamesInAnotherLetterCase)
{
    // A Picture Match file of 60 pictures named in lower case; their files, where there
    // are any, are named in capitals.
    constexpr int kPictures = 60;
    struct Case {
        const char* what;
        const char* sideFolderOnDisk;   // nullptr: no side folder, unrelated files instead
        int listings;                   // the exercise's folder and/or the side folder
    };
    // many_pics exists, so just that folder is listed for the 60 names. For MANY_PICS the
    // exercise's folder is listed first to find it, then the folder itself, which makes 2. Without
    // a side folder the exercise's folder is listed once and the failed search is not repeated for
    // the other names.
    const Case cases[] = {
        {"side folder as named", "many_pics", 1},
        {"side folder in capitals", "MANY_PICS", 2},
        {"no side folder, 300 unrelated files beside the exercise", nullptr, 1},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetState();
        state().TempFolder = tempPath(QStringLiteral("media"));
        // A new folder for each case, so the files of one case cannot answer the lookup of the
        // next.
        const QString folder = tempPath(QStringLiteral("lookup%1").arg(++round));
        QDir().mkpath(folder);
        if (c.sideFolderOnDisk) {
            QDir().mkpath(folder + u'/' + QLatin1String(c.sideFolderOnDisk));
            for (int i = 0; i < kPictures; ++i)
                QFile(folder + u'/' + QLatin1String(c.sideFolderOnDisk) + QStringLiteral("/PIC%1.PNG").arg(i)).open(QIODevice::WriteOnly);
        } else {
            for (int i = 0; i < 300; ++i)
                QFile(folder + QStringLiteral("/other%1.txt").arg(i)).open(QIODevice::WriteOnly);
        }
        // Builds the file in the loader's order: the count, the title, 60 picture names, 60 words
        // and an empty line, each ended by CR LF.
        QByteArray text = QByteArray::number(kPictures) + "\r\nMany\r\n";
        for (int i = 0; i < kPictures; ++i) text += "pic" + QByteArray::number(i) + ".png\r\n";
        for (int i = 0; i < kPictures; ++i) text += "word" + QByteArray::number(i) + "\r\n";
        text += "\r\n";
        const QString exercise = folder + QStringLiteral("/many.PVP");
        QFile f(exercise);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();

        // The counter runs on across loads, so the cost of one load is a difference.
        const int before = MediaFolderListings();
        ASSERT_EQ(OpenPictureMatchFile(exercise), 0);
        EXPECT_EQ(MediaFolderListings() - before, c.listings);
        for (int i : {0, 1, kPictures - 1}) {
            // With a side folder the paths use the capitals found on disk; without one the name
            // stored in the exercise is kept under the expected folder many_pics.
            const std::string expected = c.sideFolderOnDisk
                ? str(folder) + "/" + c.sideFolderOnDisk + "/PIC" + std::to_string(i) + ".PNG"
                : str(folder) + "/many_pics/pic" + std::to_string(i) + ".png";
            EXPECT_EQ(str(state().PicturePaths[i]), expected);
        }
    }
}

TEST_F(LoaderFrame, OnlyTextMatchKeepsAnAttachedSound)
{
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.page);
        ResetState();
        state().TempFolder = tempPath(QStringLiteral("media"));
        // Values an earlier exercise might have left. They are set after ResetState, which would
        // wipe them.
        state().AttachedSoundName = QStringLiteral("earlier.wav");
        state().AttachedSoundPath = QStringLiteral("/somewhere/earlier.wav");
        ASSERT_EQ(c.open(textFixture(QString::fromLatin1(c.fixture))), 0);
        if (c.kind == ExerciseKind::TextMatch)
            continue;   // its own file says
        EXPECT_EQ(str(state().AttachedSoundName), "");
        EXPECT_EQ(str(state().AttachedSoundPath), "");
    }
}

TEST_F(LoaderFrame, AShorterQuizEmptiesTheQuestionsOfTheLongerOneBeforeIt)
{
    ASSERT_EQ(OpenMultiChoiceFile(textFixture(QStringLiteral("mc5.PVM"))), 0);
    ASSERT_EQ(state().MCQuestionCount, 5);
    // No ResetState between the two loads: the second loader itself has to clear what the first
    // one left.
    ASSERT_EQ(OpenMultiChoiceFile(textFixture(QStringLiteral("mc2_lang.PVM"))), 0);
    const ProgramState& s = state();
    EXPECT_EQ(s.MCQuestionCount, 2);
    // Texts and counts run from 0, so a quiz of two fills 0 and 1 and the empty part starts at 2.
    // The media arrays run from 1, which is why index 1 is the first question below.
    for (int i = 2; i <= 99; ++i) {
        EXPECT_EQ(str(s.MCQuestionTexts[i]), "") << i;
        EXPECT_EQ(s.MCAnswerCounts[i], 0) << i;
        EXPECT_EQ(str(s.MCAnswerTexts(i, 0)), "") << i;
    }
    // The media of the first quiz go as well.
    EXPECT_EQ(str(s.MCQuizSoundPath), "");
    EXPECT_EQ(str(s.MCQuestionPicturePaths[1]), "");
}

TEST_F(LoaderFrame, LanguageFieldsOutsideTheKnownBasesGive0)
{
    struct Case {
        const char* line;
        double base;
    };
    // Blanks around a number are allowed, as in " 1500 "; 250 is a number but no known base and
    // gives 0, as text and out-of-range values do.
    const Case cases[] = {{"900", 900}, {" 1500 ", 1500}, {"300", 300}, {"0", 0}, {"", 0},
                          {"abc", 0},   {"-50000", 0},    {"250", 0},   {"99999999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // With no pairs the five fields 0, T, empty, 1 and empty come to 2N+5, the length without
        // a language; the line under test is the sixth and so the language field.
        const QString path = writeFile(QStringLiteral("lang.PVL"),
                                       QByteArray("0\r\nT\r\n\r\n1\r\n\r\n") + c.line + "\r\n");
        ASSERT_EQ(OpenTextMatchFile(path), 0);
        EXPECT_EQ(num(state().ActivityLangBase), c.base);
    }
}

TEST_F(LoaderFrame, TheExampleExercisesOpenWithAllTheirMedia)
{
    auto example = [](const char* name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QLatin1String(name); };
    auto exists = [](const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); };
    const ProgramState& s = state();

    ASSERT_EQ(OpenTextMatchFile(example("Food.PVL")), 0);
    EXPECT_EQ(str(s.ItemCount), "12");
    ASSERT_EQ(OpenTextMatchFile(example("_clo_Food._VL")), 0);
    EXPECT_EQ(str(s.SingleGameCode), "_clo_");
    EXPECT_EQ(str(s.ExerciseFileName), "Food.PVL");

    ASSERT_EQ(OpenPictureMatchFile(example("Nature.PVP")), 0);
    ASSERT_EQ(str(s.ItemCount), "12");
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(exists(s.PicturePaths[i].toString())) << str(s.PicturePaths[i]);

    ASSERT_EQ(OpenSoundMatchFile(example("Numbers.PVS")), 0);
    ASSERT_EQ(str(s.ItemCount), "12");
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(exists(s.SoundPaths[i])) << str(s.SoundPaths[i]);

    ASSERT_EQ(OpenPicSoundFile(example("Colours.PSS")), 0);
    ASSERT_EQ(num(s.ItemCount), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(exists(s.PSSoundPaths[i]) && exists(s.PSPicturePaths[i])) << i;

    ASSERT_EQ(OpenGridMatchFile(example("Verbs.PGR")), 0);
    EXPECT_EQ(s.GridRows, 6);
    EXPECT_EQ(s.GridColumns, 3);

    ASSERT_EQ(OpenMixGapFile(example("Breakfast.PTX")), 0);
    EXPECT_EQ(s.MagWordCount, 45);
    EXPECT_EQ(s.GapCount, 6);
    // Filled at 8 and empty at 9: the list ends with the eighth prompt.
    EXPECT_FALSE(s.MagFindPrompts[8].isEmpty());
    EXPECT_TRUE(s.MagFindPrompts[9].isEmpty());

    ASSERT_EQ(OpenDialogueFile(example("Market.PVD")), 0);
    EXPECT_EQ(s.DialogueCountA, 4);
    EXPECT_EQ(s.DialogueCountB, 4);
    EXPECT_FALSE(s.DialFindPrompts[6].isEmpty());

    ASSERT_EQ(OpenMultiChoiceFile(example("Quiz.PVM")), 0);
    ASSERT_EQ(s.MCQuestionCount, 5);
    // The totals back up the loop: if the loader lost the media names, the checks inside would be
    // skipped and nothing else would fail.
    int pictures = 0, sounds = 0;
    for (int i = 1; i <= 5; ++i) {
        if (!s.MCQuestionPictureNames[i].isEmpty()) {
            ++pictures;
            EXPECT_TRUE(exists(s.MCQuestionPicturePaths[i])) << str(s.MCQuestionPicturePaths[i]);
        }
        if (!s.MCQuestionSoundNames[i].isEmpty()) {
            ++sounds;
            EXPECT_TRUE(exists(s.MCQuestionSoundPaths[i])) << str(s.MCQuestionSoundPaths[i]);
        }
    }
    EXPECT_EQ(pictures, 3);
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(messages->shown.empty());
}

// ---- Errors and bad input -------------------------------------------------------

TEST_F(LoaderFrame, AMissingFileGives53)
{
    EXPECT_EQ(OpenTextMatchFile(tempPath(QStringLiteral("nothing.PVL"))), 53);
    EXPECT_EQ(OpenMultiChoiceFile(tempPath(QStringLiteral("no/such/folder/q.PVM"))), 53);
    EXPECT_TRUE(pages.empty());
}

// What a load did to the exercise's data: the elements its arrays are sized to, and the
// elements written (each held in a page of 512 made on its first write).
struct DataWork {
    int64_t sized = 0;
    int64_t held = 0;
};

template <typename T> int64_t Elements(const VbArray<T>& a) { return a.size(); }
// The first factor is widened before the multiplication, so the product is formed in 64 bits;
// bounds 0 to 13 and 0 to 5 give 14 * 6 = 84.
template <typename T> int64_t Elements(const VbArray2<T>& a)
{
    return int64_t(a.ubound(1) - a.lbound(1) + 1) * (a.ubound(2) - a.lbound(2) + 1);
}

DataWork WorkOnTheData(const ProgramState& s)
{
    DataWork w;
    // Generic, so that one- and two-dimensional arrays go through the same code and Elements picks
    // the overload. The list below has 29 arrays, and the bad-input test allows one page for each:
    // a change to the list needs the same change to the 29 there.
    const auto add = [&w](const auto& a) {
        w.sized += Elements(a);
        w.held += static_cast<int64_t>(a.heldElements());
    };
    add(s.ExerciseLines);
    add(s.LeftItems);
    add(s.RightItems);
    add(s.PictureNames);
    add(s.PicturePaths);
    add(s.SoundNames);
    add(s.SoundPaths);
    add(s.PSPictureNames);
    add(s.PSPicturePaths);
    add(s.PSSoundNames);
    add(s.PSSoundPaths);
    add(s.GridRowHeadings);
    add(s.GridColumnHeadings);
    add(s.GridCells);
    add(s.MagWords);
    add(s.MagWordLengths);
    add(s.GapTexts);
    add(s.GapPositions);
    add(s.MagFindPrompts);
    add(s.MagFindAnswers);
    add(s.DialogueLinesA);
    add(s.DialogueLinesB);
    add(s.DialFindPrompts);
    add(s.DialFindAnswers);
    add(s.MCQuestionTexts);
    add(s.MCAnswerCounts);
    add(s.MCAnswerTexts);
    add(s.MCFeedbackTexts);
    add(s.MCCorrectFlags);
    return w;
}

// The fields of a text file: its line breaks (a CR LF, a lone CR or a lone LF), and the
// text after the last one.
int64_t FieldsIn(const QByteArray& bytes)
{
    int64_t fields = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Steps on to the LF of a CR LF, so the pair is counted once by the next line.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        if (bytes[i] == '\r' || bytes[i] == '\n') ++fields;
    }
    // Adds the text after the last break: "a\r\nb" has one break and gives 2, "a\r\n" gives 1 and
    // empty content 0.
    return fields + (bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r') ? 0 : 1);
}

// One broken input. A row with a fixture leaves bytes empty; when fixture is null, bytes are
// written out, and empty bytes then stand for an empty file.
struct BadCase {
    const char* name;
    int (*open)(const QString&);
    QByteArray bytes;     // written to a file of the test ...
    const char* fixture;  // ... or one of the text fixtures
    int error;
};

QByteArray crlf(std::initializer_list<const char*> lines)
{
    QByteArray b;
    for (const char* l : lines)
        b += QByteArray(l) + "\r\n";
    return b;
}

QByteArray repeatLines(const char* line, int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += QByteArray(line) + "\r\n";
    return b;
}

TEST_F(LoaderFrame, BadInputFailsWithTheRunTimeErrorAndNeverCrashes)
{
    // Some rows hold enough fields for their count, so that the limit fails and not the end of the
    // file. 10,002 pairs come with 2 + 20008 = 20010 fields, more than the 20004 the pairs need.
    // The row of empty fields is 9 + 8388598 = 8388607 bytes, one short of 8 MiB, with 4194300
    // fields for 2097149 pairs. 101 questions have two lines each. The other way round, 30000
    // words is an accepted count but the file ends too soon, which gives 62, while 40000 grid rows
    // exceed 32767 and give 6.
    const BadCase cases[] = {
        // Text, Picture, Sound Match
        {"truncated pairs", OpenTextMatchFile, {}, "bad_truncated.PVL", 62},
        {"count abc", OpenTextMatchFile, {}, "bad_count_abc.PVL", 13},
        {"count 2000000000", OpenTextMatchFile, {}, "bad_count_huge.PVL", kInvalidFileFormat},
        {"10,002 pairs", OpenTextMatchFile, crlf({"10002", "T"}) + repeatLines("", 20008), nullptr, kInvalidFileFormat},
        {"8 MB of empty fields", OpenTextMatchFile, QByteArray("2097149\r\n") + QByteArray("\r\n").repeated(4194299),
         nullptr, kInvalidFileFormat},
        {"count beyond a Long", OpenTextMatchFile, crlf({"99999999999", "T"}), nullptr, 6},
        {"negative count", OpenTextMatchFile, crlf({"-1", "T", "", "1", ""}), nullptr, 9},
        {"empty count line", OpenPictureMatchFile, crlf({"", "T", "", "x"}), nullptr, 13},
        {"picture count words", OpenPictureMatchFile, crlf({"two", "T", "a", "b", "x", "y", ""}), nullptr, 13},
        {"picture count 10002", OpenPictureMatchFile, crlf({"10002", "T"}), nullptr, 9},
        {"sound file ends before its option", OpenSoundMatchFile, crlf({"1", "T", "a.wav", "a", "", "1"}), nullptr, 62},
        {"pic-sound ends inside its pairs", OpenPicSoundFile, crlf({"T", "s.wav", "p.png"}), nullptr, 62},
        {"fallback text after the last break", OpenTextMatchFile, {}, "bad_fallback_tail.PVL", 9},
        {"empty file", OpenTextMatchFile, QByteArray(), nullptr, 62},
        {"one line without a break", OpenDialogueFile, QByteArray("3"), nullptr, 9},
        // Grid Match
        {"grid of 14 rows", OpenGridMatchFile, {}, "grid14.PGR", 9},
        {"grid of 7 columns", OpenGridMatchFile, crlf({"1", "7", "T"}) + repeatLines("x", 18), nullptr, 9},
        {"grid without its trailing lines", OpenGridMatchFile, crlf({"1", "1", "T", "r", "c", "cell", "0"}), nullptr, 62},
        {"grid rows 40000", OpenGridMatchFile, crlf({"40000", "1", "T"}), nullptr, 6},
        // Doz & Oro
        {"62 gaps", OpenMixGapFile, {}, "doz_62gaps.PTX", 9},
        {"gap count 2000000000", OpenMixGapFile, crlf({"1", "w", "t", "m", "", "2000000000"}), nullptr, 6},
        {"word count 2000000000", OpenMixGapFile, crlf({"2000000000", "w"}), nullptr, 6},
        {"word count 30000", OpenMixGapFile, crlf({"30000", "w", "t", "m", "", "0"}), nullptr, 62},
        {"word count abc", OpenMixGapFile, crlf({"abc", "w"}), nullptr, 13},
        {"ends before its gap instruction", OpenMixGapFile, crlf({"1", "w", "t", "m", "", "1", "\"w\",1"}), nullptr, 62},
        {"Find it! part cut short", OpenMixGapFile,
         crlf({"1", "w", "t", "m", "", "0", "900"}) + repeatLines("p", 5), nullptr, 62},
        // Dialogue
        {"8 lines for A", OpenDialogueFile, {}, "dial_8a.PVD", 9},
        {"8 lines for B", OpenDialogueFile, crlf({"1", "8", "a", "b", "c", "d"}) + repeatLines("l", 9), nullptr, 9},
        {"ends inside its lines", OpenDialogueFile, crlf({"2", "2", "a", "b", "c", "d", "A1", "A2", "B1"}), nullptr, 62},
        // Multi-Choice
        {"12 answers", OpenMultiChoiceFile, {}, "mc_12answers.PVM", 9},
        {"101 questions", OpenMultiChoiceFile, crlf({"T", "I", "101"}) + repeatLines("0", 202), nullptr, 9},
        {"question count 2000000000", OpenMultiChoiceFile, crlf({"T", "I", "2000000000"}), nullptr, 6},
        {"ends inside a question", OpenMultiChoiceFile, crlf({"T", "I", "1", "Q", "2", "a", "f", "True", "b"}), nullptr, 62},
        {"media lines cut short", OpenMultiChoiceFile,
         crlf({"T", "I", "2", "Q1", "0", "Q2", "0", "quiz.wav", "s1.wav", "s2.wav", "p1.png"}), nullptr, 62},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetState();
        state().TempFolder = tempPath(QStringLiteral("media"));
        pages.clear();
        const QString path = c.fixture ? textFixture(QString::fromLatin1(c.fixture))
                                       : writeFile(QStringLiteral("bad.txt"), c.bytes);
        // The reset state can already have arrays with bounds of their own, so the work of a load
        // is the growth from here.
        const DataWork before = WorkOnTheData(state());
        EXPECT_EQ(c.open(path), c.error);
        EXPECT_TRUE(pages.empty());   // no hand-over after a failure
        // Nothing sized from a count the file cannot hold, nothing written beyond what it
        // holds: the work on the data is bounded by the file's fields (and a page of
        // each array written).
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const int64_t fields = FieldsIn(file.readAll());
        const DataWork after = WorkOnTheData(state());
        // The count in the file must not decide the size: "word count 30000" has six fields, so
        // its arrays may grow by 8 elements at most. The pages allowed next come to 29 * 512 =
        // 14848 elements, since one written element holds a whole page.
        EXPECT_LE(after.sized - before.sized, fields + 2) << fields << " fields";
        EXPECT_LE(after.held - before.held, fields + 29 * 512) << fields << " fields";
    }
}

TEST_F(LoaderFrame, AFileFarTooLargeForAnExerciseIsRefused)
{
    QByteArray big("1\r\nT\r\n");
    // With the first two lines this makes 9 MiB plus 6 bytes. The row of 8388607 bytes in the
    // table above still gets as far as its count, so the size limit lies between the two.
    big += QByteArray(9 * 1024 * 1024, 'x');
    EXPECT_EQ(OpenTextMatchFile(writeFile(QStringLiteral("big.PVL"), big)), 7);
}

} // namespace
