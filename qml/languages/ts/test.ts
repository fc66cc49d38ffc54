<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>»Organize Jobs«</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>»Select All Jobs to be Moved From Uncategorized Jobs«</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>»Ok«</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemDialog</name>
        <message>
            <source>New Laser System</source>
            <translation>»New Laser System«</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>»Back«</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>»Finish«</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>»Next«</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>»Invalid«</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>»Not Installed«</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>»Skip«</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>»Systems on your network«</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>»Searching for systems on your network«</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>»No laser systems found on your network!«</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>»Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.«</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>»This feature does not work for the following types of engravers«</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>»Original«</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>»My system isn't listed«</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>»Add Manually«</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>»Select the system series«</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>»Select the model«</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>»Select which %1 laser is installed«</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>»Provide printing information«</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>»IP Address«</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>»Choose the %1 instead«</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>»Print Driver«</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>»Provide additional information (optional)«</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>»Serial Number«</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>»This is the serial number seen in the config menu.«</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>»This is NOT the serial number printed on the back of the machine.«</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>»Pexo System Installed«</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>»Field Size«</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>»Give this laser system a name«</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>»The laser system must be given a name«</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>»The laser system name must be unique«</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>»%1 Laser«</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>»Use %1 instead«</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>»Other«</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>»Success!«</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>»Unable to connect to currently selected machine. Please make sure that the machine is turned on.«</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>»Unable to execute action on machine. The machine's firmware may require an update.«</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>»Unable to access selected file.«</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>»The saved jobs have been backed up successfully.«</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>»The configuration has been backed up successfully.«</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>»The saved jobs have been restored successfully.«</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>»The configuration has been restored successfully. Please reboot the laser system.«</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>»The screenshot has been saved successfully.«</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>»The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.«</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>»Off«</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>»Thickness«</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>»Plunger«</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>»Troubleshooting«</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>»Talvex Settings«</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>»Print Queue«</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>»Camera System«</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>»Close«</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>»Calibration«</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>»Calibrate Overhead Cameras«</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>»Calibrate Lens Camera«</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>»Live Video Feed«</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>»Overhead Camera«</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>»Lens Carriage Camera«</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>»Lens Camera Calibration«</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>»Overhead Camera Calibration«</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>»Proceed«</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>»Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.«</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>»The overhead cameras of %1 will be calibrated.«</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>»Press Proceed when you are ready.«</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>»Calibrating the overhead cameras...«</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>»This may take a few minutes.«</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>»Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.«</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>»The calibration pattern will be sent to %1.«</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>»Press Proceed to send it.«</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>»The calibration pattern was sent to the machine. Start the job on the machine.«</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>»Wait until the pattern has been engraved and leave the material in place.«</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>»The carriage moves to the calibration marks and looks for the engraved pattern...«</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>»Starting the calibration...«</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>»Registration Mark %1«</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>»Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.«</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>»Confirm &amp; Print«</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>»Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.«</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>»Please Wait...«</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>»Please wait while the exact location of the registration marks are being found...«</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>»Proceed«</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>»Previous Step«</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>»Choose Another Mark«</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>»Restore Preview Size«</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>»Shrink Preview Size«</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>»Red«</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>»Green«</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>»Blue«</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>»Dark Red«</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>»Dark Green«</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>»Dark Blue«</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>»Yellow«</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>»Magenta«</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>»Cyan«</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>»Dark Yellow«</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>»Dark Magenta«</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>»Dark Cyan«</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>»Black«</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>»90% Gray«</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>»80% Gray«</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>»70% Gray«</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>»60% Gray«</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>»50% Gray«</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>»40% Gray«</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>»30% Gray«</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>»20% Gray«</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>»10% Gray«</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>»CMYK Red«</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>»CMYK Green«</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>»CMYK Blue«</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>»CMYK Yellow«</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>»CMYK Magenta«</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>»CMYK Cyan«</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>»CMYK Black«</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>»CMYK 90% Gray«</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>»CMYK 80% Gray«</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>»CMYK 70% Gray«</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>»CMYK 60% Gray«</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>»CMYK 50% Gray«</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>»CMYK 40% Gray«</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>»CMYK 30% Gray«</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>»CMYK 20% Gray«</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>»CMYK 10% Gray«</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>»Invalid«</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>»Reboot Notification«</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>»The program must restart for this to take effect.«</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>»Would you like to restart the program now?«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>»The setting could not be saved. Another program may be using the configuration; please try again.«</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>»The setting could not be saved. The disk may be full; please make room and try again.«</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>»Create Contruction Line«</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>»Hide %1«</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>»Dashboard«</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>»Show %1«</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>»Open %1«</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>»Job Manager«</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>»Print Queue«</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>»Talvex Settings«</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>»Quit (Not Recommended)«</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>»A print job is being received!«</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>»Printing page %1 of %2«</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>»Connecting to %1.«</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>»Could not connect to the specified IP Address: %1«</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>»Proxy Solution«</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>»Talvex Settings«</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>»Advanced Options«</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>»It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.«</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>»Sending %1 KB to %2.«</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>»Finished sending print file.«</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>»Sent %1 KB of %2 KB.«</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>»An error occured.«</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>»Print Error«</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>»Could not connect to the specified driver: %1«</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>»Could not send the print file to %1: %2«</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>»The print file "%1" is empty. Nothing was sent to %2.«</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>»Not all of page %1 of %2 of the print "%3" was sent to %4.«</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>»Not all of the print "%1" was sent to %2.«</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>»The name %1 was not looked up on the network within %2 s.«</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>»The machine stopped taking the data of the print.«</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>»The machine did not answer in time.«</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>»The machine refused the print.«</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>»The machine ended the connection before it had all of the print.«</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>»The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.«</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>»It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.«</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>»It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.«</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>»It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.«</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>»It answered %1 after it had received the print file. Check at the machine, then print the job again.«</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>»It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.«</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>»Note: Job printing has been canceled. This job will not be printed to the laser system.«</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>»Print Generation Error«</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>»Unhandled error occurred.«</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>»If this error persists, contact Talvex Support.«</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>»Generating engrave data.«</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>»Cannot generate %1 data for this laser system.«</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>»Engrave«</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>»To provide a fence, there must be at least one vector process.«</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>»Please provide a valid fence for this stamp job.«</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>»Computing vector profile.«</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>»Unable to determine filled areas for hatching.«</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>»Determining all filled areas.«</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>»Hatch«</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>»Generating page %1 of %2.«</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>»Invalid transform provided for printing this job.«</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>»All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.«</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>»Stamp and 3D jobs cannot be printed with one or more fiber processes.«</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>»This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.«</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>»A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>»Parts of this job lie outside the work area and will not be printed in whole.«</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>»Updating Database«</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>»Hide«</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>»Updating Machines...«</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>»Updating Jobs Table...«</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>»Updating Settings...«</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>»Updating Settings Folder Table...«</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>»Updating Settings Table...«</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>»Updating Job Settings...«</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>»Updating Job Data...«</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>»Finalizing Job Data...«</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>»Updating Hatch Settings...«</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>»Updating Material Settings...«</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>»Removing Duplicate Material Settings...«</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>»Converting Job Settings...«</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>»Renaming table values...«</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>»Updating Job Settings Folders...«</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>»Updating Job Folders...«</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>»Delete %1«</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>»Item(s)«</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>»Save«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>»Print«</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>»Delete«</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>»Dialog Box«</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>»Description«</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>»Save As«</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>»Back«</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>»Next«</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>»Direct Print«</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>»Upload«</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>»Current Machine«</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>»No driver selected«</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>»Print File«</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>»None«</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>»Standard«</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>»There are no jobs in the %1.«</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>»Dashboard«</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>»Talvex Settings«</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>»Open %1«</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>»Job Manager«</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>»Print Queue«</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>»Process is Empty«</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>»Edit Settings«</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>»A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).«</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>»The test grid would have %1 cells; a test grid may have at most %2 cells.«</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>»Value %1 is less than minimum %2«</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>»Value %1 is greater than maximum %2«</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>»length is lower than %1«</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>»length is greater than %1«</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>»lower than %1«</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>»greater than %1«</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>»Engraving is not available for the specified machine: %1«</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>»Grayscale 3D dithering is not available for the specified machine: %1«</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>»Invalid engrave resolution has been specified: %1«</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>»Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.«</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>»Minimum Value«</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>»Maximum Value«</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>»Invalid Format«</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>»Invalid Number«</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>»Export Job Settings«</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>»Settings Name«</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>»Export Empty Processes«</translation>
        </message>
        <message>
            <source>No</source>
            <translation>»No«</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>»Yes«</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>»Export to Material«</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>»Settings Name«</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>»Upload Firmware«</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>»Upload«</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>»Firmware File«</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>»Hex files (*.hex)«</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>»Current Machine«</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>»No driver selected«</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>»Be sure that the hex file is intended for the selected machine seen above«</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>»Detected Version:«</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>»The checksum does not match! The file is corrupt.«</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>»This hex file does not match the selected machine.«</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>»The file you selected cannot be opened.«</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>»Move Up«</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>»Move Down«</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>»Delete %1«</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>»Folder«</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>»Edit %1 Name«</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>»Add Folder«</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>»Accept«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>»Discarding the job now.«</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>»The %1 executable could not be found.«</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>»Run %1 in the %2 install directory.«</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>»Could not launch the file parser.«</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>»Job data is empty!«</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>»An unknown error occured with the job parser.«</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>»The job parser encountered an error!«</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>»The job is too large: its drawing would take more than %1 MB.«</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>»The job took longer than the converter's time limit of %1 seconds and was stopped.«</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>»The print data is not PostScript.«</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>»The job could not be converted.«</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>»The job is kept and taken in again as soon as there is room for it.«</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>»The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.«</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>»The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.«</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>»The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.«</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>»The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.«</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>»The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.«</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>»The job is too large: drawing a page of it would take more memory than the conversion may use.«</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>»K5 Control Panel«</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>»Configure A %1 Engraver«</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>»No K5 engraver is connected by USB.«</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>»Serial Number«</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>»IP Address«</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>»Netmask«</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>»Gateway«</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>»Offset X«</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>»Offset Y«</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>»Angle Adjust (mrad)«</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>»Small«</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>»Mid«</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>»Large«</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>»Jump (ms)«</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>»Laser Off (ms)«</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>»Laser On (ms)«</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>»Mark (ms)«</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>»Poly (ms)«</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>»Confirm«</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>»This Page is Ignored and Will Not Print«</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>»Select the checkbox next to the page number to re-enable this page«</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>»Save«</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>»Machine«</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>»Name«</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>»Folder«</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>»Subfolder«</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>»Run Time«</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>»Created«</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>»Printed«</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>»Pexo«</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>»Preview«</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>»Processes«</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>»Advanced«</translation>
        </message>
        <message>
            <source>History</source>
            <translation>»History«</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>»Notes«</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>»Snapping«</translation>
        </message>
        <message>
            <source>View</source>
            <translation>»View«</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>»Combined«</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>»Engrave«</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>»Vector«</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>»New Process«</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>»Split by«</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>»Color«</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>»Hairlines«</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>»Merge with«</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>»Recent Print History«</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>»Machine Name«</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>»Type Notes Here«</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>»Import Job Settings«</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>»Export Job Settings«</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>»Quick Print«</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>»Connect«</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>»Disconnect«</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>»No Preview Averaging«</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>»Batch Average Preview«</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>»Running Average Preview«</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>»Enable Adaptive Auto Exposure«</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>»Disable Adaptive Auto Exposure«</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>»Select All«</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>»Undo«</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>»Redo«</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>»Move Items to Process«</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>»Copy«</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>»Cut«</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>»Paste«</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>»Paste In Place«</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>»Duplicate«</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>»Flip Horizontally«</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>»Flip Vertically«</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>»Delete %1«</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>»Item(s)«</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>»Group Items«</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>»Ungroup Items«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>»The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.«</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>»The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.«</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>»Parts of the drawing could not be read and are left out of the job:«</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>»The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.«</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>»HD+ stopped because the door was opened.«</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>»HD+ stopped because the table was moved.«</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>»HD+ stopped because a job started.«</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>»HD+ stopped because the carriage was moved.«</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>»HD+ stopped because of a user interaction at the laser system.«</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>»HD+ stopped because a rotary is connected.«</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>»HD+ stopped for an unknown reason: %1«</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>»Group Items«</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>»Ungroup Items«</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>»Generating hatch pattern %1 of %2.«</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>»Finalizing hatch patterns.«</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>»Hatch %1«</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>»Add Hatching«</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>»Hatch Angle Array«</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>»Name«</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>»Move Up«</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>»Move Down«</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>»Delete %1«</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>»Hatch«</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>»Style«</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>»Spacing«</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>»Angle«</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>»deg.«</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>»Passes«</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>»%1 Mode«</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>»The carriage will follow the area visible in the preview to provide high-definition images of the work area.«</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>»Serial Number«</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>»Error Text«</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>»Connection Error«</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>»An error occured in communicating with an engraver.«</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>»Job Name«</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>»Last Printed«</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>»Removed«</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>»Hunting Routine«</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>»Please wait while the exact location of the registration marks are being found...«</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>»Note: The machine must be plugged in via USB and the serial number must be properly set.«</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>»Tool Tip«</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>»Load Job Settings Item«</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>»Select Library Setting«</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>»Import«</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>»There are no job settings to be imported.«</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>»Load Material Library Item«</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>»Select Library Setting«</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>»Import«</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>»Engrave«</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>»Hatch«</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>»Vector«</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>»Processing job...«</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>»Saving job...«</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>»Incoming data...«</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>»Machine«</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>»Close«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>»The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.«</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>»The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>»Both Interlocks Open«</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>»Interlock %1 Open«</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>»Make sure the lid is fully closed.«</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>»The job "%1" has changes that have not been saved.«</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>»Do you want to save them?«</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>»Unsaved Changes«</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>»Auto Focus«</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>»Resolution«</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>»Engraving Direction«</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>»Are you sure you want to revert the graphics and all processes to their original state?«</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>»All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1«</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>»Dashboard«</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>»Revert Confirmation«</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>»Last Printed«</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>»Created«</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>»Run Time«</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>»Not Calculated«</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>»Rim-Style«</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>»3-Jaw Chuck«</translation>
        </message>
        <message>
            <source>None</source>
            <translation>»None«</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>»Custom«</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>»Center-Center«</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>»Left-Center«</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>»Right-Center«</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>»Center-Top«</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>»Center-Bottom«</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>»Top-Left«</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>»Top-Right«</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>»Bottom-Left«</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>»Bottom-Right«</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>»Engrave Type«</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>»Standard«</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>»Stamp«</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>»Vector Grid«</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>»Copies«</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>»Centering Point«</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>»X Position«</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>»Y Position«</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>»%1 Offset«</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>»Offsets the centering point to the right with positive values«</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>»Offsets the centering point downwards with positive values«</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>»Speed Comp«</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>»Power Comp«</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>»Rotary«</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>»Type«</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>»Rotary Diameter«</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>»Page Width«</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>»Page Height«</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>»Stamp Settings«</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>»Shoulder«</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>»Widening«</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>»Fence«</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>»Outside Vector«</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>»Bounding Area«</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>»Fence Margins«</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>»Job«</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>»Material«</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>»Job Settings«</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>»Select a Sub Folder«</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>»Select an Item«</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>»Delete %1«</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>»Move %1 Up«</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>»Move %1 Down«</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>»Set as Default«</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>»Edit %1«</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>»Quick Print«</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>»Add Subfolder«</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>»Accept«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>»No Subfolders«</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>»Click here to add a new subfolder.«</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>»This will start you on your journey to creating your very own library!«</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>»Select a Printer«</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>»Job was aborted.«</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>»Finished generating print file.«</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>»Nothing to engrave or cut.«</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>»Print Error«</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>»The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>»Job Settings Information«</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>»Auto Focus«</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>»Enabled«</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>»Disabled«</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>»Click here, or export your settings from a job, to populate this subfolder.«</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>»Folders«</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>»Folders«</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>»No Uncategorized Jobs«</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>»Print some artwork from your favorite program.«</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>»Pictures that could not be read: %1«</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>»Parts nested deeper than %1 levels«</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>»Copies of parts and pattern fills that would be too large«</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>»Everything from line %1 on, where the drawing's text is damaged«</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>»Markers (arrowheads and dots) at the ends and corners of lines«</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>»Letter«</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>»Number«</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>»Character«</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>»Deleted Job«</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>»Search Results For %1«</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>»If this error persists, contact Talvex Support.«</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>»The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.«</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>»The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.«</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>»The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.«</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>»The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.«</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>»The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.«</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>»The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.«</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>»The %1 cannot link to the %2.«</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>»This is commonly because the %1 is not currently running.«</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>»The program will now exit.«</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>»Communication Link Error«</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>»Waveform«</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>»Advanced Options«</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>»Close«</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>»Choose a file«</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>»Backup and Restore«</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>»Backup Configuration«</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>»Restore Configuration«</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>»Backup Saved Jobs«</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>»Restore Saved Jobs«</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>»Utilities«</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>»Save Machine UI Screenshot«</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>»Not Installed«</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>»Control Panel«</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>»Camera System«</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>»Advanced Options«</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>»Upload Firmware«</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>»Upload Print File«</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>»Machine Name«</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>»Printing Type«</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>»Ethernet«</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>»Driver«</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>»IP Address«</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>»Print Driver«</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>»Serial Number«</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>»This is the serial number seen in the config menu.«</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>»This is NOT the serial number printed on the back of the machine.«</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>»Machine Series«</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>»Machine Type«</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>»Field Size«</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>»Laser Power«</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>»Watts«</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>»Pexo System Installed«</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>»Save«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>»Laser systems need a valid, unique name and at least one valid laser.«</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>»The IP address is not valid: no machine can be reached there.«</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>»The USB cable is currently %1.«</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>»connected«</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>»disconnected«</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>»Check the USB cable and the serial number.«</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>»The camera system is currently %1.«</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>»Check the Pexo ethernet cable and the serial number.«</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>»Check the ethernet cable or wifi settings.«</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>»Select a Printer«</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>»Move %1 Up«</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>»Laser System«</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>»Move %1 Down«</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>»Add Laser System«</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>»Delete %1«</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>»To get started, you'll first need to add a new laser system.«</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>»New Machine«</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>»New Machine«</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>»Machine Naming Error«</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>»A machine called '%1' already exists!«</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>»Please rename this machine to something unique.«</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>»Delete Confirmation«</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>»Are you sure you want to delete this machine?«</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>»%1 and all materials associated with this machine will be deleted permanently.«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>»The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.«</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>»JOBS«</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>»MATERIAL SETTINGS«</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>»JOB SETTINGS«</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>»LASER SYSTEM«</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>»Select a Printer«</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>»Save«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>»Print«</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>»Delete«</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>»Reboot Notification«</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>»The program will automatically reopen.«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>»The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.«</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>»If this error persists, contact Talvex Support.«</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>»No test grid was made of these settings:«</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>»The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.«</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>»Job Not Printed«</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>»The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.«</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>»These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.«</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>»The group the jobs were to go to was removed meanwhile; no job was moved.«</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>»A picked job was removed meanwhile; it was not moved.«</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>»Print Error«</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>»The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.«</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>»The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.«</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>»Unsaved Changes«</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>»The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.«</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>»and %1 more, all named in the program log«</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>»Material Information«</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>»Edit Information«</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>»Subfolder«</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>»Name«</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>»Settings«</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>»Notes«</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>»Provided by %1«</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>»Type Notes Here«</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>»Engrave«</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>»Hatch«</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>»Vector«</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>»Message«</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>»Do not show this message again?«</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>»Click to see advanced options«</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>»Advanced Options«</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>»Enable countdown«</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>»The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.«</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>»Move Selection«</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>»New Hatch Angle Array«</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>»Hatching Array %1«</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>»deg.«</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>»Start«</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>»Increment«</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>»Count«</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>»Save«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>»Send to JM«</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>»Discard«</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>»The job "%1" could not be saved to the database; the changes made to it were not saved.«</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>»If this error persists, contact Talvex Support.«</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>»Dashboard Error«</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>»The file could not be opened for reading.«</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>»Database Error«</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>»Database could not add item to: %1.«</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>»Job data«</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>»Settings«</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>»New jobs«</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>»The job "%1" is kept and will be stored as soon as the database is available.«</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>»The print job "%1" could not be written to the disk.«</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>»Discarding the job now.«</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>»The print job is empty: it holds no print data.«</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>»The print job "%1" is empty: it holds no print data.«</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>»The job is kept and taken in again at the next start.«</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>»The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.«</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>»The job was cancelled in the dashboard.«</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>»The job is kept and taken in again as soon as there is room for it.«</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>»The printing system keeps the job and sends it again later.«</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>»The print job could not be written to the disk.«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>»Parts of the drawing could not be read and are left out of the job:«</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>»Parts of the drawing of the job "%1" could not be read and are left out of it:«</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>»The print job could not be taken in: too many files are open at once.«</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>»The print job "%1" could not be taken in: too many files are open at once.«</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>»The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.«</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>»Everything«</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>»Vector«</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>»Engrave«</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>»Images«</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>»Pasted Items«</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>»Selection«</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>»Paste«</translation>
        </message>
    </context>
    <context>
        <name>PowerTag</name>
        <message>
            <source>Watt</source>
            <translation>»Watt«</translation>
        </message>
    </context>
    <context>
        <name>PreviewManager</name>
        <message>
            <source>Engrave</source>
            <translation>»Engrave«</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>»Vector«</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>»Camera jobs must only have one page.«</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>»Camera jobs for the Sorvek are only supported through the %1.«</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>»Talvex Job Manager«</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>»Click on the %1 button to save the job to the %2 where the job can then be printed.«</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>»Send to JM«</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>»Zoom Out«</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>»Zoom In«</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>»To Fit«</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>»To Table«</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>»No Laser System is Selected.«</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>»This Page is Ignored and Will Not Print«</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>»Open the %1 and make sure there is at least one engraver in the %2 tab.«</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>»LASER SYSTEM«</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>»If there is already one or more existing engravers, make sure that one of them is selected.«</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>»Select the checkbox next to the page number to re-enable this page«</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>»Open %1«</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>»Job Manager«</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>»Processes«</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>»Selection«</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>»Pages:«</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>»Print Page«</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>»Edit«</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>»Pan«</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>»Selection Tool«</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>»Construction Line«</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>»Revert To Original Graphics«</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>»Undo«</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>»Redo«</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>»Group Items«</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>»Ungroup Items«</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>»Flip Horizontally«</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>»Flip Vertically«</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>»Scale width and height proportionally«</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>»Scale width and height independently«</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>»Boundary«</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>»Camera«</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>»Pause overhead video stream.«</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>»Start overhead video stream.«</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>»Reconnect to Vision System«</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>»%1 Vision Controls«</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>»Enable artwork contrast«</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>»Copy Background Image«</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>»Close«</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>»See more detail with %1«</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>»Don't Show Again«</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>»The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.«</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>»Diameter«</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>»Maximum Diameter«</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>»Print Warning«</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>»Upload Print File«</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>»Upload«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>»Improper print file detected«</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>»Job Manager Print History«</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>»Show More«</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>»Print Queue«</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>»No jobs are queued up to print...«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>»Print Error«</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>»Cannot quick print a multi-paged Pexo job.«</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>»Registration Marks Error«</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>»There are no registration marks to hunt for.«</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>»There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.«</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>»Incompatible Machine«</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>»The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>»The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.«</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>»If this error persists, contact Talvex Support.«</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>»The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.«</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>»Print Error«</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>»The job to print could not be found.«</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>»The calibration print file is not available in this version.«</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>»Firmware Error«</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>»The file you selected does not exist.«</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>»The file you selected cannot be opened.«</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>»The file you selected is empty.«</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>»Firmware Update«</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>»The new firmware file is being sent to the machine.«</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>»Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.«</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>»Print Queue«</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>»Waiting for other queued items.«</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>»The drawing of the job "%1" could not be read. The job was not printed.«</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>»The machine to print the job "%1" to is no longer set up. The job was not printed.«</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>»The settings of the job "%1" could not be read. The job was not printed.«</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>»The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.«</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>»The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.«</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>»The print "%1" was not sent: the program ended before its turn.«</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>»The machine to print the calibration pattern to is no longer set up. The pattern was not printed.«</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>»The machine to send the file to is no longer set up. The file was not sent.«</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>»The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.«</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>»The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.«</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>»Print Not Recorded«</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>»The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.«</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>»These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.«</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>»The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.«</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>»The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>»Parts of the drawing of the job "%1" could not be read and are left out of it:«</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>»page 1 of %1 reached the machine, the rest did not«</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>»pages 1 to %1 of %2 reached the machine, the rest did not«</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>»The machine of the print "%1" was removed from the machine list while the print was being sent: %2.«</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>»The machine "%1" was changed to another model while the print "%2" was being sent: %3.«</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>»The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.«</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>»The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.«</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>»The program ended while the print "%1" was being sent: %2.«</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>»The program ended before these prints had reached their machines. They were not sent; print them again:«</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>»page 1 of %1 reached the machine, the rest did not«</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>»pages 1 to %1 of %2 reached the machine, the rest did not«</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>»"%1" to %2«</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>»page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent«</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>»The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:«</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>»Print Not Confirmed«</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>»Create Process From Selection«</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>»Delete %1«</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>»Process«</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>»Merge Processes«</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>»Move Items to Process«</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>»Split by Color«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>»Unable to split this process by color.«</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>»Check that there are multiple colors in this process.«</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>»Split by Hairlines«</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>»Unable to split this process by hairlines.«</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>»Check that there are some objects with hairline outlines and some objects with fills or thick outlines.«</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>»Hatch«</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>»Import Job Settings«</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>»Import Material Settings«</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>»Some of the chosen items were not moved to this process.«</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>»A vector process cuts only outlines: filled objects without an outline and images stay where they are.«</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>»Delete %1«</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>»Process«</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>»Import Material Settings«</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>»Export to Material«</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>»Split by«</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>»Color«</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>»Hairlines«</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>»Merge with«</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>»Finalizing processes.«</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>»Initializing processes.«</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>»Generating process data %1 of %2.«</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>»Create Process«</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>»Edit Process Query«</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>»Process Name«</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>»New Process«</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>»Please enter in a name.«</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>»Process Type«</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>»Select Objects By...«</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>»Selection«</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>»Everything Else«</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>»Color Only«</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>»Images Only«</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>»Hairlines Only«</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>»Fills Only«</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>»Color and Hairlines«</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>»Color and Fills«</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>»Color«</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>»This query conflicts with the following query«</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>»More Information«</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>»Query conflicts can occur when queries are not specific enough or when they have similar components to another query.«</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>»For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.«</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>»Color«</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>»Hairlines«</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>»Fills«</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>»Images«</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>»Selection«</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>»Everything Else«</translation>
        </message>
        <message>
            <source>All</source>
            <translation>»All«</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>»Complex«</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>»Show«</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>»Engrave«</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>»Vector«</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>»Hatch«</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>»Off«</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>»Process is Empty«</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>»Speed«</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>»Power«</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>»Freq«</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>»Calculating run time...«</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>»Run Time«</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>»%1 hatch«</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>»%1 hatches«</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>»Talvex Settings«</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>»Talvex Settings«</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>»Customize the Program«</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>»Save«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>»Close«</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>»Display«</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>»Alerts«</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>»Database«</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>»Advanced Options«</translation>
        </message>
        <message>
            <source>About</source>
            <translation>»About«</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>»Language«</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>»Default Length Units«</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>»Clicking %1 will save the changes and restart the program.«</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>»Uses the settings from the last job that was either sent to the %1 or printed from the %2.«</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>»Job Manager«</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>»Dashboard«</translation>
        </message>
        <message>
            <source>Automatically splits by color whenever a new job is received.</source>
            <translation>»Automatically splits by color whenever a new job is received.«</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>»Automatically splits by hairlines whenever a new job is received.«</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>»Automatically splits by color and hairlines whenever a new job is received.«</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>»New Job Settings«</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>»Previous Settings«</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>»Split by Color«</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>»Split by Hairlines«</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>»Split by Color and Hairlines«</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>»One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.«</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>»Open %1 Automatically«</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>»When %1 is clicked, and this option is on, the %2 will automatically be opened.«</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>»Send to JM«</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>»Discard After Printing«</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>»When %1 is clicked, and this option is on, the job will be discarded.«</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>»Print«</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>»Auto Extend Margins«</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>»Automatically expands printable area to the full extents of the table for new jobs.«</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>»Close After Saving«</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>»When %1 is clicked, and this option is on, the job edit dialog will be closed.«</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>»Close After Printing«</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>»Show Confirmation When...«</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>»Deleting Machines«</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>»Deleting Folders«</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>»Deleting Subfolders«</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>»Deleting Jobs/Materials«</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>»Manage Database Contents«</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>»Backup Database«</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>»Restore Database«</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>»Compress Database«</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>»Clear Entire Database«</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>»Clear All Jobs«</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>»Clear Uncategorized«</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>»Clear Dashboard Jobs«</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>»Copyright %1 %2 All rights reserved.«</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>»Build Date«</translation>
        </message>
        <message>
            <source>Talvex Dashboard</source>
            <translation>»Talvex Dashboard«</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>»Talvex Job Manager«</translation>
        </message>
        <message>
            <source>APGL Ghostscript</source>
            <translation>»APGL Ghostscript«</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>»Proxy Solution«</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>»This option fixes issues caused by using a proxy network.«</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>»Disable Cameras«</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>»This option disables all camera features.«</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>»Video Feed On«</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>»This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.«</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>»Video«</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>»Hairline Threshold«</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>»Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.«</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>»Inches«</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>»Centimeters«</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>»Millimeters«</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>»Line Stitching«</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>»Separate Whitespace«</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>»Standard Colors«</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>»Ok«</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_ProcessType</name>
        <message>
            <source>Off</source>
            <translation>»Off«</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>»Engrave«</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>»Hatch«</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>»Vector«</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Watts</source>
            <translation>»Watts«</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>»Not Installed«</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>»User Already Connected«</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>»Calibraion processing running. Cannot connect to vision system.«</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>»Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.«</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>»Do you want to disconnect user "%1" from vision system?«</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>»Hatching %1«</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>»Program Error«</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>»The %1 can only be started through the %2.«</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>»Dashboard Error«</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>»An instance of the %1 is already running. Close out of the existing instance and then try again.«</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>»Job was aborted.«</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>»The folder %1 cannot be written, so the %2 cannot start.«</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>»The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.«</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>»The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.«</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>»The crash detection system of the %1 does not start, so the %1 cannot start.«</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>»Job Manager«</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>»The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.«</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>»The program will now exit.«</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>»OpenGL Incompatibility«</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>»The current graphics driver does not support OpenGL.«</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>»The current graphics driver does not support OpenGL 3.0 or newer.«</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>»The program has encountered an unexpected error«</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>»A crash log has been created«</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>»Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.«</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>»heartbeat«</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>»The changes could not be saved to the database. Another program may have removed the item meanwhile.«</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>»If this error persists, contact Talvex Support.«</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>»The changes could not be saved to the database. Another program may be using it; please try again.«</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>»The changes could not be saved to the database; please try again.«</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>»Delete Confirmation«</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>»Are you sure you want to delete this folder?«</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>»%1 and all items/subfolders within this folder will be deleted permanently.«</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>»Are you sure you want to delete this subfolder?«</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>»%1 and all items within this subfolder will be deleted permanently.«</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>»Are you sure you want to delete this item?«</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>»Delete Confirmation«</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>»Initial Print«</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>»Saved As New«</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>»Non-Existant Machine«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>»The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.«</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>»The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.«</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>»The material could not be imported: another program has changed it meanwhile into a material of another kind.«</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>»Please choose a valid subfolder to save to.«</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>»Please choose a valid folder to save to.«</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>»The job settings could not be imported: their stored settings are damaged or empty.«</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>»The material could not be imported: its stored settings are damaged or empty.«</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>»The job settings could not be imported: these of their settings hold no valid value: %1.«</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>»The material could not be imported: these of its settings hold no valid value: %1.«</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>»Unable to print job because data has not been fully saved to the database.«</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>»If this error persists, contact Talvex Support.«</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>»The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.«</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>»The job could not be saved to the database; the changes are still in the job editor.«</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>»The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.«</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>»The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.«</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>»The job "%1" could not be saved to the database; the changes made to it were not saved.«</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>»The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.«</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>»The job was moved or removed while the question was open; nothing was deleted.«</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>»No Laser«</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>»Waveform«</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>»Extended«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>»The machine action cannot start yet: the system is short of resources. It starts as soon as it can.«</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>»Selection«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>»You are about to edit a complex process query. Only simple queries can be created or edited.«</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>»Complex queries will be overwritten if changes are saved.«</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>»Would you like to continue?«</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>»Talvex Settings«</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>»Troubleshooting«</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>»Open %1«</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>»Job Manager«</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>»Print Queue«</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>»Backup Database«</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>»Database Compression«</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>»Compressing...«</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>»The previous job data may not have been fully saved to the database.«</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>»If this error persists, contact Talvex Support.«</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>»Reboot Notification«</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>»Closing the program now.«</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>»The program will automatically reopen.«</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>»Database Files«</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>»No file selected«</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>»Save Database«</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>»Database Backup Error«</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>»The database could not be backed up.«</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>»The database can be compressed by %1«</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>»Would you like to compress the database?«</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>»Choosing to do so may take a couple of minutes and will require a program restart.«</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>»Database compression failed.«</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>»Database Backup Request«</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>»Would you like to backup this database before restoring to a previous database file?«</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>»Cancelling restore process.«</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>»Open Database File«</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>»Database Restore Error«</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>»The database could not be restored.«</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>»The file %1 does not exist.«</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>»Delete Confirmation«</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>»Are you sure you want to delete the contents of the entire database?«</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>»Are you sure you want to delete all jobs in the database?«</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>»Are you sure you want to delete all queued jobs in the database?«</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>»Are you sure you want to delete all uncategorized jobs in the database?«</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>»The database is about to be updated. It is recommended that you backup the database.«</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>»Would you like to backup the database before proceding?«</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>»A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.«</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>»Would you like to continue?«</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>»Incompatible Database«</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>»The main database could not be deleted.«</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>»The configuration database could not be deleted.«</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>»Database Error«</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>»Unreadable Database«</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>»The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.«</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>»Database Update Error«</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>»The database cannot be updated: its tables are not those of its version. It was left as it is.«</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>»The database could not be copied before the update. It was left as it is.«</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>»A step of the update failed.«</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>»The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.«</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>»The database update failed. The database was restored to its state before the update.«</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>»The database could not be cleared.«</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>»The Job Manager did not close.«</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>»Database Restore«</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>»These jobs printed into the suite are not in the restored database; print them again:«</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>»The database was cleared, but the program settings could not be reset.«</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>»These jobs printed into the suite are in the restored database without the changes made to them since the backup:«</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>»Job Manager«</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>»The Job Manager could not be started.«</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>»The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.«</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>»The database file cannot be written, so it cannot be updated. The database was left as it is.«</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>»Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.«</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>»Dashboard Error«</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>»The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.«</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>»The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.«</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>»The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.«</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>»Material Library«</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>»The material library that comes with the program could not be put in place of the one in use, which stays in use.«</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>»The material library that comes with the program could not be put in place: machines added now get none of its material settings.«</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>»The program's installation may be damaged: install it again.«</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>»The disk may be full: make room on it and start the Dashboard again.«</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>»The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.«</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>»The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.«</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>»The Dashboard ended before the database was backed up to %1: back it up again.«</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>»The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.«</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>»Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.«</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>»The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.«</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>»Recent Changes«</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>»Close«</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>»We made some important changes recently!«</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>»The default value for air assist has changed:«</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>»New engrave processes have air assist off by default and new vector processes have air assist on by default.«</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>»This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.«</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>»Previously, air assist was on by default for all processes when using %1 systems.«</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>»Move Reference«</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>»Resize Selection«</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>»Rotate Selection«</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>»Save As«</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>»Copy«</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>»Name«</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>»Please enter in a name.«</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>»Machine«</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>»No Laser Systems«</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>»Folder«</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>»No Folders«</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>»There needs to be at least one folder to choose from.«</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>»Please choose a valid folder to save to.«</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>»Subfolder«</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>»No Subfolders«</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>»There needs to be at least one subfolder to choose from.«</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>»Please choose a valid subfolder to save to.«</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>»Search«</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>»Cancel Search«</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>»Standard«</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>»Created«</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>»Last Printed«</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>»Alphabetical«</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>»Serial Number«</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>»Error Code«</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>»Error Text«</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>»Connection Error«</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>»An error occured in communicating with an engraver.«</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>»Move Node«</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>»Hatching %1«</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>»The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.«</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>»The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.«</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>»Job Generator«</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>»Quick Sample Grid Generation«</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>»Small«</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>»Medium«</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>»Large«</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>»Engrave«</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>»Hatch«</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>»Vector«</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>»Speed«</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>»Power«</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>»Frequency«</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>»Wave«</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>»Thickness«</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>»Resolution«</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>»Dithering«</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>»Spacing«</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>»Angle«</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>»deg.«</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>»Passes«</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>»Generated X: %1«</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>»%1 (%2-%3)«</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>»Generated X: %1 / Y: %2«</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>»Folder«</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>»Subfolder«</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>»Name«</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>»Grid Properties«</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>»Element Size«</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>»Columns«</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>»Rows«</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>»Auto Focus«</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>»Output Position«</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>»Center«</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>»Top-Left«</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>»Field Size«</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>»Process Type«</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>»Cycles«</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>»Laser«</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>»X Axis«</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>»Min«</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>»Max«</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>»Y Axis«</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>»Grayscale«</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>»Vector Grid«</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>»Unidirectional«</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>»Hatch Type«</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>»Sweep«</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>»S-Sweep«</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>»Uni-Directional«</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>»Outline«</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>»Warning«</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>»The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.«</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>»There are no materials to be imported.«</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>»Speed«</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>»The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.«</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>»This speed limitation does not apply to hatch patterns with a zero angle.«</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>»Power«</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>»Frequency«</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>»Wave«</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>»Minimum Value«</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>»Maximum Value«</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>»Ink«</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>»Base«</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>»Empty Subfolder«</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>»Click here to add a new custom item to your library.«</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>»Click here to quickly add items from the uncategorized folder.«</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>»Click to Minimize«</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>»Click to Expand«</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>»%1 Items«</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>»Move %1 Up«</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>»Subfolder«</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>»Move %1 Down«</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>»Edit %1 Name«</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>»Delete %1«</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>»New Item«</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>»From Uncategorized«</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>»Generate«</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>»Accept«</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>»Cancel«</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>»There are more than %1 colors in this job.«</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>»Would you like to continue?«</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>»Continue?«</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>»On«</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>»Off«</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>»All files (*.*)«</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>»Select a file«</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>»Choose a Firmware File«</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>»Button«</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>»On«</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>»Off«</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>»On«</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>»Off«</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>»Transform Item«</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>»Invalid Email Detected«</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>»We were unable to validate this email address, do you want to change it?«</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>»Troubleshooting Report«</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>»Could not add notes to the troubleshooting package.«</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>»The folder of the help file could not be opened. The help file is here:«</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>»The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.«</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooting</name>
        <message>
            <source>Talvex Dashboard</source>
            <translation>»Talvex Dashboard«</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>»Talvex Job Manager«</translation>
        </message>
        <message>
            <source>Crash Detected</source>
            <translation>»Crash Detected«</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>»Troubleshooting«</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>»Create a Help File«</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>»Generate Report«</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>»Close«</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>»We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.«</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>»Include database (recommended)«</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>»All job data will be collected«</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>»Include machine logs from %1 (recommended)«</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>»Collect advanced logs from %1«</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>»Notes«</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>»Customer Email«</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>»Email address is invalid«</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>»Report Size«</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>»What do you want to do with the generated report?«</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>»Upload Directly to Talvex«</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>»recommended«</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>»Send Manually to Talvex«</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>»Creating report...«</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>»Uploading report...«</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>»The help file has successfully been uploaded. Provide the code below to Talvex Support.«</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>»Help File Code«</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>»An Talvex Help Report has been generated but was not uploaded to Talvex Support.«</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>»Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.«</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>»Click the button below to view the generated Talvex Help file.«</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>»View %1«</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>»Talvex Help Report«</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>»Overhead Camera«</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>»Lens Carriage Camera«</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>»Live Video Feed«</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>»Close«</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>»Copy Background Image«</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>»L:«</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>»R:«</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>»Accept Auto Focus«</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>»The vision system is operating successfully.«</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>»Vuro HD+ Mode is currently in operation.«</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>»Vuro HD+ Mode is initializing.«</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>»No vision system detected.«</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>»Make sure the laser system is turned on.«</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>»Vision system connecting.«</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>»Wait a few seconds while the vision system tries to connect.«</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>»One or more error messages are present in the vision system.«</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>»If this error persists, contact Talvex Support.«</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>»Resetting vision system.«</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>»Setting up vision system.«</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>»Vision System updating. This could take several minutes. Please do not turn off your machine.«</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>»One or more cameras are uncalibrated.«</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>»Please perform a camera calibration.«</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>»Someone else is currently connected to the vision system.«</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>»Vision System Error«</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>»Vision System«</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>»No USB connection detected.«</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>»Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.«</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>»Machine is busy.«</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>»Vision System«</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>»Vision System Error«</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>»Reconnect«</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>»Troubleshooting Error«</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>»Unable to create package...«</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>»Select an Item«</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>»Select a Sub Folder«</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>»Outline«</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>»S-Sweep«</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>»Uni-Directional«</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>»Sweep«</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>»Uncategorized Jobs«</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>»All Job Folders«</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>»Temporary Jobs«</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>»Uncategorized Settings«</translation>
        </message>
    </context>
</TS>
