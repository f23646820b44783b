#pragma once
// What the tests of the recorder and of the Sound and Pic-Sound pages share: a
// scripted capture service and the pages' fixture.
#include "FrontTestSupport.h"
#include "fronts/MatchTileTables.h"
#include "fronts/frmPSFront.h"
#include "fronts/frmSoundFront.h"
#include "platform/Platform.h"
#include "support/ScriptedCapture.h"

namespace qvtest {

// The fixture of the Sound and Pic-Sound pages: the front pages' fixture with stand-ins
// for every activity these two pages start, and a scripted capture service.
class SoundPagesTest : public FrontTest {
protected:
    void SetUp() override
    {
        FrontTest::SetUp();
        capture = &InstallScriptedCapture();
        for (const auto& table : {qv::match::SoundMatchTiles(), qv::match::PicSoundTiles()})
            for (const auto& row : table)
                for (bool hang : {false, true}) {
                    const QString name = qv::match::TileForm(row, hang);
                    const bool self = row.shows == qv::match::Shows::Self;
                    Replace(name, [name, self] { return new StubActivity(name, self); });
                }
    }
    // The stand-in of an activity, to press its Return.
    void Return(const QString& name)
    {
        auto* activity = static_cast<StubActivity*>(Window(name));
        ASSERT_NE(activity, nullptr) << name.toStdString();
        Click(activity->Command1);
    }
    // Opens the page the way its loader does; throws when it did not load.
    template <typename PageForm> PageForm& openPage(const QString& name)
    {
        EXPECT_EQ(Open(name), 0);
        PageForm* f = Page<PageForm>();
        if (!f) throw std::runtime_error("the page " + name.toStdString() + " did not load");
        pump();
        return *f;
    }
    // The codes of a table but those hidden.
    static QStringList CodesExcept(const QStringList& codes, const QStringList& hidden)
    {
        QStringList v;
        for (const QString& c : codes)
            if (!hidden.contains(c)) v << c;
        return v;
    }
    ScriptedCapture* capture = nullptr;
};

} // namespace qvtest
