// Camera-system interface: the services and types that the programs share with
// the camera system of a camera-equipped machine. The camera system serves
// CameraManagerService (multiplexed as "CameraManager", port 9090) and calls
// ImageTransportService ("ImageTransport") over a connection that the program
// opens to its port 9091. CalibrationService and ReportJobStateService are
// part of the interface; no program serves or calls them.

namespace cpp talvex.camerasystem
namespace py talvex_camerasystem

enum DataFileType {
  GENERIC = 0,
  INTRINSICS = 1,
  EXTRINSICS = 2,
  QUICKRECALPOINTS = 3,
  QUICKRECAL_LINE_INFO = 4,
  BOOTSTRAP_EXTRINSICS = 5
}

enum ConnectionStatus {
  CONNECTED = 0,
  BOOTED = 1,
  CAMERA_MANAGER_ERROR = 2,
  RESETTING_CAMERAS = 3,
  INITIALIZING_CAMERAS = 4,
  UPDATING_CAMERAS = 5
}

enum VisionErrorType {
  NO_VISION_ERROR = 0,
  EEPROM_ERROR = 1,
  OPEN_ERROR = 2,
  SETUP_STREAM_ERROR = 3,
  ENABLE_STREAM_ERROR = 4,
  GET_FIRMWARE_VERSION_ERROR = 5,
  UPDATE_FIRMWARE_ERROR = 6,
  UPDATE_FIRMWARE_FAILED = 7,
  CAMERA_COUNT_ERROR = 8,
  FLUSH_BUFFERS_FAILED = 9,
  MACHINE_CONFIG_ERROR = 10
}

enum VisionFilterType {
  OVERHEAD_PREVIEW = 0,
  VISION_FIDUCIAL_JOB = 1,
  CARRIAGE_PREVIEW = 2,
  OVERHEAD_SINGLE_IMAGE = 3
}

enum QrState {
  NO_CAMERAS = 0,
  RED = 1,
  YELLOW = 2,
  GREEN = 3
}

enum StreamingMode {
  OFF = 0,
  OVERHEAD = 1,
  CARRIAGE = 2,
  FIDUCIAL_HUNTING = 3
}

enum VisionJobStatus {
  INVALID_ID = 0,
  RUNNING = 1,
  FINISHED = 2,
  CANCELLED = 3,
  ERROR_STATE = 4
}

enum VisionJobError {
  SUCCESS = 0,
  GENERIC_ERROR = 1,
  CAMERA_ERROR = 2,
  POINT_OUT_OF_BOUNDS = 3,
  POINT_NOT_FOUND = 4,
  NOT_ENOUGH_POINTS = 5,
  INVALID_JOB_ID = 6,
  INTERNAL_ERROR = 7
}

enum JobState {
  NotRunning = 0,
  Running = 1,
  Paused = 2
}

enum TilePreviewStatus {
  Running = 0,
  Unknown = 1,
  InterlocksOpen = 2,
  TableMotion = 3,
  JobRunning = 4,
  CarriageMotion = 5,
  OperatorInteraction = 6,
  RotaryConnected = 7,
  CancelRequested = 8
}

enum RoiClearType {
  All = 0,
  InsideRoi = 1,
  OutsideRoi = 2
}

enum CalibrationButton {
  CANCEL = 0,
  PROCEED = 1,
  SKIP = 2
}

enum CalibrationString {
  EMPTY_STRING = 0,
  CARRIAGE_CAL_TITLE = 1,
  OVERHEAD_CAL_TITLE = 2,
  CAL_ERROR_TITLE = 3,
  CARRIAGE_CAL_SUCCESS_TITLE = 4,
  OVERHEAD_CAL_SUCCESS_TITLE = 5,
  BLANK_INSTRUCTIONS = 6,
  CARRIAGE_CAL_PREPARE_INSTRUCTIONS = 7,
  CARRIAGE_CAL_PRINT_INSTRUCTIONS = 8,
  CARRIAGE_CAL_JOB_RUNNING_INSTRUCTIONS = 9,
  CARRIAGE_CAL_RUNNING_INSTRUCTIONS = 10,
  OVERHEAD_CAL_PREPARE_INSTRUCTIONS = 11,
  OVERHEAD_CAL_RUNNING_INSTRUCTIONS = 12,
  CAL_INTERNAL_ERROR = 13,
  CAL_ABORT_ERROR = 14,
  CARRIAGE_EXPOSURE_ERROR = 15,
  CARRIAGE_IMAGE_ERROR = 16,
  CARRIAGE_NO_MARKER_ERROR = 17,
  CARRIAGE_NOT_ENOUGH_POINTS = 18,
  CARRIAGE_CALIBRATION_SCORE_FAIL = 19,
  CARRIAGE_CALIBRATION_SCORE_SUCCESS = 20,
  TARGET_MEASURE_CLOSE_DOOR = 21,
  TARGET_UPSIDE_DOWN = 22,
  TARGET_MARKER_BOOTSTRAP_FAILED = 23,
  TARGET_CORNER_BOOTSTRAP_FAILED = 24,
  OVERHEAD_EXPOSURE_ERROR = 25,
  OVERHEAD_IMAGE_ERROR = 26,
  OVERHEAD_NO_MARKER_ERROR = 27,
  OVERHEAD_NOT_ENOUGH_MARKERS = 28,
  OVERHEAD_NOT_ENOUGH_POINTS = 29,
  OVERHEAD_CALIBRATION_SCORE_FAIL = 30,
  OVERHEAD_CALIBRATION_SCORE_SUCCESS = 31,
  OVERHEAD_CALIBRATION_SCORE_SUCCESS2 = 32,
  OVERHEAD_CALIBRATION_SAVE_FAIL = 33,
  OVERHEAD_CALIBRATION_ONE_CAMERA = 34,
  OVERHEAD_CAL_PREPARE_ENGRAVE_INSTRUCTIONS_24_12 = 35,
  OVERHEAD_CAL_PREPARE_ENGRAVE_INSTRUCTIONS_24_24 = 36,
  OVERHEAD_CAL_PREPARE_ENGRAVE_INSTRUCTIONS_36_24 = 37,
  OVERHEAD_CAL_PRINT_INSTRUCTIONS = 38,
  OVERHEAD_CAL_JOB_RUNNING_INSTRUCTIONS = 39,
  QUICK_RECAL_NOT_ENOUGH_MARKERS = 40,
  QUICK_RECAL_NOT_ENOUGH_POINTS = 41,
  UNKNOWN_MACHINE_TYPE = 42,
  GALVO_CAMERA_CAL_PREPARE_4x4 = 43,
  GALVO_CAMERA_CAL_PREPARE_6x6 = 44,
  GALVO_CAL_TITLE = 45,
  GALVO_CAL_PREPARE = 46,
  GALVO_CAL_RUNNING_INSTRUCTIONS = 47,
  GALVO_CAMERA_CAL_RUNNING_INSTRUCTIONS = 48,
  GALVO_CALIBRATION_SCORE_FAIL = 49,
  GALVO_CALIBRATION_SCORE_SUCCESS = 50,
  GALVO_CALIBRATION_SCORE_MARGINAL = 51,
  CAMERAS_INITIALIZING_TITLE = 52,
  CAMERAS_INIT_STATUS_MESSAGE = 53
}

// The id that connect() answers while a calibration run holds the camera system.
const string CALIBRATION_USER_ID = "Calibration"

struct Camera_Info_Thrift {
  1: string uniqueID,
  2: i32 cameraType
}

struct VisionError {
  1: VisionErrorType errorType,
  2: string errorMessage
}

struct ConnectionInfo {
  1: ConnectionStatus status,
  2: string message,
  3: bool interlockLeft,
  4: bool interlockRight,
  5: QrState qrState,
  6: list<VisionError> visionErrors
}

// Row by row; acts on column vectors in homogeneous form.
struct VisionJobTransform {
  1: double m11,
  2: double m12,
  3: double m13,
  4: double m21,
  5: double m22,
  6: double m23,
  7: double m31,
  8: double m32,
  9: double m33
}

struct VisionJobInfo {
  1: i32 jobId,
  2: i32 sourceId
}

struct ROI {
  1: i32 x,
  2: i32 y,
  3: i32 width,
  4: i32 height,
  5: i32 fullW,
  6: i32 fullH
}

struct ROI_AVG_CONTROL {
  1: i32 avgMode
}

struct HALFSCALE_ROI_UYVY_CONTROL {
  1: i8 downscale,
  2: i32 numROIs,
  3: list<ROI> ROIs
}

struct HALFSCALE_ROI_AVG_UYVY_CONTROL {
  1: ROI_AVG_CONTROL avgControl,
  2: HALFSCALE_ROI_UYVY_CONTROL hruControl
}

struct UYVYtoRGB_ROI_CONTROL {
  1: i32 type
}

// A rectangle of the machine table, in inches.
struct MACHINE_ROI {
  1: double x,
  2: double y,
  3: double w,
  4: double h
}

// Field id 2 is not used.
struct MACHINE_ROI_LIST {
  1: i32 numROIs,
  3: list<MACHINE_ROI> ROIs
}

struct POINT_2D {
  1: double x,
  2: double y
}

struct ImageData {
  1: i32 sourceId,
  2: double rx,
  3: double ry,
  4: double rz,
  5: double tx,
  6: double ty,
  7: double tz,
  8: bool interlock,
  9: double f,
  10: double cx,
  11: double cy,
  12: list<double> distCoeffs,
  13: string cameraID,
  14: i32 timeSinceLastQR,
  15: double cameraGamma,
  16: binary imageData
}

struct TilePreviewInfo {
  1: i32 jobId,
  2: i32 sourceId,
  3: double dpi,
  4: TilePreviewStatus status,
  5: string statusString
}

struct CalibrationInfo {
  1: i32 stepId,
  2: CalibrationString title,
  3: CalibrationString body,
  4: list<string> bodyArgs,
  5: string detail,
  6: list<CalibrationButton> buttons,
  7: bool previewVisible,
  8: bool pollForNextStep
}

service CalibrationService {
  i32 startCalibration(),
  CalibrationInfo getNextCalStep(),
  void sendUserCalibrationResponse(1: CalibrationButton response)
}

service ReportJobStateService {
  void setJobState(1: JobState jobState)
}

service CameraManagerService {
  // Connection, cameras and streaming
  string connect(1: string id, 2: bool force),
  list<Camera_Info_Thrift> enumerateCameras(),
  void setStreamingMode(1: StreamingMode mode),
  bool startStreaming(1: i32 filterId),
  bool stopStreaming(1: i32 filterId),
  bool getImages(1: i32 filterId, 2: i32 numFrames),
  void setResolutionMode(1: string camId, 2: i32 mode),
  i32 getFrameWidth(1: string camId),
  i32 getFrameHeight(1: string camId),

  // Exposure, gamma and frame timing
  bool setAutoExposure(1: string camId, 2: bool enabled),
  list<i32> getExposureRange(1: string camId),
  bool setExposure(1: string camId, 2: i32 ex),
  i32 getExposure(1: string camId),
  bool setAutoExposureROI(1: string camId, 2: ROI roi),
  bool setCameraGamma(1: string camId, 2: double gamma),
  double getCameraGamma(1: string camId),
  void setFrameRate(1: string camId, 2: i32 rate),
  i32 getFrameRate(1: string camId),
  void setFrameIntervalNS(1: string camId, 2: i32 ns),
  i32 getFrameIntervalNS(1: string camId),

  // Image filters
  i32 connectCameraToFilter(1: string camId, 2: i32 filterType),
  bool setFilterControl(1: i32 filterId, 2: binary control),
  bool set_HALFSCALE_ROI_AVG_UYVY_CONTROL(1: i32 filterId, 2: HALFSCALE_ROI_AVG_UYVY_CONTROL control),
  bool setVisibleAreaControls(1: i32 filterId, 2: HALFSCALE_ROI_AVG_UYVY_CONTROL control, 3: string camId, 4: ROI roi),
  bool destroyFilter(1: i32 filterId),

  // Files, connection check and machine
  void writeDataToFile(1: DataFileType fileName, 2: string data),
  string readFile(1: DataFileType fileName),
  string readCameraSpecificFile(1: DataFileType fileName, 2: string camId),
  ConnectionInfo checkConnection(),
  string getConnectedUser(),
  void gotoPoint(1: double x, 2: double y),
  void setTableHeight(1: double height, 2: bool blocking),
  i32 getExpectedOverheadCameras(),
  i32 getExpectedCarriageCameras(),
  bool connectToImageDestination(1: string destAddr, 2: i32 destPort),

  // Preview streams
  VisionJobInfo startPreviewStream(),
  void stopPreviewStream(),
  void setPreviewROI(1: MACHINE_ROI roi),
  void setPreviewROIs(1: MACHINE_ROI_LIST control),

  // Vision jobs
  bool visionJobSupported(),
  VisionJobInfo startVisionJob(1: list<POINT_2D> artworkPointList, 2: list<POINT_2D> machinePointList, 3: double targetRadius),
  void cancelVisionJob(1: i32 jobId),
  VisionJobStatus getVisionJobStatus(1: i32 a_jobId),
  VisionJobError getVisionJobError(1: i32 a_jobId),
  string getVisionJobErrorString(1: i32 a_jobId),

  // Vision job results
  list<POINT_2D> getVisionJobPointLocations(1: i32 a_jobId),
  VisionJobTransform getVisionJobEuclideanTransform(1: i32 a_jobId),
  VisionJobTransform getVisionJobSimilarityTransform(1: i32 a_jobId),
  VisionJobTransform getVisionJobAffineTransform(1: i32 a_jobId),
  VisionJobTransform getVisionJobProjectiveTransform(1: i32 a_jobId),

  // Tile previews and features
  bool tilePreviewSupported(),
  TilePreviewInfo startTilePreview(1: MACHINE_ROI roi),
  TilePreviewInfo startTilePreviewStream(1: MACHINE_ROI roi),
  void cancelTilePreview(1: i32 a_jobId),
  i32 getOverheadSingleImageSourceId(),
  // Nothing in the programs reads the element kind; on the wire each is an i32.
  list<VisionFilterType> getSupportedFeatures()
}

service ImageTransportService {
  void enqueueImage(1: ImageData imageData),
  void disconnect(1: string message),
  void setJobState(1: JobState jobState),
  void nextTilePreviewRoi(1: MACHINE_ROI machineRoi, 2: bool generatedRoi),
  void tilePreviewStreamCancelled(1: TilePreviewInfo status),
  void clearTilePreviewRoi(1: RoiClearType clearType, 2: MACHINE_ROI roi)
}
