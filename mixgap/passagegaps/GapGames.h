#pragma once
// The games over the passage gaps, without widgets.
//
// WrittenGaps: the learner types an answer for each gap and Check judges every typed,
// open gap against up to four accepted answers (case and the punctuation at both ends
// ignored); three counted wrong tries give the first answer away. Write Gaps and
// Prompt Gaps play it.
//
// LongChoices: the long answers of the gaps, shuffled and lettered; a click on one
// judges it for the current gap. Long Gaps plays it.
#include "GapPlacement.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::mixgap {

// The characters the passage-gap activities take as punctuation next to a word, by
// charset (the double quote is added to either table).
QString PassageGapPunctuation(int fontCharset);
WordEdges PassageGapEdges(int fontCharset);

// What a row shows of its gap or its choice: its text colour.
enum class GapLook { Normal, Right, Wrong, Revealed };

// Int(part / whole x 100 + 0.5).
int RoundedPercent(int part, int whole);

// A text stripped for comparison: spaces, double quotes and punctuation come off the
// end, then off the front, never below one character.
QString StripForComparison(QString text, const WordEdges& edges);

// One gap of the typed games, in passage order.
struct WrittenGap {
    QStringList answers;   // the accepted answers as stored (1 to 4, none blank)
    QString prompt;        // "(prompt)" or "" (Prompt Gaps)
    QString typed;
    int tries = 0;         // counted tries
    GapLook state = GapLook::Normal;
    bool right = false, wrong = false, revealed = false;
};

// The gaps of a section as the exercise stores them: answers 1..4 (blank ones left
// out, the rest moved up), the stored position and the extra text of the form.
struct StoredGap {
    QStringList answers;
    int position = 0;
    QString extra;
};

class WrittenGaps {
public:
    // Places the section's gaps in the passage; false when none can be placed.
    bool start(const QString& passage, const std::vector<StoredGap>& section, const WordEdges& edges);

    const GapPassage& passage() const { return m_passage; }
    int count() const { return m_passage.count(); }
    const WrittenGap& gap(int j) const { return m_gaps.at(static_cast<size_t>(j - 1)); }
    bool done(int j) const { return m_passage.gap(j).done; }

    // The learner's text in the box of gap j: a changed text of an open gap is judged
    // anew (its look returns to normal).
    void type(int j, const QString& text);

    struct Check {
        bool judged = false;           // false: nothing to judge, nothing changed
        std::vector<int> filled;       // gaps written into the passage, in order
        std::vector<GapPassage::Replaced> replaced;   // the passage pieces they changed
        int candidate = 0;             // the first wrong gap with tries left
        bool finished = false;         // this Check finished the game
    };
    // Judges every typed, open gap.
    Check check();

    // The next gap after a Check: the candidate, else the first untyped gap from the
    // gap of the current row, from the first gap in view, from gap 1; 0: none.
    int nextGap(int candidate, int currentRowGap, int firstInView) const;

    // The bar's mark of a done gap: "1/n " or "0/3 "; "" while open.
    QString mark(int j) const;

    bool finished() const { return m_finished; }
    int attempts() const { return m_attempts; }
    int rightAttempts() const { return m_rightAttempts; }
    int firstTimeRight() const { return m_firstTimeRight; }
    int scorePercent() const { return RoundedPercent(m_rightAttempts, m_attempts); }
    int gapsTried() const;

private:
    GapPassage m_passage;
    std::vector<WrittenGap> m_gaps;
    WordEdges m_edges;
    int m_attempts = 0, m_rightAttempts = 0, m_firstTimeRight = 0;
    bool m_finished = false;
};

// The letter of choice c: "A" to "Z", then "AA", "AB"…
QString ChoiceLetter(int c);

struct LongChoice {
    QString text;
    QString gapLabel;   // "NN": the gap it was last tried for
    int tries = 0;
    GapLook state = GapLook::Normal;
    bool right = false, wrong = false;
};

class LongChoices {
public:
    // Places the gaps (a long text trimmed of spaces is a gap's only answer) and shuffles
    // their texts into the choices; false when no gap can be placed.
    bool start(const QString& passage, const std::vector<StoredGap>& section, const WordEdges& edges);

    const GapPassage& passage() const { return m_passage; }
    int count() const { return m_passage.count(); }
    const QString& answer(int j) const { return m_answers.at(static_cast<size_t>(j - 1)); }
    const LongChoice& choice(int c) const { return m_choices.at(static_cast<size_t>(c - 1)); }

    enum class Click { Ignored, Wrong, Right };
    struct Result {
        Click click = Click::Ignored;
        GapPassage::Replaced replaced;   // a right choice: the passage piece written
        bool finished = false;           // this click finished the game
    };
    // A click on choice c for gap j.
    Result click(int c, int j);

    bool finished() const { return m_finished; }
    int clicks() const { return m_clicks; }
    int rightClicks() const { return m_rightClicks; }
    int firstTimeRight() const { return m_firstTimeRight; }
    int scorePercent() const { return RoundedPercent(m_rightClicks, m_clicks); }
    int choicesTried() const;

private:
    GapPassage m_passage;
    std::vector<QString> m_answers;
    std::vector<LongChoice> m_choices;
    int m_clicks = 0, m_rightClicks = 0, m_firstTimeRight = 0;
    bool m_finished = false;
};

} // namespace qv::mixgap
