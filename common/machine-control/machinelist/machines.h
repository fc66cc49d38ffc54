#pragma once

#include <QSizeF>
#include <QVariantList>

#include <memory>

#include "common/machine-control/machines/machine.h"
#include "common/qmlmodels/qmldatabasemodel.h"

class Sorvek;

// The process-wide list of the configured laser systems: a list model over
// the "Machines" table, one machine object per row of the class of its
// family. Keeps the active machine, adds, saves, removes and reorders
// machines, keeps their maker-provided material libraries and relays the
// signals of the active machine.
class Machines : public QmlDatabaseModel
{
    Q_OBJECT
    Q_PROPERTY(Machine *activeMachine READ activeMachine NOTIFY currentIndexChanged_)
    Q_PROPERTY(bool oneOrMoreMachinesHaveDefaultJobSettings READ oneOrMoreMachinesHaveDefaultJobSettings NOTIFY
                   machineDefaultJobSettingsMayHaveChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
public:
    static Machines &inst();
    // Tests build their own lists; the program uses inst().
    Machines();
    ~Machines() override;

    std::shared_ptr<Machine> createMachine(const EntryStructure &entry);
    void connectCommsSignals(std::shared_ptr<Machine> machine);
    int appendMachine(std::shared_ptr<Machine> machine);
    std::shared_ptr<Machine> currentMachine() const;
    Machine *activeMachine() const { return currentMachine().get(); }
    std::shared_ptr<Machine> machineFromId(int id) const;
    QList<std::shared_ptr<Machine>> allMachines() const;
    std::shared_ptr<Sorvek> activeMachineRelay() const { return m_relay; }

    Q_INVOKABLE bool machineHasName(const QString &name) const;
    bool hasMachineWithSerialNumber(const QString &serial) const;
    bool anyMachineUsesJobSettings(int id) const;
    bool oneOrMoreMachinesHaveDefaultJobSettings() const;
    bool loaded() const { return m_loaded; }

    Q_INVOKABLE void setTableSizeForItem(QmlStructure *item, QSizeF size);
    Q_INVOKABLE void setTableSizeIndexForItem(QmlStructure *item, int type, int index);
    Q_INVOKABLE void updateDefaultJobSettingsIdForCurrentMachine(int jobSettingsId);

    // The machine's maker-provided material library, written as one (in
    // place of the one it had, when replacing); false (nothing written, the
    // library of before kept) when the database refused it.
    bool createLibrary(int machineId, const QmlStructure &machine, bool replacing = false);
    // The same inside the caller's write transaction, which a false leaves
    // to be rolled back.
    bool writeLibrary(int machineId, const QmlStructure &machine, bool replacing);
    // The ID of the preset's new settings row; 0 when the folder holds it
    // already, -1 when the database refused it.
    int insertLibrarySettings(int folderId, int machineId, const QString &laserType, const EntryStructure &row);
    // A preset of a hatch table, which holds saved settings rows, copied as
    // the machine's maker-provided setting; the same results.
    int insertProvidedSettingsRow(int folderId, int machineId, const EntryStructure &row);
    static QString libraryTableName(Machine::MachineType type, const QString &laserType, const QString &laserPower);
    // False when the database refused a removal.
    bool removeProvidedLibrary(int machineId);
    // Removes the machine's row and its maker-provided library as one; false
    // (nothing removed) when the database refused, held telling whether it
    // was held by another program.
    bool removeFromDatabase(int machineId, bool *held);
    // Moves the current machine one place up (-1) or down (1), in the list
    // and in the database as one; refused, it stays where it is stored.
    void moveCurrent(int delta);
    // Tells the operator that a machine's new library was not written (its
    // row saved all the same, beside the library of before).
    void tellLibraryNotWritten();
    // Whether a stored machine other than the one of that id has the name,
    // by the rule that adding a machine follows (letter case aside); asked,
    // the operator is told so.
    bool nameTakenByAnotherMachine(const QString &name, int machineId);
    void tellNameTaken(const QString &name);
    // A machine's USB link met an error the operator must hear of.
    void tellLinkError(const QString &title, const QString &message);

    // List-model hooks.
    std::shared_ptr<QmlStructure> createItem(std::shared_ptr<QmlStructure> item) override;
    std::shared_ptr<QmlStructure> itemForDatabase(std::shared_ptr<QmlStructure> item) override;
    void setTable(const QString &tableName, const QString &nameColumn) override;
    bool addToDatabase(std::shared_ptr<QmlStructure> item, const QString &tableName) override;
    int insertAddedItem(std::shared_ptr<QmlStructure> item, int index) override;
    bool confirmRemove(std::shared_ptr<QmlStructure> item) override;
    void setCurrentItem(std::shared_ptr<QmlStructure> item, bool allowToggle) override;
    void updateItem(int index, const EntryStructure &newValues, const EntryStructure &oldValues) override;
    void update(int index) override;
    // Refreshes the machine at the index from a row of the machines table;
    // nothing for an index outside the list.
    void refreshItem(int index, const EntryStructure &oldRow, const EntryStructure &newRow);
    // The same for the item of the machine with this database id, if listed.
    void refreshMachine(int machineId, const EntryStructure &oldRow, const EntryStructure &newRow);

    Q_INVOKABLE bool requestDatabaseSave() override;
    Q_INVOKABLE bool requestDatabaseAdd() override;
    Q_INVOKABLE bool requestDatabaseAddFromQml();
    Q_INVOKABLE bool requestDatabaseRemove() override;
    Q_INVOKABLE void requestMoveUp() override;
    Q_INVOKABLE void requestMoveDown() override;

    // ---- the per-model functions, for QML ---------------------------------
    Q_INVOKABLE static QString typeTextFromType(int type);
    Q_INVOKABLE static QString seriesTextFromType(int type);
    Q_INVOKABLE static QString seriesTextFromSeries(int series);
    Q_INVOKABLE static int seriesFromType(int type);
    Q_INVOKABLE static int driverFromType(int type);
    Q_INVOKABLE static QString imageFromType(int type);
    Q_INVOKABLE static QVariantList tableSizeOptionsFromType(int type);
    Q_INVOKABLE static QSizeF defaultTableSizeFromType(int type);
    Q_INVOKABLE static QSizeF getTableSizeFromString(const QString &tableSizeString, QSizeF defaultSize = QSizeF(0, 0));
    Q_INVOKABLE static QString getTableSizeStringForDatabase(QSizeF tableSize);
    Q_INVOKABLE static QSizeF getTableSizeForItem(QmlStructure *item, QSizeF defaultSize = QSizeF(0, 0));
    Q_INVOKABLE static bool supportsRimStyleRotary(int type);
    Q_INVOKABLE static bool supports3JawRotary(int type);
    Q_INVOKABLE static bool typeHasCenterOrigin(int type);
    Q_INVOKABLE static double maxRotaryDiameter(int type);
    Q_INVOKABLE static QPointF originInInches(int type, QSizeF tableSize);
    Q_INVOKABLE static QPointF totalOriginOffsetInInches(int type, QSizeF tableSize);
    Q_INVOKABLE static bool typeAllowsDualSource(int type);
    Q_INVOKABLE static bool isSorvek(int type);
    Q_INVOKABLE static bool isQuorvi(int type);
    Q_INVOKABLE static bool isOrvath(int type);
    Q_INVOKABLE static bool isPazu(int type);
    Q_INVOKABLE static bool isK5(int type);
    Q_INVOKABLE static bool isGalvo(int type);
    Q_INVOKABLE static bool isSorvekVanta(int type);
    Q_INVOKABLE static bool isNewSorvekVanta(int type);
    Q_INVOKABLE static bool isSorvekKelto(int type);
    Q_INVOKABLE static bool isSorvekDumo(int type);
    Q_INVOKABLE static bool isSorvekGalvo(int type);
    Q_INVOKABLE static bool isSorvekTarvo(int type);
    Q_INVOKABLE static bool isSorvekLirra(int type);
    Q_INVOKABLE static bool isSorvekRpcMachine(int type);
    Q_INVOKABLE static QList<QObject *> supportedCO2Lasers(int machineType);
    Q_INVOKABLE static QList<QObject *> supportedFiberLasers(int machineType);
    Q_INVOKABLE static QList<QObject *> supportedBlueLasers(int machineType);
    Q_INVOKABLE static bool supportsCO2Lasers(int machineType);
    Q_INVOKABLE static bool supportsFiberLasers(int machineType);
    Q_INVOKABLE static bool supportsBlueLasers(int machineType);
    Q_INVOKABLE static QString laserFriendlyName(const QString &symbolName);
    Q_INVOKABLE static int laserPowerFromSymbol(const QString &symbolName);
    static std::shared_ptr<Laser> laserFromSymbol(const QString &symbol) { return Machine::laserFromSymbol(symbol); }
    static std::shared_ptr<Laser> laserFromTypeAndSymbol(const QString &type, const QString &symbol)
    {
        return Machine::laserFromTypeAndSymbol(type, symbol);
    }

public slots:
    void setLoaded(bool loaded);
    void updateCurrentMachineTableSizeInDatabase(int machineId, QSizeF tableSize);
    void manageSignalsToActiveMachine(std::shared_ptr<Machine> dev, bool doConnect);

signals:
    void loadedChanged(bool loaded);
    void currentIndexChanged_();
    void currentMachineUpdated();
    void machineDefaultJobSettingsMayHaveChanged();
    void signal_hidDeviceConnected(QString newDev);
    void signal_hidDeviceDisconnected(QString oldDev);
    void signal_usbDeviceConnected(QString newDev);
    void signal_usbDeviceDisconnected(QString oldDev);
    void signal_synchronize();

private:
    std::shared_ptr<Machine> machineAt(int index) const;
    static std::shared_ptr<Machine> makeShared(Machine *machine);

    std::shared_ptr<Sorvek> m_relay;
    bool m_loaded = false;
};
