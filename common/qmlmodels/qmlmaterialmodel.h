/*
 * Declares the list of material settings, with the machine and the process type it is for. The
 * type is a property whose change asks for a refresh, while the machine id is only remembered and
 * written into rows as they are added. The row conversions override those of the base, so that
 * list rows and stored rows differ in the columns materials need.
 */
#pragma once

#include "common/processtypes.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"

// Material settings: one saved print process per settings row, for one
// machine and one process type, filed in material folders (the headings).
class QmlMaterialModel : public QmlJobMaterialModel
{
    Q_OBJECT
    Q_PROPERTY(ProcessTypes::Type materialListType READ materialListType WRITE setMaterialListTypeProperty NOTIFY
                   materialListTypeChanged)
public:
    QmlMaterialModel(const std::shared_ptr<Table> &itemTable, const std::shared_ptr<Table> &subfolderTable,
                     std::shared_ptr<QThreadPool> threadPool = nullptr,
                     DefaultSettingsCallback callback = DefaultSettingsCallback(), QObject *parent = nullptr);

    ProcessTypes::Type materialListType() const { return m_materialListType; }
    int machineId() const { return m_machineId; }

    using QmlJobMaterialModel::createItem;
    using QmlJobMaterialModel::itemForDatabase;
    using QmlJobMaterialModel::subfolderTableRow;
    // Overriding one form of these functions hides the base's other overloads of the same name;
    // the using declarations above keep those that take an EntryStructure callable.
    std::shared_ptr<QmlStructure> createItem(std::shared_ptr<QmlStructure> row) override;
    std::shared_ptr<QmlStructure> itemForDatabase(std::shared_ptr<QmlStructure> row) override;
    std::shared_ptr<QmlStructure> subfolderAsItemRow(std::shared_ptr<QmlStructure> row) override;
    std::shared_ptr<QmlStructure> subfolderTableRow(std::shared_ptr<QmlStructure> row) override;
    Q_INVOKABLE bool requestDatabaseSaveItem(bool bringToTop = false, bool updateFromColorModel = true) override;
    Q_INVOKABLE bool requestDatabaseAddItem(bool updateFromColorModel = true) override;
    Q_INVOKABLE bool requestRemoveItem() override;
    Q_INVOKABLE void requestMoveItemUp() override;
    Q_INVOKABLE void requestMoveItemDown() override;

    // Gives QML a form without arguments; the base's parameter is fixed to false.
    Q_INVOKABLE QMap<QString, QString> getGlobalSettings() const { return QmlJobMaterialModel::getGlobalSettings(false); }
    // processIndex counts from 0 within the saved settings' process list; an index outside it is
    // logged and nothing is stored. The call also changes machineId() to the given machine.
    Q_INVOKABLE void saveProcessSettingsFromJob(int processIndex, const QString &settingsName, int machineId,
                                                int subfolderId);
    Q_INVOKABLE void addHatchesFromCurrentJobColor(QmlModel *jobColorModel);
    Q_INVOKABLE void setMaterialListType(ProcessTypes::Type materialListType, bool forceUpdate = false);
    // Emits nothing and refreshes nothing: the new id takes effect when a row is next added.
    Q_INVOKABLE void setMachineId(int machineId) { m_machineId = machineId; }

signals:
    void materialListTypeChanged();

private:
    // The write side of the property. Assigning the type already set does nothing; a forced
    // refresh needs setMaterialListType.
    void setMaterialListTypeProperty(ProcessTypes::Type type) { setMaterialListType(type, false); }

    ProcessTypes::Type m_materialListType = ProcessTypes::Type::ProcessEngrave;
    // Stays -1 until setMachineId or an export from a job gives it a machine.
    int m_machineId = -1;
};
