/*
 * Builds a game's text as two parallel strings, full and masked, and works out the font size and
 * box place that suit it. Pieces are added to both strings together, so an index names the same
 * character in each, which showAt relies on when it copies a letter across. The sizing functions
 * take plain numbers and strings, and the dialogue's wrapped height comes from a callback, so the
 * caller does the measuring on its own controls.
 */
#include "WordGameText.h"
#include "activities/typing/TypingKeys.h"
#include "core/services/fonts/Fonts.h"
#include <algorithm>
#include <cmath>

namespace qv::wordgames {

namespace {

const QString kOneBreak = QStringLiteral("|vbCrLf|");
const QString kTwoBreaks = QStringLiteral("|vbCrLf||vbCrLf|");
const QString kCrLf = QStringLiteral("\r\n");

void Append(GameText& t, const QString& piece, const QString& hidden)
{
    for (QChar c : piece) {
        t.full.append(c);
        // Case counts here: `hidden` must list both forms of a letter for both to be masked.
        if (hidden.contains(c, Qt::CaseSensitive)) {
            t.masked.append(QChar(kMask));
            ++t.totalLetters;
        } else {
            t.masked.append(c);
        }
    }
}

void AppendShown(GameText& t, const QString& piece)
{
    t.full.append(piece);
    t.masked.append(piece);
}

} // namespace

bool GameText::showAt(int i)
{
    if (!hiddenAt(i)) return false;
    masked[i] = full[i];
    return true;
}

int GameText::nextHidden(int from) const
{
    // A negative start would make indexOf count from the end of the string, hence the clamp to 0.
    const qsizetype at = masked.indexOf(QChar(kMask), std::max(0, from));
    return static_cast<int>(at);
}

int GameText::hiddenCount() const { return static_cast<int>(masked.count(QChar(kMask))); }

QString LetterAlphabet(int fontCharset) { return activity::AlphabetTable(fontCharset); }

QString NextLetterHidden(bool vowelsOnly)
{
    return vowelsOnly ? QStringLiteral("AEIOUWYaeiouwy")
                      : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

GameText PassageText(const std::function<QString(int)>& word, int wordCount, const QString& hidden)
{
    GameText t;
    for (int i = 1; i <= wordCount; ++i) {
        const QString cell = word(i);
        QString bare = cell;
        bare.remove(kOneBreak);
        Append(t, bare, hidden);
        if (i < wordCount) AppendShown(t, QStringLiteral("  "));
        // The double mark is tested first because it contains the single one:
        // "end|vbCrLf||vbCrLf|" gives two breaks, "end|vbCrLf|" one.
        if (cell.contains(kTwoBreaks)) AppendShown(t, kCrLf + kCrLf);
        else if (cell.contains(kOneBreak)) AppendShown(t, kCrLf);
    }
    return t;
}

GameText DialogueText(const std::vector<QString>& turns, const QString& hidden)
{
    GameText t;
    for (size_t k = 0; k < turns.size(); ++k) {
        // An empty turn gets no dash but keeps its line break.
        if (!turns[k].isEmpty()) AppendShown(t, QStringLiteral("- "));
        Append(t, turns[k], hidden);
        if (k + 1 < turns.size()) AppendShown(t, kCrLf);
    }
    return t;
}

QString MeasuredText(const QString& masked)
{
    QString t = masked;
    t.replace(QChar(kMask), u'W');
    return t;
}

const PassageFontRule& WordGameFontRule()
{
    static const PassageFontRule rule{{{100, 30}, {200, 20}}, 18, 18};
    return rule;
}

const PassageFontRule& NextLetterFontRule()
{
    static const PassageFontRule rule{{{100, 30}, {200, 20}, {300, 16}, {400, 12}}, 10, 16};
    return rule;
}

double StartSize(const PassageFontRule& rule, int words)
{
    // The first bound above the count wins, so the bounds must ascend: under WordGameFontRule 99
    // words start at 30, 100 at 20 and 200 at 18.
    for (const auto& [below, size] : rule.startBelow)
        if (words < below) return size;
    return rule.otherwise;
}

double PassageFontSize(const PassageFontRule& rule, int words, const QString& measured, double boxWidth,
                       double boxHeight, double scale)
{
    // For 150 words at scale 1.28 under WordGameFontRule, 20 x 1.28 = 25.6 starts at 25, with a
    // floor of 23.04.
    const double start = std::floor(scale * StartSize(rule, words));
    return FitFontSizeLongAtLeast(measured, boxWidth, boxHeight, start, 1, rule.floor * scale);
}

double DialogueFontSize(double boxFont, double boxWidth, double boxHeight, double scale,
                        const std::vector<QString>& turns, const std::function<double(double)>& textHeight)
{
    const double floor = 18 * scale;
    double size = boxFont;
    // The shrinking stops at the floor: below it the size would be raised again anyway.
    while (textHeight(size) > boxHeight && size > floor) size -= 1;
    // Steps of a whole point can pass the floor: with a floor of 23.04, a size of 24 drops to 23
    // and is raised to 23.04 here.
    if (size < floor) size = floor;
    const double lineWidth = boxWidth - 255 * scale;
    for (const QString& turn : turns) {
        // Each turn starts from the size the earlier turns left, rounded to a whole point, so the
        // longest turn ends up deciding and the size never rises.
        const double s = FitFontSize(turn, lineWidth, boxHeight, std::nearbyint(size), 1);
        if (size > s) size = s;
    }
    // A turn that fits the box at no legible size is shown at the legible floor, and the
    // box scrolls.
    return std::max(size, kLegibleTurnFloor * scale);
}

BoxPlace FitBoxToText(double boxTop, double boxHeight, double textHeight)
{
    if (boxHeight <= textHeight) return {boxTop, boxHeight};
    const double difference = boxHeight - textHeight;
    // With top 100, height 900 and text 600, the difference of 300 gives top 200 and height 750:
    // the bottom edge rises from 1000 to 950, and 150 stays spare.
    return {boxTop + difference / 3, boxHeight - difference / 2};
}

QString ClickScoreText(int right, int clicks)
{
    if (clicks <= 0) return QStringLiteral("0%");
    // The share is cut, not rounded: 2 right of 3 clicks shows 66%.
    return QString::number(static_cast<int>(std::floor(static_cast<double>(right) / clicks * 100))) + u'%';
}

} // namespace qv::wordgames
