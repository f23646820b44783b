#pragma once
#include "core/forms/FormHost.h"

namespace qv {

// The accents palette: accented and other special letters as coloured buttons in the
// bottom right corner, always on top. A click puts the letter on the clipboard; the
// palette closes when it loses the focus and whenever a message box opens.
class frmAccents : public Form {
    Q_OBJECT
    QV_FORM(frmAccents)
public:
    frmAccents();

    VbLabel Label3{this};                     // first line of instructions
    VbLabel Label4{this};                     // second line of instructions
    // Letters are created above their squares so that they stay in front of them.
    ControlArray<VbShape> lcButBot{this}, ucButBot{this}, xButBot{this};
    ControlArray<VbShape> lcButTop{this}, ucButTop{this}, xButTop{this};
    ControlArray<VbLabel> lcletter{this}, ucletter{this}, xletter{this};

    void Form_Load() override;
    void MakeTopMost(QWidget* window);
    void MakeNormal(QWidget* window);
    void Form_LostFocus();

    // The palette's letters for a charset: small letters, capitals, extra letters.
    struct LetterSets {
        QStringList small, capitals, extra;
    };
    static LetterSets LettersFor(int fontCharset);
    // Every letter label shown, in palette order.
    std::vector<VbLabel*> Letters() const;

protected:
    bool event(QEvent* e) override;

private:
    void letterClick(ControlArray<VbLabel>& set, int i);
    bool m_wasActive = false;
};

} // namespace qv
