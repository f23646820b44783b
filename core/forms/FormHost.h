#pragma once
#include "Form.h"
#include "core/runtime/VbError.h"
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

namespace qv {

// Keeps one default instance of each window class, as the program expects, and runs
// their life cycle: load, show, hide, unload (with QueryUnload), restart and the end.
class FormHost {
public:
    static FormHost& instance();

    // The default instance, loaded when needed. A window that unloads itself during
    // its own load makes this raise 364 (its errors in Form_Load reach the caller).
    template <typename T> T& load()
    {
        if (Form* f = find(T::FormName))
            return static_cast<T&>(*f);
        return static_cast<T&>(loadNew(T::FormName, [] { return new T(); }));
    }
    template <typename T> T* find() { return static_cast<T*>(find(T::FormName)); }
    template <typename T> T& show()
    {
        T& f = load<T>();
        show(f);
        return f;
    }
    template <typename T> bool unload()
    {
        if (Form* f = find(T::FormName)) return unload(*f, vbFormCode);
        return true;
    }

    Form* find(const QString& name) const;
    Form& loadNew(const QString& name, const std::function<Form*()>& make);

    // Windows known by name, for code that cannot name their class.
    void registerFactory(const QString& name, std::function<Form*()> make);
    bool hasFactory(const QString& name) const;
    // The names of every window known by name, in alphabetical order.
    std::vector<QString> factoryNames() const;
    // The factory of a window known by name (empty when none) and forgetting one, so
    // that tests can stand a window in for another and put the real one back.
    std::function<Form*()> factory(const QString& name) const;
    void unregisterFactory(const QString& name);
    Form& loadByName(const QString& name);      // raises 5 when unknown
    Form& showByName(const QString& name);

    void show(Form& f);
    // Shows a window modally: returns once it is hidden or unloaded. Other windows'
    // timers keep firing meanwhile.
    void showModal(Form& f);
    void hide(Form& f);
    // Runs Form_QueryUnload (may cancel) and Form_Unload, stops the window's timers,
    // hides and forgets it; it is deleted later. Returns false when cancelled.
    bool unload(Form& f, int mode = vbFormCode);
    // Unload now, then a fresh instance loads and shows from a zero-delay timer.
    template <typename T> void restart()
    {
        if (Form* f = find(T::FormName)) unload(*f, vbFormCode);
        deferred([this] { show(load<T>()); });
    }
    void deferred(std::function<void()> action);

    // Ends the program: every window goes without its unload events, the event loop
    // ends with the exit status (0: ended as asked; a start that failed ends with
    // another), and the running handler is unwound.
    [[noreturn]] void endProgram(int exitStatus = 0);
    bool programEnded() const { return m_ended; }
    int exitStatus() const { return m_exitStatus; }

    std::vector<Form*> forms() const;
    Form* activeForm() const { return m_active; }
    // Tells the host a window became active (fires Form_Activate once per change).
    void activated(Form& f);

    // For tests: unloads every window without events and forgets the end.
    void resetForTests();

private:
    FormHost() = default;
    // Marks a window unloaded, stops its timers and hides it; forgetting and deleting
    // it is left to the caller.
    static void retire(Form& f);
    std::map<QString, QPointer<Form>> m_forms;
    std::map<QString, std::function<Form*()>> m_factories;
    QPointer<Form> m_active;
    bool m_ended = false;
    int m_exitStatus = 0;
};

inline FormHost& Host() { return FormHost::instance(); }

// Ends the program (the original's End), with the exit status a program that ends as
// asked has, or another.
[[noreturn]] inline void EndProgram(int exitStatus = 0) { FormHost::instance().endProgram(exitStatus); }
// The exit status of a program whose start failed (told in its box first).
inline constexpr int kStartFailedExitStatus = 1;

// Registers a window class by its name (in the window's .cpp).
#define QV_REGISTER_FORM(Class)                                                          \
    namespace {                                                                          \
    const bool qv_registered_##Class = [] {                                              \
        ::qv::FormHost::instance().registerFactory(QString::fromLatin1(Class::FormName), \
                                                   [] { return new Class(); });          \
        return true;                                                                     \
    }();                                                                                 \
    }

} // namespace qv
