#include "job-manager/askedprints.h"

#include "common/database/database_table.h"
#include "common/database/databasequerymutex.h"
#include "common/database/dbmain.h"
#include "common/database/threadconnection.h"

#include <QDebug>
#include <QMap>
#include <QSqlQuery>

#include <algorithm>
#include <mutex>

namespace {

// Only a bound on the memory of a program whose dashboard never tells its
// queue empty: far more asks than any shop makes in a day, so that every
// print not known to have gone is counted. (At two hundred, a long burst to
// a slow machine had its oldest asks forgotten, and a lost link was told
// with fewer prints than had not gone.) The oldest go first.
constexpr int kMostAsks = 100000;

} // namespace

void AskedPrints::asked(int jobId)
{
    if (!m_recordedBefore.contains(jobId))
        m_recordedBefore.insert(jobId, recordedPrints(jobId));
    Ask ask{jobId, {}, false, false, {}};
    ask.since.start();
    m_asks.append(ask);
    while (m_asks.size() > kMostAsks)
        forgetUnasked(m_asks.takeFirst().jobId);
}

void AskedPrints::askedFile(const QString &name)
{
    Ask ask{kNoJob, name, false, false, {}};
    ask.since.start();
    m_asks.append(ask);
    while (m_asks.size() > kMostAsks)
        forgetUnasked(m_asks.takeFirst().jobId);
}

void AskedPrints::forgetUnasked(int jobId)
{
    if (std::none_of(m_asks.cbegin(), m_asks.cend(), [jobId](const Ask &a) { return a.jobId == jobId; }))
        m_recordedBefore.remove(jobId);
}

bool AskedPrints::read(int jobId)
{
    // The dashboard reads the requests of one link in the order they were
    // written.
    const auto it = std::find_if(m_asks.begin(), m_asks.end(),
                                 [jobId](const Ask &a) { return a.jobId == jobId && !a.listed; });
    if (it == m_asks.end())
        return false;
    it->listed = true;
    return true;
}

void AskedPrints::queueCountTold(int count)
{
    m_countsTold = true;
    if (count > 0) {
        // A print read is listed in the queue as it is read: a count told
        // after it holds it.
        for (Ask &ask : m_asks)
            ask.counted = ask.counted || ask.listed;
    } else if (!m_asks.isEmpty()) {
        // Those listed have ended; a recorded one is counted off its job's
        // history first, so that the asks left are measured from now.
        letRecordedGo();
        QList<Ask> left;
        for (const Ask &ask : qAsConst(m_asks))
            if (!ask.counted)
                left.append(ask);
        m_asks = left;
        QHash<int, int> before;
        for (const Ask &ask : qAsConst(m_asks))
            if (ask.jobId != kNoJob && !before.contains(ask.jobId))
                before.insert(ask.jobId, recordedPrints(ask.jobId));
        m_recordedBefore = before;
    }
}

void AskedPrints::linkOpening()
{
    if (m_linkGone)
        clear();
}

void AskedPrints::clear()
{
    m_asks.clear();
    m_recordedBefore.clear();
    m_linkGone = false;
    m_countsTold = false;
}

AskedPrints &AskedPrints::ofProgram()
{
    static AskedPrints asks;
    return asks;
}

bool AskedPrints::unread(int jobId) const
{
    if (m_linkGone || !m_countsTold)
        return false;
    return std::any_of(m_asks.cbegin(), m_asks.cend(), [jobId](const Ask &a) {
        return a.jobId == jobId && !a.listed && !a.since.hasExpired(kReadBoundMs);
    });
}

bool AskedPrints::refused(int jobId)
{
    // The dashboard ends its prints in the order they were asked for.
    const auto it = std::find_if(m_asks.begin(), m_asks.end(), [jobId](const Ask &a) { return a.jobId == jobId; });
    if (it == m_asks.end())
        return false;
    m_asks.erase(it);
    forgetUnasked(jobId);
    return true;
}

QStringList AskedPrints::unconfirmed()
{
    letRecordedGo();
    // A job's prints are counted under its id, those of no job under their
    // name.
    using Key = QPair<int, QString>;
    QMap<Key, int> perJob;
    QList<Key> order;
    for (const Ask &ask : qAsConst(m_asks)) {
        const Key key{ask.jobId, ask.jobId == kNoJob ? ask.name : QString()};
        if (!perJob.contains(key))
            order.append(key);
        ++perJob[key];
    }
    QStringList names;
    for (const Key &key : qAsConst(order)) {
        QString name = key.second;
        if (key.first != kNoJob && recordedPrints(key.first, &name) < 0)
            continue;
        const int prints = perJob.value(key);
        names.append(prints > 1 ? QStringLiteral("\"%1\" (%2)").arg(name).arg(prints)
                                : QStringLiteral("\"%1\"").arg(name));
    }
    return names;
}

void AskedPrints::letRecordedGo()
{
    for (auto it = m_recordedBefore.begin(); it != m_recordedBefore.end();) {
        const int jobId = it.key();
        const int now = recordedPrints(jobId);
        int recorded = it.value() >= 0 && now >= 0 ? now - it.value() : 0;
        if (recorded > 0)
            it.value() = now;
        for (int i = 0; recorded > 0 && i < m_asks.size();) {
            if (m_asks.at(i).jobId == jobId) {
                m_asks.removeAt(i);
                --recorded;
            } else {
                ++i;
            }
        }
        if (std::none_of(m_asks.cbegin(), m_asks.cend(), [jobId](const Ask &a) { return a.jobId == jobId; }))
            it = m_recordedBefore.erase(it);
        else
            ++it;
    }
}

int AskedPrints::recordedPrints(int jobId, QString *name)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QSqlQuery query(ThreadConnection::forCurrentThread(DBMain::inst().database()));
    query.prepare(QStringLiteral("SELECT Name, SettingsHistory FROM Jobs WHERE ID = ?"));
    query.addBindValue(jobId);
    if (!query.exec() || !query.next())
        return -1;
    if (name)
        *name = query.value(0).toString();
    return int(Table::xmlStringToStringPairList(query.value(1).toString()).size());
}
