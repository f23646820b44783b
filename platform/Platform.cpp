/*
 * Keeps one process-wide instance of each desktop service and builds it only when it is first
 * asked for. An accessor goes through services() to its slot, and get() fills an empty slot from
 * the matching linux_ factory. A setter or resetToDefaults() changes the same slots, so a
 * replacement installed before the first access means the Linux body is never built. Nothing here
 * locks, so calls need to come from one thread at a time.
 */
#include "Platform.h"
#include "LinuxPlatform.h"

namespace qv::platform {
namespace {
// An empty pointer means "not made yet", not "unavailable". At exit the members are destroyed in
// reverse order, printer first and display last.
struct Services {
    std::unique_ptr<Display> display;
    std::unique_ptr<Folders> folders;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<FileAssociations> associations;
    std::unique_ptr<OpenDialog> openDialog;
    std::unique_ptr<SaveDialog> saveDialog;
    std::unique_ptr<MediaPlayer> mediaPlayer;
    std::unique_ptr<VoiceCapture> voiceCapture;
    std::unique_ptr<Downloader> downloader;
    std::unique_ptr<PageAddressLocator> locator;
    std::unique_ptr<OtherInstances> others;
    std::unique_ptr<Printer> printer;
};
Services& services()
{
    // Built on the first call, so code that runs during static initialization elsewhere can
    // already use the services.
    static Services s;
    return s;
}
template <typename T, typename Make>
T& get(std::unique_ptr<T>& slot, Make make)
{
    // The factory runs only for an empty slot: two display() calls in a row make one Display and
    // return the same object.
    if (!slot)
        slot = make();
    // The factory must have delivered an object, as the result is dereferenced unchecked. The
    // reference is good only until the slot is set or reset, so callers should not keep it across
    // either.
    return *slot;
}
} // namespace

Display& display() { return get(services().display, linux_::makeDisplay); }
Folders& folders() { return get(services().folders, linux_::makeFolders); }
SettingsStore& settings() { return get(services().settings, linux_::makeSettings); }
FileAssociations& fileAssociations() { return get(services().associations, linux_::makeFileAssociations); }
OpenDialog& openDialog() { return get(services().openDialog, linux_::makeOpenDialog); }
SaveDialog& saveDialog() { return get(services().saveDialog, linux_::makeSaveDialog); }
MediaPlayer& mediaPlayer() { return get(services().mediaPlayer, linux_::makeMediaPlayer); }
VoiceCapture& voiceCapture() { return get(services().voiceCapture, linux_::makeVoiceCapture); }
Downloader& downloader() { return get(services().downloader, linux_::makeDownloader); }
PageAddressLocator& pageAddressLocator() { return get(services().locator, linux_::makePageAddressLocator); }
OtherInstances& otherInstances() { return get(services().others, linux_::makeOtherInstances); }
Printer& printer() { return get(services().printer, linux_::makePrinter); }

// The previous object is destroyed here. Passing null empties the slot, and the next display()
// makes the Linux one again; the other setters work alike.
void setDisplay(std::unique_ptr<Display> p) { services().display = std::move(p); }
void setFolders(std::unique_ptr<Folders> p) { services().folders = std::move(p); }
void setSettings(std::unique_ptr<SettingsStore> p) { services().settings = std::move(p); }
void setFileAssociations(std::unique_ptr<FileAssociations> p) { services().associations = std::move(p); }
void setOpenDialog(std::unique_ptr<OpenDialog> p) { services().openDialog = std::move(p); }
void setSaveDialog(std::unique_ptr<SaveDialog> p) { services().saveDialog = std::move(p); }
void setMediaPlayer(std::unique_ptr<MediaPlayer> p) { services().mediaPlayer = std::move(p); }
void setVoiceCapture(std::unique_ptr<VoiceCapture> p) { services().voiceCapture = std::move(p); }
void setDownloader(std::unique_ptr<Downloader> p) { services().downloader = std::move(p); }
void setPageAddressLocator(std::unique_ptr<PageAddressLocator> p) { services().locator = std::move(p); }
void setOtherInstances(std::unique_ptr<OtherInstances> p) { services().others = std::move(p); }
void setPrinter(std::unique_ptr<Printer> p) { services().printer = std::move(p); }

// Destroys every current service at once but creates none: each comes back at its next access.
void resetToDefaults() { services() = Services{}; }

} // namespace qv::platform
