/*
 * Fills a model with print queues, from fixed records and from the system's print service, and
 * checks which queues are offered and that the placeholder row comes first. Filling a model again
 * replaces its rows.
 */
#include "common/printing/printdevicemanager.h"
#include "common/qmlmodels/qmlmodel.h"

#include <gtest/gtest.h>

TEST(PrintDeviceManager, PlaceholderAndDriverFilter)
{
    QmlModel model;
    PrintDeviceManager::populateModelWithPrinters(&model, {});
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.dataAtIndex(0, "Name").toString(), QString("[Select a Printer]"));
    EXPECT_EQ(model.dataAtIndex(0, "Driver").toString(), QString("Talvex Select"));
    EXPECT_EQ(model.dataAtIndex(0, "Port").toString(), QString());

    // Three of the five stay. Shop and OtherPort match by driver name in either letter case, and
    // TalQueue is a raw queue; Null falls out because of its nul: port and Office because of its
    // driver. With the placeholder that makes 4 rows.
    const QList<PrinterRecord> printers{{"Shop", "10.0.0.5", "talvex laser driver", 3},
                                        {"Null", "nul:", "talvex engraver driver", 0},
                                        {"OtherPort", "10.0.0.6", "Talvex Engraver Driver", 0},
                                        {"Office", "10.0.0.7", "Generic PostScript", 0},
                                        {"TalQueue", "127.0.0.1", "Local Raw Printer", 0}};
    PrintDeviceManager::populateModelWithPrinters(&model, printers);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.dataAtIndex(1, "Name").toString(), QString("Shop"));
    EXPECT_EQ(model.dataAtIndex(1, "Port").toString(), QString("10.0.0.5"));
    EXPECT_EQ(model.dataAtIndex(1, "Status").toInt(), 3);
    EXPECT_EQ(model.dataAtIndex(2, "Name").toString(), QString("OtherPort"));
    // A raw CUPS queue takes the machines' print files unchanged.
    EXPECT_EQ(model.dataAtIndex(3, "Name").toString(), QString("TalQueue"));
}

TEST(PrintDeviceManager, ListsWhatThePrintServiceHas)
{
    // Whatever the print service answers (or none at all), the placeholder comes first.
    PrintDeviceManager manager;
    manager.populateModel();
    // The number of queues depends on the computer, so only the lower bound is fixed.
    ASSERT_GE(manager.model()->rowCount(), 1);
    EXPECT_EQ(manager.model()->dataAtIndex(0, "Driver").toString(), QString("Talvex Select"));
}
