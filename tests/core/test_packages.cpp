// Packages of every kind written from the shared data and read back: the lines of
// ExerciseLines stand where the format's tables put them, the media land in the play
// folders and the kinds' media paths are set.
#include "test_packages_support.h"

using namespace qv;
using namespace qvtest;

namespace {

// The tests compare media only as bytes, so these need not be a real picture and sound. The hex
// escape ends at the P, which is not a hex digit.
const QByteArray kPng = QByteArrayLiteral("\x89PNG picture bytes");
const QByteArray kWav = QByteArrayLiteral("RIFF sound bytes");

// The tests use the fixture's helpers throughout: source stores bytes in a file and gives its
// path, pkg gives the path of a package to write, and play gives the path where an unpacked medium
// is expected.
class PackageTest : public PackageFixture {};

// ---- Text Match ------------------------------------------------------------

TEST_F(PackageTest, TextMatchRoundTripWithSound)
{
    // With N items the lines are the count, the title, N left texts, N right texts, the activity
    // list, the games flag, the sound's name, the language base and the sound's path. That makes
    // 2N + 7, or 11 for the two items here.
    ProgramState& s = state();
    s.ItemCount = 2;
    s.ExerciseTitle = QStringLiteral("  Food  ");
    // The bounds are 0 and N while the items use 0 to N - 1, so the last element stays unused.
    s.LeftItems.redim(0, 2);
    s.RightItems.redim(0, 2);
    s.LeftItems[0] = QStringLiteral("  bread  ");
    s.LeftItems[1] = QStringLiteral("milk");
    s.RightItems[0] = QStringLiteral("pan");
    s.RightItems[1] = QStringLiteral("leche");
    s.ActivityList = QStringLiteral("_mat__3ir_");
    s.TextGamesEnabled = 1;
    s.AttachedSoundName = QStringLiteral("food.wav");
    s.AttachedSoundPath = source(QStringLiteral("food.wav"), kWav);
    s.ActivityLangBase = 900;

    // The path written is not the one asked for: the name is put in lower case and a 3 is added to
    // the extension. Later steps must use the returned path.
    const QString written = WriteBinaryExercise(pkg(QStringLiteral("Food.PVL")), ExerciseKind::TextMatch);
    EXPECT_EQ(QFileInfo(written).fileName(), QStringLiteral("food.pvl3"));
    // Cleared so that the path checked at the end can only come from reading the package.
    s.AttachedSoundPath.clear();

    EXPECT_EQ(ReadBinaryExercise(written, QStringLiteral("PVL"), MediaOpen), 2 * 2 + 7);
    Lines want;
    // The title and the first item come back without the spaces they were given. The last line is
    // not a field of the exercise but the place where the sound was unpacked.
    want << 2 << "Food" << "bread" << "milk" << "pan" << "leche" << "_mat__3ir_" << 1 << "food.wav" << 900
         << play(QStringLiteral("audio"), QStringLiteral("food.wav"));
    ExpectLines(want);
    EXPECT_EQ(ReadAll(play(QStringLiteral("audio"), QStringLiteral("food.wav"))), kWav);
    EXPECT_EQ(s.AttachedSoundPath, play(QStringLiteral("audio"), QStringLiteral("food.wav")));
}

TEST_F(PackageTest, TextMatchWithNoItemsAndNoSoundHasSixLines)
{
    // Without a sound there is no path line, which leaves 2N + 6 lines, or 6 when there are no
    // items.
    ProgramState& s = state();
    s.ItemCount = 0;
    s.ExerciseTitle = QStringLiteral("Empty");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("empty.pvl")), ExerciseKind::TextMatch);
    // The sum follows the lines after the 16 bytes of magic: the count takes 4 bytes, the title
    // and the list 200 each, the flag 2, the sound's name 200 and the language base 2, together
    // 824.
    EXPECT_EQ(QFileInfo(p).size(), 16 + 4 + 200 + 200 + 2 + 200 + 2);
    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::TextMatch), 6);
    Lines want;
    want << 0 << "Empty" << "" << 0 << "" << 0;
    ExpectLines(want);
}

TEST_F(PackageTest, TextsAreTrimmedAndCutToTheirField)
{
    // The title is 50 characters too long for its field of 200, so the reader must give back
    // exactly the first 200.
    ProgramState& s = state();
    s.ItemCount = 1;
    s.ExerciseTitle = QString(250, u'x');
    s.LeftItems.redim(0, 1);
    s.RightItems.redim(0, 1);
    s.LeftItems[0] = QStringLiteral("  word  ");
    s.RightItems[0] = QString::fromUtf8("caf\u00e9 \u20ac");   // windows-1252 bytes E9 and 80
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("t.pvl")), ExerciseKind::TextMatch);
    const QByteArray bytes = ReadAll(p);
    // The magic and the count take 20 bytes and the title 200, so the left item starts at 220 and
    // the right one at 420. The spaces are still in the file, which means that trimming belongs to
    // reading.
    EXPECT_EQ(bytes.mid(220, 8), QByteArrayLiteral("  word  "));   // written as it is
    // Six characters take six bytes, because each is stored as a single windows-1252 byte.
    EXPECT_EQ(bytes.mid(420, 6), QByteArrayLiteral("caf\xe9 \x80"));
    ReadBinaryExercise(p, ExerciseKind::TextMatch);
    EXPECT_EQ(s.ExerciseLines[2].toString(), QString(200, u'x'));
    EXPECT_EQ(s.ExerciseLines[3].toString(), QStringLiteral("word"));
    EXPECT_EQ(s.ExerciseLines[4].toString(), QString::fromUtf8("caf\u00e9 \u20ac"));
}

TEST_F(PackageTest, MagicInAnyCaseIsReadAndAnythingElseLeavesTheLinesAlone)
{
    ProgramState& s = state();
    s.ItemCount = 0;
    s.ExerciseTitle = QStringLiteral("T");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("m.pvl")), ExerciseKind::TextMatch);
    QByteArray bytes = ReadAll(p);
    EXPECT_EQ(bytes.left(16), QByteArrayLiteral("Quarvelin Binary"));
    for (const char* magic : {"QUARVELIN BINARY", "quarvelin binary"}) {
        // Both spellings are 16 characters long, so the fields behind the magic keep their
        // offsets.
        bytes.replace(0, 16, magic);
        const QString q = writeRaw(QStringLiteral("upper.pvl3"), bytes);
        // Emptied before each read, so that lines from an earlier pass cannot be mistaken for this
        // one's.
        s.ExerciseLines.redim(0, 0);
        EXPECT_EQ(ReadBinaryExercise(q, ExerciseKind::TextMatch), 6) << magic;
        EXPECT_TRUE(HasPackageMagic(q));
    }
    // Only the last letter is changed, which shows that all 16 bytes must match and not just the
    // beginning.
    bytes.replace(0, 16, "Quarvelin Binar!");
    const QString bad = writeRaw(QStringLiteral("bad.pvl3"), bytes);
    // The marker and the bound of 3 show that a refused file leaves the array exactly as it was. A
    // caller can tell this case by the result 0.
    s.ExerciseLines.redim(0, 3);
    s.ExerciseLines[2] = QStringLiteral("kept");
    EXPECT_FALSE(HasPackageMagic(bad));
    EXPECT_EQ(ReadBinaryExercise(bad, ExerciseKind::TextMatch), 0);
    EXPECT_EQ(s.ExerciseLines.ubound(), 3);
    EXPECT_EQ(s.ExerciseLines[2].toString(), QStringLiteral("kept"));
    // The package itself is valid here; only the kind code is unknown, and that too leaves the
    // lines alone.
    EXPECT_EQ(ReadBinaryExercise(p, QStringLiteral("xyz"), MediaOpen), 0);   // unknown kind reads nothing
    EXPECT_EQ(s.ExerciseLines[2].toString(), QStringLiteral("kept"));
}

TEST_F(PackageTest, WritingOverAPackageLeavesNoAsideFile)
{
    ProgramState& s = state();
    s.ItemCount = 0;
    s.ExerciseTitle = QStringLiteral("one");
    // The path is kept to show that a second write under the same name returns the same file and
    // does not choose another.
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("Lesson.PVL")), ExerciseKind::TextMatch);
    s.ExerciseTitle = QStringLiteral("two");
    EXPECT_EQ(WriteBinaryExercise(pkg(QStringLiteral("Lesson.PVL")), ExerciseKind::TextMatch), p);
    // The complete listing of the folder is compared, so a temporary or backup file left by the
    // second write would make this fail.
    EXPECT_EQ(QDir(pkg(QString())).entryList(QDir::Files), QStringList{QStringLiteral("lesson.pvl3")});
    ReadBinaryExercise(p, ExerciseKind::TextMatch);
    EXPECT_EQ(s.ExerciseLines[2].toString(), QStringLiteral("two"));
}

TEST_F(PackageTest, ViewModeUnpacksIntoTheViewFolderAndSetsNoPath)
{
    ProgramState& s = state();
    s.ItemCount = 0;
    s.AttachedSoundName = QStringLiteral("s.wav");
    s.AttachedSoundPath = source(QStringLiteral("s.wav"), kWav);
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("v.pvl")), ExerciseKind::TextMatch);
    // A known value that has to survive, because viewing a package must not change the paths of
    // the exercise that is open.
    s.AttachedSoundPath = QStringLiteral("before");
    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::TextMatch, MediaView), 7);
    const QString viewPath = s.TempFolder + QStringLiteral("/view/audio/s.wav");
    EXPECT_EQ(s.ExerciseLines[7].toString(), viewPath);
    EXPECT_EQ(ReadAll(viewPath), kWav);
    EXPECT_EQ(s.AttachedSoundPath, QStringLiteral("before"));
    // The play folder must stay untouched as well, so viewing cannot replace the media of the
    // exercise in use.
    EXPECT_FALSE(QFileInfo::exists(play(QStringLiteral("audio"), QStringLiteral("s.wav"))));
}

// ---- Picture, Sound and Pic-Sound Match ----------------------------------

TEST_F(PackageTest, PictureMatchRoundTrip)
{
    // With N items the lines are the count, the title, N names, N paths, N texts, the list and the
    // language base. That makes 3N + 4, or 13 for three pictures.
    ProgramState& s = state();
    s.ItemCount = 3;
    s.ExerciseTitle = QStringLiteral("Nature");
    s.RightItems.redim(0, 3);
    const char* names[] = {"tree.png", "sun.png", "temppic.ico"};
    for (int i = 0; i < 3; ++i) {
        s.PictureNames[i] = QString::fromLatin1(names[i]);
        // Each picture ends in its own digit, so two pictures stored in the wrong order would be
        // noticed when the files are compared.
        s.PicturePaths[i] = source(QString::fromLatin1(names[i]), kPng + char('0' + i));
        s.RightItems[i] = QStringLiteral("text %1").arg(i);
    }
    s.ActivityList = QStringLiteral("_mat_");
    s.ActivityLangBase = 1200;
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("nature.pvp")), ExerciseKind::PictureMatch);

    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::PictureMatch), 3 * 3 + 4);
    Lines want;
    want << 3 << "Nature" << "tree.png" << "sun.png" << "temppic.ico";
    // The paths stand between the names and the texts here, not at the end as the sound's path
    // does in a text match.
    for (const char* n : names) want << play(QStringLiteral("images"), QString::fromLatin1(n));
    want << "text 0" << "text 1" << "text 2" << "_mat_" << 1200;
    ExpectLines(want);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadAll(play(QStringLiteral("images"), QString::fromLatin1(names[i]))), kPng + char('0' + i));
}

TEST_F(PackageTest, TwoItemsNamingOnePictureBothShowTheFirst)
{
    // Unpacked files are named after the stored names, so two items with one name share one file.
    // The sources have different contents to show which of them ends up there.
    ProgramState& s = state();
    s.ItemCount = 2;
    s.RightItems.redim(0, 2);
    s.PictureNames[0] = QStringLiteral("same.png");
    s.PictureNames[1] = QStringLiteral("same.png");
    s.PicturePaths[0] = source(QStringLiteral("first.png"), "first");
    s.PicturePaths[1] = source(QStringLiteral("second.png"), "second");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("same.pvp")), ExerciseKind::PictureMatch);
    ReadBinaryExercise(p, ExerciseKind::PictureMatch);
    EXPECT_EQ(s.ExerciseLines[5].toString(), s.ExerciseLines[6].toString());
    EXPECT_EQ(ReadAll(s.ExerciseLines[6].toString()), QByteArrayLiteral("first"));
}

TEST_F(PackageTest, SoundMatchRoundTrip)
{
    // The layout is that of the picture match with two more values between the list and the
    // language base: the games flag and the sound option. That gives 3N + 6 lines, or 12 for two
    // sounds.
    ProgramState& s = state();
    s.ItemCount = 2;
    s.ExerciseTitle = QStringLiteral("Numbers");
    s.RightItems.redim(0, 2);
    s.SoundNames[0] = QStringLiteral("uno.wav");
    s.SoundNames[1] = QStringLiteral("dos.wav");
    // The extra digit makes the two sounds differ, so the comparison at the end shows that the
    // second file holds the second sound.
    s.SoundPaths[0] = source(QStringLiteral("uno.wav"), kWav + '1');
    s.SoundPaths[1] = source(QStringLiteral("dos.wav"), kWav + '2');
    s.RightItems[0] = QStringLiteral("one");
    s.RightItems[1] = QStringLiteral("two");
    s.ActivityList = QStringLiteral("_clo_");
    s.TextGamesEnabled = 1;
    s.SoundMatchOption = 2;
    s.ActivityLangBase = 300;
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("numbers.pvs")), ExerciseKind::SoundMatch);

    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::SoundMatch), 3 * 2 + 6);
    Lines want;
    want << 2 << "Numbers" << "uno.wav" << "dos.wav" << play(QStringLiteral("audio"), QStringLiteral("uno.wav"))
         << play(QStringLiteral("audio"), QStringLiteral("dos.wav")) << "one" << "two" << "_clo_" << 1 << 2 << 300;
    ExpectLines(want);
    EXPECT_EQ(ReadAll(play(QStringLiteral("audio"), QStringLiteral("dos.wav"))), kWav + '2');
}

TEST_F(PackageTest, PicSoundRoundTrip)
{
    // This kind has no texts. Each item gives a sound name, a sound path, a picture name and a
    // picture path, so with the count, title, list and language base there are 4N + 4 lines, or 12
    // here.
    ProgramState& s = state();
    s.ItemCount = 2;
    // The title comes from its own field and not from ExerciseTitle, and it is trimmed on reading
    // like the others.
    s.PicSoundTitle = QStringLiteral(" Colours ");
    for (int i = 0; i < 2; ++i) {
        s.PSSoundNames[i] = QStringLiteral("s%1.wav").arg(i);
        s.PSPictureNames[i] = QStringLiteral("p%1.png").arg(i);
        s.PSSoundPaths[i] = source(s.PSSoundNames[i], kWav + char('a' + i));
        s.PSPicturePaths[i] = source(s.PSPictureNames[i], kPng + char('a' + i));
    }
    s.ActivityList = QStringLiteral("_pel_");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("colours.pss")), ExerciseKind::PicSound);

    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::PicSound), 4 * 2 + 4);
    Lines want;
    // Sounds come before pictures, and in each group the names come before the paths. Sounds are
    // unpacked into the audio folder and pictures into the images folder.
    want << 2 << "Colours" << "s0.wav" << "s1.wav" << play(QStringLiteral("audio"), QStringLiteral("s0.wav"))
         << play(QStringLiteral("audio"), QStringLiteral("s1.wav")) << "p0.png" << "p1.png"
         << play(QStringLiteral("images"), QStringLiteral("p0.png")) << play(QStringLiteral("images"), QStringLiteral("p1.png"))
         << "_pel_" << 0;
    ExpectLines(want);
    EXPECT_EQ(ReadAll(play(QStringLiteral("audio"), QStringLiteral("s1.wav"))), kWav + 'b');
    EXPECT_EQ(ReadAll(play(QStringLiteral("images"), QStringLiteral("p0.png"))), kPng + 'a');
}

// ---- Grid Match ---------------------------------------------------------------

TEST_F(PackageTest, GridMatchLinesFollowRowsAndColumns)
{
    // Rows and columns differ in number so that an exchange of the two cannot pass unnoticed.
    ProgramState& s = state();
    s.GridRows = 2;
    s.GridColumns = 3;
    s.ExerciseTitle = QStringLiteral("Verbs");
    s.GridRowHeadings[0] = QStringLiteral("I");
    s.GridRowHeadings[1] = QStringLiteral("you");
    for (int c = 0; c < 3; ++c) s.GridColumnHeadings[c] = QStringLiteral("col%1").arg(c);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) s.GridCells(r, c) = QStringLiteral("r%1c%2").arg(r).arg(c);
    s.ActivityList = QStringLiteral("_3ir_");
    // The shuffle settings are kept as the words True and False and come back as text, not as
    // numbers.
    s.GridRowShuffleText = QStringLiteral("True");
    s.GridColumnShuffleText = QStringLiteral("False");
    s.ActivityLangBase = 900;
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("verbs.pgr")), ExerciseKind::GridMatch);
    // The fixed part takes 822 bytes, and each heading and cell adds a field of 200. Two row
    // headings, three column headings and six cells make 822 + 2200 = 3022.
    EXPECT_EQ(QFileInfo(p).size(), 822 + 200 * (2 + 3 + 6));

    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::GridMatch), 2 + 3 + 6 + 7);
    Lines want;
    want << 2 << 3 << "Verbs" << "I" << "you" << "col0" << "col1" << "col2";
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) want << QStringLiteral("r%1c%2").arg(r).arg(c);
    want << "_3ir_" << "True" << "False" << 900;
    ExpectLines(want);
    EXPECT_EQ(s.ExerciseLines[14].toString(), QStringLiteral("r1c2"));
    EXPECT_EQ(s.ExerciseLines[18].toInt(), 900);
}

// ---- Doz & Oro -----------------------------------------------------------------

void FillMixGap(int words)
{
    // Fills the values that the tests for this kind share. The activity list, the sound and the
    // optional sections are left to each test.
    ProgramState& s = state();
    s.MagWordCount = words;
    s.MagWords.redim(0, words);
    // Words are numbered from 1 here, unlike the items of the matching kinds, so element 0 stays
    // empty.
    for (int i = 1; i <= words; ++i) s.MagWords[i] = QStringLiteral("w%1").arg(i);
    s.TileInstructions = QStringLiteral("tiles");
    s.MixInstructions = QStringLiteral("mix");
    s.GapWordBank = 1;
    s.GapInstructions = QStringLiteral("gaps");
    s.MagFindKeepOrder = 1;
    s.MagFindInstructions = QStringLiteral("find");
    s.ActivityLangBase = 600;
}

TEST_F(PackageTest, MixGapWithNothingOptionalHasNPlusTwelveLines)
{
    // The count, N words and eleven further lines make N + 12. The sound's name, the gap count and
    // the find count keep their lines when empty, while an absent sound adds no path.
    FillMixGap(4);
    state().ActivityList = QStringLiteral("_mat_");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("plain.ptx")), ExerciseKind::MixGap);
    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::MixGap), 4 + 12);
    Lines want;
    want << 4 << "w1" << "w2" << "w3" << "w4" << "tiles" << "mix" << "" << 0 << 1 << "gaps" << 600 << 0 << 1 << "find"
         << "_mat_";
    ExpectLines(want);
}

TEST_F(PackageTest, MixGapRoundTripWithGapsPairsSoundAndEverySection)
{
    // The lengths of the parts vary: 3 words, T = 2 gaps, K = 1 find pair and one entry in each
    // section. A reader that loses its place by one line would fail at the next value.
    FillMixGap(3);
    ProgramState& s = state();
    s.MagSoundFile = QStringLiteral("story.wav");
    s.MagSoundPath = source(QStringLiteral("story.wav"), kWav);
    s.GapCount = 2;
    s.GapTexts[1] = QStringLiteral("g1");
    s.GapPositions[1] = 1;
    s.GapTexts[2] = QStringLiteral("g2");
    s.GapPositions[2] = 3;
    s.MagFindCount = 1;
    s.MagFindPrompts[1] = QStringLiteral("prompt");
    s.MagFindAnswers[1] = QStringLiteral("answer");
    // Only the base list is set. The words for the five sections are added on writing because
    // their counts are above zero, and the reader uses those words to find the sections.
    s.ActivityList = QStringLiteral("_mat_");
    s.MultiGapCount = 1;
    for (int j = 1; j <= 4; ++j) {
        s.MultiGapOptions(j, 1) = QStringLiteral("m%1").arg(j);
        // The right option is the first one here and the second in the Comprehension section, so
        // mixing up the two sections' flags would show.
        s.MultiGapOptionOK(j, 1) = j == 1 ? 1 : 0;
        s.WriteGapAnswers(j, 1) = QStringLiteral("a%1").arg(j);
        s.PromptGapAnswers(j, 1) = QStringLiteral("p%1").arg(j);
        s.CompOptions(j, 1) = QStringLiteral("c%1").arg(j);
        s.CompOptionOK(j, 1) = j == 2 ? 1 : 0;
    }
    s.MultiGapPositions[1] = 2;
    s.MultiGapSound = 1;
    s.MultiGapInstructions = QStringLiteral("mi");
    s.WriteGapCount = 1;
    s.WriteGapPositions[1] = 3;
    s.WriteGapSound = QStringLiteral("1");
    s.WriteGapInstructions = QStringLiteral("wi");
    s.PromptGapCount = 1;
    s.PromptGapPositions[1] = 1;
    s.PromptGapPrompts[1] = QStringLiteral("hint");
    s.PromptGapInstructions = QStringLiteral("pi");
    s.LongGapCount = 1;
    s.LongGapTexts[1] = QStringLiteral("long");
    s.LongGapPositions[1] = 2;
    s.LongGapSound = 1;
    s.LongGapInstructions = QStringLiteral("li");
    s.CompCount = 1;
    s.CompQuestions[1] = QStringLiteral("why?");
    s.CompSound = 1;
    s.CompSetting2 = 7;
    s.CompInstructions = QStringLiteral("ci");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("full.ptx")), ExerciseKind::MixGap);
    s.MagSoundPath.clear();

    const int n = ReadBinaryExercise(p, ExerciseKind::MixGap);
    Lines want;
    want << 3 << "w1" << "w2" << "w3" << "tiles" << "mix" << "story.wav" << 2 << "g1" << 1 << "g2" << 3 << 1 << "gaps"
         << 600 << 1 << "prompt" << "answer" << 1 << "find" << "_mat_ multigap altgap promptgap longgap rcomp"
         << play(QStringLiteral("audio"), QStringLiteral("story.wav"));
    // Each section starts with its count, goes on with its entries and ends with its settings and
    // instructions. Here they take 12, 8, 9, 5 and 13 lines, which gives 22 + 47 = 69 in all.
    want << 1;   // multigap
    for (int j = 1; j <= 4; ++j) want << QStringLiteral("m%1").arg(j) << (j == 1 ? 1 : 0);
    want << 2 << 1 << "mi";
    want << 1 << "a1" << "a2" << "a3" << "a4" << 3 << 1 << "wi";            // altgap
    // The 0 before the instructions is a value this test does not set; it has its line all the
    // same.
    want << 1 << "p1" << "p2" << "p3" << "p4" << 1 << "hint" << 0 << "pi";  // promptgap
    want << 1 << "long" << 2 << 1 << "li";                                  // longgap
    want << 1;                                                              // rcomp
    for (int j = 1; j <= 4; ++j) want << QStringLiteral("c%1").arg(j) << (j == 2 ? 1 : 0);
    want << "why?" << 1 << 7 << "ci";
    ExpectLines(want);
    // The result is the number of lines, and because lines count from 1 it is also the index of
    // the last one.
    EXPECT_EQ(n, int(want.v.size()));
    // N + 2T + 2K + 13 is the sound's path; the first section's count follows it.
    EXPECT_EQ(s.ExerciseLines[3 + 4 + 2 + 13].toString(), play(QStringLiteral("audio"), QStringLiteral("story.wav")));
    EXPECT_EQ(s.MagSoundPath, play(QStringLiteral("audio"), QStringLiteral("story.wav")));
}

TEST_F(PackageTest, MixGapSectionsAreReadByTheWordsInTheList)
{
    // "_mat_" with the words altgap and rcomp: Write Gaps, then Comprehension, nothing else.
    FillMixGap(2);
    ProgramState& s = state();
    s.ActivityList = QStringLiteral("_mat_");
    // The texts of both sections are left empty on purpose: the lines are laid out by the counts,
    // so empty entries still take their places.
    s.WriteGapCount = 2;
    s.CompCount = 1;
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("two.ptx")), ExerciseKind::MixGap);
    ReadBinaryExercise(p, ExerciseKind::MixGap);
    // With no gaps, pairs or sound the list is line N + 12 = 14, and the first section follows
    // directly because there is no path line.
    const int list = 2 + 12;
    EXPECT_EQ(s.ExerciseLines[list].toString(), QStringLiteral("_mat_ altgap rcomp"));
    EXPECT_EQ(s.ExerciseLines[list + 1].toInt(), 2);          // the Write Gaps count
    // Each Write Gaps entry has four answers and a position, so two entries take 10 lines after
    // the count at 15. Two closing lines end the section at 27, which puts the next count at 28.
    const int comp = list + 1 + 5 * 2 + 2 + 1;                // s + 5G + 2 is its last line
    EXPECT_EQ(s.ExerciseLines[comp].toInt(), 1);              // the Comprehension count
    // One Comprehension question takes nine lines, four options with their flags and the question,
    // and three closing lines follow. The last line is 28 + 9 + 3 = 40; the absent sections leave
    // not even a zero count.
    EXPECT_EQ(s.ExerciseLines.ubound(), comp + 9 + 3);
}

// ---- Dialogue -----------------------------------------------------------------

TEST_F(PackageTest, DialogueRoundTripPutsTheSoundListAndPathWhereTheyBelong)
{
    // The two speakers have different numbers of lines, A = 2 and B = 3, so exchanged counts or
    // lines would show.
    ProgramState& s = state();
    s.DialogueCountA = 2;
    s.DialogueCountB = 3;
    s.LineJumbleInstructions = QStringLiteral("lj");
    s.HalfLinesInstructions = QStringLiteral("hl");
    s.WordJumbleInstructions = QStringLiteral("wj");
    s.GapDialogueInstructions = QStringLiteral("gd");
    s.DialogueLinesA[0] = QStringLiteral("a0");
    s.DialogueLinesA[1] = QStringLiteral("a1");
    for (int i = 0; i < 3; ++i) s.DialogueLinesB[i] = QStringLiteral("b%1").arg(i);
    s.DialogueSoundName = QStringLiteral("market.wav");
    s.DialogueSoundPath = source(QStringLiteral("market.wav"), kWav);
    s.ActivityLangBase = 1500;
    s.DialFindKeepOrder = 1;
    s.DialFindInstructions = QStringLiteral("find");
    s.ActivityList = QStringLiteral("_lj__hl_");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("market.pvd")), ExerciseKind::Dialogue);
    s.DialogueSoundPath.clear();

    // Both counts, four instruction texts, the lines of A and B and six further values make A + B
    // + 12. The sound's path adds one, which gives 18.
    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::Dialogue), 18);
    Lines want;
    want << 2 << 3 << "lj" << "hl" << "wj" << "gd" << "a0" << "a1" << "b0" << "b1" << "b2" << "market.wav" << 1500 << 0
         << 1 << "find" << "_lj__hl_" << play(QStringLiteral("audio"), QStringLiteral("market.wav"));
    ExpectLines(want);
    EXPECT_EQ(s.ExerciseLines[12].toString(), QStringLiteral("market.wav"));
    EXPECT_EQ(s.ExerciseLines[17].toString(), QStringLiteral("_lj__hl_"));
    EXPECT_EQ(s.DialogueSoundPath, s.ExerciseLines[18].toString());
}

TEST_F(PackageTest, DialogueFindPairsFollowTheCount)
{
    // Two pairs add four lines to A + B + 12, and there is no sound and so no path: 1 + 1 + 4 + 12
    // = 18.
    ProgramState& s = state();
    s.DialogueCountA = 1;
    s.DialogueCountB = 1;
    s.DialFindCount = 2;
    // Find pairs are numbered from 1, although the dialogue's own lines start at 0.
    s.DialFindPrompts[1] = QStringLiteral("p1");
    s.DialFindAnswers[1] = QStringLiteral("r1");
    s.DialFindPrompts[2] = QStringLiteral("p2");
    s.DialFindAnswers[2] = QStringLiteral("r2");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("pairs.pvd")), ExerciseKind::Dialogue);
    EXPECT_EQ(ReadBinaryExercise(p, ExerciseKind::Dialogue), 1 + 1 + 2 * 2 + 12);
    // A+B+8+2p and A+B+9+2p
    EXPECT_EQ(s.ExerciseLines[12].toString(), QStringLiteral("p1"));
    EXPECT_EQ(s.ExerciseLines[15].toString(), QStringLiteral("r2"));
}

// ---- Multi-Choice ----------------------------------------------------------------

void FillQuiz()
{
    // Two questions with three answers each, where the digits in a text give its question and its
    // answer. The first answer of each is the right one, and the flags are words, not numbers.
    ProgramState& s = state();
    s.MCTitle = QStringLiteral(" Quiz ");
    s.MCInstructions = QStringLiteral("Choose");
    s.MCQuestionCount = 2;
    for (int q = 0; q < 2; ++q) {
        s.MCQuestionTexts[q] = QStringLiteral("question %1").arg(q);
        s.MCAnswerCounts[q] = 3;
        for (int j = 0; j < 3; ++j) {
            s.MCAnswerTexts(q, j) = QStringLiteral("a%1%2").arg(q).arg(j);
            s.MCFeedbackTexts(q, j) = QStringLiteral("f%1%2").arg(q).arg(j);
            s.MCCorrectFlags(q, j) = j == 0 ? QStringLiteral("True") : QStringLiteral("False");
        }
    }
    s.ActivityLangBase = 900;
}

TEST_F(PackageTest, MultiChoiceWithOneQuestionSoundEndsWithItsPath)
{
    FillQuiz();
    ProgramState& s = state();
    // Question media are numbered from 1, while the question texts start at 0, so this sound
    // belongs to "question 1".
    s.MCQuestionSoundNames[2] = QStringLiteral("q2.wav");
    s.MCQuestionSoundPaths[2] = source(QStringLiteral("q2.wav"), kWav);
    // This text must not come back: none of the expected lines below holds it.
    s.ActivityList = QStringLiteral("ignored");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("quiz.pvm")), ExerciseKind::MultiChoice);
    // Flags 0, then 1 and the name; one media block.
    const qint64 media = 16 + 200 + 200 + 2 + 2000 + 4 + 6 * 410 + 200;
    const QByteArray bytes = ReadAll(p);
    // A question without a sound takes only a two-byte flag of 0. The flag of 1 is stored low byte
    // first and is followed by the name. The length is given because the text contains zero bytes.
    EXPECT_EQ(bytes.mid(int(media), 4), QByteArray("\0\0\x01\0", 4));
    EXPECT_EQ(bytes.mid(int(media) + 4, 6), QByteArrayLiteral("q2.wav"));
    // After the two sounds come two empty picture flags, the language base and a field of 200. The
    // media block is a four-byte length and the 16 bytes of the sound, so the file has 5082 + 414
    // + 16 = 5512 bytes.
    EXPECT_EQ(bytes.size(), media + 2 + 202 + 2 + 2 + 2 + 200 + 4 + kWav.size());

    s.MCQuestionSoundPaths[2].clear();
    s.MCQuestionPicturePaths[1] = QStringLiteral("kept");
    EXPECT_GT(ReadBinaryExercise(p, ExerciseKind::MultiChoice), 0);
    Lines want;
    want << " Quiz" << "Choose" << 2 << "question 0" << "question 1" << 3 << 3;
    // All answer texts come first and then all feedback texts, each question by question. The
    // flags follow in the same order.
    for (const char* group : {"a", "f"})
        for (int q = 0; q < 2; ++q)
            for (int j = 0; j < 3; ++j) want << QStringLiteral("%1%2%3").arg(QLatin1String(group)).arg(q).arg(j);
    for (int q = 0; q < 2; ++q) want << "True" << "False" << "False";
    // Unlike in the file, a medium without a name still has its line here: the quiz sound, two
    // question sounds and two question pictures. Only a medium that exists gets a path at the end.
    want << "" << "" << "q2.wav" << "" << "" << 900 << "" << play(QStringLiteral("audio"), QStringLiteral("q2.wav"));
    // The title is written untrimmed; reading takes its leading space away too.
    want.v[0] = Variant(QStringLiteral("Quiz"));
    ExpectLines(want);
    EXPECT_EQ(s.MCQuestionSoundPaths[2], play(QStringLiteral("audio"), QStringLiteral("q2.wav")));
    EXPECT_EQ(s.MCQuestionPicturePaths[1], QStringLiteral("kept"));   // no picture named: left as it was
}

TEST_F(PackageTest, MultiChoiceMediaPathsComeInQuizQuestionSoundPictureOrder)
{
    FillQuiz();
    ProgramState& s = state();
    s.MCQuizSoundName = QStringLiteral("quiz.wav");
    s.MCQuizSoundPath = source(QStringLiteral("quiz.wav"), "Q");
    // Question 1 has a sound and a picture but question 2 only a picture. With the quiz sound that
    // makes four media and therefore four paths.
    s.MCQuestionSoundNames[1] = QStringLiteral("one.wav");
    s.MCQuestionSoundPaths[1] = source(QStringLiteral("one.wav"), "1");
    s.MCQuestionPictureNames[1] = QStringLiteral("one.png");
    s.MCQuestionPicturePaths[1] = source(QStringLiteral("one.png"), "P1");
    s.MCQuestionPictureNames[2] = QStringLiteral("two.png");
    s.MCQuestionPicturePaths[2] = source(QStringLiteral("two.png"), "P2");
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("media.pvm")), ExerciseKind::MultiChoice);
    const int n = ReadBinaryExercise(p, ExerciseKind::MultiChoice);
    // The result is the index of the last line, so the four paths are found by counting back from
    // it without working out the length of the quiz.
    EXPECT_EQ(s.ExerciseLines[n - 3].toString(), play(QStringLiteral("audio"), QStringLiteral("quiz.wav")));
    EXPECT_EQ(s.ExerciseLines[n - 2].toString(), play(QStringLiteral("audio"), QStringLiteral("one.wav")));
    EXPECT_EQ(s.ExerciseLines[n - 1].toString(), play(QStringLiteral("images"), QStringLiteral("one.png")));
    EXPECT_EQ(s.ExerciseLines[n].toString(), play(QStringLiteral("images"), QStringLiteral("two.png")));
    EXPECT_EQ(s.MCQuizSoundPath, play(QStringLiteral("audio"), QStringLiteral("quiz.wav")));
    EXPECT_EQ(ReadAll(s.MCQuestionPicturePaths[2]), QByteArrayLiteral("P2"));
}

TEST_F(PackageTest, KindCodes)
{
    // Codes are compared without regard to case, and an underscore may stand for the first letter.
    // The rows cover all eight kinds, some of them in both spellings.
    const struct { const char* code; ExerciseKind kind; } rows[] = {
        {"pvl", ExerciseKind::TextMatch}, {"_VL", ExerciseKind::TextMatch},   {"pvp", ExerciseKind::PictureMatch},
        {"_vp", ExerciseKind::PictureMatch}, {"PVS", ExerciseKind::SoundMatch}, {"_ss", ExerciseKind::PicSound},
        {"pgr", ExerciseKind::GridMatch},  {"_tx", ExerciseKind::MixGap},     {"pvd", ExerciseKind::Dialogue},
        {"_vm", ExerciseKind::MultiChoice},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(PackageKindFromCode(QString::fromLatin1(r.code)), r.kind) << r.code;
        // Going from a kind to its code and back must give the same kind, whichever spelling the
        // row began with.
        EXPECT_EQ(PackageKindFromCode(PackageKindCode(r.kind)), r.kind);
    }
    EXPECT_FALSE(PackageKindFromCode(QStringLiteral("txt")).has_value());
    // The extension of a written package is not itself a code, so the 3 has to be removed before
    // the kind is looked up.
    EXPECT_FALSE(PackageKindFromCode(QStringLiteral("pvl3")).has_value());
}

// A text file is read whole up to the cap; a byte beyond it is error 7.
TEST_F(PackageTest, ExerciseFileIsReadWholeUpToTheCap)
{
    // An error of 0 means that the file must be read without one. The rows stand on both sides of
    // the limit: 16 bytes with a cap of 16 are accepted, 17 are not.
    const struct { const char* what; int size; qint64 cap; int error; } rows[] = {
        {"empty file", 0, 16, 0},
        {"under the cap", 10, 16, 0},
        {"exactly the cap", 16, 16, 0},
        {"one byte over", 17, 16, 7},
        {"far over", 200000, 16, 7},
        {"larger than one read step", 150000, 200000, 0},
    };
    for (const auto& r : rows) {
        QByteArray bytes(r.size, 'x');
        // A repeating alphabet instead of one letter, so that pieces of a long file joined in the
        // wrong order or left out would change the bytes.
        for (int i = 0; i < r.size; ++i) bytes[i] = char('a' + i % 26);
        const QString path = source(QStringLiteral("cap.PVL"), bytes);
        try {
            const QByteArray read = ReadExerciseFile(path, r.cap);
            // Reached only when nothing was thrown, so a row that expects error 7 fails here. A
            // row that expects success fails in the handler instead, where the number would not be
            // 0.
            EXPECT_EQ(r.error, 0) << r.what;
            EXPECT_EQ(read, bytes) << r.what;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), r.error) << r.what;
        }
    }
}

} // namespace
