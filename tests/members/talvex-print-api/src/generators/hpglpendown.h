#pragma once

// The pen-down moves of a print file's HP-GL/2 parts, in HP-GL units, as
// the machine draws them: every part between an ESC %1B and the next escape,
// its PU and PD commands read pair by pair, each PD pair a move from where
// the pen was to that point.
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace hpgl_test {

struct PenMove {
    double x0, y0, x1, y1;
};

inline std::vector<PenMove> pen_down_moves(const std::string& file)
{
    std::vector<PenMove> out;
    for (size_t at = file.find("\x1b%1B"); at != std::string::npos; at = file.find("\x1b%1B", at + 1)) {
        size_t end = file.find('\x1b', at + 4);
        if (end == std::string::npos)
            end = file.size();
        std::stringstream commands(file.substr(at + 4, end - at - 4));
        std::string command;
        double x = 0, y = 0;
        while (std::getline(commands, command, ';')) {
            if (command.size() < 2)
                continue;
            const std::string name = command.substr(0, 2);
            if (name != "PU" && name != "PD")
                continue;
            std::vector<double> numbers;
            std::stringstream args(command.substr(2));
            std::string n;
            while (std::getline(args, n, ','))
                if (!n.empty())
                    numbers.push_back(std::stod(n));
            for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
                if (name == "PD")
                    out.push_back(PenMove{x, y, numbers[i], numbers[i + 1]});
                x = numbers[i], y = numbers[i + 1];
            }
        }
    }
    return out;
}

} // namespace hpgl_test
