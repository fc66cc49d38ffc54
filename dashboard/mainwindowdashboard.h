/*
 * Declares the widget shell around the Quick scene: Qt events enter through the protected
 * overrides and leave as signals, while the public slots can also be called from QML, where the
 * window is a context property. Widgets are held by raw pointers, the preview manager and the
 * thread pool by shared ownership.
 */
#pragma once

#include "common/talvexmainwindow.h"

#include <QPoint>
#include <QString>

#include <memory>

class PreviewManager;
class QGridLayout;
class QQmlEngine;
class QThreadPool;
class ZQuickView;

// The dashboard's main window: a Qt Quick view of "qrc:/main/QmlWindow.qml"
// on the dashboard's shared QML engine. Closing it only hides it; the
// dashboard stays resident.
class MainWindowDashboard : public TalvexMainWindow
{
    Q_OBJECT

public:
    MainWindowDashboard(QQmlEngine *engine, std::shared_ptr<QThreadPool> listModelPool, QWidget *parent = nullptr);
    ~MainWindowDashboard() override;

    ZQuickView *view() const { return m_view; }
    QWidget *container() const { return m_container; }
    std::shared_ptr<PreviewManager> previewManager() const { return m_previewManager; }

signals:
    void signal_newScreenDPI(double dpi);
    void requestHide();
    // Overloaded, so a connect() by member pointer has to choose one with qOverload<int>() or
    // qOverload<>().
    void requestQuit(int exitCode);
    void requestQuit();
    void signal_machineHistoryChanged();
    void signal_dashboardWindowActivated();
    void signal_dashboardWindowDeactivated();
    void signal_dashboardWindowHidden();

public slots:
    void updateTitle(QString title);
    void moveWindow(QPoint delta);
    void changeWindowWidth(int width);
    void changeWindowHeight(int height);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *m_centralWidget = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    // Owned by m_container once embedded, so it is never deleted on its own.
    ZQuickView *m_view = nullptr;
    QWidget *m_container = nullptr;
    std::shared_ptr<PreviewManager> m_previewManager;
    std::shared_ptr<QThreadPool> m_listModelPool;
};
