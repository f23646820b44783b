#pragma once
#include <QString>

class QWidget;

namespace qv {

// The program's own message box: a prompt, a title (the product name in it is
// replaced, and the caller's variable is updated), up to four button captions
// (" " hides a button; "Okay" shows as OK) and a picture name (any non-empty name
// shows the warning picture). Centred on the calling window. Returns the caption of
// the pressed button, or "" from the close box.
QString MsgBox2(QWidget* caller, const QString& prompt, QString& title, const QString& button1,
                const QString& button2, const QString& button3, const QString& button4,
                const QString& icon);
QString MsgBox2(QWidget* caller, const QString& prompt, const QString& title, const QString& button1,
                const QString& button2 = QStringLiteral(" "), const QString& button3 = QStringLiteral(" "),
                const QString& button4 = QStringLiteral(" "), const QString& icon = QString());

// A notice: the prompt, the title and one OK button, as the activities show their
// help, their results and their end of game (captions "Okay", " ", " ", " ", no picture).
void Notice(QWidget* caller, const QString& prompt, const QString& title = QString());

// The program's input box, centred on the screen: the typed text trimmed, or "#cancel#"
// (the Cancel button or the close box). The short forms show OK and Cancel.
QString InputBox2(const QString& prompt, QString& title, const QString& button1, const QString& button2,
                  const QString& button3, const QString& button4, const QString& icon,
                  const QString& defaultText);
QString InputBox2(const QString& prompt, QString& title, const QString& defaultText);
QString InputBox2(const QString& prompt, const QString& title, const QString& defaultText = QString());

// What the boxes answer when cancelled.
inline const QString kInputCancelled = QStringLiteral("#cancel#");

// The title word that message-box titles replace by the product name.
inline const QString kProductTitleWord = QStringLiteral("Quarvelin");

// Records the frame of the window a message box centres on (CallerTop ... CallerHeight):
// a window up to 6000 twips wide gives its own bounds; a wider one outside full-screen
// mode also becomes the saved window frame; a wider one in full-screen mode records
// nothing. Without a window the screen is the frame.
void RecordCallerFrame(QWidget* caller);

} // namespace qv
