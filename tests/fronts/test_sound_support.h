#pragma once
// What the tests of the recorder and of the Sound and Pic-Sound pages share: the
// English texts, a scripted capture service and a stand-in activity.
#include "support/QvTest.h"
#include "core/forms/FormHost.h"
#include "core/services/texts/TextTables.h"
#include "core/state/ProgramState.h"
#include "fronts/MatchReturn.h"
#include "platform/Platform.h"

namespace qvtest {

inline void LoadEnglishTexts()
{
    qv::TextTableSink sink;
    sink.store = [](int id, const QString& text) { qv::state().UIText[id] = text; };
    sink.report = [](const qv::VbError&) {};
    for (int table : qv::TextTablesForLangBase(10000))
        qv::ParseTextTable(qv::TextTableResource(table), table, sink);
    qv::state().LangBase = 10000;
    qv::state().ActivityLangBase = 0;
}

// A capture service that records nothing and says what it was asked.
class ScriptedCapture : public qv::platform::VoiceCapture {
public:
    bool device = true;
    bool recording = false;
    bool take = false;
    int starts = 0, stops = 0, plays = 0;
    bool available() const override { return device; }
    bool startRecording() override
    {
        ++starts;
        if (!device) return false;
        recording = true;
        take = false;
        return true;
    }
    void stopRecording() override
    {
        ++stops;
        if (recording) take = true;
        recording = false;
    }
    bool isRecording() const override { return recording; }
    bool hasTake() const override { return take; }
    qint64 takeMilliseconds() const override { return take ? 1000 : 0; }
    bool play() override
    {
        ++plays;
        return take;
    }
    void stopPlaying() override {}
    bool isPlaying() const override { return false; }
};

inline ScriptedCapture& InstallScriptedCapture()
{
    auto c = std::make_unique<ScriptedCapture>();
    ScriptedCapture* p = c.get();
    qv::platform::setVoiceCapture(std::move(c));
    return *p;
}

// A stand-in activity registered under a real activity's name: it notes what it was
// started with, and refuses the data when asked to (as an activity that cannot use
// the pairs does).
struct StubLog {
    std::vector<QString> loaded;    // names, in load order
    std::vector<int> kindCodes;     // ExerciseKindCode seen at each load
    std::vector<QString> refuse;    // names that refuse
    bool refuses(const QString& name) const
    {
        return std::find(refuse.begin(), refuse.end(), name) != refuse.end();
    }
};
inline StubLog& Stubs()
{
    static StubLog log;
    return log;
}

class StubActivity : public qv::Form {
public:
    explicit StubActivity(QString name) : m_name(std::move(name)) {}
    QString formName() const override { return m_name; }
    void Form_Load() override
    {
        Stubs().loaded.push_back(m_name);
        Stubs().kindCodes.push_back(qv::state().ExerciseKindCode.toInt());
        if (Stubs().refuses(m_name))
            qv::MatchRefuse(*this);
    }
    void Return() { qv::MatchReturn(*this); }

private:
    QString m_name;
};

// Stands stub activities in for the given windows for the life of the object, and
// puts back whatever was registered before.
class StubActivities {
public:
    explicit StubActivities(const QStringList& names)
    {
        Stubs() = StubLog();
        for (const QString& n : names) {
            m_saved.emplace_back(n, qv::Host().factory(n));
            qv::Host().registerFactory(n, [n] { return new StubActivity(n); });
        }
    }
    ~StubActivities()
    {
        for (auto& [n, f] : m_saved) {
            if (f)
                qv::Host().registerFactory(n, f);
            else
                qv::Host().unregisterFactory(n);
        }
    }

private:
    std::vector<std::pair<QString, std::function<qv::Form*()>>> m_saved;
};

} // namespace qvtest
