#include "DialogueSheetText.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "dialogue/gapdialogue/GapDialogue.h"
#include "dialogue/jumble/WordRows.h"
#include "worksheets/frame/SheetLetters.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv::sheets {

std::vector<dialogue::Turn> SheetTurns(const ProgramState& s) { return dialogue::DialogueTurns(s); }

QString Label(const SpeakerLabels& labels, int turn)
{
    return QString::fromLatin1(turn % 2 == 0 ? labels.a : labels.b);
}

std::optional<QStringList> SheetLineWords(const QString& line)
{
    static_assert(dialogue::kMaxRowWords == kMaxSheetLineWords);
    std::optional<QStringList> words = dialogue::CutRowWords(line);
    if (!words) return std::nullopt;
    // The rows keep two spaces after a word; the sheets keep them in front.
    for (QString& w : *words) w = QStringLiteral("  ") + w.chopped(2);
    return words;
}

SheetWords ScanSheetWords(const std::vector<dialogue::Turn>& turns)
{
    SheetWords out;
    for (int k = 0; k < static_cast<int>(turns.size()); ++k) {
        std::optional<QStringList> words = SheetLineWords(turns[static_cast<size_t>(k)].text);
        if (!words) {
            out.lines.clear();
            out.overlong = k;
            return out;
        }
        out.lines.push_back(*words);
    }
    return out;
}

QStringList LineJumbleSlots(const QStringList& linesA, const QStringList& linesB)
{
    const QStringList lines = linesA + linesB;
    const std::vector<int> slotOf = activity::ShuffleOrder(static_cast<int>(lines.size()));
    QStringList boxes;
    for (int i = 0; i < lines.size(); ++i) boxes << QString();
    for (int i = 0; i < lines.size(); ++i) boxes[slotOf[static_cast<size_t>(i)]] = lines[i];
    return boxes;
}

int HalfLineCut(int w)
{
    if (w < 2) return 0;
    if (w == 2) return 1;
    int f = 0;
    do f = static_cast<int>(std::floor(Rnd() * (w - 1))) + 1;
    while (std::abs(f - (w - f)) >= 4);
    return f;
}

HalfLinesPlan PlanHalfLines(const std::vector<QStringList>& words)
{
    HalfLinesPlan plan;
    for (const QStringList& line : words) {
        HalfLine half;
        const int w = static_cast<int>(line.size());
        const int f = HalfLineCut(w);
        half.given = w < 2;
        if (half.given) {
            half.beginning = line.value(0);
        } else {
            half.beginning = line.mid(0, f).join(QString());
            half.end = line.mid(f).join(QString());
        }
        plan.lines.push_back(half);
    }
    // The ends shuffled: slot r takes the end of the line drawn r-th.
    for (int x : activity::ShuffleOrder(static_cast<int>(plan.lines.size()))) {
        const QString& end = plan.lines[static_cast<size_t>(x)].end;
        if (!end.isEmpty()) plan.ends << end;
    }
    return plan;
}

QString JumbleLineWords(const QStringList& words)
{
    // Word j goes to the place drawn j-th.
    const std::vector<int> placeOf = activity::ShuffleOrder(static_cast<int>(words.size()));
    QStringList places = words;
    for (int j = 0; j < words.size(); ++j) places[placeOf[static_cast<size_t>(j)]] = words[j];
    QString text;
    for (const QString& w : places) text += u' ' + w;
    return TrimBlanks(text);
}

QString SheetPunctuation(const QString& mark)
{
    QString p = mark;
    p.remove(u'\r');
    qsizetype n = p.size();
    while (n > 0 && p[n - 1] == u' ') --n;
    return p.left(n);
}

namespace {

// The letters of a word that a gap hides and counts: those of the table.
int HiddenLetters(const QString& word, const QString& letters)
{
    return static_cast<int>(std::count_if(word.begin(), word.end(), [&](QChar c) { return IsSheetLetter(letters, c); }));
}

// A gapped word: its first letter, then an underscore for each letter of the table (the
// first one counted too). A letter the table lacks stays as given in its place; when it
// is the first letter it stands once.
QString GappedWord(const QString& word, const QString& letters)
{
    QString out;
    if (!word.isEmpty() && IsSheetLetter(letters, word[0])) out += word[0];
    for (QChar c : word) out += IsSheetLetter(letters, c) ? QChar(u'_') : c;
    return out;
}

} // namespace

GapSheet PlanGapDialogue(const std::vector<dialogue::Turn>& turns, int level, const QString& letters)
{
    GapSheet sheet;
    for (int k = 0; k < static_cast<int>(turns.size()); ++k) {
        const QString text = SheetText(turns[static_cast<size_t>(k)].text);
        // Each turn split alone, so that every line starts as after a space. The word
        // table holds as many letter runs as the line has characters: only a line of
        // more than 20 words is refused, however many runs its hyphens and apostrophes
        // make. A letter the table lacks is a letter of its word, not punctuation.
        const dialogue::SplitDialogue split =
            dialogue::CountRowWords(text) > kMaxSheetLineWords
                ? dialogue::SplitDialogue{{}, 0}
                : dialogue::SplitDialogueLines(QStringList{text}, WordLetters(letters, text),
                                               static_cast<int>(text.size()) + 1);
        if (split.refusedLine >= 0 || split.lines.size() != 1) {
            sheet.lines.clear();
            sheet.overlong = k;
            return sheet;
        }
        const dialogue::SplitLine& line = split.lines.front();
        GapSheetLine out;
        out.lead = SheetPunctuation(line.marks.value(0));
        for (int w = 1; w <= line.words.size(); ++w) {
            const QString& word = line.words[w - 1];
            const QString punctuation = SheetPunctuation(line.marks.value(w));
            if (dialogue::IsGap(level, w, HiddenLetters(word, letters)))
                out.pieces << GappedWord(word, letters) + punctuation + u' ';
            else
                out.pieces << u' ' + word + punctuation + u' ';
        }
        sheet.lines.push_back(out);
    }
    return sheet;
}

} // namespace qv::sheets
