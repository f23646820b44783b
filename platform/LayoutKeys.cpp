#include "LayoutKeys.h"
#include <QGuiApplication>
#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <memory>
#endif

namespace qv::platform {

quint32 firstLevelKeysym(quint32 keyCode, quint32 nativeModifiers)
{
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return 0;
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (keyCode < setup->min_keycode || keyCode > setup->max_keycode) return 0;
    // The X keyboard map gives each key the first two levels of group 1, then the first
    // two of group 2, then the further levels; the group of a press is bits 13 and 14
    // of its state. The map is asked afresh at each press, so a layout switched while
    // the program runs counts at once.
    const unsigned group = (nativeModifiers >> 13) & 3;
    if (group > 1) return 0;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, static_cast<xcb_keycode_t>(keyCode), 1), nullptr),
        &std::free);
    if (!map) return 0;
    const int first = 2 * static_cast<int>(group);
    if (first >= xcb_get_keyboard_mapping_keysyms_length(map.get())) return 0;
    return xcb_get_keyboard_mapping_keysyms(map.get())[first];
#else
    Q_UNUSED(keyCode);
    Q_UNUSED(nativeModifiers);
    return 0;
#endif
}

} // namespace qv::platform
