#include "MaskedTextBox.h"
#include "WordGameText.h"
#include "core/forms/Controls.h"
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

namespace qv::wordgames {

namespace {

// The character a hidden letter is drawn as.
constexpr char16_t kBox = 0x25A1;   // WHITE SQUARE

// Draws each hidden place as a box in a "W"-wide slot.
class HiddenBoxes : public QSyntaxHighlighter {
public:
    explicit HiddenBoxes(QPlainTextEdit* edit) : QSyntaxHighlighter(edit->document()), m_edit(edit) {}

protected:
    void highlightBlock(const QString& text) override
    {
        QTextCharFormat box;
        const QFont f = m_edit->font();
        const QFontMetricsF m(f);
        box.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        box.setFontLetterSpacing(std::max(0.0, m.horizontalAdvance(u'W') - m.horizontalAdvance(QChar(kBox))));
        for (int i = 0; i < text.size(); ++i)
            if (text[i] == QChar(kBox)) setFormat(i, 1, box);
    }

private:
    QPlainTextEdit* m_edit;
};

} // namespace

MaskedTextBox::MaskedTextBox(VbTextBox& box)
    : m_box(box), m_adapter(new activity::TextBoxAdapter(box)),
      m_boxes(new HiddenBoxes(m_adapter->editor()))
{
}

MaskedTextBox::~MaskedTextBox() = default;

QString MaskedTextBox::Displayed(const QString& masked)
{
    QString shown = masked;
    shown.replace(QChar(kMask), QChar(kBox));
    return shown;
}

void MaskedTextBox::show(const QString& masked)
{
    m_masked = masked;
    m_adapter->setText(Displayed(masked));
    m_adapter->Highlight(0, 0);
}

void MaskedTextBox::update(const QString& masked)
{
    if (masked.size() != m_masked.size()) {
        show(masked);
        return;
    }
    const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
    QPlainTextEdit* edit = m_adapter->editor();
    QScrollBar* bar = edit->verticalScrollBar();
    const int place = bar->value();
    const int caret = this->caret();
    const int caretTop = edit->cursorRect().top();
    bool breaksKept = true;
    for (int i = 0; i < masked.size() && breaksKept; ++i)
        if (masked[i] != m_masked[i] && (isBreak(masked[i]) || isBreak(m_masked[i]))) breaksKept = false;
    if (!breaksKept) {
        m_adapter->setText(Displayed(masked));
    } else {
        // Every changed run in one edit, so that the box lays its text out once however
        // many letters show (a letter at a time, a long line is laid out and shaped again
        // for each).
        QTextCursor c(edit->document());
        c.beginEditBlock();
        int document = 0;   // where text position i stands in the box (a CR LF is one there)
        for (int i = 0; i < masked.size();) {
            if (masked[i] == m_masked[i]) {
                if (!(masked[i] == u'\n' && i > 0 && masked[i - 1] == u'\r')) ++document;
                ++i;
                continue;
            }
            int end = i;
            while (end < masked.size() && masked[end] != m_masked[end]) ++end;
            c.setPosition(document);
            c.setPosition(document + (end - i), QTextCursor::KeepAnchor);
            c.insertText(Displayed(masked.mid(i, end - i)));
            document += end - i;
            i = end;
        }
        c.endEditBlock();
    }
    m_masked = masked;
    // The caret where it was, and its line where it stood in the box: shown letters are
    // narrower than the boxes they replace, so lines take more words and the text
    // around the caret may move up; the box scrolls with it, by whole lines (as tall as
    // the caret's, the box's laid-out line: the font's line spacing may be a pixel less,
    // which over many lines would scroll a line too far).
    m_adapter->Highlight(caret, 0);
    bar->setValue(place);
    const int moved = edit->cursorRect().top() - caretTop;
    const int line = edit->cursorRect().height();
    if (moved != 0 && line > 0) bar->setValue(place + static_cast<int>(std::lround(double(moved) / line)));
}

void MaskedTextBox::refresh()
{
    m_boxes->rehighlight();
    m_box.KeepWholeLines();
}

} // namespace qv::wordgames
