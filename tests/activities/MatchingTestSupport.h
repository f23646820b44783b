#pragma once
// What the matching page tests share: exercises of the media kinds made of the example
// pictures and sounds, stand-ins for the front pages, and a learner's drag.
#include "ClockTestSupport.h"
#include <QDir>
#include <QTest>

namespace matchtest {

using clocktest::PicFrontStandIn;
using clocktest::PSFrontStandIn;
using clocktest::SoundFrontStandIn;

inline QString ExampleFile(const QString& relative)
{
    return QDir(QStringLiteral(QV_SOURCE_DIR "/examples")).filePath(relative);
}

// The example pictures and sounds (12 and 10 of them), used round when more are asked for.
inline QString ExamplePicture(int i)
{
    static const char* names[] = {"sun", "moon", "star", "cloud", "rain", "tree", "flower", "mountain", "sea", "snow",
                                  "rainbow", "leaf"};
    return ExampleFile(QStringLiteral("Nature_pics/%1.png").arg(QString::fromLatin1(names[i % 12])));
}
inline QString ExampleSound(int i)
{
    static const char* names[] = {"rojo", "azul", "verde", "amarillo", "naranja", "morado", "rosa", "marron", "negro",
                                  "blanco"};
    return ExampleFile(QStringLiteral("Colours_files/%1.wav").arg(QString::fromLatin1(names[i % 10])));
}
// A picture of pair i that is told apart from every other pair's (a name of its own).
inline QString PairPicture(int i) { return ExamplePicture(i) + (i >= 12 ? QStringLiteral("?%1").arg(i) : QString()); }

// A Sound Match exercise as its loader and page leave it: pair i plays sound i and
// reads "word i".
inline void SetSoundMatchExercise(int pairs, int gameItems)
{
    auto& s = qv::state();
    clocktest::SetTextMatchExercise(pairs, gameItems);
    s.ExerciseFileName = QStringLiteral("numbers.PVS");
    s.ExerciseKindCode = 1003;
    for (int i = 0; i < pairs; ++i)
        s.SoundPaths[i] = ExampleSound(i) + QStringLiteral("#%1").arg(i);
}

// A Picture Match exercise: pair i shows picture i with the text of lesson pair i.
inline void SetPictureMatchExercise(int pairs, int gameItems)
{
    auto& s = qv::state();
    clocktest::SetTextMatchExercise(pairs, gameItems);
    s.ExerciseFileName = QStringLiteral("nature.PVP");
    s.ExerciseKindCode = 1002;
    for (int i = 0; i < pairs; ++i)
        s.PicturePaths[i] = ExamplePicture(i);
}

// A Pic-Sound Match exercise: pair i plays sound i and shows picture i.
inline void SetPicSoundExercise(int pairs, int gameItems)
{
    auto& s = qv::state();
    clocktest::SetTextMatchExercise(pairs, gameItems);
    s.ExerciseFileName = QStringLiteral("colours.PSS");
    s.ExerciseKindCode = 1004;
    s.PicSoundTitle = QStringLiteral("Colours");
    for (int i = 0; i < pairs; ++i) {
        s.PSSoundPaths[i] = ExampleSound(i) + QStringLiteral("#%1").arg(i);
        s.PSPicturePaths[i] = ExamplePicture(i);
    }
}

// A learner's drag with the left button: pressed at `from` (a point of the window; the
// control on top there takes the press), moved in steps to `to` and released there.
// Moves and release go to the pressed control, in its own coordinates, as the mouse
// grab delivers them. Returns the pressed control.
inline QWidget* DragTo(QWidget& window, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* pressed = window.childAt(from);
    if (!pressed) return nullptr;
    QTest::mousePress(pressed, button, {}, pressed->mapFrom(&window, from));
    constexpr int steps = 4;
    for (int s = 1; s <= steps; ++s)
        QTest::mouseMove(pressed, pressed->mapFrom(&window, from + (to - from) * s / steps));
    QTest::mouseRelease(pressed, button, {}, pressed->mapFrom(&window, to));
    return pressed;
}

using clocktest::CentreOf;

} // namespace matchtest
