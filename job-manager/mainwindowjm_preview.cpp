// Camera calibration, hunting and preview commands of the main window.
#include "job-manager/mainwindowjm.h"

#include "common/calibrationsteps.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/settingstable.h"
#include "common/dialogtypes.h"
#include "common/gui/qml-resources/qmlinteractions/previewmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/printing/printinghelper.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "job-manager/machineselection.h"

#include <QDebug>
#include <QFileInfo>

#include <utility>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Gives the free helpers of this namespace the translation context of MainWindowJM, the same one
// its members get from tr(). Placeholders such as %1 are filled after the translation, so a
// translated sentence has to keep them.
QString T(const char *sentence)
{
    return MainWindowJM::tr(sentence);
}

const QString kBullet = QStringLiteral("   > ");
const QString kTabBullet = QStringLiteral("\t>> ");

// The sentence must hold both %1 and %2: they receive the translated tab and page names, so the
// result reads "... under the LASER SYSTEM > Camera System window." in the operator's language.
QString rerunUnder(const char *sentence)
{
    return T(sentence).arg(T("LASER SYSTEM"), T("Camera System"));
}

}

// Asked anew at each call, so the file and calibration prints go to the machine selected at the
// moment they are asked for. A hunted job does not use this: finalizeCameraJob() remembers the
// machine of its hunt.
int MainWindowJM::currentMachineId() const
{
    return MachineSelection::current().id;
}

// The four corners of a square and its centre: (3, 3) lies midway between (1, 1) and (5, 5). The
// list is handed as it stands to the carriage camera recalibration.
QList<QPointF> MainWindowJM::lensCalibrationMarks()
{
    return {QPointF(1, 1), QPointF(1, 5), QPointF(5, 1), QPointF(5, 5), QPointF(3, 3)};
}

QString MainWindowJM::noPexoSystemText(bool withSerialInUseLine)
{
    QString text = T("No Pexo system was detected.") + QStringLiteral("\n\n") + kBullet
        + T("Have you checked the %1 option in the LASER SYSTEM tab?").arg(T("Pexo System Installed"))
        + QStringLiteral("\n") + kBullet + T("Is the serial number set in the LASER SYSTEM tab?");
    if (withSerialInUseLine)
        text += QStringLiteral("\n") + kBullet + T("Is the same serial number in use by another system in the list?");
    return text;
}

// Null means that the caller must stop. The first flag only decides whether a machine of another
// family is answered with a warning or with silence; a Sorvek whose camera is switched off is
// warned about either way. The second flag adds the serial number line to that warning.
std::shared_ptr<Sorvek> MainWindowJM::cameraMachine(bool warnWhenNotCameraFamily, bool warnWithSerialInUseLine)
{
    const SelectedMachine machine = MachineSelection::current();
    if (!machine.isSorvek && !warnWhenNotCameraFamily)
        return nullptr;
    if (!machine.isSorvek || !machine.camEnabled) {
        showWarningMessage(T("No Pexo System"), noPexoSystemText(warnWithSerialInUseLine));
        return nullptr;
    }
    // A selection marked as Sorvek may still carry no object. That is logged, not shown, and the
    // null goes back to the caller, which is why callers test the result even where no warning
    // appeared.
    if (!machine.sorvek)
        qCritical() << "Could not cast to Sorvek";
    return machine.sorvek;
}

// Calibration -----------------------------------------------------------------

void MainWindowJM::beginOverheadCamCalibration()
{
    qDebug() << "Calibrate Overhead Cams";
    // Only moves the dialog on to the choice of a machine; the cameras are first addressed in
    // overheadCalibrationRoutine().
    qmlManager->setCalibrationStep(CalibrationSteps::CalibOverheadChooseMachine);
}

void MainWindowJM::overheadCalibrationRoutine()
{
    qDebug() << "Start Overhead Calibration Routine";
    // A machine of another family ends the routine silently, one with its camera off ends it with
    // the warning, and the recalibration is asked for only while the USB link is up.
    const std::shared_ptr<Sorvek> sorvek = cameraMachine(false, true);
    if (sorvek && sorvek->comm() != Sorvek::SystemDisconnected)
        emit signal_toSorvekRecalibrateDoorCameras(sorvek);
}

void MainWindowJM::beginLensCamCalibration()
{
    qDebug() << "Calibrate Lens Cam";
    // The snapshots are asked for on a Sorvek alone, but the dialog moves to its preparation step
    // for any machine. Whether the camera is enabled is first tested in the later steps, through
    // cameraMachine().
    if (MachineSelection::current().isSorvek)
        emit signal_beginCarriageSnapshots();
    qmlManager->setCalibrationStep(CalibrationSteps::CalibLensPrepare);
}

void MainWindowJM::printSorvekCalibrationFile()
{
    // Here a machine of another family is warned about too: the operator asked for a print and
    // would otherwise get no answer.
    const std::shared_ptr<Sorvek> sorvek = cameraMachine(true, true);
    if (!sorvek)
        return;
    // The pattern goes out over the machine's USB link: without it the
    // operator would wait at the calibration for a print that never starts.
    if (sorvek->comm() == Sorvek::SystemDisconnected) {
        showWarningMessage(T("Calibration Print"),
                           T("The calibration pattern was not printed: the laser system is not connected by USB. "
                             "Connect it and print the pattern again."));
        return;
    }
    // Kept as a print of the job is: one the link loses is named as the
    // program ends on the lost link.
    askedPrints.askedFile(QStringLiteral("LensCamCalib"));
    // Written after the print was noted in askedPrints, so that the note exists by the time the
    // dashboard reports a print without a job as read.
    writeToDashboard(9, {currentMachineId()});
}

void MainWindowJM::lensCalibrationRoutine()
{
    // The machine's USB state is not asked here.
    if (const std::shared_ptr<Sorvek> sorvek = cameraMachine(false, false))
        emit signal_toSorvekRecalibrateCarriageCamera(sorvek, lensCalibrationMarks());
}

void MainWindowJM::calibrationCompleted()
{
    // The video stream is turned off only where a camera machine is selected, while the dialog is
    // closed and the success told for any selection.
    const SelectedMachine machine = MachineSelection::current();
    if (machine.camEnabled && machine.isSorvek)
        emit signal_turnOffVideoStream();
    emit signal_cancelCurrentDialog();
    showStandardMessage(T("Calibration Complete"), T("The current calibration routine finished successfully."));
}

void MainWindowJM::abortCameraProcesses()
{
    // Passes the abort on and also clears the printing state of the scene. visionError() emits the
    // same signal directly, without this slot, and so leaves that state as it is.
    emit signal_abortCameraProcesses();
    qmlManager->setIsPrintingJob(false);
}

void MainWindowJM::printFileToMachine(QString fileLocation)
{
    // The note keeps the bare file name, the command carries the whole path: for
    // /home/user/part.prn, "part.prn" is noted and the full location is sent.
    askedPrints.askedFile(QFileInfo(fileLocation).fileName());
    writeToDashboard(10, {currentMachineId(), fileLocation});
}

void MainWindowJM::printFirmwareFileToMachine(QString fileLocation)
{
    // Noted and sent as in printFileToMachine(); the command number alone tells the dashboard that
    // this is a firmware file.
    askedPrints.askedFile(QFileInfo(fileLocation).fileName());
    writeToDashboard(11, {currentMachineId(), fileLocation});
}

// Hunting ---------------------------------------------------------------------

void MainWindowJM::finalizeCameraJob(int jobId, QTransform transform)
{
    // The marks were found on the table of the machine the hunt was asked
    // for: the job goes there, not to another one chosen meanwhile (by the
    // dashboard's operator, say).
    const std::shared_ptr<Machine> chosen = Machines::inst().currentMachine();
    // The exchange reads the remembered job and forgets it in one step, whichever job is
    // finalized. With huntJobId 12 and huntMachineId 3, finalizing job 12 gives machine 3 and
    // leaves huntJobId at -1; finalizing job 15 gives the current machine, or -1 when there is
    // none.
    const int huntedOn = std::exchange(huntJobId, -1) == jobId ? huntMachineId
                         : chosen                              ? chosen->get(QStringLiteral("ID")).toInt()
                                                               : -1;
    // A placement that folds the drawing onto a line or a point (every mark
    // found at one and the same place, as when both marks were picked on
    // the same spot of the camera picture), or one that is no number at
    // all, places the job on no marks: the hunt has not found enough of
    // them, and the job is not printed.
    const qreal entries[] = {transform.m11(), transform.m12(), transform.m13(), transform.m21(), transform.m22(),
                             transform.m23(), transform.m31(), transform.m32(), transform.m33()};
    // Tested apart from invertibility because a determinant that is not a number does not compare
    // as close to zero, so isInvertible() would accept it.
    const bool finite = std::all_of(std::begin(entries), std::end(entries), [](qreal v) { return std::isfinite(v); });
    // Example of a folded placement: m11 = 1, m12 = 2, m21 = 2, m22 = 4 in an otherwise plain
    // matrix gives the determinant 1 * 4 - 2 * 2 = 0, and the job is refused.
    if (!finite || !transform.isInvertible()) {
        qCritical() << "Finalize camera job: the placement found does not determine the job's position:" << jobId
                    << transform;
        // This call closes the hunting dialog and shows the reason itself, hence the return before
        // the cancel signal below, which would otherwise go out twice.
        handleCameraJobError(HuntFailure::NotEnoughFound);
        return;
    }
    emit signal_cancelCurrentDialog();
    qDebug() << "Finalize camera job:" << jobId << transform;
    // The hunt is over and its dialog closed: whatever keeps the print from
    // starting is told, never left for the operator to wonder about.
    const auto notPrinted = [this](const char *why, const QVariant &id) {
        // The precise reason goes to the log only; the operator reads one and the same text for
        // each of the failures below.
        qCritical() << "Finalize camera job:" << why << id;
        showWarningMessage(tr("Job Not Printed"),
                           tr("The registration marks were found, but the job's position on them could not be "
                              "stored, so the job was not printed. Another program may be using the database: "
                              "print the job again."));
    };
    DBMain &db = DBMain::inst();
    const std::shared_ptr<JobTable> jobs = db.jobTable();
    const std::shared_ptr<SettingsTable> settings = db.settingsTable();
    // The order matters: the tables are tested before selectFirst() is called on one of them. The
    // row selected here is the one that the get() below reads.
    if (!jobs || !settings || !jobs->selectFirst(QStringLiteral("ID"), jobId, WHERE_EQUAL)) {
        notPrinted("job not found:", jobId);
        return;
    }
    // The job row only refers to its settings by number; the placement is stored in that settings
    // row, not in the job.
    const QVariant settingsId = jobs->get(QStringLiteral("SettingsID"));
    if (!settings->selectFirst(QStringLiteral("ID"), settingsId, WHERE_EQUAL)) {
        notPrinted("settings not found:", settingsId);
        return;
    }
    // The stored settings are unpacked, one key is changed and the whole map is written back, so
    // the other global settings survive. Inserting replaces the placement of an earlier hunt
    // instead of adding a second one.
    QMap<QString, QString> global =
        Table::xmlStringToStringMap(settings->get(QStringLiteral("GlobalSettings")).toString(), QString());
    global.insert(QStringLiteral("transform"), Table::transformToXmlString(transform));
    settings->set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(global));
    // The print takes the placement from the stored settings: printed after
    // a refused store, the drawing would go where the marks are not.
    if (!settings->saveEntry()) {
        notPrinted("the placement found by the hunt could not be stored for job", jobId);
        return;
    }
    // Reached only with the placement stored. The machine is passed along explicitly, so a
    // selection changed during the hunt does not redirect the job.
    PrintingHelper::inst()->requestPrintOn(jobId, jobs, huntedOn);
}

QString MainWindowJM::huntFailureText(HuntFailure::Reason reason, bool *isError)
{
    // The caller must pass a valid isError: it is written on every path. True selects the error
    // box for an internal or unknown failure, false the warning box for causes named in plain
    // words.
    const QString contact = T("If this error persists, contact Talvex Support.");
    *isError = false;
    switch (int(reason)) {
    case 1:
        *isError = true;
        return contact + QStringLiteral("\n") + kBullet + QStringLiteral("List lengths do not match.");
    case 2:
        // This text alone is marked up, for the red line, so it breaks its lines with br tags: in
        // HTML a newline counts as mere white space.
        return T("Not enough registration marks were found.") + QStringLiteral("<br><br>")
            + QStringLiteral("   <font color=\"red\">> ") + T("Is the shutter on the carriage camera open?")
            + QStringLiteral("</font><br>") + kBullet + T("Are the registration marks the correct size?");
    case 4:
        return T("An error occurred with the cameras during the hunting routine.");
    case 5:
        return T("One or more registration marks were outside of the table bounds.");
    case 7:
        return T("Not enough registration marks were provided. There must be at least %1 registration marks.").arg(2);
    // Reasons without a case of their own also end here and are shown as an unknown error; their
    // number is found in the log line of handleCameraJobError().
    default:
        *isError = true;
        return contact + QStringLiteral("\n") + kBullet + QStringLiteral("Unknown error.");
    }
}

void MainWindowJM::handleCameraJobError(HuntFailure::Reason reason)
{
    // Forgetting the job first means that a placement arriving late for it is no longer tied to
    // the machine of this failed hunt.
    huntJobId = -1;
    emit signal_cancelCurrentDialog();
    // The log wording is fixed English and separate from the translated text shown. Reasons 2 and
    // 7 log the same line though the operator is told different things: too few marks found, or
    // too few provided.
    switch (int(reason)) {
    case 1: qCritical() << "Invalid hunting routine: list lengths do not match"; break;
    case 2: qCritical() << "Invalid hunting routine: not enough points"; break;
    case 4: qCritical() << "Invalid hunting routine: camera error"; break;
    case 5: qCritical() << "Invalid hunting routine: point out of bounds"; break;
    case 7: qCritical() << "Invalid hunting routine: not enough points"; break;
    default: qCritical() << "Invalid hunting routine:" << int(reason); break;
    }
    bool isError = false;
    const QString text = huntFailureText(reason, &isError);
    if (isError)
        showErrorMessage(T("Invalid Hunting Routine"), text);
    else
        showWarningMessage(T("Invalid Hunting Routine"), text);
}

void MainWindowJM::handleCameraJobCancel()
{
    // A cancelled hunt is forgotten and its dialog closed as after a failure, but without a
    // message, since the operator ended it.
    huntJobId = -1;
    emit signal_cancelCurrentDialog();
}

// Vision errors ---------------------------------------------------------------

bool MainWindowJM::visionErrorText(int code, QString *title, QString *text)
{
    // Both out pointers must be valid, because every path writes them. The function only composes
    // texts; whether a code is shown, put off or dropped is decided in visionError().
    const QString two = QStringLiteral("\n\n");
    const QString contact = T("If this error persists, contact Talvex Support.");
    switch (code) {
    case 0: *title = T("Unknown Error"); *text = T("The vision system produced an unknown error."); break;
    case 1: *title = T("Camera Error"); *text = T("No lens camera found!"); break;
    case 2: *title = T("Camera Error"); *text = T("Left door camera not found!"); break;
    case 3: *title = T("Camera Error"); *text = T("Right door camera not found!"); break;
    case 4:
        *title = T("Camera Calibration Error");
        *text = T("The current calibration routine failed.") + two + kTabBullet
            + T("Try using different lighting conditions around the machine.") + QStringLiteral("\n") + kTabBullet
            + T("Make sure that the carriage registration mark is clean and visible.");
        break;
    case 5:
        *title = T("Invalid Vision Task");
        *text = T("The vision system tried to start an invalid task.") + two + kTabBullet + contact;
        break;
    case 6: *title = T("Camera Calibration Error"); *text = T("The current calibration file is invalid."); break;
    case 7:
        *title = T("Camera Calibration Error");
        *text = T("The current door calibration is invalid.") + two
            + rerunUnder("Rerun the overhead camera calibration under the %1 > %2 window.");
        break;
    case 8:
        *title = T("Camera Calibration Error");
        *text = T("The current lens camera calibraiton data is invalid or missing.") + two
            + rerunUnder("Rerun the lens camera calibration under the %1 > %2 window.");
        break;
    // visionError() lets this code through only while the machine is still disconnected, or when
    // there is no Sorvek object to ask.
    case 9:
        *title = T("Connection Error");
        *text = T("We could not connect to the laser engraver!") + two + kBullet + T("Is the USB cable plugged in?")
            + QStringLiteral("\n") + kBullet + T("Is the serial number set in the LASER SYSTEM tab?");
        break;
    case 10:
        *title = T("Connection Error");
        *text = T("We could not connect to the camera system!") + two + kBullet
            + T("Is the Pexo ethernet cable plugged in?") + QStringLiteral("\n") + kBullet
            + T("Is the serial number set in the LASER SYSTEM tab?");
        break;
    case 11:
        *title = T("USB Busy");
        *text = T("We could not command the machine") + two + kBullet + T("Is the machine in JOG mode?")
            + QStringLiteral("\n") + kBullet + T("Is a job running on the machine?");
        break;
    case 12:
        *title = T("Camera Error");
        *text = T("The vision system received an empty image from the left overhead camera.") + two + contact;
        break;
    case 13:
        *title = T("Camera Error");
        *text = T("The vision system received an empty image from the right overhead camera.") + two + contact;
        break;
    case 14:
        *title = T("Camera Calibration Error");
        *text = T("The calibration target is missing or incorrectly oriented.") + two
            + T("Verify that the calibration target is on the machine bed with the green circle in the upper left "
                "corner.");
        break;
    case 15:
        *title = T("Camera Error");
        *text = T("One of the overhead cameras is mounted incorrectly.") + two + contact;
        break;
    // The program name is filled in through %1, so it stays the same in every language and out of
    // the sentences to be translated.
    case 16:
        *title = T("Calibration Parameter File not Found.");
        *text = T("Calibration parameter file not found.") + QStringLiteral("\n")
            + T("The %1 installation may have been corrupted.").arg(QStringLiteral("Job Manager")) + two
            + T("Re-install the %1 and try again.").arg(QStringLiteral("Job Manager"));
        break;
    case 17:
        *title = T("Calibration Parameters not Found.");
        *text = T("Calibration parameters not found for current machine type.") + two
            + T("Verify that the machine type is supported or contact Talvex Support for assistance.");
        break;
    case 18:
        *title = T("Lens Camera Calibration: Offset out of Range");
        *text = T("The lens camera offset routine produced an invalid value.") + two
            + rerunUnder("Rerun the lens camera calibration under the %1 > %2 window.") + QStringLiteral(" ") + contact;
        break;
    case 19:
        *title = T("Lens camera calibration incomplete or outdated.");
        *text = T("Required calibration parameters missing or incomplete.") + two
            + T("Please run lens camera calibration procedure or contact Talvex Support for assistance.");
        break;
    // An unlisted code empties both strings, so nothing from an earlier use remains in them, and
    // the false result makes visionError() abort the camera work instead of showing a box.
    default:
        title->clear();
        text->clear();
        return false;
    }
    return true;
}

bool MainWindowJM::cameraViewShowing() const
{
    // The two calibrations are looked up as the second dialog, the hunt as the open dialog: these
    // are separate states of the scene, so both have to be asked.
    const bool calibrationOrHunt = qmlManager->secondDialog() == DialogTypes::DialogDoorCamCalib
        || qmlManager->secondDialog() == DialogTypes::DialogLensCamCalib
        || qmlManager->openDialog() == DialogTypes::DialogHunting;
    // An awaited preview or an open dialog is not enough: the video must be on view as well.
    // Otherwise connection errors are kept back by visionError().
    return (printPreviewPending || calibrationOrHunt) && previewManager->isViewingVideo();
}

void MainWindowJM::visionError(SorvekVision::ERROR_CODES errorCode)
{
    const int code = int(errorCode);
    const SelectedMachine machine = MachineSelection::current();
    // For a machine of another family the error is dropped altogether, not kept for a later
    // preview.
    if (!machine.isSorvek)
        return;
    qDebug() << "Vision error received" << code;

    if (code == 9 || code == 10 || code == 11) {
        // A reference to the member itself, so the assignments below change the window's state.
        // Being a plain flag, it turns several errors of one kind into a single later message.
        bool &pending = code == 9 ? usbConnectionErrorPending
                                  : (code == 10 ? cameraConnectionErrorPending : usbBusyPending);
        // Nobody is looking at a camera picture, so the connection error waits until
        // showPrintPreview() hands it in again. If the view is still not showing then, the flag is
        // simply set once more.
        if (!cameraViewShowing()) {
            pending = true;
            return;
        }
        // Cleared before the state is asked: an error that has meanwhile become outdated is
        // dropped for good, not repeated at the next preview.
        pending = false;
        // Code 10 concerns the camera system, about which the USB state says nothing, so it is
        // shown without this test.
        if (code != 10) {
            if (!machine.sorvek) {
                // Without an object the state cannot be compared; the method goes on and shows the
                // message rather than losing it.
                qCritical() << "Could not cast to Sorvek";
            } else {
                const Sorvek::SystemState state = machine.sorvek->comm();
                // The link is up again, so the report that it could not be reached no longer
                // holds.
                if (code == 9 && state != Sorvek::SystemDisconnected)
                    return;
                // A busy report holds only while the machine is connected and occupied. Once it is
                // idle there is nothing left to tell, and a disconnected one is not busy.
                if (code == 11 && (state == Sorvek::SystemDisconnected || state == Sorvek::SystemIdle))
                    return;
            }
        }
    }

    QString title;
    QString text;
    const bool known = visionErrorText(code, &title, &text);
    if (!known) {
        emit signal_abortCameraProcesses();
        return;
    }
    if (code == 16)
        previewManager->setIsViewingVideo(false);
    // Codes 10 and 11 leave the current dialog open beneath their message; the other listed codes
    // end the calibration, hunt or preview dialog first.
    if (code != 10 && code != 11)
        emit signal_cancelCurrentDialog();
    // Missing calibration parameters also stop the running camera work, in addition to closing the
    // dialog and showing the message.
    if (code == 19)
        emit signal_abortCameraProcesses();
    if (!title.isEmpty() && !text.isEmpty())
        showErrorMessage(title, text);
}

// Preview ---------------------------------------------------------------------

void MainWindowJM::startPrintPreview()
{
    // Only marks that a preview is awaited. From here on cameraViewShowing() can be true without a
    // calibration or hunting dialog, as soon as the video is on view.
    printPreviewPending = true;
}

void MainWindowJM::showPrintPreview()
{
    // Leaving here for a machine without cameras keeps the pending flags untouched for a later
    // preview.
    const SelectedMachine machine = MachineSelection::current();
    if (!machine.camEnabled || !machine.isSorvek)
        return;
    // Each kept error goes through visionError() again, which checks it against the present state
    // and clears its flag. The three tests are independent, so one preview may bring up more than
    // one message.
    if (usbConnectionErrorPending)
        visionError(SorvekVision::ERROR_INVALID_USB_DEVICE);
    if (cameraConnectionErrorPending)
        visionError(SorvekVision::ERROR_INVALID_CAPTURE_SOURCE);
    if (usbBusyPending)
        visionError(SorvekVision::ERROR_USB_DEVICE_BUSY);
}

void MainWindowJM::cancelPrintPreview()
{
    // The kept connection errors are not cleared along with it: they wait for the next preview
    // that is shown.
    printPreviewPending = false;
}

void MainWindowJM::startOverheadPreview()
{
    qDebug() << "startOverheadPreview";
    const SelectedMachine machine = MachineSelection::current();
    if (!machine.isSorvek || !machine.camEnabled)
        return;
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    const std::shared_ptr<QmlStructure> row = jobs ? jobs->currentItem() : nullptr;
    // Without a current job the preview starts without auto focus.
    const bool autoFocus = row && row->get(QStringLiteral("Global_") + QStringLiteral("autoFocus")).toBool();
    qDebug() << "Auto Focus enabled: " << autoFocus;
    // -1 stands for no auto focus. It stays distinct from a stored thickness of 0, which is passed
    // on as a height of its own.
    double height = -1;
    if (autoFocus) {
        // The row is not tested again: autoFocus can only be true where there is one. A thickness
        // that is not a number reads as 0.
        height = row->get(QStringLiteral("Default_") + QStringLiteral("materialThickness")).toDouble();
        qDebug() << "Auto Focus height: " << height;
    }
    if (!machine.sorvek) {
        qCritical() << "Could not cast to Sorvek";
        return;
    }
    emit signal_toSorvekStartOverheadPreview(machine.sorvek.get(), height);
}

void MainWindowJM::updateOverheadFocus(int focusLeft, int focusRight, bool setControl)
{
    // Sets both cameras in one call and leaves the choice of setControl to the sender, whereas
    // receivedUpdateFocus() sets one camera and always passes true.
    previewManager->setFocusLevelLeft(focusLeft, setControl);
    previewManager->setFocusLevelRight(focusRight, setControl);
}

void MainWindowJM::receivedUpdateFocus(int cam, int focus)
{
    // Camera 0 is the left one and 1 the right one; any other number is ignored without a message.
    if (cam == 0)
        previewManager->setFocusLevelLeft(focus, true);
    else if (cam == 1)
        previewManager->setFocusLevelRight(focus, true);
}
