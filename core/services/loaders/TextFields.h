#pragma once
// Reading the fields of a text exercise file, one field a line.
//
// Two ways of reading:
// - normal: a field ends at CR LF or at a lone CR; a lone LF stays inside the field.
// - single line: when the first field already runs to the end of the file (the file's
//   breaks are lone LFs), that field is the whole content and every CR and every LF in
//   it ends a field. The content must end with a break (error 9 otherwise); k, the
//   number of breaks, is the number of fields.
// In both ways "the file has ended" means no field is left, so optional trailing
// fields are read the same way whichever way the file was written.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qv {

// A gap of a gap-fill line: "text",number.
struct GapField {
    QString text;
    int position = 0;
};

class FieldCursor {
public:
    // Splits nothing up front: it finds the mode and counts the fields, then reads
    // them one by one. Raises 9 for single-line content with text after its last break.
    explicit FieldCursor(QString text);

    bool singleLine() const { return m_singleLine; }
    // The number of CR and LF characters of single-line content (k); 0 otherwise.
    int64_t breakCount() const { return m_singleLine ? m_total : 0; }
    int64_t fieldsRead() const { return m_read; }
    int64_t fieldsLeft() const { return m_total - m_read; }
    bool ended() const { return m_read >= m_total; }

    // The next field as text. Raises 62 past the end.
    QString lineField();
    // The next field as a whole number: the number at its start, the rest skipped
    // (no number = 0). Raises 62 past the end, 6 outside -32768..32767.
    int numberField();
    // The next field as a quoted text, a comma and a number.
    GapField gapField();

    // Raises 62 unless at least n fields are left (used before anything is sized
    // from a count read in the file).
    void requireFields(int64_t n) const;

private:
    QString m_text;
    bool m_singleLine = false;
    qsizetype m_pos = 0;
    int64_t m_total = 0;
    int64_t m_read = 0;
};

// The whole number at the start of a text: blanks skipped, then the number up to the
// first blank, TAB or comma (read as Val reads it), made whole with halves to even.
// Raises 6 outside the 16-bit range.
int LeadingWholeNumber(const QString& text);

// A gap field: an opening quote, the text up to the next quote, a comma and the word
// number. Without a closing quote the rest of the field is the text and the number is
// 0; without an opening quote the text runs to the first comma.
GapField ParseGapField(const QString& field);

// The text of an exercise file's bytes, in the code page of the build (windows-1250
// for the Central European builds, else windows-1252).
QString DecodeExerciseText(const QByteArray& bytes);

} // namespace qv
