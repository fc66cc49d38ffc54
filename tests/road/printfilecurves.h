#pragma once
// A print file decoded with its Bezier curves followed: each stroke keeps
// points along the curves instead of their chords (a Bezier whose control
// points lie on the way to its end point stays the line it is).
#include "printfiledecoder.h"

namespace PrintFileDecoder {

Decoded decodeFollowingCurves(const QByteArray &file);

} // namespace PrintFileDecoder
