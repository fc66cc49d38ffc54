<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Opdrachten ordenen</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Selecteer alle opdrachten die uit Niet-gecategoriseerde opdrachten worden verplaatst</translation>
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
            <translation>Nieuw lasersysteem</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Terug</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Voltooien</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Volgende</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Ongeldig</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Niet geïnstalleerd</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Overslaan</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Systemen in uw netwerk</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Zoeken naar systemen in uw netwerk</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Geen lasersystemen gevonden in uw netwerk!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Controleer of de graveermachine aan staat, via ethernet of USB is aangesloten en de nieuwste firmware heeft.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Deze functie werkt niet voor de volgende typen graveermachines</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Origineel</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Mijn systeem staat er niet bij</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Handmatig toevoegen</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Selecteer de systeemserie</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Selecteer het model</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Selecteer welke %1-laser is geïnstalleerd</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Geef de afdrukgegevens op</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-adres</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Kies in plaats daarvan %1</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Printerstuurprogramma</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Geef aanvullende gegevens op (optioneel)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Dit is het serienummer uit het configuratiemenu.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Dit is NIET het serienummer op de achterkant van de machine.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo-systeem geïnstalleerd</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Veldgrootte</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Geef dit lasersysteem een naam</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Het lasersysteem moet een naam hebben</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>De naam van het lasersysteem moet uniek zijn</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>%1-laser</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Gebruik in plaats daarvan %1</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Overig</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Gelukt!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Kan geen verbinding maken met de geselecteerde machine. Controleer of de machine aan staat.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Kan de actie niet uitvoeren op de machine. Mogelijk moet de firmware van de machine worden bijgewerkt.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Geen toegang tot het geselecteerde bestand.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Er is een back-up van de opgeslagen opdrachten gemaakt.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Er is een back-up van de configuratie gemaakt.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>De opgeslagen opdrachten zijn hersteld.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>De configuratie is hersteld. Start het lasersysteem opnieuw op.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>De schermafbeelding is opgeslagen.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Het geselecteerde bestand is geen back-uparchief of het is beschadigd. Er is niets naar de machine verzonden.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Dikte</translation>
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
            <translation>Probleemoplossing</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-instellingen</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Afdrukwachtrij</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Camerasysteem</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Kalibratie</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Bovencamera's kalibreren</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Lenscamera kalibreren</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Live videobeeld</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Bovencamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Camera op de lensslede</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Kalibratie van de lenscamera</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Kalibratie van de bovencamera's</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Leg het kalibratiedoel op het werkblad met de groene cirkel linksboven en sluit het deksel.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>De bovencamera's van %1 worden gekalibreerd.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Druk op Doorgaan als u klaar bent.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Bovencamera's worden gekalibreerd...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Dit kan enkele minuten duren.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Leg een plaat materiaal linksboven op het werkblad, groot genoeg voor een patroon van 6 x 6 inch.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Het kalibratiepatroon wordt naar %1 gestuurd.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Druk op Doorgaan om het te versturen.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Het kalibratiepatroon is naar de machine gestuurd. Start de opdracht op de machine.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Wacht tot het patroon gegraveerd is en laat het materiaal liggen.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>De slede gaat naar de kalibratiemarkeringen en zoekt het gegraveerde patroon...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Kalibratie wordt gestart...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Paskruis %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Selecteer in het videobeeld het paskruis dat overeenkomt met het ROZE gemarkeerde kruis in het afdrukvoorbeeld.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Bevestigen en afdrukken</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Controleer of de vectoroverlay goed overeenkomt met de bedoelde vectorsnede. Een korte zoekactie bepaalt de exacte positie van alle paskruisen voor een zo nauwkeurig mogelijke snede.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Even geduld...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Even geduld terwijl de exacte positie van de paskruisen wordt bepaald...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Vorige stap</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Ander kruis kiezen</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Voorbeeldgrootte herstellen</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Voorbeeld verkleinen</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Rood</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Groen</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blauw</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Donkerrood</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Donkergroen</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Donkerblauw</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Geel</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyaan</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Donkergeel</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Donkermagenta</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Donkercyaan</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Zwart</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>90% grijs</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>80% grijs</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>70% grijs</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>60% grijs</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>50% grijs</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>40% grijs</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>30% grijs</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>20% grijs</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>10% grijs</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK rood</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK groen</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK blauw</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK geel</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK magenta</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK cyaan</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK zwart</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK 90% grijs</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK 80% grijs</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK 70% grijs</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK 60% grijs</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK 50% grijs</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK 40% grijs</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK 30% grijs</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK 20% grijs</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK 10% grijs</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Ongeldig</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Herstartmelding</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Het programma moet opnieuw starten om dit toe te passen.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Wilt u het programma nu opnieuw starten?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>De instelling kon niet worden opgeslagen. Mogelijk gebruikt een ander programma de configuratie; probeer het opnieuw.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>De instelling kon niet worden opgeslagen. De schijf is mogelijk vol; maak ruimte vrij en probeer het opnieuw.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Hulplijn maken</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>%1 verbergen</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>%1 tonen</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 openen</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Afdrukwachtrij</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-instellingen</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Afsluiten (niet aanbevolen)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Er wordt een afdrukopdracht ontvangen!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Pagina %1 van %2 wordt afgedrukt</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Verbinding maken met %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Kan geen verbinding maken met het opgegeven IP-adres: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Proxyoplossing</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-instellingen</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Geavanceerde opties</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Mogelijk moet de optie %1 worden ingeschakeld. Schakel de optie %1 in bij %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>%1 KB wordt naar %2 gestuurd.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Afdrukbestand volledig verzonden.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>%1 KB van %2 KB verzonden.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Er is een fout opgetreden.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Afdrukfout</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Kan geen verbinding maken met het opgegeven stuurprogramma: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Kan het afdrukbestand niet naar %1 sturen: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Het afdrukbestand "%1" is leeg. Er is niets naar %2 verzonden.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>Niet heel pagina %1 van %2 van de afdruk "%3" is naar %4 verzonden.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>Niet de hele afdruk "%1" is naar %2 verzonden.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>De naam %1 is niet binnen %2 s op het netwerk opgezocht.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>De machine nam de gegevens van de afdruk niet meer aan.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>De machine heeft niet op tijd geantwoord.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>De machine heeft de afdruk geweigerd.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>De machine heeft de verbinding verbroken voordat ze de hele afdruk had.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>De netwerkkant van de machine heeft de hele afdruk ontvangen, maar de machine heeft niet bevestigd dat ze die heeft gelezen: ze heeft de verbinding niet binnen %1 s beëindigd. Ze kan de afdruk nog steeds uitvoeren: controleer bij de machine voordat u de taak opnieuw afdrukt.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Ze antwoordde %1 op het verzoek een nieuwe afdruktaak aan te nemen: ze is mogelijk bezet of niet gereed. Controleer de machine en druk de taak daarna opnieuw af.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Ze antwoordde %1 op de naam en beschrijving van de afdruktaak. Druk de taak opnieuw af; wordt ze weer geweigerd, start de machine dan opnieuw.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Ze antwoordde %1 op de grootte van het afdrukbestand (%2 KB): mogelijk heeft ze er geen ruimte voor. Verwijder voltooide taken uit het geheugen van de machine en druk de taak daarna opnieuw af.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Ze antwoordde %1 nadat ze het afdrukbestand had ontvangen. Controleer de machine en druk de taak daarna opnieuw af.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Ze antwoordde %1 terwijl ze het afdrukbestand ontving, voordat ze het helemaal had. Controleer de machine en druk de taak daarna opnieuw af.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Let op: het afdrukken is geannuleerd. Deze opdracht wordt niet naar het lasersysteem gestuurd.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Fout bij maken van afdrukgegevens</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Onverwerkte fout.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Neem contact op met Talvex-ondersteuning als deze fout blijft optreden.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Graveergegevens worden gemaakt.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Voor dit lasersysteem kunnen geen %1-gegevens worden gemaakt.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Graveren</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Voor een omheining is minstens één vectorproces nodig.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Geef een geldige omheining op voor deze stempelopdracht.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Vectorprofiel wordt berekend.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Kan de gevulde vlakken voor arcering niet bepalen.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Alle gevulde vlakken worden bepaald.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arcering</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Pagina %1 van %2 wordt gemaakt.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Ongeldige transformatie opgegeven voor het afdrukken van deze opdracht.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Alle processen in deze opdracht staan uit of zijn leeg. Schakel vóór het afdrukken minstens één niet-leeg proces in.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Stempel- en 3D-opdrachten kunnen niet met fiberprocessen worden afgedrukt.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Deze opdracht past niet op het werkblad. Druk opnieuw af op de juiste machine of zoek bij een camera-opdracht opnieuw naar de paskruisen.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Een afbeelding op pagina %1 van de taak "%2" kon niet volledig worden gelezen: de gegevens zijn beschadigd of afgebroken.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Delen van deze opdracht liggen buiten het werkgebied en worden niet volledig afgedrukt.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Database wordt bijgewerkt</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Machines worden bijgewerkt...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Opdrachtentabel wordt bijgewerkt...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Instellingen worden bijgewerkt...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Tabel met instellingenmappen wordt bijgewerkt...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Instellingentabel wordt bijgewerkt...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Opdrachtinstellingen worden bijgewerkt...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Opdrachtgegevens worden bijgewerkt...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Opdrachtgegevens worden afgerond...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Arceringsinstellingen worden bijgewerkt...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Materiaalinstellingen worden bijgewerkt...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Dubbele materiaalinstellingen worden verwijderd...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Opdrachtinstellingen worden omgezet...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Tabelwaarden worden hernoemd...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Mappen met opdrachtinstellingen worden bijgewerkt...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Opdrachtmappen worden bijgewerkt...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>%1 verwijderen</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Item(s)</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Dialoogvenster</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschrijving</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Opslaan als</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Terug</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Volgende</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Direct afdrukken</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Uploaden</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Huidige machine</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Geen stuurprogramma geselecteerd</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Afdrukbestand</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Geen</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standaard</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>Er zijn geen opdrachten in %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-instellingen</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 openen</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Afdrukwachtrij</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Proces is leeg</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Instellingen bewerken</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Een arceringsafstand van %1 mm geeft te veel arceringslijnen voor het testraster (hoogstens %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>Het testraster zou %1 cellen hebben; een testraster mag hoogstens %2 cellen hebben.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>Waarde %1 is kleiner dan het minimum %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>Waarde %1 is groter dan het maximum %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>lengte is kleiner dan %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>lengte is groter dan %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>kleiner dan %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>groter dan %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>Graveren is niet beschikbaar voor de opgegeven machine: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>Grijswaarden-3D-dithering is niet beschikbaar voor de opgegeven machine: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Er is een ongeldige graveerresolutie opgegeven: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Onverwachte focuswaarde in een proces. Met autofocus aan moeten alle focuswaarden van de processen ingesteld zijn; met autofocus uit mag geen enkele ingesteld zijn.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Minimumwaarde</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Maximumwaarde</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Ongeldige notatie</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Ongeldig getal</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Opdrachtinstellingen exporteren</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Naam van instellingen</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Lege processen exporteren</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nee</translation>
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
            <translation>Naar materiaal exporteren</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Naam van instellingen</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Firmware uploaden</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Uploaden</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Firmwarebestand</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Hex-bestanden (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Huidige machine</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Geen stuurprogramma geselecteerd</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Controleer of het hex-bestand bedoeld is voor de hierboven geselecteerde machine</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Gevonden versie:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>De controlesom klopt niet! Het bestand is beschadigd.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Dit hex-bestand past niet bij de geselecteerde machine.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Het geselecteerde bestand kan niet worden geopend.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Omhoog</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Omlaag</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 verwijderen</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Map</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Naam van %1 bewerken</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Map toevoegen</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accepteren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>De opdracht wordt nu verwijderd.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>Het programma %1 is niet gevonden.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Voer %1 uit in de installatiemap van %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Kan de bestandsparser niet starten.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Opdrachtgegevens zijn leeg!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Er is een onbekende fout opgetreden in de opdrachtparser.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>De opdrachtparser heeft een fout gevonden!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>De opdracht is te groot: de tekening zou meer dan %1 MB innemen.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>De opdracht overschreed de tijdslimiet van de converter van %1 seconden en is gestopt.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>De afdrukgegevens zijn geen PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>De opdracht kon niet worden omgezet.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>De opdracht wordt bewaard en opnieuw ingelezen zodra er ruimte voor is.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Het document eindigde met een fout na een deel van de pagina's. De pagina's van vóór de fout zijn bewaard; de rest ervan kan ontbreken.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Het document eindigt vóór het einde dat het aankondigt: het is onderweg afgebroken. De pagina's die het bevat zijn bewaard; de rest ervan kan ontbreken.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Het document "%1" eindigt vóór het einde dat het aankondigt: het is onderweg afgebroken. De pagina's die het bevat zijn bewaard; de rest ervan kan ontbreken.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Het document "%1" eindigde met een fout na een deel van de pagina's. De pagina's van vóór de fout zijn bewaard; de rest ervan kan ontbreken.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Het document vraagt de printer om meer dan %1 exemplaren van een pagina; een opdracht wordt met hoogstens %1 exemplaren aangenomen.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>De opdracht is te groot: het tekenen van een pagina ervan zou meer geheugen vergen dan de conversie mag gebruiken.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>K5-bedieningspaneel</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Een %1-graveermachine configureren</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Er is geen K5-graveermachine via USB aangesloten.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-adres</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Netmasker</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Verschuiving X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Verschuiving Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Hoekcorrectie (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Klein</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Middel</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Groot</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Sprong (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Laser uit (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Laser aan (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Markeren (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Polygoon (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Bevestigen</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Deze pagina wordt genegeerd en niet afgedrukt</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Vink het vakje naast het paginanummer aan om deze pagina weer in te schakelen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Machine</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Map</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Submap</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Looptijd</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Gemaakt</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Afgedrukt</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Voorbeeld</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Processen</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Geavanceerd</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Geschiedenis</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notities</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Uitlijnen</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Weergave</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Gecombineerd</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Graveren</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nieuw proces</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Splitsen op</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Haarlijnen</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Samenvoegen met</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Recente afdrukgeschiedenis</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Machinenaam</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Typ hier notities</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Opdrachtinstellingen importeren</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Opdrachtinstellingen exporteren</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Snel afdrukken</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Verbinding verbreken</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Geen middeling van voorbeeld</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Voorbeeld per reeks middelen</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Voorbeeld lopend middelen</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Adaptieve automatische belichting inschakelen</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Adaptieve automatische belichting uitschakelen</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Alles selecteren</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Ongedaan maken</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Items naar proces verplaatsen</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Knippen</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Plakken</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Op dezelfde plek plakken</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Dupliceren</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Horizontaal spiegelen</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Verticaal spiegelen</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 verwijderen</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Item(s)</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Items groeperen</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Groep opheffen</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>De tekening kan nog niet worden gelezen: het systeem heeft te weinig middelen. Ze wordt getoond zodra ze kan worden gelezen.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>De opdracht is te groot: de tekening heeft meer dan %1 delen, meer dan de Job Manager kan openen.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Delen van de tekening konden niet worden gelezen en zijn weggelaten uit de opdracht:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>De tekening van de opdracht kon niet uit de database worden gelezen. Een ander programma heeft het databasebestand mogelijk verwijderd of vervangen. Sluit de opdracht zonder op te slaan en open haar opnieuw zodra de database terug is.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ is gestopt omdat de deur werd geopend.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ is gestopt omdat het werkblad bewoog.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ is gestopt omdat er een opdracht startte.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ is gestopt omdat de slede bewoog.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ is gestopt door een bediening op het lasersysteem.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ is gestopt omdat er een rotatie-as is aangesloten.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ is gestopt om een onbekende reden: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Items groeperen</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Groep opheffen</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Arceringspatroon %1 van %2 wordt gemaakt.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Arceringspatronen worden afgerond.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Arcering %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Arcering toevoegen</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Reeks arceringshoeken</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Omhoog</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Omlaag</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 verwijderen</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arcering</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Stijl</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Afstand</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Hoek</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>gr.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Doorgangen</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>%1-modus</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>De slede volgt het zichtbare gebied in het voorbeeld en levert scherpe beelden van het werkgebied.</translation>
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
            <translation>Fouttekst</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Verbindingsfout</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Er is een fout opgetreden bij de communicatie met een graveermachine.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Opdrachtnaam</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Laatst afgedrukt</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Verwijderd</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Zoekroutine</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Even geduld terwijl de exacte positie van de paskruisen wordt bepaald...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Let op: de machine moet via USB zijn aangesloten en het serienummer moet juist zijn ingesteld.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Knopinfo</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Opdrachtinstelling laden</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Bibliotheekinstelling selecteren</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importeren</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Er zijn geen opdrachtinstellingen om te importeren.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Item uit materiaalbibliotheek laden</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Bibliotheekinstelling selecteren</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importeren</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Graveren</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arcering</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>Opdracht wordt verwerkt...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Opdracht wordt opgeslagen...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Gegevens worden ontvangen...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Machine</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>De map die voor de opdracht is gekozen, bestaat niet meer; een ander programma heeft deze intussen mogelijk verwijderd. De opdracht is opgeslagen bij de Niet-gecategoriseerde opdrachten.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>De submap die voor de opdracht is gekozen, bestaat niet meer; een ander programma heeft deze intussen mogelijk verwijderd. De opdracht is in de map zelf opgeslagen.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Beide vergrendelingen open</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Vergrendeling %1 open</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Controleer of het deksel helemaal dicht is.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>De opdracht "%1" heeft wijzigingen die niet zijn opgeslagen.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Wilt u ze opslaan?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Niet-opgeslagen wijzigingen</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Autofocus</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolutie</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Graveerrichting</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Weet u zeker dat u de afbeeldingen en alle processen wilt terugzetten naar de oorspronkelijke staat?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Alle eerdere wijzigingen aan de afbeeldingen gaan verloren. De afbeeldingen keren terug naar de positie van toen de opdracht voor het eerst naar %1 werd gestuurd</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Terugzetten bevestigen</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Laatst afgedrukt</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Gemaakt</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Looptijd</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Niet berekend</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Velgtype</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>3-klauwplaat</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Geen</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Aangepast</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Midden-midden</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Links-midden</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Rechts-midden</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Midden-boven</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Midden-onder</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Linksboven</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Rechtsboven</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Linksonder</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Rechtsonder</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Graveertype</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standaard</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Stempel</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vectorraster</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Kopieën</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Centreerpunt</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>X-positie</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Y-positie</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>%1-verschuiving</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Positieve waarden verschuiven het centreerpunt naar rechts</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Positieve waarden verschuiven het centreerpunt naar beneden</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Snelheidscomp.</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Vermogenscomp.</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Rotatie-as</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Diameter rotatie-as</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Paginabreedte</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Paginahoogte</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Stempelinstellingen</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Schouder</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Verbreding</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Omheining</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Buitenste vector</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Omsluitend gebied</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Marges omheining</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Opdracht</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Materiaal</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Opdrachtinstellingen</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Selecteer een submap</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Selecteer een item</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 verwijderen</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 omhoog</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 omlaag</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Als standaard instellen</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>%1 bewerken</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Snel afdrukken</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Submap toevoegen</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accepteren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Geen submappen</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Klik hier om een nieuwe submap toe te voegen.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>Zo begint u aan uw eigen bibliotheek!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Selecteer een printer</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Opdracht is afgebroken.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Afdrukbestand volledig gemaakt.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Niets te graveren of te snijden.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Afdrukfout</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>De taak "%1" heeft op zijn pagina's niets te graveren of te snijden (ligt de tekening buiten de pagina?). Er is niets naar de machine gestuurd.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Informatie over opdrachtinstellingen</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Autofocus</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ingeschakeld</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Uitgeschakeld</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Klik hier, of exporteer de instellingen van een opdracht, om deze submap te vullen.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Mappen</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Mappen</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Geen niet-gecategoriseerde opdrachten</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Druk een ontwerp af vanuit uw favoriete programma.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Afbeeldingen die niet konden worden gelezen: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Delen die dieper dan %1 niveaus zijn genest</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Kopieën van delen en patroonvullingen die te groot zouden worden</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Alles vanaf regel %1, waar de tekst van de tekening beschadigd is</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Markeringen (pijlpunten en stippen) aan de uiteinden en hoeken van lijnen</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Letter</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Cijfer</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Teken</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Verwijderde opdracht</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Zoekresultaten voor %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Neem contact op met Talvex-ondersteuning als deze fout blijft optreden.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>De opdrachtenlijst kon niet volledig uit de database worden gelezen: er kunnen opdrachten in ontbreken. Er is geen opdracht verwijderd; probeer het opnieuw.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>De opdrachtmappen konden niet volledig uit de database worden gelezen: er kunnen mappen in de lijst ontbreken. Er is geen map verwijderd; probeer het opnieuw.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>De materiaalbibliotheek kon niet volledig uit de database worden gelezen: er kunnen materialen en opdrachtinstellingen in ontbreken. Er is niets verwijderd; probeer het opnieuw.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>De afdrukgeschiedenis van de machine kon niet volledig uit de database worden gelezen: er kunnen afdrukken in ontbreken. Er is niets verwijderd; probeer het opnieuw.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>De machinelijst kon niet volledig uit de database worden gelezen: er kunnen machines in ontbreken. Er is geen machine verwijderd; probeer het opnieuw.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>De afdrukgeschiedenis van de opdracht kon niet volledig uit de database worden gelezen: er kunnen afdrukken in ontbreken. Er is niets verwijderd; probeer het opnieuw.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 kan geen verbinding maken met %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Dit komt meestal doordat %1 op dit moment niet draait.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Het programma wordt nu afgesloten.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Fout in communicatieverbinding</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Golfvorm</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Geavanceerde opties</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Kies een bestand</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Back-up en herstel</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Back-up van configuratie</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Configuratie herstellen</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Back-up van opgeslagen opdrachten</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Opgeslagen opdrachten herstellen</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Hulpmiddelen</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Schermafbeelding van machine opslaan</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Niet geïnstalleerd</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Bedieningspaneel</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Camerasysteem</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Geavanceerde opties</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Firmware uploaden</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Afdrukbestand uploaden</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Machinenaam</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Afdruktype</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Stuurprogramma</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-adres</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Printerstuurprogramma</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Serienummer</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Dit is het serienummer uit het configuratiemenu.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>Dit is NIET het serienummer op de achterkant van de machine.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Machineserie</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Machinetype</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Veldgrootte</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Laservermogen</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watt</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Pexo-systeem geïnstalleerd</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Lasersystemen hebben een geldige, unieke naam en minstens één geldige laser nodig.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>Het IP-adres is niet geldig: daar is geen machine te bereiken.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>De USB-kabel is momenteel %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>verbonden</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>niet verbonden</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Controleer de USB-kabel en het serienummer.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Het camerasysteem is momenteel %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Controleer de Pexo-ethernetkabel en het serienummer.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Controleer de ethernetkabel of de wifi-instellingen.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Selecteer een printer</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 omhoog</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Lasersysteem</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 omlaag</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Lasersysteem toevoegen</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 verwijderen</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Om te beginnen voegt u eerst een nieuw lasersysteem toe.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Nieuwe machine</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Nieuwe machine</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Fout in machinenaam</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Er bestaat al een machine met de naam '%1'!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Geef deze machine een unieke naam.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Verwijderen bevestigen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Weet u zeker dat u deze machine wilt verwijderen?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 en alle materialen van deze machine worden definitief verwijderd.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>De materiaalbibliotheek van de machine kon niet in de database worden geschreven. Mogelijk gebruikt een ander programma de database; de meegeleverde materiaalinstellingen van de machine zijn ongewijzigd.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>OPDRACHTEN</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>MATERIAAL­INSTELLINGEN</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>OPDRACHT­INSTELLINGEN</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>LASERSYSTEEM</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Selecteer een printer</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Herstartmelding</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Het programma wordt automatisch opnieuw geopend.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Het testraster kon niet als opdracht in de database worden opgeslagen. Mogelijk gebruikt een ander programma de database, of de schijf is vol.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Neem contact op met Talvex-ondersteuning als deze fout blijft optreden.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Met deze instellingen is geen testraster gemaakt:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>De afdrukwachtrij van %1 bevatte %2 afdruk(ken), die mogelijk niet zijn verzonden. Controleer wat de machine heeft bereikt en druk de overige opnieuw af.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Taak niet afgedrukt</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>De registratiemarkeringen zijn gevonden, maar de positie van de taak daarop kon niet worden opgeslagen, dus de taak is niet afgedrukt. Mogelijk gebruikt een ander programma de database: druk de taak opnieuw af.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Deze afdrukken zijn aan de %1 gevraagd en het is niet bekend of ze de machine hebben bereikt: %2. Controleer wat de machine heeft bereikt en druk de andere opnieuw af.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>De groep waar de taken naartoe zouden gaan is intussen verwijderd; er is geen taak verplaatst.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Een gekozen taak is intussen verwijderd; deze is niet verplaatst.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Afdrukfout</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>De taak "%1" is niet afgedrukt: er werd een andere machine gekozen voordat het afdrukken kon beginnen. Kies de machine en druk de taak opnieuw af.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>De taak "%1" is niet afgedrukt omdat de wijzigingen niet in de database konden worden opgeslagen. Sla de taak opnieuw op en druk hem daarna af.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Niet-opgeslagen wijzigingen</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>De wijzigingen konden niet worden opgeslagen. De %1 sluit af zodra ze zijn opgeslagen of de editor zonder ze wordt gesloten.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>en nog %1, allemaal genoemd in het programmalogboek</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Materiaalinformatie</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Informatie bewerken</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Submap</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notities</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Geleverd door %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Typ hier notities</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Graveren</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arcering</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>Bericht</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Dit bericht niet meer tonen?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Klik voor geavanceerde opties</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Geavanceerde opties</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Aftellen inschakelen</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Het aftellen voorkomt dat gebruikers het bericht meteen sluiten. Zo kan Talvex oplossingen voor problemen duidelijk overbrengen. Schakel dit alleen uit als u een gevorderde gebruiker bent.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Selectie verplaatsen</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Nieuwe reeks arceringshoeken</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Arceringsreeks %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>gr.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Stap</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Aantal</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Naar JM sturen</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Verwerpen</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>De opdracht "%1" kon niet in de database worden opgeslagen; de wijzigingen eraan zijn niet opgeslagen.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Neem contact op met Talvex-ondersteuning als deze fout blijft optreden.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard-fout</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Het bestand kon niet worden geopend om te lezen.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Databasefout</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>De database kon geen item toevoegen aan: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Opdrachtgegevens</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Nieuwe opdrachten</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>De opdracht "%1" wordt bewaard en wordt opgeslagen zodra de database beschikbaar is.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>De afdrukopdracht "%1" kon niet naar de schijf worden geschreven.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>De opdracht wordt nu verwijderd.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>De afdrukopdracht is leeg: er staan geen afdrukgegevens in.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>De afdrukopdracht "%1" is leeg: er staan geen afdrukgegevens in.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>De opdracht wordt bewaard en bij de volgende start opnieuw ingelezen.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>De opdracht is te groot: de tekening heeft meer dan %1 delen, meer dan de Job Manager kan openen.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>De taak is in het Dashboard geannuleerd.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>De opdracht wordt bewaard en opnieuw ingelezen zodra er ruimte voor is.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Het afdruksysteem bewaart de opdracht en stuurt deze later opnieuw.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>De afdrukopdracht kon niet naar de schijf worden geschreven.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Delen van de tekening konden niet worden gelezen en zijn weggelaten uit de opdracht:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Delen van de tekening van de opdracht "%1" konden niet worden gelezen en zijn eruit weggelaten:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>De afdrukopdracht kon niet worden aangenomen: er zijn te veel bestanden tegelijk geopend.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>De afdrukopdracht "%1" kon niet worden aangenomen: er zijn te veel bestanden tegelijk geopend.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>De opdracht "%1" wordt bewaard; het databasebestand is verwijderd, dus wordt de opdracht opgeslagen wanneer het dashboard opnieuw wordt gestart.</translation>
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
            <translation>Vector</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Graveren</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Afbeeldingen</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Geplakte items</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Selectie</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Plakken</translation>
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
            <translation>Graveren</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>Camera-opdrachten mogen maar één pagina hebben.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Camera-opdrachten voor de Sorvek worden alleen via %1 ondersteund.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Klik op de knop %1 om de opdracht op te slaan in %2, waar hij daarna kan worden afgedrukt.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Naar JM sturen</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Uitzoomen</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Inzoomen</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Passend</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Werkblad</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Geen lasersysteem geselecteerd.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Deze pagina wordt genegeerd en niet afgedrukt</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Open %1 en controleer of er minstens één graveermachine op het tabblad %2 staat.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>LASERSYSTEEM</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Als er al een of meer graveermachines zijn, controleer dan of er een geselecteerd is.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Vink het vakje naast het paginanummer aan om deze pagina weer in te schakelen</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 openen</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Processen</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selectie</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Pagina's:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Pagina afdrukken</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Pannen</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Selectiegereedschap</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Hulplijn</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Terug naar oorspronkelijke afbeeldingen</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Ongedaan maken</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Items groeperen</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Groep opheffen</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Horizontaal spiegelen</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Verticaal spiegelen</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Breedte en hoogte evenredig schalen</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Breedte en hoogte los schalen</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Begrenzing</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Videobeeld van bovencamera pauzeren.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Videobeeld van bovencamera starten.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Opnieuw verbinden met visiesysteem</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>%1-visiebediening</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Contrast van ontwerp versterken</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Achtergrondafbeelding kopiëren</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Meer detail met %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Niet meer tonen</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>De ingevoerde diameter is groter dan de maximaal toegestane diameter. De diameter is teruggebracht tot de maximumwaarde.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Diameter</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Maximale diameter</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Afdrukwaarschuwing</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Afdrukbestand uploaden</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Uploaden</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Ongeschikt afdrukbestand gevonden</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Afdrukgeschiedenis van Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Meer tonen</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Afdrukwachtrij</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Er staan geen opdrachten klaar om af te drukken...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Afdrukfout</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Een Pexo-opdracht met meerdere pagina's kan niet snel worden afgedrukt.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Fout met paskruisen</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Er zijn geen paskruisen om te zoeken.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Sommige paskruisen liggen buiten het werkblad of te dicht bij de rand. De opdracht is geannuleerd om een botsing van de machine te voorkomen.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Incompatibele machine</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Het huidige lasersysteem kan geen paskruisen zoeken. De opdracht is geannuleerd om verdere problemen te voorkomen.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>De opdracht kon niet worden afgedrukt omdat deze niet meer in de database staat. Een ander programma heeft deze intussen mogelijk verwijderd.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Neem contact op met Talvex-ondersteuning als deze fout blijft optreden.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>De registratiemarkeringen kunnen nog niet worden gezocht: het systeem heeft te weinig middelen. Ze worden gezocht zodra de taak kan worden gelezen.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Afdrukfout</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>De af te drukken opdracht is niet gevonden.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Het kalibratie-afdrukbestand is in deze versie niet beschikbaar.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Firmwarefout</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Het geselecteerde bestand bestaat niet.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Het geselecteerde bestand kan niet worden geopend.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Het geselecteerde bestand is leeg.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Firmware-update</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Het nieuwe firmwarebestand wordt naar de machine gestuurd.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Bekijk de voortgang in het venster "%1". Volg na het verzenden van de firmware de aanwijzingen op de graveermachine.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Afdrukwachtrij</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Wachten op andere items in de wachtrij.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>De tekening van de opdracht "%1" kon niet worden gelezen. De opdracht is niet afgedrukt.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>De machine waarop de taak "%1" moet worden afgedrukt, is niet meer ingesteld. De taak is niet afgedrukt.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>De instellingen van de opdracht "%1" konden niet worden gelezen. De opdracht is niet afgedrukt.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>De machine van de afdruk "%1" is uit de machinelijst verwijderd voordat de afdruk werd verzonden. De afdruk is niet verzonden.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>De machine "%1" is gewijzigd in een ander model voordat de afdruk "%2" werd verzonden. De afdruk is niet verzonden; druk de taak opnieuw af.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>De afdruk "%1" is niet verzonden: het programma is beëindigd voordat deze aan de beurt was.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>De machine waarop het kalibratiepatroon moet worden afgedrukt, is niet meer ingesteld. Het patroon is niet afgedrukt.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>De machine waarnaar het bestand moet worden gestuurd, is niet meer ingesteld. Het bestand is niet verstuurd.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Het veldformaat van de machine „%1” is verkleind voordat de afdruk „%2” werd verstuurd. De afdruk is niet verstuurd; druk de taak opnieuw af.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>De afdruk „%1” is niet verstuurd: er kon geen thread worden gestart om hem te versturen (het systeem heeft te weinig middelen). Druk de taak opnieuw af.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Afdruk niet vastgelegd</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>De taak "%1" is naar de machine "%2" verzonden, maar de afdruk is niet vastgelegd in de afdrukgeschiedenis van de taak en de taakgeschiedenis van de machine. Mogelijk is de schijf vol of gebruikt een ander programma de database.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Deze taken zijn naar hun machines verzonden, maar de afdrukken zijn niet vastgelegd in de afdrukgeschiedenis van de taken en de taakgeschiedenis van de machines. Mogelijk is de schijf vol of gebruikt een ander programma de database.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>De laserbron van de machine "%1" is gewijzigd voordat de afdruk "%2" werd verzonden. De afdruk is niet verzonden; druk de taak opnieuw af.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Het Dashboard werd onverwacht afgesloten terwijl het deze afdrukken verzond. Ze hebben hun machines mogelijk bereikt, maar ze zijn niet vastgelegd in de afdrukgeschiedenis van de taken en de taakgeschiedenis van de machines. Controleer bij de machines of ze zijn afgedrukt voordat u ze opnieuw afdrukt:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Delen van de tekening van de opdracht "%1" konden niet worden gelezen en zijn eruit weggelaten:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>pagina 1 van %1 heeft de machine bereikt, de rest niet</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>pagina's 1 tot en met %1 van %2 hebben de machine bereikt, de rest niet</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>De machine van de afdruk "%1" is uit de machinelijst verwijderd terwijl de afdruk werd verzonden: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>De machine "%1" is in een ander model veranderd terwijl de afdruk "%2" werd verzonden: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>De laserbron van de machine "%1" is veranderd terwijl de afdruk "%2" werd verzonden: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>Het werkveld van de machine "%1" is verkleind terwijl de afdruk "%2" werd verzonden: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Het programma is beëindigd terwijl de afdruk "%1" werd verzonden: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Het programma is beëindigd voordat deze afdrukken hun machines hadden bereikt. Ze zijn niet verzonden; druk ze opnieuw af:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>pagina 1 van %1 heeft de machine bereikt, de rest niet</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>pagina's 1 tot en met %1 van %2 hebben de machine bereikt, de rest niet</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>"%1" naar %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>pagina %1 van %2 heeft de machine mogelijk bereikt; de pagina's ervoor hebben haar bereikt, die erna zijn niet verzonden</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Het programma is beëindigd terwijl deze afdrukken wachtten op bevestiging door hun machines. Elke machine had de hele afdruk en kan die nog afdrukken: ze is niet als afgedrukt geregistreerd en wordt niet opnieuw verzonden. Controleer bij de machine of ze is afgedrukt voordat u ze opnieuw afdrukt:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Afdruk niet bevestigd</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Proces maken van selectie</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 verwijderen</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Proces</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Processen samenvoegen</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Items naar proces verplaatsen</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Splitsen op kleur</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Kan dit proces niet op kleur splitsen.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Controleer of dit proces meerdere kleuren bevat.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Splitsen op haarlijnen</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Kan dit proces niet op haarlijnen splitsen.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Controleer of er objecten met haarlijncontour en objecten met vulling of dikke contour zijn.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arcering</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Opdrachtinstellingen importeren</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Materiaalinstellingen importeren</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Enkele gekozen objecten zijn niet naar dit proces verplaatst.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Een vectorproces snijdt alleen contouren: gevulde objecten zonder contour en afbeeldingen blijven waar ze zijn.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>%1 verwijderen</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Proces</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Materiaalinstellingen importeren</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Naar materiaal exporteren</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Splitsen op</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Haarlijnen</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Samenvoegen met</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Processen worden afgerond.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Processen worden voorbereid.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Procesgegevens %1 van %2 worden gemaakt.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Proces maken</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Procesquery bewerken</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Procesnaam</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nieuw proces</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Voer een naam in.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Procestype</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Objecten selecteren op...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selectie</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Al het andere</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Alleen kleur</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Alleen afbeeldingen</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Alleen haarlijnen</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Alleen vullingen</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Kleur en haarlijnen</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Kleur en vullingen</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Deze query conflicteert met de volgende query</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Meer informatie</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Conflicten ontstaan als queries niet specifiek genoeg zijn of op een andere query lijken.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Als bijvoorbeeld de ene query alle gevulde objecten selecteert en een andere alle blauwe objecten, kan er een conflict ontstaan, omdat sommige blauwe objecten ook gevuld kunnen zijn. Laat de query in plaats daarvan alle blauwe haarlijnobjecten selecteren.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Haarlijnen</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Vullingen</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Afbeeldingen</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selectie</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Al het andere</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Complex</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Tonen</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Graveren</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arcering</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Proces is leeg</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Snelheid</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Vermogen</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Freq.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Looptijd wordt berekend...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Looptijd</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 arcering</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 arceringen</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-instellingen</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-instellingen</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Het programma aanpassen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Weergave</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Meldingen</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Database</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Geavanceerde opties</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Over</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Taal</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Standaard lengte-eenheid</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Klikken op %1 slaat de wijzigingen op en start het programma opnieuw.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Gebruikt de instellingen van de laatste opdracht die naar %1 is gestuurd of vanuit %2 is afgedrukt.</translation>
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
            <translation>Splitst elke nieuw ontvangen opdracht automatisch op kleur.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Splitst elke nieuw ontvangen opdracht automatisch op haarlijnen.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Splitst elke nieuw ontvangen opdracht automatisch op kleur en haarlijnen.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Instellingen voor nieuwe opdrachten</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Vorige instellingen</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Splitsen op kleur</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Splitsen op haarlijnen</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Splitsen op kleur en haarlijnen</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Voor een of meer lasersystemen is een standaard opdrachtinstelling ingesteld. Deze wordt automatisch geïmporteerd in plaats van de hierboven beschreven methode.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>%1 automatisch openen</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Als deze optie aan staat, opent een klik op %1 automatisch %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Naar JM sturen</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Verwerpen na afdrukken</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Als deze optie aan staat, verwerpt een klik op %1 de opdracht.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Marges automatisch uitbreiden</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Breidt het afdrukbare gebied van nieuwe opdrachten automatisch uit tot het hele werkblad.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Sluiten na opslaan</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Als deze optie aan staat, sluit een klik op %1 het venster voor opdrachtbewerking.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Sluiten na afdrukken</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Bevestiging vragen bij...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Verwijderen van machines</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Verwijderen van mappen</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Verwijderen van submappen</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Verwijderen van opdrachten/materialen</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Database-inhoud beheren</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Back-up van database</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Database herstellen</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Database comprimeren</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Hele database leegmaken</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Alle opdrachten wissen</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Niet-gecategoriseerde wissen</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Dashboard-opdrachten wissen</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Alle rechten voorbehouden.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Builddatum</translation>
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
            <translation>Proxyoplossing</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Deze optie verhelpt problemen door het gebruik van een proxynetwerk.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Camera's uitschakelen</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Deze optie schakelt alle camerafuncties uit.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Videobeeld aan</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Deze optie bepaalt of het videobeeld in de vensters voor opdrachtbewerking wordt getoond. Het videobeeld is daar in en uit te schakelen met de optie %1.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Haarlijndrempel</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Paden met een dikte kleiner dan of gelijk aan deze waarde gelden als haarlijnen bij het splitsen op haarlijnen.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Inch</translation>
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
            <translation>Lijnen aaneensluiten</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Witruimte scheiden</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Standaardkleuren</translation>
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
            <translation>Uit</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Graveren</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arcering</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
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
            <translation>Niet geïnstalleerd</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Gebruiker al verbonden</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Kalibratie bezig. Kan geen verbinding maken met het visiesysteem.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>De machine is ingesteld als %1, maar er zijn %2 bovencamera('s) gevonden. Controleer de configuratie van de machine.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Wilt u gebruiker "%1" loskoppelen van het visiesysteem?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Arcering %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Programmafout</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 kan alleen via %2 worden gestart.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard-fout</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>Er draait al een exemplaar van %1. Sluit dit af en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Opdracht is afgebroken.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>De map %1 kan niet worden beschreven, dus de %2 kan niet starten.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>De lokale verbindingen van de %1 kunnen niet worden gemaakt in de map %2, dus de %1 kan niet starten.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>De %1 mag slechts %2 bestanden tegelijk open hebben, te weinig om te starten. Verhoog deze limiet (ulimit -n) en start de %1 opnieuw.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Het crashdetectiesysteem van de %1 start niet, dus de %1 kan niet starten.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>De Job Manager kan niet worden geopend terwijl de database wordt hersteld. Hij wordt geopend zodra het programma opnieuw is gestart.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Het programma wordt nu afgesloten.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>OpenGL-incompatibiliteit</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Het huidige grafische stuurprogramma ondersteunt geen OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Het huidige grafische stuurprogramma ondersteunt OpenGL 3.0 of nieuwer niet.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>Het programma heeft een onverwachte fout gevonden</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Er is een crashlog gemaakt</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Meld dit probleem met de hulpmiddelen voor probleemoplossing in het venster Programma-instellingen (klik op het pictogram %1).</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>hartslag</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>De wijzigingen konden niet in de database worden opgeslagen. Een ander programma heeft het item intussen mogelijk verwijderd.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Neem contact op met Talvex-ondersteuning als deze fout blijft optreden.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>De wijzigingen konden niet in de database worden opgeslagen. Mogelijk gebruikt een ander programma de database; probeer het opnieuw.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>De wijzigingen konden niet in de database worden opgeslagen; probeer het opnieuw.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Verwijderen bevestigen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Weet u zeker dat u deze map wilt verwijderen?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 en alle items en submappen erin worden definitief verwijderd.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Weet u zeker dat u deze submap wilt verwijderen?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 en alle items erin worden definitief verwijderd.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Weet u zeker dat u dit item wilt verwijderen?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Verwijderen bevestigen</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Eerste afdruk</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Opgeslagen als nieuw</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Niet-bestaande machine</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Het materiaal kon niet worden geïmporteerd: het kon niet uit de database worden gelezen. Een ander programma heeft het intussen mogelijk verwijderd.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>De opdrachtinstellingen konden niet worden geïmporteerd: ze konden niet uit de database worden gelezen. Een ander programma heeft ze intussen mogelijk verwijderd.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Het materiaal kon niet worden geïmporteerd: een ander programma heeft het intussen veranderd in een materiaal van een andere soort.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Kies een geldige submap om in op te slaan.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Kies een geldige map om in op te slaan.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>De taakinstellingen konden niet worden geïmporteerd: de opgeslagen instellingen zijn beschadigd of leeg.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Het materiaal kon niet worden geïmporteerd: de opgeslagen instellingen zijn beschadigd of leeg.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>De taakinstellingen konden niet worden geïmporteerd: deze instellingen ervan bevatten geen geldige waarde: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Het materiaal kon niet worden geïmporteerd: deze instellingen ervan bevatten geen geldige waarde: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Kan de opdracht niet afdrukken omdat de gegevens nog niet volledig in de database zijn opgeslagen.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Neem contact op met Talvex-ondersteuning als deze fout blijft optreden.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>De opdracht kon niet in de database worden opgeslagen. Een ander programma heeft deze intussen mogelijk verwijderd; de wijzigingen staan nog in de opdrachteditor.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>De opdracht kon niet in de database worden opgeslagen; de wijzigingen staan nog in de opdrachteditor.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>De tekening van de taak kon niet in de database worden opgeslagen. Mogelijk heeft een ander programma haar verwijderd of gebruikt het de database; de wijzigingen staan nog in de taakeditor.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>De opdracht "%1" kon niet in de database worden opgeslagen. Een ander programma heeft deze intussen mogelijk verwijderd; de wijzigingen eraan zijn niet opgeslagen.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>De opdracht "%1" kon niet in de database worden opgeslagen; de wijzigingen eraan zijn niet opgeslagen.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>De tekening van de taak "%1" kon niet in de database worden opgeslagen. Mogelijk heeft een ander programma haar verwijderd of gebruikt het de database; de wijzigingen eraan zijn niet opgeslagen.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>De taak is verplaatst of verwijderd terwijl de vraag openstond; er is niets verwijderd.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Geen laser</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Golfvorm</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Uitgebreid</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>De machineactie kan nog niet starten: het systeem heeft te weinig middelen. Ze start zodra het kan.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Selectie</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>U gaat een complexe procesquery bewerken. Alleen eenvoudige queries kunnen worden gemaakt of bewerkt.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Complexe queries worden overschreven als de wijzigingen worden opgeslagen.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Wilt u doorgaan?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Talvex-instellingen</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Probleemoplossing</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>%1 openen</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Afdrukwachtrij</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Back-up van database</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Databasecompressie</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Bezig met comprimeren...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>De vorige opdrachtgegevens zijn mogelijk niet volledig in de database opgeslagen.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Neem contact op met Talvex-ondersteuning als deze fout blijft optreden.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Herstartmelding</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Het programma wordt nu gesloten.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Het programma wordt automatisch opnieuw geopend.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Databasebestanden</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Geen bestand geselecteerd</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Database opslaan</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Fout bij back-up van database</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Er kon geen back-up van de database worden gemaakt.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>De database kan met %1 worden gecomprimeerd</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Wilt u de database comprimeren?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Dit kan enkele minuten duren en vereist een herstart van het programma.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Comprimeren van de database is mislukt.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Verzoek om databaseback-up</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Wilt u een back-up van deze database maken voordat u een eerder databasebestand herstelt?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Herstel wordt geannuleerd.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Databasebestand openen</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Fout bij herstellen van database</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>De database kon niet worden hersteld.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Het bestand %1 bestaat niet.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Verwijderen bevestigen</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Weet u zeker dat u de inhoud van de hele database wilt verwijderen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Weet u zeker dat u alle opdrachten in de database wilt verwijderen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Weet u zeker dat u alle wachtende opdrachten in de database wilt verwijderen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Weet u zeker dat u alle niet-gecategoriseerde opdrachten in de database wilt verwijderen?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>De database wordt zo bijgewerkt. Het wordt aanbevolen eerst een back-up te maken.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Wilt u een back-up van de database maken voordat u verdergaat?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Er is een nieuwere database gevonden. Om beschadiging te voorkomen, wordt van de bestaande database een back-up gemaakt en wordt deze verwijderd.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Wilt u doorgaan?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Incompatibele database</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>De hoofddatabase kon niet worden verwijderd.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>De configuratiedatabase kon niet worden verwijderd.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Databasefout</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Onleesbare database</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>De versie van de database kan niet worden gelezen, dus de database kan niet worden gebruikt of bijgewerkt. Om beschadiging te voorkomen, wordt van de bestaande database een back-up gemaakt en wordt deze verwijderd.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Fout bij bijwerken van database</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>De database kan niet worden bijgewerkt: de tabellen komen niet overeen met de versie ervan. De database is ongewijzigd gelaten.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>De database kon vóór het bijwerken niet worden gekopieerd. De database is ongewijzigd gelaten.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Een stap van het bijwerken is mislukt.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>Het bijwerken van de database is mislukt en de database kon niet worden hersteld (%1). De kopie van vóór het bijwerken is %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>Het bijwerken van de database is mislukt. De database is hersteld naar de toestand van vóór het bijwerken.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>De database kon niet worden gewist.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>De Job Manager is niet gesloten.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Database herstellen</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Deze naar de suite afgedrukte taken staan niet in de herstelde database; druk ze opnieuw af:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>De database is gewist, maar de programma-instellingen konden niet worden teruggezet.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Deze naar de suite afgedrukte taken staan in de herstelde database zonder de wijzigingen die sinds de back-up zijn aangebracht:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>De Job Manager kon niet worden gestart.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>De database wordt door een ander programma gebruikt. Sluit dat programma en start het dashboard opnieuw. De database is ongewijzigd gelaten.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Het databasebestand kan niet worden beschreven en kan dus niet worden bijgewerkt. De database is ongewijzigd gelaten.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Niet elke taak van de vervangen database kon worden gelezen. Taken die sinds de back-up naar de suite zijn afgedrukt, ontbreken mogelijk in de herstelde database; druk ze in dat geval opnieuw af.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Dashboard-fout</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Het Dashboard heeft geen open bestanden meer over. De Job Manager en het printerstuurprogramma kunnen het voorlopig niet bereiken, en afdrukken die ernaartoe worden gestuurd wachten. Sluit programma's die u niet nodig hebt; de wachtende afdrukken komen binnen zodra er weer bestanden vrij zijn.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>Het bijwerken van de database is mislukt. De database is hersteld naar de toestand van vóór het bijwerken, maar de instellingen die het bijwerken wijzigde konden nog niet worden teruggezet; dat wordt bij de volgende start opnieuw geprobeerd.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>De schijf met de database is vol, waardoor de database niet kan worden gelezen. Maak ruimte vrij op de schijf en start het dashboard opnieuw. De database is ongewijzigd gelaten.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Materiaalbibliotheek</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>De materiaalbibliotheek die bij het programma hoort, kon niet in de plaats komen van de gebruikte bibliotheek; die blijft in gebruik.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>De materiaalbibliotheek die bij het programma hoort, kon niet worden geplaatst: machines die nu worden toegevoegd, krijgen geen van de materiaalinstellingen ervan.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>De installatie van het programma is mogelijk beschadigd: installeer het opnieuw.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Mogelijk is de schijf vol: maak ruimte vrij en start het Dashboard opnieuw.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>De %1 die al draait, reageerde niet: mogelijk is deze bezet of wordt deze afgesloten. Start de %1 over een ogenblik opnieuw.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Het Dashboard werd beëindigd voordat de database door %1 was vervangen: de database die in gebruik is, is die van vóór het herstel. Herstel het bestand opnieuw om het te gebruiken.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Het Dashboard werd beëindigd voordat de database naar %1 was geback-upt: maak de back-up opnieuw.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>De Job Manager kan niet worden geopend terwijl de database wordt hersteld. Hij wordt geopend zodra het programma opnieuw is gestart.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Een ander programma bedient de verbinding %1 van het Dashboard. Afdrukken van het printerstuurprogramma en de Job Manager bereiken het Dashboard mogelijk niet zolang dat zo is. Sluit dat programma; het Dashboard neemt de verbinding over zodra die vrij is.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Het Dashboard kan zijn verbinding %1 niet openen: %2. Afdrukken van het printerstuurprogramma en de Job Manager kunnen het Dashboard niet bereiken totdat dat lukt; het blijft het proberen.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Recente wijzigingen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>We hebben onlangs belangrijke wijzigingen doorgevoerd!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>De standaardwaarde voor luchtondersteuning is gewijzigd:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Nieuwe graveerprocessen hebben luchtondersteuning standaard uit en nieuwe vectorprocessen standaard aan.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Dit geldt alleen voor %1-systemen. Alle andere systemen blijven ongewijzigd en hebben luchtondersteuning, indien aanwezig, altijd standaard uit.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Eerder stond luchtondersteuning bij %1-systemen voor alle processen standaard aan.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Referentie verplaatsen</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Selectie schalen</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Selectie draaien</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Opslaan als</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Voer een naam in.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Machine</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Geen lasersystemen</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Map</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Geen mappen</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Er moet minstens één map zijn om uit te kiezen.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Kies een geldige map om in op te slaan.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Submap</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Geen submappen</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Er moet minstens één submap zijn om uit te kiezen.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Kies een geldige submap om in op te slaan.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Zoeken</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Zoeken annuleren</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Standaard</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Gemaakt</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Laatst afgedrukt</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Alfabetisch</translation>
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
            <translation>Foutcode</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Fouttekst</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Verbindingsfout</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Er is een fout opgetreden bij de communicatie met een graveermachine.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Knooppunt verplaatsen</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Arcering %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>Het raster is %1 x %2 inch; de werktafel van de machine is %3 x %4 inch.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>Het raster is %1 x %2 %3; de werktafel van de machine is %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Opdrachtgenerator</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Snel testraster maken</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Klein</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Middel</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Groot</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Graveren</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Arcering</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vector</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Snelheid</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Vermogen</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frequentie</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Golf</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Dikte</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolutie</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Dithering</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Afstand</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Hoek</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>gr.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Doorgangen</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>Gemaakt X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>Gemaakt X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Map</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Submap</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Rastereigenschappen</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Elementgrootte</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Kolommen</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Rijen</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Autofocus</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Uitvoerpositie</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Midden</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Linksboven</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Veldgrootte</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Procestype</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Cycli</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>X-as</translation>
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
            <translation>Y-as</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Grijswaarden</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vectorraster</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Eenrichting</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Arceringstype</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Heen en weer</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-beweging</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Eén richting</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contour</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>Waarschuwing</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Het testraster kan nog niet worden gemaakt: het systeem heeft te weinig middelen. Het wordt gemaakt zodra het kan.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Er zijn geen materialen om te importeren.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Snelheid</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>De maximale snelheid hangt af van de maximale snelheid van de rotatie-as en de diameter van het ingespannen object.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Deze snelheidsbeperking geldt niet voor arceringspatronen met een hoek van nul.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Vermogen</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frequentie</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Golf</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Minimumwaarde</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Maximumwaarde</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Inkt</translation>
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
            <translation>Lege submap</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Klik hier om een eigen item aan uw bibliotheek toe te voegen.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Klik hier om snel items uit de niet-gecategoriseerde map toe te voegen.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Klik om te minimaliseren</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Klik om uit te vouwen</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 items</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 omhoog</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Submap</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 omlaag</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Naam van %1 bewerken</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>%1 verwijderen</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Nieuw item</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Uit niet-gecategoriseerd</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Maken</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accepteren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Deze opdracht bevat meer dan %1 kleuren.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Wilt u doorgaan?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Doorgaan?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Aan</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Alle bestanden (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Selecteer een bestand</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Kies een firmwarebestand</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Knop</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Aan</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Aan</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Item transformeren</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Ongeldig e-mailadres</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>We konden dit e-mailadres niet controleren. Wilt u het wijzigen?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Rapport probleemoplossing</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Kan de notities niet aan het probleemoplossingspakket toevoegen.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>De map van het hulpbestand kon niet worden geopend. Het hulpbestand staat hier:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Het probleemoplossingspakket kan nog niet worden gemaakt: het systeem heeft te weinig middelen. Het wordt gemaakt zodra het kan.</translation>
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
            <translation>Crash gedetecteerd</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Probleemoplossing</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Een helpbestand maken</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Rapport maken</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>We hebben gemerkt dat %1 onlangs is gecrasht. We raden aan een helpbestand te maken en rechtstreeks naar Talvex te uploaden. Zo kunnen we het probleem in volgende versies oplossen.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Database meesturen (aanbevolen)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Alle opdrachtgegevens worden verzameld</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Machinelogs van %1 meesturen (aanbevolen)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Geavanceerde logs van %1 verzamelen</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notities</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>E-mailadres klant</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>E-mailadres is ongeldig</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Grootte van rapport</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Wat wilt u met het gemaakte rapport doen?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Rechtstreeks naar Talvex uploaden</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>aanbevolen</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Handmatig naar Talvex sturen</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Rapport wordt gemaakt...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Rapport wordt geüpload...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Het helpbestand is geüpload. Geef de onderstaande code door aan Talvex-ondersteuning.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Code van helpbestand</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Er is een Talvex-helprapport gemaakt, maar het is niet naar Talvex-ondersteuning geüpload.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Stuur dit helpbestand via e-mail of een bestandsdeeldienst naar Talvex-ondersteuning, zodat er zo snel mogelijk een oplossing kan komen.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Klik op de knop hieronder om het gemaakte Talvex-helpbestand te bekijken.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>%1 bekijken</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Talvex-helprapport</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Bovencamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Camera op de lensslede</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Live videobeeld</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Achtergrondafbeelding kopiëren</translation>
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
            <translation>Autofocus accepteren</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Het visiesysteem werkt naar behoren.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Vuro HD+-modus is actief.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Vuro HD+-modus wordt gestart.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Geen visiesysteem gevonden.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Controleer of het lasersysteem aan staat.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Visiesysteem maakt verbinding.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Wacht enkele seconden terwijl het visiesysteem verbinding probeert te maken.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Er zijn een of meer foutmeldingen in het visiesysteem.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Neem contact op met Talvex-ondersteuning als deze fout blijft optreden.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Visiesysteem wordt opnieuw ingesteld.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Visiesysteem wordt ingericht.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Het visiesysteem wordt bijgewerkt. Dit kan enkele minuten duren. Zet de machine niet uit.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Een of meer camera's zijn niet gekalibreerd.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Voer een camerakalibratie uit.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Iemand anders is momenteel verbonden met het visiesysteem.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Fout in visiesysteem</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Visiesysteem</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Geen USB-verbinding gevonden.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Controleer of de USB-kabel goed in het lasersysteem en uw computer zit. De USB-verbinding is nodig voor visie-opdrachten op %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>Machine is bezet.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Visiesysteem</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Fout in visiesysteem</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Opnieuw verbinden</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Fout bij probleemoplossing</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Kan pakket niet maken...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Selecteer een item</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Selecteer een submap</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contour</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-beweging</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Eén richting</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Heen en weer</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Niet-gecategoriseerde opdrachten</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Alle opdrachtmappen</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Tijdelijke opdrachten</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Niet-gecategoriseerde instellingen</translation>
        </message>
    </context>
</TS>
