#pragma once

#include <QByteArray>

// The drawings of jobs whose left-out parts the operator was told of as the
// job opened in this run, each by the digest of its text: a print the job
// manager asks for of such a drawing says so, and the dashboard, which tells
// of them as it reads a print's drawing, does not tell them again. A drawing
// stored anew since (another one, or the job saved) has another digest.
class LeftOutTold
{
public:
    static void note(int jobDataId, const QByteArray &drawing);
    // The digest of the drawing told of for that job data; empty when none.
    static QByteArray toldOf(int jobDataId);
    // In hexadecimal digits, as the print request carries it.
    static QByteArray digestOf(const QByteArray &drawing);
};
