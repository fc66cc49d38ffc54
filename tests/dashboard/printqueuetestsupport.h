#pragma once

// Prints in the dashboard's print queue as a test asks for them: stored jobs
// of known drawings, printed through the job manager's link; the queue's
// rows as the printing manager lists them, and the print-queue window's
// rows clicked as the operator clicks them. For a test program that runs
// DashboardAppTest::run.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/database/database_table.h"
#include "common/machine-control/machines/machine.h"
#include "common/qmlmodels/qmlmodel.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/shopmachine.h"

#include <QQuickWindow>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace PrintQueueTest {

using namespace DashboardAppTest;

// The job manager's end of the link.
class JobManagerLink : public Peer
{
public:
    JobManagerLink() : Peer("TalvexDriver") {}
    void print(int jobId, int machineId) { send(8, {jobId, machineId, QVariant::fromValue(QTransform())}); }
    // The print-queue count the job manager shows; -1 before any came.
    int queueCount() const
    {
        const auto told = last(15);
        return told && !told->isEmpty() ? told->first().toInt() : -1;
    }
    // Every count told since the first one above none.
    std::vector<int> countsTold() const
    {
        std::vector<int> counts;
        for (const QVariantList &told : all(15))
            if (!counts.empty() || (!told.isEmpty() && told.first().toInt() > 0))
                counts.push_back(told.value(0).toInt());
        return counts;
    }
};

// A machine of the shop list and the listener it is.
struct Bench {
    int id = 0;
    QString name;
    Machine::MachineType type = Machine::MachineType(-1);
    QSizeF table;
    std::unique_ptr<ShopMachine> listener;
};

// A stored job for the machine with that drawing, whose one vector process
// cuts "r1"; removed once printed when `deleteAfterPrint`.
inline int storeDrawing(const Bench &bench, const QString &name, const QString &svg, bool deleteAfterPrint = false)
{
    const QString processes = QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                                             "vectorSpeed=\"50\"><objects><processPage><object id=\"r1\"/>"
                                             "</processPage></objects></process></list>");
    return sql(QStringLiteral("BEGIN IMMEDIATE;"
                              "INSERT INTO JobData(JobData, OriginalJobData) VALUES (CAST('%1' AS BLOB), '');"
                              "INSERT INTO Settings(Name, ProcessSettings, GlobalSettings) VALUES ('', '%2', '');"
                              "INSERT INTO Jobs(Name, SettingsID, JobDataID, MachineTypeAtLastSave, "
                              "TableSizeAtLastSave, Version, DeleteAfterPrint) VALUES ('%3', (SELECT MAX(ID) FROM "
                              "Settings), (SELECT MAX(ID) FROM JobData), %4, '%5', '3.0.0.0', %6);"
                              "SELECT MAX(ID) FROM Jobs; COMMIT;")
                   .arg(svg, processes, name)
                   .arg(int(bench.type))
                   .arg(Table::realListToXmlString({bench.table.width(), bench.table.height()}))
                   .arg(deleteAfterPrint ? 1 : 0))
        .toInt();
}

// `pages` pages of 2 x 1 inches, each with the rectangle "r1" of 0.5 x 0.25
// inches `at` sixteenths of an inch from the page's left edge; `inside`
// more on each page.
inline QString drawing(int at, int pages = 1, const QString &inside = QString())
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" "
                                 "viewBox=\"0 0 192 96\"><pageSet>");
    for (int p = 0; p < pages; ++p)
        svg += QStringLiteral("<page x=\"0\" y=\"0\"><rect id=\"r1\" x=\"%1\" y=\"12\" width=\"48\" height=\"24\" "
                              "fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>%2</page>")
                   .arg(at * 6)
                   .arg(inside);
    return svg + QStringLiteral("</pageSet></svg>");
}

inline int storeJob(const Bench &bench, const QString &name, int at, int pages = 1, bool deleteAfterPrint = false)
{
    return storeDrawing(bench, name, drawing(at, pages), deleteAfterPrint);
}

// Pages of a print that keeps the queue's thread busy for a while (seconds),
// long enough for the operator's clicks on the prints that wait behind it.
constexpr int kLongPages = 6000;

// The left edge (sixteenths of an inch) of what a print file cuts; -1 when
// it cuts nothing.
inline int cutAt(const std::string &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    QRectF box;
    for (const QPolygonF &stroke : d.strokes)
        box = box.isNull() ? stroke.boundingRect() : box.united(stroke.boundingRect());
    return d.strokes.empty() ? -1 : int(std::lround(box.left() * 16));
}

// The print-queue window, as the operator sees and clicks it.
inline QQuickWindow *queueWindow()
{
    return qobject_cast<QQuickWindow *>(windows().printQueueObject());
}

inline QQuickItem *queueRow(const QString &printId)
{
    QQuickWindow *window = queueWindow();
    return window ? findItem(window->contentItem(), QStringLiteral("printQueueRow_") + printId) : nullptr;
}

// What the print-queue list holds, for a failure's message: every row item
// by name with its place and state, and the list's own measures.
inline std::string queueItemsDump()
{
    QString out;
    QQuickWindow *window = queueWindow();
    if (!window)
        return "(no window)";
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->objectName().startsWith(QLatin1String("printQueueRow_")))
            out += QStringLiteral("[%1 y=%2 h=%3 visible=%4 opacity=%5 parent=%6] ")
                       .arg(item->objectName())
                       .arg(item->y())
                       .arg(item->height())
                       .arg(item->isVisible())
                       .arg(item->opacity())
                       .arg(item->parentItem() ? item->parentItem()->metaObject()->className() : "none");
        if (item->objectName() == QLatin1String("printQueueList"))
            out += QStringLiteral("{list count=%1 h=%2 contentH=%3 contentY=%4} ")
                       .arg(item->property("count").toInt())
                       .arg(item->height())
                       .arg(item->property("contentHeight").toDouble())
                       .arg(item->property("contentY").toDouble());
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(window->contentItem());
    return out.toStdString();
}

inline QQuickItem *inRow(const QString &printId, const char *name)
{
    return findItem(queueRow(printId), QString::fromLatin1(name));
}

inline bool cancelShown(const QString &printId)
{
    QQuickItem *button = inRow(printId, "printQueueCancelButton");
    return button && button->isVisible();
}

// A click on the row's cancel button where the window draws it, once the
// row stands still (a row that has just moved takes no cancel).
inline void clickCancel(const QString &printId)
{
    QQuickItem *button = settledOnScreen(inRow(printId, "printQueueCancelButton"));
    ASSERT_TRUE(button) << "no cancel button in the row of " << printId.toStdString();
    ASSERT_TRUE(button->isVisible()) << "the row of " << printId.toStdString() << " shows no cancel button";
    ASSERT_TRUE(QTest::qWaitFor([&] { return queueRow(printId) && !queueRow(printId)->property("settling").toBool(); },
                                10000))
        << "the row of " << printId.toStdString() << " does not stand still";
    button = settledOnScreen(inRow(printId, "printQueueCancelButton"));
    ASSERT_TRUE(button && button->isVisible());
    const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseMove(queueWindow(), at);
    QTest::mouseClick(queueWindow(), Qt::LeftButton, Qt::NoModifier, at);
}

// The rows of the queue, top to bottom, by print id.
inline QStringList rowIds()
{
    QStringList ids;
    QmlModel *model = PrintingManager::inst().printQueueModel();
    for (int i = 0; i < model->count(); ++i)
        ids << model->dataAtIndex(i, "ID").toString();
    return ids;
}

inline QString rowMessage(const QString &printId)
{
    const auto [index, row] = PrintingManager::inst().getQueueListItem(printId);
    return row ? row->get(QStringLiteral("Message")).toString() : QStringLiteral("(no row)");
}

// Every print asked for, by job name, as the printing manager listed it and
// ended it.
class PrintLog : public QObject
{
public:
    PrintLog()
    {
        PrintingManager &printing = PrintingManager::inst();
        connect(&printing, &PrintingManager::triggerAddQueueEntry, this,
                [this](QString printId, int, QString jobName, QString) { ids[jobName] << printId; },
                Qt::DirectConnection);
        connect(&printing, &PrintingManager::printEnded, this,
                [this](QString printId, QString, QString, bool sent) { ended[printId] = sent; });
        // The last message of each row, kept after the row has gone (three
        // seconds after its print ended).
        QmlModel *model = printing.printQueueModel();
        connect(model, &QAbstractItemModel::dataChanged, this, [this, model](const QModelIndex &from, const QModelIndex &to) {
            for (int i = from.row(); i <= to.row() && i < model->count(); ++i)
                lastMessage[model->dataAtIndex(i, "ID").toString()] = model->dataAtIndex(i, "Message").toString();
        });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, model](const QModelIndex &, int first, int last) {
                    for (int i = first; i <= last && i < model->count(); ++i)
                        lastMessage[model->dataAtIndex(i, "ID").toString()] =
                            model->dataAtIndex(i, "Message").toString();
                },
                Qt::DirectConnection);
    }
    // The row's message now, or the last it showed once it has gone.
    QString messageOf(const QString &printId) const
    {
        const QString now = rowMessage(printId);
        return now == QLatin1String("(no row)") && lastMessage.contains(printId) ? lastMessage.value(printId) : now;
    }
    QString idOf(const QString &jobName, int n = 0) const { return ids.value(jobName).value(n); }
    QMap<QString, QStringList> ids;
    QMap<QString, bool> ended;
    QMap<QString, QString> lastMessage;
};

} // namespace PrintQueueTest
