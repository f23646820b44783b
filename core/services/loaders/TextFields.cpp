/*
 * Turns the text of an exercise file into a sequence of fields that the kind readers take strictly
 * in order. The constructor picks one of two ways to split and counts the fields; lineField then
 * cuts them out one at a time by the same rules. The count and the cutting must agree, because
 * ended and requireFields trust the count alone. The number and gap readers each use up one whole
 * field and parse only its text.
 */
#include "TextFields.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/VbError.h"
#include "core/state/ProgramState.h"

namespace qv {

namespace {

bool isBreak(QChar c) { return c == u'\r' || c == u'\n'; }

} // namespace

FieldCursor::FieldCursor(QString text) : m_text(std::move(text))
{
    const qsizetype firstCr = m_text.indexOf(u'\r');
    // Stays at the end when there is no CR, so a text with LF breaks only, and an empty text too,
    // takes the single-line branch.
    qsizetype afterFirst = m_text.size();
    if (firstCr >= 0) {
        afterFirst = firstCr + 1;
        if (afterFirst < m_text.size() && m_text[afterFirst] == u'\n')
            ++afterFirst;
    }
    if (afterFirst >= m_text.size()) {
        // The first field ends the file: read its content field by field.
        if (firstCr >= 0)
            m_text.truncate(firstCr);
        m_singleLine = true;
        qsizetype lastBreak = -1;
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            if (isBreak(m_text[i])) {
                ++m_total;
                lastBreak = i;
            }
        }
        // "a\nb\n" gives two fields, while "a\nb" stops here. Empty content passes with no fields,
        // so the cursor has ended at once.
        if (lastBreak + 1 < m_text.size())
            Raise(9);   // text after the last break
        return;
    }
    // Every CR ends a field (an LF right after it belongs to the break); text after
    // the last break is one more field.
    qsizetype i = 0;
    // Tells a last line without a break from a finished one: "a\r\nb" and "a\r\nb\r\n" both count
    // two fields.
    bool textSinceBreak = false;
    while (i < m_text.size()) {
        if (m_text[i] == u'\r') {
            ++m_total;
            textSinceBreak = false;
            ++i;
            if (i < m_text.size() && m_text[i] == u'\n')
                ++i;
        } else {
            textSinceBreak = true;
            ++i;
        }
    }
    if (textSinceBreak)
        ++m_total;
}

QString FieldCursor::lineField()
{
    if (ended())
        Raise(62);
    // Counted only after the end test, so a failed read leaves the cursor where it was.
    ++m_read;
    qsizetype end = m_pos;
    if (m_singleLine) {
        while (end < m_text.size() && !isBreak(m_text[end]))
            ++end;
        QString field = m_text.mid(m_pos, end - m_pos);
        // One break is skipped, not a run of them, so two breaks in a row yield an empty field, as
        // they were counted.
        m_pos = end + 1;
        return field;
    }
    end = m_text.indexOf(u'\r', m_pos);
    if (end < 0) {
        QString field = m_text.mid(m_pos);
        m_pos = m_text.size();
        return field;
    }
    QString field = m_text.mid(m_pos, end - m_pos);
    m_pos = end + 1;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
        ++m_pos;
    return field;
}

int FieldCursor::numberField() { return LeadingWholeNumber(lineField()); }

GapField FieldCursor::gapField() { return ParseGapField(lineField()); }

void FieldCursor::requireFields(int64_t n) const
{
    if (n > fieldsLeft())
        Raise(62);
}

// " 2.5,7" is cut to "2.5" and becomes 2, and "3.5" becomes 4. An empty text gives 0.
int LeadingWholeNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    qsizetype end = i;
    while (end < text.size() && text[end] != u' ' && text[end] != u'\t' && text[end] != u',')
        ++end;
    return CInt(Val(text.mid(i, end - i)));
}

// "went",4 in quotes gives went and 4, and a comma between the quotes stays in the text. When no
// comma follows the closing quote the position stays 0.
GapField ParseGapField(const QString& field)
{
    GapField gap;
    QString rest;
    const QString s = field.trimmed();
    if (s.startsWith(u'"')) {
        const qsizetype close = s.indexOf(u'"', 1);
        if (close < 0) {
            gap.text = s.mid(1);
            return gap;
        }
        gap.text = s.mid(1, close - 1);
        rest = s.mid(close + 1).trimmed();
        if (!rest.startsWith(u','))
            return gap;
        rest = rest.mid(1);
    } else {
        const qsizetype comma = s.indexOf(u',');
        if (comma < 0) {
            gap.text = s;
            return gap;
        }
        gap.text = s.left(comma).trimmed();
        rest = s.mid(comma + 1);
    }
    gap.position = LeadingWholeNumber(rest);
    return gap;
}

QString DecodeExerciseText(const QByteArray& bytes)
{
    return DecodeSingleByte(bytes, EditionCodePage());
}

} // namespace qv
