#pragma once
// The common fixture of the window tests: clean program state, no windows, private
// folders, a 1024 x 768 screen and a scripted message-box host.
#include "core/forms/FormHost.h"
#include "core/forms/MessageHost.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace qvtest {

// Records every box and answers from a queue (default: the first visible button,
// or "#cancel#" for an input box).
class ScriptedMessages : public qv::MessageHost {
public:
    QString show(const qv::MessageRequest& r) override;
    std::vector<qv::MessageRequest> shown;
    std::deque<QString> answers;
    void answer(const QString& a) { answers.push_back(a); }
    // Answers computed from the request (takes precedence over the queue when set).
    std::function<QString(const qv::MessageRequest&)> responder;
    const qv::MessageRequest& last() const { return shown.back(); }
    bool anyPromptContains(const QString& text) const;
};

class FakeDisplay : public qv::platform::Display {
public:
    double w = 1024 * 15.0, h = 768 * 15.0;
    double screenWidthTwips() const override { return w; }
    double screenHeightTwips() const override { return h; }
};

class FakeFolders : public qv::platform::Folders {
public:
    QString root;
    QString documents, temp, config, program;
    std::map<QString, QString> env;
    QString documentsFolder() const override { return documents; }
    QString tempFolder() const override { return temp; }
    QString configFolder() const override { return config; }
    QString programFolder() const override { return program; }
    QString environment(const QString& name) const override
    {
        auto it = env.find(name);
        return it == env.end() ? QString() : it->second;
    }
};

class MemorySettings : public qv::platform::SettingsStore {
public:
    std::map<QString, QString> values;
    QString get(const QString& app, const QString& section, const QString& key, const QString& def) const override
    {
        auto it = values.find(app + u'/' + section + u'/' + key);
        return it == values.end() ? def : it->second;
    }
    void set(const QString& app, const QString& section, const QString& key, const QString& value) override
    {
        values[app + u'/' + section + u'/' + key] = value;
    }
};

// The open and save dialogs: each request kept, answered from a queue ("" when none
// is left: cancelled).
template <typename Dialog, typename Request>
class ScriptedFileDialog : public Dialog {
public:
    std::vector<Request> requests;
    std::deque<QString> answers;
    QString choose(const Request& r) override
    {
        requests.push_back(r);
        if (answers.empty()) return QString();
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};
using ScriptedOpenDialog = ScriptedFileDialog<qv::platform::OpenDialog, qv::platform::OpenRequest>;
using ScriptedSaveDialog = ScriptedFileDialog<qv::platform::SaveDialog, qv::platform::SaveRequest>;

class FakeMediaPlayer : public qv::platform::MediaPlayer {
public:
    QString file;
    bool playing = false;
    bool paused = false;
    quint64 id = 0;
    std::vector<QString> played;
    void play(const QString& path) override { file = path; playing = true; paused = false; ++id; played.push_back(path); }
    void stop() override { playing = false; paused = false; ++id; }
    void pause() override { if (playing) paused = true; }
    void resume() override { paused = false; }
    bool isPaused() const override { return playing && paused; }
    qint64 position() const override { return 0; }
    bool isPlaying() const override { return playing; }
    QString currentFile() const override { return file; }
    quint64 soundId() const override { return id; }
    void finish() { playing = false; paused = false; if (onEnded) onEnded(); }
};

// A printer that paints each page into an image the test can look at.
class FakePrinter : public qv::platform::Printer {
public:
    QStringList names{QStringLiteral("Test Printer")};
    std::vector<QImage> pages;
    QString lastJob;
    QStringList printerNames() const override { return names; }
    QString defaultPrinter() const override { return names.value(0); }
    bool print(const QString&, const QString& jobTitle, const std::function<bool(QPainter&, int)>& paint) override;
};

// Other running players, as the test says they are.
class FakeOtherInstances : public qv::platform::OtherInstances {
public:
    QStringList published, others;
    void publish(const QStringList& titles) override { published = titles; }
    QStringList otherWindowTitles() const override { return others; }
};

class QvTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs queued events (deferred loads, deleteLater) a few times.
    static void pump(int rounds = 3);
    QString tempPath(const QString& name) const { return m_dir.filePath(name); }
    // A file of these bytes in the test's own folder; its path.
    QString writeTemp(const QString& name, const QByteArray& bytes) const;
    // Overwrites the file's bytes from 1/`part` of its length on with noise: its header
    // still reads, its body is damaged.
    static void damageFrom(const QString& path, int part);

    QTemporaryDir m_dir;
    ScriptedMessages* messages = nullptr;
    FakeDisplay* display = nullptr;
    FakeFolders* folders = nullptr;
    MemorySettings* settings = nullptr;
    ScriptedOpenDialog* openDialog = nullptr;
    ScriptedSaveDialog* saveDialog = nullptr;
    FakeMediaPlayer* media = nullptr;
    std::unique_ptr<ScriptedMessages> m_messages;
    // Start-up errors the program reported (instead of its system message box).
    QStringList startupErrorPrompts;
};

// Counts every show and hide of the windows of one form class while it lives (a window
// that shows, hides and shows again flickers).
template <class FormClass>
struct ShowHideWatch : QObject {
    int shows = 0, hides = 0;
    ShowHideWatch() { qApp->installEventFilter(this); }
    ~ShowHideWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (qobject_cast<FormClass*>(o)) {
            if (e->type() == QEvent::Show) ++shows;
            if (e->type() == QEvent::Hide) ++hides;
        }
        return false;
    }
};

} // namespace qvtest
