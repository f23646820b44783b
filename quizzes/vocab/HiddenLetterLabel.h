#pragma once
// A label that draws the hidden-letter character (code 12) of a hint or an answer
// pattern as an empty box as wide as an "X", so a masked answer shows one box a letter.
#include "core/forms/Controls.h"

namespace qv::vocab {

class HiddenLetterLabel : public VbLabel {
public:
    using VbLabel::VbLabel;
    static constexpr char16_t kHiddenLetter = 12;
    // The width of a caption in pixels at the label's font, each hidden letter as an "X".
    int captionWidthPixels() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace qv::vocab
