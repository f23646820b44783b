/*
 * Keeps one map from form name and type to sheet entry, filled by QV_SHEET_PRINTERS during static
 * initialisation and read by the print job.
 */
#include "SheetRegistry.h"
#include "core/runtime/VbError.h"
#include <map>

namespace qv::sheets {
namespace {

std::map<std::pair<QString, int>, SheetEntry>& entries()
{
    // Built on first use, so static initialisers in other source files can register before this
    // one's have run.
    static std::map<std::pair<QString, int>, SheetEntry> e;
    return e;
}

} // namespace

bool RegisterSheetPrinters(std::vector<SheetEntry> list)
{
    for (SheetEntry& e : list) {
        auto key = std::make_pair(QString::fromLatin1(e.form), e.type);
        if (entries().count(key)) Raise(457);
        entries().emplace(std::move(key), std::move(e));
    }
    return true;
}

// The pointer stays valid until SwapSheetPrinter takes that entry out; adding others does not move
// it.
const SheetEntry* FindSheetPrinter(const QString& form, int type)
{
    auto it = entries().find({form, type});
    return it == entries().end() ? nullptr : &it->second;
}

std::vector<int> SheetTypesOf(const QString& form)
{
    std::vector<int> types;
    // Keys sort by form, then type, so the types come out ascending.
    for (const auto& [key, e] : entries())
        if (key.first == form) types.push_back(key.second);
    return types;
}

std::optional<SheetEntry> SwapSheetPrinter(const QString& form, int type, std::optional<SheetEntry> entry)
{
    std::optional<SheetEntry> was;
    auto it = entries().find({form, type});
    if (it != entries().end()) {
        was = std::move(it->second);
        entries().erase(it);
    }
    if (entry) entries().emplace(std::make_pair(form, type), std::move(*entry));
    return was;
}

} // namespace qv::sheets
