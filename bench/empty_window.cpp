// The reference of the benchmark: an empty Qt Widgets window, built like the player.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
