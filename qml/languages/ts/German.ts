<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Aufträge ordnen</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Alle Aufträge auswählen, die aus „Nicht kategorisierte Aufträge“ verschoben werden</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemDialog</name>
        <message>
            <source>New Laser System</source>
            <translation>Neues Lasersystem</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Fertigstellen</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Ungültig</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Nicht installiert</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Überspringen</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Systeme in Ihrem Netzwerk</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Suche nach Systemen in Ihrem Netzwerk</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Keine Lasersysteme in Ihrem Netzwerk gefunden!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Stellen Sie sicher, dass das Graviergerät eingeschaltet, per Ethernet oder USB angeschlossen ist und die neueste Firmware hat.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Diese Funktion steht für folgende Gravierertypen nicht zur Verfügung</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Mein System ist nicht aufgeführt</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Manuell hinzufügen</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Systemserie auswählen</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Modell auswählen</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Wählen Sie, welcher %1-Laser installiert ist</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Druckinformationen angeben</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-Adresse</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Stattdessen %1 wählen</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Druckertreiber</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Weitere Informationen angeben (optional)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Seriennummer</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Dies ist die Seriennummer aus dem Konfigurationsmenü.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Dies ist NICHT die Seriennummer auf der Rückseite der Maschine.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo-System installiert</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Feldgröße</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Geben Sie diesem Lasersystem einen Namen</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Das Lasersystem muss einen Namen haben</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Der Name des Lasersystems muss eindeutig sein</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>%1-Laser</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Stattdessen %1 verwenden</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Sonstige</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Erfolgreich!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Keine Verbindung zur ausgewählten Maschine. Bitte stellen Sie sicher, dass die Maschine eingeschaltet ist.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Die Aktion kann auf der Maschine nicht ausgeführt werden. Die Firmware der Maschine muss eventuell aktualisiert werden.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Auf die ausgewählte Datei kann nicht zugegriffen werden.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Die gespeicherten Aufträge wurden erfolgreich gesichert.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Die Konfiguration wurde erfolgreich gesichert.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Die gespeicherten Aufträge wurden erfolgreich wiederhergestellt.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>Die Konfiguration wurde erfolgreich wiederhergestellt. Bitte starten Sie das Lasersystem neu.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>Das Bildschirmfoto wurde erfolgreich gespeichert.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Die ausgewählte Datei ist kein Sicherungsarchiv oder sie ist beschädigt. Es wurde nichts an die Maschine gesendet.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Materialstärke</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Taster</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Fehlerbehebung</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-Einstellungen</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Druckwarteschlange</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Kamerasystem</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Kalibrierung</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Deckenkameras kalibrieren</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Linsenkamera kalibrieren</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Live-Videobild</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Deckenkamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Kamera am Linsenschlitten</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Kalibrierung der Linsenkamera</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Kalibrierung der Deckenkameras</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Legen Sie das Kalibrierziel mit dem grünen Kreis oben links auf das Maschinenbett und schließen Sie den Deckel.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Die Deckenkameras von %1 werden kalibriert.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Klicken Sie auf „Fortfahren“, wenn Sie bereit sind.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Deckenkameras werden kalibriert …</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Dies kann einige Minuten dauern.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Legen Sie ein Stück Material oben links auf den Tisch, groß genug für ein Muster von 6 x 6 Zoll.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Das Kalibriermuster wird an %1 gesendet.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Klicken Sie auf „Fortfahren“, um es zu senden.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Das Kalibriermuster wurde an die Maschine gesendet. Starten Sie den Auftrag an der Maschine.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Warten Sie, bis das Muster graviert ist, und lassen Sie das Material liegen.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Der Schlitten fährt zu den Kalibriermarken und sucht das gravierte Muster …</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Kalibrierung wird gestartet …</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Passermarke %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Wählen Sie im Videobild die Passermarke, die der ROSA hervorgehobenen Marke in der Druckvorschau entspricht.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Bestätigen &amp; drucken</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Prüfen Sie, ob die Vektorüberlagerung genau mit dem gewünschten Vektorschnitt übereinstimmt. Eine kurze Suche ermittelt die genaue Lage aller Passermarken für einen möglichst genauen Schnitt.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Bitte warten …</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Bitte warten Sie, während die genaue Lage der Passermarken ermittelt wird …</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Vorheriger Schritt</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Andere Marke wählen</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Vorschaugröße wiederherstellen</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Vorschau verkleinern</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Dunkelrot</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Dunkelgrün</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Dunkelblau</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Dunkelgelb</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Dunkelmagenta</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Dunkelcyan</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>90 % Grau</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>80 % Grau</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>70 % Grau</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>60 % Grau</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>50 % Grau</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>40 % Grau</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>30 % Grau</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>20 % Grau</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>10 % Grau</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK Rot</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK Grün</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK Blau</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK Gelb</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK Magenta</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK Cyan</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK Schwarz</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK 90 % Grau</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK 80 % Grau</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK 70 % Grau</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK 60 % Grau</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK 50 % Grau</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK 40 % Grau</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK 30 % Grau</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK 20 % Grau</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK 10 % Grau</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Ungültig</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Neustart erforderlich</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Das Programm muss neu gestartet werden, damit dies wirksam wird.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Möchten Sie das Programm jetzt neu starten?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Die Einstellung konnte nicht gespeichert werden. Möglicherweise verwendet ein anderes Programm die Konfiguration; bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Die Einstellung konnte nicht gespeichert werden. Möglicherweise ist der Datenträger voll; bitte schaffen Sie Platz und versuchen Sie es erneut.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Hilfslinie erstellen</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>%1 ausblenden</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>%1 anzeigen</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 öffnen</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Druckwarteschlange</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-Einstellungen</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Beenden (nicht empfohlen)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Ein Druckauftrag wird empfangen!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Seite %1 von %2 wird gedruckt</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Verbindung zu %1 wird hergestellt.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Keine Verbindung zur angegebenen IP-Adresse: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Proxy-Lösung</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-Einstellungen</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Erweiterte Optionen</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Eventuell muss die Option %1 eingeschaltet werden. Schalten Sie die Option %1 in %2 ein.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>%1 KB werden an %2 gesendet.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Druckdatei vollständig gesendet.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>%1 KB von %2 KB gesendet.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Ein Fehler ist aufgetreten.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Druckfehler</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Keine Verbindung zum angegebenen Treiber: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Die Druckdatei konnte nicht an %1 gesendet werden: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Die Druckdatei „%1“ ist leer. An %2 wurde nichts gesendet.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>Seite %1 von %2 des Drucks „%3“ wurde nicht vollständig an %4 gesendet.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>Der Druck „%1“ wurde nicht vollständig an %2 gesendet.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>Der Name %1 wurde nicht innerhalb von %2 s im Netzwerk aufgelöst.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>Die Maschine hat aufgehört, die Daten des Drucks anzunehmen.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>Die Maschine hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>Die Maschine hat den Druck abgelehnt.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>Die Maschine hat die Verbindung beendet, bevor sie den ganzen Druck hatte.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Die Netzwerkseite der Maschine hat den ganzen Druck angenommen, aber die Maschine hat nicht bestätigt, dass sie ihn gelesen hat: Sie hat die Verbindung nicht innerhalb von %1 s beendet. Sie kann ihn trotzdem noch drucken: Prüfen Sie an der Maschine, bevor Sie den Auftrag erneut drucken.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Sie antwortete %1 auf die Anfrage, einen neuen Druckauftrag anzunehmen: Sie ist möglicherweise beschäftigt oder nicht bereit. Prüfen Sie die Maschine und drucken Sie den Auftrag dann erneut.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Sie antwortete %1 auf den Namen und die Beschreibung des Druckauftrags. Drucken Sie den Auftrag erneut; wird er wieder abgelehnt, starten Sie die Maschine neu.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Sie antwortete %1 auf die Größe der Druckdatei (%2 KB): Möglicherweise hat sie keinen Platz dafür. Entfernen Sie erledigte Aufträge aus dem Speicher der Maschine und drucken Sie den Auftrag dann erneut.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Sie antwortete %1, nachdem sie die Druckdatei empfangen hatte. Prüfen Sie die Maschine und drucken Sie den Auftrag dann erneut.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Sie antwortete %1, während sie die Druckdatei empfing, bevor sie sie ganz hatte. Prüfen Sie die Maschine und drucken Sie den Auftrag dann erneut.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Hinweis: Der Druck wurde abgebrochen. Dieser Auftrag wird nicht an das Lasersystem gesendet.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Fehler beim Erzeugen der Druckdaten</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Unbehandelter Fehler.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an den Talvex-Support.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Gravurdaten werden erzeugt.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Für dieses Lasersystem können keine %1-Daten erzeugt werden.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Für einen Zaun muss mindestens ein Vektorprozess vorhanden sein.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Bitte geben Sie einen gültigen Zaun für diesen Stempelauftrag an.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Vektorprofil wird berechnet.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Gefüllte Flächen für die Schraffur können nicht ermittelt werden.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Alle gefüllten Flächen werden ermittelt.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Schraffur</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Seite %1 von %2 wird erzeugt.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Ungültige Transformation für den Druck dieses Auftrags.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Alle Prozesse dieses Auftrags sind ausgeschaltet oder leer. Bitte schalten Sie vor dem Drucken mindestens einen nicht leeren Prozess ein.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Stempel- und 3D-Aufträge können nicht mit Faserlaser-Prozessen gedruckt werden.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Dieser Auftrag passt nicht auf das Maschinenbett. Drucken Sie ihn auf der richtigen Maschine erneut oder suchen Sie bei einem Kamera-Auftrag erneut nach den Passermarken.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Ein Bild auf Seite %1 des Auftrags „%2“ konnte nicht vollständig gelesen werden: seine Daten sind beschädigt oder abgeschnitten.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Teile dieses Auftrags liegen außerhalb des Arbeitsbereichs und werden nicht vollständig gedruckt.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Datenbank wird aktualisiert</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Maschinen werden aktualisiert …</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Auftragstabelle wird aktualisiert …</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Einstellungen werden aktualisiert …</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Tabelle der Einstellungsordner wird aktualisiert …</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Einstellungstabelle wird aktualisiert …</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Auftragseinstellungen werden aktualisiert …</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Auftragsdaten werden aktualisiert …</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Auftragsdaten werden abgeschlossen …</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Schraffureinstellungen werden aktualisiert …</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Materialeinstellungen werden aktualisiert …</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Doppelte Materialeinstellungen werden entfernt …</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Auftragseinstellungen werden umgewandelt …</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Tabellenwerte werden umbenannt …</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Ordner der Auftragseinstellungen werden aktualisiert …</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Auftragsordner werden aktualisiert …</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>%1 löschen</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Element(e)</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Dialogfeld</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Direktdruck</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Hochladen</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Aktuelle Maschine</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Kein Treiber ausgewählt</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Druckdatei</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>Es gibt keine Aufträge in %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-Einstellungen</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 öffnen</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Druckwarteschlange</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Prozess ist leer</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Einstellungen bearbeiten</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Ein Schraffurabstand von %1 mm ergibt zu viele Schraffurlinien für das Testraster (höchstens %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>Das Testraster hätte %1 Zellen; ein Testraster darf höchstens %2 Zellen haben.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>Der Wert %1 ist kleiner als das Minimum %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>Der Wert %1 ist größer als das Maximum %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>Länge ist kleiner als %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>Länge ist größer als %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>kleiner als %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>größer als %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>Gravieren ist für die angegebene Maschine nicht verfügbar: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>Graustufen-3D-Dithering ist für die angegebene Maschine nicht verfügbar: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Eine ungültige Gravurauflösung wurde angegeben: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Unerwarteter Fokuswert in einem Prozess. Bei eingeschaltetem Autofokus müssen alle Fokuswerte der Prozesse gesetzt sein; bei ausgeschaltetem Autofokus darf keiner gesetzt sein.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Minimalwert</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Maximalwert</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Ungültiges Format</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Ungültige Zahl</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Auftragseinstellungen exportieren</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Name der Einstellungen</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Leere Prozesse exportieren</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>In Material exportieren</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Name der Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Firmware hochladen</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Hochladen</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Firmware-Datei</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Hex-Dateien (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Aktuelle Maschine</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Kein Treiber ausgewählt</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Stellen Sie sicher, dass die Hex-Datei für die oben angezeigte Maschine bestimmt ist</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Erkannte Version:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>Die Prüfsumme stimmt nicht! Die Datei ist beschädigt.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Diese Hex-Datei passt nicht zur ausgewählten Maschine.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Die ausgewählte Datei kann nicht geöffnet werden.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 löschen</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Name von %1 bearbeiten</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Ordner hinzufügen</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Übernehmen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Der Auftrag wird jetzt verworfen.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>Das Programm %1 wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Führen Sie %1 im Installationsordner von %2 aus.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Der Dateiparser konnte nicht gestartet werden.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Die Auftragsdaten sind leer!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Im Auftragsparser ist ein unbekannter Fehler aufgetreten.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>Der Auftragsparser hat einen Fehler gemeldet!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>Der Auftrag ist zu groß: Seine Zeichnung würde mehr als %1 MB belegen.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>Der Auftrag hat das Zeitlimit des Konverters von %1 Sekunden überschritten und wurde abgebrochen.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Die Druckdaten sind kein PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>Der Auftrag konnte nicht umgewandelt werden.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Der Auftrag wird aufbewahrt und erneut übernommen, sobald Platz dafür ist.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Das Dokument endete nach einigen seiner Seiten mit einem Fehler. Die vor dem Fehler erzeugten Seiten wurden behalten; der Rest kann fehlen.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Das Dokument endet vor dem Ende, das es ankündigt: Es wurde unterwegs abgeschnitten. Die enthaltenen Seiten wurden behalten; der Rest kann fehlen.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Das Dokument „%1“ endet vor dem Ende, das es ankündigt: Es wurde unterwegs abgeschnitten. Die enthaltenen Seiten wurden behalten; der Rest kann fehlen.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Das Dokument „%1“ endete nach einigen seiner Seiten mit einem Fehler. Die vor dem Fehler erzeugten Seiten wurden behalten; der Rest kann fehlen.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Das Dokument verlangt vom Drucker mehr als %1 Kopien einer Seite; ein Auftrag wird mit höchstens %1 Kopien angenommen.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>Der Auftrag ist zu groß: Das Zeichnen einer seiner Seiten bräuchte mehr Speicher, als die Umwandlung verwenden darf.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>K5-Bedienfeld</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>%1-Graviergerät konfigurieren</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Kein K5-Graviergerät ist per USB angeschlossen.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Seriennummer</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-Adresse</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Netzmaske</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Versatz X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Versatz Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Winkelkorrektur (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Klein</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Groß</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Sprung (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Laser aus (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Laser ein (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Markieren (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Polygon (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Diese Seite wird ignoriert und nicht gedruckt</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Aktivieren Sie das Kästchen neben der Seitennummer, um diese Seite wieder einzuschließen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Maschine</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Unterordner</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Laufzeit</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Erstellt</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Gedruckt</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Prozesse</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Erweitert</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Fangen</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Ansicht</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Kombiniert</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Neuer Prozess</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Teilen nach</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Haarlinien</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Zusammenführen mit</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Letzte Drucke</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Maschinenname</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Notizen hier eingeben</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Auftragseinstellungen importieren</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Auftragseinstellungen exportieren</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Schnelldruck</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Trennen</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Keine Vorschau-Mittelung</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Vorschau blockweise mitteln</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Vorschau fortlaufend mitteln</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Adaptive automatische Belichtung einschalten</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Adaptive automatische Belichtung ausschalten</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Alles auswählen</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Elemente in Prozess verschieben</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>An Originalposition einfügen</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Horizontal spiegeln</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Vertikal spiegeln</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 löschen</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Element(e)</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Elemente gruppieren</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Gruppierung aufheben</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Die Zeichnung kann noch nicht gelesen werden: Dem System fehlen Ressourcen. Sie wird angezeigt, sobald sie gelesen werden kann.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Der Auftrag ist zu groß: Seine Zeichnung hat mehr als %1 Teile, mehr als der Job Manager öffnen kann.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Teile der Zeichnung konnten nicht gelesen werden und fehlen im Auftrag:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Die Zeichnung des Auftrags konnte nicht aus der Datenbank gelesen werden. Ein anderes Programm hat die Datenbankdatei möglicherweise entfernt oder ersetzt. Schließen Sie den Auftrag, ohne ihn zu speichern, und öffnen Sie ihn erneut, sobald die Datenbank wieder da ist.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ wurde angehalten, weil die Tür geöffnet wurde.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ wurde angehalten, weil der Tisch bewegt wurde.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ wurde angehalten, weil ein Auftrag gestartet wurde.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ wurde angehalten, weil der Schlitten bewegt wurde.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ wurde wegen einer Bedienung am Lasersystem angehalten.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ wurde angehalten, weil eine Drehachse angeschlossen ist.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ wurde aus unbekanntem Grund angehalten: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Elemente gruppieren</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Gruppierung aufheben</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Schraffurmuster %1 von %2 wird erzeugt.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Schraffurmuster werden abgeschlossen.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Schraffur %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Schraffur hinzufügen</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Schraffurwinkel-Reihe</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 löschen</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Schraffur</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>Grad</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Durchgänge</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>%1-Modus</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>Der Schlitten folgt dem in der Vorschau sichtbaren Bereich und liefert hochauflösende Bilder des Arbeitsbereichs.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Seriennummer</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Fehlertext</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Verbindungsfehler</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Bei der Kommunikation mit einem Graviergerät ist ein Fehler aufgetreten.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Auftragsname</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Zuletzt gedruckt</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Entfernt</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Markensuche</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Bitte warten Sie, während die genaue Lage der Passermarken ermittelt wird …</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Hinweis: Die Maschine muss per USB angeschlossen und die Seriennummer richtig eingestellt sein.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Tooltip</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Auftragseinstellung laden</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Bibliothekseinstellung auswählen</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Es gibt keine Auftragseinstellungen zum Importieren.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Materialbibliothekseintrag laden</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Bibliothekseinstellung auswählen</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Schraffur</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>Auftrag wird verarbeitet …</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Auftrag wird gespeichert …</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Daten werden empfangen …</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Maschine</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>Der für den Auftrag gewählte Ordner existiert nicht mehr; ein anderes Programm hat ihn möglicherweise inzwischen entfernt. Der Auftrag wurde unter den nicht kategorisierten Aufträgen gespeichert.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>Der für den Auftrag gewählte Unterordner existiert nicht mehr; ein anderes Programm hat ihn möglicherweise inzwischen entfernt. Der Auftrag wurde in seinem Ordner gespeichert.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Beide Sicherheitsschalter offen</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Sicherheitsschalter %1 offen</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Stellen Sie sicher, dass der Deckel ganz geschlossen ist.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>Der Auftrag „%1“ hat ungespeicherte Änderungen.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Möchten Sie sie speichern?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Ungespeicherte Änderungen</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Autofokus</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Gravierrichtung</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Möchten Sie die Grafik und alle Prozesse wirklich in den ursprünglichen Zustand zurücksetzen?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Alle bisherigen Änderungen an der Grafik gehen verloren. Die Grafik kehrt an die Position zurück, die sie hatte, als der Auftrag zum ersten Mal an %1 gesendet wurde</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Zurücksetzen bestätigen</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Zuletzt gedruckt</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Erstellt</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Laufzeit</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Nicht berechnet</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Felgenart</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>3-Backen-Futter</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Mitte-Mitte</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Links-Mitte</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Rechts-Mitte</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Mitte-Oben</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Mitte-Unten</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Oben links</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Oben rechts</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Unten links</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Unten rechts</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Gravurart</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Stempel</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vektorraster</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Kopien</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Zentrierpunkt</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>X-Position</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Y-Position</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>%1-Versatz</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Positive Werte verschieben den Zentrierpunkt nach rechts</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Positive Werte verschieben den Zentrierpunkt nach unten</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Geschw.-Ausgleich</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Leistungsausgleich</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Drehachse</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Durchmesser (Drehachse)</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Seitenbreite</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Seitenhöhe</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Stempeleinstellungen</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Schulter</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Verbreiterung</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Zaun</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Äußerer Vektor</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Begrenzungsfläche</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Zaunränder</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Auftrag</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Auftragseinstellungen</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Unterordner auswählen</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Element auswählen</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 löschen</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 nach oben</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 nach unten</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Als Standard festlegen</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>%1 bearbeiten</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Schnelldruck</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Unterordner hinzufügen</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Übernehmen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Keine Unterordner</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Klicken Sie hier, um einen neuen Unterordner hinzuzufügen.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>Damit beginnt der Aufbau Ihrer ganz eigenen Bibliothek!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Drucker auswählen</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Auftrag wurde abgebrochen.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Druckdatei vollständig erzeugt.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Nichts zu gravieren oder zu schneiden.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Druckfehler</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>Der Auftrag „%1“ hat auf seinen Seiten nichts zu gravieren oder zu schneiden (liegt seine Zeichnung außerhalb der Seite?). Es wurde nichts an die Maschine gesendet.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Informationen zu Auftragseinstellungen</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Autofokus</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Aktiviert</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Deaktiviert</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Klicken Sie hier oder exportieren Sie die Einstellungen eines Auftrags, um diesen Unterordner zu füllen.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Ordner</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Keine nicht kategorisierten Aufträge</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Drucken Sie eine Grafik aus Ihrem bevorzugten Programm.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Bilder, die nicht gelesen werden konnten: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Teile, die tiefer als %1 Ebenen verschachtelt sind</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Kopien von Teilen und Musterfüllungen, die zu groß würden</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Alles ab Zeile %1, wo der Text der Zeichnung beschädigt ist</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Markierungen (Pfeilspitzen und Punkte) an den Enden und Ecken von Linien</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Buchstabe</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Zahl</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Zeichen</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Gelöschter Auftrag</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Suchergebnisse für %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an den Talvex-Support.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>Die Auftragsliste konnte nicht vollständig aus der Datenbank gelesen werden: Es können Aufträge darin fehlen. Es wurde kein Auftrag entfernt; bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Die Auftragsordner konnten nicht vollständig aus der Datenbank gelesen werden: Es können Ordner in der Liste fehlen. Es wurde kein Ordner entfernt; bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Die Materialbibliothek konnte nicht vollständig aus der Datenbank gelesen werden: Es können Materialien und Auftragseinstellungen darin fehlen. Es wurde nichts entfernt; bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Der Druckverlauf der Maschine konnte nicht vollständig aus der Datenbank gelesen werden: Es können Drucke darin fehlen. Es wurde nichts entfernt; bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Die Maschinenliste konnte nicht vollständig aus der Datenbank gelesen werden: Es können Maschinen darin fehlen. Es wurde keine Maschine entfernt; bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Der Druckverlauf des Auftrags konnte nicht vollständig aus der Datenbank gelesen werden: Es können Drucke darin fehlen. Es wurde nichts entfernt; bitte versuchen Sie es erneut.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 kann keine Verbindung zu %2 herstellen.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Meist liegt das daran, dass %1 gerade nicht läuft.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Das Programm wird jetzt beendet.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Kommunikationsfehler</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Wellenform</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Erweiterte Optionen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Datei auswählen</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Sichern und Wiederherstellen</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Konfiguration sichern</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Konfiguration wiederherstellen</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Gespeicherte Aufträge sichern</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Gespeicherte Aufträge wiederherstellen</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Werkzeuge</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Bildschirmfoto der Maschine speichern</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Nicht installiert</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Bedienfeld</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Kamerasystem</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Erweiterte Optionen</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Firmware hochladen</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Druckdatei hochladen</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Maschinenname</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Druckart</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Treiber</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-Adresse</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Druckertreiber</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Seriennummer</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Dies ist die Seriennummer aus dem Konfigurationsmenü.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Dies ist NICHT die Seriennummer auf der Rückseite der Maschine.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Maschinenserie</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Maschinentyp</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Feldgröße</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Laserleistung</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watt</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo-System installiert</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Lasersysteme brauchen einen gültigen, eindeutigen Namen und mindestens einen gültigen Laser.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>Die IP-Adresse ist ungültig: Dort ist keine Maschine erreichbar.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>Das USB-Kabel ist derzeit %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>verbunden</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>getrennt</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Prüfen Sie das USB-Kabel und die Seriennummer.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Das Kamerasystem ist derzeit %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Prüfen Sie das Pexo-Ethernetkabel und die Seriennummer.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Prüfen Sie das Ethernetkabel oder die WLAN-Einstellungen.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Drucker auswählen</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 nach oben</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Lasersystem</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 nach unten</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Lasersystem hinzufügen</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 löschen</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Fügen Sie zu Beginn zuerst ein neues Lasersystem hinzu.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Neue Maschine</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Neue Maschine</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Fehler beim Maschinennamen</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Eine Maschine namens „%1“ gibt es bereits!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Bitte geben Sie dieser Maschine einen eindeutigen Namen.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Löschen bestätigen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Möchten Sie diese Maschine wirklich löschen?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 und alle zugehörigen Materialien dieser Maschine werden endgültig gelöscht.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>Die Materialbibliothek der Maschine konnte nicht in die Datenbank geschrieben werden. Möglicherweise verwendet ein anderes Programm die Datenbank; die mitgelieferten Materialeinstellungen der Maschine sind unverändert.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>AUFTRÄGE</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>MATERIAL­EINSTELLUNGEN</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>AUFTRAGS­EINSTELLUNGEN</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>LASERSYSTEM</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Drucker auswählen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Neustart erforderlich</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Das Programm wird automatisch wieder geöffnet.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Das Testraster konnte nicht als Auftrag in der Datenbank gespeichert werden. Möglicherweise verwendet ein anderes Programm die Datenbank, oder der Datenträger ist voll.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an den Talvex-Support.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Aus diesen Einstellungen wurde kein Testraster erstellt:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>Die Druckwarteschlange von %1 enthielt %2 Druck(e), die möglicherweise nicht gesendet wurden. Prüfen Sie, was die Maschine erreicht hat, und drucken Sie die übrigen erneut.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Auftrag nicht gedruckt</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Die Passermarken wurden gefunden, aber die Lage des Auftrags darauf konnte nicht gespeichert werden, daher wurde der Auftrag nicht gedruckt. Möglicherweise verwendet ein anderes Programm die Datenbank: Drucken Sie den Auftrag erneut.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Diese Drucke wurden beim %1 angefordert, und es ist nicht bekannt, ob sie die Maschine erreicht haben: %2. Prüfen Sie, was die Maschine erreicht hat, und drucken Sie die anderen erneut.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>Die Gruppe, in die die Aufträge kommen sollten, wurde inzwischen entfernt; kein Auftrag wurde verschoben.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Ein ausgewählter Auftrag wurde inzwischen entfernt; er wurde nicht verschoben.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Druckfehler</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>Der Auftrag „%1“ wurde nicht gedruckt: Bevor sein Druck beginnen konnte, wurde eine andere Maschine gewählt. Wählen Sie die Maschine und drucken Sie den Auftrag erneut.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>Der Auftrag „%1“ wurde nicht gedruckt, weil seine Änderungen nicht in der Datenbank gespeichert werden konnten. Speichern Sie den Auftrag erneut und drucken Sie ihn dann.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Ungespeicherte Änderungen</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Die Änderungen konnten nicht gespeichert werden. Der %1 wird beendet, sobald sie gespeichert sind oder der Editor ohne sie geschlossen wird.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>und %1 weitere, alle im Programmprotokoll genannt</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Materialinformationen</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Informationen bearbeiten</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Unterordner</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Bereitgestellt von %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Notizen hier eingeben</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Schraffur</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>Meldung</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Diese Meldung nicht mehr anzeigen?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Klicken, um erweiterte Optionen zu sehen</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Erweiterte Optionen</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Countdown aktivieren</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Der Countdown verhindert, dass die Meldung sofort geschlossen wird. So kann Talvex Lösungen für auftretende Probleme klar mitteilen. Schalten Sie ihn nur aus, wenn Sie ein erfahrener Anwender sind.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Auswahl verschieben</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Neue Schraffurwinkel-Reihe</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Schraffur-Reihe %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>Grad</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Schrittweite</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Anzahl</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>An JM senden</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Verwerfen</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Der Auftrag „%1“ konnte nicht in der Datenbank gespeichert werden; die Änderungen daran wurden nicht gespeichert.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an den Talvex-Support.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard-Fehler</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Die Datei konnte nicht zum Lesen geöffnet werden.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Datenbankfehler</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>Die Datenbank konnte kein Element hinzufügen zu: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Auftragsdaten</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Neue Aufträge</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>Der Auftrag „%1“ wird aufbewahrt und gespeichert, sobald die Datenbank verfügbar ist.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>Der Druckauftrag „%1“ konnte nicht auf die Festplatte geschrieben werden.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Der Auftrag wird jetzt verworfen.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>Der Druckauftrag ist leer: Er enthält keine Druckdaten.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>Der Druckauftrag „%1“ ist leer: Er enthält keine Druckdaten.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>Der Auftrag wird aufbewahrt und beim nächsten Start erneut übernommen.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Der Auftrag ist zu groß: Seine Zeichnung hat mehr als %1 Teile, mehr als der Job Manager öffnen kann.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>Der Auftrag wurde im Dashboard abgebrochen.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Der Auftrag wird aufbewahrt und erneut übernommen, sobald Platz dafür ist.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Das Drucksystem behält den Auftrag und sendet ihn später erneut.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Der Druckauftrag konnte nicht auf die Festplatte geschrieben werden.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Teile der Zeichnung konnten nicht gelesen werden und fehlen im Auftrag:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Teile der Zeichnung des Auftrags „%1“ konnten nicht gelesen werden und fehlen darin:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Der Druckauftrag konnte nicht angenommen werden: Zu viele Dateien sind gleichzeitig geöffnet.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>Der Druckauftrag „%1“ konnte nicht angenommen werden: Zu viele Dateien sind gleichzeitig geöffnet.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>Der Auftrag „%1“ wird aufbewahrt; seine Datenbankdatei wurde entfernt, daher wird er beim nächsten Start des Dashboards gespeichert.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Alles</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravieren</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Bilder</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Eingefügte Elemente</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Auswahl</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
    </context>
    <context>
        <name>PowerTag</name>
        <message>
            <source>Watt</source>
            <translation>Watt</translation>
        </message>
    </context>
    <context>
        <name>PreviewManager</name>
        <message>
            <source>Engrave</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>Kamera-Aufträge dürfen nur eine Seite haben.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Kamera-Aufträge für den Sorvek werden nur über %1 unterstützt.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Klicken Sie auf %1, um den Auftrag in %2 zu speichern, wo er dann gedruckt werden kann.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>An JM senden</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Verkleinern</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Vergrößern</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Einpassen</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Ganzer Tisch</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Kein Lasersystem ausgewählt.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Diese Seite wird ignoriert und nicht gedruckt</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Öffnen Sie %1 und stellen Sie sicher, dass es im Reiter %2 mindestens ein Graviergerät gibt.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>LASERSYSTEM</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Gibt es bereits ein oder mehrere Graviergeräte, stellen Sie sicher, dass eines davon ausgewählt ist.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Aktivieren Sie das Kästchen neben der Seitennummer, um diese Seite wieder einzuschließen</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 öffnen</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Prozesse</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Seiten:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Seite drucken</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Verschieben</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Auswahlwerkzeug</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Hilfslinie</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Auf Originalgrafik zurücksetzen</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Elemente gruppieren</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Gruppierung aufheben</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Horizontal spiegeln</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Vertikal spiegeln</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Breite und Höhe proportional skalieren</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Breite und Höhe unabhängig skalieren</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Begrenzung</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Videostream der Deckenkamera anhalten.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Videostream der Deckenkamera starten.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Erneut mit dem Kamerasystem verbinden</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>%1-Kamerasteuerung</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Kontrast der Grafik verstärken</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Hintergrundbild kopieren</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Mehr Details mit %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Nicht mehr anzeigen</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Der eingegebene Durchmesser ist größer als der zulässige Höchstdurchmesser. Der Durchmesser wurde auf den Höchstwert verringert.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Durchmesser</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Höchstdurchmesser</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Druckwarnung</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Druckdatei hochladen</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Hochladen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Ungeeignete Druckdatei erkannt</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Druckverlauf des Job Managers</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Mehr anzeigen</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Druckwarteschlange</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Es warten keine Aufträge auf den Druck …</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Druckfehler</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Ein mehrseitiger Pexo-Auftrag kann nicht schnell gedruckt werden.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Fehler bei den Passermarken</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Es gibt keine Passermarken, nach denen gesucht werden kann.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Einige Passermarken liegen außerhalb des Maschinentischs oder zu nah am Rand. Der Auftrag wurde abgebrochen, damit die Maschine nicht anstößt.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Inkompatible Maschine</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Das aktuelle Lasersystem kann nicht nach Passermarken suchen. Der Auftrag wurde abgebrochen, um weitere Probleme zu vermeiden.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Der Auftrag konnte nicht gedruckt werden, da er nicht mehr in der Datenbank ist. Ein anderes Programm hat ihn möglicherweise inzwischen entfernt.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an den Talvex-Support.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Die Passermarken können noch nicht gesucht werden: Dem System fehlen Ressourcen. Sie werden gesucht, sobald der Auftrag gelesen werden kann.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Druckfehler</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Der zu druckende Auftrag wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Die Kalibrier-Druckdatei ist in dieser Version nicht verfügbar.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Firmware-Fehler</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Die ausgewählte Datei existiert nicht.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Die ausgewählte Datei kann nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Die ausgewählte Datei ist leer.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Firmware-Aktualisierung</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Die neue Firmware-Datei wird an die Maschine gesendet.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Den Druckfortschritt sehen Sie im Fenster „%1“. Folgen Sie nach dem Senden der Firmware den Anweisungen am Graviergerät.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Druckwarteschlange</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Warten auf andere Einträge der Warteschlange.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Die Zeichnung des Auftrags „%1“ konnte nicht gelesen werden. Der Auftrag wurde nicht gedruckt.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>Die Maschine, auf der der Auftrag „%1“ gedruckt werden soll, ist nicht mehr eingerichtet. Der Auftrag wurde nicht gedruckt.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Die Einstellungen des Auftrags „%1“ konnten nicht gelesen werden. Der Auftrag wurde nicht gedruckt.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>Die Maschine des Drucks „%1“ wurde aus der Maschinenliste entfernt, bevor der Druck gesendet wurde. Der Druck wurde nicht gesendet.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Die Maschine „%1“ wurde auf ein anderes Modell umgestellt, bevor der Druck „%2“ gesendet wurde. Der Druck wurde nicht gesendet; drucken Sie den Auftrag erneut.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>Der Druck „%1“ wurde nicht gesendet: Das Programm wurde beendet, bevor er an der Reihe war.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>Die Maschine, auf der das Kalibriermuster gedruckt werden soll, ist nicht mehr eingerichtet. Das Muster wurde nicht gedruckt.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>Die Maschine, an die die Datei gesendet werden soll, ist nicht mehr eingerichtet. Die Datei wurde nicht gesendet.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Die Feldgröße der Maschine „%1“ wurde verkleinert, bevor der Druck „%2“ gesendet wurde. Der Druck wurde nicht gesendet; drucken Sie den Auftrag erneut.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>Der Druck „%1“ wurde nicht gesendet: Es konnte kein Thread zum Senden gestartet werden (dem System fehlen Ressourcen). Drucken Sie den Auftrag erneut.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Druck nicht erfasst</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>Der Auftrag „%1“ wurde an die Maschine „%2“ gesendet, aber der Druck wurde weder im Druckverlauf des Auftrags noch im Auftragsverlauf der Maschine erfasst. Möglicherweise ist der Datenträger voll, oder ein anderes Programm verwendet die Datenbank.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Diese Aufträge wurden an ihre Maschinen gesendet, aber die Drucke wurden weder in den Druckverläufen der Aufträge noch in den Auftragsverläufen der Maschinen erfasst. Möglicherweise ist der Datenträger voll, oder ein anderes Programm verwendet die Datenbank.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Die Laserquelle der Maschine „%1“ wurde geändert, bevor der Druck „%2“ gesendet wurde. Der Druck wurde nicht gesendet; drucken Sie den Auftrag erneut.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Das Dashboard wurde unerwartet beendet, während es diese Drucke sendete. Sie haben ihre Maschinen möglicherweise erreicht, sind aber weder in den Druckverläufen der Aufträge noch in den Auftragsverläufen der Maschinen erfasst. Prüfen Sie an den Maschinen, ob sie gedruckt wurden, bevor Sie sie erneut drucken:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Teile der Zeichnung des Auftrags „%1“ konnten nicht gelesen werden und fehlen darin:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>Seite 1 von %1 hat die Maschine erreicht, der Rest nicht</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>Seiten 1 bis %1 von %2 haben die Maschine erreicht, der Rest nicht</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>Die Maschine des Drucks „%1“ wurde aus der Maschinenliste entfernt, während der Druck gesendet wurde: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>Die Maschine „%1“ wurde auf ein anderes Modell geändert, während der Druck „%2“ gesendet wurde: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>Die Laserquelle der Maschine „%1“ wurde geändert, während der Druck „%2“ gesendet wurde: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>Das Arbeitsfeld der Maschine „%1“ wurde verkleinert, während der Druck „%2“ gesendet wurde: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Das Programm wurde beendet, während der Druck „%1“ gesendet wurde: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Das Programm wurde beendet, bevor diese Drucke ihre Maschinen erreicht hatten. Sie wurden nicht gesendet; drucken Sie sie erneut:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>Seite 1 von %1 hat die Maschine erreicht, der Rest nicht</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>Seiten 1 bis %1 von %2 haben die Maschine erreicht, der Rest nicht</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>„%1“ an %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>Seite %1 von %2 hat die Maschine möglicherweise erreicht; die Seiten davor haben sie erreicht, die danach wurden nicht gesendet</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Das Programm wurde beendet, während diese Drucke auf die Bestätigung ihrer Maschinen warteten. Jede Maschine hatte den ganzen Druck und kann ihn noch drucken: Er ist nicht als gedruckt erfasst und wird nicht erneut gesendet. Prüfen Sie an der Maschine, ob er gedruckt wurde, bevor Sie ihn erneut drucken:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Druck nicht bestätigt</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Prozess aus Auswahl erstellen</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 löschen</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Prozess</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Prozesse zusammenführen</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Elemente in Prozess verschieben</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Nach Farbe teilen</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Dieser Prozess kann nicht nach Farbe geteilt werden.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Prüfen Sie, ob dieser Prozess mehrere Farben enthält.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Nach Haarlinien teilen</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Dieser Prozess kann nicht nach Haarlinien geteilt werden.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Prüfen Sie, ob es Objekte mit Haarlinien-Kontur und Objekte mit Füllung oder dicker Kontur gibt.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Schraffur</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Auftragseinstellungen importieren</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Materialeinstellungen importieren</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Einige der gewählten Objekte wurden nicht in diesen Prozess verschoben.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Ein Vektorprozess schneidet nur Konturen: Gefüllte Objekte ohne Kontur und Bilder bleiben, wo sie sind.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>%1 löschen</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Prozess</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Materialeinstellungen importieren</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>In Material exportieren</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Teilen nach</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Haarlinien</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Zusammenführen mit</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Prozesse werden abgeschlossen.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Prozesse werden vorbereitet.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Prozessdaten %1 von %2 werden erzeugt.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Prozess erstellen</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Prozessabfrage bearbeiten</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Prozessname</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Neuer Prozess</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Bitte geben Sie einen Namen ein.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Prozessart</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Objekte auswählen nach …</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Alles andere</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Nur Farbe</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Nur Bilder</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Nur Haarlinien</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Nur Füllungen</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Farbe und Haarlinien</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Farbe und Füllungen</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Diese Abfrage überschneidet sich mit folgender Abfrage</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Weitere Informationen</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Überschneidungen entstehen, wenn Abfragen nicht genau genug sind oder ähnliche Bestandteile wie eine andere Abfrage haben.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Wählt zum Beispiel eine Abfrage alle gefüllten Objekte und eine andere alle blauen Objekte, kann es Überschneidungen geben, da manche blaue Objekte auch gefüllt sein können. Lassen Sie die Abfrage stattdessen alle blauen Haarlinien-Objekte wählen.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Haarlinien</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Füllungen</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Alles andere</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Komplex</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Schraffur</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Prozess ist leer</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Geschwindigkeit</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Freq.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Laufzeit wird berechnet …</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Laufzeit</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 Schraffur</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 Schraffuren</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-Einstellungen</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Programm anpassen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Anzeige</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Warnungen</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Datenbank</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Erweiterte Optionen</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Über</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Standard-Längeneinheit</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Ein Klick auf %1 speichert die Änderungen und startet das Programm neu.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Verwendet die Einstellungen des letzten Auftrags, der an %1 gesendet oder aus %2 gedruckt wurde.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Automatically splits by color whenever a new job is received.</source>
            <translation>Teilt neue Aufträge beim Empfang automatisch nach Farbe.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Teilt neue Aufträge beim Empfang automatisch nach Haarlinien.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Teilt neue Aufträge beim Empfang automatisch nach Farbe und Haarlinien.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Einstellungen neuer Aufträge</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Vorherige Einstellungen</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Nach Farbe teilen</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Nach Haarlinien teilen</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Nach Farbe und Haarlinien teilen</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Für ein oder mehrere Lasersysteme ist eine Standard-Auftragseinstellung festgelegt. Diese wird automatisch importiert, statt der oben beschriebenen Methode.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>%1 automatisch öffnen</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Ist diese Option eingeschaltet, öffnet ein Klick auf %1 automatisch %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>An JM senden</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Nach dem Drucken verwerfen</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Ist diese Option eingeschaltet, wird der Auftrag bei einem Klick auf %1 verworfen.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Ränder automatisch erweitern</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Erweitert bei neuen Aufträgen den druckbaren Bereich automatisch auf den ganzen Tisch.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Nach dem Speichern schließen</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Ist diese Option eingeschaltet, schließt ein Klick auf %1 den Auftragsdialog.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Nach dem Drucken schließen</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Bestätigung anzeigen beim …</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Löschen von Maschinen</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Löschen von Ordnern</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Löschen von Unterordnern</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Löschen von Aufträgen/Materialien</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Datenbankinhalt verwalten</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Datenbank sichern</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Datenbank wiederherstellen</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Datenbank komprimieren</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Gesamte Datenbank leeren</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Alle Aufträge löschen</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Nicht kategorisierte löschen</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Dashboard-Aufträge löschen</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Alle Rechte vorbehalten.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Build-Datum</translation>
        </message>
        <message>
            <source>Talvex Dashboard</source>
            <translation>Talvex Dashboard</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>APGL Ghostscript</source>
            <translation>APGL Ghostscript</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Proxy-Lösung</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Diese Option behebt Probleme, die durch ein Proxy-Netzwerk entstehen.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Kameras deaktivieren</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Diese Option schaltet alle Kamerafunktionen ab.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Videobild ein</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Diese Option bestimmt, ob das Videobild in den Auftragsdialogen angezeigt wird. Es lässt sich dort mit der Option %1 umschalten.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Haarlinien-Schwelle</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Pfade mit einer Stärke kleiner oder gleich diesem Wert gelten beim Teilen nach Haarlinien als Haarlinien.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Zentimeter</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Millimeter</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Linien zusammenfügen</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Leerraum trennen</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Standardfarben</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_ProcessType</name>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Schraffur</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Watts</source>
            <translation>Watt</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Nicht installiert</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Benutzer bereits verbunden</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Kalibrierung läuft. Keine Verbindung zum Kamerasystem möglich.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>Die Maschine ist als %1 eingerichtet, es wurden aber %2 Deckenkamera(s) gefunden. Bitte prüfen Sie die Konfiguration der Maschine.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Möchten Sie den Benutzer „%1“ vom Kamerasystem trennen?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Schraffur %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Programmfehler</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 kann nur über %2 gestartet werden.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard-Fehler</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>%1 läuft bereits. Schließen Sie die laufende Instanz und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Auftrag wurde abgebrochen.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>In den Ordner %1 kann nicht geschrieben werden, daher kann das %2 nicht starten.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>Die lokalen Verbindungen des %1 können im Ordner %2 nicht hergestellt werden, daher kann das %1 nicht starten.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>Das %1 darf nur %2 Dateien gleichzeitig geöffnet haben, zu wenige zum Starten. Erhöhen Sie diese Grenze (ulimit -n) und starten Sie das %1 erneut.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Das Absturzerkennungssystem des %1 startet nicht, daher kann das %1 nicht starten.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Der Job Manager kann nicht geöffnet werden, während die Datenbank wiederhergestellt wird. Er wird geöffnet, sobald das Programm neu gestartet ist.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Das Programm wird jetzt beendet.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>OpenGL-Inkompatibilität</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Der aktuelle Grafiktreiber unterstützt kein OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Der aktuelle Grafiktreiber unterstützt OpenGL 3.0 oder neuer nicht.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>Im Programm ist ein unerwarteter Fehler aufgetreten</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Ein Absturzprotokoll wurde erstellt</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Melden Sie dieses Problem mit den Werkzeugen zur Fehlerbehebung im Dialog „Programmeinstellungen“ (über das Symbol %1).</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>Heartbeat</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Die Änderungen konnten nicht in der Datenbank gespeichert werden. Ein anderes Programm hat den Eintrag möglicherweise inzwischen entfernt.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an den Talvex-Support.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Die Änderungen konnten nicht in der Datenbank gespeichert werden. Möglicherweise verwendet ein anderes Programm sie; bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Die Änderungen konnten nicht in der Datenbank gespeichert werden; bitte versuchen Sie es erneut.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Löschen bestätigen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Möchten Sie diesen Ordner wirklich löschen?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 und alle Elemente und Unterordner darin werden endgültig gelöscht.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Möchten Sie diesen Unterordner wirklich löschen?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 und alle Elemente darin werden endgültig gelöscht.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Möchten Sie dieses Element wirklich löschen?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Löschen bestätigen</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Erster Druck</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Neu gespeichert</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Nicht vorhandene Maschine</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Das Material konnte nicht importiert werden: Es konnte nicht aus der Datenbank gelesen werden. Ein anderes Programm hat es möglicherweise inzwischen entfernt.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Die Auftragseinstellungen konnten nicht importiert werden: Sie konnten nicht aus der Datenbank gelesen werden. Ein anderes Programm hat sie möglicherweise inzwischen entfernt.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Das Material konnte nicht importiert werden: Ein anderes Programm hat es inzwischen in ein Material einer anderen Art geändert.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Bitte wählen Sie einen gültigen Zielunterordner.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Bitte wählen Sie einen gültigen Zielordner.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Die Auftragseinstellungen konnten nicht importiert werden: Ihre gespeicherten Einstellungen sind beschädigt oder leer.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Das Material konnte nicht importiert werden: Seine gespeicherten Einstellungen sind beschädigt oder leer.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Die Auftragseinstellungen konnten nicht importiert werden: Diese ihrer Einstellungen enthalten keinen gültigen Wert: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Das Material konnte nicht importiert werden: Diese seiner Einstellungen enthalten keinen gültigen Wert: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Der Auftrag kann nicht gedruckt werden, da die Daten noch nicht vollständig in der Datenbank gespeichert sind.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an den Talvex-Support.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Der Auftrag konnte nicht in der Datenbank gespeichert werden. Ein anderes Programm hat ihn möglicherweise inzwischen entfernt; die Änderungen sind noch im Auftragseditor.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Der Auftrag konnte nicht in der Datenbank gespeichert werden; die Änderungen sind noch im Auftragseditor.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Die Zeichnung des Auftrags konnte nicht in der Datenbank gespeichert werden. Ein anderes Programm hat sie möglicherweise entfernt oder verwendet die Datenbank; die Änderungen sind noch im Auftragseditor.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Der Auftrag „%1“ konnte nicht in der Datenbank gespeichert werden. Ein anderes Programm hat ihn möglicherweise inzwischen entfernt; die Änderungen daran wurden nicht gespeichert.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Der Auftrag „%1“ konnte nicht in der Datenbank gespeichert werden; die Änderungen daran wurden nicht gespeichert.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Die Zeichnung des Auftrags „%1“ konnte nicht in der Datenbank gespeichert werden. Ein anderes Programm hat sie möglicherweise entfernt oder verwendet die Datenbank; die Änderungen daran wurden nicht gespeichert.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Der Auftrag wurde verschoben oder entfernt, während die Frage offen war; es wurde nichts gelöscht.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Kein Laser</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Wellenform</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Erweitert</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>Die Maschinenaktion kann noch nicht starten: Dem System fehlen Ressourcen. Sie startet, sobald es möglich ist.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Sie bearbeiten eine komplexe Prozessabfrage. Nur einfache Abfragen können erstellt oder bearbeitet werden.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Komplexe Abfragen werden beim Speichern überschrieben.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Möchten Sie fortfahren?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-Einstellungen</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Fehlerbehebung</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 öffnen</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Druckwarteschlange</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Datenbank sichern</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Datenbank-Komprimierung</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Wird komprimiert …</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Die vorherigen Auftragsdaten wurden eventuell nicht vollständig in der Datenbank gespeichert.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an den Talvex-Support.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Neustart erforderlich</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Das Programm wird jetzt geschlossen.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Das Programm wird automatisch wieder geöffnet.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Datenbankdateien</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Keine Datei ausgewählt</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Datenbank speichern</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Fehler bei der Datenbanksicherung</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Die Datenbank konnte nicht gesichert werden.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>Die Datenbank kann um %1 komprimiert werden</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Möchten Sie die Datenbank komprimieren?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Das kann einige Minuten dauern und erfordert einen Neustart des Programms.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Komprimieren der Datenbank fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Datenbank sichern?</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Möchten Sie diese Datenbank sichern, bevor eine frühere Datenbankdatei wiederhergestellt wird?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Wiederherstellung wird abgebrochen.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Datenbankdatei öffnen</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Fehler bei der Datenbank-Wiederherstellung</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Die Datenbank konnte nicht wiederhergestellt werden.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Die Datei %1 existiert nicht.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Löschen bestätigen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Möchten Sie wirklich den Inhalt der gesamten Datenbank löschen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Möchten Sie wirklich alle Aufträge in der Datenbank löschen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Möchten Sie wirklich alle wartenden Aufträge in der Datenbank löschen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Möchten Sie wirklich alle nicht kategorisierten Aufträge in der Datenbank löschen?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>Die Datenbank wird gleich aktualisiert. Es wird empfohlen, die Datenbank zu sichern.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Möchten Sie die Datenbank vorher sichern?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Eine neuere Datenbank wurde erkannt. Um Beschädigungen zu vermeiden, wird die vorhandene Datenbank gesichert und entfernt.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Möchten Sie fortfahren?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Inkompatible Datenbank</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Die Hauptdatenbank konnte nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Die Konfigurationsdatenbank konnte nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Datenbankfehler</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Unlesbare Datenbank</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Die Version der Datenbank kann nicht gelesen werden, daher kann die Datenbank weder verwendet noch aktualisiert werden. Um Beschädigungen zu vermeiden, wird die vorhandene Datenbank gesichert und entfernt.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Fehler bei der Datenbankaktualisierung</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Die Datenbank kann nicht aktualisiert werden: Ihre Tabellen entsprechen nicht ihrer Version. Sie wurde unverändert gelassen.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Die Datenbank konnte vor der Aktualisierung nicht kopiert werden. Sie wurde unverändert gelassen.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Ein Schritt der Aktualisierung ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>Die Aktualisierung der Datenbank ist fehlgeschlagen, und die Datenbank konnte nicht wiederhergestellt werden (%1). Ihre Kopie vom Stand vor der Aktualisierung ist %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>Die Aktualisierung der Datenbank ist fehlgeschlagen. Die Datenbank wurde auf ihren Stand vor der Aktualisierung zurückgesetzt.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Die Datenbank konnte nicht geleert werden.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Der Job Manager wurde nicht geschlossen.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Datenbank wiederherstellen</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Diese in die Suite gedruckten Aufträge sind nicht in der wiederhergestellten Datenbank; drucken Sie sie erneut:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>Die Datenbank wurde geleert, aber die Programmeinstellungen konnten nicht zurückgesetzt werden.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Diese in die Suite gedruckten Aufträge sind in der wiederhergestellten Datenbank ohne die seit der Sicherung vorgenommenen Änderungen:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Der Job Manager konnte nicht gestartet werden.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>Die Datenbank wird von einem anderen Programm verwendet. Schließen Sie dieses Programm und starten Sie das Dashboard erneut. Die Datenbank wurde unverändert gelassen.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Die Datenbankdatei kann nicht beschrieben werden und daher nicht aktualisiert werden. Die Datenbank wurde unverändert gelassen.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Nicht alle Aufträge der ersetzten Datenbank konnten gelesen werden. Seit der Sicherung in die Suite gedruckte Aufträge fehlen möglicherweise in der wiederhergestellten Datenbank; drucken Sie sie in diesem Fall erneut.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard-Fehler</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Dem Dashboard sind die offenen Dateien ausgegangen. Der Job Manager und der Druckertreiber können es vorerst nicht erreichen, und an es gesendete Drucke warten. Schließen Sie Programme, die Sie nicht benötigen; die wartenden Drucke kommen an, sobald wieder Dateien frei sind.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>Die Aktualisierung der Datenbank ist fehlgeschlagen. Die Datenbank wurde auf ihren Stand vor der Aktualisierung zurückgesetzt, die von der Aktualisierung geänderten Einstellungen konnten jedoch noch nicht zurückgesetzt werden; dies wird beim nächsten Start erneut versucht.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Der Datenträger mit der Datenbank ist voll, daher kann die Datenbank nicht gelesen werden. Schaffen Sie Platz auf dem Datenträger und starten Sie das Dashboard erneut. Die Datenbank wurde unverändert gelassen.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Materialbibliothek</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>Die mit dem Programm gelieferte Materialbibliothek konnte nicht an die Stelle der verwendeten gesetzt werden; diese bleibt in Gebrauch.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>Die mit dem Programm gelieferte Materialbibliothek konnte nicht bereitgestellt werden: Jetzt hinzugefügte Maschinen erhalten keine ihrer Materialeinstellungen.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>Die Installation des Programms ist möglicherweise beschädigt: Installieren Sie es erneut.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Möglicherweise ist der Datenträger voll: Schaffen Sie Platz und starten Sie das Dashboard erneut.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>Das bereits laufende %1 hat nicht geantwortet: Es ist möglicherweise ausgelastet oder wird gerade beendet. Starten Sie das %1 in einem Moment erneut.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Das Dashboard wurde beendet, bevor die Datenbank durch %1 ersetzt wurde: Die verwendete Datenbank ist die von vor der Wiederherstellung. Stellen Sie die Datei erneut wieder her, um sie zu verwenden.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Das Dashboard wurde beendet, bevor die Datenbank in %1 gesichert wurde: Sichern Sie sie erneut.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Der Job Manager kann nicht geöffnet werden, während die Datenbank wiederhergestellt wird. Er wird geöffnet, sobald das Programm neu gestartet ist.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Ein anderes Programm bedient die Verbindung %1 des Dashboards. Drucke vom Druckertreiber und der Job Manager erreichen das Dashboard möglicherweise nicht, solange es das tut. Schließen Sie dieses Programm; das Dashboard übernimmt die Verbindung, sobald sie frei ist.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Das Dashboard kann seine Verbindung %1 nicht öffnen: %2. Drucke vom Druckertreiber und der Job Manager erreichen das Dashboard erst, wenn es das kann; es versucht es weiter.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Letzte Änderungen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Wir haben kürzlich wichtige Änderungen vorgenommen!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Der Standardwert für die Druckluftunterstützung hat sich geändert:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Neue Gravurprozesse haben die Druckluft standardmäßig aus, neue Vektorprozesse standardmäßig ein.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Dies betrifft nur %1-Systeme. Alle anderen Systeme sind nicht betroffen und haben die Druckluft, falls vorhanden, immer standardmäßig aus.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Bisher war die Druckluft bei %1-Systemen für alle Prozesse standardmäßig ein.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Bezugspunkt verschieben</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Auswahl skalieren</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Auswahl drehen</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Bitte geben Sie einen Namen ein.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Maschine</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Keine Lasersysteme</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Keine Ordner</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Es muss mindestens ein Ordner zur Auswahl vorhanden sein.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Bitte wählen Sie einen gültigen Zielordner.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Unterordner</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Keine Unterordner</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Es muss mindestens ein Unterordner zur Auswahl vorhanden sein.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Bitte wählen Sie einen gültigen Zielunterordner.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Suche abbrechen</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Erstellt</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Zuletzt gedruckt</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Alphabetisch</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Seriennummer</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Fehlercode</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Fehlertext</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Verbindungsfehler</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Bei der Kommunikation mit einem Graviergerät ist ein Fehler aufgetreten.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Knoten verschieben</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Schraffur %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>Das Raster ist %1 x %2 Zoll groß; der Arbeitstisch der Maschine ist %3 x %4 Zoll groß.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>Das Raster ist %1 x %2 %3 groß; der Arbeitstisch der Maschine ist %4 x %5 %3 groß.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Auftragsgenerator</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Schnelles Testraster erzeugen</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Klein</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Groß</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Schraffur</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Geschwindigkeit</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frequenz</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Welle</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Materialstärke</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Rasterung</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>Grad</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Durchgänge</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>Erzeugt X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2–%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>Erzeugt X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Unterordner</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Rastereigenschaften</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Elementgröße</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Zeilen</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Autofokus</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Ausgabeposition</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Mitte</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Oben links</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Feldgröße</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Prozessart</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Zyklen</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>X-Achse</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max.</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Y-Achse</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Graustufen</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vektorraster</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Unidirektional</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Schraffurart</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Hin und her</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-Schwung</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Eine Richtung</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Kontur</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Das Testraster kann noch nicht erstellt werden: Dem System fehlen Ressourcen. Es wird erstellt, sobald es möglich ist.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Es gibt keine Materialien zum Importieren.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Geschwindigkeit</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>Die Höchstgeschwindigkeit ergibt sich aus der Höchstgeschwindigkeit der Drehachse und dem Durchmesser des eingespannten Objekts.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Diese Begrenzung gilt nicht für Schraffurmuster mit dem Winkel null.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frequenz</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Welle</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Minimalwert</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Maximalwert</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Tinte</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Basis</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>Leerer Unterordner</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Klicken Sie hier, um Ihrer Bibliothek einen eigenen Eintrag hinzuzufügen.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Klicken Sie hier, um schnell Elemente aus dem nicht kategorisierten Ordner hinzuzufügen.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Zum Minimieren klicken</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Zum Erweitern klicken</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 Elemente</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 nach oben</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Unterordner</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 nach unten</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Name von %1 bearbeiten</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 löschen</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Neues Element</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Aus „Nicht kategorisiert“</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Erzeugen</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Übernehmen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Dieser Auftrag enthält mehr als %1 Farben.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Möchten Sie fortfahren?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Fortfahren?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Alle Dateien (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Datei auswählen</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Firmware-Datei auswählen</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Schaltfläche</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Element transformieren</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Ungültige E-Mail-Adresse</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Diese E-Mail-Adresse konnte nicht geprüft werden. Möchten Sie sie ändern?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Fehlerbericht</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Die Notizen konnten dem Fehlerbehebungspaket nicht hinzugefügt werden.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Der Ordner der Hilfedatei konnte nicht geöffnet werden. Die Hilfedatei befindet sich hier:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Das Fehlerbehebungspaket kann noch nicht erstellt werden: Dem System fehlen Ressourcen. Es wird erstellt, sobald es möglich ist.</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooting</name>
        <message>
            <source>Talvex Dashboard</source>
            <translation>Talvex Dashboard</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Crash Detected</source>
            <translation>Absturz erkannt</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Fehlerbehebung</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Hilfedatei erstellen</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Bericht erzeugen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>%1 ist vor Kurzem abgestürzt. Wir empfehlen, eine Hilfedatei zu erzeugen und direkt an Talvex hochzuladen. So können wir den Fehler in künftigen Versionen beheben.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Datenbank einschließen (empfohlen)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Alle Auftragsdaten werden gesammelt</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Maschinenprotokolle von %1 einschließen (empfohlen)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Erweiterte Protokolle von %1 sammeln</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>E-Mail des Kunden</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>Die E-Mail-Adresse ist ungültig</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Berichtsgröße</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Was möchten Sie mit dem erzeugten Bericht tun?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Direkt an Talvex hochladen</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>empfohlen</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Manuell an Talvex senden</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Bericht wird erstellt …</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Bericht wird hochgeladen …</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Die Hilfedatei wurde erfolgreich hochgeladen. Geben Sie den folgenden Code an den Talvex-Support weiter.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Code der Hilfedatei</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Ein Talvex-Hilfebericht wurde erzeugt, aber nicht an den Talvex-Support hochgeladen.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Senden Sie diese Hilfedatei per E-Mail oder Filesharing-Dienst an den Talvex-Support, damit schnellstmöglich eine Lösung gefunden werden kann.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Klicken Sie auf die Schaltfläche unten, um die erzeugte Talvex-Hilfedatei anzuzeigen.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>%1 anzeigen</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Talvex-Hilfebericht</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Deckenkamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Kamera am Linsenschlitten</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Live-Videobild</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Hintergrundbild kopieren</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>L:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>R:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Autofokus übernehmen</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Das Kamerasystem arbeitet einwandfrei.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Der Vuro-HD+-Modus ist in Betrieb.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Der Vuro-HD+-Modus wird gestartet.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Kein Kamerasystem erkannt.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Stellen Sie sicher, dass das Lasersystem eingeschaltet ist.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Kamerasystem verbindet sich.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Warten Sie einige Sekunden, während sich das Kamerasystem verbindet.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Im Kamerasystem liegen eine oder mehrere Fehlermeldungen vor.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an den Talvex-Support.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Kamerasystem wird zurückgesetzt.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Kamerasystem wird eingerichtet.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Das Kamerasystem wird aktualisiert. Das kann mehrere Minuten dauern. Bitte schalten Sie die Maschine nicht aus.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Eine oder mehrere Kameras sind nicht kalibriert.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Bitte führen Sie eine Kamerakalibrierung durch.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Jemand anderes ist gerade mit dem Kamerasystem verbunden.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Fehler im Kamerasystem</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Kamerasystem</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Keine USB-Verbindung erkannt.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Stellen Sie sicher, dass das USB-Kabel fest mit dem Lasersystem und Ihrem Computer verbunden ist. Die USB-Verbindung ist für Kamera-Aufträge auf %1 erforderlich.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>Maschine ist beschäftigt.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Kamerasystem</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Fehler im Kamerasystem</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Neu verbinden</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Fehler bei der Fehlerbehebung</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Paket kann nicht erstellt werden …</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Element auswählen</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Unterordner auswählen</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Kontur</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-Schwung</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Eine Richtung</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Hin und her</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Nicht kategorisierte Aufträge</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Alle Auftragsordner</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Temporäre Aufträge</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Nicht kategorisierte Einstellungen</translation>
        </message>
    </context>
</TS>
