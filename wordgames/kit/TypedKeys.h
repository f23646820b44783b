#pragma once
// The keys typed in a word game's window, seen before any of its controls: each key
// press is read by its own key code (the letters A to Z, the digits, the keypad's digits;
// 0 for ł, č, é, a dead key and every other key, wherever the layout puts them) and
// handed to the game, which says whether it took the key; keys it does not take go on
// to the control as usual. (The window's key reader: Form::setKeyReader.)
#include <functional>

class QKeyEvent;

namespace qv {
class Form;
}

namespace qv::wordgames {

class TypedKeys {
public:
    TypedKeys(Form& form, std::function<bool(int keyCode)> onKey);
    ~TypedKeys();
    TypedKeys(const TypedKeys&) = delete;
    TypedKeys& operator=(const TypedKeys&) = delete;

private:
    bool read(QKeyEvent* key);
    Form& m_form;
    std::function<bool(int)> m_onKey;
    bool m_taken = false;   // the last press was taken: its release goes too
};

} // namespace qv::wordgames
