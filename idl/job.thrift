// Job namespace of the machine interface: the job types and the job service,
// the root of the machine service chain (JobService <- ConfigService <-
// MachineRpcService).

namespace cpp talvex.job
namespace py talvex_job

enum HatchType {
  HatchNone = -1,
  HatchOutline = 0,
  HatchConnected = 1,
  HatchSweep = 2,
  HatchUnidirection = 3,
  HatchTypeCount = 4
}

enum FocusCalibrationType {
  FocusCal_Full = 0,
  FocusCal_Outline = 1,
  FocusCal_Power = 2,
  FocusCal_Box = 3
}

enum LaserType {
  CO2 = 0,
  FIBER = 1
}

enum ProcessSetting {
  Speed = 0,
  Power = 1,
  Freq = 2
}

enum ProcessType {
  UNKNOWN = 0,
  ENGRAVE = 1,
  VECTOR = 2,
  HATCH = 3
}

enum RasterType {
  TIFF = 0,
  Stamp3D = 1
}

enum RotaryMode {
  NONE = 0,
  RIM = 1,
  CHUCK = 2
}

struct Point {
  1: double x,
  2: double y
}

struct Rect {
  1: double x,
  2: double y,
  3: double width,
  4: double height
}

struct EstimatedTime {
  1: i32 seconds,
  2: ProcessType processType
}

struct ProcessItem {
  1: double value,
  2: ProcessType processType
}

struct TickleSetting {
  1: double frequency,
  2: double duration,
  3: double holdOff,
  4: double pulseStretch
}

struct HatchProcess {
  1: string name,
  2: i32 index,
  3: double spacing,
  4: double angle,
  5: i32 passes,
  6: double speed,
  7: double power,
  8: double freq,
  9: i32 waveform,
  10: HatchType hatchType
}

struct Process {
  1: i32 index,
  2: string name,
  3: list<EstimatedTime> estimatedTime,
  4: list<ProcessItem> speed,
  5: list<ProcessItem> power,
  6: list<ProcessItem> freq,
  7: i32 dpi,
  8: i32 raster_order,
  9: i32 offset,
  10: i32 thickness,
  11: ProcessType processType,
  12: LaserType laserType,
  13: RasterType rasterType,
  14: binary thumbnail,
  15: list<HatchType> hatchTypes,
  16: list<TickleSetting> tickleSettings
}

struct JobData {
  1: string filePath,
  2: binary jobThumbnail,
  3: binary processThumbnail,
  4: string fileUuid,
  5: i32 estimatedTime,
  6: list<Process> processList,
  7: map<i32, list<HatchProcess>> hatchProcessList,
  8: list<Point> traceOutline,
  9: bool isSaved,
  10: bool isCenterCenter,
  11: Point centerOffset,
  12: Point centerPosition,
  13: Rect boundingBox,
  14: RotaryMode rotaryMode,
  15: double rotaryDiameter,
  16: i32 completedRuns,
  17: i32 totalRuns,
  18: bool isParsing,
  19: bool isValid
}

service JobService {
  list<string> queryJobList(),
  JobData queryJobData(1: string filePath),
  void updateProcessItem(1: string filePath, 2: i32 processID, 3: ProcessSetting setting, 4: ProcessItem item),
  string prepareCalibrationJob(1: FocusCalibrationType id, 2: Process process)
}
