#include "FormHost.h"
#include "Guard.h"
#include "platform/ModalWindow.h"
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace qv {

FormHost& FormHost::instance()
{
    static FormHost host;
    return host;
}

Form* FormHost::find(const QString& name) const
{
    auto it = m_forms.find(name);
    if (it == m_forms.end() || !it->second || it->second->isUnloaded())
        return nullptr;
    return it->second.data();
}

Form& FormHost::loadNew(const QString& name, const std::function<Form*()>& make)
{
    Form* f = make();
    m_forms[name] = f;            // known before its Form_Load runs
    f->m_loading = true;
    f->m_loaded = true;
    // The focus rests until the window's own code puts it elsewhere; where the load left
    // it resting, it rests again as the load has made the window (a box shown for typing
    // takes the caret).
    f->restFocus();
    QWidget* rested = f->focusWidget();
    try {
        {
            StackBatch batch(*f);   // one restack for every control the load makes
            f->Form_Load();
        }
        if (!f->m_unloaded && (f->focusWidget() == rested || f->focusRests())) f->restFocusAsItOpens();
    } catch (...) {
        // A load that failed leaves no half-made window behind: the next load of this
        // name starts afresh.
        f->m_loading = false;
        if (!f->m_unloaded) {
            retire(*f);
            if (m_active == f)
                m_active = nullptr;
            auto it = m_forms.find(name);
            if (it != m_forms.end() && it->second == f)
                m_forms.erase(it);
            f->deleteLater();
        }
        throw;
    }
    f->m_loading = false;
    if (f->m_unloadedDuringLoad || f->m_unloaded)
        Raise(364);
    return *f;
}

void FormHost::retire(Form& f)
{
    f.m_unloaded = true;
    for (VbTimer* t : f.timers())
        t->setEnabled(false);
    f.hide();
}

void FormHost::registerFactory(const QString& name, std::function<Form*()> make)
{
    m_factories[name] = std::move(make);
}

bool FormHost::hasFactory(const QString& name) const { return m_factories.count(name) > 0; }

std::vector<QString> FormHost::factoryNames() const
{
    std::vector<QString> names;
    for (const auto& [name, make] : m_factories) names.push_back(name);
    return names;
}

std::function<Form*()> FormHost::factory(const QString& name) const
{
    auto it = m_factories.find(name);
    return it == m_factories.end() ? std::function<Form*()>() : it->second;
}

void FormHost::unregisterFactory(const QString& name) { m_factories.erase(name); }

Form& FormHost::loadByName(const QString& name)
{
    if (Form* f = find(name))
        return *f;
    auto it = m_factories.find(name);
    if (it == m_factories.end())
        Raise(5);
    return loadNew(name, it->second);
}

Form& FormHost::showByName(const QString& name)
{
    Form& f = loadByName(name);
    show(f);
    return f;
}

void FormHost::show(Form& f)
{
    if (f.isUnloaded())
        Raise(364);
    if (f.WindowState() == vbMinimized)
        f.setWindowState(vbNormal);
    f.applyGeometry();
    f.restackNowIfAsked();   // shown during its load: stacked as it will stay
    f.show();
    f.raise();
    f.activateWindow();
    activated(f);
}

void FormHost::showModal(Form& f)
{
    // Ends the modal loop as the window hides (an unload hides it too) or goes; not as
    // the window manager minimises it (the window comes back at once).
    class Watch : public QObject {
    public:
        explicit Watch(QEventLoop& loop) : m_loop(loop) {}
    protected:
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide && !e->spontaneous())
                m_loop.quit();
            return false;
        }
    private:
        QEventLoop& m_loop;
    };

    QPointer<Form> window(&f);
    f.setWindowModality(Qt::ApplicationModal);
    show(f);
    if (!window || window->isHidden() || window->isUnloaded()) {
        if (window) window->setWindowModality(Qt::NonModal);
        return;
    }
    QEventLoop loop;
    Watch watch(loop);
    f.installEventFilter(&watch);
    const platform::ModalComeback comeback(f);
    QObject::connect(&f, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    if (window) {
        window->removeEventFilter(&watch);
        window->setWindowModality(Qt::NonModal);
    }
}

void FormHost::activated(Form& f)
{
    if (m_active == &f || f.isUnloaded() || f.isLoading())
        return;
    m_active = &f;
    Guarded(&f, [&f] { f.Form_Activate(); });
}

void FormHost::hide(Form& f)
{
    f.hide();
    if (m_active == &f)
        m_active = nullptr;
}

bool FormHost::unload(Form& f, int mode)
{
    if (f.m_unloaded)
        return true;
    int cancel = 0;
    f.Form_QueryUnload(cancel, mode);
    if (cancel != 0 || f.m_unloaded)
        return f.m_unloaded;
    f.Form_Unload(cancel);
    if (cancel != 0 || f.m_unloaded)
        return f.m_unloaded;
    if (f.m_loading)
        f.m_unloadedDuringLoad = true;
    retire(f);
    if (m_active == &f)
        m_active = nullptr;
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        if (it->second == &f) {
            m_forms.erase(it);
            break;
        }
    }
    f.deleteLater();
    return true;
}

void FormHost::deferred(std::function<void()> action)
{
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        Guarded(nullptr, action);
    });
}

void FormHost::endProgram(int exitStatus)
{
    m_ended = true;
    m_exitStatus = exitStatus;
    for (auto& [name, f] : m_forms) {
        if (!f) continue;
        retire(*f);
        f->deleteLater();
    }
    m_forms.clear();
    m_active = nullptr;
    // Only a running event loop is told to end; a later one must still run.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(exitStatus);
    throw EndProgramUnwind{};
}

std::vector<Form*> FormHost::forms() const
{
    std::vector<Form*> v;
    for (auto& [name, f] : m_forms)
        if (f && !f->isUnloaded()) v.push_back(f);
    return v;
}

void FormHost::resetForTests()
{
    for (auto& [name, f] : m_forms) {
        if (!f) continue;
        retire(*f);
        delete f.data();
    }
    m_forms.clear();
    m_active = nullptr;
    m_ended = false;
    m_exitStatus = 0;
}

} // namespace qv
