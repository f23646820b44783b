#pragma once
// Other running players of the same user. Each player publishes the titles of its
// windows in a file of its own (named after its process id) in a private folder of
// the user's runtime folder; the others read them. Files of processes that are gone
// are ignored and removed.
#include "Platform.h"

namespace qv::platform {

class InstanceRegistry : public OtherInstances {
public:
    // folder: where the players publish; "" = <per-user runtime folder>/quarvelin-instances,
    // looked up at each use. pid: the id this player publishes under (0 = this process).
    explicit InstanceRegistry(QString folder = {}, qint64 pid = 0);
    ~InstanceRegistry() override;   // withdraws this player's titles

    void publish(const QStringList& windowTitles) override;
    QStringList otherWindowTitles() const override;

    // The folder in use ("" when no private folder could be made).
    QString folder() const;

    // At most this many players and bytes per player are read.
    static constexpr int kMaxInstances = 256;
    static constexpr qint64 kMaxFileBytes = 64 * 1024;

private:
    QString ownFile() const;
    QString m_folder;
    qint64 m_pid;
    QString m_published;   // the file written last ("" when none)
    QByteArray m_text;     // and what it holds
};

} // namespace qv::platform
