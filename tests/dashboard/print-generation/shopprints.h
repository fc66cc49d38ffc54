#pragma once

// Stored jobs printed to the shop's machines and what the machines got,
// decoded: the jobs (a cut per page), the machines listed, what arrived and
// the print-queue rows as the operator saw them.
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/qmlmodel.h"
#include "dashboard/print-generation/printingmanager.h"

#include "tests/road/printfiledecoder.h"
#include "tests/support/listedmachine.h"
#include "tests/support/shopmachine.h"
#include "tests/support/tablerows.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace ShopPrints {


// `pages` pages of 2 x 1 inches, each with a rectangle `width` px wide (96
// to the inch) that the one vector process cuts.
inline QByteArray cutsOfWidth(int width, int pages)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
                     "<pageSet>";
    for (int i = 0; i < pages; ++i)
        svg += "<page x=\"0\" y=\"0\"><rect id=\"r" + QByteArray::number(i + 1) + "\" x=\"10\" y=\"10\" width=\"" + QByteArray::number(width)
               + "\" height=\"24\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/></page>";
    return svg + "</pageSet></svg>";
}

// The one vector process, cutting the rectangle of every page.
inline QString processesFor(int pages)
{
    QString objects;
    for (int i = 0; i < pages; ++i)
        objects += QStringLiteral("<processPage page=\"%1\"><object id=\"r%2\"/></processPage>").arg(i).arg(i + 1);
    return QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                          "<objects>%1</objects></process></list>")
        .arg(objects);
}

// The attributes of each process of a stored process list, by name.
inline std::vector<QMap<QString, QString>> processValues(const QString &processSettings)
{
    std::vector<QMap<QString, QString>> processes;
    QXmlStreamReader xml(processSettings);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("process")) {
            QMap<QString, QString> values;
            for (const QXmlStreamAttribute &a : xml.attributes())
                values[a.name().toString()] = a.value().toString();
            processes.push_back(values);
        }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return processes;
}

// A machine of the shop in the machine list, printed to at its address.
struct Destination {
    QString name;
    Machine::MachineType type;
    QString address;
    int id = -1;
};

inline int addMachine(const Destination &d)
{
    return addListedMachine({d.name, d.type, d.address});
}

// A stored job for the machine it is printed to (so that nothing moves it
// for another table), with `copies` copies; in the job library, or in
// `table` (the list of incoming jobs is "NewJobs").
inline int storeJob(const QString &name, const Destination &for_, int width, int pages, int copies, bool deleteAfterPrint,
                    const QString &table = QStringLiteral("Jobs"))
{
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(for_.id);
    if (!machine)
        return -1;
    const int data = addRow(QStringLiteral("JobData"), {{QStringLiteral("JobData"), cutsOfWidth(width, pages)},
                                                        {QStringLiteral("OriginalJobData"), QByteArray("")}});
    const int settings = addRow(
        QStringLiteral("Settings"),
        {{QStringLiteral("Name"), QString("")},
         {QStringLiteral("ProcessSettings"), processesFor(pages)},
         {QStringLiteral("GlobalSettings"),
          Table::stringMapToXmlString({{QStringLiteral("copies"), QString::number(copies)}})}});
    return addRow(table,
                  {{QStringLiteral("Name"), name},
                   {QStringLiteral("SettingsID"), settings},
                   {QStringLiteral("JobDataID"), data},
                   {QStringLiteral("MachineTypeAtLastSave"), int(for_.type)},
                   {QStringLiteral("TableSizeAtLastSave"),
                    Machines::getTableSizeStringForDatabase(machine->currentTableSize())},
                   {QStringLiteral("Version"), QStringLiteral("3.0.0.0")},
                   {QStringLiteral("DeleteAfterPrint"), deleteAfterPrint ? 1 : 0}});
}

inline QString jobColumn(int jobId, const char *column)
{
    const auto jobs = DBMain::inst().jobTable();
    return jobs->selectFirst(QStringLiteral("ID"), jobId, WHERE_EQUAL) ? jobs->get(QLatin1String(column)).toString()
                                                                       : QStringLiteral("(gone)");
}

inline QString jobHistoryOf(int machineId)
{
    const auto machines = DBMain::inst().machineTable();
    return machines->selectFirst(QStringLiteral("ID"), machineId, WHERE_EQUAL)
               ? machines->get(QStringLiteral("JobHistory")).toString()
               : QString();
}

// What a machine got, decoded.
struct Arrived {
    QString name;
    bool whole = false;         // decoded without problems, one end of job
    bool uuid = false;          // the newer series' job id line
    int copies = 0;             // the job's copies command ("&cC" or "&lX")
    std::vector<double> widths; // of the cuts, in inches
    std::vector<PrintFileDecoder::Pen> pens; // the laser values of each cut
    QString controlName;        // LPD: the job name of the control file
    QStringList problems;
};

inline Arrived arrived(const ShopMachine::Job &job)
{
    Arrived a;
    const QByteArray file = QByteArray::fromStdString(job.data);
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    const QStringList names = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
    if (!names.isEmpty())
        a.name = names.front().mid(int(qstrlen("@PJL JOB NAME=")));
    a.problems = d.problems;
    a.whole = d.problems.isEmpty() && d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size() == 1;
    a.uuid = !d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL UUID="))).isEmpty();
    const QRegularExpressionMatch copies =
        QRegularExpression(QStringLiteral("\x1b(?:&c|&l)(\\d+)[CX]")).match(QString::fromLatin1(file));
    a.copies = copies.hasMatch() ? copies.captured(1).toInt() : 0;
    for (const QPolygonF &stroke : d.strokes)
        a.widths.push_back(stroke.boundingRect().width());
    a.pens = d.pens;
    for (const QString &line : QString::fromLatin1(QByteArray::fromStdString(job.control)).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('J')))
            a.controlName = line.mid(1);
    return a;
}

// The last state of every print-queue row before it finished, by print id.
class Rows
{
public:
    explicit Rows(PrintingManager &manager) : m_model(manager.printQueueModel())
    {
        QObject::connect(m_model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex &, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 record(row);
                         });
        QObject::connect(m_model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &from, const QModelIndex &) { record(from.row()); });
    }
    struct Row {
        QString name, machine;
        QStringList messages;
        double progress = 0;
        int finishes = 0;
    };
    std::map<QString, Row> rows;

private:
    void record(int index)
    {
        const QString id = m_model->dataAtIndex(index, "ID").toString();
        Row &row = rows[id];
        row.name = m_model->dataAtIndex(index, "Name").toString();
        row.machine = m_model->dataAtIndex(index, "MachineName").toString();
        const bool finished = m_model->dataAtIndex(index, "Finished").toBool();
        if (finished) {
            ++row.finishes;
            return;
        }
        const QString message = m_model->dataAtIndex(index, "Message").toString();
        if (!message.isEmpty() && row.messages.value(row.messages.size() - 1) != message)
            row.messages << message;
        row.progress = m_model->dataAtIndex(index, "Progress").toDouble();
    }
    QmlModel *m_model;
    QObject m_context;
};

// Makes the machine of that id the list's current one, the way the machine
// tab selects it; false when the list has none of that id.
inline bool selectMachine(int id)
{
    Machines &list = Machines::inst();
    const auto all = list.allMachines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i] && all[i]->databaseId() == id) {
            list.setCurrentIndex(i, true, false);
            return list.currentItem() && list.currentItem()->get(Machine::KeyID).toInt() == id;
        }
    return false;
}

// The machine settings saved with these values changed, as the machine
// editor saves them.
inline bool editMachine(int id, const std::vector<std::pair<QString, QVariant>> &values)
{
    if (!selectMachine(id))
        return false;
    for (const auto &[key, value] : values)
        Machines::inst().currentItem()->set(key, value);
    return Machines::inst().requestDatabaseSave();
}

} // namespace ShopPrints
