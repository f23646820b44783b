/*
 * Cuts a passage into 16 runs of words and writes each run twice, once with visible marks for the
 * alternatives and once with real line breaks for the passage box.
 */
#include "TowerPassage.h"

namespace qv::tower {

namespace {
const QString kBreak = QStringLiteral("|vbCrLf|");
const QString kEmptyLine = QStringLiteral("|vbCrLf||vbCrLf|");
} // namespace

PassageParts PassageParts::FromWords(const std::vector<QString>& words)
{
    PassageParts parts;
    const int n = static_cast<int>(words.size());
    // 35 words give 2 each and 3 over: parts 0 to 2 take three words, the other 13 take two.
    for (int p = 0; p < kParts; ++p)
        parts.wordCounts.push_back(n / kParts + (p < n % kParts ? 1 : 0));

    size_t w = 0;
    for (int p = 0; p < kParts; ++p) {
        QString text, shown;
        for (int i = 0; i < parts.wordCounts[static_cast<size_t>(p)]; ++i, ++w) {
            const QString& word = words[w];
            QString marked = word;
            // The double mark goes first; otherwise an empty line would show as two "///" and not
            // one.
            marked.replace(kEmptyLine, kBreak).replace(kBreak, QStringLiteral("///"));
            text += marked + u' ';
            QString plain = word;
            plain.remove(kBreak);
            shown += plain + u' ';
            // An empty line also contains the single mark, so it must be tested first.
            if (word.contains(kEmptyLine)) shown += QStringLiteral("\r\n\r\n");
            else if (word.contains(kBreak)) shown += QStringLiteral("\r\n");
        }
        parts.texts.push_back(text);
        parts.display.push_back(shown);
    }
    return parts;
}

int PassageParts::textLength() const
{
    int length = 0;
    for (const QString& t : texts) length += static_cast<int>(t.size());
    return length;
}

int PassageFontBase(int wordCount)
{
    if (wordCount >= 200) return 14;
    if (wordCount >= 151) return 15;
    if (wordCount >= 101) return 16;
    return 17;
}

} // namespace qv::tower
