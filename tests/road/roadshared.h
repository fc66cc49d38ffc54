#pragma once

// What the steps of the operator's road share with the road's other test
// files: the private scheduler, the running dashboard, the test's folder and
// what the road's machine (the listener behind the raw queue "TalvexRaw")
// received. Defined with the road's set-up in test_operator_road.cpp.
#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

class PrivateCupsd;
class QProcess;
using ChildProcess = QProcess;
class QQuickItem;

namespace RoadShared {

// Empty when the road was set up; else why not.
QString setupError();
PrivateCupsd &cupsd();
ChildProcess &dashboard();
// The dashboard, ended, started again as the road started it; false, and
// why, when it did not come up.
bool startTheDashboardAgain(QString *why);
// Everything the dashboard logged so far.
QByteArray dashboardOutput();
// The test's own folder; the dashboard runs in its "cwd" folder.
QString workPath();
// Every print file the road's machine received, in order.
std::vector<std::string> received();
// A query on the job database with Debian's sqlite3 (first column per line).
QString sql(const QString &query);
// The job database held for writing by another program: Debian's sqlite3
// in the given process, inside BEGIN EXCLUSIVE. True once it holds it.
bool holdTheJobDatabase(QProcess &holder);
// Ends that program's hold; true once it has ended.
bool releaseTheJobDatabase(QProcess &holder);
// The pages of a stored drawing and the paths on each.
std::vector<int> pathsPerPage(const QByteArray &svg);
// The item once it stands still (pages and tabs slide in).
QQuickItem *standingStill(QQuickItem *item);

} // namespace RoadShared
