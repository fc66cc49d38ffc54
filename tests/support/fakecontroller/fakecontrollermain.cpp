// A fake machine controller to try the programs against by hand:
//   fake_machine_controller [plain]
// prints the port it serves on and serves until it reads a line on stdin.
#include "tests/support/fakecontroller/fakecontroller.h"

#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using talvex::test::FakeController;
    const bool plain = argc > 1 && std::strcmp(argv[1], "plain") == 0;
    FakeController controller(plain ? FakeController::Protocol::Plain
                                    : FakeController::Protocol::Multiplexed);
    if (!controller.start()) {
        std::cerr << "could not start\n";
        return 1;
    }
    std::cout << "PORT " << controller.port() << std::endl;
    std::string line;
    std::getline(std::cin, line);
    controller.stop();
    return 0;
}
