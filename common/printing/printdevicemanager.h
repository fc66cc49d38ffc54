#pragma once

#include "common/printing/printerrecord.h"

#include <QList>
#include <QObject>

class QmlModel;

// The printers that use the maker's driver, as a list model ("printerModel")
// from which a machine's print driver is chosen. The first row asks the
// operator to select a printer.
class PrintDeviceManager : public QObject
{
    Q_OBJECT

public:
    explicit PrintDeviceManager(QObject *parent = nullptr);
    ~PrintDeviceManager() override;

    QmlModel *model() const { return m_model; }
    void populateModel();
    // Fills the model from the print service's destinations (CUPS).
    static void populateModelWithListOfPrintDrivers(QmlModel *model);
    // The placeholder row, then the printers of the maker's driver.
    static void populateModelWithPrinters(QmlModel *model, const QList<PrinterRecord> &printers);
    static bool isListed(const PrinterRecord &printer);
    // The destinations of the print service; false when it cannot be asked.
    static bool listPrinters(QList<PrinterRecord> &printers);

private:
    QmlModel *m_model;
};
