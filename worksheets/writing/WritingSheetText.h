#pragma once
// What the writing-line sheets print, without a printer: Space's letters, the anagram
// jumble and tokens, and Find It!'s order of questions, their lines, the text's line
// slots and the plan of the pages. Random draws go through the program's one source.
//
//   SpaceLetters(u"Hello, world!"_s, letters)        // "H " "e " "l " "l " "o " "w " ...
//   JumbleWord(u"end."_s)                             // e.g. "d . e n "
//   CutQuestion(question, limit, width).slotCount()  // a line and a line to write on, each
//   SearchFindItLayout(search)                        // the size, the pages and what each holds
#include "dialogue/lines/DialogueLines.h"
#include "worksheets/dialogue/DialogueSheetText.h"
#include "worksheets/frame/PassageFlow.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace qv::sheets {

// ---- Space -------------------------------------------------------------------------------

// The letters of a text (the sheet letters, digits among them, and the letters the
// table lacks), each followed by one space; every other character is dropped:
// punctuation, spaces and the rest.
QStringList SpaceLetters(const QString& text, const QString& letters);

// ---- Anagrams ----------------------------------------------------------------------------

// The characters of a word (punctuation included) in a new order, each followed by one
// space: for each place a character is drawn, again while it is taken. Any order may
// come, the word's own included.
QString JumbleWord(const QString& word);

// The most tokens a dialogue line may have on the Anagrams sheet.
inline constexpr int kMaxAnagramTokens = 20;
// A dialogue line's tokens: the runs between spaces of the trimmed line (a carriage
// return stays inside its token). Nothing when there are more than 20.
std::optional<QStringList> AnagramTokens(const QString& line);

// ---- Find It! -----------------------------------------------------------------------------

// The prompts in the order the sheet numbers them: as stored, or drawn anew (the
// on-screen Find it!'s draw) when the order is not kept.
QStringList FindItQuestions(const QStringList& prompts, bool keepOrder);

// A question cut into lines under the width limit, character by character: a line that
// cannot take the next character ends after its last space, the next one carrying the
// characters after it; a character that is itself a space ends the line with it; a line
// without a space ends before the character. What is left after the last character is
// the last line when it is not empty.
struct QuestionLines {
    QStringList lines;
    int ends = 0;   // the lines ended while cutting
    // The line slots the question takes: a line and a writing line for each of its lines
    // as counted (an empty question, or one whose cutting ends on a space, prints fewer).
    int slotCount() const { return 2 * (1 + ends); }
};
QuestionLines CutQuestion(const QString& question, double limit, const TextWidthOf& width);

// A line slot of the text: the speaker's label (a dialogue's first slot of a line) and
// the words, each followed by a space.
struct TextSlot {
    QString label;
    QString text;
};
// The passage in line slots: words join a line while it measures less than the limit
// with the word and a space (each word measured once, a line's width summed); a word
// too wide for a line of its own is cut between characters into slots of their own; a
// line break moves one slot, a paragraph break two; one empty slot follows the text.
std::vector<TextSlot> PassageSlots(const QStringList& stored, double limit, const TextWidthOf& width);
// The dialogue in line slots: every turn from a slot of its own with its label, its
// words (split at runs of spaces) wrapping into the next slots; one empty slot follows.
std::vector<TextSlot> DialogueSlots(const std::vector<dialogue::Turn>& turns, const SpeakerLabels& labels, double limit,
                                    const TextWidthOf& width);

// One page of the plan: its planned slots and the questions on it.
struct FindItPage {
    int used = 0;
    int first = 0;   // the first question (index into the questions)
    int count = 0;
};
// The pages planned for P pages of n slots: the text on page 1, then the questions in
// order, none split, each onto the page where it still fits. Questions left over stay
// out of the plan.
struct FindItPlan {
    std::vector<FindItPage> pages;
    int placed = 0;
};
FindItPlan PlanFindItPages(int textSlots, const std::vector<int>& questionSlots, int P, int n);

// What the search asks at a size: the text's slots and each question's, counted there.
struct FindItCount {
    int text = 1;
    std::vector<int> questions;
};
struct FindItSearch {
    double startSize = 16;
    double smallestSize = 9;
    double room = 0;                                  // the height the slots share
    std::function<FindItCount(double size)> count;    // the slots at a size
    std::function<double(double size)> textHeight;    // TH at a size
};
struct FindItLayout {
    double size = 0;
    int n = 0;                      // slots a page
    std::vector<FindItPage> pages;  // the pages printed, none empty
    bool questionAlone = false;     // a question too tall for any page stands on a page of its own
};
// The first size from the start size down one point at a time (searched by halving:
// the slots only fit better at a smaller size), then with a page more, at which a
// page's slots (1.25 x TH each) fit the room and every question has its place. A question that no page can hold even at the smallest size ends the search:
// at the smallest size, every such question goes alone onto a page of its own.
FindItLayout SearchFindItLayout(const FindItSearch& search);

} // namespace qv::sheets
