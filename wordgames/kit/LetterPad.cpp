/*
 * Builds and colours the key pad: BuildPad stores the layout that PaintPad walks, so it must run
 * before any other painting.
 */
#include "LetterPad.h"

namespace qv::wordgames {

void LetterPad::DesignPad(double gridLeft)
{
    DesignKeys(gridLeft, [](KeyGroup g) { return PadKeyColours(g, KeyState::Normal); });
}

void LetterPad::BuildPad(int fontCharset)
{
    m_layout = PadLayout(fontCharset);
    StandKeys(m_layout, fontCharset == activity::kCentralEuropeanCharset, PadCentralPlace);
    PaintPad([](const KeyRef&) { return KeyState::Normal; });
}

void LetterPad::PaintPad(const std::function<KeyState(const KeyRef&)>& state)
{
    // Keys not shown are skipped, without asking for their state.
    for (const KeyPlace& k : m_layout)
        if (k.shown) PaintKey(k.key, PadKeyColours(k.key.group, state(k.key)));
}

} // namespace qv::wordgames
