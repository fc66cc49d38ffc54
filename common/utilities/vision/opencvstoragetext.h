#pragma once

#include <QString>

#include <string>

// Checks OpenCV file-storage XML that comes from outside (a camera server)
// before OpenCV's own reader sees it, which neither survives malformed text
// nor bounds the matrices it allocates. Accepted is what OpenCV's writer
// makes of numbers, number lists and matrices: the root "opencv_storage",
// one element a key, each holding numbers only or a matrix ("opencv-matrix":
// rows, cols, dt and as many data numbers as these ask for), within the
// limits below. The accepted content is written out again in the writer's
// own layout, so that OpenCV only ever parses text of that form.
class OpenCvStorageText
{
public:
    static constexpr int maxTextBytes = 16 * 1024 * 1024;
    static constexpr int maxNumbers = 1 << 20;       // in the whole text
    static constexpr int maxMatrixElements = 1 << 20; // rows x cols x channels
    static constexpr int maxMatrixDimension = 1 << 16;
    static constexpr int maxKeyLength = 255;
    static constexpr int maxNumberLength = 64;

    // The text in the writer's layout in canonical; an empty result when the
    // text is accepted, otherwise why it is not (canonical is then empty).
    static QString check(const QString &text, std::string &canonical);
};
