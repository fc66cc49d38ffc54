/*
 * Keeps the messages as rows and changes them along two paths: QML writes single roles through
 * setData, and producers change rows by identifier through forEachWithId. Both report changed rows
 * with dataChanged, while doNothing makes QML read the count and the current message's properties
 * again. The current title and text are copies made by setCurrentIndex, which
 * updateCurrentSelection calls with the first selected row.
 */
#include "common/qmlmodels/messageinfomodel.h"

MessageInfoModel::MessageInfoModel(QObject *parent) : TalvexListModel<MessageInfo>(parent) {}

QHash<int, QByteArray> MessageInfoModel::roleNames() const
{
    return {{TypeRole, "type"},         {TitleRole, "title"},       {MessageRole, "message"},
            {ProgressRole, "progress"}, {SelectedRole, "selected"}, {FinishedRole, "finished"}};
}

QVariant MessageInfoModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1 and is turned away here too.
    if (!isRow(index.row()))
        return QVariant();
    const MessageInfo &m = m_items.at(index.row());
    switch (role) {
    case TypeRole: return m.type();
    case TitleRole: return m.title();
    case MessageRole: return m.message();
    case ProgressRole: return m.progress();
    case SelectedRole: return m.selected();
    case FinishedRole: return m.finished();
    default: return QVariant();
    }
}

bool MessageInfoModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isRow(index.row()))
        return false;
    MessageInfo &m = m_items[index.row()];
    switch (role) {
    case TypeRole: m.setType(value.toInt()); break;
    case TitleRole: m.setTitle(value.toString()); break;
    case MessageRole: m.setMessage(value.toString()); break;
    case ProgressRole: m.setProgress(value.toDouble()); break;
    case SelectedRole: m.setSelected(value.toBool()); break;
    case FinishedRole: m.setFinished(value.toBool()); break;
    // Returns before the signal, so an unknown role changes and announces nothing.
    default: return false;
    }
    // An empty role list tells views that any role of the row may have changed.
    emit dataChanged(index, index, {});
    return true;
}

void MessageInfoModel::addMessage(const MessageInfo &message)
{
    appendItem(message);
    emit doNothing();
}

void MessageInfoModel::removeAtIndex(int idx)
{
    if (isRow(idx)) {
        // Qt requires the removal to stand between the begin and end calls, so that views and
        // persistent indexes follow it. The signal below comes after them, so a binding on count
        // reads the new number.
        beginRemoveRows(QModelIndex(), idx, idx);
        m_items.removeAt(idx);
        endRemoveRows();
    }
    emit doNothing();
}

// The loop goes on after a match because identifiers need not be unique. The change gets a
// reference into the row storage, so it must not add or remove rows.
void MessageInfoModel::forEachWithId(const QVariant &id, const std::function<void(MessageInfo &)> &change)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id() != id)
            continue;
        change(m_items[i]);
        emit dataChanged(index(i), index(i), {});
    }
}

void MessageInfoModel::reportFinished(const QVariant &id)
{
    forEachWithId(id, [](MessageInfo &m) { m.setFinished(true); });
    emit doNothing();
}

void MessageInfoModel::updateMessage(const QVariant &id, const QString &title, const QString &message)
{
    forEachWithId(id, [&](MessageInfo &m) {
        m.setTitle(title);
        m.setMessage(message);
    });
    emit doNothing();
}

void MessageInfoModel::updateMessageFinished(const QVariant &id, const QString &message)
{
    forEachWithId(id, [&](MessageInfo &m) {
        m.setMessage(message);
        m.setFinished(true);
    });
    emit doNothing();
}

// Sends no doNothing, since none of the properties it notifies depends on the progress.
void MessageInfoModel::updateProgress(const QVariant &id, double progress)
{
    forEachWithId(id, [progress](MessageInfo &m) { m.setProgress(progress); });
}

// There is no early return for an unchanged index, so setting the same one again copies the row's
// texts afresh. An index outside the rows is kept as given, with both texts empty.
void MessageInfoModel::setCurrentIndex(int index)
{
    m_currentIndex = index;
    if (isRow(index)) {
        m_currentTitle = m_items.at(index).title();
        m_currentMessage = m_items.at(index).message();
    } else {
        m_currentTitle.clear();
        m_currentMessage.clear();
    }
    emit doNothing();
}

// With several rows selected the lowest wins: selected flags false, true, true give index 1. With
// none selected the index becomes -1 and the texts are cleared.
void MessageInfoModel::updateCurrentSelection()
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).selected()) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
}
