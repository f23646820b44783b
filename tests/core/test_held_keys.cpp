// A key held down presses once, in the window that had its press. Return held on a box
// whose Return opens another window (the copies box opening the save dialog) presses
// nothing there with its repeats, whether that window is one of the program's own or one
// of the toolkit's (a dialog with a default button, the file dialog), and whether the
// keyboard's repeats come marked as such or as the X server sends them (a release and a
// press of one time, unmarked); Return pressed afresh there presses its button.
#include "support/QvTest.h"
#include "core/forms/Design.h"
#include "core/forms/FormHost.h"
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace qv;

namespace {

// A box and its default button, as the copies dialog has them: Return in the box presses
// Print, and Print opens the next window.
class frmAsk : public Form {
    QV_FORM(frmAsk)
public:
    VbTextBox Text1{this};
    VbCommandButton Command1{this};   // Print, the default button
    int prints = 0;
    std::function<void()> onPrint;
    frmAsk()
    {
        setScaleSize(4000, 2000);
        static const ControlRow<frmAsk> kDesign[] = {
            {{&frmAsk::Text1}, 120, 120, 1000, 400, {.tab = 0}},
            {{&frmAsk::Command1}, 120, 700, 1500, 400, {.tab = 1}},
        };
        BuildDesign(*this, kDesign);
        Text1.setText(QStringLiteral("1"));
        Command1.setDefault(true);
        Command1.Click = [this] {
            ++prints;
            if (onPrint) onPrint();
        };
    }
};

// A window of the program's own with a name box and its default button, Save.
class frmSaveAs : public Form {
    QV_FORM(frmSaveAs)
public:
    VbTextBox Text1{this};
    VbCommandButton Command1{this};   // Save, the default button
    int saves = 0;
    frmSaveAs()
    {
        setScaleSize(4000, 2000);
        static const ControlRow<frmSaveAs> kDesign[] = {
            {{&frmSaveAs::Text1}, 120, 120, 2000, 400, {.tab = 0}},
            {{&frmSaveAs::Command1}, 120, 700, 1500, 400, {.tab = 1}},
        };
        BuildDesign(*this, kDesign);
        Text1.setText(QStringLiteral("sheet.pdf"));
        Command1.setDefault(true);
        Command1.Click = [this] { ++saves; };
    }
};

// The window Print opened, and what the learner sees of it.
struct Opened {
    QWidget* window = nullptr;
    std::function<int()> saves;   // presses of its Save
};

class HeldKeys : public qvtest::QvTest {
protected:
    void TearDown() override
    {
        toolkit.reset();
        Host().resetForTests();
        pump();
        QvTest::TearDown();
    }
    frmAsk& ShowAsk()
    {
        Form& f = Host().loadNew(QStringLiteral("frmAsk"), [] { return new frmAsk; });
        Host().show(f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        return static_cast<frmAsk&>(f);
    }

public:
    // The next windows Print opens.
    Opened OpenProgramWindow()
    {
        Form& f = Host().loadNew(QStringLiteral("frmSaveAs"), [] { return new frmSaveAs; });
        Host().show(f);
        auto& save = static_cast<frmSaveAs&>(f);
        return {&f, [&save] { return save.saves; }};
    }
    Opened OpenToolkitDialog()
    {
        auto dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        auto* name = new QLineEdit(QStringLiteral("sheet.pdf"), dialog.get());
        auto* save = new QPushButton(QStringLiteral("Save"), dialog.get());
        layout->addWidget(name);
        layout->addWidget(save);
        save->setDefault(true);
        QObject::connect(save, &QPushButton::clicked, dialog.get(), [this] { ++toolkitSaves; });
        dialog->show();
        dialog->activateWindow();
        name->setFocus();
        toolkit = std::move(dialog);
        return {toolkit.get(), [this] { return toolkitSaves; }};
    }
    Opened OpenFileDialog()
    {
        auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Save"), tempPath(QString()));
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->selectFile(QStringLiteral("sheet.pdf"));
        QObject::connect(dialog.get(), &QFileDialog::accepted, dialog.get(), [this] { ++toolkitSaves; });
        dialog->show();
        dialog->activateWindow();
        toolkit = std::move(dialog);
        return {toolkit.get(), [this] { return toolkitSaves; }};
    }

protected:
    std::unique_ptr<QDialog> toolkit;
    int toolkitSaves = 0;
};

} // namespace

TEST_F(HeldKeys, ReturnHeldOnTheBoxThatOpensAWindowPressesNothingThereWithItsRepeats)
{
    struct Window {
        const char* name;
        Opened (HeldKeys::*open)();
    };
    const Window windows[] = {
        {"a window of the program's", &HeldKeys::OpenProgramWindow},
        {"the toolkit's dialog with a default button", &HeldKeys::OpenToolkitDialog},
        {"the toolkit's file dialog", &HeldKeys::OpenFileDialog},
    };
    enum class Repeats { Marked, ReleaseAndPressOfOneTime };
    for (const Window& w : windows)
        for (const Repeats repeats : {Repeats::Marked, Repeats::ReleaseAndPressOfOneTime}) {
            SCOPED_TRACE(std::string(w.name) + (repeats == Repeats::Marked ? ", marked repeats" : ", unmarked repeats"));
            frmAsk& ask = ShowAsk();
            ASSERT_EQ(QApplication::focusWidget(), ask.Text1.editor()) << "the caret opens in the box";
            Opened opened;
            ask.onPrint = [&] { opened = (this->*w.open)(); };
            // Sent as the keyboard sends them, to the focus of the window in front.
            const auto send = [&](QEvent::Type type, bool marked, quint64 time) {
                const bool x = repeats == Repeats::ReleaseAndPressOfOneTime;
                QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, x ? 36 : 0, 0, 0, QStringLiteral("\r"), marked && !x);
                if (x) e.setTimestamp(time);
                QWidget* window = opened.window ? opened.window : &ask;
                QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &e);
            };
            send(QEvent::KeyPress, false, 5000);
            ASSERT_EQ(ask.prints, 1) << "Return in the box prints";
            ASSERT_NE(opened.window, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowActive(opened.window, 5000));
            for (quint64 time = 5500; time < 6000; time += 66) {
                send(QEvent::KeyRelease, true, time);
                send(QEvent::KeyPress, true, time);
            }
            send(QEvent::KeyRelease, false, 6200);
            EXPECT_EQ(opened.saves(), 0) << "the repeats pressed Save";
            EXPECT_TRUE(opened.window->isVisible()) << "the window the press opened was answered by its repeats";
            EXPECT_EQ(ask.prints, 1);

            // Return pressed afresh there is the learner's own: it saves.
            send(QEvent::KeyPress, false, 7000);
            send(QEvent::KeyRelease, false, 7100);
            EXPECT_EQ(opened.saves(), 1) << "a fresh Return pressed nothing";
            EXPECT_EQ(ask.prints, 1);
            toolkit.reset();
            toolkitSaves = 0;
            Host().resetForTests();
            pump();
        }
}
