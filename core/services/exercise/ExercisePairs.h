#pragma once
// The open match exercise's pairs as the activities read them: one element type for
// all five kinds, read from the program-wide exercise data and never written back.
#include <QString>
#include <vector>

namespace qv {

class Variant;

// One pair of the exercise.
struct Pair {
    int index = -1;     // its place in the exercise, 0..N-1
    QString left;       // LeftItems: the prompt text (Grid Match: "[column] [row]")
    QString right;      // RightItems: the answer text
    QString picture;    // Picture Match: the picture; Pic-Sound Match: the answer picture
    QString sound;      // Sound Match: the sound; Pic-Sound Match: the question sound
};

// The kinds of match exercise, as ExerciseKindCode gives them.
enum class MatchKind { None, Text, Picture, Sound, PicSound, Grid };
MatchKind MatchKindOf(const Variant& exerciseKindCode);

class ExercisePairs {
public:
    // The pairs of the open exercise read as the given kind (the picture and sound
    // columns follow it); Current() reads it as ExerciseKindCode says.
    static ExercisePairs Of(MatchKind kind);
    static ExercisePairs Current();

    MatchKind kind() const { return m_kind; }
    // N, the exercise's ItemCount (never below 0).
    int count() const { return m_count; }
    // Pair i; outside 0..N-1, or past what the exercise holds, the texts are empty.
    Pair at(int i) const;
    Pair operator[](int i) const { return at(i); }
    std::vector<Pair> all() const;

    // Number of different values among the pairs' answers (exact comparison); with
    // skipEmpty, empty answers do not count.
    enum class Side { Left, Right, Picture, Sound };
    int distinctCount(Side side, bool skipEmpty = false) const;
    static QString sideOf(const Pair& p, Side side);

private:
    MatchKind m_kind = MatchKind::None;
    int m_count = 0;
};

} // namespace qv
