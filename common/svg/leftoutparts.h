#pragma once

#include <QString>
#include <QStringList>

// What a reading of a drawing could not take and left out of the document
// it built: the operator is told of it, once for the drawing, so that a job
// missing parts is not printed unawares.
class LeftOutParts
{
public:
    // A picture whose data could not be read: a link to a file that is
    // missing, not a picture or not on this computer, or picture data that
    // is damaged or too large.
    void notePicture() { ++m_pictures; }
    // Elements nested deeper than the reader goes, passed over with what
    // they hold.
    void noteDeepContent() { m_deepContent = true; }
    // A use or a pattern fill that would copy more than a drawing may hold.
    void noteCopies() { m_copies = true; }
    // Markers (arrowheads, dots) that lines name: they are not drawn.
    void noteMarkers() { m_markers = true; }
    // The text is not well-formed from this line on: nothing after it is read.
    void noteDamageAt(qint64 line)
    {
        if (m_damagedAt == 0)
            m_damagedAt = line > 0 ? line : 1;
    }
    // Takes in what another reading (a page of the same drawing) left out.
    void add(const LeftOutParts &other);
    void clear() { *this = LeftOutParts(); }

    bool any() const { return m_pictures > 0 || m_deepContent || m_copies || m_markers || m_damagedAt > 0; }
    int pictures() const { return m_pictures; }
    bool deepContent() const { return m_deepContent; }
    bool copies() const { return m_copies; }
    bool markers() const { return m_markers; }
    qint64 damagedAt() const { return m_damagedAt; }

    // One line for each kind of part left out, as the operator reads them.
    QStringList descriptions() const;
    // The whole message: the lead text followed by the list of what was
    // left out.
    QString message(const QString &lead) const;

private:
    int m_pictures = 0;
    bool m_deepContent = false;
    bool m_copies = false;
    bool m_markers = false;
    qint64 m_damagedAt = 0;
};
