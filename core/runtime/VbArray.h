#pragma once
#include "VbError.h"
#include <vector>
#include <cstddef>
#include <cstdint>

namespace qv {

// The elements of an array, kept in pages that are made when one of their elements
// is first reached for writing. A page that was never written reads as start values,
// so an array of ten thousand entries costs next to nothing until it is filled.
template <typename T>
class ArrayPages {
public:
    static constexpr int kPageBits = 9;
    static constexpr size_t kPageSize = size_t(1) << kPageBits;

    // n elements, all at their start value.
    void reset(size_t n)
    {
        m_size = n;
        m_pages.clear();
        m_pages.resize((n + kPageSize - 1) / kPageSize);
    }
    // n elements, keeping those below n; elements beyond the old size start fresh.
    void resize(size_t n)
    {
        const size_t oldPages = m_pages.size();
        const size_t pages = (n + kPageSize - 1) / kPageSize;
        m_pages.resize(pages);
        m_size = n;
        // Only the old last page and the new last page may be short of their length.
        for (size_t p : {oldPages, pages}) {
            if (p == 0 || p > pages) continue;
            auto& page = m_pages[p - 1];
            if (!page.empty()) page.resize(pageLength(p - 1));
        }
    }
    // Every element back to its start value; the pages are given back.
    void clear() { reset(m_size); }

    size_t size() const { return m_size; }
    // Elements that hold storage (pages made so far).
    size_t held() const
    {
        size_t n = 0;
        for (const auto& page : m_pages) n += page.size();
        return n;
    }

    T& at(size_t k)
    {
        auto& page = m_pages[k >> kPageBits];
        if (page.empty()) page.resize(pageLength(k >> kPageBits));
        return page[k & (kPageSize - 1)];
    }
    const T& at(size_t k) const
    {
        const auto& page = m_pages[k >> kPageBits];
        if (page.empty()) return startValue();
        return page[k & (kPageSize - 1)];
    }

private:
    size_t pageLength(size_t page) const
    {
        const size_t start = page * kPageSize;
        return m_size - start < kPageSize ? m_size - start : kPageSize;
    }
    static const T& startValue()
    {
        static const T value{};
        return value;
    }

    size_t m_size = 0;
    std::vector<std::vector<T>> m_pages;
};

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
        m_data.reset(static_cast<size_t>(n));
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
    void clear() { m_data.clear(); }

    int lbound() const { return m_lo; }
    int ubound() const { return m_hi; }
    int size() const { return m_hi - m_lo + 1; }
    bool contains(int i) const { return i >= m_lo && i <= m_hi; }
    // Elements that take memory: those of the pages written so far.
    size_t heldElements() const { return m_data.held(); }

    T& operator[](int i) { check(i); return m_data.at(static_cast<size_t>(i - m_lo)); }
    const T& operator[](int i) const { check(i); return m_data.at(static_cast<size_t>(i - m_lo)); }
    T& operator()(int i) { return (*this)[i]; }
    const T& operator()(int i) const { return (*this)[i]; }

    static constexpr int64_t kMaxElements = 16 * 1024 * 1024;

private:
    void check(int i) const { if (i < m_lo || i > m_hi) Raise(9); }
    int m_lo, m_hi;
    ArrayPages<T> m_data;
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
        m_data.reset(static_cast<size_t>(n));
    }
    void clear() { m_data.clear(); }

    int lbound(int dim) const { return dim == 1 ? m_lo1 : m_lo2; }
    int ubound(int dim) const { return dim == 1 ? m_hi1 : m_hi2; }
    size_t heldElements() const { return m_data.held(); }

    T& operator()(int i, int j) { return m_data.at(index(i, j)); }
    const T& operator()(int i, int j) const { return m_data.at(index(i, j)); }

private:
    size_t index(int i, int j) const
    {
        if (i < m_lo1 || i > m_hi1 || j < m_lo2 || j > m_hi2) Raise(9);
        return static_cast<size_t>((int64_t(i) - m_lo1) * (int64_t(m_hi2) - m_lo2 + 1) + (j - m_lo2));
    }
    int m_lo1 = 0, m_hi1 = -1, m_lo2 = 0, m_hi2 = -1;
    ArrayPages<T> m_data;
};

} // namespace qv
