#pragma once
// Space over the passage of a Mix and Gap exercise: the letters run together in one
// text box, and a click where a space or a punctuation mark belongs puts it back.
#include "SpaceForm.h"
#include "activities/frame/TextBoxAdapter.h"
#include <memory>

namespace qv {

class frmSpacedOut : public wordgames::SpaceForm {
    QV_ACTIVITY(frmSpacedOut)
public:
    frmSpacedOut();
    ~frmSpacedOut() override;

    ControlArray<VbShape> Shape1{this};
    VbTextBox Text1{this, nullptr, true};
    VbLabel invislabel{this};

    void Form_Load() override;
    void RelayoutHook() override;   // LayoutSpacedOut
    // A click in the text left the caret at `caret` (text position).
    void Text1_MouseDown(int caret);

    const wordgames::SpacePassageGame& game() const { return m_game; }
    activity::TextBoxAdapter& text() { return *m_text; }

private:
    void fitText();
    // The box shows the game's text as it stands.
    void showText();
    wordgames::SpacePassageGame m_game;
    std::unique_ptr<activity::TextBoxAdapter> m_text;
};

} // namespace qv
