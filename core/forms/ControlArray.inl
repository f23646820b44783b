#pragma once
#include "core/runtime/VbError.h"
#include <iterator>

namespace qv {

template <typename T>
void ControlArray<T>::install(int index, T* c)
{
    m_members[index] = c;
    c->Click = [this, index] { if (Click) Click(index); };
    c->DblClick = [this, index] { if (DblClick) DblClick(index); };
    c->MouseDown = [this, index](int b, int s, double x, double y) { if (MouseDown) MouseDown(index, b, s, x, y); };
    c->MouseUp = [this, index](int b, int s, double x, double y) { if (MouseUp) MouseUp(index, b, s, x, y); };
    c->MouseMove = [this, index](int b, int s, double x, double y) { if (MouseMove) MouseMove(index, b, s, x, y); };
    c->KeyDown = [this, index](int& k, int s) { if (KeyDown) KeyDown(index, k, s); };
    c->KeyPress = [this, index](int& k) { if (KeyPress) KeyPress(index, k); };
    if constexpr (requires { c->Change; })
        c->Change = [this, index] { if (Change) Change(index); };
}

template <typename T>
T& ControlArray<T>::Load(int index)
{
    if (exists(index))
        Raise(360);
    if (m_members.empty())
        Raise(340);
    T& first = *m_members.begin()->second;
    // The member before it in the array's order (the lowest where none is lower).
    const auto above = m_members.lower_bound(index);
    const VbControl* previous = above == m_members.begin() ? nullptr : std::prev(above)->second.data();
    T* c = nullptr;
    if constexpr (requires { T::LoadedLike(m_form, first); })
        c = T::LoadedLike(m_form, first);
    else
        c = new T(m_form, first.placeWidget());
    c->copyFrom(first);
    c->setIndex(index);
    static_cast<VbControl*>(c)->setVisible(false);
    install(index, c);
    FollowInDesignOrder(*c, previous ? *previous : static_cast<const VbControl&>(first));
    return *c;
}

template <typename T>
void ControlArray<T>::Unload(int index)
{
    auto it = m_members.find(index);
    if (it == m_members.end())
        Raise(340);
    if (it->second)
        delete static_cast<T*>(it->second.data());
    m_members.erase(it);
}

} // namespace qv
