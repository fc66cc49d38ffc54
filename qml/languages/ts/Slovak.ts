<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Usporiadať úlohy</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Vyberte všetky úlohy, ktoré sa presunú z Nezaradených úloh</translation>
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
            <translation>Nový laserový systém</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Dokončiť</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Ďalej</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Neplatné</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Nenainštalované</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Preskočiť</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Systémy vo vašej sieti</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Vyhľadávajú sa systémy vo vašej sieti</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Vo vašej sieti sa nenašli žiadne laserové systémy!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Skontrolujte, či je gravírovačka zapnutá, pripojená cez Ethernet alebo USB a má najnovší firmvér.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Táto funkcia nefunguje s nasledujúcimi typmi gravírovačiek</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Pôvodné</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Môj systém nie je v zozname</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Pridať ručne</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Vyberte sériu systému</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Vyberte model</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Vyberte, ktorý laser %1 je nainštalovaný</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Zadajte údaje pre tlač</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP adresa</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Namiesto toho vybrať %1</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Ovládač tlače</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Zadajte ďalšie údaje (voliteľné)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Sériové číslo</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Toto je sériové číslo z ponuky nastavení.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>NIE JE to sériové číslo vytlačené na zadnej strane stroja.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Systém Pexo nainštalovaný</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Veľkosť poľa</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Pomenujte tento laserový systém</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Laserový systém musí mať názov</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Názov laserového systému musí byť jedinečný</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>Laser %1</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Namiesto toho použiť %1</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Iné</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Úspech!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Nedá sa pripojiť k vybranému stroju. Skontrolujte, či je stroj zapnutý.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Akciu na stroji nemožno vykonať. Firmvér stroja možno treba aktualizovať.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>K vybranému súboru nemožno získať prístup.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Uložené úlohy boli úspešne zálohované.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Konfigurácia bola úspešne zálohovaná.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Uložené úlohy boli úspešne obnovené.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>Konfigurácia bola úspešne obnovená. Reštartujte laserový systém.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>Snímka obrazovky bola úspešne uložená.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Vybraný súbor nie je archív zálohy alebo je poškodený. Do stroja sa nič neodoslalo.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Vypnuté</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Hrúbka</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Snímač</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Riešenie problémov</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Nastavenia Talvex</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Tlačový front</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Kamerový systém</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Kalibrácia</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Kalibrovať horné kamery</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Kalibrovať kameru šošovky</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Živý obraz</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Horná kamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Kamera na vozíku šošovky</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Kalibrácia kamery šošovky</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Kalibrácia horných kamier</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Pokračovať</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Položte kalibračný terč na pracovný stôl stroja so zeleným kruhom v ľavom hornom rohu a zatvorte veko.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Horné kamery stroja %1 sa budú kalibrovať.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Keď budete pripravení, stlačte Pokračovať.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Kalibrujú sa horné kamery...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Môže to trvať niekoľko minút.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Položte do ľavého horného rohu stola kus materiálu dostatočne veľký pre vzor 6 x 6 palcov.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Kalibračný vzor sa odošle do %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Stlačením Pokračovať ho odošlete.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Kalibračný vzor bol odoslaný do stroja. Spustite úlohu na stroji.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Počkajte, kým sa vzor vygravíruje, a materiál nechajte na mieste.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Vozík sa presúva ku kalibračným značkám a hľadá vygravírovaný vzor...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Spúšťa sa kalibrácia...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Registračná značka %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Vo videu vyberte registračnú značku, ktorá zodpovedá RUŽOVO zvýraznenej značke v ukážke tlače.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Potvrdiť a tlačiť</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Skontrolujte, či vektorové prekrytie presne zodpovedá zamýšľanému vektorovému rezu. Rýchle vyhľadávanie určí presnú polohu všetkých registračných značiek pre čo najpresnejší rez.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Čakajte...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Čakajte, kým sa určí presná poloha registračných značiek...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Pokračovať</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Predchádzajúci krok</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Vybrať inú značku</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Obnoviť veľkosť ukážky</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Zmenšiť ukážku</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Červená</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Zelená</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Modrá</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Tmavočervená</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Tmavozelená</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Tmavomodrá</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Žltá</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Purpurová</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Azúrová</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Tmavožltá</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Tmavopurpurová</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Tmavoazúrová</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Čierna</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>90 % sivá</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>80 % sivá</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>70 % sivá</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>60 % sivá</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>50 % sivá</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>40 % sivá</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>30 % sivá</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>20 % sivá</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>10 % sivá</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK červená</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK zelená</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK modrá</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK žltá</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK purpurová</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK azúrová</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK čierna</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK 90 % sivá</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK 80 % sivá</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK 70 % sivá</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK 60 % sivá</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK 50 % sivá</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK 40 % sivá</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK 30 % sivá</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK 20 % sivá</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK 10 % sivá</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Neplatné</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Upozornenie na reštart</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Na uplatnenie zmeny je potrebné reštartovať program.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Chcete program reštartovať teraz?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Nastavenie sa nepodarilo uložiť. Konfiguráciu možno používa iný program; skúste to znova.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Nastavenie sa nepodarilo uložiť. Disk môže byť plný; uvoľnite miesto a skúste to znova.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Vytvoriť pomocnú čiaru</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>Skryť %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>Zobraziť %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Otvoriť %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Tlačový front</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Nastavenia Talvex</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Ukončiť (neodporúča sa)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Prijíma sa tlačová úloha!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Tlačí sa strana %1 z %2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Pripája sa k %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Nedá sa pripojiť k zadanej IP adrese: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Riešenie pre proxy</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Nastavenia Talvex</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Rozšírené možnosti</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Možno bude potrebné zapnúť možnosť %1. Zapnite možnosť %1 v %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Odosiela sa %1 KB do %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Odosielanie tlačového súboru dokončené.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>Odoslaných %1 KB z %2 KB.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Vyskytla sa chyba.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Chyba tlače</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Nedá sa pripojiť k zadanému ovládaču: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Tlačový súbor nemožno odoslať do %1: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Tlačový súbor „%1“ je prázdny. Na %2 sa nič neodoslalo.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>Strana %1 z %2 tlače „%3“ nebola celá odoslaná do %4.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>Tlač „%1“ nebola celá odoslaná do %2.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>Názov %1 sa nepodarilo vyhľadať v sieti do %2 s.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>Stroj prestal prijímať údaje tlače.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>Stroj neodpovedal včas.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>Stroj odmietol tlač.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>Stroj ukončil spojenie skôr, než dostal celú tlač.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Sieťová strana stroja prijala celú tlač, ale stroj nepotvrdil, že ju prečítal: neukončil spojenie do %1 s. Stále ju môže vytlačiť: skontrolujte to na stroji skôr, ako úlohu vytlačíte znova.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Na žiadosť o prijatie novej tlačovej úlohy odpovedal %1: môže byť zaneprázdnený alebo nepripravený. Skontrolujte stroj a potom úlohu vytlačte znova.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Na názov a popis tlačovej úlohy odpovedal %1. Vytlačte úlohu znova; ak bude znova odmietnutá, reštartujte stroj.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Na veľkosť tlačového súboru (%2 KB) odpovedal %1: možno preň nemá miesto. Odstráňte dokončené úlohy z pamäte stroja a potom úlohu vytlačte znova.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Po prijatí tlačového súboru odpovedal %1. Skontrolujte stroj a potom úlohu vytlačte znova.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Počas prijímania tlačového súboru, skôr než ho mal celý, odpovedal %1. Skontrolujte stroj a potom úlohu vytlačte znova.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Poznámka: tlač bola zrušená. Táto úloha sa neodošle do laserového systému.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Chyba pri vytváraní tlače</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Neošetrená chyba.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Ak chyba pretrváva, kontaktujte podporu Talvex.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Vytvárajú sa údaje gravírovania.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Pre tento laserový systém nemožno vytvoriť údaje %1.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravírovanie</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Na vytvorenie ohrady je potrebný aspoň jeden vektorový proces.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Zadajte platnú ohradu pre túto úlohu pečiatky.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Počíta sa vektorový profil.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Nedajú sa určiť vyplnené oblasti pre šrafovanie.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Určujú sa všetky vyplnené oblasti.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Šrafovanie</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Vytvára sa strana %1 z %2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Pre tlač tejto úlohy bola zadaná neplatná transformácia.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Všetky procesy tejto úlohy sú vypnuté alebo prázdne. Pred tlačou zapnite aspoň jeden neprázdny proces.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Úlohy pečiatok a 3D nemožno tlačiť s vláknovými procesmi.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Táto úloha sa nezmestí na pracovný stôl stroja. Vytlačte ju znova na správnom stroji, alebo pri kamerovej úlohe znova vyhľadajte registračné značky.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Obrázok na strane %1 úlohy „%2“ sa nepodarilo prečítať celý: jeho údaje sú poškodené alebo skrátené.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Časti tejto úlohy ležia mimo pracovnej oblasti a nevytlačia sa celé.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Aktualizuje sa databáza</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Skryť</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Aktualizujú sa stroje...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Aktualizuje sa tabuľka úloh...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Aktualizujú sa nastavenia...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Aktualizuje sa tabuľka priečinkov nastavení...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Aktualizuje sa tabuľka nastavení...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Aktualizujú sa nastavenia úloh...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Aktualizujú sa údaje úloh...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Dokončujú sa údaje úloh...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Aktualizujú sa nastavenia šrafovania...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Aktualizujú sa nastavenia materiálov...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Odstraňujú sa duplicitné nastavenia materiálov...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Prevádzajú sa nastavenia úloh...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Premenúvajú sa hodnoty tabuliek...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Aktualizujú sa priečinky nastavení úloh...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Aktualizujú sa priečinky úloh...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Odstrániť %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Položky</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Uložiť</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Tlačiť</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Odstrániť</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Dialógové okno</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Popis</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Uložiť ako</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Ďalej</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Priama tlač</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Nahrať</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Aktuálny stroj</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Nie je vybraný ovládač</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Tlačový súbor</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Žiadne</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Štandardné</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>V %1 nie sú žiadne úlohy.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Nastavenia Talvex</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Otvoriť %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Tlačový front</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Proces je prázdny</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Upraviť nastavenia</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Rozstup šrafovania %1 mm dáva príliš veľa čiar šrafovania pre testovaciu mriežku (najviac %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>Testovacia mriežka by mala %1 buniek; testovacia mriežka môže mať najviac %2 buniek.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>Hodnota %1 je menšia ako minimum %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>Hodnota %1 je väčšia ako maximum %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>dĺžka je menšia ako %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>dĺžka je väčšia ako %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>menšie ako %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>väčšie ako %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>Gravírovanie nie je pre zadaný stroj k dispozícii: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>3D rozptyl v odtieňoch sivej nie je pre zadaný stroj k dispozícii: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Bolo zadané neplatné rozlíšenie gravírovania: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Neočakávaná hodnota zaostrenia v procese. Pri zapnutom automatickom zaostrení musia byť nastavené všetky hodnoty zaostrenia procesov; pri vypnutom nesmie byť nastavená žiadna.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Minimálna hodnota</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Maximálna hodnota</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Neplatný formát</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Neplatné číslo</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Exportovať nastavenia úlohy</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Názov nastavení</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Exportovať prázdne procesy</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Áno</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Exportovať do materiálu</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Názov nastavení</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Nahrať firmvér</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Nahrať</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Súbor firmvéru</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Súbory hex (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Aktuálny stroj</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Nie je vybraný ovládač</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Skontrolujte, či je súbor hex určený pre stroj vybraný vyššie</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Zistená verzia:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>Kontrolný súčet nesúhlasí! Súbor je poškodený.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Tento súbor hex nezodpovedá vybranému stroju.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Vybraný súbor nemožno otvoriť.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Posunúť nahor</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Posunúť nadol</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Odstrániť %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Priečinok</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Upraviť názov %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Pridať priečinok</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Prijať</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Úloha sa zahadzuje.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>Spustiteľný súbor %1 sa nenašiel.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Spustite %1 v inštalačnom priečinku %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Analyzátor súborov sa nepodarilo spustiť.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Údaje úlohy sú prázdne!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>V analyzátore úloh sa vyskytla neznáma chyba.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>Analyzátor úloh narazil na chybu!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>Úloha je príliš veľká: jej kresba by zabrala viac ako %1 MB.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>Úloha prekročila časový limit konvertora %1 sekúnd a bola zastavená.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Tlačové údaje nie sú PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>Úlohu sa nepodarilo skonvertovať.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Úloha sa ponechá a prevezme sa znova, hneď ako bude na ňu miesto.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Dokument skončil chybou po niektorých svojich stranách. Strany vytvorené pred chybou sa zachovali; zvyšok môže chýbať.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Dokument končí pred koncom, ktorý ohlasuje: cestou bol odrezaný. Strany, ktoré obsahuje, sa zachovali; zvyšok môže chýbať.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Dokument „%1“ končí pred koncom, ktorý ohlasuje: cestou bol odrezaný. Strany, ktoré obsahuje, sa zachovali; zvyšok môže chýbať.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Dokument „%1“ skončil chybou po niektorých svojich stranách. Strany vytvorené pred chybou sa zachovali; zvyšok môže chýbať.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Dokument žiada od tlačiarne viac ako %1 kópií strany; úloha sa prijíma najviac s %1 kópiami.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>Úloha je príliš veľká: vykreslenie jej strany by vyžadovalo viac pamäte, než môže prevod použiť.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>Ovládací panel K5</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Nastaviť gravírovačku %1</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Cez USB nie je pripojená žiadna gravírovačka K5.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Sériové číslo</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP adresa</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Maska siete</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Brána</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Posun X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Posun Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Korekcia uhla (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Malé</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Stredné</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Veľké</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Skok (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Laser vyp. (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Laser zap. (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Značenie (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Polygón (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Potvrdiť</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Táto strana sa ignoruje a nevytlačí sa</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Začiarknite políčko vedľa čísla strany, ak ju chcete znova zapnúť</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Uložiť</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Stroj</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Názov</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Priečinok</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Podpriečinok</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Čas behu</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Vytvorené</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Vytlačené</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Ukážka</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Procesy</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Rozšírené</translation>
        </message>
        <message>
            <source>History</source>
            <translation>História</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Poznámky</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Prichytávanie</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Zobrazenie</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Kombinované</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravírovanie</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nový proces</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Rozdeliť podľa</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farba</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Vlasové čiary</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Zlúčiť s</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Nedávna história tlače</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Názov stroja</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Sem napíšte poznámky</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importovať nastavenia úlohy</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Exportovať nastavenia úlohy</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Rýchla tlač</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Pripojiť</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Odpojiť</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Bez priemerovania ukážky</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Dávkovo priemerovaná ukážka</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Kĺzavo priemerovaná ukážka</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Zapnúť adaptívnu automatickú expozíciu</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Vypnúť adaptívnu automatickú expozíciu</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Vybrať všetko</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Znova</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Presunúť položky do procesu</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopírovať</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Vystrihnúť</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Prilepiť</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Prilepiť na miesto</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplikovať</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Prevrátiť vodorovne</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Prevrátiť zvisle</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Odstrániť %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Položky</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Zoskupiť položky</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Zrušiť zoskupenie</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Kresbu zatiaľ nemožno prečítať: systému chýbajú prostriedky. Zobrazí sa hneď, ako ju bude možné prečítať.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Úloha je príliš veľká: jej kresba má viac ako %1 častí, viac, než dokáže Job Manager otvoriť.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Časti kresby sa nepodarilo prečítať a v úlohe chýbajú:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Kresbu úlohy sa nepodarilo načítať z databázy. Iný program mohol súbor databázy odstrániť alebo nahradiť. Zatvorte úlohu bez uloženia a otvorte ju znova, keď bude databáza späť.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ sa zastavil, pretože sa otvorili dvierka.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ sa zastavil, pretože sa pohol stôl.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ sa zastavil, pretože sa spustila úloha.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ sa zastavil, pretože sa pohol vozík.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ sa zastavil pre zásah používateľa na laserovom systéme.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ sa zastavil, pretože je pripojené rotačné zariadenie.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ sa zastavil z neznámeho dôvodu: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Zoskupiť položky</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Zrušiť zoskupenie</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Vytvára sa šrafovací vzor %1 z %2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Dokončujú sa šrafovacie vzory.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Šrafovanie %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Pridať šrafovanie</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Rad uhlov šrafovania</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Názov</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Posunúť nahor</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Posunúť nadol</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Odstrániť %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Šrafovanie</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Štýl</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Rozostup</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Uhol</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>st.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Prechody</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>Režim %1</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>Vozík bude sledovať oblasť viditeľnú v ukážke a poskytne snímky pracovnej oblasti vo vysokom rozlíšení.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Sériové číslo</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Text chyby</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Chyba pripojenia</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Pri komunikácii s gravírovačkou sa vyskytla chyba.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Názov úlohy</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Naposledy vytlačené</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Odstránené</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Vyhľadávanie značiek</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Čakajte, kým sa určí presná poloha registračných značiek...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Poznámka: stroj musí byť pripojený cez USB a sériové číslo musí byť správne nastavené.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Popis nástroja</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Načítať položku nastavení úlohy</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Vybrať nastavenie z knižnice</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importovať</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Nie sú žiadne nastavenia úlohy na import.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Načítať položku knižnice materiálov</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Vybrať nastavenie z knižnice</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importovať</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravírovanie</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Šrafovanie</translation>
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
            <translation>Spracúva sa úloha...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Ukladá sa úloha...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Prijímajú sa údaje...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Stroj</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>Priečinok zvolený pre úlohu už neexistuje; iný program ho mohol medzitým odstrániť. Úloha bola uložená medzi nezaradené úlohy.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>Podpriečinok zvolený pre úlohu už neexistuje; iný program ho mohol medzitým odstrániť. Úloha bola uložená v jej priečinku.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Obe blokovania otvorené</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Blokovanie %1 otvorené</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Skontrolujte, či je veko úplne zatvorené.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>Úloha „%1“ má neuložené zmeny.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Chcete ich uložiť?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Neuložené zmeny</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Automatické zaostrenie</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Rozlíšenie</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Smer gravírovania</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Naozaj chcete vrátiť grafiku a všetky procesy do pôvodného stavu?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Všetky predchádzajúce zmeny grafiky sa stratia. Grafika sa vráti na pozície z chvíle, keď bola úloha prvýkrát odoslaná do %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Potvrdenie vrátenia</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Naposledy vytlačené</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Vytvorené</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Čas behu</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Nevypočítané</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Kotúčové</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>3-čeľusťové skľučovadlo</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Žiadne</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Vlastné</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Stred-stred</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Vľavo-stred</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Vpravo-stred</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Stred-hore</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Stred-dole</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Vľavo hore</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Vpravo hore</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Vľavo dole</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Vpravo dole</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Typ gravírovania</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Štandardné</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Pečiatka</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vektorová mriežka</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Kópie</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Bod centrovania</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>Poloha X</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Poloha Y</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>Posun %1</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Kladné hodnoty posúvajú bod centrovania doprava</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Kladné hodnoty posúvajú bod centrovania nadol</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Komp. rýchlosti</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Komp. výkonu</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Rotačné zariadenie</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Priemer (rotačné)</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Šírka strany</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Výška strany</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Nastavenia pečiatky</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Rameno</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Rozšírenie</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Ohrada</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Vonkajší vektor</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Ohraničujúca oblasť</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Okraje ohrady</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Úloha</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Materiál</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Nastavenia úlohy</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Vyberte podpriečinok</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Vyberte položku</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Odstrániť %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 nahor</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 nadol</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Nastaviť ako predvolené</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Upraviť %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Rýchla tlač</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Pridať podpriečinok</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Prijať</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Žiadne podpriečinky</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Kliknutím sem pridáte nový podpriečinok.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>Tu sa začína budovanie vašej vlastnej knižnice!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Vyberte tlačiareň</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Úloha bola prerušená.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Vytváranie tlačového súboru dokončené.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Nie je čo gravírovať ani rezať.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Chyba tlače</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>Úloha „%1“ nemá na svojich stranách nič na gravírovanie ani rezanie (je jej kresba mimo strany?). Do stroja sa nič neodoslalo.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Informácie o nastaveniach úlohy</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Automatické zaostrenie</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Zapnuté</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Vypnuté</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Kliknite sem alebo exportujte nastavenia z úlohy, aby ste naplnili tento podpriečinok.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Priečinky</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Priečinky</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Žiadne nezaradené úlohy</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Vytlačte grafiku zo svojho obľúbeného programu.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Obrázky, ktoré sa nepodarilo prečítať: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Časti vnorené hlbšie ako %1 úrovní</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Kópie častí a výplne vzorom, ktoré by boli príliš veľké</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Všetko od riadku %1, kde je text kresby poškodený</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Značky (hroty šípok a bodky) na koncoch a v rohoch čiar</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Písmeno</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Číslica</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Znak</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Odstránená úloha</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Výsledky hľadania pre %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Ak chyba pretrváva, kontaktujte podporu Talvex.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>Zoznam úloh sa nepodarilo z databázy prečítať celý: môžu v ňom chýbať úlohy. Žiadna úloha nebola odstránená; skúste to znova.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Priečinky úloh sa nepodarilo z databázy prečítať celé: v zozname môžu chýbať priečinky. Žiadny priečinok nebol odstránený; skúste to znova.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Knižnicu materiálov sa nepodarilo z databázy prečítať celú: môžu v nej chýbať materiály a nastavenia úloh. Nič nebolo odstránené; skúste to znova.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Históriu tlače stroja sa nepodarilo z databázy prečítať celú: môžu v nej chýbať tlače. Nič nebolo odstránené; skúste to znova.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Zoznam strojov sa nepodarilo z databázy prečítať celý: môžu v ňom chýbať stroje. Žiadny stroj nebol odstránený; skúste to znova.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Históriu tlače úlohy sa nepodarilo z databázy prečítať celú: môžu v nej chýbať tlače. Nič nebolo odstránené; skúste to znova.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 sa nemôže spojiť s %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Zvyčajne je to preto, že %1 práve nebeží.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Program sa teraz ukončí.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Chyba komunikačného spojenia</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Priebeh vlny</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Rozšírené možnosti</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Vyberte súbor</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Záloha a obnovenie</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Zálohovať konfiguráciu</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Obnoviť konfiguráciu</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Zálohovať uložené úlohy</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Obnoviť uložené úlohy</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Nástroje</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Uložiť snímku obrazovky stroja</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Nenainštalované</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Ovládací panel</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Kamerový systém</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Rozšírené možnosti</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Nahrať firmvér</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Nahrať tlačový súbor</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Názov stroja</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Spôsob tlače</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Ovládač</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP adresa</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Ovládač tlače</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Sériové číslo</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Toto je sériové číslo z ponuky nastavení.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>NIE JE to sériové číslo vytlačené na zadnej strane stroja.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Séria stroja</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Typ stroja</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Veľkosť poľa</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Výkon lasera</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watty</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Systém Pexo nainštalovaný</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Uložiť</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Laserové systémy potrebujú platný jedinečný názov a aspoň jeden platný laser.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>IP adresa nie je platná: na nej nie je dostupný žiadny stroj.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>Kábel USB je momentálne %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>pripojený</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>odpojený</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Skontrolujte kábel USB a sériové číslo.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Kamerový systém je momentálne %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Skontrolujte ethernetový kábel Pexo a sériové číslo.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Skontrolujte ethernetový kábel alebo nastavenia Wi-Fi.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Vyberte tlačiareň</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 nahor</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Laserový systém</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 nadol</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Pridať laserový systém</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Odstrániť %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Na začiatok najprv pridajte nový laserový systém.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Nový stroj</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Nový stroj</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Chyba názvu stroja</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Stroj s názvom „%1“ už existuje!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Premenujte tento stroj na jedinečný názov.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Potvrdenie odstránenia</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Naozaj chcete odstrániť tento stroj?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 a všetky materiály priradené k tomuto stroju budú natrvalo odstránené.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>Knižnicu materiálov stroja sa nepodarilo zapísať do databázy. Databázu možno používa iný program; dodané nastavenia materiálov stroja zostali nezmenené.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>ÚLOHY</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>NASTAVENIA MATERIÁLU</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>NASTAVENIA ÚLOHY</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>LASEROVÝ SYSTÉM</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Vyberte tlačiareň</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Uložiť</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Tlačiť</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Odstrániť</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Upozornenie na reštart</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Program sa automaticky znova otvorí.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Testovaciu mriežku sa nepodarilo uložiť do databázy ako úlohu. Databázu možno používa iný program alebo je disk plný.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Ak chyba pretrváva, kontaktujte podporu Talvex.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>S týmito nastaveniami nebola vytvorená žiadna testovacia mriežka:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>Tlačový front %1 obsahoval %2 tlač(í), ktoré možno neboli odoslané. Skontrolujte, čo sa dostalo do stroja, a ostatné vytlačte znova.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Úloha nebola vytlačená</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Registračné značky sa našli, ale polohu úlohy na nich sa nepodarilo uložiť, preto úloha nebola vytlačená. Databázu možno používa iný program: vytlačte úlohu znova.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Tieto tlače boli vyžiadané od %1 a nie je známe, či sa dostali do stroja: %2. Skontrolujte, čo sa do stroja dostalo, a ostatné vytlačte znova.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>Skupina, do ktorej mali úlohy prejsť, bola medzitým odstránená; žiadna úloha sa nepresunula.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Vybraná úloha bola medzitým odstránená; nepresunula sa.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Chyba tlače</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>Úloha „%1“ sa nevytlačila: pred začatím jej tlače bol zvolený iný stroj. Zvoľte stroj a vytlačte úlohu znova.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>Úloha „%1“ sa nevytlačila, pretože jej zmeny sa nepodarilo uložiť do databázy. Uložte úlohu znova a potom ju vytlačte.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Neuložené zmeny</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Zmeny sa nepodarilo uložiť. %1 sa ukončí, keď sa uložia alebo keď sa editor zatvorí bez nich.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>a ďalších %1, všetky uvedené v protokole programu</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Informácie o materiáli</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Upraviť informácie</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Podpriečinok</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Názov</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Nastavenia</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Poznámky</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Poskytuje %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Sem napíšte poznámky</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Gravírovanie</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Šrafovanie</translation>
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
            <translation>Správa</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Túto správu už nezobrazovať?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Kliknutím zobrazíte rozšírené možnosti</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Rozšírené možnosti</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Zapnúť odpočítavanie</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Odpočítavanie bráni okamžitému zatvoreniu správy. Vďaka tomu môže Talvex jasne oznámiť riešenia problémov, na ktoré môžete naraziť. Vypnite ho, iba ak ste pokročilý používateľ.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Presunúť výber</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Nový rad uhlov šrafovania</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Rad šrafovania %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>st.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Začiatok</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Prírastok</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Počet</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Uložiť</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Odoslať do JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Zahodiť</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Úlohu „%1“ sa nepodarilo uložiť do databázy; zmeny v nej neboli uložené.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Ak chyba pretrváva, kontaktujte podporu Talvex.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Chyba Dashboardu</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Súbor nemožno otvoriť na čítanie.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Chyba databázy</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>Databáza nemohla pridať položku do: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Údaje úlohy</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Nastavenia</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Nové úlohy</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>Úloha „%1“ sa uchová a uloží sa, hneď ako bude databáza dostupná.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>Tlačovú úlohu „%1“ sa nepodarilo zapísať na disk.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Úloha sa zahadzuje.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>Tlačová úloha je prázdna: neobsahuje žiadne tlačové údaje.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>Tlačová úloha „%1“ je prázdna: neobsahuje žiadne tlačové údaje.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>Úloha sa ponechá a prevezme sa znova pri ďalšom spustení.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Úloha je príliš veľká: jej kresba má viac ako %1 častí, viac, než dokáže Job Manager otvoriť.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>Úloha bola zrušená v Dashboarde.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Úloha sa ponechá a prevezme sa znova, hneď ako bude na ňu miesto.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Tlačový systém si úlohu ponechá a neskôr ju odošle znova.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Tlačovú úlohu sa nepodarilo zapísať na disk.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Časti kresby sa nepodarilo prečítať a v úlohe chýbajú:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Časti kresby úlohy „%1“ sa nepodarilo prečítať a v nej chýbajú:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Tlačovú úlohu sa nepodarilo prijať: naraz je otvorených príliš veľa súborov.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>Tlačovú úlohu „%1“ sa nepodarilo prijať: naraz je otvorených príliš veľa súborov.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>Úloha „%1“ sa uchová; súbor jej databázy bol odstránený, preto sa uloží pri ďalšom spustení panela.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Všetko</translation>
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
            <translation>Gravírovanie</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Obrázky</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Prilepené položky</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Výber</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Prilepiť</translation>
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
            <translation>Gravírovanie</translation>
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
            <translation>Kamerové úlohy môžu mať iba jednu stranu.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Kamerové úlohy pre Sorvek sú podporované iba cez %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Kliknutím na tlačidlo %1 uložíte úlohu do %2, kde ju potom môžete vytlačiť.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Odoslať do JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Oddialiť</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Priblížiť</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Prispôsobiť</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Na stôl</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Nie je vybraný žiadny laserový systém.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Táto strana sa ignoruje a nevytlačí sa</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Otvorte %1 a skontrolujte, či je na karte %2 aspoň jedna gravírovačka.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>LASEROVÝ SYSTÉM</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Ak už existuje jedna alebo viac gravírovačiek, skontrolujte, či je jedna z nich vybraná.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Začiarknite políčko vedľa čísla strany, ak ju chcete znova zapnúť</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Otvoriť %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Procesy</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Výber</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Strany:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Tlačiť stranu</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Upraviť</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Posúvať</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Nástroj výberu</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Pomocná čiara</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Vrátiť na pôvodnú grafiku</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Znova</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Zoskupiť položky</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Zrušiť zoskupenie</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Prevrátiť vodorovne</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Prevrátiť zvisle</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Meniť šírku a výšku proporcionálne</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Meniť šírku a výšku nezávisle</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Hranica</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Pozastaviť obraz hornej kamery.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Spustiť obraz hornej kamery.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Znova sa pripojiť k vizuálnemu systému</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>Ovládanie videnia %1</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Zvýšiť kontrast grafiky</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Kopírovať obrázok pozadia</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Viac detailov s %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Už nezobrazovať</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Zadaný priemer je väčší ako maximálny povolený priemer. Priemer bol znížený na maximálnu hodnotu.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Priemer</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Maximálny priemer</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Upozornenie tlače</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Nahrať tlačový súbor</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Nahrať</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Zistený nevhodný tlačový súbor</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>História tlače Job Managera</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Zobraziť viac</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Tlačový front</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Žiadne úlohy nečakajú na tlač...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Chyba tlače</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Viacstranovú úlohu Pexo nemožno rýchlo vytlačiť.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Chyba registračných značiek</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Nie sú žiadne registračné značky na vyhľadanie.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Niektoré registračné značky sú mimo pracovného stola alebo príliš blízko okraja. Úloha bola zrušená, aby sa zabránilo nárazu stroja.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Nekompatibilný stroj</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Aktuálny laserový systém nedokáže vyhľadávať registračné značky. Úloha bola zrušená, aby sa predišlo ďalším problémom.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Úlohu sa nepodarilo vytlačiť, pretože už nie je v databáze. Iný program ju mohol medzitým odstrániť.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Ak chyba pretrváva, kontaktujte podporu Talvex.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Registračné značky zatiaľ nemožno hľadať: systému chýbajú prostriedky. Budú sa hľadať hneď, ako bude možné úlohu prečítať.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Chyba tlače</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Úloha na tlač sa nenašla.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Kalibračný tlačový súbor nie je v tejto verzii k dispozícii.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Chyba firmvéru</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Vybraný súbor neexistuje.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Vybraný súbor nemožno otvoriť.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Vybraný súbor je prázdny.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Aktualizácia firmvéru</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Nový súbor firmvéru sa odosiela do stroja.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Priebeh tlače sledujte v okne „%1“. Po odoslaní firmvéru postupujte podľa pokynov na gravírovačke.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Tlačový front</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Čaká sa na ďalšie položky vo fronte.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Kresbu úlohy „%1“ sa nepodarilo prečítať. Úloha nebola vytlačená.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>Stroj, na ktorom sa mala tlačiť úloha „%1“, už nie je nastavený. Úloha sa nevytlačila.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Nastavenia úlohy „%1“ sa nepodarilo prečítať. Úloha nebola vytlačená.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>Stroj tlače „%1“ bol odstránený zo zoznamu strojov pred odoslaním tlače. Tlač nebola odoslaná.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Stroj „%1“ bol zmenený na iný model pred odoslaním tlače „%2“. Tlač nebola odoslaná; vytlačte úlohu znova.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>Tlač „%1“ nebola odoslaná: program sa ukončil skôr, ako prišla na rad.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>Stroj, na ktorom sa mal tlačiť kalibračný vzor, už nie je nastavený. Vzor sa nevytlačil.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>Stroj, do ktorého sa mal súbor odoslať, už nie je nastavený. Súbor sa neodoslal.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Veľkosť poľa stroja „%1“ sa zmenšila pred odoslaním tlače „%2“. Tlač sa neodoslala; vytlačte úlohu znova.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>Tlač „%1“ sa neodoslala: nepodarilo sa spustiť vlákno na jej odoslanie (systému chýbajú prostriedky). Vytlačte úlohu znova.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Tlač nebola zaznamenaná</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>Úloha „%1“ bola odoslaná do stroja „%2“, ale tlač nebola zaznamenaná v histórii tlače úlohy ani v histórii úloh stroja. Disk môže byť plný alebo databázu používa iný program.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Tieto úlohy boli odoslané do svojich strojov, ale tlače neboli zaznamenané v histórii tlače úloh ani v histórii úloh strojov. Disk môže byť plný alebo databázu používa iný program.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Laserový zdroj stroja „%1“ bol zmenený pred odoslaním tlače „%2“. Tlač nebola odoslaná; vytlačte úlohu znova.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Dashboard sa neočakávane ukončil počas odosielania týchto tlačí. Mohli sa dostať k svojim strojom, ale nie sú zaznamenané v histórii tlače úloh ani v histórii úloh strojov. Pred ďalšou tlačou skontrolujte na strojoch, či boli vytlačené:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Časti kresby úlohy „%1“ sa nepodarilo prečítať a v nej chýbajú:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>strana 1 z %1 sa dostala do stroja, ostatné nie</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>strany 1 až %1 z %2 sa dostali do stroja, ostatné nie</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>Stroj tlače „%1“ bol odstránený zo zoznamu strojov počas odosielania tlače: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>Stroj „%1“ bol zmenený na iný model počas odosielania tlače „%2“: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>Laserový zdroj stroja „%1“ bol zmenený počas odosielania tlače „%2“: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>Pracovné pole stroja „%1“ bolo zmenšené počas odosielania tlače „%2“: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Program sa ukončil počas odosielania tlače „%1“: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Program sa ukončil skôr, než tieto tlače dorazili na svoje stroje. Neboli odoslané; vytlačte ich znova:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>strana 1 z %1 sa dostala do stroja, ostatné nie</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>strany 1 až %1 z %2 sa dostali do stroja, ostatné nie</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>„%1“ do %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>strana %1 z %2 sa možno dostala do stroja; strany pred ňou sa dostali, strany po nej neboli odoslané</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Program sa ukončil, kým tieto tlače čakali na potvrdenie svojich strojov. Každý stroj mal celú tlač a ešte ju môže vytlačiť: nie je zaznamenaná ako vytlačená a znova sa neodošle. Pred opätovnou tlačou skontrolujte na stroji, či bola vytlačená:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Tlač nebola potvrdená</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Vytvoriť proces z výberu</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Odstrániť %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Proces</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Zlúčiť procesy</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Presunúť položky do procesu</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Rozdeliť podľa farby</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Tento proces nemožno rozdeliť podľa farby.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Skontrolujte, či sú v tomto procese viaceré farby.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Rozdeliť podľa vlasových čiar</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Tento proces nemožno rozdeliť podľa vlasových čiar.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Skontrolujte, či sú tu objekty s obrysom vlasovej čiary a objekty s výplňou alebo hrubým obrysom.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Šrafovanie</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importovať nastavenia úlohy</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importovať nastavenia materiálu</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Niektoré z vybraných objektov neboli presunuté do tohto procesu.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Vektorový proces reže iba obrysy: vyplnené objekty bez obrysu a obrázky zostávajú tam, kde sú.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Odstrániť %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Proces</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importovať nastavenia materiálu</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Exportovať do materiálu</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Rozdeliť podľa</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farba</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Vlasové čiary</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Zlúčiť s</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Dokončujú sa procesy.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Inicializujú sa procesy.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Vytvárajú sa údaje procesu %1 z %2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Vytvoriť proces</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Upraviť dotaz procesu</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Názov procesu</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nový proces</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Zadajte názov.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Typ procesu</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Vybrať objekty podľa...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Výber</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Všetko ostatné</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Iba farba</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Iba obrázky</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Iba vlasové čiary</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Iba výplne</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Farba a vlasové čiary</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Farba a výplne</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farba</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Tento dotaz je v konflikte s nasledujúcim dotazom</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Ďalšie informácie</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Konflikty vznikajú, keď dotazy nie sú dosť konkrétne alebo sa podobajú inému dotazu.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Ak napríklad jeden dotaz vyberá všetky vyplnené objekty a iný všetky modré objekty, môže dôjsť ku konfliktu, lebo niektoré modré objekty môžu byť aj vyplnené. Namiesto toho nech dotaz vyberá všetky modré objekty s vlasovou čiarou.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Farba</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Vlasové čiary</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Výplne</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Obrázky</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Výber</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Všetko ostatné</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Všetky</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Zložitý</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Zobraziť</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Gravírovanie</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Šrafovanie</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Vypnuté</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Proces je prázdny</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Rýchlosť</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Výkon</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Frekv.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Počíta sa čas behu...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Čas behu</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 šrafovanie</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 šrafovania</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Nastavenia Talvex</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Nastavenia Talvex</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Prispôsobiť program</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Uložiť</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Zobrazenie</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Upozornenia</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Databáza</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Rozšírené možnosti</translation>
        </message>
        <message>
            <source>About</source>
            <translation>O programe</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Jazyk</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Predvolená jednotka dĺžky</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Kliknutím na %1 sa zmeny uložia a program sa reštartuje.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Použije nastavenia poslednej úlohy odoslanej do %1 alebo vytlačenej z %2.</translation>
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
            <translation>Každú novú prijatú úlohu automaticky rozdelí podľa farby.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Každú novú prijatú úlohu automaticky rozdelí podľa vlasových čiar.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Každú novú prijatú úlohu automaticky rozdelí podľa farby a vlasových čiar.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Nastavenia nových úloh</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Predchádzajúce nastavenia</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Rozdeliť podľa farby</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Rozdeliť podľa vlasových čiar</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Rozdeliť podľa farby a vlasových čiar</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Jeden alebo viac laserových systémov má nastavenú predvolenú položku nastavení úlohy. Tieto nastavenia sa naimportujú automaticky namiesto vyššie opísaného spôsobu.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Automaticky otvoriť %1</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Keď je táto možnosť zapnutá, kliknutím na %1 sa automaticky otvorí %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Odoslať do JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Po tlači zahodiť</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Keď je táto možnosť zapnutá, kliknutím na %1 sa úloha zahodí.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Tlačiť</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Automaticky rozšíriť okraje</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Pri nových úlohách automaticky rozšíri tlačiteľnú oblasť na celý stôl.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Po uložení zavrieť</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Keď je táto možnosť zapnutá, kliknutím na %1 sa zavrie okno úpravy úlohy.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Po tlači zavrieť</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Zobraziť potvrdenie pri...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Odstraňovaní strojov</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Odstraňovaní priečinkov</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Odstraňovaní podpriečinkov</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Odstraňovaní úloh/materiálov</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Spravovať obsah databázy</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Zálohovať databázu</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Obnoviť databázu</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Komprimovať databázu</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Vymazať celú databázu</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Vymazať všetky úlohy</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Vymazať nezaradené</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Vymazať úlohy Dashboardu</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Všetky práva vyhradené.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Dátum zostavenia</translation>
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
            <translation>Riešenie pre proxy</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Táto možnosť rieši problémy spôsobené používaním siete proxy.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Vypnúť kamery</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Táto možnosť vypne všetky funkcie kamier.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Obraz zapnutý</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Táto možnosť určuje, či sa v oknách úpravy úloh zobrazuje obraz. Obraz možno prepínať možnosťou %1 v týchto oknách.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Prah vlasovej čiary</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Cesty s hrúbkou menšou alebo rovnou tejto hodnote sa pri rozdeľovaní podľa vlasových čiar považujú za vlasové čiary.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Palce</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centimetre</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Milimetre</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Spájanie čiar</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Oddeliť prázdne miesto</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Štandardné farby</translation>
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
            <translation>Vypnuté</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravírovanie</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Šrafovanie</translation>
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
            <translation>Watty</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Nenainštalované</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Používateľ je už pripojený</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Prebieha kalibrácia. K vizuálnemu systému sa nedá pripojiť.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>Stroj je nastavený ako %1, ale našlo sa %2 horných kamier. Skontrolujte nastavenie stroja.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Chcete odpojiť používateľa „%1“ od vizuálneho systému?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Šrafovanie %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Chyba programu</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 možno spustiť iba cez %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Chyba Dashboardu</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>Inštancia %1 už beží. Zatvorte ju a skúste to znova.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Úloha bola prerušená.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>Do priečinka %1 nie je možné zapisovať, preto %2 nemôže začať.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>Lokálne spojenia programu %1 nie je možné vytvoriť v priečinku %2, preto %1 nemôže začať.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>%1 môže mať naraz otvorených len %2 súborov, čo je na spustenie príliš málo. Zvýšte tento limit (ulimit -n) a spustite %1 znova.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Systém detekcie pádov programu %1 sa nespustí, preto %1 nemôže začať.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Job Manager nemožno otvoriť počas obnovy databázy. Otvorí sa po reštarte programu.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Program sa teraz ukončí.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>Nekompatibilita OpenGL</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Aktuálny grafický ovládač nepodporuje OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Aktuálny grafický ovládač nepodporuje OpenGL 3.0 alebo novší.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>V programe sa vyskytla neočakávaná chyba</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Bol vytvorený záznam o páde</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Nahláste tento problém pomocou nástrojov na riešenie problémov v okne Nastavenia programu (kliknutím na ikonu %1).</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>tep</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Zmeny sa nepodarilo uložiť do databázy. Iný program mohol medzitým položku odstrániť.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Ak chyba pretrváva, kontaktujte podporu Talvex.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Zmeny sa nepodarilo uložiť do databázy. Možno ju používa iný program; skúste to znova.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Zmeny sa nepodarilo uložiť do databázy; skúste to znova.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Potvrdenie odstránenia</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Naozaj chcete odstrániť tento priečinok?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 a všetky položky a podpriečinky v ňom budú natrvalo odstránené.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Naozaj chcete odstrániť tento podpriečinok?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 a všetky položky v ňom budú natrvalo odstránené.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Naozaj chcete odstrániť túto položku?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Potvrdenie odstránenia</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Prvá tlač</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Uložené ako nové</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Neexistujúci stroj</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Materiál sa nepodarilo importovať: nepodarilo sa ho načítať z databázy. Iný program ho medzitým mohol odstrániť.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Nastavenia úlohy sa nepodarilo importovať: nepodarilo sa ich načítať z databázy. Iný program ich medzitým mohol odstrániť.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Materiál sa nepodarilo importovať: iný program ho medzitým zmenil na materiál iného druhu.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Vyberte platný podpriečinok na uloženie.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Vyberte platný priečinok na uloženie.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Nastavenia úlohy sa nepodarilo importovať: ich uložené nastavenia sú poškodené alebo prázdne.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Materiál sa nepodarilo importovať: jeho uložené nastavenia sú poškodené alebo prázdne.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Nastavenia úlohy sa nepodarilo importovať: tieto ich nastavenia nemajú platnú hodnotu: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Materiál sa nepodarilo importovať: tieto jeho nastavenia nemajú platnú hodnotu: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Úlohu nemožno vytlačiť, pretože údaje ešte nie sú úplne uložené v databáze.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Ak chyba pretrváva, kontaktujte podporu Talvex.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Úlohu sa nepodarilo uložiť do databázy. Iný program ju mohol medzitým odstrániť; zmeny zostávajú v editore úlohy.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Úlohu sa nepodarilo uložiť do databázy; zmeny sú stále v editore úloh.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Kresbu úlohy sa nepodarilo uložiť do databázy. Iný program ju možno odstránil alebo používa databázu; zmeny sú stále v editore úloh.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Úlohu „%1“ sa nepodarilo uložiť do databázy. Iný program ju mohol medzitým odstrániť; zmeny v nej neboli uložené.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Úlohu „%1“ sa nepodarilo uložiť do databázy; zmeny v nej neboli uložené.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Kresbu úlohy „%1“ sa nepodarilo uložiť do databázy. Iný program ju možno odstránil alebo používa databázu; zmeny v nej neboli uložené.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Úloha bola presunutá alebo odstránená, kým bola otázka otvorená; nič sa neodstránilo.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Bez lasera</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Priebeh vlny</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Rozšírené</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>Akcia stroja sa zatiaľ nemôže spustiť: systému chýbajú prostriedky. Spustí sa hneď, ako to bude možné.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Výber</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Chystáte sa upraviť zložitý dotaz procesu. Vytvárať a upravovať možno iba jednoduché dotazy.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Pri uložení zmien sa zložité dotazy prepíšu.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Chcete pokračovať?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Nastavenia Talvex</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Riešenie problémov</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Otvoriť %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Tlačový front</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Zálohovať databázu</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Komprimácia databázy</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Komprimuje sa...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Predchádzajúce údaje úlohy možno neboli úplne uložené v databáze.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Ak chyba pretrváva, kontaktujte podporu Talvex.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Upozornenie na reštart</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Program sa zatvára.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Program sa automaticky znova otvorí.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Súbory databázy</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Nie je vybraný súbor</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Uložiť databázu</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Chyba zálohy databázy</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Databázu sa nepodarilo zálohovať.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>Databázu možno komprimovať o %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Chcete komprimovať databázu?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Môže to trvať niekoľko minút a bude potrebný reštart programu.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Komprimácia databázy zlyhala.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Žiadosť o zálohu databázy</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Chcete túto databázu zálohovať pred obnovením predchádzajúceho súboru databázy?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Obnovenie sa ruší.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Otvoriť súbor databázy</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Chyba obnovenia databázy</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Databázu sa nepodarilo obnoviť.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Súbor %1 neexistuje.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Potvrdenie odstránenia</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Naozaj chcete odstrániť obsah celej databázy?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Naozaj chcete odstrániť všetky úlohy v databáze?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Naozaj chcete odstrániť všetky úlohy vo fronte v databáze?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Naozaj chcete odstrániť všetky nezaradené úlohy v databáze?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>Databáza sa bude aktualizovať. Odporúča sa databázu zálohovať.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Chcete databázu pred pokračovaním zálohovať?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Zistila sa novšia databáza. Aby sa predišlo poškodeniu, existujúca databáza sa zálohuje a odstráni.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Chcete pokračovať?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Nekompatibilná databáza</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Hlavnú databázu nemožno odstrániť.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Konfiguračnú databázu nemožno odstrániť.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Chyba databázy</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Nečitateľná databáza</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Verziu databázy nie je možné prečítať, preto databázu nie je možné používať ani aktualizovať. Aby sa predišlo poškodeniu, existujúca databáza sa zálohuje a odstráni.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Chyba aktualizácie databázy</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Databázu nie je možné aktualizovať: jej tabuľky nezodpovedajú jej verzii. Databáza sa ponechala bez zmeny.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Databázu sa pred aktualizáciou nepodarilo skopírovať. Databáza sa ponechala bez zmeny.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Jeden krok aktualizácie zlyhal.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>Aktualizácia databázy zlyhala a databázu sa nepodarilo obnoviť (%1). Jej kópia spred aktualizácie je %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>Aktualizácia databázy zlyhala. Databáza sa obnovila do stavu pred aktualizáciou.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Databázu sa nepodarilo vyčistiť.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Job Manager sa nezatvoril.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Obnovenie databázy</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Tieto úlohy vytlačené do balíka nie sú v obnovenej databáze; vytlačte ich znova:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>Databáza bola vymazaná, ale nastavenia programu sa nepodarilo obnoviť.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Tieto úlohy vytlačené do balíka sú v obnovenej databáze bez zmien urobených od zálohy:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Job Manager sa nepodarilo spustiť.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>Databázu používa iný program. Zatvorte tento program a znova spustite ovládací panel. Databáza zostala nezmenená.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Do súboru databázy nemožno zapisovať, preto ju nemožno aktualizovať. Databáza zostala nezmenená.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Nie všetky úlohy nahradenej databázy sa podarilo prečítať. Úlohy vytlačené do balíka od zálohovania môžu v obnovenej databáze chýbať; ak chýbajú, vytlačte ich znova.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Chyba Dashboardu</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Dashboard minul otvorené súbory. Job Manager a ovládač tlačiarne sa k nemu zatiaľ nemôžu pripojiť a tlače, ktoré mu boli odoslané, čakajú. Zatvorte programy, ktoré nepotrebujete; čakajúce tlače prídu, len čo sa súbory znova uvoľnia.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>Aktualizácia databázy zlyhala. Databáza bola obnovená do stavu pred aktualizáciou, ale nastavenia, ktoré aktualizácia zmenila, sa zatiaľ nepodarilo vrátiť; skúsi sa to znova pri ďalšom spustení.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Disk s databázou je plný, preto databázu nemožno prečítať. Uvoľnite miesto na disku a znova spustite ovládací panel. Databáza zostala nezmenená.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Knižnica materiálov</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>Knižnicu materiálov dodávanú s programom sa nepodarilo dať na miesto používanej; používaná zostáva v použití.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>Knižnicu materiálov dodávanú s programom sa nepodarilo umiestniť: stroje pridané teraz nedostanú žiadne z jej nastavení materiálov.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>Inštalácia programu môže byť poškodená: nainštalujte ho znova.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Disk môže byť plný: uvoľnite miesto a spustite Dashboard znova.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>Už spustený %1 neodpovedal: možno je zaneprázdnený alebo sa práve zatvára. Spustite %1 znova o chvíľu.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Dashboard sa ukončil skôr, ako bola databáza nahradená súborom %1: používa sa databáza spred obnovenia. Ak chcete súbor použiť, obnovte ho znova.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Dashboard sa ukončil skôr, ako bola databáza zálohovaná do %1: zálohujte ju znova.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Job Manager nemožno otvoriť počas obnovy databázy. Otvorí sa po reštarte programu.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Iný program obsluhuje pripojenie %1 aplikácie Dashboard. Tlače z ovládača tlačiarne a Job Manager sa k Dashboard nemusia dostať, kým to robí. Zatvorte tento program; Dashboard prevezme pripojenie, keď bude voľné.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Dashboard nemôže otvoriť svoje pripojenie %1: %2. Tlače z ovládača tlačiarne a Job Manager sa k Dashboard nedostanú, kým sa to nepodarí; pokúša sa ďalej.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Nedávne zmeny</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Nedávno sme urobili dôležité zmeny!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Zmenila sa predvolená hodnota ofuku vzduchom:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Nové procesy gravírovania majú ofuk predvolene vypnutý a nové vektorové procesy zapnutý.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Týka sa to iba systémov %1. Ostatné systémy sa nemenia a ofuk majú, ak ho majú, vždy predvolene vypnutý.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Predtým bol ofuk pri systémoch %1 predvolene zapnutý pre všetky procesy.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Presunúť referenciu</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Zmeniť veľkosť výberu</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Otočiť výber</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Uložiť ako</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopírovať</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Názov</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Zadajte názov.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Stroj</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Žiadne laserové systémy</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Priečinok</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Žiadne priečinky</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Musí existovať aspoň jeden priečinok na výber.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Vyberte platný priečinok na uloženie.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Podpriečinok</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Žiadne podpriečinky</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Musí existovať aspoň jeden podpriečinok na výber.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Vyberte platný podpriečinok na uloženie.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Hľadať</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Zrušiť hľadanie</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Štandardné</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Vytvorené</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Naposledy vytlačené</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Abecedne</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Sériové číslo</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Kód chyby</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Text chyby</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Chyba pripojenia</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Pri komunikácii s gravírovačkou sa vyskytla chyba.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Presunúť uzol</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Šrafovanie %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>Mriežka má %1 x %2 palcov; pracovný stôl stroja má %3 x %4 palcov.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>Mriežka má %1 x %2 %3; pracovný stôl stroja má %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Generátor úloh</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Rýchle vytvorenie testovacej mriežky</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Malé</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Stredné</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Veľké</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Gravírovanie</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Šrafovanie</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vektor</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Rýchlosť</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Výkon</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frekvencia</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Vlna</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Hrúbka</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Rozlíšenie</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Rozptyl bodov</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Rozostup</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Uhol</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>st.</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Prechody</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>Vytvorené X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2 – %3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>Vytvorené X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Priečinok</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Podpriečinok</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Názov</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Vlastnosti mriežky</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Veľkosť prvku</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Stĺpce</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Riadky</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Automatické zaostrenie</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Výstupná poloha</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Stred</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Vľavo hore</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Veľkosť poľa</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Typ procesu</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Cykly</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>Os X</translation>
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
            <translation>Os Y</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Odtiene sivej</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Vektorová mriežka</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Jednosmerné</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Typ šrafovania</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Rozmietanie</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-rozmietanie</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Jedným smerom</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Obrys</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>Upozornenie</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Testovaciu mriežku zatiaľ nemožno vytvoriť: systému chýbajú prostriedky. Vytvorí sa hneď, ako to bude možné.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Nie sú žiadne materiály na import.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Rýchlosť</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>Maximálna rýchlosť závisí od maximálnej rýchlosti rotačného zariadenia a priemeru upnutého predmetu.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Toto obmedzenie rýchlosti neplatí pre šrafovacie vzory s nulovým uhlom.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Výkon</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frekvencia</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Vlna</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Minimálna hodnota</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Maximálna hodnota</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Atrament</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Základ</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>Prázdny podpriečinok</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Kliknutím sem pridáte do knižnice vlastnú položku.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Kliknutím sem rýchlo pridáte položky z priečinka nezaradených.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Kliknutím minimalizujete</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Kliknutím rozbalíte</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 položiek</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>%1 nahor</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Podpriečinok</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>%1 nadol</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Upraviť názov %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Odstrániť %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Nová položka</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Z nezaradených</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Vytvoriť</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Prijať</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>V tejto úlohe je viac ako %1 farieb.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Chcete pokračovať?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Pokračovať?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Zapnuté</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Vypnuté</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Všetky súbory (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Vyberte súbor</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Vyberte súbor firmvéru</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Tlačidlo</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Zapnuté</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Vypnuté</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Zapnuté</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Vypnuté</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Transformovať položku</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Neplatný e-mail</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Túto e-mailovú adresu sa nepodarilo overiť. Chcete ju zmeniť?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Správa o riešení problémov</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Poznámky sa nepodarilo pridať do balíka riešenia problémov.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Priečinok súboru pomocníka sa nepodarilo otvoriť. Súbor pomocníka je tu:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Balík na riešenie problémov zatiaľ nemožno vytvoriť: systému chýbajú prostriedky. Vytvorí sa hneď, ako to bude možné.</translation>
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
            <translation>Zistený pád</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Riešenie problémov</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Vytvoriť súbor pomoci</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Vytvoriť správu</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Zistili sme, že %1 nedávno spadol. Odporúčame vytvoriť súbor pomoci a nahrať ho priamo do Talvex. Pomôže nám to problém opraviť v ďalších verziách.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Zahrnúť databázu (odporúča sa)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Zozbierajú sa všetky údaje úloh</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Zahrnúť záznamy stroja z %1 (odporúča sa)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Zozbierať rozšírené záznamy z %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Poznámky</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>E-mail zákazníka</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>E-mailová adresa je neplatná</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Veľkosť správy</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Čo chcete urobiť s vytvorenou správou?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Nahrať priamo do Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>odporúča sa</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Odoslať do Talvex ručne</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Vytvára sa správa...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Nahráva sa správa...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Súbor pomoci bol úspešne nahraný. Oznámte nasledujúci kód podpore Talvex.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Kód súboru pomoci</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Správa pomoci Talvex bola vytvorená, ale nebola nahraná podpore Talvex.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Pošlite tento súbor pomoci podpore Talvex e-mailom alebo cez službu na zdieľanie súborov, aby sa riešenie našlo čo najskôr.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Kliknutím na tlačidlo nižšie zobrazíte vytvorený súbor pomoci Talvex.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Zobraziť %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Správa pomoci Talvex</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Horná kamera</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Kamera na vozíku šošovky</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Živý obraz</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Kopírovať obrázok pozadia</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>Ľ:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>P:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Prijať automatické zaostrenie</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Vizuálny systém funguje správne.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Režim Vuro HD+ je v prevádzke.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Režim Vuro HD+ sa inicializuje.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Nezistil sa žiadny vizuálny systém.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Skontrolujte, či je laserový systém zapnutý.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Vizuálny systém sa pripája.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Počkajte niekoľko sekúnd, kým sa vizuálny systém pokúsi pripojiť.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Vo vizuálnom systéme je jedna alebo viac chybových správ.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Ak chyba pretrváva, kontaktujte podporu Talvex.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Vizuálny systém sa resetuje.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Vizuálny systém sa nastavuje.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Vizuálny systém sa aktualizuje. Môže to trvať niekoľko minút. Nevypínajte stroj.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Jedna alebo viac kamier nie je kalibrovaných.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Vykonajte kalibráciu kamery.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>K vizuálnemu systému je momentálne pripojený niekto iný.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Chyba vizuálneho systému</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Vizuálny systém</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Nezistilo sa pripojenie USB.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Skontrolujte, či je kábel USB pevne pripojený k laserovému systému a počítaču. Pripojenie USB je potrebné pre vizuálne úlohy na %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>Stroj je zaneprázdnený.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Vizuálny systém</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Chyba vizuálneho systému</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Znova pripojiť</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Chyba riešenia problémov</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Balík nemožno vytvoriť...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Vyberte položku</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Vyberte podpriečinok</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Obrys</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>S-rozmietanie</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Jedným smerom</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Rozmietanie</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Nezaradené úlohy</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Všetky priečinky úloh</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Dočasné úlohy</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Nezaradené nastavenia</translation>
        </message>
    </context>
</TS>
