#pragma once
// A word game's text box: shows the masked text, each hidden letter as a box a "W"
// wide, keeps the caret in the text's positions (a line break counts two) through the
// text-box adapter, and shows letters one at a time without losing the box's scroll.
#include "activities/frame/TextBoxAdapter.h"
#include <QString>
#include <memory>

class QSyntaxHighlighter;

namespace qv::wordgames {

class MaskedTextBox {
public:
    explicit MaskedTextBox(VbTextBox& box);
    ~MaskedTextBox();

    // The whole masked text, caret at the start.
    void show(const QString& masked);
    // The text after some places were shown again (only what changed is replaced).
    void update(const QString& masked);
    const QString& masked() const { return m_masked; }

    int caret() const { return m_adapter->SelStart(); }
    void setCaret(int position) { m_adapter->Highlight(position, 0); }
    // After the box's font or size changed: the hidden boxes measured again, and whole
    // lines shown (the room a further line would only partly fill stays blank).
    void refresh();

    activity::TextBoxAdapter& adapter() { return *m_adapter; }

    // What the box shows for a hidden letter (one character for one).
    static QString Displayed(const QString& masked);

private:
    VbTextBox& m_box;
    activity::TextBoxAdapter* m_adapter;   // owned by the box
    QSyntaxHighlighter* m_boxes;           // owned by the box's document
    QString m_masked;
};

} // namespace qv::wordgames
