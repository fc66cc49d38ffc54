#pragma once
#include <cmath>

namespace path {

// A point or vector in drawing units.
struct Point {
    double x = 0;
    double y = 0;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend Point operator*(double k, Point a) { return {a.x * k, a.y * k}; }
    friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
};

inline double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double length(Point a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline double dist2(Point a, Point b) {
    double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
inline Point perp(Point a) { return {-a.y, a.x}; }
inline Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }

// Minimum and maximum in which a NaN operand gives way to the other.
inline double nan_min(double a, double b) {
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return a < b ? a : b;
}
inline double nan_max(double a, double b) {
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return a > b ? a : b;
}

constexpr double kEpsilon = 2.220446049250313e-16;

// Ordering of doubles in the IEEE total order (-NaN < -inf < ... < -0 < +0 < ... < +inf < NaN).
inline long long total_order_key(double v) {
    long long bits;
    static_assert(sizeof bits == sizeof v);
    __builtin_memcpy(&bits, &v, sizeof bits);
    return bits ^ (long long)((unsigned long long)(bits >> 63) >> 1);
}
inline bool total_less(double a, double b) { return total_order_key(a) < total_order_key(b); }

}  // namespace path
