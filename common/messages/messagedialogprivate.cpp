/*
 * Builds one message window in code, fits its height to its content and writes the operator's
 * answer into a shared result object. showMessage constructs the window, adds the caller's
 * widgets, then either runs a nested event loop until it closes or shows it and returns. The
 * button box stays disabled until updateCountdown has counted down; a click then goes through
 * handleButtonClick, and the closing of the dialog marks the result finished. Width and height are
 * both fixed, so a change of icon, text, extra widgets or options has to be followed by
 * adjustWindowSize.
 */
#include "common/messages/messagedialogprivate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const kCriticalColour = "#C11B17";
}

// The result must not be null, as it is used at once, and the parameter is moved from, so the body
// goes through m_result. buildForm has to come before the lines that touch the widgets.
MessageDialogPrivate::MessageDialogPrivate(MessageDialog::Icon icon, const QString &title,
                                           const QString &text, bool showNotAgainOption,
                                           MessageDialog::Buttons buttons,
                                           MessageDialog::Button defaultButton,
                                           MessageDialogResultPtr result, QWidget *parent)
    : QDialog(parent), m_notAgainOffered(showNotAgainOption), m_result(std::move(result))
{
    // Until a button is clicked the answer reads as Cancel and not accepted. Closing by Esc or by
    // the title bar sends no button box signal, so these values are then the answer.
    m_result->reset();
    buildForm();

    m_message->setOpenExternalLinks(true);
    m_message->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_notAgainCheckBox->setVisible(m_notAgainOffered);
    m_countdownLabel->setStyleSheet(QStringLiteral("QLabel { color: '") + QLatin1String(kCriticalColour)
                                    + QStringLiteral("'; }"));
    // buildForm left this box checked and connected, so with the setting off this call emits
    // toggled and the slot writes the same false back. With the setting on nothing changes and
    // nothing is written.
    m_countdownCheckBox->setChecked(MessageDialog::doCountdownInMessages());
    m_optionsGroupBox->hide();
    updateOptionsButtonIcon();

    // Replaces the Ok and Cancel that buildForm put in. A default button that is not among the
    // offered ones yields null below and is passed over.
    m_buttonBox->setStandardButtons(buttons);
    if (QPushButton *button = m_buttonBox->button(defaultButton)) {
        button->setDefault(true);
        button->setAutoDefault(true);
    }

    // Freezes the width set in buildForm (400), so from here on only the height follows the
    // content.
    setFixedWidth(width());
    adjustWindowSize();

    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);
    activateWindow();

    setIcon(icon);
    setWindowTitle(title);
    setText(text);

    // Read once per window. With 3, the direct call of updateCountdown below takes one off and
    // shows (2), the first tick shows (1) and the second enables the buttons, about two seconds in
    // all. With 0 the direct call goes to -1 and enables them at once.
    m_countdown = MessageDialog::doCountdownInMessages() ? 3 : 0;
    m_countdownTimer = new QTimer(this);
    m_countdownTimer->setInterval(1000);
    connect(m_countdownTimer, &QTimer::timeout, this, &MessageDialogPrivate::updateCountdown);
    // Started before the direct call, because with the countdown off that call stops the timer
    // again; the other way round it would tick once more for nothing.
    m_countdownTimer->start();
    updateCountdown();

    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &MessageDialogPrivate::handleButtonClick);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MessageDialogPrivate::setAccepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &MessageDialogPrivate::setRejected);
    connect(m_notAgainCheckBox, &QCheckBox::stateChanged, this, &MessageDialogPrivate::handleNotAgainChange);
    connect(this, &QDialog::finished, this, &MessageDialogPrivate::setFinished);
    // Queued, so listeners of the result hear of the end from an event loop and not from inside
    // the closing of the window.
    connect(this, &QDialog::finished, m_result.get(), &MessageDialogResult::emitFinishedSignal,
            Qt::QueuedConnection);
    // Queued, so that closeDialog can be called from another thread and the close still runs in
    // the window's own. Closing a visible dialog ends in reject(), so the finished connections
    // above run as well.
    connect(m_result.get(), &MessageDialogResult::forceClose, this, &QWidget::close, Qt::QueuedConnection);
}

// Creates the widgets and layouts in a neutral state that the constructor then adjusts. Object
// names are part of the wiring: connectSlotsByName matches them with slots such as
// on_showOptionsButton_clicked, so it has to run after the children are created and named.
void MessageDialogPrivate::buildForm()
{
    setObjectName(QStringLiteral("MessageDialogPrivate"));
    setWindowModality(Qt::ApplicationModal);
    resize(400, 300);
    setWindowTitle(tr("Message"));

    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *topLayout = new QHBoxLayout;
    topLayout->setObjectName(QStringLiteral("topLayout"));
    topLayout->setSpacing(20);
    {
        int l, t, r, b;
        topLayout->getContentsMargins(&l, &t, &r, &b);
        topLayout->setContentsMargins(l, t, r, 0);
    }

    auto *iconLayout = new QVBoxLayout;
    iconLayout->setObjectName(QStringLiteral("iconLayout"));
    iconLayout->setSpacing(0);
    {
        int l, t, r, b;
        iconLayout->getContentsMargins(&l, &t, &r, &b);
        iconLayout->setContentsMargins(l, t, 0, 0);
    }
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("icon"));
    iconLayout->addWidget(m_icon);
    // Kept as a member because adjustWindowSize switches it between filling the column below the
    // icon and taking no room.
    m_iconSpacer = new QSpacerItem(0, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    iconLayout->addItem(m_iconSpacer);
    topLayout->addLayout(iconLayout);

    auto *messageLayout = new QVBoxLayout;
    messageLayout->setObjectName(QStringLiteral("messageLayout"));
    messageLayout->setSpacing(10);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_message->setMaximumWidth(381);
    m_message->setAutoFillBackground(true);
    m_message->setStyleSheet(QString());
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setWordWrap(true);
    messageLayout->addWidget(m_message);
    m_extraWidgets = new QVBoxLayout;
    m_extraWidgets->setObjectName(QStringLiteral("extraWidgets"));
    messageLayout->addLayout(m_extraWidgets);
    m_notAgainCheckBox = new QCheckBox(tr("Do not show this message again?"), this);
    m_notAgainCheckBox->setObjectName(QStringLiteral("notAgainCheckBox"));
    messageLayout->addWidget(m_notAgainCheckBox);
    topLayout->addLayout(messageLayout);
    m_verticalLayout->addLayout(topLayout);

    m_verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *bottomLayout = new QHBoxLayout;
    bottomLayout->setObjectName(QStringLiteral("bottomLayout"));
    {
        int l, t, r, b;
        bottomLayout->getContentsMargins(&l, &t, &r, &b);
        bottomLayout->setContentsMargins(l, t, r, 0);
    }
    m_showOptionsButton = new QToolButton(this);
    m_showOptionsButton->setObjectName(QStringLiteral("showOptionsButton"));
    QFont bold = m_showOptionsButton->font();
    bold.setBold(true);
    m_showOptionsButton->setFont(bold);
    m_showOptionsButton->setCursor(Qt::WhatsThisCursor);
    m_showOptionsButton->setToolTip(tr("Click to see advanced options"));
    m_showOptionsButton->setText(QStringLiteral("?"));
    bottomLayout->addWidget(m_showOptionsButton);
    m_countdownLabel = new QLabel(this);
    m_countdownLabel->setObjectName(QStringLiteral("countdownLabel"));
    bottomLayout->addWidget(m_countdownLabel);
    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setMinimumHeight(23);
    // updateCountdown enables the box again. The buttons that the constructor puts in later are
    // disabled too, being children of a disabled box.
    m_buttonBox->setEnabled(false);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    bottomLayout->addWidget(m_buttonBox);
    m_verticalLayout->addLayout(bottomLayout);

    m_optionsGroupBox = new QGroupBox(tr("Advanced Options"), this);
    m_optionsGroupBox->setObjectName(QStringLiteral("optionsGroupBox"));
    m_optionsGroupBox->setLayoutDirection(Qt::LeftToRight);
    m_optionsLayout = new QVBoxLayout(m_optionsGroupBox);
    m_optionsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *countdownLayout = new QHBoxLayout;
    countdownLayout->setObjectName(QStringLiteral("countdownLayout"));
    countdownLayout->setSpacing(6);
    {
        int l, t, r, b;
        countdownLayout->getContentsMargins(&l, &t, &r, &b);
        countdownLayout->setContentsMargins(0, t, r, 0);
    }
    countdownLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_countdownCheckBox = new QCheckBox(tr("Enable countdown"), m_optionsGroupBox);
    m_countdownCheckBox->setObjectName(QStringLiteral("countdownCheckBox"));
    // Set before the slots are connected by name, so this does not reach the slot that stores the
    // setting.
    m_countdownCheckBox->setChecked(true);
    countdownLayout->addWidget(m_countdownCheckBox);
    m_optionsLayout->addLayout(countdownLayout);
    m_countdownDescription = new QLabel(
        tr("The countdown prevents users from closing the message box immediately. This enables Talvex to "
           "clearly communicate solutions to issues that users may come across. Do not disable this unless "
           "you are an advanced user."),
        m_optionsGroupBox);
    m_countdownDescription->setObjectName(QStringLiteral("countdownDescription"));
    m_countdownDescription->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    m_countdownDescription->setWordWrap(true);
    m_optionsLayout->addWidget(m_countdownDescription);
    m_verticalLayout->addWidget(m_optionsGroupBox);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The form's own objects are connected by name.
    QMetaObject::connectSlotsByName(this);
}

// The returned pointer holds only until the event loop carries out the deletion after the close.
// The lasting answer is in the result, which the caller shares.
MessageDialogPrivate *MessageDialogPrivate::showMessage(MessageDialog::Icon icon, const QString &title,
                                                        const QString &text,
                                                        const QList<QWidget *> &extraWidgets,
                                                        bool showNotAgainOption,
                                                        MessageDialog::Buttons buttons,
                                                        MessageDialog::Button defaultButton, bool modal,
                                                        bool synchronous, MessageDialogResultPtr result,
                                                        QWidget *parent)
{
    auto *dialog = new MessageDialogPrivate(icon, title, text, showNotAgainOption, buttons, defaultButton,
                                            std::move(result), parent);
    // Overrides the modality from buildForm: false makes the window non-modal. In a synchronous
    // call exec() makes it modal for its run, whatever was passed.
    dialog->setModal(modal);
    for (QWidget *widget : extraWidgets)
        dialog->addExtraWidget(widget);
    // The constructor fixed the height before these widgets were in the layout, so it has to be
    // worked out again.
    if (!extraWidgets.isEmpty())
        dialog->adjustWindowSize();
    // A closed window is hidden and no longer needed; it goes once finished.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater, Qt::QueuedConnection);
    if (synchronous) {
        // The window can be destroyed inside the nested loop, for instance together with its
        // parent, so its state is read afterwards only through a guarded pointer.
        const QPointer<MessageDialogPrivate> asked = dialog;
        dialog->exec();
        // The program's end leaves every event loop, this one too, without
        // an answer: the question is given up (closed without a button, as
        // its caller now takes it), not left on show with nobody waiting
        // for it.
        if (asked && asked->isVisible()) {
            qDebug().noquote() << "Not answered, the event loop has ended:" << asked->windowTitle();
            // Emits finished as a click would, so the result is marked finished and the deletion
            // is queued.
            asked->reject();
        }
    } else {
        dialog->show();
    }
    return dialog;
}

void MessageDialogPrivate::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A message opens above the program's windows and takes the keyboard,
    // also when it was made while another window of the program was being
    // brought to the front (the stays-on-top hint alone is only a wish to
    // the window manager, and without one it is nothing). Once it is on the
    // screen, that is when the events queued before it have run.
    QPointer<MessageDialogPrivate> self = this;
    // The dialog is the timer's context, so the call is dropped if the window is destroyed first;
    // one that was only closed by then is caught by the visibility check.
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->isVisible())
            return;
        self->raise();
        // A question waiting for its answer blocks every other window: a
        // message that came while it waits (told from the question's own
        // loop) takes no click until the question is answered. The
        // question stays above it and keeps the keyboard, or its buttons
        // would be hidden behind buttons that do nothing.
        QWidget *asking = QApplication::activeModalWidget();
        // A modal message skips this branch, since it has to be answerable itself while the older
        // question waits.
        if (asking && asking != self && !self->isModal()) {
            asking->raise();
            asking->activateWindow();
            return;
        }
        self->activateWindow();
    });
}

// Null entries are skipped. The layout makes the widget a child of this window, so it is destroyed
// along with it: a caller has to read its state before that, or give it another parent.
void MessageDialogPrivate::addExtraWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_extraWidgets->addWidget(widget);
}

// Called once by the constructor and then by each timer tick. Testing for 0 or below also covers
// the -1 of a countdown that is switched off.
void MessageDialogPrivate::updateCountdown()
{
    --m_countdown;
    if (m_countdown <= 0) {
        m_countdownTimer->stop();
        m_buttonBox->setEnabled(true);
        m_countdownLabel->setText(QStringLiteral(" "));
    } else {
        m_countdownLabel->setText(QStringLiteral("(") + QString::number(m_countdown) + QStringLiteral(")"));
    }
}

// The box emits clicked ahead of accepted or rejected, so the button is stored before the window
// closes. Example: Discard has the destructive role, for which the box emits nothing further, so
// the default branch stores accepted as false and closes the window.
void MessageDialogPrivate::handleButtonClick(QAbstractButton *button)
{
    m_result->setButton(m_buttonBox->standardButton(button));
    // The button box closes the message only for the accepting and rejecting
    // roles; any other answer (Discard, Apply, Reset...) closes it too, as
    // not accepted, or the operator's click would do nothing.
    switch (m_buttonBox->buttonRole(button)) {
    case QDialogButtonBox::AcceptRole:
    case QDialogButtonBox::YesRole:
    case QDialogButtonBox::RejectRole:
    case QDialogButtonBox::NoRole:
    case QDialogButtonBox::HelpRole:
        break;
    default:
        // Has to come before reject(), which runs setFinished at once.
        m_result->setAccepted(false);
        reject();
        break;
    }
}

void MessageDialogPrivate::setAccepted()
{
    m_result->setAccepted(true);
}

void MessageDialogPrivate::setRejected()
{
    m_result->setAccepted(false);
}

// Stored at each change and not on closing, so the choice counts even when the message is then
// cancelled.
void MessageDialogPrivate::handleNotAgainChange(int state)
{
    m_result->setDoNotShowAgain(m_notAgainOffered && state != Qt::Unchecked);
}

// Tied to QDialog::finished and not to the button box, so closing without a button also ends the
// wait of a caller that polls isFinished().
void MessageDialogPrivate::setFinished()
{
    m_result->setFinished();
}

// The flag has to flip first, since both the icon and the height are worked out from it.
void MessageDialogPrivate::on_showOptionsButton_clicked()
{
    m_optionsShown = !m_optionsShown;
    m_optionsGroupBox->setVisible(m_optionsShown);
    updateOptionsButtonIcon();
    adjustWindowSize();
}

// Changes the setting for later messages; this window read it in the constructor and its countdown
// runs on.
void MessageDialogPrivate::on_countdownCheckBox_toggled(bool checked)
{
    MessageDialog::setDoCountdownInMessages(checked);
}

// Takes picture and size from the current style. NoIcon sets no pixmap and hides the label.
void MessageDialogPrivate::setIcon(MessageDialog::Icon icon)
{
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    QIcon pixmapIcon;
    switch (icon) {
    case QMessageBox::Information:
        pixmapIcon = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
        break;
    case QMessageBox::Warning:
        pixmapIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
        break;
    case QMessageBox::Critical:
        pixmapIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
        break;
    case QMessageBox::Question:
        pixmapIcon = style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this);
        break;
    default:
        break;
    }
    const bool hasIcon = icon != QMessageBox::NoIcon;
    if (hasIcon) {
        m_icon->setPixmap(pixmapIcon.pixmap(size, size));
        m_icon->setFixedSize(size, size);
    }
    m_icon->setVisible(hasIcon);
    adjustWindowSize();
}

// Line feeds become break elements, because rich text folds them into spaces. Carriage returns are
// dropped, so a CR LF pair gives one break.
void MessageDialogPrivate::setText(const QString &text)
{
    QString html = text;
    html.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    html.remove(QLatin1Char('\r'));
    m_message->setText(html);
    adjustWindowSize();
}

// Also removes the question mark set in buildForm, so the button shows only an arrow.
void MessageDialogPrivate::updateOptionsButtonIcon()
{
    m_showOptionsButton->setText(QString());
    m_showOptionsButton->setIcon(style()->standardIcon(m_optionsShown ? QStyle::SP_MediaSeekBackward
                                                                      : QStyle::SP_MediaSeekForward));
}

// Adds up the heights of the parts in use and fixes the window to the sum. It goes by
// m_notAgainOffered and m_optionsShown, since isVisible() is false for children until the window
// itself is shown.
void MessageDialogPrivate::adjustWindowSize()
{
    int extra = 0;
    for (int i = 0; i < m_extraWidgets->count(); ++i)
        extra += m_extraWidgets->itemAt(i)->sizeHint().height() + m_extraWidgets->spacing();
    // A wrapped text is as tall as it is at the width the layout gives it:
    // its size hint is taken at a width of its own choosing, which cuts a
    // text of several paragraphs off at the window's lower edge.
    m_verticalLayout->activate();
    const int messageWidth = m_message->width() > 0 ? qMin(m_message->width(), m_message->maximumWidth())
                                                    : m_message->maximumWidth();
    // heightForWidth gives -1 while the label has no text, as on the first call from the
    // constructor; the size hint then wins.
    const int content = qMax(m_message->sizeHint().height(), m_message->heightForWidth(messageWidth)) + extra;
    const int iconHeight = m_icon->sizeHint().height();
    const int top = qMax(content, iconHeight);

    if (content > iconHeight) {
        m_iconSpacer->changeSize(0, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    } else {
        m_iconSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Preferred);
    }

    const int spacing = m_verticalLayout->spacing();
    const int notAgain = m_notAgainOffered ? m_notAgainCheckBox->sizeHint().height() + spacing : 0;
    const int options = m_optionsShown ? m_optionsLayout->spacing() + m_countdownCheckBox->sizeHint().height()
            + m_countdownDescription->sizeHint().height() + spacing
                                       : 0;
    int left, topMargin, right, bottomMargin;
    m_verticalLayout->getContentsMargins(&left, &topMargin, &right, &bottomMargin);
    // Example: spacing 6, margins 9 and 9, options closed, buttons 25, not-again box 20 + 6, and a
    // message of 96 beside an icon of 48 give 6 + 9 + 9 + 0 + 25 + 26 + 96 = 171.
    setFixedHeight(spacing + topMargin + bottomMargin + options + m_buttonBox->sizeHint().height() + notAgain
                   + top);
}
