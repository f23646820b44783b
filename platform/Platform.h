#pragma once
// Stand-ins for the desktop services the player uses. Each is an interface with a
// Linux body on Qt/XDG and can be replaced (tests install fakes).
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace qv::platform {

// Screen metrics in twips (15 twips a pixel).
class Display {
public:
    virtual ~Display() = default;
    virtual double twipsPerPixelX() const { return 15.0; }
    virtual double twipsPerPixelY() const { return 15.0; }
    virtual double screenWidthTwips() const = 0;
    virtual double screenHeightTwips() const = 0;
    // The part of the screen a window may take (without the desktop's panels), twips;
    // by default the whole screen.
    virtual QRectF availableTwips() const { return QRectF(0, 0, screenWidthTwips(), screenHeightTwips()); }
};

// The user's folders.
class Folders {
public:
    virtual ~Folders() = default;
    virtual QString documentsFolder() const = 0;   // "" when there is none
    virtual QString tempFolder() const = 0;        // private per-user temporary folder (mode 0700)
    virtual QString configFolder() const = 0;      // per-user config folder of the player
    virtual QString programFolder() const = 0;     // where the program lives
    virtual QString environment(const QString& name) const = 0;
};

// Per-user settings store (application / section / key).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString get(const QString& app, const QString& section, const QString& key, const QString& def) const = 0;
    virtual void set(const QString& app, const QString& section, const QString& key, const QString& value) = 0;
};

// Registration of the exercise file types with the desktop.
class FileAssociations {
public:
    virtual ~FileAssociations() = default;
    // extension without dot -> description; programPath is quoted in the launcher.
    virtual void registerTypes(const QStringList& extensions, const QString& programPath) = 0;
};

// The open-file dialog. Returns "" when cancelled.
struct OpenRequest {
    QWidget* parent = nullptr;
    QString title;
    QString folder;
    QString fileName;
    QStringList filters;   // "Text Match (*.pvl *.pvl3)" style
    int filterIndex = 0;
};
class OpenDialog {
public:
    virtual ~OpenDialog() = default;
    virtual QString choose(const OpenRequest& request) = 0;
};

// The save-file dialog: a file name to write, "" when cancelled. Choosing a file that
// exists asks whether to replace it first (No keeps the dialog open). A name that ends
// without a file (at a "/") or in a folder that is not there is refused with a box that
// says why, and the dialog stays open.
struct SaveRequest {
    QWidget* parent = nullptr;
    QString title;
    QString folder;
    QString fileName;      // preset name
    QStringList filters;   // "PDF (*.pdf)" style; the first one's extension is added when none is typed
    QString noFileNameText;   // the box's words for a name without a file ("": the dialog's own)
};
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    virtual QString choose(const SaveRequest& request) = 0;
};

// Media playback of one sound at a time.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void play(const QString& path) = 0;   // replaces any sound playing
    virtual void stop() = 0;
    // A paused sound keeps its place and still counts as playing; resume() goes on
    // from there. Both do nothing without a sound.
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isPaused() const = 0;
    virtual bool isPlaying() const = 0;
    // Where the sound is, in ms from its start (0 without a sound).
    virtual qint64 position() const = 0;
    virtual QString currentFile() const = 0;
    // Tells one sound from the next: a new value with every play() and stop().
    virtual quint64 soundId() const = 0;
    // Called once when a sound ends or cannot be played.
    std::function<void()> onEnded;
};

// Recording the learner's voice into memory and playing it back.
class VoiceCapture {
public:
    virtual ~VoiceCapture() = default;
    virtual bool available() const = 0;
    virtual bool startRecording() = 0;            // replaces any take
    virtual void stopRecording() = 0;
    virtual bool isRecording() const = 0;
    virtual bool hasTake() const = 0;
    virtual qint64 takeMilliseconds() const = 0;
    virtual bool play() = 0;                      // from the start
    virtual void stopPlaying() = 0;
    virtual bool isPlaying() const = 0;
    std::function<void()> onPlayEnded;
};

// Downloads a URL (http, https, file) to a file; "" on success, else an error text.
class Downloader {
public:
    virtual ~Downloader() = default;
    virtual QString download(const QString& url, const QString& targetPath) = 0;
};

// The address of the web page a local copy of an exercise came from ("" when unknown).
class PageAddressLocator {
public:
    virtual ~PageAddressLocator() = default;
    virtual QString pageAddressOf(const QString& filePath, const QString& pageName) = 0;
};

// Other running player windows.
class OtherInstances {
public:
    virtual ~OtherInstances() = default;
    virtual void publish(const QStringList& windowTitles) = 0;   // this instance's titles
    virtual QStringList otherWindowTitles() const = 0;           // titles of other instances
};

// The printer: a list of printers and a page painter. Returns false when nothing printed.
class Printer {
public:
    virtual ~Printer() = default;
    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinter() const = 0;
    // paint is called with a QPainter on each page (page index from 0) and says whether more follow.
    virtual bool print(const QString& printerName, const QString& jobTitle,
                       const std::function<bool(QPainter&, int page)>& paint) = 0;
};

// The services in use. Each setter takes ownership; tests replace them freely.
Display& display();
Folders& folders();
SettingsStore& settings();
FileAssociations& fileAssociations();
OpenDialog& openDialog();
SaveDialog& saveDialog();
MediaPlayer& mediaPlayer();
VoiceCapture& voiceCapture();
Downloader& downloader();
PageAddressLocator& pageAddressLocator();
OtherInstances& otherInstances();
Printer& printer();

void setDisplay(std::unique_ptr<Display>);
void setFolders(std::unique_ptr<Folders>);
void setSettings(std::unique_ptr<SettingsStore>);
void setFileAssociations(std::unique_ptr<FileAssociations>);
void setOpenDialog(std::unique_ptr<OpenDialog>);
void setSaveDialog(std::unique_ptr<SaveDialog>);
void setMediaPlayer(std::unique_ptr<MediaPlayer>);
void setVoiceCapture(std::unique_ptr<VoiceCapture>);
void setDownloader(std::unique_ptr<Downloader>);
void setPageAddressLocator(std::unique_ptr<PageAddressLocator>);
void setOtherInstances(std::unique_ptr<OtherInstances>);
void setPrinter(std::unique_ptr<Printer>);

// Puts back the Linux bodies.
void resetToDefaults();

} // namespace qv::platform
