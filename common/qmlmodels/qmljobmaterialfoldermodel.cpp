#include "common/qmlmodels/qmljobmaterialfoldermodel.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/storetransaction.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"

#include <QDebug>

QmlJobMaterialFolderModel::QmlJobMaterialFolderModel(QObject *parent) : QmlDatabaseModel(parent) {}

QmlJobMaterialFolderModel::QmlJobMaterialFolderModel(const std::shared_ptr<Table> &table, const QString &nameColumn,
                                                     const QString &subfoldersColumn,
                                                     const QString &purposeFlagColumn, QmlJobMaterialModel *itemModel,
                                                     QObject *parent)
    : QmlDatabaseModel(parent), m_itemModel(itemModel), m_subfoldersColumn(subfoldersColumn),
      m_purposeFlagColumn(purposeFlagColumn)
{
    if (table) {
        setTable(table->name(), nameColumn);
        EntryStructure columns = table->unpackStructure();
        columns.setAllNull();
        setupDefaultItem(columns, true);
    }
    currentItem()->copyFrom(itemTemplate());
}

bool QmlJobMaterialFolderModel::confirmRemove(std::shared_ptr<QmlStructure> folder)
{
    if (Config::inst().noDelConfirmFolders())
        return true;
    const QString name = folder ? folder->get(nameColumn()).toString() : QString();
    const MessageDialogResultInfo answer = MessageDialog::inst()->showSynchronousMessage(
        QMessageBox::Warning, tr("Delete Confirmation"),
        tr("Are you sure you want to delete this folder?") + QStringLiteral("\n") +
            tr("%1 and all items/subfolders within this folder will be deleted permanently.").arg(name),
        true, QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    const bool yes = answer.button == QDialogButtonBox::Yes;
    if (yes && answer.doNotShowAgain)
        Config::inst().setNoDelConfirmFolders(true);
    return yes;
}

bool QmlJobMaterialFolderModel::requestDatabaseRemove()
{
    // The lists without a table (the dropdowns) neither add nor remove.
    if (!table() || !isValidIndex(currentIndex()))
        return false;
    // The folder asked about: while the question is open the folders may be
    // read again and another chosen (a save of a job of another folder
    // ending shows that folder); the answer is about this one all the same.
    const std::shared_ptr<QmlStructure> asked = QmlStructure::create(currentItem()->entries());
    if (!confirmRemove(asked))
        return false;
    const int folderId = asked->get(QStringLiteral("ID")).toInt();
    // The folder, its subfolders and their items go as one or not at all: a
    // database held by the other program past the busy time-out leaves them
    // all stored and listed.
    StoreTransaction store(DBMain::inst());
    if (!store.begin()) {
        showStoreFailure(false, true);
        return false;
    }
    // A write of the removal refused (an item left stored, as a full disk
    // refuses it) undoes them all: the folder's items would be left in no
    // folder, shown nowhere. The refusal was told as it came.
    const int itemFailures = m_itemModel ? m_itemModel->storeFailures() : 0;
    const int failures = storeFailures();
    if (m_itemModel) {
        // The folder's subfolders as stored now: the other program may have
        // added one since the folders were listed, and its items would be
        // left in a folder that is gone, listed nowhere.
        QString subfolders = asked->get(m_subfoldersColumn).toString();
        if (table()->selectFirst(QStringLiteral("ID"), folderId, WHERE_EQUAL))
            subfolders = table()->get(m_subfoldersColumn).toString();
        QList<int> ids = Table::xmlStringToIntList(subfolders);
        ids.prepend(0);
        for (int id : ids)
            m_itemModel->removeSubfolder(-1, folderId, id, nullptr, true);
    }
    emit signal_databaseRemove(folderId);
    if ((m_itemModel && m_itemModel->storeFailures() != itemFailures) || storeFailures() != failures) {
        store.abandon();
        qWarning() << "Cannot remove folder: the database refused a write of its removal:" << folderId;
        if (m_itemModel)
            emit m_itemModel->signal_requestRefresh();
        return false;
    }
    if (!store.commit()) {
        showStoreFailure(false, false);
        if (m_itemModel)
            emit m_itemModel->signal_requestRefresh();
        return false;
    }
    const int listed = indexOfItemWithId(folderId);
    if (listed == currentIndex())
        return doListRemove(listed);
    // No longer the chosen one: its row goes, the folder chosen now stays
    // chosen.
    if (isValidIndex(listed)) {
        const int chosen = currentId();
        removeItem(listed);
        setCurrentIndex(indexOfItemWithId(chosen), true, false);
    }
    return true;
}

bool QmlJobMaterialFolderModel::requestDatabaseAdd()
{
    if (QmlDatabaseModel::requestDatabaseAdd())
        return true;
    // Refused: the folder chosen before stays chosen as it is listed (the
    // new folder's name was typed into the current item, and the refused
    // add took its id away, so that a subfolder added next went to no
    // folder).
    setCurrentIndex(currentIndex(), false, false);
    return false;
}

void QmlJobMaterialFolderModel::requestMoveUp()
{
    moveCurrentFolder(-1);
}

void QmlJobMaterialFolderModel::requestMoveDown()
{
    moveCurrentFolder(1);
}

void QmlJobMaterialFolderModel::moveCurrentFolder(int delta)
{
    const int from = currentIndex();
    const auto move = [this](int by) { by < 0 ? QmlDatabaseModel::requestMoveUp() : QmlDatabaseModel::requestMoveDown(); };
    if (!table() || !isValidIndex(from) || !isValidIndex(from + delta) || !canMoveItem(from, from + delta)) {
        move(delta);
        return;
    }
    StoreTransaction store(DBMain::inst());
    if (!store.begin()) {
        showStoreFailure(false, true);
        return;
    }
    const int failures = storeFailures();
    setStoreFailuresShown(false);
    move(delta);
    setStoreFailuresShown(true);
    if (storeFailures() == failures && store.commit())
        return;
    store.abandon();
    showStoreFailure(false, lastStoreFoundDatabaseHeld());
    // Back in the list only: nothing was stored.
    if (delta < 0)
        doMoveDown(currentIndex(), 1, 1, true);
    else
        doMoveUp(currentIndex(), 1, 1, true);
}

bool QmlJobMaterialFolderModel::requestDatabaseSave()
{
    const auto t = table();
    if (!t || !isValidIndex(currentIndex()))
        return false;
    // The subfolder list as the database holds it now: a save never undoes
    // subfolder changes made elsewhere.
    if (t->selectFirst(QStringLiteral("ID"), currentItem()->get(QStringLiteral("ID")), WHERE_LIKE))
        currentItem()->set(m_subfoldersColumn, t->get(m_subfoldersColumn));
    // Only what the edit changed (a rename: the name) is written: the rest
    // of the list's copy (its place, its machine) may be older than the
    // stored row by now.
    QStringList edited = changedColumns(at(currentIndex())->entries(), currentItem()->entries());
    edited.removeAll(m_subfoldersColumn);
    const auto listed = QmlStructure::create(at(currentIndex())->entries());
    const QString oldName = listed->get(nameColumn()).toString();
    const QString newName = currentItem()->get(nameColumn()).toString();
    const int folderId = currentItem()->get(QStringLiteral("ID")).toInt();
    if (m_itemModel) {
        m_itemModel->renameRowByName(oldName, newName);
        m_itemModel->renameFolderInRows(folderId, oldName, newName);
    }
    if (!doSaveInList(currentItem(), currentIndex()))
        return false;
    const int failures = storeFailures();
    limitNextSave(edited);
    emit signal_databaseSave(entryForDatabase(currentItem()->entries()));
    endSaveLimit();
    if (storeFailures() == failures)
        return true;
    // Refused (the operator is told): the lists show the folder as it is
    // stored.
    if (m_itemModel) {
        m_itemModel->renameRowByName(newName, oldName);
        m_itemModel->renameFolderInRows(folderId, newName, oldName);
    }
    doSaveInList(listed, currentIndex());
    return false;
}

bool QmlJobMaterialFolderModel::addToDatabase(std::shared_ptr<QmlStructure> entry, const QString &tableName)
{
    if (!table())
        return false;
    auto folder = itemForDatabase(entry);
    folder->set(m_subfoldersColumn, Table::intListToXmlString({}));
    if (!m_purposeFlagColumn.isEmpty())
        folder->set(m_purposeFlagColumn,
                    m_purpose == static_cast<int>(ModelTypes::Model_Types::ForJobSettings) ? QStringLiteral("1")
                                                                                            : QStringLiteral("0"));
    const int id = addToTable(tableName, folder);
    if (id == -1) {
        // Nothing was stored: the operator learns so.
        tellAddRefused(tableName);
        return false;
    }
    emit folderAddComplete();
    return true;
}

void QmlJobMaterialFolderModel::updateSubfolderList(const QString &subfolderList, int folderId)
{
    const int r = indexOfItemWithId(folderId);
    if (!isValidIndex(r)) {
        qCritical() << "Cannot update subfolder list: invalid index";
        return;
    }
    at(r)->set(m_subfoldersColumn, subfolderList);
    if (r == currentIndex())
        currentItem()->set(m_subfoldersColumn, subfolderList);
}
