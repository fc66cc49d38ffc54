#include "common/printing/time-estimation/timeestimationlexinput.h"

#include <algorithm>
#include <cstring>

char *TimeEstimationLexInput::read(char *destination, std::size_t &count, std::size_t maximum)
{
    count = m_position < m_size ? std::min(maximum, m_size - m_position) : 0;
    if (count)
        std::memcpy(destination, m_data + m_position, count);
    m_position += count;
    return destination;
}
