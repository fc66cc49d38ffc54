#pragma once

#include <QObject>
#include <QQmlComponent>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <memory>

class MainWindowDashboard;
class QAction;
class QMenu;
class QQmlEngine;
class QQuickItem;
class QThreadPool;
class QWindow;
class QmlManager;
class QmlTranslator;

// The dashboard's windows: the QML engine with its context objects, the
// main window with the scene "qrc:/main/QmlWindow.qml", the print-queue and
// program-settings windows, the tray icon with its menu, and the showing,
// hiding and raising of the three windows. The application object owns it
// and wires the requests it passes on (open the job manager, restart, quit,
// the incoming-job list) to its own slots.
//
// Without a system tray (a bare X server, a desktop without a notification
// area) the menu and its actions still exist and the windows work; only the
// icon is not shown.
class DashboardWindows : public QObject
{
    Q_OBJECT

public:
    explicit DashboardWindows(QObject *parent = nullptr);
    ~DashboardWindows() override;

    QQmlEngine *engine() const { return m_engine.get(); }
    MainWindowDashboard *mainWindow() const { return m_mainWindow.get(); }
    QQuickItem *rootItem() const;
    QObject *troubleshootingDialog() const;
    QmlManager *qmlManager() const { return m_qmlManager.get(); }
    QmlTranslator *translator() const { return m_translator.get(); }
    QMenu *trayMenu() const { return m_trayMenu.get(); }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon.get(); }
    QAction *hideAction() const { return m_hideAction; }
    QAction *showAction() const { return m_showAction; }
    QAction *openJobManagerAction() const { return m_openJobManagerAction; }
    QAction *printQueueAction() const { return m_printQueueAction; }
    QAction *settingsAction() const { return m_settingsAction; }
    QAction *quitAction() const { return m_quitAction; }
    QObject *printQueueObject() const { return m_printQueueObject; }
    QObject *programSettingsObject() const { return m_programSettingsObject; }

    QWindow *getQmlWindow(bool taskbarWindow) const;
    QWindow *getQmlWindowFromObject(QObject *object, bool taskbarWindow) const;
    QWindow *printQueueWindow() const;
    QWindow *programSettingsWindow() const;
    bool createPrintQueueWindow();
    bool createProgramSettingsWindow();
    bool windowIsVisible() const;

    // The translation of a tray text: "&" before it.
    static QString trayText(const QString &text);

signals:
    // Requests passed on to the application object.
    void requestOpenJobManager();
    void requestQuit(int exitCode);
    void requestProgramRestart();
    void requestProcessEvents();
    void requestUpdateJob();
    void requestUpdateMachineIndex();
    void requestSelectMachine();
    void includeDatabaseChanged(bool includeDB);
    // The program-settings window was created: its version texts are due
    // (setJobManagerVersion, setGhostscriptVersion).
    void requestVersionTexts();

public slots:
    // Loading of the print-queue window's scene, reported to the log.
    void updateQmlPrintQueueStatus(QQmlComponent::Status status);
    void updateQmlPrintQueueProgress(qreal progress);
    void setupQML(bool advancedMode);
    void setupQmlManager(bool advancedMode);
    void setupLanguages();
    void setupUnits();
    void setupTrayMenu();
    void activate(QSystemTrayIcon::ActivationReason reason);
    void showNormal();
    void hide();
    void showWindow();
    // The window shown because a job came in: it comes forward by itself,
    // over the other windows, but leaves the keyboard with another
    // program's window that has it (the operator types there).
    void showWindowForJob();
    void hideWindow();
    void showPrintQueueWindow();
    void hidePrintQueueWindow();
    void showProgramSettingsWindow();
    void hideProgramSettingsWindow();
    void showTroubleshootingWindow();
    void bringWindowToFront(QWindow *window, bool takeKeyboard = true);
    void showReceivingJobMessage(QString jobName);
    // The troubleshooting page's database box: the job database file goes
    // into the package while it is checked.
    void changeIncludeDatabase(bool includeDB);
    // Calls into the main view.
    void noNewJobs();
    void openJobInfoDialog();
    void cancelCurrentDialog();
    void clearSvg(int jobId);
    // The version texts of the settings window's About page.
    void setJobManagerVersion(const QString &version);
    void setGhostscriptVersion(const QString &version);
    // Stores the language and unit chosen in the scene (before a restart).
    void storeLanguageAndUnit();
    // Releases the windows, the menu, the icon and the engine in order.
    void deconstruct();

private:
    QQmlComponent *loadComponent(const char *url);
    // Creates a secondary window once; its hideWindow() signal goes to hideSlot.
    bool createWindowObject(QQmlComponent *component, QObject *&object, const char *hideSlot);
    // The tray entry "Hide" while the main window is shown, "Show" while not.
    void offerInTray(bool windowShown);
    void showSecondary(QObject *object, QWindow *window);
    void showMainWindow(bool takeKeyboard);
    void hideSecondary(QObject *object, QWindow *window);

    std::unique_ptr<QQmlEngine> m_engine;
    std::shared_ptr<QmlManager> m_qmlManager;
    std::shared_ptr<QmlTranslator> m_translator;
    std::shared_ptr<QThreadPool> m_listModelPool;
    std::unique_ptr<MainWindowDashboard> m_mainWindow;
    QQmlComponent *m_printQueueComponent = nullptr;
    QObject *m_printQueueObject = nullptr;
    QQmlComponent *m_programSettingsComponent = nullptr;
    QObject *m_programSettingsObject = nullptr;
    std::unique_ptr<QMenu> m_trayMenu;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    QAction *m_hideAction = nullptr;
    QAction *m_showAction = nullptr;
    QAction *m_openJobManagerAction = nullptr;
    QAction *m_printQueueAction = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_quitAction = nullptr;
};
