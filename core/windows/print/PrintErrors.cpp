/*
 * Turns the page printer's PrintFailure into a VbError, so that RunPrint has one type of error to
 * catch.
 */
#include "PrintErrors.h"
#include "core/runtime/VbError.h"

namespace qv {

void RaisePrintFailure(const platform::PrintFailure& failure)
{
    if (failure.kind() == platform::PrintFailure::Kind::BadFontSize) Raise(380);
    throw VbError(kPrinterError, QStringLiteral("Printer error"));
}

void RaisingPrintErrors(const std::function<void()>& steps)
{
    try {
        // Other exceptions, VbError included, pass through unchanged.
        steps();
    } catch (const platform::PrintFailure& failure) {
        RaisePrintFailure(failure);
    }
}

} // namespace qv
