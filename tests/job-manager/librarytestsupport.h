#pragma once

// What the tests that take settings from the library in the job edit dialog
// share: the scene's dialog frame driven by clicks where the window draws
// its items, a material folder of the scene's machine and materials in it,
// a process chosen on the Processes page, and a material imported into it
// as the operator imports one; job settings exported from a job and
// imported into one.
#include "common/dialogtypes.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/processtypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <set>
#include <string>
#include <tuple>

namespace {
namespace LibraryTest {

using namespace EditSceneTest;
using namespace EditPrintTest;

// The first visible item below `from` whose property reads that value.
inline QQuickItem *visibleWith(QQuickItem *from, const char *objectName, const char *property, const QVariant &value)
{
    return firstItem(
        from,
        [&](QQuickItem *i) {
            return i->objectName() == QLatin1String(objectName) && (!property || i->property(property) == value);
        },
        [](QQuickItem *i) { return i->isVisible(); });
}

inline QQuickItem *secondaryArea()
{
    return named("secondaryArea", qobject_cast<QQuickItem *>(frame()));
}

// The clicks that reach the scene's items where the window draws them.
inline DialogFrameDriver &driver()
{
    static DialogFrameDriver d(view(), root(), frame());
    return d;
}

inline int secondaryType()
{
    return driver().shownType(true);
}

// A material folder of the scene's machine, and materials in it.
inline int benchMachineId()
{
    sceneFolder();
    return Machines::inst().activeMachine() ? Machines::inst().activeMachine()->databaseId() : -1;
}

inline int materialFolder()
{
    static const int folder = addRow(DBMain::inst().table(QStringLiteral("MaterialFolders")),
                                     {{"Name", "Sheets"}, {"ForJobSettings", 0}, {"MachineID", benchMachineId()}});
    return folder;
}

inline int addMaterial(const QString &name, const QString &process)
{
    return addRow(DBMain::inst().settingsTable(), {{"Name", name},
                                                   {"FolderID", materialFolder()},
                                                   {"MachineID", benchMachineId()},
                                                   {"ProcessSettings", "<list>" + process + "</list>"}});
}

// Save As clicked in the job edit dialog on show, and its dialog waited
// for: the copy's name row and its Save.
inline void openJobSaveAs(QQuickItem **nameRow, QQuickItem **saveCopy)
{
    QQuickItem *saveAs = driver().areaButton(false, QStringLiteral("saveAsButton"));
    ASSERT_TRUE(saveAs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saveAs->isEnabled(); }, 10000)) << "Save As cannot be clicked";
    driver().click(saveAs);
    ASSERT_TRUE(QTest::qWaitFor([] { return driver().shownType(true) == DialogTypes::DialogJobSaveAs; }, 10000))
        << "Save As asks nothing";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (*saveCopy = driver().areaButton(true, QStringLiteral("saveButton"))) && (*saveCopy)->isEnabled(); },
        10000));
    QQuickItem *secondary = qobject_cast<QQuickItem *>(frame()->property("secondaryItem").value<QObject *>());
    *nameRow = secondary ? named("nameRow", secondary) : nullptr;
    ASSERT_TRUE(*nameRow);
}

inline QString storedValue(const QString &sql)
{
    QSqlQuery query(DBMain::inst().database());
    return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
}

// The same with the values of its "?" bound (names of any letters).
inline QString storedValue(const QString &sql, const QVariantList &bound)
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(sql);
    for (const QVariant &value : bound)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// The processes page of the dialog shown, with that process chosen in its
// list by a click.
inline QQuickItem *chooseProcess(EditAndPrint &m, int index)
{
    if (m.dialog->property("currentEditTab").toInt() != 1)
        driver().click(named("editTab1", m.dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.dialog->property("currentEditTab").toInt() == 1; }, 5000));
    QQuickItem *list = named("processList", named("processesPage", m.dialog));
    EXPECT_TRUE(list);
    if (!list)
        return nullptr;
    const QByteArray rowName = "processListRow" + QByteArray::number(index);
    QQuickItem *row = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (row = named(rowName.constData(), list)) && row->isVisible(); }, 5000));
    if (!row)
        return nullptr;
    if (list->property("currentIndex").toInt() != index)
        driver().clickAt(row, QPointF(30, 12));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->property("currentIndex").toInt() == index; }, 5000))
        << "process " << index << " is not chosen";
    return row;
}

// The library entry of that name clicked in the open import dialog.
inline void pick(QmlJobMaterialModel *library, const QString &name)
{
    QQuickItem *row = nullptr;
    ASSERT_EVENTUALLY((row = visibleWith(secondaryArea(), "importRow", "name", name)) != nullptr, 10000)
        << "the library does not offer " << name.toStdString();
    driver().click(row);
    ASSERT_EVENTUALLY(library->currentItemName() == name, 5000);
}

// "Import" clicked in the open import dialog: the dialog closes.
inline void clickImport()
{
    QQuickItem *importButton = nullptr;
    ASSERT_EVENTUALLY((importButton = driver().areaButton(true, QStringLiteral("saveButton"))) != nullptr, 5000);
    driver().click(importButton);
    ASSERT_EVENTUALLY(secondaryType() == DialogTypes::DialogNone, 10000);
}

// The library entry of that name clicked in the open import dialog, and
// "Import".
inline void pickAndImport(QmlJobMaterialModel *library, const QString &name)
{
    ASSERT_NO_FATAL_FAILURE(pick(library, name));
    ASSERT_NO_FATAL_FAILURE(clickImport());
}

// "Import Material Settings" clicked on the process's row: the library's
// import dialog is open.
inline void openMaterialImport(EditAndPrint &m, int index)
{
    QQuickItem *row = chooseProcess(m, index);
    ASSERT_TRUE(row);
    QQuickItem *importIt = visibleWith(row, "importButton", nullptr, {});
    ASSERT_TRUE(importIt) << "the process offers no material import";
    driver().click(importIt);
    ASSERT_EVENTUALLY(secondaryType() >= DialogTypes::DialogImportMaterialEngrave
                          && secondaryType() <= DialogTypes::DialogImportMaterialVector,
                      10000);
}

// The material of that name imported into the process as the operator does
// it: "Import Material Settings" on the process's row, the material clicked
// in the library, "Import".
inline void importMaterial(EditAndPrint &m, int index, const QString &name)
{
    ASSERT_NO_FATAL_FAILURE(openMaterialImport(m, index));
    ASSERT_NO_FATAL_FAILURE(pickAndImport(ListManager::inst()->libraryModel(), name));
}

// The export dialog that `button` opens, `meanwhile` run (when given) while
// it is open, the name typed into it, saved: the library holds one entry of
// that name.
inline void exportUnderName(QQuickItem *button, int dialogType, const QString &name,
                            const std::function<void()> &meanwhile = {})
{
    ASSERT_TRUE(button) << "no export offered";
    driver().click(button);
    ASSERT_EVENTUALLY(secondaryType() == dialogType && secondaryArea()->isVisible(), 10000);
    if (meanwhile)
        meanwhile();
    QQuickItem *nameRow = nullptr;
    ASSERT_EVENTUALLY((nameRow = named("nameRow", secondaryArea())) && nameRow->isVisible(), 10000);
    settledOnScreen(nameRow);
    // Typed and Return, which saves when the export can be saved; else
    // Save clicked.
    ASSERT_NO_FATAL_FAILURE(typeInto(secondaryArea(), "nameRow", name));
    if (!QTest::qWaitFor([] { return secondaryType() == DialogTypes::DialogNone; }, 1000)) {
        QQuickItem *save = nullptr;
        ASSERT_EVENTUALLY((save = driver().areaButton(true, QStringLiteral("saveButton"))) != nullptr, 5000)
            << "the export cannot be saved";
        driver().click(save);
    }
    ASSERT_EVENTUALLY(storedValue(QStringLiteral("SELECT count(*) FROM Settings WHERE Name = ?"), {name}) == "1", 10000);
    ASSERT_EVENTUALLY(secondaryType() == DialogTypes::DialogNone, 10000);
}

// A process of the job exported as a material: "Export to Material" on its
// row, the name typed, Save.
inline void exportMaterial(EditAndPrint &m, int index, const QString &name, const std::function<void()> &meanwhile = {})
{
    materialFolder();
    QQuickItem *row = chooseProcess(m, index);
    ASSERT_TRUE(row);
    exportUnderName(visibleWith(row, "exportButton", nullptr, {}), DialogTypes::DialogExportMaterialFromProcess, name,
                    meanwhile);
}

// The material of that name chosen in the Material Settings tab (on the
// tab of its kind) by a click on its row, and opened with "Edit".
inline QQuickItem *editMaterial(const QString &name, ProcessTypes::Type kind = ProcessTypes::Type::ProcessEngrave)
{
    closeTheDialog();
    QObject *tabs = tabView();
    if (!tabs)
        return nullptr;
    tabs->setProperty("currentTab", 2);
    QmlMaterialModel *materials = ListManager::inst()->materialsModel();
    materials->setMaterialListType(kind, true);
    QQuickItem *row = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (row = visibleWith(root(), "itemRow", "name", name)) != nullptr; }, 10000))
        << "the Material Settings tab shows no " << name.toStdString();
    if (!row)
        return nullptr;
    driver().clickAt(row, QPointF(std::min(180.0, row->width() / 3), 16));
    EXPECT_TRUE(QTest::qWaitFor([&] { return materials->currentItemName() == name; }, 5000));
    QQuickItem *edit = visibleWith(root(), "editItem", nullptr, {});
    EXPECT_TRUE(edit);
    if (!edit)
        return nullptr;
    driver().click(edit);
    const int editor = kind == ProcessTypes::Type::ProcessHatching ? DialogTypes::DialogEditMaterialHatching
                       : kind == ProcessTypes::Type::ProcessVector ? DialogTypes::DialogEditMaterialVector
                                                                   : DialogTypes::DialogEditMaterialEngrave;
    EXPECT_TRUE(QTest::qWaitFor([&] { return driver().shownType(false) == editor && primaryDialog(); }, 10000));
    return primaryDialog();
}

// Back on the preview, where Quick Print is.
inline void previewPage(EditAndPrint &m)
{
    driver().click(named("editTab0", m.dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.dialog->property("currentEditTab").toInt() == 0; }, 5000));
}

// The query of a process that takes the parts of that colour, as a split
// by colour leaves it.
inline QString colourQuery(const QColor &colour)
{
    QmlStructureProcess process(nullptr);
    process.setQuery(std::make_shared<NodeQueryAttributeColor>(colour, NodeQueryBase::Equal));
    const QString xml = QmlStructureProcess::exportProcessXmlString(&process, false);
    const int from = xml.indexOf(QLatin1String("<query>")), to = xml.indexOf(QLatin1String("</query>"));
    EXPECT_TRUE(from >= 0 && to > from) << xml.toStdString();
    return from >= 0 && to > from ? xml.mid(from, to + 8 - from) : QString();
}

// The processes the dialog holds: name and the power of each, in order.
inline std::string processesShown(EditAndPrint &m)
{
    auto *processes = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    if (!processes)
        return "no process model";
    std::string out;
    for (int i = 0; i < processes->count(); ++i) {
        const bool cut = processes->dataAtIndex(i, QStringLiteral("processType")).toInt() == 2;
        out += (out.empty() ? "" : ", ")
               + processes->dataAtIndex(i, QStringLiteral("processName")).toString().toStdString() + " "
               + processes->dataAtIndex(i, cut ? QStringLiteral("vectorPower") : QStringLiteral("rasterPower"))
                     .toString()
                     .toStdString();
    }
    return out;
}

// A folder of job settings with one group.
inline std::pair<int, int> settingsFolder()
{
    static std::pair<int, int> ids;
    if (ids.first)
        return ids;
    DBMain &db = DBMain::inst();
    ids.first = addRow(db.table(QStringLiteral("MaterialFolders")), {{"Name", "Presets"}, {"ForJobSettings", 1}, {"MachineID", ""}});
    ids.second = addRow(db.table(QStringLiteral("MaterialSubfolders")), {{"Name", "Plywood"}});
    QSqlQuery query(db.database());
    EXPECT_TRUE(query.exec(QStringLiteral("UPDATE MaterialFolders SET Subfolders='%1' WHERE ID=%2")
                               .arg(Table::intListToXmlString({ids.second}))
                               .arg(ids.first)));
    ListManager::inst()->refreshJobSettings();
    return ids;
}

// The job's settings exported under that name as the operator does it:
// "Export Job Settings", the name typed, Save.
inline void exportSettings(EditAndPrint &m, const QString &name, const std::function<void()> &meanwhile = {})
{
    settingsFolder();
    previewPage(m);
    exportUnderName(visibleWith(m.dialog, "exportSettingsButton", nullptr, {}), DialogTypes::DialogExportJobSettings,
                    name, meanwhile);
}

// "Import Job Settings" clicked and the folder of the job settings of that
// name clicked in the dialog.
inline void openSettingsImport(EditAndPrint &m, const QString &name)
{
    previewPage(m);
    QQuickItem *importIt = visibleWith(m.dialog, "importSettingsButton", nullptr, {});
    ASSERT_TRUE(importIt) << "no Import Job Settings";
    driver().click(importIt);
    ASSERT_EVENTUALLY(secondaryType() == DialogTypes::DialogImportJobSettings && secondaryArea()->isVisible(), 10000);
    const int folderId = storedValue(QStringLiteral("SELECT FolderID FROM Settings WHERE Name = ?"), {name}).toInt();
    QmlMaterialFolderModel *folders = ListManager::inst()->jobSettingsLibraryFolderModel();
    QQuickItem *folderList = nullptr;
    ASSERT_EVENTUALLY((folderList = named("importFolders", secondaryArea())) != nullptr, 10000);
    int folderRow = -1;
    ASSERT_EVENTUALLY((folderRow = [&] {
                          for (int i = 0; i < folders->count(); ++i)
                              if (folders->idAtIndex(i) == folderId)
                                  return i;
                          return -1;
                      }()) >= 0,
                      5000)
        << "the dialog lists no folder " << folderId;
    QQuickItem *folderItem = nullptr;
    QMetaObject::invokeMethod(folderList, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, folderItem), Q_ARG(int, folderRow));
    ASSERT_TRUE(folderItem);
    driver().click(folderItem);
}

// The job settings of that name imported as the operator does it: "Import
// Job Settings", the folder they are in and they clicked, "Import".
inline void importSettings(EditAndPrint &m, const QString &name)
{
    ASSERT_NO_FATAL_FAILURE(openSettingsImport(m, name));
    ASSERT_NO_FATAL_FAILURE(pickAndImport(ListManager::inst()->jobSettingsLibraryModel(), name));
}

// The set of job settings of that id opened from the Job Settings tab with
// its Edit, as the operator opens it; `set.dialog` is its edit dialog.
inline void openSetFromTheTab(EditAndPrint &set, int folder, int group, int setId)
{
    closeTheDialog();
    QObject *tabs = tabView();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 3);
    QmlJobSettingsModel *sets = ListManager::inst()->jobSettingsModel();
    sets->setSearchText(QString());
    sets->setSortTypeInt(0);
    ListManager::inst()->populateJobSettingsFolderList(ListManager::inst()->jobSettingsFolderModel(), folder);
    ASSERT_EVENTUALLY(sets->indexOfSubfolderRow(group) >= 0, 5000);
    sets->selectItem(sets->indexOfSubfolderRow(group));
    ASSERT_EVENTUALLY(sets->indexOfRow(setId, false) >= 0, 5000);
    sets->selectItem(sets->indexOfRow(setId, false));
    QQuickItem *edit = nullptr;
    ASSERT_EVENTUALLY((edit = visibleWith(root(), "editItem", nullptr, {})) != nullptr, 5000);
    driver().click(edit);
    ASSERT_EVENTUALLY(driver().shownType(false) == DialogTypes::DialogEditJobSettings && primaryDialog(), 10000);
    set.dialog = primaryDialog();
    ASSERT_EVENTUALLY(set.dialog->property("processModel").value<QObject *>() != nullptr, 5000);
}

// Speed, power and frequency of a pass, as the machine gets them and as the
// dialog shows them.
struct PassValues {
    double speed = -1, power = -1, frequency = -1;
    bool operator<(const PassValues &o) const
    {
        return std::tie(speed, power, frequency) < std::tie(o.speed, o.power, o.frequency);
    }
};

inline std::string text(const std::set<PassValues> &lasers)
{
    std::string out;
    for (const PassValues &l : lasers)
        out += (out.empty() ? "" : ", ") + QStringLiteral("speed %1 power %2 frequency %3")
                                               .arg(l.speed).arg(l.power).arg(l.frequency).toStdString();
    return out.empty() ? "none" : out;
}

inline std::string text(const PassValues &l)
{
    return text(std::set<PassValues>{l});
}

// The values the machine got for the engraving (its raster rows) and for the
// cut (its strokes), each every distinct set it got.
struct Received {
    std::set<PassValues> engraved, cut;
};

inline Received received(const QByteArray &file)
{
    Received r;
    EXPECT_FALSE(file.isEmpty()) << "the machine got nothing";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    for (const PrintFileDecoder::RasterRow &row : d.rows)
        r.engraved.insert({row.pen.speed, row.pen.power, row.pen.frequency});
    for (const PrintFileDecoder::Pen &pen : d.pens)
        r.cut.insert({pen.speed, pen.power, pen.frequency});
    return r;
}

// The frequencies the machine cuts the cut's strokes at (not the dot
// without power where the file ends).
inline std::set<double> cutFrequencies(const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    std::set<double> got;
    for (size_t i = 0; i < d.strokes.size() && i < d.pens.size(); ++i)
        if (d.strokes[i].boundingRect().width() > 0.1)
            got.insert(d.pens[i].frequency);
    return got;
}

// What a set of laser rows (speed, power, frequency) shows.
inline PassValues shownIn(QQuickItem *values)
{
    const auto of = [&](const char *title) {
        QQuickItem *row = titled(values, QString::fromLatin1(title));
        QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
        return control && control->property("hasSetValue").toBool() ? control->property("value").toDouble() : -1.0;
    };
    return {of("Speed"), of("Power"), of("Frequency")};
}

// What the processes page shows for that process.
inline PassValues shownForProcess(EditAndPrint &m, int index)
{
    if (!chooseProcess(m, index))
        return {};
    QQuickItem *values = named("currentProcessValues", named("processesPage", m.dialog));
    // The page reads the process again after the choice, before it is
    // drawn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return values && values->property("listIndex").toInt() == index; }, 5000));
    return values && settledOnScreen(values) ? shownIn(values) : PassValues();
}

// The machine got, for the engraving and the cut, just what the dialog
// shows for their processes (0 the engraving, 1 the cut), and that is what
// is expected; the print file.
inline QByteArray expectPrintedAsShown(EditAndPrint &m, const PassValues &engrave, const PassValues &cut)
{
    const PassValues shownEngrave = shownForProcess(m, 0), shownCut = shownForProcess(m, 1);
    EXPECT_EQ(text(shownEngrave), text(engrave)) << "the engraving's process shows";
    EXPECT_EQ(text(shownCut), text(cut)) << "the cut's process shows";
    previewPage(m);
    const QByteArray file = m.quickPrint();
    const Received got = received(file);
    EXPECT_EQ(text(got.engraved), text(shownEngrave)) << "the machine engraves with";
    EXPECT_EQ(text(got.cut), text(shownCut)) << "the machine cuts with";
    expectPrinted(file, engravedAndCutParts(), 1.5 / m.pixel + 0.03);
    return file;
}

// The engraving's process takes the black parts, the cut's the red ones;
// the values of each as given.
inline QString blackEngravedRedCut(const QString &engrave = QStringLiteral("rasterSpeed=\"50\" rasterPower=\"40\" rasterFreq=\"50\""),
                  const QString &cut = QStringLiteral("vectorSpeed=\"30\" vectorPower=\"70\" vectorFreq=\"50\""))
{
    return QStringLiteral(
               "<list><process processName=\"E\" processType=\"1\" passes=\"1\" %1>%3<objects><processPage page=\"0\">"
               "<object id=\"engraved\"/></processPage></objects></process>"
               "<process processName=\"V\" processType=\"2\" passes=\"1\" %2>%4<objects><processPage page=\"0\">"
               "<object id=\"cut\"/></processPage></objects></process></list>")
        .arg(engrave, cut, colourQuery(Qt::black), colourQuery(Qt::red));
}

// The job of blackEngravedRedCut() printed from its preview: the machine
// engraves and cuts with the values the job was opened with, where the
// parts are drawn.
inline void expectPrintedAsOpened(EditAndPrint &m)
{
    previewPage(m);
    const QByteArray file = m.quickPrint();
    const Received got = received(file);
    EXPECT_EQ(text(got.engraved), text(PassValues{50, 40, 50}));
    EXPECT_EQ(text(got.cut), text(PassValues{30, 70, 50}));
    expectPrinted(file, engravedAndCutParts(), 1.5 / m.pixel + 0.03);
}

// A slider row of laser values moved by its keys until it shows at least
// `atLeast`; what it shows then.
inline double slideUp(QQuickItem *values, const char *title, double atLeast)
{
    QQuickItem *row = titled(values, QString::fromLatin1(title));
    QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
    QQuickItem *slider = row ? named("slider", row) : nullptr;
    EXPECT_TRUE(control && slider) << title;
    if (!control || !slider)
        return -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return control->property("hasSetValue").toBool(); }, 5000));
    slider->forceActiveFocus();
    for (int i = 0; i < 40 && control->property("value").toDouble() < atLeast; ++i)
        QTest::keyClick(view(), Qt::Key_Right);
    return control->property("value").toDouble();
}

// The first process of the dialog's Processes page chosen, its power (shown
// as `shown`) raised on its slider to at least `atLeast`; `raised` is the
// power it was raised to.
inline void raiseFirstProcessPower(EditAndPrint &m, double shown, double atLeast, double &raised)
{
    ASSERT_TRUE(chooseProcess(m, 0));
    QQuickItem *values = named("currentProcessValues", named("processesPage", m.dialog));
    ASSERT_TRUE(values);
    ASSERT_EVENTUALLY(shownIn(values).power == shown, 5000) << text(shownIn(values));
    raised = slideUp(values, "Power", atLeast);
    ASSERT_GE(raised, atLeast);
}

// The material of that name opened from the Material Settings tab, its
// power (shown as `shown`) raised on its slider to at least `atLeast` and
// saved, the editor closed once the library holds it; `raised` is the
// power it was raised to. `meanwhile` (when given) runs while the editor is
// open, before the change.
inline void raisePowerInTheTab(const QString &name, ProcessTypes::Type kind, double shown, double atLeast, double &raised,
                               const std::function<void()> &meanwhile = {})
{
    QQuickItem *editor = editMaterial(name, kind);
    ASSERT_TRUE(editor);
    if (meanwhile)
        meanwhile();
    QQuickItem *values = named("processPage", editor);
    ASSERT_TRUE(values);
    ASSERT_EVENTUALLY(shownIn(values).power == shown, 5000) << text(shownIn(values));
    raised = slideUp(values, "Power", atLeast);
    ASSERT_GE(raised, atLeast);
    QQuickItem *save = nullptr;
    ASSERT_EVENTUALLY((save = driver().areaButton(false, QStringLiteral("saveButton"))) != nullptr, 5000);
    driver().click(save);
    const QString power = QStringLiteral("%1Power=\"%2\"")
                              .arg(kind == ProcessTypes::Type::ProcessVector ? QStringLiteral("vector")
                                                                             : QStringLiteral("raster"))
                              .arg(raised);
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE Name = ?"));
    query.addBindValue(name);
    const auto stored = [&] { return query.exec() && query.next() ? query.value(0).toString() : QString(); };
    ASSERT_EVENTUALLY(stored().contains(power), 10000) << stored().toStdString();
    driver().closeAll();
}

} // namespace LibraryTest
} // namespace
