// The layers of the program as its folders keep them: the core includes no window
// folder, and no activity or game includes a front page (activities reach pages through
// the window host, by name).
#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// Every "#include" of the sources below a folder that names one of the given folders.
QStringList IncludesOf(const QString& folder, const QStringList& forbidden)
{
    QStringList found;
    const QString root = QStringLiteral(QV_SOURCE_DIR);
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                     QRegularExpression::MultilineOption);
    QDirIterator it(root + u'/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inl")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            for (const QString& bad : forbidden)
                if (target.startsWith(bad + u'/')) found << path.mid(root.size() + 1) + QStringLiteral(": ") + target;
        }
    }
    return found;
}

TEST(Layering, FoldersIncludeOnlyWhatLiesBelowThem)
{
    const QStringList windowFolders = {"fronts", "activities", "mixgap", "dialogue", "wordgames",
                                       "quizzes", "games", "worksheets"};
    struct Case {
        const char* folder;
        QStringList forbidden;
    };
    const Case cases[] = {
        {"core/runtime", {"core/state", "core/forms", "core/services", "core/windows", "platform"}},
        {"core/state", {"core/forms", "core/services", "core/windows", "platform"}},
        {"platform", {"core/forms", "core/services", "core/windows"}},
        {"core/forms", {"core/services", "core/windows"}},
        {"core/services", windowFolders + QStringList{"core/windows"}},
        {"activities", {"fronts"}},
        {"games", {"fronts"}},
        {"quizzes", {"fronts"}},
        {"wordgames", {"fronts"}},
        {"worksheets", {"fronts"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludesOf(QString::fromLatin1(c.folder), c.forbidden), QStringList()) << c.folder;
}

} // namespace
