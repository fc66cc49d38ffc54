/*
 * Holds the values of one message and signals nothing, so a model that changes a message in its
 * rows has to announce the change itself. The constructor takes the kind, identifier and texts,
 * while progress and both flags start at 0 and false and change only through their setters.
 */
#pragma once

#include <QString>
#include <QVariant>

// One progress message: a kind, the producer's identifier, a title, a text,
// a progress value and two flags.
class MessageInfo
{
public:
    MessageInfo(int type, const QVariant &id, const QString &title, const QString &message)
        : m_type(type), m_id(id), m_title(title), m_message(message)
    {
    }

    int type() const { return m_type; }
    QVariant id() const { return m_id; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    double progress() const { return m_progress; }
    bool selected() const { return m_selected; }
    bool finished() const { return m_finished; }
    void setType(int type) { m_type = type; }
    void setId(const QVariant &id) { m_id = id; }
    void setTitle(const QString &title) { m_title = title; }
    void setMessage(const QString &message) { m_message = message; }
    // Stored as given, without clamping: the range is a matter between the producer and the view.
    void setProgress(double progress) { m_progress = progress; }
    void setSelected(bool selected) { m_selected = selected; }
    void setFinished(bool finished) { m_finished = finished; }

private:
    int m_type = 0;
    QVariant m_id;
    QString m_title;
    QString m_message;
    double m_progress = 0;
    bool m_selected = false;
    bool m_finished = false;
};
