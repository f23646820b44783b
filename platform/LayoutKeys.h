#pragma once
// What the keyboard layout in force puts on a physical key, read from the window
// system: the key's first level, the one a press without Shift or AltGr types. A key is
// named by its X key code (a key event's native scan code under X).
#include <QtGlobal>

namespace qv::platform {

// The X keysym on the key's first level in the keyboard group of the press (the group
// travels in the key event's native modifiers): 0x61 for a, 0x2c for a comma, 0xf9 for
// ù, 0x1f9 for ů, 0xfe52 for a dead circumflex. 0 when the window system does not say:
// not on X, no such key code, a press in a third or fourth group (the X keyboard map
// does not tell where their levels start), or nothing on that level.
quint32 firstLevelKeysym(quint32 keyCode, quint32 nativeModifiers);

} // namespace qv::platform
