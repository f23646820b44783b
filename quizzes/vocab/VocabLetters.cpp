#include "VocabLetters.h"
#include "core/runtime/CodePage.h"

namespace qv::vocab {

namespace {

const QString kLatin = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");

// Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż
constexpr unsigned char kPolish[] = {165, 198, 202, 163, 209, 211, 140, 143, 175,
                                     185, 230, 234, 179, 241, 243, 156, 159, 191};
// Á Č Ď É Ě Ľ Ĺ Í Ň Ó Ô Ŕ Š Ť Ú Ý Ž
constexpr unsigned char kSlovakCapitals[] = {193, 200, 207, 201, 204, 188, 197, 205, 210,
                                             211, 212, 192, 138, 141, 218, 221, 142};

QString Decode1250(const unsigned char* codes, size_t n)
{
    return DecodeSingleByte(QByteArray(reinterpret_cast<const char*>(codes), static_cast<qsizetype>(n)),
                            CodePage::Windows1250);
}

QString WesternTrainerLetters()
{
    return kLatin + kDigits +
           QStringLiteral("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖŒœ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòòóôõö÷øùúûüýþÿ_");
}

} // namespace

QString CentralEuropeanLetters(bool withSlovakPairs)
{
    QString s = Decode1250(kPolish, sizeof kPolish);
    if (withSlovakPairs) {
        for (QChar c : Decode1250(kSlovakCapitals, sizeof kSlovakCapitals)) {
            // Unicode's lower case of each of these is the one the program's lowering gives.
            s += c;
            s += c.toLower();
        }
    }
    return s;
}

const QString& AnswerValidLetters(int fontCharset)
{
    static const QString western =
        kLatin + QStringLiteral("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŸßæœàáâãäåçèéêëìíîïñòóôõöøùúûüýÿ") + kDigits;
    static const QString central = kLatin + QStringLiteral("ÄäËëÖöÜü") + kDigits + QStringLiteral("ß") +
                                   CentralEuropeanLetters(true);
    return fontCharset == 238 ? central : western;
}

const QString& PlainChars()
{
    static const QString plain = kLatin + kDigits + QStringLiteral(" ");
    return plain;
}

const QString& TrainerLetters(int fontCharset)
{
    static const QString western = WesternTrainerLetters();
    static const QString central = WesternTrainerLetters() + CentralEuropeanLetters(true);
    return fontCharset == 238 ? central : western;
}

const QString& AccentFilterLetters(int fontCharset)
{
    static const QString western = QStringLiteral("¿¡") + WesternTrainerLetters().chopped(1);
    return fontCharset == 238 ? TrainerLetters(238) : western;
}

} // namespace qv::vocab
