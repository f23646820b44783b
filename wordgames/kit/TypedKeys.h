#pragma once
// The keys typed in a word game's window, seen before any of its controls: each key
// press is read by its own key code (the letters A to Z, the digits, the keypad's digits;
// 0 for ł, č, é, a dead key and every other key, wherever the layout puts them) and
// handed to the game, which says whether it took the key; keys it does not take go on
// to the control as usual.
#include <QObject>
#include <functional>

namespace qv {
class Form;
}

namespace qv::wordgames {

class TypedKeys : public QObject {
public:
    TypedKeys(Form& form, std::function<bool(int keyCode)> onKey);
    ~TypedKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& m_form;
    std::function<bool(int)> m_onKey;
    bool m_taken = false;   // the last press was taken: its release goes too
};

} // namespace qv::wordgames
