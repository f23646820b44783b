#include "ToolkitLanguage.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace qv::platform {
namespace {

// The standard buttons' captions in the edition's own words. Installed before the
// toolkit's translation, it is asked only for what that translation lacks.
class OwnButtonWords : public QTranslator {
public:
    OwnButtonWords(ButtonWords words, QObject* parent) : QTranslator(parent), m_words(std::move(words)) {}
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "QPlatformTheme") != 0 || !sourceText)
            return QString();
        return m_words(QString::fromUtf8(sourceText).remove(u'&'));
    }
    bool isEmpty() const override { return false; }

private:
    ButtonWords m_words;
};

void takeAway(QPointer<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace

bool useToolkitLanguage(const QString& language, ButtonWords ownWords)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    // One language at a time, owned by the application.
    static QPointer<QTranslator> own, toolkit;
    takeAway(toolkit);
    takeAway(own);
    if (language.isEmpty() || language == QLatin1String("en"))
        return true;
    if (ownWords) {
        own = new OwnButtonWords(std::move(ownWords), app);
        QCoreApplication::installTranslator(own);
    }
    auto* translator = new QTranslator(app);
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    toolkit = translator;
    return true;
}

} // namespace qv::platform
