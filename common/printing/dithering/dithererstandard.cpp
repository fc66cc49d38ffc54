/*
 * Compares each grey pixel with a table cell that repeats across the raster. The table is fetched
 * on the first ditherLine call and kept in m_matrix, which cell reads, so threshold depends on
 * that call having come first.
 */
#include "common/printing/dithering/dithererstandard.h"

#include "common/utilities/common/mathutil.h"

namespace {
const DitherMatrix kStandard = {{
    {255, 249, 206, 31, 8, 1, 73, 164},
    {231, 239, 198, 39, 14, 23, 64, 173},
    {181, 189, 148, 98, 48, 56, 106, 139},
    {94, 85, 119, 135, 227, 219, 160, 127},
    {8, 1, 77, 169, 255, 249, 210, 35},
    {19, 27, 69, 177, 235, 243, 202, 44},
    {52, 60, 110, 144, 185, 194, 152, 102},
    {223, 214, 156, 123, 89, 81, 114, 131},
}};
} // namespace

std::vector<std::vector<int>> DithererStandard::rows(const DitherMatrix &matrix)
{
    std::vector<std::vector<int>> out;
    for (const auto &r : matrix)
        out.emplace_back(r.begin(), r.end());
    return out;
}

std::vector<std::vector<int>> DithererStandard::thresholdMatrix() const
{
    return rows(kStandard);
}

int DithererStandard::cell(int x, int y) const
{
    // The wrap uses matrixSize, so an override of it must agree with the dimensions
    // thresholdMatrix returns.
    const int n = matrixSize();
    return m_matrix[size_t(MathUtil::positiveModulo(y, n))][size_t(MathUtil::positiveModulo(x, n))];
}

int DithererStandard::threshold(int value, int x, int y) const
{
    // Grey 100 burns on a cell of 164 (264) but not on one of 31 (131).
    return value + cell(x, y) >= 256 ? 255 : 0;
}

BufferLine DithererStandard::ditherLine(const Buffer &buffer, int row)
{
    if (m_matrix.empty())
        m_matrix = thresholdMatrix();
    return withMiddle(buffer, row, [this, row](std::vector<unsigned char> &m, const BufferLine &line) {
        for (size_t i = 0; i < m.size(); ++i) {
            // The column counts from the row's true start, blank margin included, which keeps the
            // pattern aligned between rows with different margins.
            const int v = m[i];
            if (v >= 1 && v <= 254)
                m[i] = static_cast<unsigned char>(threshold(v, line.leadingBlank + int(i), row));
        }
    });
}
