#pragma once
// The page printer's failures as the program's run-time errors: a font size that is
// not above 0 raises 380, a document already ended or one the printer did not print
// raises 482 ("Printer error").
//
//   RaisingPrintErrors([&] { page.Print(text); page.EndDoc(); });
#include "platform/PagePrinter.h"
#include <functional>

namespace qv {

constexpr int kPrinterError = 482;

// Raises the run-time error of a failure of the page printer.
[[noreturn]] void RaisePrintFailure(const platform::PrintFailure& failure);

// Runs the steps; a failure of the page printer among them comes out as its run-time
// error.
void RaisingPrintErrors(const std::function<void()>& steps);

} // namespace qv
