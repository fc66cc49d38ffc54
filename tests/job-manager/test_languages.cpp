// The job manager's scene in the languages of the language table, in its
// main window built over private databases: the program's translator loads a
// language while the scene shows, and the four tabs, the job edit dialog and
// the program settings window show its texts. The translation sources are the
// oracle: a visible text that is an English source text with a different
// translation is a text left behind in English. Screenshots of every screen
// per language under test-artifacts/languages. In every language of the
// table, at the window's default size, every visible text of the four tabs,
// the job edit dialog's pages and every dialog has room and glyphs
// (textfit.h), no text the language translates stays English and no tool
// tip stays open over the screen; screenshots of every screen under
// test-artifacts/languages/<language>.
#include "common/database/machinetable.h"
#include "common/dialogtypes.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/textfit.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QQmlContext>
#include <QQmlExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <iostream>

namespace {

struct LanguageCase
{
    const char *tag;
    const char *displayName;
    const char *source; // translation source file, empty for English
    int expansion;
    QStringList tabTitles;
    QString save; // the dialog frame's Save
};

std::vector<LanguageCase> languageCases()
{
    return {
        {"English", "English", "", 0, {"LASER SYSTEM", "JOBS", "MATERIAL SETTINGS", "JOB SETTINGS"}, "Save"},
        {"German", "Deutsch", "German", 3,
         {"LASERSYSTEM", "AUFTRÄGE", QString::fromUtf8("MATERIAL\u00adEINSTELLUNGEN"),
          QString::fromUtf8("AUFTRAGS\u00adEINSTELLUNGEN")},
         "Speichern"},
        {"Japanese", "日本語", "Japanese", 3, {"レーザーシステム", "ジョブ", "素材設定", "ジョブ設定"}, "保存"},
        // The language of the widest texts.
        {"Vietnamese", "Tiếng Việt", "Vietnamese", 4,
         {"HỆ THỐNG LASER", "CÔNG VIỆC", "CÀI ĐẶT VẬT LIỆU", "CÀI ĐẶT CÔNG VIỆC"}, "Lưu"},
    };
}

// The finished translations of a translation source by English source text;
// a source text translated differently in two contexts keeps every form.
struct Translations
{
    QHash<QString, QSet<QString>> bySource;
    QSet<QString> translated;
};

Translations readTranslations(const QString &language)
{
    Translations result;
    if (language.isEmpty())
        return result;
    QFile file(qEnvironmentVariable("TALVEX_SOURCE_DIR") + "/qml/languages/ts/" + language + ".ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            if (!unfinished && !text.isEmpty()) {
                result.bySource[source].insert(text);
                result.translated.insert(text);
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return result;
}

bool shows(QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

// The visible text items below an item (itself included).
void collectTexts(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!shows(item))
        return;
    // Labels, and the fields nobody types into that show a choice (a
    // drop-down's current entry).
    const bool label = item->inherits("QQuickText")
                       || (item->inherits("QQuickTextInput")
                           && (item->property("readOnly").toBool() || !item->isEnabled()));
    if (label && !item->property("text").toString().isEmpty())
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

// The visible texts that stayed English although the language translates
// them, as "text" lines.
QStringList leftInEnglish(QQuickItem *from, const Translations &translations)
{
    QList<QQuickItem *> items;
    collectTexts(from, items);
    QStringList left;
    for (QQuickItem *item : items) {
        const QString text = item->property("text").toString();
        const auto found = translations.bySource.constFind(text);
        if (found == translations.bySource.constEnd() || found->contains(text) || translations.translated.contains(text))
            continue;
        left.append(QStringLiteral("\"%1\" (%2)").arg(text, item->objectName()));
    }
    left.removeDuplicates();
    return left;
}

QObject *frame()
{
    return root()->property("dialogFrame").value<QObject *>();
}

QObject *tabView()
{
    return root()->property("tabView").value<QObject *>();
}

// The window with a machine and its job selected, shown once.
DialogFrameDriver &driver()
{
    static std::unique_ptr<DialogFrameDriver> instance;
    if (instance)
        return *instance;
    Program &p = program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    EXPECT_TRUE(giveTheJobItsDrawing());
    emit window().signal_cancelCurrentDialog();
    addRow(DBMain::inst().machineTable(), {{"Name", "Shop laser"},
                                           {"Type", int(Machine::SORVEK_32_R7)},
                                           {"IPAddress", "127.0.0.1"}});
    window().updateMachineList();
    Machines::inst().setCurrentIndex(0, true, false);
    EXPECT_TRUE(QTest::qWaitFor([] { return tabView()->property("tabCount").toInt() == 4; }, 5000));
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *jobs = lists->jobsModel();
    auto selectJob = [&] {
        for (int i = 0; i < jobs->count(); ++i)
            if (!jobs->isFolderRow(i) && jobs->dataAtIndex(i, "ID").toInt() == p.jobId) {
                jobs->selectItem(i);
                return true;
            }
        return false;
    };
    if (!selectJob())
        for (int g = 0; g < jobs->count(); ++g)
            if (jobs->isFolderRow(g)) {
                jobs->selectItem(g);
                break;
            }
    EXPECT_TRUE(selectJob() || jobs->currentItemId() == p.jobId);
    // The job manager's default size: its minimum on a screen that has room.
    window().showNormal();
    window().resize(994, 660);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().view()));
    instance = std::make_unique<DialogFrameDriver>(window().view(), root(), frame());
    return *instance;
}

DialogCase dialogCase(int type)
{
    for (const DialogCase &c : dialogCases())
        if (c.type == type)
            return c;
    return {};
}

class JobManagerLanguages : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void TearDown() override
    {
        driver().closeAll();
        window().translator()->changeLanguage(QStringLiteral("English"));
    }
};

} // namespace

TEST_P(JobManagerLanguages, ScreensShowTheChosenLanguage)
{
    const LanguageCase c = GetParam();
    DialogFrameDriver &d = driver();
    const Translations translations = readTranslations(QString::fromUtf8(c.source));
    if (*c.source)
        ASSERT_GT(translations.bySource.size(), 500);

    // As the main window loads the configured language at start.
    QmlTranslator *translator = window().translator();
    translator->changeLanguage(QString::fromUtf8(c.displayName));
    EXPECT_EQ(translator->languageName(), QString::fromUtf8(c.displayName));
    EXPECT_EQ(translator->expandUI(), c.expansion);
    // The compiled translation is the one of the source.
    for (const char *text : {"Save", "Cancel", "Print"}) {
        const QString compiled = translator->translate(QStringLiteral("DialogTemplate"), QString::fromLatin1(text));
        if (*c.source)
            EXPECT_TRUE(translations.bySource.value(QString::fromLatin1(text)).contains(compiled)) << text;
        else
            EXPECT_TRUE(compiled.isEmpty()) << text;
    }

    const QString tag = QString::fromLatin1(c.tag);
    const QStringList names{"laser-system", "jobs", "material-settings", "job-settings"};
    for (int i = 0; i < names.size(); ++i) {
        QVariant title;
        ASSERT_TRUE(QMetaObject::invokeMethod(tabView(), "titleAt", Q_RETURN_ARG(QVariant, title), Q_ARG(QVariant, i)));
        EXPECT_EQ(title.toString(), c.tabTitles.at(i));
        tabView()->setProperty("currentTab", i);
        QTest::qWait(100);
        const QStringList left = leftInEnglish(root(), translations);
        EXPECT_TRUE(left.isEmpty()) << names.at(i).toStdString() << ": " << left.join(", ").toStdString();
        EXPECT_FALSE(d.screenshot(QStringLiteral("languages"), QStringLiteral("%1-tab-%2-%3").arg(tag).arg(i).arg(names.at(i))).isEmpty());
    }

    // The folders the job list adds of its own show in the language; the
    // list keeps their English names, by which files and peers find them.
    tabView()->setProperty("currentTab", 1);
    QTest::qWait(100);
    {
        QmlJobFolderModel *folders = ListManager::inst()->jobFolderModel();
        QStringList shown;
        QList<QQuickItem *> texts;
        collectTexts(root(), texts);
        for (QQuickItem *text : texts)
            if (text->objectName() == QLatin1String("folderName"))
                shown << text->property("text").toString();
        for (const char *key : {"All Job Folders", "Temporary Jobs", "Uncategorized Jobs"}) {
            const QString stored = QString::fromLatin1(key);
            bool kept = false;
            for (int i = 0; i < folders->count(); ++i)
                kept = kept || folders->dataAtIndex(i, "Name").toString() == stored;
            EXPECT_TRUE(kept) << key;
            const QString expected = *c.source ? *translations.bySource.value(stored).constBegin() : stored;
            EXPECT_TRUE(shown.contains(expected)) << key << " shows as " << shown.join(", ").toStdString();
        }
    }

    // The job edit dialog and the program settings, through the dialog frame.
    tabView()->setProperty("currentTab", 1);
    for (const auto &[type, name] : {std::pair{int(DialogTypes::DialogEditJob), "job-edit-dialog"},
                                     std::pair{int(DialogTypes::DialogProgSettings), "settings"}}) {
        QString why;
        QQuickItem *dialog = d.open(dialogCase(type), &why);
        ASSERT_TRUE(dialog) << why.toStdString();
        QTest::qWait(200);
        const QStringList left = leftInEnglish(d.area(false), translations);
        EXPECT_TRUE(left.isEmpty()) << name << ": " << left.join(", ").toStdString();
        QQuickItem *save = d.areaButton(false, QStringLiteral("saveButton"));
        if (save)
            EXPECT_EQ(save->property("text").toString(), c.save) << name;
        EXPECT_FALSE(d.screenshot(QStringLiteral("languages"), QStringLiteral("%1-%2").arg(tag, QLatin1String(name))).isEmpty());
        d.closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, JobManagerLanguages, ::testing::ValuesIn(languageCases()),
                         [](const ::testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.tag); });

// Every row of the language table loads its compiled translation from its
// resource: the tab titles show the texts of the row's translation source.
TEST(JobManagerLanguageTable, EveryLanguageLoadsItsTranslation)
{
    driver();
    QmlTranslator *translator = window().translator();
    for (int i = 1; i < QmlTranslator::LanguageCount; ++i) {
        const auto language = QmlTranslator::Language(i);
        const QString file = QFileInfo(translator->fileNameFromEnum(language)).baseName();
        const Translations translations = readTranslations(file);
        translator->changeLanguage(translator->displayNameFromEnum(language));
        EXPECT_EQ(translator->languageIndex(), i);
        EXPECT_EQ(translator->expandUI(), translator->languageUiExpansion(language));
        for (int tab = 0; tab < 4; ++tab) {
            QVariant title;
            ASSERT_TRUE(QMetaObject::invokeMethod(tabView(), "titleAt", Q_RETURN_ARG(QVariant, title), Q_ARG(QVariant, tab)));
            const QString source = QStringList{"LASER SYSTEM", "JOBS", "MATERIAL SETTINGS", "JOB SETTINGS"}.at(tab);
            EXPECT_TRUE(translations.bySource.value(source).contains(title.toString()))
                << file.toStdString() << ": " << title.toString().toStdString();
        }
    }
    translator->changeLanguage(QStringLiteral("English"));
}

// The serial number's tool tip opens when the pointer is moved onto the
// field and closes when it leaves or the tab changes; a tab that comes back
// under the resting pointer opens it no more.
TEST(JobManagerToolTips, SerialNumberTipFollowsThePointer)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    QQuickWindow *view = window().view();
    tabView()->setProperty("currentTab", 0);
    QQuickItem *field = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        field = findItem(root(), QStringLiteral("serialField"));
        return field && field->isVisible();
    }, 5000));
    auto tipShown = [&] {
        for (const QString &tip : openToolTips(view))
            if (tip.contains(QLatin1String("serial number")))
                return true;
        return false;
    };
    const QPoint on = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();
    const QPoint away(on.x(), view->height() - 5);
    QTest::mouseMove(view, away);
    QTest::mouseMove(view, on - QPoint(4, 0));
    QTest::mouseMove(view, on);
    EXPECT_TRUE(QTest::qWaitFor(tipShown, 3000)) << "no tip over the field";
    QTest::mouseMove(view, away);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tipShown(); }, 3000)) << "the tip stays when the pointer leaves";

    QTest::mouseMove(view, on - QPoint(4, 0));
    QTest::mouseMove(view, on);
    ASSERT_TRUE(QTest::qWaitFor(tipShown, 3000));
    tabView()->setProperty("currentTab", 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tipShown(); }, 3000)) << "the tip stays over the jobs tab";
    // Back under the resting pointer: frames pass, the tip stays closed.
    tabView()->setProperty("currentTab", 0);
    QTest::qWait(500);
    EXPECT_FALSE(tipShown()) << "the tip opens under a resting pointer";
    QTest::mouseMove(view, away);
}

namespace {

// A dialog of the census opened as the programs open it; a process query is
// edited from a process card of the job settings, made current first.
QQuickItem *openDialog(DialogFrameDriver &d, const DialogCase &c, QString *why)
{
    if (c.type != DialogTypes::DialogEditProcessQuery)
        return d.open(c, why);
    DialogCase host;
    host.type = c.host;
    if (!d.open(host, why))
        return nullptr;
    QQmlExpression ready(window().view()->rootContext(), nullptr,
                         QStringLiteral("typeof jobSettings_processes !== 'undefined' && jobSettings_processes !== null "
                                        "&& jobSettings_processes.count > 0"));
    if (!QTest::qWaitFor([&] { return ready.evaluate().toBool(); }, 5000)) {
        *why = QStringLiteral("the job settings show no process");
        return nullptr;
    }
    QQmlExpression(window().view()->rootContext(), nullptr, QStringLiteral("jobSettings_processes.currentIndex = 0"))
        .evaluate();
    DialogCase request = c;
    request.host = 0;
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    QQuickItem *dialog = d.open(request, why);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    return dialog;
}

// The library's job has an engraving and a cut, so that its row shows their
// summaries (their values are the widest texts of a job row).
const bool jobWithProcesses = [] {
    fixtureProcessSettings() = QStringLiteral(
        "<list><process processName=\"A\" processType=\"1\" rasterSpeed=\"100\" rasterPower=\"50\" "
        "rasterFreq=\"50\"/><process processName=\"B\" processType=\"2\" vectorSpeed=\"20\" "
        "vectorPower=\"100\" vectorFreq=\"50\"/></list>");
    return true;
}();

class JobManagerTextFit : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override
    {
        driver().closeAll();
        window().translator()->changeLanguage(QStringLiteral("English"));
    }
};

// The row's translation file by name ("German"), "English" for the first.
std::string languageTag(int language)
{
    static const QmlTranslator table;
    return QFileInfo(table.fileNameFromEnum(QmlTranslator::Language(language))).baseName().toStdString();
}

std::vector<int> tableLanguages()
{
    std::vector<int> all;
    for (int i = 0; i < QmlTranslator::LanguageCount; ++i)
        all.push_back(i);
    return all;
}

} // namespace

// In every language of the table, at the default window size, every text
// shown on the four tabs, on the job edit dialog's pages and in every
// dialog of the census has room for itself.
TEST_P(JobManagerTextFit, EveryScreenHasRoomForItsTexts)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    const int language = GetParam();
    QmlTranslator *translator = window().translator();
    translator->changeLanguage(translator->displayNameFromEnum(QmlTranslator::Language(language)));
    ASSERT_EQ(translator->languageIndex(), language);
    ASSERT_EQ(window().view()->size(), QSize(994, 660));
    const QString folder = QStringLiteral("languages/") + QString::fromStdString(languageTag(language));
    const Translations translations = readTranslations(language == 0 ? QString() : QString::fromStdString(languageTag(language)));
    QStringList problems, open;
    auto measure = [&](QQuickItem *from, const QString &screen) {
        QStringList known;
        for (const QString &line : textFitLines(from, screen, &known))
            problems << screen + QStringLiteral(": ") + line;
        // No text the language translates stays English.
        for (const QString &line : leftInEnglish(from, translations))
            problems << screen + QStringLiteral(": left in English: ") + line;
        // A screen that changed under the resting pointer opens no tool tip
        // over itself.
        for (const QString &tip : openToolTips(window().view()))
            problems << screen + QStringLiteral(": a tool tip stays open: ") + tip;
        for (const QString &line : known)
            open << screen + QStringLiteral(": ") + line;
        EXPECT_FALSE(d.screenshot(folder, screen).isEmpty()) << screen.toStdString();
    };

    const QStringList tabs{"laser-system", "jobs", "material-settings", "job-settings"};
    for (int i = 0; i < tabs.size(); ++i) {
        tabView()->setProperty("currentTab", i);
        QTest::qWait(100);
        measure(root(), QStringLiteral("tab-%1-%2").arg(i).arg(tabs.at(i)));
    }
    // The laser system list's buttons stay in their column, clear of the
    // machine editor beside it, however long their texts are.
    tabView()->setProperty("currentTab", 0);
    QTest::qWait(100);
    if (QQuickItem *column = findItem(root(), QStringLiteral("leftArea")); column && column->isVisible())
        for (const QString &line : placementProblems(column))
            problems << QStringLiteral("tab-0-laser-system: ") + line;

    // The job edit dialog, page by page, as its page buttons show them.
    tabView()->setProperty("currentTab", 1);
    {
        QString why;
        QQuickItem *dialog = d.open(dialogCase(DialogTypes::DialogEditJob), &why);
        ASSERT_TRUE(dialog) << why.toStdString();
        for (int page = 0; page < 5; ++page) {
            QQuickItem *pageButton = findItem(dialog, QStringLiteral("editTab%1").arg(page));
            if (!pageButton || !pageButton->isVisible())
                continue;
            d.click(pageButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->property("currentEditTab").toInt() == page; }, 3000));
            QTest::qWait(200);
            measure(d.area(false), QStringLiteral("job-edit-page-%1").arg(page));
        }
        d.closeAll();
    }

    for (const DialogCase &c : dialogCases()) {
        if (!c.hasFile || c.type == DialogTypes::DialogEditJob)
            continue;
        QString why;
        if (!openDialog(d, c, &why)) {
            ADD_FAILURE() << dialogCaseName(c) << ": " << why.toStdString();
            d.closeAll();
            continue;
        }
        QTest::qWait(100);
        // Measured at the size the frame settles at, not while it grows.
        QQuickItem *area = d.area(c.secondary);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !area->property("settling").toBool(); }, 3000)) << dialogCaseName(c);
        measure(area, QString::fromStdString(dialogCaseName(c)));
        // The settings generator's rows: no control runs over its label or
        // out of the table.
        if (c.type == DialogTypes::DialogGenerateSettings) {
            QQuickItem *grid = findItem(area, QStringLiteral("propertyGrid"));
            EXPECT_TRUE(grid) << dialogCaseName(c);
            for (const QString &line : placementProblems(grid))
                problems << QString::fromStdString(dialogCaseName(c)) + QStringLiteral(": ") + line;
        }
        d.closeAll();
    }
    // Known findings not mended yet are reported, not failed.
    if (!open.isEmpty())
        std::cout << open.size() << " known texts without room, not mended yet:\n"
                  << open.join(QLatin1Char('\n')).toStdString() << std::endl;
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " texts without room:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, JobManagerTextFit, ::testing::ValuesIn(tableLanguages()),
                         [](const ::testing::TestParamInfo<int> &info) { return languageTag(info.param); });
