#pragma once
// The voice recorder a window carries: hold the record picture to record the learner's
// voice (20 seconds at most), press the play picture to hear it from its start. Every
// recorder in the program works on the one capture service (platform::voiceCapture()),
// so a new take replaces the old one everywhere; a window loaded anew still starts with
// nothing to play. Nothing is saved.
#include "core/forms/Form.h"
#include <QObject>
#include <functional>

namespace qv {

namespace platform {
class VoiceCapture;
}

// What the recorder shows, by the learner's presses; no widgets.
class RecorderModel {
public:
    enum class State { NothingRecorded, Recording, Recorded };
    // What the status label says while it shows.
    enum class Status { Hidden, Recording, NoDevice };

    State state() const { return m_state; }
    Status status() const { return m_status; }
    bool recordDown() const { return m_state == State::Recording; }   // the pressed record picture
    bool playGreyed() const { return m_state != State::Recorded; }    // play cannot be used
    bool playDown() const { return m_playDown; }                      // the pressed play picture
    bool timerRunning() const { return m_state == State::Recording; } // the 20-second limit

    // A press on the record picture starts a new take. Without an input device, or
    // when it refuses, nothing records: the status says so and the rest stays as it was.
    void RecordPress(platform::VoiceCapture& capture);
    // The release of the record picture, or the 20-second limit: the take is done.
    void RecordRelease(platform::VoiceCapture& capture);
    // A press on the play picture plays the take from its start (nothing while greyed).
    void PlayPress(platform::VoiceCapture& capture);
    void PlayRelease();
    // The window hid or unloaded: a recording it was making ends there.
    void Leave(platform::VoiceCapture& capture);

private:
    State m_state = State::NothingRecorded;
    Status m_status = Status::Hidden;
    bool m_playDown = false;
};

// The recorder's controls on a window, with their handlers. The window places the
// pictures (Place) and calls Load from its Form_Load.
class VoiceRecorder : public QObject {
public:
    static constexpr int kLimitMs = 20000;
    static constexpr double kButtonSize = 375;   // twips

    explicit VoiceRecorder(Form* form);
    ~VoiceRecorder() override;

    ControlArray<VbImage> recbuttonimage;    // 0 record, 1 record held down (on 0)
    ControlArray<VbImage> playbuttonimage;   // 0 play, 1 play held down (on 0)
    VbImage playbuttoninactive;              // play greyed, on top of play; no events
    VbLabel statuslabel;
    VbTimer recbuttontimer;                  // the longest recording

    // Puts the record and play pictures at their places (design twips), size x size.
    void Place(double recordLeft, double recordTop, double playLeft, double playTop, double size = kButtonSize);
    // The window's load: tooltips, the status text and its place.
    void Load();

    void recbuttonimage_MouseDown(int index);
    void recbuttonimage_MouseUp(int index);
    void recbuttontimer_Timer();
    void playbuttonimage_MouseDown(int index);
    void playbuttonimage_MouseUp(int index);

    // Where the status label goes: by default its right edge on the record picture's
    // right edge and its bottom 30 twips above the picture's top.
    std::function<void(VbLabel& status, const VbImage& record)> PlaceStatus;
    // Whether placing the status label also rewrites its layout tag, so that later
    // layouts keep the place.
    bool rewriteStatusTag = false;
    // Whether the window shows the recorder at all (a window that carries it only for
    // some exercises): when not, every picture and the status stay hidden.
    void setShown(bool shown);
    bool shown() const { return m_shown; }

    const RecorderModel& model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();
    void fitStatus();
    void placeStatus();

    Form* m_form;
    RecorderModel m_model;
    bool m_shown = true;
};

// The default place of the status label (the front pages').
void PlaceStatusAboveRecordRight(VbLabel& status, const VbImage& record);

} // namespace qv
