#include "SheetLetters.h"
#include "core/services/fonts/Fonts.h"

namespace qv::sheets {

QString SheetLetterTable(int fontCharset)
{
    if (fontCharset == 238) {
        QString table = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00E4\u00CB\u00EB\u00D6"
                                       "\u00F6\u00DC\u00FC0123456789\u00DF");
        // Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż
        table += QStringLiteral("\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B\u0105\u0107\u0119\u0142\u0144"
                                "\u00F3\u015B\u017A\u017C");
        // Á Č Ď É Ě Ľ Ĺ Í Ň Ó Ô Ŕ Š Ť Ú Ý Ž, each followed by its small letter.
        for (QChar capital : QStringLiteral("\u00C1\u010C\u010E\u00C9\u011A\u013D\u0139\u00CD\u0147\u00D3\u00D4\u0154"
                                            "\u0160\u0164\u00DA\u00DD\u017D")) {
            table += capital;
            table += capital.toLower();
        }
        return table;
    }
    return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6"
                          "\u0153\u0152\u00C7\u00C8\u00C9\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF\u00D0\u00D1\u00D2\u00D3"
                          "\u00D4\u00D5\u00D6\u00D8\u00D9\u00DA\u00DB\u00DC\u00DD\u0178\u00DF\u00E6\u0153\u00E0\u00E1"
                          "\u00E2\u00E3\u00E4\u00E5\u00E6\u00E7\u00E8\u00E9\u00EA\u00EB\u00EC\u00ED\u00EE\u00EF\u00F0"
                          "\u00F1\u00F2\u00F3\u00F4\u00F5\u00F6\u00F7\u00F8\u00F9\u00FA\u00FB\u00FC\u00FD\u00FE\u00FF"
                          "0123456789");
}

QString WordLetters(const QString& table, const QString& text)
{
    QString letters = table;
    for (QChar c : text)
        if (IsOtherLetter(letters, c)) letters += c;
    return letters;
}

QString SheetText(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

QChar SheetCapital(QChar c) { return BoardCapital(c); }

QString SheetCapitals(const QString& text) { return BoardCapitals(text); }

} // namespace qv::sheets
