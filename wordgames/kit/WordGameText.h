#pragma once
// The text every word game plays on, built from the passage of a Mix and Gap exercise
// or from the turns of a dialogue: the whole text, the same text as shown with each
// hidden character standing as the mask character, and the number hidden. Which
// characters hide is the game's; the letter list of the exercise's charset is the usual
// one. Also the font rules that size the text in its box. No widgets here.
#include <QString>
#include <functional>
#include <vector>

namespace qv::wordgames {

// The character a hidden letter stands as (fitting measures it as a "W").
inline constexpr char16_t kMask = 12;

struct GameText {
    QString full;          // FullText: every character shown
    QString masked;        // MaskedText: the same length, hidden letters as kMask
    int totalLetters = 0;  // TotalLetters: characters hidden as the text was built

    bool hiddenAt(int i) const { return i >= 0 && i < masked.size() && masked[i] == QChar(kMask); }
    // Shows the character at i (0-based) again; false when it was not hidden.
    bool showAt(int i);
    // The first hidden place at or after `from`, or -1.
    int nextHidden(int from) const;
    // Hidden places left.
    int hiddenCount() const;
};

// The characters that count as letters for the charset (238 Central European, else
// Western): the word games hide these.
QString LetterAlphabet(int fontCharset);
// Next Letter 1 hides A to Z and a to z; Next Letter 2 the vowels A E I O U W Y.
QString NextLetterHidden(bool vowelsOnly);

// The passage: each word without its line marks, two spaces after every word but the
// last, then one or two line breaks (CR LF) for a word that carries the marks.
GameText PassageText(const std::function<QString(int)>& word, int wordCount, const QString& hidden);
// The dialogue: each turn after "- ", a line break between turns (none after the last).
GameText DialogueText(const std::vector<QString>& turns, const QString& hidden);

// The masked text as the fitting measures it: each mask counted as a "W".
QString MeasuredText(const QString& masked);

// The passage font rule: start sizes by the passage's word count, and a floor.
struct PassageFontRule {
    std::vector<std::pair<int, double>> startBelow;   // (words below, start points), in order
    double otherwise = 18;                            // start for longer passages
    double floor = 18;                                // points, times the layout scale
};
// Click + Fill, Word Guess and Anagrams: 30 below 100 words, 20 below 200, else 18; floor 18.
const PassageFontRule& WordGameFontRule();
// Next Letter: 30, 20, 16, 12 below 100, 200, 300, 400 words, else 10; floor 16.
const PassageFontRule& NextLetterFontRule();
double StartSize(const PassageFontRule& rule, int words);
// The passage's size: the text fitted (FitFontSizeLong, bold) into the box from the
// whole part of scale x start size, never below floor x scale.
double PassageFontSize(const PassageFontRule& rule, int words, const QString& measured, double boxWidth,
                       double boxHeight, double scale);

// The dialogue's size, from the box's present size: lowered a point at a time while the
// measured text is taller than the box (textHeight gives its wrapped height at a size),
// never below 18 x scale; then no larger than any single turn fits (FitFontSize into the
// box less 255 x scale, which may go below that floor, though never below the legible
// floor kLegibleTurnFloor x scale: a longer turn scrolls).
inline constexpr double kLegibleTurnFloor = 8;   // points (11 pixels)
double DialogueFontSize(double boxFont, double boxWidth, double boxHeight, double scale,
                        const std::vector<QString>& turns, const std::function<double(double)>& textHeight);

// The share of right clicks as the games show it: "0%" before the first click, then
// Int(right / clicks x 100) and "%".
QString ClickScoreText(int right, int clicks);

// A text box taller than its text moves down by a third of the difference and loses
// half of it.
struct BoxPlace {
    double top = 0, height = 0;
};
BoxPlace FitBoxToText(double boxTop, double boxHeight, double textHeight);

} // namespace qv::wordgames
