#pragma once

#include "common/printing/workers/smartworker.h"
#include "common/utilities/vector/pathgroup.h"

#include <QElapsedTimer>
#include <QTransform>

#include <deque>
#include <set>
#include <utility>
#include <vector>

class SNode;

// Turns the artwork of one page into vector geometry: walks the node tree in
// painting order, takes the fills and strokes that the caller asks for, and
// lets white shapes painted later cut away what they cover. The result is
// scaled from document units to the output resolution at the end.
class GetPathsWorker : public SmartWorker
{
    // Texts are the print workers' common ones.
    Q_DECLARE_TR_FUNCTIONS(DataWorker)

public:
    enum SelectionMode { VisibleNodes = 0, NodeSet = 1, AllNodes = 2 };

    GetPathsWorker(std::shared_ptr<SvgDoc> document, int pageIndex, const QPointF &outputResolution,
                   bool includeStrokes, bool includeFills, bool useDashedPaths, bool vectorProfile,
                   double speedPercent, int rotaryType, int laserType, int machineType, bool allNodes);
    GetPathsWorker(std::shared_ptr<SvgDoc> document, int pageIndex, std::set<SNode *> nodes,
                   const QPointF &outputResolution, bool includeStrokes, bool includeFills, bool useDashedPaths,
                   bool vectorProfile, double speedPercent, int rotaryType, int laserType, int machineType);

    // One point per path section (the centre of its bounds) of the strokes
    // and fills of the nodes, in document units. None when the step fails
    // part way (a part of the marks is no set of marks to align on); why it
    // failed is put in `failure` when given.
    // The marks are taken whole, wherever the page's boundary runs: a mark
    // lies on the material as drawn, and the boundary only limits what is
    // burned (a mark it cut was found off its middle, one beyond it not at
    // all).
    static std::vector<QPointF> computePaths(const std::shared_ptr<SvgDoc> &document, int pageIndex,
                                             const std::set<SNode *> &nodes, QString *failure = nullptr);

    const std::vector<BezierTools::PathGroup> &results() const { return m_results; }
    // The results moved out; the worker keeps none.
    std::vector<BezierTools::PathGroup> takeResults() { return std::exchange(m_results, {}); }

    // Curve subdivision by speed level for the machines that plan their own
    // motion: Bézier segments are cut where the speed their curvature allows
    // changes by a factor of 1.5. path is in document units, changed in place.
    struct SpeedLimits
    {
        double vmax = 0;
        double acceleration = 0;
        double vmin = 0;
        double tolerance = 0.2;
    };
    struct CurvatureRecord
    {
        bool endpoint = false;
        double t = 0;
        double curvature = 0;
        double length = 0;
    };
    struct SplitCandidate
    {
        bool keep = false;
        bool remove = false;
        double t = 0;
        double length = 0;
    };
    using Samples = QVector<std::pair<double, QPointF>>;
    static void subdivideForSpeed(BezierTools::Path &path, const QTransform &transform, bool enabled,
                                  double speedPercent, int rotaryType, int laserType, int machineType,
                                  const SvgDoc *document);
    static void subdivideSections(std::vector<BezierTools::PathSection> &sections, const SpeedLimits &limits);
    static std::vector<CurvatureRecord> curvatureRecords(const BezierTools::PathSegment &segment,
                                                         const Samples &samples);
    static std::vector<SplitCandidate> levelCrossings(const BezierTools::PathSegment &segment, const Samples &samples,
                                                      double level, double acceleration, double vmin);
    static void mergeSplitPoints(std::vector<SplitCandidate> &candidates, double minimumLength);
    static std::vector<BezierTools::PathSegment *> splitSegment(const BezierTools::PathSegment &segment,
                                                                const std::vector<SplitCandidate> &candidates);
    double progress() override { return 0.5; }
    QString progressText() override;

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override;

private:
    struct PathFrame
    {
        SNode *node = nullptr;
        bool isGroup = false;
        int childIndex = -1;
        QTransform transform;
        bool knockout = false;
        BezierTools::PathGroup group;
    };

    bool isSelected(const SNode *node) const;
    std::vector<PathFrame> extractFrames(SNode *node, bool selected, const QTransform &parent, bool hasGroups) const;
    // The clip of the node and its parents in page coordinates, the page's
    // own boundary included unless the worker leaves it out.
    std::pair<bool, QPainterPath> clipOf(const SNode *node) const;
    void pushFrames(std::vector<PathFrame> frames);
    void cutGroup(BezierTools::PathGroup &group) const;

    int m_pageIndex;
    QPointF m_outputResolution;
    bool m_includeStrokes;
    bool m_includeFills;
    bool m_useDashedPaths;
    bool m_vectorProfile;
    double m_speedPercent;
    int m_rotaryType;
    int m_laserType;
    int m_machineType;
    std::set<SNode *> m_nodes;
    SelectionMode m_mode;
    // Whether the page's boundary cuts the geometry (it does for burning).
    bool m_pageClipCuts = true;
    std::deque<PathFrame> m_stack;
    std::vector<BezierTools::PathGroup> m_results;
    int m_cursor = -1;
    BezierTools::Path m_cutArea;
    QRectF m_cutBounds;
    QElapsedTimer m_timer;
};
