#include "MaskedTextBox.h"
#include "WordGameText.h"
#include "core/forms/Controls.h"
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextBlock>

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
    const int caret = this->caret();
    for (int i = 0; i < masked.size(); ++i)
        if (masked[i] != m_masked[i]) m_adapter->Replace(i, 1, QString(masked[i]));
    m_masked = masked;
    m_adapter->Highlight(caret, 0);
}

void MaskedTextBox::refresh() { m_boxes->rehighlight(); }

} // namespace qv::wordgames
