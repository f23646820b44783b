#pragma once
// Placeholder media written once into the player's private temporary folder.
#include <QString>

namespace qv {

// Writes the bytes of a resource of the program to a new file at path, unless a file
// is there already (it is then kept as it is). The file is created exclusively, so an
// existing file or link is never written through. True when the file is there after.
bool LoadDataIntoFile(const QString& resource, const QString& path);

// The placeholder picture of a pair without a picture, as a file in the private
// temporary folder; the picture resource itself when no file can be written there.
QString PlaceholderPictureFile();

// The placeholder picture as the program carries it.
QString PlaceholderPictureResource();

} // namespace qv

namespace qv {

class VbImage;

// Shows the picture file in an image control; a picture that cannot be read (missing,
// unreadable, not a picture, too large to decode) shows the placeholder picture
// instead. True when the file itself could be shown.
bool ShowPictureOrPlaceholder(VbImage& image, const QString& path);

} // namespace qv
