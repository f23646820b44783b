// Random use of every registered window. Each window is opened as a learner reaches it
// (an example exercise opened as on the command line, then the tile, picture or button of
// the page that opens it; a window no tile opens is shown by name over an example; the
// few that need more get the data their own tests give them: the passage sections the
// example passage lacks, with a few gaps more for Write Gaps and Prompt Gaps so that a
// row done stands beside rows still open, a course of one unit), then it receives random
// events drawn from a fixed seed of its own: clicks at random points of the window (what
// lies there takes them), drags (from a random point, or from a control onto a text box:
// a word of a bank onto a gap, in Gap Fill now and then onto an empty gap that is not the
// learner's box; a drag the window hands to the system's drag and drop is let go as the
// system lets it go, the drop offered to what lies there), letters (accented too), a few
// letters in a row with now and then a Tab, a Shift+Tab or a click between them, letters
// made of several keys as a Spanish, Czech, Slovak or French keyboard types them (a dead
// key and a letter, the compose key and its sequence, as X sends them), a few in a row
// with now and then a Tab, a Shift+Tab or a click before one, a dead key or the compose
// key (with the first keys of a longer sequence) typed on a button tabbed to, in a box or
// where the focus is and then, before its letter, a move the window makes with the focus
// (a word of Gap Fill's bank dropped onto a gap, which hands the frame to Check; a click
// on a scroll bar, Gap Fill's passage putting the focus on its holder; the ticks of its
// timers, a word game's focus timer putting it in its box; a box it shows, Gap Fill's
// Check handing the learner on to the first open gap before it, or Help), then the
// letter's key and a plain letter or two, two dead keys or two compose keys in a row or a
// dead key held down (its press, then the keyboard's repeats of it) on a button tabbed
// to, in a box or where the focus is, then a letter or two, a letter typed on an answer
// done (Tab, else a click, to a box the window locked in play; in Write Gaps and Prompt
// Gaps a row answered wrong until it is given away first), Return, Space, a Space,
// Return or letter held down (the keyboard repeating it before it comes up), a button
// tabbed to and such a key held on it, Escape, Tab and Shift+Tab, arrows, its timers'
// ticks, Help, Restart, full screen on and off, and finally its close box. The events go
// to whichever window is active, so a modal window it opens is used by the same hand;
// boxes are answered at random from their buttons, by a scripted host that shows none.
// The box of a move made between the keys of a sequence is the program's own box window,
// shown modal as the running program shows it: half the time the keys still to type are
// typed while it is up, at its focus, before one of its buttons is clicked, the other half
// right after it is answered; as it goes, the window that was active under it becomes
// active again, as the desktop's window manager makes it (the offscreen screen activates
// none). The desktop sees every key press before the window does, and composes as it does
// where a box that takes text holds the caret (qvtest::DesktopTakesKey): its sequence goes
// on across the focus's moves, as the toolkit's does. The keys of a sequence go where the
// keyboard's focus is, in the active window; those no window takes (none is active, or the
// one the offscreen screen still has for active has gone) are typed first at the hand's
// next event. Before the keys around a move and the dead keys in a row, the learner
// clicks the title bar of a window that is not active. A key held goes, each repeat and
// its release, to what has the keyboard's focus as it comes: where its press opened a
// window (a dialog, a box), to that window, before the hand does anything else there.
//
// After every event (those sent inside a modal window too) the focus of every window
// shown is looked at as the learner sees it, and a breach is a finding from the event
// it begins at:
// - the control that holds a window's focus (a box's editor stands for its box), unless
//   it is the window's focus holder or its focus catcher, is shown, enabled, and its
//   middle lies inside the window with nothing over it (the window's control at that
//   point is the control or a part of it);
// - a button, option or check box draws its focus frame only where its focus came
//   after the last mouse press on its window and after its last key play (from a key or
//   the window's own code: a press, or a character typed on any window, ends such a
//   frame; a repeat of a key held only in the window that had its press); the window's
//   focus holder draws its frame always. The order is that of the program's events,
//   numbered as they come;
// - a Space or a Return pressed while a button, option or check box holds the focus
//   without its frame (not the focus holder) presses nothing there: the button's Click
//   does not run, the option or check box is not clicked. (Return pressing the window's
//   default button is the window's own; where that is the focused button, Return is let
//   be.)
// - a Space or a Return, however long it is held, presses the button, option or check
//   box that holds the focus, and the window's default button, once at most;
// - a repeat of a key held (Space, Return, a letter) that comes to a window that did not
//   get the key's press (one the press opened) presses no button, option or check box
//   there, types into no box and is no window's play.
//
// The keys of a sequence are judged one by one, at the moment each is typed, by the hand's
// own record of the keyboard's sequence, kept with the desktop's Compose table
// (platform::KeyComposer) whatever the focus does meanwhile: a dead key, the compose key
// and a key that continues a sequence type nothing; the key that ends it types the letter
// the table makes (´ ´ makes "´", ⎄ ' ¨ u "ǘ"), a character typed where that key is typed,
// not where the first was; a key that ends it without a letter goes as it is (a dead key
// then types nothing) and begins none, and a key with no sequence under way types its own
// character. A key that types nothing puts its character into no box and is no window's
// play. After every character typed (not Space; a held letter's repeats each; the letter
// of a sequence once, as the letter its keys make) that a window's own code takes as play
// (its preview, a control's key handlers or its key reader set the key aside:
// Form::keysTaken), the last key of a character that came to a widget carried that
// character: the letter a sequence makes, not its last key; a plain letter, not one with
// an accent. After every other, the boxes of every window shown are looked at: the
// character goes, whole, into exactly one box. Where a text box holds the caret, that
// box; where a list holds it, none (the list finds an item by it); where an answer done
// holds it, none: a box the hand saw open and shown at an earlier look that is locked now
// (a gap judged, a row closed); anywhere else (a button, its frame shown or not, an
// option, the window, its focus holder, a locked passage, which was never seen open) the
// learner's box. That is the hand's own record of each window, kept from what it sees,
// not asked of the window: the last text box the learner can type into that the
// keyboard's focus came to, by a click, a Tab or the window's own code (Text Mix's list
// of words hands the caret on to the next box as it leaves it). After a word the hand
// dropped into a gap of Gap Fill: into the learner's box, or before any box had the
// caret, the next empty gap after it the learner can type into, round to the first, or
// where none is left empty no box; into another gap, the learner's box stays as it was.
// Where the recorded box can no longer be typed into (hidden, grey, locked, out of
// sight), the next box after it in the focus order that can be, round to the first; with
// nothing recorded, the first box of the design order. It goes in at the box's caret,
// over its selection (a box given the caret back: where the caret was), unless the box is
// full (its MaxLength); no other box of any window takes it, and where the window has no
// box for it no box does. A letter of several keys goes in as the letter, not as its keys
// (its accent lost), and a plain letter as itself, not carrying an accent it was typed
// without (a sequence's accent landing on a later letter). The keyboard's typing is told
// from the window's own changes by each box's Change handler: a change made while no
// Change handler runs that puts the character into the box's text at one place is the
// keyboard's; what the window's handlers make of it (a box that keeps only digits, a gap
// judged and locked, a box that moves on, rows scrolled to show other gaps' text) is the
// window's own. A character lost, typed into another box, typed twice, away from the
// caret, as its keys or with an accent it was typed without, or played as another, is a
// finding; a window's first few are told, the rest counted.
//
// The desktop has no printer, so every print goes through the program's own PDF printer
// into the file a teacher names in the save dialog: a folder of the run's own
// (QV_RANDOM_PDF_FOLDER, else a temporary one), or with QV_RANDOM_FULL_DISK=1 that folder
// as a small file system filled to its last byte. After every event each file written
// there must be a whole PDF: a short, empty or broken file left behind is a finding.
//
// A run-time error box or a handler that does not return within 10 s fails with the
// window, the seed and the event number; a crash, an assertion or a sanitizer report
// names them on the error output as the program dies. A failing seed is kept in
// random-use-replay.txt beside this file, which every run replays.
//
// QV_RANDOM_EVENTS sets the events per window (300 here; the hardening stage runs
// thousands), QV_RANDOM_SEED a base mixed into every window's seed, QV_RANDOM_TABLE a file
// that receives a row per window (name, events, seconds, PDF files asked for and written
// whole, findings) and QV_RANDOM_FINDINGS one that receives each failing seed as a replay
// line.
#include "support/RealKeys.h"
#include "support/FullDisk.h"
#include "support/ProgramStart.h"
#include "support/QvTest.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Controls.h"
#include "core/forms/FormHost.h"
#include "core/forms/Guard.h"
#include "core/runtime/Random.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/layout/ScalableForm.h"
#include "core/windows/frmMsgBox.h"
#include "core/test_course_support.h"
#include "mixgap/PassageSections.h"
#include "mixgap/gapfill/frmGapOutput.h"
#include "mixgap/textmix/frmTextMix.h"
#include "platform/KeyCompose.h"
#include "platform/Platform.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <pthread.h>
#include <random>
#include <set>
#include <unordered_map>
#include <thread>
#include <unistd.h>
#include <fcntl.h>
// In a sanitized build the sanitizers' report is followed by the window, seed and event.
#if defined(__SANITIZE_ADDRESS__)
#define QV_HAS_SANITIZER_API 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define QV_HAS_SANITIZER_API 1
#endif
#endif
#if defined(QV_HAS_SANITIZER_API)
#include <sanitizer/common_interface_defs.h>
#endif

namespace random_use {

using namespace qv;

namespace {

constexpr int kShortEvents = 300;
constexpr int kHangSeconds = 10;
constexpr int kCloseAttempts = 20;
constexpr int kReopenings = 100;
constexpr int kTypingFindingsTold = 8;   // characters astray told a window (the rest are counted)
constexpr int kBoxPolls = 500;           // looks (a millisecond apart) for a box to be the active window

QString ReplayListPath() { return QStringLiteral(QV_SOURCE_DIR "/tests/hardening/random-use-replay.txt"); }

uint64_t Fnv1a(const QString& s)
{
    uint64_t h = 1469598103934665603ull;
    for (char c : s.toUtf8()) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t BaseSeed() { return qEnvironmentVariableIsSet("QV_RANDOM_SEED") ? qgetenv("QV_RANDOM_SEED").toULongLong(nullptr, 0) : 0; }
uint64_t WindowSeed(const QString& window) { return Fnv1a(window) ^ BaseSeed(); }
int EventsPerWindow()
{
    return qEnvironmentVariableIsSet("QV_RANDOM_EVENTS") ? qEnvironmentVariableIntValue("QV_RANDOM_EVENTS") : kShortEvents;
}
QString SeedText(uint64_t seed) { return QStringLiteral("0x%1").arg(seed, 16, 16, QLatin1Char('0')); }

// ---- Where the run stands, for the signal handlers and the hang watch ----------------

char g_where[512] = "random use: not started\n";
int g_findingsFd = -1;
std::atomic<long long> g_lastStep{0};   // ms of the last step's start or end
std::atomic<int> g_depth{0};            // steps running (nested in modal windows)
pthread_t g_main;

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SetWhere(const QString& window, uint64_t seed, int event, int events)
{
    std::snprintf(g_where, sizeof g_where, "random use: window %s, seed %s, event %d\n%s %s %d\n",
                  window.toUtf8().constData(), SeedText(seed).toUtf8().constData(), event,
                  window.toUtf8().constData(), SeedText(seed).toUtf8().constData(), events);
}

// The line after "event N" is the replay line; both go to the error output, the replay
// line to the findings file as well.
void WriteWhere(int fd)
{
    const char* second = std::strchr(g_where, '\n');
    if (fd == 2) {
        const char head[] = "\n[ RANDOM USE ] ";
        (void)!write(2, head, sizeof head - 1);
        (void)!write(2, g_where, second ? size_t(second - g_where + 1) : std::strlen(g_where));
        const char keep[] = "[ RANDOM USE ] replay line: ";
        (void)!write(2, keep, sizeof keep - 1);
    }
    if (second) (void)!write(fd, second + 1, std::strlen(second + 1));
}

void OnFatalSignal(int sig)
{
    WriteWhere(2);
    if (g_findingsFd >= 0) WriteWhere(g_findingsFd);
    std::signal(sig, SIG_DFL);
    raise(sig);
}

void OnSanitizerDeath()
{
    WriteWhere(2);
    if (g_findingsFd >= 0) WriteWhere(g_findingsFd);
}

void InstallWatch()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_main = pthread_self();
    const QByteArray findings = qgetenv("QV_RANDOM_FINDINGS");
    if (!findings.isEmpty()) g_findingsFd = ::open(findings.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnFatalSignal);
#if defined(QV_HAS_SANITIZER_API)
    __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
    // A handler that has not returned (no step began or ended) for 10 s is a hang.
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (g_depth.load() == 0) continue;
            if (NowMs() - g_lastStep.load() <= kHangSeconds * 1000) continue;
            const char head[] = "\n[ RANDOM USE ] a handler has not returned within 10 s:";
            (void)!write(2, head, sizeof head - 1);
            WriteWhere(2);
            if (g_findingsFd >= 0) WriteWhere(g_findingsFd);
            pthread_kill(g_main, SIGUSR2);   // the test program's watchdog prints the stack
            std::this_thread::sleep_for(std::chrono::seconds(2));
            std::signal(SIGABRT, SIG_DFL);
            std::abort();
        }
    }).detach();
}

void AppendLine(const char* variable, const QString& line)
{
    const QString path = qEnvironmentVariable(variable);
    if (path.isEmpty()) return;
    QFile f(path);
    if (f.open(QIODevice::Append | QIODevice::Text)) f.write((line + u'\n').toUtf8());
}

// ---- Quiet services -------------------------------------------------------------------

class NoNetwork : public platform::Downloader {
public:
    QString download(const QString&, const QString&) override { return QStringLiteral("no network in the test"); }
};
class NoPageAddress : public platform::PageAddressLocator {
public:
    QString pageAddressOf(const QString&, const QString&) override { return QString(); }
};

// ---- Printing --------------------------------------------------------------------------

// The desktop without a printer: every print goes through the program's own PDF printer.
class NoPrinter : public platform::Printer {
public:
    QStringList printerNames() const override { return {}; }
    QString defaultPrinter() const override { return QString(); }
    bool print(const QString&, const QString&, const std::function<bool(QPainter&, int)>&) override { return false; }
};

// A PDF file as the PDF printer writes one whole: the header, the cross-reference table
// where "startxref" says it starts, and "%%EOF" at the end.
bool WholePdf(const QByteArray& bytes)
{
    if (!bytes.startsWith("%PDF-1.") || !bytes.trimmed().endsWith("%%EOF")) return false;
    const qsizetype at = bytes.lastIndexOf("startxref");
    if (at < 0) return false;
    bool number = false;
    const qint64 table = bytes.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&number);
    return number && table > 0 && table < bytes.size() && bytes.mid(table, 4) == "xref";
}

// The TMPDIR the program started with (each test points TMPDIR into its own folder).
const QByteArray g_startTemp = qgetenv("TMPDIR");

// The folder the prints go to, for the whole program: QV_RANDOM_PDF_FOLDER or a temporary
// one; with QV_RANDOM_FULL_DISK=1 a small file system mounted there and filled.
class PdfFolder {
public:
    static PdfFolder& Get()
    {
        static PdfFolder folder;
        return folder;
    }
    const QString& path() const { return m_path; }
    bool full() const { return m_full; }
    // Why the full folder asked for could not be made ("" when it is there or not asked for).
    const QString& problem() const { return m_problem; }

    // Empties the folder (a full one keeps its filler) and forgets what it held.
    void clear()
    {
        for (const QFileInfo& fi : QDir(m_path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            if (fi.filePath() != filler()) QFile::remove(fi.filePath());
        m_seen.clear();
    }

    // The files new or changed since the last look: those that are whole PDFs are
    // counted in `whole`, each other one is a finding.
    QStringList look(int& whole)
    {
        QStringList findings;
        for (const QFileInfo& fi : QDir(m_path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (fi.filePath() == filler()) continue;
            const std::pair<qint64, qint64> stamp{fi.size(), fi.lastModified().toMSecsSinceEpoch()};
            auto [it, fresh] = m_seen.try_emplace(fi.fileName(), stamp);
            if (!fresh && it->second == stamp) continue;
            it->second = stamp;
            QFile f(fi.filePath());
            const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            if (WholePdf(bytes)) ++whole;
            else findings << QStringLiteral("%1 in the %2 folder is no whole PDF (%3 bytes)")
                                 .arg(fi.fileName(), m_full ? QStringLiteral("full") : QStringLiteral("PDF"))
                                 .arg(bytes.size());
        }
        // A file the program removed again (a partial one it cleaned up) is forgotten.
        for (auto it = m_seen.begin(); it != m_seen.end();)
            it = QFileInfo::exists(QDir(m_path).filePath(it->first)) ? std::next(it) : m_seen.erase(it);
        return findings;
    }

private:
    PdfFolder()
    {
        QString base = qEnvironmentVariable("QV_RANDOM_PDF_FOLDER");
        if (base.isEmpty()) {
            m_temp = std::make_unique<QTemporaryDir>(QFile::decodeName(g_startTemp.isEmpty() ? QByteArray("/tmp") : g_startTemp) +
                                                     QStringLiteral("/qv-random-pdf-XXXXXX"));
            base = m_temp->path();
        }
        QDir().mkpath(base);
        m_path = QDir(base).absolutePath();
        if (qEnvironmentVariableIntValue("QV_RANDOM_FULL_DISK") != 1) return;
        m_problem = qvtest::MountSmallDisk(m_path, "1m");
        if (!m_problem.isEmpty()) {
            m_problem = QStringLiteral("a small file system cannot be mounted on %1 (%2)").arg(m_path, m_problem);
            return;
        }
        m_mounted = true;
        const int error = qvtest::FillDisk(filler());
        if (error != ENOSPC) m_problem = QStringLiteral("the small file system never filled (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
        m_full = m_problem.isEmpty();
    }
    ~PdfFolder() { release(); }

public:
    // Unmounts the full folder, at the end of the run (the test programs end without
    // running destructors).
    void release()
    {
        if (!m_mounted) return;
        m_mounted = false;
        qvtest::UnmountSmallDisk(m_path);
    }

private:
    QString filler() const { return m_path + QStringLiteral("/.filler"); }

    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_path, m_problem;
    bool m_mounted = false, m_full = false;
    std::map<QString, std::pair<qint64, qint64>> m_seen;   // size and time of each file seen
};

class ReleasePdfFolder : public ::testing::Environment {
public:
    void TearDown() override { PdfFolder::Get().release(); }
};
[[maybe_unused]] ::testing::Environment* const g_releasePdfFolder = ::testing::AddGlobalTestEnvironment(new ReleasePdfFolder);

// The save dialog as a teacher answers it: now and then Cancel; else a name in the run's
// folder: the name it proposes, the name of an earlier print (replaced: the teacher
// agreed), or a new one.
class PdfSaveDialog : public platform::SaveDialog {
public:
    explicit PdfSaveDialog(std::function<int(int)> draw, int* asked) : m_draw(std::move(draw)), m_asked(asked) {}
    QString choose(const platform::SaveRequest& r) override
    {
        ++*m_asked;
        const QDir folder(PdfFolder::Get().path());
        switch (m_draw(8)) {
        case 0:
            return QString();
        case 1:
        case 2:
            if (!m_given.isEmpty()) return m_given[m_draw(int(m_given.size()))];
            [[fallthrough]];
        case 3:
        case 4:
            m_given << folder.filePath(QStringLiteral("print %1.pdf").arg(m_given.size() + 1));
            return m_given.back();
        default: {
            const QString proposed = QFileInfo(r.fileName).fileName();
            m_given << folder.filePath(proposed.isEmpty() ? QStringLiteral("print.pdf") : proposed);
            return m_given.back();
        }
        }
    }

private:
    std::function<int(int)> m_draw;
    int* m_asked;
    QStringList m_given;
};

// ---- Routes ----------------------------------------------------------------------------

// Write Gaps and Prompt Gaps with more gaps than the one each of the sections added: a
// row done stands beside rows still open, and Write Gaps' seven gaps scroll through its
// five rows (a row's box shows one gap, then another). Each answer is a word of the
// example passage ("Todas las mañanas me levanto a las siete. ..."), at its place.
void AddGapRows()
{
    ProgramState& s = state();
    const struct {
        const char* answer;
        int position;
    } written[] = {{"las", 7}, {"levanto", 22}, {"siete", 36}, {"cocina", 58}, {"hermana", 72}, {"leche", 102}, {"naranja", 126}};
    s.WriteGapCount = int(std::size(written));
    for (int g = 1; g <= s.WriteGapCount; ++g) {
        s.WriteGapAnswers(1, g) = QString::fromUtf8(written[g - 1].answer);
        s.WriteGapPositions[g] = written[g - 1].position;
    }
    const struct {
        const char* answer;
        int position;
        const char* prompt;
    } prompted[] = {{"me", 19, "myself"}, {"café", 93, "coffee"}, {"queso", 171, "cheese"}};
    s.PromptGapCount = int(std::size(prompted));
    for (int g = 1; g <= s.PromptGapCount; ++g) {
        s.PromptGapAnswers(1, g) = QString::fromUtf8(prompted[g - 1].answer);
        s.PromptGapPositions[g] = prompted[g - 1].position;
        s.PromptGapPrompts[g] = QString::fromUtf8(prompted[g - 1].prompt);
    }
}

// What a route adds to its example before the page is used.
enum class Way {
    None,
    EverySection,   // the passage with the sections the example passage lacks, its page again
    Course,         // a course edition of one unit, its page shown
};

struct Route {
    QString example;   // opened as on the command line ("" none)
    Way setup = Way::None;
    QString page;      // then a click on this window's control ...
    int control = -1;  // ... of this index among its controls
    QString byName;    // then this window shown by name ("" none)
    QString describe() const
    {
        QString d = example.isEmpty() ? QStringLiteral("no exercise") : QFileInfo(example).fileName();
        if (setup == Way::EverySection) d += QStringLiteral(" with every passage section");
        if (setup == Way::Course) d += QStringLiteral(", a course of one unit");
        if (control >= 0) d += QStringLiteral(", control %1 of %2").arg(control).arg(page);
        if (!byName.isEmpty()) d += QStringLiteral(", %1 shown by name").arg(byName);
        return d;
    }
};

// The example exercises, those the command line opens, in name order; then the test
// fixtures' exercises (not the malformed ones), for the windows that need data the
// examples do not hold (the Mix and Gap option gaps, for one).
QStringList ExercisesIn(const QString& folder)
{
    QStringList files;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        if (KindByCommandLineEnding(fi.filePath()) && !fi.fileName().startsWith(QStringLiteral("bad_")))
            files << fi.filePath();
    return files;
}
QStringList Examples() { return ExercisesIn(QStringLiteral(QV_SOURCE_DIR "/examples")); }
QStringList FixtureExercises() { return ExercisesIn(QStringLiteral(QV_FIXTURES_DIR "/text")); }

bool Shows(const Form* f) { return f && f->Visible() && !f->isUnloaded(); }

std::set<QString> ShownNames()
{
    std::set<QString> names;
    for (Form* f : Host().forms())
        if (Shows(f)) names.insert(f->formName());
    return names;
}

QStringList RegisteredWindows()
{
    QStringList names;
    for (const QString& name : Host().factoryNames()) names << name;
    return names;
}

// ---- The focus as the learner sees it ------------------------------------------------

// Numbers the program's events as they come (every event of every object) and keeps the
// number of each window's last mouse press (a press or a double click on any widget of
// it) or key play (a character typed on any window, whatever control has the focus: it
// goes to the learner's box where no box holds the caret, and ends a frame; a repeat of a
// key held counts only in the window that had the key's press) and of each widget's
// last focus that moved to it: a focus given by a key, the
// window's code or a click, and a focus put there while its window was not active, which
// comes with the window's activation (one that comes back with it, having left with its
// deactivation, moved nowhere). Installed last of the program's filters, it numbers a
// press before what the program does about it.
class FocusWatch : public QObject {
public:
    void start()
    {
        m_serial = 0;
        m_press.clear();
        m_focusIn.clear();
        m_away.clear();
        m_pressedIn.clear();
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }
    void stop() { qApp->removeEventFilter(this); }

    // The window's last mouse press or key play.
    long long lastPress(const QWidget* window) const { return Serial(m_press, window); }
    long long lastFocusIn(const QWidget* w) const { return Serial(m_focusIn, w); }
    // The key presses of a character that came to a widget so far (those the program
    // makes as well: a letter of several keys, a key sent on to the learner's box), and
    // the character of the last one.
    long long characterKeys() const { return m_characterKeys; }
    const QString& lastCharacter() const { return m_lastCharacter; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        ++m_serial;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (o->isWidgetType()) Note(m_press, static_cast<QWidget*>(o)->window());
            break;
        case QEvent::KeyPress:
            // (A key a control leaves goes on to its container: its first delivery counts.)
            if (e != m_lastKey && o->isWidgetType()) {
                m_lastKey = e;
                const auto* k = static_cast<QKeyEvent*>(e);
                QWidget* window = static_cast<QWidget*>(o)->window();
                QPointer<QWidget>& pressedIn = m_pressedIn[k->key()];
                if (!k->isAutoRepeat()) pressedIn = window;
                auto* form = qobject_cast<Form*>(window);
                if (form && (!k->isAutoRepeat() || pressedIn == window) && TypesCharacter(*k)) Note(m_press, form);
            }
            if (const auto* k = static_cast<QKeyEvent*>(e); TypesCharacter(*k)) {
                ++m_characterKeys;
                m_lastCharacter = k->text();
            }
            break;
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            const bool withWindow = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            const bool cameBack = Serial(m_away, o) > 0;
            m_away.erase(o);
            if (!withWindow || !cameBack) Note(m_focusIn, o);
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) Note(m_away, o);
            else m_away.erase(o);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // Kept with a guard: an entry of an object gone (its address taken again) counts as none.
    using Serials = std::unordered_map<const QObject*, std::pair<QPointer<QObject>, long long>>;
    void Note(Serials& serials, QObject* o) { serials[o] = {QPointer<QObject>(o), m_serial}; }
    static long long Serial(const Serials& serials, const QObject* o)
    {
        const auto it = serials.find(o);
        return it != serials.end() && it->second.first == o ? it->second.second : 0;
    }

    // A character: no Space, no command with Ctrl, Alt or the logo key.
    static bool TypesCharacter(const QKeyEvent& k)
    {
        const QString text = k.text();
        return !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !text.isEmpty()
               && text.at(0).isPrint() && !text.at(0).isSpace();
    }

    long long m_serial = 0;
    Serials m_press, m_focusIn, m_away;
    const QEvent* m_lastKey = nullptr;
    long long m_characterKeys = 0;
    QString m_lastCharacter;
    std::unordered_map<int, QPointer<QWidget>> m_pressedIn;   // the window each key was last pressed in
};


// A control as a finding names it: its kind, its caption (a button's, an option's, a
// check box's) and its place among the window's controls; a widget of no control by its class.
QString Describe(const Form& form, const VbControl* c, const QWidget* w)
{
    if (!c) return w ? QStringLiteral("a %1").arg(QString::fromLatin1(w->metaObject()->className())) : QStringLiteral("nothing");
    QString caption;
    if (auto* b = dynamic_cast<const VbCommandButton*>(c)) caption = b->Caption();
    else if (auto* o = dynamic_cast<const VbOptionButton*>(c)) caption = o->Caption();
    else if (auto* k = dynamic_cast<const VbCheckBox*>(c)) caption = k->Caption();
    caption = caption.simplified();
    if (caption.size() > 30) caption = caption.left(29) + QChar(0x2026);
    const auto& all = form.controls();
    const auto at = std::find(all.begin(), all.end(), c);
    return QStringLiteral("%1%2 (control %3)")
        .arg(ControlKindName(c->kind()), caption.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(caption))
        .arg(at - all.begin());
}

// The button Return presses where no control takes it (Form::pressDefaultButton's).
const VbCommandButton* DefaultButton(const Form& form)
{
    for (VbControl* c : form.controls())
        if (auto* b = dynamic_cast<const VbCommandButton*>(c); b && b->Default() && b->isVisibleTo(&form) && b->isEnabled())
            return b;
    return nullptr;
}

// A breach of the focus rules in a window: what identifies it while it stands (a
// window's control and the rule), and how the finding tells it.
struct FocusBreach {
    QString key, text;
};

// What is wrong with a window's focus now: the control that holds it out of the
// learner's sight, a focus frame that a mouse press should have ended.
std::vector<FocusBreach> FocusBreaches(const Form& form, const FocusWatch& watch)
{
    std::vector<FocusBreach> breaches;
    QWidget* focus = form.focusWidget();
    if (!focus || focus == &form) return breaches;
    VbControl* c = form.controlHolding(focus);
    if (c && c == form.focusHolder()) return breaches;   // the place of rest, wherever it lies
    const QString name = Describe(form, c, focus);
    const QString id = QString::number(c ? qintptr(c) : qintptr(focus), 16);
    const auto breach = [&](const char* rule, const QString& text) {
        breaches.push_back({QStringLiteral("%1 %2 %3").arg(form.formName(), QString::fromLatin1(rule), id),
                            QStringLiteral("%1: %2 %3").arg(form.formName(), name, text)});
    };
    if (!(c && c == form.focusCatcher())) {
        QWidget* own = c && c->widget() ? c->widget() : focus;
        if (!own->isVisibleTo(&form) || !focus->isVisibleTo(&form)) {
            breach("hidden", QStringLiteral("holds the focus hidden"));
        } else if (!own->isEnabled() || !focus->isEnabled()) {
            breach("grey", QStringLiteral("holds the focus greyed"));
        } else {
            const QPoint centre = own->mapTo(&form, own->rect().center());
            // The container (a picture box, a frame) that its middle lies outside of, if any.
            const QWidget* clipping = nullptr;
            for (const QWidget* p = own->parentWidget(); p && p != &form; p = p->parentWidget())
                if (!QRect(p->mapTo(&form, QPoint(0, 0)), p->size()).contains(centre)) clipping = p;
            if (own->width() <= 0 || own->height() <= 0) {
                breach("outside", QStringLiteral("holds the focus with no area (%1 x %2)").arg(own->width()).arg(own->height()));
            } else if (!form.rect().contains(centre)) {
                breach("outside", QStringLiteral("holds the focus with its middle (%1, %2) outside the window (%3 x %4)")
                                      .arg(centre.x()).arg(centre.y()).arg(form.width()).arg(form.height()));
            } else if (clipping) {
                breach("outside", QStringLiteral("holds the focus with its middle outside its container, %1")
                                      .arg(Describe(form, form.controlHolding(clipping), clipping)));
            } else if (QWidget* at = form.childAt(centre); !at) {
                breach("covered", QStringLiteral("holds the focus where the window shows nothing of it at its middle"));
            } else if (at != own && !own->isAncestorOf(at)) {
                breach("covered", QStringLiteral("holds the focus with %1 over its middle").arg(Describe(form, form.controlHolding(at), at)));
            }
        }
    }
    if (TakesPressKeys(c) && c->showsFocus()) {
        const long long focused = watch.lastFocusIn(focus), pressed = watch.lastPress(&form);
        if (focused < pressed)
            breach("frame", QStringLiteral("shows its focus frame from before the last mouse press or key play on the window "
                                           "(the focus came with the program's event #%1, the press or play with #%2)")
                                .arg(focused).arg(pressed));
    }
    return breaches;
}

// ---- Characters typed -----------------------------------------------------------------

// A character the keys type into a box (not Space, which presses what holds the focus).
bool TypesCharacter(QChar c) { return c.isPrint() && !c.isSpace(); }

// A box's text as its editor counts its places (a line end is one place).
QString PlacesOf(const VbTextBox& box)
{
    QString text = box.Text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// The text with the run of `length` places at `from` replaced by c.
QString PutIn(const QString& text, int from, int length, QChar c)
{
    return text.left(from) + c + text.mid(from + length);
}

// Where `after` is `before` with c put in at one place (over a run of places, a
// selection): the place, or -1 where it is not.
int PutInAt(const QString& before, QChar c, const QString& after)
{
    if (after == before) return -1;
    qsizetype same = 0;   // the places the two begin with alike
    while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
    for (qsizetype at = 0; at <= same && at < after.size(); ++at) {
        if (after[at] != c) continue;
        const QStringView rest = QStringView(after).mid(at + 1);
        if (before.size() - at >= rest.size() && QStringView(before).endsWith(rest)) return int(at);
    }
    return -1;
}

// Whether x is the letter c with an accent on it (á for a, č for c).
bool CarriesAnAccent(QChar x, QChar c)
{
    const QString parts = QString(x).normalized(QString::NormalizationForm_D);
    return x != c && parts.size() > 1 && parts.at(0) == c;
}

// A box and its text, as a finding names them.
QString DescribeBox(const VbTextBox& box, const QString& text)
{
    QString shown = text;
    shown.replace(u'\n', u' ');
    if (shown.size() > 40) shown = shown.left(39) + QChar(0x2026);
    return box.form() ? QStringLiteral("%1 \"%2\"").arg(Describe(*box.form(), &box, &box), shown)
                      : QStringLiteral("a box \"%1\"").arg(shown);
}

// The boxes of every window shown while one key is pressed: the text of each before it,
// and each change of a box's text as it comes, seen as the box's Change handler is called
// (before the window's own handler runs). A change made while no box's Change handler runs
// that puts the key's character into the box's text at one place is the keyboard's
// typing; the changes a window's handlers make in turn (a box that keeps only digits, a
// gap judged, rows that scroll to show other gaps) are the window's own. For a letter made
// of several keys (a dead key and a letter, the compose key and its sequence), each of
// the keys' own characters put in at one place is the keyboard's typing too: the letter
// came in as its keys, its accent lost; and so is the character put in carrying an accent
// it was typed without (á for a): the accent of a sequence landing on a later letter.
class TypingWatch {
public:
    struct Typed {
        QPointer<VbTextBox> box;
        QString before, after;
        int at = 0;
        QChar c;                      // the character put in (the key's, or one of its keys')
        bool changedBefore = false;   // the window changed the box's text before the keys did
    };

    // (c null: a key that types nothing, one of a sequence under way.)
    explicit TypingWatch(QChar c, const QString& keys = QString()) : m_state(std::make_shared<State>())
    {
        if (!c.isNull()) m_state->chars = QString(c);
        m_state->typedChar = c;
        for (QChar k : keys)
            if (TypesCharacter(k) && !m_state->chars.contains(k)) m_state->chars += k;
        for (Form* f : Host().forms()) {
            if (!Shows(f)) continue;
            for (VbControl* control : f->controls()) {
                auto* box = dynamic_cast<VbTextBox*>(control);
                if (!box) continue;
                m_state->known[box] = PlacesOf(*box);
                box->Change = Seen{m_state, box, box->Change};
                m_boxes.emplace_back(box);
            }
        }
    }
    ~TypingWatch() { stop(); }
    TypingWatch(const TypingWatch&) = delete;
    TypingWatch& operator=(const TypingWatch&) = delete;

    // Each box's own Change handler back, where the window has not given it another.
    void stop()
    {
        for (const QPointer<VbTextBox>& box : m_boxes)
            if (box)
                if (const Seen* seen = box->Change.target<Seen>()) box->Change = seen->own;
        m_boxes.clear();
    }
    // The key went on into a window it opened (a modal one, whose events came meanwhile):
    // what it typed is not told from what was done there.
    void abandon()
    {
        m_abandoned = true;
        stop();
    }
    bool abandoned() const { return m_abandoned; }
    const std::vector<Typed>& typed() const { return m_state->typed; }

private:
    struct State {
        QString chars;   // the character typed first, then its keys' own
        QChar typedChar;    // the character typed (null: none)
        int depth = 0;   // Change handlers running
        std::unordered_map<const VbTextBox*, QString> known;
        std::set<const VbTextBox*> changed;
        std::vector<Typed> typed;
    };
    struct Seen {
        std::shared_ptr<State> state;
        QPointer<VbTextBox> box;
        std::function<void()> own;
        void operator()() const
        {
            if (box) {
                const auto it = state->known.find(box.data());
                const QString now = PlacesOf(*box);
                if (it != state->known.end() && it->second != now) {
                    int at = -1;
                    QChar put;
                    for (qsizetype n = 0; state->depth == 0 && at < 0 && n < state->chars.size(); ++n) {
                        put = state->chars[n];
                        at = PutInAt(it->second, put, now);
                    }
                    if (state->depth == 0 && at < 0 && !state->typedChar.isNull()) {
                        const QString& before = it->second;
                        qsizetype same = 0;
                        while (same < before.size() && same < now.size() && before[same] == now[same]) ++same;
                        if (same < now.size() && CarriesAnAccent(now[same], state->typedChar)) {
                            put = now[same];
                            at = PutInAt(before, put, now);
                        }
                    }
                    if (at >= 0) state->typed.push_back({box, it->second, now, at, put, state->changed.count(box.data()) > 0});
                    else state->changed.insert(box.data());
                    it->second = now;
                }
            }
            struct Depth {
                int& depth;
                explicit Depth(int& d) : depth(d) { ++depth; }
                ~Depth() { --depth; }
            } running(state->depth);
            if (own) own();
        }
    };
    std::shared_ptr<State> m_state;
    std::vector<QPointer<VbTextBox>> m_boxes;
    bool m_abandoned = false;
};


// ---- The learner's box, as the hand saw it ----------------------------------------------

// The widget that takes the focus for w (a box's editor), or w.
const QWidget* FocusTakerOf(const QWidget* w)
{
    while (w->focusProxy()) w = w->focusProxy();
    return w;
}

// Whether the learner can type into the box now: shown, enabled, not locked, in sight.
bool CanTypeInto(const Form& form, const VbTextBox* box)
{
    return box && box->form() == &form && box->isVisibleTo(&form) && box->isEnabled() && !box->Locked() && form.inSight(box);
}

// The next box after `from` in the window's focus order that the learner can type into
// and Tab comes to (with `empty`, one that is empty too), round to the first; from itself
// is not counted. Null where there is none.
VbTextBox* NextTypingBoxAfter(const Form& form, QWidget* from, bool empty)
{
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        auto* box = dynamic_cast<VbTextBox*>(w);
        if (!box || box->window() != &form || box->isAncestorOf(from)) continue;
        if ((FocusTakerOf(box)->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !CanTypeInto(form, box)) continue;
        if (empty && !box->Text().isEmpty()) continue;
        return box;
    }
    return nullptr;
}

// What the hand knows of a window's learner's box from what it saw: the last text box
// the learner could type into that the keyboard's focus came to (by Tab, a click, the
// window's own code), or what a word dropped into a gap made of it.
struct LearnersRecord {
    QPointer<Form> form;
    QPointer<VbTextBox> box;
    bool recorded = false;   // a box has had the caret, or a drop handed the learner on
    bool none = false;       // a drop filled the last empty gap: the learner is in no box
    QString why;             // how the box came to be the learner's, as a finding tells it
};

// The learner's box a character goes to, with how it came to be theirs.
struct LearnersBox {
    VbTextBox* box = nullptr;
    QString why;
};

// ---- Letters of several keys --------------------------------------------------------------

// Letters typed as a keyboard with dead keys or a compose key types them (Spanish, Czech,
// Slovak, French, Polish, German layouts): a spacing accent stands for its dead key, ⎄
// for the compose key (qvtest::TypeComposingKeysAtFocus).
const QStringList& Sequences()
{
    static const QStringList sequences = {
        QStringLiteral(u"´e"), QStringLiteral(u"´i"), QStringLiteral(u"´a"), QStringLiteral(u"´o"),  QStringLiteral(u"´u"),
        QStringLiteral(u"´E"), QStringLiteral(u"´y"), QStringLiteral(u"ˇc"), QStringLiteral(u"ˇs"),  QStringLiteral(u"ˇz"),
        QStringLiteral(u"ˇC"), QStringLiteral(u"ˇr"), QStringLiteral(u"¨u"), QStringLiteral(u"¨o"),  QStringLiteral(u"¨a"),
        QStringLiteral(u"¨U"), QStringLiteral(u"ˆo"), QStringLiteral(u"ˆe"), QStringLiteral(u"˜n"),  QStringLiteral(u"˜N"),
        QStringLiteral(u"ˋa"), QStringLiteral(u"ˋe"), QStringLiteral(u"¸c"), QStringLiteral(u"˚u"),  QStringLiteral(u"˛a"),
        QStringLiteral(u"˝o"), QStringLiteral(u"⎄'e"), QStringLiteral(u"⎄\"a"), QStringLiteral(u"⎄'a"), QStringLiteral(u"⎄,c"),
        QStringLiteral(u"⎄~n"), QStringLiteral(u"⎄^o"),
    };
    return sequences;
}

// Keys as a finding names them: one after another ("⎄ ' e").
QString KeysText(const QString& keys)
{
    QStringList each;
    for (QChar k : keys) each << QString(k);
    return each.join(u' ');
}

// The keyboard's sequence as the hand keeps it, with the desktop's own sequences
// (platform::KeyComposer): what each key it types makes, one sequence under way at a
// time whatever the focus does meanwhile. A dead key or the compose key begins one; the
// keys after it continue it; the key that completes it makes its letter (´ ´ makes "´"),
// and a key that ends it without a letter goes as it is and begins none (a dead key so
// types nothing). With no sequence under way a key types its own character.
class KeyboardSequence {
public:
    struct Made {
        QString text;   // what the key types ("" nothing)
        QString keys;   // the keys of the sequence whose letter it is ("" a key's own character)
    };
    Made press(QChar key)
    {
        using Step = platform::KeyComposer::Step;
        const qvtest::RealKey k = qvtest::ComposingKeyOf(key);
        const QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        if (m_keys.composing()) {
            const platform::KeyComposer::Result r = m_keys.feed(press);
            switch (r.step) {
            case Step::Composing:
                m_typed += key;
                return {};
            case Step::Composed:
                return {r.text, std::exchange(m_typed, QString()) + key};
            case Step::Cancelled:
                m_typed.clear();
                return {platform::BeginsComposing(press) ? QString() : k.text, QString()};
            case Step::Passed:
                return {k.text, QString()};
            }
        }
        if (platform::BeginsComposing(press) && m_keys.begin(press)) {
            m_typed = key;
            return {};
        }
        return {k.text, QString()};
    }
    void reset()
    {
        m_keys.reset();
        m_typed.clear();
    }

private:
    platform::KeyComposer m_keys;
    QString m_typed;   // the keys of the sequence under way
};

// ---- The fixture ---------------------------------------------------------------------

class RandomUse : public qvtest::ProgramStartTest {
protected:
    void SetUp() override
    {
        ProgramStartTest::SetUp();
        InstallWatch();
        platform::setPrinter(std::make_unique<NoPrinter>());
        platform::setSaveDialog(std::make_unique<PdfSaveDialog>([this](int n) { return Draw(n); }, &m_pdfsAsked));
        saveDialog = nullptr;
        platform::setDownloader(std::make_unique<NoNetwork>());
        platform::setPageAddressLocator(std::make_unique<NoPageAddress>());
        platform::setOtherInstances(std::make_unique<qvtest::FakeOtherInstances>());
    }
    void TearDown() override
    {
        m_finished = true;
        m_focusWatch.stop();
        QObject::disconnect(m_focusMoves);
        state().CourseBuild = false;
        SetCourseFolderForTests(std::nullopt);
        ProgramStartTest::TearDown();
    }

    // A fresh program, as a test begins.
    void Fresh()
    {
        Host().resetForTests();
        pump();
        TearDown();
        SetUp();
    }

    // Follows a route; true when `window` shows at its end. A modal window that opens on
    // the way is closed while routes are sought (and noted as reached), and used at
    // random during a run (the run has begun).
    bool Open(const QString& window, const Route& r)
    {
        QTimer modal;
        modal.setInterval(1);
        QObject::connect(&modal, &QTimer::timeout, [this] {
            auto* m = qobject_cast<Form*>(QApplication::activeModalWidget());
            if (!Shows(m)) return;
            if (m_discovering) {
                m_modalsSeen.insert(m->formName());
                m->hide();   // ends its modal loop
            } else if (!m_finished) {
                Step();
            }
        });
        modal.start();
        Start(r.example);
        pump();
        Prepare(r.setup);
        if (r.control >= 0) {
            Form* page = Host().find(r.page);
            if (!Shows(page) || r.control >= int(page->controls().size())) return false;
            QWidget* w = page->controls()[size_t(r.control)]->widget();
            if (!w || !w->isVisible()) return false;
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(5, w->width() / 2), std::min(5, w->height() / 2)));
            pump();
        }
        if (!r.byName.isEmpty()) {
            Guarded(nullptr, [&] { Host().showByName(r.byName); });
            pump();
        }
        return Shows(Host().find(window));
    }

    // The data a route adds, as the windows' own tests give it.
    void Prepare(Way setup)
    {
        if (setup == Way::EverySection) {
            mixgaptest::AddPassageSections();
            AddGapRows();
            Host().resetForTests();
            pump();
            Guarded(nullptr, [] { Host().showByName(QStringLiteral("frmExampPupStart")); });
            pump();
        } else if (setup == Way::Course) {
            const QString folder = tempPath(QStringLiteral("course"));
            QDir().mkpath(folder);
            QFile::copy(coursetest::Example(QStringLiteral("food.pvl3")), QDir(folder).filePath(QStringLiteral("food.pvl3")));
            SetCourseFolderForTests(folder);
            ReadCourseContentList(coursetest::ContentList(QStringLiteral("Spanish"),
                                                          {{QStringLiteral("Unit 1"), coursetest::Exercises(3)}}));
            state().CourseBuild = true;
            state().CurrentUnit = 1;
            Guarded(nullptr, [] { Host().showByName(QStringLiteral("frmSpecialFront")); });
            pump();
        }
    }

    // Every window a learner reaches from the examples: the windows each example shows,
    // and those a click on a picture or a button of those windows shows (the pages' tiles,
    // their Worksheets button). Found once and kept for the run.
    std::map<QString, Route>& Routes()
    {
        static std::map<QString, Route> routes;
        static bool found = false;
        if (found) return routes;
        found = true;
        m_discovering = true;
        QStringList examples = Examples();
        examples.prepend(QString());
        // A picture or button of a page is clicked once: another exercise of the same kind adds
        // only the tiles its data shows. True when the route shows a passage page that
        // lacks sections.
        std::set<std::pair<QString, int>> explored;
        const auto explore = [&](const Route& start) {
            Fresh();
            Open(QString(), start);
            const std::set<QString> base = ShownNames();
            const bool lacksSections = base.count(QStringLiteral("frmExampPupStart")) && state().MultiGapCount == 0;
            std::vector<std::pair<QString, int>> pictures;
            for (const QString& name : base) {
                routes.try_emplace(name, start);
                Form* f = Host().find(name);
                for (size_t i = 0; i < f->controls().size(); ++i) {
                    VbControl* c = f->controls()[i];
                    const bool opens = c->kind() == ControlKind::Image || c->kind() == ControlKind::CommandButton;
                    if (opens && c->widget() && c->widget()->isVisible() &&
                        explored.emplace(name, int(i)).second)
                        pictures.emplace_back(name, int(i));
                }
            }
            for (const auto& [page, index] : pictures) {
                Fresh();
                Route r = start;
                r.page = page;
                r.control = index;
                m_modalsSeen.clear();
                Open(page, r);
                std::set<QString> reached = ShownNames();
                reached.insert(m_modalsSeen.begin(), m_modalsSeen.end());
                for (const QString& name : reached)
                    if (!base.count(name)) routes.try_emplace(name, r);
            }
            return lacksSections;
        };
        for (const QString& example : examples + FixtureExercises())
            if (explore(Route{example}))
                explore(Route{example, Way::EverySection});
        explore(Route{QString(), Way::Course});
        // The windows no picture opens: shown by name over the first example that lets them.
        for (const QString& window : RegisteredWindows()) {
            if (routes.count(window)) continue;
            for (const QString& example : examples) {
                Fresh();
                const Route r{example, Way::None, QString(), -1, window};
                if (Open(window, r)) {
                    routes.emplace(window, r);
                    break;
                }
            }
        }
        m_discovering = false;
        Fresh();
        return routes;
    }

    struct Outcome {
        bool noWayIn = false;   // no exercise opens it, by a picture or by name
        int events = 0;
        double seconds = 0;
        int pdfsAsked = 0, pdfsWhole = 0;   // files named in the save dialog, PDFs written whole
        int typed = 0, sentOn = 0;   // characters typed looked at; of them, into the learner's box from elsewhere
        int composed = 0, onDone = 0;   // of them, letters of several keys; typed on an answer done
        int droppedElsewhere = 0;       // words dropped into another gap than the learner's box
        int played = 0;                 // characters typed looked at that a window's own code played
        QStringList findings;
    };

    // Opens the window by its route and uses it at random.
    Outcome Use(const QString& window, uint64_t seed, int events)
    {
        Outcome out;
        const auto& routes = Routes();
        const auto it = routes.find(window);
        if (it == routes.end()) {
            out.noWayIn = true;
            return out;
        }
        Fresh();
        SetRandomSeed(seed);
        SetWhere(window, seed, 0, events);
        m_window = window;
        m_seed = seed;
        m_events = events;
        m_done = 0;
        m_closes = 0;
        m_finished = false;
        m_seen = false;
        m_allClosed = false;
        m_findings.clear();
        m_pdfsAsked = m_pdfsWhole = 0;
        m_typingFindings = 0;
        m_typedLooked = m_typedSentOn = 0;
        m_composedLooked = m_onDoneLooked = m_droppedElsewhere = m_playedLooked = 0;
        m_hand.reset();
        m_keysLeft.clear();
        m_typingNote.clear();
        m_typeInBox = m_boxUp = false;
        m_learners.clear();
        m_seenOpen.clear();
        QObject::disconnect(m_focusMoves);
        m_focusMoves = QObject::connect(qApp, &QApplication::focusChanged, qApp, [this](QWidget* old, QWidget* now) { FocusMoved(old, now); });
        m_held = HeldKey{};
        PdfFolder::Get().clear();
        if (!PdfFolder::Get().problem().isEmpty()) {
            out.findings << PdfFolder::Get().problem();
            return out;
        }
        m_rng.seed(seed);
        m_event = 0;
        m_breaches.clear();
        m_focusWatch.start();
        messages->responder = [this](const MessageRequest& r) { return Answer(r); };
        QElapsedTimer clock;
        clock.start();
        if (!Open(window, it->second) && !m_seen) {
            m_finished = true;
            messages->responder = nullptr;
            QObject::disconnect(m_focusMoves);
            out.findings << QStringLiteral("did not open by its route (%1)").arg(it->second.describe());
            return out;
        }
        LookAtBoxes();
        // When the hand has closed every window (or ended the program) before its events
        // are spent, the window is opened again as at first and the events go on.
        for (int reopened = 0;; ++reopened) {
            while (!m_finished) {
                Step();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCoreApplication::processEvents();
                LookAtPdfs();
                LookAtFocus(m_event);
            }
            if (!m_allClosed || m_done >= m_events || reopened >= kReopenings) break;
            m_allClosed = false;
            m_finished = false;
            Host().resetForTests();
            pump();
            if (!Open(window, it->second)) break;
        }
        // Keys the hand had still to type with no window left: typed where no window takes
        // them, so that the keyboard's sequence ends as they end it.
        for (QChar key : std::exchange(m_keysLeft, QString())) {
            m_hand.press(key);
            qvtest::PressComposingKey(&m_nowhere, key);
            qvtest::ReleaseComposingKey(&m_nowhere, key);
        }
        out.seconds = double(clock.elapsed()) / 1000.0;
        out.events = m_done;
        messages->responder = nullptr;
        QObject::disconnect(m_focusMoves);
        Host().resetForTests();
        pump();
        LookAtPdfs();
        out.pdfsAsked = m_pdfsAsked;
        out.pdfsWhole = m_pdfsWhole;
        out.typed = m_typedLooked;
        out.sentOn = m_typedSentOn;
        out.composed = m_composedLooked;
        out.onDone = m_onDoneLooked;
        out.droppedElsewhere = m_droppedElsewhere;
        out.played = m_playedLooked;
        if (m_typingFindings > kTypingFindingsTold)
            m_findings << QStringLiteral("and %1 more characters typed that went astray").arg(m_typingFindings - kTypingFindingsTold);
        out.findings = m_findings;
        return out;
    }

    // Runs one window and judges it.
    void Check(const QString& window, uint64_t seed, int events)
    {
        const Outcome o = Use(window, seed, events);
        if (o.noWayIn) {
            AppendLine("QV_RANDOM_TABLE", QStringLiteral("%1\t0\t0\t0/0\tnot run: no exercise opens it").arg(window));
            GTEST_SKIP() << qPrintable(window) << ": no example or test exercise opens it, by a picture of a page or by name";
        }
        std::printf("[ RANDOM USE ] %s: %d events in %.1f s, %d PDF files asked for, %d written whole%s, "
                    "%d characters typed looked at (%d into the learner's box from elsewhere, %d letters of a dead key "
                    "or the compose key, %d on an answer done, %d played by the window's own code), %d words dropped "
                    "into another gap than the learner's box, seed %s, %s\n",
                    qPrintable(window), o.events, o.seconds, o.pdfsAsked, o.pdfsWhole,
                    PdfFolder::Get().full() ? " (a full folder)" : "", o.typed, o.sentOn, o.composed, o.onDone, o.played,
                    o.droppedElsewhere, qPrintable(SeedText(seed)), o.findings.isEmpty() ? "no finding" : "FINDINGS");
        std::fflush(stdout);
        AppendLine("QV_RANDOM_TABLE", QStringLiteral("%1\t%2\t%3\t%4/%5\t%6")
                                          .arg(window)
                                          .arg(o.events)
                                          .arg(o.seconds, 0, 'f', 1)
                                          .arg(o.pdfsAsked)
                                          .arg(o.pdfsWhole)
                                          .arg(o.findings.isEmpty() ? QStringLiteral("none") : o.findings.join(QStringLiteral("; "))));
        if (!o.findings.isEmpty()) {
            AppendLine("QV_RANDOM_FINDINGS", QStringLiteral("%1 %2 %3").arg(window, SeedText(seed)).arg(events));
            ADD_FAILURE() << qPrintable(window) << ", seed " << qPrintable(SeedText(seed)) << ":\n  "
                          << qPrintable(o.findings.join(QStringLiteral("\n  ")))
                          << "\nKeep it in tests/hardening/random-use-replay.txt as: " << qPrintable(window) << ' '
                          << qPrintable(SeedText(seed)) << ' ' << events;
        }
    }

private:
    int Draw(int n) { return int(m_rng() % uint64_t(std::max(1, n))); }

    // The focus of every window shown, after the event numbered `event` (and what it
    // left to run): a breach is a finding as it begins.
    void LookAtFocus(int event)
    {
        LookAtBoxes();
        std::set<QString> standing;
        for (Form* f : Host().forms()) {
            if (!Shows(f)) continue;
            for (const FocusBreach& b : FocusBreaches(*f, m_focusWatch)) {
                if (!m_breaches.count(b.key)) m_findings << QStringLiteral("event %1: %2").arg(event).arg(b.text);
                standing.insert(b.key);
            }
        }
        m_breaches = std::move(standing);
    }

    // Sends a Space or a Return (`send`, which may hold it down): where a button, an
    // option or a check box holds the window's focus without showing it (and is not its
    // focus holder), the key must press nothing there; and whatever holds the focus, and
    // the window's default button, are pressed once at most. A button's Click is watched
    // for the key's time (Return may press the focused button where it is the window's
    // default button); an option's or a check box's clicks are counted.
    void PressKey(Form& f, const QString& key, const std::function<void()>& send)
    {
        QWidget* focus = f.focusWidget();
        VbControl* c = focus && focus != &f ? f.controlHolding(focus) : nullptr;
        if (!TakesPressKeys(c)) c = nullptr;
        const bool unseen = c && c != f.focusHolder() && !c->showsFocus()
                            && !(key == QStringLiteral("Return") && DefaultButton(f) == c);
        const int event = m_done;
        const QString name = c ? Describe(f, c, focus) : QString(), window = f.formName();
        auto* button = const_cast<VbCommandButton*>(DefaultButton(f));
        std::vector<std::unique_ptr<ClickCount>> counts;
        if (c) counts.push_back(std::make_unique<ClickCount>(*c));
        if (button && button != c) counts.push_back(std::make_unique<ClickCount>(*button));
        send();
        for (const auto& count : counts) {
            const int clicks = count->stop();
            if (unseen && count->control() == c && clicks > 0)
                m_findings << QStringLiteral("event %1: %2: %3 pressed %4 whose focus frame did not show%5")
                                  .arg(event)
                                  .arg(window, key, name, count->checked());
            else if (clicks > 1)
                m_findings << QStringLiteral("event %1: %2: one %3 pressed %4 %5 times")
                                  .arg(event)
                                  .arg(window, key, count->name())
                                  .arg(clicks);
        }
    }

    // The clicks of a button (its Click run), an option or a check box (clicked), while it lives.
    class ClickCount {
    public:
        explicit ClickCount(VbControl& c) : m_control(&c), m_widget(c.widget()), m_name(Describe(*c.form(), &c, c.widget()))
        {
            if (auto* b = dynamic_cast<VbCommandButton*>(&c)) {
                m_button = b;
                m_own = b->Click;
                b->Click = [clicks = m_clicks, own = m_own] {
                    ++*clicks;
                    if (own) own();
                };
            } else if (auto* box = dynamic_cast<QAbstractButton*>(&c)) {
                m_box = box;
                m_before = box->isChecked();
                m_watch = QObject::connect(box, &QAbstractButton::clicked, [clicks = m_clicks] { ++*clicks; });
            }
        }
        // The clicks counted; the button's Click as it was.
        int stop()
        {
            if (m_button) m_button->Click = m_own;
            QObject::disconnect(m_watch);
            return *m_clicks;
        }
        const VbControl* control() const { return m_control; }
        const QString& name() const { return m_name; }
        // How an option or a check box stood before and after, where it still stands.
        QString checked() const
        {
            if (!m_box) return {};
            return QStringLiteral(" (checked %1 before, %2 after)").arg(m_before ? "yes" : "no", m_box->isChecked() ? "yes" : "no");
        }

    private:
        const VbControl* m_control;
        QPointer<QWidget> m_widget;
        QString m_name;
        std::shared_ptr<int> m_clicks = std::make_shared<int>(0);
        QPointer<VbCommandButton> m_button;
        std::function<void()> m_own;
        QPointer<QAbstractButton> m_box;
        bool m_before = false;
        QMetaObject::Connection m_watch;
    };

    // ---- Characters typed, keys held ----

    // How many key presses each window's own code has taken so far.
    static std::vector<std::pair<QPointer<Form>, int>> KeysTaken()
    {
        std::vector<std::pair<QPointer<Form>, int>> taken;
        for (Form* w : Host().forms()) taken.emplace_back(w, w->keysTaken());
        return taken;
    }
    // Whether a window took a key since `before` (or went with it).
    static bool TookKey(const std::vector<std::pair<QPointer<Form>, int>>& before)
    {
        return std::any_of(before.begin(), before.end(), [](const auto& w) { return !w.first || w.first->keysTaken() != w.second; });
    }

    // A finding of a character typed; a window's first few are told, the rest counted.
    void TypingFinding(const QString& text)
    {
        if (++m_typingFindings <= kTypingFindingsTold) m_findings << QStringLiteral("event %1: %2").arg(m_done).arg(text);
    }

    // ---- The learner's box and the answers done, as the hand saw them ----

    // The hand's record of a window's learner's box (a window made anew, as Restart makes
    // one, has a record of its own).
    LearnersRecord& RecordOf(Form& form)
    {
        LearnersRecord& r = m_learners[&form];
        if (r.form != &form) r = LearnersRecord{&form};
        return r;
    }

    // The keyboard's focus moved from `old` to `now`: a text box the learner can type into
    // (not locked, not the window's focus catcher) that it came to is the learner's box from
    // now on, by whatever means it came (Tab, a click, the window's own code). Text Mix's
    // lower box lists the words to use: as the caret leaves it, the learner's box is the
    // next box after it, the passage they write.
    void FocusMoved(QWidget* old, QWidget* now)
    {
        if (auto* mix = old ? dynamic_cast<frmTextMix*>(old->window()) : nullptr) {
            QWidget* list = &mix->Text1;
            const auto inList = [list](QWidget* w) { return w && (w == list || list->isAncestorOf(w)); };
            if (inList(old) && !inList(now)) {
                VbTextBox* next = NextTypingBoxAfter(*mix, list, false);
                LearnersRecord& r = RecordOf(*mix);
                r.box = next ? next : &mix->Text1;
                r.recorded = true;
                r.none = false;
                r.why = QStringLiteral("the box after the list of words, which the caret left at event %1").arg(m_done);
            }
        }
        auto* form = now ? qobject_cast<Form*>(now->window()) : nullptr;
        if (!form || now == form) return;
        VbControl* c = form->controlHolding(now);
        auto* box = dynamic_cast<VbTextBox*>(c);
        if (!box || c == form->focusCatcher() || box->Locked()) return;
        LearnersRecord& r = RecordOf(*form);
        r.box = box;
        r.recorded = true;
        r.none = false;
        r.why = QStringLiteral("the caret came to it at event %1").arg(m_done);
    }

    // The learner's box of the window now: the box of the record while the learner can
    // still type into it (shown, enabled, not locked, in sight); where they no longer can,
    // the next box after it they can, round to the first; where no box has had the caret,
    // the first of the design order; none where a drop filled the last empty gap.
    LearnersBox LearnersBoxOf(Form& form)
    {
        LearnersRecord& r = RecordOf(form);
        if (r.none) return {nullptr, r.why};
        if (!r.recorded) return {form.firstTypingBox(), QStringLiteral("the first box of the window's order, no box having had the caret")};
        if (!r.box) return {form.firstTypingBox(), QStringLiteral("the first box of the window's order, the box the caret was in gone")};
        if (CanTypeInto(form, r.box)) return {r.box, r.why};
        const QString gone = QStringLiteral("%1 (%2) can no longer be typed into").arg(Describe(form, r.box, r.box), r.why);
        if (VbTextBox* next = NextTypingBoxAfter(form, r.box, false)) return {next, QStringLiteral("the next box after it: ") + gone};
        return {form.firstTypingBox(), QStringLiteral("the first box of the window's order: ") + gone};
    }

    // A word dropped into a gap of Gap Fill filled `filled`; `learners` was the learner's
    // box before it. Into the learner's box, or before any box had the caret, the learner
    // goes on in the next empty gap after it they can type into, round to the first, or
    // where none is left empty, in no box. Into another gap, the learner's box stays.
    void DroppedInto(Form& form, VbTextBox& filled, const LearnersBox& learners)
    {
        LearnersRecord& r = RecordOf(form);
        const QString into = Describe(form, &filled, &filled);
        if (r.recorded && !r.none && learners.box != &filled) {
            ++m_droppedElsewhere;
            const qsizetype note = r.why.indexOf(QStringLiteral("; a word dropped into another gap"));
            r.why = (note < 0 ? r.why : r.why.left(note))
                    + QStringLiteral("; a word dropped into another gap, %1, at event %2 left it so").arg(into).arg(m_done);
            return;
        }
        VbTextBox* next = NextTypingBoxAfter(form, &filled, true);
        r.recorded = true;
        r.box = next;
        r.none = !next;
        r.why = next ? QStringLiteral("the next empty gap after %1, the learner's box a word was dropped into at event %2").arg(into).arg(m_done)
                     : QStringLiteral("a word dropped into %1, the learner's box, at event %2 filled the last empty gap").arg(into).arg(m_done);
    }

    // The text boxes of every window shown that the hand sees open (shown, not locked): one
    // of them locked later is an answer done (a gap judged, a row closed). A box locked from
    // the start (a passage to read) is never seen open.
    void LookAtBoxes()
    {
        for (Form* f : Host().forms()) {
            if (!Shows(f)) continue;
            for (VbControl* c : f->controls())
                if (auto* box = dynamic_cast<VbTextBox*>(c); box && !box->Locked() && box->isVisibleTo(f)) m_seenOpen[box] = box;
        }
    }
    bool AnswerDone(const VbTextBox* box) const
    {
        const auto it = m_seenOpen.find(box);
        return box && box->Locked() && it != m_seenOpen.end() && it->second == box;
    }

    // ---- Characters typed ----

    // Presses the key of the character c on `to`, where the keyboard's focus is (`repeat`:
    // the keyboard repeating the key held down), and judges where it went (TypeJudged).
    void PressCharacter(QWidget* to, QChar c, bool repeat)
    {
        const qvtest::RealKey k = qvtest::RealKeyOf(c);
        TypeJudged(to, c, QString(), repeat, [&] { PressAt(to, k, repeat); });
    }

    // A key pressed at `to` (`repeat`: repeated by the keyboard held down), the desktop
    // seeing it first: where a box that takes text holds the caret, its composing may take
    // it (qvtest::DesktopTakesKey).
    static void PressAt(QWidget* to, const qvtest::RealKey& k, bool repeat)
    {
        if (!qvtest::DesktopTakesKey(QKeyEvent(QEvent::KeyPress, k.key, k.modifiers, k.text)))
            QTest::simulateEvent(to, true, k.key, k.modifiers, k.text, repeat);
    }

    // Sends the key that types the character c (`send`) with the keyboard's focus on `to`
    // (`keys`: those of a letter of several keys, a dead key or the compose key and the
    // rest of its sequence, the last of them sent now) and judges where the character
    // went, as it stands at that moment. Where a window's own code took the key as play
    // (its preview, a control's key handlers or its key reader set it aside:
    // Form::keysTaken), the key that came to it carried c whole: a letter of several keys
    // plays as that letter, a plain letter as itself. Else, where a text box holds the
    // caret, that box takes it; where a list does, the list; where an answer done does (a
    // box the hand saw open, locked since: a gap judged, a row closed), it goes nowhere;
    // anywhere else (a button with its frame or without, the window, its focus holder, a
    // locked passage) the learner's box as the hand saw it (LearnersBoxOf). The character
    // goes, whole, into that box at its caret (over its selection), where it has room; no
    // other box of any window takes it; with no box for it, no box takes it. A letter of
    // several keys comes in as itself, not as its keys, and a plain letter as itself, not
    // carrying an accent. With c null the key (keys) types nothing, one of a sequence under
    // way: no box takes its character, no window's code takes it.
    void TypeJudged(QWidget* to, QChar c, const QString& keys, bool repeat, const std::function<void()>& send)
    {
        const QPointer<Form> form = qobject_cast<Form*>(to->window());
        if (!form) {
            send();
            return;
        }
        LookAtBoxes();
        QWidget* focus = form->focusWidget();
        VbControl* holding = focus && focus != form ? form->controlHolding(focus) : nullptr;
        // (A key sent past the focus, or to a widget of the toolkit's own, is not judged.)
        const bool judged = (to == focus || (!focus && to == form)) && !(focus && focus != form && !holding);
        const bool nothing = c.isNull();
        VbTextBox* box = nullptr;
        bool caretThere = false, done = false;
        QString why;
        if (auto* b = dynamic_cast<VbTextBox*>(holding); b && !b->Locked()) {
            box = b;
            caretThere = true;
        } else if (AnswerDone(b)) {
            done = true;
        } else if (!TakesCharacters(holding)) {
            const LearnersBox learners = LearnersBoxOf(*form);
            box = learners.box;
            why = learners.why;
        }
        const QString where = (done ? QStringLiteral("an answer done, ") : QString())
                              + (holding ? Describe(*form, holding, focus) : QStringLiteral("the window"));
        const QPointer<VbTextBox> learners(box);
        const QString before = box ? PlacesOf(*box) : QString();
        const int selStart = box ? box->SelStart() : 0, selLength = box ? box->SelLength() : 0;
        const bool room = !box || box->MultiLine() || box->MaxLength() <= 0 || before.size() - selLength < box->MaxLength();
        const QString name = form->formName();
        const auto taken = KeysTaken();
        const long long characterKeys = m_focusWatch.characterKeys();
        TypingWatch watch(c, keys);
        m_typing = &watch;
        send();
        if (m_typing == &watch) m_typing = nullptr;
        watch.stop();
        if (!judged || watch.abandoned()) return;

        QString what = nothing ? QStringLiteral("the key %1, in a sequence under way,").arg(KeysText(keys)) : QStringLiteral("\"%1\"").arg(c);
        if (!nothing && !keys.isEmpty()) what += QStringLiteral(" (the keys %1)").arg(KeysText(keys));
        if (repeat) what += QStringLiteral(" (a repeat)");
        what += m_typingNote;
        const auto finding = [&](const QString& text) { TypingFinding(QStringLiteral("%1: %2 typed with the focus on %3 %4").arg(name, what, where, text)); };
        if (TookKey(taken)) {
            if (nothing) {
                finding(QStringLiteral("was taken by a window's own code as a key, where it types nothing"));
                return;
            }
            ++m_typedLooked;
            ++m_playedLooked;
            if (!keys.isEmpty()) ++m_composedLooked;
            const QString played = m_focusWatch.characterKeys() > characterKeys ? m_focusWatch.lastCharacter() : QString();
            if (played != QString(c))
                finding(QStringLiteral("was played by a window's own code as %1")
                            .arg(played.isEmpty() ? QStringLiteral("a key of no character") : QStringLiteral("\"%1\"").arg(played)));
            return;
        }
        const auto& typed = watch.typed();
        QStringList into, asKeys, accented;
        for (const TypingWatch::Typed& t : typed) {
            if (!t.box) continue;
            into << QStringLiteral("%1 (was \"%2\")").arg(DescribeBox(*t.box, t.after), t.before);
            if (t.c == c) continue;
            (keys.contains(t.c) ? asKeys : accented) << QStringLiteral("\"%1\" into %2").arg(t.c).arg(into.back());
        }
        if (nothing) {
            if (!into.isEmpty()) finding(QStringLiteral("went into %1").arg(into.join(QStringLiteral(", "))));
            return;
        }
        ++m_typedLooked;
        if (box && !caretThere) ++m_typedSentOn;
        if (!keys.isEmpty()) ++m_composedLooked;
        if (done) ++m_onDoneLooked;
        const QString learnersName = learners ? DescribeBox(*learners, before) + (why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why))
                                              : QStringLiteral("a box gone");
        const QString learnersIs = box ? QStringLiteral("; the learner's box is %1").arg(learnersName) : QString();
        if (!asKeys.isEmpty()) {
            finding(QStringLiteral("came in as its keys, the accent lost: %1%2").arg(asKeys.join(QStringLiteral(", ")), learnersIs));
            return;
        }
        if (!accented.isEmpty()) {
            finding(QStringLiteral("came in with an accent it was typed without: %1%2").arg(accented.join(QStringLiteral(", ")), learnersIs));
            return;
        }
        if (typed.size() > 1) {
            finding(QStringLiteral("went into %1 boxes: %2").arg(typed.size()).arg(into.join(QStringLiteral(", "))));
            return;
        }
        if (!box) {
            if (typed.empty()) return;
            QString because = QStringLiteral("no box takes typing");
            if (done) because = QStringLiteral("an answer done takes no letter");
            else if (TakesCharacters(holding)) because = QStringLiteral("it takes the character itself");
            else if (!why.isEmpty()) because = QStringLiteral("the learner is in no box (%1)").arg(why);
            finding(QStringLiteral("went into %1, where %2").arg(into.value(0), because));
            return;
        }
        if (typed.empty()) {
            // Nothing typed: right where the box has no room, or the character put over
            // the selection is the one selected.
            if (!room || PutIn(before, selStart, selLength, c) == before) return;
            QString focusNow = QStringLiteral("a window gone");
            if (QWidget* now = form ? form->focusWidget() : nullptr)
                focusNow = now == form ? QStringLiteral("the window") : Describe(*form, form->controlHolding(now), now);
            const QString after = learners ? PlacesOf(*learners) : before;
            finding(QStringLiteral("went into no box: the learner's box, %1, %2%3")
                        .arg(learnersName,
                             after == before ? QStringLiteral("kept its text") : QStringLiteral("became \"%1\"").arg(after),
                             caretThere ? QString() : QStringLiteral(" (the focus is on %1 now)").arg(focusNow)));
            return;
        }
        const TypingWatch::Typed& t = typed.front();
        if (t.box != learners) {
            finding(QStringLiteral("went into %1, not the learner's box, %2").arg(into.value(0), learnersName));
            return;
        }
        // At the caret: over the selection, or (the box given the caret back) where the caret
        // was. Where the window changed the box's text first, the caret went with it.
        if (t.changedBefore) return;
        if (t.after == PutIn(before, selStart, selLength, c) || (!caretThere && t.after == PutIn(before, selStart, 0, c))) return;
        finding(QStringLiteral("went into the learner's box, %1, at place %2, not at its caret (place %3, %4 selected): \"%5\"")
                    .arg(learnersName)
                    .arg(t.at)
                    .arg(selStart)
                    .arg(selLength)
                    .arg(t.after));
    }

    // A key held down: its character (a letter, Space or Return), the window that had its
    // press, the keyboard's repeats still to come.
    struct HeldKey {
        QChar c;
        QPointer<QWidget> window;
        QString from;
        int repeats = 0;
        bool pending = false;
    };

    static QString KeyName(QChar c)
    {
        if (c == u' ') return QStringLiteral("Space");
        if (c == u'\r') return QStringLiteral("Return");
        return QStringLiteral("\"%1\"").arg(c);
    }

    // A key held down: pressed, repeated by the keyboard a few times, let go; each to what
    // has the keyboard's focus as it comes. Where the press opened a window (a dialog, a
    // box), the repeats go on to that window: as it opens modal, from its first event.
    void Hold(Form& f, QChar c)
    {
        QWidget* to = KeyTarget(f);
        m_held = HeldKey{c, to->window(), f.formName(), 1 + Draw(6), true};
        if (TypesCharacter(c)) {
            PressCharacter(to, c, false);
        } else {
            PressAt(to, qvtest::RealKeyOf(c), false);
        }
        GoOnHolding();
    }

    // The rest of the key held: its repeats and its release, each to the keyboard's focus.
    void GoOnHolding()
    {
        if (!m_held.pending) return;
        m_held.pending = false;
        const qvtest::RealKey k = qvtest::RealKeyOf(m_held.c);
        for (int n = 0; n < m_held.repeats; ++n) {
            Form* now = Target();
            if (!now || Host().programEnded()) return;
            QWidget* to = KeyTarget(*now);
            if (to->window() != m_held.window) RepeatElsewhere(*now, to);
            else if (TypesCharacter(m_held.c)) PressCharacter(to, m_held.c, true);
            else PressAt(to, k, true);
        }
        if (Form* now = Target(); now && !Host().programEnded()) QTest::simulateEvent(KeyTarget(*now), false, k.key, k.modifiers, k.text, false);
    }

    // A repeat of the key held that comes to a window that did not get the key's press
    // (one the press opened): it presses no button, option or check box there, types into
    // no box and is no window's play.
    void RepeatElsewhere(Form& window, QWidget* to)
    {
        const qvtest::RealKey k = qvtest::RealKeyOf(m_held.c);
        const QString name = window.formName();
        std::vector<std::unique_ptr<ClickCount>> counts;
        for (VbControl* c : window.controls())
            if (TakesPressKeys(c) && c->widget()) counts.push_back(std::make_unique<ClickCount>(*c));
        const auto taken = KeysTaken();
        TypingWatch watch(m_held.c == u'\r' ? QChar(u'\n') : m_held.c);
        m_typing = &watch;
        PressAt(to, k, true);
        if (m_typing == &watch) m_typing = nullptr;
        watch.stop();
        QStringList did;
        for (const auto& count : counts)
            if (count->stop() > 0) did << QStringLiteral("pressed %1%2").arg(count->name(), count->checked());
        for (const TypingWatch::Typed& t : watch.typed())
            if (t.box) did << QStringLiteral("typed into %1").arg(DescribeBox(*t.box, t.after));
        for (const auto& [w, n] : taken)
            if (w && w->keysTaken() != n) did << QStringLiteral("was taken by %1's own code").arg(w->formName());
        if (!did.isEmpty())
            m_findings << QStringLiteral("event %1: %2: a repeat of %3, held from %4, %5 in a window that did not get the key's press")
                              .arg(m_done)
                              .arg(name, KeyName(m_held.c), m_held.from, did.join(QStringLiteral(", ")));
    }

    // The key let go, to what has the keyboard's focus now.
    void Release(const qvtest::RealKey& k)
    {
        if (Form* now = Target(); now && !Host().programEnded()) QTest::simulateEvent(KeyTarget(*now), false, k.key, k.modifiers, k.text, false);
    }

    // What the prints since the last look left in the PDF folder.
    void LookAtPdfs()
    {
        for (const QString& f : PdfFolder::Get().look(m_pdfsWhole))
            m_findings << QStringLiteral("event %1: %2").arg(m_done).arg(f);
    }

    // The window the learner's hand is on: a modal one, else the active one, else the
    // window under test, else any that shows.
    Form* Target()
    {
        if (auto* m = qobject_cast<Form*>(QApplication::activeModalWidget()); Shows(m)) return m;
        if (Form* a = Host().activeForm(); Shows(a)) return a;
        if (Form* w = Host().find(m_window); Shows(w)) return w;
        for (Form* f : Host().forms())
            if (Shows(f)) return f;
        return nullptr;
    }

    QString Answer(const MessageRequest& r)
    {
        if (r.prompt.startsWith(QStringLiteral("Runtime Error")))
            m_findings << QStringLiteral("event %1: %2").arg(m_done).arg(QString(r.prompt).replace(u'\r', u' '));
        else if (m_typeInBox && !r.input)
            return ShowBox(r);
        if (r.input) {
            static const char* const inputs[] = {"#cancel#", "", "3", "la casa", "ñandú é", "0", "-1", "99999999999"};
            return QString::fromUtf8(inputs[Draw(8)]);
        }
        QStringList buttons;
        for (const QString& c : r.captions)
            if (!c.trimmed().isEmpty()) buttons << (c == QStringLiteral("Okay") ? QStringLiteral("OK") : c);
        if (buttons.isEmpty() || Draw(20) == 0) return QString();   // the close box
        return buttons[Draw(int(buttons.size()))];
    }

    // A box the window shows while the hand has keys of a sequence still to type, with the
    // keys to be typed while it is up: the program's own box window, shown modal as the
    // running program shows it. Once it is up (the active window, or after a while where
    // the screen activates none), the keys are typed at its focus, then one of its buttons
    // is clicked (it is hidden where that did not answer it). As it goes, the window that
    // was active under it becomes active again, as the desktop's window manager makes it
    // (the offscreen screen activates none).
    QString ShowBox(const MessageRequest& r)
    {
        m_typeInBox = false;
        const QPointer<QWidget> under = QApplication::activeWindow();
        QTimer up;
        up.setInterval(1);
        int polls = 0;
        QObject::connect(&up, &QTimer::timeout, [&] {
            BoxForm* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<BoxForm*>(w); b && b->isVisible()) box = b;
            if ((!box || QApplication::activeWindow() != box) && ++polls < kBoxPolls) return;
            up.stop();
            const QPointer<BoxForm> shown(box);
            if (!shown) return;
            TypeKeys(QString());
            if (!shown || !shown->isVisible()) return;
            const std::vector<int> buttons = shown->ShownButtons();
            if (!buttons.empty()) {
                QWidget* button = shown->Command1(buttons[size_t(Draw(int(buttons.size())))]).widget();
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            }
            if (shown && shown->isVisible()) shown->hide();   // ends its modal loop
        });
        up.start();
        QString answer;
        {
            const QScopedValueRollback boxUp(m_boxUp, true);
            answer = BoxWindowHost().show(r);
        }
        if (under && under->isVisible()) Activate(*under);
        return answer;
    }

    // One step: the next random event, or a close box once the events are spent. A step
    // that opens a modal window goes on inside it: a timer of the step sends the next
    // events to that window until it closes.
    void Step()
    {
        if (m_finished) return;
        ++g_depth;
        g_lastStep.store(NowMs());
        QWidget* modalBefore = QApplication::activeModalWidget();
        QTimer nested;
        nested.setInterval(1);
        QObject::connect(&nested, &QTimer::timeout, [this, modalBefore] {
            QWidget* m = QApplication::activeModalWidget();
            if (m_finished || m_boxUp || !m || m == modalBefore || !Shows(qobject_cast<Form*>(m))) return;
            // A character whose key opened the window is not told from what is typed there;
            // a key still held repeats into it before the hand does anything else there.
            if (m_typing) {
                m_typing->abandon();
                m_typing = nullptr;
            }
            if (m_held.pending) GoOnHolding();
            else Step();
        });
        nested.start();
        // (Keys of a sequence the hand had still to type come first.)
        if (!m_keysLeft.isEmpty()) TypeKeys(QString());
        if (Host().programEnded()) {
            m_finished = true;
            m_allClosed = true;
        } else if (m_done < m_events) {
            Form* f = Target();
            if (f && f->formName() == m_window) m_seen = true;
            if (!f) {
                m_finished = true;   // every window has closed
                m_allClosed = true;
            } else {
                ++m_done;
                m_event = m_done;
                SetWhere(m_window, m_seed, m_done, m_events);
                Event(*f);
            }
        } else {
            m_event = m_done + m_closes + 1;
            Close();
        }
        nested.stop();
        LookAtFocus(m_event);
        g_lastStep.store(NowMs());
        --g_depth;
    }

    // The close box of a modal window, else of the window under test, until neither shows.
    void Close()
    {
        Form* m = qobject_cast<Form*>(QApplication::activeModalWidget());
        Form* w = Host().find(m_window);
        Form* f = Shows(m) ? m : Shows(w) ? w : nullptr;
        if (!f) {
            m_finished = true;
            return;
        }
        if (++m_closes > kCloseAttempts) {
            // It answered "no" to closing every time: let it go without its events.
            m_finished = true;
            Host().resetForTests();
            return;
        }
        SetWhere(m_window, m_seed, m_done + m_closes, m_events);
        f->close();
    }

    static QPoint RandomPointIn(const QWidget& w, std::mt19937_64& rng)
    {
        return QPoint(int(rng() % uint64_t(std::max(1, w.width()))), int(rng() % uint64_t(std::max(1, w.height()))));
    }

    // The widget at a point of the window (the window itself where nothing lies).
    static QWidget* At(QWidget& window, QPoint p)
    {
        QWidget* w = window.childAt(p);
        return w ? w : &window;
    }

    QWidget* KeyTarget(Form& f)
    {
        QWidget* w = f.focusWidget();
        return w && w->isVisible() && w->isEnabled() ? w : &f;
    }

    // A key pressed and let go at the keyboard's focus (the desktop seeing its press first).
    void Key(Form& f, Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        const QPointer<QWidget> to = KeyTarget(f);
        const char ascii = QTest::keyToAscii(key);
        if (!qvtest::DesktopTakesKey(QKeyEvent(QEvent::KeyPress, key, mods, ascii ? QString(QChar(ascii)) : QString())))
            QTest::keyPress(to, key, mods);
        if (to) QTest::keyRelease(to, key, mods);
    }

    QChar RandomCharacter(bool space)
    {
        static const QString letters = QStringLiteral(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                                      u" áéíóúüñçàèìòùâêîôûäößÁÉÍÓÚÑÜ¿¡'-.,?!«»łąęśćńżźčšžťďľňœŁŻČ");
        for (;;) {
            const QChar c = letters[Draw(int(letters.size()))];
            if (space || c != u' ') return c;
        }
    }

    // A character typed: pressed and let go (a Space presses what holds the focus).
    void Letter(Form& f, bool space = true)
    {
        const QChar letter = RandomCharacter(space);
        if (letter == u' ') {
            PressKey(f, QStringLiteral("Space"), [&] {
                const QPointer<QWidget> to = KeyTarget(f);
                const qvtest::RealKey k = qvtest::RealKeyOf(u' ');
                PressAt(to, k, false);
                if (to) QTest::simulateEvent(to, false, k.key, k.modifiers, k.text, false);
            });
            return;
        }
        PressCharacter(KeyTarget(f), letter, false);
        Release(qvtest::RealKeyOf(letter));
    }

    // A click at a random point of the window (now and then a double click, or with the
    // right button).
    void Click(Form& f)
    {
        const QPoint p = RandomPointIn(f, m_rng);
        QWidget* w = At(f, p);
        if (Draw(10) == 0)
            QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(&f, p));
        else
            QTest::mouseClick(w, Draw(15) == 0 ? Qt::RightButton : Qt::LeftButton, {}, w->mapFrom(&f, p));
    }

    // `count` things typed one after another by `type`, now and then a Tab, a Shift+Tab
    // or a click before one, each in the window the hand is on then.
    void OneAfterAnother(Form& f, int count, const std::function<void(Form&)>& type)
    {
        Form* now = &f;
        for (int n = 0; n < count; ++n) {
            if (n > 0) {
                now = Target();
                if (!now || m_finished || Host().programEnded()) return;
            }
            switch (Draw(10)) {
            case 0: Key(*now, Qt::Key_Tab); break;
            case 1: Key(*now, Qt::Key_Tab, Qt::ShiftModifier); break;
            case 2: Click(*now); break;
            default: break;
            }
            now = Target();
            if (!now || m_finished || Host().programEnded()) return;
            type(*now);
        }
    }

    // A few characters typed one after another, now and then a Tab, a Shift+Tab or a
    // click between them.
    void Word(Form& f)
    {
        OneAfterAnother(f, 2 + Draw(6), [this](Form& now) { Letter(now, false); });
    }

    // The learner tabs to a button of the window and holds Space, Return or a letter down
    // on it: a button that opens a window (a dialog, a box) has the key's repeats come to
    // that window.
    void HoldOnButton(Form& f)
    {
        const QPointer<Form> window(&f);
        if (!TabToButton(f) || !window) return;
        switch (Draw(3)) {
        case 0: PressKey(*window, QStringLiteral("Space"), [&] { Hold(*window, u' '); }); break;
        case 1: PressKey(*window, QStringLiteral("Return"), [&] { Hold(*window, u'\r'); }); break;
        default: Hold(*window, RandomCharacter(false)); break;
        }
    }

    // The learner tabs to a button of the window the keys come to, at random: the button
    // that then holds the focus, or null.
    QWidget* TabToButton(Form& f)
    {
        std::vector<QPointer<QWidget>> buttons;
        for (VbControl* c : f.controls()) {
            QWidget* w = c->widget();
            if (c->kind() == ControlKind::CommandButton && w && w->isVisibleTo(&f) && w->isEnabled() && f.inSight(w)
                && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                buttons.emplace_back(w);
        }
        if (buttons.empty()) return nullptr;
        const QPointer<QWidget> button = buttons[size_t(Draw(int(buttons.size())))];
        const QPointer<Form> window(&f);
        const auto there = [&] { return window && button && Target() == window.data() && window->focusWidget() == button.data(); };
        for (int n = 0; n <= int(f.controls().size()) && window && button && Target() == window.data() && !there(); ++n)
            Key(*window, Qt::Key_Tab);
        return there() ? button.data() : nullptr;
    }

    // The middle of a control of the window that shows there (nothing over it), at random
    // (of a text box, with `box`); a random point where it has none.
    QPoint MiddleOfSome(Form& f, bool box)
    {
        std::vector<QPoint> middles;
        for (VbControl* c : f.controls()) {
            QWidget* w = c->widget();
            if (!w || w == &f || !w->isVisibleTo(&f) || (box && c->kind() != ControlKind::TextBox)) continue;
            const QPoint middle = w->mapTo(&f, w->rect().center());
            if (!f.rect().contains(middle)) continue;
            if (QWidget* at = At(f, middle); at == w || w->isAncestorOf(at)) middles.push_back(middle);
        }
        return middles.empty() ? RandomPointIn(f, m_rng) : middles[size_t(Draw(int(middles.size())))];
    }

    // Offers a drop at a point of the window, as the system's drag and drop does where it
    // is let go: to the widget there that takes drops (or the nearest of its containers).
    void Drop(Form& f, QPoint at, const QMimeData& data)
    {
        QPointer<QWidget> w = At(f, at);
        while (w && w != &f && !w->acceptDrops()) w = w->parentWidget();
        if (!w || !w->acceptDrops()) return;
        const QPoint there = w->mapFrom(&f, at);
        QDragEnterEvent enter(there, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &enter);
        if (!w || !enter.isAccepted()) return;
        QDragMoveEvent move(there, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &move);
        if (!w || !move.isAccepted()) return;
        QDropEvent drop(QPointF(there), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &drop);
    }

    // The middle of a widget of the window where the window shows it (nothing over it), or
    // nothing.
    static std::optional<QPoint> ShownMiddle(Form& f, QWidget* w)
    {
        if (!w || !w->isVisibleTo(&f)) return std::nullopt;
        const QPoint middle = w->mapTo(&f, w->rect().center());
        if (!f.rect().contains(middle)) return std::nullopt;
        QWidget* at = At(f, middle);
        return at == w || w->isAncestorOf(at) ? std::optional<QPoint>(middle) : std::nullopt;
    }

    // A word of Gap Fill's bank and an empty gap (with `elsewhere`, one that is not the
    // learner's box), where the window shows both: the middles of each, at random.
    bool BankDrop(frmGapOutput& gap, QPoint& from, QPoint& to, bool elsewhere)
    {
        const LearnersBox learners = LearnersBoxOf(gap);
        std::vector<QPoint> words, gaps;
        for (int g = 1; g <= gap.game().gapCount(); ++g) {
            if (gap.pbLabel2.exists(g))
                if (const auto middle = ShownMiddle(gap, &gap.pbLabel2(g))) words.push_back(*middle);
            VbTextBox& box = gap.box(g);
            if ((elsewhere && &box == learners.box) || !box.Text().isEmpty() || gap.game().solved(g)) continue;
            if (const auto middle = ShownMiddle(gap, &box)) gaps.push_back(*middle);
        }
        if (words.empty() || gaps.empty()) return false;
        from = words[size_t(Draw(int(words.size())))];
        to = gaps[size_t(Draw(int(gaps.size())))];
        return true;
    }

    // A drag with the left button: from a random point to another, or from the middle of a
    // control to that of a text box (a word of a bank onto a gap; in Gap Fill now and then
    // onto an empty gap that is not the learner's box). A drag the window hands to the
    // system's drag and drop (Gap Fill's bank words) goes as the system takes it: the
    // moves and the release are the drag's own, and where it is let go the widget that
    // takes drops there is offered the drop. A word dropped into a gap of Gap Fill hands
    // the learner on, or leaves them where they were (DroppedInto).
    void Drag(Form& f)
    {
        const bool random = Draw(2) == 0;
        QPoint from = random ? RandomPointIn(f, m_rng) : MiddleOfSome(f, false);
        QPoint to = random ? RandomPointIn(f, m_rng) : MiddleOfSome(f, true);
        if (auto* gap = dynamic_cast<frmGapOutput*>(&f); gap && Draw(3) == 0) BankDrop(*gap, from, to, true);
        DragBetween(f, from, to);
    }
    void DragBetween(Form& f, QPoint from, QPoint to)
    {
        auto* gap = dynamic_cast<frmGapOutput*>(&f);
        m_carried->reset();
        if (gap) gap->startBankDrag = [carried = m_carried, gap](int slot) { carried->reset(gap->BankDragData(slot)); };
        QPointer<QWidget> pressed = At(f, from);
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->mapFrom(&f, from));
        if (*m_carried) {
            const std::unique_ptr<QMimeData> data = std::move(*m_carried);
            if (Target() != &f) return;
            const QPointer<Form> window(&f);
            const LearnersBox learners = gap ? LearnersBoxOf(*gap) : LearnersBox{};
            std::vector<std::pair<QPointer<VbTextBox>, bool>> empty;
            if (gap)
                for (int g = 1; g <= gap->game().gapCount(); ++g) empty.emplace_back(&gap->box(g), gap->box(g).Text().isEmpty());
            Drop(f, to, *data);
            if (!window) return;
            for (const auto& [box, wasEmpty] : empty)
                if (box && wasEmpty && !box->Text().isEmpty()) DroppedInto(*gap, *box, learners);
            return;
        }
        constexpr int steps = 4;
        for (int s = 1; s <= steps && pressed && pressed->isVisible(); ++s)
            QTest::mouseMove(pressed, pressed->mapFrom(&f, from + (to - from) * s / steps));
        if (pressed) QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFrom(&f, to));
    }

    // A few letters of several keys (a dead key and a letter, the compose key and its
    // sequence), now and then a Tab, a Shift+Tab or a click before one.
    void Accents(Form& f)
    {
        OneAfterAnother(f, 1 + Draw(3), [this](Form&) { TypeKeys(Sequences()[Draw(int(Sequences().size()))]); });
    }

    // ---- Keys of sequences ----

    // One key typed where the keyboard's focus is (the active window's focus, else that
    // window), as X sends it (the desktop composing where a box that takes text holds the
    // caret): pressed, or with `repeat` repeated by the keyboard held down, and let go
    // unless `held`. What it makes by the keyboard's sequence (KeyboardSequence) is judged
    // at that moment (TypeJudged): the letter of a sequence where its last key is typed, as
    // a character typed there; a key's own character; or nothing. False where no window
    // takes the keyboard's keys: none is active, the program has ended, or the window the
    // offscreen screen still has for active has gone (hidden, unloaded), which on a desktop
    // takes no keys.
    static QWidget* KeyboardFocus()
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) focus = QApplication::activeWindow();
        QWidget* window = focus ? focus->window() : nullptr;
        const auto* form = qobject_cast<const Form*>(window);
        return window && window->isVisible() && !(form && form->isUnloaded()) ? focus : nullptr;
    }
    bool TypeKey(QChar key, bool repeat = false, bool held = false)
    {
        QWidget* to = KeyboardFocus();
        if (!to || m_finished || Host().programEnded()) return false;
        const KeyboardSequence::Made made = m_hand.press(key);
        const auto send = [&] { qvtest::PressComposingKey(to, key, repeat); };
        if (made.text.isEmpty()) TypeJudged(to, QChar(), QString(key), repeat, send);
        else if (made.text.size() == 1 && TypesCharacter(made.text[0])) TypeJudged(to, made.text[0], made.keys, repeat, send);
        else send();
        if (!held) ReleaseKey(key);
        return true;
    }
    void ReleaseKey(QChar key)
    {
        if (QWidget* to = KeyboardFocus(); to && !Host().programEnded()) qvtest::ReleaseComposingKey(to, key);
    }

    // Keys typed one after another (TypeKey), after those the hand has still to type. The
    // keys no window takes now are still to type: the hand types them first at its next
    // event (the keyboard's sequence goes on meanwhile; its very next key joins it).
    void TypeKeys(const QString& keys)
    {
        const QString all = std::exchange(m_keysLeft, QString()) + keys;
        for (qsizetype n = 0; n < all.size(); ++n)
            if (!TypeKey(all[n])) {
                m_keysLeft = all.mid(n);
                return;
            }
    }

    // A few plain letters, of those the keyboard's accents go on.
    QString PlainLetters(int count)
    {
        static const QString letters = QStringLiteral("aeiouyncszrAE");
        QString typed;
        for (int n = 0; n < count; ++n) typed += letters[Draw(int(letters.size()))];
        return typed;
    }

    // The window the hand is on takes the keyboard's keys: where it is not the active window
    // (the screen activated none as a window closed), the learner clicks its title bar.
    // False where it does not become active.
    static bool Activate(QWidget& f)
    {
        if (QApplication::activeWindow() == &f) return true;
        f.activateWindow();
        QCoreApplication::processEvents();
        return QApplication::activeWindow() == &f;
    }

    // Where the hand types the keys that follow: on a button of the window tabbed to (its
    // frame shown), in a box the learner can type into (a click into it), or where the
    // focus is; as a finding tells it.
    QString PlaceHand(Form& f)
    {
        switch (Draw(3)) {
        case 0:
            if (TabToButton(f)) return QStringLiteral("a button tabbed to");
            break;
        case 1:
            if (ClickIntoBox(f)) return QStringLiteral("a box clicked into");
            break;
        default:
            break;
        }
        return QStringLiteral("where the focus was");
    }

    // The window the hand is on made active (Activate), and the hand's place for keys there
    // (PlaceHand); none where the window does not become active or is left meanwhile.
    std::optional<QString> PlaceHandIn(Form& f)
    {
        const QPointer<Form> window(&f);
        if (!Activate(f) || !window) return std::nullopt;
        const QString place = PlaceHand(f);
        if (!window || Target() != window.data()) return std::nullopt;
        return place;
    }

    // A click into a box of the window the learner can type into, at random; false where
    // it shows none.
    bool ClickIntoBox(Form& f)
    {
        std::vector<QPoint> middles;
        for (VbControl* c : f.controls())
            if (auto* box = dynamic_cast<VbTextBox*>(c); CanTypeInto(f, box))
                if (const auto middle = ShownMiddle(f, box)) middles.push_back(*middle);
        if (middles.empty()) return false;
        const QPoint at = middles[size_t(Draw(int(middles.size())))];
        QWidget* w = At(f, at);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&f, at));
        return true;
    }

    // Each timer of the window that runs ticks once, its handler called (as Tick calls one).
    void TickEvery(Form& f)
    {
        const QPointer<Form> window(&f);
        std::vector<QPointer<VbTimer>> ticking;
        for (VbTimer* t : f.timers())
            if (t->Enabled() && t->Interval() > 0) ticking.emplace_back(t);
        for (const QPointer<VbTimer>& t : ticking)
            if (window && !window->isUnloaded() && t && t->Enabled()) t->fireNow();
    }

    // The control of the window whose click shows a box: Gap Fill's Check (which hands the
    // learner on to the first open gap first), else Help; null where it has none in sight.
    static QWidget* BoxOpener(Form& f)
    {
        const auto shown = [](VbControl& c) {
            QWidget* w = c.widget();
            return w && w->isVisible() && w->isEnabled() ? w : nullptr;
        };
        if (auto* gap = dynamic_cast<frmGapOutput*>(&f))
            if (QWidget* check = shown(gap->Command2)) return check;
        if (auto* a = dynamic_cast<activity::ActivityForm*>(&f); a && a->HelpPic.Visible()) return shown(a->HelpPic);
        return nullptr;
    }

    // A move of the window's own with the focus, at random of those it has: a word of Gap
    // Fill's bank dropped onto a gap (the learner's or another; the window hands the frame
    // to Check), a click on a scroll bar (Gap Fill's passage puts the focus on its holder),
    // the ticks of its timers (a word game's focus timer puts the focus in its box), a box
    // it shows (Gap Fill's Check, Help) with the keys the hand has still to type typed
    // while the box is up or right after it is answered (ShowBox). As a finding tells it,
    // and the move; none where the window has none.
    using WindowsMove = std::pair<QString, std::function<void()>>;
    std::optional<WindowsMove> Move(Form& f)
    {
        std::vector<WindowsMove> moves;
        if (auto* gap = dynamic_cast<frmGapOutput*>(&f)) {
            QPoint from, to;
            if (BankDrop(*gap, from, to, Draw(2) == 0))
                moves.emplace_back(QStringLiteral("a word of the bank dropped onto a gap"), [this, gap, from, to] { DragBetween(*gap, from, to); });
        }
        for (VbControl* c : f.controls()) {
            const QPointer<QWidget> bar = c->widget();
            if (c->kind() != ControlKind::VScrollBar || !bar || !bar->isVisible() || !bar->isEnabled()) continue;
            moves.emplace_back(QStringLiteral("a click on a scroll bar"), [this, bar] {
                if (bar) QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(Draw(bar->width()), Draw(bar->height())));
            });
        }
        const std::vector<VbTimer*> timers = f.timers();
        if (std::any_of(timers.begin(), timers.end(), [](VbTimer* t) { return t->Enabled() && t->Interval() > 0; }))
            moves.emplace_back(QStringLiteral("the ticks of its timers"), [this, &f] { TickEvery(f); });
        if (const QPointer<QWidget> opener = BoxOpener(f)) {
            const bool whileUp = Draw(2) == 0;
            moves.emplace_back(whileUp ? QStringLiteral("a box it shows on a click, the keys typed while it is up")
                                       : QStringLiteral("a box it shows on a click, the keys typed after it is answered"),
                               [this, opener, whileUp] {
                                   m_typeInBox = whileUp;
                                   if (opener) QTest::mouseClick(opener, Qt::LeftButton, {}, opener->rect().center());
                                   m_typeInBox = false;
                               });
        }
        if (moves.empty()) return std::nullopt;
        return moves[size_t(Draw(int(moves.size())))];
    }

    // A dead key or the compose key, with the first keys of a longer sequence, typed on a
    // button tabbed to, in a box or where the focus is; then, before its letter, a move of
    // the window's own (Move); then the letter's key and a plain letter or two. Each is
    // judged where its key is typed, the letter where the sequence's last key is.
    void SequenceAroundMove(Form& f)
    {
        const QString keys = Sequences()[Draw(int(Sequences().size()))];
        const qsizetype split = 1 + Draw(int(keys.size()) - 1);
        const QString after = PlainLetters(1 + Draw(2));
        const QPointer<Form> window(&f);
        const std::optional<QString> place = PlaceHandIn(f);
        if (!place) return;
        const auto note = [&](const QString& move) {
            m_typingNote = QStringLiteral(" [\"%1\" typed on %2, then %3, then \"%4\"]")
                               .arg(KeysText(keys.left(split)), *place, move, KeysText(keys.mid(split) + after));
        };
        note(QStringLiteral("a move of the window's"));
        TypeKeys(keys.left(split));
        m_keysLeft += keys.mid(split);
        const std::optional<WindowsMove> move = window && Target() == window.data() ? Move(*window) : std::nullopt;
        note(move ? move->first : QStringLiteral("no move"));
        if (move) move->second();
        TypeKeys(after);
        m_typingNote.clear();
    }

    // Two dead keys or two compose keys in a row, or a dead key held down (its press, then
    // the keyboard's repeats of it), typed on a button tabbed to, in a box or where the
    // focus is; then the keys of a letter, or a plain one, and a plain letter or two.
    void DeadKeysInARow(Form& f)
    {
        static const QString deadKeys = QStringLiteral(u"´ˇ¨ˆ˜ˋ˚⎄");
        const std::optional<QString> place = PlaceHandIn(f);
        if (!place) return;
        const QChar first = deadKeys[Draw(int(deadKeys.size()))];
        const QString then = (Draw(2) == 0 ? Sequences()[Draw(int(Sequences().size()))] : PlainLetters(1)) + PlainLetters(1 + Draw(2));
        if (Draw(3) == 0) {
            const int repeats = 1 + Draw(8);
            m_typingNote = QStringLiteral(" [%1 held down on %2, %3 repeats, then \"%4\"]").arg(first).arg(*place).arg(repeats).arg(KeysText(then));
            TypeKeys(QString());
            if (m_keysLeft.isEmpty() && TypeKey(first, false, true)) {
                for (int n = 0; n < repeats && TypeKey(first, true, true); ++n) {}
                ReleaseKey(first);
            }
        } else {
            const QString two = QString(first) + (Draw(2) == 0 ? first : deadKeys[Draw(int(deadKeys.size()))]);
            m_typingNote = QStringLiteral(" [\"%1\" typed on %2]").arg(KeysText(two + then), *place);
            TypeKeys(two);
        }
        TypeKeys(then);
        m_typingNote.clear();
    }

    // The learner comes to an answer done (a box the hand saw open, locked since: a row
    // closed, a gap judged) by Tab, else by a click on it, and types a letter there, now
    // and then one of several keys. In Write Gaps and Prompt Gaps, where no row is done, a
    // row is answered wrong until it is given away first (a letter and Return, three times
    // at most). A window with no answer done gets a letter where its focus is.
    void OnAnswerDone(Form& f)
    {
        const QPointer<Form> window(&f);
        const auto here = [&] { return window && Target() == window.data() && !m_finished && !Host().programEnded(); };
        const auto done = [&] {
            std::vector<VbTextBox*> boxes;
            for (VbControl* c : window->controls())
                if (auto* box = dynamic_cast<VbTextBox*>(c); AnswerDone(box) && box->isEnabled() && window->inSight(box)) boxes.push_back(box);
            return boxes;
        };
        const auto onDone = [&] {
            QWidget* w = window->focusWidget();
            return w && w != window.data() && AnswerDone(dynamic_cast<VbTextBox*>(window->controlHolding(w)));
        };
        const bool rows = f.formName() == QStringLiteral("frmAltGapOutput") || f.formName() == QStringLiteral("frmPromptGapOutput");
        for (int n = 0; n < 3 && rows && here() && done().empty(); ++n) {
            Letter(*window, false);
            if (!here()) return;
            PressKey(*window, QStringLiteral("Return"), [&] { Key(*window, Qt::Key_Return); });
        }
        if (!here()) return;
        const std::vector<VbTextBox*> boxes = done();
        if (!boxes.empty()) {
            for (int n = 0; n <= int(window->controls().size()) && here() && !onDone(); ++n) Key(*window, Qt::Key_Tab);
            if (!here()) return;
            if (!onDone()) {
                const std::vector<VbTextBox*> left = done();
                VbTextBox* box = left.empty() ? nullptr : left[size_t(Draw(int(left.size())))];
                if (const auto middle = ShownMiddle(*window, box)) {
                    QWidget* w = At(*window, *middle);
                    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(window.data(), *middle));
                }
            }
            if (!here()) return;
        }
        if (Draw(4) == 0) TypeKeys(Sequences()[Draw(int(Sequences().size()))]);
        else Letter(*window, false);
    }

    void Tick(Form& f)
    {
        std::vector<VbTimer*> ticking;
        for (VbTimer* t : f.timers())
            if (t->Enabled() && t->Interval() > 0) ticking.push_back(t);
        if (!ticking.empty()) ticking[size_t(Draw(int(ticking.size())))]->fireNow();
    }

    void Event(Form& f)
    {
        const int roll = Draw(1085);
        if (roll < 350) {
            Click(f);
        } else if (roll < 450) {
            Drag(f);
        } else if (roll < 650) {
            Letter(f);
        } else if (roll < 680) {
            PressKey(f, QStringLiteral("Return"), [&] { Key(f, Qt::Key_Return); });
        } else if (roll < 700) {
            PressKey(f, QStringLiteral("Space"), [&] { Key(f, Qt::Key_Space); });
        } else if (roll < 715) {
            switch (Draw(3)) {
            case 0: PressKey(f, QStringLiteral("Space"), [&] { Hold(f, u' '); }); break;
            case 1: PressKey(f, QStringLiteral("Return"), [&] { Hold(f, u'\r'); }); break;
            default: Hold(f, RandomCharacter(false)); break;
            }
        } else if (roll < 730) {
            Key(f, Qt::Key_Escape);
        } else if (roll < 770) {
            Key(f, Qt::Key_Tab, Draw(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (roll < 830) {
            static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            Key(f, arrows[Draw(4)]);
        } else if (roll < 850) {
            Key(f, Draw(2) ? Qt::Key_Backspace : Qt::Key_Delete);
        } else if (roll < 910) {
            Tick(f);
        } else if (roll < 935) {
            Word(f);
        } else if (roll < 950) {
            HoldOnButton(f);
        } else if (roll < 965) {
            if (auto* a = dynamic_cast<activity::ActivityForm*>(&f); a && a->HelpPic.Visible() && a->HelpPic.widget()->isVisible())
                QTest::mouseClick(a->HelpPic.widget(), Qt::LeftButton, {}, QPoint(2, 2));
        } else if (roll < 980) {
            if (auto* a = dynamic_cast<activity::ActivityForm*>(&f))
                Guarded(a, [a] { a->Restart_Click(); });
        } else if (roll < 1000) {
            if (auto* s = dynamic_cast<ScalableForm*>(&f))
                Guarded(s, [s] { s->ResizePic_Click(); });
        } else if (roll < 1030) {
            Accents(f);
        } else if (roll < 1045) {
            OnAnswerDone(f);
        } else if (roll < 1070) {
            SequenceAroundMove(f);
        } else {
            DeadKeysInARow(f);
        }
    }

    QString m_window;
    uint64_t m_seed = 0;
    int m_events = 0, m_done = 0, m_closes = 0;
    bool m_finished = true;
    bool m_seen = false;          // the window under test took an event
    bool m_allClosed = false;     // no window left, or the program ended
    bool m_discovering = false;   // routes are being sought
    std::set<QString> m_modalsSeen;
    QStringList m_findings;
    int m_pdfsAsked = 0, m_pdfsWhole = 0;
    FocusWatch m_focusWatch;
    std::set<QString> m_breaches;   // the focus breaches standing, by window, rule and control
    int m_event = 0;                // the number of the event last sent
    std::mt19937_64 m_rng;
    TypingWatch* m_typing = nullptr;   // the character whose key is being pressed
    int m_typingFindings = 0;          // characters typed that went astray in the window's run
    int m_typedLooked = 0, m_typedSentOn = 0;   // characters typed looked at; into the learner's box from elsewhere
    HeldKey m_held;
    // What a drag the system's drag and drop took carries (set as the drag starts).
    std::shared_ptr<std::unique_ptr<QMimeData>> m_carried = std::make_shared<std::unique_ptr<QMimeData>>();
    // The learner's box of each window as the hand saw it, the focus moves that keep it,
    // and the text boxes seen open (one locked since is an answer done).
    std::unordered_map<const Form*, LearnersRecord> m_learners;
    QMetaObject::Connection m_focusMoves;
    std::unordered_map<const VbTextBox*, QPointer<VbTextBox>> m_seenOpen;
    // Letters of several keys looked at; characters typed on an answer done looked at;
    // words dropped into another gap than the learner's box; characters played by a
    // window's own code looked at.
    int m_composedLooked = 0, m_onDoneLooked = 0, m_droppedElsewhere = 0, m_playedLooked = 0;
    // The keyboard's sequence as the hand keeps it; the keys it has still to type (no
    // window was left to take them); what the keys typed now belong to, as a finding
    // tells it.
    KeyboardSequence m_hand;
    QString m_keysLeft, m_typingNote;
    bool m_typeInBox = false;   // the next box shown is the program's own, the keys left typed while it is up
    bool m_boxUp = false;       // such a box is up
    QWidget m_nowhere;          // what keys typed with no window left come to
};

class EveryWindow : public RandomUse, public ::testing::WithParamInterface<QString> {};

} // namespace

// Every registered window, opened by its route and used at random from its own seed.
TEST_P(EveryWindow, TakesRandomUse)
{
    Check(GetParam(), WindowSeed(GetParam()), EventsPerWindow());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryWindow, ::testing::ValuesIn(RegisteredWindows()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The seeds that once failed, run again as they were found.
TEST_F(RandomUse, KeptSeedsReplay)
{
    QFile f(ReplayListPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(ReplayListPath());
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(parts.size(), 3) << "not a replay line: " << qPrintable(line);
        bool seedOk = false, eventsOk = false;
        const uint64_t seed = parts[1].toULongLong(&seedOk, 0);
        const int events = parts[2].toInt(&eventsOk);
        ASSERT_TRUE(seedOk && eventsOk) << "not a replay line: " << qPrintable(line);
        SCOPED_TRACE(qPrintable(line));
        if (!Host().hasFactory(parts[0])) continue;   // a window no longer in the program
        Check(parts[0], seed, events);
    }
}

// The way each registered window is reached (printed for the record).
TEST_F(RandomUse, WaysIn)
{
    const auto& routes = Routes();
    for (const auto& [window, route] : routes)
        std::printf("[ RANDOM USE ] %s: %s\n", qPrintable(window), qPrintable(route.describe()));
    for (const QString& window : RegisteredWindows())
        if (!routes.count(window)) std::printf("[ RANDOM USE ] %s: no way in\n", qPrintable(window));
}

} // namespace random_use
