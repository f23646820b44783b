#pragma once
// The word games' key pad on a window: the typing keyboard's three groups of keys in
// this pad's places and colours, the Central European accented keys in three rows of
// ten, and each key painted from its state (normal, wrong, bought).
#include "PadKeys.h"
#include "activities/typing/OnScreenKeys.h"

namespace qv::wordgames {

class LetterPad : public activity::OnScreenKeys {
public:
    explicit LetterPad(Form* form) : OnScreenKeys(form) {}

    const std::vector<KeyPlace>& padLayout() const { return m_layout; }
    // The key a caption array's member stands for.
    const KeyPlace* padKey(const KeyRef& key) const { return FindKey(m_layout, key); }

protected:
    // In the window's constructor: the pad's grid begins at gridLeft (its first
    // accented key; the letters begin 10 keys to the right).
    void DesignPad(double gridLeft);
    // At load: the layout of the charset, shaped and stacked, in normal colours.
    void BuildPad(int fontCharset);
    // Every key's colours from its state.
    void PaintPad(const std::function<KeyState(const KeyRef&)>& state);
    // After a rescale: the captions fitted onto their faces again.
    void RecentrePad() { RecentreKeys(m_layout); }

private:
    std::vector<KeyPlace> m_layout;
};

} // namespace qv::wordgames
