#pragma once
#include <functional>

namespace qv {

class Form;

// Thrown by EndProgram to unwind the running handler; the guard swallows it.
struct EndProgramUnwind {};

// Every entry from Qt into window code passes here: when the window has been
// unloaded nothing runs; a run-time error becomes the run-time error message and
// the program goes on. No exception ever crosses into Qt.
void Guarded(Form* form, const std::function<void()>& handler);

} // namespace qv
