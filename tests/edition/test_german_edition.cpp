// The German edition starts in German: its texts, its front-page picture, its word game
// and the language of the texts inside its activities. (Its windows are looked at
// whole, in German, by the window fit check this program also runs.)
#include "support/ProgramStart.h"
#include "core/windows/frmSplash.h"
#include <QDir>
#include <QFile>

namespace germanedition {

using namespace qv;

class GermanEdition : public qvtest::ProgramStartTest {};

TEST_F(GermanEdition, StartsWithItsTextsPictureAndWordGame)
{
    ASSERT_EQ(ProgramState::BuildLangBase(), 12000);
    frmSplash& splash = Host().load<frmSplash>();
    const ProgramState& s = state();
    EXPECT_TRUE(startupErrorPrompts.isEmpty()) << startupErrorPrompts.join(u'\n').toStdString();
    EXPECT_EQ(s.LangBase, 12000);
    EXPECT_EQ(s.FontCharset, 0);
    EXPECT_EQ(s.UIText[12617], QStringLiteral("Version "));
    EXPECT_EQ(s.UIText[11900], QStringLiteral("Text-Zuordnung"));
    EXPECT_EQ(s.UIText[10617], QString()) << "no English interface texts";
    EXPECT_EQ(s.UIText[1001], QString::fromUtf8("Prüfen"));
    EXPECT_EQ(splash.Label1(0).Caption(), QStringLiteral("Version 3.2.7"));

    splash.Timer1_Timer();
    pump();
    auto* front = Host().find<frmQVPlayStart>();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->Caption(), QStringLiteral("Quarvelin Play : Startseite"));
    EXPECT_TRUE(front->Image2.Visible());
    EXPECT_TRUE(front->Image2.hasPicture());
    for (VbImage* other : {&front->Image1, &front->Image3, &front->Image5, &front->Image7})
        EXPECT_FALSE(other->Visible());
    EXPECT_EQ(front->Label2.ToolTipText(), QStringLiteral("Klicke hier, um alle vorhandenen Text-Zuordnungen zu durchsuchen."));

    // The texts inside the activities start German; the word game is the Flower.
    EXPECT_EQ(s.ActivityLangBase.toInt(), 900);
    EXPECT_EQ(s.HangmanStyle, QStringLiteral("flow"));
    QFile config(QDir(folders->program).filePath(QStringLiteral("qv.config")));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = config.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1].trimmed(), QByteArray("FLOWER"));
}

} // namespace germanedition
