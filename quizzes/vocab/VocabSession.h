#pragma once
// The vocabulary trainer's session as plain C++: the items, the rounds of practice and
// the single pass of a test, the times each item was shown, the record of the first
// event of each showing, Hint and Skip, and what an answer does once it is judged.
//
//   VocabSession s;
//   s.start(items, SessionMode::Practice, fontCharset, AT(342));   // draws the first item
//   auto r = s.check(Text1.Text(), JudgeAnswer);                  // OK or Enter
//   if (r == CheckResult::Ended) ...;                             // the session's end
//   s.hint();  s.skip();
//
// Items are numbered from 1; every draw goes through the program's random source and
// seeds it once per draw.
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace qv::vocab {

enum class SessionMode { Practice, Test };

// The scoring options of an item (all off in practice).
struct ItemOptions {
    bool caseSensitive = false;
    bool wholeWordsOnly = false;
    bool wholeAnswerOnly = false;
};

// One item as the load builds it.
struct VocabItem {
    QString source;    // what is shown: the prompt text, or the picture or sound path
    QString prompt;    // the prompt as the reports show it
    QString answer;    // the accepted answer
    ItemOptions options;
};

// The four feedback texts of an answer slot.
struct Feedback {
    QString text, pattern, plus, minus;
};

// What the answer check is given and what it says of one answer.
struct JudgeInput {
    QString typed;           // the answer box's text, trimmed of blanks
    QString answer;          // the accepted answer as stored
    QString answerTrimmed;   // the accepted answer as the check keeps it
    ItemOptions options;
    bool inTest = false;
    bool hintShown = false;  // the hint label is not empty
    int fontCharset = 0;
    QString hintWord;        // the Hint button's caption, for the hint note
};
struct Verdict {
    enum class Kind {
        Refused,    // nothing in the typed text (or the answer) the check can judge
        Right,
        NotRight
    };
    Kind kind = Kind::Refused;
    QString answerTrimmed;   // kept back as the item's trimmed answer
    // An answer that is not right:
    int score = 0;           // its partial score in percent
    QString answerText;      // the learner's answer as recorded (may carry the hint note)
    QString pattern;         // the answer with the learner's right letters in place
    Feedback feedback;
};
using Judge = std::function<Verdict(const JudgeInput&)>;

// What an answer did.
enum class CheckResult {
    Ignored,   // the session is over, or the box is empty: nothing changed
    Refused,   // judged as nothing: the showing is touched, nothing else
    Stays,     // practice, not right: the item stays with its feedback (and Skip)
    MovedOn,   // the next item is shown
    Ended      // that was the last item: the session is over
};

enum class Step { Shown, Ended };

class VocabSession {
public:
    static constexpr int kSlots = 3;              // answer slots 1..3
    static constexpr int kRecordedShowings = 10;  // records for showings 1..10

    // The character that stands for a hidden letter in a hint or a pattern.
    static constexpr char16_t kHiddenLetter = 12;

    struct Item {
        QString source, prompt;
        std::array<QString, kSlots + 1> answers;          // slot 1 filled
        std::array<QString, kSlots + 1> answersTrimmed;
        std::array<QString, kSlots + 1> alternatives;     // never filled
        ItemOptions options;
        bool drawn = false;      // drawn in this round (done items count as drawn)
        bool done = false;
        int timesShown = 0;
        int score = 0;           // the latest score, percent
        QString answerText;      // the learner's latest answer
        std::array<QString, kRecordedShowings + 1> attemptAnswers, attemptScores;   // by showing 1..10
        int matchedSlot = 0;
    };

    // Sets up a new session over the items (1..N in the order given), collects the
    // accent letters and draws the first item. hintWord is the Hint button's caption,
    // which the hint record carries.
    void start(const std::vector<VocabItem>& items, SessionMode mode, int fontCharset, const QString& hintWord);

    int total() const { return static_cast<int>(m_items.size()) - 1; }   // N
    const Item& item(int i) const { return m_items.at(static_cast<size_t>(i)); }
    int current() const { return m_current; }
    const Item& currentItem() const { return item(m_current); }
    int doneCount() const { return m_doneCount; }
    int roundDrawnCount() const { return m_roundDrawn; }
    int remaining() const { return total() - m_doneCount; }
    bool inTest() const { return m_mode == SessionMode::Test; }
    bool over() const { return m_over; }
    bool flawed() const { return m_flawed; }
    bool touched() const { return m_touched; }
    // The letters that get accent buttons, in order of first meeting.
    const QString& accentChars() const { return m_accentChars; }
    const QString& hintText() const { return m_hintText; }
    // What the hint label shows ("" when no hint is shown).
    const QString& hintLabel() const { return m_hintLabel; }
    const QString& partialPattern() const { return m_partialPattern; }
    void clearPartialPattern() { m_partialPattern.clear(); }
    const Feedback& feedback(int slot) const { return m_feedback.at(static_cast<size_t>(slot)); }
    int bestSlot() const { return m_bestSlot; }

    // NextVocabItem: a new round when every item of this one was drawn, the end when
    // every item is done, else the next item drawn among those not yet drawn this round.
    Step next();
    // Hint: the text the hint label now shows.
    QString hint();
    // Skip: the item stays undone with 0, and the next one comes.
    Step skip();
    // OK or Enter with the answer box's text; the judge says what the answer is.
    CheckResult check(const QString& typed, const Judge& judge);

    // The learner has not acted on the session's first item (no scores question then).
    bool untouchedStart() const { return m_roundDrawn < 2 && !m_touched; }
    // The test's score: the mean of the items' scores, cut to a whole number.
    int testTotalScore() const;
    // The answer with every letter hidden (blanks, punctuation and "_" stay).
    QString fullMask(const QString& answer) const;
    // The round rules: the done count, the drawn count, done items drawn.
    bool invariantsHold() const;

private:
    void clearShowing();
    void drawNext();
    void record(Item& it, const QString& answer, const QString& score);
    bool isLetter(QChar c) const;
    void revealOneLetter(const QString& answer);

    std::vector<Item> m_items;   // 0 unused
    SessionMode m_mode = SessionMode::Practice;
    int m_charset = 0;
    QString m_hintWord;
    int m_current = 0;
    int m_roundDrawn = 0;
    int m_doneCount = 0;
    bool m_flawed = false;
    bool m_touched = false;
    bool m_over = false;
    int m_bestSlot = 1, m_hintSlot = 1, m_prevHintSlot = 1;
    QString m_hintText, m_hintLabel, m_partialPattern, m_accentChars;
    std::array<Feedback, kSlots + 1> m_feedback;
};

// The letters of the answers that get accent buttons: every character outside the
// plain letters and digits, in lower case unless its item is case-sensitive, each
// once; then whatever is not an accent letter goes (ignoring case).
QString CollectAccentChars(const std::vector<std::pair<QString, bool>>& answersAndCase, int fontCharset);

// The status line's count: the session's head, then the number and its words (Polish
// and Slovak put the number last).
QString RemainingQuestionsText(const QString& sessionCaption, int n, const QString& words, int activityLangBase);

// The rules of a test item: one text for the scoring option, one for the case, each
// followed by two line ends.
QString TestRulesText(const ItemOptions& o, const QString& wholeAnswerText, const QString& wholeWordsText,
                      const QString& caseText);

} // namespace qv::vocab
