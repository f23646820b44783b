// Web copies: an exercise saved from a web page is completed from the page's folder on
// a small HTTP server that the test runs on 127.0.0.1.
#include "test_packages_support.h"
#include "core/forms/Guard.h"
#include "core/services/packages/WebCopy.h"
#include "core/windows/frmWebLoad.h"
#include "platform/QtDownloader.h"
#include "platform/XattrLocator.h"
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <map>
#include <sys/stat.h>
#include <sys/xattr.h>

using namespace qv;
using namespace qvtest;

namespace {

// Serves fixed files over HTTP/1.0-style connections; records each request path.
class TinyHttpServer : public QObject {
public:
    // Port 0 lets the system pick a free port, which base() reads back, so the tests depend on no
    // fixed port. The server lives in the test's own thread, so it accepts and answers only while
    // that thread processes events.
    TinyHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
    }
    // No slash at the end: tests append paths that start with one.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // Paths are matched byte for byte as they stand on the request line, so a name with a space
    // must be entered in its percent-encoded form, "a%20b.png".
    std::map<QByteArray, QByteArray> files;   // request path -> body
    // Filled in order of arrival and before the lookup, so a request that ends in 404 or gets no
    // answer is listed too.
    QList<QByteArray> requests;
    bool silent = false;                      // accept and never answer
    // Counts connections over the server's whole life, not those open at once. The count starts
    // anew with each test's fixture; a test that makes more than 200 downloads has to raise it.
    int maxConnections = 200;

private:
    void accept()
    {
        // Takes whatever is queued, since several connections may be waiting by the time the
        // signal is handled.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // The sockets stay alive as long as this object does. Their addresses serve as keys of
            // m_buffers, so no later socket can get the address of a dead one and inherit its
            // leftover bytes.
            socket->setParent(this);
            // A connection past the limit is closed unread: the client gets no answer and its path
            // does not appear in requests.
            if (++m_connections > maxConnections) {
                socket->close();
                continue;
            }
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }
    // Collects a request over as many readyRead signals as it needs, then answers it once and ends
    // the connection.
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // The head may come in pieces, so nothing happens before the blank line that ends it. A
        // request grown past 16384 bytes gets no answer.
        if (!buffer.contains("\r\n\r\n") || buffer.size() > 16384) return;
        // The request line "GET /ok HTTP/1.1" splits at the spaces into three parts, and the
        // second, "/ok", is the path. A line without a space gives an empty path, which is then
        // looked up like any other.
        const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
        const QByteArray path = first.size() > 1 ? first[1] : QByteArray();
        requests << path;
        // The path is already recorded here; the client is left waiting on an open connection
        // until its own time limit ends the download.
        if (silent) return;
        auto it = files.find(path);
        QByteArray response;
        if (it == files.end())
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else
            response = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(it->second.size())
                + "\r\nConnection: close\r\n\r\n" + it->second;
        socket->write(response);
        // Qt closes the connection after the bytes still waiting have been written, so the body is
        // not cut short.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QTcpSocket*, QByteArray> m_buffers;
    int m_connections = 0;
};

// A locator for file systems without user extended attributes: the address the
// browser would have recorded, resolved as the desktop locator does.
class RecordedAddressLocator : public platform::PageAddressLocator {
public:
    // Filled by browserCopy when the file system refuses the attribute.
    std::map<QString, QString> origins;   // file -> address it came from
    // A file without an entry gives an empty address, which means that no page is known. Known
    // ones go through the same function the desktop locator offers, so tests expect the same
    // addresses with either locator.
    QString pageAddressOf(const QString& filePath, const QString& pageName) override
    {
        auto it = origins.find(filePath);
        return it == origins.end() ? QString() : platform::XattrLocator::pageInFolderOf(it->second, pageName);
    }
};

// False when the file system refuses the attribute; callers then fall back on
// RecordedAddressLocator or skip. Flag 0 creates the attribute or replaces its value, which the
// locator test relies on when it changes the origin several times.
bool SetAttribute(const QString& path, const char* name, const QString& value)
{
    const QByteArray v = value.toUtf8();
    return ::setxattr(QFile::encodeName(path).constData(), name, v.constData(), size_t(v.size()), 0) == 0;
}

// Each test gets its own server and browser folder. The usual order is to fill server.files, name
// the media in the state, let browserCopy write the file and install a locator, then call run.
// Results are read from the state, from server.requests and from the messages shown.
class WebCopyTest : public PackageFixture {
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        // Installed anew for every test, so a downloader that one test puts in its place does not
        // serve the next. The limits are 5000 milliseconds and 1024 * 1024 bytes for a download.
        platform::setDownloader(std::make_unique<platform::QtDownloader>(5000, 1024 * 1024));
        cache = tempPath(QStringLiteral("browser-cache"));
        QDir().mkpath(cache);
    }

    // A browser's copy of an exercise text file, and where it came from.
    QString browserCopy(const QString& fileName, const QString& origin)
    {
        // The placeholder text differs from the "exercise" the server holds, so a test that reads
        // the result can tell a downloaded file from the browser's copy.
        const QString path = cache + u'/' + fileName;
        WriteAll(path, "saved by the browser");
        ProgramState& s = state();
        s.ExerciseFolder = cache + u'/';
        s.ExerciseFileName = fileName;
        // Cuts the last four characters, "lesson[1].PVP" to "lesson[1]", so file names passed in
        // need a dot and a three-letter extension.
        s.ExerciseBaseName = fileName.left(fileName.size() - 4);
        // Returns before a locator is installed; a test that wants a file without an address sets
        // the locator itself.
        if (origin.isEmpty()) return path;
        // Uses the real locator where the file system keeps the attribute and the recorded one
        // elsewhere, so the download tests run on both.
        if (SetAttribute(path, "user.xdg.origin.url", origin)) {
            platform::setPageAddressLocator(std::make_unique<platform::XattrLocator>());
        } else {
            auto fake = std::make_unique<RecordedAddressLocator>();
            fake->origins[path] = origin;
            platform::setPageAddressLocator(std::move(fake));
        }
        return path;
    }

    // Names n pictures in the state and serves them from the folder of /lessons/lesson. Each body
    // carries its number, p3.png holding "png3", so a picture stored under the wrong name is
    // noticed.
    void pictures(int n, const char* name = "p%1.png")
    {
        ProgramState& s = state();
        s.ItemCount = n;
        for (int i = 0; i < n; ++i) {
            s.PictureNames[i] = QString::fromLatin1(name).arg(i);
            server.files["/lessons/lesson_pics/" + s.PictureNames[i].toString().toLatin1()] = "png" + QByteArray::number(i);
        }
    }

    // Runs the web road; true when it ended the program.
    bool run(ExerciseKind kind, const QString& path, bool fallback = false)
    {
        // The end of the program arrives as an exception that leaves OpenWebCopyIfNeeded before it
        // returns. When it does return, it must return true, meaning that it took the web road; a
        // call expected to stay local would fail here.
        try {
            EXPECT_TRUE(OpenWebCopyIfNeeded(kind, path, fallback));
        } catch (const EndProgramUnwind&) {
            return true;
        }
        return false;
    }

    // The prompts in the order shown, so one comparison checks text, order and number.
    std::vector<QString> prompts() const
    {
        std::vector<QString> p;
        for (const auto& m : messages->shown) p.push_back(m.prompt);
        return p;
    }

    QString web(const QString& rest) const { return WebCopyFolder() + u'/' + rest; }

    // A Text Match copy of /site/lesson.PVL whose sound the server holds as `served`
    // (its address form) and the exercise names `name`, opened through the web road.
    void openTextMatchCopyWithSound(const char* served, const QString& name)
    {
        // The two name forms are kept apart because the server matches the encoded one while the
        // exercise file holds the plain one.
        server.files["/site/lesson.PVL"] = "exercise";
        server.files[QByteArray("/site/lesson_sounds/") + served] = "RIFF";
        state().AttachedSoundName = name;
        // A file saved with lone LF breaks is a web copy whatever its name.
        const QString path = browserCopy(QStringLiteral("lesson.PVL"), server.base() + QStringLiteral("/site/lesson.PVL"));
        // A failed ASSERT leaves this helper but not the test that called it, so callers check
        // HasFatalFailure() before they look at results.
        ASSERT_FALSE(run(ExerciseKind::TextMatch, path, true));
    }

    TinyHttpServer server;
    QString cache;
};

// Twenty pictures are more than the sixteen marks of the progress window, so the test covers the
// upper limit of the marks as well as the downloads.
TEST_F(WebCopyTest, PictureMatchDownloadsFromThePagesFolderShowsSixteenMarksAndReusesItsFiles)
{
    server.files["/lessons/lesson.PVP"] = "exercise";
    pictures(20);
    const QString path = browserCopy(QStringLiteral("lesson[1].PVP"), server.base() + QStringLiteral("/lessons/lesson.PVP"));

    ASSERT_FALSE(run(ExerciseKind::PictureMatch, path));
    ProgramState& s = state();
    EXPECT_TRUE(messages->shown.empty());
    // The "[1]" a browser adds to a second copy is not part of the page's name.
    EXPECT_EQ(s.SoughtPageName, QStringLiteral("lesson.htm"));
    EXPECT_EQ(s.FoundPageUrl, server.base() + QStringLiteral("/lessons/lesson.htm"));
    // One exercise and twenty pictures make 21 requests. The page itself is not fetched: its
    // address serves to work out the others.
    ASSERT_EQ(server.requests.size(), 21);
    EXPECT_EQ(server.requests[0], QByteArrayLiteral("/lessons/lesson.PVP"));
    EXPECT_EQ(server.requests[20], QByteArrayLiteral("/lessons/lesson_pics/p19.png"));
    // The local names keep the "[1]" of the browser's copy, while the addresses requested above go
    // without it.
    EXPECT_EQ(s.ExercisePath.toString(), web(QStringLiteral("lesson[1].PVP")));
    EXPECT_EQ(ReadAll(s.ExercisePath.toString()), QByteArrayLiteral("exercise"));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(s.PicturePaths[i].toString(), web(QStringLiteral("lesson[1]_pics/p%1.png").arg(i)));
        EXPECT_EQ(ReadAll(s.PicturePaths[i].toString()), "png" + QByteArray::number(i));
    }

    // The progress window the learner saw.
    frmWebLoad* w = Host().find<frmWebLoad>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Caption(), QString());
    EXPECT_EQ(w->ScaleWidth(), 4080);
    EXPECT_EQ(w->ScaleHeight(), 990);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // In the middle of the screen, not in a corner.
    EXPECT_EQ(w->Left(), (display->w - w->Width()) / 2);
    EXPECT_EQ(w->Top(), (display->h - w->Height()) / 2);
    EXPECT_EQ(w->Label1.text(), QStringLiteral("Loading Quarvelin File"));
    EXPECT_EQ(w->Label2.Count(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(w->Label2(i).Visible()) << "mark " << i;
    UnloadWebLoadWindow();
    EXPECT_EQ(Host().find<frmWebLoad>(), nullptr);

    // Opening it again downloads nothing.
    for (int i = 0; i < 20; ++i) s.PicturePaths[i].clear();
    ASSERT_FALSE(run(ExerciseKind::PictureMatch, path));
    EXPECT_EQ(server.requests.size(), 21);
    EXPECT_EQ(s.PicturePaths[19].toString(), web(QStringLiteral("lesson[1]_pics/p19.png")));

    for (const QString& folder : {WebCopyFolder(), web(QStringLiteral("lesson[1]_pics"))}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        // The mask drops the file type bits from st_mode. What is left must be 0700: the owner has
        // full access, group and others none.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder.toStdString();
    }
}

// Below sixteen pictures there is one mark per picture: with three, marks 0 to 2 show and 3 to 15
// stay hidden.
TEST_F(WebCopyTest, FewerPicturesShowAsManyMarks)
{
    server.files["/lessons/lesson.PVP"] = "exercise";
    pictures(3);
    ASSERT_FALSE(run(ExerciseKind::PictureMatch,
                     browserCopy(QStringLiteral("lesson[1].PVP"), server.base() + QStringLiteral("/lessons/lesson.PVP"))));
    frmWebLoad* w = Host().find<frmWebLoad>();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(w->Label2(i).Visible(), i < 3) << "mark " << i;
}

TEST_F(WebCopyTest, AMissingPictureShowsTheTwoMessagesAndEndsTheProgram)
{
    server.files["/lessons/lesson.PVP"] = "exercise";
    pictures(3);
    // Taken off the server but still named in the state, so the request for p1.png gets a 404
    // between two pictures that exist.
    server.files.erase("/lessons/lesson_pics/p1.png");
    const QString path = browserCopy(QStringLiteral("lesson[1].PVP"), server.base() + QStringLiteral("/lessons/lesson.PVP"));

    EXPECT_TRUE(run(ExerciseKind::PictureMatch, path));
    EXPECT_TRUE(Host().programEnded());
    const QString address = server.base() + QStringLiteral("/lessons/lesson_pics/p1.png");
    const std::vector<QString> want{QStringLiteral("Error while downloading p1.png from ") + address,
                                    QStringLiteral("PicMatch file could not be opened")};
    EXPECT_EQ(prompts(), want);
    EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
    EXPECT_FALSE(QFileInfo::exists(web(QStringLiteral("lesson[1]_pics/p1.png"))));
    // p0.png was complete before the failure and stays. p2.png is missing because the failure at
    // p1.png stopped the run before its turn.
    EXPECT_EQ(QDir(web(QStringLiteral("lesson[1]_pics"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("p0.png")});   // no cut-off file left to be reused
}

// When no page address is known, the three kinds with an attached sound lose the sound and go on,
// while Picture Match and Multi-Choice end the program after their message.
TEST_F(WebCopyTest, PageNotFound)
{
    const struct {
        ExerciseKind kind;
        const char* file;
        const char* text;
        bool ends;
    } rows[] = {
        {ExerciseKind::TextMatch, "lesson[1].PVL",
         "Quarvelin was unable to open the sound file attached to this Text Match exercise.", false},
        {ExerciseKind::MixGap, "lesson[1].PTX",
         "Quarvelin was unable to open the sound file attached to this Mix + Gap exercise.", false},
        {ExerciseKind::Dialogue, "lesson[1].PVD",
         "Quarvelin was unable to open the sound file attached to this Dialogues exercise.", false},
        {ExerciseKind::PictureMatch, "lesson[1].PVP",
         "Picture Match files cannot be opened over the Web. You need to copy the exercises and the attached "
         "pictures folder to your PC's hard drive.", true},
        {ExerciseKind::MultiChoice, "lesson[1].PVM", "This Multi-Choice file cannot be opened over the Web.", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        Host().resetForTests();
        messages->shown.clear();
        ProgramState& s = state();
        // Each kind reads its own fields, so all are filled for every row. The paths start as
        // "old" to show that the failed lookup clears them rather than leaving them untouched.
        s.AttachedSoundName = s.MagSoundFile = s.DialogueSoundName = QStringLiteral("s.wav");
        s.AttachedSoundPath = s.MagSoundPath = s.DialogueSoundPath = QStringLiteral("old");
        s.MCQuizSoundName = QStringLiteral("q.wav");
        pictures(1);
        const QString path = browserCopy(QString::fromLatin1(r.file), QString());   // the file holds no address
        // browserCopy installs no locator when the origin is empty. This one finds no attribute on
        // the new file and so gives no address.
        platform::setPageAddressLocator(std::make_unique<platform::XattrLocator>());
        EXPECT_EQ(run(r.kind, path), r.ends);
        EXPECT_EQ(prompts(), std::vector<QString>{QString::fromLatin1(r.text)});
        // Without an address there is nothing to ask for, so the message must come without any
        // attempt at a download.
        EXPECT_TRUE(server.requests.isEmpty());
        if (!r.ends) {
            const QString& name = r.kind == ExerciseKind::TextMatch ? s.AttachedSoundName
                                  : r.kind == ExerciseKind::MixGap  ? s.MagSoundFile
                                                                    : s.DialogueSoundName;
            const QString& soundPath = r.kind == ExerciseKind::TextMatch ? s.AttachedSoundPath
                                       : r.kind == ExerciseKind::MixGap  ? s.MagSoundPath
                                                                         : s.DialogueSoundPath;
            EXPECT_EQ(name, QString());
            EXPECT_EQ(soundPath, QString());
            frmWebLoad* w = Host().find<frmWebLoad>();
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(w->Visible());   // loaded for the lookup, never shown
        }
    }
}

// A single sound lights the whole row of marks, unlike pictures, where the number of marks follows
// the number of files.
TEST_F(WebCopyTest, TextMatchSoundThenAllSixteenMarks)
{
    openTextMatchCopyWithSound("bell.wav", QStringLiteral("bell.wav"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(state().AttachedSoundPath, web(QStringLiteral("lesson_sounds/bell.wav")));
    EXPECT_EQ(ReadAll(state().AttachedSoundPath), QByteArrayLiteral("RIFF"));
    frmWebLoad* w = Host().find<frmWebLoad>();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(w->Label2(i).Visible());
}

TEST_F(WebCopyTest, TheLoaderTakesTheWebRoadOnlyWhenTheMediaFolderIsMissing)
{
    server.files["/site/lesson.PVL"] = "2\r\nFood\r\nbread\r\nmilk\r\nel pan\r\nla leche\r\nopts\r\n1\r\nbell.wav\r\n0\r\n";
    server.files["/site/lesson_sounds/bell.wav"] = "RIFF";
    // The same text is written with either kind of line break, since lone LF breaks are one of the
    // signs of a web copy. The list of cases combines that sign with the file's name, its media
    // folder and its origin.
    const QByteArray crlf = "2\r\nFood\r\nbread\r\nmilk\r\nel pan\r\nla leche\r\nopts\r\n1\r\nbell.wav\r\n0\r\n";
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    struct Case {
        const char* name;
        bool lfOnly, mediaFolder, origin;
        bool web;
    };
    const Case cases[] = {
        {"lesson.PVL", true, true, true, false},       // saved with its folder: local, no message
        {"lesson (1).PVL", false, false, true, true},  // a second download
        {"lesson(1).PVL", true, false, true, true},
        {"lesson[1].PVL", false, false, true, true},
        {"lesson[1].PVL", false, true, true, false},
        {"notes.PVL", true, false, false, false},      // nothing says where it came from
        {"notes.PVL", false, false, false, false},
    };
    QStringList pages;
    // Keeps the opened page names in a local list instead of opening windows. The lambda refers to
    // that list, so the opener has to be reset before the test ends.
    SetFrontPageOpener([&pages](const QString& page) { pages << page; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.lfOnly ? " LF" : " CRLF") + (c.mediaFolder ? " folder" : "")
                     + (c.origin ? " origin" : ""));
        Host().resetForTests();
        messages->shown.clear();
        server.requests.clear();
        QDir(cache).removeRecursively();
        // Files left by an earlier case would be reused without a request, and the check of the
        // request list would then fail.
        QDir(WebCopyFolder()).removeRecursively();
        QDir().mkpath(cache);
        const QString name = QString::fromLatin1(c.name);
        const QString path = browserCopy(name, c.origin ? server.base() + QStringLiteral("/site/lesson.PVL") : QString());
        // browserCopy wrote a placeholder; the loader needs a real exercise to parse.
        WriteAll(path, c.lfOnly ? lf : crlf);
        const QString side = cache + u'/' + name.left(name.size() - 4) + QStringLiteral("_sounds");
        if (c.mediaFolder)
            WriteAll(side + QStringLiteral("/bell.wav"), "local");

        ASSERT_EQ(OpenTextMatchFile(path), 0);
        EXPECT_TRUE(messages->shown.empty());
        // Items count from 0, so index 1 is the second answer. It shows that the text was parsed
        // on either road and with either line break.
        EXPECT_EQ(state().RightItems[1].toString(), QStringLiteral("la leche"));
        if (c.web) {
            EXPECT_EQ(server.requests, (QList<QByteArray>{"/site/lesson.PVL", "/site/lesson_sounds/bell.wav"}));
            EXPECT_TRUE(state().AttachedSoundPath.startsWith(WebCopyFolder()));
            EXPECT_EQ(ReadAll(state().AttachedSoundPath), QByteArrayLiteral("RIFF"));
        } else {
            EXPECT_TRUE(server.requests.isEmpty());
            // This holds for the "notes" cases too, where no such folder exists: the path names
            // the place beside the exercise, whether or not the sound is there.
            EXPECT_EQ(state().AttachedSoundPath, side + QStringLiteral("/bell.wav"));
        }
    }
    SetFrontPageOpener({});
    // One page opened per case: taking the web road does not open the front page a second time.
    EXPECT_EQ(pages.size(), qsizetype(std::size(cases)));
}

TEST_F(WebCopyTest, ASingleGamePageGivesTheFolderBeforeItsCode)
{
    server.files["/x/lesson.PVL"] = "exercise";
    server.files["/x/lesson_sounds/s.wav"] = "RIFF";
    ProgramState& s = state();
    s.AttachedSoundName = QStringLiteral("s.wav");
    const QString path = browserCopy(QStringLiteral("_3ir_lesson._VL"), server.base() + QStringLiteral("/x/_3ir_lesson._VL"));
    // These lines must come after browserCopy, which sets the name and base from the file on disk,
    // "_3ir_lesson". With the code known, it is dropped from the page's name, and the requests go
    // to /x/lesson.PVL and its sounds folder.
    s.SingleGameCode = QStringLiteral("_3ir_");
    s.ExerciseFileName = QStringLiteral("lesson.PVL");   // the display name
    s.ExerciseBaseName = QStringLiteral("lesson");
    ASSERT_FALSE(run(ExerciseKind::TextMatch, path, true));
    EXPECT_EQ(server.requests, (QList<QByteArray>{"/x/lesson.PVL", "/x/lesson_sounds/s.wav"}));
}

TEST_F(WebCopyTest, MediaNamesFromTheFileAreNamesNotPaths)
{
    server.files["/lessons/lesson.PVP"] = "exercise";
    ProgramState& s = state();
    s.ItemCount = 2;
    // A space is encoded in the address but stays a space in the local file's name.
    s.PictureNames[0] = QStringLiteral("a b.png");
    // Just the last component, evil.png, counts, both in the address asked for and in the file
    // written.
    s.PictureNames[1] = QStringLiteral("../../evil.png");
    server.files["/lessons/lesson_pics/a%20b.png"] = "spaced";
    server.files["/lessons/lesson_pics/evil.png"] = "evil";
    const QString path = browserCopy(QStringLiteral("lesson[1].PVP"), server.base() + QStringLiteral("/lessons/lesson.PVP"));
    ASSERT_FALSE(run(ExerciseKind::PictureMatch, path));
    // mid(1) skips the request for the exercise itself.
    EXPECT_EQ(server.requests.mid(1), (QList<QByteArray>{"/lessons/lesson_pics/a%20b.png", "/lessons/lesson_pics/evil.png"}));
    EXPECT_EQ(ReadAll(web(QStringLiteral("lesson[1]_pics/a b.png"))), QByteArrayLiteral("spaced"));
    EXPECT_EQ(s.PicturePaths[1].toString(), web(QStringLiteral("lesson[1]_pics/evil.png")));
    EXPECT_FALSE(QFileInfo::exists(WebCopyFolder() + QStringLiteral("/../evil.png")));

    // A name with no last component cannot be fetched: the download fails.
    Host().resetForTests();
    s.PictureNames[1] = QStringLiteral("..");
    EXPECT_TRUE(run(ExerciseKind::PictureMatch, path));
    // The messages were not cleared after the first run, so a count of two also shows that the
    // first run gave none. The two are the failed download and the one saying that the file could
    // not be opened.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Error while downloading .. from ")));
}

TEST_F(WebCopyTest, AMediaNameStartingWithAColonIsAFileInTheMediaFolder)
{
    // Qt reads a path that begins with a colon as one of its built-in resources. The name must
    // therefore be joined to the folder before any file call sees it, and its colon goes into the
    // address as %3A.
    openTextMatchCopyWithSound("%3Abell.wav", QStringLiteral(":bell.wav"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(state().AttachedSoundPath, web(QStringLiteral("lesson_sounds/:bell.wav")));
    EXPECT_EQ(ReadAll(state().AttachedSoundPath), QByteArrayLiteral("RIFF"));
}

// Swaps a folder for a link to another folder as the first download begins, then
// downloads as the real one does.
class SwappingDownloader : public platform::Downloader {
public:
    // With keepAside the folder is renamed to "<folder>.aside" and lives on under that name;
    // without it the folder is removed.
    SwappingDownloader(QString folder, QString linkTarget, bool keepAside)
        : m_folder(std::move(folder)), m_target(std::move(linkTarget)), m_keepAside(keepAside)
    {
    }
    QString download(const QString& url, const QString& targetPath) override
    {
        // Swaps once, before the first download, which is the exercise itself. Both the web-copy
        // folder and the pictures folder must exist by then, or the move fails its check.
        if (!m_swapped) {
            m_swapped = true;
            // rmdir removes an empty folder only, which the pictures folder still is at the first
            // download.
            const bool moved = m_keepAside ? QDir().rename(m_folder, m_folder + QStringLiteral(".aside")) : QDir().rmdir(m_folder);
            EXPECT_TRUE(moved) << m_folder.toStdString();
            // Creates a link under the folder's old name that points to the target folder, so
            // anything written by that name would land there.
            EXPECT_TRUE(QFile::link(m_target, m_folder)) << m_folder.toStdString();
        }
        return m_real.download(url, targetPath);
    }

private:
    QString m_folder, m_target;
    bool m_keepAside;
    bool m_swapped = false;
    platform::QtDownloader m_real{5000, 1024 * 1024};
};

TEST_F(WebCopyTest, AFolderSwappedForALinkAfterItWasOpenedReceivesNothing)
{
    struct Case {
        const char* folder;   // under the web-copy folder ("" the folder itself)
        bool keepAside;       // moved aside (it goes on receiving) or removed
    };
    const Case cases[] = {{"", true}, {"lesson[1]_pics", true}, {"lesson[1]_pics", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "folder '" << c.folder << "', " << (c.keepAside ? "moved aside" : "removed"));
        // Both the folder and its ".aside" from the case before must go: a rename onto a folder
        // that is still there would fail, and files already downloaded would be reused.
        QDir(WebCopyFolder()).removeRecursively();
        QDir(WebCopyFolder() + QStringLiteral(".aside")).removeRecursively();
        Host().resetForTests();
        messages->shown.clear();
        server.files["/lessons/lesson.PVP"] = "exercise";
        pictures(3);
        const QString path = browserCopy(QStringLiteral("lesson[1].PVP"), server.base() + QStringLiteral("/lessons/lesson.PVP"));
        const QString outside = tempPath(QStringLiteral("outside"));
        QDir(outside).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(outside));
        // The empty name of the first case stands for the web-copy folder itself.
        const QString swapped = *c.folder ? web(QString::fromLatin1(c.folder)) : WebCopyFolder();
        // Takes the place of the downloader from SetUp, so the swap happens inside the run, after
        // the folders were opened.
        platform::setDownloader(std::make_unique<SwappingDownloader>(swapped, outside, c.keepAside));

        const bool ended = run(ExerciseKind::PictureMatch, path);
        EXPECT_TRUE(QDir(outside).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            << QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString();
        if (c.keepAside) {
            // The folder that was opened received the downloads where it went.
            EXPECT_FALSE(ended);
            const QString aside = swapped + QStringLiteral(".aside");
            // p2.png is the last of the three, so its presence shows that the downloads went on to
            // the end. When the web-copy folder itself was moved, the pictures folder moved along
            // inside it, which gives the longer path.
            EXPECT_EQ(ReadAll(aside + (*c.folder ? QStringLiteral("/p2.png") : QStringLiteral("/lesson[1]_pics/p2.png"))),
                      QByteArrayLiteral("png2"));
        } else {
            // A removed folder takes nothing: the download fails as any other.
            EXPECT_TRUE(ended);
            // The exercise goes to the web-copy folder, which was not removed, so the first
            // download to fail is p0.png. The second message says that the file could not be
            // opened.
            ASSERT_EQ(messages->shown.size(), 2u);
            EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Error while downloading p0.png from ")));
        }
        // Removes the link and not the folder it points to, so the next case can create a real
        // folder under this name.
        QFile::remove(swapped);
    }
}

TEST_F(WebCopyTest, TheWebCopyTest)
{
    ProgramState& s = state();
    s.ExerciseFolder = cache + u'/';
    const auto copy = [&](const char* base) { s.ExerciseBaseName = QString::fromLatin1(base); };
    // Made for "saved[2]" and not for "lesson[1]": two names of the same form then differ in
    // whether the side folder exists.
    QDir().mkpath(cache + QStringLiteral("/saved[2]_pics"));

    copy("lesson[1]");
    EXPECT_TRUE(IsWebExerciseCopy(ExerciseKind::PictureMatch, false));
    EXPECT_TRUE(IsWebExerciseCopy(ExerciseKind::SoundMatch, false));
    // Not a web copy even with the second argument true, although the name carries the "[1]" mark
    // that was enough for Picture Match.
    EXPECT_FALSE(IsWebExerciseCopy(ExerciseKind::GridMatch, true));
    EXPECT_FALSE(IsWebExerciseCopy(ExerciseKind::TextMatch, true));   // no sound named
    s.AttachedSoundName = QStringLiteral("a.wav");
    EXPECT_TRUE(IsWebExerciseCopy(ExerciseKind::TextMatch, false));
    // Multi-Choice needs a named medium too: the same call turns true once a question has a
    // picture.
    EXPECT_FALSE(IsWebExerciseCopy(ExerciseKind::MultiChoice, true));
    // Questions count from 1 here, so index 2 is the last of two and a search that stopped short
    // of the count would miss it.
    s.MCQuestionCount = 2;
    s.MCQuestionPictureNames[2] = QStringLiteral("q.png");
    EXPECT_TRUE(IsWebExerciseCopy(ExerciseKind::MultiChoice, true));

    copy("saved[2]");   // its side folder is there: a local file
    EXPECT_FALSE(IsWebExerciseCopy(ExerciseKind::PictureMatch, false));
    // With the second argument true, the folder that is present no longer makes the file a local
    // one.
    EXPECT_TRUE(IsWebExerciseCopy(ExerciseKind::PictureMatch, true));
    copy("lesson");     // an ordinary name
    EXPECT_FALSE(IsWebExerciseCopy(ExerciseKind::PictureMatch, false));
}

TEST_F(WebCopyTest, AddressRules)
{
    const struct { const char* base; const char* page; } names[] = {
        {"lesson[1]", "lesson"}, {"lesson[12]", "lesson["}, {"lesson", "lesson"}, {"]", ""}, {"", ""},
        {"lesson (1)", "lesson"}, {"lesson(1)", "lesson"}, {"my lesson (12)", "my lesson"}, {"(1)", "(1)"},
        {"lesson (a)", "lesson (a)"},
    };
    // A name ending in "]" loses its last three characters whatever they are, so "lesson[12]"
    // leaves "lesson[", and "]" leaves nothing. A number in round brackets goes whole, with the
    // space before it, but it must be digits and have a name in front: "(1)" and "lesson (a)" stay
    // as they are.
    for (const auto& n : names) EXPECT_EQ(PageBaseName(QString::fromLatin1(n.base)), QString::fromLatin1(n.page)) << n.base;

    EXPECT_EQ(WebAddressBase(QStringLiteral("http://h/a/lesson.htm"), QString(), QStringLiteral("lesson")),
              QStringLiteral("http://h/a/lesson"));
    EXPECT_EQ(WebAddressBase(QStringLiteral("http://h/a/_3ir_lesson.htm"), QStringLiteral("_3ir_"), QStringLiteral("lesson")),
              QStringLiteral("http://h/a/lesson"));
    // The page's name does not begin with the game code, so there is no folder part to take before
    // it, and the call raises error 5 instead of returning an address.
    EXPECT_EQ(ErrorOf([] { WebAddressBase(QStringLiteral("http://h/a/lesson.htm"), QStringLiteral("_3ir_"), QStringLiteral("lesson")); }), 5);
    // "x/" is dropped as a folder part. The rest is encoded as UTF-8: ä becomes the two bytes C3
    // A4, the space %20, and # becomes %23, since a bare # would end the path there.
    EXPECT_EQ(WebMediaAddress(QStringLiteral("http://h/a/lesson"), QStringLiteral("_pics"), QStringLiteral("x/ä b#.png")),
              QStringLiteral("http://h/a/lesson_pics/%C3%A4%20b%23.png"));
    // An empty address stands for a name with no last component, which the web road treats as a
    // failed download.
    EXPECT_EQ(WebMediaAddress(QStringLiteral("http://h/a/lesson"), QStringLiteral("_pics"), QStringLiteral("..")), QString());
}

TEST_F(WebCopyTest, TheDownloaderIsBounded)
{
    server.files["/big"] = QByteArray(4096, 'x');
    server.files["/ok"] = "fine";
    const QString target = tempPath(QStringLiteral("dl/file"));
    QDir().mkpath(tempPath(QStringLiteral("dl")));
    // A limit of 1024 bytes lets the four bytes of /ok through and stops the 4096 of /big.
    platform::QtDownloader small(5000, 1024);

    // download returns an empty string on success and a message on failure, hence the comparisons
    // with QString() in both directions.
    EXPECT_EQ(small.download(server.base() + QStringLiteral("/ok"), target), QString());
    EXPECT_EQ(ReadAll(target), QByteArrayLiteral("fine"));
    // Removed so that the check after the failed downloads tells whether one of them left a file
    // behind.
    QFile::remove(target);

    EXPECT_NE(small.download(server.base() + QStringLiteral("/big"), target), QString());
    EXPECT_NE(small.download(server.base() + QStringLiteral("/missing"), target), QString());
    // Neither another scheme nor text that is no address gets as far as a file.
    EXPECT_NE(small.download(QStringLiteral("ftp://127.0.0.1/x"), target), QString());
    EXPECT_NE(small.download(QStringLiteral("not an address"), target), QString());
    EXPECT_FALSE(QFileInfo::exists(target));

    // Addresses of local files are accepted as well, which suits a page opened from disk.
    const QString local = source(QStringLiteral("local.bin"), "local bytes");
    EXPECT_EQ(small.download(QUrl::fromLocalFile(local).toString(), target), QString());
    EXPECT_EQ(ReadAll(target), QByteArrayLiteral("local bytes"));
    QFile::remove(target);

    server.silent = true;
    platform::QtDownloader quick(300, 1024);
    QElapsedTimer clock;
    clock.start();
    EXPECT_NE(quick.download(server.base() + QStringLiteral("/ok"), target), QString());
    // The limit is 300 milliseconds. The bound of 4000 leaves room for a slow machine yet lies
    // below the 5000 the other downloaders use, so a limit that was ignored would show.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_FALSE(QFileInfo::exists(target));
    // Hidden files are listed too, so a partly written temporary file would also be found.
    EXPECT_EQ(QDir(tempPath(QStringLiteral("dl"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(WebCopyTest, TheLocatorReadsTheBrowsersAttributes)
{
    const QString file = cache + QStringLiteral("/lesson[1].PVP");
    WriteAll(file, "x");
    platform::XattrLocator locator;
    EXPECT_EQ(locator.pageAddressOf(file, QStringLiteral("lesson.htm")), QString());
    if (!SetAttribute(file, "user.xdg.referrer.url", QStringLiteral("https://school.example/unit1/index.htm")))
        GTEST_SKIP() << "this file system keeps no user extended attributes";
    // With no origin recorded, the referrer gives the folder: its last component, index.htm, is
    // replaced by the page sought.
    EXPECT_EQ(locator.pageAddressOf(file, QStringLiteral("lesson.htm")), QStringLiteral("https://school.example/unit1/lesson.htm"));
    SetAttribute(file, "user.xdg.origin.url", QStringLiteral("https://school.example/unit2/lesson.PVP?x=1"));
    // Once both are present the origin wins, unit2 over unit1. Its query is dropped, and the "["
    // in the page's name is encoded as %5B.
    EXPECT_EQ(locator.pageAddressOf(file, QStringLiteral("lesson[.htm")),
              QStringLiteral("https://school.example/unit2/lesson%5B.htm"));
    SetAttribute(file, "user.xdg.origin.url", QStringLiteral("ftp://school.example/unit2/lesson.PVP"));
    // An origin with a scheme that is not accepted counts as none, so the answer falls back to the
    // referrer, which is still set.
    EXPECT_EQ(locator.pageAddressOf(file, QStringLiteral("lesson.htm")), QStringLiteral("https://school.example/unit1/lesson.htm"));
    // A web address without a server is no address of a page: the referrer is taken.
    SetAttribute(file, "user.xdg.origin.url", QStringLiteral("http:/..school.example/unit2/lesson.PVP"));
    EXPECT_EQ(locator.pageAddressOf(file, QStringLiteral("lesson.htm")), QStringLiteral("https://school.example/unit1/lesson.htm"));
}

TEST_F(WebCopyTest, ThePageOfAnAddressIsInItsFolderOnAServerOrOnDisk)
{
    const struct {
        const char* address;
        const char* page;
    } cases[] = {
        {"https://school.example/unit1/lesson.PVL", "https://school.example/unit1/lesson.htm"},
        {"http://school.example:8080/a/b/?q=1#top", "http://school.example:8080/a/b/lesson.htm"},
        {"file:///srv/web/unit1/lesson.PVL", "file:///srv/web/unit1/lesson.htm"},
        {"http:/..school.example/unit1/lesson.PVL", ""},
        {"https:///unit1/lesson.PVL", ""},
        {"ftp://school.example/unit1/lesson.PVL", ""},
        {"lesson.PVL", ""},
    };
    // The last component, query and fragment give way to the page's name, while the port stays; an
    // address ending in a slash names the folder itself. A web address must have a server, a file
    // address need not, and whatever is refused gives an empty string.
    for (const auto& c : cases)
        EXPECT_EQ(platform::XattrLocator::pageInFolderOf(QString::fromLatin1(c.address), QStringLiteral("lesson.htm")),
                  QString::fromLatin1(c.page))
            << c.address;
}

} // namespace
