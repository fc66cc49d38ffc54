# Every external package the suite uses is found here, once, so that all
# folders see the same imported targets.
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Qml Quick QuickControls2 QuickTest Network Sql SerialPort
  OpenGL Svg Xml Test Concurrent)

find_package(PkgConfig REQUIRED)
pkg_check_modules(THRIFT REQUIRED IMPORTED_TARGET GLOBAL thrift)
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET GLOBAL hidapi-hidraw)
pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET GLOBAL libudev)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET GLOBAL polyclipping)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET GLOBAL xcb)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
find_program(THRIFT_COMPILER thrift REQUIRED)

if(TALVEX_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TALVEX_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_package(OpenCV REQUIRED COMPONENTS core imgproc calib3d imgcodecs aruco videoio highgui)

# Log lines carry the caller's source file and line in every build type.
add_compile_definitions(QT_MESSAGELOGCONTEXT)
# Boost.Log: the camera-system code logs through it; its records are routed
# into the program log.
find_package(Boost 1.74 REQUIRED COMPONENTS log)
