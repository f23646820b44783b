/*
 * Carries a run-time error number and its text as one C++ exception. Raise looks the text up
 * through the one-argument constructor and throws; code that needs its own wording builds the
 * exception from a number and a description. what() joins the two for handlers that know nothing
 * but std::exception.
 */
#include "VbError.h"

namespace qv {

VbError::VbError(int number) : VbError(number, standardDescription(number)) {}

VbError::VbError(int number, QString description)
    : m_number(number), m_description(std::move(description)) {}

// Joins number and text on the first call and keeps the bytes in the mutable m_what, so the
// returned pointer stays valid after the call. The bytes of a local variable would be gone before
// the caller could read them.
const char* VbError::what() const noexcept
{
    // The number goes in first and the description last, so a "%1" inside a description is kept as
    // text and not filled in. Error 9 gives "9 Subscript out of range".
    if (m_what.isEmpty())
        m_what = QStringLiteral("%1 %2").arg(m_number).arg(m_description).toUtf8();
    return m_what.constData();
}

QString VbError::standardDescription(int number)
{
    switch (number) {
    case 3: return QStringLiteral("Return without GoSub");
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case 10: return QStringLiteral("This array is fixed or temporarily locked");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 28: return QStringLiteral("Out of stack space");
    case 35: return QStringLiteral("Sub or Function not defined");
    case 48: return QStringLiteral("Error in loading DLL");
    case 51: return QStringLiteral("Internal error");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 54: return QStringLiteral("Bad file mode");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case 62: return QStringLiteral("Input past end of file");
    case 63: return QStringLiteral("Bad record number");
    case 67: return QStringLiteral("Too many files");
    case 68: return QStringLiteral("Device unavailable");
    case 70: return QStringLiteral("Permission denied");
    case 71: return QStringLiteral("Disk not ready");
    case 74: return QStringLiteral("Can't rename with different drive");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 91: return QStringLiteral("Object variable or With block variable not set");
    case 94: return QStringLiteral("Invalid use of Null");
    case 340: return QStringLiteral("Control array element does not exist");
    case 360: return QStringLiteral("Object already loaded");
    case 321: return QStringLiteral("Invalid file format");
    case 364: return QStringLiteral("Object was unloaded");
    case 380: return QStringLiteral("Invalid property value");
    case 481: return QStringLiteral("Invalid picture");
    // A number without a case, such as 326, gets this general text; a caller that wants better
    // words passes a description, as LoadCourseContentList does.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void Raise(int number) { throw VbError(number); }

} // namespace qv
