/*
 * Opens one course package and swaps the course page for the kind's front page. The exercise
 * fields of the program state are set first, then the magic is checked, the package read and its
 * lines taken by the kind's own parts. A VbError raised on the way is returned as its number, and
 * state already written is not put back.
 */
#include "CourseLoaders.h"
#include "core/forms/FormHost.h"
#include "core/runtime/VbError.h"
#include "core/services/loaders/KindReaders.h"
#include "core/services/packages/MediaCache.h"
#include "core/services/packages/Package.h"
#include "core/state/ProgramState.h"
#include <QFile>
#include <QFileInfo>
#include <new>

namespace qv {

namespace {

const QString kPackageMagic = QStringLiteral("quarvelin binary");

[[noreturn]] void RaiseNotAPackage()
{
    throw VbError(kNotAPackageError, CourseErrorDescription(kNotAPackageError));
}

// The first 16 bytes tell a package (see OpenExerciseFile for the errors).
bool BeginsWithMagic(const QString& path)
{
    // A file shorter than 16 bytes fails on its size; the comparison ignores letter case.
    const QByteArray head = ReadExerciseHead(path);
    return head.size() == 16 && QString::fromLatin1(head).toLower() == kPackageMagic;
}

void HideCoursePage(Form* page)
{
    if (page)
        Host().hide(*page);
}

} // namespace

QString CourseErrorDescription(int number)
{
    if (number == kNotAPackageError)
        return QStringLiteral("Invalid file format");
    return VbError(number).description();
}

int OpenCourseExercise(ExerciseKind kind, const QString& path, const QString& shownName, Form* coursePage)
{
    const ExerciseKindInfo& info = KindInfo(kind);
    const loaders::KindParts& parts = loaders::PartsOf(kind);
    ProgramState& s = state();
    try {
        const QFileInfo fi(path);
        QString folder = fi.absolutePath();
        if (!folder.endsWith(u'/'))
            folder += u'/';
        const QString name = fi.fileName();
        s.ExerciseFolder = folder;
        s.ExerciseFileName = name;
        s.ExercisePath = folder + name;
        s.FoundPageUrl.clear();
        if (kind != ExerciseKind::TextMatch) {
            s.AttachedSoundName.clear();
            s.AttachedSoundPath.clear();
        }

        if (!BeginsWithMagic(path))
            RaiseNotAPackage();
        // For kinds with this flag, "a.vp" is read from "a.vp3"; only ExercisePath changes, while
        // the magic test above looked at path as given.
        if (info.appendThreeToPackagePath && !name.endsWith(u'3'))
            s.ExercisePath = folder + name + u'3';
        if (parts.beforePackage)
            parts.beforePackage();
        const int lines = ReadBinaryExercise(s.ExercisePath.toString(), kind, MediaOpen);
        if (lines <= 0)
            RaiseNotAPackage();
        // A name like "_abc_rest" gives "_abc_"; a name of another shape clears the code left by
        // an earlier exercise.
        s.SingleGameCode = name.size() >= 5 && name[0] == u'_' && name[4] == u'_' ? name.left(5) : QString();
        parts.takePackage(lines);
        s.ExerciseIsPackage = true;

        s.ExerciseFileName = shownName;
        // An error from the front page finds the course page not yet hidden in the first order and
        // already hidden in the second.
        if (info.frontPageBeforeHiding) {
            OpenKindFrontPage(kind);
            HideCoursePage(coursePage);
        } else {
            HideCoursePage(coursePage);
            OpenKindFrontPage(kind);
        }
        return 0;
    } catch (const VbError& e) {
        return e.number();
    } catch (const std::bad_alloc&) {
        return 7;
    }
}

} // namespace qv
