#pragma once
// Ravid Odida over the passage of a Mix and Gap exercise: the passage cut into 16
// parts; the first stands in the passage box, and each of the 15 storeys asks for the
// part that comes next among four. A right part joins the text in the box.
#include "TowerForm.h"

namespace qv {

class frmMagMillion : public tower::TowerForm {
    QV_ACTIVITY(frmMagMillion)
public:
    frmMagMillion();

    VbTextBox Text1{this, nullptr, true};        // the passage rebuilt so far
    VbImage Image4{this};                        // the rubble

    void Form_Load() override;
    const tower::PassageParts& parts() const { return m_parts; }

protected:
    void ShowQuestion() override;
    void FitChoices() override;
    void NextExtras() override;
    void LastLanding() override;
    VbImage& Rubble() override { return Image4; }

private:
    // The passage box's font, and its caret put past the end so that it shows the end.
    void FitPassage();
    void AddPart(int part);
    tower::PassageParts m_parts;
    int m_fontBase = 17;
};

} // namespace qv
