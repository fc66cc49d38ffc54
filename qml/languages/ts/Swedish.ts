<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Ordna jobb</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Välj alla jobb som ska flyttas från Okategoriserade jobb</translation>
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
            <translation>Nytt lasersystem</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Tillbaka</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Slutför</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Nästa</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Ogiltig</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Inte installerad</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Hoppa över</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>System i ditt nätverk</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Söker efter system i ditt nätverk</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Inga lasersystem hittades i ditt nätverk!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Kontrollera att gravören är påslagen, ansluten via Ethernet eller USB och har den senaste firmwaren.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Den här funktionen fungerar inte för följande typer av gravörer</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Mitt system finns inte i listan</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Lägg till manuellt</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Välj systemserie</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Välj modell</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Välj vilken %1-laser som är installerad</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Ange utskriftsinformation</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-adress</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Välj %1 i stället</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Skrivardrivrutin</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Ange ytterligare information (valfritt)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Detta är serienumret som visas i konfigurationsmenyn.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Detta är INTE serienumret som är tryckt på maskinens baksida.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo-system installerat</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Fältstorlek</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Ge lasersystemet ett namn</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Lasersystemet måste ha ett namn</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Lasersystemets namn måste vara unikt</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>%1-laser</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Använd %1 i stället</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Annat</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Klart!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Kan inte ansluta till den valda maskinen. Kontrollera att maskinen är påslagen.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Åtgärden kan inte utföras på maskinen. Maskinens firmware kan behöva uppdateras.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Det går inte att komma åt den valda filen.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>De sparade jobben har säkerhetskopierats.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Konfigurationen har säkerhetskopierats.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>De sparade jobben har återställts.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>Konfigurationen har återställts. Starta om lasersystemet.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>Skärmbilden har sparats.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Den valda filen är inte ett säkerhetskopieringsarkiv eller så är den skadad. Ingenting skickades till maskinen.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Av</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Tjocklek</translation>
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
            <translation>Felsökning</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-inställningar</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Utskriftskö</translation>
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
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Kalibrering</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Kalibrera takkameror</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Kalibrera linskamera</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Livevideo</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Takkamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Kamera på linsvagnen</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Kalibrering av linskamera</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Kalibrering av takkameror</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Fortsätt</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Lägg kalibreringsmålet på maskinbordet med den gröna cirkeln i övre vänstra hörnet och stäng locket.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Takkamerorna i %1 kommer att kalibreras.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Tryck på Fortsätt när du är redo.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Takkamerorna kalibreras...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Det kan ta några minuter.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Lägg en skiva material i bordets övre vänstra hörn, stor nog för ett mönster på 6 x 6 tum.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Kalibreringsmönstret skickas till %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Tryck på Fortsätt för att skicka det.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Kalibreringsmönstret har skickats till maskinen. Starta jobbet på maskinen.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Vänta tills mönstret är graverat och låt materialet ligga kvar.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Vagnen flyttas till kalibreringsmärkena och letar efter det graverade mönstret...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Kalibreringen startar...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Passmärke %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Välj i videon det passmärke som motsvarar det ROSA markerade märket i förhandsvisningen.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Bekräfta och skriv ut</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Kontrollera att vektoröverlägget stämmer väl med det avsedda vektorsnittet. En snabb sökning hittar den exakta platsen för alla passmärken för ett så exakt snitt som möjligt.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Vänta...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Vänta medan passmärkenas exakta placering bestäms...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Fortsätt</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Föregående steg</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Välj ett annat märke</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Återställ förhandsvisningens storlek</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Förminska förhandsvisningen</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Röd</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grön</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blå</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Mörkröd</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Mörkgrön</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Mörkblå</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gul</translation>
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
            <translation>Mörkgul</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Mörkmagenta</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Mörkcyan</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Svart</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>90 % grå</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>80 % grå</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>70 % grå</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>60 % grå</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>50 % grå</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>40 % grå</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>30 % grå</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>20 % grå</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>10 % grå</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK röd</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK grön</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK blå</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK gul</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK magenta</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK cyan</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK svart</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK 90 % grå</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK 80 % grå</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK 70 % grå</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK 60 % grå</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK 50 % grå</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK 40 % grå</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK 30 % grå</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK 20 % grå</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK 10 % grå</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Ogiltig</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Omstart krävs</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Programmet måste startas om för att ändringen ska gälla.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Vill du starta om programmet nu?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Inställningen kunde inte sparas. Ett annat program kanske använder konfigurationen; försök igen.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Inställningen kunde inte sparas. Disken kan vara full; frigör utrymme och försök igen.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Skapa hjälplinje</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>Dölj %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>Visa %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Öppna %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Utskriftskö</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-inställningar</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Avsluta (rekommenderas inte)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Ett utskriftsjobb tas emot!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Skriver ut sida %1 av %2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Ansluter till %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Kunde inte ansluta till den angivna IP-adressen: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Proxylösning</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-inställningar</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Avancerade alternativ</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Alternativet %1 kan behöva slås på. Slå på alternativet %1 i %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Skickar %1 kB till %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Utskriftsfilen har skickats.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>Skickat %1 kB av %2 kB.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Ett fel uppstod.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Utskriftsfel</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Kunde inte ansluta till den angivna drivrutinen: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Kunde inte skicka utskriftsfilen till %1: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Utskriftsfilen "%1" är tom. Inget skickades till %2.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>Sidan %1 av %2 i utskriften "%3" skickades inte helt till %4.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>Utskriften "%1" skickades inte helt till %2.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>Namnet %1 kunde inte slås upp i nätverket inom %2 s.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>Maskinen slutade ta emot utskriftens data.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>Maskinen svarade inte i tid.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>Maskinen avvisade utskriften.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>Maskinen avslutade anslutningen innan den hade fått hela utskriften.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Maskinens nätverkssida tog emot hela utskriften, men maskinen bekräftade inte att den läste den: den avslutade inte anslutningen inom %1 s. Den kan fortfarande skriva ut den: kontrollera vid maskinen innan du skriver ut jobbet igen.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Den svarade %1 på begäran att ta emot ett nytt utskriftsjobb: den kan vara upptagen eller inte redo. Kontrollera maskinen och skriv sedan ut jobbet igen.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Den svarade %1 på utskriftsjobbets namn och beskrivning. Skriv ut jobbet igen; om det avvisas igen, starta om maskinen.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Den svarade %1 på utskriftsfilens storlek (%2 KB): den kanske inte har plats för den. Ta bort färdiga jobb ur maskinens minne och skriv sedan ut jobbet igen.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Den svarade %1 efter att ha tagit emot utskriftsfilen. Kontrollera maskinen och skriv sedan ut jobbet igen.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Den svarade %1 medan den tog emot utskriftsfilen, innan den hade fått hela. Kontrollera maskinen och skriv sedan ut jobbet igen.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Obs! Utskriften har avbrutits. Jobbet skickas inte till lasersystemet.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Fel när utskriften skapades</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Ohanterat fel.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Kontakta Talvex support om felet kvarstår.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Skapar graveringsdata.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Det går inte att skapa %1-data för det här lasersystemet.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravera</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>För ett staket krävs minst en vektorprocess.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Ange ett giltigt staket för det här stämpeljobbet.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Beräknar vektorprofil.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Det går inte att bestämma fyllda ytor för skraffering.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Bestämmer alla fyllda ytor.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Skraffering</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Skapar sida %1 av %2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Ogiltig transformation för utskrift av det här jobbet.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Alla processer i jobbet är avstängda eller tomma. Slå på minst en process som inte är tom innan du skriver ut.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Stämpel- och 3D-jobb kan inte skrivas ut med fiberprocesser.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Jobbet får inte plats på maskinbordet. Skriv ut igen på rätt maskin eller, om det är ett kamerajobb, sök efter passmärkena igen.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>En bild på sidan %1 i jobbet ”%2” kunde inte läsas helt: dess data är skadade eller avkortade.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Delar av detta jobb ligger utanför arbetsområdet och skrivs inte ut i sin helhet.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Uppdaterar databasen</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Dölj</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Uppdaterar maskiner...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Uppdaterar jobbtabellen...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Uppdaterar inställningar...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Uppdaterar tabellen med inställningsmappar...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Uppdaterar inställningstabellen...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Uppdaterar jobbinställningar...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Uppdaterar jobbdata...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Slutför jobbdata...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Uppdaterar skrafferingsinställningar...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Uppdaterar materialinställningar...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Tar bort dubbla materialinställningar...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Konverterar jobbinställningar...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Byter namn på tabellvärden...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Uppdaterar mappar för jobbinställningar...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Uppdaterar jobbmappar...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Ta bort %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Objekt</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Spara</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Skriv ut</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Ta bort</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Dialogruta</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beskrivning</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Spara som</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Tillbaka</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Nästa</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Direktutskrift</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Ladda upp</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Aktuell maskin</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Ingen drivrutin vald</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Utskriftsfil</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Ingen</translation>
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
            <translation>Det finns inga jobb i %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-inställningar</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Öppna %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Utskriftskö</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Processen är tom</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Redigera inställningar</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Ett skrafferingsavstånd på %1 mm ger för många skrafferingslinjer för testrutnätet (högst %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>Testrutnätet skulle få %1 celler; ett testrutnät får ha högst %2 celler.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>Värdet %1 är mindre än minimum %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>Värdet %1 är större än maximum %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>längden är mindre än %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>längden är större än %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>mindre än %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>större än %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>Gravering är inte tillgänglig för den angivna maskinen: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>3D-dithering i gråskala är inte tillgänglig för den angivna maskinen: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>En ogiltig graveringsupplösning har angetts: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Oväntat fokusvärde i en process. Med autofokus på måste alla processernas fokusvärden vara angivna; med autofokus av får inget vara angivet.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Minsta värde</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Största värde</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Ogiltigt format</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Ogiltigt tal</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Exportera jobbinställningar</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Inställningarnas namn</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Exportera tomma processer</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nej</translation>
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
            <translation>Exportera till material</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Inställningarnas namn</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Ladda upp firmware</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Ladda upp</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Firmwarefil</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Hex-filer (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Aktuell maskin</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Ingen drivrutin vald</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Kontrollera att hex-filen är avsedd för maskinen som valts ovan</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Identifierad version:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>Kontrollsumman stämmer inte! Filen är skadad.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Hex-filen passar inte den valda maskinen.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Den valda filen kan inte öppnas.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Flytta upp</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Flytta ned</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Ta bort %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Mapp</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Redigera namn på %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Lägg till mapp</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Godkänn</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Jobbet kasseras nu.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>Programfilen %1 hittades inte.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Kör %1 i installationsmappen för %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Det gick inte att starta filtolken.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Jobbdata är tomma!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Ett okänt fel uppstod i jobbtolken.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>Jobbtolken stötte på ett fel!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>Jobbet är för stort: ritningen skulle ta mer än %1 MB.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>Jobbet tog längre tid än konverterarens tidsgräns på %1 sekunder och stoppades.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Utskriftsdata är inte PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>Jobbet kunde inte konverteras.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Jobbet behålls och tas emot igen så snart det finns plats för det.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Dokumentet avslutades med ett fel efter några av sina sidor. Sidorna som skapades före felet behölls; resten kan saknas.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Dokumentet slutar före det slut det anger: det kapades på vägen. Sidorna det innehåller behölls; resten kan saknas.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Dokumentet "%1" slutar före det slut det anger: det kapades på vägen. Sidorna det innehåller behölls; resten kan saknas.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Dokumentet "%1" avslutades med ett fel efter några av sina sidor. Sidorna som skapades före felet behölls; resten kan saknas.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Dokumentet begär mer än %1 kopior av en sida från skrivaren; ett jobb tas emot med högst %1 kopior.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>Jobbet är för stort: att rita en av dess sidor skulle kräva mer minne än konverteringen får använda.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>K5-kontrollpanel</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Konfigurera en %1-gravör</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Ingen K5-gravör är ansluten via USB.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-adress</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Nätmask</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Förskjutning X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Förskjutning Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Vinkeljustering (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Liten</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Mellan</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Stor</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Hopp (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Laser av (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Laser på (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Märkning (ms)</translation>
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
            <translation>Bekräfta</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Sidan ignoreras och skrivs inte ut</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Markera rutan bredvid sidnumret för att aktivera sidan igen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spara</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Maskin</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Namn</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Mapp</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Undermapp</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Körtid</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Skapad</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Utskriven</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Förhandsvisning</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Processer</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avancerat</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Historik</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Anteckningar</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Fästning</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Visa</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Kombinerad</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravera</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Ny process</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Dela efter</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Färg</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Hårlinjer</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Slå ihop med</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Senaste utskriftshistorik</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Maskinnamn</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Skriv anteckningar här</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importera jobbinställningar</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Exportera jobbinställningar</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Snabbutskrift</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Anslut</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Koppla från</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Ingen medelvärdesbildning av förhandsvisning</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Förhandsvisning med batchmedelvärde</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Förhandsvisning med glidande medelvärde</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Slå på adaptiv automatisk exponering</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Slå av adaptiv automatisk exponering</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Markera allt</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Ångra</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Gör om</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Flytta objekt till process</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiera</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Klipp ut</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Klistra in</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Klistra in på plats</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicera</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Vänd vågrätt</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Vänd lodrätt</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Ta bort %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Objekt</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Gruppera objekt</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Dela upp grupp</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Ritningen kan inte läsas ännu: systemet har för lite resurser. Den visas så snart den kan läsas.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Jobbet är för stort: ritningen har mer än %1 delar, fler än Job Manager kan öppna.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Delar av ritningen kunde inte läsas och har utelämnats från jobbet:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Jobbets ritning kunde inte läsas från databasen. Ett annat program kan ha tagit bort eller ersatt databasfilen. Stäng jobbet utan att spara det och öppna det igen när databasen är tillbaka.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ stoppades eftersom luckan öppnades.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ stoppades eftersom bordet flyttades.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ stoppades eftersom ett jobb startade.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ stoppades eftersom vagnen flyttades.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ stoppades av en åtgärd vid lasersystemet.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ stoppades eftersom en rotationsenhet är ansluten.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ stoppades av okänd orsak: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Gruppera objekt</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Dela upp grupp</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Skapar skrafferingsmönster %1 av %2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Slutför skrafferingsmönster.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Skraffering %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Lägg till skraffering</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Serie av skrafferingsvinklar</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Namn</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Flytta upp</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Flytta ned</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Ta bort %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Skraffering</translation>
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
            <translation>Avstånd</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Vinkel</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>grader</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Passeringar</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>%1-läge</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>Vagnen följer det område som syns i förhandsvisningen för att ge högupplösta bilder av arbetsytan.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Feltext</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Anslutningsfel</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Ett fel uppstod i kommunikationen med en gravör.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Jobbnamn</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Senast utskriven</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Borttagen</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Sökrutin</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Vänta medan passmärkenas exakta placering bestäms...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Obs! Maskinen måste vara ansluten via USB och serienumret måste vara rätt inställt.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Verktygstips</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Läs in jobbinställning</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Välj biblioteksinställning</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importera</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Det finns inga jobbinställningar att importera.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Läs in objekt från materialbiblioteket</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Välj biblioteksinställning</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importera</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravera</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Skraffering</translation>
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
            <translation>Bearbetar jobb...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Sparar jobb...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Tar emot data...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Maskin</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>Mappen som valdes för jobbet finns inte längre; ett annat program kan ha tagit bort den under tiden. Jobbet sparades bland de okategoriserade jobben.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>Undermappen som valdes för jobbet finns inte längre; ett annat program kan ha tagit bort den under tiden. Jobbet sparades i sin mapp.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Båda förreglingarna öppna</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Förregling %1 öppen</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Kontrollera att locket är helt stängt.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>Jobbet "%1" har ändringar som inte har sparats.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Vill du spara dem?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Osparade ändringar</translation>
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
            <translation>Upplösning</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Graveringsriktning</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Vill du verkligen återställa grafiken och alla processer till ursprungligt läge?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Alla tidigare ändringar i grafiken går förlorade. Grafiken återgår till de positioner den hade när jobbet först skickades till %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Bekräfta återställning</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Senast utskriven</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Skapad</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Körtid</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Inte beräknad</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Fälgtyp</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>3-backschuck</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ingen</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Anpassad</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Mitt-mitt</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Vänster-mitt</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Höger-mitt</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Mitt-överkant</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Mitt-nederkant</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Överst till vänster</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Överst till höger</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Nederst till vänster</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Nederst till höger</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Graveringstyp</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Stämpel</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vektorrutnät</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Kopior</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Centreringspunkt</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>X-position</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Y-position</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>%1-förskjutning</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Positiva värden flyttar centreringspunkten åt höger</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Positiva värden flyttar centreringspunkten nedåt</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Hastighetskomp.</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Effektkomp.</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Rotationsenhet</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Diameter (rotation)</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Sidbredd</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Sidhöjd</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Stämpelinställningar</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Skuldra</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Breddning</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Staket</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Yttre vektor</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Begränsande yta</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Staketmarginaler</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Jobb</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Jobbinställningar</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Välj en undermapp</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Välj ett objekt</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Ta bort %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Flytta %1 upp</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Flytta %1 ned</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Ange som standard</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Redigera %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Snabbutskrift</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Lägg till undermapp</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Godkänn</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Inga undermappar</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Klicka här för att lägga till en ny undermapp.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>Här börjar ditt alldeles egna bibliotek!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Välj en skrivare</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Jobbet avbröts.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Utskriftsfilen har skapats.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Inget att gravera eller skära.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Utskriftsfel</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>Jobbet "%1" har inget att gravera eller skära på sina sidor (ligger ritningen utanför sidan?). Inget skickades till maskinen.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Information om jobbinställningar</translation>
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
            <translation>På</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Av</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Klicka här, eller exportera inställningarna från ett jobb, för att fylla undermappen.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Mappar</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Mappar</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Inga okategoriserade jobb</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Skriv ut ett motiv från ditt favoritprogram.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Bilder som inte kunde läsas: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Delar som är kapslade djupare än %1 nivåer</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Kopior av delar och mönsterfyllningar som skulle bli för stora</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Allt från rad %1, där ritningens text är skadad</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Markörer (pilspetsar och punkter) i ändarna och hörnen av linjer</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Bokstav</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Siffra</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Tecken</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Borttaget jobb</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Sökresultat för %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Kontakta Talvex support om felet kvarstår.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>Jobblistan kunde inte läsas helt från databasen: jobb kan saknas i den. Inget jobb har tagits bort; försök igen.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Jobbmapparna kunde inte läsas helt från databasen: mappar kan saknas i listan. Ingen mapp har tagits bort; försök igen.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Materialbiblioteket kunde inte läsas helt från databasen: material och jobbinställningar kan saknas i det. Inget har tagits bort; försök igen.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Maskinens utskriftshistorik kunde inte läsas helt från databasen: utskrifter kan saknas i den. Inget har tagits bort; försök igen.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Maskinlistan kunde inte läsas helt från databasen: maskiner kan saknas i den. Ingen maskin har tagits bort; försök igen.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Jobbets utskriftshistorik kunde inte läsas helt från databasen: utskrifter kan saknas i den. Inget har tagits bort; försök igen.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 kan inte ansluta till %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Det beror oftast på att %1 inte körs just nu.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Programmet avslutas nu.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Fel i kommunikationslänken</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Vågform</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Avancerade alternativ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Välj en fil</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Säkerhetskopiering och återställning</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Säkerhetskopiera konfiguration</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Återställ konfiguration</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Säkerhetskopiera sparade jobb</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Återställ sparade jobb</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Verktyg</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Spara skärmbild av maskinen</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Inte installerad</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Kontrollpanel</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Kamerasystem</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Avancerade alternativ</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Ladda upp firmware</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Ladda upp utskriftsfil</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Maskinnamn</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Utskriftstyp</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Drivrutin</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-adress</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Skrivardrivrutin</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Detta är serienumret som visas i konfigurationsmenyn.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Detta är INTE serienumret som är tryckt på maskinens baksida.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Maskinserie</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Maskintyp</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Fältstorlek</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Lasereffekt</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watt</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo-system installerat</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spara</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Lasersystem behöver ett giltigt, unikt namn och minst en giltig laser.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>IP-adressen är inte giltig: ingen maskin kan nås där.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>USB-kabeln är för närvarande %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>ansluten</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>frånkopplad</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Kontrollera USB-kabeln och serienumret.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Kamerasystemet är för närvarande %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Kontrollera Pexos Ethernetkabel och serienumret.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Kontrollera Ethernetkabeln eller wifi-inställningarna.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Välj en skrivare</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>Flytta %1 upp</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Lasersystem</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Flytta %1 ned</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Lägg till lasersystem</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Ta bort %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>För att komma igång behöver du först lägga till ett nytt lasersystem.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Ny maskin</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Ny maskin</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Fel i maskinnamn</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Det finns redan en maskin som heter '%1'!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Byt namn på maskinen till något unikt.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Bekräfta borttagning</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Vill du verkligen ta bort maskinen?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 och allt material som hör till maskinen tas bort permanent.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>Maskinens materialbibliotek kunde inte skrivas till databasen. Ett annat program kanske använder databasen; maskinens medföljande materialinställningar är som förut.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>JOBB</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>MATERIAL­INSTÄLLNINGAR</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>JOBB­INSTÄLLNINGAR</translation>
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
            <translation>Välj en skrivare</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spara</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Skriv ut</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Ta bort</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Omstart krävs</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Programmet öppnas igen automatiskt.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Testrutnätet kunde inte sparas i databasen som ett jobb. Ett annat program kanske använder databasen, eller så är disken full.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Kontakta Talvex support om felet kvarstår.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Inget testrutnät skapades av dessa inställningar:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>Utskriftskön i %1 innehöll %2 utskrift(er), som kanske inte skickades. Kontrollera vad som nådde maskinen och skriv ut de övriga igen.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Jobbet skrevs inte ut</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Passmärkena hittades, men jobbets läge på dem kunde inte sparas, så jobbet skrevs inte ut. Ett annat program kanske använder databasen: skriv ut jobbet igen.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Dessa utskrifter begärdes av %1 och det är inte känt om de har nått maskinen: %2. Kontrollera vad som nådde maskinen och skriv ut de andra igen.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>Gruppen som jobben skulle till togs bort under tiden; inget jobb flyttades.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Ett valt jobb togs bort under tiden; det flyttades inte.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Utskriftsfel</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>Jobbet ”%1” skrevs inte ut: en annan maskin valdes innan utskriften kunde börja. Välj maskinen och skriv ut jobbet igen.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>Jobbet ”%1” skrevs inte ut eftersom dess ändringar inte kunde sparas i databasen. Spara jobbet igen och skriv sedan ut det.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Osparade ändringar</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Ändringarna kunde inte sparas. %1 avslutas när de har sparats eller redigeraren stängs utan dem.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>och %1 till, alla namngivna i programloggen</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Materialinformation</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Redigera information</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Undermapp</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Namn</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Inställningar</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Anteckningar</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Tillhandahålls av %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Skriv anteckningar här</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Gravera</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Skraffering</translation>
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
            <translation>Meddelande</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Visa inte det här meddelandet igen?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Klicka för att se avancerade alternativ</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Avancerade alternativ</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Aktivera nedräkning</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Nedräkningen hindrar användare från att stänga meddelandet direkt. Så kan Talvex tydligt förmedla lösningar på problem som kan uppstå. Stäng inte av den om du inte är en avancerad användare.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Flytta markering</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Ny serie av skrafferingsvinklar</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Skrafferingsserie %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>grader</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Steg</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Antal</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spara</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Skicka till JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Kassera</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Jobbet "%1" kunde inte sparas i databasen; ändringarna i det sparades inte.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Kontakta Talvex support om felet kvarstår.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard-fel</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Filen kunde inte öppnas för läsning.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Databasfel</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>Databasen kunde inte lägga till objekt i: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Jobbdata</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Inställningar</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Nya jobb</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>Jobbet "%1" behålls och sparas så snart databasen är tillgänglig.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>Utskriftsjobbet "%1" kunde inte skrivas till disken.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Jobbet kasseras nu.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>Utskriftsjobbet är tomt: det innehåller inga utskriftsdata.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>Utskriftsjobbet "%1" är tomt: det innehåller inga utskriftsdata.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>Jobbet behålls och tas emot igen vid nästa start.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Jobbet är för stort: ritningen har mer än %1 delar, fler än Job Manager kan öppna.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>Jobbet avbröts i Dashboard.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Jobbet behålls och tas emot igen så snart det finns plats för det.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Utskriftssystemet behåller jobbet och skickar det igen senare.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Utskriftsjobbet kunde inte skrivas till disken.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Delar av ritningen kunde inte läsas och har utelämnats från jobbet:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Delar av ritningen för jobbet "%1" kunde inte läsas och har utelämnats:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Utskriftsjobbet kunde inte tas emot: för många filer är öppna samtidigt.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>Utskriftsjobbet "%1" kunde inte tas emot: för många filer är öppna samtidigt.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>Jobbet "%1" behålls; databasfilen har tagits bort, så jobbet sparas när instrumentpanelen startas igen.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Allt</translation>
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
            <translation>Gravera</translation>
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
            <translation>Inklistrade objekt</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Markering</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Klistra in</translation>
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
            <translation>Gravera</translation>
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
            <translation>Kamerajobb får bara ha en sida.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Kamerajobb för Sorvek stöds bara via %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Klicka på knappen %1 för att spara jobbet i %2, där det sedan kan skrivas ut.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Skicka till JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Zooma ut</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Zooma in</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Anpassa</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Till bordet</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Inget lasersystem är valt.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Sidan ignoreras och skrivs inte ut</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Öppna %1 och kontrollera att det finns minst en gravör på fliken %2.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>LASERSYSTEM</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Om det redan finns en eller flera gravörer, kontrollera att en av dem är vald.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Markera rutan bredvid sidnumret för att aktivera sidan igen</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Öppna %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Processer</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Markering</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Sidor:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Skriv ut sida</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Redigera</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Panorera</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Markeringsverktyg</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Hjälplinje</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Återgå till originalgrafik</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Ångra</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Gör om</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Gruppera objekt</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Dela upp grupp</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Vänd vågrätt</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Vänd lodrätt</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Skala bredd och höjd proportionellt</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Skala bredd och höjd oberoende</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Gräns</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Pausa takkamerans video.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Starta takkamerans video.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Återanslut till visionssystemet</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>%1 visionskontroller</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Förstärk motivets kontrast</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Kopiera bakgrundsbild</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Se fler detaljer med %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Visa inte igen</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Den angivna diametern är större än den största tillåtna diametern. Diametern har minskats till största värdet.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Diameter</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Största diameter</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Utskriftsvarning</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Ladda upp utskriftsfil</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Ladda upp</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Olämplig utskriftsfil upptäcktes</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Utskriftshistorik för Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Visa mer</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Utskriftskö</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Inga jobb väntar på utskrift...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Utskriftsfel</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Ett Pexo-jobb med flera sidor kan inte snabbutskrivas.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Fel i passmärken</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Det finns inga passmärken att söka efter.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Vissa passmärken ligger utanför maskinbordet eller för nära kanten. Jobbet har avbrutits för att undvika att maskinen krockar.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Inkompatibel maskin</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Det aktuella lasersystemet kan inte söka efter passmärken. Jobbet har avbrutits för att undvika fler problem.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Jobbet kunde inte skrivas ut eftersom det inte längre finns i databasen. Ett annat program kan ha tagit bort det under tiden.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Kontakta Talvex support om felet kvarstår.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Registreringsmärkena kan inte sökas ännu: systemet har för lite resurser. De söks så snart jobbet kan läsas.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Utskriftsfel</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Jobbet som ska skrivas ut hittades inte.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Kalibreringsfilen för utskrift finns inte i den här versionen.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Firmwarefel</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Den valda filen finns inte.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Den valda filen kan inte öppnas.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Den valda filen är tom.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Firmwareuppdatering</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Den nya firmwarefilen skickas till maskinen.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Följ utskriftsförloppet i fönstret "%1". När firmwaren har skickats följer du instruktionerna på gravören.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Utskriftskö</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Väntar på andra objekt i kön.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Ritningen för jobbet "%1" kunde inte läsas. Jobbet skrevs inte ut.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>Maskinen som jobbet "%1" skulle skrivas ut på är inte längre konfigurerad. Jobbet skrevs inte ut.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Inställningarna för jobbet "%1" kunde inte läsas. Jobbet skrevs inte ut.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>Maskinen för utskriften "%1" togs bort ur maskinlistan innan utskriften skickades. Utskriften skickades inte.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Maskinen "%1" ändrades till en annan modell innan utskriften "%2" skickades. Utskriften skickades inte; skriv ut jobbet igen.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>Utskriften "%1" skickades inte: programmet avslutades innan det var dess tur.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>Maskinen som kalibreringsmönstret skulle skrivas ut på är inte längre konfigurerad. Mönstret skrevs inte ut.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>Maskinen som filen skulle skickas till är inte längre konfigurerad. Filen skickades inte.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Fältstorleken för maskinen ”%1” minskades innan utskriften ”%2” skickades. Utskriften skickades inte; skriv ut jobbet igen.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>Utskriften ”%1” skickades inte: ingen tråd kunde startas för att skicka den (systemet har för lite resurser). Skriv ut jobbet igen.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Utskriften registrerades inte</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>Jobbet "%1" skickades till maskinen "%2", men utskriften registrerades inte i jobbets utskriftshistorik och maskinens jobbhistorik. Disken kan vara full, eller så använder ett annat program databasen.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Dessa jobb skickades till sina maskiner, men utskrifterna registrerades inte i jobbens utskriftshistorik och maskinernas jobbhistorik. Disken kan vara full, eller så använder ett annat program databasen.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Laserkällan för maskinen "%1" ändrades innan utskriften "%2" skickades. Utskriften skickades inte; skriv ut jobbet igen.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Dashboard avslutades oväntat medan det skickade dessa utskrifter. De kan ha nått sina maskiner, men de är inte registrerade i jobbens utskriftshistorik eller maskinernas jobbhistorik. Kontrollera vid maskinerna om de skrevs ut innan du skriver ut dem igen:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Delar av ritningen för jobbet "%1" kunde inte läsas och har utelämnats:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>sida 1 av %1 nådde maskinen, resten gjorde det inte</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>sidorna 1 till %1 av %2 nådde maskinen, resten gjorde det inte</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>Maskinen för utskriften "%1" togs bort ur maskinlistan medan utskriften skickades: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>Maskinen "%1" ändrades till en annan modell medan utskriften "%2" skickades: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>Laserkällan för maskinen "%1" ändrades medan utskriften "%2" skickades: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>Arbetsfältet för maskinen "%1" gjordes mindre medan utskriften "%2" skickades: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Programmet avslutades medan utskriften "%1" skickades: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Programmet avslutades innan dessa utskrifter hade nått sina maskiner. De skickades inte; skriv ut dem igen:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>sida 1 av %1 nådde maskinen, resten gjorde det inte</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>sidorna 1 till %1 av %2 nådde maskinen, resten gjorde det inte</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>”%1” till %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>sida %1 av %2 kan ha nått maskinen; sidorna före den nådde den, sidorna efter den skickades inte</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Programmet avslutades medan dessa utskrifter väntade på att deras maskiner skulle bekräfta dem. Varje maskin hade hela utskriften och kan fortfarande skriva ut den: den är inte registrerad som utskriven och skickas inte igen. Kontrollera vid maskinen om den skrevs ut innan du skriver ut den igen:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Utskriften bekräftades inte</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Skapa process från markering</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Ta bort %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Process</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Slå ihop processer</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Flytta objekt till process</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Dela efter färg</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Processen kan inte delas efter färg.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Kontrollera att processen innehåller flera färger.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Dela efter hårlinjer</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Processen kan inte delas efter hårlinjer.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Kontrollera att det finns objekt med hårlinjekontur och objekt med fyllning eller tjock kontur.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Skraffering</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importera jobbinställningar</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importera materialinställningar</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Några av de valda objekten flyttades inte till den här processen.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>En vektorprocess skär bara konturer: fyllda objekt utan kontur och bilder stannar där de är.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Ta bort %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Process</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importera materialinställningar</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Exportera till material</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Dela efter</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Färg</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Hårlinjer</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Slå ihop med</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Slutför processer.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Förbereder processer.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Skapar processdata %1 av %2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Skapa process</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Redigera processfråga</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Processnamn</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Ny process</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Ange ett namn.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Processtyp</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Välj objekt efter...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Markering</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Allt annat</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Endast färg</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Endast bilder</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Endast hårlinjer</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Endast fyllningar</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Färg och hårlinjer</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Färg och fyllningar</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Färg</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Frågan står i konflikt med följande fråga</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Mer information</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Konflikter kan uppstå när frågor inte är tillräckligt specifika eller liknar en annan fråga.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Om till exempel en fråga väljer alla fyllda objekt och en annan alla blå objekt kan det bli en konflikt, eftersom vissa blå objekt också kan vara fyllda. Låt i stället frågan välja alla blå hårlinjeobjekt.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Färg</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Hårlinjer</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Fyllningar</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Markering</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Allt annat</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alla</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Komplex</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Visa</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Gravera</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Skraffering</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Av</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Processen är tom</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Hastighet</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Effekt</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Frekv.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Beräknar körtid...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Körtid</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 skraffering</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 skrafferingar</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-inställningar</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-inställningar</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Anpassa programmet</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spara</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Visning</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Aviseringar</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Databas</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Avancerade alternativ</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Om</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Språk</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Standardenhet för längd</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Klicka på %1 för att spara ändringarna och starta om programmet.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Använder inställningarna från det senaste jobbet som skickades till %1 eller skrevs ut från %2.</translation>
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
            <translation>Delar automatiskt efter färg när ett nytt jobb tas emot.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Delar automatiskt efter hårlinjer när ett nytt jobb tas emot.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Delar automatiskt efter färg och hårlinjer när ett nytt jobb tas emot.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Inställningar för nya jobb</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Föregående inställningar</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Dela efter färg</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Dela efter hårlinjer</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Dela efter färg och hårlinjer</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Ett eller flera lasersystem har en standardinställning för jobb. Dessa jobbinställningar importeras automatiskt i stället för metoden ovan.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Öppna %1 automatiskt</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>När alternativet är på öppnas %2 automatiskt vid klick på %1.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Skicka till JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Kassera efter utskrift</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>När alternativet är på kasseras jobbet vid klick på %1.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Skriv ut</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Utöka marginaler automatiskt</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Utökar automatiskt det utskrivbara området till hela bordet för nya jobb.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Stäng efter sparande</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>När alternativet är på stängs dialogen för jobbredigering vid klick på %1.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Stäng efter utskrift</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Visa bekräftelse vid...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Borttagning av maskiner</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Borttagning av mappar</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Borttagning av undermappar</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Borttagning av jobb/material</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Hantera databasens innehåll</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Säkerhetskopiera databas</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Återställ databas</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Komprimera databas</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Töm hela databasen</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Rensa alla jobb</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Rensa okategoriserade</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Rensa Dashboard-jobb</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Alla rättigheter förbehålls.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Byggdatum</translation>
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
            <translation>Proxylösning</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Alternativet åtgärdar problem som orsakas av ett proxynätverk.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Inaktivera kameror</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Alternativet stänger av alla kamerafunktioner.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Video på</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Alternativet avgör om video visas i dialogerna för jobbredigering. Videon kan slås på och av med alternativet %1 i dialogerna.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Tröskel för hårlinje</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Banor med en tjocklek mindre än eller lika med detta värde räknas som hårlinjer när processer delas efter hårlinjer.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Tum</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centimeter</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Millimeter</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Sammanfogning av linjer</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Separera tomrum</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Standardfärger</translation>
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
            <translation>Av</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravera</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Skraffering</translation>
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
            <translation>Inte installerad</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Användaren är redan ansluten</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Kalibrering pågår. Det går inte att ansluta till visionssystemet.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>Maskinen är konfigurerad som %1 men %2 takkamera(or) hittades. Kontrollera maskinens konfiguration.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Vill du koppla bort användaren "%1" från visionssystemet?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Skraffering %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Programfel</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 kan bara startas via %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard-fel</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>En instans av %1 körs redan. Stäng den och försök igen.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Jobbet avbröts.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>Mappen %1 kan inte skrivas, så %2 kan inte starta.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>De lokala anslutningarna för %1 kan inte skapas i mappen %2, så %1 kan inte starta.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>%1 får bara ha %2 filer öppna samtidigt, för få för att starta. Höj denna gräns (ulimit -n) och starta %1 igen.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Kraschdetekteringssystemet för %1 startar inte, så %1 kan inte starta.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Job Manager kan inte öppnas medan databasen återställs. Den öppnas när programmet har startats om.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Programmet avslutas nu.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>OpenGL-inkompatibilitet</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Den aktuella grafikdrivrutinen stöder inte OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Den aktuella grafikdrivrutinen stöder inte OpenGL 3.0 eller senare.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>Programmet har stött på ett oväntat fel</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>En kraschlogg har skapats</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Rapportera problemet med felsökningsverktygen i dialogen Programinställningar (klicka på ikonen %1).</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>hjärtslag</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Ändringarna kunde inte sparas i databasen. Ett annat program kan ha tagit bort objektet under tiden.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Kontakta Talvex support om felet kvarstår.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Ändringarna kunde inte sparas i databasen. Ett annat program kanske använder den; försök igen.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Ändringarna kunde inte sparas i databasen; försök igen.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Bekräfta borttagning</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Vill du verkligen ta bort mappen?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 och alla objekt och undermappar i den tas bort permanent.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Vill du verkligen ta bort undermappen?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 och alla objekt i den tas bort permanent.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Vill du verkligen ta bort objektet?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Bekräfta borttagning</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Första utskrift</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Sparad som ny</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Maskin som inte finns</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Materialet kunde inte importeras: det kunde inte läsas från databasen. Ett annat program kan ha tagit bort det under tiden.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Jobbinställningarna kunde inte importeras: de kunde inte läsas från databasen. Ett annat program kan ha tagit bort dem under tiden.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Materialet kunde inte importeras: ett annat program har under tiden ändrat det till ett material av ett annat slag.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Välj en giltig undermapp att spara i.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Välj en giltig mapp att spara i.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Jobbinställningarna kunde inte importeras: deras sparade inställningar är skadade eller tomma.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Materialet kunde inte importeras: dess sparade inställningar är skadade eller tomma.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Jobbinställningarna kunde inte importeras: dessa av deras inställningar har inget giltigt värde: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Materialet kunde inte importeras: dessa av dess inställningar har inget giltigt värde: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Jobbet kan inte skrivas ut eftersom data inte har sparats helt i databasen.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Kontakta Talvex support om felet kvarstår.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Jobbet kunde inte sparas i databasen. Ett annat program kan ha tagit bort det under tiden; ändringarna finns kvar i jobbredigeraren.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Jobbet kunde inte sparas i databasen; ändringarna finns kvar i jobbredigeraren.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Jobbets ritning kunde inte sparas i databasen. Ett annat program kan ha tagit bort den eller använder databasen; ändringarna finns kvar i jobbredigeraren.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Jobbet "%1" kunde inte sparas i databasen. Ett annat program kan ha tagit bort det under tiden; ändringarna i det sparades inte.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Jobbet "%1" kunde inte sparas i databasen; ändringarna i det sparades inte.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Ritningen för jobbet "%1" kunde inte sparas i databasen. Ett annat program kan ha tagit bort den eller använder databasen; ändringarna i det sparades inte.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Jobbet flyttades eller togs bort medan frågan var öppen; ingenting raderades.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Ingen laser</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Vågform</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Utökad</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>Maskinåtgärden kan inte starta ännu: systemet har för lite resurser. Den startar så snart det går.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Markering</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Du håller på att redigera en komplex processfråga. Endast enkla frågor kan skapas eller redigeras.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Komplexa frågor skrivs över om ändringarna sparas.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Vill du fortsätta?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-inställningar</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Felsökning</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Öppna %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Utskriftskö</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Säkerhetskopiera databas</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Databaskomprimering</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Komprimerar...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Tidigare jobbdata kanske inte har sparats helt i databasen.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Kontakta Talvex support om felet kvarstår.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Omstart krävs</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Programmet stängs nu.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Programmet öppnas igen automatiskt.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Databasfiler</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Ingen fil vald</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Spara databas</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Fel vid säkerhetskopiering av databas</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Databasen kunde inte säkerhetskopieras.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>Databasen kan komprimeras med %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Vill du komprimera databasen?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Det kan ta några minuter och kräver att programmet startas om.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Komprimeringen av databasen misslyckades.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Begäran om säkerhetskopia</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Vill du säkerhetskopiera databasen innan en tidigare databasfil återställs?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Återställningen avbryts.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Öppna databasfil</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Fel vid återställning av databas</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Databasen kunde inte återställas.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Filen %1 finns inte.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Bekräfta borttagning</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Vill du verkligen ta bort innehållet i hela databasen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Vill du verkligen ta bort alla jobb i databasen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Vill du verkligen ta bort alla köade jobb i databasen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Vill du verkligen ta bort alla okategoriserade jobb i databasen?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>Databasen ska uppdateras. Vi rekommenderar att du säkerhetskopierar databasen.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Vill du säkerhetskopiera databasen innan du fortsätter?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>En nyare databas har upptäckts. För att undvika skador säkerhetskopieras och tas den befintliga databasen bort.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Vill du fortsätta?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Inkompatibel databas</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Huvuddatabasen kunde inte tas bort.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Konfigurationsdatabasen kunde inte tas bort.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Databasfel</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Oläsbar databas</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Databasens version kan inte läsas, så databasen kan varken användas eller uppdateras. För att undvika skador säkerhetskopieras och tas den befintliga databasen bort.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Fel vid uppdatering av databas</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Databasen kan inte uppdateras: dess tabeller stämmer inte med dess version. Den lämnades orörd.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Databasen kunde inte kopieras före uppdateringen. Den lämnades orörd.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Ett steg i uppdateringen misslyckades.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>Uppdateringen av databasen misslyckades och databasen kunde inte återställas (%1). Kopian från före uppdateringen är %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>Uppdateringen av databasen misslyckades. Databasen återställdes till sitt tillstånd före uppdateringen.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Databasen kunde inte rensas.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Job Manager stängdes inte.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Återställning av databas</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Dessa jobb som skrevs ut till sviten finns inte i den återställda databasen; skriv ut dem igen:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>Databasen tömdes, men programinställningarna kunde inte återställas.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Dessa jobb som skrevs ut till sviten finns i den återställda databasen utan de ändringar som gjorts sedan säkerhetskopian:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Job Manager kunde inte startas.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>Databasen används av ett annat program. Stäng det programmet och starta instrumentpanelen igen. Databasen lämnades oförändrad.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Databasfilen kan inte skrivas, så den kan inte uppdateras. Databasen lämnades oförändrad.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Alla jobb i den ersatta databasen kunde inte läsas. Jobb som skrevs ut till sviten efter säkerhetskopian kan saknas i den återställda databasen; skriv i så fall ut dem igen.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard-fel</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Dashboard har slut på öppna filer. Job Manager och skrivardrivrutinen kan inte nå den för tillfället, och utskrifter som skickas till den väntar. Stäng program som du inte behöver; de väntande utskrifterna kommer in så snart filer är lediga igen.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>Uppdateringen av databasen misslyckades. Databasen återställdes till sitt tillstånd före uppdateringen, men inställningarna som uppdateringen ändrade kunde ännu inte återställas; det försöks igen vid nästa start.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Disken som innehåller databasen är full, så databasen kan inte läsas. Frigör utrymme på disken och starta instrumentpanelen igen. Databasen lämnades oförändrad.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Materialbibliotek</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>Materialbiblioteket som följer med programmet kunde inte ersätta det som används, och det används fortsatt.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>Materialbiblioteket som följer med programmet kunde inte läggas på plats: maskiner som läggs till nu får inga av dess materialinställningar.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>Programmets installation kan vara skadad: installera det igen.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Disken kan vara full: frigör utrymme och starta Dashboard igen.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>%1 som redan körs svarade inte: den kanske är upptagen eller håller på att stängas. Starta %1 igen om en stund.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Dashboard avslutades innan databasen ersattes med %1: databasen som används är den från före återställningen. Återställ filen igen för att använda den.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Dashboard avslutades innan databasen säkerhetskopierades till %1: säkerhetskopiera den igen.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Job Manager kan inte öppnas medan databasen återställs. Den öppnas när programmet har startats om.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Ett annat program betjänar Dashboards anslutning %1. Utskrifter från skrivardrivrutinen och Job Manager kanske inte når Dashboard medan det gör det. Stäng det programmet; Dashboard tar över anslutningen så snart den är ledig.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Dashboard kan inte öppna sin anslutning %1: %2. Utskrifter från skrivardrivrutinen och Job Manager kan inte nå Dashboard förrän det lyckas; det fortsätter att försöka.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Senaste ändringar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Vi har nyligen gjort några viktiga ändringar!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Standardvärdet för luftassistans har ändrats:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Nya graveringsprocesser har luftassistans av som standard och nya vektorprocesser har den på.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Detta gäller bara %1-system. Övriga system påverkas inte och har alltid luftassistans av som standard, om den finns.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Tidigare var luftassistans på som standard för alla processer på %1-system.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Flytta referens</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Ändra storlek på markering</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Rotera markering</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Spara som</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiera</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Namn</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Ange ett namn.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Maskin</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Inga lasersystem</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Mapp</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Inga mappar</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Det måste finnas minst en mapp att välja bland.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Välj en giltig mapp att spara i.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Undermapp</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Inga undermappar</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Det måste finnas minst en undermapp att välja bland.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Välj en giltig undermapp att spara i.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Sök</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Avbryt sökning</translation>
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
            <translation>Skapad</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Senast utskriven</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Alfabetisk</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Felkod</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Feltext</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Anslutningsfel</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Ett fel uppstod i kommunikationen med en gravör.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Flytta nod</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Skraffering %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>Rutnätet är %1 x %2 tum; maskinens bord är %3 x %4 tum.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>Rutnätet är %1 x %2 %3; maskinens bord är %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Jobbgenerator</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Snabb generering av provrutnät</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Liten</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mellan</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Stor</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravera</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Skraffering</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Hastighet</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Effekt</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frekvens</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Våg</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Tjocklek</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Upplösning</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Rastrering</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Avstånd</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Vinkel</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>grader</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Passeringar</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>Genererat X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2–%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>Genererat X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Mapp</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Undermapp</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Namn</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Rutnätsegenskaper</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Elementstorlek</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Kolumner</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Rader</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Autofokus</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Utdataposition</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Mitt</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Överst till vänster</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Fältstorlek</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Processtyp</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Cykler</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>X-axel</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Y-axel</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Gråskala</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vektorrutnät</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Enkelriktad</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Skrafferingstyp</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Svep</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-svep</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>En riktning</translation>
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
            <translation>Varning</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Testrutnätet kan inte skapas ännu: systemet har för lite resurser. Det skapas så snart det går.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Det finns inget material att importera.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Hastighet</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>Största hastigheten bestäms av rotationsenhetens största hastighet och diametern på föremålet i den.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Hastighetsbegränsningen gäller inte skrafferingsmönster med vinkeln noll.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Effekt</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frekvens</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Våg</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Minsta värde</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Största värde</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Bläck</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Bas</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>Tom undermapp</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Klicka här för att lägga till ett eget objekt i biblioteket.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Klicka här för att snabbt lägga till objekt från mappen med okategoriserade.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Klicka för att minimera</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Klicka för att expandera</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 objekt</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Flytta %1 upp</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Undermapp</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Flytta %1 ned</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Redigera namn på %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Ta bort %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Nytt objekt</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Från okategoriserade</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Generera</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Godkänn</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Jobbet har fler än %1 färger.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Vill du fortsätta?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Fortsätta?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>På</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Av</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Alla filer (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Välj en fil</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Välj en firmwarefil</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Knapp</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>På</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Av</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>På</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Av</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Transformera objekt</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Ogiltig e-postadress</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Vi kunde inte verifiera e-postadressen. Vill du ändra den?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Felsökningsrapport</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Anteckningarna kunde inte läggas till i felsökningspaketet.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Mappen med hjälpfilen kunde inte öppnas. Hjälpfilen finns här:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Felsökningspaketet kan inte skapas ännu: systemet har för lite resurser. Det skapas så snart det går.</translation>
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
            <translation>Krasch upptäckt</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Felsökning</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Skapa en hjälpfil</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Skapa rapport</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Vi har upptäckt att %1 nyligen kraschade. Vi rekommenderar att du skapar en hjälpfil och laddar upp den direkt till Talvex. Det hjälper oss att åtgärda problemet i kommande versioner.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Inkludera databas (rekommenderas)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Alla jobbdata samlas in</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Inkludera maskinloggar från %1 (rekommenderas)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Samla in avancerade loggar från %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Anteckningar</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>Kundens e-post</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>E-postadressen är ogiltig</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Rapportstorlek</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Vad vill du göra med den skapade rapporten?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Ladda upp direkt till Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>rekommenderas</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Skicka manuellt till Talvex</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Skapar rapport...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Laddar upp rapport...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Hjälpfilen har laddats upp. Ge koden nedan till Talvex support.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Hjälpfilens kod</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>En Talvex-hjälprapport har skapats men har inte laddats upp till Talvex support.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Skicka hjälpfilen till Talvex support via e-post eller en fildelningstjänst så att en lösning kan tas fram så snart som möjligt.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Klicka på knappen nedan för att visa den skapade Talvex-hjälpfilen.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Visa %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Talvex-hjälprapport</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Takkamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Kamera på linsvagnen</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Livevideo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Kopiera bakgrundsbild</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>V:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>H:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Godkänn autofokus</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Visionssystemet fungerar som det ska.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Vuro HD+-läget är i drift.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Vuro HD+-läget startar.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Inget visionssystem hittades.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Kontrollera att lasersystemet är påslaget.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Visionssystemet ansluter.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Vänta några sekunder medan visionssystemet försöker ansluta.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Det finns ett eller flera felmeddelanden i visionssystemet.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Kontakta Talvex support om felet kvarstår.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Visionssystemet återställs.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Visionssystemet konfigureras.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Visionssystemet uppdateras. Det kan ta flera minuter. Stäng inte av maskinen.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>En eller flera kameror är inte kalibrerade.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Gör en kamerakalibrering.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Någon annan är ansluten till visionssystemet.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Fel i visionssystemet</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Visionssystem</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Ingen USB-anslutning hittades.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Kontrollera att USB-kabeln sitter ordentligt i lasersystemet och datorn. USB-anslutningen krävs för visionsjobb på %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>Maskinen är upptagen.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Visionssystem</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Fel i visionssystemet</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Återanslut</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Felsökningsfel</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Det går inte att skapa paketet...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Välj ett objekt</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Välj en undermapp</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Kontur</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-svep</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>En riktning</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Svep</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Okategoriserade jobb</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Alla jobbmappar</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Tillfälliga jobb</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Okategoriserade inställningar</translation>
        </message>
    </context>
</TS>
