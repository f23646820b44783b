#pragma once
// Text positions over a multi-line text box, as the activities count them.
//
// The activities build their texts with CR LF at every line end and count positions in
// that text (a break is two characters). The box's document keeps a break as one
// character. The adapter maps positions both ways, sets a highlight (a selection) given
// in text positions, reads the selection back in text positions and reports the
// selection a mouse click in the box left.
//
// Positions are 0-based. A text position between the CR and the LF of a break counts as
// past the break. Positions beyond the text are taken as its end, and negative ones as
// its start.
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QPlainTextEdit;

namespace qv {
class VbTextBox;
}

namespace qv::activity {

class TextBoxAdapter : public QObject {
public:
    // box must be a multi-line text box; the adapter lives as long as the box's window.
    explicit TextBoxAdapter(VbTextBox& box);
    ~TextBoxAdapter() override;

    // Mapping over a text with CR LF breaks (the same rules as the box's own mapping).
    static int DocumentPosition(const QString& text, int textPosition);
    static int TextPosition(const QString& text, int documentPosition);

    // The box's text, every break as CR LF; setting it replaces the whole text.
    QString Text() const;
    void setText(const QString& text);
    int Length() const;

    // Positions over the box's present text.
    int toDocument(int textPosition) const;
    int toText(int documentPosition) const;

    // Selects length characters from the text position start (the highlight). The box
    // scrolls to show it.
    void Highlight(int start, int length);
    // Drops the selection; the box does not scroll.
    void Unselect();
    // The selection (or the caret when nothing is selected), in text positions.
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    // Replaces length characters from the text position start with text (the box stays
    // read-only for the learner) and leaves the caret after the new text.
    void Replace(int start, int length, const QString& text);

    // Runs after a mouse button is released over the box, with the selection the click
    // (or the drag) left, in text positions; through the window's guard.
    std::function<void(int selStart, int selLength)> MouseUp;
    // Runs when a mouse button is pressed over the box's text, before the box sees the
    // press; through the window's guard.
    std::function<void()> MouseDown;

    // Where the character at a text position starts, in the coordinates of the widget
    // that receives the box's mouse events (viewport()); tests click there.
    QPoint PointAt(int textPosition) const;
    QWidget* viewport() const;
    QPlainTextEdit* editor() const { return m_edit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VbTextBox& m_box;
    QPlainTextEdit* m_edit;
    // Kept apart from the editor: the viewport still sends events while the editor around
    // it is being destroyed, and the filter must not call into the editor then.
    QWidget* m_viewport = nullptr;
    bool m_releasing = false;
};

} // namespace qv::activity
