#include "TextBoxAdapter.h"
#include "core/forms/Controls.h"
#include "core/forms/Guard.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace qv::activity {

namespace {

// A cursor selecting length characters from the text position start, both clamped to
// the text.
QTextCursor CursorOver(QPlainTextEdit& edit, const QString& text, int start, int length)
{
    const int from = std::clamp(start, 0, static_cast<int>(text.size()));
    const int to = std::clamp(from + std::max(0, length), from, static_cast<int>(text.size()));
    const int last = edit.document()->characterCount() - 1;
    QTextCursor c(edit.document());
    c.setPosition(std::min(TextBoxAdapter::DocumentPosition(text, from), last));
    c.setPosition(std::min(TextBoxAdapter::DocumentPosition(text, to), last), QTextCursor::KeepAnchor);
    return c;
}

} // namespace

int TextBoxAdapter::DocumentPosition(const QString& text, int textPosition)
{
    const int end = std::clamp(textPosition, 0, static_cast<int>(text.size()));
    int document = 0;
    for (int i = 0; i < end; ++i) {
        // The CR of a pair is the document's break; its LF takes no place there.
        if (text[i] == u'\n' && i > 0 && text[i - 1] == u'\r')
            continue;
        ++document;
    }
    // Between the CR and the LF of a pair the CR has been counted: past the break.
    return document;
}

int TextBoxAdapter::TextPosition(const QString& text, int documentPosition)
{
    const int wanted = std::max(0, documentPosition);
    int document = 0;
    int i = 0;
    while (i < text.size() && document < wanted) {
        i += (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        ++document;
    }
    return i;
}

TextBoxAdapter::TextBoxAdapter(VbTextBox& box)
    : QObject(&box), m_box(box), m_edit(qobject_cast<QPlainTextEdit*>(box.editor()))
{
    if (!m_edit)
        Raise(5);   // only a multi-line box holds breaks
    m_viewport = m_edit->viewport();
    m_viewport->installEventFilter(this);
}

TextBoxAdapter::~TextBoxAdapter() = default;

QString TextBoxAdapter::Text() const { return m_box.Text(); }

void TextBoxAdapter::setText(const QString& text) { m_box.setText(text); }

int TextBoxAdapter::Length() const { return static_cast<int>(Text().size()); }

int TextBoxAdapter::toDocument(int textPosition) const
{
    const int document = DocumentPosition(Text(), textPosition);
    return std::min(document, m_edit->document()->characterCount() - 1);
}

int TextBoxAdapter::toText(int documentPosition) const { return TextPosition(Text(), documentPosition); }

void TextBoxAdapter::Highlight(int start, int length)
{
    m_edit->setTextCursor(CursorOver(*m_edit, Text(), start, length));
    m_edit->ensureCursorVisible();
}

void TextBoxAdapter::Unselect()
{
    QTextCursor c = m_edit->textCursor();
    if (!c.hasSelection())
        return;
    // Setting the cursor would scroll to it: the box keeps its place.
    QScrollBar* bar = m_edit->verticalScrollBar();
    const int place = bar->value();
    c.clearSelection();
    m_edit->setTextCursor(c);
    bar->setValue(place);
}

int TextBoxAdapter::SelStart() const { return toText(m_edit->textCursor().selectionStart()); }

int TextBoxAdapter::SelLength() const
{
    const QString text = Text();
    const QTextCursor c = m_edit->textCursor();
    return TextPosition(text, c.selectionEnd()) - TextPosition(text, c.selectionStart());
}

QString TextBoxAdapter::SelText() const { return Text().mid(SelStart(), SelLength()); }

void TextBoxAdapter::Replace(int start, int length, const QString& text)
{
    QTextCursor c = CursorOver(*m_edit, Text(), start, length);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.insertText(plain);
    m_edit->setTextCursor(c);
}

QPoint TextBoxAdapter::PointAt(int textPosition) const
{
    QTextCursor c(m_edit->document());
    c.setPosition(toDocument(textPosition));
    const QRect r = m_edit->cursorRect(c);
    return QPoint(r.left() + 1, r.center().y());
}

QWidget* TextBoxAdapter::viewport() const { return m_viewport; }

bool TextBoxAdapter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_viewport)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && MouseDown) {
        QPointer<QObject> alive(this);
        Guarded(m_box.form(), [&] { MouseDown(); });
        if (!alive)
            return true;
    }
    if (event->type() != QEvent::MouseButtonRelease || !MouseUp || m_releasing)
        return QObject::eventFilter(watched, event);
    // The box finishes the click first (a click inside the selection moves the caret
    // only when the button comes up); then the handler reads what it left.
    QPointer<QObject> alive(this);
    m_releasing = true;
    QCoreApplication::sendEvent(watched, event);
    if (!alive)
        return true;
    m_releasing = false;
    const int start = SelStart();
    const int length = SelLength();
    Guarded(m_box.form(), [&] { MouseUp(start, length); });
    return true;
}

} // namespace qv::activity
