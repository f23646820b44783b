#pragma once
// What the Pelmanism window tests share: exercises of the four kinds as their loaders
// and pages leave them, stand-ins for the pages the boards go back to, and a learner's
// clicks and presses on the cards.
#include "ClockTestSupport.h"
#include "activities/pelmanism/PelmanismForm.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"
#include "support/QvTest.h"
#include <QImage>
#include <array>
#include <functional>
#include <ostream>

namespace qv::activity {
inline void PrintTo(const CardRect& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}
} // namespace qv::activity

namespace peltest {

using qv::activity::CardSide;
using qv::activity::PelmanismForm;
using qv::activity::VbColor;

inline const QColor kLeftDown = VbColor(0xC0E0FF);
inline const QColor kRightDown = VbColor(0xC0C0FF);
inline const QColor kYellow = VbColor(0x00FFFF);
inline const QColor kWhite = VbColor(0xFFFFFF);
inline const QColor kPlayerA = VbColor(0xFFC0C0);
inline const QColor kRed = VbColor(0x0000FF);
inline const QColor kBlack = VbColor(0x000000);

using clocktest::kPicFront;
using clocktest::kPSFront;
using clocktest::kSoundFront;
using clocktest::PicFrontStandIn;
using clocktest::PSFrontStandIn;
using clocktest::SoundFrontStandIn;

// A Picture Match exercise of n pairs: a picture of its own colour per pair in `folder`
// (a missing file where missing(i)), the Spanish word as the answer.
inline void SetPictureExercise(int n, const QString& folder, std::function<bool(int)> missing = {})
{
    clocktest::SetTextMatchExercise(n, std::min(n, 16));
    auto& s = qv::state();
    s.ExerciseKindCode = 1002;
    s.ExerciseFileName = QStringLiteral("nature.PVP");
    for (int i = 0; i < n; ++i) {
        const QString path = folder + QStringLiteral("/pic%1.png").arg(i);
        if (!(missing && missing(i))) {
            QImage img(32, 24, QImage::Format_RGB32);
            img.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
            img.save(path);
        }
        s.PicturePaths(i) = path;
    }
}

// A Sound Match exercise of n pairs: a sound path per pair (the fake player needs no
// file), the Spanish word as the answer.
inline void SetSoundExercise(int n, const QString& folder)
{
    clocktest::SetTextMatchExercise(n, std::min(n, 16));
    auto& s = qv::state();
    s.ExerciseKindCode = 1003;
    s.ExerciseFileName = QStringLiteral("numbers.PVS");
    for (int i = 0; i < n; ++i) s.SoundPaths(i) = folder + QStringLiteral("/s%1.wav").arg(i);
}

// A Pic-Sound Match exercise of n pairs: a sound and a picture path per pair.
inline void SetPicSoundExercise(int n, const QString& folder)
{
    SetPictureExercise(n, folder);
    auto& s = qv::state();
    s.ExerciseKindCode = 1004;
    s.ExerciseFileName = QStringLiteral("colours.PSS");
    for (int i = 0; i < n; ++i) {
        s.PSSoundPaths(i) = folder + QStringLiteral("/s%1.wav").arg(i);
        s.PSPicturePaths(i) = s.PicturePaths(i).toString();
    }
}

// The right card that pairs with left card `left` and is still in play (-1: none), and
// one that does not pair with it.
inline int Partner(const PelmanismForm& f, int left)
{
    for (int j = 0; j < f.PairCount; ++j)
        if (!f.game().matched(CardSide::Right, j) && f.game().board().isPair(left, j)) return j;
    return -1;
}
inline int NotPartner(const PelmanismForm& f, int left)
{
    for (int j = 0; j < f.PairCount; ++j)
        if (!f.game().matched(CardSide::Right, j) && !f.game().board().isPair(left, j)) return j;
    return -1;
}

using clocktest::Click;
// The learner matches left card `left` with its partner; returns the partner.
inline int MatchPair(PelmanismForm& f, int left)
{
    const int right = Partner(f, left);
    Click(f.CoverLabel1(left));
    Click(f.CoverLabel2(right));
    return right;
}

// Holding the mouse button down on a card, and letting it go.
inline void Press(QWidget& w) { QTest::mousePress(&w, Qt::LeftButton, {}, w.rect().center()); }
inline void Release(QWidget& w) { QTest::mouseRelease(&w, Qt::LeftButton, {}, w.rect().center()); }

// A card's rectangle on the window, in design twips.
inline qv::activity::CardRect RectOf(const qv::VbControl& c)
{
    return {qv::CLng(c.Left()), qv::CLng(c.Top()), qv::CLng(c.Width()), qv::CLng(c.Height())};
}

} // namespace peltest
