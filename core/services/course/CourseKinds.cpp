/*
 * Answers what a course page asks about a listed file: its style and description line, its loader,
 * its full path and its shown name. Styles come from a table built once from KindFacts and matched
 * on the last four characters. CourseExercisePath turns a listed name into a full path and raises
 * 52 when the name would lead out of the folder.
 */
#include "CourseKinds.h"
#include "BuildConfig.h"
#include "core/runtime/VbError.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QDir>
#include <QFileInfo>
#include <array>

namespace qv {

namespace {

// The eight kinds in the course page's order.
const std::array<CourseKindStyle, kCourseKindCount>& Styles()
{
    static const std::array<CourseKindStyle, kCourseKindCount> styles = [] {
        using K = ExerciseKind;
        std::array<CourseKindStyle, kCourseKindCount> a{};
        // This is the page order, and it must name exactly kCourseKindCount kinds, as the loop
        // below reads one entry for each slot.
        const K order[] = {K::TextMatch, K::PictureMatch, K::SoundMatch, K::PicSound,
                           K::GridMatch, K::MixGap,       K::Dialogue,   K::MultiChoice};
        for (size_t i = 0; i < a.size(); ++i) {
            const ExerciseKindFacts& k = KindFacts(order[i]);
            const auto colour = [](KindColour c) { return QColor(c.r, c.g, c.b); };
            a[i] = {k.kind, QLatin1String(k.kindCode) + u'3', k.nameText, colour(k.courseTextColour),
                    colour(k.courseButtonColour)};
        }
        return a;
    }();
    return styles;
}

std::optional<QString>& folderForTests()
{
    static std::optional<QString> f;
    return f;
}

// The closing slash keeps a neighbour out: with folder "/a/b", "/a/bc/x" fails and "/a/b/x"
// passes. The folder itself does not count as inside.
bool IsInside(const QString& path, const QString& folder)
{
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    return path.startsWith(base) && path.size() > base.size();
}

} // namespace

const CourseKindStyle* CourseKindStyles() { return Styles().data(); }

const CourseKindStyle* CourseRowStyle(const QString& file)
{
    const QString ending = file.right(4);
    for (const CourseKindStyle& k : Styles())
        if (ending == k.ending)
            return &k;
    return nullptr;
}

QString CourseDescriptionLine(const QString& description, const QString& file)
{
    const CourseKindStyle* style = CourseRowStyle(file);
    if (!style)
        return description;
    const QString name = UI(style->nameText);
    return description.isEmpty() ? name : description + QStringLiteral(" - ") + name;
}

std::optional<ExerciseKind> CourseLoaderKind(const QString& path)
{
    if (path.size() < 5)
        return std::nullopt;
    return KindByEnding(path, 2);
}

QString CourseFolder()
{
    if (folderForTests())
        return *folderForTests();
    const QString built = QStringLiteral(QV_COURSE_DIR);
    const QString programFolder = platform::folders().programFolder();
    if (built.isEmpty())
        return programFolder;
    return QDir::isAbsolutePath(built) ? QDir::cleanPath(built) : QDir(programFolder).filePath(built);
}

void SetCourseFolderForTests(std::optional<QString> folder) { folderForTests() = std::move(folder); }

QString CourseExercisePath(const QString& courseFolder, const QString& listedFile)
{
    // Backslashes are turned first so the tests below see one kind of separator: "\\server" then
    // starts with "/", and "..\x" splits into a ".." part.
    QString name = listedFile;
    name.replace(u'\\', u'/');
    if (name.trimmed().isEmpty() || name.startsWith(u'/') || QDir::isAbsolutePath(name)
        || (name.size() >= 2 && name.at(1) == u':'))
        Raise(52);
    // Whole parts are compared, so "a..b" is accepted, while "a/../b" is refused even though it
    // would stay inside.
    for (const QString& part : name.split(u'/'))
        if (part == QLatin1String(".."))
            Raise(52);

    const QString folder = QDir::cleanPath(courseFolder);
    const QString path = QDir::cleanPath(folder + u'/' + name);
    if (!IsInside(path, folder))
        Raise(52);
    // A link inside the folder may still point outside it.
    const QFileInfo target(path);
    // A file that does not exist has no canonical path to compare, so its plain path is returned.
    if (target.exists()) {
        // Both sides are resolved, or a course folder that is itself reached through a link would
        // refuse its own files.
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        if (realFolder.isEmpty() || !IsInside(target.canonicalFilePath(), realFolder))
            Raise(52);
    }
    return path;
}

// With 1 unit, exercise 3 gives "(3) Title"; with 4 units, exercise 3 of unit 2 gives "(2.3)
// Title".
QString CourseExerciseName(int unitCount, int unit, int exercise, const QString& title)
{
    const QString label = unitCount < 2 ? QString::number(exercise)
                                        : QString::number(unit) + u'.' + QString::number(exercise);
    return u'(' + label + QStringLiteral(") ") + title;
}

} // namespace qv
