/*
 * Collects window records, handed over by static initializers, into one map by window name and
 * answers lookups from it. A name must be registered before it is looked up; a missing or repeated
 * one raises an error. The front page lookup is separate: it turns a page rule into a window name
 * from the current exercise kind.
 */
#include "FrameRegistry.h"
#include "core/runtime/VbError.h"
#include "core/services/frontpage/MatchFrontPages.h"
#include "core/state/ProgramState.h"
#include <algorithm>
#include <map>

namespace qv::activity {
namespace {

std::map<QString, FrameConfig>& records()
{
    // Built on the first call, because registrations from other source files may run before this
    // file's own statics exist.
    static std::map<QString, FrameConfig> r;
    return r;
}

} // namespace

bool RegisterFrameRecords(std::vector<FrameRecord> list)
{
    for (FrameRecord& r : list) {
        const QString name = QString::fromLatin1(r.form);
        if (records().count(name)) Raise(457);
        records().emplace(name, std::move(r.config));
    }
    return true;
}

const FrameConfig& FrameRow(const QString& formName)
{
    auto it = records().find(formName);
    if (it == records().end())
        Raise(5);
    return it->second;
}

std::vector<QString> FrameRowNames()
{
    std::vector<QString> v;
    for (auto& [name, c] : records()) v.push_back(name);
    return v;
}

QString ResolveFrontPage(const FrontPage& page)
{
    const Variant& kind = state().ExerciseKindCode;
    switch (page.by) {
    case FrontPage::By::Name:
        return page.name;
    case FrontPage::By::Launch:
        return MatchFrontPageName(kind);
    case FrontPage::By::TextOrGrid:
        return MatchFrontPageName(kind == 99 ? Variant(99) : Variant(1001));
    case FrontPage::By::Kind: {
        // Only the five match kinds have a page to go back to.
        const QString name = MatchKindPageName(kind);
        // An empty kinds list sets no limit, so the page of the current kind stands.
        if (name.isEmpty() || page.kinds.empty()) return name;
        for (int code : page.kinds)
            if (kind == code) return name;
        return QString();
    }
    }
    return QString();
}

} // namespace qv::activity
