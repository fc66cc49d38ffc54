#include "common/utilities/vision/samplestatistics.h"

#include <algorithm>
#include <cmath>

bool SampleStatistics::add(double x)
{
    if (!std::isfinite(x))
        return false;
    if (m_samples.empty())
        m_shift = x;
    m_samples.push_back(x);
    m_shiftedSum += x - m_shift;
    m_shiftedSumOfSquares += (x - m_shift) * (x - m_shift);
    return true;
}

void SampleStatistics::subtract(double x)
{
    m_shiftedSum -= x - m_shift;
    m_shiftedSumOfSquares -= (x - m_shift) * (x - m_shift);
    if (m_samples.empty())
        m_shift = 0;
}

bool SampleStatistics::remove(double x)
{
    if (!std::isfinite(x))
        return false;
    const auto it = std::find(m_samples.begin(), m_samples.end(), x);
    if (it == m_samples.end())
        return false;
    m_samples.erase(it);
    subtract(x);
    return true;
}

bool SampleStatistics::removeFirst()
{
    if (m_samples.empty())
        return false;
    const double x = m_samples.front();
    m_samples.erase(m_samples.begin());
    subtract(x);
    return true;
}

void SampleStatistics::clear()
{
    m_samples.clear();
    m_shiftedSum = 0;
    m_shiftedSumOfSquares = 0;
    m_shift = 0;
}

double SampleStatistics::mean() const
{
    if (m_samples.empty())
        return 0;
    return m_shift + m_shiftedSum / double(m_samples.size());
}

double SampleStatistics::variance() const
{
    if (m_samples.empty())
        return 0;
    const double n = double(m_samples.size());
    return (m_shiftedSumOfSquares - m_shiftedSum * m_shiftedSum / n) / n;
}

double SampleStatistics::standardDeviation() const
{
    // Rounding can leave a variance a hair below zero.
    return m_samples.empty() ? 0 : std::sqrt(std::max(0.0, variance()));
}

double SampleStatistics::percentile(double p) const
{
    if (p < 0 || p > 1 || m_samples.empty())
        return 0;
    std::vector<double> copy = m_samples;
    const auto index = size_t(std::trunc(double(copy.size() - 1) * p));
    std::nth_element(copy.begin(), copy.begin() + long(index), copy.end());
    return copy[index];
}

double SampleStatistics::rms() const
{
    if (m_samples.empty())
        return 0;
    // sum x^2 = sum (x-K)^2 + 2K sum (x-K) + n K^2
    const double n = double(m_samples.size());
    const double sumSquares = m_shiftedSumOfSquares + 2 * m_shift * m_shiftedSum + n * m_shift * m_shift;
    return std::sqrt(std::max(0.0, sumSquares / n));
}
