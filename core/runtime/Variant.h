#pragma once
#include <QString>
#include <variant>

namespace qv {

// A value that is empty or holds a number or a text. An empty value compares
// equal to 0 and to "", and a number or text stored in it comes back unchanged.
class Variant {
public:
    Variant() = default;
    Variant(double n) : m_v(n) {}
    Variant(int n) : m_v(static_cast<double>(n)) {}
    Variant(long n) : m_v(static_cast<double>(n)) {}
    Variant(long long n) : m_v(static_cast<double>(n)) {}
    Variant(const QString& s) : m_v(s) {}
    Variant(QString&& s) : m_v(std::move(s)) {}
    Variant(const char* s) : m_v(QString::fromUtf8(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_v); }
    bool isNumber() const { return std::holds_alternative<double>(m_v); }
    bool isString() const { return std::holds_alternative<QString>(m_v); }

    // Numeric value: empty is 0; a text is converted as an assignment would
    // (error 13 when it is not a number).
    double toDouble() const;
    // Whole number, halves to even (error 6 / 13 as the conversion gives).
    int toInt() const;
    // Text: empty is "", a number is written locale-free.
    QString toString() const;

    void clear() { m_v = std::monostate{}; }

    friend bool operator==(const Variant& a, const Variant& b);
    friend bool operator==(const Variant& a, double b);
    friend bool operator==(const Variant& a, int b) { return a == static_cast<double>(b); }
    friend bool operator==(const Variant& a, const QString& b);
    friend bool operator==(const Variant& a, const char* b) { return a == QString::fromUtf8(b); }

private:
    std::variant<std::monostate, double, QString> m_v;
};

} // namespace qv
