// The dashboard's main window as the operator sees it once the application
// object runs it (under Xvfb when it is there): a job printed through CUPS
// in the incoming-job dialog, then another machine chosen by the job
// manager. Saved as test artefacts in the build folder
// (test-artifacts/dashboard); the new-job view in every language under
// test-artifacts/dashboard/languages.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "dashboard/mainwindowdashboard.h"
#include "tests/support/artefactdir.h"
#include "tests/support/textfit.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace DashboardAppTest;

namespace {

// The share of sampled pixels that differ from the colour of the top left
// corner: a window that shows only its header stays low.
double variedShare(const QImage &image)
{
    const QRgb first = image.pixel(image.width() / 2, image.height() - 5);
    int varied = 0, all = 0;
    for (int y = 60; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5, ++all)
            varied += image.pixel(x, y) != first;
    return all ? double(varied) / all : 0.0;
}

// The visible item of that object name at or below an item.
QQuickItem *findNamed(QQuickItem *item, const char *name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == QLatin1String(name))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *hit = findNamed(child, name))
            return hit;
    return nullptr;
}

// Every visible item of that object name at or below an item.
void findAllNamed(QQuickItem *item, const char *name, QList<QQuickItem *> *out)
{
    if (!item || !item->isVisible())
        return;
    if (item->objectName() == QLatin1String(name))
        out->append(item);
    for (QQuickItem *child : item->childItems())
        findAllNamed(child, name, out);
}

void save(const QString &name, const QString &area = QStringLiteral("dashboard"))
{
    QQuickWindow *view = windows().mainWindow()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view, 5000)) << name.toStdString();
    QTest::qWait(1500); // let the dialog fade in and its preview render
    const QImage image = view->grabWindow();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    // Below the header the dialog's content fills the window.
    EXPECT_GT(variedShare(image), 0.05) << name.toStdString() << " shows no content";
    EXPECT_TRUE(image.save(testArtefactDir(area) + "/" + name + ".png")) << name.toStdString();
}

} // namespace

TEST(DashboardAppScreenshots, IncomingJobInTheMainWindow)
{
    // In German the open process card is about as tall as the list at the
    // window's default size.
    QmlTranslator *translator = windows().translator();
    ASSERT_TRUE(translator);
    translator->changeLanguage(QStringLiteral("Deutsch"));
    windows().mainWindow()->resize(894, 710);
    printThroughCups(QStringLiteral("Coaster lid"));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 1, 180000);
    ASSERT_EVENTUALLY(primaryDialog() == DialogTypes::DialogEditNewJob, 10000);
    ASSERT_TRUE(windows().windowIsVisible());
    // At the window's default size the new-job view shows its first process
    // card from the top: the card's picture and name lie inside the list.
    windows().mainWindow()->resize(894, 710);
    QQuickItem *list = nullptr, *details = nullptr;
    ASSERT_EVENTUALLY((list = findNamed(root(), "processList")) != nullptr && list->isVisible()
                          && (details = findNamed(list, "details")) != nullptr && details->isVisible(),
                      10000);
    QQuickItem *card = details->parentItem();
    QQuickItem *picture = findNamed(card, "thumbnail"), *name = findNamed(card, "processNameInput");
    ASSERT_TRUE(picture && name);
    const auto rect = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    save("10-new-job-894x710-german"); // waits while the open card settles
    // (The open card takes about the list's height: with a laser that has
    // waveforms one row more, then more than the list.)
    EXPECT_GT(rect(card).height(), 0.9 * rect(list).height());
    const QRectF seen = rect(list).adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(seen.contains(rect(picture))) << "picture " << rect(picture).y() << ".." << rect(picture).bottom()
                                              << " list " << seen.y() << ".." << seen.bottom();
    EXPECT_TRUE(seen.contains(rect(name))) << "name " << rect(name).y() << " list " << seen.y() << ".." << seen.bottom();
    // The preview's page tabs hold their page number and check box ("Seite
    // drucken") whole.
    QList<QQuickItem *> pageTabs;
    findAllNamed(root(), "pageTab", &pageTabs);
    for (QQuickItem *tab : pageTabs) {
        const QStringList placed = placementProblems(tab, false);
        EXPECT_TRUE(placed.isEmpty()) << placed.join('\n').toStdString();
    }
    // In every language of the table the new-job view has room for its
    // texts at the window's default size; a screenshot per language under
    // test-artifacts/dashboard/languages.
    QStringList unfit;
    for (int i = 0; i < QmlTranslator::LanguageCount; ++i) {
        const auto language = QmlTranslator::Language(i);
        translator->changeLanguage(translator->displayNameFromEnum(language));
        ASSERT_EQ(translator->languageIndex(), i);
        const QString tag = QFileInfo(translator->fileNameFromEnum(language)).baseName();
        save(tag + QStringLiteral("-new-job"), QStringLiteral("dashboard/languages"));
        for (const QString &line : textFitLines(root(), QStringLiteral("new-job")))
            unfit << tag + QStringLiteral(": ") + line;
    }
    EXPECT_TRUE(unfit.isEmpty()) << unfit.size() << " texts without room:\n" << unfit.join('\n').toStdString();
    translator->changeLanguage(QStringLiteral("English"));
    windows().mainWindow()->resize(1100, 800);
    save("10-main-window-incoming-job");
}

TEST(DashboardAppScreenshots, MachineChosenByTheJobManager)
{
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    jobManager.send(6, {1});
    ASSERT_EVENTUALLY(Machines::inst().currentIndex() == 1, 10000);
    save("11-main-window-second-machine");
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
