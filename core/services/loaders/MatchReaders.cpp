// The five match kinds: Text, Picture, Sound, Pic-Sound and Grid Match.
#include "KindReaders.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/VbError.h"
#include "core/services/packages/Package.h"
#include "core/state/ProgramState.h"
#include <algorithm>

namespace qv::loaders {

namespace {

constexpr int kMediaItems = kMaxMatchPairs;   // PictureNames and the other media arrays: 0..10000
constexpr int kClearedMediaEnd = 15;  // text files empty the media of items N..15
constexpr int kPicSoundPairs = 16;    // a Pic-Sound text file always has 16 pairs
// Package files write this name for an item without a picture. TakePictureMatch and TakePicSound
// turn it into an empty name and an empty path. The comparison is exact, so a different letter
// case would count as a real picture.
const QString kNoPicture = QStringLiteral("temppic.ico");
// The sound counterpart, handled the same way by TakeSoundMatch and TakePicSound.
const QString kNoSound = QStringLiteral("tempsound.wav");

// The pair count of a file that has been read: ItemCount keeps the count line's text.
int ItemCountValue() { return CLng(state().ItemCount.toDouble()); }

// Reads the count line of a Text, Picture or Sound Match file and sizes the two item
// lists from it once the file has shown it holds the lines the count announces. A
// negative count raises 9, one above maxPairs beyondMax.
int ReadPairCount(FieldCursor& f, int64_t linesPerPair, int64_t linesAfter, int64_t maxPairs, int beyondMax = 9)
{
    ProgramState& s = state();
    const QString countLine = f.lineField();
    // The line's own text goes into the shared state before the checks, so a load stopped by a bad
    // count has already replaced the earlier ItemCount.
    s.ItemCount = countLine;
    const int n = CountValue(countLine);
    // Tested ahead of CheckCount so that the caller's error number applies to a count that is too
    // high: Text Match passes kInvalidFileFormat, Picture and Sound Match keep the default 9.
    if (n > maxPairs)
        Raise(beyondMax);
    CheckCount(n, maxPairs);
    // Three pairs of Text Match need 2 * 3 + 4 = 10 more fields: the title, six items, the options
    // line, a number and the sound name. The language line is not counted because it may be
    // missing.
    f.requireFields(linesPerPair * n + linesAfter);
    // The index runs from 0 to n although the pairs use 0..n-1, so a count of zero still gives a
    // valid range. Picture and Sound Match fill only RightItems here; their left side lives in
    // PictureNames or SoundNames.
    s.LeftItems.redim(0, n);
    s.RightItems.redim(0, n);
    return n;
}

// Has to be the last read of a file: it takes whatever field comes next as the language. Testing
// for the end first gives a file without that line the value 0 instead of error 62.
Variant OptionalLanguage(FieldCursor& f) { return f.ended() ? Variant(0) : LanguageBase(f.lineField()); }

// ---- Text Match -------------------------------------------------------------

void ReadTextMatch(FieldCursor& f)
{
    ProgramState& s = state();
    // As many pairs as the other kinds hold; the page and the activities hold no more.
    const int n = ReadPairCount(f, 2, 4, kMaxMatchPairs, kInvalidFileFormat);
    s.ExerciseTitle = f.lineField();
    for (int i = 0; i < n; ++i)
        s.LeftItems[i] = f.lineField();
    for (int i = 0; i < n; ++i)
        s.RightItems[i] = f.lineField();
    s.OptionsLine = f.lineField();
    s.TextGamesEnabled = f.numberField();
    s.AttachedSoundName = f.lineField();
    s.ActivityLangBase = OptionalLanguage(f);
}

void TextMatchMedia(const QString& side)
{
    ProgramState& s = state();
    s.AttachedSoundPath = SideFolderMediaPath(side, s.AttachedSoundName);
}

void TakeTextMatch(int lines)
{
    ProgramState& s = state();
    const int n = LineNumber(1);
    CheckCount(n, std::min(lines, kMaxMatchPairs));
    // A package stores the count as a number, whereas a text file leaves the text of its count
    // line in the same Variant.
    s.ItemCount = n;
    s.LeftItems.redim(0, n);
    s.RightItems.redim(0, n);
    s.ExerciseTitle = LineText(2);
    for (int i = 0; i < n; ++i) {
        s.LeftItems[i] = LineText(3 + i);
        s.RightItems[i] = LineText(n + 3 + i);
    }
    s.ActivityList = LineText(2 * n + 3);
    s.TextGamesEnabled = LineNumber(2 * n + 4);
    s.AttachedSoundName = LineText(2 * n + 5);
    s.ActivityLangBase = LanguageBase(state().ExerciseLines[2 * n + 6].toDouble());
    if (s.AttachedSoundName.isEmpty())
        s.AttachedSoundPath.clear();
    // else the package reader has set the path of the unpacked sound
}

// ---- Picture Match ----------------------------------------------------------

void ReadPictureMatch(FieldCursor& f)
{
    ProgramState& s = state();
    const int n = ReadPairCount(f, 2, 2, kMediaItems);
    s.ExerciseTitle = f.lineField();
    for (int i = 0; i < n; ++i)
        s.PictureNames[i] = f.lineField();
    for (int i = 0; i < n; ++i)
        s.RightItems[i] = f.lineField();
    s.OptionsLine = f.lineField();
    s.ActivityLangBase = OptionalLanguage(f);
}

// Needs PictureNames and ItemCount from ReadPictureMatch, so it can run only after that read.
void PictureMatchMedia(const QString& side)
{
    ProgramState& s = state();
    const int n = ItemCountValue();
    for (int i = 0; i < n; ++i)
        s.PicturePaths[i] = SideFolderMediaPath(side, s.PictureNames[i].toString());
}

// With 6 pairs the paths of items 6..15 are emptied, so slots beyond the new count do not show
// pictures of an earlier exercise. With 16 pairs or more the loop does not run.
void AfterPictureMatch()
{
    ProgramState& s = state();
    for (int i = ItemCountValue(); i <= kClearedMediaEnd; ++i)
        s.PicturePaths[i] = QString();
}

void TakePictureMatch(int lines)
{
    ProgramState& s = state();
    const int n = LineNumber(1);
    CheckCount(n, std::min(lines, kMediaItems));
    s.ItemCount = n;
    s.LeftItems.redim(0, n);
    s.RightItems.redim(0, n);
    s.ExerciseTitle = LineText(2);
    for (int i = 0; i < n; ++i) {
        const QString name = LineText(3 + i);
        const bool placeholder = name == kNoPicture;
        s.PictureNames[i] = placeholder ? QString() : name;
        // The path line is passed over for a placeholder, but it still takes up its place in the
        // block, so the offsets of the other items do not shift.
        s.PicturePaths[i] = placeholder ? QString() : LineText(n + 3 + i);
        s.RightItems[i] = LineText(2 * n + 3 + i);
    }
    s.ActivityList = LineText(3 * n + 3);
    s.ActivityLangBase = LanguageBase(s.ExerciseLines[3 * n + 4].toDouble());
}

// ---- Sound Match ------------------------------------------------------------

void ReadSoundMatch(FieldCursor& f)
{
    ProgramState& s = state();
    // The four lines besides the pairs are the title, the options line and the two numbers read at
    // the end.
    const int n = ReadPairCount(f, 2, 4, kMediaItems);
    s.ExerciseTitle = f.lineField();
    for (int i = 0; i < n; ++i)
        s.SoundNames[i] = f.lineField();
    for (int i = 0; i < n; ++i)
        s.RightItems[i] = f.lineField();
    s.OptionsLine = f.lineField();
    s.TextGamesEnabled = f.numberField();
    s.SoundMatchOption = f.numberField();
    s.ActivityLangBase = OptionalLanguage(f);
}

void SoundMatchMedia(const QString& side)
{
    ProgramState& s = state();
    const int n = ItemCountValue();
    for (int i = 0; i < n; ++i)
        s.SoundPaths[i] = SideFolderMediaPath(side, s.SoundNames[i]);
}

// Empties names as well as paths from item n to item 15. It starts at ItemCount, so the count line
// must have been read first.
void AfterSoundMatch()
{
    ProgramState& s = state();
    for (int i = ItemCountValue(); i <= kClearedMediaEnd; ++i) {
        s.SoundNames[i].clear();
        s.SoundPaths[i].clear();
    }
}

void TakeSoundMatch(int lines)
{
    ProgramState& s = state();
    const int n = LineNumber(1);
    CheckCount(n, std::min(lines, kMediaItems));
    s.ItemCount = n;
    s.LeftItems.redim(0, n);
    s.RightItems.redim(0, n);
    s.ExerciseTitle = LineText(2);
    for (int i = 0; i < n; ++i) {
        const QString name = LineText(3 + i);
        const bool placeholder = name == kNoSound;
        s.SoundNames[i] = placeholder ? QString() : name;
        s.SoundPaths[i] = placeholder ? QString() : LineText(n + 3 + i);
        s.RightItems[i] = LineText(2 * n + 3 + i);
    }
    s.ActivityList = LineText(3 * n + 3);
    s.TextGamesEnabled = LineNumber(3 * n + 4);
    s.SoundMatchOption = LineNumber(3 * n + 5);
    s.ActivityLangBase = LanguageBase(s.ExerciseLines[3 * n + 6].toDouble());
}

// ---- Pic-Sound Match --------------------------------------------------------

void BeforePicSound() { state().SoundMatchOption = 0; }

// There is no count line. The title comes first, then 16 pairs with the sound name ahead of the
// picture name, so swapping the two reads in the loop would exchange the media of every pair.
void ReadPicSound(FieldCursor& f)
{
    ProgramState& s = state();
    s.PicSoundTitle = f.lineField();
    // 2 * 16 names and the option number make 33 fields. A shorter file stops here with error 62,
    // before any name of the earlier exercise is overwritten.
    f.requireFields(2 * kPicSoundPairs + 1);
    for (int i = 0; i < kPicSoundPairs; ++i) {
        s.PSSoundNames[i] = f.lineField();
        s.PSPictureNames[i] = f.lineField();
    }
    s.SoundMatchOption = f.numberField();
    s.ActivityLangBase = OptionalLanguage(f);
}

// Resolves all 16 pairs, since the number in play is not known yet: AfterPicSound works it out
// from the paths set here.
void PicSoundMedia(const QString& side)
{
    ProgramState& s = state();
    for (int i = 0; i < kPicSoundPairs; ++i) {
        s.PSSoundPaths[i] = SideFolderMediaPath(side, s.PSSoundNames[i]);
        s.PSPicturePaths[i] = SideFolderMediaPath(side, s.PSPictureNames[i]);
    }
}

// The pairs in play: the shorter of the two runs of pairs with a picture and with a
// sound, counted from pair 0 up to the first pair without one.
void AfterPicSound()
{
    // With pictures in pairs 0..5 and sounds in pairs 0..3 the result is 4. If pair 2 has no sound
    // the result is 2, whatever pairs 3 and later hold.
    ProgramState& s = state();
    int pictures = 0;
    while (pictures < kPicSoundPairs && !s.PSPicturePaths[pictures].isEmpty())
        ++pictures;
    int sounds = 0;
    while (sounds < kPicSoundPairs && !s.PSSoundPaths[sounds].isEmpty())
        ++sounds;
    s.ItemCount = std::min(pictures, sounds);
}

void TakePicSound(int lines)
{
    ProgramState& s = state();
    const int n = LineNumber(1);
    CheckCount(n, std::min(lines, kMediaItems));
    s.ItemCount = n;
    s.PicSoundTitle = LineText(2);
    for (int i = 0; i < n; ++i) {
        const QString sound = LineText(3 + i);
        const bool noSound = sound == kNoSound;
        s.PSSoundNames[i] = noSound ? QString() : sound;
        s.PSSoundPaths[i] = noSound ? QString() : LineText(n + 3 + i);
        const QString picture = LineText(2 * n + 3 + i);
        const bool noPicture = picture == kNoPicture;
        s.PSPictureNames[i] = noPicture ? QString() : picture;
        s.PSPicturePaths[i] = noPicture ? QString() : LineText(3 * n + 3 + i);
    }
    s.ActivityList = LineText(4 * n + 3);
    s.ActivityLangBase = LanguageBase(s.ExerciseLines[4 * n + 4].toDouble());
}

// ---- Grid Match -------------------------------------------------------------

// As many rows and columns as the shared grid arrays hold (0..12 and 0..5); the
// grid game plays fewer and says so itself.
constexpr int kGridMaxRows = 13;
constexpr int kGridMaxColumns = 6;

// Call it once both shuffle texts are stored. The match is exact: "True" gives -1, the Visual
// Basic value of true, while "true" or an empty text gives 0.
void SetShuffleFlags()
{
    ProgramState& s = state();
    s.ShuffleGridRows = s.GridRowShuffleText == QLatin1String("True") ? -1 : 0;
    s.ShuffleGridColumns = s.GridColumnShuffleText == QLatin1String("True") ? -1 : 0;
}

void ReadGridMatch(FieldCursor& f)
{
    ProgramState& s = state();
    const int rows = CInt(Val(f.lineField()));   // a row count that is not a number is 0
    const int columns = f.numberField();
    // Both limits are checked before the product below is formed, so rows * columns is at most 78,
    // and before GridRows and GridColumns change, so a refused size leaves the earlier ones in
    // place.
    CheckCount(rows, kGridMaxRows);
    CheckCount(columns, kGridMaxColumns);
    // A grid of 3 rows and 4 columns needs 1 + 3 + 4 + 12 + 3 = 23 fields. The last three are the
    // language and the two shuffle texts, so the language line is required in this kind.
    f.requireFields(1 + rows + columns + rows * columns + 3);
    s.GridRows = rows;
    s.GridColumns = columns;
    s.ExerciseTitle = f.lineField();
    for (int r = 0; r < rows; ++r)
        s.GridRowHeadings[r] = f.lineField();
    for (int c = 0; c < columns; ++c)
        s.GridColumnHeadings[c] = f.lineField();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            s.GridCells(r, c) = f.lineField();
    s.ActivityLangBase = LanguageBase(f.lineField());
    s.GridRowShuffleText = f.lineField();
    s.GridColumnShuffleText = f.lineField();
    SetShuffleFlags();
}

void TakeGridMatch(int)
{
    ProgramState& s = state();
    const int rows = LineNumber(1);
    const int columns = LineNumber(2);
    CheckCount(rows, kGridMaxRows);
    CheckCount(columns, kGridMaxColumns);
    s.GridRows = rows;
    s.GridColumns = columns;
    s.ExerciseTitle = LineText(3);
    for (int r = 0; r < rows; ++r)
        s.GridRowHeadings[r] = LineText(4 + r);
    for (int c = 0; c < columns; ++c)
        s.GridColumnHeadings[c] = LineText(rows + 4 + c);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            s.GridCells(r, c) = LineText(rows + columns + 4 + columns * r + c);
    const int after = rows + columns + rows * columns;
    s.ActivityList = LineText(after + 4);
    s.GridRowShuffleText = LineText(after + 5);
    s.GridColumnShuffleText = LineText(after + 6);
    s.ActivityLangBase = LanguageBase(s.ExerciseLines[after + 7].toDouble());
    SetShuffleFlags();
}

} // namespace

const KindParts kTextMatchParts{nullptr, ReadTextMatch, nullptr, TextMatchMedia, nullptr, TakeTextMatch};
const KindParts kPictureMatchParts{nullptr, ReadPictureMatch, AfterPictureMatch, PictureMatchMedia, nullptr, TakePictureMatch};
const KindParts kSoundMatchParts{nullptr, ReadSoundMatch, AfterSoundMatch, SoundMatchMedia, nullptr, TakeSoundMatch};
// AfterPicSound counts the paths that PicSoundMedia sets, so the media step has to run before the
// after step although it stands behind it in this list.
const KindParts kPicSoundParts{BeforePicSound, ReadPicSound, AfterPicSound, PicSoundMedia, nullptr, TakePicSound};
// No media step: the grid readers store only headings, cells and settings.
const KindParts kGridMatchParts{nullptr, ReadGridMatch, nullptr, nullptr, nullptr, TakeGridMatch};

} // namespace qv::loaders
