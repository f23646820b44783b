// Prints the type the desktop's shared MIME database gives each file named on the
// command line, one a line. The association tests run it as a fresh process, since
// a running program keeps what it once read of the database for a while.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QMimeDatabase db;
    const QStringList args = app.arguments().mid(1);
    for (const QString& path : args)
        out << db.mimeTypeForFile(path).name() << '\n';
    return 0;
}
