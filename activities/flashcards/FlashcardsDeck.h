#pragma once
// Flashcards without widgets: the cards made of the exercise's pairs, the order they
// are gone through (the exercise's own or a jumbled one), the two halves of each card,
// the tick that moves on and the cross that sends a card to the end of the sequence.
#include "activities/frame/Flight.h"
#include "core/services/exercise/ExercisePairs.h"
#include <QString>
#include <vector>

namespace qv::activity {

// One card: its first side (a text, a picture file or a sound file) and its second.
struct Card {
    QString front;
    QString back;
};

// The cards of an exercise read as its kind: Text Match texts without their blanks at
// either end, Grid Match texts as they stand, Picture and Sound Match the picture or
// sound with the trimmed text, Pic-Sound Match the sound with the picture.
std::vector<Card> MakeCards(const ExercisePairs& pairs);

// Which side of a sound card comes first: the sound, or the other side (the text of a
// Sound Match card, the picture of a Pic-Sound card).
enum class FirstSide { Sound, Other };

// What showing a half does, by kind, first side and half.
enum class HalfShow {
    BothTextsLeftFlies,   // Text, Grid, first half: both texts fitted, the left card flies from the left
    RightFlies,           // Text, Grid, Picture, second half: the right card flies from the right
    PictureFromLeft,      // Picture, first half: the picture flies from the left, its text fitted
    SoundTextWaits,       // Sound, sound first: the sound plays, its text fitted and hidden
    TextCardFlies,        // Sound: the text card flies from a random side
    SoundPicWaits,        // Pic-Sound, sound first: the sound plays, its picture loaded and hidden
    PictureFlies,         // Pic-Sound: the picture flies from a random side
    SoundPlays            // Sound, Pic-Sound, other side first, second half: the sound plays
};

// Where a flight starts from.
enum class FlyFrom { Left, Right, Random };

class FlashcardsDeck {
public:
    enum class Half { Left, Right };   // the next Start or Next shows the first or the second half
    enum class Phase { Ready, Running, Shown, Finished };

    // New cards from the exercise: ready to start at position 1 with the first half.
    void build(const ExercisePairs& pairs);

    MatchKind kind() const { return m_kind; }
    int count() const { return static_cast<int>(m_cards.size()); }
    const Card& card(int index) const;
    const std::vector<Card>& cards() const { return m_cards; }
    bool soundKind() const { return m_kind == MatchKind::Sound || m_kind == MatchKind::PicSound; }

    FirstSide firstSide() const { return m_firstSide; }
    void setFirstSide(FirstSide side) { m_firstSide = side; }

    // Start: the order of this round, jumbled or the exercise's. A jumbled order draws
    // for card i = 0..N-1 a free position r (Int(Rnd * N), again while taken): position r
    // shows card i.
    void start(bool jumbled);
    bool jumbled() const { return m_jumbled; }
    // Position p (1..N) -> the card shown there.
    int cardAt(int position) const;
    const std::vector<int>& order() const { return m_order; }

    int position() const { return m_position; }
    int current() const { return cardAt(m_position); }
    Half nextHalf() const { return m_nextHalf; }
    Phase phase() const { return m_phase; }
    // "p/N"
    QString counter() const;

    // The next half begins: what it shows.
    HalfShow beginHalf();
    // The half has flown in or its sound has ended. True when it was the first half.
    bool halfDone();

    // The tick: true when the sequence goes on (the next position), false when the card
    // at the last position was ticked (back to position 1, finished).
    bool tick();
    // The cross: the card at the current position goes to the last position and the
    // cards after it move up one, along the positions of the order in force (the cards'
    // contents move; the order stays). Nothing moves at the last position.
    void cross();
    // Back to the start: the cards of the exercise in their own order, the first half.
    void restart();

private:
    MatchKind m_kind = MatchKind::None;
    std::vector<Card> m_dealt;   // as built from the exercise
    std::vector<Card> m_cards;
    std::vector<int> m_order;
    bool m_jumbled = false;
    int m_position = 1;
    Half m_nextHalf = Half::Left;
    Phase m_phase = Phase::Ready;
    FirstSide m_firstSide = FirstSide::Sound;
};

// The start of a fly-in onto a place (window twips) under the layout scale and offset:
// k = Int(Rnd * 12) - 5 gives the height it comes from (1500 * scale * k away), and it
// comes from 7200 * scale to the left or right of its place in 15 steps. A random side
// draws s = Int(Rnd * 2) after k: 0 from the right, 1 from the left.
Flight FlyIn(FlyFrom from, double placeLeft, double placeTop, double scale, int offsetX);

} // namespace qv::activity
