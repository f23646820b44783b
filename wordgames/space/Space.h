#pragma once
// Space as a game on a text: every character that is not a letter is taken out, so
// that the letters run together; each run of removed characters is a gap that a click
// at its place puts back. The passage keeps its gaps by their caret positions in the
// shown text; a dialogue line keeps its letter runs and gaps. No widgets here.
#include <QString>
#include <functional>
#include <vector>

namespace qv::wordgames {

// The letters of Space: the Western tables (the passage's 129 characters, the
// dialogue's 130 with "Ÿ"), or the Central European letter list.
QString SpaceLetters(int fontCharset, bool dialogue);

// The score both windows show.
struct SpaceScore {
    int clicks = 0, right = 0, total = 0;
    bool finished() const { return right >= total; }
    QString countText(const QString& outOf, const QString& finishedText) const;
    QString percentText() const;
};

class SpacePassageGame {
public:
    struct Gap {
        int position = 0;   // caret position in the shown text
        QString text;
        bool open = true;
    };
    // The passage's words as stored (with their line marks).
    void start(const std::function<QString(int)>& word, int wordCount, const QString& letters);

    const QString& shown() const { return m_shown; }
    const std::vector<Gap>& spaceGaps() const { return m_space; }
    const std::vector<Gap>& punctGaps() const { return m_punct; }
    const SpaceScore& score() const { return m_score; }

    // A click that leaves the caret at p: false when the game is over (ignored); the
    // caret goes to `caret` after the text put back.
    bool click(int p, int& caret);

private:
    QString m_shown;
    std::vector<Gap> m_space, m_punct;
    SpaceScore m_score;
};

// One dialogue line: its letter runs and its gaps (maximal runs of non-letters).
class SpaceLine {
public:
    struct Run {
        int start = 0, length = 0;   // 1-based in the line
        QString text;
        int position = 0;            // 1-based place of its first letter as shown
        bool gapDone = false;        // the gap before it is back
    };
    struct Gap {
        int start = 0, length = 0;
        QString text;
    };
    void start(const QString& line, const QString& letters);

    const QString& shown() const { return m_shown; }
    int gapCount() const { return static_cast<int>(m_gaps.size()); }
    int runCount() const { return static_cast<int>(m_runs.size()); }
    int restored() const { return m_restored; }
    bool done() const { return m_restored >= gapCount(); }
    const std::vector<Run>& runs() const { return m_runs; }
    const std::vector<Gap>& gaps() const { return m_gaps; }

    // A click that leaves the caret at `caret` (0-based): the number of gaps put back,
    // or -1 when the line ignores the click (it is finished).
    int click(int caret);

private:
    QString m_line, m_shown, m_letters;
    std::vector<Run> m_runs;
    std::vector<Gap> m_gaps;
    bool m_startsWithLetter = false;
    int m_restored = 0;
};

// The dialogue: the lines of A and of B, each a SpaceLine, and one score.
class SpaceDialogueGame {
public:
    void start(const std::vector<QString>& linesA, const std::vector<QString>& linesB, const QString& letters);
    const SpaceLine& line(bool speakerA, int i) const { return (speakerA ? m_a : m_b)[static_cast<size_t>(i)]; }
    int lineCount(bool speakerA) const { return static_cast<int>((speakerA ? m_a : m_b).size()); }
    const SpaceScore& score() const { return m_score; }
    // A click in a line: false when the line ignores it.
    bool click(bool speakerA, int i, int caret);

private:
    std::vector<SpaceLine> m_a, m_b;
    SpaceScore m_score;
};

} // namespace qv::wordgames
