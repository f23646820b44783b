// The German edition starts in German: its texts, its front-page picture, its word game
// and the language of the texts inside its activities. (Its windows are looked at
// whole, in German, by the window fit check this program also runs.)
#include "support/ModalScript.h"
#include "support/ProgramStart.h"
#include "core/windows/frmSplash.h"
#include "platform/LinuxPlatform.h"
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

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

// The texts a learner reads on a file dialog: its labels and its buttons, without the
// marks of their access keys.
struct DialogTexts {
    QStringList labels, buttons;
};
DialogTexts ReadDialog(QWidget* dialog)
{
    DialogTexts t;
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) t.labels << QString(l->text()).remove(u'&');
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->isVisible() && !b->text().isEmpty()) t.buttons << QString(b->text()).remove(u'&');
    return t;
}

// Reads a file dialog once it is on view, then presses its button `press` as the learner
// does (a click at its middle).
qvtest::ModalScript::Step ReadAndPress(DialogTexts* seen, const QString& press)
{
    return [seen, press](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog || !dialog->isVisible()) return false;
        *seen = ReadDialog(dialog);
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->isVisible() && QString(b->text()).remove(u'&') == press) {
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                return true;
            }
        ADD_FAILURE() << "no button " << press.toStdString() << " on the dialog";
        dialog->reject();
        return true;
    };
}

TEST_F(GermanEdition, ItsFileDialogsSpeakGerman)
{
    frmSplash& splash = Host().load<frmSplash>();
    splash.Timer1_Timer();
    pump();
    auto* front = Host().find<frmQVPlayStart>();
    ASSERT_NE(front, nullptr);

    // The open dialog as the program shows it, from the Text Match tile; Abbrechen
    // closes it and nothing is opened.
    platform::setOpenDialog(platform::linux_::makeOpenDialog());
    DialogTexts open;
    {
        qvtest::ModalScript script({ReadAndPress(&open, QStringLiteral("Abbrechen"))});
        Click(front->Label2);
        EXPECT_TRUE(script.finished());
    }
    const QString lists = open.labels.join(u'|') + QStringLiteral(" / ") + open.buttons.join(u'|');
    EXPECT_TRUE(open.labels.contains(QStringLiteral("Suchen in:"))) << lists.toStdString();
    EXPECT_TRUE(open.labels.contains(QStringLiteral("Dateiname:"))) << lists.toStdString();
    EXPECT_TRUE(open.buttons.contains(QString::fromUtf8("Öffnen"))) << lists.toStdString();
    EXPECT_TRUE(open.buttons.contains(QStringLiteral("Abbrechen"))) << lists.toStdString();
    for (const char* english : {"Look in:", "File name:", "Files of type:", "Open", "Cancel"}) {
        EXPECT_FALSE(open.labels.contains(QString::fromLatin1(english))) << english;
        EXPECT_FALSE(open.buttons.contains(QString::fromLatin1(english))) << english;
    }
    EXPECT_TRUE(state().ExerciseFileName.isEmpty());
    EXPECT_TRUE(front->Visible());

    // The save dialog (a worksheet's PDF) likewise.
    DialogTexts save;
    {
        platform::SaveRequest r;
        r.title = QStringLiteral("Quarvelin");
        r.folder = folders->documents;
        r.fileName = QDir(folders->documents).filePath(QStringLiteral("Arbeitsblatt.pdf"));
        r.filters = {QStringLiteral("PDF (*.pdf)")};
        qvtest::ModalScript script({ReadAndPress(&save, QStringLiteral("Abbrechen"))});
        EXPECT_EQ(platform::linux_::makeSaveDialog()->choose(r), QString());
        EXPECT_TRUE(script.finished());
    }
    EXPECT_TRUE(save.buttons.contains(QStringLiteral("Speichern"))) << save.buttons.join(u'|').toStdString();
    EXPECT_TRUE(save.labels.contains(QStringLiteral("Dateiname:"))) << save.labels.join(u'|').toStdString();
    EXPECT_FALSE(save.buttons.contains(QStringLiteral("Save")));
}

} // namespace germanedition
