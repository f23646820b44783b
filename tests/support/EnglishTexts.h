#pragma once
// The English interface and activity texts, as a program of the English edition has them.
#include "core/services/texts/TextTables.h"
#include "core/state/ProgramState.h"

namespace qvtest {

inline void LoadEnglishUITexts()
{
    qv::ProgramState& s = qv::state();
    s.LangBase = 10000;
    s.ActivityLangBase = 0;
    for (int table : qv::TextTablesForLangBase(10000))
        qv::ParseTextTable(qv::TextTableResource(table), table,
                           {[&s](int id, const QString& t) { s.UIText[id] = t; }, [](const qv::VbError&) {}});
}

} // namespace qvtest
