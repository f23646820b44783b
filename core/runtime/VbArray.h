#pragma once
#include "VbError.h"
#include <vector>
#include <cstddef>
#include <cstdint>

namespace qv {

// An array with explicit bounds; any index outside them raises error 9.
template <typename T>
class VbArray {
public:
    VbArray() : m_lo(0), m_hi(-1) {}
    VbArray(int lo, int hi) { redim(lo, hi); }

    // Resizes to lo..hi, clearing every element (ReDim). Sizes over the limit raise 7.
    void redim(int lo, int hi)
    {
        if (hi < lo - 1) Raise(9);
        const int64_t n = int64_t(hi) - lo + 1;
        if (n > kMaxElements) Raise(7);
        m_lo = lo; m_hi = hi;
        m_data.assign(static_cast<size_t>(n), T{});
    }
    // Resizes keeping the elements that stay inside (ReDim Preserve).
    void redimPreserve(int hi)
    {
        if (hi < m_lo - 1) Raise(9);
        const int64_t n = int64_t(hi) - m_lo + 1;
        if (n > kMaxElements) Raise(7);
        m_hi = hi;
        m_data.resize(static_cast<size_t>(n));
    }
    // Erase: every element back to its start value, bounds kept.
    void clear() { for (auto& e : m_data) e = T{}; }

    int lbound() const { return m_lo; }
    int ubound() const { return m_hi; }
    int size() const { return m_hi - m_lo + 1; }
    bool contains(int i) const { return i >= m_lo && i <= m_hi; }

    T& operator[](int i) { check(i); return m_data[static_cast<size_t>(i - m_lo)]; }
    const T& operator[](int i) const { check(i); return m_data[static_cast<size_t>(i - m_lo)]; }
    T& operator()(int i) { return (*this)[i]; }
    const T& operator()(int i) const { return (*this)[i]; }

    static constexpr int64_t kMaxElements = 16 * 1024 * 1024;

private:
    void check(int i) const { if (i < m_lo || i > m_hi) Raise(9); }
    int m_lo, m_hi;
    std::vector<T> m_data;
};

// A two-dimensional array (lo1..hi1, lo2..hi2); out of range raises 9.
template <typename T>
class VbArray2 {
public:
    VbArray2() = default;
    VbArray2(int lo1, int hi1, int lo2, int hi2) { redim(lo1, hi1, lo2, hi2); }

    void redim(int lo1, int hi1, int lo2, int hi2)
    {
        if (hi1 < lo1 - 1 || hi2 < lo2 - 1) Raise(9);
        const int64_t n = (int64_t(hi1) - lo1 + 1) * (int64_t(hi2) - lo2 + 1);
        if (n > VbArray<T>::kMaxElements) Raise(7);
        m_lo1 = lo1; m_hi1 = hi1; m_lo2 = lo2; m_hi2 = hi2;
        m_data.assign(static_cast<size_t>(n), T{});
    }
    void clear() { for (auto& e : m_data) e = T{}; }

    int lbound(int dim) const { return dim == 1 ? m_lo1 : m_lo2; }
    int ubound(int dim) const { return dim == 1 ? m_hi1 : m_hi2; }

    T& operator()(int i, int j) { return m_data[index(i, j)]; }
    const T& operator()(int i, int j) const { return m_data[index(i, j)]; }

private:
    size_t index(int i, int j) const
    {
        if (i < m_lo1 || i > m_hi1 || j < m_lo2 || j > m_hi2) Raise(9);
        return static_cast<size_t>((int64_t(i) - m_lo1) * (int64_t(m_hi2) - m_lo2 + 1) + (j - m_lo2));
    }
    int m_lo1 = 0, m_hi1 = -1, m_lo2 = 0, m_hi2 = -1;
    std::vector<T> m_data;
};

} // namespace qv
