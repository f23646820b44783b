#pragma once
// Every window the program knows by name, each opened once with an exercise's data, as a
// learner comes to it: each example exercise opened as from the command line, its page
// and every tile the page offers started in turn (the passage's page once more with
// every section, so that it offers every tile); the course page, as the course edition
// opens it; and what none of these reached, by name over the first example it opens
// over. For the checks that go over every window (the fixture has prepared the program
// as ProgramStartTest does).
#include <QString>
#include <QStringList>
#include <functional>

namespace qv {
class Form;
}

namespace qvtest {

// The program started afresh as from its command line (every window before gone).
void StartProgram(const QString& commandLine);

// Hands each window to `visit` the first time it shows, active (the window may be
// unloaded afterwards); `folder` is the test's own, for the course. Gives the names of
// the windows none of the ways reached.
QStringList VisitEveryWindow(const QString& folder, const std::function<void(qv::Form&)>& visit);

} // namespace qvtest
