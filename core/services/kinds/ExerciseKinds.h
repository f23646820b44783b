#pragma once
// The eight kinds of exercise file and what the program knows of each, in one table:
// the package reader's code (and so the file endings), the side folder of a text
// file's media, the front page, the texts of the program's front page, the web-copy
// messages and the course page's colours. The loaders, the program's front page, the
// course pages, the web copies and the package reader all read it.
#include <QString>
#include <optional>
#include <vector>

namespace qv {

// The eight kinds of exercise file.
enum class ExerciseKind { TextMatch, PictureMatch, SoundMatch, PicSound, GridMatch, MixGap, Dialogue, MultiChoice };

struct KindColour {
    int r, g, b;
};

struct ExerciseKindFacts {
    ExerciseKind kind;
    const char* kindCode;          // "pvl", ...: the package reader's code; the package
                                   // ending is the code & "3", the text extension "." & its capitals
    const char* textExtension;     // ".PVL", ...
    const char* sideFolderSuffix;  // "_sounds", "_pics", "_files", "_dialsound"; "" for none
    const char* frontPage;         // the window the loaders hand over to
    const char* englishName;       // for messages that have no text of their own
    int nameText;                  // the kind's name: UIText(LangBase + nameText)
    int tooltipText;               // the program's front page: its tile's tooltip
    int filterText;                // ... and its open dialog's filter
    int webNotFoundText;           // web copies: the page cannot be found (0: no web copies)
    int webFailedText;             // ... a download failed
    bool webOneSound;              // the one sound of the kind is all a web copy downloads
    bool appendThreeToPackagePath; // a package saved under a text extension is read from path & "3"
    bool makesDisplayName;         // a single-game text file shows as name.P?? (not Multi-Choice)
    bool frontPageBeforeHiding;    // the front page loads before the program's front page hides
    KindColour courseTextColour;   // the course page: description of a hovered or selected row
    KindColour courseButtonColour; // ... and its number square
};

// Every kind, in the order of ExerciseKind.
const std::vector<ExerciseKindFacts>& ExerciseKinds();
const ExerciseKindFacts& KindFacts(ExerciseKind kind);

// The kind of a package reader's code: "pvl" or "_vl" and so on, in any letter case.
std::optional<ExerciseKind> KindFromCode(const QString& code);

// The kind a path names by its ending, in lower case, tried in the order Text,
// Picture, Multi-Choice, Sound, Pic-Sound, Doz & Oro, Dialogue, Grid Match: the last
// stemLength letters of the code ("vl" for 2, "pvl" for 3), with or without "3".
// With 2 it knows single-game files ("._vl", "._vl3") too; with 3 it does not.
std::optional<ExerciseKind> KindByEnding(const QString& path, int stemLength);

} // namespace qv
