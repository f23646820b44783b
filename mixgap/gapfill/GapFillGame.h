#pragma once
// The Gap Fill game without widgets: the prepared gaps, what each answer box holds,
// which gaps are solved, Check with its score, and the word bank's order.
#include "GapPreparation.h"
#include <vector>

namespace qv::mixgap {

class GapFillGame {
public:
    // A fresh game: nothing typed, nothing solved, no wrong answers counted.
    void start(PreparedPassage passage);

    const PreparedPassage& passage() const { return m_passage; }
    int gapCount() const { return static_cast<int>(m_passage.gaps.size()); }
    // Gap g, from 1 in passage order.
    const PreparedGap& gap(int g) const { return m_passage.gaps[static_cast<size_t>(g - 1)]; }
    // The gap standing on word position i (from 1), or 0.
    int gapAt(int word) const;
    // The entry of GapShownTexts that decides the boxes' width, by a width function.
    template <class Width>
    QString widestShown(Width width) const
    {
        QString widest;
        double best = -1;
        for (const PreparedGap& g : m_passage.gaps) {
            const double w = width(g.shown);
            if (w > best) {
                best = w;
                widest = g.shown;
            }
        }
        return widest;
    }

    // The answer boxes.
    QString entry(int g) const { return m_boxes[static_cast<size_t>(g - 1)].text; }
    bool solved(int g) const { return m_boxes[static_cast<size_t>(g - 1)].solved; }
    // The box holds a wrong answer from the last Check (its text shows in the page colour).
    bool markedWrong(int g) const { return m_boxes[static_cast<size_t>(g - 1)].wrong; }
    // The learner typed: the box holds the text and looks normal again.
    void type(int g, const QString& text);
    // A word dropped from the bank: taken only by an open, empty box.
    bool drop(int g, const QString& word);
    // The "X" button: the box is emptied and looks normal.
    void clear(int g);

    struct CheckResult {
        int right = 0;   // gaps answered right, earlier checks included
        int wrong = 0;   // open boxes that hold text after the marking
        int score = 0;   // percent
        int gaps = 0;    // G
        bool finished() const { return right == gaps; }
    };
    // Marks every gap: a right answer (case and outer blanks aside) solves its gap, a
    // wrong one is marked; every wrong answer found adds to the running total.
    CheckResult check();
    int wrongAnswerTotal() const { return m_wrongTotal; }
    // The first gap whose box is still open, in passage order, or 0.
    int firstOpenGap() const;

    // The word bank: the answers in a fresh random order (each answer put into a
    // random free slot).
    std::vector<QString> shuffledBank() const;

private:
    struct Box {
        QString text;
        bool solved = false;
        bool wrong = false;
    };
    PreparedPassage m_passage;
    std::vector<Box> m_boxes;
    std::vector<int> m_gapAtWord;   // by word position, from 1
    int m_wrongTotal = 0;
};

} // namespace qv::mixgap
