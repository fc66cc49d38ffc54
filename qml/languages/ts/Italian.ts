<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Organizza lavori</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Seleziona tutti i lavori da spostare da Lavori non classificati</translation>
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
            <translation>Nuovo sistema laser</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Fine</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Avanti</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Non valido</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Non installato</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Salta</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Sistemi nella tua rete</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Ricerca di sistemi nella tua rete</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Nessun sistema laser trovato nella tua rete!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Assicurati che l'incisore sia acceso, collegato via Ethernet o USB e con il firmware più recente.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Questa funzione non è disponibile per i seguenti tipi di incisori</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Originale</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Il mio sistema non è in elenco</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Aggiungi manualmente</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Seleziona la serie del sistema</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Seleziona il modello</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Seleziona quale laser %1 è installato</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Indica le informazioni di stampa</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Indirizzo IP</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Scegli invece %1</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Driver di stampa</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Indica informazioni aggiuntive (facoltativo)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Numero di serie</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>È il numero di serie mostrato nel menu di configurazione.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>NON è il numero di serie stampato sul retro della macchina.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Sistema Pexo installato</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Dimensione del campo</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Dai un nome a questo sistema laser</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Il sistema laser deve avere un nome</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Il nome del sistema laser deve essere univoco</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>Laser %1</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Usa invece %1</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Altro</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Operazione riuscita!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Impossibile connettersi alla macchina selezionata. Assicurati che la macchina sia accesa.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Impossibile eseguire l'azione sulla macchina. Il firmware della macchina potrebbe richiedere un aggiornamento.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Impossibile accedere al file selezionato.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Il backup dei lavori salvati è stato eseguito.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Il backup della configurazione è stato eseguito.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>I lavori salvati sono stati ripristinati.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>La configurazione è stata ripristinata. Riavvia il sistema laser.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>Lo screenshot è stato salvato.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Il file selezionato non è un archivio di backup oppure è danneggiato. Non è stato inviato nulla alla macchina.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Spento</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Spessore</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Tastatore</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Risoluzione dei problemi</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Impostazioni Talvex</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Coda di stampa</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Sistema di telecamere</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Calibrazione</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Calibra telecamere superiori</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Calibra telecamera della lente</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Video dal vivo</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Telecamera superiore</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Telecamera del carrello lente</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Calibrazione della telecamera della lente</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Calibrazione delle telecamere superiori</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Procedi</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Posiziona il bersaglio di calibrazione sul piano della macchina con il cerchio verde nell'angolo in alto a sinistra e chiudi il coperchio.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Le telecamere superiori di %1 verranno calibrate.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Premi Procedi quando sei pronto.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Calibrazione delle telecamere superiori...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Potrebbero volerci alcuni minuti.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Posiziona un foglio di materiale nell'angolo in alto a sinistra del piano, abbastanza grande per un motivo di 6 x 6 pollici.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Il motivo di calibrazione verrà inviato a %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Premi Procedi per inviarlo.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Il motivo di calibrazione è stato inviato alla macchina. Avvia il lavoro sulla macchina.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Attendi che il motivo sia inciso e lascia il materiale in posizione.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Il carrello si sposta sui segni di calibrazione e cerca il motivo inciso...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Avvio della calibrazione...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Segno di registro %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Seleziona nel video il segno di registro corrispondente al segno evidenziato in ROSA nell'anteprima di stampa.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Conferma e stampa</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Verifica che la sovrapposizione vettoriale corrisponda al taglio vettoriale previsto. Una rapida ricerca individuerà la posizione esatta di tutti i segni di registro per il taglio più preciso possibile.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Attendere...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Attendi mentre viene individuata la posizione esatta dei segni di registro...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Procedi</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Passo precedente</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Scegli un altro segno</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Ripristina dimensione anteprima</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Riduci anteprima</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Rosso</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blu</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Rosso scuro</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Verde scuro</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Blu scuro</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Giallo</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Ciano</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Giallo scuro</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Magenta scuro</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Ciano scuro</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Nero</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>Grigio 90%</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>Grigio 80%</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>Grigio 70%</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>Grigio 60%</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>Grigio 50%</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>Grigio 40%</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>Grigio 30%</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>Grigio 20%</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>Grigio 10%</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>Rosso CMYK</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>Verde CMYK</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>Blu CMYK</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>Giallo CMYK</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>Magenta CMYK</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>Ciano CMYK</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>Nero CMYK</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>Grigio 90% CMYK</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>Grigio 80% CMYK</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>Grigio 70% CMYK</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>Grigio 60% CMYK</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>Grigio 50% CMYK</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>Grigio 40% CMYK</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>Grigio 30% CMYK</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>Grigio 20% CMYK</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>Grigio 10% CMYK</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Non valido</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Avviso di riavvio</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Il programma deve essere riavviato per applicare la modifica.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Vuoi riavviare il programma adesso?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Non è stato possibile salvare l'impostazione. Un altro programma potrebbe usare la configurazione; riprovare.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Non è stato possibile salvare l'impostazione. Il disco potrebbe essere pieno; liberare spazio e riprovare.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Crea linea di costruzione</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>Nascondi %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>Mostra %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Apri %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Coda di stampa</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Impostazioni Talvex</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Esci (sconsigliato)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Ricezione di un lavoro di stampa in corso!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Stampa della pagina %1 di %2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Connessione a %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Impossibile connettersi all'indirizzo IP indicato: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Soluzione proxy</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Impostazioni Talvex</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opzioni avanzate</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Potrebbe essere necessario attivare l'opzione %1. Attiva l'opzione %1 in %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Invio di %1 KB a %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Invio del file di stampa completato.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>Inviati %1 KB di %2 KB.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Si è verificato un errore.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Errore di stampa</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Impossibile connettersi al driver indicato: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Impossibile inviare il file di stampa a %1: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Il file di stampa "%1" è vuoto. Non è stato inviato nulla a %2.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>La pagina %1 di %2 della stampa "%3" non è stata inviata per intero a %4.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>La stampa "%1" non è stata inviata per intero a %2.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>Il nome %1 non è stato risolto in rete entro %2 s.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>La macchina ha smesso di ricevere i dati della stampa.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>La macchina non ha risposto in tempo.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>La macchina ha rifiutato la stampa.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>La macchina ha chiuso la connessione prima di avere tutta la stampa.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Il lato di rete della macchina ha ricevuto tutta la stampa, ma la macchina non ha confermato di averla letta: non ha chiuso la connessione entro %1 s. Potrebbe comunque stamparla: controllate sulla macchina prima di stampare di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Ha risposto %1 alla richiesta di accettare un nuovo lavoro di stampa: potrebbe essere occupata o non pronta. Controllare la macchina, quindi stampare di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Ha risposto %1 al nome e alla descrizione del lavoro di stampa. Stampare di nuovo il lavoro; se viene rifiutato ancora, riavviare la macchina.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Ha risposto %1 alla dimensione del file di stampa (%2 KB): potrebbe non avere spazio sufficiente. Rimuovere i lavori completati dalla memoria della macchina, quindi stampare di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Ha risposto %1 dopo aver ricevuto il file di stampa. Controllare la macchina, quindi stampare di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Ha risposto %1 mentre riceveva il file di stampa, prima di averlo ricevuto tutto. Controllare la macchina, quindi stampare di nuovo il lavoro.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Nota: la stampa è stata annullata. Questo lavoro non verrà inviato al sistema laser.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Errore di generazione della stampa</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Errore non gestito.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se l'errore persiste, contatta l'assistenza Talvex.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Generazione dei dati di incisione.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Impossibile generare dati %1 per questo sistema laser.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Incisione</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Per una recinzione serve almeno un processo vettoriale.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Indica una recinzione valida per questo lavoro timbro.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Calcolo del profilo vettoriale.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Impossibile determinare le aree piene per il tratteggio.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Determinazione di tutte le aree piene.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tratteggio</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Generazione della pagina %1 di %2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Trasformazione non valida per la stampa di questo lavoro.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Tutti i processi di questo lavoro sono disattivati o vuoti. Prima di stampare attiva almeno un processo non vuoto.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>I lavori timbro e 3D non possono essere stampati con processi fibra.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Questo lavoro non entra nel piano della macchina. Ristampalo sulla macchina corretta o, se è un lavoro con telecamera, cerca di nuovo i segni di registro.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Un'immagine a pagina %1 del lavoro "%2" non è stata letta per intero: i suoi dati sono danneggiati o troncati.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Parti di questo lavoro si trovano fuori dall'area di lavoro e non verranno stampate per intero.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Aggiornamento del database</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Nascondi</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Aggiornamento macchine...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Aggiornamento tabella lavori...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Aggiornamento impostazioni...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Aggiornamento tabella cartelle impostazioni...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Aggiornamento tabella impostazioni...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Aggiornamento impostazioni lavoro...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Aggiornamento dati lavoro...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Finalizzazione dati lavoro...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Aggiornamento impostazioni tratteggio...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Aggiornamento impostazioni materiale...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Rimozione impostazioni materiale duplicate...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Conversione impostazioni lavoro...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Ridenominazione valori tabella...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Aggiornamento cartelle impostazioni lavoro...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Aggiornamento cartelle lavori...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Elimina %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Elemento/i</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Finestra di dialogo</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Salva con nome</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Avanti</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Stampa diretta</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Macchina corrente</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Nessun driver selezionato</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>File di stampa</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Nessuno</translation>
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
            <translation>Non ci sono lavori in %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Impostazioni Talvex</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Apri %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Coda di stampa</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Il processo è vuoto</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Modifica impostazioni</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Una spaziatura di tratteggio di %1 mm produce troppe linee di tratteggio per la griglia di prova (al massimo %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>La griglia di prova avrebbe %1 celle; una griglia di prova può avere al massimo %2 celle.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>Il valore %1 è inferiore al minimo %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>Il valore %1 è superiore al massimo %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>la lunghezza è inferiore a %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>la lunghezza è superiore a %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>inferiore a %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>superiore a %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>L'incisione non è disponibile per la macchina indicata: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>Il dithering 3D in scala di grigi non è disponibile per la macchina indicata: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>È stata indicata una risoluzione di incisione non valida: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Valore di messa a fuoco inatteso in un processo. Con la messa a fuoco automatica attiva, tutti i valori di messa a fuoco dei processi devono essere impostati; disattivata, nessuno deve esserlo.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Valore minimo</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Valore massimo</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Formato non valido</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Numero non valido</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Esporta impostazioni lavoro</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nome impostazioni</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Esporta processi vuoti</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Esporta nel materiale</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Nome impostazioni</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Carica firmware</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>File firmware</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>File hex (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Macchina corrente</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Nessun driver selezionato</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Assicurati che il file hex sia destinato alla macchina selezionata sopra</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Versione rilevata:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>Il checksum non corrisponde! Il file è danneggiato.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Questo file hex non corrisponde alla macchina selezionata.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Impossibile aprire il file selezionato.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Sposta su</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Sposta giù</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Elimina %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Cartella</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Modifica nome di %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Aggiungi cartella</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accetta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Il lavoro viene scartato.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>L'eseguibile %1 non è stato trovato.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Esegui %1 nella cartella di installazione di %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Impossibile avviare l'analizzatore di file.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>I dati del lavoro sono vuoti!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Si è verificato un errore sconosciuto nell'analizzatore dei lavori.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>L'analizzatore dei lavori ha rilevato un errore!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>Il lavoro è troppo grande: il suo disegno occuperebbe più di %1 MB.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>Il lavoro ha superato il limite di tempo del convertitore di %1 secondi ed è stato interrotto.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>I dati di stampa non sono PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>Impossibile convertire il lavoro.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Il lavoro viene conservato e ripreso non appena c'è spazio per esso.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Il documento è terminato con un errore dopo alcune delle sue pagine. Le pagine create prima dell'errore sono state conservate; il resto potrebbe mancare.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Il documento termina prima della fine che annuncia: è stato troncato durante il percorso. Le pagine che contiene sono state conservate; il resto potrebbe mancare.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Il documento «%1» termina prima della fine che annuncia: è stato troncato durante il percorso. Le pagine che contiene sono state conservate; il resto potrebbe mancare.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Il documento «%1» è terminato con un errore dopo alcune delle sue pagine. Le pagine create prima dell'errore sono state conservate; il resto potrebbe mancare.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Il documento chiede alla stampante più di %1 copie di una pagina; un lavoro viene accettato con al massimo %1 copie.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>Il lavoro è troppo grande: disegnarne una pagina richiederebbe più memoria di quanta la conversione possa usarne.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>Pannello di controllo K5</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Configura un incisore %1</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Nessun incisore K5 collegato via USB.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Numero di serie</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Indirizzo IP</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Maschera di rete</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Offset X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Offset Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Regolazione angolo (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Piccolo</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Salto (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Laser spento (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Laser acceso (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Marcatura (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Poligono (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Questa pagina viene ignorata e non sarà stampata</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Seleziona la casella accanto al numero di pagina per riattivarla</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Macchina</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Cartella</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sottocartella</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Tempo di lavoro</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Creato</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Stampato</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Anteprima</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Processi</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzate</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Cronologia</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Aggancio</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Vista</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Combinata</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Incisione</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vettore</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nuovo processo</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Dividi per</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Linee sottili</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Unisci con</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Cronologia di stampa recente</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nome macchina</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Scrivi qui le note</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importa impostazioni lavoro</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Esporta impostazioni lavoro</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Stampa rapida</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Connetti</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Disconnetti</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Nessuna media dell'anteprima</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Anteprima mediata a blocchi</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Anteprima a media mobile</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Attiva esposizione automatica adattiva</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Disattiva esposizione automatica adattiva</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Seleziona tutto</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ripeti</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Sposta elementi nel processo</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Incolla sul posto</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplica</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Rifletti orizzontalmente</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Rifletti verticalmente</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Elimina %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Elemento/i</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Raggruppa elementi</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Separa elementi</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Il disegno non può ancora essere letto: il sistema non ha risorse sufficienti. Verrà mostrato non appena potrà essere letto.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Il lavoro è troppo grande: il suo disegno ha più di %1 parti, più di quante il Job Manager possa aprire.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Alcune parti del disegno non sono state lette e sono escluse dal lavoro:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Non è stato possibile leggere il disegno del lavoro dal database. Un altro programma potrebbe aver rimosso o sostituito il file del database. Chiudi il lavoro senza salvarlo e riaprilo quando il database sarà di nuovo disponibile.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>HD+ si è fermato perché lo sportello è stato aperto.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>HD+ si è fermato perché il piano è stato spostato.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>HD+ si è fermato perché è iniziato un lavoro.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>HD+ si è fermato perché il carrello è stato spostato.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>HD+ si è fermato per un intervento dell'utente sul sistema laser.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>HD+ si è fermato perché è collegato un dispositivo rotativo.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>HD+ si è fermato per un motivo sconosciuto: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Raggruppa elementi</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Separa elementi</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Generazione del motivo di tratteggio %1 di %2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Finalizzazione dei motivi di tratteggio.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Tratteggio %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Aggiungi tratteggio</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Serie di angoli di tratteggio</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Sposta su</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Sposta giù</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Elimina %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tratteggio</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Spaziatura</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angolo</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>gradi</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Passate</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>Modalità %1</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>Il carrello segue l'area visibile nell'anteprima per fornire immagini ad alta definizione dell'area di lavoro.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Numero di serie</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Testo errore</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Errore di connessione</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Si è verificato un errore nella comunicazione con un incisore.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Nome lavoro</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Ultima stampa</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Rimosso</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Routine di ricerca</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Attendi mentre viene individuata la posizione esatta dei segni di registro...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Nota: la macchina deve essere collegata via USB e il numero di serie deve essere impostato correttamente.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Suggerimento</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Carica impostazioni lavoro</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Seleziona impostazione della libreria</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Non ci sono impostazioni lavoro da importare.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Carica elemento della libreria materiali</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Seleziona impostazione della libreria</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Incisione</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tratteggio</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vettore</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>Elaborazione del lavoro...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Salvataggio del lavoro...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Ricezione dati...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Macchina</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>La cartella scelta per il lavoro non esiste più; un altro programma potrebbe averla rimossa nel frattempo. Il lavoro è stato salvato tra i Lavori non classificati.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>La sottocartella scelta per il lavoro non esiste più; un altro programma potrebbe averla rimossa nel frattempo. Il lavoro è stato salvato nella sua cartella.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Entrambi gli interblocchi aperti</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Interblocco %1 aperto</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Assicurati che il coperchio sia completamente chiuso.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>Il lavoro "%1" ha modifiche non salvate.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Vuoi salvarle?</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Modifiche non salvate</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Messa a fuoco automatica</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Risoluzione</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Direzione di incisione</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Vuoi davvero riportare la grafica e tutti i processi allo stato originale?</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Tutte le modifiche precedenti alla grafica andranno perse. La grafica tornerà alle posizioni che aveva quando il lavoro è stato inviato per la prima volta a %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Conferma ripristino</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Ultima stampa</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Creato</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Tempo di lavoro</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Non calcolato</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Tipo cerchione</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>Mandrino a 3 griffe</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Centro-centro</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Sinistra-centro</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Destra-centro</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Centro-alto</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Centro-basso</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>In alto a sinistra</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>In alto a destra</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>In basso a sinistra</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>In basso a destra</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Tipo di incisione</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Timbro</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Griglia vettoriale</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Copie</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Punto di centratura</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>Posizione X</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Posizione Y</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>Offset %1</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Valori positivi spostano il punto di centratura verso destra</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Valori positivi spostano il punto di centratura verso il basso</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Comp. velocità</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Comp. potenza</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Rotativo</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Diametro rotativo</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Larghezza pagina</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Altezza pagina</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Impostazioni timbro</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Spalla</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Allargamento</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Recinzione</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Vettore esterno</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Area di delimitazione</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Margini recinzione</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Lavoro</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Materiale</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Impostazioni lavoro</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Seleziona una sottocartella</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Seleziona un elemento</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Elimina %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Sposta %1 su</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Sposta %1 giù</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Imposta come predefinito</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Modifica %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Stampa rapida</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Aggiungi sottocartella</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accetta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Nessuna sottocartella</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Fai clic qui per aggiungere una nuova sottocartella.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>Così inizia la tua libreria personale!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Seleziona una stampante</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Il lavoro è stato interrotto.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Generazione del file di stampa completata.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Niente da incidere o tagliare.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Errore di stampa</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>Il lavoro "%1" non ha niente da incidere o tagliare nelle sue pagine (il disegno è fuori dalla pagina?). Non è stato inviato nulla alla macchina.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Informazioni sulle impostazioni lavoro</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Messa a fuoco automatica</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Attivato</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Disattivato</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Fai clic qui, o esporta le impostazioni da un lavoro, per riempire questa sottocartella.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Cartelle</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Cartelle</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Nessun lavoro non classificato</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Stampa una grafica dal tuo programma preferito.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Immagini che non è stato possibile leggere: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Parti annidate oltre %1 livelli</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Copie di parti e riempimenti a motivo che sarebbero troppo grandi</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Tutto dalla riga %1 in poi, dove il testo del disegno è danneggiato</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Marcatori (punte di freccia e punti) alle estremità e agli angoli delle linee</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Lettera</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Numero</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Carattere</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Lavoro eliminato</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Risultati della ricerca per %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se l'errore persiste, contatta l'assistenza Talvex.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>Non è stato possibile leggere per intero l'elenco dei lavori dal database: potrebbero mancarvi dei lavori. Nessun lavoro è stato rimosso; riprovare.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Non è stato possibile leggere per intero le cartelle dei lavori dal database: potrebbero mancare delle cartelle nell'elenco. Nessuna cartella è stata rimossa; riprovare.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Non è stato possibile leggere per intero la libreria dei materiali dal database: potrebbero mancarvi materiali e impostazioni dei lavori. Non è stato rimosso nulla; riprovare.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Non è stato possibile leggere per intero la cronologia di stampa della macchina dal database: potrebbero mancarvi delle stampe. Non è stato rimosso nulla; riprovare.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Non è stato possibile leggere per intero l'elenco delle macchine dal database: potrebbero mancarvi delle macchine. Nessuna macchina è stata rimossa; riprovare.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Non è stato possibile leggere per intero la cronologia di stampa del lavoro dal database: potrebbero mancarvi delle stampe. Non è stato rimosso nulla; riprovare.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>%1 non riesce a collegarsi a %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Di solito succede perché %1 non è in esecuzione.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Il programma verrà chiuso.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Errore del collegamento di comunicazione</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Forma d'onda</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Opzioni avanzate</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Scegli un file</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Backup e ripristino</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Backup configurazione</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Ripristina configurazione</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Backup lavori salvati</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Ripristina lavori salvati</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Utilità</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Salva screenshot della macchina</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Non installato</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Pannello di controllo</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Sistema di telecamere</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opzioni avanzate</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Carica firmware</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Carica file di stampa</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Nome macchina</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Tipo di stampa</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Driver</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Indirizzo IP</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Driver di stampa</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Numero di serie</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>È il numero di serie mostrato nel menu di configurazione.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>NON è il numero di serie stampato sul retro della macchina.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Serie macchina</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Tipo macchina</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Dimensione del campo</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Potenza laser</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watt</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Sistema Pexo installato</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>I sistemi laser devono avere un nome valido e univoco e almeno un laser valido.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>L'indirizzo IP non è valido: nessuna macchina è raggiungibile lì.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>Il cavo USB è attualmente %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>collegato</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>scollegato</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Controlla il cavo USB e il numero di serie.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Il sistema di telecamere è attualmente %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Controlla il cavo Ethernet del Pexo e il numero di serie.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Controlla il cavo Ethernet o le impostazioni Wi-Fi.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Seleziona una stampante</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>Sposta %1 su</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Sistema laser</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Sposta %1 giù</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Aggiungi sistema laser</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Elimina %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Per iniziare, aggiungi prima un nuovo sistema laser.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Nuova macchina</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Nuova macchina</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Errore nel nome della macchina</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Esiste già una macchina chiamata '%1'!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Rinomina questa macchina con un nome univoco.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Conferma eliminazione</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Vuoi davvero eliminare questa macchina?</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>%1 e tutti i materiali associati a questa macchina verranno eliminati definitivamente.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>La libreria dei materiali della macchina non è stata scritta nel database. Forse un altro programma sta usando il database; le impostazioni dei materiali fornite con la macchina sono rimaste invariate.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>LAVORI</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>IMPOSTAZIONI MATERIALE</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>IMPOSTAZIONI LAVORO</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SISTEMA LASER</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Seleziona una stampante</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Avviso di riavvio</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Il programma si riaprirà automaticamente.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Non è stato possibile salvare la griglia di prova come lavoro nel database. Forse un altro programma sta usando il database, oppure il disco è pieno.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se l'errore persiste, contatta l'assistenza Talvex.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Nessuna griglia di prova è stata creata con queste impostazioni:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>La coda di stampa di %1 conteneva %2 stampa/e, che potrebbero non essere state inviate. Controllare cosa è arrivato alla macchina e stampare di nuovo le altre.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Lavoro non stampato</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>I segni di registro sono stati trovati, ma non è stato possibile salvare la posizione del lavoro su di essi, quindi il lavoro non è stato stampato. Un altro programma potrebbe usare il database: stampare di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Queste stampe sono state chieste al %1 e non risulta che abbiano raggiunto la macchina: %2. Controllare che cosa ha raggiunto la macchina e stampare di nuovo le altre.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>Il gruppo in cui dovevano andare i lavori è stato rimosso nel frattempo; nessun lavoro è stato spostato.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Un lavoro scelto è stato rimosso nel frattempo; non è stato spostato.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Errore di stampa</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>Il lavoro "%1" non è stato stampato: è stata scelta un’altra macchina prima che la sua stampa potesse iniziare. Scegli la macchina e stampa di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>Il lavoro "%1" non è stato stampato perché le sue modifiche non sono state salvate nel database. Salvare di nuovo il lavoro, poi stamparlo.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Modifiche non salvate</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Non è stato possibile salvare le modifiche. Il %1 termina non appena vengono salvate o l'editor viene chiuso senza di esse.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>e altre %1, tutte indicate nel registro del programma</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Informazioni sul materiale</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Modifica informazioni</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sottocartella</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Fornito da %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Scrivi qui le note</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Incisione</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tratteggio</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vettore</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>Messaggio</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Non mostrare più questo messaggio?</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Fai clic per vedere le opzioni avanzate</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opzioni avanzate</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Attiva conto alla rovescia</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Il conto alla rovescia impedisce di chiudere subito il messaggio. Così Talvex può comunicare chiaramente le soluzioni ai problemi che possono presentarsi. Non disattivarlo a meno che tu non sia un utente esperto.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Sposta selezione</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Nuova serie di angoli di tratteggio</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Serie di tratteggio %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>gradi</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Inizio</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Incremento</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Quantità</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Invia a JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Scarta</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Impossibile salvare il lavoro "%1" nel database; le modifiche apportate non sono state salvate.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se l'errore persiste, contatta l'assistenza Talvex.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Errore Dashboard</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Impossibile aprire il file in lettura.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Errore del database</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>Il database non ha potuto aggiungere l'elemento a: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Dati lavoro</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Nuovi lavori</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>Il lavoro "%1" viene conservato e sarà salvato non appena il database sarà disponibile.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>Impossibile scrivere sul disco il lavoro di stampa «%1».</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Il lavoro viene scartato.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>Il lavoro di stampa è vuoto: non contiene dati di stampa.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>Il lavoro di stampa «%1» è vuoto: non contiene dati di stampa.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>Il lavoro viene conservato e ripreso al prossimo avvio.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Il lavoro è troppo grande: il suo disegno ha più di %1 parti, più di quante il Job Manager possa aprire.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>Il lavoro è stato annullato nel Dashboard.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Il lavoro viene conservato e ripreso non appena c'è spazio per esso.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Il sistema di stampa conserva il lavoro e lo invia di nuovo più tardi.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Impossibile scrivere sul disco il lavoro di stampa.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Alcune parti del disegno non sono state lette e sono escluse dal lavoro:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Alcune parti del disegno del lavoro "%1" non sono state lette e ne sono escluse:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Impossibile ricevere il lavoro di stampa: troppi file sono aperti contemporaneamente.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>Impossibile ricevere il lavoro di stampa «%1»: troppi file sono aperti contemporaneamente.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>Il lavoro "%1" viene conservato; il file del database è stato rimosso, quindi sarà salvato al prossimo avvio della dashboard.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Tutto</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>Vettore</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Incisione</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Immagini</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Elementi incollati</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Selezione</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Incolla</translation>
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
            <translation>Incisione</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vettore</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>I lavori con telecamera devono avere una sola pagina.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>I lavori con telecamera per Sorvek sono supportati solo tramite %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Fai clic sul pulsante %1 per salvare il lavoro in %2, da dove potrà essere stampato.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Invia a JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Riduci zoom</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Aumenta zoom</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Adatta</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Al piano</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Nessun sistema laser selezionato.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Questa pagina viene ignorata e non sarà stampata</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Apri %1 e assicurati che nella scheda %2 ci sia almeno un incisore.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>SISTEMA LASER</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Se esistono già uno o più incisori, assicurati che uno di essi sia selezionato.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Seleziona la casella accanto al numero di pagina per riattivarla</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Apri %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Processi</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selezione</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Pagine:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Stampa pagina</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Panoramica</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Strumento di selezione</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Linea di costruzione</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Torna alla grafica originale</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ripeti</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Raggruppa elementi</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Separa elementi</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Rifletti orizzontalmente</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Rifletti verticalmente</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Scala larghezza e altezza in proporzione</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Scala larghezza e altezza separatamente</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Limite</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Telecamera</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Metti in pausa il video della telecamera superiore.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Avvia il video della telecamera superiore.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Riconnetti al sistema di visione</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>Controlli di visione %1</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Aumenta il contrasto della grafica</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Copia immagine di sfondo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Più dettagli con %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Non mostrare più</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Il diametro inserito supera il diametro massimo consentito. Il diametro è stato ridotto al valore massimo.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Diametro</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Diametro massimo</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Avviso di stampa</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Carica file di stampa</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Rilevato file di stampa non adatto</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Cronologia di stampa del Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Mostra altro</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Coda di stampa</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Nessun lavoro in coda di stampa...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Errore di stampa</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Un lavoro Pexo con più pagine non può essere stampato rapidamente.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Errore dei segni di registro</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Non ci sono segni di registro da cercare.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Alcuni segni di registro sono fuori dal piano della macchina o troppo vicini al bordo. Il lavoro è stato annullato per evitare collisioni della macchina.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Macchina non compatibile</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Il sistema laser corrente non può cercare segni di registro. Il lavoro è stato annullato per evitare altri problemi.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Impossibile stampare il lavoro perché non è più presente nel database. Un altro programma potrebbe averlo rimosso nel frattempo.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se l'errore persiste, contatta l'assistenza Talvex.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>I segni di registro non possono ancora essere cercati: il sistema non ha risorse sufficienti. Verranno cercati non appena il lavoro potrà essere letto.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Errore di stampa</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Impossibile trovare il lavoro da stampare.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Il file di stampa di calibrazione non è disponibile in questa versione.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Errore firmware</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Il file selezionato non esiste.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Impossibile aprire il file selezionato.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Il file selezionato è vuoto.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Aggiornamento firmware</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Il nuovo file firmware viene inviato alla macchina.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Controlla l'avanzamento nella finestra "%1". Una volta inviato il firmware, segui le istruzioni sull'incisore.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Coda di stampa</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>In attesa di altri elementi in coda.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Non è stato possibile leggere il disegno del lavoro "%1". Il lavoro non è stato stampato.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>La macchina su cui stampare il lavoro "%1" non è più configurata. Il lavoro non è stato stampato.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Non è stato possibile leggere le impostazioni del lavoro "%1". Il lavoro non è stato stampato.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>La macchina della stampa "%1" è stata rimossa dall'elenco delle macchine prima dell'invio della stampa. La stampa non è stata inviata.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>La macchina "%1" è stata cambiata in un altro modello prima dell'invio della stampa "%2". La stampa non è stata inviata; stampare di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>La stampa "%1" non è stata inviata: il programma è terminato prima del suo turno.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>La macchina su cui stampare lo schema di calibrazione non è più configurata. Lo schema non è stato stampato.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>La macchina a cui inviare il file non è più configurata. Il file non è stato inviato.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>La dimensione del campo della macchina "%1" è stata ridotta prima dell'invio della stampa "%2". La stampa non è stata inviata; stampare di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>La stampa "%1" non è stata inviata: non è stato possibile avviare un thread per inviarla (il sistema non ha risorse sufficienti). Stampare di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Stampa non registrata</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>Il lavoro "%1" è stato inviato alla macchina "%2", ma la stampa non è stata registrata nella cronologia di stampa del lavoro né nella cronologia dei lavori della macchina. Il disco potrebbe essere pieno oppure un altro programma potrebbe usare il database.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Questi lavori sono stati inviati alle loro macchine, ma le stampe non sono state registrate nelle cronologie di stampa dei lavori né nelle cronologie dei lavori delle macchine. Il disco potrebbe essere pieno oppure un altro programma potrebbe usare il database.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>La sorgente laser della macchina "%1" è stata cambiata prima dell'invio della stampa "%2". La stampa non è stata inviata; stampa di nuovo il lavoro.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Il Dashboard si è chiuso inaspettatamente mentre inviava queste stampe. Potrebbero aver raggiunto le loro macchine, ma non sono registrate nelle cronologie di stampa dei lavori né nelle cronologie dei lavori delle macchine. Verificate sulle macchine se sono state stampate prima di stamparle di nuovo:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Alcune parti del disegno del lavoro "%1" non sono state lette e ne sono escluse:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>la pagina 1 di %1 ha raggiunto la macchina, le altre no</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>le pagine da 1 a %1 di %2 hanno raggiunto la macchina, le altre no</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>La macchina della stampa "%1" è stata rimossa dall'elenco delle macchine durante l'invio della stampa: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>La macchina "%1" è stata cambiata in un altro modello durante l'invio della stampa "%2": %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>La sorgente laser della macchina "%1" è stata cambiata durante l'invio della stampa "%2": %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>L'area di lavoro della macchina "%1" è stata ridotta durante l'invio della stampa "%2": %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Il programma è terminato durante l'invio della stampa "%1": %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Il programma è terminato prima che queste stampe raggiungessero le loro macchine. Non sono state inviate; stamparle di nuovo:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>la pagina 1 di %1 ha raggiunto la macchina, le altre no</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>le pagine da 1 a %1 di %2 hanno raggiunto la macchina, le altre no</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>"%1" a %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>la pagina %1 di %2 potrebbe aver raggiunto la macchina; le pagine precedenti l'hanno raggiunta, quelle successive non sono state inviate</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Il programma è terminato mentre queste stampe attendevano la conferma delle loro macchine. Ogni macchina aveva l'intera stampa e potrebbe ancora stamparla: non è registrata come stampata e non viene inviata di nuovo. Controllare sulla macchina se è stata stampata prima di stamparla di nuovo:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Stampa non confermata</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Crea processo dalla selezione</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Elimina %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Processo</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Unisci processi</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Sposta elementi nel processo</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Dividi per colore</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Impossibile dividere questo processo per colore.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Verifica che nel processo ci siano più colori.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Dividi per linee sottili</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Impossibile dividere questo processo per linee sottili.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Verifica che ci siano oggetti con contorno sottile e oggetti con riempimento o contorno spesso.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tratteggio</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Importa impostazioni lavoro</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importa impostazioni materiale</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Alcuni degli oggetti scelti non sono stati spostati in questo processo.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Un processo vettoriale taglia solo i contorni: gli oggetti pieni senza contorno e le immagini restano dove sono.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Elimina %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Processo</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Importa impostazioni materiale</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Esporta nel materiale</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Dividi per</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Linee sottili</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Unisci con</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Finalizzazione dei processi.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Inizializzazione dei processi.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Generazione dati del processo %1 di %2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Crea processo</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Modifica query del processo</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Nome processo</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Nuovo processo</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Inserisci un nome.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Tipo di processo</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Seleziona oggetti per...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selezione</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Tutto il resto</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Solo colore</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Solo immagini</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Solo linee sottili</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Solo riempimenti</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Colore e linee sottili</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Colore e riempimenti</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Questa query è in conflitto con la seguente query</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Ulteriori informazioni</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>I conflitti si verificano quando le query non sono abbastanza specifiche o somigliano a un'altra query.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Ad esempio, se una query seleziona tutti gli oggetti pieni e un'altra tutti gli oggetti blu, può esserci un conflitto perché alcuni oggetti blu possono anche essere pieni. Fai invece selezionare alla query tutti gli oggetti blu con linea sottile.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Linee sottili</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Riempimenti</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Immagini</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selezione</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Tutto il resto</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tutti</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Complessa</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostra</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Incisione</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vettore</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tratteggio</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Spento</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Il processo è vuoto</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocità</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Potenza</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Freq.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Calcolo del tempo di lavoro...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Tempo di lavoro</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 tratteggio</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 tratteggi</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Impostazioni Talvex</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Impostazioni Talvex</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Personalizza il programma</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Visualizzazione</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Avvisi</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Database</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Opzioni avanzate</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Unità di lunghezza predefinita</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Facendo clic su %1 le modifiche verranno salvate e il programma verrà riavviato.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Usa le impostazioni dell'ultimo lavoro inviato a %1 o stampato da %2.</translation>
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
            <translation>Divide automaticamente per colore ogni nuovo lavoro ricevuto.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Divide automaticamente per linee sottili ogni nuovo lavoro ricevuto.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Divide automaticamente per colore e linee sottili ogni nuovo lavoro ricevuto.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Impostazioni nuovi lavori</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Impostazioni precedenti</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Dividi per colore</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Dividi per linee sottili</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Dividi per colore e linee sottili</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Uno o più sistemi laser hanno un'impostazione lavoro predefinita. Queste impostazioni verranno importate automaticamente al posto del metodo descritto sopra.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Apri %1 automaticamente</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Con questa opzione attiva, facendo clic su %1 si apre automaticamente %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Invia a JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Scarta dopo la stampa</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Con questa opzione attiva, facendo clic su %1 il lavoro viene scartato.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Estendi margini automaticamente</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Estende automaticamente l'area stampabile all'intero piano per i nuovi lavori.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Chiudi dopo il salvataggio</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Con questa opzione attiva, facendo clic su %1 si chiude la finestra di modifica del lavoro.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Chiudi dopo la stampa</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Mostra conferma quando si...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Eliminano macchine</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Eliminano cartelle</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Eliminano sottocartelle</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Eliminano lavori/materiali</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Gestisci contenuto del database</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Backup database</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Ripristina database</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Comprimi database</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Svuota l'intero database</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Cancella tutti i lavori</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Cancella non classificati</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Cancella lavori Dashboard</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Tutti i diritti riservati.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Data di compilazione</translation>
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
            <translation>Soluzione proxy</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Questa opzione risolve i problemi causati dall'uso di una rete proxy.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Disattiva telecamere</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Questa opzione disattiva tutte le funzioni delle telecamere.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Video attivo</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Questa opzione stabilisce se il video viene mostrato nelle finestre di modifica dei lavori. Il video si attiva e disattiva con l'opzione %1 in quelle finestre.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Soglia linea sottile</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>I tracciati con spessore minore o uguale a questo valore sono considerati linee sottili quando i processi vengono divisi per linee sottili.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pollici</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Centimetri</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Millimetri</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Unione linee</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Separa spazi vuoti</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Colori standard</translation>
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
            <translation>Spento</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Incisione</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tratteggio</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vettore</translation>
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
            <translation>Non installato</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Utente già connesso</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Calibrazione in corso. Impossibile connettersi al sistema di visione.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>La macchina è configurata come %1 ma sono state trovate %2 telecamere superiori. Verifica la configurazione della macchina.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Vuoi disconnettere l'utente "%1" dal sistema di visione?</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Tratteggio %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Errore del programma</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>%1 può essere avviato solo tramite %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Errore Dashboard</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>Un'istanza di %1 è già in esecuzione. Chiudila e riprova.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Il lavoro è stato interrotto.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>Impossibile scrivere nella cartella %1, quindi il %2 non può avviarsi.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>Impossibile creare le connessioni locali del %1 nella cartella %2, quindi il %1 non può avviarsi.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>Il %1 può avere solo %2 file aperti alla volta, troppo pochi per avviarsi. Aumenta questo limite (ulimit -n) e avvia di nuovo il %1.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Il sistema di rilevamento degli arresti anomali del %1 non si avvia, quindi il %1 non può avviarsi.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Il Job Manager non può essere aperto mentre il database viene ripristinato. Si aprirà una volta riavviato il programma.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Il programma verrà chiuso.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>Incompatibilità OpenGL</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Il driver grafico corrente non supporta OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Il driver grafico corrente non supporta OpenGL 3.0 o successivo.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>Il programma ha riscontrato un errore imprevisto</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>È stato creato un registro dell'arresto anomalo</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Segnala il problema con gli strumenti di risoluzione dei problemi nella finestra Impostazioni programma (facendo clic sull'icona %1).</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>battito</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Impossibile salvare le modifiche nel database. Un altro programma potrebbe aver rimosso l'elemento nel frattempo.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se l'errore persiste, contatta l'assistenza Talvex.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Non è stato possibile salvare le modifiche nel database. Un altro programma potrebbe utilizzarlo; riprovare.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Non è stato possibile salvare le modifiche nel database; riprovare.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Conferma eliminazione</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Vuoi davvero eliminare questa cartella?</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>%1 e tutti gli elementi e le sottocartelle al suo interno verranno eliminati definitivamente.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Vuoi davvero eliminare questa sottocartella?</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>%1 e tutti gli elementi al suo interno verranno eliminati definitivamente.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Vuoi davvero eliminare questo elemento?</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Conferma eliminazione</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Prima stampa</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Salvato come nuovo</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Macchina inesistente</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Impossibile importare il materiale: non è stato possibile leggerlo dal database. Un altro programma potrebbe averlo rimosso nel frattempo.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Impossibile importare le impostazioni lavoro: non è stato possibile leggerle dal database. Un altro programma potrebbe averle rimosse nel frattempo.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Impossibile importare il materiale: un altro programma lo ha nel frattempo trasformato in un materiale di un altro tipo.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Scegli una sottocartella valida in cui salvare.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Scegli una cartella valida in cui salvare.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Impossibile importare le impostazioni del lavoro: le impostazioni salvate sono danneggiate o vuote.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Impossibile importare il materiale: le sue impostazioni salvate sono danneggiate o vuote.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Impossibile importare le impostazioni del lavoro: queste loro impostazioni non contengono un valore valido: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Impossibile importare il materiale: queste sue impostazioni non contengono un valore valido: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Impossibile stampare il lavoro perché i dati non sono stati salvati completamente nel database.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se l'errore persiste, contatta l'assistenza Talvex.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Impossibile salvare il lavoro nel database. Un altro programma potrebbe averlo rimosso nel frattempo; le modifiche sono ancora nell'editor del lavoro.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Non è stato possibile salvare il lavoro nel database; le modifiche sono ancora nell'editor del lavoro.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Non è stato possibile salvare il disegno del lavoro nel database. Un altro programma potrebbe averlo rimosso o utilizzare il database; le modifiche sono ancora nell'editor dei lavori.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Impossibile salvare il lavoro "%1" nel database. Un altro programma potrebbe averlo rimosso nel frattempo; le modifiche apportate non sono state salvate.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Impossibile salvare il lavoro "%1" nel database; le modifiche apportate non sono state salvate.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Non è stato possibile salvare il disegno del lavoro "%1" nel database. Un altro programma potrebbe averlo rimosso o utilizzare il database; le modifiche apportate non sono state salvate.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Il lavoro è stato spostato o rimosso mentre la domanda era aperta; non è stato eliminato nulla.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Nessun laser</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Forma d'onda</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Esteso</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>L'azione sulla macchina non può ancora iniziare: il sistema non ha risorse sufficienti. Inizierà non appena possibile.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Selezione</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Stai per modificare una query di processo complessa. Si possono creare o modificare solo query semplici.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Le query complesse verranno sovrascritte se le modifiche vengono salvate.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Vuoi continuare?</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Impostazioni Talvex</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Risoluzione dei problemi</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Apri %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Coda di stampa</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Backup database</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Compressione del database</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Compressione in corso...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>I dati del lavoro precedente potrebbero non essere stati salvati completamente nel database.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se l'errore persiste, contatta l'assistenza Talvex.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Avviso di riavvio</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Chiusura del programma.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Il programma si riaprirà automaticamente.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>File di database</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Nessun file selezionato</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Salva database</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Errore di backup del database</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Impossibile eseguire il backup del database.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>Il database può essere compresso di %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Vuoi comprimere il database?</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Potrebbero volerci alcuni minuti e sarà necessario riavviare il programma.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Compressione del database non riuscita.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Richiesta di backup del database</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Vuoi eseguire il backup di questo database prima di ripristinare un file precedente?</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Annullamento del ripristino.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Apri file di database</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Errore di ripristino del database</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Impossibile ripristinare il database.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Il file %1 non esiste.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Conferma eliminazione</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Vuoi davvero eliminare il contenuto dell'intero database?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Vuoi davvero eliminare tutti i lavori del database?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Vuoi davvero eliminare tutti i lavori in coda del database?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Vuoi davvero eliminare tutti i lavori non classificati del database?</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>Il database sta per essere aggiornato. Si consiglia di eseguirne il backup.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Vuoi eseguire il backup del database prima di procedere?</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>È stato rilevato un database più recente. Per evitare danni, il database esistente verrà salvato in backup e rimosso.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Vuoi continuare?</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Database non compatibile</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Impossibile eliminare il database principale.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Impossibile eliminare il database di configurazione.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Errore del database</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Database illeggibile</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Impossibile leggere la versione del database, quindi il database non può essere né usato né aggiornato. Per evitare danni, il database esistente verrà salvato in backup e rimosso.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Errore di aggiornamento del database</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Impossibile aggiornare il database: le sue tabelle non corrispondono alla sua versione. È stato lasciato invariato.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Impossibile copiare il database prima dell'aggiornamento. È stato lasciato invariato.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Un passaggio dell'aggiornamento non è riuscito.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>L'aggiornamento del database non è riuscito e non è stato possibile ripristinare il database (%1). La sua copia precedente all'aggiornamento è %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>L'aggiornamento del database non è riuscito. Il database è stato ripristinato allo stato precedente all'aggiornamento.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Non è stato possibile svuotare il database.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Il Job Manager non si è chiuso.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Ripristino del database</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Questi lavori stampati nella suite non sono nel database ripristinato; stampali di nuovo:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>Il database è stato svuotato, ma non è stato possibile ripristinare le impostazioni del programma.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Questi lavori stampati nella suite sono nel database ripristinato senza le modifiche apportate dopo il backup:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Non è stato possibile avviare il Job Manager.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>Il database è in uso da parte di un altro programma. Chiudere quel programma e avviare di nuovo la dashboard. Il database è stato lasciato invariato.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Il file del database non può essere scritto, quindi non può essere aggiornato. Il database è stato lasciato invariato.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Non è stato possibile leggere tutti i lavori del database sostituito. I lavori stampati nella suite dopo il backup potrebbero mancare nel database ripristinato; in tal caso stampali di nuovo.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Errore Dashboard</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Il Dashboard ha esaurito i file aperti. Il Job Manager e il driver della stampante non possono raggiungerlo per ora, e le stampe inviate restano in attesa. Chiudere i programmi non necessari; le stampe in attesa arriveranno non appena dei file saranno di nuovo liberi.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>L'aggiornamento del database non è riuscito. Il database è stato ripristinato allo stato precedente all'aggiornamento, ma le impostazioni modificate dall'aggiornamento non è stato ancora possibile ripristinarle; si riproverà al prossimo avvio.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Il disco che contiene il database è pieno, quindi il database non può essere letto. Liberare spazio sul disco e avviare di nuovo la dashboard. Il database è stato lasciato invariato.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Libreria dei materiali</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>La libreria dei materiali fornita con il programma non ha potuto sostituire quella in uso, che resta in uso.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>La libreria dei materiali fornita con il programma non ha potuto essere installata: le macchine aggiunte ora non ricevono nessuna delle sue impostazioni dei materiali.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>L'installazione del programma potrebbe essere danneggiata: installalo di nuovo.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Il disco potrebbe essere pieno: libera spazio e avvia di nuovo il Dashboard.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>Il %1 già in esecuzione non ha risposto: potrebbe essere occupato o in chiusura. Avvia di nuovo il %1 tra un momento.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Il Dashboard è terminato prima che il database fosse sostituito da %1: il database in uso è quello di prima del ripristino. Ripristina di nuovo il file per usarlo.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Il Dashboard è terminato prima che il database fosse salvato in %1: esegui di nuovo il backup.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Il Job Manager non può essere aperto mentre il database viene ripristinato. Si aprirà una volta riavviato il programma.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Un altro programma sta servendo la connessione %1 del Dashboard. Le stampe dal driver della stampante e il Job Manager potrebbero non raggiungere il Dashboard finché lo fa. Chiudere quel programma; il Dashboard riprende la connessione non appena è libera.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Il Dashboard non può aprire la sua connessione %1: %2. Le stampe dal driver della stampante e il Job Manager non possono raggiungere il Dashboard finché non ci riesce; continua a provare.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Modifiche recenti</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Abbiamo apportato di recente alcune modifiche importanti!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Il valore predefinito dell'assistenza aria è cambiato:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>I nuovi processi di incisione hanno l'assistenza aria spenta per impostazione predefinita e i nuovi processi vettoriali accesa.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Riguarda solo i sistemi %1. Gli altri sistemi non cambiano e hanno sempre l'assistenza aria spenta per impostazione predefinita, se presente.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>In precedenza l'assistenza aria era accesa per impostazione predefinita in tutti i processi dei sistemi %1.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Sposta riferimento</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Ridimensiona selezione</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Ruota selezione</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Salva con nome</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Inserisci un nome.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Macchina</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Nessun sistema laser</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Cartella</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Nessuna cartella</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Deve esserci almeno una cartella tra cui scegliere.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Scegli una cartella valida in cui salvare.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sottocartella</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Nessuna sottocartella</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Deve esserci almeno una sottocartella tra cui scegliere.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Scegli una sottocartella valida in cui salvare.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Annulla ricerca</translation>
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
            <translation>Creato</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Ultima stampa</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Alfabetico</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Numero di serie</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Codice errore</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Testo errore</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Errore di connessione</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Si è verificato un errore nella comunicazione con un incisore.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Sposta nodo</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Tratteggio %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>La griglia misura %1 x %2 pollici; il piano della macchina misura %3 x %4 pollici.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>La griglia misura %1 x %2 %3; il piano della macchina misura %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Generatore di lavori</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Generazione rapida griglia di prova</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Piccolo</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Incisione</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Tratteggio</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Vettore</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocità</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Potenza</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frequenza</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Onda</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Spessore</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Risoluzione</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Retinatura</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Spaziatura</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angolo</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>gradi</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Passate</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>X generato: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>X generato: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Cartella</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sottocartella</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Proprietà griglia</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Dimensione elemento</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Righe</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Messa a fuoco automatica</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Posizione di uscita</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>In alto a sinistra</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Dimensione del campo</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Tipo di processo</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Cicli</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>Asse X</translation>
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
            <translation>Asse Y</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Scala di grigi</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Griglia vettoriale</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Unidirezionale</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Tipo di tratteggio</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Scansione</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Scansione a S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Una direzione</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contorno</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>La griglia di prova non può ancora essere creata: il sistema non ha risorse sufficienti. Verrà creata non appena possibile.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Non ci sono materiali da importare.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Velocità</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>La velocità massima dipende dalla velocità massima del rotativo e dal diametro dell'oggetto montato.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Questo limite di velocità non vale per i motivi di tratteggio con angolo zero.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Potenza</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Frequenza</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Onda</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Valore minimo</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Valore massimo</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Inchiostro</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>Sottocartella vuota</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Fai clic qui per aggiungere un elemento personalizzato alla libreria.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Fai clic qui per aggiungere rapidamente elementi dalla cartella dei non classificati.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Fai clic per ridurre</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Fai clic per espandere</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 elementi</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Sposta %1 su</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Sottocartella</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Sposta %1 giù</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Modifica nome di %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Elimina %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Nuovo elemento</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Dai non classificati</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Genera</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accetta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Questo lavoro contiene più di %1 colori.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Vuoi continuare?</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Continuare?</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Acceso</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Spento</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Tutti i file (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Seleziona un file</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Scegli un file firmware</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Pulsante</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Acceso</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Spento</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Acceso</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Spento</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Trasforma elemento</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>E-mail non valida</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Non è stato possibile verificare questo indirizzo e-mail. Vuoi modificarlo?</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Rapporto di risoluzione dei problemi</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Impossibile aggiungere le note al pacchetto di risoluzione dei problemi.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Non è stato possibile aprire la cartella del file di aiuto. Il file di aiuto si trova qui:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Il pacchetto di risoluzione dei problemi non può ancora essere creato: il sistema non ha risorse sufficienti. Verrà creato non appena possibile.</translation>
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
            <translation>Arresto anomalo rilevato</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Risoluzione dei problemi</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Crea un file di assistenza</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Genera rapporto</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Abbiamo rilevato che %1 si è chiuso in modo anomalo di recente. Ti consigliamo di generare un file di assistenza e caricarlo direttamente su Talvex. Ci aiuterà a risolvere il problema nelle prossime versioni.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Includi database (consigliato)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Verranno raccolti tutti i dati dei lavori</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Includi registri macchina di %1 (consigliato)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Raccogli registri avanzati di %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>E-mail del cliente</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>L'indirizzo e-mail non è valido</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Dimensione del rapporto</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Cosa vuoi fare con il rapporto generato?</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Carica direttamente su Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>consigliato</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Invia manualmente a Talvex</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Creazione del rapporto...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Caricamento del rapporto...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Il file di assistenza è stato caricato. Comunica il codice seguente all'assistenza Talvex.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Codice del file di assistenza</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>È stato generato un rapporto di assistenza Talvex ma non è stato caricato all'assistenza Talvex.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Invia questo file di assistenza all'assistenza Talvex via e-mail o tramite un servizio di condivisione file, così da trovare una soluzione il prima possibile.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Fai clic sul pulsante qui sotto per visualizzare il file di assistenza Talvex generato.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Visualizza %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Rapporto di assistenza Talvex</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Telecamera superiore</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Telecamera del carrello lente</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Video dal vivo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Copia immagine di sfondo</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>S:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>D:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Accetta messa a fuoco automatica</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Il sistema di visione funziona correttamente.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>La modalità Vuro HD+ è in funzione.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>La modalità Vuro HD+ è in fase di avvio.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Nessun sistema di visione rilevato.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Assicurati che il sistema laser sia acceso.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Connessione del sistema di visione.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Attendi qualche secondo mentre il sistema di visione prova a connettersi.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Nel sistema di visione sono presenti uno o più messaggi di errore.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Se l'errore persiste, contatta l'assistenza Talvex.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Reimpostazione del sistema di visione.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Configurazione del sistema di visione.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Aggiornamento del sistema di visione. Potrebbero volerci diversi minuti. Non spegnere la macchina.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Una o più telecamere non sono calibrate.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Esegui una calibrazione delle telecamere.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Qualcun altro è connesso al sistema di visione.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Errore del sistema di visione</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Sistema di visione</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Nessuna connessione USB rilevata.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Assicurati che il cavo USB sia ben collegato al sistema laser e al computer. La connessione USB è necessaria per i lavori di visione su %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>La macchina è occupata.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Sistema di visione</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Errore del sistema di visione</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Riconnetti</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Errore di risoluzione dei problemi</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Impossibile creare il pacchetto...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Seleziona un elemento</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Seleziona una sottocartella</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contorno</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Scansione a S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Una direzione</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Scansione</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Lavori non classificati</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Tutte le cartelle lavori</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Lavori temporanei</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Impostazioni non classificate</translation>
        </message>
    </context>
</TS>
