/*
 * Converts and compares values that may be empty, a number or a text. The comparison of two
 * Variants looks at the right-hand kind and hands over to the overload for a number or a text.
 */
#include "Variant.h"
#include "Conversions.h"
#include "VbError.h"

namespace qv {

double Variant::toDouble() const
{
    if (isEmpty()) return 0.0;
    if (isNumber()) return std::get<double>(m_v);
    return CDblStrict(std::get<QString>(m_v));
}

int Variant::toInt() const { return CLng(toDouble()); }

QString Variant::toString() const
{
    if (isEmpty()) return QString();
    if (isString()) return std::get<QString>(m_v);
    return NumberText(std::get<double>(m_v));
}

bool operator==(const Variant& a, double b)
{
    if (a.isEmpty()) return b == 0.0;
    if (a.isNumber()) return std::get<double>(a.m_v) == b;
    // A text against a number compares as numbers when the text is one.
    bool ok = false;
    // "2.0" equals 2 here, but a text that is no number, even "", raises error 13 instead of
    // comparing unequal.
    const double v = std::get<QString>(a.m_v).trimmed().toDouble(&ok);
    if (!ok) Raise(13);
    return v == b;
}

bool operator==(const Variant& a, const QString& b)
{
    if (a.isEmpty()) return b.isEmpty();
    if (a.isString()) return std::get<QString>(a.m_v) == b;
    // The number is compared as NumberText writes it: 0.5 equals ".5", not "0.5".
    return a.toString() == b;
}

bool operator==(const Variant& a, const Variant& b)
{
    if (b.isEmpty()) {
        if (a.isEmpty()) return true;
        if (a.isNumber()) return std::get<double>(a.m_v) == 0.0;
        return std::get<QString>(a.m_v).isEmpty();
    }
    if (b.isNumber()) return a == std::get<double>(b.m_v);
    return a == std::get<QString>(b.m_v);
}

} // namespace qv
