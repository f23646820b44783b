#include "KeyCompose.h"
#include <QByteArray>
#include <QKeyEvent>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

namespace qv::platform {

namespace {

// The toolkit numbers its dead keys as X numbers their keysyms, from the grave accent
// on: Qt::Key_Dead_Grave is 0x01001250, X's dead_grave 0xfe50, and so on to the last.
constexpr int kFirstDeadKey = Qt::Key_Dead_Grave;
constexpr int kLastDeadKey = 0x0100128f;
constexpr quint32 kFirstDeadKeysym = XKB_KEY_dead_grave;

bool IsDeadKey(int qtKey) { return qtKey >= kFirstDeadKey && qtKey <= kLastDeadKey; }

// The desktop's sequences, read once, at the first sequence typed: those of the user's
// language, as the toolkit finds them (the first of LC_ALL, LC_CTYPE and LANG that is
// set; the C locale reads the UTF-8 table of English), or where that language has none,
// those of the C locale.
xkb_compose_table* Sequences()
{
    struct Table {
        xkb_context* context = nullptr;
        xkb_compose_table* table = nullptr;
        Table()
        {
            QByteArray locale("C");
            for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
                const QByteArray value = qgetenv(name);
                if (!value.isEmpty()) {
                    locale = value;
                    break;
                }
            }
            context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
            if (!context) return;
            table = xkb_compose_table_new_from_locale(context, locale.constData(), XKB_COMPOSE_COMPILE_NO_FLAGS);
            if (!table) table = xkb_compose_table_new_from_locale(context, "C", XKB_COMPOSE_COMPILE_NO_FLAGS);
        }
        ~Table()
        {
            xkb_compose_table_unref(table);
            xkb_context_unref(context);
        }
    };
    static const Table sequences;
    return sequences.table;
}

} // namespace

quint32 KeysymOf(const QKeyEvent& e)
{
    const int key = e.key();
    if (IsDeadKey(key)) {
        const quint32 sent = e.nativeVirtualKey();
        return sent >= kFirstDeadKeysym && sent <= kFirstDeadKeysym + quint32(kLastDeadKey - kFirstDeadKey)
                   ? sent
                   : kFirstDeadKeysym + quint32(key - kFirstDeadKey);
    }
    if (key == Qt::Key_Multi_key) return XKB_KEY_Multi_key;
    const QList<uint> text = e.text().toUcs4();
    if (text.isEmpty() || text.front() < 0x20 || text.front() == 0x7f) return 0;
    return xkb_utf32_to_keysym(text.front());
}

bool BeginsComposing(const QKeyEvent& e) { return IsDeadKey(e.key()) || e.key() == Qt::Key_Multi_key; }

bool IsModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

int KeyOfCharacter(QChar c) { return c.isLetter() ? c.toUpper().unicode() : c.unicode(); }

KeyComposer::~KeyComposer() { xkb_compose_state_unref(m_state); }

bool KeyComposer::begin(const QKeyEvent& e)
{
    reset();
    if (!BeginsComposing(e)) return false;
    if (!m_state) {
        xkb_compose_table* table = Sequences();
        if (!table) return false;
        m_state = xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS);
        if (!m_state) return false;
    }
    return step(e).step == Step::Composing;
}

KeyComposer::Result KeyComposer::feed(const QKeyEvent& e)
{
    if (!composing() || IsModifierKey(e.key())) return {};
    return step(e);
}

KeyComposer::Result KeyComposer::step(const QKeyEvent& e)
{
    const quint32 keysym = KeysymOf(e);
    if (keysym == 0) {
        reset();
        return {Step::Cancelled};
    }
    xkb_compose_state_feed(m_state, keysym);
    switch (xkb_compose_state_get_status(m_state)) {
    case XKB_COMPOSE_COMPOSING:
        return {Step::Composing};
    case XKB_COMPOSE_COMPOSED: {
        char utf8[64] = {};
        xkb_compose_state_get_utf8(m_state, utf8, sizeof utf8);
        Result r{Step::Composed, QString::fromUtf8(utf8), xkb_compose_state_get_one_sym(m_state)};
        reset();
        // (A sequence that gives a keysym and no text, which no keyboard types, ends as
        // if cancelled.)
        if (r.text.isEmpty()) r.step = Step::Cancelled;
        return r;
    }
    case XKB_COMPOSE_CANCELLED:
    case XKB_COMPOSE_NOTHING:
        reset();
        return {Step::Cancelled};
    }
    return {};
}

bool KeyComposer::composing() const
{
    return m_state && xkb_compose_state_get_status(m_state) == XKB_COMPOSE_COMPOSING;
}

void KeyComposer::reset()
{
    if (m_state) xkb_compose_state_reset(m_state);
}

} // namespace qv::platform
