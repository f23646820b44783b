#pragma once
// Control arrays.
#include "Control.h"
#include "core/runtime/VbError.h"
#include <QPointer>
#include <map>
#include <vector>

namespace qv {

void FollowInDesignOrder(VbControl& loaded, const VbControl& previous);   // Design.h

// A control array: members by index; Load(i) makes a new member from the lowest one.
template <typename T>
class ControlArray {
public:
    explicit ControlArray(Form* form, QWidget* container = nullptr) : m_form(form), m_container(container) {}
    ~ControlArray() = default;

    // Designer members: created visible, placed by the window (made with `made`, the
    // control's own further construction arguments, if any).
    template <typename... Made>
    T& add(int index, Made&&... made)
    {
        auto* c = new T(m_form, m_container, std::forward<Made>(made)...);
        c->setIndex(index);
        install(index, c);
        return *c;
    }
    // Run-time Load: copies every property of the lowest member (tag included) and
    // starts hidden; where the design orders the array, it takes its place in the focus
    // order after the member before it. Raises 360 when the index exists already.
    T& Load(int index);
    // Unload a run-time member.
    void Unload(int index);

    bool exists(int index) const { return m_members.count(index) > 0; }
    T& operator()(int index) const
    {
        auto it = m_members.find(index);
        if (it == m_members.end() || !it->second) Raise(340);
        return *it->second;
    }
    T& operator[](int index) const { return (*this)(index); }
    int LBound() const { return m_members.empty() ? 0 : m_members.begin()->first; }
    int UBound() const { return m_members.empty() ? -1 : m_members.rbegin()->first; }
    int Count() const { return static_cast<int>(m_members.size()); }
    std::vector<int> indices() const
    {
        std::vector<int> v;
        for (auto& [i, c] : m_members) v.push_back(i);
        return v;
    }

    // Handlers shared by every member, now and later (receive the index).
    std::function<void(int)> Click;
    std::function<void(int)> DblClick;
    std::function<void(int, int, int, double, double)> MouseDown;
    std::function<void(int, int, int, double, double)> MouseUp;
    std::function<void(int, int, int, double, double)> MouseMove;
    std::function<void(int, int&, int)> KeyDown;
    std::function<void(int, int&)> KeyPress;
    std::function<void(int)> Change;

private:
    void install(int index, T* c);
    Form* m_form;
    QWidget* m_container;
    std::map<int, QPointer<T>> m_members;
};

} // namespace qv

#include "ControlArray.inl"
