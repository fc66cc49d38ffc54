/*
 * Offers the messages to QML as rows with named roles, and one current message as properties
 * beside them. Rows are addressed by position from QML and by identifier from producers; the
 * identifier has no role, so delegates do not see it.
 */
#pragma once

#include "common/qmlmodels/messageinfo.h"
#include "common/qmlmodels/talvexlistmodel.h"

#include <functional>

// Progress messages for QML: producers add them and update them by
// identifier; QML shows them and follows one current message.
class MessageInfoModel : public TalvexListModel<MessageInfo>
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY doNothing)
    Q_PROPERTY(int count READ count NOTIFY doNothing)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY doNothing)
    Q_PROPERTY(QString currentMessage READ currentMessage NOTIFY doNothing)
public:
    // Starts above Qt::UserRole (256) to stay clear of Qt's own roles: TypeRole is 257 and
    // FinishedRole 262. A new role also needs its name in roleNames and a case in data and
    // setData.
    enum Roles { TypeRole = Qt::UserRole + 1, TitleRole, MessageRole, ProgressRole, SelectedRole, FinishedRole };

    explicit MessageInfoModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    int currentIndex() const { return m_currentIndex; }
    int count() const { return m_items.size(); }
    QString currentTitle() const { return m_currentTitle; }
    QString currentMessage() const { return m_currentMessage; }

    void addMessage(const MessageInfo &message);
    Q_INVOKABLE void removeAtIndex(int idx);
    void reportFinished(const QVariant &id);
    void updateMessage(const QVariant &id, const QString &title, const QString &message);
    void updateMessageFinished(const QVariant &id, const QString &message);
    void updateProgress(const QVariant &id, double progress);
    void setCurrentIndex(int index);
    Q_INVOKABLE void updateCurrentSelection();

signals:
    // The notify signal shared by all four properties, so one emission makes QML read each of them
    // again.
    void doNothing();

private:
    // Applies the change to every message with the identifier, announcing each.
    void forEachWithId(const QVariant &id, const std::function<void(MessageInfo &)> &change);
    bool isRow(int row) const { return row >= 0 && row < m_items.size(); }

    int m_currentIndex = -1;
    // Copies of the current row's texts, so the getters need no valid row and stay readable after
    // it is removed.
    QString m_currentTitle;
    QString m_currentMessage;
};
