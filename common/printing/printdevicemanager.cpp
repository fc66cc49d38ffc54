/*
 * Asks CUPS for its destinations, turns each into a PrinterRecord, and fills a list model with a
 * placeholder row and the records that isListed accepts. Listing and filling are separate static
 * steps, so either can be used alone; populateModel runs both on the manager's own model. The
 * model is emptied and rebuilt on each fill.
 */
#include "common/printing/printdevicemanager.h"

#include "common/qmlmodels/qmlmodel.h"
#include "common/qmlmodels/qmlstructure.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUrl>

#include <cups/cups.h>

// The model has no parent, so the destructor deletes it.
PrintDeviceManager::PrintDeviceManager(QObject *parent) : QObject(parent), m_model(new QmlModel(nullptr)) {}

PrintDeviceManager::~PrintDeviceManager()
{
    delete m_model;
}

void PrintDeviceManager::populateModel()
{
    populateModelWithListOfPrintDrivers(m_model);
}

// Driver and port are compared in upper case. The one driver excluded by its full name is left out
// just on port NUL:, so the same driver on another port is listed.
bool PrintDeviceManager::isListed(const PrinterRecord &printer)
{
    const QString driver = printer.driver.toUpper();
    const QString port = printer.port.toUpper();
    // CUPS's raw queues pass a print file on unchanged, as the machines
    // need it: they are machine queues as much as the suite's own driver's.
    if (driver == QLatin1String("LOCAL RAW PRINTER"))
        return true;
    return driver.contains("TALVEX") && !(driver == "TALVEX ENGRAVER DRIVER" && port == "NUL:");
}

namespace {
EntryStructure columns()
{
    return EntryStructure({EntryColumn("Name", "TEXT", QString()), EntryColumn("Port", "TEXT", "192.168.1.1"),
                           EntryColumn("Driver", "TEXT", QString()), EntryColumn("Status", "NUM", 0)});
}

void addRow(QmlModel *model, const QString &name, const QString &port, const QString &driver, int status)
{
    EntryStructure row = columns().setAllNull();
    row.set("Name", name);
    row.set("Port", port);
    row.set("Driver", driver);
    row.set("Status", status);
    model->addItem(std::make_shared<QmlStructure>(row), -1);
}
} // namespace

void PrintDeviceManager::populateModelWithPrinters(QmlModel *model, const QList<PrinterRecord> &printers)
{
    if (!model)
        return;
    model->setupDefaultItem(columns(), true);
    model->clear(true);
    addRow(model, "[" + QCoreApplication::translate("MainWindow", "Select a Printer") + "]", QString(),
           "Talvex Select", 0);
    for (const PrinterRecord &printer : printers)
        if (isListed(printer))
            addRow(model, printer.name, printer.port, printer.driver, printer.status);
}

bool PrintDeviceManager::listPrinters(QList<PrinterRecord> &printers)
{
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    // An empty list is not an error by itself: with 0 destinations the last IPP status decides,
    // and codes up to this one are successes.
    if (count < 0 || (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)) {
        qDebug() << "Error retreiving printers";
        cupsFreeDests(count, dests);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const cups_dest_t &dest = dests[i];
        PrinterRecord record;
        record.name = QString::fromUtf8(dest.name);
        if (dest.instance)
            record.name += "/" + QString::fromUtf8(dest.instance);
        // Options may be missing, and cupsGetOption then gives null. The port is just the host
        // part of the URI, so a URI without a host gives an empty port.
        const char *uri = cupsGetOption("device-uri", dest.num_options, dest.options);
        record.port = uri ? QUrl(QString::fromUtf8(uri)).host() : QString();
        const char *model = cupsGetOption("printer-make-and-model", dest.num_options, dest.options);
        record.driver = model ? QString::fromUtf8(model) : QString();
        const char *state = cupsGetOption("printer-state", dest.num_options, dest.options);
        record.status = state ? QString::fromUtf8(state).toInt() : 0;
        printers << record;
    }
    cupsFreeDests(count, dests);
    return true;
}

void PrintDeviceManager::populateModelWithListOfPrintDrivers(QmlModel *model)
{
    QList<PrinterRecord> printers;
    // A failed query leaves the list empty, so the model then holds the placeholder row alone.
    listPrinters(printers);
    populateModelWithPrinters(model, printers);
}
