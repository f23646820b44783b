#pragma once
// The program's own message box and input box windows, and the message host that
// shows them modally.
#include "core/forms/FormHost.h"
#include "core/forms/MessageHost.h"
#include <functional>

namespace qv {

// What the message box and the input box share: a white tool window in Arial 9 points
// with four buttons, the prompt label, its hidden one-line copy and the warning picture.
class BoxForm : public Form {
    Q_OBJECT
public:
    BoxForm();

    ControlArray<VbCommandButton> Command1{this};   // buttons 1 to 4 at 0 to 3
    VbLabel Label1{this};                          // the prompt as shown (wraps)
    VbLabel Label2{this};                          // the prompt on one line (hidden, measures)
    VbImage Image1{this};                          // the warning picture
    QString Response;                              // the answer the box gives back

    // The bottom of the prompt (or of the picture) after the layout, twips.
    int PromptBottom() const { return m_bottom; }
    int IconGap() const { return m_iconGap; }
    // The buttons that stand in the row, left to right.
    std::vector<int> ShownButtons() const;

    // Runs when the box has hidden itself after an answer (the modal show ends).
    std::function<void()> Answered;

    // Called by the modal show once the box is on screen.
    virtual void Opened() = 0;

protected:
    // Captions, which buttons show, the picture, the width (the prompt's and the title's)
    // and the height of the prompt; `narrowWidth` is the width for short prompts.
    void LayoutPrompt(const MessageRequest& r, double narrowWidth);
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    virtual void CloseBox() = 0;

    int m_bottom = 0;
    int m_iconGap = 0;
    int m_buttonRow = 0;
};

// The message box: one to four buttons; a press answers with the caption shown.
class frmMsgBox2 : public BoxForm {
    Q_OBJECT
    QV_FORM(frmMsgBox2)
public:
    frmMsgBox2();
    // The load: lays the box out for the request, centred on the caller frame
    // (CallerTop ... CallerHeight), and closes the accents palette.
    void Prepare(const MessageRequest& r);
    void Command1_Click(int index);
    void Opened() override;

protected:
    void CloseBox() override;
};

// The input box: the prompt, a text field of at most 50 characters and the buttons;
// OK answers with the text trimmed, Cancel and the close box with "#cancel#".
class frmInputBox2 : public BoxForm {
    Q_OBJECT
    QV_FORM(frmInputBox2)
public:
    frmInputBox2();
    VbTextBox Text1{this};

    // The load: lays the box out for the request and centres it on the screen.
    void Prepare(const MessageRequest& r);
    // Activation: centres the buttons in the row and puts the focus in the text field.
    void Form_Activate() override;
    void Command1_Click(int index);
    void Opened() override;

protected:
    void CloseBox() override;
    bool event(QEvent* e) override;
};

// The message host of the running program: shows each box modally and returns its answer.
class BoxWindowHost : public MessageHost {
public:
    QString show(const MessageRequest& request) override;
};

// Installs the box windows as the program's message host.
void InstallBoxWindows();

} // namespace qv
