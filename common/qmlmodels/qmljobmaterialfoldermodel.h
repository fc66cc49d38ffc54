#pragma once

#include "common/modeltypes.h"
#include "common/qmlmodels/qmldatabasemodel.h"

class QmlJobMaterialModel;

// A table-backed list of folders. A folder keeps the ids of its subfolders
// as an XML integer list; removing or renaming a folder is carried through
// to the item model that shows its items.
class QmlJobMaterialFolderModel : public QmlDatabaseModel
{
    Q_OBJECT
public:
    explicit QmlJobMaterialFolderModel(QObject *parent = nullptr);
    QmlJobMaterialFolderModel(const std::shared_ptr<Table> &table, const QString &nameColumn,
                              const QString &subfoldersColumn, const QString &purposeFlagColumn,
                              QmlJobMaterialModel *itemModel, QObject *parent = nullptr);

    int purpose() const { return m_purpose; }
    int machineId() const { return m_machineId; }
    QmlJobMaterialModel *itemModel() const { return m_itemModel; }
    QString subfoldersColumn() const { return m_subfoldersColumn; }

    Q_INVOKABLE void setPurposeInt(int purpose) { m_purpose = purpose; }
    Q_INVOKABLE void setPurpose(ModelTypes::Model_Types purpose) { m_purpose = static_cast<int>(purpose); }
    Q_INVOKABLE void setMachineId(int machineId) { m_machineId = machineId; }
    Q_INVOKABLE bool requestDatabaseAdd() override;
    void requestMoveUp() override;
    void requestMoveDown() override;
    Q_INVOKABLE bool requestDatabaseSave() override;
    Q_INVOKABLE bool requestDatabaseRemove() override;
    bool confirmRemove(std::shared_ptr<QmlStructure> folder) override;
    bool addToDatabase(std::shared_ptr<QmlStructure> entry, const QString &tableName) override;

signals:
    void folderAddComplete();

public slots:
    void updateSubfolderList(const QString &subfolderList, int folderId);

private:
    // The current folder moved by one row (-1 up, 1 down), both places
    // written as one; refused, the operator is told once and the two
    // folders stay where they are stored.
    void moveCurrentFolder(int delta);

    int m_purpose = static_cast<int>(ModelTypes::Model_Types::ForMaterials);
    int m_machineId = -1;
    QmlJobMaterialModel *m_itemModel = nullptr;
    QString m_subfoldersColumn;
    QString m_purposeFlagColumn;
};
