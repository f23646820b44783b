/*
 * Turns presses on a window's record and play pictures into calls on the shared voice capture, and
 * redraws the controls from the result. Mouse, timer and hide events change the RecorderModel
 * first and then call show, which reads the model back and sets the pictures, status label and
 * timer. The model touches no widgets and gets the capture as an argument. After construction the
 * window still has to call Place for the positions and Load for the tooltips and a fresh model.
 */
#include "core/services/media/VoiceRecorder.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QEvent>
#include <QFontMetrics>

namespace qv {

namespace {
// Room between the status text and its frame (design twips).
constexpr double kStatusRoomX = 60, kStatusRoomY = 15;
} // namespace

// ---- The model ---------------------------------------------------------------------

void RecorderModel::RecordPress(platform::VoiceCapture& capture)
{
    if (!capture.available() || !capture.startRecording()) {
        // Nothing records: say so, and leave the take and the play picture as they were.
        m_status = Status::NoDevice;
        // A press can find the model still Recording if the release before it never arrived. That
        // recording is closed here, and hasTake() decides whether play becomes usable.
        if (m_state == State::Recording) {
            capture.stopRecording();
            m_state = capture.hasTake() ? State::Recorded : State::NothingRecorded;
        }
        return;
    }
    m_state = State::Recording;
    m_status = Status::Recording;
}

void RecorderModel::RecordRelease(platform::VoiceCapture& capture)
{
    // Cleared before the state check: a refused press leaves NoDevice showing with nothing
    // recording, and its release must still hide the message.
    m_status = Status::Hidden;
    if (m_state != State::Recording)
        return;   // already stopped by the limit, or nothing was recording
    capture.stopRecording();
    m_state = State::Recorded;
}

void RecorderModel::PlayPress(platform::VoiceCapture& capture)
{
    if (m_state != State::Recorded)
        return;   // the greyed picture lies on top: nothing happens
    m_playDown = true;
    capture.play();
}

// Only the picture comes up again; the capture is not told, so letting go does not stop the
// playback.
void RecorderModel::PlayRelease() { m_playDown = false; }

void RecorderModel::Leave(platform::VoiceCapture& capture)
{
    m_playDown = false;
    // The status is tested as well so that a NoDevice message does not survive the hiding;
    // RecordRelease stops the capture only when the state is Recording.
    if (m_state == State::Recording || m_status != Status::Hidden)
        RecordRelease(capture);
}

// ---- The controls ------------------------------------------------------------------

void PlaceStatusAboveRecordRight(VbLabel& status, const VbImage& record)
{
    // With the picture at left 5000, top 3000 and width 375, a label of 1200 by 240 goes to left
    // 4175 and top 2730.
    status.setLeft(record.Left() + record.Width() - status.Width());
    status.setTop(record.Top() - 30 - status.Height());
}

VoiceRecorder::VoiceRecorder(Form* form)
    : QObject(form), recbuttonimage(form), playbuttonimage(form), playbuttoninactive(form),
      statuslabel(form), recbuttontimer(form), m_form(form)
{
    const auto picture = [](VbImage& image, const char* name) {
        image.setStretch(true);
        image.trySetPicture(QStringLiteral(":/pictures/common/") + QLatin1String(name));
        image.Move(0, 0, kButtonSize, kButtonSize);
    };
    picture(recbuttonimage.add(0), "rec.svg");
    picture(recbuttonimage.add(1), "rec_down.svg");
    picture(playbuttonimage.add(0), "play.svg");
    picture(playbuttonimage.add(1), "play_down.svg");
    picture(playbuttoninactive, "play_grey.svg");
    recbuttonimage(1).setVisible(false);
    playbuttonimage(1).setVisible(false);
    recbuttonimage(1).ZOrder(0);
    playbuttonimage(1).ZOrder(0);
    // Raised last, so the grey picture lies over both play pictures and takes the presses while it
    // shows.
    playbuttoninactive.ZOrder(0);

    statuslabel.setBackStyle(1);
    statuslabel.setBackColor(QColor(0xFF, 0xF4, 0xC2));
    statuslabel.setForeColor(QColor(0x3A, 0x46, 0x60));
    statuslabel.setBorderStyle(1);
    statuslabel.setFontBold(true);
    statuslabel.setFontSize(9);
    statuslabel.QLabel::setAlignment(Qt::AlignCenter);
    statuslabel.setVisible(false);

    recbuttontimer.setEnabled(false);
    recbuttontimer.setInterval(kLimitMs);
    recbuttontimer.Timer = [this] { recbuttontimer_Timer(); };

    recbuttonimage.MouseDown = [this](int i, int, int, double, double) { recbuttonimage_MouseDown(i); };
    recbuttonimage.MouseUp = [this](int i, int, int, double, double) { recbuttonimage_MouseUp(i); };
    playbuttonimage.MouseDown = [this](int i, int, int, double, double) { playbuttonimage_MouseDown(i); };
    playbuttonimage.MouseUp = [this](int i, int, int, double, double) { playbuttonimage_MouseUp(i); };

    // Only a default: placeStatus looks it up at each placing, so a window may assign its own
    // after construction.
    PlaceStatus = PlaceStatusAboveRecordRight;
    // A recording ends when its window hides or unloads.
    form->installEventFilter(this);
}

VoiceRecorder::~VoiceRecorder()
{
    // Covers a window destroyed while recording without a hide event first. The capture outlives
    // this object and would otherwise go on recording.
    if (m_model.state() == RecorderModel::State::Recording) {
        auto& capture = platform::voiceCapture();
        if (capture.isRecording())
            capture.stopRecording();
    }
}

void VoiceRecorder::Place(double recordLeft, double recordTop, double playLeft, double playTop, double size)
{
    recbuttonimage(0).Move(recordLeft, recordTop, size, size);
    recbuttonimage(1).Move(recordLeft, recordTop, size, size);
    playbuttonimage(0).Move(playLeft, playTop, size, size);
    playbuttonimage(1).Move(playLeft, playTop, size, size);
    playbuttoninactive.Move(playLeft, playTop, size, size);
}

void VoiceRecorder::Load()
{
    recbuttonimage(0).setToolTipText(AT(333));
    statuslabel.setCaption(AT(334));
    placeStatus();
    playbuttonimage(0).setToolTipText(AT(335));
    // A fresh model starts at NothingRecorded, so play is greyed even if the capture still holds a
    // take from another window.
    m_model = RecorderModel();
    show();
}

void VoiceRecorder::fitStatus()
{
    // As large as its text, with its frame and a little room around the text.
    const QFontMetrics metrics(statuslabel.font());
    const double s = CurrentLayoutScale();
    const double frame = statuslabel.BorderStyle() != 0 ? 2 * 15 : 0;
    // Font metrics are in pixels, at 15 twips each. A text 100 pixels wide at scale 1 gives 1500 +
    // 30 for the frame + 120 of room = 1650 twips; at scale 2 only the room doubles, giving 1770.
    statuslabel.setWidth(metrics.horizontalAdvance(statuslabel.text()) * 15.0 + frame + 2 * kStatusRoomX * s);
    statuslabel.setHeight(metrics.height() * 15.0 + frame + 2 * kStatusRoomY * s);
}

void VoiceRecorder::placeStatus()
{
    // The size comes first, since the default placing works from the label's width and height.
    fitStatus();
    if (PlaceStatus)
        PlaceStatus(statuslabel, recbuttonimage(0));
    if (rewriteStatusTag && !statuslabel.Tag().isEmpty())
        TagLeftTop(statuslabel, static_cast<int>(statuslabel.Left()), static_cast<int>(statuslabel.Top()));
}

void VoiceRecorder::setShown(bool shown)
{
    m_shown = shown;
    // The two base pictures are switched only here; show handles what lies over them, from the
    // model.
    for (VbControl* c : std::initializer_list<VbControl*>{&recbuttonimage(0), &playbuttonimage(0)})
        c->setVisible(shown);
    show();
}

void VoiceRecorder::show()
{
    if (!m_shown) {
        for (VbControl* c : std::initializer_list<VbControl*>{&recbuttonimage(1), &playbuttonimage(1), &playbuttoninactive,
                                                              &statuslabel})
            c->setVisible(false);
        recbuttontimer.setEnabled(false);
        return;
    }
    // The timer is only stopped here. Starting it belongs to the record press, where the limit
    // begins to count.
    if (!m_model.timerRunning())
        recbuttontimer.setEnabled(false);
    recbuttonimage(1).setVisible(m_model.recordDown());
    playbuttoninactive.setVisible(m_model.playGreyed());
    playbuttonimage(1).setVisible(m_model.playDown());
    switch (m_model.status()) {
    case RecorderModel::Status::Hidden:
        statuslabel.setVisible(false);
        break;
    case RecorderModel::Status::Recording:
    case RecorderModel::Status::NoDevice:
        statuslabel.setCaption(m_model.status() == RecorderModel::Status::Recording ? AT(334) : UI(161));
        // The two captions differ in length, so the label is fitted and placed again each time it
        // shows.
        placeStatus();
        statuslabel.ZOrder(0);
        statuslabel.setVisible(true);
        break;
    }
}

void VoiceRecorder::recbuttonimage_MouseDown(int)
{
    m_model.RecordPress(platform::voiceCapture());
    // The limit counts from this press.
    recbuttontimer.setEnabled(m_model.timerRunning());
    show();
}

void VoiceRecorder::recbuttonimage_MouseUp(int)
{
    m_model.RecordRelease(platform::voiceCapture());
    show();
}

void VoiceRecorder::recbuttontimer_Timer()
{
    // Reaching the limit counts as a release. The real release that follows finds the state
    // already Recorded and only hides the status, which is hidden by then.
    m_model.RecordRelease(platform::voiceCapture());
    show();
}

void VoiceRecorder::playbuttonimage_MouseDown(int)
{
    m_model.PlayPress(platform::voiceCapture());
    show();
}

void VoiceRecorder::playbuttonimage_MouseUp(int)
{
    m_model.PlayRelease();
    show();
}

bool VoiceRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form && event->type() == QEvent::Hide) {
        m_model.Leave(platform::voiceCapture());
        show();
    }
    // The event is observed, not consumed, so the window still handles its own hiding.
    return false;
}

} // namespace qv
