#pragma once
// The sound, recording, download and printing services as the program installs them at
// start: each opens its module (a shared library beside the program, with Qt
// Multimedia, Qt Network or Qt Print Support behind it) the first time it has work to
// do, so start-up does not load those libraries. Without the module they behave as
// without a sound device, a network or a printer: every sound ends at once, nothing
// records, every download fails, there is no printer to print on.
#include "Platform.h"
#include "PrintJob.h"
#include <optional>

namespace qv::platform {

// An entry point of one of the program's modules: from the process when a module is
// already part of it (a program linked with it), otherwise from the module file of
// that name in the running program's own folder, never from anywhere else. Null when
// it cannot be had; a module that failed to open is not tried again.
void* moduleEntry(const char* moduleFile, const char* symbol);

// The module files and their entry points (extern "C", each returning a new service).
inline constexpr const char* kSoundModule = "libquarvelin-sound.so";
inline constexpr const char* kDownloadModule = "libquarvelin-download.so";
inline constexpr const char* kMediaPlayerEntry = "qv_make_media_player";
inline constexpr const char* kVoiceCaptureEntry = "qv_make_voice_capture";
inline constexpr const char* kDownloaderEntry = "qv_make_downloader";
inline constexpr const char* kPrintModule = "libquarvelin-print.so";
inline constexpr const char* kPrinterEntry = "qv_make_printer";          // Printer*
inline constexpr const char* kPdfPrinterEntry = "qv_make_pdf_printer";  // Printer* writing into a PDF file
inline constexpr const char* kPrinterJobsEntry = "qv_printer_jobs";      // JobPrinter* of a Printer*

class OnDemandMediaPlayer : public MediaPlayer {
public:
    explicit OnDemandMediaPlayer(const char* moduleFile = kSoundModule, const char* entry = kMediaPlayerEntry);
    ~OnDemandMediaPlayer() override;
    void play(const QString& path) override;
    void stop() override;
    void pause() override;
    void resume() override;
    bool isPaused() const override;
    bool isPlaying() const override;
    qint64 position() const override;
    QString currentFile() const override;
    quint64 soundId() const override;

private:
    MediaPlayer& target();

    const char* m_module;
    const char* m_entry;
    std::unique_ptr<MediaPlayer> m_target;   // made on the first play()
    quint64 m_idsBefore = 0;                 // sounds stopped before there was one
};

class OnDemandVoiceCapture : public VoiceCapture {
public:
    explicit OnDemandVoiceCapture(const char* moduleFile = kSoundModule, const char* entry = kVoiceCaptureEntry);
    ~OnDemandVoiceCapture() override;
    bool available() const override;
    bool startRecording() override;
    void stopRecording() override;
    bool isRecording() const override;
    bool hasTake() const override;
    qint64 takeMilliseconds() const override;
    bool play() override;
    void stopPlaying() override;
    bool isPlaying() const override;

private:
    VoiceCapture* target() const;   // opens the module; null without one

    const char* m_module;
    const char* m_entry;
    mutable std::unique_ptr<VoiceCapture> m_target;
    mutable bool m_tried = false;
};

class OnDemandDownloader : public Downloader {
public:
    explicit OnDemandDownloader(const char* moduleFile = kDownloadModule, const char* entry = kDownloaderEntry);
    QString download(const QString& url, const QString& targetPath) override;

private:
    const char* m_module;
    const char* m_entry;
    std::unique_ptr<Downloader> m_target;
    bool m_tried = false;
};

// The desktop's printers, from the print module on first use.
class OnDemandPrinter : public Printer, public JobPrinter {
public:
    explicit OnDemandPrinter(const char* moduleFile = kPrintModule, const char* entry = kPrinterEntry);
    // The printer named "PDF" that writes every job into the file `path` (the module's
    // PdfPrinter); without the module it prints nothing.
    static std::unique_ptr<OnDemandPrinter> pdfFile(const QString& path, const char* moduleFile = kPrintModule,
                                                    const char* entry = kPdfPrinterEntry);
    ~OnDemandPrinter() override;
    QStringList printerNames() const override;
    QString defaultPrinter() const override;
    bool print(const QString& printerName, const QString& jobTitle,
               const std::function<bool(QPainter&, int)>& paint) override;
    PaperGeometry paper(const QString& printerName) const override;
    bool acceptsCopies(const QString& printerName, int copies) const override;
    bool printJob(const PrintJob& job) override;
    FileFailure fileFailure() const override;
    int fileError() const override;

private:
    Printer* target() const;

    const char* m_module;
    const char* m_entry;
    std::optional<QString> m_pdfPath;
    mutable bool m_tried = false;
    mutable std::unique_ptr<Printer> m_target;
    mutable JobPrinter* m_jobs = nullptr;
};

} // namespace qv::platform
