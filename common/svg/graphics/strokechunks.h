#pragma once

#include <QPainterPath>

class QPainter;

// Draws a path with the painter's pen and brush as QPainter::drawPath does,
// but strokes a long path in bounded pieces. Qt scan-converts a stroke's
// whole outline at once and keeps each row's crossings in a tree that a line
// running across the rows degenerates into a list: on a path of many
// segments that cross the same rows (a hatch, a traced scan) the work grows
// with the crossings of a row times its columns, the memory with the whole
// outline. A stroke of a million short segments printed for minutes and took
// gigabytes.
//
// The pieces give the stroke's own area: consecutive pieces share one
// segment, so every join is drawn by one of them; they are stroked with flat
// ends. The real caps of an open line are drawn at its two ends: a square
// cap as the line carried on by half the pen's width, any other cut from a
// line along the stroker's tangent there, stroked with the cap and clipped
// to the side beyond the end. A closed line's last piece runs on over its
// first segment, which draws the join at its start.
// Only where painting a pixel twice changes nothing is the stroke cut (an
// opaque pen of one colour wider than a device pixel, full opacity,
// source-over, a raster device); anything else, and a path of no more than
// `minimumSegments` elements, is drawn whole. Anti-aliased, a pixel on the
// border of two pieces is blended twice and may come out a little darker.
class StrokeChunks {
public:
    static constexpr int DefaultPieceSegments = 256;
    static constexpr int DefaultMinimumSegments = 512;

    // Returns the number of strokes drawn (pieces, batches of short lines
    // and caps; 1 for a path drawn whole).
    static int drawPath(QPainter *p, const QPainterPath &path, int pieceSegments = DefaultPieceSegments,
                        int minimumSegments = DefaultMinimumSegments);
    // Whether the painter's pen and state allow the stroke to be cut.
    static bool canCut(const QPainter *p);
};
