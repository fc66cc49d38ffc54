// A job whose processes were set up for one kind of machine, printed from
// the job list's Quick Print while another kind is the machine chosen (the
// job not opened on it): the machine gets each process as the job edit
// dialog shows it on that machine, a hatching turned into an engraving
// where the laser does not hatch, an engraving into a hatching on the galvo
// that does not engrave, as Quick Print in the dialog sends it; and a job
// whose processes hold no laser values, printed from the list, gets the
// values the dialog shows and sends. Printed through the dashboard's print
// queue to a listener of the test, the print file decoded.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmlmodel.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/shopmachine.h"

#include <QScopeGuard>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// A filled square and a framed one (a hairline) on a page of 4 inches.
QByteArray squareAndFrame()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\">"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           "<rect id=\"square\" x=\"36\" y=\"36\" width=\"72\" height=\"72\" fill=\"#000000\"/>"
           "<rect id=\"frame\" x=\"144\" y=\"144\" width=\"72\" height=\"72\" fill=\"none\" stroke=\"#ff0000\" "
           "stroke-width=\"0.1\"/></page></pageSet></svg>";
}

// The square by a process of that type (an engraving, or a hatching of one
// level pattern a tenth of an inch apart), the frame cut.
QString squareAs(int type)
{
    const QString hatches = QStringLiteral("<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.1\" "
                                           "angle=\"0\" passes=\"1\" speed=\"40\" power=\"60\" frequency=\"26\" "
                                           "pulse=\"0\"/></list>")
                                .toHtmlEscaped();
    return QStringLiteral("<list><process processName=\"Fill\" processType=\"%1\" passes=\"1\" rasterSpeed=\"40\" "
                          "rasterPower=\"60\" hatches=\"%2\"><objects><processPage page=\"0\"><object id=\"square\"/>"
                          "</processPage></objects></process><process processName=\"Cut\" processType=\"2\" "
                          "passes=\"1\" vectorSpeed=\"20\" vectorPower=\"80\"><objects><processPage page=\"0\">"
                          "<object id=\"frame\"/></processPage></objects></process></list>")
        .arg(type)
        .arg(hatches);
}

// The id of the newest print the current machine's history lists.
QString newestListedPrint()
{
    QmlModel *history = ListManager::inst()->printHistoryModel();
    return history && history->count() > 0 ? history->dataAtIndex(0, QStringLiteral("ID")).toString() : QString();
}

// The processes of the print the machine's history lists at that row
// (newest first), each process's values by key.
std::vector<QMap<QString, QString>> recordedAt(int row)
{
    std::vector<QMap<QString, QString>> recorded;
    QmlModel *history = ListManager::inst()->printHistoryModel();
    if (!history || row >= history->count())
        return recorded;
    QXmlStreamReader xml(history->dataAtIndex(row, QStringLiteral("ProcessSettings")).toString());
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("process")) {
            QMap<QString, QString> values;
            for (const QXmlStreamAttribute &a : xml.attributes())
                values[a.name().toString()] = a.value().toString();
            recorded.push_back(values);
        }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return recorded;
}

// The print the machine got for the job of that name quick printed from
// the job list; `recorded`, when given, gets the processes of the print's
// record as the machine's history lists it (what the operator sees of the
// print), each process's values by key.
QByteArray printedFromTheList(DashboardPrinting &dashboard, const QString &name,
                              std::vector<QMap<QString, QString>> *recorded = nullptr)
{
    const size_t before = dashboard.machine.received().size();
    const QString listedBefore = newestListedPrint();
    quickPrintFromTheList(name, sceneFolder());
    std::vector<std::string> got;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (got = dashboard.machine.received()).size() > before; }, 60000))
        << "the machine got no print file";
    if (recorded) {
        QmlModel *history = ListManager::inst()->printHistoryModel();
        EXPECT_TRUE(history);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !newestListedPrint().isEmpty() && newestListedPrint() != listedBefore; },
                                    30000))
            << "the machine's history lists no new print";
        if (history && history->count() > 0) {
            EXPECT_EQ(history->dataAtIndex(0, QStringLiteral("Name")).toString(), name);
            *recorded = recordedAt(0);
        }
    }
    return got.size() > before ? QByteArray::fromStdString(got[before]) : QByteArray();
}

// The kinds of the processes that hold parts.
std::set<int> kindsOf(const std::vector<QMap<QString, QString>> &processes)
{
    std::set<int> kinds;
    for (const auto &p : processes)
        kinds.insert(p.value(QStringLiteral("processType")).toInt());
    return kinds;
}

// The scene's machine made one of that type with those sources for the
// life of this object, and a job of that name and processes in the test's
// folder: its id.
struct JobOnTheBench : GalvoBench
{
    int jobId = -1;
    JobOnTheBench(Machine::MachineType type, const LaserPairList &lasers, const QString &name, const QString &processes)
        : GalvoBench(type)
    {
        make(type, lasers);
        jobId = std::get<0>(addJobRows(name, sceneFolder(), squareAndFrame(), processes));
    }
};

// What the machine was given: raster rows, hatch patterns, pen strokes.
struct Given {
    size_t rows = 0;
    size_t patterns = 0;
    size_t strokes = 0;
};

Given givenBy(const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    return {d.rows.size(), PrintFileDecoder::valuesOf(d, "HI").size(), d.strokes.size()};
}

} // namespace

// On the bench's gantry, which does not hatch, a job of a hatched square
// and a cut frame quick printed from the list engraves the square and cuts
// the frame once; on the galvo that does not engrave, a job of an engraved
// square hatches it and cuts the frame, with no raster rows (both prints
// were given up whole, the operator told the data could not be made for the
// laser, while the dialog showed the job as it now prints). Each kind's own
// job prints as it was made.
TEST_F(EditThenPrint, AJobPrintedFromTheListOnAnotherKindOfMachineGetsTheProcessesItRuns)
{
    struct Case {
        const char *name;
        Machine::MachineType machine;
        LaserPairList lasers;
        int squareType;
        bool engraved, hatched;
    };
    const std::vector<Case> cases{
        {"hatched square on the gantry", Machine::SORVEK_VANTA_24, {{"CO2", "30"}}, 4, true, false},
        {"engraved square on the gantry", Machine::SORVEK_VANTA_24, {{"CO2", "30"}}, 1, true, false},
        {"engraved square on the galvo that does not engrave", Machine::GALVO_24, {{"Fiber", "30"}}, 1, false, true},
        {"hatched square on the galvo that does not engrave", Machine::GALVO_24, {{"Fiber", "30"}}, 4, false, true},
    };
    EditAndPrint m;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const JobOnTheBench job(c.machine, c.lasers, name, squareAs(c.squareType));
        std::vector<QMap<QString, QString>> recorded;
        const Given given = givenBy(printedFromTheList(m, name, &recorded));
        EXPECT_EQ(given.rows > 0, c.engraved) << given.rows << " raster rows";
        EXPECT_EQ(given.patterns > 0, c.hatched) << given.patterns << " hatch patterns";
        // The print's record in the machine's history holds the kinds the
        // machine got (it kept the job's stored kinds).
        EXPECT_EQ(kindsOf(recorded), (std::set<int>{c.engraved ? 1 : 4, 2}));
        // The frame is cut once; hatch lines come beside it only where the
        // square is hatched.
        if (c.hatched)
            EXPECT_GT(given.strokes, 1u);
        else
            EXPECT_EQ(given.strokes, 1u);

        // The job opened on that machine shows the square's process of the
        // kind it was printed as, and its own Quick Print sends the same.
        m.name = name;
        ASSERT_NO_FATAL_FAILURE(m.openAgain());
        auto *processes = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
        ASSERT_TRUE(processes);
        std::set<int> shown;
        for (int row = 0; row < processes->count(); ++row)
            shown.insert(processes->dataAtIndex(row, QStringLiteral("processType")).toInt());
        EXPECT_EQ(shown, (std::set<int>{c.hatched ? 4 : 1, 2}));
        const Given again = givenBy(m.quickPrint());
        EXPECT_EQ(again.rows, given.rows);
        EXPECT_EQ(again.patterns, given.patterns);
        EXPECT_EQ(again.strokes, given.strokes);
        closeTheDialog();
    }
}

namespace {

// The job commands of a print file, each with all the values it takes (the
// time the machine is told each process takes left out: the dialog has its
// own estimate by then).
std::map<QByteArray, std::set<double>> commandsOf(const QByteArray &file)
{
    std::map<QByteArray, std::set<double>> found;
    for (const PrintFileDecoder::Command &c : PrintFileDecoder::decode(file).commands)
        if (c.name != "&tE" && c.name != "TE")
            found[c.name].insert(c.value);
    return found;
}

std::string shown(const std::map<QByteArray, std::set<double>> &commands)
{
    std::string text;
    for (const auto &[name, values] : commands) {
        text += name.toStdString();
        for (const double v : values)
            text += " " + QString::number(v, 'g', 10).toStdString();
        text += "; ";
    }
    return text;
}

// The print's record holds the values the machine got: the engraving's
// speed, power and resolution those of its rows, the cut's speed and power
// those of a stroke, a hatching's pattern that of the file (the record
// kept the job's empty values where the machine got the defaults).
void expectRecordedAsPrinted(const std::vector<QMap<QString, QString>> &recorded, const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    ASSERT_EQ(recorded.size(), 2u);
    for (const auto &p : recorded) {
        const int kind = p.value(QStringLiteral("processType")).toInt();
        SCOPED_TRACE("recorded process of kind " + std::to_string(kind));
        if (kind == 1) {
            ASSERT_FALSE(d.rows.empty());
            EXPECT_EQ(p.value(QStringLiteral("rasterSpeed")).toDouble(), d.rows.front().pen.speed);
            EXPECT_EQ(p.value(QStringLiteral("rasterPower")).toDouble(), d.rows.front().pen.power);
            EXPECT_EQ(p.value(QStringLiteral("rasterResolution")).toDouble(), d.resolution);
        } else if (kind == 2) {
            const double speed = p.value(QStringLiteral("vectorSpeed")).toDouble();
            const double power = p.value(QStringLiteral("vectorPower")).toDouble();
            EXPECT_TRUE(std::any_of(d.pens.cbegin(), d.pens.cend(), [&](const PrintFileDecoder::Pen &pen) {
                return pen.speed == speed && pen.power == power;
            })) << "no stroke is cut at speed " << speed << " and power " << power;
        } else if (kind == 4) {
            const QString hatches = p.value(QStringLiteral("hatches"));
            EXPECT_FALSE(PrintFileDecoder::valuesOf(d, "HI").empty());
            EXPECT_GT(hatches.count(QStringLiteral("<hatch ")), 0) << hatches.toStdString();
        } else {
            ADD_FAILURE() << "a process of kind " << kind << " in the record";
        }
    }
}

} // namespace

// A job whose processes hold their kinds and parts but no laser values (as
// another program or an older version stores them) quick printed from the
// job list without being opened: the machine gets what the job edit dialog
// shows for each value (the machine's defaults) and what its own Quick
// Print then sends; the list print engraved at the machine's coarsest
// resolution instead (the dialog's 500 dots an inch were sent as 50), with
// no dithering and the cuts unsorted.
TEST_F(EditThenPrint, AJobWithoutStoredValuesPrintsFromTheListAsItsDialogShowsIt)
{
    struct Case {
        const char *name;
        Machine::MachineType machine;
        LaserPairList lasers;
        QString processes;
    };
    const QString bare = QStringLiteral(
        "<list><process processName=\"Fill\" processType=\"%1\"><objects><processPage page=\"0\"><object "
        "id=\"square\"/></processPage></objects></process><process processName=\"Cut\" processType=\"2\"><objects>"
        "<processPage page=\"0\"><object id=\"frame\"/></processPage></objects></process></list>");
    const std::vector<Case> cases{
        {"bare engraving on the gantry", Machine::SORVEK_VANTA_24, {{"CO2", "30"}}, bare.arg(1)},
        {"bare hatching on the galvo", Machine::SORVEK_GALVO_K700, {{"Fiber", "30"}}, bare.arg(4)},
    };
    EditAndPrint m;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const JobOnTheBench job(c.machine, c.lasers, name, c.processes);
        // Stored as saved on this machine, so both prints place it alike.
        QSqlQuery saved(DBMain::inst().database());
        saved.prepare(QStringLiteral("UPDATE Jobs SET MachineTypeAtLastSave = ?, TableSizeAtLastSave = ? WHERE ID = ?"));
        saved.addBindValue(int(c.machine));
        saved.addBindValue(Machine::getTableSizeStringForDatabase(Machines::inst().currentMachine()->currentTableSize()));
        saved.addBindValue(job.jobId);
        ASSERT_TRUE(saved.exec()) << saved.lastError().text().toStdString();
        std::vector<QMap<QString, QString>> recorded;
        const QByteArray fromTheList = printedFromTheList(m, name, &recorded);
        ASSERT_NO_FATAL_FAILURE(expectRecordedAsPrinted(recorded, fromTheList));
        m.name = name;
        ASSERT_NO_FATAL_FAILURE(m.openAgain());
        const QByteArray fromTheDialog = m.quickPrint();
        closeTheDialog();
        ASSERT_FALSE(fromTheList.isEmpty());
        ASSERT_FALSE(fromTheDialog.isEmpty());
        EXPECT_EQ(shown(commandsOf(fromTheList)), shown(commandsOf(fromTheDialog)));
        const Given list = givenBy(fromTheList), dialog = givenBy(fromTheDialog);
        EXPECT_EQ(list.rows, dialog.rows);
        EXPECT_EQ(list.patterns, dialog.patterns);
        EXPECT_EQ(list.strokes, dialog.strokes);
    }
}

// While the machine holds the print before them, prints of jobs stored
// without laser values wait in the dashboard's queue: one job quick printed
// from the list twice, one deleted from the list while its print waits, one
// whose print the operator cancels as it is queued. Once the machine reads again it gets
// the two prints of the first and the print of the deleted one, and the
// machine's history lists those three, each with the values its file was
// made with; the cancelled print is in no history.
TEST_F(EditThenPrint, PrintsOfJobsWithoutStoredValuesThatWaitAreRecordedAsTheMachineGotThem)
{
    const QString bare = QStringLiteral(
        "<list><process processName=\"Fill\" processType=\"1\"><objects><processPage page=\"0\"><object "
        "id=\"square\"/></processPage></objects></process><process processName=\"Cut\" processType=\"2\"><objects>"
        "<processPage page=\"0\"><object id=\"frame\"/></processPage></objects></process></list>");
    DashboardPrinting m;
    ShopMachine held("127.0.0.214", 0, false, true);
    ASSERT_NE(held.port(), 0) << "cannot listen on 127.0.0.214";
    pointTheBenchLaserAt("127.0.0.214");
    const auto back = qScopeGuard([] { pointTheBenchLaserAt("127.0.0.1"); });
    DataTransmitter::Timing timing;
    timing.port = held.port();
    timing.connectTimeoutMs = 5000;
    timing.chunkTimeoutMs = 120000; // the machine reads once it is let go
    DataTransmitter::setDefaultTiming(timing);
    const JobOnTheBench twice(Machine::SORVEK_VANTA_24, {{"CO2", "30"}}, QStringLiteral("printed twice as it waits"), bare);
    const int deleted = std::get<0>(addJobRows(QStringLiteral("deleted as it waits"), sceneFolder(), squareAndFrame(), bare));
    const int cancelled =
        std::get<0>(addJobRows(QStringLiteral("cancelled as it waits"), sceneFolder(), squareAndFrame(), bare));
    QmlModel *history = ListManager::inst()->printHistoryModel();
    ASSERT_TRUE(history);
    const int listedBefore = history->count();
    // The operator cancels the last print as its row comes, before it is
    // made.
    QStringList printIds;
    const QMetaObject::Connection queued =
        QObject::connect(&PrintingManager::inst(), &PrintingManager::triggerAddQueueEntry,
                         [&](QString printId, int jobId, QString, QString) {
                             printIds << printId;
                             if (jobId == cancelled)
                                 PrintingManager::inst().cancelPrintJob(printId);
                         });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(queued); });
    for (const char *name : {"printed twice as it waits", "printed twice as it waits", "deleted as it waits",
                             "cancelled as it waits"})
        quickPrintFromTheList(QString::fromLatin1(name), sceneFolder());
    ASSERT_EVENTUALLY(printIds.size() == 4 && held.connections() >= 1, 60000) << printIds.size() << " prints queued";

    // The operator deletes one waiting job from the list.
    ASSERT_TRUE(chooseJobInTheList(QStringLiteral("deleted as it waits"), sceneFolder()));
    QQuickItem *remove = nullptr;
    ASSERT_EVENTUALLY((remove = named("deleteItem")) && remove->isVisible() && remove->isEnabled(), 5000);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    const auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok); });
    EditSceneTest::click(remove);
    ASSERT_EVENTUALLY(!DBMain::inst().jobTable()->selectFirst(QStringLiteral("ID"), deleted, WHERE_EQUAL), 10000)
        << "the job was not deleted";

    held.letGo();
    ASSERT_TRUE(held.waitForJobs(3, std::chrono::seconds(120))) << held.jobs().size() << " prints at the machine";
    ASSERT_EVENTUALLY(PrintingManager::inst().printQueueModelCount() == 0, 60000);
    const std::vector<ShopMachine::Job> got = held.jobs();
    ASSERT_EQ(got.size(), 3u);
    ASSERT_EVENTUALLY(history->count() >= listedBefore + 3, 30000)
        << history->count() - listedBefore << " prints listed in the machine's history";
    QTest::qWait(500); // a print recorded that should not be would come now
    ListManager::inst()->populateMachineHistoryModel(true, 50);
    ASSERT_EQ(history->count(), listedBefore + 3);
    // Newest first, in the order the machine got them.
    const QStringList names{QStringLiteral("deleted as it waits"), QStringLiteral("printed twice as it waits"),
                            QStringLiteral("printed twice as it waits")};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE("history row " + std::to_string(row));
        EXPECT_EQ(history->dataAtIndex(row, QStringLiteral("Name")).toString(), names.at(row));
        ASSERT_NO_FATAL_FAILURE(expectRecordedAsPrinted(recordedAt(row), QByteArray::fromStdString(got.at(2 - row).data)));
    }
    EXPECT_TRUE(DBMain::inst().jobTable()->selectFirst(QStringLiteral("ID"), cancelled, WHERE_EQUAL));
}
