#pragma once
// Shared by the package, media-cache and web-copy tests: a fixture with a media cache
// in the test's own folder, the English UI texts, and helpers for bytes and lines.
#include "support/QvTest.h"
#include "core/runtime/VbError.h"
#include "core/services/packages/MediaCache.h"
#include "core/services/packages/Package.h"
#include "core/services/texts/TextTables.h"
#include "core/state/ProgramState.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>

namespace qvtest {

// The error number a call raises (0 when none).
inline int ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const qv::VbError& e) {
        return e.number();
    }
    return 0;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline void LoadEnglishTexts()
{
    qv::ProgramState& s = qv::state();
    s.LangBase = 10000;
    for (int table : qv::TextTablesForLangBase(10000))
        qv::ParseTextTable(qv::TextTableResource(table), table,
                           {[&s](int id, const QString& t) { s.UIText[id] = t; }, [](const qv::VbError&) {}});
}

// Package bytes made by hand, field by field.
struct Bytes {
    QByteArray b;
    Bytes& magic(const char* m = "Quarvelin Binary") { b.append(m, 16); return *this; }
    Bytes& i16(int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); return *this; }
    Bytes& i32(qint64 v)
    {
        for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& text(const QString& t, int width)
    {
        QByteArray x = t.toLatin1().left(width);
        b.append(x).append(QByteArray(width - x.size(), ' '));
        return *this;
    }
    Bytes& block(const QByteArray& content) { i32(content.size()); b.append(content); return *this; }
};

// Expected lines of ExerciseLines, written out from the tables of the format.
struct Lines {
    std::vector<qv::Variant> v;
    Lines& operator<<(int n) { v.emplace_back(n); return *this; }
    Lines& operator<<(const QString& t) { v.emplace_back(t); return *this; }
    Lines& operator<<(const char* t) { v.emplace_back(QString::fromUtf8(t)); return *this; }
};

// Lines 1..n of ExerciseLines equal `want` in kind (number or text) and value.
inline void ExpectLines(const Lines& want)
{
    const auto& got = qv::state().ExerciseLines;
    ASSERT_EQ(got.lbound(), 0);
    ASSERT_EQ(got.ubound(), int(want.v.size()));
    for (size_t i = 0; i < want.v.size(); ++i) {
        const qv::Variant& g = got[int(i) + 1];
        EXPECT_EQ(g.isNumber(), want.v[i].isNumber()) << "line " << i + 1;
        EXPECT_EQ(g.toString(), want.v[i].toString()) << "line " << i + 1;
    }
}

class PackageFixture : public QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        LoadEnglishTexts();
        qv::state().ProductName = QStringLiteral("Quarvelin");
        qv::state().TempFolder = tempPath(QStringLiteral("temp/quarvelin"));
        QDir().mkpath(tempPath(QStringLiteral("src")));
        QDir().mkpath(tempPath(QStringLiteral("pkgs")));
    }
    // A source media file for the writer.
    QString source(const QString& name, const QByteArray& bytes)
    {
        const QString p = tempPath(QStringLiteral("src/") + name);
        WriteAll(p, bytes);
        return p;
    }
    QString play(const QString& sub, const QString& name) const
    {
        return qv::state().TempFolder + QStringLiteral("/play/") + sub + u'/' + name;
    }
    QString pkg(const QString& name) const { return tempPath(QStringLiteral("pkgs/") + name); }
    QString writeRaw(const QString& name, const QByteArray& bytes)
    {
        const QString p = pkg(name);
        WriteAll(p, bytes);
        return p;
    }
};

} // namespace qvtest
