/*
 * Declares a dialog that shows one message and reports the answer through a shared result instead
 * of a return value. The constructor builds and wires the form; the slots react to its timer,
 * button box and check boxes and write to that result, while adjustWindowSize keeps the fixed
 * height in step with the content. The child widgets are plain pointers owned by the Qt parent
 * tree.
 */
#pragma once

#include "common/messages/messagedialog.h"

#include <QDialog>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QTimer;
class QToolButton;
class QVBoxLayout;

// One message window. Built and run in the GUI thread by MessageDialog.
class MessageDialogPrivate : public QDialog
{
    Q_OBJECT

public:
    MessageDialogPrivate(MessageDialog::Icon icon, const QString &title, const QString &text,
                         bool showNotAgainOption, MessageDialog::Buttons buttons,
                         MessageDialog::Button defaultButton, MessageDialogResultPtr result,
                         QWidget *parent = nullptr);

    // The number shown beside the buttons while it is positive; at 0 or below the buttons are
    // enabled.
    int countdown() const { return m_countdown; }

public slots:
    // Builds a window for the call; runs it until it closes when
    // synchronous, else shows it and returns at once. Returns the window
    // (already released by deferred deletion once it has finished).
    static MessageDialogPrivate *showMessage(MessageDialog::Icon icon, const QString &title,
                                             const QString &text, const QList<QWidget *> &extraWidgets,
                                             bool showNotAgainOption, MessageDialog::Buttons buttons,
                                             MessageDialog::Button defaultButton, bool modal,
                                             bool synchronous, MessageDialogResultPtr result,
                                             QWidget *parent = nullptr);
    void updateCountdown();
    void handleButtonClick(QAbstractButton *button);
    void setAccepted();
    void setRejected();
    void handleNotAgainChange(int state);
    void setFinished();
    // Connected by name: it has to match the object name showOptionsButton and the signal clicked,
    // or it is not called.
    void on_showOptionsButton_clicked();
    void on_countdownCheckBox_toggled(bool checked);
    void adjustWindowSize();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void setIcon(MessageDialog::Icon icon);
    void setText(const QString &text);
    void updateOptionsButtonIcon();
    void addExtraWidget(QWidget *widget);

    int m_countdown = 0;
    QTimer *m_countdownTimer = nullptr;
    bool m_optionsShown = false;
    // Decides whether the height of the not-again box counts and whether its state reaches the
    // result.
    bool m_notAgainOffered = false;
    // Shared with the caller, so the answer stays readable after the window is deleted.
    MessageDialogResultPtr m_result;

    QVBoxLayout *m_verticalLayout = nullptr;
    QLabel *m_icon = nullptr;
    QSpacerItem *m_iconSpacer = nullptr;
    QLabel *m_message = nullptr;
    QVBoxLayout *m_extraWidgets = nullptr;
    QCheckBox *m_notAgainCheckBox = nullptr;
    QToolButton *m_showOptionsButton = nullptr;
    QLabel *m_countdownLabel = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QGroupBox *m_optionsGroupBox = nullptr;
    QVBoxLayout *m_optionsLayout = nullptr;
    QCheckBox *m_countdownCheckBox = nullptr;
    QLabel *m_countdownDescription = nullptr;
};
