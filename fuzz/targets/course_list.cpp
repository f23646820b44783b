// The course edition's content list, and what the course page makes of each listed
// exercise: its kind, its description line, its loader and its path in the course folder.
#include "fuzz/FuzzTarget.h"
#include "core/services/course/CourseContent.h"
#include "core/services/course/CourseKinds.h"
#include "core/state/ProgramState.h"

QV_FUZZ_TARGET(course_list)
{
    qv::ReadCourseContentList(input.bytes());
    const qv::ProgramState& s = qv::state();
    const QString folder = qvfuzz::ScratchFolder() + QStringLiteral("/course");
    for (int u = 1; u <= s.UnitCount; ++u) {
        for (int e = 1; e <= s.UnitExerciseCounts[u]; ++e) {
            const QString file = s.UnitExerciseFiles(e, u);
            qv::CourseDescriptionLine(s.UnitExerciseDescriptions(e, u), file);
            qv::CourseLoaderKind(file);
            qv::CourseExerciseName(s.UnitCount, u, e, s.UnitExerciseTitles(e, u));
            try {
                const QString path = qv::CourseExercisePath(folder, file);
                if (!path.startsWith(folder + u'/'))
                    qvfuzz::Finding(QStringLiteral("a listed file leaves the course folder: ") + path);
            } catch (const qv::VbError&) {
                // refused (52): the page reports it
            }
        }
    }
}
