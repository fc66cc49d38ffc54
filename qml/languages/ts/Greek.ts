<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
    <context>
        <name>AddFromUncatDialog</name>
        <message>
            <source>Organize Jobs</source>
            <translation>Οργάνωση εργασιών</translation>
        </message>
        <message>
            <source>Select All Jobs to be Moved From Uncategorized Jobs</source>
            <translation>Επιλέξτε όλες τις εργασίες που θα μετακινηθούν από τις Εργασίες χωρίς κατηγορία</translation>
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
            <translation>Νέο σύστημα λέιζερ</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Πίσω</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Τέλος</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Επόμενο</translation>
        </message>
        <message>
            <source>Invalid</source>
            <translation>Μη έγκυρο</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Δεν έχει εγκατασταθεί</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Παράλειψη</translation>
        </message>
        <message>
            <source>Systems on your network</source>
            <translation>Συστήματα στο δίκτυό σας</translation>
        </message>
        <message>
            <source>Searching for systems on your network</source>
            <translation>Αναζήτηση συστημάτων στο δίκτυό σας</translation>
        </message>
        <message>
            <source>No laser systems found on your network!</source>
            <translation>Δεν βρέθηκαν συστήματα λέιζερ στο δίκτυό σας!</translation>
        </message>
        <message>
            <source>Make sure the engraver is turned on, plugged in via ethernet or USB, and has the latest firmware.</source>
            <translation>Βεβαιωθείτε ότι ο χαράκτης είναι αναμμένος, συνδεδεμένος μέσω Ethernet ή USB και έχει το πιο πρόσφατο υλικολογισμικό.</translation>
        </message>
        <message>
            <source>This feature does not work for the following types of engravers</source>
            <translation>Αυτή η λειτουργία δεν είναι διαθέσιμη για τους παρακάτω τύπους χαρακτών</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Αρχικό</translation>
        </message>
        <message>
            <source>My system isn't listed</source>
            <translation>Το σύστημά μου δεν εμφανίζεται</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Χειροκίνητη προσθήκη</translation>
        </message>
        <message>
            <source>Select the system series</source>
            <translation>Επιλέξτε τη σειρά του συστήματος</translation>
        </message>
        <message>
            <source>Select the model</source>
            <translation>Επιλέξτε το μοντέλο</translation>
        </message>
        <message>
            <source>Select which %1 laser is installed</source>
            <translation>Επιλέξτε ποιο λέιζερ %1 είναι εγκατεστημένο</translation>
        </message>
        <message>
            <source>Provide printing information</source>
            <translation>Δώστε τα στοιχεία εκτύπωσης</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Διεύθυνση IP</translation>
        </message>
        <message>
            <source>Choose the %1 instead</source>
            <translation>Επιλογή του %1</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Πρόγραμμα οδήγησης εκτύπωσης</translation>
        </message>
        <message>
            <source>Provide additional information (optional)</source>
            <translation>Δώστε επιπλέον στοιχεία (προαιρετικά)</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Σειριακός αριθμός</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Είναι ο σειριακός αριθμός που εμφανίζεται στο μενού ρυθμίσεων.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>ΔΕΝ είναι ο σειριακός αριθμός που είναι τυπωμένος στο πίσω μέρος του μηχανήματος.</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Εγκατεστημένο σύστημα Pexo</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Μέγεθος πεδίου</translation>
        </message>
        <message>
            <source>Give this laser system a name</source>
            <translation>Δώστε όνομα σε αυτό το σύστημα λέιζερ</translation>
        </message>
        <message>
            <source>The laser system must be given a name</source>
            <translation>Το σύστημα λέιζερ πρέπει να έχει όνομα</translation>
        </message>
        <message>
            <source>The laser system name must be unique</source>
            <translation>Το όνομα του συστήματος λέιζερ πρέπει να είναι μοναδικό</translation>
        </message>
        <message>
            <source>%1 Laser</source>
            <translation>Λέιζερ %1</translation>
        </message>
        <message>
            <source>Use %1 instead</source>
            <translation>Χρήση του %1</translation>
        </message>
    </context>
    <context>
        <name>AddNewLaserSystemSelection</name>
        <message>
            <source>Other</source>
            <translation>Άλλο</translation>
        </message>
    </context>
    <context>
        <name>AdvancedActionThread</name>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>Success!</source>
            <translation>Επιτυχία!</translation>
        </message>
        <message>
            <source>Unable to connect to currently selected machine. Please make sure that the machine is turned on.</source>
            <translation>Δεν είναι δυνατή η σύνδεση με το επιλεγμένο μηχάνημα. Βεβαιωθείτε ότι το μηχάνημα είναι αναμμένο.</translation>
        </message>
        <message>
            <source>Unable to execute action on machine. The machine's firmware may require an update.</source>
            <translation>Δεν είναι δυνατή η εκτέλεση της ενέργειας στο μηχάνημα. Το υλικολογισμικό του μηχανήματος ίσως χρειάζεται ενημέρωση.</translation>
        </message>
        <message>
            <source>Unable to access selected file.</source>
            <translation>Δεν είναι δυνατή η πρόσβαση στο επιλεγμένο αρχείο.</translation>
        </message>
        <message>
            <source>The saved jobs have been backed up successfully.</source>
            <translation>Η δημιουργία αντιγράφου ασφαλείας των αποθηκευμένων εργασιών ολοκληρώθηκε.</translation>
        </message>
        <message>
            <source>The configuration has been backed up successfully.</source>
            <translation>Η δημιουργία αντιγράφου ασφαλείας των ρυθμίσεων ολοκληρώθηκε.</translation>
        </message>
        <message>
            <source>The saved jobs have been restored successfully.</source>
            <translation>Οι αποθηκευμένες εργασίες επαναφέρθηκαν.</translation>
        </message>
        <message>
            <source>The configuration has been restored successfully. Please reboot the laser system.</source>
            <translation>Οι ρυθμίσεις επαναφέρθηκαν. Επανεκκινήστε το σύστημα λέιζερ.</translation>
        </message>
        <message>
            <source>The screenshot has been saved successfully.</source>
            <translation>Το στιγμιότυπο οθόνης αποθηκεύτηκε.</translation>
        </message>
        <message>
            <source>The selected file is not a backup archive or it is damaged. Nothing was sent to the machine.</source>
            <translation>Το επιλεγμένο αρχείο δεν είναι αρχείο αντιγράφου ασφαλείας ή είναι κατεστραμμένο. Δεν στάλθηκε τίποτα στο μηχάνημα.</translation>
        </message>
    </context>
    <context>
        <name>AutoFocusSelect</name>
        <message>
            <source>Off</source>
            <translation>Ανενεργό</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Πάχος</translation>
        </message>
        <message>
            <source>Plunger</source>
            <translation>Ανιχνευτής</translation>
        </message>
    </context>
    <context>
        <name>CTabView</name>
        <message>
            <source>Troubleshooting</source>
            <translation>Αντιμετώπιση προβλημάτων</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Ρυθμίσεις Talvex</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Ουρά εκτύπωσης</translation>
        </message>
    </context>
    <context>
        <name>CalibrationDialog</name>
        <message>
            <source>Camera System</source>
            <translation>Σύστημα κάμερας</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>Βαθμονόμηση</translation>
        </message>
        <message>
            <source>Calibrate Overhead Cameras</source>
            <translation>Βαθμονόμηση κάμερων οροφής</translation>
        </message>
        <message>
            <source>Calibrate Lens Camera</source>
            <translation>Βαθμονόμηση κάμερας φακού</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Ζωντανή εικόνα</translation>
        </message>
        <message>
            <source>Overhead Camera</source>
            <translation>Κάμερα οροφής</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Κάμερα φορείου φακού</translation>
        </message>
    </context>
    <context>
        <name>CamCalibrationDialog</name>
        <message>
            <source>Lens Camera Calibration</source>
            <translation>Βαθμονόμηση κάμερας φακού</translation>
        </message>
        <message>
            <source>Overhead Camera Calibration</source>
            <translation>Βαθμονόμηση κάμερων οροφής</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Συνέχεια</translation>
        </message>
        <message>
            <source>Place the calibration target on the machine bed with the green circle in the upper left corner and close the lid.</source>
            <translation>Τοποθετήστε τον στόχο βαθμονόμησης στην τράπεζα του μηχανήματος με τον πράσινο κύκλο πάνω αριστερά και κλείστε το καπάκι.</translation>
        </message>
        <message>
            <source>The overhead cameras of %1 will be calibrated.</source>
            <translation>Θα βαθμονομηθούν οι κάμερες οροφής του %1.</translation>
        </message>
        <message>
            <source>Press Proceed when you are ready.</source>
            <translation>Πατήστε Συνέχεια όταν είστε έτοιμοι.</translation>
        </message>
        <message>
            <source>Calibrating the overhead cameras...</source>
            <translation>Βαθμονόμηση κάμερων οροφής...</translation>
        </message>
        <message>
            <source>This may take a few minutes.</source>
            <translation>Αυτό μπορεί να διαρκέσει λίγα λεπτά.</translation>
        </message>
        <message>
            <source>Place a sheet of material in the upper left corner of the table, large enough for a 6 x 6 inch pattern.</source>
            <translation>Τοποθετήστε ένα φύλλο υλικού πάνω αριστερά στην τράπεζα, αρκετά μεγάλο για μοτίβο 6 x 6 ιντσών.</translation>
        </message>
        <message>
            <source>The calibration pattern will be sent to %1.</source>
            <translation>Το μοτίβο βαθμονόμησης θα σταλεί στο %1.</translation>
        </message>
        <message>
            <source>Press Proceed to send it.</source>
            <translation>Πατήστε Συνέχεια για αποστολή.</translation>
        </message>
        <message>
            <source>The calibration pattern was sent to the machine. Start the job on the machine.</source>
            <translation>Το μοτίβο βαθμονόμησης στάλθηκε στο μηχάνημα. Ξεκινήστε την εργασία στο μηχάνημα.</translation>
        </message>
        <message>
            <source>Wait until the pattern has been engraved and leave the material in place.</source>
            <translation>Περιμένετε να χαραχτεί το μοτίβο και αφήστε το υλικό στη θέση του.</translation>
        </message>
        <message>
            <source>The carriage moves to the calibration marks and looks for the engraved pattern...</source>
            <translation>Το φορείο μετακινείται στα σημάδια βαθμονόμησης και αναζητά το χαραγμένο μοτίβο...</translation>
        </message>
        <message>
            <source>Starting the calibration...</source>
            <translation>Έναρξη βαθμονόμησης...</translation>
        </message>
    </context>
    <context>
        <name>CamInstructions</name>
        <message>
            <source>Registration Mark %1</source>
            <translation>Σημάδι ευθυγράμμισης %1</translation>
        </message>
        <message>
            <source>Select the registration mark on the video feed that coresponds to the PINK highlighted mark on the print preview panel.</source>
            <translation>Επιλέξτε στην εικόνα το σημάδι ευθυγράμμισης που αντιστοιχεί στο ΡΟΖ επισημασμένο σημάδι της προεπισκόπησης εκτύπωσης.</translation>
        </message>
        <message>
            <source>Confirm &amp; Print</source>
            <translation>Επιβεβαίωση και εκτύπωση</translation>
        </message>
        <message>
            <source>Confirm that the vector overlay closely matches the intended vector cut. A quick search process will identify exact locations of all registration marks to provide the most accurate cut possible.</source>
            <translation>Βεβαιωθείτε ότι η διανυσματική επικάλυψη ταιριάζει με την επιθυμητή διανυσματική κοπή. Μια γρήγορη αναζήτηση θα εντοπίσει με ακρίβεια όλα τα σημάδια ευθυγράμμισης για την πιο ακριβή κοπή.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Περιμένετε...</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Περιμένετε όσο εντοπίζεται η ακριβής θέση των σημαδιών ευθυγράμμισης...</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Συνέχεια</translation>
        </message>
        <message>
            <source>Previous Step</source>
            <translation>Προηγούμενο βήμα</translation>
        </message>
        <message>
            <source>Choose Another Mark</source>
            <translation>Επιλογή άλλου σημαδιού</translation>
        </message>
        <message>
            <source>Restore Preview Size</source>
            <translation>Επαναφορά μεγέθους προεπισκόπησης</translation>
        </message>
        <message>
            <source>Shrink Preview Size</source>
            <translation>Σμίκρυνση προεπισκόπησης</translation>
        </message>
    </context>
    <context>
        <name>ColorUtil</name>
        <message>
            <source>Red</source>
            <translation>Κόκκινο</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Πράσινο</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Μπλε</translation>
        </message>
        <message>
            <source>Dark Red</source>
            <translation>Σκούρο κόκκινο</translation>
        </message>
        <message>
            <source>Dark Green</source>
            <translation>Σκούρο πράσινο</translation>
        </message>
        <message>
            <source>Dark Blue</source>
            <translation>Σκούρο μπλε</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Κίτρινο</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Ματζέντα</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Κυανό</translation>
        </message>
        <message>
            <source>Dark Yellow</source>
            <translation>Σκούρο κίτρινο</translation>
        </message>
        <message>
            <source>Dark Magenta</source>
            <translation>Σκούρο ματζέντα</translation>
        </message>
        <message>
            <source>Dark Cyan</source>
            <translation>Σκούρο κυανό</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Μαύρο</translation>
        </message>
        <message>
            <source>90% Gray</source>
            <translation>Γκρι 90%</translation>
        </message>
        <message>
            <source>80% Gray</source>
            <translation>Γκρι 80%</translation>
        </message>
        <message>
            <source>70% Gray</source>
            <translation>Γκρι 70%</translation>
        </message>
        <message>
            <source>60% Gray</source>
            <translation>Γκρι 60%</translation>
        </message>
        <message>
            <source>50% Gray</source>
            <translation>Γκρι 50%</translation>
        </message>
        <message>
            <source>40% Gray</source>
            <translation>Γκρι 40%</translation>
        </message>
        <message>
            <source>30% Gray</source>
            <translation>Γκρι 30%</translation>
        </message>
        <message>
            <source>20% Gray</source>
            <translation>Γκρι 20%</translation>
        </message>
        <message>
            <source>10% Gray</source>
            <translation>Γκρι 10%</translation>
        </message>
        <message>
            <source>CMYK Red</source>
            <translation>CMYK κόκκινο</translation>
        </message>
        <message>
            <source>CMYK Green</source>
            <translation>CMYK πράσινο</translation>
        </message>
        <message>
            <source>CMYK Blue</source>
            <translation>CMYK μπλε</translation>
        </message>
        <message>
            <source>CMYK Yellow</source>
            <translation>CMYK κίτρινο</translation>
        </message>
        <message>
            <source>CMYK Magenta</source>
            <translation>CMYK ματζέντα</translation>
        </message>
        <message>
            <source>CMYK Cyan</source>
            <translation>CMYK κυανό</translation>
        </message>
        <message>
            <source>CMYK Black</source>
            <translation>CMYK μαύρο</translation>
        </message>
        <message>
            <source>CMYK 90% Gray</source>
            <translation>CMYK γκρι 90%</translation>
        </message>
        <message>
            <source>CMYK 80% Gray</source>
            <translation>CMYK γκρι 80%</translation>
        </message>
        <message>
            <source>CMYK 70% Gray</source>
            <translation>CMYK γκρι 70%</translation>
        </message>
        <message>
            <source>CMYK 60% Gray</source>
            <translation>CMYK γκρι 60%</translation>
        </message>
        <message>
            <source>CMYK 50% Gray</source>
            <translation>CMYK γκρι 50%</translation>
        </message>
        <message>
            <source>CMYK 40% Gray</source>
            <translation>CMYK γκρι 40%</translation>
        </message>
        <message>
            <source>CMYK 30% Gray</source>
            <translation>CMYK γκρι 30%</translation>
        </message>
        <message>
            <source>CMYK 20% Gray</source>
            <translation>CMYK γκρι 20%</translation>
        </message>
        <message>
            <source>CMYK 10% Gray</source>
            <translation>CMYK γκρι 10%</translation>
        </message>
    </context>
    <context>
        <name>ComboSelectFramed</name>
        <message>
            <source>Invalid</source>
            <translation>Μη έγκυρο</translation>
        </message>
    </context>
    <context>
        <name>Config</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Ειδοποίηση επανεκκίνησης</translation>
        </message>
        <message>
            <source>The program must restart for this to take effect.</source>
            <translation>Το πρόγραμμα πρέπει να επανεκκινηθεί για να εφαρμοστεί η αλλαγή.</translation>
        </message>
        <message>
            <source>Would you like to restart the program now?</source>
            <translation>Θέλετε να επανεκκινήσετε το πρόγραμμα τώρα;</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The setting could not be saved. Another program may be using the configuration; please try again.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση της ρύθμισης. Ίσως κάποιο άλλο πρόγραμμα χρησιμοποιεί τη διαμόρφωση· δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>The setting could not be saved. The disk may be full; please make room and try again.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση της ρύθμισης. Ο δίσκος ίσως είναι πλήρης· ελευθερώστε χώρο και δοκιμάστε ξανά.</translation>
        </message>
    </context>
    <context>
        <name>CreateConstructionCommand</name>
        <message>
            <source>Create Contruction Line</source>
            <translation>Δημιουργία βοηθητικής γραμμής</translation>
        </message>
    </context>
    <context>
        <name>DashboardWindows</name>
        <message>
            <source>Hide %1</source>
            <translation>Απόκρυψη %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Show %1</source>
            <translation>Εμφάνιση %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Άνοιγμα %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Ουρά εκτύπωσης</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Ρυθμίσεις Talvex</translation>
        </message>
        <message>
            <source>Quit (Not Recommended)</source>
            <translation>Έξοδος (δεν συνιστάται)</translation>
        </message>
        <message>
            <source>A print job is being received!</source>
            <translation>Λαμβάνεται εργασία εκτύπωσης!</translation>
        </message>
    </context>
    <context>
        <name>DataTransmitter</name>
        <message>
            <source>Printing page %1 of %2</source>
            <translation>Εκτύπωση σελίδας %1 από %2</translation>
        </message>
        <message>
            <source>Connecting to %1.</source>
            <translation>Σύνδεση με %1.</translation>
        </message>
        <message>
            <source>Could not connect to the specified IP Address: %1</source>
            <translation>Δεν ήταν δυνατή η σύνδεση με τη διεύθυνση IP: %1</translation>
        </message>
        <message>
            <source>Proxy Solution</source>
            <translation>Λύση διακομιστή μεσολάβησης</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Ρυθμίσεις Talvex</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Επιλογές για προχωρημένους</translation>
        </message>
        <message>
            <source>It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.</source>
            <translation>Ίσως χρειαστεί να ενεργοποιήσετε την επιλογή %1. Ενεργοποιήστε την επιλογή %1 στο %2.</translation>
        </message>
        <message>
            <source>Sending %1 KB to %2.</source>
            <translation>Αποστολή %1 KB στο %2.</translation>
        </message>
        <message>
            <source>Finished sending print file.</source>
            <translation>Η αποστολή του αρχείου εκτύπωσης ολοκληρώθηκε.</translation>
        </message>
        <message>
            <source>Sent %1 KB of %2 KB.</source>
            <translation>Στάλθηκαν %1 KB από %2 KB.</translation>
        </message>
        <message>
            <source>An error occured.</source>
            <translation>Παρουσιάστηκε σφάλμα.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Σφάλμα εκτύπωσης</translation>
        </message>
        <message>
            <source>Could not connect to the specified driver: %1</source>
            <translation>Δεν ήταν δυνατή η σύνδεση με το πρόγραμμα οδήγησης: %1</translation>
        </message>
        <message>
            <source>Could not send the print file to %1: %2</source>
            <translation>Δεν ήταν δυνατή η αποστολή του αρχείου εκτύπωσης στο %1: %2</translation>
        </message>
        <message>
            <source>The print file "%1" is empty. Nothing was sent to %2.</source>
            <translation>Το αρχείο εκτύπωσης «%1» είναι κενό. Δεν στάλθηκε τίποτα στο %2.</translation>
        </message>
        <message>
            <source>Not all of page %1 of %2 of the print "%3" was sent to %4.</source>
            <translation>Η σελίδα %1 από %2 της εκτύπωσης «%3» δεν στάλθηκε ολόκληρη στο %4.</translation>
        </message>
        <message>
            <source>Not all of the print "%1" was sent to %2.</source>
            <translation>Η εκτύπωση «%1» δεν στάλθηκε ολόκληρη στο %2.</translation>
        </message>
        <message>
            <source>The name %1 was not looked up on the network within %2 s.</source>
            <translation>Το όνομα %1 δεν αναζητήθηκε στο δίκτυο εντός %2 δευτ.</translation>
        </message>
        <message>
            <source>The machine stopped taking the data of the print.</source>
            <translation>Το μηχάνημα σταμάτησε να δέχεται τα δεδομένα της εκτύπωσης.</translation>
        </message>
        <message>
            <source>The machine did not answer in time.</source>
            <translation>Το μηχάνημα δεν απάντησε εγκαίρως.</translation>
        </message>
        <message>
            <source>The machine refused the print.</source>
            <translation>Το μηχάνημα απέρριψε την εκτύπωση.</translation>
        </message>
        <message>
            <source>The machine ended the connection before it had all of the print.</source>
            <translation>Το μηχάνημα τερμάτισε τη σύνδεση πριν λάβει όλη την εκτύπωση.</translation>
        </message>
        <message>
            <source>The machine's network side took all of the print, but the machine did not confirm that it read it: it did not end the connection within %1 s. It may still print it: check at the machine before printing the job again.</source>
            <translation>Η πλευρά δικτύου του μηχανήματος παρέλαβε ολόκληρη την εκτύπωση, αλλά το μηχάνημα δεν επιβεβαίωσε ότι τη διάβασε: δεν τερμάτισε τη σύνδεση μέσα σε %1 δευτ. Μπορεί ακόμη να την εκτυπώσει: ελέγξτε στο μηχάνημα πριν εκτυπώσετε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the machine, then print the job again.</source>
            <translation>Απάντησε %1 στο αίτημα να δεχτεί νέα εργασία εκτύπωσης: μπορεί να είναι απασχολημένο ή μη έτοιμο. Ελέγξτε το μηχάνημα και στη συνέχεια εκτυπώστε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>It answered %1 to the name and description of the print job. Print the job again; if it is refused again, restart the machine.</source>
            <translation>Απάντησε %1 στο όνομα και την περιγραφή της εργασίας εκτύπωσης. Εκτυπώστε ξανά την εργασία· αν απορριφθεί πάλι, επανεκκινήστε το μηχάνημα.</translation>
        </message>
        <message>
            <source>It answered %1 when told the size of the print file (%2 KB): it may not have room for it. Remove finished jobs from the machine's memory, then print the job again.</source>
            <translation>Απάντησε %1 στο μέγεθος του αρχείου εκτύπωσης (%2 KB): μπορεί να μην έχει χώρο για αυτό. Αφαιρέστε ολοκληρωμένες εργασίες από τη μνήμη του μηχανήματος και στη συνέχεια εκτυπώστε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>It answered %1 after it had received the print file. Check at the machine, then print the job again.</source>
            <translation>Απάντησε %1 αφού έλαβε το αρχείο εκτύπωσης. Ελέγξτε το μηχάνημα και στη συνέχεια εκτυπώστε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>It answered %1 while it was receiving the print file, before it had all of it. Check at the machine, then print the job again.</source>
            <translation>Απάντησε %1 ενώ λάμβανε το αρχείο εκτύπωσης, πριν το λάβει ολόκληρο. Ελέγξτε το μηχάνημα και στη συνέχεια εκτυπώστε ξανά την εργασία.</translation>
        </message>
    </context>
    <context>
        <name>DataWorker</name>
        <message>
            <source>Note: Job printing has been canceled. This job will not be printed to the laser system.</source>
            <translation>Σημείωση: η εκτύπωση ακυρώθηκε. Αυτή η εργασία δεν θα σταλεί στο σύστημα λέιζερ.</translation>
        </message>
        <message>
            <source>Print Generation Error</source>
            <translation>Σφάλμα δημιουργίας εκτύπωσης</translation>
        </message>
        <message>
            <source>Unhandled error occurred.</source>
            <translation>Μη αναμενόμενο σφάλμα.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Αν το σφάλμα επιμένει, επικοινωνήστε με την υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>Generating engrave data.</source>
            <translation>Δημιουργία δεδομένων χάραξης.</translation>
        </message>
        <message>
            <source>Cannot generate %1 data for this laser system.</source>
            <translation>Δεν είναι δυνατή η δημιουργία δεδομένων %1 για αυτό το σύστημα λέιζερ.</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Χάραξη</translation>
        </message>
        <message>
            <source>To provide a fence, there must be at least one vector process.</source>
            <translation>Για φράχτη απαιτείται τουλάχιστον μία διανυσματική διεργασία.</translation>
        </message>
        <message>
            <source>Please provide a valid fence for this stamp job.</source>
            <translation>Δώστε έγκυρο φράχτη για αυτή την εργασία σφραγίδας.</translation>
        </message>
        <message>
            <source>Computing vector profile.</source>
            <translation>Υπολογισμός διανυσματικού προφίλ.</translation>
        </message>
        <message>
            <source>Unable to determine filled areas for hatching.</source>
            <translation>Δεν είναι δυνατός ο προσδιορισμός των γεμισμένων περιοχών για διαγράμμιση.</translation>
        </message>
        <message>
            <source>Determining all filled areas.</source>
            <translation>Προσδιορισμός όλων των γεμισμένων περιοχών.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Διαγράμμιση</translation>
        </message>
        <message>
            <source>Generating page %1 of %2.</source>
            <translation>Δημιουργία σελίδας %1 από %2.</translation>
        </message>
        <message>
            <source>Invalid transform provided for printing this job.</source>
            <translation>Μη έγκυρος μετασχηματισμός για την εκτύπωση αυτής της εργασίας.</translation>
        </message>
        <message>
            <source>All processes in this job are turned off or empty. Please make sure at least one process is turned on and not empty before printing.</source>
            <translation>Όλες οι διεργασίες αυτής της εργασίας είναι απενεργοποιημένες ή κενές. Ενεργοποιήστε τουλάχιστον μία μη κενή διεργασία πριν από την εκτύπωση.</translation>
        </message>
        <message>
            <source>Stamp and 3D jobs cannot be printed with one or more fiber processes.</source>
            <translation>Οι εργασίες σφραγίδας και 3D δεν μπορούν να εκτυπωθούν με διεργασίες ίνας.</translation>
        </message>
        <message>
            <source>This job does not fit on the machine bed. Try reprinting onto the correct machine or, if this is a camera job, try searching for the registration marks again.</source>
            <translation>Αυτή η εργασία δεν χωράει στην τράπεζα του μηχανήματος. Εκτυπώστε ξανά στο σωστό μηχάνημα ή, αν είναι εργασία κάμερας, αναζητήστε ξανά τα σημάδια ευθυγράμμισης.</translation>
        </message>
        <message>
            <source>A picture on page %1 of the job "%2" could not be read whole: its data is damaged or cut short.</source>
            <translation>Μια εικόνα στη σελίδα %1 της εργασίας «%2» δεν ήταν δυνατό να διαβαστεί ολόκληρη: τα δεδομένα της είναι κατεστραμμένα ή κομμένα.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>Parts of this job lie outside the work area and will not be printed in whole.</source>
            <translation>Τμήματα αυτής της εργασίας βρίσκονται εκτός της περιοχής εργασίας και δεν θα εκτυπωθούν ολόκληρα.</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUpdater</name>
        <message>
            <source>Updating Database</source>
            <translation>Ενημέρωση βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Απόκρυψη</translation>
        </message>
        <message>
            <source>Updating Machines...</source>
            <translation>Ενημέρωση μηχανημάτων...</translation>
        </message>
        <message>
            <source>Updating Jobs Table...</source>
            <translation>Ενημέρωση πίνακα εργασιών...</translation>
        </message>
        <message>
            <source>Updating Settings...</source>
            <translation>Ενημέρωση ρυθμίσεων...</translation>
        </message>
        <message>
            <source>Updating Settings Folder Table...</source>
            <translation>Ενημέρωση πίνακα φακέλων ρυθμίσεων...</translation>
        </message>
        <message>
            <source>Updating Settings Table...</source>
            <translation>Ενημέρωση πίνακα ρυθμίσεων...</translation>
        </message>
        <message>
            <source>Updating Job Settings...</source>
            <translation>Ενημέρωση ρυθμίσεων εργασίας...</translation>
        </message>
        <message>
            <source>Updating Job Data...</source>
            <translation>Ενημέρωση δεδομένων εργασίας...</translation>
        </message>
        <message>
            <source>Finalizing Job Data...</source>
            <translation>Ολοκλήρωση δεδομένων εργασίας...</translation>
        </message>
        <message>
            <source>Updating Hatch Settings...</source>
            <translation>Ενημέρωση ρυθμίσεων διαγράμμισης...</translation>
        </message>
        <message>
            <source>Updating Material Settings...</source>
            <translation>Ενημέρωση ρυθμίσεων υλικού...</translation>
        </message>
        <message>
            <source>Removing Duplicate Material Settings...</source>
            <translation>Αφαίρεση διπλών ρυθμίσεων υλικού...</translation>
        </message>
        <message>
            <source>Converting Job Settings...</source>
            <translation>Μετατροπή ρυθμίσεων εργασίας...</translation>
        </message>
        <message>
            <source>Renaming table values...</source>
            <translation>Μετονομασία τιμών πίνακα...</translation>
        </message>
        <message>
            <source>Updating Job Settings Folders...</source>
            <translation>Ενημέρωση φακέλων ρυθμίσεων εργασίας...</translation>
        </message>
        <message>
            <source>Updating Job Folders...</source>
            <translation>Ενημέρωση φακέλων εργασιών...</translation>
        </message>
    </context>
    <context>
        <name>DeleteCommand</name>
        <message>
            <source>Delete %1</source>
            <translation>Διαγραφή %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Στοιχείο(α)</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplate</name>
        <message>
            <source>Save</source>
            <translation>Αποθήκευση</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Εκτύπωση</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Διαγραφή</translation>
        </message>
        <message>
            <source>Dialog Box</source>
            <translation>Παράθυρο διαλόγου</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Περιγραφή</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Αποθήκευση ως</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Πίσω</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Επόμενο</translation>
        </message>
    </context>
    <context>
        <name>DirectPrintDialog</name>
        <message>
            <source>Direct Print</source>
            <translation>Άμεση εκτύπωση</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Αποστολή</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Τρέχον μηχάνημα</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Δεν επιλέχθηκε πρόγραμμα οδήγησης</translation>
        </message>
        <message>
            <source>Print File</source>
            <translation>Αρχείο εκτύπωσης</translation>
        </message>
    </context>
    <context>
        <name>DitheringModel</name>
        <message>
            <source>None</source>
            <translation>Κανένα</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Τυπικό</translation>
        </message>
    </context>
    <context>
        <name>EmptyJobList</name>
        <message>
            <source>There are no jobs in the %1.</source>
            <translation>Δεν υπάρχουν εργασίες στο %1.</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Talvex Settings</source>
            <translation>Ρυθμίσεις Talvex</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Άνοιγμα %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Ουρά εκτύπωσης</translation>
        </message>
    </context>
    <context>
        <name>EmptyProcessLabel</name>
        <message>
            <source>Process is Empty</source>
            <translation>Η διεργασία είναι κενή</translation>
        </message>
        <message>
            <source>Edit Settings</source>
            <translation>Επεξεργασία ρυθμίσεων</translation>
        </message>
    </context>
    <context>
        <name>EngineRefusalText</name>
        <message>
            <source>A hatch spacing of %1 mm gives too many hatch lines for the test grid (at most %2).</source>
            <translation>Μια απόσταση διαγράμμισης %1 mm δίνει υπερβολικά πολλές γραμμές διαγράμμισης για το πλέγμα δοκιμής (το πολύ %2).</translation>
        </message>
        <message>
            <source>The test grid would have %1 cells; a test grid may have at most %2 cells.</source>
            <translation>Το πλέγμα δοκιμής θα είχε %1 κελιά· ένα πλέγμα δοκιμής μπορεί να έχει το πολύ %2 κελιά.</translation>
        </message>
        <message>
            <source>Value %1 is less than minimum %2</source>
            <translation>Η τιμή %1 είναι μικρότερη από το ελάχιστο %2</translation>
        </message>
        <message>
            <source>Value %1 is greater than maximum %2</source>
            <translation>Η τιμή %1 είναι μεγαλύτερη από το μέγιστο %2</translation>
        </message>
        <message>
            <source>length is lower than %1</source>
            <translation>το μήκος είναι μικρότερο από %1</translation>
        </message>
        <message>
            <source>length is greater than %1</source>
            <translation>το μήκος είναι μεγαλύτερο από %1</translation>
        </message>
        <message>
            <source>lower than %1</source>
            <translation>μικρότερο από %1</translation>
        </message>
        <message>
            <source>greater than %1</source>
            <translation>μεγαλύτερο από %1</translation>
        </message>
        <message>
            <source>Engraving is not available for the specified machine: %1</source>
            <translation>Η χάραξη δεν είναι διαθέσιμη για το συγκεκριμένο μηχάνημα: %1</translation>
        </message>
        <message>
            <source>Grayscale 3D dithering is not available for the specified machine: %1</source>
            <translation>Το τρισδιάστατο dithering σε κλίμακα του γκρι δεν είναι διαθέσιμο για το συγκεκριμένο μηχάνημα: %1</translation>
        </message>
        <message>
            <source>Invalid engrave resolution has been specified: %1</source>
            <translation>Ορίστηκε μη έγκυρη ανάλυση χάραξης: %1</translation>
        </message>
        <message>
            <source>Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. Conversely, when auto focus is off, none of the process focus values should be set.</source>
            <translation>Απρόσμενη τιμή εστίασης σε μια διεργασία. Με την αυτόματη εστίαση ενεργή, πρέπει να οριστούν όλες οι τιμές εστίασης των διεργασιών· ανενεργή, δεν πρέπει να οριστεί καμία.</translation>
        </message>
    </context>
    <context>
        <name>ErrorIndicatorTextValidation</name>
        <message>
            <source>Minimum Value</source>
            <translation>Ελάχιστη τιμή</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Μέγιστη τιμή</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Μη έγκυρη μορφή</translation>
        </message>
        <message>
            <source>Invalid Number</source>
            <translation>Μη έγκυρος αριθμός</translation>
        </message>
    </context>
    <context>
        <name>ExportJobSettingsDialog</name>
        <message>
            <source>Export Job Settings</source>
            <translation>Εξαγωγή ρυθμίσεων εργασίας</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Όνομα ρυθμίσεων</translation>
        </message>
        <message>
            <source>Export Empty Processes</source>
            <translation>Εξαγωγή κενών διεργασιών</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Όχι</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ναι</translation>
        </message>
    </context>
    <context>
        <name>ExportMaterialFromProcessDialog</name>
        <message>
            <source>Export to Material</source>
            <translation>Εξαγωγή σε υλικό</translation>
        </message>
        <message>
            <source>Settings Name</source>
            <translation>Όνομα ρυθμίσεων</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDialog</name>
        <message>
            <source>Upload Firmware</source>
            <translation>Αποστολή υλικολογισμικού</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Αποστολή</translation>
        </message>
        <message>
            <source>Firmware File</source>
            <translation>Αρχείο υλικολογισμικού</translation>
        </message>
        <message>
            <source>Hex files (*.hex)</source>
            <translation>Αρχεία hex (*.hex)</translation>
        </message>
        <message>
            <source>Current Machine</source>
            <translation>Τρέχον μηχάνημα</translation>
        </message>
        <message>
            <source>No driver selected</source>
            <translation>Δεν επιλέχθηκε πρόγραμμα οδήγησης</translation>
        </message>
        <message>
            <source>Be sure that the hex file is intended for the selected machine seen above</source>
            <translation>Βεβαιωθείτε ότι το αρχείο hex προορίζεται για το μηχάνημα που επιλέχθηκε παραπάνω</translation>
        </message>
        <message>
            <source>Detected Version:</source>
            <translation>Εντοπισμένη έκδοση:</translation>
        </message>
        <message>
            <source>The checksum does not match! The file is corrupt.</source>
            <translation>Το άθροισμα ελέγχου δεν ταιριάζει! Το αρχείο είναι κατεστραμμένο.</translation>
        </message>
        <message>
            <source>This hex file does not match the selected machine.</source>
            <translation>Αυτό το αρχείο hex δεν αντιστοιχεί στο επιλεγμένο μηχάνημα.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Δεν είναι δυνατό το άνοιγμα του επιλεγμένου αρχείου.</translation>
        </message>
    </context>
    <context>
        <name>FolderSelector</name>
        <message>
            <source>Move Up</source>
            <translation>Μετακίνηση πάνω</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Μετακίνηση κάτω</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Διαγραφή %1</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Φάκελος</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Επεξεργασία ονόματος %1</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Προσθήκη φακέλου</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Αποδοχή</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
    </context>
    <context>
        <name>GSManager</name>
        <message>
            <source>Discarding the job now.</source>
            <translation>Η εργασία απορρίπτεται τώρα.</translation>
        </message>
        <message>
            <source>The %1 executable could not be found.</source>
            <translation>Δεν βρέθηκε το εκτελέσιμο %1.</translation>
        </message>
        <message>
            <source>Run %1 in the %2 install directory.</source>
            <translation>Εκτελέστε το %1 στον φάκελο εγκατάστασης του %2.</translation>
        </message>
        <message>
            <source>Could not launch the file parser.</source>
            <translation>Δεν ήταν δυνατή η εκκίνηση του αναλυτή αρχείων.</translation>
        </message>
        <message>
            <source>Job data is empty!</source>
            <translation>Τα δεδομένα εργασίας είναι κενά!</translation>
        </message>
        <message>
            <source>An unknown error occured with the job parser.</source>
            <translation>Άγνωστο σφάλμα στον αναλυτή εργασιών.</translation>
        </message>
        <message>
            <source>The job parser encountered an error!</source>
            <translation>Ο αναλυτής εργασιών εντόπισε σφάλμα!</translation>
        </message>
        <message>
            <source>The job is too large: its drawing would take more than %1 MB.</source>
            <translation>Η εργασία είναι πολύ μεγάλη: το σχέδιό της θα καταλάμβανε πάνω από %1 MB.</translation>
        </message>
        <message>
            <source>The job took longer than the converter's time limit of %1 seconds and was stopped.</source>
            <translation>Η εργασία ξεπέρασε το χρονικό όριο του μετατροπέα των %1 δευτερολέπτων και διακόπηκε.</translation>
        </message>
        <message>
            <source>The print data is not PostScript.</source>
            <translation>Τα δεδομένα εκτύπωσης δεν είναι PostScript.</translation>
        </message>
        <message>
            <source>The job could not be converted.</source>
            <translation>Δεν ήταν δυνατή η μετατροπή της εργασίας.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Η εργασία διατηρείται και θα παραληφθεί ξανά μόλις υπάρξει χώρος για αυτήν.</translation>
        </message>
        <message>
            <source>The document ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Το έγγραφο τερματίστηκε με σφάλμα μετά από ορισμένες σελίδες του. Οι σελίδες που δημιουργήθηκαν πριν από το σφάλμα διατηρήθηκαν· το υπόλοιπο ενδέχεται να λείπει.</translation>
        </message>
        <message>
            <source>The document ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Το έγγραφο τελειώνει πριν από το τέλος που δηλώνει: αποκόπηκε καθ' οδόν. Οι σελίδες που περιέχει διατηρήθηκαν· το υπόλοιπο ενδέχεται να λείπει.</translation>
        </message>
        <message>
            <source>The document "%1" ends before the end it announces: it was cut off on its way. The pages it holds were kept; the rest of it may be missing.</source>
            <translation>Το έγγραφο «%1» τελειώνει πριν από το τέλος που δηλώνει: αποκόπηκε καθ' οδόν. Οι σελίδες που περιέχει διατηρήθηκαν· το υπόλοιπο ενδέχεται να λείπει.</translation>
        </message>
        <message>
            <source>The document "%1" ended with an error after some of its pages. The pages made before the error were kept; the rest of it may be missing.</source>
            <translation>Το έγγραφο «%1» τερματίστηκε με σφάλμα μετά από ορισμένες σελίδες του. Οι σελίδες που δημιουργήθηκαν πριν από το σφάλμα διατηρήθηκαν· το υπόλοιπο ενδέχεται να λείπει.</translation>
        </message>
        <message>
            <source>The document asks the printer for more than %1 copies of a page; a job is taken with at most %1 copies.</source>
            <translation>Το έγγραφο ζητά από τον εκτυπωτή περισσότερα από %1 αντίγραφα μιας σελίδας· μια εργασία γίνεται δεκτή με έως %1 αντίγραφα.</translation>
        </message>
        <message>
            <source>The job is too large: drawing a page of it would take more memory than the conversion may use.</source>
            <translation>Η εργασία είναι πολύ μεγάλη: η σχεδίαση μιας σελίδας της θα απαιτούσε περισσότερη μνήμη από όση μπορεί να χρησιμοποιήσει η μετατροπή.</translation>
        </message>
    </context>
    <context>
        <name>GalvoControlDialog</name>
        <message>
            <source>K5 Control Panel</source>
            <translation>Πίνακας ελέγχου K5</translation>
        </message>
        <message>
            <source>Configure A %1 Engraver</source>
            <translation>Ρύθμιση χαράκτη %1</translation>
        </message>
        <message>
            <source>No K5 engraver is connected by USB.</source>
            <translation>Δεν υπάρχει χαράκτης K5 συνδεδεμένος μέσω USB.</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Σειριακός αριθμός</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Διεύθυνση IP</translation>
        </message>
        <message>
            <source>Netmask</source>
            <translation>Μάσκα δικτύου</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Πύλη</translation>
        </message>
        <message>
            <source>Offset X</source>
            <translation>Μετατόπιση X</translation>
        </message>
        <message>
            <source>Offset Y</source>
            <translation>Μετατόπιση Y</translation>
        </message>
        <message>
            <source>Angle Adjust (mrad)</source>
            <translation>Διόρθωση γωνίας (mrad)</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Μικρό</translation>
        </message>
        <message>
            <source>Mid</source>
            <translation>Μεσαίο</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Μεγάλο</translation>
        </message>
        <message>
            <source>Jump (ms)</source>
            <translation>Άλμα (ms)</translation>
        </message>
        <message>
            <source>Laser Off (ms)</source>
            <translation>Λέιζερ εκτός (ms)</translation>
        </message>
        <message>
            <source>Laser On (ms)</source>
            <translation>Λέιζερ εντός (ms)</translation>
        </message>
        <message>
            <source>Mark (ms)</source>
            <translation>Σήμανση (ms)</translation>
        </message>
        <message>
            <source>Poly (ms)</source>
            <translation>Πολύγωνο (ms)</translation>
        </message>
    </context>
    <context>
        <name>GeneralJobEditDialog</name>
        <message>
            <source>Confirm</source>
            <translation>Επιβεβαίωση</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Αυτή η σελίδα παραλείπεται και δεν θα εκτυπωθεί</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Επιλέξτε το πλαίσιο δίπλα στον αριθμό σελίδας για να ενεργοποιήσετε ξανά αυτή τη σελίδα</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Αποθήκευση</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Μηχάνημα</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Όνομα</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Φάκελος</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Υποφάκελος</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Χρόνος εκτέλεσης</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Δημιουργήθηκε</translation>
        </message>
        <message>
            <source>Printed</source>
            <translation>Εκτυπώθηκε</translation>
        </message>
        <message>
            <source>Pexo</source>
            <translation>Pexo</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Προεπισκόπηση</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Διεργασίες</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Για προχωρημένους</translation>
        </message>
        <message>
            <source>History</source>
            <translation>Ιστορικό</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Σημειώσεις</translation>
        </message>
        <message>
            <source>Snapping</source>
            <translation>Προσκόλληση</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Προβολή</translation>
        </message>
        <message>
            <source>Combined</source>
            <translation>Συνδυασμός</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Χάραξη</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Διάνυσμα</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Νέα διεργασία</translation>
        </message>
        <message>
            <source>Split by</source>
            <translation>Διαχωρισμός κατά</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Χρώμα</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Λεπτές γραμμές</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Συγχώνευση με</translation>
        </message>
        <message>
            <source>Recent Print History</source>
            <translation>Πρόσφατο ιστορικό εκτυπώσεων</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Όνομα μηχανήματος</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Γράψτε σημειώσεις εδώ</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Εισαγωγή ρυθμίσεων εργασίας</translation>
        </message>
        <message>
            <source>Export Job Settings</source>
            <translation>Εξαγωγή ρυθμίσεων εργασίας</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Γρήγορη εκτύπωση</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Σύνδεση</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Αποσύνδεση</translation>
        </message>
        <message>
            <source>No Preview Averaging</source>
            <translation>Χωρίς μέσο όρο προεπισκόπησης</translation>
        </message>
        <message>
            <source>Batch Average Preview</source>
            <translation>Προεπισκόπηση με μέσο όρο ανά δέσμη</translation>
        </message>
        <message>
            <source>Running Average Preview</source>
            <translation>Προεπισκόπηση με κινητό μέσο όρο</translation>
        </message>
        <message>
            <source>Enable Adaptive Auto Exposure</source>
            <translation>Ενεργοποίηση προσαρμοστικής αυτόματης έκθεσης</translation>
        </message>
        <message>
            <source>Disable Adaptive Auto Exposure</source>
            <translation>Απενεργοποίηση προσαρμοστικής αυτόματης έκθεσης</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplay</name>
        <message>
            <source>Select All</source>
            <translation>Επιλογή όλων</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Αναίρεση</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Επανάληψη</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Μετακίνηση στοιχείων σε διεργασία</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Αντιγραφή</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Αποκοπή</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Επικόλληση</translation>
        </message>
        <message>
            <source>Paste In Place</source>
            <translation>Επικόλληση στη θέση</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Διπλασιασμός</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Οριζόντια αναστροφή</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Κατακόρυφη αναστροφή</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Διαγραφή %1</translation>
        </message>
        <message>
            <source>Item(s)</source>
            <translation>Στοιχείο(α)</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Ομαδοποίηση στοιχείων</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Κατάργηση ομαδοποίησης</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The drawing cannot be read yet: the system is short of resources. It is shown as soon as it can be read.</source>
            <translation>Το σχέδιο δεν μπορεί να διαβαστεί ακόμη: το σύστημα δεν έχει αρκετούς πόρους. Θα εμφανιστεί μόλις μπορέσει να διαβαστεί.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Η εργασία είναι πολύ μεγάλη: το σχέδιό της έχει πάνω από %1 μέρη, περισσότερα από όσα μπορεί να ανοίξει το Job Manager.</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Ορισμένα μέρη του σχεδίου δεν ήταν δυνατό να διαβαστούν και παραλείπονται από την εργασία:</translation>
        </message>
        <message>
            <source>The drawing of the job could not be read from the database. Another program may have removed or replaced the database file. Close the job without saving it and open it again once the database is back.</source>
            <translation>Το σχέδιο της εργασίας δεν ήταν δυνατό να διαβαστεί από τη βάση δεδομένων. Ένα άλλο πρόγραμμα μπορεί να αφαίρεσε ή να αντικατέστησε το αρχείο της βάσης δεδομένων. Κλείστε την εργασία χωρίς να την αποθηκεύσετε και ανοίξτε την ξανά μόλις επιστρέψει η βάση δεδομένων.</translation>
        </message>
    </context>
    <context>
        <name>GraphicsDisplayConnections</name>
        <message>
            <source>HD+ stopped because the door was opened.</source>
            <translation>Το HD+ σταμάτησε επειδή άνοιξε η πόρτα.</translation>
        </message>
        <message>
            <source>HD+ stopped because the table was moved.</source>
            <translation>Το HD+ σταμάτησε επειδή μετακινήθηκε η τράπεζα.</translation>
        </message>
        <message>
            <source>HD+ stopped because a job started.</source>
            <translation>Το HD+ σταμάτησε επειδή ξεκίνησε εργασία.</translation>
        </message>
        <message>
            <source>HD+ stopped because the carriage was moved.</source>
            <translation>Το HD+ σταμάτησε επειδή μετακινήθηκε το φορείο.</translation>
        </message>
        <message>
            <source>HD+ stopped because of a user interaction at the laser system.</source>
            <translation>Το HD+ σταμάτησε λόγω ενέργειας χρήστη στο σύστημα λέιζερ.</translation>
        </message>
        <message>
            <source>HD+ stopped because a rotary is connected.</source>
            <translation>Το HD+ σταμάτησε επειδή είναι συνδεδεμένο περιστροφικό εξάρτημα.</translation>
        </message>
        <message>
            <source>HD+ stopped for an unknown reason: %1</source>
            <translation>Το HD+ σταμάτησε για άγνωστο λόγο: %1</translation>
        </message>
    </context>
    <context>
        <name>GroupCommand</name>
        <message>
            <source>Group Items</source>
            <translation>Ομαδοποίηση στοιχείων</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Κατάργηση ομαδοποίησης</translation>
        </message>
    </context>
    <context>
        <name>HatchManager</name>
        <message>
            <source>Generating hatch pattern %1 of %2.</source>
            <translation>Δημιουργία μοτίβου διαγράμμισης %1 από %2.</translation>
        </message>
        <message>
            <source>Finalizing hatch patterns.</source>
            <translation>Ολοκλήρωση μοτίβων διαγράμμισης.</translation>
        </message>
    </context>
    <context>
        <name>HatchingList</name>
        <message>
            <source>Hatch %1</source>
            <translation>Διαγράμμιση %1</translation>
        </message>
        <message>
            <source>Add Hatching</source>
            <translation>Προσθήκη διαγράμμισης</translation>
        </message>
        <message>
            <source>Hatch Angle Array</source>
            <translation>Σειρά γωνιών διαγράμμισης</translation>
        </message>
    </context>
    <context>
        <name>HatchingListDelegate</name>
        <message>
            <source>Name</source>
            <translation>Όνομα</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Μετακίνηση πάνω</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Μετακίνηση κάτω</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Διαγραφή %1</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Διαγράμμιση</translation>
        </message>
    </context>
    <context>
        <name>HatchingSettingsItem</name>
        <message>
            <source>Style</source>
            <translation>Στυλ</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Απόσταση</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Γωνία</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>μοίρες</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Περάσματα</translation>
        </message>
    </context>
    <context>
        <name>HdPlusIndicator</name>
        <message>
            <source>%1 Mode</source>
            <translation>Λειτουργία %1</translation>
        </message>
        <message>
            <source>The carriage will follow the area visible in the preview to provide high-definition images of the work area.</source>
            <translation>Το φορείο θα ακολουθεί την ορατή περιοχή της προεπισκόπησης για εικόνες υψηλής ευκρίνειας της περιοχής εργασίας.</translation>
        </message>
    </context>
    <context>
        <name>HidComm</name>
        <message>
            <source>Serial Number</source>
            <translation>Σειριακός αριθμός</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Κείμενο σφάλματος</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Σφάλμα σύνδεσης</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Παρουσιάστηκε σφάλμα στην επικοινωνία με χαράκτη.</translation>
        </message>
    </context>
    <context>
        <name>HistoryHeader</name>
        <message>
            <source>Job Name</source>
            <translation>Όνομα εργασίας</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Τελευταία εκτύπωση</translation>
        </message>
    </context>
    <context>
        <name>HistoryRow</name>
        <message>
            <source>Removed</source>
            <translation>Αφαιρέθηκε</translation>
        </message>
    </context>
    <context>
        <name>HuntingDialog</name>
        <message>
            <source>Hunting Routine</source>
            <translation>Διαδικασία αναζήτησης</translation>
        </message>
        <message>
            <source>Please wait while the exact location of the registration marks are being found...</source>
            <translation>Περιμένετε όσο εντοπίζεται η ακριβής θέση των σημαδιών ευθυγράμμισης...</translation>
        </message>
        <message>
            <source>Note: The machine must be plugged in via USB and the serial number must be properly set.</source>
            <translation>Σημείωση: το μηχάνημα πρέπει να είναι συνδεδεμένο μέσω USB και ο σειριακός αριθμός να έχει οριστεί σωστά.</translation>
        </message>
    </context>
    <context>
        <name>ImageCheckBox</name>
        <message>
            <source>Tool Tip</source>
            <translation>Συμβουλή οθόνης</translation>
        </message>
    </context>
    <context>
        <name>ImportJobSettings</name>
        <message>
            <source>Load Job Settings Item</source>
            <translation>Φόρτωση στοιχείου ρυθμίσεων εργασίας</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Επιλογή ρύθμισης βιβλιοθήκης</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Εισαγωγή</translation>
        </message>
        <message>
            <source>There are no job settings to be imported.</source>
            <translation>Δεν υπάρχουν ρυθμίσεις εργασίας για εισαγωγή.</translation>
        </message>
    </context>
    <context>
        <name>ImportMaterial</name>
        <message>
            <source>Load Material Library Item</source>
            <translation>Φόρτωση στοιχείου βιβλιοθήκης υλικών</translation>
        </message>
        <message>
            <source>Select Library Setting</source>
            <translation>Επιλογή ρύθμισης βιβλιοθήκης</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Εισαγωγή</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Χάραξη</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Διαγράμμιση</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Διάνυσμα</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobDialog</name>
        <message>
            <source>Processing job...</source>
            <translation>Επεξεργασία εργασίας...</translation>
        </message>
        <message>
            <source>Saving job...</source>
            <translation>Αποθήκευση εργασίας...</translation>
        </message>
        <message>
            <source>Incoming data...</source>
            <translation>Λήψη δεδομένων...</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Μηχάνημα</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
    </context>
    <context>
        <name>IncomingJobStore</name>
        <message>
            <source>The folder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored among the Uncategorized Jobs.</source>
            <translation>Ο φάκελος που επιλέχθηκε για την εργασία δεν υπάρχει πλέον· ένα άλλο πρόγραμμα μπορεί να τον αφαίρεσε στο μεταξύ. Η εργασία αποθηκεύτηκε στις Μη κατηγοριοποιημένες εργασίες.</translation>
        </message>
        <message>
            <source>The subfolder chosen for the job no longer exists; another program may have removed it meanwhile. The job was stored in its folder.</source>
            <translation>Ο υποφάκελος που επιλέχθηκε για την εργασία δεν υπάρχει πλέον· ένα άλλο πρόγραμμα μπορεί να τον αφαίρεσε στο μεταξύ. Η εργασία αποθηκεύτηκε στον φάκελό της.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
    </context>
    <context>
        <name>InterlockIndicator</name>
        <message>
            <source>Both Interlocks Open</source>
            <translation>Ανοιχτές και οι δύο ασφάλειες</translation>
        </message>
        <message>
            <source>Interlock %1 Open</source>
            <translation>Ανοιχτή ασφάλεια %1</translation>
        </message>
        <message>
            <source>Make sure the lid is fully closed.</source>
            <translation>Βεβαιωθείτε ότι το καπάκι είναι τελείως κλειστό.</translation>
        </message>
    </context>
    <context>
        <name>JobEditActions</name>
        <message>
            <source>The job "%1" has changes that have not been saved.</source>
            <translation>Η εργασία «%1» έχει αλλαγές που δεν έχουν αποθηκευτεί.</translation>
        </message>
        <message>
            <source>Do you want to save them?</source>
            <translation>Θέλετε να τις αποθηκεύσετε;</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Μη αποθηκευμένες αλλαγές</translation>
        </message>
    </context>
    <context>
        <name>JobGlobalSettings</name>
        <message>
            <source>Auto Focus</source>
            <translation>Αυτόματη εστίαση</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Ανάλυση</translation>
        </message>
        <message>
            <source>Engraving Direction</source>
            <translation>Κατεύθυνση χάραξης</translation>
        </message>
    </context>
    <context>
        <name>JobGraphicsDisplay</name>
        <message>
            <source>Are you sure you want to revert the graphics and all processes to their original state?</source>
            <translation>Θέλετε σίγουρα να επαναφέρετε τα γραφικά και όλες τις διεργασίες στην αρχική τους κατάσταση;</translation>
        </message>
        <message>
            <source>All previous changes to the graphics will be lost. The graphics will return to their original positions from when the job was first sent to the %1</source>
            <translation>Όλες οι προηγούμενες αλλαγές στα γραφικά θα χαθούν. Τα γραφικά θα επιστρέψουν στις θέσεις που είχαν όταν η εργασία στάλθηκε για πρώτη φορά στο %1</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <source>Revert Confirmation</source>
            <translation>Επιβεβαίωση επαναφοράς</translation>
        </message>
    </context>
    <context>
        <name>JobListItem_JobItem</name>
        <message>
            <source>Last Printed</source>
            <translation>Τελευταία εκτύπωση</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Δημιουργήθηκε</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Χρόνος εκτέλεσης</translation>
        </message>
        <message>
            <source>Not Calculated</source>
            <translation>Δεν υπολογίστηκε</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialAdvancedOptions</name>
        <message>
            <source>Rim-Style</source>
            <translation>Τύπου ζάντας</translation>
        </message>
        <message>
            <source>3-Jaw Chuck</source>
            <translation>Τσοκ 3 σιαγόνων</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Κανένα</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Προσαρμογή</translation>
        </message>
        <message>
            <source>Center-Center</source>
            <translation>Κέντρο-κέντρο</translation>
        </message>
        <message>
            <source>Left-Center</source>
            <translation>Αριστερά-κέντρο</translation>
        </message>
        <message>
            <source>Right-Center</source>
            <translation>Δεξιά-κέντρο</translation>
        </message>
        <message>
            <source>Center-Top</source>
            <translation>Κέντρο-πάνω</translation>
        </message>
        <message>
            <source>Center-Bottom</source>
            <translation>Κέντρο-κάτω</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Πάνω αριστερά</translation>
        </message>
        <message>
            <source>Top-Right</source>
            <translation>Πάνω δεξιά</translation>
        </message>
        <message>
            <source>Bottom-Left</source>
            <translation>Κάτω αριστερά</translation>
        </message>
        <message>
            <source>Bottom-Right</source>
            <translation>Κάτω δεξιά</translation>
        </message>
        <message>
            <source>Engrave Type</source>
            <translation>Τύπος χάραξης</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Τυπικό</translation>
        </message>
        <message>
            <source>Stamp</source>
            <translation>Σφραγίδα</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Διανυσματικό πλέγμα</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Αντίτυπα</translation>
        </message>
        <message>
            <source>Centering Point</source>
            <translation>Σημείο κεντραρίσματος</translation>
        </message>
        <message>
            <source>X Position</source>
            <translation>Θέση X</translation>
        </message>
        <message>
            <source>Y Position</source>
            <translation>Θέση Y</translation>
        </message>
        <message>
            <source>%1 Offset</source>
            <translation>Μετατόπιση %1</translation>
        </message>
        <message>
            <source>Offsets the centering point to the right with positive values</source>
            <translation>Θετικές τιμές μετατοπίζουν το σημείο κεντραρίσματος δεξιά</translation>
        </message>
        <message>
            <source>Offsets the centering point downwards with positive values</source>
            <translation>Θετικές τιμές μετατοπίζουν το σημείο κεντραρίσματος προς τα κάτω</translation>
        </message>
        <message>
            <source>Speed Comp</source>
            <translation>Αντιστ. ταχύτητας</translation>
        </message>
        <message>
            <source>Power Comp</source>
            <translation>Αντιστ. ισχύος</translation>
        </message>
        <message>
            <source>Rotary</source>
            <translation>Περιστροφικό</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Τύπος</translation>
        </message>
        <message>
            <source>Rotary Diameter</source>
            <translation>Διάμετρος περιστροφικού</translation>
        </message>
        <message>
            <source>Page Width</source>
            <translation>Πλάτος σελίδας</translation>
        </message>
        <message>
            <source>Page Height</source>
            <translation>Ύψος σελίδας</translation>
        </message>
        <message>
            <source>Stamp Settings</source>
            <translation>Ρυθμίσεις σφραγίδας</translation>
        </message>
        <message>
            <source>Shoulder</source>
            <translation>Ώμος</translation>
        </message>
        <message>
            <source>Widening</source>
            <translation>Διεύρυνση</translation>
        </message>
        <message>
            <source>Fence</source>
            <translation>Φράχτης</translation>
        </message>
        <message>
            <source>Outside Vector</source>
            <translation>Εξωτερικό διάνυσμα</translation>
        </message>
        <message>
            <source>Bounding Area</source>
            <translation>Περιοχή οριοθέτησης</translation>
        </message>
        <message>
            <source>Fence Margins</source>
            <translation>Περιθώρια φράχτη</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialListView</name>
        <message>
            <source>Job</source>
            <translation>Εργασία</translation>
        </message>
        <message>
            <source>Material</source>
            <translation>Υλικό</translation>
        </message>
        <message>
            <source>Job Settings</source>
            <translation>Ρυθμίσεις εργασίας</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Επιλέξτε υποφάκελο</translation>
        </message>
        <message>
            <source>Select an Item</source>
            <translation>Επιλέξτε στοιχείο</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Διαγραφή %1</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Μετακίνηση %1 πάνω</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Μετακίνηση %1 κάτω</translation>
        </message>
        <message>
            <source>Set as Default</source>
            <translation>Ορισμός ως προεπιλογή</translation>
        </message>
        <message>
            <source>Edit %1</source>
            <translation>Επεξεργασία %1</translation>
        </message>
        <message>
            <source>Quick Print</source>
            <translation>Γρήγορη εκτύπωση</translation>
        </message>
        <message>
            <source>Add Subfolder</source>
            <translation>Προσθήκη υποφακέλου</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Αποδοχή</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Χωρίς υποφακέλους</translation>
        </message>
        <message>
            <source>Click here to add a new subfolder.</source>
            <translation>Κάντε κλικ εδώ για να προσθέσετε νέο υποφάκελο.</translation>
        </message>
        <message>
            <source>This will start you on your journey to creating your very own library!</source>
            <translation>Έτσι ξεκινά η δημιουργία της δικής σας βιβλιοθήκης!</translation>
        </message>
    </context>
    <context>
        <name>JobMaterialTabItem</name>
        <message>
            <source>Select a Printer</source>
            <translation>Επιλέξτε εκτυπωτή</translation>
        </message>
    </context>
    <context>
        <name>JobQueue</name>
        <message>
            <source>Job was aborted.</source>
            <translation>Η εργασία διακόπηκε.</translation>
        </message>
        <message>
            <source>Finished generating print file.</source>
            <translation>Η δημιουργία του αρχείου εκτύπωσης ολοκληρώθηκε.</translation>
        </message>
        <message>
            <source>Nothing to engrave or cut.</source>
            <translation>Τίποτα για χάραξη ή κοπή.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Σφάλμα εκτύπωσης</translation>
        </message>
        <message>
            <source>The job "%1" has nothing to engrave or cut on its pages (is its drawing placed off the page?). Nothing was sent to the machine.</source>
            <translation>Η εργασία «%1» δεν έχει τίποτα για χάραξη ή κοπή στις σελίδες της (μήπως το σχέδιο είναι εκτός σελίδας;). Δεν στάλθηκε τίποτα στο μηχάνημα.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsEditDialog</name>
        <message>
            <source>Job Settings Information</source>
            <translation>Πληροφορίες ρυθμίσεων εργασίας</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_JobSettingsItem</name>
        <message>
            <source>Auto Focus</source>
            <translation>Αυτόματη εστίαση</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ενεργό</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Ανενεργό</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsListItem_SubFolder</name>
        <message>
            <source>Click here, or export your settings from a job, to populate this subfolder.</source>
            <translation>Κάντε κλικ εδώ ή εξαγάγετε τις ρυθμίσεις μιας εργασίας για να γεμίσει αυτός ο υποφάκελος.</translation>
        </message>
    </context>
    <context>
        <name>JobSettingsTab</name>
        <message>
            <source>Folders</source>
            <translation>Φάκελοι</translation>
        </message>
    </context>
    <context>
        <name>JobTab</name>
        <message>
            <source>Folders</source>
            <translation>Φάκελοι</translation>
        </message>
        <message>
            <source>No Uncategorized Jobs</source>
            <translation>Δεν υπάρχουν εργασίες χωρίς κατηγορία</translation>
        </message>
        <message>
            <source>Print some artwork from your favorite program.</source>
            <translation>Εκτυπώστε ένα σχέδιο από το αγαπημένο σας πρόγραμμα.</translation>
        </message>
    </context>
    <context>
        <name>LeftOutParts</name>
        <message>
            <source>Pictures that could not be read: %1</source>
            <translation>Εικόνες που δεν ήταν δυνατό να διαβαστούν: %1</translation>
        </message>
        <message>
            <source>Parts nested deeper than %1 levels</source>
            <translation>Μέρη ένθετα σε βάθος μεγαλύτερο από %1 επίπεδα</translation>
        </message>
        <message>
            <source>Copies of parts and pattern fills that would be too large</source>
            <translation>Αντίγραφα μερών και γεμίσματα μοτίβου που θα ήταν πολύ μεγάλα</translation>
        </message>
        <message>
            <source>Everything from line %1 on, where the drawing's text is damaged</source>
            <translation>Όλα από τη γραμμή %1 και μετά, όπου το κείμενο του σχεδίου είναι κατεστραμμένο</translation>
        </message>
        <message>
            <source>Markers (arrowheads and dots) at the ends and corners of lines</source>
            <translation>Δείκτες (αιχμές βελών και κουκκίδες) στα άκρα και στις γωνίες των γραμμών</translation>
        </message>
    </context>
    <context>
        <name>ListManager</name>
        <message>
            <source>Letter</source>
            <translation>Γράμμα</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Αριθμός</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Χαρακτήρας</translation>
        </message>
        <message>
            <source>Deleted Job</source>
            <translation>Διαγραμμένη εργασία</translation>
        </message>
        <message>
            <source>Search Results For %1</source>
            <translation>Αποτελέσματα αναζήτησης για %1</translation>
        </message>
    </context>
    <context>
        <name>ListReadWatch</name>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Αν το σφάλμα επιμένει, επικοινωνήστε με την υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>The job list could not be read whole from the database: jobs may be missing from it. No job was removed; please try again.</source>
            <translation>Η λίστα εργασιών δεν ήταν δυνατό να διαβαστεί ολόκληρη από τη βάση δεδομένων: ενδέχεται να λείπουν εργασίες από αυτήν. Δεν αφαιρέθηκε καμία εργασία· δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>The job folders could not be read whole from the database: folders may be missing from the list. No folder was removed; please try again.</source>
            <translation>Οι φάκελοι εργασιών δεν ήταν δυνατό να διαβαστούν ολόκληροι από τη βάση δεδομένων: ενδέχεται να λείπουν φάκελοι από τη λίστα. Δεν αφαιρέθηκε κανένας φάκελος· δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>The material library could not be read whole from the database: materials and job settings may be missing from it. Nothing was removed; please try again.</source>
            <translation>Η βιβλιοθήκη υλικών δεν ήταν δυνατό να διαβαστεί ολόκληρη από τη βάση δεδομένων: ενδέχεται να λείπουν υλικά και ρυθμίσεις εργασιών από αυτήν. Δεν αφαιρέθηκε τίποτα· δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>The print history of the machine could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Το ιστορικό εκτυπώσεων του μηχανήματος δεν ήταν δυνατό να διαβαστεί ολόκληρο από τη βάση δεδομένων: ενδέχεται να λείπουν εκτυπώσεις από αυτό. Δεν αφαιρέθηκε τίποτα· δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>The machine list could not be read whole from the database: machines may be missing from it. No machine was removed; please try again.</source>
            <translation>Η λίστα μηχανημάτων δεν ήταν δυνατό να διαβαστεί ολόκληρη από τη βάση δεδομένων: ενδέχεται να λείπουν μηχανήματα από αυτήν. Δεν αφαιρέθηκε κανένα μηχάνημα· δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>The print history of the job could not be read whole from the database: prints may be missing from it. Nothing was removed; please try again.</source>
            <translation>Το ιστορικό εκτυπώσεων της εργασίας δεν ήταν δυνατό να διαβαστεί ολόκληρο από τη βάση δεδομένων: ενδέχεται να λείπουν εκτυπώσεις από αυτό. Δεν αφαιρέθηκε τίποτα· δοκιμάστε ξανά.</translation>
        </message>
    </context>
    <context>
        <name>LocalSocketWorker</name>
        <message>
            <source>The %1 cannot link to the %2.</source>
            <translation>Το %1 δεν μπορεί να συνδεθεί με το %2.</translation>
        </message>
        <message>
            <source>This is commonly because the %1 is not currently running.</source>
            <translation>Συνήθως αυτό συμβαίνει επειδή το %1 δεν εκτελείται.</translation>
        </message>
        <message>
            <source>The program will now exit.</source>
            <translation>Το πρόγραμμα θα τερματιστεί τώρα.</translation>
        </message>
        <message>
            <source>Communication Link Error</source>
            <translation>Σφάλμα σύνδεσης επικοινωνίας</translation>
        </message>
    </context>
    <context>
        <name>Machine</name>
        <message>
            <source>Waveform</source>
            <translation>Κυματομορφή</translation>
        </message>
    </context>
    <context>
        <name>MachineAdvancedOptionsDialog</name>
        <message>
            <source>Advanced Options</source>
            <translation>Επιλογές για προχωρημένους</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>Choose a file</source>
            <translation>Επιλέξτε αρχείο</translation>
        </message>
        <message>
            <source>Backup and Restore</source>
            <translation>Αντίγραφα ασφαλείας και επαναφορά</translation>
        </message>
        <message>
            <source>Backup Configuration</source>
            <translation>Αντίγραφο ασφαλείας ρυθμίσεων</translation>
        </message>
        <message>
            <source>Restore Configuration</source>
            <translation>Επαναφορά ρυθμίσεων</translation>
        </message>
        <message>
            <source>Backup Saved Jobs</source>
            <translation>Αντίγραφο ασφαλείας αποθηκευμένων εργασιών</translation>
        </message>
        <message>
            <source>Restore Saved Jobs</source>
            <translation>Επαναφορά αποθηκευμένων εργασιών</translation>
        </message>
        <message>
            <source>Utilities</source>
            <translation>Βοηθητικά εργαλεία</translation>
        </message>
        <message>
            <source>Save Machine UI Screenshot</source>
            <translation>Αποθήκευση στιγμιότυπου οθόνης μηχανήματος</translation>
        </message>
    </context>
    <context>
        <name>MachineEditor</name>
        <message>
            <source>Not Installed</source>
            <translation>Δεν έχει εγκατασταθεί</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Πίνακας ελέγχου</translation>
        </message>
        <message>
            <source>Camera System</source>
            <translation>Σύστημα κάμερας</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Επιλογές για προχωρημένους</translation>
        </message>
        <message>
            <source>Upload Firmware</source>
            <translation>Αποστολή υλικολογισμικού</translation>
        </message>
        <message>
            <source>Upload Print File</source>
            <translation>Αποστολή αρχείου εκτύπωσης</translation>
        </message>
        <message>
            <source>Machine Name</source>
            <translation>Όνομα μηχανήματος</translation>
        </message>
        <message>
            <source>Printing Type</source>
            <translation>Τύπος εκτύπωσης</translation>
        </message>
        <message>
            <source>Ethernet</source>
            <translation>Ethernet</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Πρόγραμμα οδήγησης</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Διεύθυνση IP</translation>
        </message>
        <message>
            <source>Print Driver</source>
            <translation>Πρόγραμμα οδήγησης εκτύπωσης</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Σειριακός αριθμός</translation>
        </message>
        <message>
            <source>This is the serial number seen in the config menu.</source>
            <translation>Είναι ο σειριακός αριθμός που εμφανίζεται στο μενού ρυθμίσεων.</translation>
        </message>
        <message>
            <source>This is NOT the serial number printed on the back of the machine.</source>
            <translation>ΔΕΝ είναι ο σειριακός αριθμός που είναι τυπωμένος στο πίσω μέρος του μηχανήματος.</translation>
        </message>
        <message>
            <source>Machine Series</source>
            <translation>Σειρά μηχανήματος</translation>
        </message>
        <message>
            <source>Machine Type</source>
            <translation>Τύπος μηχανήματος</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Μέγεθος πεδίου</translation>
        </message>
        <message>
            <source>Laser Power</source>
            <translation>Ισχύς λέιζερ</translation>
        </message>
        <message>
            <source>Watts</source>
            <translation>Watt</translation>
        </message>
        <message>
            <source>Pexo System Installed</source>
            <translation>Εγκατεστημένο σύστημα Pexo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Αποθήκευση</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
        <message>
            <source>Laser systems need a valid, unique name and at least one valid laser.</source>
            <translation>Τα συστήματα λέιζερ χρειάζονται έγκυρο, μοναδικό όνομα και τουλάχιστον ένα έγκυρο λέιζερ.</translation>
        </message>
        <message>
            <source>The IP address is not valid: no machine can be reached there.</source>
            <translation>Η διεύθυνση IP δεν είναι έγκυρη: κανένα μηχάνημα δεν είναι προσβάσιμο εκεί.</translation>
        </message>
    </context>
    <context>
        <name>MachineItem</name>
        <message>
            <source>The USB cable is currently %1.</source>
            <translation>Το καλώδιο USB είναι αυτή τη στιγμή %1.</translation>
        </message>
        <message>
            <source>connected</source>
            <translation>συνδεδεμένο</translation>
        </message>
        <message>
            <source>disconnected</source>
            <translation>αποσυνδεδεμένο</translation>
        </message>
        <message>
            <source>Check the USB cable and the serial number.</source>
            <translation>Ελέγξτε το καλώδιο USB και τον σειριακό αριθμό.</translation>
        </message>
        <message>
            <source>The camera system is currently %1.</source>
            <translation>Το σύστημα κάμερας είναι αυτή τη στιγμή %1.</translation>
        </message>
        <message>
            <source>Check the Pexo ethernet cable and the serial number.</source>
            <translation>Ελέγξτε το καλώδιο Ethernet του Pexo και τον σειριακό αριθμό.</translation>
        </message>
        <message>
            <source>Check the ethernet cable or wifi settings.</source>
            <translation>Ελέγξτε το καλώδιο Ethernet ή τις ρυθμίσεις Wi-Fi.</translation>
        </message>
    </context>
    <context>
        <name>MachineSelector</name>
        <message>
            <source>Select a Printer</source>
            <translation>Επιλέξτε εκτυπωτή</translation>
        </message>
    </context>
    <context>
        <name>MachineTab</name>
        <message>
            <source>Move %1 Up</source>
            <translation>Μετακίνηση %1 πάνω</translation>
        </message>
        <message>
            <source>Laser System</source>
            <translation>Σύστημα λέιζερ</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Μετακίνηση %1 κάτω</translation>
        </message>
        <message>
            <source>Add Laser System</source>
            <translation>Προσθήκη συστήματος λέιζερ</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Διαγραφή %1</translation>
        </message>
        <message>
            <source>To get started, you'll first need to add a new laser system.</source>
            <translation>Για να ξεκινήσετε, προσθέστε πρώτα ένα νέο σύστημα λέιζερ.</translation>
        </message>
    </context>
    <context>
        <name>MachineTable</name>
        <message>
            <source>New Machine</source>
            <translation>Νέο μηχάνημα</translation>
        </message>
    </context>
    <context>
        <name>Machines</name>
        <message>
            <source>New Machine</source>
            <translation>Νέο μηχάνημα</translation>
        </message>
        <message>
            <source>Machine Naming Error</source>
            <translation>Σφάλμα ονόματος μηχανήματος</translation>
        </message>
        <message>
            <source>A machine called '%1' already exists!</source>
            <translation>Υπάρχει ήδη μηχάνημα με όνομα «%1»!</translation>
        </message>
        <message>
            <source>Please rename this machine to something unique.</source>
            <translation>Δώστε σε αυτό το μηχάνημα ένα μοναδικό όνομα.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Επιβεβαίωση διαγραφής</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this machine?</source>
            <translation>Θέλετε σίγουρα να διαγράψετε αυτό το μηχάνημα;</translation>
        </message>
        <message>
            <source>%1 and all materials associated with this machine will be deleted permanently.</source>
            <translation>Το %1 και όλα τα υλικά που σχετίζονται με αυτό το μηχάνημα θα διαγραφούν οριστικά.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The material library of the machine could not be written to the database. Another program may be using the database; the machine's provided material settings are as they were.</source>
            <translation>Η βιβλιοθήκη υλικών του μηχανήματος δεν ήταν δυνατό να εγγραφεί στη βάση δεδομένων. Ίσως κάποιο άλλο πρόγραμμα χρησιμοποιεί τη βάση δεδομένων· οι παρεχόμενες ρυθμίσεις υλικών του μηχανήματος παραμένουν ως είχαν.</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>JOBS</source>
            <translation>ΕΡΓΑΣΙΕΣ</translation>
        </message>
        <message>
            <source>MATERIAL SETTINGS</source>
            <translation>ΡΥΘΜΙΣΕΙΣ ΥΛΙΚΟΥ</translation>
        </message>
        <message>
            <source>JOB SETTINGS</source>
            <translation>ΡΥΘΜΙΣΕΙΣ ΕΡΓΑΣΙΑΣ</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>ΣΥΣΤΗΜΑ ΛΕΪΖΕΡ</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Select a Printer</source>
            <translation>Επιλέξτε εκτυπωτή</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Αποθήκευση</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Εκτύπωση</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Διαγραφή</translation>
        </message>
    </context>
    <context>
        <name>MainWindowJM</name>
        <message>
            <source>Reboot Notification</source>
            <translation>Ειδοποίηση επανεκκίνησης</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Το πρόγραμμα θα ανοίξει ξανά αυτόματα.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The test grid could not be saved to the database as a job. Another program may be using the database, or the disk may be full.</source>
            <translation>Το πλέγμα δοκιμής δεν ήταν δυνατό να αποθηκευτεί στη βάση δεδομένων ως εργασία. Ίσως άλλο πρόγραμμα χρησιμοποιεί τη βάση δεδομένων ή ο δίσκος είναι γεμάτος.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Αν το σφάλμα επιμένει, επικοινωνήστε με την υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>No test grid was made of these settings:</source>
            <translation>Δεν δημιουργήθηκε πλέγμα δοκιμής με αυτές τις ρυθμίσεις:</translation>
        </message>
        <message>
            <source>The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached the machine and print the others again.</source>
            <translation>Η ουρά εκτύπωσης του %1 είχε %2 εκτύπωση(-εις), που ίσως δεν στάλθηκαν. Ελέγξτε τι έφτασε στο μηχάνημα και εκτυπώστε ξανά τις υπόλοιπες.</translation>
        </message>
        <message>
            <source>Job Not Printed</source>
            <translation>Η εργασία δεν εκτυπώθηκε</translation>
        </message>
        <message>
            <source>The registration marks were found, but the job's position on them could not be stored, so the job was not printed. Another program may be using the database: print the job again.</source>
            <translation>Τα σημάδια ευθυγράμμισης βρέθηκαν, αλλά η θέση της εργασίας πάνω τους δεν ήταν δυνατό να αποθηκευτεί, οπότε η εργασία δεν εκτυπώθηκε. Ίσως κάποιο άλλο πρόγραμμα χρησιμοποιεί τη βάση δεδομένων: εκτυπώστε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>These prints were asked of the %1 and are not known to have reached the machine: %2. Check what reached the machine and print the others again.</source>
            <translation>Αυτές οι εκτυπώσεις ζητήθηκαν από το %1 και δεν είναι γνωστό αν έφτασαν στο μηχάνημα: %2. Ελέγξτε τι έφτασε στο μηχάνημα και εκτυπώστε ξανά τις υπόλοιπες.</translation>
        </message>
        <message>
            <source>The group the jobs were to go to was removed meanwhile; no job was moved.</source>
            <translation>Η ομάδα στην οποία θα πήγαιναν οι εργασίες αφαιρέθηκε στο μεταξύ· δεν μετακινήθηκε καμία εργασία.</translation>
        </message>
        <message>
            <source>A picked job was removed meanwhile; it was not moved.</source>
            <translation>Μια επιλεγμένη εργασία αφαιρέθηκε στο μεταξύ· δεν μετακινήθηκε.</translation>
        </message>
        <message>
            <source>Print Error</source>
            <translation>Σφάλμα εκτύπωσης</translation>
        </message>
        <message>
            <source>The job "%1" was not printed: another machine was chosen before its print could start. Choose the machine and print the job again.</source>
            <translation>Η εργασία «%1» δεν εκτυπώθηκε: επιλέχθηκε άλλο μηχάνημα πριν ξεκινήσει η εκτύπωσή της. Επιλέξτε το μηχάνημα και εκτυπώστε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>The job "%1" was not printed because its changes could not be saved to the database. Save the job again, then print it.</source>
            <translation>Η εργασία «%1» δεν εκτυπώθηκε, επειδή οι αλλαγές της δεν ήταν δυνατό να αποθηκευτούν στη βάση δεδομένων. Αποθηκεύστε ξανά την εργασία και έπειτα εκτυπώστε την.</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>Μη αποθηκευμένες αλλαγές</translation>
        </message>
        <message>
            <source>The changes could not be saved. The %1 ends once they are saved or the editor is closed without them.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση των αλλαγών. Το %1 τερματίζεται μόλις αποθηκευτούν ή κλείσει ο επεξεργαστής χωρίς αυτές.</translation>
        </message>
        <message>
            <source>and %1 more, all named in the program log</source>
            <translation>και %1 ακόμη, όλες αναφέρονται στο αρχείο καταγραφής του προγράμματος</translation>
        </message>
    </context>
    <context>
        <name>MaterialEditDialog</name>
        <message>
            <source>Material Information</source>
            <translation>Πληροφορίες υλικού</translation>
        </message>
        <message>
            <source>Edit Information</source>
            <translation>Επεξεργασία πληροφοριών</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Υποφάκελος</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Όνομα</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ρυθμίσεις</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Σημειώσεις</translation>
        </message>
        <message>
            <source>Provided by %1</source>
            <translation>Παρέχεται από %1</translation>
        </message>
        <message>
            <source>Type Notes Here</source>
            <translation>Γράψτε σημειώσεις εδώ</translation>
        </message>
    </context>
    <context>
        <name>MaterialTab</name>
        <message>
            <source>Engrave</source>
            <translation>Χάραξη</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Διαγράμμιση</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Διάνυσμα</translation>
        </message>
    </context>
    <context>
        <name>MessageDialogPrivate</name>
        <message>
            <source>Message</source>
            <translation>Μήνυμα</translation>
        </message>
        <message>
            <source>Do not show this message again?</source>
            <translation>Να μην εμφανίζεται ξανά αυτό το μήνυμα;</translation>
        </message>
        <message>
            <source>Click to see advanced options</source>
            <translation>Κάντε κλικ για επιλογές για προχωρημένους</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Επιλογές για προχωρημένους</translation>
        </message>
        <message>
            <source>Enable countdown</source>
            <translation>Ενεργοποίηση αντίστροφης μέτρησης</translation>
        </message>
        <message>
            <source>The countdown prevents users from closing the message box immediately. This enables Talvex to clearly communicate solutions to issues that users may come across. Do not disable this unless you are an advanced user.</source>
            <translation>Η αντίστροφη μέτρηση εμποδίζει το άμεσο κλείσιμο του μηνύματος. Έτσι η Talvex μπορεί να μεταφέρει με σαφήνεια λύσεις σε προβλήματα που μπορεί να προκύψουν. Μην την απενεργοποιήσετε αν δεν είστε προχωρημένος χρήστης.</translation>
        </message>
    </context>
    <context>
        <name>MoveCommand</name>
        <message>
            <source>Move Selection</source>
            <translation>Μετακίνηση επιλογής</translation>
        </message>
    </context>
    <context>
        <name>NewHatchArrayDialog</name>
        <message>
            <source>New Hatch Angle Array</source>
            <translation>Νέα σειρά γωνιών διαγράμμισης</translation>
        </message>
        <message>
            <source>Hatching Array %1</source>
            <translation>Σειρά διαγράμμισης %1</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>μοίρες</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Αρχή</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Βήμα</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Πλήθος</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Αποθήκευση</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditDialog</name>
        <message>
            <source>Send to JM</source>
            <translation>Αποστολή στο JM</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Απόρριψη</translation>
        </message>
    </context>
    <context>
        <name>NewJobEditsAtEnd</name>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση της εργασίας «%1» στη βάση δεδομένων· οι αλλαγές που έγιναν σε αυτήν δεν αποθηκεύτηκαν.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Αν το σφάλμα επιμένει, επικοινωνήστε με την υποστήριξη της Talvex.</translation>
        </message>
    </context>
    <context>
        <name>NewJobHandler</name>
        <message>
            <source>Dashboard Error</source>
            <translation>Σφάλμα Dashboard</translation>
        </message>
        <message>
            <source>The file could not be opened for reading.</source>
            <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου για ανάγνωση.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Σφάλμα βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Database could not add item to: %1.</source>
            <translation>Η βάση δεδομένων δεν μπόρεσε να προσθέσει στοιχείο στο: %1.</translation>
        </message>
        <message>
            <source>Job data</source>
            <translation>Δεδομένα εργασίας</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ρυθμίσεις</translation>
        </message>
        <message>
            <source>New jobs</source>
            <translation>Νέες εργασίες</translation>
        </message>
        <message>
            <source>The job "%1" is kept and will be stored as soon as the database is available.</source>
            <translation>Η εργασία «%1» διατηρείται και θα αποθηκευτεί μόλις η βάση δεδομένων γίνει διαθέσιμη.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be written to the disk.</source>
            <translation>Δεν ήταν δυνατή η εγγραφή της εργασίας εκτύπωσης «%1» στον δίσκο.</translation>
        </message>
        <message>
            <source>Discarding the job now.</source>
            <translation>Η εργασία απορρίπτεται τώρα.</translation>
        </message>
        <message>
            <source>The print job is empty: it holds no print data.</source>
            <translation>Η εργασία εκτύπωσης είναι κενή: δεν περιέχει δεδομένα εκτύπωσης.</translation>
        </message>
        <message>
            <source>The print job "%1" is empty: it holds no print data.</source>
            <translation>Η εργασία εκτύπωσης «%1» είναι κενή: δεν περιέχει δεδομένα εκτύπωσης.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again at the next start.</source>
            <translation>Η εργασία διατηρείται και θα παραληφθεί ξανά στην επόμενη εκκίνηση.</translation>
        </message>
        <message>
            <source>The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.</source>
            <translation>Η εργασία είναι πολύ μεγάλη: το σχέδιό της έχει πάνω από %1 μέρη, περισσότερα από όσα μπορεί να ανοίξει το Job Manager.</translation>
        </message>
        <message>
            <source>The job was cancelled in the dashboard.</source>
            <translation>Η εργασία ακυρώθηκε στο Dashboard.</translation>
        </message>
        <message>
            <source>The job is kept and taken in again as soon as there is room for it.</source>
            <translation>Η εργασία διατηρείται και θα παραληφθεί ξανά μόλις υπάρξει χώρος για αυτήν.</translation>
        </message>
        <message>
            <source>The printing system keeps the job and sends it again later.</source>
            <translation>Το σύστημα εκτύπωσης διατηρεί την εργασία και τη στέλνει ξανά αργότερα.</translation>
        </message>
        <message>
            <source>The print job could not be written to the disk.</source>
            <translation>Δεν ήταν δυνατή η εγγραφή της εργασίας εκτύπωσης στον δίσκο.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>Parts of the drawing could not be read and are left out of the job:</source>
            <translation>Ορισμένα μέρη του σχεδίου δεν ήταν δυνατό να διαβαστούν και παραλείπονται από την εργασία:</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Ορισμένα μέρη του σχεδίου της εργασίας «%1» δεν ήταν δυνατό να διαβαστούν και παραλείπονται από αυτήν:</translation>
        </message>
        <message>
            <source>The print job could not be taken in: too many files are open at once.</source>
            <translation>Δεν ήταν δυνατή η παραλαβή της εργασίας εκτύπωσης: υπάρχουν πάρα πολλά ανοιχτά αρχεία ταυτόχρονα.</translation>
        </message>
        <message>
            <source>The print job "%1" could not be taken in: too many files are open at once.</source>
            <translation>Δεν ήταν δυνατή η παραλαβή της εργασίας εκτύπωσης «%1»: υπάρχουν πάρα πολλά ανοιχτά αρχεία ταυτόχρονα.</translation>
        </message>
        <message>
            <source>The job "%1" is kept; its database file was removed, so it will be stored when the dashboard is started again.</source>
            <translation>Η εργασία «%1» διατηρείται· το αρχείο της βάσης δεδομένων αφαιρέθηκε, οπότε θα αποθηκευτεί όταν ο πίνακας ελέγχου ξεκινήσει ξανά.</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAll</name>
        <message>
            <source>Everything</source>
            <translation>Όλα</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryAttributeStrokeWidth</name>
        <message>
            <source>Vector</source>
            <translation>Διάνυσμα</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Χάραξη</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryIsImage</name>
        <message>
            <source>Images</source>
            <translation>Εικόνες</translation>
        </message>
    </context>
    <context>
        <name>NodeQueryPastedItems</name>
        <message>
            <source>Pasted Items</source>
            <translation>Επικολλημένα στοιχεία</translation>
        </message>
    </context>
    <context>
        <name>NodeQuerySelection</name>
        <message>
            <source>Selection</source>
            <translation>Επιλογή</translation>
        </message>
    </context>
    <context>
        <name>PasteCommand</name>
        <message>
            <source>Paste</source>
            <translation>Επικόλληση</translation>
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
            <translation>Χάραξη</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Διάνυσμα</translation>
        </message>
    </context>
    <context>
        <name>PreviewTab</name>
        <message>
            <source>Camera jobs must only have one page.</source>
            <translation>Οι εργασίες κάμερας πρέπει να έχουν μόνο μία σελίδα.</translation>
        </message>
        <message>
            <source>Camera jobs for the Sorvek are only supported through the %1.</source>
            <translation>Οι εργασίες κάμερας για το Sorvek υποστηρίζονται μόνο μέσω του %1.</translation>
        </message>
        <message>
            <source>Talvex Job Manager</source>
            <translation>Talvex Job Manager</translation>
        </message>
        <message>
            <source>Click on the %1 button to save the job to the %2 where the job can then be printed.</source>
            <translation>Κάντε κλικ στο κουμπί %1 για να αποθηκεύσετε την εργασία στο %2, από όπου μπορεί στη συνέχεια να εκτυπωθεί.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Αποστολή στο JM</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Σμίκρυνση</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Μεγέθυνση</translation>
        </message>
        <message>
            <source>To Fit</source>
            <translation>Προσαρμογή</translation>
        </message>
        <message>
            <source>To Table</source>
            <translation>Στην τράπεζα</translation>
        </message>
        <message>
            <source>No Laser System is Selected.</source>
            <translation>Δεν έχει επιλεγεί σύστημα λέιζερ.</translation>
        </message>
        <message>
            <source>This Page is Ignored and Will Not Print</source>
            <translation>Αυτή η σελίδα παραλείπεται και δεν θα εκτυπωθεί</translation>
        </message>
        <message>
            <source>Open the %1 and make sure there is at least one engraver in the %2 tab.</source>
            <translation>Ανοίξτε το %1 και βεβαιωθείτε ότι υπάρχει τουλάχιστον ένας χαράκτης στην καρτέλα %2.</translation>
        </message>
        <message>
            <source>LASER SYSTEM</source>
            <translation>ΣΥΣΤΗΜΑ ΛΕΪΖΕΡ</translation>
        </message>
        <message>
            <source>If there is already one or more existing engravers, make sure that one of them is selected.</source>
            <translation>Αν υπάρχουν ήδη ένας ή περισσότεροι χαράκτες, βεβαιωθείτε ότι έχει επιλεγεί ένας από αυτούς.</translation>
        </message>
        <message>
            <source>Select the checkbox next to the page number to re-enable this page</source>
            <translation>Επιλέξτε το πλαίσιο δίπλα στον αριθμό σελίδας για να ενεργοποιήσετε ξανά αυτή τη σελίδα</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Άνοιγμα %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Processes</source>
            <translation>Διεργασίες</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Επιλογή</translation>
        </message>
        <message>
            <source>Pages:</source>
            <translation>Σελίδες:</translation>
        </message>
        <message>
            <source>Print Page</source>
            <translation>Εκτύπωση σελίδας</translation>
        </message>
    </context>
    <context>
        <name>PreviewToolItem</name>
        <message>
            <source>Edit</source>
            <translation>Επεξεργασία</translation>
        </message>
        <message>
            <source>Pan</source>
            <translation>Μετακίνηση προβολής</translation>
        </message>
        <message>
            <source>Selection Tool</source>
            <translation>Εργαλείο επιλογής</translation>
        </message>
        <message>
            <source>Construction Line</source>
            <translation>Βοηθητική γραμμή</translation>
        </message>
        <message>
            <source>Revert To Original Graphics</source>
            <translation>Επαναφορά αρχικών γραφικών</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Αναίρεση</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Επανάληψη</translation>
        </message>
        <message>
            <source>Group Items</source>
            <translation>Ομαδοποίηση στοιχείων</translation>
        </message>
        <message>
            <source>Ungroup Items</source>
            <translation>Κατάργηση ομαδοποίησης</translation>
        </message>
        <message>
            <source>Flip Horizontally</source>
            <translation>Οριζόντια αναστροφή</translation>
        </message>
        <message>
            <source>Flip Vertically</source>
            <translation>Κατακόρυφη αναστροφή</translation>
        </message>
        <message>
            <source>Scale width and height proportionally</source>
            <translation>Αναλογική κλιμάκωση πλάτους και ύψους</translation>
        </message>
        <message>
            <source>Scale width and height independently</source>
            <translation>Ανεξάρτητη κλιμάκωση πλάτους και ύψους</translation>
        </message>
        <message>
            <source>Boundary</source>
            <translation>Όριο</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Κάμερα</translation>
        </message>
        <message>
            <source>Pause overhead video stream.</source>
            <translation>Παύση εικόνας κάμερας οροφής.</translation>
        </message>
        <message>
            <source>Start overhead video stream.</source>
            <translation>Έναρξη εικόνας κάμερας οροφής.</translation>
        </message>
        <message>
            <source>Reconnect to Vision System</source>
            <translation>Επανασύνδεση με το σύστημα όρασης</translation>
        </message>
        <message>
            <source>%1 Vision Controls</source>
            <translation>Χειριστήρια όρασης %1</translation>
        </message>
        <message>
            <source>Enable artwork contrast</source>
            <translation>Ενίσχυση αντίθεσης σχεδίου</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Αντιγραφή εικόνας φόντου</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>See more detail with %1</source>
            <translation>Περισσότερη λεπτομέρεια με %1</translation>
        </message>
        <message>
            <source>Don't Show Again</source>
            <translation>Να μην εμφανιστεί ξανά</translation>
        </message>
    </context>
    <context>
        <name>PrintFile</name>
        <message>
            <source>The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to the maximum value.</source>
            <translation>Η διάμετρος που δόθηκε είναι μεγαλύτερη από τη μέγιστη επιτρεπτή. Η διάμετρος μειώθηκε στη μέγιστη τιμή.</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Διάμετρος</translation>
        </message>
        <message>
            <source>Maximum Diameter</source>
            <translation>Μέγιστη διάμετρος</translation>
        </message>
        <message>
            <source>Print Warning</source>
            <translation>Προειδοποίηση εκτύπωσης</translation>
        </message>
    </context>
    <context>
        <name>PrintFileDialog</name>
        <message>
            <source>Upload Print File</source>
            <translation>Αποστολή αρχείου εκτύπωσης</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Αποστολή</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
        <message>
            <source>Improper print file detected</source>
            <translation>Εντοπίστηκε ακατάλληλο αρχείο εκτύπωσης</translation>
        </message>
    </context>
    <context>
        <name>PrintHistoryList</name>
        <message>
            <source>Job Manager Print History</source>
            <translation>Ιστορικό εκτυπώσεων Job Manager</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>Περισσότερα</translation>
        </message>
    </context>
    <context>
        <name>PrintQueue</name>
        <message>
            <source>Print Queue</source>
            <translation>Ουρά εκτύπωσης</translation>
        </message>
        <message>
            <source>No jobs are queued up to print...</source>
            <translation>Δεν υπάρχουν εργασίες σε αναμονή για εκτύπωση...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
    </context>
    <context>
        <name>PrintingHelper</name>
        <message>
            <source>Print Error</source>
            <translation>Σφάλμα εκτύπωσης</translation>
        </message>
        <message>
            <source>Cannot quick print a multi-paged Pexo job.</source>
            <translation>Δεν είναι δυνατή η γρήγορη εκτύπωση εργασίας Pexo πολλών σελίδων.</translation>
        </message>
        <message>
            <source>Registration Marks Error</source>
            <translation>Σφάλμα σημαδιών ευθυγράμμισης</translation>
        </message>
        <message>
            <source>There are no registration marks to hunt for.</source>
            <translation>Δεν υπάρχουν σημάδια ευθυγράμμισης για αναζήτηση.</translation>
        </message>
        <message>
            <source>There are registration marks that are outside of the machine table or are too close to the edge. The current job has been canceled to prevent the machine from crashing.</source>
            <translation>Υπάρχουν σημάδια ευθυγράμμισης εκτός της τράπεζας ή πολύ κοντά στην άκρη. Η εργασία ακυρώθηκε για να αποφευχθεί σύγκρουση του μηχανήματος.</translation>
        </message>
        <message>
            <source>Incompatible Machine</source>
            <translation>Μη συμβατό μηχάνημα</translation>
        </message>
        <message>
            <source>The current laser system is not able to hunt for registration marks. The current job has been canceled to prevent further issues.</source>
            <translation>Το τρέχον σύστημα λέιζερ δεν μπορεί να αναζητήσει σημάδια ευθυγράμμισης. Η εργασία ακυρώθηκε για να αποφευχθούν περαιτέρω προβλήματα.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The job could not be printed because it is no longer in the database. Another program may have removed it meanwhile.</source>
            <translation>Δεν ήταν δυνατή η εκτύπωση της εργασίας επειδή δεν βρίσκεται πλέον στη βάση δεδομένων. Ένα άλλο πρόγραμμα μπορεί να την αφαίρεσε στο μεταξύ.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Αν το σφάλμα επιμένει, επικοινωνήστε με την υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>The registration marks cannot be looked for yet: the system is short of resources. They are looked for as soon as the job can be read.</source>
            <translation>Τα σημάδια ευθυγράμμισης δεν μπορούν να αναζητηθούν ακόμη: το σύστημα δεν έχει αρκετούς πόρους. Θα αναζητηθούν μόλις μπορεί να διαβαστεί η εργασία.</translation>
        </message>
    </context>
    <context>
        <name>PrintingManager</name>
        <message>
            <source>Print Error</source>
            <translation>Σφάλμα εκτύπωσης</translation>
        </message>
        <message>
            <source>The job to print could not be found.</source>
            <translation>Δεν βρέθηκε η εργασία προς εκτύπωση.</translation>
        </message>
        <message>
            <source>The calibration print file is not available in this version.</source>
            <translation>Το αρχείο εκτύπωσης βαθμονόμησης δεν είναι διαθέσιμο σε αυτή την έκδοση.</translation>
        </message>
        <message>
            <source>Firmware Error</source>
            <translation>Σφάλμα υλικολογισμικού</translation>
        </message>
        <message>
            <source>The file you selected does not exist.</source>
            <translation>Το επιλεγμένο αρχείο δεν υπάρχει.</translation>
        </message>
        <message>
            <source>The file you selected cannot be opened.</source>
            <translation>Δεν είναι δυνατό το άνοιγμα του επιλεγμένου αρχείου.</translation>
        </message>
        <message>
            <source>The file you selected is empty.</source>
            <translation>Το επιλεγμένο αρχείο είναι κενό.</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Ενημέρωση υλικολογισμικού</translation>
        </message>
        <message>
            <source>The new firmware file is being sent to the machine.</source>
            <translation>Το νέο αρχείο υλικολογισμικού αποστέλλεται στο μηχάνημα.</translation>
        </message>
        <message>
            <source>Check the "%1" window to see the print progress. Once the firmware is sent, follow the instructions at the engraver.</source>
            <translation>Δείτε την πρόοδο στο παράθυρο «%1». Μόλις σταλεί το υλικολογισμικό, ακολουθήστε τις οδηγίες στον χαράκτη.</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Ουρά εκτύπωσης</translation>
        </message>
        <message>
            <source>Waiting for other queued items.</source>
            <translation>Αναμονή για άλλα στοιχεία της ουράς.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be read. The job was not printed.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση του σχεδίου της εργασίας «%1». Η εργασία δεν εκτυπώθηκε.</translation>
        </message>
        <message>
            <source>The machine to print the job "%1" to is no longer set up. The job was not printed.</source>
            <translation>Το μηχάνημα για την εκτύπωση της εργασίας «%1» δεν είναι πλέον ρυθμισμένο. Η εργασία δεν εκτυπώθηκε.</translation>
        </message>
        <message>
            <source>The settings of the job "%1" could not be read. The job was not printed.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων της εργασίας «%1». Η εργασία δεν εκτυπώθηκε.</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list before the print was sent. The print was not sent.</source>
            <translation>Το μηχάνημα της εκτύπωσης «%1» αφαιρέθηκε από τη λίστα μηχανημάτων πριν σταλεί η εκτύπωση. Η εκτύπωση δεν στάλθηκε.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Το μηχάνημα «%1» άλλαξε σε άλλο μοντέλο πριν σταλεί η εκτύπωση «%2». Η εκτύπωση δεν στάλθηκε· εκτυπώστε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: the program ended before its turn.</source>
            <translation>Η εκτύπωση «%1» δεν στάλθηκε: το πρόγραμμα τερματίστηκε πριν έρθει η σειρά της.</translation>
        </message>
        <message>
            <source>The machine to print the calibration pattern to is no longer set up. The pattern was not printed.</source>
            <translation>Το μηχάνημα για την εκτύπωση του μοτίβου βαθμονόμησης δεν είναι πλέον ρυθμισμένο. Το μοτίβο δεν εκτυπώθηκε.</translation>
        </message>
        <message>
            <source>The machine to send the file to is no longer set up. The file was not sent.</source>
            <translation>Το μηχάνημα στο οποίο θα σταλεί το αρχείο δεν είναι πλέον ρυθμισμένο. Το αρχείο δεν στάλθηκε.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Το μέγεθος πεδίου του μηχανήματος «%1» μειώθηκε πριν σταλεί η εκτύπωση «%2». Η εκτύπωση δεν στάλθηκε· εκτυπώστε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>The print "%1" was not sent: no thread could be started to send it (the system is short of resources). Print the job again.</source>
            <translation>Η εκτύπωση «%1» δεν στάλθηκε: δεν ήταν δυνατή η εκκίνηση νήματος για την αποστολή της (το σύστημα δεν έχει αρκετούς πόρους). Εκτυπώστε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>Print Not Recorded</source>
            <translation>Η εκτύπωση δεν καταγράφηκε</translation>
        </message>
        <message>
            <source>The job "%1" was sent to the machine "%2", but the print was not recorded in the job's print history and the machine's job history. The disk may be full, or another program may be using the database.</source>
            <translation>Η εργασία «%1» στάλθηκε στο μηχάνημα «%2», αλλά η εκτύπωση δεν καταγράφηκε στο ιστορικό εκτυπώσεων της εργασίας ούτε στο ιστορικό εργασιών του μηχανήματος. Ο δίσκος μπορεί να είναι πλήρης ή κάποιο άλλο πρόγραμμα να χρησιμοποιεί τη βάση δεδομένων.</translation>
        </message>
        <message>
            <source>These jobs were sent to their machines, but the prints were not recorded in the jobs' print histories and the machines' job histories. The disk may be full, or another program may be using the database.</source>
            <translation>Αυτές οι εργασίες στάλθηκαν στα μηχανήματά τους, αλλά οι εκτυπώσεις δεν καταγράφηκαν στα ιστορικά εκτυπώσεων των εργασιών ούτε στα ιστορικά εργασιών των μηχανημάτων. Ο δίσκος μπορεί να είναι πλήρης ή κάποιο άλλο πρόγραμμα να χρησιμοποιεί τη βάση δεδομένων.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed before the print "%2" was sent. The print was not sent; print the job again.</source>
            <translation>Η πηγή λέιζερ του μηχανήματος «%1» άλλαξε πριν σταλεί η εκτύπωση «%2». Η εκτύπωση δεν στάλθηκε· εκτυπώστε ξανά την εργασία.</translation>
        </message>
        <message>
            <source>The Dashboard ended unexpectedly while it was sending these prints. They may have reached their machines, but they are not recorded in the jobs' print histories and the machines' job histories. Check at the machines whether they were printed before printing them again:</source>
            <translation>Το Dashboard τερματίστηκε απροσδόκητα ενώ έστελνε αυτές τις εκτυπώσεις. Μπορεί να έφτασαν στα μηχανήματά τους, αλλά δεν έχουν καταγραφεί στα ιστορικά εκτύπωσης των εργασιών ούτε στα ιστορικά εργασιών των μηχανημάτων. Ελέγξτε στα μηχανήματα αν εκτυπώθηκαν πριν τις εκτυπώσετε ξανά:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>Parts of the drawing of the job "%1" could not be read and are left out of it:</source>
            <translation>Ορισμένα μέρη του σχεδίου της εργασίας «%1» δεν ήταν δυνατό να διαβαστούν και παραλείπονται από αυτήν:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>η σελίδα 1 από %1 έφτασε στο μηχάνημα, οι υπόλοιπες όχι</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>οι σελίδες 1 έως %1 από %2 έφτασαν στο μηχάνημα, οι υπόλοιπες όχι</translation>
        </message>
        <message>
            <source>The machine of the print "%1" was removed from the machine list while the print was being sent: %2.</source>
            <translation>Το μηχάνημα της εκτύπωσης «%1» αφαιρέθηκε από τη λίστα μηχανημάτων ενώ στελνόταν η εκτύπωση: %2.</translation>
        </message>
        <message>
            <source>The machine "%1" was changed to another model while the print "%2" was being sent: %3.</source>
            <translation>Το μηχάνημα «%1» άλλαξε σε άλλο μοντέλο ενώ στελνόταν η εκτύπωση «%2»: %3.</translation>
        </message>
        <message>
            <source>The laser source of the machine "%1" was changed while the print "%2" was being sent: %3.</source>
            <translation>Η πηγή λέιζερ του μηχανήματος «%1» άλλαξε ενώ στελνόταν η εκτύπωση «%2»: %3.</translation>
        </message>
        <message>
            <source>The field size of the machine "%1" was made smaller while the print "%2" was being sent: %3.</source>
            <translation>Το πεδίο εργασίας του μηχανήματος «%1» μικρύνθηκε ενώ στελνόταν η εκτύπωση «%2»: %3.</translation>
        </message>
        <message>
            <source>The program ended while the print "%1" was being sent: %2.</source>
            <translation>Το πρόγραμμα τερματίστηκε ενώ στελνόταν η εκτύπωση «%1»: %2.</translation>
        </message>
    </context>
    <context>
        <name>PrintsAtEnd</name>
        <message>
            <source>The program ended before these prints had reached their machines. They were not sent; print them again:</source>
            <translation>Το πρόγραμμα τερματίστηκε πριν αυτές οι εκτυπώσεις φτάσουν στα μηχανήματά τους. Δεν στάλθηκαν· εκτυπώστε τες ξανά:</translation>
        </message>
        <message>
            <source>page 1 of %1 reached the machine, the rest did not</source>
            <translation>η σελίδα 1 από %1 έφτασε στο μηχάνημα, οι υπόλοιπες όχι</translation>
        </message>
        <message>
            <source>pages 1 to %1 of %2 reached the machine, the rest did not</source>
            <translation>οι σελίδες 1 έως %1 από %2 έφτασαν στο μηχάνημα, οι υπόλοιπες όχι</translation>
        </message>
        <message>
            <source>"%1" to %2</source>
            <translation>«%1» προς %2</translation>
        </message>
        <message>
            <source>page %1 of %2 may have reached the machine; the pages before it reached it, those after it were not sent</source>
            <translation>η σελίδα %1 από %2 μπορεί να έφτασε στο μηχάνημα· οι σελίδες πριν από αυτή έφτασαν, όσες ακολουθούν δεν στάλθηκαν</translation>
        </message>
        <message>
            <source>The program ended while these prints waited for their machines to confirm them. Each machine had the whole print and may still print it: it is not recorded as printed and is not sent again. Check at the machine whether it was printed before printing it again:</source>
            <translation>Το πρόγραμμα τερματίστηκε ενώ αυτές οι εκτυπώσεις περίμεναν την επιβεβαίωση των μηχανημάτων τους. Κάθε μηχάνημα είχε ολόκληρη την εκτύπωση και μπορεί ακόμη να την εκτυπώσει: δεν καταγράφεται ως εκτυπωμένη και δεν αποστέλλεται ξανά. Ελέγξτε στο μηχάνημα αν εκτυπώθηκε πριν την εκτυπώσετε ξανά:</translation>
        </message>
        <message>
            <source>Print Not Confirmed</source>
            <translation>Η εκτύπωση δεν επιβεβαιώθηκε</translation>
        </message>
    </context>
    <context>
        <name>ProcessCommand</name>
        <message>
            <source>Create Process From Selection</source>
            <translation>Δημιουργία διεργασίας από την επιλογή</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Διαγραφή %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Διεργασία</translation>
        </message>
        <message>
            <source>Merge Processes</source>
            <translation>Συγχώνευση διεργασιών</translation>
        </message>
        <message>
            <source>Move Items to Process</source>
            <translation>Μετακίνηση στοιχείων σε διεργασία</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Διαχωρισμός κατά χρώμα</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>Unable to split this process by color.</source>
            <translation>Δεν είναι δυνατός ο διαχωρισμός αυτής της διεργασίας κατά χρώμα.</translation>
        </message>
        <message>
            <source>Check that there are multiple colors in this process.</source>
            <translation>Βεβαιωθείτε ότι η διεργασία περιέχει πολλά χρώματα.</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Διαχωρισμός κατά λεπτές γραμμές</translation>
        </message>
        <message>
            <source>Unable to split this process by hairlines.</source>
            <translation>Δεν είναι δυνατός ο διαχωρισμός αυτής της διεργασίας κατά λεπτές γραμμές.</translation>
        </message>
        <message>
            <source>Check that there are some objects with hairline outlines and some objects with fills or thick outlines.</source>
            <translation>Βεβαιωθείτε ότι υπάρχουν αντικείμενα με περίγραμμα λεπτής γραμμής και αντικείμενα με γέμισμα ή παχύ περίγραμμα.</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Διαγράμμιση</translation>
        </message>
        <message>
            <source>Import Job Settings</source>
            <translation>Εισαγωγή ρυθμίσεων εργασίας</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Εισαγωγή ρυθμίσεων υλικού</translation>
        </message>
        <message>
            <source>Some of the chosen items were not moved to this process.</source>
            <translation>Ορισμένα από τα επιλεγμένα αντικείμενα δεν μετακινήθηκαν σε αυτή τη διεργασία.</translation>
        </message>
        <message>
            <source>A vector process cuts only outlines: filled objects without an outline and images stay where they are.</source>
            <translation>Μια διανυσματική διεργασία κόβει μόνο περιγράμματα: τα γεμισμένα αντικείμενα χωρίς περίγραμμα και οι εικόνες μένουν εκεί που είναι.</translation>
        </message>
    </context>
    <context>
        <name>ProcessInfo</name>
        <message>
            <source>Delete %1</source>
            <translation>Διαγραφή %1</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>Διεργασία</translation>
        </message>
        <message>
            <source>Import Material Settings</source>
            <translation>Εισαγωγή ρυθμίσεων υλικού</translation>
        </message>
        <message>
            <source>Export to Material</source>
            <translation>Εξαγωγή σε υλικό</translation>
        </message>
    </context>
    <context>
        <name>ProcessItemPreview</name>
        <message>
            <source>Split by</source>
            <translation>Διαχωρισμός κατά</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Χρώμα</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Λεπτές γραμμές</translation>
        </message>
        <message>
            <source>Merge with</source>
            <translation>Συγχώνευση με</translation>
        </message>
    </context>
    <context>
        <name>ProcessLoopWorker</name>
        <message>
            <source>Finalizing processes.</source>
            <translation>Ολοκλήρωση διεργασιών.</translation>
        </message>
        <message>
            <source>Initializing processes.</source>
            <translation>Προετοιμασία διεργασιών.</translation>
        </message>
        <message>
            <source>Generating process data %1 of %2.</source>
            <translation>Δημιουργία δεδομένων διεργασίας %1 από %2.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQueryEditDialog</name>
        <message>
            <source>Create Process</source>
            <translation>Δημιουργία διεργασίας</translation>
        </message>
        <message>
            <source>Edit Process Query</source>
            <translation>Επεξεργασία ερωτήματος διεργασίας</translation>
        </message>
        <message>
            <source>Process Name</source>
            <translation>Όνομα διεργασίας</translation>
        </message>
        <message>
            <source>New Process</source>
            <translation>Νέα διεργασία</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Δώστε ένα όνομα.</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Τύπος διεργασίας</translation>
        </message>
        <message>
            <source>Select Objects By...</source>
            <translation>Επιλογή αντικειμένων κατά...</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Επιλογή</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Όλα τα υπόλοιπα</translation>
        </message>
        <message>
            <source>Color Only</source>
            <translation>Μόνο χρώμα</translation>
        </message>
        <message>
            <source>Images Only</source>
            <translation>Μόνο εικόνες</translation>
        </message>
        <message>
            <source>Hairlines Only</source>
            <translation>Μόνο λεπτές γραμμές</translation>
        </message>
        <message>
            <source>Fills Only</source>
            <translation>Μόνο γεμίσματα</translation>
        </message>
        <message>
            <source>Color and Hairlines</source>
            <translation>Χρώμα και λεπτές γραμμές</translation>
        </message>
        <message>
            <source>Color and Fills</source>
            <translation>Χρώμα και γεμίσματα</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Χρώμα</translation>
        </message>
        <message>
            <source>This query conflicts with the following query</source>
            <translation>Αυτό το ερώτημα συγκρούεται με το παρακάτω ερώτημα</translation>
        </message>
        <message>
            <source>More Information</source>
            <translation>Περισσότερες πληροφορίες</translation>
        </message>
        <message>
            <source>Query conflicts can occur when queries are not specific enough or when they have similar components to another query.</source>
            <translation>Συγκρούσεις προκύπτουν όταν τα ερωτήματα δεν είναι αρκετά συγκεκριμένα ή μοιάζουν με άλλο ερώτημα.</translation>
        </message>
        <message>
            <source>For example, if one query selects all filled objects, and another selects all blue obejcts, there is a potential conflict since some blue objects may also be filled. Instead, make the query select all blue hairline objects.</source>
            <translation>Για παράδειγμα, αν ένα ερώτημα επιλέγει όλα τα γεμισμένα αντικείμενα και ένα άλλο όλα τα μπλε, μπορεί να υπάρξει σύγκρουση, αφού κάποια μπλε αντικείμενα μπορεί να είναι και γεμισμένα. Αντί γι' αυτό, κάντε το ερώτημα να επιλέγει όλα τα μπλε αντικείμενα λεπτής γραμμής.</translation>
        </message>
    </context>
    <context>
        <name>ProcessQuerySummary</name>
        <message>
            <source>Color</source>
            <translation>Χρώμα</translation>
        </message>
        <message>
            <source>Hairlines</source>
            <translation>Λεπτές γραμμές</translation>
        </message>
        <message>
            <source>Fills</source>
            <translation>Γεμίσματα</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Εικόνες</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Επιλογή</translation>
        </message>
        <message>
            <source>Everything Else</source>
            <translation>Όλα τα υπόλοιπα</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Όλα</translation>
        </message>
        <message>
            <source>Complex</source>
            <translation>Σύνθετο</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Εμφάνιση</translation>
        </message>
    </context>
    <context>
        <name>ProcessSummary</name>
        <message>
            <source>Engrave</source>
            <translation>Χάραξη</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Διάνυσμα</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Διαγράμμιση</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ανενεργό</translation>
        </message>
        <message>
            <source>Process is Empty</source>
            <translation>Η διεργασία είναι κενή</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Ταχύτητα</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Ισχύς</translation>
        </message>
        <message>
            <source>Freq</source>
            <translation>Συχν.</translation>
        </message>
        <message>
            <source>Calculating run time...</source>
            <translation>Υπολογισμός χρόνου εκτέλεσης...</translation>
        </message>
        <message>
            <source>Run Time</source>
            <translation>Χρόνος εκτέλεσης</translation>
        </message>
        <message>
            <source>%1 hatch</source>
            <translation>%1 διαγράμμιση</translation>
        </message>
        <message>
            <source>%1 hatches</source>
            <translation>%1 διαγραμμίσεις</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettings</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Ρυθμίσεις Talvex</translation>
        </message>
    </context>
    <context>
        <name>ProgramSettingsDialog</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Ρυθμίσεις Talvex</translation>
        </message>
        <message>
            <source>Customize the Program</source>
            <translation>Προσαρμογή του προγράμματος</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Αποθήκευση</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Οθόνη</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Ειδοποιήσεις</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Βάση δεδομένων</translation>
        </message>
        <message>
            <source>Advanced Options</source>
            <translation>Επιλογές για προχωρημένους</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Σχετικά</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Γλώσσα</translation>
        </message>
        <message>
            <source>Default Length Units</source>
            <translation>Προεπιλεγμένη μονάδα μήκους</translation>
        </message>
        <message>
            <source>Clicking %1 will save the changes and restart the program.</source>
            <translation>Με κλικ στο %1 θα αποθηκευτούν οι αλλαγές και θα γίνει επανεκκίνηση του προγράμματος.</translation>
        </message>
        <message>
            <source>Uses the settings from the last job that was either sent to the %1 or printed from the %2.</source>
            <translation>Χρησιμοποιεί τις ρυθμίσεις της τελευταίας εργασίας που στάλθηκε στο %1 ή εκτυπώθηκε από το %2.</translation>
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
            <translation>Διαχωρίζει αυτόματα κατά χρώμα κάθε νέα εργασία που λαμβάνεται.</translation>
        </message>
        <message>
            <source>Automatically splits by hairlines whenever a new job is received.</source>
            <translation>Διαχωρίζει αυτόματα κατά λεπτές γραμμές κάθε νέα εργασία που λαμβάνεται.</translation>
        </message>
        <message>
            <source>Automatically splits by color and hairlines whenever a new job is received.</source>
            <translation>Διαχωρίζει αυτόματα κατά χρώμα και λεπτές γραμμές κάθε νέα εργασία που λαμβάνεται.</translation>
        </message>
        <message>
            <source>New Job Settings</source>
            <translation>Ρυθμίσεις νέων εργασιών</translation>
        </message>
        <message>
            <source>Previous Settings</source>
            <translation>Προηγούμενες ρυθμίσεις</translation>
        </message>
        <message>
            <source>Split by Color</source>
            <translation>Διαχωρισμός κατά χρώμα</translation>
        </message>
        <message>
            <source>Split by Hairlines</source>
            <translation>Διαχωρισμός κατά λεπτές γραμμές</translation>
        </message>
        <message>
            <source>Split by Color and Hairlines</source>
            <translation>Διαχωρισμός κατά χρώμα και λεπτές γραμμές</translation>
        </message>
        <message>
            <source>One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.</source>
            <translation>Ένα ή περισσότερα συστήματα λέιζερ έχουν προεπιλεγμένη ρύθμιση εργασίας. Αυτές οι ρυθμίσεις θα εισάγονται αυτόματα αντί για τη μέθοδο που περιγράφεται παραπάνω.</translation>
        </message>
        <message>
            <source>Open %1 Automatically</source>
            <translation>Αυτόματο άνοιγμα %1</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the %2 will automatically be opened.</source>
            <translation>Όταν αυτή η επιλογή είναι ενεργή, με κλικ στο %1 ανοίγει αυτόματα το %2.</translation>
        </message>
        <message>
            <source>Send to JM</source>
            <translation>Αποστολή στο JM</translation>
        </message>
        <message>
            <source>Discard After Printing</source>
            <translation>Απόρριψη μετά την εκτύπωση</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job will be discarded.</source>
            <translation>Όταν αυτή η επιλογή είναι ενεργή, με κλικ στο %1 η εργασία απορρίπτεται.</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Εκτύπωση</translation>
        </message>
        <message>
            <source>Auto Extend Margins</source>
            <translation>Αυτόματη επέκταση περιθωρίων</translation>
        </message>
        <message>
            <source>Automatically expands printable area to the full extents of the table for new jobs.</source>
            <translation>Επεκτείνει αυτόματα την εκτυπώσιμη περιοχή σε όλη την τράπεζα για νέες εργασίες.</translation>
        </message>
        <message>
            <source>Close After Saving</source>
            <translation>Κλείσιμο μετά την αποθήκευση</translation>
        </message>
        <message>
            <source>When %1 is clicked, and this option is on, the job edit dialog will be closed.</source>
            <translation>Όταν αυτή η επιλογή είναι ενεργή, με κλικ στο %1 κλείνει το παράθυρο επεξεργασίας εργασίας.</translation>
        </message>
        <message>
            <source>Close After Printing</source>
            <translation>Κλείσιμο μετά την εκτύπωση</translation>
        </message>
        <message>
            <source>Show Confirmation When...</source>
            <translation>Επιβεβαίωση κατά τη...</translation>
        </message>
        <message>
            <source>Deleting Machines</source>
            <translation>Διαγραφή μηχανημάτων</translation>
        </message>
        <message>
            <source>Deleting Folders</source>
            <translation>Διαγραφή φακέλων</translation>
        </message>
        <message>
            <source>Deleting Subfolders</source>
            <translation>Διαγραφή υποφακέλων</translation>
        </message>
        <message>
            <source>Deleting Jobs/Materials</source>
            <translation>Διαγραφή εργασιών/υλικών</translation>
        </message>
        <message>
            <source>Manage Database Contents</source>
            <translation>Διαχείριση περιεχομένου βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Backup Database</source>
            <translation>Αντίγραφο ασφαλείας βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Restore Database</source>
            <translation>Επαναφορά βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Compress Database</source>
            <translation>Συμπίεση βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Clear Entire Database</source>
            <translation>Εκκαθάριση όλης της βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Clear All Jobs</source>
            <translation>Εκκαθάριση όλων των εργασιών</translation>
        </message>
        <message>
            <source>Clear Uncategorized</source>
            <translation>Εκκαθάριση χωρίς κατηγορία</translation>
        </message>
        <message>
            <source>Clear Dashboard Jobs</source>
            <translation>Εκκαθάριση εργασιών Dashboard</translation>
        </message>
        <message>
            <source>Copyright %1 %2 All rights reserved.</source>
            <translation>Copyright %1 %2 Με επιφύλαξη παντός δικαιώματος.</translation>
        </message>
        <message>
            <source>Build Date</source>
            <translation>Ημερομηνία έκδοσης</translation>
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
            <translation>Λύση διακομιστή μεσολάβησης</translation>
        </message>
        <message>
            <source>This option fixes issues caused by using a proxy network.</source>
            <translation>Αυτή η επιλογή διορθώνει προβλήματα από τη χρήση δικτύου διακομιστή μεσολάβησης.</translation>
        </message>
        <message>
            <source>Disable Cameras</source>
            <translation>Απενεργοποίηση καμερών</translation>
        </message>
        <message>
            <source>This option disables all camera features.</source>
            <translation>Αυτή η επιλογή απενεργοποιεί όλες τις λειτουργίες κάμερας.</translation>
        </message>
        <message>
            <source>Video Feed On</source>
            <translation>Εικόνα ενεργή</translation>
        </message>
        <message>
            <source>This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.</source>
            <translation>Αυτή η επιλογή καθορίζει αν εμφανίζεται εικόνα στα παράθυρα επεξεργασίας εργασιών. Η εικόνα εναλλάσσεται με την επιλογή %1 σε αυτά τα παράθυρα.</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Βίντεο</translation>
        </message>
        <message>
            <source>Hairline Threshold</source>
            <translation>Όριο λεπτής γραμμής</translation>
        </message>
        <message>
            <source>Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.</source>
            <translation>Διαδρομές με πάχος μικρότερο ή ίσο με αυτή την τιμή θεωρούνται λεπτές γραμμές κατά τον διαχωρισμό διεργασιών.</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Ίντσες</translation>
        </message>
        <message>
            <source>Centimeters</source>
            <translation>Εκατοστά</translation>
        </message>
        <message>
            <source>Millimeters</source>
            <translation>Χιλιοστά</translation>
        </message>
        <message>
            <source>Line Stitching</source>
            <translation>Συρραφή γραμμών</translation>
        </message>
        <message>
            <source>Separate Whitespace</source>
            <translation>Διαχωρισμός κενού χώρου</translation>
        </message>
    </context>
    <context>
        <name>PropertyRow_Color</name>
        <message>
            <source>Standard Colors</source>
            <translation>Τυπικά χρώματα</translation>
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
            <translation>Ανενεργό</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Χάραξη</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Διαγράμμιση</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Διάνυσμα</translation>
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
            <translation>Δεν έχει εγκατασταθεί</translation>
        </message>
        <message>
            <source>User Already Connected</source>
            <translation>Ο χρήστης είναι ήδη συνδεδεμένος</translation>
        </message>
        <message>
            <source>Calibraion processing running. Cannot connect to vision system.</source>
            <translation>Εκτελείται βαθμονόμηση. Δεν είναι δυνατή η σύνδεση με το σύστημα όρασης.</translation>
        </message>
        <message>
            <source>Machine is set up as %1 but found %2 overhead camera(s). Please make sure the machine is configured properly.</source>
            <translation>Το μηχάνημα έχει ρυθμιστεί ως %1, αλλά βρέθηκαν %2 κάμερες οροφής. Ελέγξτε τη ρύθμιση του μηχανήματος.</translation>
        </message>
        <message>
            <source>Do you want to disconnect user "%1" from vision system?</source>
            <translation>Θέλετε να αποσυνδέσετε τον χρήστη «%1» από το σύστημα όρασης;</translation>
        </message>
        <message>
            <source>Hatching %1</source>
            <translation>Διαγράμμιση %1</translation>
        </message>
        <message>
            <source>Program Error</source>
            <translation>Σφάλμα προγράμματος</translation>
        </message>
        <message>
            <source>The %1 can only be started through the %2.</source>
            <translation>Το %1 μπορεί να ξεκινήσει μόνο μέσω του %2.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Σφάλμα Dashboard</translation>
        </message>
        <message>
            <source>An instance of the %1 is already running. Close out of the existing instance and then try again.</source>
            <translation>Εκτελείται ήδη μια παρουσία του %1. Κλείστε την και δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>Job was aborted.</source>
            <translation>Η εργασία διακόπηκε.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written, so the %2 cannot start.</source>
            <translation>Δεν είναι δυνατή η εγγραφή στον φάκελο %1, επομένως το %2 δεν μπορεί να ξεκινήσει.</translation>
        </message>
        <message>
            <source>The local connections of the %1 cannot be made in the folder %2, so the %1 cannot start.</source>
            <translation>Δεν είναι δυνατή η δημιουργία των τοπικών συνδέσεων του %1 στον φάκελο %2, επομένως το %1 δεν μπορεί να ξεκινήσει.</translation>
        </message>
        <message>
            <source>The %1 may have only %2 files open at a time, too few to start. Raise this limit (ulimit -n) and start the %1 again.</source>
            <translation>Το %1 μπορεί να έχει ανοιχτά μόνο %2 αρχεία ταυτόχρονα, πολύ λίγα για να ξεκινήσει. Αυξήστε αυτό το όριο (ulimit -n) και ξεκινήστε ξανά το %1.</translation>
        </message>
        <message>
            <source>The crash detection system of the %1 does not start, so the %1 cannot start.</source>
            <translation>Το σύστημα ανίχνευσης σφαλμάτων του %1 δεν ξεκινά, επομένως το %1 δεν μπορεί να ξεκινήσει.</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Το Job Manager δεν μπορεί να ανοίξει όσο γίνεται επαναφορά της βάσης δεδομένων. Θα ανοίξει μόλις γίνει επανεκκίνηση του προγράμματος.</translation>
        </message>
    </context>
    <context>
        <name>QTalvexApplication</name>
        <message>
            <source>The program will now exit.</source>
            <translation>Το πρόγραμμα θα τερματιστεί τώρα.</translation>
        </message>
        <message>
            <source>OpenGL Incompatibility</source>
            <translation>Ασυμβατότητα OpenGL</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL.</source>
            <translation>Το τρέχον πρόγραμμα οδήγησης γραφικών δεν υποστηρίζει OpenGL.</translation>
        </message>
        <message>
            <source>The current graphics driver does not support OpenGL 3.0 or newer.</source>
            <translation>Το τρέχον πρόγραμμα οδήγησης γραφικών δεν υποστηρίζει OpenGL 3.0 ή νεότερο.</translation>
        </message>
        <message>
            <source>The program has encountered an unexpected error</source>
            <translation>Το πρόγραμμα αντιμετώπισε απροσδόκητο σφάλμα</translation>
        </message>
        <message>
            <source>A crash log has been created</source>
            <translation>Δημιουργήθηκε αρχείο καταγραφής σφάλματος</translation>
        </message>
        <message>
            <source>Use the troubleshooting tools in the Program Settings dialog (by clicking the %1 icon) to report this issue.</source>
            <translation>Αναφέρετε το πρόβλημα με τα εργαλεία αντιμετώπισης προβλημάτων στο παράθυρο Ρυθμίσεις προγράμματος (κάνοντας κλικ στο εικονίδιο %1).</translation>
        </message>
        <message>
            <source>heartbeat</source>
            <translation>παλμός</translation>
        </message>
    </context>
    <context>
        <name>QmlDatabaseModel</name>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may have removed the item meanwhile.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση των αλλαγών στη βάση δεδομένων. Ένα άλλο πρόγραμμα μπορεί να αφαίρεσε το στοιχείο στο μεταξύ.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Αν το σφάλμα επιμένει, επικοινωνήστε με την υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database. Another program may be using it; please try again.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση των αλλαγών στη βάση δεδομένων. Ίσως τη χρησιμοποιεί άλλο πρόγραμμα· δοκιμάστε ξανά.</translation>
        </message>
        <message>
            <source>The changes could not be saved to the database; please try again.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση των αλλαγών στη βάση δεδομένων· δοκιμάστε ξανά.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialFolderModel</name>
        <message>
            <source>Delete Confirmation</source>
            <translation>Επιβεβαίωση διαγραφής</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Θέλετε σίγουρα να διαγράψετε αυτόν τον φάκελο;</translation>
        </message>
        <message>
            <source>%1 and all items/subfolders within this folder will be deleted permanently.</source>
            <translation>Το %1 και όλα τα στοιχεία και οι υποφάκελοί του θα διαγραφούν οριστικά.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobMaterialModel</name>
        <message>
            <source>Are you sure you want to delete this subfolder?</source>
            <translation>Θέλετε σίγουρα να διαγράψετε αυτόν τον υποφάκελο;</translation>
        </message>
        <message>
            <source>%1 and all items within this subfolder will be deleted permanently.</source>
            <translation>Το %1 και όλα τα στοιχεία του θα διαγραφούν οριστικά.</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this item?</source>
            <translation>Θέλετε σίγουρα να διαγράψετε αυτό το στοιχείο;</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Επιβεβαίωση διαγραφής</translation>
        </message>
        <message>
            <source>Initial Print</source>
            <translation>Αρχική εκτύπωση</translation>
        </message>
        <message>
            <source>Saved As New</source>
            <translation>Αποθηκεύτηκε ως νέο</translation>
        </message>
        <message>
            <source>Non-Existant Machine</source>
            <translation>Ανύπαρκτο μηχάνημα</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The material could not be imported: it could not be read from the database. Another program may have removed it meanwhile.</source>
            <translation>Δεν ήταν δυνατή η εισαγωγή του υλικού: δεν ήταν δυνατή η ανάγνωσή του από τη βάση δεδομένων. Ένα άλλο πρόγραμμα ενδέχεται να το έχει αφαιρέσει στο μεταξύ.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: they could not be read from the database. Another program may have removed them meanwhile.</source>
            <translation>Δεν ήταν δυνατή η εισαγωγή των ρυθμίσεων εργασίας: δεν ήταν δυνατή η ανάγνωσή τους από τη βάση δεδομένων. Ένα άλλο πρόγραμμα ενδέχεται να τις έχει αφαιρέσει στο μεταξύ.</translation>
        </message>
        <message>
            <source>The material could not be imported: another program has changed it meanwhile into a material of another kind.</source>
            <translation>Δεν ήταν δυνατή η εισαγωγή του υλικού: ένα άλλο πρόγραμμα το άλλαξε στο μεταξύ σε υλικό άλλου είδους.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Επιλέξτε έγκυρο υποφάκελο αποθήκευσης.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Επιλέξτε έγκυρο φάκελο αποθήκευσης.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: their stored settings are damaged or empty.</source>
            <translation>Δεν ήταν δυνατή η εισαγωγή των ρυθμίσεων εργασίας: οι αποθηκευμένες ρυθμίσεις τους είναι κατεστραμμένες ή κενές.</translation>
        </message>
        <message>
            <source>The material could not be imported: its stored settings are damaged or empty.</source>
            <translation>Δεν ήταν δυνατή η εισαγωγή του υλικού: οι αποθηκευμένες ρυθμίσεις του είναι κατεστραμμένες ή κενές.</translation>
        </message>
        <message>
            <source>The job settings could not be imported: these of their settings hold no valid value: %1.</source>
            <translation>Δεν ήταν δυνατή η εισαγωγή των ρυθμίσεων εργασίας: αυτές οι ρυθμίσεις τους δεν έχουν έγκυρη τιμή: %1.</translation>
        </message>
        <message>
            <source>The material could not be imported: these of its settings hold no valid value: %1.</source>
            <translation>Δεν ήταν δυνατή η εισαγωγή του υλικού: αυτές οι ρυθμίσεις του δεν έχουν έγκυρη τιμή: %1.</translation>
        </message>
    </context>
    <context>
        <name>QmlJobModel</name>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>Unable to print job because data has not been fully saved to the database.</source>
            <translation>Δεν είναι δυνατή η εκτύπωση της εργασίας επειδή τα δεδομένα δεν έχουν αποθηκευτεί πλήρως στη βάση δεδομένων.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Αν το σφάλμα επιμένει, επικοινωνήστε με την υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database. Another program may have removed it meanwhile; the changes are still in the job editor.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση της εργασίας στη βάση δεδομένων. Ένα άλλο πρόγραμμα μπορεί να την αφαίρεσε στο μεταξύ· οι αλλαγές βρίσκονται ακόμη στον επεξεργαστή εργασιών.</translation>
        </message>
        <message>
            <source>The job could not be saved to the database; the changes are still in the job editor.</source>
            <translation>Η εργασία δεν ήταν δυνατό να αποθηκευτεί στη βάση δεδομένων· οι αλλαγές βρίσκονται ακόμη στον επεξεργαστή εργασιών.</translation>
        </message>
        <message>
            <source>The drawing of the job could not be saved to the database. Another program may have removed it or be using the database; the changes are still in the job editor.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση του σχεδίου της εργασίας στη βάση δεδομένων. Ίσως άλλο πρόγραμμα το αφαίρεσε ή χρησιμοποιεί τη βάση δεδομένων· οι αλλαγές βρίσκονται ακόμη στον επεξεργαστή εργασιών.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database. Another program may have removed it meanwhile; the changes made to it were not saved.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση της εργασίας «%1» στη βάση δεδομένων. Ένα άλλο πρόγραμμα μπορεί να την αφαίρεσε στο μεταξύ· οι αλλαγές που έγιναν σε αυτήν δεν αποθηκεύτηκαν.</translation>
        </message>
        <message>
            <source>The job "%1" could not be saved to the database; the changes made to it were not saved.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση της εργασίας «%1» στη βάση δεδομένων· οι αλλαγές που έγιναν σε αυτήν δεν αποθηκεύτηκαν.</translation>
        </message>
        <message>
            <source>The drawing of the job "%1" could not be saved to the database. Another program may have removed it or be using the database; the changes made to it were not saved.</source>
            <translation>Δεν ήταν δυνατή η αποθήκευση του σχεδίου της εργασίας «%1» στη βάση δεδομένων. Ίσως άλλο πρόγραμμα το αφαίρεσε ή χρησιμοποιεί τη βάση δεδομένων· οι αλλαγές που έγιναν σε αυτό δεν αποθηκεύτηκαν.</translation>
        </message>
        <message>
            <source>The job was moved or removed while the question was open; nothing was deleted.</source>
            <translation>Η εργασία μετακινήθηκε ή αφαιρέθηκε ενώ η ερώτηση ήταν ανοιχτή· δεν διαγράφηκε τίποτα.</translation>
        </message>
    </context>
    <context>
        <name>QmlManager</name>
        <message>
            <source>No Laser</source>
            <translation>Χωρίς λέιζερ</translation>
        </message>
        <message>
            <source>Waveform</source>
            <translation>Κυματομορφή</translation>
        </message>
        <message>
            <source>Extended</source>
            <translation>Εκτεταμένο</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The machine action cannot start yet: the system is short of resources. It starts as soon as it can.</source>
            <translation>Η ενέργεια του μηχανήματος δεν μπορεί να ξεκινήσει ακόμη: το σύστημα δεν έχει αρκετούς πόρους. Θα ξεκινήσει μόλις γίνει δυνατό.</translation>
        </message>
    </context>
    <context>
        <name>QmlStructureProcess</name>
        <message>
            <source>Selection</source>
            <translation>Επιλογή</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>You are about to edit a complex process query. Only simple queries can be created or edited.</source>
            <translation>Πρόκειται να επεξεργαστείτε ένα σύνθετο ερώτημα διεργασίας. Μόνο απλά ερωτήματα μπορούν να δημιουργηθούν ή να επεξεργαστούν.</translation>
        </message>
        <message>
            <source>Complex queries will be overwritten if changes are saved.</source>
            <translation>Τα σύνθετα ερωτήματα θα αντικατασταθούν αν αποθηκευτούν οι αλλαγές.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Θέλετε να συνεχίσετε;</translation>
        </message>
    </context>
    <context>
        <name>QmlWindow</name>
        <message>
            <source>Talvex Settings</source>
            <translation>Ρυθμίσεις Talvex</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Αντιμετώπιση προβλημάτων</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Άνοιγμα %1</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>Print Queue</source>
            <translation>Ουρά εκτύπωσης</translation>
        </message>
    </context>
    <context>
        <name>QmlWindowApplication</name>
        <message>
            <source>Backup Database</source>
            <translation>Αντίγραφο ασφαλείας βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Database Compression</source>
            <translation>Συμπίεση βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Compressing...</source>
            <translation>Συμπίεση...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The previous job data may not have been fully saved to the database.</source>
            <translation>Τα προηγούμενα δεδομένα εργασίας ίσως δεν αποθηκεύτηκαν πλήρως στη βάση δεδομένων.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Αν το σφάλμα επιμένει, επικοινωνήστε με την υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>Reboot Notification</source>
            <translation>Ειδοποίηση επανεκκίνησης</translation>
        </message>
        <message>
            <source>Closing the program now.</source>
            <translation>Κλείσιμο του προγράμματος.</translation>
        </message>
        <message>
            <source>The program will automatically reopen.</source>
            <translation>Το πρόγραμμα θα ανοίξει ξανά αυτόματα.</translation>
        </message>
        <message>
            <source>Database Files</source>
            <translation>Αρχεία βάσης δεδομένων</translation>
        </message>
        <message>
            <source>No file selected</source>
            <translation>Δεν επιλέχθηκε αρχείο</translation>
        </message>
        <message>
            <source>Save Database</source>
            <translation>Αποθήκευση βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Database Backup Error</source>
            <translation>Σφάλμα αντιγράφου ασφαλείας βάσης δεδομένων</translation>
        </message>
        <message>
            <source>The database could not be backed up.</source>
            <translation>Δεν ήταν δυνατή η δημιουργία αντιγράφου ασφαλείας της βάσης δεδομένων.</translation>
        </message>
        <message>
            <source>The database can be compressed by %1</source>
            <translation>Η βάση δεδομένων μπορεί να συμπιεστεί κατά %1</translation>
        </message>
        <message>
            <source>Would you like to compress the database?</source>
            <translation>Θέλετε να συμπιέσετε τη βάση δεδομένων;</translation>
        </message>
        <message>
            <source>Choosing to do so may take a couple of minutes and will require a program restart.</source>
            <translation>Αυτό μπορεί να διαρκέσει λίγα λεπτά και θα απαιτήσει επανεκκίνηση του προγράμματος.</translation>
        </message>
        <message>
            <source>Database compression failed.</source>
            <translation>Η συμπίεση της βάσης δεδομένων απέτυχε.</translation>
        </message>
        <message>
            <source>Database Backup Request</source>
            <translation>Αίτημα αντιγράφου ασφαλείας</translation>
        </message>
        <message>
            <source>Would you like to backup this database before restoring to a previous database file?</source>
            <translation>Θέλετε να δημιουργήσετε αντίγραφο ασφαλείας αυτής της βάσης δεδομένων πριν την επαναφορά σε προηγούμενο αρχείο;</translation>
        </message>
        <message>
            <source>Cancelling restore process.</source>
            <translation>Ακύρωση επαναφοράς.</translation>
        </message>
        <message>
            <source>Open Database File</source>
            <translation>Άνοιγμα αρχείου βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Database Restore Error</source>
            <translation>Σφάλμα επαναφοράς βάσης δεδομένων</translation>
        </message>
        <message>
            <source>The database could not be restored.</source>
            <translation>Δεν ήταν δυνατή η επαναφορά της βάσης δεδομένων.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Το αρχείο %1 δεν υπάρχει.</translation>
        </message>
        <message>
            <source>Delete Confirmation</source>
            <translation>Επιβεβαίωση διαγραφής</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the contents of the entire database?</source>
            <translation>Θέλετε σίγουρα να διαγράψετε το περιεχόμενο όλης της βάσης δεδομένων;</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all jobs in the database?</source>
            <translation>Θέλετε σίγουρα να διαγράψετε όλες τις εργασίες της βάσης δεδομένων;</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all queued jobs in the database?</source>
            <translation>Θέλετε σίγουρα να διαγράψετε όλες τις εργασίες σε αναμονή της βάσης δεδομένων;</translation>
        </message>
        <message>
            <source>Are you sure you want to delete all uncategorized jobs in the database?</source>
            <translation>Θέλετε σίγουρα να διαγράψετε όλες τις εργασίες χωρίς κατηγορία της βάσης δεδομένων;</translation>
        </message>
        <message>
            <source>The database is about to be updated. It is recommended that you backup the database.</source>
            <translation>Η βάση δεδομένων πρόκειται να ενημερωθεί. Συνιστάται να δημιουργήσετε αντίγραφο ασφαλείας.</translation>
        </message>
        <message>
            <source>Would you like to backup the database before proceding?</source>
            <translation>Θέλετε να δημιουργήσετε αντίγραφο ασφαλείας της βάσης δεδομένων πριν συνεχίσετε;</translation>
        </message>
        <message>
            <source>A newer database has been detected. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Εντοπίστηκε νεότερη βάση δεδομένων. Για να αποφευχθεί αλλοίωση, θα δημιουργηθεί αντίγραφο ασφαλείας της υπάρχουσας βάσης και θα αφαιρεθεί.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Θέλετε να συνεχίσετε;</translation>
        </message>
        <message>
            <source>Incompatible Database</source>
            <translation>Μη συμβατή βάση δεδομένων</translation>
        </message>
        <message>
            <source>The main database could not be deleted.</source>
            <translation>Δεν ήταν δυνατή η διαγραφή της κύριας βάσης δεδομένων.</translation>
        </message>
        <message>
            <source>The configuration database could not be deleted.</source>
            <translation>Δεν ήταν δυνατή η διαγραφή της βάσης δεδομένων ρυθμίσεων.</translation>
        </message>
        <message>
            <source>Database Error</source>
            <translation>Σφάλμα βάσης δεδομένων</translation>
        </message>
        <message>
            <source>Unreadable Database</source>
            <translation>Μη αναγνώσιμη βάση δεδομένων</translation>
        </message>
        <message>
            <source>The version of the database cannot be read, so the database can neither be used nor updated. To prevent corruption, the existing database will be backed up and removed.</source>
            <translation>Η έκδοση της βάσης δεδομένων δεν μπορεί να διαβαστεί, επομένως η βάση δεδομένων δεν μπορεί ούτε να χρησιμοποιηθεί ούτε να ενημερωθεί. Για να αποφευχθεί αλλοίωση, θα δημιουργηθεί αντίγραφο ασφαλείας της υπάρχουσας βάσης και θα αφαιρεθεί.</translation>
        </message>
        <message>
            <source>Database Update Error</source>
            <translation>Σφάλμα ενημέρωσης βάσης δεδομένων</translation>
        </message>
        <message>
            <source>The database cannot be updated: its tables are not those of its version. It was left as it is.</source>
            <translation>Η βάση δεδομένων δεν μπορεί να ενημερωθεί: οι πίνακές της δεν αντιστοιχούν στην έκδοσή της. Παρέμεινε ως είχε.</translation>
        </message>
        <message>
            <source>The database could not be copied before the update. It was left as it is.</source>
            <translation>Δεν ήταν δυνατή η αντιγραφή της βάσης δεδομένων πριν από την ενημέρωση. Παρέμεινε ως είχε.</translation>
        </message>
        <message>
            <source>A step of the update failed.</source>
            <translation>Ένα βήμα της ενημέρωσης απέτυχε.</translation>
        </message>
        <message>
            <source>The database update failed, and the database could not be restored (%1). Its copy from before the update is %2.</source>
            <translation>Η ενημέρωση της βάσης δεδομένων απέτυχε και δεν ήταν δυνατή η επαναφορά της (%1). Το αντίγραφό της από πριν την ενημέρωση είναι το %2.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update.</source>
            <translation>Η ενημέρωση της βάσης δεδομένων απέτυχε. Η βάση δεδομένων επανήλθε στην κατάσταση που είχε πριν από την ενημέρωση.</translation>
        </message>
        <message>
            <source>The database could not be cleared.</source>
            <translation>Δεν ήταν δυνατή η εκκαθάριση της βάσης δεδομένων.</translation>
        </message>
        <message>
            <source>The Job Manager did not close.</source>
            <translation>Το Job Manager δεν έκλεισε.</translation>
        </message>
        <message>
            <source>Database Restore</source>
            <translation>Επαναφορά βάσης δεδομένων</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are not in the restored database; print them again:</source>
            <translation>Αυτές οι εργασίες που εκτυπώθηκαν στη σουίτα δεν υπάρχουν στη βάση δεδομένων που επαναφέρθηκε· εκτυπώστε τις ξανά:</translation>
        </message>
        <message>
            <source>The database was cleared, but the program settings could not be reset.</source>
            <translation>Η βάση δεδομένων εκκαθαρίστηκε, αλλά δεν ήταν δυνατή η επαναφορά των ρυθμίσεων του προγράμματος.</translation>
        </message>
        <message>
            <source>These jobs printed into the suite are in the restored database without the changes made to them since the backup:</source>
            <translation>Αυτές οι εργασίες που εκτυπώθηκαν στη σουίτα υπάρχουν στη βάση δεδομένων που επαναφέρθηκε χωρίς τις αλλαγές που έγιναν σε αυτές μετά το αντίγραφο ασφαλείας:</translation>
        </message>
        <message>
            <source>Job Manager</source>
            <translation>Job Manager</translation>
        </message>
        <message>
            <source>The Job Manager could not be started.</source>
            <translation>Το Job Manager δεν ήταν δυνατό να ξεκινήσει.</translation>
        </message>
        <message>
            <source>The database is in use by another program. Close that program and start the dashboard again. The database was left as it is.</source>
            <translation>Η βάση δεδομένων χρησιμοποιείται από άλλο πρόγραμμα. Κλείστε αυτό το πρόγραμμα και ξεκινήστε ξανά τον πίνακα ελέγχου. Η βάση δεδομένων έμεινε ως είχε.</translation>
        </message>
        <message>
            <source>The database file cannot be written, so it cannot be updated. The database was left as it is.</source>
            <translation>Το αρχείο της βάσης δεδομένων δεν μπορεί να εγγραφεί, επομένως δεν μπορεί να ενημερωθεί. Η βάση δεδομένων έμεινε ως είχε.</translation>
        </message>
        <message>
            <source>Not every job of the replaced database could be read. Jobs printed into the suite since the backup may be missing from the restored database; print them again if they are.</source>
            <translation>Δεν ήταν δυνατή η ανάγνωση όλων των εργασιών της βάσης δεδομένων που αντικαταστάθηκε. Εργασίες που εκτυπώθηκαν στη σουίτα μετά το αντίγραφο ασφαλείας ενδέχεται να λείπουν από τη βάση δεδομένων που επαναφέρθηκε· εκτυπώστε τις ξανά αν λείπουν.</translation>
        </message>
        <message>
            <source>Dashboard Error</source>
            <translation>Σφάλμα Dashboard</translation>
        </message>
        <message>
            <source>The Dashboard has run out of open files. The Job Manager and the printer driver cannot reach it for now, and prints sent to it wait. Close programs you do not need; the waiting prints come in once files are free again.</source>
            <translation>Το Dashboard εξάντλησε τα ανοιχτά αρχεία του. Το Job Manager και το πρόγραμμα οδήγησης του εκτυπωτή δεν μπορούν να το φτάσουν προς το παρόν, και οι εκτυπώσεις που του αποστέλλονται περιμένουν. Κλείστε τα προγράμματα που δεν χρειάζεστε· οι εκτυπώσεις σε αναμονή θα φτάσουν μόλις ελευθερωθούν ξανά αρχεία.</translation>
        </message>
        <message>
            <source>The database update failed. The database was restored to its state before the update, but the settings the update changed could not be put back yet; that is tried again at the next start.</source>
            <translation>Η ενημέρωση της βάσης δεδομένων απέτυχε. Η βάση δεδομένων επαναφέρθηκε στην κατάστασή της πριν από την ενημέρωση, αλλά οι ρυθμίσεις που άλλαξε η ενημέρωση δεν ήταν ακόμη δυνατό να επαναφερθούν· θα γίνει νέα προσπάθεια στην επόμενη εκκίνηση.</translation>
        </message>
        <message>
            <source>The disk that holds the database is full, so the database cannot be read. Make room on the disk and start the dashboard again. The database was left as it is.</source>
            <translation>Ο δίσκος που περιέχει τη βάση δεδομένων είναι πλήρης, οπότε η βάση δεδομένων δεν μπορεί να διαβαστεί. Ελευθερώστε χώρο στον δίσκο και ξεκινήστε ξανά τον πίνακα ελέγχου. Η βάση δεδομένων έμεινε ως είχε.</translation>
        </message>
        <message>
            <source>Material Library</source>
            <translation>Βιβλιοθήκη υλικών</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place of the one in use, which stays in use.</source>
            <translation>Η βιβλιοθήκη υλικών που συνοδεύει το πρόγραμμα δεν μπόρεσε να αντικαταστήσει αυτήν που χρησιμοποιείται, η οποία παραμένει σε χρήση.</translation>
        </message>
        <message>
            <source>The material library that comes with the program could not be put in place: machines added now get none of its material settings.</source>
            <translation>Η βιβλιοθήκη υλικών που συνοδεύει το πρόγραμμα δεν μπόρεσε να τοποθετηθεί: τα μηχανήματα που προστίθενται τώρα δεν λαμβάνουν καμία από τις ρυθμίσεις υλικών της.</translation>
        </message>
        <message>
            <source>The program's installation may be damaged: install it again.</source>
            <translation>Η εγκατάσταση του προγράμματος μπορεί να είναι κατεστραμμένη: εγκαταστήστε το ξανά.</translation>
        </message>
        <message>
            <source>The disk may be full: make room on it and start the Dashboard again.</source>
            <translation>Ο δίσκος μπορεί να είναι πλήρης: ελευθερώστε χώρο και εκκινήστε ξανά το Dashboard.</translation>
        </message>
        <message>
            <source>The %1 that is already running did not answer: it may be busy or closing. Start the %1 again in a moment.</source>
            <translation>Το %1 που εκτελείται ήδη δεν απάντησε: ίσως είναι απασχολημένο ή κλείνει. Ξεκινήστε ξανά το %1 σε λίγο.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was replaced by %1: the database in use is the one from before the restore. Restore the file again to use it.</source>
            <translation>Το Dashboard τερματίστηκε πριν αντικατασταθεί η βάση δεδομένων από το %1: η βάση δεδομένων σε χρήση είναι αυτή από πριν την επαναφορά. Επαναφέρετε ξανά το αρχείο για να το χρησιμοποιήσετε.</translation>
        </message>
        <message>
            <source>The Dashboard ended before the database was backed up to %1: back it up again.</source>
            <translation>Το Dashboard τερματίστηκε πριν δημιουργηθεί αντίγραφο ασφαλείας της βάσης δεδομένων στο %1: δημιουργήστε ξανά το αντίγραφο ασφαλείας.</translation>
        </message>
        <message>
            <source>The Job Manager cannot be opened while the database is being restored. It opens once the program has restarted.</source>
            <translation>Το Job Manager δεν μπορεί να ανοίξει όσο γίνεται επαναφορά της βάσης δεδομένων. Θα ανοίξει μόλις γίνει επανεκκίνηση του προγράμματος.</translation>
        </message>
        <message>
            <source>Another program is serving at the Dashboard's connection %1. Prints from the printer driver and the Job Manager may not reach the Dashboard while it does. Close that program; the Dashboard takes the connection over once it is free.</source>
            <translation>Ένα άλλο πρόγραμμα εξυπηρετεί τη σύνδεση %1 του Dashboard. Οι εκτυπώσεις από το πρόγραμμα οδήγησης του εκτυπωτή και το Job Manager ενδέχεται να μη φτάνουν στο Dashboard όσο συμβαίνει αυτό. Κλείστε αυτό το πρόγραμμα· το Dashboard αναλαμβάνει τη σύνδεση μόλις ελευθερωθεί.</translation>
        </message>
        <message>
            <source>The Dashboard cannot open its connection %1: %2. Prints from the printer driver and the Job Manager cannot reach the Dashboard until it can; it keeps trying.</source>
            <translation>Το Dashboard δεν μπορεί να ανοίξει τη σύνδεσή του %1: %2. Οι εκτυπώσεις από το πρόγραμμα οδήγησης του εκτυπωτή και το Job Manager δεν μπορούν να φτάσουν στο Dashboard μέχρι να τα καταφέρει· συνεχίζει να προσπαθεί.</translation>
        </message>
    </context>
    <context>
        <name>RecentChangesDialog</name>
        <message>
            <source>Recent Changes</source>
            <translation>Πρόσφατες αλλαγές</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>We made some important changes recently!</source>
            <translation>Κάναμε πρόσφατα μερικές σημαντικές αλλαγές!</translation>
        </message>
        <message>
            <source>The default value for air assist has changed:</source>
            <translation>Η προεπιλεγμένη τιμή της υποβοήθησης αέρα άλλαξε:</translation>
        </message>
        <message>
            <source>New engrave processes have air assist off by default and new vector processes have air assist on by default.</source>
            <translation>Οι νέες διεργασίες χάραξης έχουν την υποβοήθηση αέρα απενεργοποιημένη από προεπιλογή και οι νέες διανυσματικές ενεργοποιημένη.</translation>
        </message>
        <message>
            <source>This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.</source>
            <translation>Αυτό αφορά μόνο συστήματα %1. Τα υπόλοιπα συστήματα δεν επηρεάζονται και έχουν πάντα την υποβοήθηση αέρα απενεργοποιημένη από προεπιλογή, αν υπάρχει.</translation>
        </message>
        <message>
            <source>Previously, air assist was on by default for all processes when using %1 systems.</source>
            <translation>Παλαιότερα η υποβοήθηση αέρα ήταν ενεργή από προεπιλογή για όλες τις διεργασίες στα συστήματα %1.</translation>
        </message>
    </context>
    <context>
        <name>ReferenceCommand</name>
        <message>
            <source>Move Reference</source>
            <translation>Μετακίνηση σημείου αναφοράς</translation>
        </message>
    </context>
    <context>
        <name>ResizeCommand</name>
        <message>
            <source>Resize Selection</source>
            <translation>Αλλαγή μεγέθους επιλογής</translation>
        </message>
    </context>
    <context>
        <name>RotateCommand</name>
        <message>
            <source>Rotate Selection</source>
            <translation>Περιστροφή επιλογής</translation>
        </message>
    </context>
    <context>
        <name>SaveAsDialog</name>
        <message>
            <source>Save As</source>
            <translation>Αποθήκευση ως</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Αντιγραφή</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Όνομα</translation>
        </message>
        <message>
            <source>Please enter in a name.</source>
            <translation>Δώστε ένα όνομα.</translation>
        </message>
        <message>
            <source>Machine</source>
            <translation>Μηχάνημα</translation>
        </message>
        <message>
            <source>No Laser Systems</source>
            <translation>Χωρίς συστήματα λέιζερ</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Φάκελος</translation>
        </message>
        <message>
            <source>No Folders</source>
            <translation>Χωρίς φακέλους</translation>
        </message>
        <message>
            <source>There needs to be at least one folder to choose from.</source>
            <translation>Πρέπει να υπάρχει τουλάχιστον ένας φάκελος για επιλογή.</translation>
        </message>
        <message>
            <source>Please choose a valid folder to save to.</source>
            <translation>Επιλέξτε έγκυρο φάκελο αποθήκευσης.</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Υποφάκελος</translation>
        </message>
        <message>
            <source>No Subfolders</source>
            <translation>Χωρίς υποφακέλους</translation>
        </message>
        <message>
            <source>There needs to be at least one subfolder to choose from.</source>
            <translation>Πρέπει να υπάρχει τουλάχιστον ένας υποφάκελος για επιλογή.</translation>
        </message>
        <message>
            <source>Please choose a valid subfolder to save to.</source>
            <translation>Επιλέξτε έγκυρο υποφάκελο αποθήκευσης.</translation>
        </message>
    </context>
    <context>
        <name>SearchBarSimple</name>
        <message>
            <source>Search</source>
            <translation>Αναζήτηση</translation>
        </message>
        <message>
            <source>Cancel Search</source>
            <translation>Ακύρωση αναζήτησης</translation>
        </message>
    </context>
    <context>
        <name>SearchSortBar</name>
        <message>
            <source>Standard</source>
            <translation>Τυπικό</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Δημιουργήθηκε</translation>
        </message>
        <message>
            <source>Last Printed</source>
            <translation>Τελευταία εκτύπωση</translation>
        </message>
        <message>
            <source>Alphabetical</source>
            <translation>Αλφαβητικά</translation>
        </message>
    </context>
    <context>
        <name>SerialCommManager</name>
        <message>
            <source>Serial Number</source>
            <translation>Σειριακός αριθμός</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Κωδικός σφάλματος</translation>
        </message>
        <message>
            <source>Error Text</source>
            <translation>Κείμενο σφάλματος</translation>
        </message>
        <message>
            <source>Connection Error</source>
            <translation>Σφάλμα σύνδεσης</translation>
        </message>
        <message>
            <source>An error occured in communicating with an engraver.</source>
            <translation>Παρουσιάστηκε σφάλμα στην επικοινωνία με χαράκτη.</translation>
        </message>
    </context>
    <context>
        <name>SetGrabNodeCommand</name>
        <message>
            <source>Move Node</source>
            <translation>Μετακίνηση κόμβου</translation>
        </message>
    </context>
    <context>
        <name>SettingKeys</name>
        <message>
            <source>Hatching %1</source>
            <translation>Διαγράμμιση %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsGenerator</name>
        <message>
            <source>The grid is %1 x %2 inches; the machine's table is %3 x %4 inches.</source>
            <translation>Το πλέγμα είναι %1 x %2 ίντσες· η τράπεζα του μηχανήματος είναι %3 x %4 ίντσες.</translation>
        </message>
        <message>
            <source>The grid is %1 x %2 %3; the machine's table is %4 x %5 %3.</source>
            <translation>Το πλέγμα είναι %1 x %2 %3· η τράπεζα του μηχανήματος είναι %4 x %5 %3.</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorDialog</name>
        <message>
            <source>Job Generator</source>
            <translation>Δημιουργός εργασιών</translation>
        </message>
        <message>
            <source>Quick Sample Grid Generation</source>
            <translation>Γρήγορη δημιουργία πλέγματος δοκιμών</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Μικρό</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Μεσαίο</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Μεγάλο</translation>
        </message>
        <message>
            <source>Engrave</source>
            <translation>Χάραξη</translation>
        </message>
        <message>
            <source>Hatch</source>
            <translation>Διαγράμμιση</translation>
        </message>
        <message>
            <source>Vector</source>
            <translation>Διάνυσμα</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Ταχύτητα</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Ισχύς</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Συχνότητα</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Κύμα</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Πάχος</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Ανάλυση</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Διάχυση κουκκίδων</translation>
        </message>
        <message>
            <source>Spacing</source>
            <translation>Απόσταση</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Γωνία</translation>
        </message>
        <message>
            <source>deg.</source>
            <translation>μοίρες</translation>
        </message>
        <message>
            <source>Passes</source>
            <translation>Περάσματα</translation>
        </message>
        <message>
            <source>Generated X: %1</source>
            <translation>Δημιουργήθηκε X: %1</translation>
        </message>
        <message>
            <source>%1 (%2-%3)</source>
            <translation>%1 (%2-%3)</translation>
        </message>
        <message>
            <source>Generated X: %1 / Y: %2</source>
            <translation>Δημιουργήθηκε X: %1 / Y: %2</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Φάκελος</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Υποφάκελος</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Όνομα</translation>
        </message>
        <message>
            <source>Grid Properties</source>
            <translation>Ιδιότητες πλέγματος</translation>
        </message>
        <message>
            <source>Element Size</source>
            <translation>Μέγεθος στοιχείου</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Στήλες</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Γραμμές</translation>
        </message>
        <message>
            <source>Auto Focus</source>
            <translation>Αυτόματη εστίαση</translation>
        </message>
        <message>
            <source>Output Position</source>
            <translation>Θέση εξόδου</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Κέντρο</translation>
        </message>
        <message>
            <source>Top-Left</source>
            <translation>Πάνω αριστερά</translation>
        </message>
        <message>
            <source>Field Size</source>
            <translation>Μέγεθος πεδίου</translation>
        </message>
        <message>
            <source>Process Type</source>
            <translation>Τύπος διεργασίας</translation>
        </message>
        <message>
            <source>Cycles</source>
            <translation>Κύκλοι</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Λέιζερ</translation>
        </message>
        <message>
            <source>X Axis</source>
            <translation>Άξονας X</translation>
        </message>
        <message>
            <source>Min</source>
            <translation>Ελάχ.</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Μέγ.</translation>
        </message>
        <message>
            <source>Y Axis</source>
            <translation>Άξονας Y</translation>
        </message>
        <message>
            <source>Grayscale</source>
            <translation>Κλίμακα του γκρι</translation>
        </message>
        <message>
            <source>Vector Grid</source>
            <translation>Διανυσματικό πλέγμα</translation>
        </message>
        <message>
            <source>Unidirectional</source>
            <translation>Μονής κατεύθυνσης</translation>
        </message>
        <message>
            <source>Hatch Type</source>
            <translation>Τύπος διαγράμμισης</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Σάρωση</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Σάρωση S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Μία κατεύθυνση</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Περίγραμμα</translation>
        </message>
    </context>
    <context>
        <name>SettingsGeneratorWorker</name>
        <message>
            <source>Warning</source>
            <translation>Προειδοποίηση</translation>
        </message>
        <message>
            <source>The test grid cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Το πλέγμα δοκιμής δεν μπορεί να δημιουργηθεί ακόμη: το σύστημα δεν έχει αρκετούς πόρους. Θα δημιουργηθεί μόλις γίνει δυνατό.</translation>
        </message>
    </context>
    <context>
        <name>SettingsImportContainer</name>
        <message>
            <source>There are no materials to be imported.</source>
            <translation>Δεν υπάρχουν υλικά για εισαγωγή.</translation>
        </message>
    </context>
    <context>
        <name>SettingsViewBasicEditable</name>
        <message>
            <source>Speed</source>
            <translation>Ταχύτητα</translation>
        </message>
        <message>
            <source>The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.</source>
            <translation>Η μέγιστη ταχύτητα καθορίζεται από τη μέγιστη ταχύτητα του περιστροφικού και τη διάμετρο του αντικειμένου που τοποθετείται σε αυτό.</translation>
        </message>
        <message>
            <source>This speed limitation does not apply to hatch patterns with a zero angle.</source>
            <translation>Αυτός ο περιορισμός ταχύτητας δεν ισχύει για μοτίβα διαγράμμισης με μηδενική γωνία.</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Ισχύς</translation>
        </message>
        <message>
            <source>Frequency</source>
            <translation>Συχνότητα</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Κύμα</translation>
        </message>
    </context>
    <context>
        <name>SliderInputControl</name>
        <message>
            <source>Minimum Value</source>
            <translation>Ελάχιστη τιμή</translation>
        </message>
        <message>
            <source>Maximum Value</source>
            <translation>Μέγιστη τιμή</translation>
        </message>
    </context>
    <context>
        <name>StampControl</name>
        <message>
            <source>Ink</source>
            <translation>Μελάνι</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Βάση</translation>
        </message>
    </context>
    <context>
        <name>SubFolderItem</name>
        <message>
            <source>Empty Subfolder</source>
            <translation>Κενός υποφάκελος</translation>
        </message>
        <message>
            <source>Click here to add a new custom item to your library.</source>
            <translation>Κάντε κλικ εδώ για να προσθέσετε ένα δικό σας στοιχείο στη βιβλιοθήκη.</translation>
        </message>
        <message>
            <source>Click here to quickly add items from the uncategorized folder.</source>
            <translation>Κάντε κλικ εδώ για γρήγορη προσθήκη στοιχείων από τον φάκελο χωρίς κατηγορία.</translation>
        </message>
        <message>
            <source>Click to Minimize</source>
            <translation>Κλικ για ελαχιστοποίηση</translation>
        </message>
        <message>
            <source>Click to Expand</source>
            <translation>Κλικ για ανάπτυξη</translation>
        </message>
        <message>
            <source>%1 Items</source>
            <translation>%1 στοιχεία</translation>
        </message>
        <message>
            <source>Move %1 Up</source>
            <translation>Μετακίνηση %1 πάνω</translation>
        </message>
        <message>
            <source>Subfolder</source>
            <translation>Υποφάκελος</translation>
        </message>
        <message>
            <source>Move %1 Down</source>
            <translation>Μετακίνηση %1 κάτω</translation>
        </message>
        <message>
            <source>Edit %1 Name</source>
            <translation>Επεξεργασία ονόματος %1</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <translation>Διαγραφή %1</translation>
        </message>
        <message>
            <source>New Item</source>
            <translation>Νέο στοιχείο</translation>
        </message>
        <message>
            <source>From Uncategorized</source>
            <translation>Από χωρίς κατηγορία</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Δημιουργία</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Αποδοχή</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ακύρωση</translation>
        </message>
    </context>
    <context>
        <name>SvgDoc</name>
        <message>
            <source>There are more than %1 colors in this job.</source>
            <translation>Η εργασία έχει περισσότερα από %1 χρώματα.</translation>
        </message>
        <message>
            <source>Would you like to continue?</source>
            <translation>Θέλετε να συνεχίσετε;</translation>
        </message>
        <message>
            <source>Continue?</source>
            <translation>Συνέχεια;</translation>
        </message>
    </context>
    <context>
        <name>TableElement</name>
        <message>
            <source>On</source>
            <translation>Ενεργό</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ανενεργό</translation>
        </message>
    </context>
    <context>
        <name>TalvexBrowseLocation</name>
        <message>
            <source>All files (*.*)</source>
            <translation>Όλα τα αρχεία (*.*)</translation>
        </message>
        <message>
            <source>Select a file</source>
            <translation>Επιλέξτε αρχείο</translation>
        </message>
        <message>
            <source>Choose a Firmware File</source>
            <translation>Επιλέξτε αρχείο υλικολογισμικού</translation>
        </message>
    </context>
    <context>
        <name>TextButton</name>
        <message>
            <source>Button</source>
            <translation>Κουμπί</translation>
        </message>
    </context>
    <context>
        <name>Toggle</name>
        <message>
            <source>On</source>
            <translation>Ενεργό</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ανενεργό</translation>
        </message>
    </context>
    <context>
        <name>ToggleSwitch</name>
        <message>
            <source>On</source>
            <translation>Ενεργό</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ανενεργό</translation>
        </message>
    </context>
    <context>
        <name>TransformCommand</name>
        <message>
            <source>Transform Item</source>
            <translation>Μετασχηματισμός στοιχείου</translation>
        </message>
    </context>
    <context>
        <name>Troubleshooter</name>
        <message>
            <source>Invalid Email Detected</source>
            <translation>Μη έγκυρο email</translation>
        </message>
        <message>
            <source>We were unable to validate this email address, do you want to change it?</source>
            <translation>Δεν ήταν δυνατή η επαλήθευση αυτής της διεύθυνσης email. Θέλετε να την αλλάξετε;</translation>
        </message>
        <message>
            <source>Troubleshooting Report</source>
            <translation>Αναφορά αντιμετώπισης προβλημάτων</translation>
        </message>
        <message>
            <source>Could not add notes to the troubleshooting package.</source>
            <translation>Δεν ήταν δυνατή η προσθήκη σημειώσεων στο πακέτο αντιμετώπισης προβλημάτων.</translation>
        </message>
        <message>
            <source>The folder of the help file could not be opened. The help file is here:</source>
            <translation>Δεν ήταν δυνατό να ανοίξει ο φάκελος του αρχείου βοήθειας. Το αρχείο βοήθειας βρίσκεται εδώ:</translation>
        </message>
        <message>
            <source>The troubleshooting package cannot be made yet: the system is short of resources. It is made as soon as it can be.</source>
            <translation>Το πακέτο αντιμετώπισης προβλημάτων δεν μπορεί να δημιουργηθεί ακόμη: το σύστημα δεν έχει αρκετούς πόρους. Θα δημιουργηθεί μόλις γίνει δυνατό.</translation>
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
            <translation>Εντοπίστηκε κατάρρευση</translation>
        </message>
        <message>
            <source>Troubleshooting</source>
            <translation>Αντιμετώπιση προβλημάτων</translation>
        </message>
        <message>
            <source>Create a Help File</source>
            <translation>Δημιουργία αρχείου βοήθειας</translation>
        </message>
        <message>
            <source>Generate Report</source>
            <translation>Δημιουργία αναφοράς</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>We've detected that the %1 recently crashed. We recommend generating a help file and uploading it directly to Talvex. This will help us fix the issue in future releases.</source>
            <translation>Εντοπίσαμε ότι το %1 κατέρρευσε πρόσφατα. Συνιστούμε να δημιουργήσετε αρχείο βοήθειας και να το στείλετε απευθείας στην Talvex. Έτσι θα διορθώσουμε το πρόβλημα σε επόμενες εκδόσεις.</translation>
        </message>
        <message>
            <source>Include database (recommended)</source>
            <translation>Συμπερίληψη βάσης δεδομένων (συνιστάται)</translation>
        </message>
        <message>
            <source>All job data will be collected</source>
            <translation>Θα συλλεχθούν όλα τα δεδομένα εργασιών</translation>
        </message>
        <message>
            <source>Include machine logs from %1 (recommended)</source>
            <translation>Συμπερίληψη αρχείων καταγραφής μηχανήματος από %1 (συνιστάται)</translation>
        </message>
        <message>
            <source>Collect advanced logs from %1</source>
            <translation>Συλλογή αρχείων καταγραφής για προχωρημένους από %1</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Σημειώσεις</translation>
        </message>
        <message>
            <source>Customer Email</source>
            <translation>Email πελάτη</translation>
        </message>
        <message>
            <source>Email address is invalid</source>
            <translation>Η διεύθυνση email δεν είναι έγκυρη</translation>
        </message>
        <message>
            <source>Report Size</source>
            <translation>Μέγεθος αναφοράς</translation>
        </message>
        <message>
            <source>What do you want to do with the generated report?</source>
            <translation>Τι θέλετε να κάνετε με την αναφορά που δημιουργήθηκε;</translation>
        </message>
        <message>
            <source>Upload Directly to Talvex</source>
            <translation>Απευθείας αποστολή στην Talvex</translation>
        </message>
        <message>
            <source>recommended</source>
            <translation>συνιστάται</translation>
        </message>
        <message>
            <source>Send Manually to Talvex</source>
            <translation>Χειροκίνητη αποστολή στην Talvex</translation>
        </message>
        <message>
            <source>Creating report...</source>
            <translation>Δημιουργία αναφοράς...</translation>
        </message>
        <message>
            <source>Uploading report...</source>
            <translation>Αποστολή αναφοράς...</translation>
        </message>
        <message>
            <source>The help file has successfully been uploaded. Provide the code below to Talvex Support.</source>
            <translation>Το αρχείο βοήθειας στάλθηκε. Δώστε τον παρακάτω κωδικό στην υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>Help File Code</source>
            <translation>Κωδικός αρχείου βοήθειας</translation>
        </message>
        <message>
            <source>An Talvex Help Report has been generated but was not uploaded to Talvex Support.</source>
            <translation>Δημιουργήθηκε αναφορά βοήθειας Talvex, αλλά δεν στάλθηκε στην υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>Using email or a file-sharing service, send this help file to Talvex Support so that a solution can be provided as soon as possible.</source>
            <translation>Στείλτε αυτό το αρχείο βοήθειας στην υποστήριξη της Talvex με email ή υπηρεσία κοινής χρήσης αρχείων, ώστε να βρεθεί λύση το συντομότερο.</translation>
        </message>
        <message>
            <source>Click the button below to view the generated Talvex Help file.</source>
            <translation>Κάντε κλικ στο παρακάτω κουμπί για να δείτε το αρχείο βοήθειας Talvex που δημιουργήθηκε.</translation>
        </message>
        <message>
            <source>View %1</source>
            <translation>Προβολή %1</translation>
        </message>
        <message>
            <source>Talvex Help Report</source>
            <translation>Αναφορά βοήθειας Talvex</translation>
        </message>
    </context>
    <context>
        <name>VideoViewDialog</name>
        <message>
            <source>Overhead Camera</source>
            <translation>Κάμερα οροφής</translation>
        </message>
        <message>
            <source>Lens Carriage Camera</source>
            <translation>Κάμερα φορείου φακού</translation>
        </message>
        <message>
            <source>Live Video Feed</source>
            <translation>Ζωντανή εικόνα</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>Copy Background Image</source>
            <translation>Αντιγραφή εικόνας φόντου</translation>
        </message>
        <message>
            <source>L:</source>
            <translation>Α:</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>Δ:</translation>
        </message>
        <message>
            <source>Accept Auto Focus</source>
            <translation>Αποδοχή αυτόματης εστίασης</translation>
        </message>
    </context>
    <context>
        <name>VisionStatus</name>
        <message>
            <source>The vision system is operating successfully.</source>
            <translation>Το σύστημα όρασης λειτουργεί κανονικά.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is currently in operation.</source>
            <translation>Η λειτουργία Vuro HD+ είναι ενεργή.</translation>
        </message>
        <message>
            <source>Vuro HD+ Mode is initializing.</source>
            <translation>Η λειτουργία Vuro HD+ προετοιμάζεται.</translation>
        </message>
        <message>
            <source>No vision system detected.</source>
            <translation>Δεν εντοπίστηκε σύστημα όρασης.</translation>
        </message>
        <message>
            <source>Make sure the laser system is turned on.</source>
            <translation>Βεβαιωθείτε ότι το σύστημα λέιζερ είναι αναμμένο.</translation>
        </message>
        <message>
            <source>Vision system connecting.</source>
            <translation>Το σύστημα όρασης συνδέεται.</translation>
        </message>
        <message>
            <source>Wait a few seconds while the vision system tries to connect.</source>
            <translation>Περιμένετε λίγα δευτερόλεπτα όσο το σύστημα όρασης προσπαθεί να συνδεθεί.</translation>
        </message>
        <message>
            <source>One or more error messages are present in the vision system.</source>
            <translation>Υπάρχουν ένα ή περισσότερα μηνύματα σφάλματος στο σύστημα όρασης.</translation>
        </message>
        <message>
            <source>If this error persists, contact Talvex Support.</source>
            <translation>Αν το σφάλμα επιμένει, επικοινωνήστε με την υποστήριξη της Talvex.</translation>
        </message>
        <message>
            <source>Resetting vision system.</source>
            <translation>Επαναφορά συστήματος όρασης.</translation>
        </message>
        <message>
            <source>Setting up vision system.</source>
            <translation>Ρύθμιση συστήματος όρασης.</translation>
        </message>
        <message>
            <source>Vision System updating. This could take several minutes. Please do not turn off your machine.</source>
            <translation>Ενημέρωση συστήματος όρασης. Μπορεί να διαρκέσει αρκετά λεπτά. Μην απενεργοποιήσετε το μηχάνημα.</translation>
        </message>
        <message>
            <source>One or more cameras are uncalibrated.</source>
            <translation>Μία ή περισσότερες κάμερες δεν είναι βαθμονομημένες.</translation>
        </message>
        <message>
            <source>Please perform a camera calibration.</source>
            <translation>Εκτελέστε βαθμονόμηση κάμερας.</translation>
        </message>
        <message>
            <source>Someone else is currently connected to the vision system.</source>
            <translation>Κάποιος άλλος είναι συνδεδεμένος με το σύστημα όρασης.</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIcon</name>
        <message>
            <source>Vision System Error</source>
            <translation>Σφάλμα συστήματος όρασης</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Σύστημα όρασης</translation>
        </message>
    </context>
    <context>
        <name>VisionStatusIndicator</name>
        <message>
            <source>No USB connection detected.</source>
            <translation>Δεν εντοπίστηκε σύνδεση USB.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is fully plugged in to the laser system and your computer. The USB connection is required for vision jobs on the %1.</source>
            <translation>Βεβαιωθείτε ότι το καλώδιο USB είναι καλά συνδεδεμένο στο σύστημα λέιζερ και στον υπολογιστή σας. Η σύνδεση USB απαιτείται για εργασίες όρασης στο %1.</translation>
        </message>
        <message>
            <source>Machine is busy.</source>
            <translation>Το μηχάνημα είναι απασχολημένο.</translation>
        </message>
        <message>
            <source>Vision System</source>
            <translation>Σύστημα όρασης</translation>
        </message>
        <message>
            <source>Vision System Error</source>
            <translation>Σφάλμα συστήματος όρασης</translation>
        </message>
        <message>
            <source>Reconnect</source>
            <translation>Επανασύνδεση</translation>
        </message>
    </context>
    <context>
        <name>ZipperThread</name>
        <message>
            <source>Troubleshooting Error</source>
            <translation>Σφάλμα αντιμετώπισης προβλημάτων</translation>
        </message>
        <message>
            <source>Unable to create package...</source>
            <translation>Δεν είναι δυνατή η δημιουργία πακέτου...</translation>
        </message>
    </context>
    <context>
        <name>_globals</name>
        <message>
            <source>Select an Item</source>
            <translation>Επιλέξτε στοιχείο</translation>
        </message>
        <message>
            <source>Select a Sub Folder</source>
            <translation>Επιλέξτε υποφάκελο</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Περίγραμμα</translation>
        </message>
        <message>
            <source>S-Sweep</source>
            <translation>Σάρωση S</translation>
        </message>
        <message>
            <source>Uni-Directional</source>
            <translation>Μία κατεύθυνση</translation>
        </message>
        <message>
            <source>Sweep</source>
            <translation>Σάρωση</translation>
        </message>
        <message>
            <source>Uncategorized Jobs</source>
            <translation>Εργασίες χωρίς κατηγορία</translation>
        </message>
        <message>
            <source>All Job Folders</source>
            <translation>Όλοι οι φάκελοι εργασιών</translation>
        </message>
        <message>
            <source>Temporary Jobs</source>
            <translation>Προσωρινές εργασίες</translation>
        </message>
        <message>
            <source>Uncategorized Settings</source>
            <translation>Ρυθμίσεις χωρίς κατηγορία</translation>
        </message>
    </context>
</TS>
