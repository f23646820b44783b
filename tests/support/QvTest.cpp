/*
 * Builds the surroundings a window test runs in and takes them down again. SetUp clears the
 * program's shared state, makes folders under the fixture's temporary directory, points the
 * process environment at them, then swaps the platform services for fakes. The services own those
 * fakes, while the fixture keeps bare pointers through which a test scripts answers and reads what
 * was recorded. TearDown removes windows and runs pending deletions first, and resets the services
 * last.
 */
#include "QvTest.h"
#include "core/runtime/Random.h"
#include "core/services/startup/Startup.h"
#include "core/services/frontpage/FrontPage.h"
#include "activities/frame/KeptValues.h"
#include "platform/ToolkitLanguage.h"
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QFile>

namespace qvtest {

QString ScriptedMessages::show(const qv::MessageRequest& r)
{
    // Recorded before the answer is worked out, so a responder that calls last() sees the box it
    // is answering.
    shown.push_back(r);
    if (responder) return responder(r);
    if (!answers.empty()) {
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    if (r.input) return QStringLiteral("#cancel#");
    // Blank captions are passed over and "Okay" is answered as "OK": captions "", "Okay", "Cancel"
    // give "OK". Other captions come back unchanged, spaces included.
    for (const QString& c : r.captions)
        if (!c.trimmed().isEmpty()) return c == QStringLiteral("Okay") ? QStringLiteral("OK") : c;
    return QString();
}

// The match is case-sensitive, and an empty text matches as soon as one box has been recorded.
bool ScriptedMessages::anyPromptContains(const QString& text) const
{
    for (auto& r : shown)
        if (r.prompt.contains(text)) return true;
    return false;
}

bool FakePrinter::print(const QString&, const QString& jobTitle, const std::function<bool(QPainter&, int)>& paint)
{
    lastJob = jobTitle;
    // Pages count from 0, and paint returns true while another page follows. The limit of 100 ends
    // a job whose paint never returns false. Images of successive jobs pile up in pages, while
    // lastJob holds just the latest title.
    for (int page = 0; page < 100; ++page) {
        QImage img(794, 1123, QImage::Format_RGB32);   // A4 at 96 dpi
        img.fill(Qt::white);
        bool more = false;
        {
            // The inner block destroys the painter before the image is stored, so the stored page
            // is a finished one.
            QPainter p(&img);
            more = paint(p, page);
        }
        pages.push_back(img);
        if (!more) break;
    }
    return true;
}

void QvTest::SetUp()
{
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body, which would
    // otherwise meet null service pointers.
    ASSERT_TRUE(m_dir.isValid());
    qv::FormHost::instance().resetForTests();
    qv::ResetState();
    qv::ResetFrontPageSession();
    qv::activity::ResetKeptValues();
    // A fixed seed, so each test starts from the same random sequence.
    qv::SetRandomSeed(12345);
    // Window timers run only when a test fires them.
    qv::VbTimer::setRunByClock(false);
    // The toolkit's own dialogs in English until a test starts an edition.
    qv::platform::useToolkitLanguage(QString());

    QDir root(m_dir.path());
    for (const char* d : {"docs", "temp", "config", "program", "xdg-data", "xdg-config", "xdg-cache", "runtime"})
        root.mkpath(QString::fromLatin1(d));
    qputenv("XDG_DATA_HOME", root.filePath("xdg-data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath("xdg-config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath("xdg-cache").toLocal8Bit());
    qputenv("TMPDIR", root.filePath("temp").toLocal8Bit());
    // Players publish their window titles here; a private folder, as the desktop gives.
    QFile::setPermissions(root.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", root.filePath("runtime").toLocal8Bit());

    // The bare pointer is taken before the move, since the unique_ptr is null afterwards. The
    // services below follow the same order.
    auto d = std::make_unique<FakeDisplay>();
    display = d.get();
    qv::platform::setDisplay(std::move(d));
    auto f = std::make_unique<FakeFolders>();
    folders = f.get();
    f->root = m_dir.path();
    f->documents = root.filePath("docs");
    f->temp = root.filePath("temp");
    f->config = root.filePath("config");
    f->program = root.filePath("program");
    f->env[QStringLiteral("USERNAME")] = QStringLiteral("learner");
    qv::platform::setFolders(std::move(f));
    auto s = std::make_unique<MemorySettings>();
    settings = s.get();
    qv::platform::setSettings(std::move(s));
    auto o = std::make_unique<ScriptedOpenDialog>();
    openDialog = o.get();
    qv::platform::setOpenDialog(std::move(o));
    auto sd = std::make_unique<ScriptedSaveDialog>();
    saveDialog = sd.get();
    qv::platform::setSaveDialog(std::move(sd));
    auto mp = std::make_unique<FakeMediaPlayer>();
    media = mp.get();
    qv::platform::setMediaPlayer(std::move(mp));

    m_messages = std::make_unique<ScriptedMessages>();
    messages = m_messages.get();
    // Unlike the platform services, the message host is handed over as a bare pointer: m_messages
    // keeps ownership, so TearDown must unregister it before the fixture is destroyed.
    qv::setMessageHost(messages);
    qv::setStartupErrorBox([this](const QString& prompt) { startupErrorPrompts << prompt; });
}

void QvTest::TearDown()
{
    qv::FormHost::instance().resetForTests();
    // The plain window the splash opens when no front page is part of the program.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QStringLiteral("Quarvelin Play") && !dynamic_cast<qv::Form*>(w))
            delete w;
    qv::setStartupErrorBox({});
    // Windows queued with deleteLater are destroyed here, while the message host and the fakes are
    // still installed.
    pump();
    qv::setMessageHost(nullptr);
    qv::platform::resetToDefaults();
}

QString QvTest::writeTemp(const QString& name, const QByteArray& bytes) const
{
    const QString path = tempPath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(f.write(bytes), bytes.size());
    return path;
}

// The damage starts at size / part in whole numbers: 1000 bytes with part 4 change from byte 250
// to the end, and the length stays the same. The noise repeats from run to run, as byte 100
// becomes 700 mod 256 = 188. part must not be 0.
void QvTest::damageFrom(const QString& path, int part)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    QByteArray bytes = file.readAll();
    for (qsizetype i = bytes.size() / part; i < bytes.size(); ++i) bytes[i] = char(i * 7);
    // readAll left the position at the end, where the write would append instead of overwriting.
    file.seek(0);
    file.write(bytes);
}

void QvTest::pump(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        // Deferred deletions are sent explicitly because processEvents alone can leave them
        // waiting when no event loop is running. Further rounds pick up what the earlier ones
        // queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

} // namespace qvtest
