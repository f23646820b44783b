#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace qv {

// One message or input box as the program asks for it.
struct MessageRequest {
    QWidget* caller = nullptr;    // window the box centres on (none for input boxes)
    QString prompt;
    QString title;
    QStringList captions;         // four button captions, " " hides a button
    QString icon;                 // any non-empty name shows the box's picture
    bool input = false;           // an input box
    QString inputDefault;
};

// Shows boxes and returns what the learner answered: the caption of the pressed
// button ("" from the close box), or for an input box the typed text / "#cancel#".
class MessageHost {
public:
    virtual ~MessageHost() = default;
    virtual QString show(const MessageRequest& request) = 0;
};

MessageHost* messageHost();
// Installs the host (not owned). Passing nullptr puts back the fallback, which
// answers the first visible button without showing anything.
void setMessageHost(MessageHost* host);

// The run-time error message: "Runtime Error " n, CR, description, titled with the product name.
// Error 61 (a full disk) shows the plain disk-full text alone.
QString RunTimeErrorPrompt(int number, const QString& description);
void ShowRunTimeError(int number, const QString& description, QWidget* caller = nullptr);

} // namespace qv
