#pragma once
#include "core/runtime/VbError.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace qv {

// Where the lines of a text table go: `store` receives each text with its id,
// `report` each line that could not be stored (an id outside 0..30000 gives error 9).
struct TextTableSink {
    std::function<void(int id, const QString& text)> store;
    std::function<void(const VbError&)> report;
};

// Highest id a text table may fill.
inline constexpr int kTextIdMax = 30000;

// Reads one text table held in memory. Each line is "id TAB text TAB"; trailing TABs
// are dropped and the last TAB left splits the id (read as a number from its start)
// from the text. Blank lines are skipped; a line without TAB stores the previous
// line's text again. The bytes are decoded in code page 1250 for the Central
// European texts (table 400 ids 701..965, tables 408, 409, 411, 412, 413), else 1252.
void ParseTextTable(const QByteArray& bytes, int tableId, const TextTableSink& sink);

// The tables a build with UI language `langBase` loads, in loading (ascending) order.
QList<int> TextTablesForLangBase(int langBase);

// The bytes of table `tableId` as carried in the program ("" when it has none).
QByteArray TextTableResource(int tableId);

} // namespace qv
