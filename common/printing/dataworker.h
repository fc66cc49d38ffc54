#pragma once

// One node of the print worker tree, advanced step by step.
class DataWorker
{
public:
    virtual ~DataWorker() = default;
    // One step; true once the worker has finished.
    virtual bool process() = 0;
    void setShowMessages(bool show) { m_showMessages = show; }
    bool showMessages() const { return m_showMessages; }

private:
    bool m_showMessages = true;
};
