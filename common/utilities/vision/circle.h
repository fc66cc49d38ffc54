#pragma once

// One circle found in an image (pixels): centre, radius and fit error.
struct Circle
{
    double x = 0;
    double y = 0;
    double radius = 0;
    double error = 0;
};
