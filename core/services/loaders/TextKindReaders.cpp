// The three text kinds: Doz & Oro, Dialogue and Multi-Choice.
#include "KindReaders.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/VbError.h"
#include "core/state/ProgramState.h"

namespace qv::loaders {

namespace {

constexpr int kFindPairsInText = 16;     // Find it! pairs of a text file
constexpr int kFindPairsMax = 10000;     // the Find it! arrays: 1..10000
constexpr int kGapsMax = 61;             // GapTexts and GapPositions: 0..61
constexpr int kGapsCleared = 60;
constexpr int kSectionGapsMax = 60;      // the package sections: gaps 1..60
constexpr int kOptions = 4;
constexpr int kDialogueLinesMax = 7;     // DialogueLinesA/B: 0..6
constexpr int kQuestionsMax = 100;
constexpr int kAnswersMax = 11;          // answers 0..10
constexpr int kAnswerLast = 10;
constexpr int kQuestionsCleared = 99;    // questions n..99 are emptied after a load
// Question texts, answer counts and answers are indexed 0..n-1 but question media 1..n, so the
// loops over media start at 1.
constexpr int kMediaQuestions = 100;     // question media 1..100

// ---- Doz & Oro --------------------------------------------------------------

void ClearDozSectionCounts()
{
    ProgramState& s = state();
    // Only the counts go to 0; the arrays of the sections keep their old contents, which makes the
    // counts the sole sign of how many entries are valid.
    s.MultiGapCount = 0;
    s.WriteGapCount = 0;
    s.PromptGapCount = 0;
    s.LongGapCount = 0;
    s.CompCount = 0;
}

// Shared by the text and the package loader, which differ only in where word finds its text. It
// must be called once for each word in rising order, because the text loader's version takes the
// next field and ignores the number. Words use 1..n, and the lengths are in UTF-16 units.
void ReadWords(int n, const std::function<QString(int)>& word)
{
    ProgramState& s = state();
    s.MagWordCount = n;
    s.MagWords.redim(0, n);
    s.MagWordLengths.redim(0, n);
    for (int i = 1; i <= n; ++i) {
        s.MagWords[i] = word(i);
        s.MagWordLengths[i] = static_cast<int>(s.MagWords[i].size());
    }
}

// ReadMixGap may return before it reaches the Find it! part, so these fields need their defaults
// first; otherwise a short file would show the pairs of an earlier exercise. The word bank setting
// defaults to 1.
void BeforeMixGapText()
{
    ProgramState& s = state();
    for (int i = 1; i <= kGapsCleared; ++i) {
        s.GapTexts[i].clear();
        s.GapPositions[i] = 0;
    }
    for (int i = 1; i <= kFindPairsInText; ++i) {
        s.MagFindPrompts[i].clear();
        s.MagFindAnswers[i].clear();
    }
    s.MagFindKeepOrder = 0;
    s.MagFindInstructions.clear();
    s.GapWordBank = 1;
    // A text file has no Find it! count and none of the package's gap sections.
    s.MagFindCount = 0;
    ClearDozSectionCounts();
}

void ReadMixGap(FieldCursor& f)
{
    ProgramState& s = state();
    // CInt limits the count to the 16-bit range with error 6, and CheckCount then refuses a
    // negative one.
    const int n = CInt(CountValue(f.lineField()));
    CheckCount(n, INT16_MAX);
    // The four fields after the words are the two instructions, the sound name and the gap count:
    // 50 words need 54 fields.
    f.requireFields(int64_t(n) + 4);
    ReadWords(n, [&f](int) { return f.lineField(); });
    s.TileInstructions = f.lineField();
    s.MixInstructions = f.lineField();
    s.MagSoundFile = f.lineField();
    const int gaps = f.numberField();
    // The gap count is checked against the arrays first and against the remaining fields next,
    // both before a gap is stored.
    CheckCount(gaps, kGapsMax);
    s.GapCount = gaps;
    f.requireFields(gaps);
    for (int i = 1; i <= gaps; ++i) {
        const GapField g = f.gapField();
        s.GapTexts[i] = g.text;
        s.GapPositions[i] = g.position;
    }
    // The instructions line exists only when there are gaps. Reading it with no gaps would swallow
    // the language line.
    if (gaps != 0)
        s.GapInstructions = f.lineField();
    if (f.ended()) {
        s.ActivityLangBase = 0;
        return;
    }
    s.ActivityLangBase = LanguageBase(f.lineField());
    // The file may stop after the language. Once anything follows, the whole Find it! part is
    // required: 32 fields of pairs and three settings, with error 62 if they run out.
    if (f.ended())
        return;
    for (int i = 1; i <= kFindPairsInText; ++i) {
        s.MagFindPrompts[i] = f.lineField();
        s.MagFindAnswers[i] = f.lineField();
    }
    s.MagFindKeepOrder = f.numberField();
    s.MagFindInstructions = f.lineField();
    s.GapWordBank = f.numberField();
}

void MixGapMedia(const QString& side)
{
    ProgramState& s = state();
    s.MagSoundPath = SideFolderMediaPath(side, s.MagSoundFile);
}

// The five gap sections of a package, each at line a (its count) when the list names
// it; returns the section's last line. A section the list does not name has none.
int TakeMultiGaps(int a)
{
    ProgramState& s = state();
    const int g = LineNumber(a);
    CheckCount(g, kSectionGapsMax);
    s.MultiGapCount = g;
    // An empty section consists of its count line alone, with no sound or instructions, so the
    // next section starts right after it.
    if (g == 0)
        return a;
    for (int i = 1; i <= g; ++i) {
        for (int j = 1; j <= kOptions; ++j) {
            s.MultiGapOptions(j, i) = LineText(a + 9 * (i - 1) + 2 * j - 1);
            s.MultiGapOptionOK(j, i) = LineNumber(a + 9 * (i - 1) + 2 * j);
        }
        s.MultiGapPositions[i] = LineNumber(a + 9 * i);
    }
    s.MultiGapSound = LineNumber(a + 9 * g + 1);
    s.MultiGapInstructions = LineText(a + 9 * g + 2);
    return a + 9 * g + 2;
}

int TakeWriteGaps(int a)
{
    ProgramState& s = state();
    const int g = LineNumber(a);
    CheckCount(g, kSectionGapsMax);
    s.WriteGapCount = g;
    if (g == 0)
        return a;
    for (int i = 1; i <= g; ++i) {
        for (int j = 1; j <= kOptions; ++j)
            s.WriteGapAnswers(j, i) = LineText(a + 5 * (i - 1) + j);
        s.WriteGapPositions[i] = LineNumber(a + 5 * i);
    }
    s.WriteGapSound = LineText(a + 5 * g + 1);
    s.WriteGapInstructions = LineText(a + 5 * g + 2);
    return a + 5 * g + 2;
}

// Six lines a gap: four answers, the position, then the prompt. With a = 20 the first gap has
// answers at 21..24, its position at 25 and its prompt at 26.
int TakePromptGaps(int a)
{
    ProgramState& s = state();
    const int g = LineNumber(a);
    CheckCount(g, kSectionGapsMax);
    s.PromptGapCount = g;
    if (g == 0)
        return a;
    for (int i = 1; i <= g; ++i) {
        for (int j = 1; j <= kOptions; ++j)
            s.PromptGapAnswers(j, i) = LineText(a + 6 * (i - 1) + j);
        s.PromptGapPositions[i] = LineNumber(a + 6 * i - 1);
        s.PromptGapPrompts[i] = LineText(a + 6 * i);
    }
    s.PromptGapSound = LineNumber(a + 6 * g + 1);
    s.PromptGapInstructions = LineText(a + 6 * g + 2);
    return a + 6 * g + 2;
}

int TakeLongGaps(int a)
{
    ProgramState& s = state();
    const int g = LineNumber(a);
    CheckCount(g, kSectionGapsMax);
    s.LongGapCount = g;
    if (g == 0)
        return a;
    for (int i = 1; i <= g; ++i) {
        s.LongGapTexts[i] = LineText(a + 2 * (i - 1) + 1);
        s.LongGapPositions[i] = LineNumber(a + 2 * (i - 1) + 2);
    }
    s.LongGapSound = LineNumber(a + 2 * g + 1);
    s.LongGapInstructions = LineText(a + 2 * g + 2);
    return a + 2 * g + 2;
}

int TakeComprehension(int a)
{
    ProgramState& s = state();
    const int g = LineNumber(a);
    CheckCount(g, kSectionGapsMax);
    s.CompCount = g;
    if (g == 0)
        return a;
    for (int i = 1; i <= g; ++i) {
        for (int j = 1; j <= kOptions; ++j) {
            s.CompOptions(j, i) = LineText(a + 9 * (i - 1) + 2 * j - 1);
            s.CompOptionOK(j, i) = LineNumber(a + 9 * (i - 1) + 2 * j);
        }
        s.CompQuestions[i] = LineText(a + 9 * i);
    }
    s.CompSound = LineNumber(a + 9 * g + 1);
    s.CompSetting2 = LineNumber(a + 9 * g + 2);
    s.CompInstructions = LineText(a + 9 * g + 3);
    return a + 9 * g + 3;
}

void TakeMixGap(int lines)
{
    ProgramState& s = state();
    const int n = LineNumber(1);
    CheckCount(n, lines);
    ReadWords(n, [](int i) { return LineText(1 + i); });
    s.TileInstructions = LineText(n + 2);
    s.MixInstructions = LineText(n + 3);
    s.MagSoundFile = LineText(n + 4);
    const int gaps = LineNumber(n + 5);
    CheckCount(gaps, kGapsMax);
    s.GapCount = gaps;
    for (int i = 1; i <= gaps; ++i) {
        s.GapTexts[i] = LineText(n + 4 + 2 * i);
        s.GapPositions[i] = LineNumber(n + 5 + 2 * i);
    }
    const int afterGaps = n + 2 * gaps;
    s.GapWordBank = LineNumber(afterGaps + 6);
    s.GapInstructions = LineText(afterGaps + 7);
    s.ActivityLangBase = LanguageBase(s.ExerciseLines[afterGaps + 8].toDouble());
    const int pairs = LineNumber(afterGaps + 9);
    CheckCount(pairs, kFindPairsMax);
    s.MagFindCount = pairs;
    for (int i = 1; i <= pairs; ++i) {
        s.MagFindPrompts[i] = LineText(afterGaps + 8 + 2 * i);
        s.MagFindAnswers[i] = LineText(afterGaps + 9 + 2 * i);
    }
    const int afterPairs = afterGaps + 2 * pairs;
    s.MagFindKeepOrder = LineNumber(afterPairs + 10);
    s.MagFindInstructions = LineText(afterPairs + 11);
    s.ActivityList = LineText(afterPairs + 12);
    // The sound's path line stands after the list exactly when the package names a
    // sound; the reader has set MagSoundPath then.
    int last = afterPairs + 12;
    if (s.MagSoundFile.isEmpty())
        s.MagSoundPath.clear();
    else
        last = afterPairs + 13;

    // Done before the list is searched, so a section the list does not name ends up with count 0
    // rather than that of an earlier package.
    ClearDozSectionCounts();
    const QString& list = s.ActivityList;
    // The sections stand in this fixed order whatever the order of names in the list, and each
    // starts one line after the end of the previous one. If last is 33 and there are two
    // multi-gaps, that section runs from 34 to 54 and the next begins at 55. Reordering these
    // tests would read wrong lines.
    if (list.contains(QLatin1String("multigap")))
        last = TakeMultiGaps(last + 1);
    if (list.contains(QLatin1String("altgap")))
        last = TakeWriteGaps(last + 1);
    if (list.contains(QLatin1String("promptgap")))
        last = TakePromptGaps(last + 1);
    if (list.contains(QLatin1String("longgap")))
        last = TakeLongGaps(last + 1);
    if (list.contains(QLatin1String("rcomp")))
        TakeComprehension(last + 1);
}

// ---- Dialogue ---------------------------------------------------------------

void BeforeDialogueText()
{
    // ReadDialogue can end at the language or the sound name without touching the Find it! fields,
    // so they are emptied beforehand.
    ProgramState& s = state();
    for (int i = 1; i <= kFindPairsInText; ++i) {
        s.DialFindPrompts[i].clear();
        s.DialFindAnswers[i].clear();
    }
    s.DialFindKeepOrder = 0;
    s.DialFindInstructions.clear();
    s.DialFindCount = 0;   // a text file has no Find it! count
}

void ReadDialogue(FieldCursor& f)
{
    ProgramState& s = state();
    const int a = CInt(CountValue(f.lineField()));
    const int b = f.numberField();
    CheckCount(a, kDialogueLinesMax);
    CheckCount(b, kDialogueLinesMax);
    // Four instruction lines and the dialogue lines are required: 3 lines for A and 2 for B need 9
    // fields. What follows them is optional.
    f.requireFields(4 + a + b);
    s.DialogueCountA = a;
    s.DialogueCountB = b;
    s.LineJumbleInstructions = f.lineField();
    s.HalfLinesInstructions = f.lineField();
    s.WordJumbleInstructions = f.lineField();
    s.GapDialogueInstructions = f.lineField();
    for (int i = 0; i < a; ++i)
        s.DialogueLinesA[i] = f.lineField();
    for (int i = 0; i < b; ++i)
        s.DialogueLinesB[i] = f.lineField();
    // Set before the first test for the end, so each early return below leaves a defined language
    // and no sound name from an earlier dialogue.
    s.ActivityLangBase = 0;
    s.DialogueSoundName.clear();
    if (f.ended())
        return;
    s.ActivityLangBase = LanguageBase(f.lineField());
    if (f.ended())
        return;
    s.DialogueSoundName = f.lineField();
    // The Find it! part is read whole; content read field by field needs two fields
    // left before it is tried at all.
    const bool findPart = f.singleLine() ? f.fieldsLeft() >= 2 : !f.ended();
    if (!findPart)
        return;
    // From here the part must be complete, 34 fields in all; a normal file that breaks off inside
    // it stops with error 62.
    for (int i = 1; i <= kFindPairsInText; ++i) {
        s.DialFindPrompts[i] = f.lineField();
        s.DialFindAnswers[i] = f.lineField();
    }
    s.DialFindKeepOrder = f.numberField();
    s.DialFindInstructions = f.lineField();
}

void DialogueMedia(const QString& side)
{
    ProgramState& s = state();
    s.DialogueSoundPath = SideFolderMediaPath(side, s.DialogueSoundName);
}

void TakeDialogue(int)
{
    ProgramState& s = state();
    const int a = LineNumber(1);
    const int b = LineNumber(2);
    CheckCount(a, kDialogueLinesMax);
    CheckCount(b, kDialogueLinesMax);
    s.DialogueCountA = a;
    s.DialogueCountB = b;
    s.LineJumbleInstructions = LineText(3);
    s.HalfLinesInstructions = LineText(4);
    s.WordJumbleInstructions = LineText(5);
    s.GapDialogueInstructions = LineText(6);
    for (int i = 0; i < a; ++i)
        s.DialogueLinesA[i] = LineText(7 + i);
    for (int i = 0; i < b; ++i)
        s.DialogueLinesB[i] = LineText(a + 7 + i);
    const int ab = a + b;
    s.DialogueSoundName = LineText(ab + 7);
    s.ActivityLangBase = LanguageBase(s.ExerciseLines[ab + 8].toDouble());
    const int pairs = LineNumber(ab + 9);
    CheckCount(pairs, kFindPairsMax);
    s.DialFindCount = pairs;
    for (int i = 1; i <= pairs; ++i) {
        s.DialFindPrompts[i] = LineText(ab + 8 + 2 * i);
        s.DialFindAnswers[i] = LineText(ab + 9 + 2 * i);
    }
    s.DialFindKeepOrder = LineNumber(ab + 2 * pairs + 10);
    s.DialFindInstructions = LineText(ab + 2 * pairs + 11);
    s.ActivityList = LineText(ab + 2 * pairs + 12);
    // The path line after the list is read only if a sound is named; otherwise the path is
    // emptied.
    s.DialogueSoundPath = s.DialogueSoundName.isEmpty() ? QString() : LineText(ab + 2 * pairs + 13);
}

// ---- Multi-Choice -----------------------------------------------------------

void ClearAnswers(int question, int from)
{
    // Empties the answer slots from the given one up to 10. A question with 4 answers clears
    // 4..10, and one with the full 11 clears nothing.
    ProgramState& s = state();
    for (int j = from; j <= kAnswerLast; ++j) {
        s.MCAnswerTexts(question, j).clear();
        s.MCFeedbackTexts(question, j).clear();
        s.MCCorrectFlags(question, j).clear();
    }
}

void ClearQuizMedia()
{
    ProgramState& s = state();
    s.MCQuizSoundName.clear();
    s.MCQuizSoundPath.clear();
    for (int i = 1; i <= kMediaQuestions; ++i) {
        s.MCQuestionSoundNames[i].clear();
        s.MCQuestionSoundPaths[i].clear();
        s.MCQuestionPictureNames[i].clear();
        s.MCQuestionPicturePaths[i].clear();
    }
}

// Questions n..99 of an earlier quiz are emptied.
void ClearQuestionsFromCount()
{
    ProgramState& s = state();
    // Starts at the new question count, so that count must be set already. A quiz of 100 questions
    // leaves nothing to empty.
    for (int i = s.MCQuestionCount; i <= kQuestionsCleared; ++i) {
        s.MCQuestionTexts[i].clear();
        s.MCAnswerCounts[i] = 0;
        ClearAnswers(i, 0);
    }
}

void ReadMultiChoice(FieldCursor& f)
{
    ProgramState& s = state();
    s.MCTitle = f.lineField();
    s.MCInstructions = f.lineField();
    const int n = f.numberField();
    // No total can be required up front because the number of answers varies by question; a file
    // that is too short stops at the read that finds no field, with the earlier questions already
    // stored.
    CheckCount(n, kQuestionsMax);
    s.MCQuestionCount = n;
    for (int i = 0; i < n; ++i) {
        s.MCQuestionTexts[i] = f.lineField();
        const int m = f.numberField();
        CheckCount(m, kAnswersMax);
        s.MCAnswerCounts[i] = m;
        for (int j = 0; j < m; ++j) {
            // Text, feedback and flag stand together for each answer here, while a package keeps
            // them in three separate groups.
            s.MCAnswerTexts(i, j) = f.lineField();
            s.MCFeedbackTexts(i, j) = f.lineField();
            s.MCCorrectFlags(i, j) = f.lineField();
        }
        ClearAnswers(i, m);
    }
    // Comes before the optional lines, so a file that ends early does not keep the media names or
    // paths of the previous quiz.
    ClearQuizMedia();
    s.ActivityLangBase = 0;
    if (f.ended())
        return;
    const QString next = f.lineField();
    // Only the number of lines left tells the two forms apart: a single one is the language, more
    // than one means that the first is the quiz sound.
    if (f.ended()) {
        s.ActivityLangBase = LanguageBase(next);   // the one line after the questions
        return;
    }
    s.MCQuizSoundName = next;
    // With 3 questions, three sound names and three picture names must follow the quiz sound. The
    // language after them may be missing and then stays 0.
    f.requireFields(2 * int64_t(n));
    for (int i = 1; i <= n; ++i)
        s.MCQuestionSoundNames[i] = f.lineField();
    for (int i = 1; i <= n; ++i)
        s.MCQuestionPictureNames[i] = f.lineField();
    if (!f.ended())
        s.ActivityLangBase = LanguageBase(f.lineField());
}

void MultiChoiceMedia(const QString& side)
{
    ProgramState& s = state();
    for (int i = 1; i <= s.MCQuestionCount; ++i) {
        s.MCQuestionSoundPaths[i] = SideFolderMediaPath(side, s.MCQuestionSoundNames[i]);
        s.MCQuestionPicturePaths[i] = SideFolderMediaPath(side, s.MCQuestionPictureNames[i]);
        s.MCQuizSoundPath = SideFolderMediaPath(side, s.MCQuizSoundName);
    }
}

// The package reader sets the paths of the media a package names and leaves the
// others alone, so the paths of an earlier quiz go first.
void BeforeMultiChoicePackage() { ClearQuizMedia(); }

void TakeMultiChoice(int lines)
{
    ProgramState& s = state();
    s.MCTitle = LineText(1);
    s.MCInstructions = LineText(2);
    const int n = LineNumber(3);
    CheckCount(n, kQuestionsMax);
    s.MCQuestionCount = n;
    int64_t answers = 0;
    for (int i = 0; i < n; ++i) {
        s.MCQuestionTexts[i] = LineText(4 + i);
        const int m = LineNumber(n + 4 + i);
        CheckCount(m, kAnswersMax);
        s.MCAnswerCounts[i] = m;
        answers += m;
    }
    // The total is checked before the answers are read, since each answer takes up three lines
    // further on.
    CheckCount(answers, lines);
    // A running line number replaces fixed offsets from here on, so the order of the reads is the
    // layout itself and each one must advance it by exactly one.
    int line = 2 * n + 4;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < s.MCAnswerCounts[i]; ++j) {
                const QString text = LineText(line++);
                if (group == 0)
                    s.MCAnswerTexts(i, j) = text;
                else if (group == 1)
                    s.MCFeedbackTexts(i, j) = text;
                else
                    s.MCCorrectFlags(i, j) = text;
            }
        }
    }
    // Runs after the three groups, so slots beyond each question's answers lose what an earlier
    // quiz left there.
    for (int i = 0; i < n; ++i)
        ClearAnswers(i, s.MCAnswerCounts[i]);
    s.MCQuizSoundName = LineText(line++);
    for (int i = 1; i <= n; ++i)
        s.MCQuestionSoundNames[i] = LineText(line++);
    for (int i = 1; i <= n; ++i)
        s.MCQuestionPictureNames[i] = LineText(line++);
    s.ActivityLangBase = LanguageBase(s.ExerciseLines[line++].toDouble());
    s.ActivityList = LineText(line);
    // The package loader makes this call itself; for a text file the same function is the after
    // step in kMultiChoiceParts.
    ClearQuestionsFromCount();
}

} // namespace

// The first step prepares a text load only. TakeMixGap needs no such step for the Find it! count
// or the gap sections, because it sets or clears these itself.
const KindParts kMixGapParts{BeforeMixGapText, ReadMixGap, nullptr, MixGapMedia, nullptr, TakeMixGap};
const KindParts kDialogueParts{BeforeDialogueText, ReadDialogue, nullptr, DialogueMedia, nullptr, TakeDialogue};
const KindParts kMultiChoiceParts{nullptr, ReadMultiChoice, ClearQuestionsFromCount, MultiChoiceMedia,
                                  BeforeMultiChoicePackage, TakeMultiChoice};

} // namespace qv::loaders
