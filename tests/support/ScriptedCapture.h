#pragma once
// A voice capture service for window tests: it records nothing and says what it was asked.
#include "platform/Platform.h"
#include <memory>

namespace qvtest {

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

} // namespace qvtest
