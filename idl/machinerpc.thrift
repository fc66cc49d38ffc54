// Machine-control namespace of the machine interface: the service through
// which the programs command a networked machine's controller (it extends the
// configuration service, and through it the job service), its types, and the
// system-message service through which a controller calls back.

include "config.thrift"

namespace cpp talvex.machinerpc
namespace py talvex_machinerpc

enum EnableState {
  UNKNOWN = 0,
  ENABLED = 1,
  DISABLED = 2
}

enum LogFileType {
  CONFIG = 0,
  MACHINE = 1,
  MACHINE_CORE = 2,
  CAMERA = 3,
  CAMERA_IMAGE = 4,
  CAMERA_CORE = 5,
  TMP_JOB = 6,
  NETWORK = 7
}

enum MachineModel {
  UNKNOWN = 0,
  SORVEKVANTA_32 = 1,
  SORVEKVANTA_48 = 2,
  KELTO_24_12_SERVO = 3,
  DUMO_24_12 = 4,
  KELTO_24_24_SERVO = 5,
  DUMO_24_24 = 6,
  VANTA_24_24 = 7,
  VANTA_36_24 = 8,
  KELTO_36_24_SERVO = 9,
  GALVO0_TWO_AXIS = 10,
  DUMO_36_24 = 11,
  DUMO_24_24_TT = 12,
  DUMO_36_24_TT = 13,
  TARVO_12 = 14,
  TARVO_24 = 15,
  TARVO_36 = 16
}

enum MaintenanceType {
  UNKNOWN = 0,
  CLEAN_OPTICS = 1,
  CLEAN_CRUMB_TRAY = 2,
  CLEAN_FANS = 3,
  CLEAN_LUBE_BEARINGS = 4,
  CHECK_ALIGNMENT = 5,
  VERIFY_AUTO_FOCUS = 6,
  CLEAN_Y_RAILS = 7,
  CLEAN_CPU_FAN_FILTER = 8,
  CLEAN_INTERIOR = 9,
  CLEAN_EXHAUST = 10,
  ENTIRE_MACHINE = 11
}

enum JobResultCode {
  SUCCESS = 0,
  INVALID_JOB = 1,
  ERROR_SAVE_DISK_SPACE = 2,
  ERROR_TEMP_DISK_SPACE = 3,
  CHECKSUM = 4
}

struct Point {
  1: required double x,
  2: required double y
}

struct Points {
  1: list<Point> points,
  2: bool isCenterJob
}

struct GotoPoints {
  1: list<Point> points
}

struct JobResult {
  1: string jobPath,
  2: JobResultCode result
}

struct LogFileTypeSize {
  1: required LogFileType type,
  2: required i64 size
}

struct RpcResult {
  1: required i32 callingRpcResult,
  2: required bool synchronous,
  3: optional i32 callingRpcType,
  4: optional i32 blockingRpcType
}

struct MaintenanceData {
  1: i32 timestamp,
  2: i32 type,
  3: string userId,
  4: string statistics,
  5: i32 interval,
  6: i32 minutesRemain
}

// Declaration order is the order of the generated handler interface and of
// the processor's method table.
service MachineRpcService extends config.ConfigService {
  void initializeM4System(),
  void runJob(1: binary jobData),
  void setConfiguration(1: string configString),
  string verifyConfiguration(),
  void flushConfiguration(),
  void setGuideLaser(1: bool enabled),
  RpcResult gotoPoint(1: double x, 2: double y, 3: i32 timeoutMs),
  void setCenterPoint(1: double x, 2: double y),
  RpcResult setTableHeight(1: double height, 2: bool blocking, 3: i32 timeoutMs),
  void reportAutoFocus(1: EnableState state),
  void setPauseState(1: bool isPaused),
  void cancelJob(),
  void calibrateTable(),
  void abortTableOperation(),
  void calibrateAutoFocus(1: double offset),
  void calibrateFocusOffset(1: i32 index, 2: double offset),
  void updateFocusAdjustment(1: i32 value, 2: i32 laserType),
  void updatePowerAdjustment(1: i32 value, 2: i32 laserType),
  RpcResult autoFocusPlungerAt(1: double x, 2: double y, 3: i32 timeoutMs),
  void requestJogMode(1: bool mode),
  void requestSystemState(),
  void calibrateJoystick(),
  void queryTableHeight(),
  void queryCurrentPosition(),
  RpcResult homeTable(1: i32 timeoutMs),
  RpcResult homeAxis(1: i32 timeoutMs),
  void queryJoystickPos(),
  void queryJoystickCal(),
  void abortJoystickCal(),
  void requestFocusMode(1: bool mode),
  void requestFocusCalibrationMode(1: bool mode),
  void enableMotorLogStreaming(1: bool enable, 2: i32 nodeID),
  void updateAxisPosition(),
  void querySystemMessage(1: i32 id, 2: i32 subid),
  void setFireLaserParams(1: double power, 2: double freq),
  Point getCenterPoint(),
  void setRotaryDiameter(1: double diameter, 2: bool userOveride),
  void toggleParkRotary(),
  void setMoveYRail(1: double x, 2: double y),
  void setJoystickPosition(1: double x, 2: double y),
  void requestTracePoints(1: Points points, 2: bool isCenterJob),
  void requestGotoPoints(1: GotoPoints points),
  void stopTracing(),
  void prepareTable(1: i32 laserModel),
  void setPowerPercent(1: double power),
  void setSpeedPercent(1: double speed),
  void setFreqPercent(1: double speed),
  binary getLogs(),
  binary getConfig(),
  binary getJobsZip(),
  void setConfigZip(1: binary configZip),
  void applyConfigZip(),
  void setJobsZip(1: binary jobZip),
  binary getScreenCapturePNG(1: string fileName),
  void saveScreenCapturePNG(1: string fileName),
  i64 saveLogsToFile(1: set<string> filesToIgnore, 2: set<string> directoriesToIgnore),
  binary getPartialLog(1: i64 offset, 2: i64 size),
  bool clearLogsZip(),
  i64 saveLogsByType(1: set<LogFileType> logTypes),
  list<LogFileTypeSize> getLogSizes(1: set<LogFileType> logTypes),
  bool setMachineType(1: MachineModel machine),
  MachineModel getMachineType(),
  string getVersion(),
  i32 getExpectedOverheadCameras(),
  i32 getExpectedCarriageCameras(),
  bool canShowThumbnails(),
  bool canDoFullSpeedBezier(),
  bool canGetPartialLogs(),
  void disableM4(),
  binary getTimeEstimatorInstaller(),
  bool hasSimulatorBasedTimeEstimation(),
  Point getFieldSize(),
  void moveDoor(1: bool up),
  void setupDewarpEngine(1: list<double> xEqnCoeffs, 2: list<double> yEqnCoeffs),
  void dewarpEnable(1: bool enable),
  void setProfilingEnable(1: bool enable),
  void sendBinaryJob(1: string jobFilePath),
  bool hasValidFieldParameters(),
  void heartbeat(),
  void toggleDoor(),
  void setSimmer(1: i32 value),
  void requestAlignmentMode(1: bool mode),
  void updateMappingObject(1: i32 mappingIndex, 2: i32 objectIndex, 3: i32 nodeID),
  void lockoutGpio(1: bool lockout),
  i32 readGPIO(1: i32 pin),
  void writeGPIO(1: i32 pin, 2: i32 value),
  bool getProductionMode(),
  bool enableDiagnosticMode(1: bool enable),
  bool getSafetyMode(),
  string getSerialNumber(),
  bool setSerialNumber(1: string value),
  void beep(1: i32 ms),
  string getConfigFile(),
  bool saveLog(1: string fileName, 2: string contents),
  bool prepareFirstEngraving(),
  void deleteJob(1: string jobPath),
  void deleteAllJobs(),
  JobResult toggleSaveJob(1: string jobPath),
  bool getFilterEnable(),
  void setFilterEnable(1: bool enable),
  void clearLogs(),
  void visionStarted(),
  void uiStarted(),
  bool getUiStarted(),
  void printRealtimeHeapStats(),
  bool getWebappEnabled(),
  void setWebappEnabled(1: bool enable),
  list<bool> getInterlocksClosedDebounced(),
  void generateCutTestFiles(),
  void setStackLightOperational(1: bool enable),
  void restoreFactoryTouchscreenCalibration(),
  void logMaintenance(1: MaintenanceType type, 2: string userId, 3: string statisticsSnapshot, 4: i32 newInterval),
  list<MaintenanceData> requestMaintenanceLogs(1: i32 fromNewestIndex, 2: i32 numLogs),
  list<MaintenanceData> requestMaintenanceItems(),
  void shippingModeComplete()
}

// Served by a program, called by the machine's controller.
service SystemMessageService {
  void systemMessage(1: i32 severity, 2: i32 id, 3: i32 subid, 4: string message),
  void connectionAccepted()
}
