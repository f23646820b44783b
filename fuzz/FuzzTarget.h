#pragma once
// Fuzz targets of the program's readers.
//
// A target is one file in fuzz/targets/ that feeds one input to one reader:
//
//     #include "fuzz/FuzzTarget.h"
//     QV_FUZZ_TARGET(pvl_text)
//     {
//         qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::TextMatch, qvfuzz::TextFile);
//     }
//
// and one line `qv_fuzz_target(pvl_text)` in fuzz/CMakeLists.txt. Its seed inputs
// live in fuzz/corpus/pvl_text/. The same file builds a libFuzzer program (with
// -DQV_FUZZ=ON and clang) and takes part in the corpus replay of the plain test run.
//
// Before each input the harness puts the program back as it starts: fresh program
// state, no windows, empty media and web folders, quiet fakes for the desktop
// services (no dialog, no download, no sound). Everything a reader writes goes into
// one private temporary folder (mode 0700) that is removed when the process ends.
// A reader's run-time errors and the end of the program are expected outcomes; any
// other exception, a crash, a sanitizer report or a broken check below is a finding.
#include "core/services/loaders/Loaders.h"
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qvfuzz {

// One input, as libFuzzer hands it over.
struct Input {
    const uint8_t* data;
    size_t size;
    QByteArray bytes() const { return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)); }
};

using Body = void (*)(const Input&);

// Adds a target to the program's list (done by QV_FUZZ_TARGET).
struct Registration {
    Registration(const char* name, Body body);
};

struct Target {
    const char* name;
    Body body;
};
// Every target linked into this program, in registration order.
const std::vector<Target>& Targets();

// Prepares the process once: the offscreen application, the private folder and the
// fake services. Safe to call again.
void Initialise(int* argc, char*** argv);
// Runs one input through a target; afterwards the program is reset and the scratch
// folder emptied, ready for the next input.
void RunOne(const Target& target, const Input& input);
// The program as it starts: fresh state, no windows, the media cache in the scratch folder.
void ResetProgram();

// ---- What targets use ------------------------------------------------------

// The private folder of this process and the folder the program's media cache and
// downloaded web copies go to (both inside it).
QString PrivateFolder();
QString ScratchFolder();   // emptied before every input; inputs are written here

// Writes the input to ScratchFolder()/folder/fileName and returns the path. The
// scratch folder holds "in" (exercise files), "program" (the program's folder),
// "config", "docs", "tmp" (the system's temporary folder) and "media" (the media cache).
QString WriteInputFile(const Input& input, const QString& fileName, const char* folder = "in");

enum FileForm { TextFile, Package };

// The name an input is opened under: "lesson" and the kind's extension (".PVL",
// ".pvl3"), or, for an input of odd length, the single-game name of a browser's
// cache copy ("_3ir_lesson[1]._VL", "_3ir_lesson[1]._vl3"), so that the fuzzer
// reaches the single-game and web-copy roads too.
QString ExerciseFileName(qv::ExerciseKind kind, FileForm form, const Input& input);

// Writes the input as an exercise file of that name and opens it with the kind's
// loader (the front page is not opened). Checks that every media path the load
// produced lies inside the private folder.
int OpenExerciseFile(const Input& input, qv::ExerciseKind kind, FileForm form);

// The way into one window: writes the input as OpenExerciseFile does and opens it with
// the kind's loader, which this time loads the window it hands over to (the kind's
// front page, or the activity a single-game file starts at once) as the program does;
// then lets the window's load run out (what it left for the event loop is handled).
// Returns the loader's result: 0 when the window was loaded, else the run-time error
// that stopped the load or the window. The windows are closed with the program's
// reset after the input. A target over one window is then
//
//     QV_FUZZ_TARGET(pvl_window)
//     {
//         qvfuzz::OpenExerciseWindow(input, qv::ExerciseKind::TextMatch, qvfuzz::TextFile);
//     }
//
// and what it does with the window once it is there (clicks, keys, timer handlers) is
// the target's own.
int OpenExerciseWindow(const Input& input, qv::ExerciseKind kind, FileForm form);

// Ends the run with a finding when path (made absolute, links resolved where they
// exist) is not inside the private folder. An empty path passes.
void RequireInsidePrivateFolder(const QString& path, const char* what);

// A finding: prints the message and aborts, so libFuzzer keeps the input.
[[noreturn]] void Finding(const QString& message);

} // namespace qvfuzz

#define QV_FUZZ_TARGET(name)                                                     \
    static void qvfuzz_body_##name(const qvfuzz::Input& input);                  \
    static const qvfuzz::Registration qvfuzz_registration_##name{#name, &qvfuzz_body_##name}; \
    static void qvfuzz_body_##name([[maybe_unused]] const qvfuzz::Input& input)
