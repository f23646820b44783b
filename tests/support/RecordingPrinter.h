#pragma once
// A printer that keeps every job the page printer hands it, so that tests can read the
// texts with their places and fonts, the ruled lines and the pictures. It can be told
// to refuse copies or to fail.
#include "platform/Platform.h"
#include "platform/PrintJob.h"
#include <vector>

namespace qvtest {

class RecordingPrinter : public qv::platform::Printer, public qv::platform::JobPrinter {
public:
    QStringList names{QStringLiteral("Office Laser"), QStringLiteral("Hall Inkjet")};
    QString defaultName = QStringLiteral("Office Laser");
    qv::platform::PaperGeometry sheet;
    int mostCopies = 99;          // copies above this are refused
    bool fails = false;           // every job fails
    int failsAbove = 0;           // a job of more copies than this fails (0: none)
    std::vector<qv::platform::PrintJob> jobs;

    QStringList printerNames() const override { return names; }
    QString defaultPrinter() const override { return defaultName; }
    bool print(const QString&, const QString&, const std::function<bool(QPainter&, int)>&) override { return !fails; }
    qv::platform::PaperGeometry paper(const QString&) const override { return sheet; }
    bool acceptsCopies(const QString&, int copies) const override { return copies >= 1 && copies <= mostCopies; }
    bool printJob(const qv::platform::PrintJob& job) override
    {
        if (fails || (failsAbove > 0 && job.copies > failsAbove)) return false;
        jobs.push_back(job);
        return true;
    }

    // The texts of one page of the last job, in the order printed.
    QStringList texts(size_t page = 0) const
    {
        QStringList t;
        if (jobs.empty() || page >= jobs.back().pages.size()) return t;
        for (const auto& p : jobs.back().pages[page].texts) t << p.text;
        return t;
    }
    // One page of the last job.
    const qv::platform::PrintedPage& page(size_t i) const { return jobs.back().pages.at(i); }
    // Every text of the last job, page after page.
    QStringList allTexts() const
    {
        QStringList t;
        if (jobs.empty()) return t;
        for (size_t p = 0; p < jobs.back().pages.size(); ++p) t += texts(p);
        return t;
    }
};

} // namespace qvtest
