#pragma once
// The interface and activity texts, as a program of an edition has them: the English
// edition's, or the edition the test program is built as.
#include "core/services/startup/Startup.h"
#include "core/services/texts/TextTables.h"
#include "core/state/ProgramState.h"

namespace qvtest {

inline void LoadUITexts(int langBase)
{
    qv::ProgramState& s = qv::state();
    s.LangBase = langBase;
    s.ActivityLangBase = 0;
    for (int table : qv::TextTablesForLangBase(langBase))
        qv::ParseTextTable(qv::TextTableResource(table), table,
                           {[&s](int id, const QString& t) { s.UIText[id] = t; }, [](const qv::VbError&) {}});
}

inline void LoadEnglishUITexts() { LoadUITexts(10000); }

// The texts of the edition this test program is (English, unless it links another).
inline void LoadEditionUITexts()
{
    LoadUITexts(qv::ProgramState::BuildLangBase());
    qv::state().FontCharset = qv::FontCharsetForLangBase(qv::state().LangBase);
}

} // namespace qvtest
