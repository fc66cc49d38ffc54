<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ok</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemDialog</name>
        <message>
            <source>New Laser System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Back</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finish</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not Installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Systems on your network</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Original</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Manually</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select the system series</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select the model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Provide printing information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Driver</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial Number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Field Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 Laser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Success!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Thickness</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plunger</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Queue</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Proceed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please Wait...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Proceed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Previous Step</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Green</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Blue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dark Red</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dark Green</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dark Blue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yellow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Magenta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cyan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Black</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>90% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>80% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>70% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>60% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>50% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>40% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>30% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>20% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>10% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK Red</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK Green</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK Black</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dashboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Queue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advanced Options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An error occured.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engrave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Item(s)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dialog Box</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Description</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Back</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upload</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Machine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No driver selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print File</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Standard</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dashboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Queue</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Settings</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>lower than %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>greater than %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maximum Value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid Format</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid Number</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yes</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings Name</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upload</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Machine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No driver selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Detected Version:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Accept</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial Number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Netmask</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gateway</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Offset X</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Offset Y</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Small</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Large</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subfolder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Created</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pexo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Processes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advanced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Snapping</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>View</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Combined</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engrave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New Process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Split by</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hairlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Merge with</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recent Print History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disconnect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Undo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Redo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paste</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paste In Place</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Item(s)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Group Items</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Hatching</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Spacing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Angle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>deg.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Passes</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error Text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connection Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Last Printed</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engrave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saving job...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Incoming data...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resolution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dashboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Created</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not Calculated</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>None</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Custom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Center-Center</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Left-Center</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Right-Center</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Center-Top</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top-Left</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top-Right</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engrave Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Standard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stamp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector Grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copies</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Centering Point</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>X Position</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Y Position</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 Offset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed Comp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Power Comp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rotary</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Page Width</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Page Height</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shoulder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Widening</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fence</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Outside Vector</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bounding Area</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fence Margins</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Material</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select an Item</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set as Default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Accept</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Subfolders</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enabled</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disabled</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Character</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deleted Job</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose a file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Utilities</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Control Panel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Camera System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advanced Options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upload Print File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printing Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ethernet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Driver</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Driver</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial Number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine Series</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Field Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Laser Power</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Watts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>disconnected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Laser System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Laser System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subfolder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Provided by %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advanced Options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable countdown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>deg.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Increment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Count</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discard</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engrave</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PowerTag</name>
        <message>
            <source>Watt</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PreviewManager</name>
        <message>
            <source>Engrave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send to JM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom Out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom In</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>To Fit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>To Table</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Processes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pages:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Page</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selection Tool</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Construction Line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Undo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Redo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Group Items</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Boundary</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Camera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Diameter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Warning</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upload</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show More</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware Update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Queue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Merge Processes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Split by Color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export to Material</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hairlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Merge with</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Process Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New Process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Process Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Everything Else</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color Only</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Images Only</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fills Only</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color and Fills</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>More Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hairlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fills</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Images</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Everything Else</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Complex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Process is Empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Power</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Freq</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 hatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 hatches</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Customize the Program</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Display</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alerts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advanced Options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Default Length Units</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dashboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatically splits by color whenever a new job is received.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New Job Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Previous Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Split by Color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send to JM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close After Saving</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close After Printing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Backup Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compress Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Build Date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Talvex Dashboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>APGL Ghostscript</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Video Feed On</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Video</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inches</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Centimeters</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Millimeters</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Line Stitching</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ok</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PropertyRow_ProcessType</name>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engrave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Watts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not Installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User Already Connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatching %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Program Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>heartbeat</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Initial Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saved As New</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waveform</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Extended</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Queue</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database Compression</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compressing...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database Files</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No file selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Database File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database Update Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database Restore</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Material Library</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Folders</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subfolder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Subfolders</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel Search</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Created</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Last Printed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alphabetical</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error Code</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error Text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connection Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Small</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Medium</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Large</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Engrave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Power</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frequency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Thickness</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resolution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dithering</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Spacing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Angle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>deg.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Passes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subfolder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Grid Properties</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Element Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Columns</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Focus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Output Position</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Center</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top-Left</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Field Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Process Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cycles</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Laser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>X Axis</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Min</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Y Axis</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Grayscale</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector Grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unidirectional</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hatch Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sweep</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S-Sweep</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Outline</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Power</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frequency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wave</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maximum Value</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Base</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click to Expand</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 Items</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subfolder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New Item</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Generate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Accept</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Continue?</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select a file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Troubleshooting</name>
        <message>
            <source>Talvex Dashboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Crash Detected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create a Help File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Generate Report</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Customer Email</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Report Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>recommended</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Creating report...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uploading report...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Help File Code</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>View %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>R:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vision System</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vision System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vision System Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reconnect</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Outline</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S-Sweep</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sweep</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All Job Folders</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
