/*
 * Turns pairs into cards and steps through them as a small state machine. A round goes through
 * start, then beginHalf and halfDone twice for a card, then tick or cross; beginHalf says what to
 * show and halfDone switches the halves. Positions count from 1 and cards from 0, with cardAt as
 * the bridge between them. m_dealt keeps the cards as built, so that restart can undo the moves
 * cross makes in m_cards.
 */
#include "FlashcardsDeck.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include <cmath>

namespace qv::activity {

namespace {

// The text without the blanks at either end (only spaces count as blanks).
QString TrimBlanks(const QString& s)
{
    // The range is [a, b): two blanks, "cat" and one blank give a = 2 and b = 5, so three
    // characters. A text of blanks leaves a equal to b and the result empty.
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

} // namespace

std::vector<Card> MakeCards(const ExercisePairs& pairs)
{
    std::vector<Card> cards;
    cards.reserve(static_cast<size_t>(pairs.count()));
    for (const Pair& p : pairs.all()) {
        switch (pairs.kind()) {
        case MatchKind::Text: cards.push_back({TrimBlanks(p.left), TrimBlanks(p.right)}); break;
        case MatchKind::Picture: cards.push_back({p.picture, TrimBlanks(p.right)}); break;
        case MatchKind::Sound: cards.push_back({p.sound, TrimBlanks(p.right)}); break;
        case MatchKind::PicSound: cards.push_back({p.sound, p.picture}); break;
        case MatchKind::Grid:
        case MatchKind::None: cards.push_back({p.left, p.right}); break;
        }
    }
    return cards;
}

void FlashcardsDeck::build(const ExercisePairs& pairs)
{
    m_kind = pairs.kind();
    m_dealt = MakeCards(pairs);
    m_cards = m_dealt;
    // The zeros are placeholders: cardAt reads m_order just in a jumbled round, and start fills it
    // then. m_firstSide keeps its value across a build.
    m_order.assign(m_cards.size(), 0);
    m_jumbled = false;
    m_position = 1;
    m_nextHalf = Half::Left;
    m_phase = Phase::Ready;
}

const Card& FlashcardsDeck::card(int index) const
{
    if (index < 0 || index >= count()) Raise(9);
    return m_cards[static_cast<size_t>(index)];
}

void FlashcardsDeck::start(bool jumbled)
{
    m_jumbled = jumbled;
    if (!jumbled) return;
    const int n = count();
    // The i-th position drawn shows card i.
    const std::vector<int> drawn = ShuffleOrder(n);
    // Inverts the draw: drawn {2, 0, 1} gives m_order {1, 2, 0}, so position 3 shows card 0.
    m_order.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) m_order[static_cast<size_t>(drawn[static_cast<size_t>(i)])] = i;
}

int FlashcardsDeck::cardAt(int position) const
{
    if (position < 1 || position > count()) Raise(9);
    return m_jumbled ? m_order[static_cast<size_t>(position - 1)] : position - 1;
}

QString FlashcardsDeck::counter() const
{
    return QString::number(m_position) + u'/' + QString::number(count());
}

HalfShow FlashcardsDeck::beginHalf()
{
    m_phase = Phase::Running;
    const bool first = m_nextHalf == Half::Left;
    const bool soundFirst = m_firstSide == FirstSide::Sound;
    switch (m_kind) {
    case MatchKind::Picture:
        return first ? HalfShow::PictureFromLeft : HalfShow::RightFlies;
    case MatchKind::Sound:
        if (first) return soundFirst ? HalfShow::SoundTextWaits : HalfShow::TextCardFlies;
        return soundFirst ? HalfShow::TextCardFlies : HalfShow::SoundPlays;
    case MatchKind::PicSound:
        if (first) return soundFirst ? HalfShow::SoundPicWaits : HalfShow::PictureFlies;
        return soundFirst ? HalfShow::PictureFlies : HalfShow::SoundPlays;
    default:
        return first ? HalfShow::BothTextsLeftFlies : HalfShow::RightFlies;
    }
}

bool FlashcardsDeck::halfDone()
{
    m_phase = Phase::Shown;
    const bool first = m_nextHalf == Half::Left;
    // beginHalf leaves m_nextHalf alone, so while a half runs it still names the half being shown.
    m_nextHalf = first ? Half::Right : Half::Left;
    return first;
}

bool FlashcardsDeck::tick()
{
    if (m_position < count()) {
        ++m_position;
        return true;
    }
    m_position = 1;
    m_phase = Phase::Finished;
    return false;
}

void FlashcardsDeck::cross()
{
    const int n = count();
    if (m_position >= n) return;
    const auto slot = [this](int position) { return static_cast<size_t>(cardAt(position)); };
    // Cards A B C D at position 2 become A C D B. m_position stays, so it now shows C. In a
    // jumbled round the shift follows the slots in m_order, not neighbouring indexes.
    const Card aside = m_cards[slot(m_position)];
    for (int p = m_position; p < n; ++p) m_cards[slot(p)] = m_cards[slot(p + 1)];
    m_cards[slot(n)] = aside;
}

void FlashcardsDeck::restart()
{
    // m_position is left alone; tick has already set it to 1 once the last card was ticked.
    m_cards = m_dealt;
    m_nextHalf = Half::Left;
    m_phase = Phase::Ready;
}

Flight FlyIn(FlyFrom from, double placeLeft, double placeTop, double scale, int offsetX)
{
    const int k = static_cast<int>(std::floor(Rnd() * 12)) - 5;   // -5 .. 6
    const double dy = 1500 * scale * k;
    bool fromLeft = from == FlyFrom::Left;
    if (from == FlyFrom::Random) fromLeft = static_cast<int>(std::floor(Rnd() * 2)) == 1;
    const double away = 7200 * scale;
    // At scale 1 this is 7200 / 15 = 480 a step. With k = 2 the flight starts 3000 below its place
    // and climbs 200 a step, hence the minus sign on dy.
    const double stepX = CInt(away / 15);
    Flight f;
    f.begin(fromLeft ? placeLeft - away : placeLeft + away, placeTop + dy, placeLeft, placeTop,
            fromLeft ? stepX : -stepX, CInt(-dy / 15), scale, offsetX);
    return f;
}

} // namespace qv::activity
