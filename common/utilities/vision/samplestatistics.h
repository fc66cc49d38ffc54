#pragma once

#include <vector>

// Running statistics of a set of samples. The sums are kept relative to the
// first sample (the shift), so large samples with a small spread keep their
// precision.
class SampleStatistics
{
public:
    SampleStatistics() = default;

    // Non-finite samples are refused.
    bool add(double x);
    // Removes the first sample equal to x.
    bool remove(double x);
    bool removeFirst();
    void clear();

    int count() const { return int(m_samples.size()); }
    double mean() const;
    // Population variance.
    double variance() const;
    double standardDeviation() const;
    // The sample at index trunc((n - 1) p) of the sorted samples; 0 for p
    // outside [0, 1] or no samples.
    double percentile(double p) const;
    // Root of the mean of the squared samples.
    double rms() const;

private:
    void subtract(double x);

    std::vector<double> m_samples;
    double m_shiftedSum = 0;
    double m_shiftedSumOfSquares = 0;
    double m_shift = 0;
};
