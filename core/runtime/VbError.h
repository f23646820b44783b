#pragma once
#include <QString>
#include <exception>

namespace qv {

// A run-time error as the exercise logic raises and catches it: a number and its
// description. Handlers compare numbers (53 file not found, 62 input past end ...).
class VbError : public std::exception {
public:
    explicit VbError(int number);
    VbError(int number, QString description);

    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override;

    // The standard description of a run-time error number ("" when unknown).
    static QString standardDescription(int number);

private:
    int m_number;
    QString m_description;
    mutable QByteArray m_what;
};

// Raises error `number` with its standard description.
[[noreturn]] void Raise(int number);

} // namespace qv
