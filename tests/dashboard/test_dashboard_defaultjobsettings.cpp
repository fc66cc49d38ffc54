// A machine's default job settings on the jobs that come into the dashboard.
// The default is chosen as the operator chooses it: a set clicked in the job
// manager's Job Settings tab (its own QML, over this program's lists and
// machine list, in a window of the dashboard's engine) and "Set as Default"
// clicked there; the job manager then tells the dashboard that the machine
// list changed, as it does after every machine save. Jobs come in through
// the suite's CUPS backend and are shown in the new-job dialog of the main
// window; the machine is a raw TCP listener of the test on 127.0.0.1 whose
// print files are decoded.
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/database/database_table.h"
#include "common/processquerycategories.h"
#include "common/processtypes.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"

#include <QDialogButtonBox>
#include <QQmlEngine>
#include <QQuickView>
#include <QScopeGuard>

using namespace NewJobDialogTest;

namespace {

using Query = ProcessQueryCategories::Process_Query_Categories;
using Type = ProcessTypes::Type;

// One process of a set of job settings: what it takes and how it is run.
struct ProcessOfSet {
    QString name;
    Query query;
    QColor color;
    Type type;
    double power, speed;
};

// The folder and group of the job-settings library the test's sets are in.
struct Presets {
    int folder = 0, group = 0;
};

const Presets &presets()
{
    static Presets p;
    if (p.folder)
        return p;
    p.group = sql(QStringLiteral("INSERT INTO MaterialSubfolders(Name) VALUES ('Shop'); SELECT last_insert_rowid();"))
                  .toInt();
    p.folder = sql(QStringLiteral("INSERT INTO MaterialFolders(Name, ForJobSettings, MachineID, Subfolders) VALUES "
                                  "('Presets', 1, '', '%1'); SELECT last_insert_rowid();")
                       .arg(Table::intListToXmlString({p.group})))
                   .toInt();
    return p;
}

// A set of job settings stored in the library's Shop group, as exported from
// a job: its page size (2 x 2 inches, smaller than the jobs of this test)
// among its global settings; its id.
int addSet(const QString &name, const std::vector<ProcessOfSet> &processes)
{
    std::vector<std::shared_ptr<QmlStructureProcess>> rows;
    for (const ProcessOfSet &p : processes) {
        auto row = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());
        row->set(QStringLiteral("processType"), int(p.type));
        row->loadDefaultSettings(false);
        row->setQuery(QmlStructureProcess::queryFromCategory(p.query, p.color));
        row->setProcessName(p.name);
        const bool engrave = p.type == Type::ProcessEngrave;
        row->set(engrave ? QStringLiteral("rasterPower") : QStringLiteral("vectorPower"), p.power);
        row->set(engrave ? QStringLiteral("rasterSpeed") : QStringLiteral("vectorSpeed"), p.speed);
        rows.push_back(row);
    }
    const QString globals = Table::stringMapToXmlString({{QStringLiteral("width"), QStringLiteral("2")},
                                                         {QStringLiteral("height"), QStringLiteral("2")}});
    const QString quote = QStringLiteral("'");
    return sql(QStringLiteral("INSERT INTO Settings(Name, FolderID, SubFolderID, GlobalSettings, ProcessSettings) "
                              "VALUES ('%1', %2, %3, '%4', '%5'); SELECT last_insert_rowid();")
                   .arg(name)
                   .arg(presets().folder)
                   .arg(presets().group)
                   .arg(QString(globals).replace(quote, quote + quote),
                        QmlStructureProcess::exportProcessListXml(rows).replace(quote, quote + quote)))
        .toInt();
}

// Oak: its fills engraved, its hairlines cut. Birch: the same with other
// values.
const std::vector<ProcessOfSet> kOak = {{QStringLiteral("Oak engrave"), Query::QueryFillsOnly, Qt::black, Type::ProcessEngrave, 37, 55},
                                        {QStringLiteral("Oak cut"), Query::QueryHairlinesOnly, Qt::black, Type::ProcessVector, 64, 12}};
const std::vector<ProcessOfSet> kBirch = {{QStringLiteral("Birch engrave"), Query::QueryFillsOnly, Qt::black, Type::ProcessEngrave, 21, 80},
                                          {QStringLiteral("Birch cut"), Query::QueryHairlinesOnly, Qt::black, Type::ProcessVector, 88, 7}};

// Every visible item of that object name below `from` whose property reads
// `value` (any, without a property); the last in tree order.
QQuickItem *shownWith(QQuickItem *from, const QString &name, const char *property, const QVariant &value)
{
    QQuickItem *found = nullptr;
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name && (!property || child->property(property) == value))
            found = child;
        if (QQuickItem *below = shownWith(child, name, property, value))
            found = below;
    }
    return found;
}

// The job manager's Job Settings tab, the operator's clicks in it.
struct JobSettingsTab {
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<DialogFrameDriver> d;

    JobSettingsTab()
    {
        QQmlEngine *engine = windows().mainWindow()->view()->engine();
        view = std::make_unique<QQuickView>(engine, nullptr);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(1200, 800);
        view->setSource(QUrl(QStringLiteral("qrc:/jobmaterialtab/JobSettingsTab.qml")));
        view->show();
        // Clicks wait for the dashboard's dialog frame to be idle.
        d = std::make_unique<DialogFrameDriver>(view.get(), view->rootObject(),
                                                root()->findChild<QObject *>(QStringLiteral("dialogFrame")));
    }
    ::testing::AssertionResult waitFor(const QString &name, const char *property, const QVariant &value,
                                       QQuickItem **item) const
    {
        if (!view->rootObject())
            return ::testing::AssertionFailure() << "the tab did not load";
        if (QTest::qWaitFor([&] { return (*item = shownWith(view->rootObject(), name, property, value)) != nullptr; },
                            10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the tab shows no " << name.toStdString() << " "
                                             << value.toString().toStdString();
    }
    // The set of that name chosen by clicks: the Presets folder, its Shop
    // group, the set's row.
    ::testing::AssertionResult choose(const QString &set) const
    {
        ListManager *lists = ListManager::inst();
        // Rows the test wrote are read as the job manager reads them again.
        lists->populateJobSettingsFolderList(lists->jobSettingsFolderModel(), 0);
        QQuickItem *item = nullptr;
        if (auto r = waitFor(QStringLiteral("folderName"), "text", QStringLiteral("Presets"), &item); !r)
            return r;
        d->click(item);
        if (!QTest::qWaitFor([&] { return lists->jobSettingsFolderModel()->currentId() == presets().folder; }, 5000))
            return ::testing::AssertionFailure() << "a click on Presets does not choose it";
        if (auto r = waitFor(QStringLiteral("groupRow"), "name", QStringLiteral("Shop"), &item); !r)
            return r;
        if (!item->property("isSelected").toBool())
            d->clickAt(item, QPointF(60, 20));
        if (auto r = waitFor(QStringLiteral("itemRow"), "name", set, &item); !r)
            return r;
        d->clickAt(item, QPointF(std::min(180.0, item->width() / 3), 16));
        if (!QTest::qWaitFor([&] { return lists->jobSettingsModel()->currentItemName() == set; }, 5000))
            return ::testing::AssertionFailure() << "a click on " << set.toStdString() << " chooses \""
                                                 << lists->jobSettingsModel()->currentItemName().toStdString() << "\"";
        return ::testing::AssertionSuccess();
    }
    // A header button of the list clicked.
    ::testing::AssertionResult clickHeader(const char *name) const
    {
        QQuickItem *button = nullptr;
        if (auto r = waitFor(QLatin1String(name), nullptr, {}, &button); !r)
            return r;
        d->click(button);
        return ::testing::AssertionSuccess();
    }
};

// One window for the test program, gone before the application object.
std::unique_ptr<JobSettingsTab> g_tab;
class TabTeardown : public ::testing::Environment
{
public:
    void TearDown() override { g_tab.reset(); }
};
const auto *tabTeardown = ::testing::AddGlobalTestEnvironment(new TabTeardown);

JobSettingsTab &tab()
{
    if (!g_tab)
        g_tab = std::make_unique<JobSettingsTab>();
    return *g_tab;
}

int storedDefault(int machineId)
{
    return sql(QStringLiteral("SELECT ifnull(DefaultPrintSettings_JobSettingsId, -1) FROM Machines WHERE ID = %1")
                   .arg(machineId))
        .toInt();
}

// The job manager tells the dashboard that its machine list changed.
void jobManagerSaysTheMachinesChanged()
{
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    jobManager.send(19);
    QTest::qWait(1000);
}

// The set chosen in the tab made the current machine's default with "Set as
// Default", or the default taken back with a second click (`on` false).
void setAsDefault(const QString &set, bool on)
{
    const int machineId = Machines::inst().activeMachine()->databaseId();
    ASSERT_TRUE(tab().choose(set));
    const int id = ListManager::inst()->jobSettingsModel()->currentId();
    ASSERT_EQ(storedDefault(machineId) == id, !on) << "the button would do the other thing";
    ASSERT_TRUE(tab().clickHeader("setAsDefault"));
    ASSERT_EVENTUALLY(storedDefault(machineId) == (on ? id : -1), 10000) << "stored " << storedDefault(machineId);
    ASSERT_NO_FATAL_FAILURE(jobManagerSaysTheMachinesChanged());
}

// The processes the new-job dialog shows: name, type and the power and
// speed of its kind.
struct ShownProcess {
    QString name;
    int type = -1;
    double power = -1, speed = -1;
    size_t objects = 0;
};

std::vector<ShownProcess> shownProcesses(const NewJobDialog &job)
{
    std::vector<ShownProcess> out;
    auto *model = qobject_cast<QmlProcessModel *>(job.editor->property("processModel").value<QObject *>());
    if (!model)
        return out;
    for (int i = 0; i < model->count(); ++i) {
        const auto p = model->processAt(i);
        ShownProcess s;
        s.name = p->processName();
        s.type = p->get(QStringLiteral("processType")).toInt();
        const bool engrave = s.type == int(Type::ProcessEngrave);
        s.power = p->get(engrave ? QStringLiteral("rasterPower") : QStringLiteral("vectorPower")).toDouble();
        s.speed = p->get(engrave ? QStringLiteral("rasterSpeed") : QStringLiteral("vectorSpeed")).toDouble();
        s.objects = p->allSvgNodes().size();
        out.push_back(s);
    }
    return out;
}

// The dialog shows the set's processes, with its values, the square with
// the engrave and the frame with the cut.
void expectShownAsTheSet(const NewJobDialog &job, const std::vector<ProcessOfSet> &set)
{
    const std::vector<ShownProcess> shown = shownProcesses(job);
    ASSERT_EQ(shown.size(), set.size()) << "the dialog shows other processes than the set's";
    for (const ProcessOfSet &p : set) {
        const auto it = std::find_if(shown.begin(), shown.end(), [&](const ShownProcess &s) { return s.name == p.name; });
        ASSERT_NE(it, shown.end()) << "no process " << p.name.toStdString();
        EXPECT_EQ(it->type, int(p.type)) << p.name.toStdString();
        EXPECT_EQ(it->power, p.power) << p.name.toStdString();
        EXPECT_EQ(it->speed, p.speed) << p.name.toStdString();
        EXPECT_EQ(it->objects, 1u) << p.name.toStdString();
    }
}

// What the machine got: the job printed as dragged, the square engraved and
// the frame cut with the values of `set` (none given: with other values).
void expectPrintedWith(const std::string &file, const QString &name, double shift, const std::vector<ProcessOfSet> *set,
                       const std::vector<ProcessOfSet> &notSet = {})
{
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(file, name, shift));
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    double enginePower = -1, engraveSpeed = -1;
    for (const auto &row : d.rows)
        if (!row.bits.isEmpty() && row.bits.count('\0') < row.bits.size()) {
            enginePower = row.pen.power;
            engraveSpeed = row.pen.speed;
        }
    ASSERT_EQ(d.pens.size(), 1u);
    const PrintFileDecoder::Pen cut = d.pens.front();
    if (set) {
        EXPECT_EQ(enginePower, set->at(0).power) << "engraved with another power";
        EXPECT_EQ(engraveSpeed, set->at(0).speed) << "engraved at another speed";
        EXPECT_EQ(cut.power, set->at(1).power) << "cut with another power";
        EXPECT_EQ(cut.speed, set->at(1).speed) << "cut at another speed";
    }
    if (!notSet.empty()) {
        EXPECT_FALSE(enginePower == notSet.at(0).power && engraveSpeed == notSet.at(0).speed)
            << "engraved with the values of a set that is not the default";
        EXPECT_FALSE(cut.power == notSet.at(1).power && cut.speed == notSet.at(1).speed)
            << "cut with the values of a set that is not the default";
    }
}

// Print clicked in the dialog; the one print file the machine got.
void printIt(RawListener &machine, NewJobDialog &job, std::string *file)
{
    const size_t before = machine.received().size();
    ASSERT_TRUE(job.print && job.print->isEnabled());
    job.d->click(job.print);
    ASSERT_EVENTUALLY(machine.received().size() > before, 120000) << "nothing reached the machine";
    QTest::qWait(2000); // a second print would be here now
    const std::vector<std::string> all = machine.received();
    ASSERT_EQ(all.size(), before + 1) << "printed more than once";
    *file = all.back();
}

// The processes stored with the job named (among the new jobs or the job
// list), once it is stored.
QString storedProcesses(const QString &name)
{
    QString xml;
    (void)QTest::qWaitFor(
        [&] {
            xml = sql(QStringLiteral("SELECT s.ProcessSettings FROM Settings s WHERE s.ID IN (SELECT SettingsID FROM "
                                     "Jobs WHERE Name = '%1' UNION SELECT SettingsID FROM NewJobs WHERE Name = '%1')")
                          .arg(name));
            return !xml.isEmpty();
        },
        30000);
    return xml;
}

// An entry of one of the dialog's drop-downs chosen as the operator chooses
// it: the box clicked, then the entry of that text in its list.
::testing::AssertionResult chooseInTheDialog(const NewJobDialog &job, const QString &name, const QString &text)
{
    QQuickItem *box = shown(job.dialog, name);
    QQuickItem *combo = box ? box->property("combo").value<QQuickItem *>() : nullptr;
    if (!combo)
        return ::testing::AssertionFailure() << "the dialog offers no " << name.toStdString();
    job.d->click(combo);
    QObject *popup = combo->property("popup").value<QObject *>();
    QQuickItem *entry = nullptr;
    if (!popup || !QTest::qWaitFor([&] {
            entry = popupEntry(popup, text);
            return entry && popup->property("opened").toBool();
        }, 10000))
        return ::testing::AssertionFailure() << name.toStdString() << " offers no \"" << text.toStdString() << "\"";
    job.d->click(entry);
    if (!QTest::qWaitFor([&] { return box->property("currentText").toString() == text; }, 5000))
        return ::testing::AssertionFailure() << name.toStdString() << " shows \""
                                             << box->property("currentText").toString().toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

struct DefaultJobSettings : ::testing::Test {
    RawListener machine;
    NewJobDialog job;
    double shift = 0; // how far the job on show was dragged
    // The set stored, made the default by clicks, and a job named `name`
    // printed into the suite and on show with it.
    void jobWithTheDefault(const QString &set, const std::vector<ProcessOfSet> &processes, const QString &name)
    {
        addSet(set, processes);
        ASSERT_NO_FATAL_FAILURE(setAsDefault(set, true));
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
    }
    void SetUp() override
    {
        ASSERT_GT(machine.port, 0);
        ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
        // Every test begins without a default.
        sql(QStringLiteral("UPDATE Machines SET DefaultPrintSettings_JobSettingsId = -1"));
        ASSERT_NO_FATAL_FAILURE(jobManagerSaysTheMachinesChanged());
    }
    void TearDown() override
    {
        sql(QStringLiteral("UPDATE Machines SET DefaultPrintSettings_JobSettingsId = -1; DELETE FROM Settings WHERE "
                           "FolderID = %1")
                .arg(presets().folder));
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    }
};

} // namespace

// Oak made the machine's default by a click: the next job comes in with
// Oak's processes (the square to its engrave, the frame to its cut, its
// values), the machine engraves and cuts it with them, where it was dragged
// (the set's own page size does not clip the job), and the job is stored
// with them. "Set as Default" clicked again: the job after that comes in
// with the ordinary processes and is printed whole, not with Oak's values.
TEST_F(DefaultJobSettings, AJobTakesTheDefaultSetByClickUntilItIsTakenBack)
{
    const QString name = QStringLiteral("Took the default");
    ASSERT_NO_FATAL_FAILURE(jobWithTheDefault(QStringLiteral("Oak"), kOak, name));
    EXPECT_TRUE(Machines::inst().oneOrMoreMachinesHaveDefaultJobSettings());
    ASSERT_NO_FATAL_FAILURE(expectShownAsTheSet(job, kOak));
    std::string file;
    ASSERT_NO_FATAL_FAILURE(printIt(machine, job, &file));
    ASSERT_NO_FATAL_FAILURE(expectPrintedWith(file, name, shift, &kOak));
    const QString stored = storedProcesses(name);
    EXPECT_TRUE(stored.contains(QStringLiteral("processName=\"Oak engrave\""))
                && stored.contains(QStringLiteral("processName=\"Oak cut\"")))
        << stored.toStdString();

    ASSERT_NO_FATAL_FAILURE(setAsDefault(QStringLiteral("Oak"), false));
    EXPECT_FALSE(Machines::inst().oneOrMoreMachinesHaveDefaultJobSettings());
    const QString after = QStringLiteral("After the default was taken back");
    NewJobDialog next;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(after, next, &shift));
    for (const ShownProcess &p : shownProcesses(next))
        EXPECT_FALSE(p.name.startsWith(QStringLiteral("Oak"))) << p.name.toStdString();
    ASSERT_NO_FATAL_FAILURE(printIt(machine, next, &file));
    ASSERT_NO_FATAL_FAILURE(expectPrintedWith(file, after, shift, nullptr, kOak));
}

// Two machines with their own defaults: a job comes in for the bench laser
// with its default; the operator sends it to the other machine with the
// dialog's machine choice: it is shown and printed with that machine's
// default.
TEST_F(DefaultJobSettings, AJobSentToTheOtherMachineTakesThatMachinesDefault)
{
    Machines &machines = Machines::inst();
    const int bench = machines.currentIndex();
    static bool added = false; // once for the program
    if (!added) {
        added = true;
        ASSERT_NO_FATAL_FAILURE(addLaserOnThisHost(QStringLiteral("Side laser")));
    }
    int side = -1;
    for (int i = 0; i < machines.count(); ++i)
        if (machines.itemAt(i) && machines.itemAt(i)->get(Machine::KeyName).toString() == QLatin1String("Side laser"))
            side = i;
    ASSERT_GE(side, 0);
    const auto backToBench = qScopeGuard([&] { machines.setCurrentIndex(bench, true, false); });
    addSet(QStringLiteral("Birch"), kBirch);
    machines.setCurrentIndex(side, true, false);
    ASSERT_EQ(machines.activeMachine()->name().toStdString(), "Side laser");
    ASSERT_NO_FATAL_FAILURE(setAsDefault(QStringLiteral("Birch"), true));
    machines.setCurrentIndex(bench, true, false);
    ASSERT_EQ(machines.activeMachine()->name().toStdString(), "Bench laser");
    const QString name = QStringLiteral("Sent to the side laser");
    ASSERT_NO_FATAL_FAILURE(jobWithTheDefault(QStringLiteral("Oak"), kOak, name));
    ASSERT_NO_FATAL_FAILURE(expectShownAsTheSet(job, kOak));
    ASSERT_TRUE(chooseInTheDialog(job, QStringLiteral("machineCombo"), QStringLiteral("Side laser")));
    ASSERT_EVENTUALLY(machines.currentIndex() == side, 5000);
    ASSERT_EVENTUALLY(!shownProcesses(job).empty() && shownProcesses(job).front().name.startsWith(QStringLiteral("Birch")),
                      10000)
        << "the dialog still shows " << (shownProcesses(job).empty() ? "nothing" : shownProcesses(job).front().name.toStdString());
    ASSERT_NO_FATAL_FAILURE(expectShownAsTheSet(job, kBirch));
    std::string file;
    ASSERT_NO_FATAL_FAILURE(printIt(machine, job, &file));
    ASSERT_NO_FATAL_FAILURE(expectPrintedWith(file, name, shift, &kBirch));
}

// The default set deleted from the library afterwards (Delete in the tab,
// confirmed): the machine still names it, and the next job comes in with
// the ordinary processes, and the machine gets all of it.
TEST_F(DefaultJobSettings, ADeletedDefaultLeavesTheOrdinaryProcesses)
{
    addSet(QStringLiteral("Oak"), kOak);
    ASSERT_NO_FATAL_FAILURE(setAsDefault(QStringLiteral("Oak"), true));
    const int id = ListManager::inst()->jobSettingsModel()->currentId();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    const auto answer = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    ASSERT_TRUE(tab().clickHeader("deleteItem"));
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM Settings WHERE ID = %1").arg(id)).toInt() == 0, 10000)
        << "the set was not deleted";
    ASSERT_NO_FATAL_FAILURE(jobManagerSaysTheMachinesChanged());
    EXPECT_FALSE(Machines::inst().oneOrMoreMachinesHaveDefaultJobSettings());

    const QString name = QStringLiteral("After the default was deleted");
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
    const std::vector<ShownProcess> shown = shownProcesses(job);
    ASSERT_FALSE(shown.empty()) << "the job has no processes";
    size_t objects = 0;
    for (const ShownProcess &p : shown)
        objects += p.objects;
    EXPECT_EQ(objects, 2u) << "the square and the frame are not each in a process";
    std::string file;
    ASSERT_NO_FATAL_FAILURE(printIt(machine, job, &file));
    ASSERT_NO_FATAL_FAILURE(expectPrintedWith(file, name, shift, nullptr, kOak));
}

// Birch made the default while a job that came in with Oak is on show: the
// job on show keeps Oak's processes, as shown and as printed; the next job
// comes in with Birch's.
TEST_F(DefaultJobSettings, ADefaultChangedWhileAJobIsOnShowGoesToTheNextJob)
{
    addSet(QStringLiteral("Birch"), kBirch);
    const QString name = QStringLiteral("On show as the default changed");
    ASSERT_NO_FATAL_FAILURE(jobWithTheDefault(QStringLiteral("Oak"), kOak, name));
    ASSERT_NO_FATAL_FAILURE(expectShownAsTheSet(job, kOak));
    ASSERT_NO_FATAL_FAILURE(setAsDefault(QStringLiteral("Birch"), true));
    ASSERT_NO_FATAL_FAILURE(expectShownAsTheSet(job, kOak));
    std::string file;
    ASSERT_NO_FATAL_FAILURE(printIt(machine, job, &file));
    ASSERT_NO_FATAL_FAILURE(expectPrintedWith(file, name, shift, &kOak));

    const QString after = QStringLiteral("After the default changed");
    NewJobDialog next;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(after, next, &shift));
    ASSERT_NO_FATAL_FAILURE(expectShownAsTheSet(next, kBirch));
}

// A default whose processes take red hairlines and fills: the job's black
// frame matches none of them. The square goes to the set's engrave, the
// frame to a process of its own ("Selection"), and the machine gets both.
TEST_F(DefaultJobSettings, PartsTheDefaultDoesNotMatchArePrintedAll)
{
    const std::vector<ProcessOfSet> redCut = {
        {QStringLiteral("Walnut engrave"), Query::QueryFillsOnly, Qt::black, Type::ProcessEngrave, 45, 60},
        {QStringLiteral("Walnut red cut"), Query::QueryColorAndHairlines, Qt::red, Type::ProcessVector, 70, 9}};
    ASSERT_NO_FATAL_FAILURE(jobWithTheDefault(QStringLiteral("Walnut"), redCut, QStringLiteral("Black frame, red cut")));
    const std::vector<ShownProcess> shown = shownProcesses(job);
    std::map<QString, size_t> objects;
    for (const ShownProcess &p : shown)
        objects[p.name] += p.objects;
    EXPECT_EQ(objects[QStringLiteral("Walnut engrave")], 1u);
    EXPECT_EQ(objects[QStringLiteral("Walnut red cut")], 0u);
    EXPECT_EQ(objects[QStringLiteral("Selection")], 1u) << "the frame is in no process of its own";
    std::string file;
    ASSERT_NO_FATAL_FAILURE(printIt(machine, job, &file));
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    // The frame is cut or engraved, the square engraved: the print covers
    // the frame, moved as dragged.
    const QRectF frame(1.0 + shift, 1.0, 2.0, 3.0);
    const QRectF all = p.cut.isNull() ? p.engraved : p.engraved.united(p.cut);
    EXPECT_TRUE(near(all, frame, 0.05)) << "the frame is not in the print";
    EXPECT_FALSE(p.engraved.isNull()) << "the square is not engraved";
}

// A default made on a galvo machine, its fills hatched, chosen for the CO2
// bench laser (the sets of every machine are listed): the bench laser does
// not hatch, so the job comes in with the fills engraved (as a machine
// choice in the dialog makes them) and the machine gets the square and the
// frame.
TEST_F(DefaultJobSettings, AHatchingDefaultOnAMachineThatDoesNotHatchEngraves)
{
    const std::vector<ProcessOfSet> hatched = {
        {QStringLiteral("Galvo hatch"), Query::QueryFillsOnly, Qt::black, Type::ProcessHatching, 40, 100},
        {QStringLiteral("Galvo cut"), Query::QueryHairlinesOnly, Qt::black, Type::ProcessVector, 64, 12}};
    const QString name = QStringLiteral("Hatching default on a CO2 laser");
    ASSERT_NO_FATAL_FAILURE(jobWithTheDefault(QStringLiteral("Galvo plate"), hatched, name));
    for (const ShownProcess &p : shownProcesses(job))
        EXPECT_NE(p.type, int(Type::ProcessHatching)) << p.name.toStdString() << " hatches on a machine that cannot";
    std::string file;
    ASSERT_NO_FATAL_FAILURE(printIt(machine, job, &file));
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(file, name, shift));
}

// The dashboard's program settings tell the operator that a default set
// is imported in place of the chosen way of making new jobs' processes:
// while the job manager has one stored for a machine, and no longer once it
// has deleted that set (each time it tells the dashboard, as it does).
TEST_F(DefaultJobSettings, TheProgramSettingsTellOfADefaultWhileItIsThere)
{
    const int id = addSet(QStringLiteral("Oak"), kOak);
    QObject *page = windows().programSettingsObject();
    QObject *dialog = page ? page->findChild<QObject *>(QStringLiteral("programSettingsDialog")) : nullptr;
    ASSERT_TRUE(dialog);
    const QString notice = QStringLiteral("One or more laser systems have a default job settings item set. These job "
                                          "settings will automatically be imported instead of using the method "
                                          "described above.");
    QQuickItem *told = nullptr;
    for (QQuickItem *item : dialog->findChildren<QQuickItem *>())
        if (item->property("text").toString() == notice)
            told = item;
    ASSERT_TRUE(told) << "the page has no such notice";
    // The window shown and its Dashboard page clicked.
    windows().showProgramSettingsWindow();
    const auto hide = qScopeGuard([] { windows().hideProgramSettingsWindow(); });
    auto *window = qobject_cast<QQuickWindow *>(windows().programSettingsWindow());
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window, 5000));
    QQuickItem *pageTab = shownWith(qobject_cast<QQuickItem *>(dialog), QStringLiteral("settingsTab1"), nullptr, {});
    ASSERT_TRUE(pageTab);
    DialogFrameDriver(window, window->contentItem(), root()->findChild<QObject *>(QStringLiteral("dialogFrame")))
        .click(pageTab);
    ASSERT_EVENTUALLY(dialog->property("currentSettingsTab").toInt() == 1, 5000) << "the Dashboard page is not shown";
    EXPECT_FALSE(told->isVisible()) << "told of a default while there is none";
    sql(QStringLiteral("UPDATE Machines SET DefaultPrintSettings_JobSettingsId = %1 WHERE ID = %2")
            .arg(id)
            .arg(Machines::inst().activeMachine()->databaseId()));
    ASSERT_NO_FATAL_FAILURE(jobManagerSaysTheMachinesChanged());
    EXPECT_TRUE(QTest::qWaitFor([&] { return told->isVisible(); }, 5000)) << "the notice is not shown";
    sql(QStringLiteral("DELETE FROM Settings WHERE ID = %1").arg(id));
    ASSERT_NO_FATAL_FAILURE(jobManagerSaysTheMachinesChanged());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told->isVisible(); }, 5000)) << "the notice is still shown";
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
