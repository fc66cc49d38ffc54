#pragma once

// What the tests of a machine's print history share: the real window shown
// bare, and a machine of its own with a long history chosen in it.
#include "common/database/database_table.h"
#include "common/messages/messagedialog.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmlmodel.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/eventually.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The window shown bare, the start-up notice the frame loads closed.
inline void showTheWindowWithoutItsNotice()
{
    using namespace EditSceneTest;
    program();
    showTheBareWindow();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    ASSERT_EVENTUALLY(primaryQueueEmpty(), 5000);
    if (primaryDialog()) {
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() == nullptr, 5000);
    }
}

// A print recorded on `store`: a settings row of its own, named as the
// print; its id.
inline QString recordPrint(QSqlQuery &query, const QString &name, qint64 when)
{
    query.prepare(QStringLiteral("INSERT INTO Settings(Name, ProcessSettings, PrintDate) VALUES (?, '<list/>', ?)"));
    query.addBindValue(name);
    query.addBindValue(when);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    return query.lastInsertId().toString();
}

// A machine named `name` with `prints` prints of the program's job ("Print
// 0" the oldest, a minute apart from `firstPrint`), written on `store`,
// chosen as the current machine, its history listed; its id.
inline int machineWithHistory(QSqlDatabase store, const QString &name, int prints, qint64 firstPrint)
{
    EXPECT_TRUE(store.transaction());
    QSqlQuery query(store);
    QList<std::tuple<QString, QString, QString>> history;
    for (int i = 0; i < prints; ++i) {
        const QString print = QStringLiteral("Print %1").arg(i);
        history.append({QString::number(program().jobId), recordPrint(query, print, firstPrint + i * 60), print});
    }
    query.prepare(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, JobHistory) VALUES (?, 4, '127.0.0.1', ?)"));
    query.addBindValue(name);
    query.addBindValue(Table::stringTripletListToXmlString(history));
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    const int id = query.lastInsertId().toInt();
    EXPECT_TRUE(store.commit());
    window().updateMachineList();
    Machines &list = Machines::inst();
    const auto all = list.allMachines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->databaseId() == id)
            list.setCurrentIndex(i, true, false);
    EXPECT_TRUE(list.currentMachine() && list.currentMachine()->databaseId() == id);
    // What the application does when the current machine changes.
    ListManager::inst()->populateMachineHistoryList();
    return id;
}

// The names a list shows, top to bottom.
inline QStringList shownNames(QmlModel *model)
{
    QStringList names;
    for (int i = 0; i < model->count(); ++i)
        names << model->dataAtIndex(i, QStringLiteral("Name")).toString();
    return names;
}

// The names of the prints from `newest` down to `oldest`, as the history
// lists them.
inline QStringList printNames(int newest, int oldest)
{
    QStringList names;
    for (int i = newest; i >= oldest; --i)
        names << QStringLiteral("Print %1").arg(i);
    return names;
}

} // namespace
