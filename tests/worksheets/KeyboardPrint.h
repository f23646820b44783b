#pragma once
// A worksheet printed from the keyboard alone, as a teacher without a mouse prints it:
// Tab to a type's round button and Space chooses it (the Multi-Choice form has one sheet
// and no buttons), Tab on to Print and Return or Space presses it, and Return in the
// copies dialog prints one copy. The keys are the caller's: offscreen, or on the X
// display's keyboard (support/FocusCycle.h).
#include "support/EveryWindow.h"
#include "support/FocusCycle.h"
#include "support/ProgramStart.h"
#include "support/RecordingPrinter.h"
#include "core/forms/FormHost.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "platform/PagePrinter.h"
#include "worksheets/forms/WorksheetForm.h"
#include <QPointer>
#include <QTimer>

namespace wstest {

// While it lives, the copies dialog, once it shows and has the keyboard, gets Return from
// `press`.
class CopiesAnsweredWithReturn {
public:
    explicit CopiesAnsweredWithReturn(const qvtest::KeyPress& press) : m_press(press)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* d = qv::Host().find<qv::CustomPrintDialog>();
            if (m_answered || !d || !d->isVisible() || !d->isActiveWindow()) return;
            m_answered = true;
            m_press(*d, "Return");
        });
        m_timer.start();
    }
    bool answered() const { return m_answered; }

private:
    qvtest::KeyPress m_press;
    QTimer m_timer;
    bool m_answered = false;
};

// Tab from wherever the focus is until `reached` says the focus is where it should be, at
// most once round the window; the control it stands on, or nullptr.
inline QWidget* TabUntil(qv::Form& f, const qvtest::KeyPress& press, const std::function<bool(QWidget*)>& reached)
{
    const size_t most = qvtest::TabStops(f).size() + 1;
    for (size_t i = 0; i < most; ++i)
        if (QWidget* w = qvtest::FocusStop(f, press(f, "Tab")); w && reached(w)) return w;
    return nullptr;
}

// The whole road on the form, Print pressed with `key` ("Return" or "space"); `atPrint`
// runs as Print has the focus (a picture, for one). The faults, one a line; empty when the
// sheet printed and the form closed.
inline QStringList PrintFromTheKeyboard(qv::WorksheetForm& form, const char* key, const qvtest::KeyPress& press,
                                        const qvtest::RecordingPrinter& printer,
                                        const std::function<void()>& atPrint = {})
{
    QStringList faults;
    const QPointer<qv::WorksheetForm> f(&form);
    if (form.record().rows != qv::sheets::RowRule::OneSheet) {
        int type = -1;
        TabUntil(form, press, [&](QWidget* w) {
            for (int i = 0; i < form.typeCount(); ++i)
                if (form.typeOffered(i) && !form.typeSwitchedOff(i) && w == form.Option1(i).widget()) type = i;
            return type >= 0;
        });
        if (type < 0) return {QStringLiteral("Tab reaches no type's button")};
        press(form, "space");
        if (form.sheet.SheetType != type)
            return {QStringLiteral("Space on type %1's button chose %2").arg(type).arg(form.sheet.SheetType)};
    }
    if (!TabUntil(form, press, [&](QWidget* w) { return w == form.Command1.widget(); }))
        return {QStringLiteral("Tab never reaches Print")};
    if (atPrint) atPrint();
    const size_t jobs = printer.jobs.size();
    const CopiesAnsweredWithReturn copies(press);
    press(form, key);
    if (!copies.answered()) faults << QStringLiteral("%1 on Print showed no copies dialog").arg(QString::fromLatin1(key));
    if (printer.jobs.size() != jobs + 1)
        faults << QStringLiteral("%1 printed %2 jobs, not one").arg(QString::fromLatin1(key)).arg(printer.jobs.size() - jobs);
    if (f && !f->isUnloaded()) faults << QStringLiteral("the form stays open after printing");
    return faults;
}

// The fixture of the keyboard's prints: the program as it starts, a recording printer.
class KeyboardPrintTest : public qvtest::ProgramStartTest {
protected:
    void SetUp() override
    {
        ProgramStartTest::SetUp();
        qv::platform::ForgetChosenPrinter();
        auto p = std::make_unique<qvtest::RecordingPrinter>();
        printer = p.get();
        qv::platform::setPrinter(std::move(p));
    }
    void TearDown() override
    {
        qv::Host().resetForTests();
        qv::platform::ForgetChosenPrinter();
        ProgramStartTest::TearDown();
    }
    qvtest::RecordingPrinter* printer = nullptr;
};

// The worksheet forms, each with an example exercise of its kind.
struct WorksheetCase {
    const char* form;
    const char* example;
};
inline constexpr WorksheetCase kWorksheetForms[] = {{"frmTextWS", "Food.PVL"},   {"frmPicWS", "Nature.PVP"},
                                                     {"frmDialWS", "Market.PVD"}, {"frmMagWS", "Breakfast.PTX"},
                                                     {"frmMChWS", "Quiz.PVM"}};

// The form over its example exercise (opened as from the command line, the form shown by
// name over it), active; nullptr when it does not show.
inline qv::WorksheetForm* ShownOverItsExample(const WorksheetCase& c)
{
    qvtest::StartProgram(qvtest::ExampleFile(c.example));
    qv::Form* shown = nullptr;
    qv::Guarded(nullptr, [&] { shown = &qv::Host().showByName(QString::fromLatin1(c.form)); });
    auto* form = dynamic_cast<qv::WorksheetForm*>(shown);
    if (!form) return nullptr;
    form->activateWindow();
    return QTest::qWaitForWindowActive(form, 5000) ? form : nullptr;
}

// Each worksheet form over an example exercise of its kind, printed from the keyboard:
// Print pressed with Return from whatever has the focus as the form opens, and with
// Space from the form itself. `atPrint` gets the form as Print has the focus.
inline void PrintEveryWorksheetFromTheKeyboard(const qvtest::KeyPress& press, const qvtest::RecordingPrinter& printer,
                                               const std::function<void(qv::WorksheetForm&)>& atPrint = {})
{
    for (const WorksheetCase& c : kWorksheetForms)
        for (const char* key : {"Return", "space"}) {
            SCOPED_TRACE(std::string(c.form) + ", Print pressed with " + key);
            qv::WorksheetForm* form = ShownOverItsExample(c);
            ASSERT_NE(form, nullptr);
            if (qstrcmp(key, "space") == 0) form->setFocus(Qt::OtherFocusReason);
            const QStringList faults = PrintFromTheKeyboard(*form, key, press, printer, [&] {
                if (atPrint) atPrint(*form);
            });
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        }
    qv::Host().resetForTests();
}

} // namespace wstest
