#pragma once
#include "Platform.h"

// Factories of the Linux bodies of the platform services.
namespace qv::platform::linux_ {
std::unique_ptr<Display> makeDisplay();
std::unique_ptr<Folders> makeFolders();
std::unique_ptr<SettingsStore> makeSettings();
std::unique_ptr<FileAssociations> makeFileAssociations();
std::unique_ptr<OpenDialog> makeOpenDialog();
std::unique_ptr<SaveDialog> makeSaveDialog();
std::unique_ptr<MediaPlayer> makeMediaPlayer();
std::unique_ptr<VoiceCapture> makeVoiceCapture();
std::unique_ptr<Downloader> makeDownloader();
std::unique_ptr<PageAddressLocator> makePageAddressLocator();
std::unique_ptr<OtherInstances> makeOtherInstances();
std::unique_ptr<Printer> makePrinter();

// A private per-user folder (created with mode 0700 when missing); its path even when it
// cannot be made, "" when something other than a folder of that name is in its place.
QString privateFolder(const QString& base, const QString& name);
} // namespace qv::platform::linux_
