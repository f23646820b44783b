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

const std::array<CourseKindStyle, kCourseKindCount> kStyles{{
    {ExerciseKind::TextMatch, "pvl3", -100, QColor(222, 106, 1), QColor(253, 130, 6)},
    {ExerciseKind::PictureMatch, "pvp3", -99, QColor(220, 58, 12), QColor(240, 90, 47)},
    {ExerciseKind::SoundMatch, "pvs3", -98, QColor(210, 38, 38), QColor(219, 57, 57)},
    {ExerciseKind::PicSound, "pss3", -97, QColor(33, 126, 154), QColor(43, 165, 200)},
    {ExerciseKind::GridMatch, "pgr3", -93, QColor(135, 39, 137), QColor(187, 54, 190)},
    {ExerciseKind::MixGap, "ptx3", -95, QColor(147, 32, 57), QColor(177, 48, 90)},
    {ExerciseKind::Dialogue, "pvd3", -96, QColor(49, 61, 140), QColor(100, 107, 200)},
    {ExerciseKind::MultiChoice, "pvm3", -94, QColor(98, 133, 24), QColor(128, 175, 29)},
}};

struct LoaderEnding {
    const char* ending;
    ExerciseKind kind;
};

// In the order the endings are tried.
const LoaderEnding kLoaderEndings[] = {
    {"vl", ExerciseKind::TextMatch},  {"vp", ExerciseKind::PictureMatch}, {"vm", ExerciseKind::MultiChoice},
    {"vs", ExerciseKind::SoundMatch}, {"ss", ExerciseKind::PicSound},     {"tx", ExerciseKind::MixGap},
    {"vd", ExerciseKind::Dialogue},   {"gr", ExerciseKind::GridMatch},
};

std::optional<QString>& folderForTests()
{
    static std::optional<QString> f;
    return f;
}

bool IsInside(const QString& path, const QString& folder)
{
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    return path.startsWith(base) && path.size() > base.size();
}

} // namespace

const CourseKindStyle* CourseKindStyles() { return kStyles.data(); }

const CourseKindStyle* CourseRowStyle(const QString& file)
{
    const QString ending = file.right(4);
    for (const CourseKindStyle& k : kStyles)
        if (ending == QLatin1String(k.ending))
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
    const QString lower = path.toLower();
    for (const LoaderEnding& e : kLoaderEndings) {
        const QString ending = QLatin1String(e.ending);
        if (lower.endsWith(ending + u'3') || lower.endsWith(ending))
            return e.kind;
    }
    return std::nullopt;
}

QString CourseFolder()
{
    if (folderForTests())
        return *folderForTests();
    const QString built = QStringLiteral(QV_COURSE_DIR);
    const QString programFolder = platform::folders().programFolder();
    if (built.isEmpty())
        return QDir(programFolder).filePath(QStringLiteral("course"));
    return QDir::isAbsolutePath(built) ? QDir::cleanPath(built) : QDir(programFolder).filePath(built);
}

void SetCourseFolderForTests(std::optional<QString> folder) { folderForTests() = std::move(folder); }

QString CourseExercisePath(const QString& courseFolder, const QString& listedFile)
{
    QString name = listedFile;
    name.replace(u'\\', u'/');
    if (name.trimmed().isEmpty() || name.startsWith(u'/') || QDir::isAbsolutePath(name)
        || (name.size() >= 2 && name.at(1) == u':'))
        Raise(52);
    for (const QString& part : name.split(u'/'))
        if (part == QLatin1String(".."))
            Raise(52);

    const QString folder = QDir::cleanPath(courseFolder);
    const QString path = QDir::cleanPath(folder + u'/' + name);
    if (!IsInside(path, folder))
        Raise(52);
    // A link inside the folder may still point outside it.
    const QFileInfo target(path);
    if (target.exists()) {
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        if (realFolder.isEmpty() || !IsInside(target.canonicalFilePath(), realFolder))
            Raise(52);
    }
    return path;
}

QString CourseExerciseName(int unitCount, int unit, int exercise, const QString& title)
{
    const QString label = unitCount < 2 ? QString::number(exercise)
                                        : QString::number(unit) + u'.' + QString::number(exercise);
    return u'(' + label + QStringLiteral(") ") + title;
}

} // namespace qv
